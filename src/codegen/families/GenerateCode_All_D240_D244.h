/*
 * Declares the generator subclass for two related chips, constructed from a chip kind.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_D240_D244 : public GenerateCode_All
{
public:
    explicit GenerateCode_All_D240_D244(int chipKind);
};
