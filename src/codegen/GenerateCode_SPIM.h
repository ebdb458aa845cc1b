#pragma once

#include "codegen/GenerateCode_IP.h"

// SPIM emitter: fills "[#spim function]" of the configuration source with the pins of the SPI flash
// interface, the remap group those pins belong to, the flash model and the scramble range of the
// SPIM page; a disabled page removes the function.
class GenerateCode_SPIM : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Stores the instance's pins, then fills the section.
    bool EmitSpimFunction(QString &text);
    bool EmitSpimSection(QString &text);
    // Driver-call rewrites on the section body: every call takes the page's value.
    bool EmitSpimModelSelect(QString &body);
    bool EmitSpimEncryptionRange(QString &body);
};
