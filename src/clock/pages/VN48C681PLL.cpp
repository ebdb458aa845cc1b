/*
 * Combines kind C681 with the C680 spec, then builds the page.
 */
#include "VN48C681PLL.h"

#include "chipdb/ChipKind.h"

VN48C681PLL::VN48C681PLL(QWidget *parent)
    : VN48C680PLL(CHIP_C681, clockspec::C680Spec(), parent)
{
    Construct();
}

VN48C681PLL::~VN48C681PLL() = default;
