#pragma once

// Timer emitter: fills the "[#<tmr> function]" section of one timer (its declarations, pins and the
// settings of its page) or removes it when the page is disabled.
//
// A timer function is filled in three layers. An entry stores the timer's pins and picks the filler
// by instance name; a filler handles the declarations and pins the way its family's template holds
// them (one section per signal, or one "[#tmr pin]" section repeated per pin with a remap section);
// then a chain, one per timer kind, runs the setting steps in a fixed order on the function body.
// Steps take the body by reference and return false only when a section or call they need is absent;
// a failing step leaves the whole function section as it was. Parameter values are pasted as they
// stand.

#include "codegen/GenerateCode_IP.h"

#include <vector>

class GenerateCode_TMR : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;
    using Step = bool (GenerateCode_TMR::*)(QString &);

    // The setting chains, one per timer kind. Each ends with the interrupt remarks.
    enum class Chain {
        Basic,              // TMR6, TMR7
        General,            // four channels and EXT (TMR3, TMR4)
        GeneralPlus,        // the same with the 32-bit plus mode (TMR2 of the remap families)
        GeneralSelect,      // General with the switch source chosen first (TMR3, TMR4 of C574/RX574)
        GeneralPlusSelect,  // GeneralPlus with the switch source chosen first (TMR2 of C574/RX574)
        Tmr2,               // the same with the OTG HS SOF remap of the trigger input (TMR2 of C512)
        Tmr5,               // four channels without EXT, channel 4 input remap (TMR5)
        Advanced,           // complementary channels, break and channel 5 (TMR1 of C512)
        AdvancedNoCh5,      // complementary channels and break (TMR1, TMR8 of the remap families)
        AdvancedNoCh5Select, // the same with the switch source chosen first (TMR1 of C574/RX574)
        TwoChannel,         // two complementary channels and break (TMR9 of C512)
        TwoChannelNoBreak,  // two channels (TMR9, TMR12 of the remap families)
        SingleChannel,      // one channel (TMR10 to TMR14 of the remap families)
        SingleChannelBreak, // one complementary channel and break (TMR10 to TMR14 of C512)
        // The break-source form (D240/D244): break inputs from the BRKIN pin and the comparators.
        AdvancedBreak2,     // six channels, break and break 2, external remap (TMR1)
        GeneralBlanking,    // four channels with input blanking, external remap (TMR3, TMR4)
        TwoChannelBreakSources,    // TMR9
        SingleChannelBreakSources, // TMR10, TMR11
        // The C611/C615 and C618/V618 forms.
        AdvancedCh4c,       // TMR1 with CH4C, the switch select and its own break step (C611/C615)
        AdvancedBreakFilter, // TMR1 with the break input filter (C618/V618)
        GeneralOwnDma,      // TMR3, TMR4 with the switch select and their own DMA step (C611/C615)
        // The input-remap form (C650/C652).
        Tmr2Is1,            // four channels and EXT, the trigger input through IS1 and its remap
        Tmr5Remap,          // four channels without EXT, channel 4 input with its remap
        // The switch-select form (C610).
        AdvancedSwitchSelect,    // TMR1: complementary channels, break, the switch select
        TwoChannelNoEncoder,     // TMR15: two channels, CH1C and break, no encoder mode
        SingleChannelInputRemap, // TMR14: one channel with its input remap, no break
    };
    // The channel output switch: its lines alone, with the switch select first (C536E form), or with
    // the switch source (the counter-clear source, break-source form) whose DISABLE drops the block.
    enum class SwitchForm { Plain, WithSelect, WithSource };
    enum class OutputForm { Basic, Idle, Complementary };

    // ---- entries: store the IP pins, then fill the instance's section; an instance name the entry
    // does not serve gives false and leaves the text alone.
    // Families routing pins by multiplexer (C512, C516, C697, D240, D244), one pin section per
    // signal; TMR1 and TMR3/TMR4 take the family's timer form.
    bool EmitTmr1Function(QString &text);
    bool EmitTmr1Tmr8Function(QString &text);   // C68x: one pin block copied per pin
    // TMR1, TMR8 and TMR20 of the input-remap form: channel 5, one pin block per pin.
    bool EmitTmrAdvancedFunction(QString &text);
    bool EmitTmr2Function(QString &text);
    // TMR2 of the C620 and TMR2 and TMR5 of the C618/V618: the plus-mode chain, whose trigger
    // input has no OTG HS SOF remap.
    bool EmitTmr2PlusFunction(QString &text);
    bool EmitTmr2Tmr5Function(QString &text);
    bool EmitTmr3Tmr4Function(QString &text);
    // The break-source form's fillers and its TMR9 and TMR10/TMR11 entries.
    bool EmitTmr1Ch1To6Section(QString &text);
    bool EmitTmr3Tmr4BlankingSection(QString &text);
    bool EmitTmr9Function(QString &text);
    bool EmitTmr10Tmr11Function(QString &text);
    bool EmitTmr9Tmr12(QString &text);
    bool EmitTmr10To14(QString &text);
    // TMR15 (two channels and break) and TMR16/TMR17 (one channel and break) of the multiplexer form
    // (C611/C615, C620, E033).
    bool EmitTmr15Function(QString &text);
    bool EmitTmr16Tmr17Function(QString &text);
    // TMR14 of the C610 and E033: one channel with its input remap; its header and
    // main.c block by the enabled flag. Another instance gives false, text unchanged.
    bool EmitTmr14Function(QString &text);
    bool EmitTmr14FunctionBlock(QString &text);
    // TMR13 and TMR14 of the C620: one channel without complementary output, break or repetition
    // counter, TMR14 with its channel 1 input remap. Another instance gives false, text unchanged.
    bool EmitTmr13Tmr14Function(QString &text);
    // Basic timers, every family.
    bool EmitTmr6Tmr7(QString &text);
    bool EmitTmr6(QString &text);
    // Families routing pins by remap groups (C536E, C539, V536E): any instance name.
    bool EmitTmrFunction(QString &text);              // TMR1, TMR8
    bool EmitTmrGeneralPlusFunction(QString &text);   // TMR2
    bool EmitTmrGeneralFunction(QString &text);       // TMR3, TMR4
    bool EmitTmr5Function(QString &text);             // TMR5 (also of the input-remap form)
    bool EmitTmr2Ch(QString &text);                   // TMR9, TMR12
    bool EmitTmrSingleChannelFunction(QString &text); // TMR10, TMR11, TMR13, TMR14

    // ---- chains, on the function body
    bool RunChain(Chain chain, QString &body);
    bool EmitTmrBasicConfig(QString &body) { return RunChain(Chain::Basic, body); }
    bool EmitTmrGeneralConfig(QString &body) { return RunChain(Chain::General, body); }
    bool EmitTmrAdvancedConfig(QString &body) { return RunChain(Chain::Advanced, body); }
    bool EmitTmrTwoChannelConfig(QString &body) { return RunChain(Chain::TwoChannel, body); }

    // ---- declarations
    bool IsTmrCh1Ch2InputUsed() const;
    bool IsTmrCh1Ch2InputOrEncoderUsed() const;
    bool IsTmrCh1Ch2OutputUsed() const;
    // Four-channel rule: an input channel, a channel-fed trigger, encoder or hall mode.
    bool IsTmrInputStructNeeded() const;
    // An output among the first channels (four or five), or hall mode.
    bool IsTmrOutputStructNeeded(int channels = 4) const;
    bool EmitTmrInputStructCh1(QString &text);
    bool EmitTmr2ChInputStruct(QString &text);
    bool EmitTmr2ChInputStructWithEncoder(QString &text);
    bool EmitTmrInputStruct(QString &text);
    bool EmitTmrOutputStructCh1(QString &text);
    // The same, leaving the blank line after the block in either outcome.
    bool EmitTmrOutputStructCh1KeepBlankLines(QString &text);
    bool EmitTmr2ChOutputStruct(QString &text);
    bool EmitTmrOutputStruct(QString &text);
    bool EmitTmrOutputStructCh5(QString &text);
    bool EmitTmrIcInitStruct(QString &text) { return EmitTmrIcInitStructWith(text, false); }
    bool EmitTmrIcInitStructKeepBlankLines(QString &text) { return EmitTmrIcInitStructWith(text, true); }
    // singleNewline: only the line end of the closing tag goes with the section, the blank line
    // after it stays.
    bool EmitTmrIcInitStructWith(QString &text, bool singleNewline);
    bool EmitTmrBrkdtStruct(QString &text);
    // The break-source form: the break structure without the blank lines after it, the break 2
    // structure, the break input structure (any source of break 1, or of either break), the
    // blanking structure (any channel's blanking enabled, whatever the channel's mode).
    bool EmitTmrBrkdtStructDropBlankLines(QString &text);
    bool EmitTmrBrk2Struct(QString &text);
    bool EmitTmrBrkinStruct(QString &text) { return EmitTmrBrkinStructFor(text, 1); }
    bool EmitTmrBrkinStructBreak2(QString &text) { return EmitTmrBrkinStructFor(text, 2); }
    bool EmitTmrBrkinStructFor(QString &text, int breaks);
    bool IsUsedWithoutBreakSection(const QString &text, const QString &variable) const;
    bool IsTmrBlankingUsed() const;
    bool EmitTmrBlkInitStruct(QString &text);
    bool EmitTmrOutputStructCh1To6(QString &t) { return KeepDeclaration(t, QStringLiteral("tmr_output_struct"), IsTmrOutputStructNeeded(6)); }

    // ---- pins: one copy of "[#tmr pin]" per pin of the timer
    bool EmitTmrPins(QString &text);

    // ---- output channels: one routine, the channel and the fields it writes as data
    bool EmitTmrChannelOutput(QString &text, int channel, OutputForm form);
    bool EmitTmrChannel1OutputSettings(QString &t) { return EmitTmrChannelOutput(t, 1, OutputForm::Basic); }
    bool EmitTmrChannel2OutputSettings(QString &t) { return EmitTmrChannelOutput(t, 2, OutputForm::Basic); }
    bool EmitTmrChannel3Output(QString &t) { return EmitTmrChannelOutput(t, 3, OutputForm::Basic); }
    bool EmitTmrChannel4OutputSettingsIdle(QString &t) { return EmitTmrChannelOutput(t, 4, OutputForm::Idle); }
    bool EmitTmrChannel1OutputSettingsComplementary(QString &t) { return EmitTmrChannelOutput(t, 1, OutputForm::Complementary); }
    bool EmitTmrChannel2OutputSettingsComplementary(QString &t) { return EmitTmrChannelOutput(t, 2, OutputForm::Complementary); }
    bool EmitTmrChannel3OutputComplementary(QString &t) { return EmitTmrChannelOutput(t, 3, OutputForm::Complementary); }
    bool EmitTmrChannel4OutputSettingsComplementary(QString &t) { return EmitTmrChannelOutput(t, 4, OutputForm::Complementary); }
    bool EmitTmrChannel5OutputSettings(QString &t) { return EmitTmrChannelOutput(t, 5, OutputForm::Basic); }
    // Channels 5 and 6 with the full output settings (break-source form); an output without its
    // compare value fails, naming it.
    bool EmitTmrChannelOutputWithValue(QString &text, int channel);
    bool EmitTmrChannel5OutputSettingsIdle(QString &t) { return EmitTmrChannelOutputWithValue(t, 5); }
    bool EmitTmrChannel6OutputSettings(QString &t) { return EmitTmrChannelOutputWithValue(t, 6); }
    bool EmitTmrPwmMode(QString immediateParamName, QString &text);

    // ---- output control
    // "[#channel output switch]": the switch source first (withSelect), the switch line of each of
    // the first channels, the external switch input.
    bool EmitTmrChannelOutputSwitchBlock(QString &text, SwitchForm form, int channels);
    bool EmitTmrChannelOutputSwitch(QString &t) { return EmitTmrChannelOutputSwitchBlock(t, SwitchForm::WithSelect, 4); }
    bool EmitTmrChannelOutputSwitchNoSelect(QString &t) { return EmitTmrChannelOutputSwitchBlock(t, SwitchForm::Plain, 4); }
    bool EmitTmrChannelOutputSwitchCh1To5(QString &t) { return EmitTmrChannelOutputSwitchBlock(t, SwitchForm::Plain, 5); }
    bool EmitTmrChannelOutputSwitchCh1To4(QString &t) { return EmitTmrChannelOutputSwitchBlock(t, SwitchForm::WithSource, 4); }
    bool EmitTmrChannelOutputSwitchCh1To6(QString &t) { return EmitTmrChannelOutputSwitchBlock(t, SwitchForm::WithSource, 6); }
    bool EmitTmrSwitchSource(QString &switchBody);
    bool EmitTmrOutputChannelSwitchSelect(QString &text);
    bool EmitTmrOutputChannelSwitchSet(QString &text, int channel);
    bool EmitTmrOutputChannel1Switch(QString &t) { return EmitTmrOutputChannelSwitchSet(t, 1); }
    bool EmitTmrOutputChannel2SwitchSet(QString &t) { return EmitTmrOutputChannelSwitchSet(t, 2); }
    bool EmitTmrOutputChannel3Switch(QString &t) { return EmitTmrOutputChannelSwitchSet(t, 3); }
    bool EmitTmrOutputChannel4Switch(QString &t) { return EmitTmrOutputChannelSwitchSet(t, 4); }
    bool EmitTmrOutputChannel5SwitchSet(QString &t) { return EmitTmrOutputChannelSwitchSet(t, 5); }
    // The external switch input counts the switch lines of the first channels (four, five or six)
    // and stays for the source extSource; bare: kept as its body alone, dropped to nothing (else
    // kept with a line end, dropped to one).
    bool EmitTmrSwitchSelectExt(QString &text, int channels = 4,
                                const QString &extSource = QStringLiteral("TMR_CH_SWITCH_SELECT_EXT"), bool bare = false);
    bool EmitTmrSwitchSelectExtCh1To4(QString &t) { return EmitTmrSwitchSelectExt(t, 4, QStringLiteral("TMR_CORAW_CLR_EXT")); }
    bool EmitTmrSwitchSelectExtCh1To6(QString &t) { return EmitTmrSwitchSelectExt(t, 6, QStringLiteral("TMR_CORAW_CLR_EXT"), true); }
    bool EmitTmrExtRemapSelection(QString &text);
    // "[#tmr_output_enable]" when one of the first channels is an output.
    bool EmitTmrOutputEnableFor(QString &text, int channels);
    bool EmitTmrOutputEnable(QString &t) { return EmitTmrOutputEnableFor(t, 4); }
    bool EmitTmrOutputEnableCh1To5(QString &t) { return EmitTmrOutputEnableFor(t, 5); }
    bool EmitTmrOutputEnableCh1To6(QString &t) { return EmitTmrOutputEnableFor(t, 6); }
    bool EmitTmrOutputEnableCh1Ch2(QString &t) { return EmitTmrOutputEnableFor(t, 2); }
    bool EmitTmrOutputEnableCh1(QString &t) { return EmitTmrOutputEnableFor(t, 1); }
    bool EmitTmrChannelBuffer(QString &text);
    bool EmitTmrChannelControlRefresh(QString &text);
    bool EmitTmrEnableXor(QString &text);
    bool EmitTmrOneCycleMode(QString &text);
    bool EmitTmrPlusMode(QString &text);

    // ---- break and dead time; withFilter also writes the break input filter call when present;
    // breaks: the break inputs to settle (none, those of break 1, or break 2's settings and inputs
    // as well)
    // bare: the kept section is its body alone, so the next block follows its last line.
    bool EmitTmrBreakDeadTimeWith(QString &text, bool withFilter, int breaks = 0, bool bare = false);
    bool EmitTmr1BreakDeadTime(QString &t) { return EmitTmrBreakDeadTimeWith(t, true, 0, true); }
    bool EmitTmrBreakDeadTime(QString &t) { return EmitTmrBreakDeadTimeWith(t, true); }
    bool EmitTmrBreakDeadTimeNoFilter(QString &t) { return EmitTmrBreakDeadTimeWith(t, false); }
    bool EmitTmrBreakDeadTimeInputs(QString &t) { return EmitTmrBreakDeadTimeWith(t, true, 1); }
    bool EmitTmrBreakDeadTimeBreak2(QString &t) { return EmitTmrBreakDeadTimeWith(t, true, 2); }
    // The three source blocks of break 1 or 2 (BRKIN pin, CMP1, CMP2) in a break section body; a
    // source counts only when its value is exactly "TRUE". False at the first block missing.
    bool EmitTmrBreakSourceBlocks(QString &breakBody, int brk);
    bool EmitTmrBreakInputSources(QString &b) { return EmitTmrBreakSourceBlocks(b, 1); }
    bool EmitTmrBreak2InputSources(QString &b) { return EmitTmrBreakSourceBlocks(b, 2); }
    // "[#break2 settings]" kept and filled while "Break2State" is set; false when absent.
    bool EmitTmrBreak2Config(QString &breakBody);

    // ---- input channels; withRemap: channel 1 of TMR14 also fills its input remap; withBlanking:
    // the channel's "[#blanking settings]" first (the block must be there)
    bool EmitTmrChannelInput(QString &text, int channel, bool withRemap, bool withBlanking = false);
    bool EmitTmrChannelBlanking(QString &channelBody, int channel);
    bool EmitTmrChannel1InputSettingsBlanking(QString &t) { return EmitTmrChannelInput(t, 1, false, true); }
    bool EmitTmrChannel2InputSettingsBlanking(QString &t) { return EmitTmrChannelInput(t, 2, false, true); }
    bool EmitTmrChannel3InputSettingsBlanking(QString &t) { return EmitTmrChannelInput(t, 3, false, true); }
    bool EmitTmrChannel4InputSettingsBlanking(QString &t) { return EmitTmrChannelInput(t, 4, false, true); }
    bool EmitTmrChannel1InputSettings(QString &t) { return EmitTmrChannelInput(t, 1, false); }
    bool EmitTmrChannel2InputSettings(QString &t) { return EmitTmrChannelInput(t, 2, false); }
    bool EmitTmrChannel3InputSettings(QString &t) { return EmitTmrChannelInput(t, 3, false); }
    bool EmitTmrChannel4InputSettings(QString &t) { return EmitTmrChannelInput(t, 4, false); }
    bool EmitTmrChannel1InputSettingsSingle(QString &t) { return EmitTmrChannelInput(t, 1, true); }
    bool EmitTmrChannel1InputSettingsRemap(QString &t) { return EmitTmrChannelInput(t, 1, true); }
    bool EmitTmrChannel4InputSettingsRemap(QString &t) { return EmitTmrChannelInput(t, 4, true); }
    // "[#channel <n> input remap]": kept with "InputRemap_CH<n>" in its remap call, dropped when empty.
    bool EmitTmrChannelInputRemap(QString &text, int channel);
    bool EmitTmrChannel1InputRemap(QString &t) { return EmitTmrChannelInputRemap(t, 1); }
    bool EmitTmrChannel4InputRemap(QString &t) { return EmitTmrChannelInputRemap(t, 4); }
    bool EmitTmrPwmInputCh1Ch2(QString &text);
    bool EmitTmrPwmInputChannel(QString &pwmBody, int channel);
    bool EmitTmrPwmInputCh1(QString &t) { return EmitTmrPwmInputChannel(t, 1); }
    bool EmitTmrPwmInputCh2(QString &t) { return EmitTmrPwmInputChannel(t, 2); }

    // ---- time base, overflow event, counter enable
    // The counter calls; the basic timers have no clock division, only some timers a repetition
    // counter.
    bool EmitTmrBaseCalls(QString &text, bool clockDivision, bool repetition);
    bool EmitTmrBaseInit(QString &t) { return EmitTmrBaseCalls(t, true, false); }
    bool EmitTmrBaseInitRepetition(QString &t) { return EmitTmrBaseCalls(t, true, true); }
    bool EmitTmrBasicBaseInit(QString &t) { return EmitTmrBaseCalls(t, false, false); }
    bool EmitTmrSyncModes(QString &text);
    // With the primary mode 2 call; an empty "Primary_TMR_output2" fails, naming it.
    bool EmitTmrSyncModesWithPrimary2(QString &text);
    bool EmitTmrBasicPrimaryMode(QString &text);
    bool EmitTmrOverflowEvent(QString &text);
    bool EmitTmrOverflowEventDisable(QString &overflowBody);
    bool EmitTmrOverflowRequestSource(QString &overflowBody);
    bool EmitTmrCounterEnable(QString &text);

    // ---- sub-mode, trigger inputs, external clock, encoder, hall
    bool EmitTmrSubMode(QString &text);
    // withIs3: the TMR2 form, whose trigger input may also take the OTG HS SOF remap.
    bool EmitTmrSubModeInputWith(QString &text, bool withIs3);
    bool EmitTmrSubModeInput(QString &t) { return EmitTmrSubModeInputWith(t, false); }
    bool EmitTmr2SubModeInput(QString &t) { return EmitTmrSubModeInputWith(t, true); }
    bool EmitTmrIs3Otghs(QString &subModeInputBody);
    // The input-remap form's TMR2: the trigger input line, then "[#is1 input]" (which must be there).
    bool EmitTmrSubModeInputIs1(QString &text);
    bool EmitTmrIs1Input(QString &subModeInputBody);
    bool EmitTmrSubModeInputExt(QString &text);
    bool EmitTmrSubModeInputC1inc(QString &text);
    bool EmitTmrSubModeInputC1df1(QString &text);
    bool EmitTmrSubModeInputC2df2(QString &text);
    bool EmitTmrExternalClockModeB(QString &text);
    bool EmitTmrEncoderMode(QString &text);
    bool EmitTmrEncoderChannel(QString &encoderBody, int channel);
    bool EmitTmrEncoderChannel1(QString &t) { return EmitTmrEncoderChannel(t, 1); }
    bool EmitTmrEncoderChannel2(QString &t) { return EmitTmrEncoderChannel(t, 2); }
    bool EmitTmrHallMode(QString &text);
    bool EmitTmr5Ch4Gmux(QString &text);

    // ---- DMA requests: the sections of the listed request kinds, kept when the request is in use
    bool EmitTmrDmaOverflow(QString &text);
    bool EmitTmrDmaOverflowCh1(QString &text);
    bool EmitTmrDmaOverflowCh1Ch2HallTrigger(QString &text);
    bool EmitTmrDmaRequests(QString &text);
    bool EmitTmrDmaRequestsNoHall(QString &text);
    // C611/C615 TMR3/TMR4: no hall request, and channel 2 only on TMR4.
    bool EmitTmr3Tmr4DmaRequests(QString &text);

    struct Layout;

private:
    QString Param(const QString &name) const { return GetParamValue(name); }
    bool InputRemaps() const { return Form().timers == FamilyForm::TimerForm::InputRemaps; }
    // A value that is neither empty nor "FALSE" switches a feature on.
    bool IsOn(const QString &name) const;
    bool AnyChannelMode(const QString &mode, int channels) const;
    // collapseBlankLines: runs of blank lines the removed blocks leave become one (C68x TMR1, TMR8).
    bool FillFunction(QString &text, const Layout &layout, bool collapseBlankLines = false);
    bool FillBasicFunction(QString &text);
    bool KeepWhenOn(QString &text, const QString &tag, const QString &param);
    bool KeepDeclaration(QString &text, const QString &tag, bool keep, bool singleNewline = false);
    bool IsTrue(const QString &name) const;
    bool RewriteTimerCalls(QString &text, const QList<QPair<QString, QStringList>> &calls);
    bool EmitTmrSubModeInputChannel(QString &text, const QString &source, int channel);
    bool EmitTmrOverflowPart(QString &overflowBody, const QString &tag, const QString &call, const QString &value);
    bool EmitTmrDmaSections(QString &text, const QStringList &kinds);
    static const std::vector<Step> &ChainSteps(Chain chain);
};
