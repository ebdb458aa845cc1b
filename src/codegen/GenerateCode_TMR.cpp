/*
 * Rewrites the body of one timer's init function inside a firmware source template, using the
 * parameters and pins of a single timer instance. An entry method refreshes m_ipPins, usually
 * checks the instance name, and picks a Layout by the family's form. FillFunction then settles the
 * local declarations, writes the pins and runs the layout's chain, an ordered list of member
 * functions that edit the same body text in turn. A step keeps, fills or removes a tagged section,
 * or rewrites the arguments of library calls. The first step that returns false ends the run, so
 * the text may already be partly changed when an entry fails.
 */
#include "codegen/GenerateCode_TMR.h"

#include "text/TemplateText.h"

#include <QPair>

#include <algorithm>

// How a filler handles the declarations and pins of one timer kind before its chain runs.
struct GenerateCode_TMR::Layout {
    // How the pins are written: "[#<suffix> pin]" per signal, one "[#tmr pin]" copied per pin, or
    // that and "[#gpio gmux]" (remap groups).
    enum class Pins { PerSignal, Repeated, RepeatedWithGmux };
    // With PerSignal pins a suffix also selects a pin section. With repeated pins the list only
    // helps to decide whether the GPIO structure and the remap group are needed. For TMR1, suffix
    // "CH1C" gives the signal name "TMR1_CH1C".
    QStringList suffixes;   // signals: the instance name, "_" and the suffix
    Pins pins;
    // Run in list order before the pins and the chain, so these steps see the body while the
    // sections the chain settles are still as the template wrote them. IsUsedWithoutBreakSection
    // searches the text in that state.
    std::vector<Step> declarations;
    // Only a key: ChainSteps turns it into the list of steps. Layout and chain have to agree,
    // because a chain step that writes fields of a structure relies on a declaration step having
    // kept that structure under matching conditions.
    Chain chain;
};

namespace {

using T = GenerateCode_TMR;
using Layout = GenerateCode_TMR::Layout;
using Pins = Layout::Pins;

// These four names serve twice: as the tag of the section that holds the declaration, and as the
// variable name in the field assignments the steps rewrite. A template that renames the variable
// therefore has to rename the tag too.
const QString kInputStruct = QStringLiteral("tmr_input_struct");
const QString kOutputStruct = QStringLiteral("tmr_output_struct");
const QString kIcStruct = QStringLiteral("tmr_ic_init_struct");
const QString kBrkdtStruct = QStringLiteral("tmr_brkdt_struct");
// The values of the "Channel<n>Mode" parameters. The comparison is exact, so a channel with
// another value counts as neither output nor input and both of its settings sections are removed.
const QString kOutput = QStringLiteral("OUTPUT");
const QString kInput = QStringLiteral("INPUT");
// Used in both directions: compared with parameter values, and written into the generated code as
// the argument of the overflow calls.
const QString kTrue = QStringLiteral("TRUE");

const QStringList kFourChannels = {QStringLiteral("CH1"), QStringLiteral("CH2"), QStringLiteral("CH3"),
                                   QStringLiteral("CH4")};
// Has to stay below kFourChannels: namespace-scope objects of one source file are initialized in
// order of definition, and this list is built from that one. It holds CH1 to CH4 followed by EXT.
const QStringList kGeneralSignals = kFourChannels + QStringList{QStringLiteral("EXT")};
const QStringList kAdvancedSignals = {QStringLiteral("CH1"), QStringLiteral("CH1C"), QStringLiteral("CH2"),
                                      QStringLiteral("CH2C"), QStringLiteral("CH3"), QStringLiteral("CH3C"),
                                      QStringLiteral("CH4"), QStringLiteral("EXT"), QStringLiteral("BRK")};
const QStringList kAdvancedCh4cSignals = {QStringLiteral("CH1"),  QStringLiteral("CH1C"), QStringLiteral("CH2"),
                                          QStringLiteral("CH2C"), QStringLiteral("CH3"),  QStringLiteral("CH3C"),
                                          QStringLiteral("CH4"),  QStringLiteral("CH4C"), QStringLiteral("EXT"),
                                          QStringLiteral("BRK")};
const QStringList kTwoChannelBreakSignals = {QStringLiteral("CH1"), QStringLiteral("CH1C"), QStringLiteral("CH2"),
                                             QStringLiteral("CH2C"), QStringLiteral("BRK")};
const QStringList kOneChannelBreakSignals = {QStringLiteral("CH1"), QStringLiteral("CH1C"), QStringLiteral("BRK")};

// The structures an advanced timer with a break input declares.
const std::vector<T::Step> &AdvancedDeclarations()
{
    // A function-local static, built on the first call. Layouts that take these steps copy the
    // vector into themselves, so one list serves several layouts without their sharing storage.
    static const std::vector<T::Step> steps = {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct,
                                               &T::EmitTmrIcInitStruct, &T::EmitTmrBrkdtStruct};
    return steps;
}

const Layout &advancedCh5PerPin()
{
    // Differs from AdvancedDeclarations only in the output structure step, which is the one
    // written with channel 5 in mind. The chain brings in the channel 5 output section and the
    // output enable test over five channels.
    static const Layout l{kAdvancedSignals, Pins::PerSignal,
                          {&T::EmitTmrInputStruct, &T::EmitTmrOutputStructCh5, &T::EmitTmrIcInitStruct,
                           &T::EmitTmrBrkdtStruct},
                          T::Chain::Advanced};
    return l;
}

// TMR1 and TMR8 of the C68x: one "[#tmr pin]" copied per pin of the timer; TMR8 has no fifth
// channel.
const Layout &c68xAdvancedRepeated(bool fifthChannel)
{
    // Takes its declarations from the per-pin layout, so a change there also reaches this
    // repeated-pin one. Only the way pins are written differs between the two.
    static const Layout tmr1{kAdvancedSignals, Pins::Repeated, advancedCh5PerPin().declarations, T::Chain::Advanced};
    static const Layout tmr8{kAdvancedSignals, Pins::Repeated, AdvancedDeclarations(), T::Chain::AdvancedNoCh5};
    return fifthChannel ? tmr1 : tmr8;
}

// TMR1 of the C611/C615 (with CH4C) and of the C618/V618.
const Layout &advancedFormPerPin(T::Chain chain)
{
    // The reference is read only while the two statics below are built. After the first call both
    // layouts hold their own copies of the steps.
    const std::vector<T::Step> &decl = AdvancedDeclarations();
    static const Layout ch4c{kAdvancedCh4cSignals, Pins::PerSignal, decl, T::Chain::AdvancedCh4c};
    static const Layout filter{kAdvancedSignals, Pins::PerSignal, decl, T::Chain::AdvancedBreakFilter};
    // Any chain other than AdvancedCh4c gets the break filter layout, with no error. A further
    // chain served by this function needs its own layout and its own test here.
    return chain == T::Chain::AdvancedCh4c ? ch4c : filter;
}

const Layout &generalPerPin(T::Chain chain)
{
    // Has to come first: the layouts below copy its suffixes and declarations. The input-capture
    // step is the variant that goes through KeepOrRemoveSection, not the bare form.
    static const Layout general{kGeneralSignals, Pins::PerSignal,
                                {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct, &T::EmitTmrIcInitStructKeepBlankLines},
                                T::Chain::General};
    static const Layout tmr2{general.suffixes, Pins::PerSignal, general.declarations, T::Chain::Tmr2};
    static const Layout plus{general.suffixes, Pins::PerSignal, general.declarations, T::Chain::GeneralPlus};
    // Without EXT, in step with the Tmr5 chain, which leaves out the external trigger input and
    // external clock mode B steps.
    static const Layout tmr5{kFourChannels, Pins::PerSignal, general.declarations, T::Chain::Tmr5};
    static const Layout ownDma{general.suffixes, Pins::PerSignal, general.declarations, T::Chain::GeneralOwnDma};
    // A chain that is not listed falls back to the General layout, and its own steps would then
    // never run. A new general chain needs a case here as well as one in ChainSteps.
    switch (chain) {
    case T::Chain::Tmr2: return tmr2;
    case T::Chain::GeneralPlus: return plus;
    case T::Chain::Tmr5: return tmr5;
    case T::Chain::GeneralOwnDma: return ownDma;
    default: return general;
    }
}

const Layout &twoChannelBreakPerPin()
{
    // The input structure step is the one that also counts encoder mode, because the TwoChannel
    // chain contains the encoder step and that step fills tmr_input_struct even when no channel is
    // set as an input.
    static const Layout l{kTwoChannelBreakSignals, Pins::PerSignal,
                          {&T::EmitTmr2ChInputStructWithEncoder, &T::EmitTmr2ChOutputStruct, &T::EmitTmrIcInitStruct,
                           &T::EmitTmrBrkdtStruct},
                          T::Chain::TwoChannel};
    return l;
}

// The switch-select form (C610): TMR1 without CH4C, TMR15 without CH2C, TMR14 with one channel;
// the one-channel layout is the C620 TMR13 and TMR14 too.
const Layout &switchSelectPerPin(T::Chain chain)
{
    static const Layout advanced{kAdvancedSignals, Pins::PerSignal,
                                 AdvancedDeclarations(),
                                 T::Chain::AdvancedSwitchSelect};
    // Pairs the input structure step that ignores encoder mode with the chain that has no encoder
    // step. If the encoder step were added to this chain, the declaration step would have to
    // change with it.
    static const Layout twoChannel{{QStringLiteral("CH1"), QStringLiteral("CH1C"), QStringLiteral("CH2"),
                                    QStringLiteral("BRK")},
                                   Pins::PerSignal,
                                   {&T::EmitTmr2ChInputStruct, &T::EmitTmr2ChOutputStruct, &T::EmitTmrIcInitStruct,
                                    &T::EmitTmrBrkdtStruct},
                                   T::Chain::TwoChannelNoEncoder};
    // One layout for two timers: its channel 1 input step writes a remap only when the instance is
    // TMR14, so a TMR13 passes through the same chain without one.
    static const Layout oneChannel{{QStringLiteral("CH1")}, Pins::PerSignal,
                                   {&T::EmitTmrInputStructCh1, &T::EmitTmrOutputStructCh1KeepBlankLines},
                                   T::Chain::SingleChannelInputRemap};
    switch (chain) {
    case T::Chain::TwoChannelNoEncoder: return twoChannel;
    case T::Chain::SingleChannelInputRemap: return oneChannel;
    default: return advanced;
    }
}

const Layout &oneChannelBreakPerPin()
{
    // No input-capture structure here: only the PWM input step fills tmr_ic_init_struct, and the
    // single-channel chains do not contain that step.
    static const Layout l{kOneChannelBreakSignals, Pins::PerSignal,
                          {&T::EmitTmrInputStructCh1, &T::EmitTmrOutputStructCh1, &T::EmitTmrBrkdtStruct},
                          T::Chain::SingleChannelBreak};
    return l;
}

// The break-source form (D240/D244).
const Layout &advancedBreak2PerPin()
{
    // The widest layout: CH4C and a second break input in the pins, six output channels in the
    // chain, and three break structures in the declarations. The two extra break structures have
    // conditions of their own, separate from the one for tmr_brkdt_struct.
    static const Layout l{{QStringLiteral("CH1"), QStringLiteral("CH1C"), QStringLiteral("CH2"), QStringLiteral("CH2C"),
                           QStringLiteral("CH3"), QStringLiteral("CH3C"), QStringLiteral("CH4"), QStringLiteral("CH4C"),
                           QStringLiteral("EXT"), QStringLiteral("BRK"), QStringLiteral("BRK2")},
                          Pins::PerSignal,
                          {&T::EmitTmrInputStruct, &T::EmitTmrOutputStructCh1To6, &T::EmitTmrIcInitStruct,
                           &T::EmitTmrBrk2Struct, &T::EmitTmrBrkdtStruct, &T::EmitTmrBrkinStructBreak2},
                          T::Chain::AdvancedBreak2};
    return l;
}

const Layout &generalBlankingPerPin()
{
    // The blanking structure is declared when one of the four channels has blanking enabled. The
    // matching chain uses the input steps with blanking, which fill that structure inside the
    // channel sections.
    static const Layout l{kGeneralSignals, Pins::PerSignal,
                          {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct, &T::EmitTmrIcInitStruct,
                           &T::EmitTmrBlkInitStruct},
                          T::Chain::GeneralBlanking};
    return l;
}

const Layout &twoChannelBreakSourcesPerPin()
{
    // The break source structure belongs with the chain's break step that also settles the source
    // blocks. The plain two-channel layout has neither of them.
    static const Layout l{kTwoChannelBreakSignals, Pins::PerSignal,
                          {&T::EmitTmr2ChInputStructWithEncoder, &T::EmitTmr2ChOutputStruct, &T::EmitTmrIcInitStruct,
                           &T::EmitTmrBrkdtStructDropBlankLines, &T::EmitTmrBrkinStruct},
                          T::Chain::TwoChannelBreakSources};
    return l;
}

const Layout &oneChannelBreakSourcesPerPin()
{
    static const Layout l{kOneChannelBreakSignals, Pins::PerSignal,
                          {&T::EmitTmrInputStructCh1, &T::EmitTmrOutputStructCh1, &T::EmitTmrBrkdtStructDropBlankLines,
                           &T::EmitTmrBrkinStruct},
                          T::Chain::SingleChannelBreakSources};
    return l;
}

const Layout &advancedRepeated(T::Chain chain)
{
    const std::vector<T::Step> &decl = AdvancedDeclarations();
    // Both layouts share signals, pins and declarations. They differ in the chain alone: the
    // Select one rewrites the source of the output switch and also passes the break input filter
    // on.
    static const Layout plain{kAdvancedSignals, Pins::RepeatedWithGmux, decl, T::Chain::AdvancedNoCh5};
    static const Layout select{kAdvancedSignals, Pins::RepeatedWithGmux, decl, T::Chain::AdvancedNoCh5Select};
    return chain == T::Chain::AdvancedNoCh5Select ? select : plain;
}

const Layout &generalRepeated(T::Chain chain)
{
    // TMR3/TMR4 and the C574/RX574 TMR2 remove the blank lines after the input-capture
    // declaration together with it; the shared TMR2 in plus mode and TMR5 keep the one blank line
    // that follows it (their templates' layout).
    static const std::vector<T::Step> decl = {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct,
                                              &T::EmitTmrIcInitStruct};
    static const std::vector<T::Step> declBlankLineKept = {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct,
                                                           &T::EmitTmrIcInitStructKeepBlankLines};
    // GeneralPlusSelect uses the bare declaration list although it runs the plus mode step. Plain
    // GeneralPlus and Tmr5 use the other list. The choice follows the blank lines of the template,
    // not the plus mode itself.
    static const Layout general{kGeneralSignals, Pins::RepeatedWithGmux, decl, T::Chain::General};
    static const Layout plus{kGeneralSignals, Pins::RepeatedWithGmux, declBlankLineKept, T::Chain::GeneralPlus};
    static const Layout select{kGeneralSignals, Pins::RepeatedWithGmux, decl, T::Chain::GeneralSelect};
    static const Layout plusSelect{kGeneralSignals, Pins::RepeatedWithGmux, decl, T::Chain::GeneralPlusSelect};
    static const Layout tmr5{kFourChannels, Pins::RepeatedWithGmux, declBlankLineKept, T::Chain::Tmr5};
    switch (chain) {
    case T::Chain::GeneralPlus: return plus;
    case T::Chain::GeneralSelect: return select;
    case T::Chain::GeneralPlusSelect: return plusSelect;
    case T::Chain::Tmr5: return tmr5;
    default: return general;
    }
}

const Layout &twoChannelRepeated()
{
    // The plain two-channel input step is enough: the TwoChannelNoBreak chain has no encoder step,
    // so encoder mode cannot need tmr_input_struct here.
    static const Layout l{{QStringLiteral("CH1"), QStringLiteral("CH2")}, Pins::RepeatedWithGmux,
                          {&T::EmitTmr2ChInputStruct, &T::EmitTmr2ChOutputStruct, &T::EmitTmrIcInitStruct},
                          T::Chain::TwoChannelNoBreak};
    return l;
}

const Layout &oneChannelRepeated()
{
    static const Layout l{{QStringLiteral("CH1")}, Pins::RepeatedWithGmux, {&T::EmitTmrInputStructCh1, &T::EmitTmrOutputStructCh1},
                          T::Chain::SingleChannel};
    return l;
}

// The input-remap form (C650/C652): one "[#tmr pin]" copied per pin, no remap group.
const Layout &inputRemapsLayout(T::Chain chain)
{
    // Shared by TMR2, TMR3 and TMR5 of this form. TMR5 takes the same declarations but only the
    // four channel signals; its own EXT pin, if it has one, is added from m_ipPins in
    // FillFunction.
    static const std::vector<T::Step> general = {&T::EmitTmrInputStruct, &T::EmitTmrOutputStruct,
                                                 &T::EmitTmrIcInitStructKeepBlankLines};
    static const Layout advanced{kAdvancedSignals, Pins::Repeated,
                                 AdvancedDeclarations(),
                                 T::Chain::Advanced};
    static const Layout tmr2{kGeneralSignals, Pins::Repeated, general, T::Chain::Tmr2Is1};
    static const Layout tmr3{kGeneralSignals, Pins::Repeated, general, T::Chain::General};
    static const Layout tmr5{kFourChannels, Pins::Repeated, general, T::Chain::Tmr5Remap};
    static const Layout twoChannel{{QStringLiteral("CH1"), QStringLiteral("CH2")}, Pins::Repeated,
                                   {&T::EmitTmr2ChInputStruct, &T::EmitTmr2ChOutputStruct, &T::EmitTmrIcInitStruct},
                                   T::Chain::TwoChannelNoBreak};
    static const Layout oneChannel{{QStringLiteral("CH1")}, Pins::Repeated,
                                   {&T::EmitTmrInputStructCh1, &T::EmitTmrOutputStructCh1}, T::Chain::SingleChannel};
    // The default returns the advanced layout, the one EmitTmrAdvancedFunction asks for. A general
    // or small timer whose chain has no case would therefore be treated as an advanced timer.
    switch (chain) {
    case T::Chain::Tmr2Is1: return tmr2;
    case T::Chain::General: return tmr3;
    case T::Chain::Tmr5Remap: return tmr5;
    case T::Chain::TwoChannelNoBreak: return twoChannel;
    case T::Chain::SingleChannel: return oneChannel;
    default: return advanced;
    }
}

// The structure fields an output channel step writes, with the parameter names before the channel
// number.
struct OutputField {
    // The pair is used in two ways. Channel steps append the channel number to param, so "OCMode_"
    // becomes "OCMode_2" for channel 2. The break tables store the whole parameter name and append
    // nothing.
    const char *field;
    const char *param;
};

// Gives the fields by form: three for Basic, the idle state on top for Idle, and the complementary
// output's state, polarity and idle state as well for Complementary. An unlisted form falls back
// to the three basic fields.
const std::vector<OutputField> &outputFields(T::OutputForm form)
{
    static const std::vector<OutputField> basic = {
        {"oc_mode", "OCMode_"}, {"oc_output_state", "OCState_"}, {"oc_polarity", "OCPolarity_"}};
    static const std::vector<OutputField> idle = {{"oc_mode", "OCMode_"}, {"oc_output_state", "OCState_"},
                                                  {"oc_polarity", "OCPolarity_"}, {"oc_idle_state", "OCIdleState_"}};
    static const std::vector<OutputField> complementary = {
        {"oc_mode", "OCMode_"},           {"oc_output_state", "OCState_"},     {"occ_output_state", "OCCState_"},
        {"oc_polarity", "OCPolarity_"},   {"occ_polarity", "OCCPolarity_"},   {"oc_idle_state", "OCIdleState_"},
        {"occ_idle_state", "OCCIdleState_"}};
    switch (form) {
    case T::OutputForm::Idle: return idle;
    case T::OutputForm::Complementary: return complementary;
    default: return basic;
    }
}

// The DMA request sections by kind: tag and the request name's suffix after "<instance>_".
struct DmaSection {
    // The kind is what the DMA steps ask for, the tag is the section in the template, and the
    // suffix is what HasIPDMARequest is given. Kind "c1" thus keeps section "dma_c1" when the
    // timer has its "CH1" request.
    const char *kind;
    const char *tag;
    const char *suffix;
};

const DmaSection kDmaSections[] = {
    {"overflow", "dma_overflow", "OVERFLOW"}, {"c1", "dma_c1", "CH1"}, {"c2", "dma_c2", "CH2"},
    {"c3", "dma_c3", "CH3"},                  {"c4", "dma_c4", "CH4"}, {"hall", "dma_hall", "HALL"},
    {"trigger", "dma_trigger", "TRIG"},
};

// Builds tags such as "channel 2 output settings" or "channel 4 input remap". The wording has to
// match the template character for character, since the section is found by this text.
QString channelTag(const char *what, int channel)
{
    return QStringLiteral("channel %1 %2").arg(channel).arg(QLatin1String(what));
}

} // namespace

