#include "GenerateCode_All_C512_C516.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C512_C516::GenerateCode_All_C512_C516(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC512C516());
}
