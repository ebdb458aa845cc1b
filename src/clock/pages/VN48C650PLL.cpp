/*
 * Merges the switches of the two OTG ports into one USB state.
 */
#include "VN48C650PLL.h"

void VN48C650PLL::SetUSBOTGFS1Enable(bool enable)
{
    if (usbOtgFs1Enabled == enable)
        return;
    usbOtgFs1Enabled = enable;
    // With both ports on, turning FS1 off still passes true, because FS2 keeps USB on.
    SetUsbEnabled(usbOtgFs1Enabled || usbOtgFs2Enabled);
}

void VN48C650PLL::SetUSBOTGFS2Enable(bool enable)
{
    if (usbOtgFs2Enabled == enable)
        return;
    usbOtgFs2Enabled = enable;
    SetUsbEnabled(usbOtgFs1Enabled || usbOtgFs2Enabled);
}
