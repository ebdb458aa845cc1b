/*
 * Turns the parameters of an op-amp page into the body of its "op<n> function" section.
 * EmitOpFunction stores the pins and derives the number from the instance name, EmitOpInstance
 * settles the GPIO and pin sections, and EmitOpConfig runs the calibration, mode, gain, input and
 * TMR1 steps on the same body. Each step edits the text left by the one before, and the first
 * false ends the chain. EmitOpInstance looks up no pins, so a caller that goes straight to it
 * needs m_ipPins stored beforehand.
 */
#include "codegen/GenerateCode_OP.h"

#include "text/TemplateText.h"

namespace {

const QString kTrue = QStringLiteral("TRUE");
// Pattern of the calls in which just the second argument is replaced; the first stays as the
// template wrote it.
const QString kCall = QStringLiteral("<a>, X");

// The pin sections of each amplifier in template order: OP3 has a second inverting input, OP4 no INP1.
QStringList PinTags(int op)
{
    // A tag serves twice: as the name of a pin section and, in upper case, as the end of a signal
    // name. For OP3, "inm1" leads to the signal OP3_INM1.
    switch (op) {
    case 3:
        return {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"), QStringLiteral("inm0"),
                QStringLiteral("inm1"), QStringLiteral("out")};
    case 4:
        return {QStringLiteral("inp0"), QStringLiteral("inp2"), QStringLiteral("inm0"), QStringLiteral("out")};
    default:
        return {QStringLiteral("inp0"), QStringLiteral("inp1"), QStringLiteral("inp2"), QStringLiteral("inm0"),
                QStringLiteral("out")};
    }
}

} // namespace

int GenerateCode_OP::OpNumber() const
{
    // Whole names are compared, with case, so both "OP5" and "op1" end at 0.
    for (int op = 1; op <= 4; ++op)
        if (m_instanceName == QStringLiteral("OP%1").arg(op))
            return op;
    return 0;
}

bool GenerateCode_OP::UserTrimming() const
{
    // Gates both calibration routes: without it neither the search nor the fixed trimming values
    // are written.
    return GetParamValue(QStringLiteral("User_trimming")) == kTrue;
}

bool GenerateCode_OP::EmitOpFunction(QString &text)
{
    // Stored before the number is known, so m_ipPins changes even when the name matches no
    // amplifier.
    m_ipPins = GetIPPins(m_pinList);
    const int op = OpNumber();
    return op == 0 || EmitOpInstance(text, op);
}

