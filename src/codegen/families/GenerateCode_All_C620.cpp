#include "GenerateCode_All_C620.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C620::GenerateCode_All_C620(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC620());
}
