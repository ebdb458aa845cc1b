/*
 * Declares a GenerateCode_All subclass that adds only a constructor taking the chip kind.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C618_V618 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C618_V618(int chipKind);
};
