/*
 * Builds the D240 page, with the kind left open for derived pages.
 */
#include "VN48D240PLL.h"

#include "chipdb/ChipKind.h"

VN48D240PLL::VN48D240PLL(QWidget *parent)
    : VN48D240PLL(CHIP_D240, parent)
{
    Construct();
}

// Fixes the spec but not the kind, and leaves Construct() to the calling constructor.
VN48D240PLL::VN48D240PLL(int chipKind, QWidget *parent)
    : PllFactorPage(chipKind, clockspec::D240Spec(), parent)
{
}

VN48D240PLL::~VN48D240PLL() = default;
