#include "codegen/GenerateCode_ERTC.h"

#include "clock/ClockView.h"
#include "text/TemplateText.h"

namespace {

const QString kEnable = QStringLiteral("ENABLE");
const QString kMaskNone = QStringLiteral("ERTC_ALARM_MASK_NONE");

const QStringList &pinSignals()
{
    static const QStringList names = {QStringLiteral("ERTC_OUT"), QStringLiteral("ERTC_TAMP1"),
                                      QStringLiteral("ERTC_TAMP2"), QStringLiteral("ERTC_REFIN1"),
                                      QStringLiteral("ERTC_REFIN2")};
    return names;
}

const QStringList &refinTooPinSignals()
{
    static const QStringList names = pinSignals() + QStringList{QStringLiteral("ERTC_REFIN")};
    return names;
}

const QStringList &out1PinSignals()
{
    static const QStringList names = {QStringLiteral("ERTC_OUT1"), QStringLiteral("ERTC_TAMP1"),
                                      QStringLiteral("ERTC_TAMP2"), QStringLiteral("ERTC_REFIN")};
    return names;
}

// The name the chip data gives a pin signal whose template block carries another: the D240/D244
// output pin is "ERTC_OUT", its block "[#out1 pin]". Empty where both agree.
QString ChipDataName(const QString &signal)
{
    return signal == QLatin1String("ERTC_OUT1") ? QStringLiteral("ERTC_OUT") : QString();
}

const QStringList &oneAlarmPinSignals()
{
    static const QStringList names = {QStringLiteral("ERTC_OUT"), QStringLiteral("ERTC_TAMP1"),
                                      QStringLiteral("ERTC_REFIN")};
    return names;
}

const QStringList &afPinSignals()
{
    static const QStringList names = {QStringLiteral("ERTC_AF1"), QStringLiteral("ERTC_AF2"),
                                      QStringLiteral("ERTC_REFIN")};
    return names;
}

} // namespace

bool EmitInterruptSection(QString &block, const QString &enableValue)
{
    return ReplaceSection(block, QStringLiteral("interrupt"), enableValue == kEnable);
}

QString GenerateCode_ERTC::ErtcClockSource() const
{
    if (!PLLConfig())
        return QString();
    const QString source = PLLConfig()->Model().GetERTCClockSource();
    if (source == QLatin1String("CRM_ERTC_CLOCK_HEXT_DIV"))
        return PLLConfig()->Model().GetERTCHextDiv();
    return source;
}

bool GenerateCode_ERTC::RequireAlarmHours(const QString &suffix, QString *hours)
{
    *hours = Hours(suffix);
    if (!hours->isEmpty())
        return true;
    // An empty hours argument leaves "ertc_alarm_set(ERTC_ALA, 1, , 0, 0, ERTC_AM);".
    const QString format = GetParamValue(QStringLiteral("HourFormat"));
    if (format == QLatin1String("ERTC_HOUR_MODE_24") || format == QLatin1String("ERTC_HOUR_MODE_12"))
        return RequireParam(QStringLiteral("Hours") + format.mid(format.size() - 3) + suffix, hours);
    SetFailureDetail(QStringLiteral("\"HourFormat\" is \"") + format + QStringLiteral("\", no hours for the alarm"));
    return false;
}

QString GenerateCode_ERTC::Hours(const QString &suffix) const
{
    const QString format = GetParamValue(QStringLiteral("HourFormat"));
    if (format == QLatin1String("ERTC_HOUR_MODE_24"))
        return GetParamValue(QStringLiteral("Hours_24") + suffix);
    if (format == QLatin1String("ERTC_HOUR_MODE_12"))
        return GetParamValue(QStringLiteral("Hours_12") + suffix);
    return QString();
}

bool GenerateCode_ERTC::EmitErtcFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitErtcFunctionSection(text);
}

bool GenerateCode_ERTC::EmitErtcFunctionSection(QString &text)
{
    return FillErtcFunction(text, pinSignals());
}

bool GenerateCode_ERTC::EmitErtcAfPinsFunction(QString &text)
{
    return EmitErtcPinsFunction(text, afPinSignals());
}

bool GenerateCode_ERTC::EmitErtcPinsFunction(QString &text, const QStringList &pinSignals)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillErtcFunction(text, pinSignals);
}

bool GenerateCode_ERTC::EmitErtcRefinTooFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillErtcFunction(text, refinTooPinSignals());
}

