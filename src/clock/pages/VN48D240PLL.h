#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series D240 (chip kind 25): its tables (ClockPageSpecD240.cpp) and its signals.
// The D244 page is this page with its texts in its own context.
class VN48D240PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48D240PLL, PllFactorPage, CHIP_D240, D240Spec)
    // Either converter offers the ADC clock on the clock output.
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }
};
