#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C610 (chip kind 9): its tables (ClockPageSpecC610.cpp) and its signals.
class VN48C610PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C610PLL, PllFactorPage, CHIP_C610, C610Spec)
};
