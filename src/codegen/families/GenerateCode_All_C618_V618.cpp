#include "GenerateCode_All_C618_V618.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C618_V618::GenerateCode_All_C618_V618(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC618V618());
}
