/*
 * Builds the C574 page from its own kind and tables.
 */
#include "VN48C574PLL.h"

#include "chipdb/ChipKind.h"

VN48C574PLL::VN48C574PLL(QWidget *parent)
    : PllFactorPage(CHIP_C574, clockspec::C574Spec(), parent)
{
    Construct();
}

// Leaves Construct to the derived class, whose overrides are not yet in force here.
VN48C574PLL::VN48C574PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent)
    : PllFactorPage(chipKind, spec, parent)
{
}

VN48C574PLL::~VN48C574PLL() = default;