bool GenerateCode_ERTC::EmitErtcOut1Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillErtcFunction(text, out1PinSignals());
}

bool GenerateCode_ERTC::EmitErtcOneAlarmFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillErtcFunction(text, oneAlarmPinSignals(), true);
}

bool GenerateCode_ERTC::FillErtcFunction(QString &text, const QStringList &pinSignals, bool oneAlarm)
{
    QStringList placed = pinSignals;
    for (const QString &signal : pinSignals)
        if (!ChipDataName(signal).isEmpty())
            placed << ChipDataName(signal);
    return FillFunctionSection(text, [this, &pinSignals, &placed, oneAlarm](QString &body) {
        if (!ReplaceSectionBySignals(body, placed, QStringLiteral("gpio_init_struct"), false)
            || !ReplaceSectionBySignals(body, placed, QStringLiteral("gpio_default_para_init"), true)
            || !(oneAlarm ? EmitErtcExintStruct(body) : EmitErtcExintInit(body)))
            return false;
        for (const QString &signal : pinSignals) {
            // A pin placed under the chip data's name fills the block of the signal's own name.
            const QString other = ChipDataName(signal);
            const QString name = !HasSignal(signal) && !other.isEmpty() && HasSignal(other) ? other : signal;
            if (!ReplacePinSectionShared(name, signal.mid(5).toLower(), body))
                return false;
        }
        return oneAlarm ? EmitErtcSettings(body) : EmitErtcConfig(body);
    }, QStringLiteral("ertc function"));
}

bool GenerateCode_ERTC::EmitErtcConfig(QString &body)
{
    return EmitErtcClockAndPrescaler(body) && EmitErtcCalenderTime(body) && EmitErtcCalenderDate(body)
           && EmitErtcAlarmA(body) && EmitErtcAlarmB(body) && EmitErtcWakeupTimer(body) && EmitErtcTimestamp(body)
           && EmitErtcTamper(body) && EmitErtcCalibration(body) && EmitErtcReferenceClock(body);
}

bool GenerateCode_ERTC::EmitErtcSettings(QString &body)
{
    return EmitErtcClockSelect(body) && EmitErtcCalenderTime(body) && EmitErtcCalenderDate(body)
           && EmitErtcSingleAlarm(body) && EmitErtcTimestampEdgeOnly(body) && EmitErtcTamper1Only(body)
           && EmitErtcCalibration(body) && EmitErtcReferenceClock(body);
}

bool GenerateCode_ERTC::AlarmOn(QChar alarm) const
{
    return GetParamValue(QStringLiteral("Alarm_") + alarm) == QStringLiteral("ERTC_ALARM_") + alarm;
}

bool GenerateCode_ERTC::WakeupTimerOn() const
{
    return !GetParamValue(QStringLiteral("ClockSourceSelect")).isEmpty();
}

bool GenerateCode_ERTC::TimestampOn() const
{
    return !GetParamValue(QStringLiteral("Timestamp")).isEmpty();
}

bool GenerateCode_ERTC::TamperOn() const
{
    return Tamper1On() || GetParamValue(QStringLiteral("Tamper_2")) == QLatin1String("ERTC_TAMPER_2");
}

bool GenerateCode_ERTC::SingleAlarmOn() const
{
    return GetParamValue(QStringLiteral("Alarm")) == QLatin1String("ERTC_ALARM_A");
}

bool GenerateCode_ERTC::TimestampEdgeOn() const
{
    return !GetParamValue(QStringLiteral("TimeStampEdge")).isEmpty();
}

bool GenerateCode_ERTC::Tamper1On() const
{
    return GetParamValue(QStringLiteral("Tamper_1")) == QLatin1String("ERTC_TAMPER_1");
}

bool GenerateCode_ERTC::Enabled(const char *param) const
{
    return GetParamValue(QLatin1String(param)) == kEnable;
}

bool GenerateCode_ERTC::EmitErtcExintStruct(QString &body)
{
    // An interrupt counts only with its feature's block kept: the structure would be unused otherwise.
    const bool used = (SingleAlarmOn() && Enabled("InterruptAlarmA")) || (Tamper1On() && Enabled("InterruptTamper1"))
                      || (TimestampEdgeOn() && Enabled("InterruptTimestamp"));
    return ReplaceSection(body, QStringLiteral("exint_init_struct"), used);
}

