/*
 * Builds directly on the multiplier page, so no predivider slot comes with it.
 */
#include "VN48C570PLL.h"

#include "chipdb/ChipKind.h"

VN48C570PLL::VN48C570PLL(QWidget *parent)
    : PllMultiplierPage(CHIP_C570, clockspec::C570Spec(), parent)
{
    Construct();
}

VN48C570PLL::~VN48C570PLL() = default;
