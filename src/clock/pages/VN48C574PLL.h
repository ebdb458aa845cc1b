#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C574 (chip kind 5): its tables (ClockPageSpecC574.cpp) and its signals.
// The RX574 page has the same signals and slots over its own rows.
class VN48C574PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C574PLL, PllFactorPage, CHIP_C574, C574Spec)

signals:
    void SendUSBClockSourceChangeSignal();
};
