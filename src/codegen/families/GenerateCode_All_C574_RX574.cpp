#include "GenerateCode_All_C574_RX574.h"

#include "codegen/GeneratorProfile.h"

GenerateCode_All_C574_RX574::GenerateCode_All_C574_RX574(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC574RX574());
}
