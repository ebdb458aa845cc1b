#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C680 (chip kind 21): its tables (ClockPageSpecC680.cpp) and its signals.
// The C681 and C683 pages are the same design over the same rows.
class VN48C680PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C680PLL, PllFactorPage, CHIP_C680, C680Spec)
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

signals:
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();
};
