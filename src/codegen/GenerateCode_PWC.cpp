/*
 * Fills or removes the power controller's function according to the wake-up pins and the voltage
 * monitor of the page. IsPwcUsed decides both for the source function and for its declaration and
 * call in other files, which keeps them in agreement. EmitPwcFunctionSection turns the template
 * form into a choice of wake-up step and two flags for the monitor. It then runs the EXINT struct,
 * wake-up and monitor steps on one body, and a false from one of them ends the chain.
 */
#include "codegen/GenerateCode_PWC.h"

#include "text/TemplateText.h"

namespace {

const QString kTrue = QStringLiteral("TRUE");
// Compared letter for letter with InterruptEvent, so the spelling has to stay equal to what the
// page holds. A mismatch would drop the pwr_002, interrupt remarks and pvm_special text.
const QString kInterruptMode = QStringLiteral("EXINT_LINE_INTERRUPUT");
const QString kExintStruct = QStringLiteral("exint_init_struct");

// The names are parameter keys, and EmitPwcWakeupPolaritiesOf also cuts the pin number from them,
// so each must start with the four letters "Wkup".
const QStringList &fourWakeupPins()
{
    static const QStringList pins = {QStringLiteral("Wkup1"), QStringLiteral("Wkup2"), QStringLiteral("Wkup6"),
                                     QStringLiteral("Wkup7")};
    return pins;
}

// The six wake-up pins of the families that have Wkup4 and Wkup5.
const QStringList &allWakeupPins()
{
    static const QStringList pins = {QStringLiteral("Wkup1"), QStringLiteral("Wkup2"), QStringLiteral("Wkup4"),
                                     QStringLiteral("Wkup5"), QStringLiteral("Wkup6"), QStringLiteral("Wkup7")};
    return pins;
}

} // namespace

bool GenerateCode_PWC::EmitPwcFunction(QString &text, Form form)
{
    return EmitPwcFunctionSection(text, form);
}

bool GenerateCode_PWC::IsPwcUsed() const
{
    if (GetParamValue(QStringLiteral("VoltageMonitoring")) == kTrue)
        return true;
    // Form() needs its qualifier because the enum Form of this class hides the base's function of
    // that name. The pin set comes from that base data, not from the form passed to the emitter,
    // so the header and main.c step can ask without one.
    for (const QString &pin : GenerateCode_IP::Form().pwcSixWakeupPins ? allWakeupPins() : fourWakeupPins()) {
        if (!GetParamValue(pin).isEmpty())
            return true;
    }
    return false;
}

bool GenerateCode_PWC::KeepPwcFunctionBlock(QString &text)
{
    // The source writes the function only for a wake-up pin or the voltage monitor; a declaration
    // and call beside no function would not link.
    return ReplaceSection(text, QStringLiteral("pwc function"), m_enabled && IsPwcUsed());
}

