/*
 * Gathers watchdog settings and sends them to the diagrams by signal, and sets the limits of the
 * SysTick interrupt rate. Nothing is stored for the watchdogs, while SysTick changes the parameter
 * list.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

// The watchdog values their timeline diagrams show, and the SysTick interrupt rates the 24-bit
// reload can give from the SysTick clock.

void ParamRules::UpdateWDTParams()
{
    const bool window = ValueOf(QStringLiteral("Window")) == QLatin1String("TRUE");
    emit SendWDTParamValue(clocks.GetIPClock(ipName),
                           window ? TextToUInt(nullptr, ValueOf(QStringLiteral("WindowValue"))) : 0,
                           TextToUInt(nullptr, ValueOf(QStringLiteral("Reload"))),
                           SuffixDivider(ValueOf(QStringLiteral("Prescaler"))), window);
}

void ParamRules::UpdateWWDTParams()
{
    emit SendWWDTParamValue(clocks.GetIPClock(ipName), TextToUInt(nullptr, ValueOf(QStringLiteral("Window"))),
                            TextToUInt(nullptr, ValueOf(QStringLiteral("Counter"))),
                            SuffixDivider(ValueOf(QStringLiteral("Prescaler"))));
}

void ParamRules::UpdateSysTickParams()
{
    if (ValueOf(QStringLiteral("SysTick_Interrupt")) != QLatin1String("TRUE"))
        return;
    const double f = clocks.GetIPClock(QStringLiteral("SysTick")) * 1000.0 * 1000.0;
    const QString max = QString::number(TruncateToUInt(f * 0.5));
    // Adding 1 before truncating moves up to a rate the reload can hold: 72 MHz / 16777215 is
    // about 4.29, so the minimum is 5 Hz.
    const QString min = QString::number(TruncateToUInt(f / 16777215.0 + 1.0));
    SetFirstLimitsOf(QStringLiteral("SysTick_Interrupt_Sequence"), &max, &min);
}
