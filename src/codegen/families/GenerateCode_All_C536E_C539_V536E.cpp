#include "GenerateCode_All_C536E_C539_V536E.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C536E_C539_V536E::GenerateCode_All_C536E_C539_V536E(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC536EC539V536E());
}
