/*
 * Turns an ADC settings page into template code: the entries collect the pins, pick the function
 * section and run a chain of steps over its body. Chains are tables of member function pointers
 * chosen by the chip family's form, and some steps run smaller tables on the nested ordinary and
 * preempted sections. The steps read the same parameters and edit the same body in turn, so their
 * order is part of the result. A step that returns false ends its table at once.
 */
#include "codegen/GenerateCode_ADC.h"

#include "chipdb/ValueHelpers.h"
#include "clock/ClockView.h"
#include "text/TemplateText.h"

namespace {

using A = GenerateCode_ADC;

// Parameter values are compared as exact text, and the settings use two spellings for on: the
// section switches and some interrupts say ENABLE, other flags say TRUE. Testing a setting against
// the wrong one would make it count as off.
const QString kEnable = QStringLiteral("ENABLE");
const QString kTrue = QStringLiteral("TRUE");
// Lists for the steps that only some converters run. A step whose list is empty runs for each
// converter.
const QStringList kAdc1And2 = {QStringLiteral("ADC1"), QStringLiteral("ADC2")};
const QStringList kAdc1And3 = {QStringLiteral("ADC1"), QStringLiteral("ADC3")};
const QStringList kAdc1 = {QStringLiteral("ADC1")};

// The tables are function statics, built on the first call and shared after that. This one is
// reached from the single-converter, clock-unit and precharge chains, so a change here affects all
// three.
const std::vector<A::ChainStep> &ordinarySingle()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryConversionTrigger, {}},
        {&A::EmitAdcOrdinaryPartitionedMode, {}}, {&A::EmitAdcDmaMode, {}}};
    return steps;
}

// ADC2 leaves out the DMA step and ADC3 the remap step, because of their lists. The partition mode
// is a call that is rewritten for either value here, not a section that is kept or dropped.
const std::vector<A::ChainStep> &ordinarySeveral()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryConversionTrigger, {}},
        {&A::EmitAdcFormTrgoRemap, kAdc1And2}, {&A::EmitAdcOrdinaryPartMode, {}},
        {&A::EmitAdcPartitionedCount, {}}, {&A::EmitAdcFormDmaMode, kAdc1And3}};
    return steps;
}

// Differs from the common-block table below only in its last step, because the same DMA section
// has two shapes: here its body is a call that takes the continuation setting as an argument,
// there it holds a nested section.
const std::vector<A::ChainStep> &ordinaryEdges()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryTriggerWithEdge, {}},
        {&A::EmitAdcEachOrdinaryOcceFlag, {}}, {&A::EmitAdcOrdinaryPartitionedMode, {}},
        {&A::EmitAdcDmaModeNonCombined, {}}};
    return steps;
}

const std::vector<A::ChainStep> &ordinaryCommonBlock()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryTriggerWithEdge, {}},
        {&A::EmitAdcEachOrdinaryOcceFlag, {}}, {&A::EmitAdcOrdinaryPartitionedMode, {}},
        {&A::EmitAdcNonCombinedDmaMode, {}}};
    return steps;
}

// The last step works on a bare trigger call and deletes its line when no trigger is chosen. The
// tables that end in a trigger block drop the whole block instead.
const std::vector<A::ChainStep> &preemptEdges()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcPreemptChannelLength, {}}, {&A::EmitAdcPreemptedSequence, {}},
        {&A::EmitAdcPreemptModes, {}}, {&A::EmitAdcPreemptTriggerWithEdge, {}}};
    return steps;
}

const std::vector<A::ChainStep> &preemptSingle()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcPreemptChannelLength, {}}, {&A::EmitAdcPreemptedSequence, {}},
        {&A::EmitAdcPreemptModes, {}}, {&A::EmitAdcPreemptConversionTrigger, {}}};
    return steps;
}

const std::vector<A::ChainStep> &preemptSeveral()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcPreemptChannelLength, {}}, {&A::EmitAdcPreemptedSequenceBare, {}},
        {&A::EmitAdcPreemptModes, {}}, {&A::EmitAdcPreemptTrigger, {}}};
    return steps;
}

// The ordinary and preempted blocks of the one-converter chains: the C611/C615 DMA mode follows its
// parameter and its sequences stand line by line; the C618/V618 writes 32 ranks and edge triggers.
const std::vector<A::ChainStep> &ordinaryFailBlocks()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryConversionTrigger, {}},
        {&A::EmitAdcOrdinaryPartitionedMode, {}}, {&A::EmitAdcDmaModeByParameter, {}}};
    return steps;
}

// Serves the convert-fail and the partition-line chains alike, since
// EmitAdcFormPreemptedConversions picks it for each form but the wide one.
const std::vector<A::ChainStep> &preemptFailBlocks()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcPreemptChannelLength, {}}, {&A::EmitAdcPreemptedSequenceBare, {}},
        {&A::EmitAdcPreemptModes, {}}, {&A::EmitAdcPreemptConversionTrigger, {}}};
    return steps;
}

// The C610: the partition mode as a line of its own, its count as a section, the DMA mode by the
// converter's request, kept bare as on the C574.
const std::vector<A::ChainStep> &ordinaryPartLine()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels, {}}, {&A::EmitAdcOrdinaryConversionTrigger, {}},
        {&A::EmitAdcOrdinaryPartMode, {}}, {&A::EmitAdcPartitionedCount, {}}, {&A::EmitAdcDmaModeBare, {}}};
    return steps;
}

// The OCCE section has the same tag as in the edge tables but is switched by
// OrdinaryChannelSetOCCE here and by EachOrdinaryOCCEFlag there, so the two steps cannot be
// swapped.
const std::vector<A::ChainStep> &ordinaryWide()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcOrdinaryChannels32, {}}, {&A::EmitAdcOrdinaryTriggerWithEdge, {}},
        {&A::EmitAdcOcceEachConversion, {}}, {&A::EmitAdcOrdinaryPartitionedMode, {}},
        {&A::EmitAdcDmaModeWithContinuation, {}}};
    return steps;
}

// The trigger has a section of its own here, which is dropped as a whole when
// PreemptedTriggerSource is DISABLE.
const std::vector<A::ChainStep> &preemptWide()
{
    static const std::vector<A::ChainStep> steps = {
        {&A::EmitAdcPreemptChannelLength, {}}, {&A::EmitAdcPreemptedSequence, {}},
        {&A::EmitAdcPreemptModes, {}}, {&A::EmitAdcPreemptTriggerBlockWithEdge, {}}};
    return steps;
}

