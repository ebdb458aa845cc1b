#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C681 (chip kind 22): the C680 page's design over the same rows
// (ClockPageSpecC680.cpp), its CAN controllers of the FD kind; its signals and texts its own.
class VN48C681PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C681PLL, PllFactorPage, CHIP_C681, C680Spec)
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

signals:
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();
};
