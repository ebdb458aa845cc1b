#pragma once

#include "VN48C574PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series RX574 (chip kind 17): the C574 page's signals and slots over the RX574
// rows (ClockPageSpecRX574.cpp), its texts in its own context.
class VN48RX574PLL : public VN48C574PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48RX574PLL, VN48C574PLL, CHIP_RX574, RX574Spec)
};