// Returns the full step list for one converter's function. Each list ends with the interrupt
// remarks, after the steps that keep or drop the interrupt blocks.
const std::vector<A::ChainStep> &chainSteps(A::Chain chain)
{
    // Both chains end with the monitor, the interrupt blocks, the calibration and the remarks.
    static const std::vector<A::ChainStep> single = {
        {&A::EmitAdcClockPrescaler, {}}, {&A::EmitAdcTemperatureSensorVintrv, {}}, {&A::EmitAdcBaseStruct, {}},
        {&A::EmitAdcOrdinaryConversions, {}}, {&A::EmitAdcPreemptedConversions, {}}, {&A::EmitAdcOversampling, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcCalibration, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // ADC2 and ADC3 skip the temperature sensor and combine mode steps. A skipped step neither
    // rewrites nor removes anything, so for them those parts of the body stay as the template has
    // them.
    static const std::vector<A::ChainStep> several = {
        {&A::EmitAdcClockDiv, {}}, {&A::EmitAdcTemperatureSensorVintrv, kAdc1}, {&A::EmitAdcFormCombineMode, kAdc1},
        {&A::EmitAdcBaseStruct, {}}, {&A::EmitAdcOrdinarySection, {}}, {&A::EmitAdcPreemptSection, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcCalibration, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // The divider and the combine mode stand in the common block.
    static const std::vector<A::ChainStep> edges = {
        {&A::EmitAdcBaseStruct, {}}, {&A::EmitAdcOrdinaryConversionsWithEdge, {}},
        {&A::EmitAdcPreemptedConversionsWithEdge, {}}, {&A::EmitAdcOversampling, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcOverflowInterrupt, {}},
        {&A::EmitAdcConversionEndInterrupt, {}}, {&A::EmitAdcCalibration, {}}, {&A::EmitAdcResolution, {}},
        {&A::EmitAdcTriggerConversionFail, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // Same steps as the edge chain, except that the ordinary section has the nested DMA block and
    // that there is no step for a failed trigger conversion.
    static const std::vector<A::ChainStep> commonBlock = {
        {&A::EmitAdcBaseStruct, {}}, {&A::EmitAdcOrdinaryConversionSection, {}},
        {&A::EmitAdcPreemptedConversionsWithEdge, {}}, {&A::EmitAdcOversampling, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcOverflowInterrupt, {}},
        {&A::EmitAdcConversionEndInterrupt, {}}, {&A::EmitAdcCalibration, {}}, {&A::EmitAdcResolution, {}},
        {&A::EmitAdcInterruptRemarks, {}}};
    // The one-converter chains of the C611/C615, C618/V618 and C620 check the values they write first.
    static const std::vector<A::ChainStep> failBlocks = {
        {&A::EmitAdcCheckTokens, {}}, {&A::EmitAdcClockDiv, {}}, {&A::EmitAdcTemperatureSensorVintrv, {}},
        {&A::EmitAdcBaseStruct, {}}, {&A::EmitAdcXeocSyncMode, {}}, {&A::EmitAdcConvertFailProcessing, {}},
        {&A::EmitAdcFormOrdinaryConversions, {}}, {&A::EmitAdcFormPreemptedConversions, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcTcfInterrupt, {}}, {&A::EmitAdcOccoInterrupt, {}},
        {&A::EmitAdcCalibration, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // The clock takes two steps: the source goes into crm_adc_clock_select from the clock model,
    // then the divider goes into adc_common_struct from the page's ClockPrescaler.
    static const std::vector<A::ChainStep> wide = {
        {&A::EmitAdcCheckTokens, {}}, {&A::EmitAdcClockSelect, {}}, {&A::EmitAdcCommonStruct, {}},
        {&A::EmitAdcBaseStruct, {}}, {&A::EmitAdcFormOrdinaryConversions, {}},
        {&A::EmitAdcFormPreemptedConversions, {}}, {&A::EmitAdcOversampling, {}}, {&A::EmitAdcVoltageMonitoring, {}},
        {&A::EmitAdcPreemptInterrupt, {}}, {&A::EmitAdcVoltageMonitoringInterrupt, {}},
        {&A::EmitAdcOverflowInterrupt, {}}, {&A::EmitAdcConversionEndInterrupt, {}}, {&A::EmitAdcCalibration, {}},
        {&A::EmitAdcResolution, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // Copies the single table, which is initialized earlier in this function. The first entry has
    // to be replaced before the check is inserted: after the insert, front() would be the check,
    // and the page's divider step would stay in the list. The 11 single steps, with the divider
    // swapped, plus the check make 12.
    static const std::vector<A::ChainStep> clockUnit = [] {
        std::vector<A::ChainStep> steps = single;
        steps.front() = A::ChainStep{&A::EmitAdcClockDiv, {}};
        steps.insert(steps.begin(), A::ChainStep{&A::EmitAdcCheckTokens, {}});
        return steps;
    }();
    // The single-converter steps with the clock unit's divider, the precharge and the resolution.
    static const std::vector<A::ChainStep> precharge = {
        {&A::EmitAdcClockDiv, {}}, {&A::EmitAdcTemperatureSensorVintrv, {}}, {&A::EmitAdcBaseStruct, {}},
        {&A::EmitAdcOrdinaryConversions, {}}, {&A::EmitAdcPreemptedConversions, {}}, {&A::EmitAdcOversampling, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcPrechargeMode, {}}, {&A::EmitAdcCalibration, {}},
        {&A::EmitAdcResolution, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // Unlike the single-converter table this one has no oversampling step, and its two Form steps
    // choose the nested tables by the family.
    static const std::vector<A::ChainStep> partitionLine = {
        {&A::EmitAdcClockDiv, {}}, {&A::EmitAdcTemperatureSensorVintrv, {}}, {&A::EmitAdcBaseStruct, {}},
        {&A::EmitAdcFormOrdinaryConversions, {}}, {&A::EmitAdcFormPreemptedConversions, {}},
        {&A::EmitAdcVoltageMonitoring, {}}, {&A::EmitAdcPreemptInterrupt, {}},
        {&A::EmitAdcVoltageMonitoringInterrupt, {}}, {&A::EmitAdcCalibration, {}}, {&A::EmitAdcInterruptRemarks, {}}};
    // EdgeTriggers breaks out to the final return, which therefore also answers for a chain
    // without a case. A new chain needs its case here as well as one in EmitAdcFunctionSection, or
    // it would run the edge steps.
    switch (chain) {
    case A::Chain::PartitionLine: return partitionLine;
    case A::Chain::SingleConverter: return single;
    case A::Chain::SeveralConverters: return several;
    case A::Chain::ConvertFailBlocks: return failBlocks;
    case A::Chain::CommonBlockWideSequence: return wide;
    case A::Chain::ClockUnitDivider: return clockUnit;
    case A::Chain::Precharge: return precharge;
    case A::Chain::CommonBlock: return commonBlock;
    case A::Chain::EdgeTriggers: break;
    }
    return edges;
}

} // namespace

// ---- helpers ----------------------------------------------------------------------------------------

bool GenerateCode_ADC::KeepWhen(QString &text, const QString &tag, const QString &param, const QString &value)
{
    // The comparison is exact and case-sensitive, so another spelling counts as off. Tests of the
    // form "not this value", such as a trigger other than DISABLE, cannot go through here and call
    // FillOrRemoveSection themselves.
    return ReplaceSection(text, tag, Param(param) == value);
}

// Runs a table in order and stops at the first step that fails. The earlier edits are in body by
// then, so a caller must take false as a half-edited body, not as an unchanged one.
bool GenerateCode_ADC::RunSteps(QString &body, const std::vector<ChainStep> &steps)
{
    for (const ChainStep &s : steps) {
        // An empty list means every converter. A converter that is not listed skips the step and
        // this counts as success: ADC3 passes over the TRGO remap, which is listed for ADC1 and
        // ADC2.
        if (!s.instances.isEmpty() && !s.instances.contains(m_instanceName))
            continue;
        if (!(this->*s.step)(body))
            return false;
    }
    return true;
}

// The switch of these sections has to read ENABLE, not TRUE. The lambda holds steps by reference;
// the tables passed in are function statics, so they outlive the call.
bool GenerateCode_ADC::FillWhenEnabled(QString &text, const QString &tag, const QString &param,
                                       const std::vector<ChainStep> &steps)
{
    return FillOrRemoveSection(text, tag, Param(param) == kEnable,
                               [&](QString &body) { return RunSteps(body, steps); });
}

// Builds the argument pattern from the number of values: the first argument is matched and kept,
// and each value takes one X, so two values give "<a>, X, X". Calls whose first argument is
// written, or that have to match a certain rank, use RewriteCall directly.
bool GenerateCode_ADC::RewriteAdcCall(QString &text, const QString &name, const QStringList &values)
{
    QString shape = QStringLiteral("<a>");
    for (int i = 0; i < values.size(); ++i)
        shape += QStringLiteral(", X");
    return RewriteCall(text, name, shape, values);
}

// Finds the comment of the chosen value, which is the label the remap steps search. The first
// entry with a matching Value wins. An unknown parameter, or a current value that is not in the
// list, gives an empty string, in which no remap marker is found.
QString GenerateCode_ADC::TriggerLabel(const QString &param) const
{
    const RefParameter *p = FindParamIn(m_paramList, param);
    if (!p)
        return QString();
    for (const PossibleValue &v : p->PossibleValues) {
        if (v.Value == p->CurrentValue)
            return v.Comment;
    }
    return QString();
}

// ---- entries and the section filler -------------------------------------------------------------------

bool GenerateCode_ADC::EmitAdc1Function(QString &text)
{
    // The pins have to be collected before the section is filled, because the pin steps read
    // m_ipPins and not m_pinList. The two entries below do the same, so pins from an earlier run
    // are not carried over.
    m_ipPins = GetIPPins(m_pinList);
    return EmitAdc1FunctionSection(text);
}

// Chooses the section by converter number. With a combine mode, or on a chip with one converter,
// ADC1 to ADC3 give the indexes 0 to 2; otherwise ADC1 gives 0 and another name gives -1.
bool GenerateCode_ADC::EmitAdcFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList converters = {QStringLiteral("ADC1"), QStringLiteral("ADC2"), QStringLiteral("ADC3")};
    // A several-converter form without the combine mode has one converter, ADC1: another
    // converter's page leaves the text alone.
    const int index = Form().adcCombineMode || !HasSeveralConverters() ? converters.indexOf(m_instanceName)
                                                                        : kAdc1.indexOf(m_instanceName);
    // A negative index is success with the text untouched. Otherwise the zero-based index becomes
    // the section number: ADC2 has index 1 and fills "adc2 function".
    return index < 0 || EmitAdcFunctionSection(text, index + 1);
}

// Splits the pages between the shared structure, filled from the ADC-Common page, and one section
// per converter. Unlike in EmitAdcFunction, an instance that has no section here is a failure;
// that includes ADC3 when the form has no common block.
bool GenerateCode_ADC::EmitAdcWithCommonFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (m_instanceName == QLatin1String("ADC-Common"))
        return EmitAdcCommonFunction(text);
    if (m_instanceName == QLatin1String("ADC1"))
        return EmitAdcFunctionSection(text, 1);
    if (m_instanceName == QLatin1String("ADC2"))
        return EmitAdcFunctionSection(text, 2);
    if (m_instanceName == QLatin1String("ADC3") && HasCommonBlockForm())
        return EmitAdcFunctionSection(text, 3);
    return false;
}

// Writes the shared structure from a table of field and parameter names, so another field is one
// more row. A field whose rewrite fails ends the loop. Only vbat_state may be absent, and only
// outside the common-block form: there it is searched for first and passed over when the template
// lacks it.
bool GenerateCode_ADC::EmitAdcCommonFunction(QString &text)
{
    static const char *const fields[][2] = {{"combine_mode", "Mode"},
                                            {"div", "ClockPrescaler"},
                                            {"common_dma_mode", "DMATransferMode"},
                                            {"common_dma_request_repeat_state", "DMARequestContinuation"},
                                            {"sampling_interval", "SamplingIntervalOordinaryShift"},
                                            {"tempervintrv_state", "TemperatureVINTRV"},
                                            {"vbat_state", "VBAT"}};
    return FillFunctionSection(text, [this](QString &body) {
        for (const auto &f : fields) {
            // Only the chips with a battery channel have its field (the D240/D244 block has six);
            // the common-block form always has it.
            const bool optional = qstrcmp(f[0], "vbat_state") == 0 && !HasCommonBlockForm();
            if (optional && !FirstMatch(body, FieldPattern(QStringLiteral("adc_common_struct"), QLatin1String(f[0])), nullptr))
                continue;
            if (!RewriteField(body, QStringLiteral("adc_common_struct"), QLatin1String(f[0]), Param(QLatin1String(f[1]))))
                return false;
        }
        return true;
    }, QStringLiteral("adc_common function"));
}

// Lists the signals that decide whether the GPIO parts of the section are needed. Converter 3 of a
// several-converter chip without a list of its own gives ADC3_IN0 to ADC3_IN3 and ADC3_IN10 to
// ADC3_IN13, eight names; converter 1 gives sixteen, ADC1_IN0 to ADC1_IN15.
QStringList GenerateCode_ADC::AdcSignals(int converter) const
{
    // ADC3 of the several-converter chips reaches only inputs 0 to 3 and 10 to 13; the C618/V618
    // converter also 20 to 27; a family that lists a converter's inputs has those alone. The
    // C611/C615 converter's IN15 counts too: its pin block writes that pin with the structure.
    const FamilyForm::AdcChain form = Form().adc;
    // A converter the family does not list starts with an empty list, and the loop then adds the
    // defaults. The loop tests for the key, not for an empty list, so a converter listed with no
    // inputs gets no defaults either.
    QList<int> inputs = Form().adcInputs.value(converter);
    for (int i = 0; i < 16 && !Form().adcInputs.contains(converter); ++i) {
        if (converter != 3 || !HasSeveralConverters() || i < 4 || (i >= 10 && i < 14))
            inputs << i;
    }
    // These inputs are added to either source: the sixteen defaults and 20 to 27 make 24 signals.
    if (form == FamilyForm::AdcChain::CommonBlockWideSequence) {
        for (int i = 20; i < 28; ++i)
            inputs << i;
    }
    QStringList names;
    for (int i : inputs)
        names << QStringLiteral("ADC%1_IN%2").arg(converter).arg(i);
    return names;
}

// Fills one converter's section. The GPIO parts are settled from the signal names first, then the
// pin blocks are written, then the chain runs on the same body; the && stops at the first failure.
// The caller must have set m_ipPins, or the pin blocks would be made from an old list.
bool GenerateCode_ADC::EmitAdcFunctionSection(QString &text, int converter)
{
    const QStringList signalNames = AdcSignals(converter);
    Chain chain = Chain::SingleConverter;
    // There is a case for each chain and no default, so a compiler that warns about unhandled
    // enumerators points here when a form is added. Without its case a new form would run the
    // single-converter chain.
    switch (Form().adc) {
    case FamilyForm::AdcChain::SingleConverter: chain = Chain::SingleConverter; break;
    case FamilyForm::AdcChain::SeveralConverters: chain = Chain::SeveralConverters; break;
    case FamilyForm::AdcChain::EdgeTriggers: chain = Chain::EdgeTriggers; break;
    case FamilyForm::AdcChain::ConvertFailBlocks: chain = Chain::ConvertFailBlocks; break;
    case FamilyForm::AdcChain::CommonBlockWideSequence: chain = Chain::CommonBlockWideSequence; break;
    case FamilyForm::AdcChain::ClockUnitDivider: chain = Chain::ClockUnitDivider; break;
    case FamilyForm::AdcChain::Precharge: chain = Chain::Precharge; break;
    case FamilyForm::AdcChain::CommonBlock: chain = Chain::CommonBlock; break;
    case FamilyForm::AdcChain::PartitionLine: chain = Chain::PartitionLine; break;
    }
    return FillFunctionSection(
        text,
        [&](QString &body) {
            return ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_init_struct"), false)
                   && ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_default_para_init"), true)
                   && (HasCommonBlockForm() || Form().adcPinsInInputOrder ? EmitAdcPins(body) : EmitAdcInstancePins(body))
                   && RunChain(chain, body);
        },
        QStringLiteral("adc%1 function").arg(converter));
}

bool GenerateCode_ADC::RunChain(Chain chain, QString &body)
{
    return RunSteps(body, chainSteps(chain));
}

// ---- pins, clock, base settings ---------------------------------------------------------------------

bool GenerateCode_ADC::EmitAdcInstancePins(QString &text)
{
    // The underscore belongs to the prefix, so that ADC1 does not match a longer instance name
    // such as ADC12_IN3.
    const QString own = m_instanceName + QLatin1Char('_');
    return ReplacePinSectionPerPin(text, QStringLiteral("adc"), m_ipPins, QStringLiteral("adc"), [&](const PinConfigRecord *pin) {
        // The name of this converter among the pin's signals ("ADC1_IN0;ADC2_IN0" is IN0 for both).
        const QStringList names = pin->signalName.split(QLatin1Char(';'));
        // The first signal is the fallback when none names this converter. For ADC2,
        // "ADC1_IN5;ADC2_IN5" passes over the first name and yields IN5. A fallback name keeps its
        // foreign prefix, since only this converter's prefix is removed below.
        QString label = names.value(0).trimmed();
        for (const QString &name : names) {
            if (name.contains(own)) {
                label = name.trimmed();
                break;
            }
        }
        return label.toUpper().remove(own);
    });
}

// Makes the same pin blocks as EmitAdcInstancePins, but in the order of the input numbers instead
// of the pin list. A pin without an input from IN0 to IN15 of this converter is left out here,
// while the other method passes it on under its first signal name.
bool GenerateCode_ADC::EmitAdcPins(QString &text)
{
    const QString own = m_instanceName + QLatin1Char('_');
    // A pin's input of this converter: the first of its signals naming the converter.
    auto inputOf = [&](const PinConfigRecord *pin) {
        for (const QString &name : pin->signalName.split(QLatin1Char(';')))
            if (name.contains(own))
                return name;
        return QString();
    };
    QList<PinConfigRecord *> ordered;
    // Whole names are compared, so IN1 does not also pick up IN10. Pins that share an input keep
    // their order from the list.
    for (int c = 0; c < 16; ++c) {
        const QString input = own + QStringLiteral("IN") + QString::number(c);
        for (PinConfigRecord *pin : m_ipPins)
            if (inputOf(pin) == input)
                ordered << pin;
    }
    return ReplacePinSectionPerPin(text, QStringLiteral("adc"), ordered, QStringLiteral("adc"),
                                   [&](const PinConfigRecord *pin) { return inputOf(pin).toUpper().remove(own); });
}

bool GenerateCode_ADC::EmitAdcClockPrescaler(QString &text)
{
    return RewriteCall(text, QStringLiteral("adc_clock_div_set"), QStringLiteral("X"), {Param(QStringLiteral("ClockPrescaler"))});
}

// This divider comes from the clock model, while EmitAdcClockPrescaler takes the page's
// ClockPrescaler and rewrites a different call, so a chain must use the step that fits its
// template. Without a clock view the value passed on is an empty string.
bool GenerateCode_ADC::EmitAdcClockDiv(QString &text)
{
    const ClockView *clock = PLLConfig();
    return RewriteCall(text, QStringLiteral("crm_adc_clock_div_set"), QStringLiteral("X"),
                       {clock ? clock->Model().GetADCDiv() : QString()});
}

bool GenerateCode_ADC::EmitAdcCombineMode(QString &text)
{
    return RewriteCall(text, QStringLiteral("adc_combine_mode_select"), QStringLiteral("X"), {Param(QStringLiteral("Mode"))});
}

// The channel length comes from NbrOfOrdinarySequence, the parameter that also decides how many
// rank calls EmitAdcOrdinaryChannelsUpTo keeps. Both have to read the same one, or the structure
// would announce more or fewer ranks than the code sets.
bool GenerateCode_ADC::EmitAdcBaseStruct(QString &text)
{
    const QString s = QStringLiteral("adc_base_struct");
    return RewriteField(text, s, QStringLiteral("sequence_mode"), Param(QStringLiteral("SequenceMode")), FieldSpaced)
           && RewriteField(text, s, QStringLiteral("repeat_mode"), Param(QStringLiteral("RepeatMode")))
           && RewriteField(text, s, QStringLiteral("data_align"), Param(QStringLiteral("DataAlign")))
           && RewriteField(text, s, QStringLiteral("ordinary_channel_length"),
                           Param(QStringLiteral("NbrOfOrdinarySequence")));
}

bool GenerateCode_ADC::EmitAdcTemperatureSensorVintrv(QString &text)
{
    return KeepWhen(text, QStringLiteral("temperature sensor VINTRV channel"), QStringLiteral("TemperatureVINTRV"), kTrue);
}

bool GenerateCode_ADC::EmitAdcResolution(QString &text)
{
    const QString tag = QStringLiteral("adc_resolution");
    // The test is inverted: 12 bits is the one choice that drops the section. Another value, such
    // as ADC_RESOLUTION_10B, keeps it and is written into its call.
    const bool wanted = Param(QStringLiteral("ResolutionSelect")) != QLatin1String("ADC_RESOLUTION_12B");
    return FillOrRemoveSection(text, tag, wanted, [this](QString &body) { return EmitAdcResolutionSet(body); });
}

bool GenerateCode_ADC::EmitAdcPrechargeMode(QString &text)
{
    return KeepWhen(text, QStringLiteral("precharge_mode"), QStringLiteral("Precharge"), QStringLiteral("TRUE"));
}

bool GenerateCode_ADC::EmitAdcResolutionSet(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_resolution_set"), {Param(QStringLiteral("ResolutionSelect"))});
}

// ---- ordinary conversions ---------------------------------------------------------------------------

bool GenerateCode_ADC::EmitAdcOrdinaryConversions(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("ordinary_conversions"), QStringLiteral("EnableOrdinaryConversion"),
                           ordinarySingle());
}

bool GenerateCode_ADC::EmitAdcOrdinarySection(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("ordinary_conversions"), QStringLiteral("EnableOrdinaryConversion"),
                           ordinarySeveral());
}

bool GenerateCode_ADC::EmitAdcOrdinaryConversionsWithEdge(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("ordinary_conversions"), QStringLiteral("EnableOrdinaryConversion"),
                           ordinaryEdges());
}

// The third argument is the edge here, where EmitAdcOrdinaryConversionTrigger writes a fixed TRUE.
// The values fill the arguments by position, so the source has to come before the edge.
bool GenerateCode_ADC::EmitAdcOrdinaryTriggerWithEdge(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_ordinary_conversion_trigger_set"),
                          {Param(QStringLiteral("OrdinaryTriggerSource")), Param(QStringLiteral("OrdinaryExternalTriggerEdge"))});
}

bool GenerateCode_ADC::EmitAdcEachOrdinaryOcceFlag(QString &text)
{
    return KeepWhen(text, QStringLiteral("Each_ordinary_channel_conversion_set_OCCE_flag"),
                    QStringLiteral("EachOrdinaryOCCEFlag"), kTrue);
}

bool GenerateCode_ADC::EmitAdcOrdinaryConversionSection(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("ordinary_conversions"), QStringLiteral("EnableOrdinaryConversion"),
                           ordinaryCommonBlock());
}

// Removing the outer section takes the nested repeat section with it, so
// DMARequestContinuationNonCombinedMode counts only while DMATransferNonCombinedMode is TRUE.
bool GenerateCode_ADC::EmitAdcNonCombinedDmaMode(QString &text)
{
    const QString tag = QStringLiteral("dma_mode_in_Non-combined_mode");
    if (Param(QStringLiteral("DMATransferNonCombinedMode")) != kTrue)
        return ReplaceSection(text, tag, false);
    // The repeat section ends the body: the line end goes after it is settled.
    return FillSectionBare(text, tag, [this](QString &body) {
        if (!EmitAdcNonCombinedDmaRepeat(body))
            return false;
        body += QLatin1Char('\n');
        return true;
    });
}

bool GenerateCode_ADC::EmitAdcNonCombinedDmaRepeat(QString &dmaModeBody)
{
    return KeepSectionBareBody(dmaModeBody, QStringLiteral("DMA_request_continuation_in_Non-combined_mode"),
                               Param(QStringLiteral("DMARequestContinuationNonCombinedMode")) == kTrue);
}

// For the shape in which the continuation is an argument: once the DMA mode is on, the call stays
// and only its value changes, whether continuation is on or off.
bool GenerateCode_ADC::EmitAdcDmaModeNonCombined(QString &text)
{
    const QString tag = QStringLiteral("dma_mode_in_Non-combined_mode");
    return FillOrRemoveSection(text, tag, Param(QStringLiteral("DMATransferNonCombinedMode")) == kTrue, [this](QString &body) {
        return RewriteAdcCall(body, QStringLiteral("adc_dma_request_repeat_enable"),
                              {Param(QStringLiteral("DMARequestContinuationNonCombinedMode"))});
    });
}

bool GenerateCode_ADC::EmitAdcPreemptedConversionsWithEdge(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("preempt_conversions"), QStringLiteral("EnablePreemptedConversion"),
                           preemptEdges());
}

bool GenerateCode_ADC::EmitAdcPreemptTriggerWithEdge(QString &text)
{
    const QString name = QStringLiteral("adc_preempt_conversion_trigger_set");
    const QString trigger = Param(QStringLiteral("PreemptedTriggerSource"));
    // "No Trigger" is no C name: the preempted conversions keep the reset state, no trigger at all.
    if (trigger == QLatin1String("DISABLE"))
        return RemoveCallLine(text, name, QStringLiteral("<a>, X, X"));
    return RewriteAdcCall(text, name, {trigger, Param(QStringLiteral("PreemptedExternalTriggerEdge"))});
}

// The settings are independent, so the abort can be kept without its interrupt and the other way
// round. The && joins the success of the two edits, not the settings.
bool GenerateCode_ADC::EmitAdcTriggerConversionFail(QString &text)
{
    return KeepWhen(text, QStringLiteral("trigger_conversion_fail_auto_conversion_abort"),
                    QStringLiteral("TriggerConversionFailAbort"), kTrue)
           && KeepWhen(text, QStringLiteral("trigger_convert_fail_interrupt"), QStringLiteral("TriggerConversionFailInterrupt"),
                       kTrue);
}

// Settles the calls for ranks 1 to ranks: those within the configured count get their channel and
// sampling time, the rest are deleted. With ranks 16 and a count of 3, the calls for 1 to 3 are
// rewritten and those for 4 to 16 removed. A count above ranks adds no calls, since the loop ends
// at ranks.
bool GenerateCode_ADC::EmitAdcOrdinaryChannelsUpTo(QString &text, int ranks)
{
    bool ok = false;
    const quint32 count = TextToUInt(&ok, Param(QStringLiteral("NbrOfOrdinarySequence")));
    const QString name = QStringLiteral("adc_ordinary_channel_set");
    for (quint32 rank = 1; rank <= quint32(ranks); ++rank) {
        const QString r = QString::number(rank);
        // The calls differ only by their rank, so the pattern has to fix the third argument: rank
        // 2 looks for "<a>, X, =2, X". The two values then fill the two X in order, channel first
        // and sampling time second.
        const QString shape = QStringLiteral("<a>, X, =") + r + QStringLiteral(", X");
        const bool done = rank > count
                              ? RemoveCallLine(text, name, shape)
                              : RewriteCall(text, name, shape,
                                            {Param(QStringLiteral("Channel_OrdinarySequence_") + r),
                                             Param(QStringLiteral("SamplingTime_OrdinarySequence_") + r)},
                                            CallLine);
        if (!done)
            return false;
    }
    return true;
}

bool GenerateCode_ADC::EmitAdcOrdinaryConversionTrigger(QString &text)
{
    return RewriteCall(text, QStringLiteral("adc_ordinary_conversion_trigger_set"), QStringLiteral("<a>, X, X"),
                       {Param(QStringLiteral("OrdinaryTriggerSource")), kTrue});
}

bool GenerateCode_ADC::EmitAdcOrdinaryPartMode(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_ordinary_part_mode_enable"),
                          {Param(QStringLiteral("OrdinaryPartitionedMode"))});
}

bool GenerateCode_ADC::EmitAdcOrdinaryPartCount(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_ordinary_part_count_set"),
                          {Param(QStringLiteral("NbrOfOrdinaryPartitioned"))});
}

// A partition count has a use only in partition mode, so its section goes unless the mode is TRUE.
// The tag is passed in, which lets one method serve sections of different names.
bool GenerateCode_ADC::EmitAdcPartitionedSection(QString &text, const QString &tag)
{
    return FillOrRemoveSection(text, tag, Param(QStringLiteral("OrdinaryPartitionedMode")) == kTrue,
                               [this](QString &body) { return EmitAdcOrdinaryPartCount(body); });
}

// Keeps the DMA section when the converter has a DMA request. The converter is read from the first
// argument of the call in the text, not from m_instanceName, and a text without that call or
// without the section is a failure rather than a switched-off mode.
bool GenerateCode_ADC::EmitAdcDmaModeWith(QString &text, bool withAdc1Adc2, bool bare)
{
    const QString converter = CallArgument(text, QStringLiteral("adc_dma_mode_enable"), QStringLiteral("<a>, X"));
    const QString tag = QStringLiteral("dma_mode");
    if (converter.isEmpty() || !SectionBody(text, tag, nullptr))
        return false;
    // With withAdc1Adc2 a request named ADC1_ADC2 counts as well, so ADC1 keeps its section even
    // if that shared request is the only one.
    const bool keep = HasDmaRequest(converter) || (withAdc1Adc2 && HasDmaRequest(QStringLiteral("ADC1_ADC2")));
    // withAdc1Adc2 selects the bare form by itself, even when bare is false.
    return withAdc1Adc2 || bare ? KeepSectionBareBody(text, tag, keep) : ReplaceSection(text, tag, keep);
}

// Only the label is converted to capitals, so the marker has to arrive in capitals already. The
// match is a substring, which lets the label hold other words around it.
bool GenerateCode_ADC::EmitAdcTriggerRemap(QString &text, const QString &tag, const QString &param,
                                           const QString &marker)
{
    return ReplaceSection(text, tag, TriggerLabel(param).toUpper().contains(marker));
}

bool GenerateCode_ADC::EmitAdcFormTrgoRemap(QString &text)
{
    // One timer name makes both the tag, in lower case, and the marker, as it stands. TMR8 would
    // give the tag "tmr8_trig_remap" and the marker "TMR8 TRGO", so the form has to hold the name
    // in capitals.
    const QString timer = Form().adcRemapTimer;
    return EmitAdcTriggerRemap(text, timer.toLower() + QStringLiteral("_trig_remap"),
                               QStringLiteral("OrdinaryTriggerSource"), timer + QStringLiteral(" TRGO"));
}

// Looks at the preempted trigger's label in the same way. EmitAdcPreemptTriggerWith calls it on
// the body of the trigger section, so the remap section has to lie inside that one.
bool GenerateCode_ADC::EmitAdcFormCh4Remap(QString &text)
{
    const QString timer = Form().adcRemapTimer;
    return EmitAdcTriggerRemap(text, timer.toLower() + QStringLiteral("_ch4_remap"),
                               QStringLiteral("PreemptedTriggerSource"), timer + QStringLiteral(" CH4"));
}

// ---- preempted conversions --------------------------------------------------------------------------

bool GenerateCode_ADC::EmitAdcPreemptedConversions(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("preempt_conversions"), QStringLiteral("EnablePreemptedConversion"),
                           preemptSingle());
}

