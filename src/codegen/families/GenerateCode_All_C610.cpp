#include "GenerateCode_All_C610.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C610::GenerateCode_All_C610(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC610());
}
