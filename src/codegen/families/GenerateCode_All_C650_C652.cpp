#include "GenerateCode_All_C650_C652.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C650_C652::GenerateCode_All_C650_C652(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC650C652());
}
