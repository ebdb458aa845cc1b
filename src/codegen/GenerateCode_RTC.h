#pragma once

#include "codegen/GenerateCode_ClockAware.h"

// Counter RTC emitter (remap families): fills "[#rtc function]" with the RTC clock of the clock
// view, the divider, the calendar time, the output pin, the alarm with its interrupt and the
// tamper pin. The calendar itself lives in rtc.c/rtc.h, which the generator copies.
class GenerateCode_RTC : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;

    bool EmitRtcFunction(QString &text);
    bool EmitRtcFunctionSection(QString &text);
    // "[#rtc function]" of the header, main.c and split headers, by the enabled flag.
    bool KeepRtcFunctionSection(QString &text) { return EmitFunctionBlock(text); }
    bool EmitRtcConfig(QString &body);

    bool EmitRtcCalenderTimeStruct(QString &body);
    bool EmitRtcAlarmStruct(QString &body);
    bool EmitRtcExintInitStruct(QString &body);
    bool EmitRtcClockSelect(QString &body);
    bool EmitRtcCalenderTime(QString &body);
    // "[#output]" always stays; its call takes RTCOutput unless that is empty or the "none" value.
    bool EmitRtcOutput(QString &body);
    bool EmitRtcAlarm(QString &body);
    bool EmitRtcAlarmFields(QString &block);
    bool EmitRtcTamper(QString &body);
    bool EmitRtcTamperActiveLevel(QString &block);
    bool EmitRtcInterruptRemarks(QString &body);

private:
    // The six calendar fields of struct from the parameters <field><suffix>, each required.
    bool RewriteCalendarFields(QString &block, const QString &structName, const QString &suffix);
};
