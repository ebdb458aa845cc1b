#pragma once

#include "VN48C512PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series C697 (chip kind 30): the C512 page's signals and slots over the same
// rows (ClockPageSpecC512.cpp) with the full-speed and high-speed USB controllers, each clocking
// USB; its texts in its own context.
class VN48C697PLL : public VN48C512PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C697PLL, VN48C512PLL, CHIP_C697, C512Spec)
};
