#include "GenerateCode_All_C574_RX574.h"

GenerateCode_All_C574_RX574::GenerateCode_All_C574_RX574(int chipKind) : GenerateCode_All(chipKind) {}
