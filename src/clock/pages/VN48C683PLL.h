#pragma once

#include "VN48C680PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series C683 (chip kind 23): the C681 page's rows (ClockPageSpecC680.cpp) plus
// the EMAC box in the output column; the APB dividers sit lower on this drawing, and the texts have
// their own translation context.
class VN48C683PLL : public VN48C680PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C683PLL, VN48C680PLL, CHIP_C683, C683Spec)
};
