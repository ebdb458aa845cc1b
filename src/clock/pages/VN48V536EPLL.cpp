/*
 * Gives the shared predivider page the V536E spec; Construct follows once the base exists.
 */
#include "VN48V536EPLL.h"

#include "chipdb/ChipKind.h"

VN48V536EPLL::VN48V536EPLL(QWidget *parent)
    : PllPredividerPage(CHIP_V536E, clockspec::V536ESpec(), parent)
{
    Construct();
}

VN48V536EPLL::~VN48V536EPLL() = default;
