/*
 * Pairs kind E033 with its spec, then builds the page.
 */
#include "VN48E033PLL.h"

#include "chipdb/ChipKind.h"

VN48E033PLL::VN48E033PLL(QWidget *parent)
    : PllFactorPage(CHIP_E033, clockspec::E033Spec(), parent)
{
    Construct();
}

VN48E033PLL::~VN48E033PLL() = default;