// ---- helpers ----------------------------------------------------------------------------------------

bool GenerateCode_TMR::IsOn(const QString &name) const
{
    // On means present and not exactly "FALSE". An empty value is off, while "ENABLE" or even
    // "false" is on. IsTrue is the stricter test, so exchanging the two changes which sections
    // stay.
    const QString value = Param(name);
    return !value.isEmpty() && value != QLatin1String("FALSE");
}

bool GenerateCode_TMR::IsTrue(const QString &name) const
{
    // Exact: "true" or "True" does not select.
    return Param(name) == kTrue;
}

// Looks at "Channel1Mode" up to "Channel<channels>Mode". The count limits the search: with
// channels 2, an output on channel 3 is not seen, which is right for a template that has no such
// channel.
bool GenerateCode_TMR::AnyChannelMode(const QString &mode, int channels) const
{
    for (int n = 1; n <= channels; ++n) {
        if (Param(QStringLiteral("Channel%1Mode").arg(n)) == mode)
            return true;
    }
    return false;
}

// For options where a chosen value means yes. Because the test is IsOn, a missing parameter
// removes the section.
bool GenerateCode_TMR::KeepWhenOn(QString &text, const QString &tag, const QString &param)
{
    return ReplaceSection(text, tag, IsOn(param));
}

// Each entry is a call name with its new arguments after the timer. When a later call is missing,
// the earlier ones have already been rewritten in the text.
bool GenerateCode_TMR::RewriteTimerCalls(QString &text, const QList<QPair<QString, QStringList>> &calls)
{
    // The timer argument stays as the template wrote it; the first call missing ends the step.
    for (const auto &call : calls) {
        // The shape has one X for each value: two values, as for tmr_base_init, give "<a>, X, X".
        // The number of values in the list must therefore equal the number of arguments after the
        // timer in the template.
        QString shape = QStringLiteral("<a>");
        for (int i = 0; i < call.second.size(); ++i)
            shape += QStringLiteral(", X");
        if (!RewriteCall(text, call.first, shape, call.second))
            return false;
    }
    return true;
}

// ---- entries and fillers ------------------------------------------------------------------------------

