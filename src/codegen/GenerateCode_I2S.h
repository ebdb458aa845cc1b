#pragma once

// I2S emitter: fills "[#i2s<n> function]" of the configuration source (pins, the init structure of
// the SPI block of the same number, its DMA blocks and, in the remap families, the full-duplex
// extension I2S2EXT/I2S3EXT) or removes it for a disabled page.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_I2S : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // ---- entries: store the IP pins, then fill the instance's section; another instance name gives
    // false and leaves the text alone.
    // Multiplexer families: I2S1 to I2S3.
    bool EmitI2s1To3(QString &text);
    // I2S1 to I2S4, I2S2 and I2S3 with their extension; the remap section where the form routes by
    // remap groups.
    bool EmitI2s1To4(QString &text);
    // I2S1 to I2S4 whose section carries the SDEXT pin but no full-duplex settings (C650/C652).
    bool EmitI2s1To4PinsOnlyExtension(QString &text);
    // I2S1 and I2S2 of the multiplexer form (D240/D244, C610); the master-clock pin block goes
    // when no pin carries MCK.
    bool EmitI2s1I2s2Function(QString &text);

    // ---- fillers of one section (the IP pins stored): pins (CK, SD, WS, MCK, and SDEXT for I2S2
    // and I2S3), the remap section when withGmux, the settings chain and, with withExtension, the
    // full-duplex chain.
    bool EmitI2sPins(QString &text, bool withGmux, bool withExtension);

    // ---- chains
    bool EmitI2sConfig(QString &text);
    bool EmitI2sExtConfig(QString &text);

    // ---- steps
    bool EmitI2sInitStruct(QString &text);
    bool EmitI2sExtInit(QString &text);
    bool EmitI2sExtDma(QString &text);
    bool EmitI2sExtEnable(QString &text);
};

// The i2s_init_struct fields of an I2S or I2SF page in the text: operation mode (every sample line),
// protocol, data format, sampling frequency, clock polarity, and the master clock output when set.
// False at the first field absent (those before it stay rewritten).
bool RewriteI2sInitFields(QString &text, const GenerateCode_IP &emitter);
