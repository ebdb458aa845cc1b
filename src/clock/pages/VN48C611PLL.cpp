#include "VN48C611PLL.h"

#include "chipdb/ChipKind.h"

VN48C611PLL::VN48C611PLL(QWidget *parent)
    : PllFactorPage(CHIP_C611, clockspec::C611Spec(), parent)
{
    Construct();
}

VN48C611PLL::~VN48C611PLL() = default;