bool GenerateCode_TMR::FillFunction(QString &text, const Layout &layout, bool collapseBlankLines)
{
    // Collects the names that decide whether the body needs a GPIO structure at all. A timer set
    // up without pins should not be left with an unused variable.
    QStringList signalNames;
    for (const QString &suffix : layout.suffixes)
        signalNames << m_instanceName + QLatin1Char('_') + suffix;
    // A repeated pin section writes a block for every pin of the timer (TMR5's EXT pin beside the
    // four channels): the pin structure is declared for any of them.
    if (layout.pins != Pins::PerSignal)
        for (const PinConfigRecord *pin : qAsConst(m_ipPins))
            signalNames << pin->signalName;
    // Works on the function's own section, so a tag that other timers use as well is looked up in
    // this timer's text only. The order inside is GPIO declarations, timer declarations, pins,
    // chain, and blank lines last.
    return FillFunctionSection(text, [&](QString &body) {
        if (!ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_init_struct"), false)
            || !ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_default_para_init"), true))
            return false;
        // A failing declaration ends the fill before pins or chain have changed anything.
        for (Step declaration : layout.declarations) {
            if (!(this->*declaration)(body))
                return false;
        }
        // Starts as false so that a Pins value without a case fails the fill and does not silently
        // leave the pin sections unwritten.
        bool pins = false;
        switch (layout.pins) {
        case Pins::PerSignal: pins = ReplaceInstancePinSections(body, layout.suffixes, false); break;
        case Pins::Repeated: pins = EmitTmrPins(body); break;
        case Pins::RepeatedWithGmux: pins = EmitTmrPins(body) && ReplaceGpioGmuxSection(signalNames, body); break;
        }
        if (!pins)
            return false;
        // Blank lines are removed only after the chain has run, because removing sections is what
        // can leave gaps next to the braces. The general collapsing of blank lines is optional;
        // only the shared TMR1/TMR8 entry asks for it.
        return RunChain(layout.chain, body) && RemoveBlankLinesBeforeBrace(body) && RemoveBlankLinesAfterOpenBrace(body)
               && (!collapseBlankLines || RemoveExtraBlankLines(body));
    });
}

// The short path for timers without channels: it runs the Basic chain alone and skips the blank
// line clean-up that ends FillFunction.
bool GenerateCode_TMR::FillBasicFunction(QString &text)
{
    // Basic timers have no pins and no local structures.
    return FillFunctionSection(text, [this](QString &body) { return RunChain(Chain::Basic, body); });
}

// The pins are refreshed before the name test, as in the other entries, because the pin steps read
// m_ipPins and not m_pinList. A wrong instance name returns false with the text untouched.
bool GenerateCode_TMR::EmitTmr1Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (m_instanceName != QLatin1String("TMR1"))
        return false;
    // The form of the family decides which template shape to expect. A form without a case gets
    // the per-pin layout with five channels.
    switch (Form().timers) {
    case FamilyForm::TimerForm::BreakSources: return EmitTmr1Ch1To6Section(text);
    case FamilyForm::TimerForm::Ch4cOwnSteps: return FillFunction(text, advancedFormPerPin(Chain::AdvancedCh4c));
    case FamilyForm::TimerForm::BreakFilter: return FillFunction(text, advancedFormPerPin(Chain::AdvancedBreakFilter));
    case FamilyForm::TimerForm::SwitchSelect: return FillFunction(text, switchSelectPerPin(Chain::AdvancedSwitchSelect));
    default: return FillFunction(text, advancedCh5PerPin());
    }
}

// Neither refreshes m_ipPins nor checks the instance name. EmitTmr1Function does both before it
// calls this, and a direct call would work with whatever pins were set last.
bool GenerateCode_TMR::EmitTmr1Ch1To6Section(QString &text)
{
    return FillFunction(text, advancedBreak2PerPin());
}

// Like the TMR1 section for break sources, this relies on its caller, EmitTmr3Tmr4Function, for
// the current pins and for the name check.
bool GenerateCode_TMR::EmitTmr3Tmr4BlankingSection(QString &text)
{
    return FillFunction(text, generalBlankingPerPin());
}

bool GenerateCode_TMR::EmitTmr9Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("TMR9") && FillFunction(text, twoChannelBreakSourcesPerPin());
}

bool GenerateCode_TMR::EmitTmr10Tmr11Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR10") || m_instanceName == QLatin1String("TMR11"))
           && FillFunction(text, oneChannelBreakSourcesPerPin());
}

// The two timers share a template body shape but not a chain: TMR1 runs the five-channel chain,
// and TMR8 the one without channel 5. Both collapse extra blank lines at the end.
bool GenerateCode_TMR::EmitTmr1Tmr8Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    // TMR1 has the fifth channel and the break input filter; TMR8 has neither.
    if (m_instanceName == QLatin1String("TMR1"))
        return FillFunction(text, c68xAdvancedRepeated(true), true);
    return m_instanceName == QLatin1String("TMR8") && FillFunction(text, c68xAdvancedRepeated(false), true);
}

bool GenerateCode_TMR::EmitTmrAdvancedFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList served = {QStringLiteral("TMR1"), QStringLiteral("TMR8"), QStringLiteral("TMR20")};
    return served.contains(m_instanceName) && FillFunction(text, inputRemapsLayout(Chain::Advanced));
}

// The family's input remap form takes precedence. It selects repeated pins and the chain that also
// settles the IS1 input; otherwise the per-pin Tmr2 chain runs with its own sub-mode input step.
bool GenerateCode_TMR::EmitTmr2Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (m_instanceName != QLatin1String("TMR2"))
        return false;
    return FillFunction(text, InputRemaps() ? inputRemapsLayout(Chain::Tmr2Is1) : generalPerPin(Chain::Tmr2));
}

bool GenerateCode_TMR::EmitTmr2PlusFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("TMR2") && FillFunction(text, generalPerPin(Chain::GeneralPlus));
}

bool GenerateCode_TMR::EmitTmr2Tmr5Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR2") || m_instanceName == QLatin1String("TMR5"))
           && FillFunction(text, generalPerPin(Chain::GeneralPlus));
}

// InputRemaps is tested before the form's timer kind, so on a family with input remaps the switch
// below is not reached.
bool GenerateCode_TMR::EmitTmr3Tmr4Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (m_instanceName != QLatin1String("TMR3") && m_instanceName != QLatin1String("TMR4"))
        return false;
    if (InputRemaps())
        return FillFunction(text, inputRemapsLayout(Chain::General));
    // Two forms share the chain with its own DMA step and a selectable output switch source. A
    // form not listed gets the General chain, whose DMA step looks for channel 2 on both timers.
    switch (Form().timers) {
    case FamilyForm::TimerForm::BreakSources: return EmitTmr3Tmr4BlankingSection(text);
    case FamilyForm::TimerForm::Ch4cOwnSteps:
    case FamilyForm::TimerForm::SwitchSelect: return FillFunction(text, generalPerPin(Chain::GeneralOwnDma));
    default: return FillFunction(text, generalPerPin(Chain::General));
    }
}

// The remap form has no break input on these timers, so it gets CH1 and CH2 only. The other form
// gets the complementary signals and BRK, with the break and encoder steps in its chain.
bool GenerateCode_TMR::EmitTmr9Tmr12(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR9") || m_instanceName == QLatin1String("TMR12"))
           && FillFunction(text, InputRemaps() ? inputRemapsLayout(Chain::TwoChannelNoBreak) : twoChannelBreakPerPin());
}

// Membership of the list is tested first, and the layout is chosen only for a served timer. For
// any other name the method returns false and the text stays as it was.
bool GenerateCode_TMR::EmitTmr10To14(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    static const QStringList served = {QStringLiteral("TMR10"), QStringLiteral("TMR11"), QStringLiteral("TMR13"),
                                       QStringLiteral("TMR14")};
    return served.contains(m_instanceName)
           && FillFunction(text, InputRemaps() ? inputRemapsLayout(Chain::SingleChannel) : oneChannelBreakPerPin());
}

// On the switch-select form this timer has no CH2C signal and no encoder step; elsewhere it uses
// the layout with both.
bool GenerateCode_TMR::EmitTmr15Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    const bool switchSelect = Form().timers == FamilyForm::TimerForm::SwitchSelect;
    return m_instanceName == QLatin1String("TMR15")
           && FillFunction(text, switchSelect ? switchSelectPerPin(Chain::TwoChannelNoEncoder) : twoChannelBreakPerPin());
}

bool GenerateCode_TMR::EmitTmr14Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("TMR14") && FillFunction(text, switchSelectPerPin(Chain::SingleChannelInputRemap));
}

bool GenerateCode_TMR::EmitTmr13Tmr14Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR13") || m_instanceName == QLatin1String("TMR14"))
           && FillFunction(text, switchSelectPerPin(Chain::SingleChannelInputRemap));
}

// Keeps or removes the whole "tmr14 function" block by m_enabled and does not fill it. No pins are
// needed, so m_ipPins is left as it is.
bool GenerateCode_TMR::EmitTmr14FunctionBlock(QString &text)
{
    return m_instanceName == QLatin1String("TMR14") && ReplaceSection(text, QStringLiteral("tmr14 function"), m_enabled);
}

bool GenerateCode_TMR::EmitTmr16Tmr17Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR16") || m_instanceName == QLatin1String("TMR17"))
           && FillFunction(text, oneChannelBreakPerPin());
}

bool GenerateCode_TMR::EmitTmr6Tmr7(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return (m_instanceName == QLatin1String("TMR6") || m_instanceName == QLatin1String("TMR7"))
           && FillBasicFunction(text);
}

bool GenerateCode_TMR::EmitTmr6(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return m_instanceName == QLatin1String("TMR6") && FillBasicFunction(text);
}

// Makes no check of the instance name: it fills whichever timer this object stands for. The caller
// therefore has to pair the entry with a template section of an advanced timer.
bool GenerateCode_TMR::EmitTmrFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillFunction(text, advancedRepeated(Form().timerSwitchSelect ? Chain::AdvancedNoCh5Select : Chain::AdvancedNoCh5));
}

bool GenerateCode_TMR::EmitTmrGeneralPlusFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillFunction(text, generalRepeated(Form().timerSwitchSelect ? Chain::GeneralPlusSelect : Chain::GeneralPlus));
}

bool GenerateCode_TMR::EmitTmrGeneralFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillFunction(text, generalRepeated(Form().timerSwitchSelect ? Chain::GeneralSelect : Chain::General));
}

// The name is checked on the input remap path only; there the layout has repeated pins without a
// remap group, and the chain includes the channel 4 remap.
bool GenerateCode_TMR::EmitTmr5Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (InputRemaps())
        return m_instanceName == QLatin1String("TMR5") && FillFunction(text, inputRemapsLayout(Chain::Tmr5Remap));
    // The multiplexer form has a pin section per channel, the remap form one repeated pin section.
    const bool perPin = Form().pins == FamilyForm::PinRouting::Multiplexer;
    return FillFunction(text, perPin ? generalPerPin(Chain::Tmr5) : generalRepeated(Chain::Tmr5));
}

bool GenerateCode_TMR::EmitTmr2Ch(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillFunction(text, twoChannelRepeated());
}

bool GenerateCode_TMR::EmitTmrSingleChannelFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillFunction(text, oneChannelRepeated());
}

bool GenerateCode_TMR::EmitTmrPins(QString &text)
{
    // Each copy names its pin by the signal without the timer ("CH1", "BRK").
    return ReplacePinSectionPerPin(text, QStringLiteral("tmr"), m_ipPins, QStringLiteral("tmr"),
                                   [this](const PinConfigRecord *pin) {
                                       // The upper-case copy is needed because the prefix is
                                       // removed with case considered. For instance TMR3, signal
                                       // "tmr3_ch1" becomes "TMR3_CH1" and then "CH1". A signal
                                       // without the prefix keeps its full upper-case name.
                                       QString name = pin->signalName.toUpper();
                                       return name.remove(m_instanceName + QLatin1Char('_'));
                                   });
}

// ---- chains ---------------------------------------------------------------------------------------------

