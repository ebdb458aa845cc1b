/*
 * Sets up the predivider page with the C539 kind and tables before Construct runs.
 */
#include "VN48C539PLL.h"

#include "chipdb/ChipKind.h"

VN48C539PLL::VN48C539PLL(QWidget *parent)
    : PllPredividerPage(CHIP_C539, clockspec::C539Spec(), parent)
{
    Construct();
}

VN48C539PLL::~VN48C539PLL() = default;