bool GenerateCode_OP::EmitOpInstance(QString &text, int op)
{
    const QString instance = QStringLiteral("OP%1").arg(op);
    const QStringList tags = PinTags(op);
    // Runs parallel to tags: the pin loop pairs the two lists by index, so they must keep the same
    // order and length.
    QStringList signalNames;
    for (const QString &tag : tags)
        signalNames << instance + QLatin1Char('_') + tag.toUpper();
    return FillFunctionSection(text, [&](QString &body) {
        if (!ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_init_struct"), false)
            || !ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_default_para_init"), true))
            return false;
        for (int i = 0; i < tags.size(); ++i)
            if (!ReplacePinSection(FindIPSignal(signalNames.at(i)), tags.at(i), body))
                return false;
        return EmitOpConfig(body);
    }, instance.toLower() + QStringLiteral(" function"));
}

bool GenerateCode_OP::EmitOpConfig(QString &body)
{
    // The two channel-switch steps are not in this chain because their sections lie inside the
    // TMR1 block, which EmitOpTmr1Switching fills.
    return EmitOpSelfCalibration(body) && EmitOpTrimmingValues(body) && EmitOpModeSettings(body) && EmitOpPgaGain(body)
           && EmitOpInvertingInput(body) && EmitOpTmr1Switching(body);
}

bool GenerateCode_OP::EmitOpSelfCalibration(QString &body)
{
    // One flag drives both sections, so they stay or go together. EmitOpCalibration repeats this
    // test to report the use of the delay routine; change the two together.
    const bool search = UserTrimming() && GetParamValue(QStringLiteral("Self_Calibration")) == kTrue;
    return KeepOrRemoveSections(body, {{QStringLiteral("self_calibration_enable_va"), search},
                                       {QStringLiteral("self_calibration_enable"), search}});
}

bool GenerateCode_OP::EmitOpTrimmingValues(QString &body)
{
    // The search asks for TRUE and this block for FALSE, so a blank Self_Calibration removes both.
    const bool fixed = UserTrimming() && GetParamValue(QStringLiteral("Self_Calibration")) == QLatin1String("FALSE");
    return FillOrRemoveSection(body, QStringLiteral("self_calibration_disable"), fixed, [this](QString &section) {
        const QString call = QStringLiteral("op_set_triming_value");
        // The block calls the same function twice, so the fixed middle argument tells the PMOS
        // call from the NMOS one; the name alone would not say which offset goes where.
        return RewriteCall(section, call, QStringLiteral("<a>, =OP_TRIMMING_PMOS, X"),
                           {GetParamValue(QStringLiteral("PMOS_offset_trimming_value"))})
               && RewriteCall(section, call, QStringLiteral("<a>, =OP_TRIMMING_NMOS, X"),
                              {GetParamValue(QStringLiteral("NMOS_offset_trimming_value"))});
    });
}

bool GenerateCode_OP::EmitOpModeSettings(QString &body)
{
    // Each row pairs a call with the parameter that supplies its second argument. When a row
    // fails, the rows before it are already written to the body.
    static const char *const calls[][2] = {{"op_set_functional_mode", "OP_Mode"},
                                           {"op_internal_output_select", "Output_select"},
                                           {"op_set_highspeed_mode_enable", "Power_mode"},
                                           {"op_set_input_non_inverting", "INP_channel_select"}};
    for (const auto &call : calls)
        if (!RewriteCall(body, QLatin1String(call[0]), kCall, {GetParamValue(QLatin1String(call[1]))}))
            return false;
    return true;
}

bool GenerateCode_OP::EmitOpOptionalCall(QString &body, const QString &tag, const QString &param, const QString &call)
{
    // Trimming serves the test alone: a value of spaces counts as blank and drops the section.
    const QString value = GetParamValue(param);
    return FillOrRemoveSection(body, tag, !value.trimmed().isEmpty(),
                               [&](QString &section) { return RewriteCall(section, call, kCall, {value}); });
}

bool GenerateCode_OP::EmitOpPgaGain(QString &body)
{
    return EmitOpOptionalCall(body, QStringLiteral("PGA_gain"), QStringLiteral("PGA_gain"), QStringLiteral("op_set_gain"));
}

bool GenerateCode_OP::EmitOpInvertingInput(QString &body)
{
    return EmitOpOptionalCall(body, QStringLiteral("INM_channel_select"), QStringLiteral("INM_channel_select"),
                              QStringLiteral("op_set_input_inverting"));
}

bool GenerateCode_OP::EmitOpNonInvertingSwitch(QString &body)
{
    return EmitOpOptionalCall(body, QStringLiteral("INP_channel_switching"), QStringLiteral("INP_channel_switching"),
                              QStringLiteral("op_input_non_inverting_switch"));
}

bool GenerateCode_OP::EmitOpInvertingSwitch(QString &body)
{
    return EmitOpOptionalCall(body, QStringLiteral("INM_channel_switching"), QStringLiteral("INM_channel_switching"),
                              QStringLiteral("op_input_inverting_switch"));
}

bool GenerateCode_OP::EmitOpTmr1Switching(QString &body)
{
    // Any value but TRUE removes the whole block, whatever the two channel parameters hold. With
    // TRUE, each switch section can still go on its own when its parameter is blank.
    const bool switching = GetParamValue(QStringLiteral("TMR1_Switching_Signal")) == kTrue;
    return FillOrRemoveSection(body, QStringLiteral("tmr1_switch_enable"), switching, [this](QString &section) {
        return EmitOpNonInvertingSwitch(section) && EmitOpInvertingSwitch(section);
    });
}

bool GenerateCode_OP::EmitOpFunctionBlock(QString &text) const
{
    return OpNumber() == 0 || EmitFunctionBlock(text);
}

bool GenerateCode_OP::EmitOpCalibration() const
{
    // Unlike the section step, this also asks m_enabled, so a disabled page does not count even if
    // its parameters still say TRUE.
    return m_enabled && UserTrimming() && GetParamValue(QStringLiteral("Self_Calibration")) == kTrue;
}
