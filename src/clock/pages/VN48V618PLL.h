#pragma once

#include "VN48C618PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series V618 (chip kind 29): the C618 page's signals and slots over the same
// rows (ClockPageSpecC618.cpp), its texts in its own context.
class VN48V618PLL : public VN48C618PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48V618PLL, VN48C618PLL, CHIP_V618, V618Spec)
};