bool GenerateCode_ADC::EmitAdcPreemptSection(QString &text)
{
    return FillWhenEnabled(text, QStringLiteral("preempt_conversions"), QStringLiteral("EnablePreemptedConversion"),
                           preemptSeveral());
}

bool GenerateCode_ADC::EmitAdcPreemptChannelLength(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_preempt_channel_length_set"),
                          {Param(QStringLiteral("NbrOfPreemptedSequence"))});
}

// Settles the four numbered sections one by one. With NbrOfPreemptedSequence at 2, sequence_1 and
// sequence_2 are filled and sequence_3 and sequence_4 removed; a count of 0 removes all four.
bool GenerateCode_ADC::EmitAdcPreemptedSequenceWith(QString &text, bool blankLineAfter)
{
    bool ok = false;
    const quint32 count = TextToUInt(&ok, Param(QStringLiteral("NbrOfPreemptedSequence")));
    for (quint32 i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        const QString tag = QStringLiteral("sequence_") + n;
        if (i > count) {
            if (!ReplaceSection(text, tag, false))
                return false;
            continue;
        }
        // The channel call is matched by its sequence number, but the offset pattern names no
        // number and just replaces the third argument. It finds the right call because the search
        // is confined to the body of one sequence.
        const bool filled = FillSectionBare(text, tag, [&](QString &body) {
            if (!RewriteCall(body, QStringLiteral("adc_preempt_channel_set"), QStringLiteral("<a>, X, =") + n + QStringLiteral(", X"),
                             {Param(QStringLiteral("Channel_PreemptedSequence_") + n),
                              Param(QStringLiteral("SamplingTime_PreemptedSequence_") + n)},
                             CallLine)
                || !RewriteCall(body, QStringLiteral("adc_preempt_offset_value_set"), QStringLiteral("<a>, <b>, X"),
                                {Param(QStringLiteral("PreemptedOffset_PreemptedSequence_") + n)}, CallLine))
                return false;
            if (blankLineAfter)
                body += QLatin1Char('\n');
            return true;
        });
        if (!filled)
            return false;
    }
    return true;
}

