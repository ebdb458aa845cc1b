#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series E033 (chip kind 16, the Cortex-M0+ parts): its tables
// (ClockPageSpecC610.cpp, beside the C610 page's), its signals and the slots its widgets feed, in
// the order the page declares them.
class VN48E033PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48E033PLL, PllFactorPage, CHIP_E033, E033Spec)
};
