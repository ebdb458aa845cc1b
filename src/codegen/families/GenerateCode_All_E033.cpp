#include "GenerateCode_All_E033.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_E033::GenerateCode_All_E033(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileE033());
}
