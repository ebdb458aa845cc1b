#pragma once

// The comparator emitter: the function of CMP1 or CMP2 in the configuration source of the remap
// families (pins, remap, init structure, the output routed to a timer input, input shift or double
// mode, write protection, EXINT line), its block in the other files, and the steps shared with the
// comparators of other families that report through an EXINT line. In the op-amp family's form
// (`FamilyForm::CmpForm::BlankingAndFilter`) each comparator has its own input and output pins, a
// blanking source and a glitch filter, and another instance name leaves the text and succeeds.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_CMP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // "[#cmp1 function]" or "[#cmp2 function]" filled from the page (removed for a disabled page);
    // in the remap form a comparator borrows the other one's output pin. False for a missing block,
    // and in the remap form for another instance.
    bool EmitCmpFunction(QString &text);
    // The one-comparator form (the family form's `cmp`): "[#cmp1 function]" with its eight pin
    // blocks and `EmitCmpBlankingConfig`; false for another instance or a missing block.
    bool EmitCmpFunctionSection(QString &text);
    // Init structure, blanking source, input shift, write protection, scale bridge, glitch filter
    // and the EXINT line of "Interrupt".
    bool EmitCmpBlankingConfig(QString &body);
    // "[#blank source]" with cmp_blanking_config(BlankSource), after the instance in the op-amp
    // family's form; "CMP_BLANKING_NONE" or no value removes it.
    bool EmitCmpBlankSource(QString &body);
    // cmp_scal_brg_config(ScaleBrg); no value keeps the template's argument.
    bool EmitCmpScaleBridge(QString &body);
    // "[#glitch filter]" kept for GlitchFilter "ENABLE" with the high and low pulse counts (after
    // the instance in the op-amp family's form; elsewhere a count the page lacks keeps the
    // template's).
    bool EmitCmpGlitchFilter(QString &body);
    // Keeps or removes the instance's block by the enabled flag; false for another instance or an
    // absent block.
    bool EmitCmpFunctionBlock(QString &text) const;
    // The driver-code chain inside the function body.
    bool EmitCmpConfig(QString &body);
    // The six init structure fields from NonInvertingInput, InvertingInput, Output, OutputPol, Mode
    // and Hysteresis; false at the first field the body lacks.
    bool EmitCmpInitStruct(QString &body);
    // "[#output section]": kept with every gpio_pin_remap_config call naming the remap the timer
    // input's parameter gives, when Output routes to a timer; removed otherwise.
    bool EmitCmpOutputSection(QString &body);
    bool EmitCmpInputShift(QString &body);
    bool EmitCmpDoubleComparatorMode(QString &body);
    // The signal of a pin block ("inp0" -> "CMP1_INP0"); the first input block of each side takes
    // the side's one input where the pins name it so ("CMP1_INP").
    QString PinSignalOf(const QString &tag) const;
    // The pin blocks of the instance in template order.
    QStringList PinTags() const;
    // The first design pin whose signal list matches the signal (either ";"-separated part).
    PinConfigRecord *FindPinBySignal(const QString &signal) const;

    // "[#exint_init_struct]" kept when the switch is "ENABLE", otherwise one empty line in its
    // place; false when the section is absent.
    bool EmitCmpExintInitStruct(QString &text, const QString &switchName);
    // "[#interrupt]" filled with the line polarity when the switch is "ENABLE", removed otherwise.
    bool EmitCmpInterrupt(QString &text, const QString &switchName);
    // "[#write protect]" kept (with its line end) when WriteProtect is "ENABLE", removed otherwise;
    // false, text unchanged, when the section is absent.
    bool EmitCmpWriteProtect(QString &text);

private:
    bool OwnPinsForm() const;
    // The comparator whose section and signals the function fills: the one-comparator form has
    // CMP1's alone, whatever the page's instance; the others fill their own.
    QString Unit() const;
    // The section of the instance with the GPIO blocks kept by the pins of its signals (the pin
    // tags', the one input of each side and moreSignals), one block per pin tag, then settings.
    bool FillCmpSection(QString &text, const QStringList &tags, const QStringList &moreSignals,
                        const std::function<bool(QString &, const QStringList &)> &settings);
};
