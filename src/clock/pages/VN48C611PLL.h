#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C611 (chip kind 33): its tables (ClockPageSpecC610.cpp) and its signals.
// The C615 page is this page with its texts in its own context.
class VN48C611PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C611PLL, PllFactorPage, CHIP_C611, C611Spec)
};
