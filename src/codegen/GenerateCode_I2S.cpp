#include "codegen/GenerateCode_I2S.h"

#include "text/TemplateText.h"

namespace {

const QString kInitStruct = QStringLiteral("i2s_init_struct");

bool hasExtension(const QString &instance)
{
    return instance == QLatin1String("I2S2") || instance == QLatin1String("I2S3");
}

bool servesInstance(const QString &instance, int highest)
{
    for (int n = 1; n <= highest; ++n) {
        if (instance == QStringLiteral("I2S%1").arg(n))
            return true;
    }
    return false;
}

} // namespace

bool RewriteI2sInitFields(QString &text, const GenerateCode_IP &emitter)
{
    auto param = [&](const char *name) { return emitter.GetParamValue(QLatin1String(name)); };
    return RewriteField(text, kInitStruct, QStringLiteral("operation_mode"), param("Mode"), FieldSpaced)
           && RewriteField(text, kInitStruct, QStringLiteral("audio_protocol"), param("Standard"))
           && RewriteField(text, kInitStruct, QStringLiteral("data_channel_format"), param("DataFormat"))
           && RewriteField(text, kInitStruct, QStringLiteral("audio_sampling_freq"), param("AudioFreq"))
           && RewriteField(text, kInitStruct, QStringLiteral("clock_polarity"), param("CPOL"))
           && RewriteFieldIfSet(text, kInitStruct, QStringLiteral("mclk_output_enable"), param("MCLKOutput"));
}

bool GenerateCode_I2S::EmitI2s1To3(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return servesInstance(m_instanceName, 3) && EmitI2sPins(text, false, false);
}

bool GenerateCode_I2S::EmitI2s1I2s2Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return servesInstance(m_instanceName, 2) && EmitI2sPins(text, false, false);
}

bool GenerateCode_I2S::EmitI2s1To4(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return servesInstance(m_instanceName, 4) && EmitI2sPins(text, UsesRemapGroups(), hasExtension(m_instanceName));
}

bool GenerateCode_I2S::EmitI2s1To4PinsOnlyExtension(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return servesInstance(m_instanceName, 4) && EmitI2sPins(text, false, false);
}

bool GenerateCode_I2S::EmitI2sPins(QString &text, bool withGmux, bool withExtension)
{
    QStringList pins = {QStringLiteral("CK"), QStringLiteral("SD"), QStringLiteral("WS"), QStringLiteral("MCK")};
    // The full-duplex data pin of the extension has a block of its own; left alone, its tag lines
    // would stay in the C file and a placed pin would get no set-up.
    if (hasExtension(m_instanceName))
        pins << QStringLiteral("SDEXT");
    return FillFunctionSection(text, [&](QString &body) {
        return ReplaceInstancePinSections(body, pins, withGmux) && EmitI2sConfig(body)
               && (!withExtension || EmitI2sExtConfig(body));
    });
}

bool GenerateCode_I2S::EmitI2sConfig(QString &text)
{
    return EmitI2sInitStruct(text) && EmitSpiI2sDma(text) && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_I2S::EmitI2sExtConfig(QString &text)
{
    return EmitI2sExtInit(text) && EmitI2sExtDma(text) && EmitI2sExtEnable(text);
}

bool GenerateCode_I2S::EmitI2sInitStruct(QString &text)
{
    return RewriteI2sInitFields(text, *this);
}

bool GenerateCode_I2S::EmitI2sExtInit(QString &text)
{
    // Runs after the main fields, so the extension's own mode wins over the one written there.
    const bool wanted = GetParamValue(QStringLiteral("EXT")) == QLatin1String("TRUE");
    return FillOrRemoveSection(text, QStringLiteral("ext init"), wanted, [this](QString &body) {
        return RewriteField(body, kInitStruct, QStringLiteral("operation_mode"), GetParamValue(QStringLiteral("EXTMode")),
                            FieldSpaced);
    });
}

bool GenerateCode_I2S::EmitI2sExtDma(QString &text)
{
    const QString extension = m_instanceName + QStringLiteral("EXT");
    return KeepOrRemoveSections(text, {{QStringLiteral("dma ext transmitter"), HasDmaTxRequest(extension)},
                                       {QStringLiteral("dma ext receiver"), HasRxDmaRequest(extension)}});
}

bool GenerateCode_I2S::EmitI2sExtEnable(QString &text)
{
    return ReplaceSection(text, QStringLiteral("ext enable"), GetParamValue(QStringLiteral("EXT")) == QLatin1String("TRUE"));
}
