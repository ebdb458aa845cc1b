#include "VN48C516PLL.h"

#include <QLabel>

VN48C516PLL::VN48C516PLL(QWidget *parent)
    : VN48C512PLL(CHIP_C516, clockspec::C516Spec(), parent)
{
    Construct();
}

void VN48C516PLL::Built()
{
    // Its USB clock serves the full-speed controller alone.
    if (auto *caption = PartAs<QLabel>("hicktousb_Caption"))
        caption->setText(QStringLiteral("hick to usbfs"));
}
