/*
 * Derives serial clock frequencies from the instance clock and writes them into the parameter
 * list. For SPI, UpdateSPIParams disables the divisions that break the maximum of ClockFrequency,
 * and CheckSPIClkDivision later refuses a choice of such an entry and suggests another, so it
 * depends on the flags of the update. The SPI memory interface and SDIO methods stand alone and
 * only store a frequency.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

// The serial clocks that follow the instance clock: the SPI clock and the divisions that would
// exceed its maximum, the SPI memory interface clock and the SDIO card clock.

void ParamRules::UpdateSPIParams()
{
    // Each flag is 1 only for the named value; any other text counts as 0.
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
                // A clock exactly at the maximum stays allowed: with 72 MHz and a limit of 18 MHz,
                // division by 2 is disabled and by 4 is not. Divider 0 is skipped to avoid
                // dividing by it.
                if (d != 0 && f / d > maxF)
                    entry.disabled = true;
            }
        }
    }
    // The frequency follows the current division even if that entry is disabled. A divider of 0
    // leaves the old frequency standing.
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
    const quint32 maxHz = TextToUInt(nullptr, GetRefParameterByName(QStringLiteral("ClockFrequency")).Max);
    const quint32 chosen = SuffixDivider(paramValue);
    // Without a maximum nothing is too fast.
    if (maxHz == 0 || chosen == 0)
        return false;
    // The division to set: the first one listed that brings the clock within the limit.
    const quint32 clockHz = TruncateToUInt(InstanceClockHz());
    // Whole numbers make the remainder test exact. 72 MHz against 18 MHz divides evenly, so 4
    // itself will do. 100 MHz gives 5 with a remainder, and 5 would still be too fast, so the
    // entry must be above 5, such as 8.
    const quint32 lowest = clockHz / maxHz;
    const bool exact = clockHz % maxHz == 0;
    quint32 suggested = lowest;
    // The first match is the smallest sufficient division only while the entries are listed in
    // ascending order. If none is large enough, the suggestion stays at the computed quotient.
    for (const PossibleValue &entry : division.PossibleValues) {
        const quint32 v = TextToUInt(nullptr, entry.DisplayComment);
        if (exact ? v >= lowest : v > lowest) {
            suggested = v;
            break;
        }
    }
    const QString own = IncorrectSettingText(division.DisplayComment)
                        + ValueOf(QStringLiteral("CLOCK_SOURCE")) + tr(" Clock Frequency is ")
                        + QString::number(clocks.GetIPClock(ipName), 'f', 3) + QLatin1String("MHz")
                        + PleaseSetText(division.DisplayComment, suggested);
    return RefuseChoice(paramName, previousValue, FasterDivider,
                        [](const PossibleValue &entry) { return entry.DisplayComment; },
                        DividerRefusalTexts(own, division.DisplayComment, chosen, ipName, clocks.GetIPClock(ipName),
                                            maxHz / 1e6));
}

void ParamRules::UpdateSPIMClock()
{
    SetNumberOf(QStringLiteral("ClockSpeed"), TruncateToUInt(InstanceClockHz()));
}

void ParamRules::UpdateSDIOClock()
{
    const double f = InstanceClockHz();
    quint32 clock = 0;
    // With the bypass on, Clock_division is not read, so an unreadable one does no harm.
    if (ValueOf(QStringLiteral("Clock_divider_bypass")) == QLatin1String("TRUE")) {
        clock = TruncateToUInt(f);
    } else {
        bool ok = false;
        const quint32 d = TextToUInt(&ok, ValueOf(QStringLiteral("Clock_division")));
        if (!ok)
            return;
        // The divider counts from 2: at 48 MHz a setting of 0 gives 24 MHz and 118 gives 400 kHz.
        // Adding as double keeps a very large setting from wrapping around to a small or zero
        // divisor.
        clock = TruncateToUInt(f / (double(d) + 2.0));
    }
    SetNumberOf(QStringLiteral("ClockFrequency"), clock);
}
