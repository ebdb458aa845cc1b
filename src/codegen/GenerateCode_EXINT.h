#pragma once

#include "codegen/GenerateCode_IP.h"

// EXINT emitter: fills "[#exint function]" (fb_exint_config) with one block per pin configured as
// an external interrupt line ("EXINT<n>"), in line order. Each block sets the pin to input,
// routes it to its line and initialises the line; in interrupt mode its remarks name the line's
// handlers and its enable call.
//
// The two template forms differ in how a pin reaches its line: the multiplexer families call
// scfg_exint_line_config with the SCFG sources of the pin table, the remap families call
// gpio_exint_line_config with the GPIO sources and remap the HEXT pads ("[#gpio gmux]").
class GenerateCode_EXINT : public GenerateCode_IP
{
public:
    enum class LineRoute { Scfg, GpioWithGmux };

    using GenerateCode_IP::GenerateCode_IP;

    // Entry: the IP pins in line order, then the function section.
    bool EmitExintFunction(QString &text, LineRoute route);
    bool EmitExintFunctionScfg(QString &text) { return EmitExintFunction(text, LineRoute::Scfg); }
    bool EmitExintFunctionGpio(QString &text) { return EmitExintFunction(text, LineRoute::GpioWithGmux); }
    bool EmitExintFunctionSection(QString &text, LineRoute route);
    // "[#exint_x]" replaced by one filled copy per IP pin (none: the section goes).
    bool EmitExintLines(QString &body, LineRoute route);
    // One copy of the line block for pin; a block lacking gpio_init or the line-routing call keeps
    // the template's remaining statements.
    QString EmitExintLineConfig(QString block, const PinConfigRecord *pin, LineRoute route) const;
    // "[#interrupt remarks]" of one block: filled in interrupt mode with handlers, else removed.
    bool EmitExintLineInterrupt(QString &block, QString signal) const;
    // The line number of an "EXINT<n>" signal; 0 when the rest is not a number.
    static int LineNumber(const QString &signal);
    // Sorts the IP pins by line number (exchange sort, so equal numbers keep this exchange order).
    void SortPinsByLine();
};
