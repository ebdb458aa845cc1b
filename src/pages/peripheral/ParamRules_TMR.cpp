/*
 * Computes what the timer page shows from the instance clock and the current parameter values, and
 * stores it back in the parameter list or sends it to the diagram by signal. Dead time and filter
 * frequencies share ClockDivisionOf, so both follow the ClockDivision parameter. The two PWM input
 * methods keep IC1Filter and IC2Filter equal, one starting from the mode and the other from the
 * last edit. The TRNG and HWDIV methods at the end are independent of the timer.
 */
#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

// The timer rules: the dead time in ns, the frequency every digital filter passes, the values of
// the counter diagram, one filter value for both channels of a PWM input; and the TRNG's noise
// clock divider factor.

namespace {

quint32 ClockDivisionOf(const QString &value)
{
    if (value == QLatin1String("TMR_CLOCK_DIV2"))
        return 2;
    if (value == QLatin1String("TMR_CLOCK_DIV4"))
        return 4;
    // Any other value, an empty one included, counts as undivided, so callers can divide by the
    // result.
    return 1;
}

struct FilterStep {
    quint32 rateDivider;    // 0: no filter; 1: the timer clock undivided; else the divided clock over it
    // At least 1 in each table row, because GetTMRFilterFrequency divides by it.
    quint32 samples;
};

// By filter code 0 to 15; higher codes are 15.
const FilterStep kFilterSteps[16] = {{0, 1},  {1, 2},  {1, 4},  {1, 8},  {2, 6},  {2, 8},  {4, 6},  {4, 8},
                                     {8, 6},  {8, 8},  {16, 5}, {16, 6}, {16, 8}, {32, 5}, {32, 6}, {32, 8}};

// Filter parameter and the parameter that shows its frequency.
const char *const kFilterFrequencies[][2] = {
    {"ExternalClockFilter", "ExternalClockFilterFrequency"},
    {"SubModeInput_EXT_filter", "SubModeInput_EXT_filter_Frequency"},
    {"SubModeInput_C1INC_filter", "SubModeInput_C1INC_filter_Frequency"},
    {"SubModeInput_C1DF1_filter", "SubModeInput_C1DF1_filter_Frequency"},
    {"SubModeInput_C2DF2_filter", "SubModeInput_C2DF2_filter_Frequency"},
    {"InputFilter_CH1", "InputFilter_CH1_Frequency"},
    {"InputFilter_CH2", "InputFilter_CH2_Frequency"},
    {"InputFilter_CH3", "InputFilter_CH3_Frequency"},
    {"InputFilter_CH4", "InputFilter_CH4_Frequency"},
    {"IC1Filter", "IC1Filter_Frequency"},
    {"IC2Filter", "IC2Filter_Frequency"},
    {"ChannelOutputFilter", "ChannelOutputFilter_Frequency"},
    {"BreakInputFilter", "BreakInputFilter_Frequency"},
    {"Break2InputFilter", "Break2InputFilter_Frequency"},
};

// Must name the same modes as AlignPWMInputFilters, or one of the two methods would act in a mode
// the other ignores.
bool IsPWMInputMode(const QString &mode)
{
    return mode == QLatin1String("PWM_Input_1") || mode == QLatin1String("PWM_Input_2");
}

} // namespace

void ParamRules::UpdateTMRDeadTimeValue()
{
    const QString target = QStringLiteral("DeadTimeValue");
    if (GetRefParameterByName(QStringLiteral("DeadTime")).Name.isEmpty() || GetRefParameterByName(target).Name.isEmpty())
        return;
    const double f = clocks.GetIPClock(ipName);
    // No clock: no dead time to show, rather than an infinite one.
    if (!(f > 0.0)) {
        SetFirstValueOf(target, QStringLiteral("0"));
        return;
    }
    // The clock is in MHz, so a tick is in microseconds.
    const double tick = ClockDivisionOf(ValueOf(QStringLiteral("ClockDivision"))) / f;
    // Only the low eight bits encode the dead time; the leading ones among them select the range
    // below.
    const quint32 g = TextToUInt(nullptr, ValueOf(QStringLiteral("DeadTime"))) & 0xFF;
    double us = 0.0;
    // The step grows with the range and the ranges join up: 0 to 127 ticks in steps of 1, 128 to
    // 254 in steps of 2, 256 to 504 in steps of 8, 512 to 1008 in steps of 16. At 72 MHz
    // undivided, 200 means (32 + 8) * 8 = 320 ticks, shown as 4444 ns.
    if (g < 128)
        us = g * tick;
    else if (g < 192)
        us = ((64 + (g & 0x3F)) * tick) * 2;
    else if (g < 224)
        us = ((32 + (g & 0x1F)) * tick) * 8;
    else
        us = ((32 + (g & 0x1F)) * tick) * 16;
    SetFirstValueOf(target, QString::number(TruncateToUInt(us * 1000.0)));
}

