/*
 * Stores the pins that carry IR_OUT, then fills the infrared timer function of the template: first
 * its pin section, then the scfg_infrared_config call, stopping at the first step that fails.
 */
#include "codegen/GenerateCode_IRTMR.h"

#include "text/TemplateText.h"

namespace {
const QString kIrOut = QStringLiteral("IR_OUT");
}

bool GenerateCode_IRTMR::EmitIrtmrFunction(QString &text)
{
    // EmitIrtmrFunctionSection looks up no pins itself, so a direct caller works with whatever
    // m_ipPins already holds.
    m_ipPins = GetPinsBySignal(m_pinList, kIrOut);
    return EmitIrtmrFunctionSection(text);
}

bool GenerateCode_IRTMR::EmitIrtmrFunctionSection(QString &text)
{
    return FillFunctionSection(text, [this](QString &body) {
        return ReplacePinSection(kIrOut, QStringLiteral("ir_out"), body) && EmitScfgInfraredConfig(body);
    }, QStringLiteral("irtmr function"));
}

bool GenerateCode_IRTMR::EmitScfgInfraredConfig(QString &text)
{
    return RewriteCall(text, QStringLiteral("scfg_infrared_config"), QStringLiteral("X, X"),
                       {GetParamValue(QStringLiteral("Signal selection")), GetParamValue(QStringLiteral("Output polarity"))});
}
