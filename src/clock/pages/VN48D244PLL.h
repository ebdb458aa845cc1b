#pragma once

#include "VN48D240PLL.h"
#include "chipdb/ChipKind.h"

// The clock page of series D244 (chip kind 26): the D240 page's tables, signals and slots, its
// texts in its own context.
class VN48D244PLL : public VN48D240PLL
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48D244PLL, VN48D240PLL, CHIP_D244, D240Spec)
};
