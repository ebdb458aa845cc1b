#pragma once

// USART/UART emitter: fills "[#<instance> function]" of the configuration source (pins and the
// settings chain of the family) or removes it for a disabled page, and keeps or drops the
// instance's block of main.c with its printf remark.
//
// The seven settings chains of the families are one table of steps (Chain); the receiver-mute
// step with or without the ID-bit line and the smartcard step with or without the receiver
// timeout are one routine each with an option.

#include "codegen/GenerateCode_ClockAware.h"

#include <vector>

// Clock-aware: the C618/V618 and E033 chains select the clock of their ports from the run's clock view.
class GenerateCode_USART : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;
    using Step = bool (GenerateCode_USART::*)(QString &);

    // The families' settings chains, named by what they hold (the family profiles choose theirs).
    enum class Chain {
        Full,                // mute with ID bits, smartcard with timeout, RS485, Modbus, DMA, flow control,
                             // pin swap, MSB first, polarity reversals (C512_C516, C68x, D240_D244)
        Basic,               // mute, smartcard, DMA, flow control (C536E_C539_V536E, C570, C574_RX574)
        NoIdBitsNoMsbFirst,  // Full without the ID-bit line and the MSB-first step (C611_C615)
        FullWithClockSource, // the clock source first, then Full (C618_V618)
        NoModbus,            // mute, smartcard, RS485, DMA, flow control, pin swap rewrite (C620, C650_C652)
        FullWithClockSelect, // the clock selector where the port has one, then Full (E033)
        NoRs485,             // Basic with the pin swap rewrite (C610)
    };

    // ---- entries: store the IP pins and fill or remove the instance's section; no instance check.
    // By the chip kind: a remap family takes EmitUsartFunctionGmux, the others EmitUsartFunctionMux.
    bool EmitUsartFunction(QString &text);
    // TX, RX, CTS, RTS, CK and DE pins, the C512 chain.
    bool EmitUsartFunctionMux(QString &text);
    // TX, RX, CTS, RTS and CK pins, the remap section, the C536E chain.
    bool EmitUsartFunctionGmux(QString &text);
    // TX, RX, CTS, RTS, CK and DE pins, the chain without the Modbus step (C620, C650/C652).
    bool EmitUsartFunctionNoModbus(QString &text);
    // TX, RX, CTS, RTS, CK and DE pins and the given chain (the C611/C615 and C618/V618 entries).
    bool EmitUsartFunctionWith(QString &text, Chain chain);
    // Another text's "[#usart1 function]" .. "[#usart4 function]" kept or dropped by the enabled
    // flag; false, text unchanged, for any other instance (C620).
    bool EmitUsart1To4FunctionBlock(QString &text);
    // main.c: the instance's block kept (printf remark only for a printf port) or removed.
    bool EmitUsartFunctionBlock(QString &text) { return EmitUsartFunctionBlockWithPrintf(text); }
    bool EmitUsartFunctionBlockWithPrintf(QString &text);

    // ---- chains, on the function body
    bool RunChain(Chain chain, QString &body);
    bool EmitUsartConfig(QString &body) { return RunChain(Chain::Full, body); }

    // ---- steps
    bool EmitUartPrintf(QString &text, bool addNewline);
    bool EmitUartPrintfLine(QString &text) { return EmitUartPrintf(text, true); }
    bool EmitUsartInit(QString &text);
    bool EmitUsartDataDirection(QString &text);
    bool EmitUsartParitySelection(QString &text);
    bool EmitUsartClockConfig(QString &text);
    bool EmitUsartHalfDuplex(QString &text);
    // withIdBits: the ID-bit line between the wake-up mode and the wake-up ID.
    bool EmitUsartReceiverMuteWith(QString &text, bool withIdBits);
    bool EmitUsartReceiverMute(QString &t) { return EmitUsartReceiverMuteWith(t, true); }
    bool EmitUsartReceiverMuteNoIdBits(QString &t) { return EmitUsartReceiverMuteWith(t, false); }
    bool EmitUsartIrda(QString &text);
    bool EmitUsartLin(QString &text);
    // withTimeout: the receiver timeout nested at the head of the block.
    bool EmitUsartSmartcardWith(QString &text, bool withTimeout);
    bool EmitUsartSmartcardWithTimeout(QString &t) { return EmitUsartSmartcardWith(t, true); }
    bool EmitUsartSmartcard(QString &t) { return EmitUsartSmartcardWith(t, false); }
    bool EmitUsartReceiverTimeout(QString &text);
    bool EmitUsartCharacterMatch(QString &text);
    bool EmitUsartRs485(QString &text);
    bool EmitUsartModbus(QString &text);
    bool EmitUsartDma(QString &text);
    bool EmitUsartHardwareFlowControl(QString &text);
    bool EmitUsartPinSwap(QString &text);
    // The C620 form: "TRUE" writes the call and one blank line, anything else removes the line.
    bool EmitUsartPinSwapRewrite(QString &text);
    // "crm_usart_clock_select(<first>, <the clock view's source>);" for USART1 to USART3 (C618/V618);
    // false for another instance, a missing call, or no source (named).
    bool EmitUsartClockSource(QString &text);
    // The chain's form: the other instances have no such call and pass, text unchanged.
    bool EmitUsartClockSourceWhereSelectable(QString &text);
    bool EmitUsartMsbFirst(QString &text);
    bool EmitUsartDtPolarityReverse(QString &text);
    bool EmitUsartTxPolarityReverse(QString &text);
    bool EmitUsartRxPolarityReverse(QString &text);
    bool EmitUsartInterruptRemarks(QString &text);
    // crm_usart_clock_select(<first argument as written>, <the clock page's source>) of USART1 or
    // USART2; false for another instance, a missing call, or no source (named in FailureDetail).
    bool EmitUsartClockSelect(QString &text);
    // The clock selector of the ports that have one; true, text unchanged, for the others.
    bool EmitUsartClockSelectWhereSelectable(QString &text);

private:
    bool FillUsartFunction(QString &text, bool remap);
    bool FillUsartFunction(QString &text, bool remap, Chain chain);
    // The template line of call stays when the parameter is "TRUE" and goes with the blank lines
    // after it otherwise; false when the line is absent.
    bool KeepLineWhenTrue(QString &text, const QString &call, const QString &param);
    static const std::vector<Step> &ChainSteps(Chain chain);
    // The call's second argument from the clock view; false, named, without a source.
    bool RewriteUsartClockSelect(QString &text);
};
