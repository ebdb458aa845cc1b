#include "GenerateCode_All_C610.h"

GenerateCode_All_C610::GenerateCode_All_C610(int chipKind) : GenerateCode_All(chipKind) {}
