#pragma once

// ADC emitter: fills the "[#adc<n> function]" section of one converter (its analog pins, clock,
// base settings, ordinary and preempted conversions, oversampling, voltage monitor, interrupt
// blocks and calibration) or removes it when the page is disabled.
//
// The two template forms share the steps and differ in the chain that runs them: the
// single-converter form (C512, C516, C697) sets its own clock divider and has oversampling; the
// several-converter form (C536E, C539, V536E) takes the divider from the clock unit, selects the
// combine mode on ADC1 and has the timer trigger remaps and the "ADC1_ADC2" DMA rule. Steps take
// the text by reference and return false only when a section or call they need is absent; a step
// that fills a section leaves it as it was when an inner step fails.

#include "codegen/GenerateCode_ClockAware.h"

#include <vector>

class GenerateCode_ADC : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;
    using Step = bool (GenerateCode_ADC::*)(QString &);

    // A step of a chain; with instances set it runs only for those converters.
    struct ChainStep {
        Step step;
        QStringList instances;
    };
    enum class Chain {
        SingleConverter,          // EmitAdc1Config
        SeveralConverters,        // EmitAdcConfig
        EdgeTriggers,             // EmitAdcEdgeConfig: the converters beside the common block (C68x)
        ConvertFailBlocks,        // C611/C615
        CommonBlockWideSequence,  // C618/V618
        ClockUnitDivider,         // C620
        Precharge,                // EmitE033AdcConfig: the one converter with precharge and resolution (E033)
        CommonBlock,              // EmitAdcInstanceConfig: three converters beside the common block (C650/C652)
        PartitionLine,            // the one converter with the partition line and the DMA mode by request (C610)
    };

    // ---- entries: store the IP pins, then fill the converter's section
    // Single-converter families: "[#adc1 function]" whatever the instance name.
    bool EmitAdc1Function(QString &text);
    // Several-converter families: ADC1, ADC2 or ADC3 by name; any other name is true, text unchanged.
    bool EmitAdcFunction(QString &text);
    // The converters beside a common block: "ADC-Common", "ADC1", "ADC2" and, in the common-block
    // form, "ADC3"; another name gives false, text unchanged.
    bool EmitAdcWithCommonFunction(QString &text);
    // "[#adc_common function]": the adc_common_struct fields from the ADC-Common page.
    bool EmitAdcCommonFunction(QString &text);
    // The section filler: the GPIO structure lines kept for the converter's signals, the analog
    // pins, the family's chain and the blank-line clean-up.
    bool EmitAdcFunctionSection(QString &text, int converter);
    bool EmitAdc1FunctionSection(QString &t) { return EmitAdcFunctionSection(t, 1); }
    bool EmitAdc2FunctionSection(QString &t) { return EmitAdcFunctionSection(t, 2); }
    bool EmitAdc3FunctionSection(QString &t) { return EmitAdcFunctionSection(t, 3); }
    // The pin signals of a converter of this family, in template order.
    QStringList AdcSignals(int converter) const;
    // The family's templates hold three converters that share the clock unit's divider.
    bool HasSeveralConverters() const { return Form().adc == FamilyForm::AdcChain::SeveralConverters; }
    bool HasCommonBlockForm() const { return Form().adc == FamilyForm::AdcChain::CommonBlock; }

    // ---- chains, on the function body
    bool RunChain(Chain chain, QString &body);
    bool EmitAdc1Config(QString &body) { return RunChain(Chain::SingleConverter, body); }
    bool EmitAdcConfig(QString &body) { return RunChain(Chain::SeveralConverters, body); }
    bool EmitAdcEdgeConfig(QString &body) { return RunChain(Chain::EdgeTriggers, body); }
    bool EmitE033AdcConfig(QString &body) { return RunChain(Chain::Precharge, body); }
    // "[#precharge_mode]" kept while "Precharge" is "TRUE"; false when the section is absent.
    bool EmitAdcPrechargeMode(QString &text);
    bool EmitAdcInstanceConfig(QString &body) { return RunChain(Chain::CommonBlock, body); }

    // ---- steps of the C611/C615 chain
    bool EmitAdcXeocSyncMode(QString &text);
    // One of the four "[#convert_fail_...]" blocks by "TriggerConversionFailAutoProcessingMode".
    bool EmitAdcConvertFailProcessing(QString &text);
    bool EmitAdcTcfInterrupt(QString &text);
    bool EmitAdcOccoInterrupt(QString &text);
    // "[#dma_mode]" kept as its bare body when "DMATransferEnable" is "TRUE".
    bool EmitAdcDmaModeByParameter(QString &text);

    // ---- steps of the C618/V618 chain
    bool EmitAdcClockSelect(QString &text);
    bool EmitAdcCommonStruct(QString &text);
    bool EmitAdcOcceEachConversion(QString &text);
    // "[#dma_mode]" kept (bare, then one line end) for a request named after the converter of the
    // template's "adc_dma_mode_enable" call, with its request-continuation block by its parameter.
    bool EmitAdcDmaModeWithContinuation(QString &text);
    bool EmitAdcDmaRequestContinuation(QString &text);
    // "[#preempt_conversion_trigger]" removed for "DISABLE", otherwise its call with the edge.
    bool EmitAdcPreemptTriggerBlockWithEdge(QString &text);

    // The ordinary and preempted blocks of the family form's chain.
    bool EmitAdcFormOrdinaryConversions(QString &text);
    bool EmitAdcFormPreemptedConversions(QString &text);
    // The rank, sampling and trigger values these chains write must be C tokens (a hand-edited
    // design may hold anything); the first that is not is named in FailureDetail().
    bool EmitAdcCheckTokens(QString &text);

    // ---- steps of the edge chain
    bool EmitAdcOrdinaryConversionsWithEdge(QString &text);
    bool EmitAdcOrdinaryConversionSection(QString &text);   // the common-block form
    bool EmitAdcOrdinaryTriggerWithEdge(QString &text);
    bool EmitAdcEachOrdinaryOcceFlag(QString &text);
    bool EmitAdcOcceFlag(QString &t) { return EmitAdcEachOrdinaryOcceFlag(t); }
    bool EmitAdcDmaModeNonCombined(QString &text);
    // The common-block form: the DMA mode kept with its request repeat section by their switches.
    bool EmitAdcNonCombinedDmaMode(QString &text);
    bool EmitAdcNonCombinedDmaRepeat(QString &dmaModeBody);
    bool EmitAdcPreemptedConversionsWithEdge(QString &text);
    bool EmitAdcPreemptTriggerWithEdge(QString &text);
    // The abort and interrupt blocks of a trigger that fails to convert, each by its parameter.
    bool EmitAdcTriggerConversionFail(QString &text);

    // ---- pins, clock, base settings
    bool EmitAdcInstancePins(QString &text);
    // The common-block form: one block per analog input 0 to 15 in input order, the pins of one
    // input in list order.
    bool EmitAdcPins(QString &text);
    bool EmitAdcClockPrescaler(QString &text);
    // The ADC divider macro of the run's clock view ("CRM_ADC_DIV_6"); empty without a view.
    bool EmitAdcClockDiv(QString &text);
    bool EmitAdcCombineMode(QString &text);
    bool EmitAdcBaseStruct(QString &text);
    bool EmitAdcTemperatureSensorVintrv(QString &text);
    bool EmitAdcResolution(QString &text);
    bool EmitAdcResolutionSet(QString &text);

    // ---- ordinary conversions; the single-converter form and the several-converter form
    bool EmitAdcOrdinaryConversions(QString &text);
    bool EmitAdcOrdinarySection(QString &text);
    // Ranks 1 to ranks: those above "NbrOfOrdinarySequence" (or all, when it is no number) go.
    bool EmitAdcOrdinaryChannelsUpTo(QString &text, int ranks);
    bool EmitAdcOrdinaryChannels(QString &t) { return EmitAdcOrdinaryChannelsUpTo(t, 16); }
    bool EmitAdcOrdinaryChannels32(QString &t) { return EmitAdcOrdinaryChannelsUpTo(t, 32); }
    bool EmitAdcOrdinaryConversionTrigger(QString &text);
    bool EmitAdcOrdinaryPartMode(QString &text);
    bool EmitAdcOrdinaryPartCount(QString &text);
    // The partitioned-count section (tag), filled with the count when the partitioned mode is on.
    bool EmitAdcPartitionedSection(QString &text, const QString &tag);
    bool EmitAdcOrdinaryPartitionedMode(QString &t) { return EmitAdcPartitionedSection(t, QStringLiteral("Ordinary_Partitioned_mode")); }
    bool EmitAdcPartitionedCount(QString &t) { return EmitAdcPartitionedSection(t, QStringLiteral("number_of_partitioned_conversation")); }
    // "[#dma_mode]" kept for a DMA request named after the converter the template's DMA call
    // names; withAdc1Adc2 also for one named "ADC1_ADC2". Kept without the added line end with
    // withAdc1Adc2 or bare.
    bool EmitAdcDmaModeWith(QString &text, bool withAdc1Adc2, bool bare = false);
    bool EmitAdcDmaMode(QString &t) { return EmitAdcDmaModeWith(t, false); }
    bool EmitAdcDmaModeBare(QString &t) { return EmitAdcDmaModeWith(t, false, true); }
    bool EmitAdcDmaModeAdc1Adc2(QString &t) { return EmitAdcDmaModeWith(t, true); }
    // The several-converter form: the combined request counts where the converters combine; the
    // section is kept bare either way.
    bool EmitAdcFormDmaMode(QString &t) { return EmitAdcDmaModeWith(t, Form().adcCombineMode, true); }
    // The remap section kept when the label of the trigger chosen in param holds the marker.
    bool EmitAdcTriggerRemap(QString &text, const QString &tag, const QString &param, const QString &marker);
    bool EmitAdcTmr8TrgoRemap(QString &t) { return EmitAdcTriggerRemap(t, QStringLiteral("tmr8_trig_remap"), QStringLiteral("OrdinaryTriggerSource"), QStringLiteral("TMR8 TRGO")); }
    bool EmitAdcTmr8Ch4Remap(QString &t) { return EmitAdcTriggerRemap(t, QStringLiteral("tmr8_ch4_remap"), QStringLiteral("PreemptedTriggerSource"), QStringLiteral("TMR8 CH4")); }
    // The trigger remaps of the family form's timer ("TMR8": the two above; "TMR1": EmitAdcTmr1TrgoRemap,
    // EmitAdcTmr1Ch4Remap of the one-converter remap family).
    bool EmitAdcFormTrgoRemap(QString &t);
    bool EmitAdcFormCh4Remap(QString &t);
    // The combine mode where the family form has it.
    bool EmitAdcFormCombineMode(QString &t) { return !Form().adcCombineMode || EmitAdcCombineMode(t); }

    // ---- preempted conversions; the single-converter form and the several-converter form
    bool EmitAdcPreemptedConversions(QString &text);
    bool EmitAdcPreemptSection(QString &text);
    bool EmitAdcPreemptChannelLength(QString &text);
    // Sequences 1 to 4; those above NbrOfPreemptedSequence go. blankLineAfter: a filled sequence
    // ends with an empty line (single-converter form); otherwise the sequences stand line by line.
    bool EmitAdcPreemptedSequenceWith(QString &text, bool blankLineAfter);
    bool EmitAdcPreemptedSequence(QString &t) { return EmitAdcPreemptedSequenceWith(t, true); }
    bool EmitAdcPreemptedSequenceBare(QString &t) { return EmitAdcPreemptedSequenceWith(t, false); }
    bool EmitAdcPreemptModes(QString &text);
    // "[#preempt_conversion_trigger]"; withRemap also settles the TMR8 CH4 remap of ADC1 and ADC2.
    bool EmitAdcPreemptTriggerWith(QString &text, bool withRemap);
    bool EmitAdcPreemptConversionTrigger(QString &t) { return EmitAdcPreemptTriggerWith(t, false); }
    bool EmitAdcPreemptTrigger(QString &t) { return EmitAdcPreemptTriggerWith(t, true); }

    // ---- oversampling, voltage monitor
    bool EmitAdcOversampling(QString &text);
    bool EmitAdcOversampleRatioShift(QString &text);
    bool EmitAdcOrdinaryOversample(QString &text);
    bool EmitAdcOrdinaryOversampleModes(QString &text);
    bool EmitAdcPreemptOversample(QString &text);
    bool EmitAdcVoltageMonitoring(QString &text);
    bool EmitAdcVoltageMonitorEnable(QString &text);
    bool EmitAdcVoltageMonitorSingleChannel(QString &text);
    bool EmitAdcVoltageMonitorThresholds(QString &text);

    // ---- interrupt blocks and calibration
    bool EmitAdcPreemptInterrupt(QString &text);
    bool EmitAdcConversionEndInterrupt(QString &text);
    bool EmitAdcOverflowInterrupt(QString &text);
    bool EmitAdcVoltageMonitoringInterrupt(QString &text);
    bool EmitAdcCalibration(QString &text);
    bool EmitAdcInterruptRemarks(QString &text) { return ReplaceInterruptRemarksSection(text, m_instanceName); }

private:
    QString Param(const QString &name) const { return GetParamValue(name); }
    bool KeepWhen(QString &text, const QString &tag, const QString &param, const QString &value);
    bool RunSteps(QString &body, const std::vector<ChainStep> &steps);
    // The section kept and filled by steps when param is "ENABLE", removed otherwise.
    bool FillWhenEnabled(QString &text, const QString &tag, const QString &param, const std::vector<ChainStep> &steps);
    // The first argument of the call stays; the values follow it.
    bool RewriteAdcCall(QString &text, const QString &name, const QStringList &values);
    QString TriggerLabel(const QString &param) const;
};
