/*
 * Combines kind C683 with a spec of its own, then builds the page.
 */
#include "VN48C683PLL.h"

#include "chipdb/ChipKind.h"

VN48C683PLL::VN48C683PLL(QWidget *parent)
    : VN48C680PLL(CHIP_C683, clockspec::C683Spec(), parent)
{
    Construct();
}

VN48C683PLL::~VN48C683PLL() = default;
