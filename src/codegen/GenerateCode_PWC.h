#pragma once

#include "codegen/GenerateCode_IP.h"

// Power controller emitter: fills "[#pwc function]" with the standby wake-up pins and the power
// voltage monitor, or removes the function when neither is set.
//
// The template forms differ in two data points, options of one pass: the multiplexer families
// enable up to four wake-up pins in one call and handle the line flag of the monitor
// ("[#pvm_special]"); the remap families have the first wake-up pin only; the C650/C652 family
// enables its two wake-up pins in one call and has no line flag handling.
class GenerateCode_PWC : public GenerateCode_IP
{
public:
    // SixWakeupPinsWithPolarity: pins 1, 2 and 4 to 7 each with its edge block, and the flag handling.
    // TwoWakeupPins: pins 1 and 2 in one call, no flag handling.
    // SixWakeupPins: the six pins in one call, without the edges and the line-flag handling (E033).
    // FourWakeupPinsWithPolarity: pins 1, 2, 6 and 7 each with its edge block, and the flag handling.
    // SixWakeupPinsWithPvmSpecial: the six pins in one call and the flag handling, no edges.
    // WakeupPin1WithPwr002: the first pin, and the monitor's start-up report cleared in the interrupt
    // mode on a falling edge (C570, C574/RX574).
    enum class Form {
        FourWakeupPinsWithPvmSpecial,
        WakeupPin1,
        SixWakeupPinsWithPolarity,
        TwoWakeupPins,
        SixWakeupPins,
        FourWakeupPinsWithPolarity,
        SixWakeupPinsWithPvmSpecial,
        WakeupPin1WithPwr002
    };

    using GenerateCode_IP::GenerateCode_IP;

    bool EmitPwcFunction(QString &text, Form form);
    bool EmitPwcFunctionSection(QString &text, Form form);
    // A wake-up pin or the voltage monitor is set.
    bool IsPwcUsed() const;
    // The declaration and the call of the function (header, main.c): kept where the source
    // writes the function, removed otherwise.
    bool KeepPwcFunctionBlock(QString &text);

    // ---- steps on the function body
    bool EmitPwcExintInitStruct(QString &body);
    // "[#wakeup_pin]": the pins of the list that are set, joined by " | "; none: removed.
    bool EmitPwcWakeupPinsOf(QString &body, const QStringList &pinParams);
    bool EmitPwcWakeupPins(QString &body);
    bool EmitPwcWakeupPin1(QString &body);
    // "[#wakeup_pin<n>_polarity]" of each pin of the list ("Wkup<n>"; all six without one): the
    // edge of "Wkup<n>Polarity" as the call's second argument; a blank value removes the pin's block.
    bool EmitPwcWakeupPolarities(QString &body);
    bool EmitPwcWakeupPolaritiesOf(QString &body, const QStringList &pinParams);
    bool EmitPwcWakeupPins1And2(QString &body);
    // "[#voltage_monitor_enable]": threshold, EXINT line, remarks and, with pvmSpecial, the line
    // flag handling.
    bool EmitPwcVoltageMonitor(QString &body, bool pvmSpecial, bool pwr002 = false);
    bool EmitPwcPvmLevel(QString &body);
    bool EmitPwcExintLineConfig(QString &block);
    bool EmitPwcInterruptRemarks(QString &block);
    bool EmitPwcPvmSpecial(QString &block);
    // "[#pwr_002]": kept in the interrupt mode on a falling or either edge.
    bool EmitPwcPwr002(QString &block);
};
