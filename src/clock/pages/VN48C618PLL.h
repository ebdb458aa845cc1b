#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C618 (chip kind 18): its tables (ClockPageSpecC618.cpp) and its signals.
// The V618 page is the same design over the same rows; one writer of the design-file element serves
// both.
class VN48C618PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C618PLL, PllFactorPage, CHIP_C618, C618Spec)

signals:
    void SendUSBClockSourceChangeSignal();
};