const std::vector<GenerateCode_TMR::Step> &GenerateCode_TMR::ChainSteps(Chain chain)
{
    // Stages in the one order every chain follows; a chain only leaves stages out.
    static const std::vector<Step> basic = {&T::EmitTmrOneCycleMode, &T::EmitTmrOverflowEvent, &T::EmitTmrBasicBaseInit,
                                            &T::EmitTmrBasicPrimaryMode, &T::EmitTmrDmaOverflow};
    // These steps set up a trigger input whose channel is not itself an input. They work on
    // separate sections from the channel input steps, and both kinds fill tmr_input_struct.
    static const std::vector<Step> subModeInputs = {&T::EmitTmrSubModeInputC1inc, &T::EmitTmrSubModeInputC1df1,
                                                    &T::EmitTmrSubModeInputC2df2};
    static const std::vector<Step> fourInputs = {&T::EmitTmrChannel1InputSettings, &T::EmitTmrChannel2InputSettings,
                                                 &T::EmitTmrChannel3InputSettings, &T::EmitTmrChannel4InputSettings};
    static const std::vector<Step> fourOutputs = {&T::EmitTmrChannel1OutputSettings, &T::EmitTmrChannel2OutputSettings,
                                                  &T::EmitTmrChannel3Output, &T::EmitTmrChannel4OutputSettingsIdle};
    static const std::vector<Step> fourComplementary = {
        &T::EmitTmrChannel1OutputSettingsComplementary, &T::EmitTmrChannel2OutputSettingsComplementary,
        &T::EmitTmrChannel3OutputComplementary, &T::EmitTmrChannel4OutputSettingsComplementary};
    static const std::vector<Step> multiChannel = {&T::EmitTmrEncoderMode, &T::EmitTmrPwmInputCh1Ch2, &T::EmitTmrHallMode};
    // Concatenates copies of the parts in the order given. Parts may be empty, which is how
    // optional stages such as plus mode or the EXT steps drop out.
    auto join = [](std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> steps;
        for (const auto &part : parts)
            steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    };
    static const std::vector<Step> plainSwitch = {&T::EmitTmrChannelOutputSwitchNoSelect};
    // Builds a chain for a timer without break or complementary outputs. The ext flag adds two
    // steps at separate places, the EXT trigger input and external clock mode B, so both come and
    // go together. The synchronization step runs ahead of the hall step, while the hall section
    // still holds its primary-mode call.
    auto general = [&](Step subModeInput, std::vector<Step> beforeBase, bool ext, const std::vector<Step> &inputs,
                       const std::vector<Step> &outputControl, Step dma = &T::EmitTmrDmaRequestsNoHall) {
        return join({{&T::EmitTmrSubMode, subModeInput, &T::EmitTmrEnableXor, &T::EmitTmrOneCycleMode,
                      &T::EmitTmrOverflowEvent},
                     beforeBase,
                     {&T::EmitTmrBaseInit, &T::EmitTmrSyncModes},
                     ext ? std::vector<Step>{&T::EmitTmrSubModeInputExt} : std::vector<Step>{},
                     subModeInputs,
                     ext ? std::vector<Step>{&T::EmitTmrExternalClockModeB} : std::vector<Step>{},
                     inputs, fourOutputs, outputControl,
                     multiChannel,
                     {dma, &T::EmitTmrCounterEnable}});
    };
    // The advanced chain: the sync step, then from the fifth channel on, the output control steps.
    auto advanced = [&](Step sync, const std::vector<Step> &control) {
        // Builds a chain with repetition counter, buffered channel control and complementary
        // outputs. The sync step is a parameter because one chain also sets a second primary mode.
        // What varies with channel count, break inputs and output switch is passed in as control.
        return join({{&T::EmitTmrSubMode, &T::EmitTmrSubModeInput, &T::EmitTmrEnableXor, &T::EmitTmrOneCycleMode,
                      &T::EmitTmrChannelControlRefresh, &T::EmitTmrChannelBuffer, &T::EmitTmrOverflowEvent,
                      &T::EmitTmrBaseInitRepetition, sync, &T::EmitTmrSubModeInputExt},
                     subModeInputs,
                     {&T::EmitTmrExternalClockModeB},
                     fourInputs, fourComplementary, control,
                     multiChannel,
                     {&T::EmitTmrDmaRequests, &T::EmitTmrCounterEnable}});
    };
    static const std::vector<Step> blankingInputs = {
        &T::EmitTmrChannel1InputSettingsBlanking, &T::EmitTmrChannel2InputSettingsBlanking,
        &T::EmitTmrChannel3InputSettingsBlanking, &T::EmitTmrChannel4InputSettingsBlanking};
    static const std::vector<Step> generalChain = general(&T::EmitTmrSubModeInput, {}, true, fourInputs, plainSwitch);
    static const std::vector<Step> generalPlus =
        general(&T::EmitTmrSubModeInput, {&T::EmitTmrPlusMode}, true, fourInputs, plainSwitch);
    static const std::vector<Step> selectSwitch = {&T::EmitTmrChannelOutputSwitch};
    static const std::vector<Step> generalSelect = general(&T::EmitTmrSubModeInput, {}, true, fourInputs, selectSwitch);
    static const std::vector<Step> generalPlusSelect =
        general(&T::EmitTmrSubModeInput, {&T::EmitTmrPlusMode}, true, fourInputs, selectSwitch);
    static const std::vector<Step> tmr2 = general(&T::EmitTmr2SubModeInput, {&T::EmitTmrPlusMode}, true, fourInputs, plainSwitch);
    // Puts the channel 4 multiplexer step ahead of the general chain. No EXT steps and no output
    // switch steps are included, in line with a layout that lists only the four channel signals.
    static const std::vector<Step> tmr5 =
        join({{&T::EmitTmr5Ch4Gmux}, general(&T::EmitTmrSubModeInput, {&T::EmitTmrPlusMode}, false, fourInputs, {})});
    static const std::vector<Step> tmr2Is1 =
        general(&T::EmitTmrSubModeInputIs1, {&T::EmitTmrPlusMode}, true, fourInputs, plainSwitch);
    // Same as the general chain without EXT, except that the channel 4 input step also settles the
    // remap nested in that channel's section.
    static const std::vector<Step> tmr5Remap =
        general(&T::EmitTmrSubModeInput, {&T::EmitTmrPlusMode}, false,
                {&T::EmitTmrChannel1InputSettings, &T::EmitTmrChannel2InputSettings,
                 &T::EmitTmrChannel3InputSettings, &T::EmitTmrChannel4InputSettingsRemap},
                {});
    static const std::vector<Step> generalBlanking =
        general(&T::EmitTmrSubModeInput, {}, true, blankingInputs,
                {&T::EmitTmrExtRemapSelection, &T::EmitTmrChannelOutputSwitchCh1To4});
    static const std::vector<Step> advancedChain =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrChannel5OutputSettings, &T::EmitTmrOutputEnableCh1To5,
                                        &T::EmitTmrBreakDeadTime, &T::EmitTmrChannelOutputSwitchCh1To5});
    // The only general chain here that replaces the default DMA step, because the template it
    // serves does not offer channel 2 requests on both of its timers.
    static const std::vector<Step> generalOwnDma = general(&T::EmitTmrSubModeInput, {}, true, fourInputs,
                                                           {&T::EmitTmrChannelOutputSwitch}, &T::EmitTmr3Tmr4DmaRequests);
    static const std::vector<Step> advancedCh4c =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrOutputEnable, &T::EmitTmr1BreakDeadTime,
                                        &T::EmitTmrChannelOutputSwitch});
    static const std::vector<Step> advancedBreakFilter =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrOutputEnable, &T::EmitTmrBreakDeadTime,
                                        &T::EmitTmrChannelOutputSwitchNoSelect});
    static const std::vector<Step> advancedNoCh5 =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrOutputEnable, &T::EmitTmrBreakDeadTimeNoFilter,
                                        &T::EmitTmrChannelOutputSwitchNoSelect});
    static const std::vector<Step> advancedNoCh5Select =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrOutputEnable, &T::EmitTmrBreakDeadTime,
                                        &T::EmitTmrChannelOutputSwitch});
    // The outputs of channels 5 and 6 are settled before the output enable test over six channels
    // and the break step. The EXT remap stands just before the output switch, as in the blanking
    // chain.
    static const std::vector<Step> advancedBreak2 = advanced(
        &T::EmitTmrSyncModesWithPrimary2,
        {&T::EmitTmrChannel5OutputSettingsIdle, &T::EmitTmrChannel6OutputSettings, &T::EmitTmrOutputEnableCh1To6,
         &T::EmitTmrBreakDeadTimeBreak2, &T::EmitTmrExtRemapSelection, &T::EmitTmrChannelOutputSwitchCh1To6});
    // Takes the break step as its only parameter, so the plain and the break source variant cannot
    // drift apart in their other steps.
    auto twoChannelWith = [&](Step brk) {
        return join(
            {{&T::EmitTmrSubMode, &T::EmitTmrSubModeInput, &T::EmitTmrOneCycleMode, &T::EmitTmrChannelControlRefresh,
              &T::EmitTmrChannelBuffer, &T::EmitTmrOverflowEvent, &T::EmitTmrBaseInitRepetition, &T::EmitTmrSyncModes},
             subModeInputs,
             {&T::EmitTmrChannel1InputSettings, &T::EmitTmrChannel2InputSettings,
              &T::EmitTmrChannel1OutputSettingsComplementary, &T::EmitTmrChannel2OutputSettingsComplementary,
              &T::EmitTmrOutputEnableCh1Ch2, brk, &T::EmitTmrEncoderMode, &T::EmitTmrPwmInputCh1Ch2,
              &T::EmitTmrDmaOverflowCh1Ch2HallTrigger, &T::EmitTmrCounterEnable}});
    };
    static const std::vector<Step> twoChannel = twoChannelWith(&T::EmitTmrBreakDeadTime);
    static const std::vector<Step> twoChannelNoEncoder = [&] {
        std::vector<Step> steps = twoChannel;
        // Derived from twoChannel so that later changes reach both. The encoder step has to be
        // present in twoChannel: std::find would otherwise return the end iterator, and erasing
        // that is undefined behaviour.
        steps.erase(std::find(steps.begin(), steps.end(), Step(&T::EmitTmrEncoderMode)));
        return steps;
    }();
    static const std::vector<Step> advancedSwitchSelect =
        advanced(&T::EmitTmrSyncModes, {&T::EmitTmrOutputEnable, &T::EmitTmrBreakDeadTime,
                                        &T::EmitTmrChannelOutputSwitch});
    static const std::vector<Step> twoChannelBreakSources = twoChannelWith(&T::EmitTmrBreakDeadTimeInputs);
    // Compared with the chain that has a break input, this one has no synchronization, output
    // enable, encoder or DMA steps. Sections of those kinds in a template would stay as written.
    static const std::vector<Step> twoChannelNoBreak = join(
        {{&T::EmitTmrSubMode, &T::EmitTmrSubModeInput, &T::EmitTmrOneCycleMode, &T::EmitTmrOverflowEvent,
          &T::EmitTmrBaseInit},
         subModeInputs,
         {&T::EmitTmrChannel1InputSettings, &T::EmitTmrChannel2InputSettings, &T::EmitTmrChannel1OutputSettings,
          &T::EmitTmrChannel2OutputSettingsComplementary, &T::EmitTmrPwmInputCh1Ch2, &T::EmitTmrCounterEnable}});
    static const std::vector<Step> singleChannel = {&T::EmitTmrOneCycleMode, &T::EmitTmrOverflowEvent,
                                                    &T::EmitTmrBaseInit, &T::EmitTmrChannel1InputSettings,
                                                    &T::EmitTmrChannel1OutputSettings};
    // Returns the list by value with the break step set in place. The channel 1 input step is the
    // single-channel variant, and the DMA step covers the overflow and channel 1 requests only.
    auto singleChannelWith = [](Step brk) {
        return std::vector<Step>{&T::EmitTmrOneCycleMode,        &T::EmitTmrChannelControlRefresh,
                                 &T::EmitTmrChannelBuffer,       &T::EmitTmrOverflowEvent,
                                 &T::EmitTmrBaseInitRepetition,  &T::EmitTmrChannel1InputSettingsSingle,
                                 &T::EmitTmrChannel1OutputSettingsComplementary, &T::EmitTmrOutputEnableCh1,
                                 brk,                            &T::EmitTmrDmaOverflowCh1};
    };
    static const std::vector<Step> singleChannelInputRemap = {&T::EmitTmrOneCycleMode, &T::EmitTmrOverflowEvent,
                                                              &T::EmitTmrBaseInit, &T::EmitTmrChannel1InputSettingsRemap,
                                                              &T::EmitTmrChannel1OutputSettings};
    static const std::vector<Step> singleChannelBreak = singleChannelWith(&T::EmitTmrBreakDeadTime);
    static const std::vector<Step> singleChannelBreakSources = singleChannelWith(&T::EmitTmrBreakDeadTimeInputs);
    // All lists are built on the first call, whichever chain is asked for, and later calls only
    // choose a reference. The references stay valid because the lists are static.
    switch (chain) {
    case Chain::Basic: return basic;
    case Chain::General: return generalChain;
    case Chain::GeneralPlus: return generalPlus;
    case Chain::GeneralSelect: return generalSelect;
    case Chain::GeneralPlusSelect: return generalPlusSelect;
    case Chain::AdvancedNoCh5Select: return advancedNoCh5Select;
    case Chain::Tmr2: return tmr2;
    case Chain::Tmr5: return tmr5;
    case Chain::Advanced: return advancedChain;
    case Chain::AdvancedNoCh5: return advancedNoCh5;
    case Chain::TwoChannel: return twoChannel;
    case Chain::TwoChannelNoBreak: return twoChannelNoBreak;
    case Chain::SingleChannel: return singleChannel;
    case Chain::SingleChannelBreak: return singleChannelBreak;
    case Chain::AdvancedBreak2: return advancedBreak2;
    case Chain::GeneralBlanking: return generalBlanking;
    case Chain::TwoChannelBreakSources: return twoChannelBreakSources;
    case Chain::SingleChannelBreakSources: return singleChannelBreakSources;
    case Chain::AdvancedCh4c: return advancedCh4c;
    case Chain::AdvancedBreakFilter: return advancedBreakFilter;
    case Chain::GeneralOwnDma: return generalOwnDma;
    case Chain::Tmr2Is1: return tmr2Is1;
    case Chain::Tmr5Remap: return tmr5Remap;
    case Chain::AdvancedSwitchSelect: return advancedSwitchSelect;
    case Chain::TwoChannelNoEncoder: return twoChannelNoEncoder;
    case Chain::SingleChannelInputRemap: return singleChannelInputRemap;
    }
    // Reached only by a value without a case. It would run the basic steps on a timer with
    // channels, so a new Chain value needs its list and its case added together.
    return basic;
}

