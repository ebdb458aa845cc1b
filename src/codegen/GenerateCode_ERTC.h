#pragma once

#include "codegen/GenerateCode_ClockAware.h"

// Calendar real-time clock emitter (multiplexer families): fills "[#ertc function]" with the
// clock source of the clock view, the prescalers and hour mode, and one block per feature the page
// uses: calendar time and date, alarms A and B, wake-up timer, time stamp, tamper inputs,
// calibration output, reference clock. "[#interrupt]" and "[#output]" recur in several feature
// blocks, so every feature step works on its own block's body. Values are pasted as they stand.
class GenerateCode_ERTC : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;

    bool EmitErtcFunction(QString &text);
    bool EmitErtcFunctionSection(QString &text);
    // The C650/C652 form: the pins are the alternate-function outputs AF1 and AF2 and the
    // reference clock input REFIN; the settings are the same.
    bool EmitErtcAfPinsFunction(QString &text);
    // A family's own pin signals, each with its "[#<signal after ERTC_, lower case> pin]" block
    // (C611/C615: MUX1 and REFIN; C620: TAMP1, REFIN and OUT); the settings are the same.
    bool EmitErtcPinsFunction(QString &text, const QStringList &pinSignals);
    bool EmitErtcConfig(QString &body);

    // ---- steps on the function body
    bool EmitErtcExintInit(QString &body);
    bool EmitErtcClockAndPrescaler(QString &body);
    bool EmitErtcCalenderTime(QString &body);
    // "[#ertc_daylight_set]": the call from DayLightSaving and StoreOperation, or one empty line for
    // "ERTC_DST_NONE".
    bool EmitErtcDaylightSet(QString &block);
    bool EmitErtcCalenderDate(QString &body);
    // Alarm A or B ('A', 'B'): the block kept for Alarm_<x> "ERTC_ALARM_<x>" with its mask, date,
    // time and sub-second calls, its output and its interrupt.
    bool EmitErtcAlarm(QString &body, QChar alarm);
    bool EmitErtcAlarmA(QString &body) { return EmitErtcAlarm(body, QLatin1Char('A')); }
    bool EmitErtcAlarmB(QString &body) { return EmitErtcAlarm(body, QLatin1Char('B')); }
    bool EmitErtcAlarmSettings(QString &block, QChar alarm);
    bool EmitErtcAlarmASettings(QString &block) { return EmitErtcAlarmSettings(block, QLatin1Char('A')); }
    bool EmitErtcAlarmBSettings(QString &block) { return EmitErtcAlarmSettings(block, QLatin1Char('B')); }
    // The "<hours> | <minutes>..." mask of an alarm; "ERTC_ALARM_MASK_NONE" when nothing is masked.
    QString AlarmMask(QChar alarm) const;
    // "[#output]" of a block: kept with ertc_output_set(<source>, OutPutPolarity, OutPutType) when
    // param holds source, removed otherwise.
    bool EmitErtcOutput(QString &block, const QString &param, const QString &source);
    bool EmitErtcWakeupTimer(QString &body);
    bool EmitErtcWakeupClockCounter(QString &block);
    bool EmitErtcTimestamp(QString &body);
    bool EmitErtcTimestampSettings(QString &block);
    bool EmitErtcTamper(QString &body);
    bool EmitErtcTamperSettings(QString &block);
    // "[#tamper <n>]" with its edge (and for input 1 its pin) and "[#tamper <n> enable]".
    bool EmitErtcTamperInput(QString &block, int input);
    bool EmitErtcTamper1(QString &block) { return EmitErtcTamperInput(block, 1); }
    bool EmitErtcTamper2(QString &block) { return EmitErtcTamperInput(block, 2); }
    bool EmitErtcCalibration(QString &body);
    bool EmitErtcReferenceClock(QString &body);

    // The clock source of the clock view, a HEXT source as its divider macro; empty without a view.
    QString ErtcClockSource() const;

private:
    QString Hours(const QString &suffix) const;
    // Declarations and default init stay when one of the pins is assigned; then one pin block per
    // signal ("<signal without ERTC_> pin"), and the settings.
    bool FillErtcFunction(QString &text, const QStringList &pinSignals);
};

// "[#interrupt]" of a block kept when the named parameter is "ENABLE"; false when absent.
bool EmitInterruptSection(QString &block, const QString &enableValue);