// One parameter switches both sections, so at most one of them stays. A value that is neither
// Partitioned nor AutoPreempted removes both.
bool GenerateCode_ADC::EmitAdcPreemptModes(QString &text)
{
    return KeepWhen(text, QStringLiteral("preempt_partitioned_mode"), QStringLiteral("PreemptedConvMode"),
                    QStringLiteral("Partitioned"))
           && KeepWhen(text, QStringLiteral("preempt_auto_mode"), QStringLiteral("PreemptedConvMode"),
                       QStringLiteral("AutoPreempted"));
}

// DISABLE drops the whole section together with the remap section in its body. Otherwise the
// trigger is written first, and the remap step follows only if it was asked for and the converter
// is ADC1 or ADC2; in the other cases the condition is already true and the body stays as
// rewritten.
bool GenerateCode_ADC::EmitAdcPreemptTriggerWith(QString &text, bool withRemap)
{
    const QString tag = QStringLiteral("preempt_conversion_trigger");
    const QString trigger = Param(QStringLiteral("PreemptedTriggerSource"));
    return FillOrRemoveSection(text, tag, trigger != QLatin1String("DISABLE"), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("adc_preempt_conversion_trigger_set"), QStringLiteral("<a>, X, X"),
                           {trigger, kTrue})
               && (!withRemap || !kAdc1And2.contains(m_instanceName) || EmitAdcFormCh4Remap(body));
    });
}

