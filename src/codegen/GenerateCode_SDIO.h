#pragma once

// SDIO emitter: fills "[#sdio<n> function]" of the configuration source (one pin block per SDIO
// pin, the remap section, the bus settings, DMA) or removes it for a disabled page.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_SDIO : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Entry: stores the IP pins, then fills or removes the instance's section.
    bool EmitSdioFunction(QString &text);
    // The filler (the IP pins stored).
    bool EmitSdioFunctionSection(QString &text);

    // ---- steps, on the function body
    // One copy of "[#sdio pin]" per pin of the instance, named after its signal.
    bool EmitSdioPins(QString &text);
    bool EmitSdioConfig(QString &text);
    // The five calls that take the bus settings.
    bool EmitSdioCalls(QString &text);
    bool EmitSdioDma(QString &text);
};
