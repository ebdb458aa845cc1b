#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C683 (chip kind 23): the C681 page's rows (ClockPageSpecC680.cpp) plus
// the EMAC box in the output column; the APB dividers sit lower on this drawing, and the texts have
// their own translation context. It stands beside the C680 and C681 pages, its signals its own.
class VN48C683PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C683PLL, PllFactorPage, CHIP_C683, C683Spec)
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

signals:
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();
};
