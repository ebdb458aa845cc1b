/*
 * Fills the USART part of a code template with the settings chosen for one instance. An entry
 * method refreshes m_ipPins, picks a chain of steps and runs it over the body of the function
 * section, after the pin sections in that body are handled. Each step edits the text in place,
 * reading its choices through GetParamValue, and returns false when the template lacks what it
 * expects or a value cannot be supplied. A false result ends the chain and travels up to the
 * entry's caller. Steps for special modes compare the same VirtualMode parameter with different
 * values, so at most one of those modes keeps its section.
 */
#include "codegen/GenerateCode_USART.h"

#include "clock/ClockView.h"
#include "text/TemplateText.h"

namespace {

using U = GenerateCode_USART;

// Switch parameters count as on only when they equal this text exactly; an empty value, or "true"
// in lower case, counts as off.
const QString kTrue = QStringLiteral("TRUE");
// Argument shape of a call with one settable value. The <a> argument is carried over from the
// template, and the callbacks below read it as capture 1; each X takes the next value of the list
// passed along, so the number of X and of values must agree.
const QString kOneValue = QStringLiteral("<a>, X");

bool isOn(const QString &value)
{
    return value == kTrue;
}

// A section searched with the single-newline pattern (the blank lines after it stay): absent gives
// false, otherwise it is kept as its bare body or removed.
bool keepSingle(QString &text, const QString &tag, bool keep)
{
    // Presence is tested before the choice is applied, so a template without the section fails
    // even when the section would have been removed.
    if (!FirstMatch(text, SingleNewlineSectionPattern(tag), nullptr))
        return false;
    return KeepOrRemoveSection(keep, tag, text);
}

// A call line rewritten when value is set and removed with the blank lines after it when not.
bool rewriteOrRemoveLine(QString &text, const QString &call, const QString &value)
{
    if (value.isEmpty())
        return RemoveCallLine(text, call, kOneValue);
    return RewriteCall(text, call, kOneValue, {value}, CallLine);
}

} // namespace

// ---- entries -------------------------------------------------------------------------------------------

bool GenerateCode_USART::EmitUsartFunction(QString &text)
{
    // The two forms differ in more than pin handling: the remap form runs the Basic chain and the
    // multiplexer form runs Full, as FillUsartFunction picks them.
    return UsesRemapGroups() ? EmitUsartFunctionGmux(text) : EmitUsartFunctionMux(text);
}

bool GenerateCode_USART::EmitUsartFunctionMux(QString &text)
{
    // FillUsartFunction does not refresh m_ipPins itself, so each entry that calls it sets the
    // list from m_pinList first; otherwise the pins of an earlier run could remain.
    m_ipPins = GetIPPins(m_pinList);
    return FillUsartFunction(text, false);
}

bool GenerateCode_USART::EmitUsartFunctionGmux(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsartFunction(text, true);
}

// Multiplexer form with a chain that has no modbus step and no receiver timeout inside smartcard.
bool GenerateCode_USART::EmitUsartFunctionNoModbus(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsartFunction(text, false, Chain::NoModbus);
}

// Lets the caller name the chain; the pin sections are still handled in the multiplexer form,
// whichever chain is given.
bool GenerateCode_USART::EmitUsartFunctionWith(QString &text, Chain chain)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsartFunction(text, false, chain);
}

// Keeps or removes the instance's whole block by m_enabled, without running a chain. An instance
// outside the four listed, such as USART6, gives false and leaves the text untouched.
bool GenerateCode_USART::EmitUsart1To4FunctionBlock(QString &text)
{
    static const QStringList served = {QStringLiteral("USART1"), QStringLiteral("USART2"), QStringLiteral("USART3"),
                                       QStringLiteral("USART4")};
    if (!served.contains(m_instanceName))
        return false;
    return ReplaceSection(text, ToLowerName(m_instanceName) + QStringLiteral(" function"), m_enabled);
}

// Default chain for each pin form: remap true gives Basic, remap false gives Full.
bool GenerateCode_USART::FillUsartFunction(QString &text, bool remap)
{
    return FillUsartFunction(text, remap, remap ? Chain::Basic : Chain::Full);
}