bool GenerateCode_TMR::RunChain(Chain chain, QString &body)
{
    // Each step receives the text as the previous one left it. The interrupt remarks are settled
    // only after all steps have succeeded.
    for (Step step : ChainSteps(chain)) {
        if (!(this->*step)(body))
            return false;
    }
    return ReplaceInterruptRemarksSection(body, m_instanceName);
}

// ---- declarations ---------------------------------------------------------------------------------------

bool GenerateCode_TMR::IsTmrCh1Ch2InputUsed() const
{
    // The three channel triggers count as input use, because their steps fill tmr_input_struct
    // although the channel is not set as an input. With Channel1Mode "OUTPUT" and the trigger
    // C1INC the result is true, and the declaration has to stay.
    static const QStringList channelTriggers = {QStringLiteral("TMR_SUB_INPUT_SEL_C1INC"),
                                                QStringLiteral("TMR_SUB_INPUT_SEL_C1DF1"),
                                                QStringLiteral("TMR_SUB_INPUT_SEL_C2DF2")};
    return AnyChannelMode(kInput, 2) || channelTriggers.contains(Param(QStringLiteral("SubModeInput_Selection")));
}

// The encoder step fills the input structure for both channels whatever their mode parameters say,
// so encoder mode alone is a reason to keep the declaration.
bool GenerateCode_TMR::IsTmrCh1Ch2InputOrEncoderUsed() const
{
    return IsTmrCh1Ch2InputUsed() || Param(QStringLiteral("Multi_Channels")) == QLatin1String("ENCODER");
}

bool GenerateCode_TMR::IsTmrCh1Ch2OutputUsed() const
{
    return AnyChannelMode(kOutput, 2);
}

// Has to cover every step that writes to tmr_input_struct: the four channel inputs, the channel
// triggers, the encoder and the hall sensor mode. If one were left out, the generated code would
// use a variable that is not declared.
bool GenerateCode_TMR::IsTmrInputStructNeeded() const
{
    const QString multi = Param(QStringLiteral("Multi_Channels"));
    return AnyChannelMode(kInput, 4) || IsTmrCh1Ch2InputUsed() || multi == QLatin1String("ENCODER")
           || multi == QLatin1String("XOR_HALL_Mode");
}

// Hall mode keeps the structure even when no channel is set as an output. The channel count bounds
// the test only for the "OUTPUT" modes.
bool GenerateCode_TMR::IsTmrOutputStructNeeded(int channels) const
{
    return AnyChannelMode(kOutput, channels) || Param(QStringLiteral("Multi_Channels")) == QLatin1String("XOR_HALL_Mode");
}

// Two ways to treat the line ends around a declaration. The bare way adds none; the other goes
// through KeepOrRemoveSection after checking that the tag exists, so a template without the
// section fails the step.
bool GenerateCode_TMR::KeepDeclaration(QString &text, const QString &tag, bool keep, bool singleNewline)
{
    if (!singleNewline)
        return KeepSectionBareBody(text, tag, keep);
    if (!SectionBody(text, tag, nullptr))
        return false;
    return KeepOrRemoveSection(keep, tag, text);
}

bool GenerateCode_TMR::EmitTmrInputStructCh1(QString &text)
{
    return KeepDeclaration(text, kInputStruct, AnyChannelMode(kInput, 1));
}

bool GenerateCode_TMR::EmitTmr2ChInputStruct(QString &text)
{
    return KeepDeclaration(text, kInputStruct, IsTmrCh1Ch2InputUsed());
}

bool GenerateCode_TMR::EmitTmr2ChInputStructWithEncoder(QString &text)
{
    return KeepDeclaration(text, kInputStruct, IsTmrCh1Ch2InputOrEncoderUsed());
}

bool GenerateCode_TMR::EmitTmrInputStruct(QString &text)
{
    return KeepDeclaration(text, kInputStruct, IsTmrInputStructNeeded());
}

bool GenerateCode_TMR::EmitTmrOutputStructCh1(QString &text)
{
    return KeepDeclaration(text, kOutputStruct, AnyChannelMode(kOutput, 1));
}

bool GenerateCode_TMR::EmitTmrOutputStructCh1KeepBlankLines(QString &text)
{
    return KeepDeclaration(text, kOutputStruct, AnyChannelMode(kOutput, 1), true);
}

bool GenerateCode_TMR::EmitTmr2ChOutputStruct(QString &text)
{
    return KeepDeclaration(text, kOutputStruct, IsTmrCh1Ch2OutputUsed());
}

bool GenerateCode_TMR::EmitTmrOutputStruct(QString &text)
{
    return KeepDeclaration(text, kOutputStruct, IsTmrOutputStructNeeded(4));
}

bool GenerateCode_TMR::EmitTmrOutputStructCh5(QString &text)
{
    // Channel 5's block sets its mode by calls alone: with only that channel an output, the
    // structure would be an unused variable.
    return KeepDeclaration(text, kOutputStruct, IsTmrOutputStructNeeded(4));
}

// Only EmitTmrPwmInputChannel fills this structure, and it runs for the same two values of
// "Multi_Channels". Encoder and hall modes use tmr_input_struct instead, so they do not keep this
// one.
bool GenerateCode_TMR::EmitTmrIcInitStructWith(QString &text, bool singleNewline)
{
    const QString multi = Param(QStringLiteral("Multi_Channels"));
    return KeepDeclaration(text, kIcStruct,
                           multi == QLatin1String("PWM_Input_1") || multi == QLatin1String("PWM_Input_2"), singleNewline);
}

// Uses the same test as the break section itself: any value of "BreakState", "FALSE" included,
// keeps both. If the two conditions differed, the section could name a structure that is not
// declared.
bool GenerateCode_TMR::EmitTmrBrkdtStruct(QString &text)
{
    return KeepDeclaration(text, kBrkdtStruct, !Param(QStringLiteral("BreakState")).isEmpty(), true);
}

bool GenerateCode_TMR::EmitTmrBrkdtStructDropBlankLines(QString &text)
{
    return KeepDeclaration(text, kBrkdtStruct, !Param(QStringLiteral("BreakState")).isEmpty());
}

// Without "BreakState" the break and dead-time section goes; a break structure the body names
// nowhere else would then be an unused variable.
bool GenerateCode_TMR::IsUsedWithoutBreakSection(const QString &text, const QString &variable) const
{
    // With "BreakState" set the break section stays, and the callers' own conditions decide
    // whether the structure is needed.
    if (!Param(QStringLiteral("BreakState")).isEmpty())
        return true;
    // Works on a copy, so the body itself is not changed. The break section and the variable's own
    // declaration are cut out of the copy, and what remains shows whether another place still
    // needs the variable.
    QString rest = text;
    ReplaceSection(rest, QStringLiteral("break and dead-time settings"), false);
    ReplaceSection(rest, variable, false);
    // The word boundaries keep a longer name from counting as a match. An underscore is a word
    // character, so "old_tmr_brk2_struct" would not match "tmr_brk2_struct".
    return rest.contains(QRegExp(QStringLiteral("\\b") + variable + QStringLiteral("\\b")));
}

bool GenerateCode_TMR::EmitTmrBrk2Struct(QString &text)
{
    const QString variable = QStringLiteral("tmr_brk2_struct");
    return KeepDeclaration(text, variable,
                           !Param(QStringLiteral("Break2State")).isEmpty() && IsUsedWithoutBreakSection(text, variable),
                           true);
}

// Keeps the structure if a break source within the given number of breaks is exactly "TRUE". With
// breaks 1, a set "Break2Source_CMP1" does not count. The value indexes the two prefixes, so it
// must not exceed 2.
bool GenerateCode_TMR::EmitTmrBrkinStructFor(QString &text, int breaks)
{
    const QString variable = QStringLiteral("tmr_brkin_struct");
    const QStringList prefixes = {QStringLiteral("BreakSource_"), QStringLiteral("Break2Source_")};
    bool used = false;
    for (int brk = 0; brk < breaks; ++brk) {
        for (const char *source : {"BRK_pin", "CMP1", "CMP2"})
            used = used || IsTrue(prefixes[brk] + QLatin1String(source));
    }
    return KeepDeclaration(text, variable, used && IsUsedWithoutBreakSection(text, variable), true);
}

// One enabled channel is enough, since the four channel sections share a single blanking
// structure. The test is exact, the same as the one that keeps the blanking settings in a channel.
bool GenerateCode_TMR::IsTmrBlankingUsed() const
{
    for (int n = 1; n <= 4; ++n) {
        if (IsTrue(QStringLiteral("InputBlanking_enable_Channel%1").arg(n)))
            return true;
    }
    return false;
}

bool GenerateCode_TMR::EmitTmrBlkInitStruct(QString &text)
{
    return KeepDeclaration(text, QStringLiteral("tmr_blk_init_struct"), IsTmrBlankingUsed(), true);
}

// ---- output channels ---------------------------------------------------------------------------------

bool GenerateCode_TMR::EmitTmrChannelOutput(QString &text, int channel, OutputForm form)
{
    // The number builds the parameter names: channel 2 reads "Channel2Mode", "OCMode_2",
    // "ChannelData_2", "OC2Buffer" and "OC2ImmediatelyMode_PWM". If the mode is not "OUTPUT" the
    // section goes and none of the others are read.
    const QString n = QString::number(channel);
    const bool output = Param(QStringLiteral("Channel") + n + QStringLiteral("Mode")) == kOutput;
    return FillOrRemoveSection(text, channelTag("output settings", channel), output, [&](QString &body) {
        // Channel 5 in the basic form has its mode set by a call, so there are no structure fields
        // to rewrite. With the Idle form the same channel goes through the field list like the
        // others.
        if (channel == 5 && form == OutputForm::Basic) {
            if (!RewriteCall(body, QStringLiteral("tmr_output_channel_mode_select"), QStringLiteral("<a>, <b>, X"),
                             {Param(QStringLiteral("OCMode_5"))}))
                return false;
        } else {
            // A field the template lacks, or a value left empty, keeps the template's line.
            for (const OutputField &f : outputFields(form))
                RewriteFieldIfSet(body, kOutputStruct, QLatin1String(f.field), Param(QLatin1String(f.param) + n),
                                  FieldSpaced);
        }
        // Unlike the fields above, these calls are required: a template section without one of
        // them fails the step. The PWM part comes last and removes its own nested section when it
        // has no value.
        return RewriteCall(body, QStringLiteral("tmr_channel_value_set"), QStringLiteral("<a>, <b>, X"),
                           {Param(QStringLiteral("ChannelData_") + n)})
               && RewriteCall(body, QStringLiteral("tmr_output_channel_buffer_enable"), QStringLiteral("<a>, <b>, X"),
                              {Param(QStringLiteral("OC") + n + QStringLiteral("Buffer"))})
               && EmitTmrPwmMode(QStringLiteral("OC") + n + QStringLiteral("ImmediatelyMode_PWM"), body);
    });
}

// Requires the compare value only if the channel is an output, so a page with the channel off
// still passes. The value fetched here serves for the check alone; EmitTmrChannelOutput reads the
// parameter again.
bool GenerateCode_TMR::EmitTmrChannelOutputWithValue(QString &text, int channel)
{
    // An empty compare value would write "tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_5, );".
    QString value;
    if (Param(QStringLiteral("Channel%1Mode").arg(channel)) == kOutput
        && !RequireParam(QStringLiteral("ChannelData_%1").arg(channel), &value))
        return false;
    return EmitTmrChannelOutput(text, channel, OutputForm::Idle);
}

