#include "VN48C615PLL.h"

#include "chipdb/ChipKind.h"

VN48C615PLL::VN48C615PLL(QWidget *parent)
    : PllFactorPage(CHIP_C615, clockspec::C611Spec(), parent)
{
    Construct();
}

VN48C615PLL::~VN48C615PLL() = default;
