/*
 * Passes kind D244 to the D240 page, which supplies the spec.
 */
#include "VN48D244PLL.h"

#include "chipdb/ChipKind.h"

VN48D244PLL::VN48D244PLL(QWidget *parent)
    : VN48D240PLL(CHIP_D244, parent)
{
    Construct();
}

VN48D244PLL::~VN48D244PLL() = default;
