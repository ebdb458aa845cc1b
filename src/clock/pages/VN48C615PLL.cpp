/*
 * Starts the C611 page under kind C615, then builds it.
 */
#include "VN48C615PLL.h"

#include "chipdb/ChipKind.h"

VN48C615PLL::VN48C615PLL(QWidget *parent)
    : VN48C611PLL(CHIP_C615, parent)
{
    Construct();
}

VN48C615PLL::~VN48C615PLL() = default;