bool GenerateCode_ERTC::EmitErtcExintInit(QString &body)
{
    // An interrupt counts only with its feature's block kept: the structure would be unused otherwise.
    const bool used = (AlarmOn(QLatin1Char('A')) && Enabled("InterruptAlarmA"))
                      || (AlarmOn(QLatin1Char('B')) && Enabled("InterruptAlarmB"))
                      || (TimestampOn() && Enabled("InterruptTimestamp")) || (TamperOn() && Enabled("InterruptTamper"))
                      || (WakeupTimerOn() && Enabled("InterruptWakeupTimer"));
    return ReplaceSection(body, QStringLiteral("exint_init_struct"), used);
}

bool GenerateCode_ERTC::EmitErtcClockWith(QString &body, bool hextByDivider)
{
    QString format;
    if (!RequireParam(QStringLiteral("HourFormat"), &format))
        return false;
    const QString source =
        hextByDivider ? ErtcClockSource() : (PLLConfig() ? PLLConfig()->Model().GetERTCClockSource() : QString());
    return RewriteCall(body, QStringLiteral("crm_ertc_clock_select"), QStringLiteral("X"), {source})
           && RewriteCall(body, QStringLiteral("ertc_hour_mode_set"), QStringLiteral("X"), {format})
           && RewriteCall(body, QStringLiteral("ertc_divider_set"), QStringLiteral("X, X"),
                          {GetParamValue(QStringLiteral("AsynchPrediv")), GetParamValue(QStringLiteral("SynchPrediv"))});
}

bool GenerateCode_ERTC::EmitErtcCalenderTime(QString &body)
{
    const QString hours = Hours(QString());
    return FillOrRemoveSection(body, QStringLiteral("calender time"), !hours.isEmpty(), [&](QString &block) {
        return RewriteCall(block, QStringLiteral("ertc_time_set"), QStringLiteral("X, X, X, X"),
                           {hours, GetParamValue(QStringLiteral("Minutes")), GetParamValue(QStringLiteral("Seconds")),
                            GetParamValue(QStringLiteral("TimeFormat"))})
               && EmitErtcDaylightSet(block);
    });
}

bool GenerateCode_ERTC::EmitErtcDaylightSet(QString &block)
{
    const QString tag = QStringLiteral("ertc_daylight_set");
    if (!SectionBody(block, tag, nullptr))
        return false;
    const QString saving = GetParamValue(QStringLiteral("DayLightSaving"));
    if (saving == QLatin1String("ERTC_DST_NONE"))
        return ReplaceSectionWith(block, tag, QStringLiteral("\n"));
    return FillSection(block, tag, [&](QString &call) {
        return RewriteCall(call, QStringLiteral("ertc_daylight_set"), QStringLiteral("X, X"),
                           {saving, GetParamValue(QStringLiteral("StoreOperation"))});
    });
}

bool GenerateCode_ERTC::EmitErtcCalenderDate(QString &body)
{
    // The date is written only together with an initial time.
    return FillOrRemoveSection(body, QStringLiteral("calender date"), !Hours(QString()).isEmpty(), [this](QString &block) {
        return RewriteCall(block, QStringLiteral("ertc_date_set"), QStringLiteral("X, X, X, X"),
                           {GetParamValue(QStringLiteral("Year")), GetParamValue(QStringLiteral("Month")),
                            GetParamValue(QStringLiteral("Date")), GetParamValue(QStringLiteral("WeekDay"))});
    });
}

bool GenerateCode_ERTC::EmitErtcAlarm(QString &body, QChar alarm)
{
    const QString x(alarm);
    return FillOrRemoveSection(body, QStringLiteral("alarm ") + x.toLower(), AlarmOn(alarm), [&](QString &block) {
        return EmitErtcAlarmSettings(block, alarm)
               && EmitErtcOutput(block, QStringLiteral("OutPut_Alarm_") + x, QStringLiteral("ERTC_OUTPUT_ALARM_") + x)
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptAlarm") + x));
    });
}

QString GenerateCode_ERTC::AlarmMaskOf(const QString &x) const
{
    QString mask;
    for (const char *field : {"AlarmMaskDateWeekDay", "AlarmMaskHours", "AlarmMaskMinutes"}) {
        const QString value = GetParamValue(QLatin1String(field) + x);
        if (value != kMaskNone)
            mask += value + QStringLiteral(" | ");
    }
    const QString seconds = GetParamValue(QStringLiteral("AlarmMaskSeconds") + x);
    if (seconds != kMaskNone)
        mask += seconds;
    mask = mask.trimmed();
    if (mask.isEmpty())
        return seconds;
    if (mask.endsWith(QLatin1Char('|')))
        mask.chop(2);
    return mask;
}

