#include "GenerateCode_All_C68x.h"

GenerateCode_All_C68x::GenerateCode_All_C68x(int chipKind) : GenerateCode_All(chipKind) {}
