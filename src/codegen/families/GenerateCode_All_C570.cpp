#include "GenerateCode_All_C570.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C570::GenerateCode_All_C570(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC570());
}
