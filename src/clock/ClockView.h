#pragma once

#include "clock/ClockTreeModel.h"

#include <QString>

// What generation reads of the clock tree: a copy of one clock model, asked by name the questions
// the clock facade answers for the emitters. Read only and without widgets, so a generation run on
// the worker thread can hold it while the window goes on.
class ClockView
{
public:
    explicit ClockView(const ClockTreeModel &model);
    // The default clock tree of a chip kind, as a new design of that kind starts.
    static ClockView DefaultOf(int chipKind);

    int ChipKind() const { return m_model.chipKind; }
    const ClockTreeModel &Model() const { return m_model; }

    // The USB clock source macro: the PLL's U output on the series that have it; empty when USB is
    // off or the kind has no clock page.
    QString GetUSBClockSource() const;
    // The USB divider macro ("CRM_USB_DIV_1" for the kinds that do not divide).
    QString GetUSBDiv() const;
    QString GetI2SF5ClockSource() const;
    // The clock source macro of controller "CAN1", "CAN2" or "CAN3"; empty for another name.
    QString GetCANClockSource(const QString &instance) const;
    // The clock feeding a peripheral in MHz; 0 for a name the model holds no clock for.
    double GetIPClock(const QString &ipName) const;

private:
    ClockTreeModel m_model;
};
