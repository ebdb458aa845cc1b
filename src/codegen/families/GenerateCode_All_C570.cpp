#include "GenerateCode_All_C570.h"

GenerateCode_All_C570::GenerateCode_All_C570(int chipKind) : GenerateCode_All(chipKind) {}