// Pin sections come first and the chain second; if the pin step fails, no chain step runs. Both
// work on the section body, not on the whole text, so calls outside this instance's function
// section are not touched.
bool GenerateCode_USART::FillUsartFunction(QString &text, bool remap, Chain chain)
{
    QStringList pins = {QStringLiteral("TX"), QStringLiteral("RX"), QStringLiteral("CTS"), QStringLiteral("RTS"),
                        QStringLiteral("CK")};
    // The multiplexer form's DE pin, where the family's ports have one.
    if (!remap && Form().usartDePin)
        pins << QStringLiteral("DE");
    return FillFunctionSection(text, [&](QString &body) {
        return ReplaceInstancePinSections(body, pins, remap) && RunChain(chain, body);
    });
}

// A disabled instance loses its block at once, so a problem in the printf section inside it cannot
// make the call fail. For an enabled one, the printf choice is applied within the block.
bool GenerateCode_USART::EmitUsartFunctionBlockWithPrintf(QString &text)
{
    const QString tag = ToLowerName(m_instanceName) + QStringLiteral(" function");
    if (!m_enabled)
        return ReplaceSection(text, tag, false);
    return FillSection(text, tag, [this](QString &block) { return EmitUartPrintf(block, false); });
}

// ---- chains -------------------------------------------------------------------------------------------

const std::vector<GenerateCode_USART::Step> &GenerateCode_USART::ChainSteps(Chain chain)
{
    // Every chain: the common head, the receiver-mute and smartcard forms of the family, then the
    // family's optional steps in one fixed order. Steps some families run in a form of their own
    // (their clock source, pin swap, flow control) join with those families.
    auto build = [](Step mute, Step smartcard, std::initializer_list<Step> tail) {
        // The order matters to anyone adding a step: each step searches the text as the steps
        // before it left it. The mute and smartcard slots are filled by the caller, and the
        // interrupt remarks close every chain.
        std::vector<Step> steps = {&U::EmitUartPrintfLine, &U::EmitUsartInit, &U::EmitUsartDataDirection,
                                   &U::EmitUsartParitySelection, &U::EmitUsartClockConfig, &U::EmitUsartHalfDuplex,
                                   mute, &U::EmitUsartIrda, &U::EmitUsartLin, smartcard};
        steps.insert(steps.end(), tail);
        steps.push_back(&U::EmitUsartInterruptRemarks);
        return steps;
    };
    // The widest of the tables built directly: mute with ID bits, smartcard with timeout, then
    // RS485, modbus, DMA, flow control, pin swap, bit order and the polarity lines. The two clock
    // chains below copy it, so a step added here reaches them too.
    static const std::vector<Step> full =
        build(&U::EmitUsartReceiverMute, &U::EmitUsartSmartcardWithTimeout,
              {&U::EmitUsartRs485, &U::EmitUsartModbus, &U::EmitUsartDma, &U::EmitUsartHardwareFlowControl,
               &U::EmitUsartPinSwap, &U::EmitUsartMsbFirst, &U::EmitUsartDtPolarityReverse,
               &U::EmitUsartTxPolarityReverse, &U::EmitUsartRxPolarityReverse});
    // Expects no RS485, modbus, pin swap or polarity parts. A template that has them would keep
    // them unedited, since no step here looks for them.
    static const std::vector<Step> basic = build(&U::EmitUsartReceiverMuteNoIdBits, &U::EmitUsartSmartcard,
                                                 {&U::EmitUsartDma, &U::EmitUsartHardwareFlowControl});
    // Same tail as full without the MSB-first step, and with the mute form that skips the ID bit
    // line.
    static const std::vector<Step> noIdBitsNoMsbFirst =
        build(&U::EmitUsartReceiverMuteNoIdBits, &U::EmitUsartSmartcardWithTimeout,
              {&U::EmitUsartRs485, &U::EmitUsartModbus, &U::EmitUsartDma, &U::EmitUsartHardwareFlowControl,
               &U::EmitUsartPinSwap, &U::EmitUsartDtPolarityReverse, &U::EmitUsartTxPolarityReverse,
               &U::EmitUsartRxPolarityReverse});
    // Copies full and puts the clock step in front, so full must be defined above it. The step
    // passes over instances without a selectable clock, which lets one chain serve all instances.
    static const std::vector<Step> fullWithClockSource = [] {
        std::vector<Step> steps = full;
        steps.insert(steps.begin(), &U::EmitUsartClockSourceWhereSelectable);
        return steps;
    }();
    // Built like the chain above but with the step that serves USART1 and USART2 only; there
    // USART3 passes through unchanged.
    static const std::vector<Step> fullWithClockSelect = [] {
        std::vector<Step> steps = full;
        steps.insert(steps.begin(), &U::EmitUsartClockSelectWhereSelectable);
        return steps;
    }();
    // Uses the pin swap step that writes the call anew, where full keeps the template's line as it
    // stands. Smartcard comes without the timeout section.
    static const std::vector<Step> noModbus =
        build(&U::EmitUsartReceiverMute, &U::EmitUsartSmartcard,
              {&U::EmitUsartRs485, &U::EmitUsartDma, &U::EmitUsartHardwareFlowControl, &U::EmitUsartPinSwapRewrite});
    // Leaves out modbus as well as RS485, and uses the mute form without ID bits.
    static const std::vector<Step> noRs485 =
        build(&U::EmitUsartReceiverMuteNoIdBits, &U::EmitUsartSmartcard,
              {&U::EmitUsartDma, &U::EmitUsartHardwareFlowControl, &U::EmitUsartPinSwapRewrite});
    switch (chain) {
    case Chain::Full: return full;
    case Chain::Basic: return basic;
    case Chain::NoIdBitsNoMsbFirst: return noIdBitsNoMsbFirst;
    case Chain::FullWithClockSource: return fullWithClockSource;
    case Chain::NoModbus: return noModbus;
    case Chain::FullWithClockSelect: return fullWithClockSelect;
    case Chain::NoRs485: return noRs485;
    }
    // Reached only by a value outside the listed cases. With no default label, a compiler can
    // still warn when a new Chain value has no case.
    return full;
}

