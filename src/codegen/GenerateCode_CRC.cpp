#include "codegen/GenerateCode_CRC.h"

#include "text/TemplateText.h"

bool GenerateCode_CRC::EmitCrcFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitCrcFunctionSection(text);
}

bool GenerateCode_CRC::EmitCrcFunctionSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitCrcConfig(body);
    }, QStringLiteral("crc function"));
}

bool GenerateCode_CRC::EmitCrcConfig(QString &text)
{
    if (Form().crcInitDataFirst)
        return EmitCrcInitData(text) && EmitCrcPolySize(text) && EmitCrcPolyValue(text) && EmitCrcReverseInput(text)
               && EmitCrcReverseOutput(text);
    return EmitCrcPolySize(text) && EmitCrcPolyValue(text) && EmitCrcInitData(text) && EmitCrcReverseInput(text)
           && EmitCrcReverseOutput(text);
}

bool GenerateCode_CRC::EmitCrcInitData(QString &text)
{
    return RewriteCall(text, QStringLiteral("crc_init_data_set"), QStringLiteral("X"), {GetParamValue("InitValue")});
}

bool GenerateCode_CRC::EmitCrcPolySize(QString &text)
{
    return RewriteCall(text, QStringLiteral("crc_poly_size_set"), QStringLiteral("X"),
                       {GetParamValue("CRCPolynomialLength")});
}

QString GenerateCode_CRC::PolynomialValue() const
{
    const QString length = GetParamValue(QStringLiteral("CRCPolynomialLength"));
    for (const char *bits : {"32", "16", "8", "7"}) {
        if (length == QStringLiteral("CRC_POLY_SIZE_%1B").arg(QLatin1String(bits)))
            return GetParamValue(QStringLiteral("CRCPolynomialValue_") + QLatin1String(bits));
    }
    return QString();
}

bool GenerateCode_CRC::EmitCrcPolyValue(QString &text)
{
    return RewriteCall(text, QStringLiteral("crc_poly_value_set"), QStringLiteral("X"), {PolynomialValue()});
}

bool GenerateCode_CRC::EmitCrcReverseInput(QString &text)
{
    return RewriteCall(text, QStringLiteral("crc_reverse_input_data_set"), QStringLiteral("X"),
                       {GetParamValue("InputDataReverseMode")});
}

bool GenerateCode_CRC::EmitCrcReverseOutput(QString &text)
{
    return RewriteCall(text, QStringLiteral("crc_reverse_output_data_set"), QStringLiteral("X"),
                       {GetParamValue("OutputDataReverseMode")});
}