// ---- oversampling, voltage monitor ------------------------------------------------------------------

bool GenerateCode_ADC::EmitAdcOversampling(QString &text)
{
    const QString tag = QStringLiteral("Oversampling");
    // One of the two switches is enough, because both kinds share the ratio and shift call. With
    // only PreemptedOversamplingEnable at TRUE, that call is written, the ordinary_oversample
    // section is removed and preempt_oversample is kept.
    const bool wanted = Param(QStringLiteral("OrdinaryOversamplingEnable")) == kTrue
                        || Param(QStringLiteral("PreemptedOversamplingEnable")) == kTrue;
    return FillOrRemoveSection(text, tag, wanted, [this](QString &body) {
        return EmitAdcOversampleRatioShift(body) && EmitAdcOrdinaryOversample(body) && EmitAdcPreemptOversample(body);
    });
}

bool GenerateCode_ADC::EmitAdcOversampleRatioShift(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_oversample_ratio_shift_set"),
                          {Param(QStringLiteral("OversamplingRatioSelect")), Param(QStringLiteral("OversamplingShiftSelect"))});
}

bool GenerateCode_ADC::EmitAdcOrdinaryOversample(QString &text)
{
    const QString tag = QStringLiteral("ordinary_oversample");
    return FillOrRemoveSection(text, tag, Param(QStringLiteral("OrdinaryOversamplingEnable")) == kTrue,
                               [this](QString &body) { return EmitAdcOrdinaryOversampleModes(body); });
}

