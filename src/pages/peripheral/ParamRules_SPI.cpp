#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

// The serial clocks that follow the instance clock: the SPI clock and the divisions that would
// exceed its maximum, the SPI memory interface clock and the SDIO card clock.

void ParamRules::UpdateSPIParams()
{
    const uint ti = ValueOf(QStringLiteral("TIMode")) == QLatin1String("SPI_TIMODE_ENABLE");
    const uint cpol = ValueOf(QStringLiteral("CLKPolarity")) == QLatin1String("SPI_CLOCK_POLARITY_HIGH");
    const uint cpha = ValueOf(QStringLiteral("CLKPhase")) == QLatin1String("SPI_CLOCK_PHASE_2EDGE");
    const uint lsb = ValueOf(QStringLiteral("FirstBit")) == QLatin1String("SPI_FIRST_BIT_LSB");
    emit SendSPIParamValue(ti, cpol, cpha, lsb);

    const double f = InstanceClockHz();
    const QString division = QStringLiteral("ClkDivision");
    // A maximum of 0 or none sets no limit.
    const double maxF = GetRefParameterByName(QStringLiteral("ClockFrequency")).Max.toDouble();
    if (maxF > 0.0) {
        for (RefParameter &param : refParameterList) {
            if (param.Name != division)
                continue;
            for (PossibleValue &entry : param.PossibleValues) {
                const quint32 d = SuffixDivider(entry.Value);
                if (d != 0 && f / d > maxF)
                    entry.disabled = true;
            }
        }
    }
    if (const quint32 d = SuffixDivider(ValueOf(division)))
        SetNumberOf(QStringLiteral("ClockFrequency"), TruncateToUInt(f / d));
}

bool ParamRules::CheckSPIClkDivision(QString paramName, QString paramValue, QString previousValue)
{
    if (paramName != QLatin1String("ClkDivision"))
        return false;
    const RefParameter division = GetRefParameterByName(paramName);
    if (!IsChosenEntryDisabled(division, paramValue))
        return false;
    const double mhz = clocks.GetIPClock(ipName);
    const quint32 maxHz = TextToUInt(nullptr, GetRefParameterByName(QStringLiteral("ClockFrequency")).Max);
    const quint32 chosen = SuffixDivider(paramValue);
    // Without a maximum nothing is too fast.
    if (maxHz == 0 || chosen == 0)
        return false;
    // The choice goes back to the one it replaced; where that one breaks the limit too (a
    // default the clock outgrew), to the fastest division within it.
    const PossibleValue *previous = nullptr;
    const PossibleValue *fastest = nullptr;
    QString chosenText = paramValue;
    for (const PossibleValue &entry : division.PossibleValues) {
        if (entry.Value == previousValue && !entry.disabled)
            previous = &entry;
        if (!fastest && !entry.disabled && SuffixDivider(entry.Value) != 0)
            fastest = &entry;
        if (entry.Value == paramValue)
            chosenText = entry.DisplayComment;
    }
    const PossibleValue *kept = previous ? previous : fastest;
    if (kept)
        SetValueOf(paramName, kept->Value);
    const QString clock = QString::number(mhz / chosen);
    const QString limit = QString::number(maxHz / 1e6);
    QString text;
    if (previous)
        text = tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider stays /%6.")
                   .arg(division.DisplayComment, chosenText, ipName, clock, limit, kept->DisplayComment);
    else if (kept)
        text = tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz; the divider is now /%6, "
                  "the fastest within the limit.")
                   .arg(division.DisplayComment, chosenText, ipName, clock, limit, kept->DisplayComment);
    else
        text = tr("\"%1\" /%2 would make the %3 clock %4 MHz, above its limit of %5 MHz.")
                   .arg(division.DisplayComment, chosenText, ipName, clock, limit);
    ShowRuleError(text);
    return kept != nullptr;
}

void ParamRules::UpdateSPIMClock()
{
    SetNumberOf(QStringLiteral("ClockSpeed"), TruncateToUInt(InstanceClockHz()));
}

void ParamRules::UpdateSDIOClock()
{
    const double f = InstanceClockHz();
    quint32 clock = 0;
    if (ValueOf(QStringLiteral("Clock_divider_bypass")) == QLatin1String("TRUE")) {
        clock = TruncateToUInt(f);
    } else {
        bool ok = false;
        const quint32 d = TextToUInt(&ok, ValueOf(QStringLiteral("Clock_division")));
        if (!ok)
            return;
        clock = TruncateToUInt(f / (double(d) + 2.0));
    }
    SetNumberOf(QStringLiteral("ClockFrequency"), clock);
}
