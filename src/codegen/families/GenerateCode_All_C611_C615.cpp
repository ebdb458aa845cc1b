#include "GenerateCode_All_C611_C615.h"

GenerateCode_All_C611_C615::GenerateCode_All_C611_C615(int chipKind) : GenerateCode_All(chipKind) {}
