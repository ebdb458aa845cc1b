/*
 * Joins the C536E kind and tables to the predivider page, then runs Construct.
 */
#include "VN48C536EPLL.h"

#include "chipdb/ChipKind.h"

VN48C536EPLL::VN48C536EPLL(QWidget *parent)
    : PllPredividerPage(CHIP_C536E, clockspec::C536ESpec(), parent)
{
    Construct();
}

VN48C536EPLL::~VN48C536EPLL() = default;
