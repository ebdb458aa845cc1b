#pragma once

#include "PllFactorPage.h"
#include "chipdb/ChipKind.h"

// The clock page of series C650 (chip kind 13): its tables (ClockPageSpecC650.cpp) and its signals.
// The C652 page is the same design over the same rows; one writer of the design-file element and
// one peripheral clock answer serve both.
class VN48C650PLL : public PllFactorPage
{
    Q_OBJECT
    CLOCK_PAGE_CLASS(VN48C650PLL, PllFactorPage, CHIP_C650, C650Spec)

    // The three converters count as one ADC, the two OTG ports as one USB.
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }
    void SetADC3Enable(bool enable) override { SetAdcEnable(2, enable); }
    void SetUSBOTGFS1Enable(bool enable) override;
    void SetUSBOTGFS2Enable(bool enable) override;
    void SetClockOut1Pin(int pin) override { SetClockOutGroupPin(0, pin); }
    void SetClockOut2Pin(int pin) override { SetClockOutGroupPin(1, pin); }

signals:
    void SendUSBClockSourceChangeSignal();

private:
    bool usbOtgFs1Enabled = false;
    bool usbOtgFs2Enabled = false;
};