bool GenerateCode_ADC::EmitAdcOrdinaryOversampleModes(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_ordinary_oversample_trig_enable"),
                          {Param(QStringLiteral("OrdinaryOversamplingTriggerMode"))})
           && RewriteAdcCall(text, QStringLiteral("adc_ordinary_oversample_restart_set"),
                             {Param(QStringLiteral("OrdinaryOversamplingRestartMode"))});
}

bool GenerateCode_ADC::EmitAdcPreemptOversample(QString &text)
{
    return KeepWhen(text, QStringLiteral("preempt_oversample"), QStringLiteral("PreemptedOversamplingEnable"), kTrue);
}

// The single-channel section is settled on the body of the monitoring section, so it disappears
// with it when monitoring is off, whatever its mode says.
bool GenerateCode_ADC::EmitAdcVoltageMonitoring(QString &text)
{
    const QString tag = QStringLiteral("voltage_monitoring");
    return FillOrRemoveSection(text, tag, Param(QStringLiteral("EnableVoltageMonitoring")) == kEnable, [this](QString &body) {
        return EmitAdcVoltageMonitorEnable(body) && EmitAdcVoltageMonitorSingleChannel(body)
               && EmitAdcVoltageMonitorThresholds(body);
    });
}

bool GenerateCode_ADC::EmitAdcVoltageMonitorEnable(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_voltage_monitor_enable"), {Param(QStringLiteral("VoltageMonitoringMode"))});
}