// The section tag carries no channel number, so the text passed in has to be the body of one
// channel. An empty parameter removes the section; any other value becomes the last argument of
// the call.
bool GenerateCode_TMR::EmitTmrPwmMode(QString immediateParamName, QString &text)
{
    const QString value = Param(immediateParamName);
    return FillOrRemoveSection(text, QStringLiteral("pwm mode"), !value.isEmpty(), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_output_channel_immediately_set"), QStringLiteral("<a>, <b>, X"),
                           {value});
    });
}

// ---- output control ----------------------------------------------------------------------------------

bool GenerateCode_TMR::EmitTmrChannelOutputSwitchBlock(QString &text, SwitchForm form, int channels)
{
    const QString tag = QStringLiteral("channel output switch");
    // Tested up front so that a template without the block fails even when the parameters would
    // remove it.
    if (!SectionBody(text, tag, nullptr))
        return false;
    const bool sourced = form == SwitchForm::WithSource;
    // A source of "DISABLE" removes the whole block only in the WithSource form. In the WithSelect
    // form it drops just the select line, and the switch lines of the channels stay.
    if (Param(QStringLiteral("ChannelOutputState")) != QLatin1String("ENABLE")
        || (sourced && Param(QStringLiteral("ChannelOutputSwitchSource")) == QLatin1String("DISABLE")))
        return ReplaceSection(text, tag, false);
    // Bare bodies throughout: the switch lines follow each other without blank lines.
    auto fill = [&](QString &body) {
        // The nested sections are settled in turn: select or source first, then one line per
        // channel, then the external input. The sections that do not belong to the form are not
        // looked for.
        if (form == SwitchForm::WithSelect && !EmitTmrOutputChannelSwitchSelect(body))
            return false;
        if (sourced && !EmitTmrSwitchSource(body))
            return false;
        for (int n = 1; n <= channels; ++n) {
            if (!EmitTmrOutputChannelSwitchSet(body, n))
                return false;
        }
        if (!sourced)
            return EmitTmrSwitchSelectExt(body, channels);
        // The source form has two versions of the external input step, one for six channels and
        // one for four. A different count would use the four-channel version.
        return channels == 6 ? EmitTmrSwitchSelectExtCh1To6(body) : EmitTmrSwitchSelectExtCh1To4(body);
    };
    if (!sourced)
        return FillSectionBare(text, tag, fill);
    // The source form puts one line end after the filled block.
    return FillSectionBare(text, tag, [&](QString &body) {
        if (!fill(body))
            return false;
        body += QLatin1Char('\n');
        return true;
    });
}

// An empty source removes the call, whereas EmitTmrOutputChannelSwitchSelect keeps the template's
// line in that case. The two steps are therefore not interchangeable for a page without a value.
bool GenerateCode_TMR::EmitTmrSwitchSource(QString &switchBody)
{
    const QString tag = QStringLiteral("switch_source");
    const QString source = Param(QStringLiteral("ChannelOutputSwitchSource"));
    if (source.isEmpty() || source == QLatin1String("DISABLE"))
        return ReplaceSection(switchBody, tag, false);
    return FillSectionBare(switchBody, tag, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_coraw_clear_set"), QStringLiteral("<a>, X"), {source});
    });
}

// Runs from the chain on the whole body, separately from the output switch, so the EXT remap does
// not depend on the switch being enabled.
bool GenerateCode_TMR::EmitTmrExtRemapSelection(QString &text)
{
    const QString remap = Param(QStringLiteral("EXT_Remap"));
    return FillOrRemoveSection(text, QStringLiteral("ext_remap_selection"), !remap.isEmpty(), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_external_source_select"), QStringLiteral("<a>, X"), {remap});
    });
}

// Three outcomes: "DISABLE" removes the line, no value keeps it as the template has it, and any
// other value is written into the call.
bool GenerateCode_TMR::EmitTmrOutputChannelSwitchSelect(QString &text)
{
    const QString tag = QStringLiteral("output_channel_switch_select");
    const QString source = Param(QStringLiteral("ChannelOutputSwitchSource"));
    if (source == QLatin1String("DISABLE"))
        return ReplaceSection(text, tag, false);
    // No value: the template's select stays; a call with an empty argument would not compile.
    if (source.isEmpty())
        return KeepSectionBareBody(text, tag, true);
    return FillSectionBare(text, tag, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_output_channel_switch_select"), QStringLiteral("<a>, X"), {source});
    });
}

// For channel 3 this keeps section "output_channel3_switch_set" when "OutputChannel3" is exactly
// "TRUE".
bool GenerateCode_TMR::EmitTmrOutputChannelSwitchSet(QString &text, int channel)
{
    return KeepSectionBareBody(text, QStringLiteral("output_channel%1_switch_set").arg(channel),
                               Param(QStringLiteral("OutputChannel%1").arg(channel)) == kTrue);
}

// Sets up the external input only when the switch source is extSource and at least one channel
// within the count uses the switch. Otherwise the section is removed, and the form that is not
// bare leaves one line end in its place.
bool GenerateCode_TMR::EmitTmrSwitchSelectExt(QString &text, int channels, const QString &extSource, bool bare)
{
    const QString tag = QStringLiteral("switch select ext");
    if (!SectionBody(text, tag, nullptr))
        return false;
    bool anySwitch = false;
    for (int n = 1; n <= channels; ++n)
        anySwitch = anySwitch || Param(QStringLiteral("OutputChannel%1").arg(n)) == kTrue;
    if (Param(QStringLiteral("ChannelOutputSwitchSource")) != extSource || !anySwitch)
        return bare ? ReplaceSection(text, tag, false) : ReplaceSectionWith(text, tag, QStringLiteral("\n"));
    auto fill = [this](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_external_clock_config"), QStringLiteral("<a>, X, X, X"),
                           {Param(QStringLiteral("ChannelOutputDivider")), Param(QStringLiteral("ChannelOutputPolarity")),
                            Param(QStringLiteral("ChannelOutputFilter"))});
    };
    return bare ? FillSectionBare(text, tag, fill) : FillSection(text, tag, fill);
}

// One output among the first channels is enough to keep the enable call. The count comes from the
// chain's variant, so an output on channel 5 matters only to the chains that know that channel.
bool GenerateCode_TMR::EmitTmrOutputEnableFor(QString &text, int channels)
{
    return ReplaceSection(text, QStringLiteral("tmr_output_enable"), AnyChannelMode(kOutput, channels));
}

bool GenerateCode_TMR::EmitTmrChannelBuffer(QString &text)
{
    return KeepWhenOn(text, QStringLiteral("enable channel buffer"), QStringLiteral("Enable_CBuffer"));
}

bool GenerateCode_TMR::EmitTmrChannelControlRefresh(QString &text)
{
    return KeepWhenOn(text, QStringLiteral("enable channel control bit refresh"), QStringLiteral("Enable_CCBR"));
}

bool GenerateCode_TMR::EmitTmrEnableXor(QString &text)
{
    return KeepWhenOn(text, QStringLiteral("enable xor"), QStringLiteral("Enable_XOR"));
}

bool GenerateCode_TMR::EmitTmrOneCycleMode(QString &text)
{
    return KeepWhenOn(text, QStringLiteral("enable one cycle mode"), QStringLiteral("One_Cycle_Mode"));
}

// Needs exactly "TRUE", unlike the options kept through KeepWhenOn, where any value but "FALSE" is
// enough.
bool GenerateCode_TMR::EmitTmrPlusMode(QString &text)
{
    return ReplaceSection(text, QStringLiteral("enable plus mode"), Param(QStringLiteral("Plus_Mode")) == kTrue);
}

// ---- break and dead time --------------------------------------------------------------------------------

bool GenerateCode_TMR::EmitTmrBreakDeadTimeWith(QString &text, bool withFilter, int breaks, bool bare)
{
    // Any value of BreakState, "FALSE" included, keeps the section.
    const bool used = !Param(QStringLiteral("BreakState")).isEmpty();
    // IsUsedWithoutBreakSection cuts out a section by this same tag. Both places have to change
    // together, or the test for unused break structures would look at the wrong text.
    const QString tag = QStringLiteral("break and dead-time settings");
    const std::function<bool(QString &)> fill = [&](QString &body) {
        // These are complete parameter names, with no number added. A parameter without a value
        // leaves the template's assignment in place, so the section can stay with its sample
        // settings.
        static const std::vector<OutputField> fields = {
            {"brk_enable", "BreakState"},           {"auto_output_enable", "AutomaticOutput"},
            {"brk_polarity", "BrakeInputValidity"}, {"fcsoen_state", "FrozenChannelStatus1"},
            {"fcsodis_state", "FrozenChannelStatus2"}, {"wp_level", "WriteProtected"},
            {"deadtime", "DeadTime"}};
        for (const OutputField &f : fields)
            RewriteFieldIfSet(body, kBrkdtStruct, QLatin1String(f.field), Param(QLatin1String(f.param)), FieldSpaced);
        const QString filter = Param(QStringLiteral("BreakInputFilter"));
        // Templates without the filter call are fine.
        if (withFilter && !filter.isEmpty())
            RewriteCall(body, QStringLiteral("tmr_brk_filter_value_set"), QStringLiteral("<a>, X"), {filter});
        // With breaks 0 the nested source sections are not touched. With 1 the sources of the
        // first break are settled, and with 2 the settings and sources of the second follow. A
        // failure in a nested step fails the whole section.
        if (breaks >= 1 && !EmitTmrBreakInputSources(body))
            return false;
        return breaks < 2 || (EmitTmrBreak2Config(body) && EmitTmrBreak2InputSources(body));
    };
    if (!bare)
        return FillOrRemoveSection(text, tag, used, fill);
    return used ? FillSectionBare(text, tag, fill) : ReplaceSection(text, tag, false);
}

// Settles three nested sections for one break input. For brk 1 the tags are "brkin select",
// "brkcmp1 select" and "brkcmp2 select"; for another value they start with "brk2", and the
// parameters with "Break2Source_".
bool GenerateCode_TMR::EmitTmrBreakSourceBlocks(QString &breakBody, int brk)
{
    const QString tagPrefix = brk == 1 ? QStringLiteral("brk") : QStringLiteral("brk2");
    const QString paramPrefix = brk == 1 ? QStringLiteral("BreakSource_") : QStringLiteral("Break2Source_");
    const QPair<const char *, const char *> sources[] = {{"in", "BRK_pin"}, {"cmp1", "CMP1"}, {"cmp2", "CMP2"}};
    for (const auto &source : sources) {
        const QString tag = tagPrefix + QLatin1String(source.first) + QStringLiteral(" select");
        const QString param = paramPrefix + QLatin1String(source.second);
        // The explicit test makes a missing section an error, whichever sources are on. The result
        // of the fill after it is not used.
        if (!SectionBody(breakBody, tag, nullptr))
            return false;
        // Only the pin source can have the bidirectional call; the two comparator blocks get their
        // polarity and nothing else.
        const bool pin = qstrcmp(source.first, "in") == 0;
        FillOrRemoveSection(breakBody, tag, IsTrue(param), [&](QString &body) {
            RewriteFieldIfSet(body, QStringLiteral("tmr_brkin_struct"), QStringLiteral("polarity"),
                              Param(param + QStringLiteral("_validity")), FieldSpaced);
            const QString bidirectional = Param(param + QStringLiteral("_bidirectional"));
            // A template without the bidirectional call keeps its block as written.
            if (pin && !bidirectional.isEmpty())
                RewriteCall(body, QStringLiteral("tmr_brk_bidir_enable"), QStringLiteral("<a>, <b>, X"), {bidirectional});
            return true;
        });
    }
    return true;
}

bool GenerateCode_TMR::EmitTmrBreak2Config(QString &breakBody)
{
    // The break 2 settings go with their structure: without "Break2State" the structure is not
    // declared, and a break section still naming it would not compile.
    return FillOrRemoveSection(breakBody, QStringLiteral("break2 settings"), !Param(QStringLiteral("Break2State")).isEmpty(),
                               [this](QString &body) {
        static const std::vector<OutputField> fields = {{"brk2_enable", "Break2State"},
                                                        {"brk2_filter", "Break2InputFilter"},
                                                        {"brk2_polarity", "Brake2InputValidity"}};
        for (const OutputField &f : fields)
            RewriteFieldIfSet(body, QStringLiteral("tmr_brk2_struct"), QLatin1String(f.field), Param(QLatin1String(f.param)),
                              FieldSpaced);
        return true;
    });
}

