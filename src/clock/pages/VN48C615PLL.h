#pragma once

#include "VN48C611PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series C615 (chip kind 34): the C611 page's tables, signals and slots, its
// texts in its own context.
class VN48C615PLL : public VN48C611PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C615PLL, VN48C611PLL, CHIP_C615, C611Spec)
};
