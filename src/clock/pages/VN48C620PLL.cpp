/*
 * Gives the shared factor page the C620 spec, then builds it.
 */
#include "VN48C620PLL.h"

#include "chipdb/ChipKind.h"

VN48C620PLL::VN48C620PLL(QWidget *parent)
    : PllFactorPage(CHIP_C620, clockspec::C620Spec(), parent)
{
    Construct();
}

VN48C620PLL::~VN48C620PLL() = default;
