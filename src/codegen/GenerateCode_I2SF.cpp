/*
 * Fills or removes the I2SF5 section by passing its body through steps joined with &&, so the
 * first failing step ends the chain and makes the entry return false. EmitI2sf5Function stores the
 * IP pins first because the pin steps look signals up in that list. The clock source is used
 * twice: for the select call, and to decide whether an external clock value is written.
 */
#include "codegen/GenerateCode_I2SF.h"

#include "codegen/GenerateCode_I2S.h"
#include "text/TemplateText.h"

#include <cmath>

namespace {

const QString kExternalSource = QStringLiteral("CRM_I2SF5_CLOCK_SOURCE_EXTERNAL");

} // namespace

bool GenerateCode_I2SF::EmitI2sf5Function(QString &text)
{
    // The list is stored before the name check, so a call that returns false for another instance
    // has still replaced it.
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("I2SF5") && EmitI2sf5Section(text);
}

bool GenerateCode_I2SF::EmitI2sf5FunctionBlock(QString &text)
{
    return m_instanceName == QLatin1String("I2SF5") && ReplaceSection(text, QStringLiteral("i2sf5 function"), m_enabled);
}

bool GenerateCode_I2SF::EmitI2sf5Section(QString &text)
{
    static const QStringList pins = {QStringLiteral("CK"),  QStringLiteral("SD"),    QStringLiteral("WS"),
                                     QStringLiteral("MCK"), QStringLiteral("SDEXT"), QStringLiteral("CKIN")};
    return FillFunctionSection(
        text,
        [this](QString &body) { return ReplaceInstancePinSections(body, pins, false) && EmitI2sf5Config(body); },
        QStringLiteral("i2sf5 function"));
}

bool GenerateCode_I2SF::EmitI2sf5Config(QString &text)
{
    return EmitI2sf5ClockSelect(text) && EmitI2sfFullDuplex(text) && EmitI2sfPcmSampleClock(text)
           && EmitI2sfInitStruct(text) && EmitSpiI2sDma(text) && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_I2SF::EmitI2sf5ClockSelect(QString &text)
{
    return RewriteCall(text, QStringLiteral("crm_i2sf5_clock_select"), QStringLiteral("X"), {I2sf5ClockSource()});
}

bool GenerateCode_I2SF::EmitI2sfFullDuplex(QString &text)
{
    return ReplaceSection(text, QStringLiteral("i2sf fullduplex"),
                          GetParamValue(QStringLiteral("Full_Duplex_Enable")) == QLatin1String("TRUE"));
}

bool GenerateCode_I2SF::EmitI2sfPcmSampleClock(QString &text)
{
    const QString edge = GetParamValue(QStringLiteral("PCM_Clock_Edge"));
    // An empty PCM_Clock_Edge takes the section out; otherwise the edge becomes the second
    // argument of the call.
    return FillOrRemoveSection(text, QStringLiteral("i2sf pcm sample clock"), !edge.isEmpty(), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("i2sf_pcm_sample_clock_set"), QStringLiteral("<a>, X"), {edge});
    });
}

bool GenerateCode_I2SF::EmitI2sfInitStruct(QString &text)
{
    if (!RewriteI2sInitFields(text, *this))
        return false;
    // Any other source leaves i2s_ckin_value untouched, and the step still succeeds.
    if (I2sf5ClockSource() != kExternalSource)
        return true;
    // The external clock in Hz; the view reports MHz, the fraction of a hertz is dropped. The product
    // of a typed MHz value can fall a hair below the whole hertz it stands for (1.001 MHz gives
    // 1000999.99...): that hair is not a fraction the user typed.
    const quint64 hz = quint64(std::floor(qMax(0.0, IPClock(m_instanceName)) * 1000.0 * 1000.0 + 1e-6));
    // For 12.288 MHz the number written is 12288000; a negative clock has already been raised to
    // 0.
    return RewriteField(text, QStringLiteral("i2s_init_struct"), QStringLiteral("i2s_ckin_value"),
                        QStringLiteral("(uint32_t)") + QString::number(hz), FieldUInt32Cast);
}
