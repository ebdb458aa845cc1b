/*
 * Only hands the chip kind on; the parameter list starts empty.
 */
#include "codegen/GenerateCode_DMA2.h"

GenerateCode_DMA2::GenerateCode_DMA2(int chipKind)
    : GenerateCode_DMA(chipKind)
{
}
