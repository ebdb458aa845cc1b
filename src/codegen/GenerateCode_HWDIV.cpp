#include "codegen/GenerateCode_HWDIV.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

namespace {

const QString kTag = QStringLiteral("hwdiv function");

} // namespace

bool GenerateCode_HWDIV::EmitHwdivFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitHwdivSection(text);
}

bool GenerateCode_HWDIV::EmitHwdivSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitHwdivSignedOperate(body) && EmitHwdivDividend(body) && EmitHwdivDivisor(body)
               && ReplaceInterruptRemarksSection(body, m_instanceName) && RemoveBlankLinesBeforeBrace(body);
    }, kTag);
}

bool GenerateCode_HWDIV::KeepHwdivFunctionSection(QString &text)
{
    return ReplaceSection(text, kTag, m_enabled);
}

bool GenerateCode_HWDIV::EmitHwdivSignedOperate(QString &text)
{
    return RewriteCall(text, QStringLiteral("hwdiv_signed_operate_enable"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("DivisionSigned"))});
}

bool GenerateCode_HWDIV::EmitHwdivDividend(QString &text)
{
    return EmitHwdivOperand(text, QStringLiteral("hwdiv_dividend_set"), QStringLiteral("DivisionDividendValue"));
}

bool GenerateCode_HWDIV::EmitHwdivDivisor(QString &text)
{
    return EmitHwdivOperand(text, QStringLiteral("hwdiv_divisor_set"), QStringLiteral("DivisionDivisorValue"));
}

QString GenerateCode_HWDIV::OperandText(const QString &value, bool isSigned)
{
    bool ok = false;
    const QString trimmed = value.trimmed();
    const quint32 bits = isSigned ? static_cast<quint32>(TextToInt(&ok, trimmed)) : TextToUInt(&ok, trimmed);
    // Unsigned, a sign of either kind is no operand.
    if (!ok || (!isSigned && (trimmed.startsWith(QLatin1Char('+')) || trimmed.contains(QLatin1Char('-')))))
        return QString();
    return QStringLiteral("0x") + QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

bool GenerateCode_HWDIV::EmitHwdivOperand(QString &text, const QString &call, const QString &param)
{
    if (!FirstMatch(text, CallPattern(call, QStringLiteral("X")), nullptr))
        return false;
    const QString operand = OperandText(GetParamValue(param),
                                        GetParamValue(QStringLiteral("DivisionSigned")) == QLatin1String("TRUE"));
    if (operand.isEmpty()) {
        SetFailureDetail(QStringLiteral("\"") + param + QStringLiteral("\" is no number"));
        return false;
    }
    return RewriteCall(text, call, QStringLiteral("X"), {operand});
}
