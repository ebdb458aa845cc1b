/*
 * Reuses the C650 page with the C652 spec, then builds it.
 */
#include "VN48C652PLL.h"

#include "chipdb/ChipKind.h"

VN48C652PLL::VN48C652PLL(QWidget *parent)
    : VN48C650PLL(CHIP_C652, clockspec::C652Spec(), parent)
{
    Construct();
}

VN48C652PLL::~VN48C652PLL() = default;
