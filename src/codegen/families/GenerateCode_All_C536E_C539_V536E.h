/*
 * Declares the GenerateCode_All subclass whose constructor installs the shared family profile.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C536E_C539_V536E : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C536E_C539_V536E(int chipKind);
};