bool GenerateCode_USART::RunChain(Chain chain, QString &body)
{
    // Stops at the first failing step. Edits made by earlier steps stay in body, so after false it
    // is half filled and should not be used as a result.
    for (Step step : ChainSteps(chain)) {
        if (!(this->*step)(body))
            return false;
    }
    return true;
}

// ---- steps --------------------------------------------------------------------------------------------

bool GenerateCode_USART::EmitUartPrintf(QString &text, bool addNewline)
{
    const QString tag = QStringLiteral("uart_printf");
    const bool on = isOn(GetParamValue(QStringLiteral("UART_Printf")));
    // The choice is the same in both branches; addNewline only decides which section helper, and
    // so which spacing, applies.
    return addNewline ? ReplaceSection(text, tag, on) : KeepSectionBareBody(text, tag, on);
}

bool GenerateCode_USART::EmitUsartInit(QString &text)
{
    // Values go in by position: baud rate, data bits, stop bits. Swapping them here would put a
    // value in the wrong argument with nothing in this method to notice.
    return RewriteCall(text, QStringLiteral("usart_init"), QStringLiteral("<a>, X, X, X"),
                       {GetParamValue(QStringLiteral("BaudRate")), GetParamValue(QStringLiteral("Databitnum")),
                        GetParamValue(QStringLiteral("STOPbitnum"))});
}

bool GenerateCode_USART::EmitUsartDataDirection(QString &text)
{
    // MODE_TX_RX keeps both sections, MODE_TX keeps the transmit one and removes the receive one,
    // and MODE_RX does the reverse. Any other value, the empty one included, removes both. Both
    // sections must exist in the template, whichever is wanted.
    const QString mode = GetParamValue(QStringLiteral("Mode"));
    const bool both = mode == QLatin1String("MODE_TX_RX");
    return keepSingle(text, QStringLiteral("data direction trans"), both || mode == QLatin1String("MODE_TX"))
           && keepSingle(text, QStringLiteral("data direction receive"), both || mode == QLatin1String("MODE_RX"));
}

bool GenerateCode_USART::EmitUsartParitySelection(QString &text)
{
    return RewriteCall(text, QStringLiteral("usart_parity_selection_config"), kOneValue,
                       {GetParamValue(QStringLiteral("Parityselection"))});
}

// Works on a copy of the section body and writes it back at the end, so a failed edit of the call
// leaves the text as it was. The section must be present even when the clock is off.
bool GenerateCode_USART::EmitUsartClockConfig(QString &text)
{
    const QString tag = QStringLiteral("usart clock config");
    QStringList caps;
    if (!FirstMatch(text, SingleNewlineSectionPattern(tag), &caps))
        return false;
    if (!isOn(GetParamValue(QStringLiteral("Clockenable"))))
        return KeepOrRemoveSection(false, tag, text);
    QString body = caps.value(1);
    const QStringList values = {GetParamValue(QStringLiteral("CLKPolarity")), GetParamValue(QStringLiteral("CLKPhase")),
                                GetParamValue(QStringLiteral("Lastbitclockpulse"))};
    const QString call = QStringLiteral("usart_clock_config");
    const QString shape = QStringLiteral("<a>, X, X, X");
    // A null QString compares equal to an empty one, so a single empty entry makes the set
    // incomplete: polarity and phase set but no last bit pulse means the call is dropped, not
    // written with a gap.
    const bool complete = !values.contains(QString());
    // Without a full set of clock values the call line goes with its own line end only.
    if (!(complete ? RewriteCall(body, call, shape, values)
                   : ReplaceAllMatches(body, CallPattern(call, shape, CallIndented) + QStringLiteral("\\n"), QString()) > 0))
        return false;
    return ReplaceAllMatches(text, SingleNewlineSectionPattern(tag), body) > 0;
}

