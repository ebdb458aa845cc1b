/*
 * Declares a GenerateCode_All subclass whose constructor installs the C620 profile.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C620 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C620(int chipKind);
};
