#pragma once

#include "codegen/GenerateCode_IP.h"

// Debug-port emitter, built with the DEBUG page's parameters. In the remap families it writes
// fb_debug_config: the serial-wire/JTAG remap that frees the pins the chosen interface does not
// use, and the trace output.
class GenerateCode_DEBUG : public GenerateCode_IP
{
public:
    GenerateCode_DEBUG(int chipKind, QString instanceName);

    // The debug port needs configuration code unless the full five-pin JTAG port is kept
    // (an empty choice counts as needing it).
    bool IsDebugUsed() const;
    // Older name kept as an alias.
    bool IsDebugConfigNeeded() const { return IsDebugUsed(); }

    // "[#debug function]" of the configuration source: entry and pass.
    bool EmitDebugFunction(QString &text);
    bool EmitDebugSection(QString &text);
    // "[#debug function]" of the header and main.c: kept unless the port is the five-pin JTAG.
    bool EmitDebugFunctionBlock(QString &text);
};

// Keep-or-remove steps of the debug function's sections; false when the section is absent.
bool EmitDebugJtag4PinSection(QString &text, bool keep);
bool EmitDebugSwdSection(QString &text, bool keep);
bool EmitDebugDisableSection(QString &text, bool keep);
bool EmitDebugSwoSection(QString &text, bool keep);
