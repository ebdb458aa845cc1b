/*
 * Binds the C574 page to the RX574 kind and spec, then runs Construct.
 */
#include "VN48RX574PLL.h"

#include "chipdb/ChipKind.h"

VN48RX574PLL::VN48RX574PLL(QWidget *parent)
    : VN48C574PLL(CHIP_RX574, clockspec::RX574Spec(), parent)
{
    Construct();
}

VN48RX574PLL::~VN48RX574PLL() = default;
