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

void ParamRules::CheckSPIClkDivision(QString paramName, QString paramValue)
{
    if (paramName != QLatin1String("ClkDivision"))
        return;
    const RefParameter division = GetRefParameterByName(paramName);
    if (!IsChosenEntryDisabled(division, paramValue))
        return;
    const double mhz = clocks.GetIPClock(ipName);
    const quint32 fi = TruncateToUInt(mhz * 1000.0 * 1000.0);
    const quint32 m = TextToUInt(nullptr, GetRefParameterByName(QStringLiteral("ClockFrequency")).Max);
    // Without a maximum nothing is too fast.
    if (m == 0)
        return;
    const quint32 q = fi / m;
    const quint32 rem = fi % m;
    quint32 suggestion = q;
    for (const PossibleValue &entry : division.PossibleValues) {
        const quint32 v = TextToUInt(nullptr, entry.DisplayComment);
        if (rem == 0 ? v >= q : v > q) {
            suggestion = v;
            break;
        }
    }
    const QString quoted = QLatin1Char('"') + division.DisplayComment + QLatin1Char('"');
    ShowRuleError(quoted + tr(" parameter setting is incorrect. ") + ValueOf(QStringLiteral("CLOCK_SOURCE"))
                   + tr(" Clock Frequency is ") + QString::number(mhz, 'f', 3) + QLatin1String("MHz")
                   + tr(". Please set ") + quoted + tr(" more than ") + QString::number(suggestion));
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
