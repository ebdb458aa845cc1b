#pragma once

#include "VN48C650PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series C652 (chip kind 14): the C650 page's signals and slots over the same
// rows (ClockPageSpecC650.cpp) with the EMAC clock box, its widgets in its own places and its texts
// in its own context.
class VN48C652PLL : public VN48C650PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C652PLL, VN48C650PLL, CHIP_C652, C652Spec)
};
