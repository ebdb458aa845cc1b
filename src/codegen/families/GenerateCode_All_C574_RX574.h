/*
 * Declares a GenerateCode_All subclass that is built from a chip kind.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C574_RX574 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C574_RX574(int chipKind);
};
