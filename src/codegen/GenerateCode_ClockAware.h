#pragma once

#include "codegen/GenerateCode_IP.h"

class ClockView;

// Base of the emitters whose code depends on the clock tree (USB, I2SF5, and later ADC, ERTC,
// SYSTEM). The dispatch step hands them the run's clock view; they only read it. Without a view
// every clock answer is empty (or 0), as for a chip kind without a clock page.
class GenerateCode_ClockAware : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    void SetPLLConfig(const ClockView *clock) { m_clock = clock; }
    const ClockView *PLLConfig() const { return m_clock; }

protected:
    QString UsbClockSource() const;
    QString UsbDiv() const;
    QString I2sf5ClockSource() const;
    // The clock source macro of a CAN controller ("CAN1" .. "CAN3"); empty for another name.
    QString CanClockSource(const QString &instance) const;
    double IPClock(const QString &ipName) const;
    // The source macro of a peripheral's own clock selector ("USART1" to "USART3", "I2C1"); empty
    // for another name or without a view.
    QString ClockSelectorSource(const QString &instance) const;

private:
    const ClockView *m_clock = nullptr;
};
