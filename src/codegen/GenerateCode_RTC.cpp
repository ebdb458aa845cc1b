/*
 * Builds the "rtc function" from the calendar, alarm, output and tamper settings.
 * EmitRtcFunctionSection first settles the struct sections and the tamper pin, then EmitRtcConfig
 * fills the code of the clock, calendar, output, alarm and tamper. The struct and code steps read
 * the same parameters, Date for the calendar and Date_A for the alarm, so their tests must change
 * together. All steps edit one body in place, and the first false ends the run.
 */
#include "codegen/GenerateCode_RTC.h"

#include "clock/ClockView.h"
#include "codegen/GenerateCode_ERTC.h"
#include "text/TemplateText.h"

namespace {

const QString kEnable = QStringLiteral("ENABLE");
const QString kTamperSignal = QStringLiteral("RTC_TAMPER");

} // namespace

bool GenerateCode_RTC::EmitRtcFunction(QString &text)
{
    // The pin steps further down are given signal names only, so the pins have to be stored first.
    m_ipPins = GetIPPins(m_pinList);
    return EmitRtcFunctionSection(text);
}

bool GenerateCode_RTC::EmitRtcFunctionSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitRtcCalenderTimeStruct(body) && EmitRtcAlarmStruct(body)
               && ReplaceSectionBySignals(body, {kTamperSignal}, QStringLiteral("gpio_init_struct"), false)
               && ReplaceSectionBySignals(body, {kTamperSignal}, QStringLiteral("gpio_default_para_init"), true)
               && EmitRtcExintInitStruct(body) && ReplacePinSectionShared(kTamperSignal, QStringLiteral("tamper"), body)
               && EmitRtcConfig(body);
    }, QStringLiteral("rtc function"));
}

bool GenerateCode_RTC::EmitRtcConfig(QString &body)
{
    return EmitRtcClockSelect(body) && EmitRtcCalenderTime(body) && EmitRtcOutput(body) && EmitRtcAlarm(body)
           && EmitRtcTamper(body) && EmitRtcInterruptRemarks(body);
}

bool GenerateCode_RTC::EmitRtcCalenderTimeStruct(QString &body)
{
    // Date stands for the whole calendar: when it is empty, this section and the one filled by
    // EmitRtcCalenderTime both go, whatever the year or the hour holds.
    return ReplaceSection(body, QStringLiteral("calender time struct"), !GetParamValue(QStringLiteral("Date")).isEmpty());
}

bool GenerateCode_RTC::EmitRtcAlarmStruct(QString &body)
{
    return ReplaceSection(body, QStringLiteral("alarm struct"), !GetParamValue(QStringLiteral("Date_A")).isEmpty());
}

bool GenerateCode_RTC::EmitRtcExintInitStruct(QString &body)
{
    // Follows the alarm interrupt alone; the tamper interrupt does not bring this struct in.
    return ReplaceSection(body, QStringLiteral("exint_init_struct"),
                          GetParamValue(QStringLiteral("InterruptAlarm")) == kEnable);
}

bool GenerateCode_RTC::EmitRtcClockSelect(QString &body)
{
    // The source comes from the clock model, not from this page. Without a clock configuration it
    // is an empty string, and the rewrite still runs with it.
    const QString source = PLLConfig() ? PLLConfig()->Model().GetRTCClockSource() : QString();
    return RewriteCall(body, QStringLiteral("crm_rtc_clock_select"), QStringLiteral("X"), {source})
           && RewriteCall(body, QStringLiteral("rtc_divider_set"), QStringLiteral("X"),
                          {GetParamValue(QStringLiteral("AsynchPrediv"))});
}

