#pragma once

#include "VN48MCUPLL.h"

// The clock pages of the PLL-multiplier series (C536E, V536E, C539, C570): a multiplier as the
// PLL, a HICK that feeds USB or the system clock at 48 or 8 MHz, and the PLL input check. The
// signals the four pages send are declared here; the slots of their widgets are the base's, and a
// page class is a row (CLOCK_PAGE_CLASS).
class PllMultiplierPage : public VN48MCUPLL
{
    Q_OBJECT
public:
    // ---- the page contract (the rest is the base's) ----
    void SetADC2Enable(bool enable) override { SetAdcEnable(1, enable); }

    // ---- the page's own operations ----
    bool CheckPllInput();

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);
    void SendUSBClockSourceChangeSignal();

protected:
    PllMultiplierPage(int chipKind, const clockspec::ClockPageSpec &spec, QWidget *parent);

    bool BeforeDisplay() override { return CheckPllInput(); }
};
