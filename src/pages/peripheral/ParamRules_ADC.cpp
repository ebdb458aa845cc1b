/*
 * Rewrites ADC entries of refParameterList so that limits, offered values and derived numbers
 * agree with the clock tree and with the other parameters. Each rule looks parameters up by name,
 * and most do nothing when theirs is absent, which is how one set of rules serves series with
 * different descriptions. The rules feed one another through that list: UpdateADCClock writes
 * "Clock", which GetADCClock reads back for some series, so the clock has to be settled before the
 * sampling rates. Likewise the sequence lengths taken from adc1ParamList decide how many ranks the
 * later rules walk. The tables at the top hold what differs by series or by mode.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

#include <QRegularExpression>

#include <limits>

// The ADC rules: sequence lengths that slave converters take from ADC1, the ADC clock after the
// prescaler and the prescalers that would exceed the permitted clock, the sampling rate of every
// rank, the upper limit of the monitoring boundary and the channels single monitoring offers.

namespace {

// One row of the clock cap table. A null series matches every name, so such a row must come last,
// because rows behind it would not be reached.
struct SeriesCap {
    const char *series;     // separated by blanks
    qint64 capHz;
};

// The permitted ADC clock; series not named here have the last row's.
const SeriesCap kAdcClockCaps[] = {
    {"VN48C512 VN48C516 VN48C697", 28000000},
    {"VN48D240 VN48D244", 35000000},
    {nullptr, 80000000},
};

// Tells GetADCClock where to look: the clock tree under the instance's own name, the instance's
// "Clock" parameter, or the "Clock" in adcCommonParamList. The tree gives MHz while both
// parameters hold hertz, so only the latter two are scaled.
enum class AdcClockSource { Instance, OwnClockParam, CommonClockParam, None };

struct AdcClockRow {
    const char *series;
    AdcClockSource source;
};

// Where the sampling rates find the ADC clock.
const AdcClockRow kAdcClockSources[] = {
    {"VN48C536E VN48C539 VN48V536E VN48C570 VN48C574 VN48RX574 VN48C610 VN48C611 VN48C615 VN48C620 VN48E033",
     AdcClockSource::Instance},
    {"VN48C512 VN48C516 VN48C697 VN48C618 VN48V618", AdcClockSource::OwnClockParam},
    {"VN48C650 VN48C652 VN48C680 VN48C681 VN48C683 VN48D240 VN48D244", AdcClockSource::CommonClockParam},
};

// Combined modes in which slave converters follow ADC1's ordinary or preempted sequence.
const char *const kSlaveOrdinaryModes[] = {
    "ADC_ORDINARY_SMLT_PREEMPT_SMLT_ONESLAVE_MODE", "ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_ONESLAVE_MODE",
    "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE",         "ADC_ORDINARY_SHIFT_ONLY_ONESLAVE_MODE",
    "ADC_ORDINARY_SMLT_PREEMPT_SMLT_TWOSLAVE_MODE", "ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_TWOSLAVE_MODE",
    "ADC_ORDINARY_SMLT_ONLY_TWOSLAVE_MODE",         "ADC_ORDINARY_SHIFT_ONLY_TWOSLAVE_MODE",
};
// Modes that combine ordinary and preempted operation stand in this table and in the ordinary one,
// so the two are tested independently and both lengths may be taken.
const char *const kSlavePreemptedModes[] = {
    "ADC_ORDINARY_SMLT_PREEMPT_SMLT_ONESLAVE_MODE", "ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_ONESLAVE_MODE",
    "ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE",          "ADC_PREEMPT_INTERLTRIG_ONLY_ONESLAVE_MODE",
    "ADC_ORDINARY_SMLT_PREEMPT_SMLT_TWOSLAVE_MODE", "ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_TWOSLAVE_MODE",
    "ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE",          "ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE",
};
// The two-converter series: every mode but these couples the ordinary sequence.
const char *const kADC2UncoupledOrdinaryModes[] = {
    "ADC_INDEPENDENT_MODE", "ADC_PREEMPT_SMLT_ONLY_MODE", "ADC_PREEMPT_INTERLTRIG_ONLY_MODE"};
// ADC_PREEMPT_SMLT_ONLY_MODE is here and among the uncoupled modes too: it takes the preempted
// length and leaves the ordinary one alone. ADC_PREEMPT_INTERLTRIG_ONLY_MODE is not here, so it
// takes neither.
const char *const kADC2PreemptedModes[] = {
    "ADC_ORDINARY_SMLT_PREEMPT_SMLT_MODE", "ADC_ORDINARY_SHORTSHIFT_PREEMPT_SMLT_MODE",
    "ADC_ORDINARY_LONGSHIFT_PREEMPT_SMLT_MODE", "ADC_PREEMPT_SMLT_ONLY_MODE"};

// The array length is deduced from the table, so a mode can be added without changing a count. The
// comparison is exact and case-sensitive.
template <size_t N>
bool IsOneOf(const QString &value, const char *const (&names)[N])
{
    for (const char *name : names)
        if (value == QLatin1String(name))
            return true;
    return false;
}

// Splitting into whole names prevents partial matches: "VN48C536" is not found in a list that
// holds only "VN48C536E", as a plain substring test would have it.
bool SeriesIn(const char *series, const QString &name)
{
    return QString::fromLatin1(series).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name);
}

// The first matching row wins: VN48D240 gets 35000000, and a series in neither list reaches the
// null row and gets 80000000. The closing 0 would be returned only if the table lost its null row.
qint64 CapOf(const QString &series)
{
    for (const SeriesCap &row : kAdcClockCaps)
        if (!row.series || SeriesIn(row.series, series))
            return row.capHz;
    return 0;
}

// A clock in MHz as whole hertz in the signed 32-bit range.
qint64 ToSignedHz(double mhz)
{
    // The negated comparison also catches NaN, which would fail both plain range tests and then
    // reach an undefined conversion to an integer. In range, the fraction of a hertz is cut off,
    // not rounded.
    const double hz = mhz * 1000.0 * 1000.0;
    if (!(hz > std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (hz >= std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return static_cast<qint64>(hz);
}

// The permitted ADC clock in Hz: the series' cap, or APB2 where that is lower.
qint64 AdcLimitHz(const RuleClocks &clocks, const QString &series)
{
    // With APB2 at 14 MHz a series capped at 28 MHz is held to 14000000; with APB2 at 56 MHz the
    // cap of 28000000 decides. An APB2 clock of 0 gives a limit of 0.
    return qMin(ToSignedHz(clocks.GetAPB2Clock()), CapOf(series));
}

// The number after the last "_" as a signed decimal; 0 when it does not read.
int SuffixNumber(const QString &value)
{
    // Without an underscore lastIndexOf gives -1, so the whole text is read. A value ending in
    // "_16" gives 16.
    return value.mid(value.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

} // namespace

// Returns a copy, so changing it does not touch adc1ParamList. Callers recognise a missing
// parameter by the empty name of the default object.
RefParameter ParamRules::GetADC1ParameterByName(QString name) const
{
    for (const RefParameter &param : adc1ParamList)
        if (param.Name == name)
            return param;
    return RefParameter();
}

// Pins a parameter to ADC1's current value: with Min and Max both equal to it, no other value lies
// in range. Nothing changes when ADC1 lacks the parameter, and only the first entry with the name
// is written.
void ParamRules::AdoptADC1Value(const QString &name)
{
    const RefParameter master = GetADC1ParameterByName(name);
    if (master.Name.isEmpty())
        return;
    for (RefParameter &param : refParameterList) {
        if (param.Name == name) {
            param.Max = master.CurrentValue;
            param.Min = master.CurrentValue;
            param.CurrentValue = master.CurrentValue;
            return;
        }
    }
}

void ParamRules::UpdateADCSlaveSequences()
{
    const RefParameter mode = GetRefParameterByName(QStringLiteral("Mode"));
    if (mode.Name.isEmpty())
        return;
    if (IsOneOf(mode.CurrentValue, kSlaveOrdinaryModes)) {
        AdoptADC1Value(QStringLiteral("NbrOfOrdinarySequence"));
        AdoptADC1Value(QStringLiteral("NbrOfOrdinaryPartitioned"));
    }
    if (IsOneOf(mode.CurrentValue, kSlavePreemptedModes))
        AdoptADC1Value(QStringLiteral("NbrOfPreemptedSequence"));
}

// The ordinary test is inverted compared with UpdateADCSlaveSequences: a mode text missing from
// the uncoupled table counts as coupled, so a new independent mode has to be added there.
void ParamRules::UpdateADC2Sequences()
{
    const RefParameter mode = GetRefParameterByName(QStringLiteral("Mode"));
    if (mode.Name.isEmpty())
        return;
    if (!IsOneOf(mode.CurrentValue, kADC2UncoupledOrdinaryModes)) {
        AdoptADC1Value(QStringLiteral("NbrOfOrdinarySequence"));
        AdoptADC1Value(QStringLiteral("NbrOfOrdinaryPartitioned"));
    }
    if (IsOneOf(mode.CurrentValue, kADC2PreemptedModes))
        AdoptADC1Value(QStringLiteral("NbrOfPreemptedSequence"));
}

void ParamRules::UpdateADCPartitionedMax()
{
    if (ValueOf(QStringLiteral("OrdinaryPartitionedMode")) != QLatin1String("TRUE"))
        return;
    const QString partitioned = QStringLiteral("NbrOfOrdinaryPartitioned");
    if (GetRefParameterByName(partitioned).Name.isEmpty())
        return;
    const QString length = ValueOf(QStringLiteral("NbrOfOrdinarySequence"));
    // The partitioned count can exceed neither the sequence length nor 8: a length of 5 gives a
    // maximum of 5, a length of 12 gives 8. The length's own text is passed on, which keeps its
    // notation.
    const QString max = TextToUInt(nullptr, length) <= 8 ? length : QStringLiteral("8");
    SetFirstLimitsOf(partitioned, &max, nullptr);
}

void ParamRules::UpdateADCClock()
{
    const qint64 adcHz = ToSignedHz(clocks.GetIPClock(QStringLiteral("ADC1")));
    const qint64 limit = AdcLimitHz(clocks, seriesName);
    const QString clock = QStringLiteral("Clock");
    const QString limitText = QString::number(limit);
    SetFirstLimitsOf(clock, &limitText, nullptr);
    for (RefParameter &param : refParameterList) {
        if (param.Name != QLatin1String("ClockPrescaler"))
            continue;
        for (PossibleValue &entry : param.PossibleValues) {
            const quint32 d = SuffixDivider(entry.Value);
            // A divider of 0 means the entry names none, and skipping it avoids a division by
            // zero. With the ADC source at 112 MHz and a limit of 28 MHz, dividing by 2 gives 56
            // MHz and is disabled, while dividing by 4 gives exactly 28 MHz and stays.
            if (d != 0 && adcHz / d > limit)
                entry.disabled = true;
        }
        break;
    }
    if (const quint32 d = SuffixDivider(ValueOf(QStringLiteral("ClockPrescaler"))))
        SetFirstValueOf(clock, QString::number(adcHz / d));
}

// Answers false when it has no objection. It relies on the disabled marks that UpdateADCClock puts
// on the prescaler entries, so that rule must have run for the present clocks.
bool ParamRules::CheckADCClockPrescaler(QString paramName, QString paramValue, QString previousValue)
{
    if (paramName != QLatin1String("ClockPrescaler"))
        return false;
    const RefParameter prescaler = GetRefParameterByName(paramName);
    if (!IsChosenEntryDisabled(prescaler, paramValue))
        return false;
    const qint64 maxHz = AdcLimitHz(clocks, seriesName);
    const quint32 chosen = SuffixDivider(paramValue);
    if (chosen == 0)
        return false;
    const qint64 adcHz = ToSignedHz(clocks.GetIPClock(QStringLiteral("ADC1")));
    // The message quotes the series cap and the APB2 clock separately, although the limit applied
    // is the lower of the two. The quotient falls back to 0 when the limit is not positive, which
    // avoids dividing by zero.
    const QString own = IncorrectSettingText(prescaler.DisplayComment)
                        + tr(" Clock Frequency must be less than or equal to ") + QString::number(CapOf(seriesName) / 1000000)
                        + tr("MHz and less than or equal to APB2 clock ")
                        + QString::number(clocks.GetAPB2Clock(), 'f', 3) + QLatin1String("MHz")
                        + PleaseSetText(prescaler.DisplayComment, maxHz > 0 ? adcHz / maxHz : 0);
    // The entries read "Divided by 4": the message names the divider.
    return RefuseChoice(paramName, previousValue, FasterDivider,
                        [](const PossibleValue &entry) { return QString::number(SuffixDivider(entry.Value)); },
                        DividerRefusalTexts(own, prescaler.DisplayComment, chosen, QStringLiteral("ADC"),
                                            clocks.GetIPClock(QStringLiteral("ADC1")), maxHz / 1e6));
}

// Gives MHz whatever the source. A series in no row, or a missing common "Clock", gives 0, and the
// sampling rates then come out as 0.000.
double ParamRules::GetADCClock() const
{
    for (const AdcClockRow &row : kAdcClockSources) {
        if (!SeriesIn(row.series, seriesName))
            continue;
        switch (row.source) {
        case AdcClockSource::Instance: return clocks.GetIPClock(ipName);
        case AdcClockSource::OwnClockParam:
            return GetRefParameterByName(QStringLiteral("Clock")).CurrentValue.toDouble() / 1000.0 / 1000.0;
        case AdcClockSource::CommonClockParam:
            for (const RefParameter &param : adcCommonParamList)
                if (param.Name == QLatin1String("Clock"))
                    return param.CurrentValue.toDouble() / 1000.0 / 1000.0;
            return 0.0;
        case AdcClockSource::None: return 0.0;
        }
    }
    return 0.0;
}

void ParamRules::UpdateADCSamplingRates(const QString &countName, const QString &timePrefix, const QString &ratePrefix)
{
    static const QRegularExpression cyclesPattern(QStringLiteral("[0-9]+_[0-9]+"));
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const double clk = GetADCClock();
    bool counted = false;
    const quint32 count = TextToUInt(&counted, ValueOf(countName));
    // The rank rows follow the number of conversions: ranks past it are not shown.
    if (counted && count > 0 && !GetRefParameterByName(countName).Name.isEmpty()) {
        const QString sequence = timePrefix.mid(timePrefix.indexOf(QLatin1Char('_')));   // "_OrdinarySequence_"
        for (RefParameter &param : refParameterList) {
            // The rank is whatever follows the sequence part of the name, so every kind of
            // per-rank row is covered, not just times and rates. With a count of 3, a name ending
            // in "_OrdinarySequence_4" is hidden. Rows are only hidden here, never shown again.
            const int at = param.Name.lastIndexOf(sequence);
            bool numbered = false;
            const quint32 rank = at > 0 ? param.Name.mid(at + sequence.size()).toUInt(&numbered) : 0;
            if (numbered && rank > count)
                param.Visible = false;
        }
    }
    for (quint32 i = 1; i <= count; ++i) {
        const QString rank = FormatValueByTypeName(i, QString());
        const QRegularExpressionMatch match = cyclesPattern.match(ValueOf(timePrefix + rank));
        // The first rank without a readable sampling time ends the loop, so the ranks after it
        // keep the rates they had.
        if (!match.hasMatch())
            break;
        // The underscore stands for the decimal point: "1_5" becomes 1.5 cycles.
        const double cycles = match.captured(0).replace(QLatin1Char('_'), QLatin1Char('.')).toDouble();
        double bits = 12.0;
        const RefParameter resolution = GetRefParameterByName(QStringLiteral("ResolutionSelect"));
        const QRegularExpressionMatch bitsMatch = digits.match(resolution.CurrentValue);
        if (!resolution.Name.isEmpty() && bitsMatch.hasMatch())
            bits = bitsMatch.captured(0).toDouble();
        // One conversion takes the sampling cycles plus one cycle per bit of resolution plus a
        // half. At 28 MHz with 12 bits and 1.5 cycles that is 28 / 14, written as "2.000". Without
        // a readable resolution 12 bits are assumed.
        const QString rate = QString::number(clk / (bits + cycles + 0.5), 'f', 3);
        for (RefParameter &param : refParameterList) {
            if (param.Name == ratePrefix + rank) {
                param.Max = rate;
                param.CurrentValue = rate;
                break;
            }
        }
    }
}

void ParamRules::UpdateADCOrdinarySamplingRates()
{
    UpdateADCSamplingRates(QStringLiteral("NbrOfOrdinarySequence"), QStringLiteral("SamplingTime_OrdinarySequence_"),
                           QStringLiteral("SamplingRate_OrdinarySequence_"));
}

void ParamRules::UpdateADCPreemptedSamplingRates()
{
    UpdateADCSamplingRates(QStringLiteral("NbrOfPreemptedSequence"), QStringLiteral("SamplingTime_PreemptedSequence_"),
                           QStringLiteral("SamplingRate_PreemptedSequence_"));
}

// Starts from the full scale of the resolution and scales it when oversampling affects the
// monitored conversions. With twelveBitsOnly the resolution parameter is not consulted and the
// full scale is 4095.
void ParamRules::UpdateADCBoundary(bool twelveBitsOnly)
{
    static const struct {
        const char *resolution;
        qint64 full;
    } kFullScale[] = {{"ADC_RESOLUTION_12B", 4095}, {"ADC_RESOLUTION_10B", 1023}, {"ADC_RESOLUTION_8B", 255},
                      {"ADC_RESOLUTION_6B", 63}};
    qint64 full = twelveBitsOnly ? 4095 : -1;
    if (!twelveBitsOnly) {
        const QString resolution = ValueOf(QStringLiteral("ResolutionSelect"));
        for (const auto &row : kFullScale)
            if (resolution == QLatin1String(row.resolution))
                full = row.full;
        // A resolution the descriptions do not offer leaves the limit as described.
        if (full < 0)
            return;
    }
    const QString ordinary = ValueOf(QStringLiteral("OrdinaryOversamplingEnable"));
    const QString preempted = ValueOf(QStringLiteral("PreemptedOversamplingEnable"));
    const QString monitor = ValueOf(QStringLiteral("VoltageMonitoringMode"));
    const QLatin1String on("TRUE"), off("FALSE");
    // With both oversamplers on, the monitoring mode does not matter. With just one on, the limit
    // scales only if the monitor watches that sequence alone; a mode watching both keeps the plain
    // full scale, since the other sequence is not oversampled.
    bool scaled = false;
    if (ordinary == on && preempted == on)
        scaled = true;
    else if (ordinary == on && preempted == off)
        scaled = monitor == QLatin1String("ADC_VMONITOR_SINGLE_ORDINARY")
                 || monitor == QLatin1String("ADC_VMONITOR_ALL_ORDINARY");
    else if (ordinary == off && preempted == on)
        scaled = monitor == QLatin1String("ADC_VMONITOR_SINGLE_PREEMPT")
                 || monitor == QLatin1String("ADC_VMONITOR_ALL_PREEMPT");
    qint64 limit = full;
    if (scaled) {
        // The sum of the samples is shifted right: ratio 16 and shift 4 give 65520 >> 4 = 4095,
        // while shift 2 gives 16380. The product is formed in 64 bits, so it cannot overflow for
        // any int ratio.
        const qint64 ratio = SuffixNumber(ValueOf(QStringLiteral("OversamplingRatioSelect")));
        const int shift = SuffixNumber(ValueOf(QStringLiteral("OversamplingShiftSelect")));
        // Shifts beyond the width of the product would be undefined; they leave nothing.
        limit = (shift < 0 || shift > 62) ? 0 : (ratio * full) >> shift;
    }
    const QString max = FormatValueByType(quint32(qBound<qint64>(0, limit, std::numeric_limits<quint32>::max())), 2);
    SetFirstLimitsOf(QStringLiteral("AWD1HighBoundary"), &max, nullptr);
}

void ParamRules::UpdateADCBoundaryMax()
{
    UpdateADCBoundary(false);
}

void ParamRules::UpdateADCBoundaryMax12Bit()
{
    UpdateADCBoundary(true);
}

// Reduces the channel list to those converted by the sequences being monitored. A mode that is not
// one of the three single modes collects nothing, which empties the list, so a hidden channel
// parameter is left alone from the start.
void ParamRules::UpdateADCMonitorChannels()
{
    const RefParameter channel = GetRefParameterByName(QStringLiteral("VoltageMonitoringChannel"));
    if (channel.Name.isEmpty() || !channel.Visible)
        return;
    const QString mode = ValueOf(QStringLiteral("VoltageMonitoringMode"));
    QStringList channels;
    // A sequence counts only while its conversion is enabled. A channel used by several ranks is
    // collected once.
    const auto collect = [&](const QString &enableName, const QString &countName, const QString &prefix) {
        if (ValueOf(enableName) != QLatin1String("ENABLE"))
            return;
        const quint32 count = TextToUInt(nullptr, ValueOf(countName));
        for (quint32 i = 1; i <= count; ++i) {
            const RefParameter rank = GetRefParameterByName(prefix + QString::number(i));
            if (!rank.Name.isEmpty() && !channels.contains(rank.CurrentValue))
                channels << rank.CurrentValue;
        }
    };
    if (mode == QLatin1String("ADC_VMONITOR_SINGLE_ORDINARY") || mode == QLatin1String("ADC_VMONITOR_SINGLE_ORDINARY_PREEMPT"))
        collect(QStringLiteral("EnableOrdinaryConversion"), QStringLiteral("NbrOfOrdinarySequence"),
                QStringLiteral("Channel_OrdinarySequence_"));
    if (mode == QLatin1String("ADC_VMONITOR_SINGLE_PREEMPT") || mode == QLatin1String("ADC_VMONITOR_SINGLE_ORDINARY_PREEMPT"))
        collect(QStringLiteral("EnablePreemptedConversion"), QStringLiteral("NbrOfPreemptedSequence"),
                QStringLiteral("Channel_PreemptedSequence_"));
    // Entries are removed from the back so that the indexes still to be visited stay valid. The
    // current value is not changed, even if its entry goes.
    for (RefParameter &param : refParameterList) {
        if (param.Name == channel.Name) {
            for (int i = param.PossibleValues.size() - 1; i >= 0; --i)
                if (!channels.contains(param.PossibleValues.at(i).Value))
                    param.PossibleValues.removeAt(i);
            break;
        }
    }
}