// Serves the calendar and the alarm: an empty suffix reads "Year", while "_A" reads "Year_A" for
// the same struct field.
bool GenerateCode_RTC::RewriteCalendarFields(QString &block, const QString &structName, const QString &suffix)
{
    // The written prefixes keep the template's column: "year  = ", "month = ", "min   = ".
    static const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("year"), QStringLiteral("Year")},   {QStringLiteral("month"), QStringLiteral("Month")},
        {QStringLiteral("date"), QStringLiteral("Date")},   {QStringLiteral("hour"), QStringLiteral("Hours")},
        {QStringLiteral("min"), QStringLiteral("Minutes")}, {QStringLiteral("sec"), QStringLiteral("Seconds")},
    };
    for (const auto &field : fields) {
        const QString pattern = FieldPattern(structName, field.first);
        // A field missing from the template ends the step here, with the fields before it already
        // rewritten.
        if (!FirstMatch(block, pattern, nullptr))
            return false;
        // Padding the name to five characters lines up the equal signs: "min" with Minutes at 30
        // gives "time_struct.min   = 30;".
        const QString written = structName + QLatin1Char('.') + field.first.leftJustified(5, QLatin1Char(' '))
                                + QStringLiteral(" = ") + GetParamValue(field.second + suffix) + QLatin1Char(';');
        ReplaceAllMatches(block, pattern, written);
    }
    return true;
}

bool GenerateCode_RTC::EmitRtcCalenderTime(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("calender time"), !GetParamValue(QStringLiteral("Date")).isEmpty(),
                               [this](QString &block) {
                                   return RewriteCalendarFields(block, QStringLiteral("time_struct"), QString());
                               });
}

bool GenerateCode_RTC::EmitRtcOutput(QString &body)
{
    const QString output = GetParamValue(QStringLiteral("RTCOutput"));
    // An empty output or BPR_RTC_OUTPUT_NONE leaves the call as the template has it and counts as
    // success. The section is filled in either case, not removed as the alarm and tamper ones can
    // be.
    const bool rewrite = !output.isEmpty() && output != QLatin1String("BPR_RTC_OUTPUT_NONE");
    return FillSection(body, QStringLiteral("output"), [&](QString &block) {
        return !rewrite || RewriteCall(block, QStringLiteral("bpr_rtc_output_select"), QStringLiteral("X"), {output});
    });
}

bool GenerateCode_RTC::EmitRtcAlarm(QString &body)
{
    return FillOrRemoveSection(body, QStringLiteral("alarm"), !GetParamValue(QStringLiteral("Date_A")).isEmpty(),
                               [this](QString &block) {
                                   // The interrupt section is settled within the alarm block only.
                                   // The tamper block has its own, handled by the same helper with
                                   // its own parameter, so running it on the whole body could mix
                                   // the two.
                                   return EmitRtcAlarmFields(block)
                                          && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptAlarm")));
                               });
}

bool GenerateCode_RTC::EmitRtcAlarmFields(QString &block)
{
    return RewriteCalendarFields(block, QStringLiteral("alarm_struct"), QStringLiteral("_A"));
}

bool GenerateCode_RTC::EmitRtcTamper(QString &body)
{
    // The page switches the tamper on by holding the signal name itself, so the test is against
    // RTC_TAMPER and not ENABLE.
    return FillOrRemoveSection(body, QStringLiteral("tamper"), GetParamValue(QStringLiteral("Tamper")) == kTamperSignal,
                               [this](QString &block) {
                                   return EmitRtcTamperActiveLevel(block)
                                          && EmitInterruptSection(block, GetParamValue(QStringLiteral("InterruptTamper")));
                               });
}

bool GenerateCode_RTC::EmitRtcTamperActiveLevel(QString &block)
{
    // The value goes into the call unconverted, so the parameter must already hold an argument the
    // call accepts, although its name speaks of an edge.
    return RewriteCall(block, QStringLiteral("bpr_tamper_pin_active_level_set"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("Tamper_Trigger_Edge"))});
}

bool GenerateCode_RTC::EmitRtcInterruptRemarks(QString &body)
{
    // Asks for the interrupt RTC_IRQ, not for InterruptAlarm or InterruptTamper, which act inside
    // their own sections.
    return ReplaceSection(body, QStringLiteral("interrupt remarks"), IsInterruptEnabled(QStringLiteral("RTC_IRQ")));
}
