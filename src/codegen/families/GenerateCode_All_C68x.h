/*
 * Declares a generator subclass that is constructed from an explicit chip kind.
 */
#pragma once

#include "codegen/GenerateCode_All.h"

class GenerateCode_All_C68x : public GenerateCode_All
{
public:
    explicit GenerateCode_All_C68x(int chipKind);
};