quint32 ParamRules::GetTMRFilterFrequency(QString filterCode) const
{
    const quint32 clockHz = TruncateToUInt(clocks.GetIPClock(ipName) * 1000.0 * 1000.0);
    // The cap keeps the table index in range whatever the text holds.
    const quint32 code = qMin<quint32>(TextToUInt(nullptr, filterCode), 15);
    const FilterStep &step = kFilterSteps[code];
    quint32 sampling = 0;
    // Codes 1 to 3 sample at the undivided timer clock, so ClockDivision does not affect them.
    // Code 0 matches neither branch and yields 0.
    if (step.rateDivider == 1)
        sampling = clockHz;
    else if (step.rateDivider > 1)
        sampling = (clockHz / ClockDivisionOf(ValueOf(QStringLiteral("ClockDivision")))) / step.rateDivider;
    // At 72 MHz undivided, code 15 samples at 72000000 / 32 = 2250000 Hz; over 8 samples and
    // halved that is 140625 Hz. Each integer division drops its fraction, so regrouping them can
    // change the result.
    return (sampling / step.samples) / 2;
}

void ParamRules::UpdateTMRFilterFrequencies()
{
    for (const auto &row : kFilterFrequencies) {
        const RefParameter filter = GetRefParameterByName(QLatin1String(row[0]));
        // Timers differ in the filters they have; a row without its filter parameter is skipped.
        if (!filter.Name.isEmpty())
            SetFirstValueOf(QLatin1String(row[1]), QString::number(GetTMRFilterFrequency(filter.CurrentValue)));
    }
}

void ParamRules::SendTMRDiagramValues()
{
    double clk = clocks.GetIPClock(ipName);
    // An external source drives the counter in these modes, so the instance clock says nothing
    // about its speed and 0 is sent instead.
    if (ValueOf(QStringLiteral("TMR_SubMode_Control")) == QLatin1String("TMR_SUB_EXTERNAL_CLOCK_MODE_A")
        || ValueOf(QStringLiteral("ClockSource")) == QLatin1String("TMR_CLOCKSOURCE_EXTMODEB"))
        clk = 0.0;
    const quint32 divider = TextToUInt(nullptr, ValueOf(QStringLiteral("DividerValue")));
    const quint32 period = TextToUInt(nullptr, ValueOf(QStringLiteral("Period")));
    const QString direction = ValueOf(QStringLiteral("CounterDirection"));
    // 1 is up, 2 is down, and 3 stands for every other direction, a missing one included.
    uint code = 3;
    if (direction == QLatin1String("TMR_COUNT_UP"))
        code = 1;
    else if (direction == QLatin1String("TMR_COUNT_DOWN"))
        code = 2;
    emit SendTMRParamValue(clk, divider, period, code);
}

// The mode decides which filter leads: IC1Filter in PWM_Input_1, IC2Filter in PWM_Input_2. The
// other is overwritten only when it differs.
void ParamRules::AlignPWMInputFilters()
{
    const QString mode = ValueOf(QStringLiteral("Multi_Channels"));
    QString from, to;
    if (mode == QLatin1String("PWM_Input_1")) {
        from = QStringLiteral("IC1Filter");
        to = QStringLiteral("IC2Filter");
    } else if (mode == QLatin1String("PWM_Input_2")) {
        from = QStringLiteral("IC2Filter");
        to = QStringLiteral("IC1Filter");
    } else {
        return;
    }
    const RefParameter target = GetRefParameterByName(to);
    const QString value = ValueOf(from);
    if (!target.Name.isEmpty() && target.CurrentValue != value)
        SetFirstValueOf(to, value);
}

// Copies in either direction, from the filter just edited. HandleTimeout calls it before
// refreshing: once both filters agree, AlignPWMInputFilters has nothing to change, whereas an edit
// of the following filter alone would be overwritten by the leading one.
void ParamRules::MirrorPWMInputFilter(QString paramName, QString paramValue)
{
    if (!IsPWMInputMode(ValueOf(QStringLiteral("Multi_Channels"))))
        return;
    if (paramName == QLatin1String("IC1Filter"))
        SetFirstValueOf(QStringLiteral("IC2Filter"), paramValue);
    else if (paramName == QLatin1String("IC2Filter"))
        SetFirstValueOf(QStringLiteral("IC1Filter"), paramValue);
}

void ParamRules::UpdateTRNGNoiseDividerFactor()
{
    const quint32 k = TextToUInt(nullptr, ValueOf(QStringLiteral("NoiseClockDivider")));
    // The factor is a power of two, so a setting of 3 gives 8. The remainder keeps the shift below
    // the width of the type, beyond which it would be undefined.
    const quint32 factor = quint32(1) << (k % 32);
    for (RefParameter &param : refParameterList) {
        if (param.Name == QLatin1String("NoiseDividerFactor")) {
            param.CurrentValue = FormatValueByType(factor, param.CurrentValueType);
            // A setting of 0 hides the factor, though its value is still written as 1.
            param.Visible = k != 0;
        }
    }
}

void ParamRules::UpdateHWDIVOperandLimits()
{
    // An unsigned division reads its operands as unsigned numbers: a negative one is out of its
    // range (the generator refused it in the middle of a run), marked in error on the page.
    if (ValueOf(QStringLiteral("DivisionSigned")) != QLatin1String("FALSE"))
        return;
    // Only the lower limit moves; the operands' values stay as entered.
    for (RefParameter &param : refParameterList)
        if (param.Name == QLatin1String("DivisionDividendValue") || param.Name == QLatin1String("DivisionDivisorValue"))
            param.Min = QStringLiteral("0");
}
