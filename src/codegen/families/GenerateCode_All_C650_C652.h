/*
 * Declares a GenerateCode_All subclass whose constructor installs the shared C650/C652 profile.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C650_C652 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C650_C652(int chipKind);
};
