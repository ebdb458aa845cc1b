#pragma once

#include "codegen/GenerateCode_DMA.h"

// One-controller DMA emitter: five channels, or seven on the chips that have them.
class GenerateCode_DMA1 : public GenerateCode_DMA
{
public:
    explicit GenerateCode_DMA1(int chipKind, int channelCount = 5);
};
