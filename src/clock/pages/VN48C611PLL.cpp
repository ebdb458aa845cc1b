/*
 * The public constructor delegates to the one taking a chip kind, then runs Construct once.
 */
#include "VN48C611PLL.h"

#include "chipdb/ChipKind.h"

VN48C611PLL::VN48C611PLL(QWidget *parent)
    : VN48C611PLL(CHIP_C611, parent)
{
    Construct();
}

VN48C611PLL::VN48C611PLL(int chipKind, QWidget *parent)
    : PllFactorPage(chipKind, clockspec::C611Spec(), parent)
{
}

VN48C611PLL::~VN48C611PLL() = default;
