/*
 * Adds just a constructor to GenerateCode_All, which installs the family's profile.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C610 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C610(int chipKind);
};
