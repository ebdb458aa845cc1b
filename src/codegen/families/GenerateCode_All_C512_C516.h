/*
 * Adds to GenerateCode_All only an explicit constructor that takes the chip kind.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C512_C516 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C512_C516(int chipKind);
};
