#include "codegen/GenerateCode_IRTMR.h"

#include "text/TemplateText.h"

namespace {
const QString kIrOut = QStringLiteral("IR_OUT");
}

bool GenerateCode_IRTMR::EmitIrtmrFunction(QString &text)
{
    m_ipPins = GetPinsBySignal(m_pinList, kIrOut);
    return EmitIrtmrFunctionSection(text);
}

bool GenerateCode_IRTMR::EmitIrtmrFunctionSection(QString &text)
{
    return FillOrRemoveSection(text, QStringLiteral("irtmr function"), m_enabled, [this](QString &body) {
        return ReplacePinSection(kIrOut, QStringLiteral("ir_out"), body) && EmitScfgInfraredConfig(body)
               && RemoveBlankLinesBeforeBrace(body);
    });
}

bool GenerateCode_IRTMR::EmitScfgInfraredConfig(QString &text)
{
    return RewriteCall(text, QStringLiteral("scfg_infrared_config"), QStringLiteral("X, X"),
                       {GetParamValue(QStringLiteral("Signal selection")), GetParamValue(QStringLiteral("Output polarity"))});
}
