#pragma once

#include "codegen/GenerateCode_All.h"

/* Adds a constructor to GenerateCode_All that installs one profile for both chips. */
class GenerateCode_All_C611_C615 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C611_C615(int chipKind);
};
