#pragma once

#include "VN48C680PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series C681 (chip kind 22): the C680 page's signals and slots over the same
// rows (ClockPageSpecC680.cpp), its CAN controllers of the FD kind; its texts in its own context.
class VN48C681PLL : public VN48C680PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C681PLL, VN48C680PLL, CHIP_C681, C680Spec)
};
