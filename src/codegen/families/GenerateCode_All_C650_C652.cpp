#include "GenerateCode_All_C650_C652.h"

GenerateCode_All_C650_C652::GenerateCode_All_C650_C652(int chipKind) : GenerateCode_All(chipKind) {}
