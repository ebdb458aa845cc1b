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

QString GenerateCode_ClockAware::ClockSelectorSource(const QString &instance) const
{
    if (!m_clock)
        return QString();
    const ClockTreeModel &model = m_clock->Model();
    if (instance == QLatin1String("USART1"))
        return model.GetUSART1ClockSource();
    if (instance == QLatin1String("USART2"))
        return model.GetUSART2ClockSource();
    if (instance == QLatin1String("USART3"))
        return model.GetUSART3ClockSource();
    if (instance == QLatin1String("I2C1"))
        return model.GetI2C1ClockSource();
    return QString();
}