bool GenerateCode_ERTC::EmitErtcAlarmSettings(QString &block, QChar alarm)
{
    const QString x = QStringLiteral("_") + alarm;
    return EmitErtcAlarmSettingsWith(block, x, x);
}

bool GenerateCode_ERTC::EmitErtcAlarmSettingsWith(QString &block, const QString &maskSuffix, const QString &timeSuffix)
{
    auto mask = [&](const char *name) { return GetParamValue(QLatin1String(name) + maskSuffix); };
    auto time = [&](const char *name) { return GetParamValue(QLatin1String(name) + timeSuffix); };
    QString hours;
    if (!RequireAlarmHours(timeSuffix, &hours))
        return false;
    return RewriteCall(block, QStringLiteral("ertc_alarm_mask_set"), QStringLiteral("<a>, X"), {AlarmMaskOf(maskSuffix)})
           && RewriteCall(block, QStringLiteral("ertc_alarm_week_date_select"), QStringLiteral("<a>, X"),
                          {mask("AlarmDateWeekDaySel")})
           && RewriteCall(block, QStringLiteral("ertc_alarm_set"), QStringLiteral("<a>, X, X, X, X, X"),
                          {mask("AlarmDateWeekDay"), hours, time("Minutes"), time("Seconds"), time("TimeFormat")})
           && RewriteCall(block, QStringLiteral("ertc_alarm_sub_second_set"), QStringLiteral("<a>, X, X"),
                          {time("SubSeconds"), mask("AlarmSubSecondMask")});
}

bool GenerateCode_ERTC::EmitErtcSingleAlarm(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("alarm a"), SingleAlarmOn(), [this](QString &block) {
        return EmitErtcSingleAlarmTime(block) && EmitErtcSingleAlarmOutput(block)
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptAlarmA")));
    });
}

bool GenerateCode_ERTC::EmitErtcSingleAlarmOutput(QString &block)
{
    const QString polarity = GetParamValue(QStringLiteral("OutPutPolarity"));
    return FillOrRemoveSection(block, QStringLiteral("output"), !polarity.isEmpty(), [&](QString &output) {
        return RewriteCall(output, QStringLiteral("ertc_output_set"), QStringLiteral("<a>, X, X"),
                           {polarity, GetParamValue(QStringLiteral("OutPutType"))});
    });
}

bool GenerateCode_ERTC::EmitErtcTimestampEdgeOnly(QString &body)
{
    const QString edge = GetParamValue(QStringLiteral("TimeStampEdge"));
    return FillOrRemoveSection(body, QStringLiteral("timestamp"), TimestampEdgeOn(), [&](QString &block) {
        return RewriteCall(block, QStringLiteral("ertc_timestamp_valid_edge_set"), QStringLiteral("X"), {edge})
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptTimestamp")));
    });
}

bool GenerateCode_ERTC::EmitErtcTamper1Only(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("tamper"), Tamper1On(), [this](QString &block) {
        QString edge;
        return EmitErtcTamperSettings(block) && RequireParam(QStringLiteral("Trigger_1"), &edge)
               && RewriteCall(block, QStringLiteral("ertc_tamper_valid_edge_set"), QStringLiteral("<a>, X"), {edge})
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptTamper1")));
    });
}

bool GenerateCode_ERTC::EmitErtcOutput(QString &block, const QString &param, const QString &source)
{
    return FillOrRemoveSection(block, QStringLiteral("output"), GetParamValue(param) == source, [this](QString &output) {
        return RewriteCall(output, QStringLiteral("ertc_output_set"), QStringLiteral("<a>, X, X"),
                           {GetParamValue(QStringLiteral("OutPutPolarity")), GetParamValue(QStringLiteral("OutPutType"))});
    });
}

bool GenerateCode_ERTC::EmitErtcWakeupTimer(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("wakeup timer"), WakeupTimerOn(), [this](QString &block) {
        return EmitErtcWakeupClockCounter(block)
               && EmitErtcOutput(block, QStringLiteral("OutPut_Wakeup"), QStringLiteral("ERTC_OUTPUT_WAKEUP"))
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptWakeupTimer")));
    });
}

