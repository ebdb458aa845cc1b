/*
 * Reuses the C618 page under V618's own kind and spec, finishing with Construct.
 */
#include "VN48V618PLL.h"

#include "chipdb/ChipKind.h"

VN48V618PLL::VN48V618PLL(QWidget *parent)
    : VN48C618PLL(CHIP_V618, clockspec::V618Spec(), parent)
{
    Construct();
}

VN48V618PLL::~VN48V618PLL() = default;