// VirtualMode holds one value, so keeping this section means the mute, IrDA, LIN, smartcard and
// modbus sections are removed by their own steps.
bool GenerateCode_USART::EmitUsartHalfDuplex(QString &text)
{
    return ReplaceSection(text, QStringLiteral("half duplex"),
                          GetParamValue(QStringLiteral("VirtualMode")) == QLatin1String("VM_HALFDUPLEX"));
}

// The wakeup mode call is rewritten whenever the mode is chosen, while the ID bit and ID lines
// disappear when their values are empty. Without withIdBits the ID bit line is not looked for, so
// a template lacking it still passes.
bool GenerateCode_USART::EmitUsartReceiverMuteWith(QString &text, bool withIdBits)
{
    const bool wanted = GetParamValue(QStringLiteral("VirtualMode")) == QLatin1String("VM_RECEIVERMUTE");
    return FillOrRemoveSection(text, QStringLiteral("receiver mute"), wanted, [&](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_wakeup_mode_set"), kOneValue,
                           {GetParamValue(QStringLiteral("Wakeupmode"))}, CallIndented)
               && (!withIdBits || rewriteOrRemoveLine(body, QStringLiteral("usart_id_bit_num_set"),
                                                      GetParamValue(QStringLiteral("USARTIDBit"))))
               && rewriteOrRemoveLine(body, QStringLiteral("usart_wakeup_id_set"), GetParamValue(QStringLiteral("USARTID")));
    });
}

bool GenerateCode_USART::EmitUsartIrda(QString &text)
{
    const bool wanted = GetParamValue(QStringLiteral("VirtualMode")) == QLatin1String("VM_IRDA");
    // The division call has the same name in the smartcard section. Editing only this section's
    // body keeps the IrDA value out of that other call.
    return FillOrRemoveSection(text, QStringLiteral("irda"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_irda_low_power_enable"), kOneValue,
                           {GetParamValue(QStringLiteral("IrDAlowpowermode"))})
               && RewriteCall(body, QStringLiteral("usart_irda_smartcard_division_set"), kOneValue,
                              {GetParamValue(QStringLiteral("IrDAdivision"))});
    });
}

bool GenerateCode_USART::EmitUsartLin(QString &text)
{
    const bool wanted = GetParamValue(QStringLiteral("VirtualMode")) == QLatin1String("VM_LIN");
    return FillOrRemoveSection(text, QStringLiteral("lin"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_break_bit_num_set"), kOneValue,
                           {GetParamValue(QStringLiteral("Breakframebitnum"))});
    });
}

// Two modes lead here: VM_SMARTCARD keeps the section without the division call, and
// VM_SMARTCARD_CLOCK keeps it with the chosen division. With withTimeout set, the nested receiver
// timeout section must also be handled successfully.
bool GenerateCode_USART::EmitUsartSmartcardWith(QString &text, bool withTimeout)
{
    const QString mode = GetParamValue(QStringLiteral("VirtualMode"));
    const bool clock = mode == QLatin1String("VM_SMARTCARD_CLOCK");
    const bool wanted = clock || mode == QLatin1String("VM_SMARTCARD");
    return FillOrRemoveSection(text, QStringLiteral("smartcard"), wanted, [&](QString &body) {
        const QString division = QStringLiteral("usart_irda_smartcard_division_set");
        // Without the clock the division call goes and leaves its line empty.
        return RewriteCall(body, QStringLiteral("usart_smartcard_guard_time_set"), kOneValue,
                           {GetParamValue(QStringLiteral("Smartcardguardtime"))})
               && RewriteCall(body, QStringLiteral("usart_smartcard_nack_set"), kOneValue,
                              {GetParamValue(QStringLiteral("SmartcardNACKenable"))})
               && (clock ? RewriteCall(body, division, kOneValue, {GetParamValue(QStringLiteral("Smartcarddivision"))},
                                       CallIndented)
                         : RemoveCall(body, division, kOneValue, CallIndented))
               && (!withTimeout || EmitUsartReceiverTimeout(body));
    });
}

