#include "GenerateCode_All_D240_D244.h"

GenerateCode_All_D240_D244::GenerateCode_All_D240_D244(int chipKind) : GenerateCode_All(chipKind) {}
