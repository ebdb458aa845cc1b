/*
 * Pairs kind C680 with its spec and builds the page.
 */
#include "VN48C680PLL.h"

#include "chipdb/ChipKind.h"

VN48C680PLL::VN48C680PLL(QWidget *parent)
    : PllFactorPage(CHIP_C680, clockspec::C680Spec(), parent)
{
    Construct();
}

// Does not call Construct(): a deriving class calls it once its own members exist.
VN48C680PLL::VN48C680PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent)
    : PllFactorPage(chipKind, spec, parent)
{
}

VN48C680PLL::~VN48C680PLL() = default;
