#include "codegen/GenerateCode_ClockAware.h"

#include "clock/ClockView.h"

QString GenerateCode_ClockAware::UsbClockSource() const
{
    return m_clock ? m_clock->GetUSBClockSource() : QString();
}

QString GenerateCode_ClockAware::UsbDiv() const
{
    return m_clock ? m_clock->GetUSBDiv() : QString();
}

QString GenerateCode_ClockAware::I2sf5ClockSource() const
{
    return m_clock ? m_clock->GetI2SF5ClockSource() : QString();
}

double GenerateCode_ClockAware::IPClock(const QString &ipName) const
{
    return m_clock ? m_clock->GetIPClock(ipName) : 0.0;
}

QString GenerateCode_ClockAware::CanClockSource(const QString &instance) const
{
    return m_clock ? m_clock->GetCANClockSource(instance) : QString();
}
