#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C620 (chip kind 15): its tables (ClockPageSpecC620.cpp) and its signals.
// Beside the C574 page's slots it has the USB source selector ("hick to usb").
class VN48C620PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C620PLL, PllFactorPage, CHIP_C620, C620Spec)

signals:
    void SendUSBClockSourceChangeSignal();
};