// ---- input channels ------------------------------------------------------------------------------------

bool GenerateCode_TMR::EmitTmrChannelBlanking(QString &channelBody, int channel)
{
    // The tag has no channel number, so the blanking section is searched in one channel's body.
    // All channels fill the same structure, with parameters such as
    // "InputBlanking_sources_Channel3" for channel 3.
    const QString n = QString::number(channel);
    return FillOrRemoveSection(channelBody, QStringLiteral("blanking settings"),
                               IsTrue(QStringLiteral("InputBlanking_enable_Channel") + n), [&](QString &body) {
        static const std::vector<OutputField> fields = {{"input_blk_state", "InputBlanking_state_Channel"},
                                                        {"blk_source_select", "InputBlanking_sources_Channel"},
                                                        {"blk_source_polarity", "InputBlanking_polarity_Channel"}};
        for (const OutputField &f : fields)
            RewriteFieldIfSet(body, QStringLiteral("tmr_blk_init_struct"), QLatin1String(f.field),
                              Param(QLatin1String(f.param) + n), FieldSpaced);
        return true;
    });
}

// Fills the input settings of one channel or removes them if its mode is not "INPUT". Blanking and
// remap are nested sections that only some templates have, so the flags say whether to look for
// them.
bool GenerateCode_TMR::EmitTmrChannelInput(QString &text, int channel, bool withRemap, bool withBlanking)
{
    const QString n = QString::number(channel);
    const bool input = Param(QStringLiteral("Channel") + n + QStringLiteral("Mode")) == kInput;
    return FillOrRemoveSection(text, channelTag("input settings", channel), input, [&](QString &body) {
        if (withBlanking && !EmitTmrChannelBlanking(body, channel))
            return false;
        // Kept in a variable because the mapping also decides which filter parameter applies: an
        // STI mapping has its own.
        const QString mapping = Param(QStringLiteral("InputSelection_Channel") + n);
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_mapped_select"), mapping, FieldSpaced);
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_polarity_select"),
                          Param(QStringLiteral("InputPolarity_CH") + n), FieldSpaced);
        // The filter is worked out only if the template has the line. Without it, a filter
        // reference that leads nowhere cannot fail the step.
        if (FirstMatch(body, FieldPattern(kInputStruct, QStringLiteral("input_filter_value")), nullptr)) {
            QString filter;
            if (mapping == QLatin1String("TMR_CC_CHANNEL_MAPPED_STI")) {
                filter = Param(QStringLiteral("InputFilter_STI_") + n);
                // "= <name>" stands for the value of the parameter of that name.
                if (filter.contains(QLatin1Char('='))) {
                    // For "= InputFilter_CH1", mid(1) drops the equals sign, trimming leaves
                    // "InputFilter_CH1", and the value of that parameter is used. The equals sign
                    // has to be the first character for this to work. A reference to an empty
                    // parameter fails the step.
                    filter = Param(filter.mid(1).trimmed());
                    if (filter.isEmpty())
                        return false;
                }
            } else {
                filter = Param(QStringLiteral("InputFilter_CH") + n);
            }
            RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_filter_value"), filter);
        }
        if (!RewriteCall(body, QStringLiteral("tmr_input_channel_init"), QStringLiteral("<a>, <&b>, X"),
                         {Param(QStringLiteral("InputDivider_Channel") + n)}))
            return false;
        if (!withRemap)
            return true;
        // Channel 4 of TMR5 (input-remap form), channel 1 of TMR14.
        if (channel == 4)
            return EmitTmrChannel4InputRemap(body);
        // In a layout shared by TMR13 and TMR14 only TMR14 looks for the remap section. For other
        // names the step ends here with success.
        return m_instanceName != QLatin1String("TMR14") || EmitTmrChannel1InputRemap(body);
    });
}

// Expects the body of one channel's input section. Without a remap value the nested section is
// removed, since the call would otherwise be written with an empty argument.
bool GenerateCode_TMR::EmitTmrChannelInputRemap(QString &text, int channel)
{
    const QString remap = Param(QStringLiteral("InputRemap_CH%1").arg(channel));
    return FillOrRemoveSection(text, channelTag("input remap", channel), !remap.isEmpty(), [&](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_iremap_config"), QStringLiteral("<a>, X"), {remap});
    });
}

bool GenerateCode_TMR::EmitTmrPwmInputCh1Ch2(QString &text)
{
    const QString multi = Param(QStringLiteral("Multi_Channels"));
    const bool used = multi == QLatin1String("PWM_Input_1") || multi == QLatin1String("PWM_Input_2");
    return FillOrRemoveSection(text, QStringLiteral("pwm input with ch1 ch2"), used, [this](QString &body) {
        // "[#ch1]" and "[#ch2]" recur in the encoder section: only this body is searched.
        return RewriteTimerCalls(body, {{QStringLiteral("tmr_trigger_input_select"),
                                         {Param(QStringLiteral("SubModeInput_Selection_ForMultiChannels"))}},
                                        {QStringLiteral("tmr_sub_mode_select"),
                                         {Param(QStringLiteral("SubordinateMode_ForMultiChannels"))}}})
               && EmitTmrPwmInputChannel(body, 1) && EmitTmrPwmInputChannel(body, 2);
    });
}

// Keeps the "ch1" block for "PWM_Input_1" and the "ch2" block for "PWM_Input_2", and removes the
// other one. The parameters follow the input name, as in "IC1Selection" or "IC2Filter".
bool GenerateCode_TMR::EmitTmrPwmInputChannel(QString &pwmBody, int channel)
{
    const QString n = QString::number(channel);
    const bool used = Param(QStringLiteral("Multi_Channels")) == QStringLiteral("PWM_Input_") + n;
    return FillOrRemoveSection(pwmBody, QStringLiteral("ch") + n, used, [&](QString &body) {
        const QString ic = QStringLiteral("IC") + n;
        RewriteFieldIfSet(body, kIcStruct, QStringLiteral("input_mapped_select"), Param(ic + QStringLiteral("Selection")),
                          FieldSpaced);
        RewriteFieldIfSet(body, kIcStruct, QStringLiteral("input_polarity_select"), Param(ic + QStringLiteral("Polarity")),
                          FieldSpaced);
        RewriteFieldIfSet(body, kIcStruct, QStringLiteral("input_filter_value"), Param(ic + QStringLiteral("Filter")),
                          FieldSpaced);
        return RewriteCall(body, QStringLiteral("tmr_pwm_input_config"), QStringLiteral("<a>, <&b>, X"),
                           {Param(ic + QStringLiteral("InputDivider"))});
    });
}

// ---- time base, overflow event, counter enable -------------------------------------------------------

bool GenerateCode_TMR::EmitTmrBaseCalls(QString &text, bool clockDivision, bool repetition)
{
    // The list states which calls the template must contain, since a missing one fails the step. A
    // basic timer needs the first two and the period buffer; the flags add clock division and the
    // repetition counter.
    QList<QPair<QString, QStringList>> calls = {
        {QStringLiteral("tmr_base_init"), {Param(QStringLiteral("Period")), Param(QStringLiteral("DividerValue"))}},
        {QStringLiteral("tmr_cnt_dir_set"), {Param(QStringLiteral("CounterDirection"))}}};
    if (clockDivision)
        calls.append({QStringLiteral("tmr_clock_source_div_set"), {Param(QStringLiteral("ClockDivision"))}});
    if (repetition) {
        // A page whose description offers no repetition counter (C512/C516 TMR9 to TMR14, E033
        // TMR15 to TMR17) counts every overflow: the register's reset value, rather than a call
        // without its argument.
        const QString counter = Param(QStringLiteral("RepetitionCounter"));
        calls.append({QStringLiteral("tmr_repetition_counter_set"), {counter.isEmpty() ? QStringLiteral("0") : counter}});
    }
    calls.append({QStringLiteral("tmr_period_buffer_enable"), {Param(QStringLiteral("PeriodBufferEnable"))}});
    return RewriteTimerCalls(text, calls);
}

bool GenerateCode_TMR::EmitTmrSyncModes(QString &text)
{
    // Every primary-mode call of the body, that of the hall section included.
    return RewriteTimerCalls(text, {{QStringLiteral("tmr_sub_sync_mode_set"), {Param(QStringLiteral("Synchronize_With_Subtimer"))}},
                                    {QStringLiteral("tmr_primary_mode_select"), {Param(QStringLiteral("Primary_TMR_output"))}}});
}

// The && order matters: primary2 is filled by RequireParam before the call list that uses it is
// built. A missing value fails the step after the other two modes have been written.
bool GenerateCode_TMR::EmitTmrSyncModesWithPrimary2(QString &text)
{
    // An empty selection would write "tmr_primary_mode2_select(TMR1, );".
    QString primary2;
    return EmitTmrSyncModes(text) && RequireParam(QStringLiteral("Primary_TMR_output2"), &primary2)
           && RewriteTimerCalls(text, {{QStringLiteral("tmr_primary_mode2_select"), {primary2}}});
}

// The synchronization call is left out: a basic timer's template is not expected to have it, and
// asking for it would fail the step.
bool GenerateCode_TMR::EmitTmrBasicPrimaryMode(QString &text)
{
    return RewriteTimerCalls(text, {{QStringLiteral("tmr_primary_mode_select"), {Param(QStringLiteral("Primary_TMR_output"))}}});
}

bool GenerateCode_TMR::EmitTmrOverflowEvent(QString &text)
{
    // "From_COS" removes the whole section. "FALSE" keeps the disable call and "From_C" the
    // request source call. With any other value, an empty one included, the section is kept with
    // both nested parts removed.
    const bool used = Param(QStringLiteral("Overflow_Event")) != QLatin1String("From_COS");
    return FillOrRemoveSection(text, QStringLiteral("overflow event"), used, [this](QString &body) {
        return EmitTmrOverflowEventDisable(body) && EmitTmrOverflowRequestSource(body);
    });
}

// The argument written is TRUE in both uses; the parameter value only decides whether the call
// appears.
bool GenerateCode_TMR::EmitTmrOverflowPart(QString &overflowBody, const QString &tag, const QString &call,
                                           const QString &value)
{
    const bool used = Param(QStringLiteral("Overflow_Event")) == value;
    return FillOrRemoveSection(overflowBody, tag, used, [&](QString &body) {
        return RewriteCall(body, call, QStringLiteral("<a>, X"), {kTrue});
    });
}

// The sense is inverted: "Overflow_Event" set to "FALSE" means that events are off, and this
// yields tmr_overflow_event_disable with TRUE.
bool GenerateCode_TMR::EmitTmrOverflowEventDisable(QString &overflowBody)
{
    return EmitTmrOverflowPart(overflowBody, QStringLiteral("overflow event disable"),
                               QStringLiteral("tmr_overflow_event_disable"), QStringLiteral("FALSE"));
}

bool GenerateCode_TMR::EmitTmrOverflowRequestSource(QString &overflowBody)
{
    return EmitTmrOverflowPart(overflowBody, QStringLiteral("overflow request source"),
                               QStringLiteral("tmr_overflow_request_source_set"), QStringLiteral("From_C"));
}

// In trigger mode the trigger input starts the counter, so the software enable is removed. In the
// other modes, and without a mode, the call stays.
bool GenerateCode_TMR::EmitTmrCounterEnable(QString &text)
{
    return ReplaceSection(text, QStringLiteral("tmr_counter_enable"),
                          Param(QStringLiteral("TMR_SubMode_Control")) != QLatin1String("TMR_SUB_TRIGGER_MODE"));
}

// ---- sub-mode, trigger inputs, external clock, encoder, hall ------------------------------------------

bool GenerateCode_TMR::EmitTmrSubMode(QString &text)
{
    const QString mode = Param(QStringLiteral("TMR_SubMode_Control"));
    // Two values remove the section: an empty one and the literal tested here. The comparison is
    // exact, so a change of spelling on one side alone would write the disabled mode as an
    // ordinary one.
    const bool used = !mode.isEmpty() && mode != QLatin1String("TMR_SUB_MODE_DIABLE");
    return FillOrRemoveSection(text, QStringLiteral("sub-mode"), used, [&](QString &body) {
        return RewriteTimerCalls(body, {{QStringLiteral("tmr_sub_mode_select"), {mode}}});
    });
}

