#include "GenerateCode_All_D240_D244.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_D240_D244::GenerateCode_All_D240_D244(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileD240D244());
}
