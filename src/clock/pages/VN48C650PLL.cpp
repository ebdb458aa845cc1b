#include "VN48C650PLL.h"

#include "chipdb/ChipKind.h"

VN48C650PLL::VN48C650PLL(QWidget *parent)
    : PllFactorPage(CHIP_C650, clockspec::C650Spec(), parent)
{
    Construct();
}

VN48C650PLL::VN48C650PLL(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent)
    : PllFactorPage(chipKind, spec, parent)
{
}

VN48C650PLL::~VN48C650PLL() = default;

void VN48C650PLL::SetUSBOTGFS1Enable(bool enable)
{
    if (usbOtgFs1Enabled == enable)
        return;
    usbOtgFs1Enabled = enable;
    SetUsbEnabled(usbOtgFs1Enabled || usbOtgFs2Enabled);
}

void VN48C650PLL::SetUSBOTGFS2Enable(bool enable)
{
    if (usbOtgFs2Enabled == enable)
        return;
    usbOtgFs2Enabled = enable;
    SetUsbEnabled(usbOtgFs1Enabled || usbOtgFs2Enabled);
}
