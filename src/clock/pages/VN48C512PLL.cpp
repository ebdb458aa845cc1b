/*
 * Builds the C512 page; only the constructor that fixes the chip kind runs Construct.
 */
#include "VN48C512PLL.h"

#include "chipdb/ChipKind.h"

VN48C512PLL::VN48C512PLL(QWidget *parent)
    : PllFactorPage(CHIP_C512, clockspec::C512Spec(), parent)
{
    Construct();
}

// A derived page runs Construct itself, when its own overrides are reachable.
VN48C512PLL::VN48C512PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent)
    : PllFactorPage(chipKind, spec, parent)
{
}

VN48C512PLL::~VN48C512PLL() = default;
