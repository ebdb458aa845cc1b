/*
 * Combines kind C697 with the C512 spec, then builds the page.
 */
#include "VN48C697PLL.h"

#include "chipdb/ChipKind.h"

VN48C697PLL::VN48C697PLL(QWidget *parent)
    : VN48C512PLL(CHIP_C697, clockspec::C512Spec(), parent)
{
    Construct();
}

VN48C697PLL::~VN48C697PLL() = default;