// Works on the body handed in by the smartcard or modbus step, since both can hold a section with
// this tag. Run over the whole text, it could edit the wrong one. When detection is off the nested
// section goes while the one around it stays.
bool GenerateCode_USART::EmitUsartReceiverTimeout(QString &text)
{
    const QString tag = QStringLiteral("receiver_timeout");
    if (!isOn(GetParamValue(QStringLiteral("ReceiverTimeoutDetectionEnable"))))
        return ReplaceSection(text, tag, false);
    return FillSectionBare(text, tag, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_receiver_timeout_value_set"), kOneValue,
                           {GetParamValue(QStringLiteral("ReceiverTimeoutDetectionValue"))});
    });
}

// Writes the USARTID parameter, the same one the receiver mute step uses for the same call. The
// two do not collide, because each edits its own section and VirtualMode selects only one of them.
bool GenerateCode_USART::EmitUsartCharacterMatch(QString &text)
{
    const QString tag = QStringLiteral("charactermatch");
    if (!isOn(GetParamValue(QStringLiteral("CharacterMatchDetectionEnable"))))
        return ReplaceSection(text, tag, false);
    return FillSectionBare(text, tag, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_wakeup_id_set"), kOneValue,
                           {GetParamValue(QStringLiteral("USARTID"))});
    });
}

bool GenerateCode_USART::EmitUsartRs485(QString &text)
{
    // This switch is compared with "ENABLE", unlike the on/off parameters that use "TRUE"; isOn
    // would never match it.
    const bool wanted = GetParamValue(QStringLiteral("RS485")) == QLatin1String("ENABLE");
    return FillOrRemoveSection(text, QStringLiteral("rs485"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("usart_de_polarity_set"), kOneValue,
                           {GetParamValue(QStringLiteral("DEPolaritySelection"))})
               && RewriteCall(body, QStringLiteral("usart_rs485_delay_time_config"), QStringLiteral("<a>, X, X"),
                              {GetParamValue(QStringLiteral("TransmitStartDelayTime")),
                               GetParamValue(QStringLiteral("TransmitCompleteDelayTime"))});
    });
}

bool GenerateCode_USART::EmitUsartModbus(QString &text)
{
    const bool wanted = GetParamValue(QStringLiteral("VirtualMode")) == QLatin1String("VM_MODBUS");
    return FillOrRemoveSection(text, QStringLiteral("modbus"), wanted, [this](QString &body) {
        // The timeout is handled before the character match, and each has its own switch, so
        // modbus can keep either, both or neither.
        return EmitUsartReceiverTimeout(body) && EmitUsartCharacterMatch(body);
    });
}

bool GenerateCode_USART::EmitUsartDma(QString &text)
{
    return KeepTxRxDmaSections(text, QStringLiteral("usart_dma_transmitter_enable"));
}

bool GenerateCode_USART::EmitUsartHardwareFlowControl(QString &text)
{
    const QString call = QStringLiteral("usart_hardware_flow_control_set");
    // The serial ports' descriptions name the flow-control choice "HwFlowCtl232"; under any other
    // name the page's choice would never reach the code.
    const QString value = GetParamValue(QStringLiteral("HwFlowCtl232"));
    // An empty choice takes the whole call line out, so no call with a missing argument is left.
    if (value.isEmpty())
        return RemoveCallLine(text, call, kOneValue);
    // Exactly one blank line follows the call, however many the template had.
    return ReplaceAllMatches(text, QRegExp(CallPattern(call, kOneValue, CallLine)), [&](const QStringList &caps) {
               return QStringLiteral("  ") + call + QLatin1Char('(') + caps.value(1) + QStringLiteral(", ") + value
                      + QStringLiteral(");\n\n");
           }) > 0;
}

// Keeps the template's line exactly as it is or removes it; the value is never written, so the
// template must already carry the argument meant for the on state.
bool GenerateCode_USART::KeepLineWhenTrue(QString &text, const QString &call, const QString &param)
{
    // When the parameter is TRUE nothing below touches the text, so without this test a missing
    // line would pass as success.
    if (!FirstMatch(text, CallPattern(call, kOneValue, CallLine), nullptr))
        return false;
    return isOn(GetParamValue(param)) || RemoveCallLine(text, call, kOneValue);
}