bool GenerateCode_ADC::EmitAdcVoltageMonitorSingleChannel(QString &text)
{
    // Only these modes need a channel number. In another mode the nested section is removed and
    // VoltageMonitoringChannel has no effect.
    static const QStringList singleModes = {QStringLiteral("ADC_VMONITOR_SINGLE_ORDINARY"),
                                            QStringLiteral("ADC_VMONITOR_SINGLE_PREEMPT"),
                                            QStringLiteral("ADC_VMONITOR_SINGLE_ORDINARY_PREEMPT")};
    const QString tag = QStringLiteral("voltage_monitor_single_channel");
    return FillOrRemoveSection(text, tag, singleModes.contains(Param(QStringLiteral("VoltageMonitoringMode"))),
                               [this](QString &body) {
                                   return RewriteAdcCall(body, QStringLiteral("adc_voltage_monitor_single_channel_select"),
                                                         {Param(QStringLiteral("VoltageMonitoringChannel"))});
                               });
}

// The values fill the arguments by position, high boundary first; exchanging them would swap the
// two limits.
bool GenerateCode_ADC::EmitAdcVoltageMonitorThresholds(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_voltage_monitor_threshold_value_set"),
                          {Param(QStringLiteral("AWD1HighBoundary")), Param(QStringLiteral("AWD1LowBoundary"))});
}

// ---- interrupt blocks and calibration ---------------------------------------------------------------

bool GenerateCode_ADC::EmitAdcPreemptInterrupt(QString &text)
{
    // The interrupt settings do not share one spelling: this one and the voltage monitoring
    // interrupt compare with ENABLE, the conversion end and overflow interrupts with TRUE.
    return KeepWhen(text, QStringLiteral("preempt_interrupt"), QStringLiteral("PreemptedInterrupt"), kEnable);
}

bool GenerateCode_ADC::EmitAdcConversionEndInterrupt(QString &text)
{
    return KeepWhen(text, QStringLiteral("Ordinary_channels_conversion_end_Interrupt"),
                    QStringLiteral("OrdinaryConversionEndInterrupt"), kTrue);
}

bool GenerateCode_ADC::EmitAdcOverflowInterrupt(QString &text)
{
    return KeepWhen(text, QStringLiteral("Ordinary_conversion_overflow_interrupt"),
                    QStringLiteral("OrdinaryOverflowInterrupt"), kTrue);
}

bool GenerateCode_ADC::EmitAdcVoltageMonitoringInterrupt(QString &text)
{
    return KeepWhen(text, QStringLiteral("voltage_monitoring_interrupt"), QStringLiteral("VoltageMonitoringInterrupt"),
                    kEnable);
}

bool GenerateCode_ADC::EmitAdcCalibration(QString &text)
{
    return KeepWhen(text, QStringLiteral("adc_calibration"), QStringLiteral("AD_Calibration"), kEnable);
}

// ---- the C611/C615, C618/V618 and C620 chains -------------------------------------------------------

bool GenerateCode_ADC::EmitAdcCheckTokens(QString &)
{
    // The step examines parameter values and leaves the text alone; at the head of a chain it
    // rejects a bad value before the first edit. The names are 4 trigger settings, 64 values for
    // 32 ordinary ranks and 8 for 4 preempted sequences, 76 in all. Ranks beyond the configured
    // count are examined too.
    QStringList names = {QStringLiteral("OrdinaryTriggerSource"), QStringLiteral("PreemptedTriggerSource"),
                         QStringLiteral("OrdinaryExternalTriggerEdge"), QStringLiteral("PreemptedExternalTriggerEdge")};
    for (int rank = 1; rank <= 32; ++rank) {
        names << QStringLiteral("Channel_OrdinarySequence_%1").arg(rank)
              << QStringLiteral("SamplingTime_OrdinarySequence_%1").arg(rank);
    }
    for (int rank = 1; rank <= 4; ++rank) {
        names << QStringLiteral("Channel_PreemptedSequence_%1").arg(rank)
              << QStringLiteral("SamplingTime_PreemptedSequence_%1").arg(rank);
    }
    // The star admits an empty value, so a setting without a value is no failure here. exactMatch
    // tests the whole text: ADC_CHANNEL_5 passes, while "No Trigger" fails because of its space.
    static const QRegExp token(QStringLiteral("[A-Za-z0-9_]*"));
    for (const QString &name : names) {
        const QString value = Param(name);
        if (!token.exactMatch(value)) {
            // The detail gives the parameter and its value, for example: OrdinaryTriggerSource "No
            // Trigger" is not a C name. Only the first bad value is reported, since the check ends
            // there.
            SetFailureDetail(QStringLiteral("%1 \"%2\" is not a C name").arg(name, value));
            return false;
        }
    }
    return true;
}

