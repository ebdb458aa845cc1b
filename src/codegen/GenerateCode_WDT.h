#pragma once

#include "codegen/GenerateCode_IP.h"

// Independent watchdog emitter: fills "[#wdt function]" with the divider and reload value of the
// WDT page, in the multiplexer families also the window counter. The generated function configures
// the watchdog without starting it (the template keeps wdt_enable commented out).
class GenerateCode_WDT : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Entries: store the IP pins, then fill or remove the section. The window form serves the
    // families whose template has the "[#window]" section.
    bool EmitWdtFunction(QString &text);
    bool EmitWdtWindowFunction(QString &text);
    bool EmitWdtSection(QString &text, bool window);
    bool EmitWdtWindowConfig(QString &text) { return EmitWdtSection(text, true); }

    // ---- steps
    bool EmitWdtDivider(QString &text);
    bool EmitWdtReloadValue(QString &text);
    // "[#window]": kept bare with wdt_window_counter_set(WindowValue) when Window is "TRUE".
    bool EmitWdtWindow(QString &text);
};
