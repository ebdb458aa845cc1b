#pragma once

#include "PllPredividerPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C536E (chip kind 7): the PLL-multiplier page on the C536E tables.
class VN48C536EPLL : public PllPredividerPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C536EPLL, PllPredividerPage, CHIP_C536E, C536ESpec)
};
