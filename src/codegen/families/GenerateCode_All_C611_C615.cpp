#include "GenerateCode_All_C611_C615.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C611_C615::GenerateCode_All_C611_C615(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC611C615());
}