// The section stays for any trigger source other than "FALSE". The remap of the OTGHS signal is
// nested in this body and is settled only by the variant that asks for it.
bool GenerateCode_TMR::EmitTmrSubModeInputWith(QString &text, bool withIs3)
{
    const QString source = Param(QStringLiteral("SubModeInput_Selection"));
    return FillOrRemoveSection(text, QStringLiteral("sub-mode input"), IsOn(QStringLiteral("SubModeInput_Selection")),
                               [&](QString &body) {
                                   if (!RewriteTimerCalls(body, {{QStringLiteral("tmr_trigger_input_select"), {source}}}))
                                       return false;
                                   // Its result plays no part: a template without the remap is fine.
                                   if (withIs3)
                                       EmitTmrIs3Otghs(body);
                                   return true;
                               });
}

// Unlike the IS3 variant, the nested step counts here: a template without the "is1 input" section
// fails the step.
bool GenerateCode_TMR::EmitTmrSubModeInputIs1(QString &text)
{
    const QString source = Param(QStringLiteral("SubModeInput_Selection"));
    return FillOrRemoveSection(text, QStringLiteral("sub-mode input"), IsOn(QStringLiteral("SubModeInput_Selection")),
                               [&](QString &body) {
                                   return RewriteTimerCalls(body, {{QStringLiteral("tmr_trigger_input_select"), {source}}})
                                          && EmitTmrIs1Input(body);
                               });
}

// Looks for its section inside the sub-mode input body. The remap call is kept only for trigger
// source IS1 and gets its value from a separate parameter.
bool GenerateCode_TMR::EmitTmrIs1Input(QString &subModeInputBody)
{
    const bool used = Param(QStringLiteral("SubModeInput_Selection")) == QLatin1String("TMR_SUB_INPUT_SEL_IS1");
    return FillOrRemoveSection(subModeInputBody, QStringLiteral("is1 input"), used, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("tmr_iremap_config"), QStringLiteral("<a>, X"),
                           {Param(QStringLiteral("SubModeInput_IS1_Selection"))});
    });
}

// Returns false when the section is absent, which its caller ignores. When the selection does not
// match, the section is replaced by one line end, which keeps the line layout.
bool GenerateCode_TMR::EmitTmrIs3Otghs(QString &subModeInputBody)
{
    const QString tag = QStringLiteral("is3 otghs");
    if (!SectionBody(subModeInputBody, tag, nullptr))
        return false;
    if (Param(QStringLiteral("SubModeInput_IS3_OTGHS")) == QLatin1String("TMR2_OTG_HS_SOF"))
        return ReplaceSection(subModeInputBody, tag, true);
    return ReplaceSectionWith(subModeInputBody, tag, QStringLiteral("\n"));
}

// Applies only when the trigger is the external pin, "TMR_SUB_INPUT_SEL_EXTIN". Divider, polarity
// and filter are passed in the order of the call's arguments.
bool GenerateCode_TMR::EmitTmrSubModeInputExt(QString &text)
{
    const bool used = Param(QStringLiteral("SubModeInput_Selection")) == QLatin1String("TMR_SUB_INPUT_SEL_EXTIN");
    return FillOrRemoveSection(text, QStringLiteral("sub-mode input ext"), used, [this](QString &body) {
        return RewriteTimerCalls(body, {{QStringLiteral("tmr_external_clock_config"),
                                         {Param(QStringLiteral("SubModeInput_EXT_divider")),
                                          Param(QStringLiteral("SubModeInput_EXT_polarity")),
                                          Param(QStringLiteral("SubModeInput_EXT_filter"))}}});
    });
}

bool GenerateCode_TMR::EmitTmrSubModeInputChannel(QString &text, const QString &source, int channel)
{
    // source: "C1INC", "C1DF1" or "C2DF2"; the input channel step sets a channel up that is already
    // an input.
    const bool used = Param(QStringLiteral("SubModeInput_Selection")) == QStringLiteral("TMR_SUB_INPUT_SEL_") + source
                      && Param(QStringLiteral("Channel%1Mode").arg(channel)) != kInput;
    // The tag uses lower case while the parameters use upper case: source "C1DF1" gives the tag
    // "sub-mode input c1df1" and the parameter "SubModeInput_C1DF1_filter".
    return FillOrRemoveSection(text, QStringLiteral("sub-mode input ") + source.toLower(), used, [&](QString &body) {
        const QString prefix = QStringLiteral("SubModeInput_") + source;
        // The edge-counting input has no polarity of its own.
        if (source != QLatin1String("C1INC"))
            RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_polarity_select"),
                              Param(prefix + QStringLiteral("_polarity")), FieldSpaced);
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_filter_value"), Param(prefix + QStringLiteral("_filter")));
        return true;
    });
}

// C1INC and C1DF1 both belong to channel 1, and C2DF2 below to channel 2. The channel number
// decides whose mode can make the section unnecessary.
bool GenerateCode_TMR::EmitTmrSubModeInputC1inc(QString &text)
{
    return EmitTmrSubModeInputChannel(text, QStringLiteral("C1INC"), 1);
}

bool GenerateCode_TMR::EmitTmrSubModeInputC1df1(QString &text)
{
    return EmitTmrSubModeInputChannel(text, QStringLiteral("C1DF1"), 1);
}

bool GenerateCode_TMR::EmitTmrSubModeInputC2df2(QString &text)
{
    return EmitTmrSubModeInputChannel(text, QStringLiteral("C2DF2"), 2);
}

// Depends on the clock source and not on the trigger selection, so it can stay along with a
// sub-mode. It sets three arguments of a call of its own.
bool GenerateCode_TMR::EmitTmrExternalClockModeB(QString &text)
{
    const bool used = Param(QStringLiteral("ClockSource")) == QLatin1String("TMR_CLOCKSOURCE_EXTMODEB");
    return FillOrRemoveSection(text, QStringLiteral("external clock mode b settings"), used, [this](QString &body) {
        return RewriteTimerCalls(body, {{QStringLiteral("tmr_external_clock_mode2_config"),
                                         {Param(QStringLiteral("ExternalClockDivider")),
                                          Param(QStringLiteral("ExternalClockPolarity")),
                                          Param(QStringLiteral("ExternalClockFilter"))}}});
    });
}

// The two channel polarities go into the encoder call and again into the channel fields written by
// EmitTmrEncoderChannel, so the two places stay equal.
bool GenerateCode_TMR::EmitTmrEncoderMode(QString &text)
{
    const bool used = Param(QStringLiteral("Multi_Channels")) == QLatin1String("ENCODER");
    return FillOrRemoveSection(text, QStringLiteral("encoder mode"), used, [this](QString &body) {
        return RewriteTimerCalls(body, {{QStringLiteral("tmr_encoder_mode_config"),
                                         {Param(QStringLiteral("EncoderMode")), Param(QStringLiteral("IC1Polarity")),
                                          Param(QStringLiteral("IC2Polarity"))}}})
               && EmitTmrEncoderChannel(body, 1) && EmitTmrEncoderChannel(body, 2);
    });
}

// Uses FillSection, not the removing variant: an encoder needs both inputs, so both channel blocks
// stay. The tags "ch1" and "ch2" also occur in the PWM input section, which is why only the
// encoder body is passed in.
bool GenerateCode_TMR::EmitTmrEncoderChannel(QString &encoderBody, int channel)
{
    const QString ic = QStringLiteral("IC%1").arg(channel);
    return FillSection(encoderBody, QStringLiteral("ch%1").arg(channel), [&](QString &body) {
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_mapped_select"), Param(ic + QStringLiteral("Selection")),
                          FieldSpaced);
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_polarity_select"), Param(ic + QStringLiteral("Polarity")),
                          FieldSpaced);
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_filter_value"), Param(ic + QStringLiteral("Filter")));
        return RewriteCall(body, QStringLiteral("tmr_input_channel_init"), QStringLiteral("<a>, <&b>, X"),
                           {Param(ic + QStringLiteral("InputDivider"))});
    });
}

// Hall mode uses the IC1 parameters for its one input and "HallDelay" for the compare value. Its
// primary-mode call has already been set by the synchronization step earlier in the chain.
bool GenerateCode_TMR::EmitTmrHallMode(QString &text)
{
    const bool used = Param(QStringLiteral("Multi_Channels")) == QLatin1String("XOR_HALL_Mode");
    return FillOrRemoveSection(text, QStringLiteral("hall mode"), used, [this](QString &body) {
        const QString polarity = Param(QStringLiteral("IC1Polarity"));
        // The hall section writes its polarity line with two blanks before "=".
        if (!polarity.isEmpty())
            ReplaceAllMatches(body, FieldPattern(kInputStruct, QStringLiteral("input_polarity_select")),
                              kInputStruct + QStringLiteral(".input_polarity_select  = ") + polarity + QLatin1Char(';'));
        RewriteFieldIfSet(body, kInputStruct, QStringLiteral("input_filter_value"), Param(QStringLiteral("IC1Filter")));
        return RewriteCall(body, QStringLiteral("tmr_input_channel_init"), QStringLiteral("<a>, <&b>, X"),
                           {Param(QStringLiteral("IC1InputDivider"))})
               && RewriteCall(body, QStringLiteral("tmr_channel_value_set"), QStringLiteral("<a>, <b>, X"),
                              {Param(QStringLiteral("HallDelay"))});
    });
}

// Stands outside the channel 4 input section, at the head of its chain, and needs exactly "TRUE"
// to stay.
bool GenerateCode_TMR::EmitTmr5Ch4Gmux(QString &text)
{
    return ReplaceSection(text, QStringLiteral("tmr5ch4 gmux"), Param(QStringLiteral("Channel4InputMux")) == kTrue);
}

// ---- DMA requests ------------------------------------------------------------------------------------------

bool GenerateCode_TMR::EmitTmrDmaSections(QString &text, const QStringList &kinds)
{
    // Goes through the table and not the list passed in, so the order of kinds does not matter.
    // Kinds that are not asked for leave their sections in the text untouched, which is different
    // from removing them.
    for (const DmaSection &s : kDmaSections) {
        if (!kinds.contains(QLatin1String(s.kind)))
            continue;
        // A section the template lacks is skipped; a kept one adds no line end.
        KeepSectionBareBody(text, QLatin1String(s.tag), HasIPDMARequest(QLatin1String(s.suffix)));
    }
    // The DMA steps cannot fail: a timer without requests or a template without the sections
    // passes as well.
    return true;
}

bool GenerateCode_TMR::EmitTmrDmaOverflow(QString &text)
{
    return EmitTmrDmaSections(text, {QStringLiteral("overflow")});
}

bool GenerateCode_TMR::EmitTmrDmaOverflowCh1(QString &text)
{
    return EmitTmrDmaSections(text, {QStringLiteral("overflow"), QStringLiteral("c1")});
}

// For two-channel timers: the sections of channels 3 and 4 are not asked for.
bool GenerateCode_TMR::EmitTmrDmaOverflowCh1Ch2HallTrigger(QString &text)
{
    return EmitTmrDmaSections(text, {QStringLiteral("overflow"), QStringLiteral("c1"), QStringLiteral("c2"),
                                     QStringLiteral("hall"), QStringLiteral("trigger")});
}

bool GenerateCode_TMR::EmitTmrDmaRequests(QString &text)
{
    return EmitTmrDmaSections(text, {QStringLiteral("overflow"), QStringLiteral("c1"), QStringLiteral("c2"),
                                     QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("hall"),
                                     QStringLiteral("trigger")});
}

// Leaves out the hall section, like the step for the other general timers. The list starts with
// what both timers have in common.
bool GenerateCode_TMR::EmitTmr3Tmr4DmaRequests(QString &text)
{
    // TMR3's template has no channel 2 block: only TMR4 looks for it.
    QStringList kinds = {QStringLiteral("overflow"), QStringLiteral("c1"), QStringLiteral("c3"), QStringLiteral("c4"),
                         QStringLiteral("trigger")};
    if (m_instanceName == QLatin1String("TMR4"))
        kinds << QStringLiteral("c2");
    return EmitTmrDmaSections(text, kinds);
}

// The default of the general chains. It differs from EmitTmrDmaRequests in the hall request alone,
// so a "dma_hall" section in such a template would not be settled here.
bool GenerateCode_TMR::EmitTmrDmaRequestsNoHall(QString &text)
{
    return EmitTmrDmaSections(text, {QStringLiteral("overflow"), QStringLiteral("c1"), QStringLiteral("c2"),
                                     QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("trigger")});
}
