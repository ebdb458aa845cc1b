#include "GenerateCode_All_C68x.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C68x::GenerateCode_All_C68x(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC68x());
}