bool GenerateCode_ERTC::EmitErtcWakeupClockCounter(QString &block)
{
    return RewriteCall(block, QStringLiteral("ertc_wakeup_clock_set"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("ClockSourceSelect"))})
           && RewriteCall(block, QStringLiteral("ertc_wakeup_counter_set"), QStringLiteral("X"),
                          {GetParamValue(QStringLiteral("Counter"))});
}

bool GenerateCode_ERTC::EmitErtcTimestamp(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("timestamp"), TimestampOn(), [this](QString &block) {
        return EmitErtcTimestampSettings(block)
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptTimestamp")));
    });
}

bool GenerateCode_ERTC::EmitErtcTimestampSettings(QString &block)
{
    // The page chooses the time-stamp pin (PC13 or PA0): the template's pin would stay otherwise.
    return RewriteCall(block, QStringLiteral("ertc_timestamp_valid_edge_set"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("TimeStampEdge"))})
           && RewriteCall(block, QStringLiteral("ertc_timestamp_pin_select"), QStringLiteral("X"),
                          {GetParamValue(QStringLiteral("Timestamp"))});
}

bool GenerateCode_ERTC::EmitErtcTamper(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("tamper"), TamperOn(), [this](QString &block) {
        return EmitErtcTamperSettings(block) && EmitErtcTamper1(block) && EmitErtcTamper2(block)
               && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptTamper")));
    });
}

bool GenerateCode_ERTC::EmitErtcTamperSettings(QString &block)
{
    const QList<QPair<QString, QString>> calls = {
        {QStringLiteral("ertc_tamper_filter_set"), QStringLiteral("Filter")},
        {QStringLiteral("ertc_tamper_detect_freq_set"), QStringLiteral("SamplingFrequency")},
        {QStringLiteral("ertc_tamper_precharge_set"), QStringLiteral("PrechargeDuration")},
        {QStringLiteral("ertc_tamper_pull_up_enable"), QStringLiteral("TamperPullUp")},
        {QStringLiteral("ertc_tamper_timestamp_enable"), QStringLiteral("TimeStampOnTamperDetection")},
    };
    for (const auto &call : calls) {
        if (!RewriteCall(block, call.first, QStringLiteral("X"), {GetParamValue(call.second)}))
            return false;
    }
    return true;
}

bool GenerateCode_ERTC::EmitErtcTamperInput(QString &block, int input)
{
    const QString n = QString::number(input);
    const bool used = GetParamValue(QStringLiteral("Tamper_") + n) == QStringLiteral("ERTC_TAMPER_") + n;
    if (!FillOrRemoveSection(block, QStringLiteral("tamper ") + n, used, [&](QString &settings) {
            // An empty edge would leave "ertc_tamper_valid_edge_set(ERTC_TAMPER_1, );". Input 1's pin
            // is the page's choice too (PC13 or PA0).
            QString edge;
            return RequireParam(QStringLiteral("Trigger_") + n, &edge)
                   && RewriteCall(settings, QStringLiteral("ertc_tamper_valid_edge_set"), QStringLiteral("<a>, X"), {edge})
                   && (input != 1
                       || RewriteCall(settings, QStringLiteral("ertc_tamper_1_pin_select"), QStringLiteral("X"),
                                      {GetParamValue(QStringLiteral("Tamper1Enable"))}));
        }))
        return false;
    return ReplaceSection(block, QStringLiteral("tamper ") + n + QStringLiteral(" enable"), used);
}

bool GenerateCode_ERTC::EmitErtcCalibration(QString &body)
{
    const QString tag = QStringLiteral("calibration");
    QString block;
    if (!SectionBody(body, tag, &block))
        return false;
    const QString output = GetParamValue(QStringLiteral("CalibOutput"));
    if (output.isEmpty())
        return ReplaceSection(body, tag, false);
    if (!RewriteCall(block, QStringLiteral("ertc_cal_output_select"), QStringLiteral("X"), {output}))
        return false;
    return ReplaceSectionWith(body, tag, block);
}

bool GenerateCode_ERTC::EmitErtcReferenceClock(QString &body)
{
    return ReplaceSection(body, QStringLiteral("reference clock"),
                          GetParamValue(QStringLiteral("RefClockDetection")) == kEnable);
}
