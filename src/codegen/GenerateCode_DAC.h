#pragma once

// DAC emitter: fills "[#dac function]" (the two output pins, then one init block per enabled
// output with its trigger, wave, output buffer and DMA enable) or removes it when the page is
// disabled. The blocks of one output recur in the other's, so the per-output steps run on the body
// of "[#OUT1_init]" or "[#OUT2_init]".
//
// Families whose outputs also carry the TMR6/DAC interrupt comment run the interrupt step in each
// output block; the C536E family's template has none. The op-amp family's outputs
// (`FamilyForm::DacForm::ReferenceAndRoute`) select a reference voltage and route the output
// instead of the wave and buffer, and the GPIO structure stays only with a DAC pin.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_DAC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // ---- entry: stores the IP pins, then fills "[#dac function]"
    bool EmitDacFunction(QString &text);
    // withInterrupt: every output block also settles "[#interrupt TMR6_DAC_GLOBAL_IRQ]".
    bool EmitDacFunctionSection(QString &text, bool withInterrupt);
    bool EmitDacConfig(QString &text) { return EmitDacFunctionSection(text, true); }
    // The op-amp family's "[#dac function]".
    bool EmitDacInstance(QString &text);

    // ---- one output block ("OUT1" or "OUT2"), removed when the output is not enabled
    bool EmitDacOutInit(QString &text, const QString &out, bool withInterrupt);
    bool EmitDacOut1Init(QString &t) { return EmitDacOutInit(t, QStringLiteral("OUT1"), true); }
    bool EmitDacOut2Init(QString &t) { return EmitDacOutInit(t, QStringLiteral("OUT2"), true); }

    // ---- steps on an output block
    bool EmitDacTriggerSource(QString &text, const QString &out);
    bool EmitDacTriggerAndWave(QString &text, const QString &out);
    bool EmitDacWaveNoise(QString &text, const QString &out);
    bool EmitDacWaveTriangle(QString &text, const QString &out);
    bool EmitDacOutputBuffer(QString &text, const QString &out);
    bool EmitDacTmr6Interrupt(QString &text);
    // The op-amp family's steps: "[#Trigger_Source_other]" with the trigger (removed for "NONE"),
    // the reference voltage and the output route.
    bool EmitDacTriggerSelect(QString &text, const QString &out);
    bool EmitDacReferenceVoltage(QString &text, const QString &out);
    bool EmitDacOutputEnable(QString &text, const QString &out);
    // "[#dma_mode]" of OUT1: a request "DAC1" or "DAC1_DAC2"; of OUT2: a request "DAC2".
    bool EmitDacDmaMode(QString &text);
    bool EmitDac2DmaMode(QString &text);

private:
    bool EmitDacSettingCall(QString &text, const QString &call, const QString &param);
    // The wave block of one kind: filled with its amplitude when the output's wave is that kind.
    bool EmitDacWaveBlock(QString &text, const QString &tag, const QString &out, const QString &wave,
                          const QString &amplitudeParam);
};
