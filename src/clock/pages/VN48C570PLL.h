#pragma once

#include "PllMultiplierPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C570 (chip kind 4): the C536E page without the hext predivider and the
// xmc box, with two ADCs, its own bus peripherals, defaults and ADC warning, and the limits of its
// model (200 and 100 MHz).
class VN48C570PLL : public PllMultiplierPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C570PLL, PllMultiplierPage, CHIP_C570, C570Spec)
};
