/*
 * Adds only a constructor taking the chip kind to GenerateCode_All.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_E033 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_E033(int chipKind);
};