bool GenerateCode_USART::EmitUsartPinSwap(QString &text)
{
    return KeepLineWhenTrue(text, QStringLiteral("usart_transmit_receive_pin_swap"), QStringLiteral("PinsSwapping"));
}

// Differs from EmitUsartPinSwap when the swap is on: the line is written again with TRUE as its
// argument and exactly one blank line after it, whatever the template held there.
bool GenerateCode_USART::EmitUsartPinSwapRewrite(QString &text)
{
    const QString call = QStringLiteral("usart_transmit_receive_pin_swap");
    const QString value = GetParamValue(QStringLiteral("PinsSwapping"));
    if (value != QLatin1String("TRUE"))
        return RemoveCallLine(text, call, kOneValue);
    return ReplaceAllMatches(text, QRegExp(CallPattern(call, kOneValue, CallLine)), [&](const QStringList &caps) {
               return QStringLiteral("  ") + call + QLatin1Char('(') + caps.value(1) + QStringLiteral(", ") + value
                      + QStringLiteral(");\n\n");
           }) > 0;
}

namespace {

// Exact names of the instances whose clock can be chosen in the clock source form; USART3 counts
// here but not in the clock select form further down.
bool hasUsartClockSource(const QString &instance)
{
    static const QStringList selectable = {QStringLiteral("USART1"), QStringLiteral("USART2"), QStringLiteral("USART3")};
    return selectable.contains(instance);
}

} // namespace

// Strict form: an instance without a selectable clock is a failure.
bool GenerateCode_USART::EmitUsartClockSource(QString &text)
{
    return hasUsartClockSource(m_instanceName) && RewriteUsartClockSelect(text);
}

// Form for chains: USART4 gives true with the text unchanged, while USART1 must have its clock
// call rewritten successfully.
bool GenerateCode_USART::EmitUsartClockSourceWhereSelectable(QString &text)
{
    return !hasUsartClockSource(m_instanceName) || EmitUsartClockSource(text);
}

bool GenerateCode_USART::EmitUsartMsbFirst(QString &text)
{
    return KeepLineWhenTrue(text, QStringLiteral("usart_msb_transmit_first_enable"), QStringLiteral("MSBTransmitFirst"));
}

bool GenerateCode_USART::EmitUsartDtPolarityReverse(QString &text)
{
    return KeepLineWhenTrue(text, QStringLiteral("usart_dt_polarity_reverse"), QStringLiteral("DTPolarityReverse"));
}

bool GenerateCode_USART::EmitUsartTxPolarityReverse(QString &text)
{
    return KeepLineWhenTrue(text, QStringLiteral("usart_transmit_pin_polarity_reverse"),
                            QStringLiteral("TXPolarityReverse"));
}

bool GenerateCode_USART::EmitUsartRxPolarityReverse(QString &text)
{
    return KeepLineWhenTrue(text, QStringLiteral("usart_receive_pin_polarity_reverse"),
                            QStringLiteral("RXPolarityReverse"));
}

// Last step of every chain, so it sees the body after all the optional sections have been kept or
// removed.
bool GenerateCode_USART::EmitUsartInterruptRemarks(QString &text)
{
    return ReplaceInterruptRemarksSection(text, m_instanceName);
}

// Strict form for USART1 and USART2; any other instance gives false before the text is touched.
bool GenerateCode_USART::EmitUsartClockSelect(QString &text)
{
    if (m_instanceName != QLatin1String("USART1") && m_instanceName != QLatin1String("USART2"))
        return false;
    return RewriteUsartClockSelect(text);
}

bool GenerateCode_USART::EmitUsartClockSelectWhereSelectable(QString &text)
{
    // The same two names as in EmitUsartClockSelect must be listed here. Success for the others
    // lets a chain go on, where false would stop it.
    if (m_instanceName != QLatin1String("USART1") && m_instanceName != QLatin1String("USART2"))
        return true;
    return RewriteUsartClockSelect(text);
}

// Shared last part of both clock forms. It does not check the instance name, so callers must first
// make sure that the instance has a selectable clock.
bool GenerateCode_USART::RewriteUsartClockSelect(QString &text)
{
    const QString source = ClockSelectorSource(m_instanceName);
    // An empty source would leave a call that does not compile.
    if (source.isEmpty()) {
        // The detail names the instance, since the plain false passed up through the chain would
        // not tell which step failed or why.
        SetFailureDetail(QStringLiteral("no clock source of ") + m_instanceName);
        return false;
    }
    return RewriteCall(text, QStringLiteral("crm_usart_clock_select"), kOneValue, {source});
}
