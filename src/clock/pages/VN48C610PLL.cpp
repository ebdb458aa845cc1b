/*
 * Hands the C610 kind and tables to the factor page, then runs Construct.
 */
#include "VN48C610PLL.h"

#include "chipdb/ChipKind.h"

VN48C610PLL::VN48C610PLL(QWidget *parent)
    : PllFactorPage(CHIP_C610, clockspec::C610Spec(), parent)
{
    Construct();
}

VN48C610PLL::~VN48C610PLL() = default;
