#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C512 (chip kind 20): its tables (ClockPageSpecC512.cpp) and its signals.
// The C516 page is the same design over the same rows.
class VN48C512PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C512PLL, PllFactorPage, CHIP_C512, C512Spec)

signals:
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();
};
