#include "codegen/GenerateCode_DAC.h"

#include "text/TemplateText.h"

namespace {

const QString kNone = QStringLiteral("NONE");

} // namespace

bool GenerateCode_DAC::EmitDacFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return EmitDacFunctionSection(text, Form().dacInterruptBlock);
}

bool GenerateCode_DAC::EmitDacFunctionSection(QString &text, bool withInterrupt)
{
    if (Form().dac == FamilyForm::DacForm::ReferenceAndRoute)
        return EmitDacInstance(text);
    return FillFunctionSection(text, [&](QString &body) {
        return ReplacePinSectionShared(FindIPSignal(QStringLiteral("DAC_OUT1")), QStringLiteral("OUT1"), body)
               && ReplacePinSectionShared(FindIPSignal(QStringLiteral("DAC_OUT2")), QStringLiteral("OUT2"), body)
               && EmitDacOutInit(body, QStringLiteral("OUT1"), withInterrupt)
               && EmitDacOutInit(body, QStringLiteral("OUT2"), withInterrupt);
    });
}

bool GenerateCode_DAC::EmitDacInstance(QString &text)
{
    const QStringList outputs = {QStringLiteral("DAC_OUT1"), QStringLiteral("DAC_OUT2")};
    return FillFunctionSection(text, [&](QString &body) {
        return ReplaceSectionBySignals(body, outputs, QStringLiteral("gpio_init_struct"), false)
               && ReplaceSectionBySignals(body, outputs, QStringLiteral("gpio_default_para_init"), true)
               && ReplacePinSectionShared(FindIPSignal(outputs.at(0)), QStringLiteral("OUT1"), body)
               && ReplacePinSectionShared(FindIPSignal(outputs.at(1)), QStringLiteral("OUT2"), body)
               && EmitDacOutInit(body, QStringLiteral("OUT1"), true) && EmitDacOutInit(body, QStringLiteral("OUT2"), true);
    });
}

bool GenerateCode_DAC::EmitDacOutInit(QString &text, const QString &out, bool withInterrupt)
{
    const QString tag = out + QStringLiteral("_init");
    const bool enabled = GetParamValue(QStringLiteral("Enable_") + out) == QLatin1String("TRUE");
    if (Form().dac == FamilyForm::DacForm::ReferenceAndRoute)
        return FillOrRemoveSection(text, tag, enabled, [&](QString &body) {
            return EmitDacReferenceVoltage(body, out) && EmitDacTriggerSource(body, out)
                   && EmitDacTriggerSelect(body, out) && EmitDacOutputEnable(body, out) && EmitDacTmr6Interrupt(body)
                   && (out == QLatin1String("OUT1") ? EmitDacDmaMode(body) : EmitDac2DmaMode(body));
        });
    return FillOrRemoveSection(text, tag, enabled, [&](QString &body) {
        return EmitDacTriggerSource(body, out) && EmitDacTriggerAndWave(body, out) && EmitDacOutputBuffer(body, out)
               && (!withInterrupt || EmitDacTmr6Interrupt(body))
               && (out == QLatin1String("OUT1") ? EmitDacDmaMode(body) : EmitDac2DmaMode(body));
    });
}

bool GenerateCode_DAC::EmitDacTriggerSource(QString &text, const QString &out)
{
    return ReplaceSection(text, QStringLiteral("Trigger_Source_none"),
                          GetParamValue(QStringLiteral("Trigger_Source_") + out) == kNone);
}

bool GenerateCode_DAC::EmitDacTriggerAndWave(QString &text, const QString &out)
{
    const QString tag = QStringLiteral("Trigger_Source_other");
    const QString trigger = GetParamValue(QStringLiteral("Trigger_Source_") + out);
    return FillOrRemoveSection(text, tag, trigger != kNone, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("dac_trigger_select"), QStringLiteral("<a>, X"), {trigger})
               && RewriteCall(body, QStringLiteral("dac_wave_generate"), QStringLiteral("<a>, X"),
                              {GetParamValue(QStringLiteral("Waveform_Select_") + out)})
               && EmitDacWaveNoise(body, out) && EmitDacWaveTriangle(body, out);
    });
}