bool GenerateCode_ADC::EmitAdcFormOrdinaryConversions(QString &text)
{
    // The wide and the partition-line forms have tables of their own, and another form gets the
    // convert-fail table. The choice reads the same form field that selected the chain, so the
    // nested table fits the surrounding steps.
    const FamilyForm::AdcChain form = Form().adc;
    return FillWhenEnabled(text, QStringLiteral("ordinary_conversions"), QStringLiteral("EnableOrdinaryConversion"),
                           form == FamilyForm::AdcChain::CommonBlockWideSequence ? ordinaryWide()
                           : form == FamilyForm::AdcChain::PartitionLine        ? ordinaryPartLine()
                                                                                : ordinaryFailBlocks());
}

bool GenerateCode_ADC::EmitAdcFormPreemptedConversions(QString &text)
{
    const bool wide = Form().adc == FamilyForm::AdcChain::CommonBlockWideSequence;
    return FillWhenEnabled(text, QStringLiteral("preempt_conversions"), QStringLiteral("EnablePreemptedConversion"),
                           wide ? preemptWide() : preemptFailBlocks());
}

bool GenerateCode_ADC::EmitAdcXeocSyncMode(QString &text)
{
    return RewriteAdcCall(text, QStringLiteral("adc_xeoc_sync_mode_set"), {Param(QStringLiteral("XEOCSyncMode"))});
}

bool GenerateCode_ADC::EmitAdcConvertFailProcessing(QString &text)
{
    // The four sections are alternatives under one parameter. AutoStorageXDData keeps the second
    // and removes the other three. FALSE does not remove them all: it selects the last block,
    // which has its own code.
    static const char *const blocks[][2] = {{"convert_fail_AutoConversionAbort", "AutoConversionAbort"},
                                            {"convert_fail_AutoStorageXDData", "AutoStorageXDData"},
                                            {"convert_fail_AutoConversionFailChannel", "AutoConversionFailChannel"},
                                            {"convert_fail_AutoConversion_Disable", "FALSE"}};
    for (const auto &b : blocks) {
        if (!KeepWhen(text, QLatin1String(b[0]), QStringLiteral("TriggerConversionFailAutoProcessingMode"), QLatin1String(b[1])))
            return false;
    }
    return true;
}

bool GenerateCode_ADC::EmitAdcTcfInterrupt(QString &text)
{
    return KeepWhen(text, QStringLiteral("TCF_interrupt"), QStringLiteral("TriggerConversionFailInterrupt"), kTrue);
}

// Reads OrdinaryConversionOverflowInterrupt, while EmitAdcOverflowInterrupt reads
// OrdinaryOverflowInterrupt and settles another tag, so a chain cannot use one in place of the
// other.
bool GenerateCode_ADC::EmitAdcOccoInterrupt(QString &text)
{
    return KeepWhen(text, QStringLiteral("OCCO_interrupt"), QStringLiteral("OrdinaryConversionOverflowInterrupt"), kTrue);
}

// The page's own setting decides here, and HasDmaRequest is not asked, unlike in
// EmitAdcDmaModeWith.
bool GenerateCode_ADC::EmitAdcDmaModeByParameter(QString &text)
{
    return KeepSectionBareBody(text, QStringLiteral("dma_mode"), Param(QStringLiteral("DMATransferEnable")) == kTrue);
}

// Takes the source from the clock model, so it follows the clock settings and not the ADC page.
// Without a clock view an empty string is passed on.
bool GenerateCode_ADC::EmitAdcClockSelect(QString &text)
{
    const ClockView *clock = PLLConfig();
    return RewriteCall(text, QStringLiteral("crm_adc_clock_select"), QStringLiteral("X"),
                       {clock ? clock->Model().GetADCClockSource() : QString()});
}

// Writes two fields of the common structure from the converter's own page, inside its own
// function; EmitAdcCommonFunction fills such a structure from the separate ADC-Common page.
bool GenerateCode_ADC::EmitAdcCommonStruct(QString &text)
{
    const QString s = QStringLiteral("adc_common_struct");
    return RewriteField(text, s, QStringLiteral("div"), Param(QStringLiteral("ClockPrescaler")), FieldSpaced)
           && RewriteField(text, s, QStringLiteral("tempervintrv_state"), Param(QStringLiteral("TemperatureVINTRV")));
}

bool GenerateCode_ADC::EmitAdcOcceEachConversion(QString &text)
{
    return KeepWhen(text, QStringLiteral("Each_ordinary_channel_conversion_set_OCCE_flag"),
                    QStringLiteral("OrdinaryChannelSetOCCE"), kTrue);
}

// Decides by the DMA request of the converter named in the call, as EmitAdcDmaModeWith does, but
// the section holds a nested one. Without a request the outer section goes and
// OrdinaryDMARequestContinuation has no effect.
bool GenerateCode_ADC::EmitAdcDmaModeWithContinuation(QString &text)
{
    const QString converter = CallArgument(text, QStringLiteral("adc_dma_mode_enable"), QStringLiteral("<a>, X")).trimmed();
    const QString tag = QStringLiteral("dma_mode");
    if (converter.isEmpty() || !SectionBody(text, tag, nullptr))
        return false;
    if (!HasDmaRequest(converter))
        return ReplaceSection(text, tag, false);
    return FillSectionBare(text, tag, [this](QString &body) {
        if (!EmitAdcDmaRequestContinuation(body))
            return false;
        // Added only after the nested section is settled, so that the body ends with this line end
        // whether the continuation is kept or removed.
        body += QLatin1Char('\n');
        return true;
    });
}

bool GenerateCode_ADC::EmitAdcDmaRequestContinuation(QString &text)
{
    return KeepSectionBareBody(text, QStringLiteral("Ordinary_DMA_request_continuation"),
                               Param(QStringLiteral("OrdinaryDMARequestContinuation")) == kTrue);
}

// The section is dropped for DISABLE before the inner step can run, so that step's own DISABLE
// branch, which deletes a single line, matters only to the edge table, where it is called
// directly.
bool GenerateCode_ADC::EmitAdcPreemptTriggerBlockWithEdge(QString &text)
{
    const QString trigger = Param(QStringLiteral("PreemptedTriggerSource"));
    return FillOrRemoveSection(text, QStringLiteral("preempt_conversion_trigger"), trigger != QLatin1String("DISABLE"),
                               [this](QString &body) { return EmitAdcPreemptTriggerWithEdge(body); });
}
