#pragma once

#include "PllPredividerPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series V536E (chip kind 24): the C536E page with the limits of its model (200
// and 100 MHz), multiplier 50 to start with, the emac box and the re-spaced bus column.
class VN48V536EPLL : public PllPredividerPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48V536EPLL, PllPredividerPage, CHIP_V536E, V536ESpec)
};
