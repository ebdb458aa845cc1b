/*
 * Fills or removes the "spim function" section: the entry stores the instance's pins, then the
 * filler settles the pin blocks with the remap section and rewrites two flash driver calls with
 * the page's values.
 */
#include "codegen/GenerateCode_SPIM.h"

#include "text/TemplateText.h"

bool GenerateCode_SPIM::EmitSpimFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitSpimSection(text);
}

bool GenerateCode_SPIM::EmitSpimSection(QString &text)
{
    // The pin blocks in the order of the remap group's signals, then the remap call.
    static const QStringList pins = {QStringLiteral("CS"),  QStringLiteral("SCK"), QStringLiteral("IO0"),
                                     QStringLiteral("IO1"), QStringLiteral("IO2"), QStringLiteral("IO3")};
    return FillFunctionSection(text, [&](QString &body) {
        // The true flag asks for the remap section, here without testing for the family's pin
        // form. Pins come first, and a failed step ends the fill.
        return ReplaceInstancePinSections(body, pins, true) && EmitSpimModelSelect(body)
               && EmitSpimEncryptionRange(body);
    }, QStringLiteral("spim function"));
}

bool GenerateCode_SPIM::EmitSpimModelSelect(QString &body)
{
    return RewriteCall(body, QStringLiteral("flash_spim_model_select"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("Type"))});
}

bool GenerateCode_SPIM::EmitSpimEncryptionRange(QString &body)
{
    return RewriteCall(body, QStringLiteral("flash_spim_encryption_range_set"), QStringLiteral("X"),
                       {GetParamValue(QStringLiteral("FLASH_DA"))});
}
