#pragma once

#include "codegen/GenerateCode_IP.h"

// Debug-port emitter, built with the DEBUG page's parameters.
class GenerateCode_DEBUG : public GenerateCode_IP
{
public:
    GenerateCode_DEBUG(int chipKind, QString instanceName);

    // The debug port needs configuration code unless the full five-pin JTAG port is kept
    // (an empty choice counts as needing it).
    bool IsDebugUsed() const;
    // Older name kept as an alias.
    bool IsDebugConfigNeeded() const { return IsDebugUsed(); }
};