bool GenerateCode_DAC::EmitDacTriggerSelect(QString &text, const QString &out)
{
    const QString trigger = GetParamValue(QStringLiteral("Trigger_Source_") + out);
    return FillOrRemoveSection(text, QStringLiteral("Trigger_Source_other"), trigger != kNone, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("dac_trigger_select"), QStringLiteral("<a>, X"), {trigger});
    });
}

// A setting the page does not give keeps the template's argument instead of an empty one.
bool GenerateCode_DAC::EmitDacSettingCall(QString &text, const QString &call, const QString &param)
{
    const QString value = GetParamValue(param);
    if (value.isEmpty())
        return !CallArgument(text, call, QStringLiteral("<a>, <b>"), 1).isEmpty();
    return RewriteCall(text, call, QStringLiteral("<a>, X"), {value});
}

bool GenerateCode_DAC::EmitDacReferenceVoltage(QString &text, const QString &out)
{
    return EmitDacSettingCall(text, QStringLiteral("dac_reference_voltage_select"), out + QStringLiteral("_reference_voltage"));
}

bool GenerateCode_DAC::EmitDacOutputEnable(QString &text, const QString &out)
{
    return EmitDacSettingCall(text, QStringLiteral("dac_output_enable"), out + QStringLiteral("_output_GPIO"));
}

bool GenerateCode_DAC::EmitDacWaveBlock(QString &text, const QString &tag, const QString &out, const QString &wave,
                                        const QString &amplitudeParam)
{
    const bool wanted = GetParamValue(QStringLiteral("Waveform_Select_") + out) == wave;
    return FillOrRemoveSection(text, tag, wanted, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("dac_mask_amplitude_select"), QStringLiteral("<a>, X"),
                           {GetParamValue(amplitudeParam)});
    });
}

bool GenerateCode_DAC::EmitDacWaveNoise(QString &text, const QString &out)
{
    return EmitDacWaveBlock(text, QStringLiteral("wave_noise"), out, QStringLiteral("DAC_WAVE_GENERATE_NOISE"),
                            QStringLiteral("Noise_bit_wid_select_") + out);
}

bool GenerateCode_DAC::EmitDacWaveTriangle(QString &text, const QString &out)
{
    return EmitDacWaveBlock(text, QStringLiteral("wave_triangle"), out, QStringLiteral("DAC_WAVE_GENERATE_TRIANGLE"),
                            QStringLiteral("Triangular_amplitude_select_") + out);
}

bool GenerateCode_DAC::EmitDacOutputBuffer(QString &text, const QString &out)
{
    return RewriteCall(text, QStringLiteral("dac_output_buffer_enable"), QStringLiteral("<a>, X"),
                       {GetParamValue(QStringLiteral("Output_Buffer_") + out)});
}

bool GenerateCode_DAC::EmitDacTmr6Interrupt(QString &text)
{
    // The C650/C652 and C68x interrupt lists name the shared line "TMR6_DAC_IRQ"; a chip has one of
    // the two names.
    const bool enabled = IsInterruptEnabled(QStringLiteral("TMR6_DAC_GLOBAL_IRQ"))
                         || IsInterruptEnabled(QStringLiteral("TMR6_DAC_IRQ"));
    return ReplaceSection(text, QStringLiteral("interrupt TMR6_DAC_GLOBAL_IRQ"), enabled);
}

bool GenerateCode_DAC::EmitDacDmaMode(QString &text)
{
    return ReplaceSection(text, QStringLiteral("dma_mode"),
                          HasDMARequest(QStringLiteral("DAC1")) || HasDMARequest(QStringLiteral("DAC1_DAC2")));
}

bool GenerateCode_DAC::EmitDac2DmaMode(QString &text)
{
    return ReplaceSection(text, QStringLiteral("dma_mode"), HasDMARequest(QStringLiteral("DAC2")));
}
