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
    // (C611/C615: OUT, TAMP1, TAMP2 and REFIN; C620: TAMP1, REFIN and OUT); the settings are the same.
    bool EmitErtcPinsFunction(QString &text, const QStringList &pinSignals);
    // The D240/D244 form: the pins OUT1, TAMP1, TAMP2 and REFIN; the settings are the same.
    bool EmitErtcOut1Function(QString &text);
    // The C512/C516 and C618/V618 form: the five pins of EmitErtcFunction and the reference input
    // under the name the chip data gives it, ERTC_REFIN; the settings are the same.
    bool EmitErtcRefinTooFunction(QString &text);
    // The one-alarm form (C610): the pins OUT, TAMP1 and REFIN; alarm A under names without "_A" for
    // its mask, date and sub-second mask, no alarm B, no wake-up timer, the time stamp by its edge,
    // tamper input 1 only (EmitErtcSettings).
    bool EmitErtcOneAlarmFunction(QString &text);
    bool EmitErtcConfig(QString &body);
    bool EmitErtcSettings(QString &body);

    // ---- steps on the function body
    // The EXINT declaration, kept for the interrupt of an alarm, the wake-up timer, the time stamp or
    // the tamper inputs whose block is kept.
    bool EmitErtcExintInit(QString &body);
    // One-alarm form: the EXINT declaration for alarm A, tamper 1 or time-stamp interrupts of kept
    // blocks.
    bool EmitErtcExintStruct(QString &body);
    // Clock source, hour mode and prescalers; hextByDivider writes a HEXT source as its divider
    // macro. An empty "HourFormat" fails, named: "ertc_hour_mode_set();" cannot compile.
    bool EmitErtcClockWith(QString &body, bool hextByDivider);
    bool EmitErtcClockAndPrescaler(QString &body) { return EmitErtcClockWith(body, Form().ertcHextDividerChosen); }
    bool EmitErtcClockSelect(QString &body) { return EmitErtcClockWith(body, false); }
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
    // The four alarm calls with the mask, date and sub-second mask names ending in maskSuffix and
    // the time names in timeSuffix. A kept alarm without hours fails, naming "HourFormat" when it
    // is neither hour mode, else the empty hours parameter.
    bool EmitErtcAlarmSettingsWith(QString &block, const QString &maskSuffix, const QString &timeSuffix);
    // One-alarm form: "[#alarm a]" kept for "Alarm" "ERTC_ALARM_A", with its calls, its output
    // (kept while "OutPutPolarity" has a value) and its interrupt ("InterruptAlarmA").
    bool EmitErtcSingleAlarm(QString &body);
    bool EmitErtcSingleAlarmTime(QString &block) { return EmitErtcAlarmSettingsWith(block, QString(), QStringLiteral("_A")); }
    bool EmitErtcSingleAlarmOutput(QString &block);
    // One-alarm form: "[#timestamp]" kept while "TimeStampEdge" has a value, edge call and interrupt.
    bool EmitErtcTimestampEdgeOnly(QString &body);
    // One-alarm form: "[#tamper]" kept for "Tamper_1" "ERTC_TAMPER_1": the settings, the edge of
    // input 1 and "InterruptTamper1".
    bool EmitErtcTamper1Only(QString &body);
    bool EmitErtcAlarmASettings(QString &block) { return EmitErtcAlarmSettings(block, QLatin1Char('A')); }
    bool EmitErtcAlarmBSettings(QString &block) { return EmitErtcAlarmSettings(block, QLatin1Char('B')); }
    // The "<hours> | <minutes>..." mask of an alarm; "ERTC_ALARM_MASK_NONE" when nothing is masked.
    QString AlarmMask(QChar alarm) const { return AlarmMaskOf(QStringLiteral("_") + alarm); }
    QString AlarmMaskOf(const QString &suffix) const;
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
    // Whether a feature block is kept: the EXINT declaration is kept only where a kept block's
    // interrupt uses it (an interrupt switch of a feature that is off writes nothing).
    bool AlarmOn(QChar alarm) const;
    bool WakeupTimerOn() const;
    bool TimestampOn() const;
    bool TamperOn() const;
    bool SingleAlarmOn() const;
    bool TimestampEdgeOn() const;
    bool Tamper1On() const;
    bool Enabled(const char *param) const;
    QString Hours(const QString &suffix) const;
    bool RequireAlarmHours(const QString &suffix, QString *hours);
    // Declarations and default init stay when one of the pins is assigned; then one pin block per
    // signal ("<signal without ERTC_> pin"), and the settings (oneAlarm: the one-alarm chain).
    bool FillErtcFunction(QString &text, const QStringList &pinSignals, bool oneAlarm = false);
};

// "[#interrupt]" of a block kept when the named parameter is "ENABLE"; false when absent.
bool EmitInterruptSection(QString &block, const QString &enableValue);
