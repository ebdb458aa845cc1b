/*
 * Fills the clock calibration function of a code template by editing one section body in a fixed
 * chain of steps, which rewrite call arguments and settle the interrupt remarks. Both entries hand
 * that chain to FillFunctionSection, and the second one puts the source selection in front of it.
 * The steps are joined with &&, so the first one that fails skips the rest.
 */
#include "codegen/GenerateCode_ACC.h"

#include "text/TemplateText.h"

bool GenerateCode_ACC::EmitAccConfig(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) { return EmitAccSettings(body); });
}

bool GenerateCode_ACC::EmitAccFunctionWithSof(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) { return EmitAccSofSelect(body) && EmitAccSettings(body); });
}

bool GenerateCode_ACC::EmitAccSettings(QString &body)
{
    return EmitAccWriteC1(body) && EmitAccWriteC2(body) && EmitAccWriteC3(body)
           && ReplaceInterruptRemarksSection(body, m_instanceName) && EmitAccCalibrationMode(body);
}

bool GenerateCode_ACC::EmitAccSofSelect(QString &text)
{
    const QString source = GetParamValue(QStringLiteral("SOF_Select"));
    // Without a source the template's stays: a call without its argument would not compile.
    if (source.isEmpty())
        return FirstMatch(text, CallPattern(QStringLiteral("acc_sof_select"), QStringLiteral("X")), nullptr);
    return RewriteCall(text, QStringLiteral("acc_sof_select"), QStringLiteral("X"), {source});
}

bool GenerateCode_ACC::EmitAccWrite(QString &text, int compare)
{
    // The number builds both names: compare 2 rewrites the argument of acc_write_c2 with the value
    // of Compare_2.
    const QString n = QString::number(compare);
    return RewriteCall(text, QStringLiteral("acc_write_c") + n, QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("Compare_") + n)});
}

bool GenerateCode_ACC::EmitAccWriteC1(QString &text)
{
    return EmitAccWrite(text, 1);
}

bool GenerateCode_ACC::EmitAccWriteC2(QString &text)
{
    return EmitAccWrite(text, 2);
}

bool GenerateCode_ACC::EmitAccWriteC3(QString &text)
{
    return EmitAccWrite(text, 3);
}

bool GenerateCode_ACC::EmitAccCalibrationMode(QString &text)
{
    return RewriteCall(text, QStringLiteral("acc_calibration_mode_enable"), QStringLiteral("X, <b>"),
                       {GetParamValue(QStringLiteral("Enable_Trim"))});
}
