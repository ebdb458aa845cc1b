/*
 * Sets the channel counts that keep this emitter to one controller.
 */
#include "codegen/GenerateCode_DMA1.h"

GenerateCode_DMA1::GenerateCode_DMA1(int chipKind, int channelCount)
    : GenerateCode_DMA(chipKind)
{
    m_dma1ChannelCount = channelCount;
    m_dma2ChannelCount = 0;
}
