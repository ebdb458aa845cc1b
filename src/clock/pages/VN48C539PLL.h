#pragma once

#include "PllPredividerPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C539 (chip kind 8): the C536E page with the emac box and the layout of
// the V536E page, the C536E limits, defaults and hext and hick places.
class VN48C539PLL : public PllPredividerPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C539PLL, PllPredividerPage, CHIP_C539, C539Spec)
};
