/*
 * Pairs kind C618 with its spec and builds the page.
 */
#include "VN48C618PLL.h"

#include "chipdb/ChipKind.h"

VN48C618PLL::VN48C618PLL(QWidget *parent)
    : PllFactorPage(CHIP_C618, clockspec::C618Spec(), parent)
{
    Construct();
}

// Leaves Construct() to the derived constructor, because the derived overrides are not in place
// yet.
VN48C618PLL::VN48C618PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent)
    : PllFactorPage(chipKind, spec, parent)
{
}

VN48C618PLL::~VN48C618PLL() = default;