bool GenerateCode_PWC::EmitPwcFunctionSection(QString &text, Form form)
{
    const bool six = form == Form::SixWakeupPinsWithPolarity;
    const bool fourWithEdges = form == Form::FourWakeupPinsWithPolarity;
    // True for the four forms with line flag handling. For the others EmitPwcPvmSpecial is not run
    // at all.
    const bool pvmSpecial = six || fourWithEdges || form == Form::FourWakeupPinsWithPvmSpecial
                            || form == Form::SixWakeupPinsWithPvmSpecial;
    return FillOrRemoveSection(text, QStringLiteral("pwc function"), m_enabled && IsPwcUsed(), [&](QString &body) {
        const auto wakeupPins = [&] {
            if (six)
                return EmitPwcWakeupPolarities(body) && EmitPwcWakeupPinsOf(body, allWakeupPins());
            if (fourWithEdges)
                return EmitPwcWakeupPolaritiesOf(body, fourWakeupPins()) && EmitPwcWakeupPins(body);
            if (form == Form::SixWakeupPinsWithPvmSpecial)
                return EmitPwcWakeupPinsOf(body, allWakeupPins());
            if (form == Form::SixWakeupPins)
                return EmitPwcWakeupPinsOf(body, allWakeupPins());
            if (form == Form::TwoWakeupPins)
                return EmitPwcWakeupPins1And2(body);
            // Three forms get this far: FourWakeupPinsWithPvmSpecial takes the four pins, while
            // WakeupPin1 and WakeupPin1WithPwr002 take the first pin. A new form without a branch
            // above would fall in with them.
            return pvmSpecial ? EmitPwcWakeupPins(body) : EmitPwcWakeupPin1(body);
        };
        // The blank-line step comes last, since sections removed by the earlier steps can leave
        // gaps before the closing brace.
        return EmitPwcExintInitStruct(body) && wakeupPins()
               && EmitPwcVoltageMonitor(body, pvmSpecial, form == Form::WakeupPin1WithPwr002)
               && RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_PWC::EmitPwcExintInitStruct(QString &body)
{
    // Same test as in EmitPwcVoltageMonitor, whose block sets the fields of this struct. If the
    // two tests differed, the struct and its use could part.
    return ReplaceSection(body, QStringLiteral("exint_init_struct"),
                          GetParamValue(QStringLiteral("VoltageMonitoring")) == kTrue);
}

bool GenerateCode_PWC::EmitPwcWakeupPinsOf(QString &body, const QStringList &pinParams)
{
    QStringList pins;
    for (const QString &param : pinParams) {
        const QString value = GetParamValue(param);
        // Collects the parameter's value, not its name: Wkup1 holding A and Wkup6 holding B give
        // "A | B" as the first argument. The test does not trim, and IsPwcUsed tests in the same
        // way.
        if (!value.isEmpty())
            pins << value;
    }
    return FillOrRemoveSection(body, QStringLiteral("wakeup_pin"), !pins.isEmpty(), [&](QString &block) {
        return RewriteCall(block, QStringLiteral("pwc_wakeup_pin_enable"), QStringLiteral("X, X"),
                           {pins.join(QStringLiteral(" | ")), kTrue});
    });
}

bool GenerateCode_PWC::EmitPwcWakeupPins(QString &body)
{
    return EmitPwcWakeupPinsOf(body, fourWakeupPins());
}

bool GenerateCode_PWC::EmitPwcWakeupPolarities(QString &body)
{
    return EmitPwcWakeupPolaritiesOf(body, allWakeupPins());
}

bool GenerateCode_PWC::EmitPwcWakeupPolaritiesOf(QString &body, const QStringList &pinParams)
{
    for (const QString &pin : pinParams) {
        // For "Wkup6" this reads "Wkup6Polarity", and mid(4) gives "6" for the tag
        // "wakeup_pin6_polarity". The block depends on the polarity value alone, not on the pin's
        // own parameter.
        const QString value = GetParamValue(pin + QStringLiteral("Polarity"));
        const QString tag = QStringLiteral("wakeup_pin%1_polarity").arg(pin.mid(4));
        const bool filled = FillOrRemoveSection(body, tag, !value.trimmed().isEmpty(), [&](QString &block) {
            return RewriteCall(block, QStringLiteral("pwc_wakeup_pin_polarity_select"), QStringLiteral("<a>, X"), {value});
        });
        if (!filled)
            return false;
    }
    return true;
}

bool GenerateCode_PWC::EmitPwcWakeupPin1(QString &body)
{
    return EmitPwcWakeupPinsOf(body, {QStringLiteral("Wkup1")});
}

bool GenerateCode_PWC::EmitPwcWakeupPins1And2(QString &body)
{
    return EmitPwcWakeupPinsOf(body, {QStringLiteral("Wkup1"), QStringLiteral("Wkup2")});
}

bool GenerateCode_PWC::EmitPwcVoltageMonitor(QString &body, bool pvmSpecial, bool pwr002)
{
    const bool on = GetParamValue(QStringLiteral("VoltageMonitoring")) == kTrue;
    return FillOrRemoveSection(body, QStringLiteral("voltage_monitor_enable"), on, [&](QString &block) {
        // The steps work on the monitor block alone, so tags elsewhere in the body are out of
        // their reach. A form without pwr002 or pvmSpecial passes over that step and still
        // succeeds.
        return EmitPwcPvmLevel(block) && (!pwr002 || EmitPwcPwr002(block)) && EmitPwcExintLineConfig(block)
               && EmitPwcInterruptRemarks(block) && (!pvmSpecial || EmitPwcPvmSpecial(block));
    });
}

bool GenerateCode_PWC::EmitPwcPwr002(QString &block)
{
    const QString polarity = GetParamValue(QStringLiteral("TriggerPolarity"));
    // The accepted edges are named, so a blank polarity drops this block. EmitPwcPvmSpecial
    // excludes the rising edge instead, so a blank polarity keeps its block in the interrupt mode.
    const bool keep = GetParamValue(QStringLiteral("InterruptEvent")) == kInterruptMode
                      && (polarity == QLatin1String("EXINT_TRIGGER_FALLING_EDGE")
                          || polarity == QLatin1String("EXINT_TRIGGER_BOTH_EDGE"));
    return ReplaceSection(block, QStringLiteral("pwr_002"), keep);
}

bool GenerateCode_PWC::EmitPwcPvmLevel(QString &body)
{
    const QString tag = QStringLiteral("pvm_level");
    QString level;
    // Read before the setting is looked at, so a failed read ends the step even when the level is
    // disabled.
    if (!SectionBody(body, tag, &level))
        return false;
    const QString boundary = GetParamValue(QStringLiteral("BoundarySelect"));
    if (boundary == QLatin1String("DISABLE"))
        return ReplaceSection(body, tag, false);
    // The rewrite works on the copy in level, and body changes only afterwards; a failed rewrite
    // leaves it as it was.
    if (!RewriteCall(level, QStringLiteral("pwc_pvm_level_select"), QStringLiteral("X"), {boundary}))
        return false;
    return ReplaceSectionWith(body, tag, level);
}

bool GenerateCode_PWC::EmitPwcExintLineConfig(QString &block)
{
    for (const auto &field : {qMakePair(QStringLiteral("line_mode"), QStringLiteral("InterruptEvent")),
                              qMakePair(QStringLiteral("line_polarity"), QStringLiteral("TriggerPolarity"))}) {
        // The result of RewriteFieldIfSet is not used, so this check is what reports a field the
        // template lacks.
        if (!FirstMatch(block, FieldPattern(kExintStruct, field.first), nullptr))
            return false;
        RewriteFieldIfSet(block, kExintStruct, field.first, GetParamValue(field.second));
    }
    return true;
}

bool GenerateCode_PWC::EmitPwcInterruptRemarks(QString &block)
{
    const QString tag = QStringLiteral("interrupt remarks");
    // With nullptr the call serves as a check that the section can be read; its text is not
    // needed.
    if (!SectionBody(block, tag, nullptr))
        return false;
    if (GetParamValue(QStringLiteral("InterruptEvent")) == kInterruptMode)
        return ReplaceSection(block, tag, true);
    // Outside the interrupt mode a single line break takes the place of the section.
    return ReplaceSectionWith(block, tag, QStringLiteral("\n"));
}

bool GenerateCode_PWC::EmitPwcPvmSpecial(QString &block)
{
    const bool keep = GetParamValue(QStringLiteral("InterruptEvent")) == kInterruptMode
                      && GetParamValue(QStringLiteral("TriggerPolarity")) != QLatin1String("EXINT_TRIGGER_RISING_EDGE");
    return ReplaceSection(block, QStringLiteral("pvm_special"), keep);
}
