#pragma once

// SPI emitter: fills "[#spi<n> function]" of the configuration source (pins, the init structure,
// the chip-select, CRC, DMA and TI-mode blocks) or removes it for a disabled page. The settings
// chain with and without the TI-mode block is one routine with an option.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_SPI : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // ---- entries: store the IP pins, then fill the instance's section; another instance name gives
    // false and leaves the text alone.
    // Multiplexer families: SPI1 to SPI3 with the TI-mode block.
    bool EmitSpi1To3(QString &text);
    // SPI1 to SPI4 of the family's pin form: the remap families with the remap section and without
    // the TI-mode block, the multiplexer families (C650/C652, C68x) with the TI-mode block.
    bool EmitSpi1To4(QString &text);
    // SPI1 and SPI2 of the multiplexer form without the TI-mode block (C610).
    bool EmitSpi1Spi2Function(QString &text);
    // Keeps or drops "[#spi1 function]" / "[#spi2 function]" by the enabled flag (header, main.c,
    // split headers); another instance gives false and leaves the text alone.
    bool EmitSpi1Spi2FunctionBlock(QString &text);

    // ---- fillers of one section (the IP pins stored): pins, remap section when withGmux, chain.
    bool EmitSpiPins(QString &text, bool withGmux);
    // The pins of the multiplexer form with the chain without the TI-mode block.
    bool EmitSpiPinsNoTi(QString &text);
    bool EmitSpi1Pins(QString &t) { return EmitSpiPinsOf(t, 1); }
    bool EmitSpi2Pins(QString &t) { return EmitSpiPinsOf(t, 2); }
    bool EmitSpi3Pins(QString &t) { return EmitSpiPinsOf(t, 3); }

    // ---- chain, on the function body; withTi also settles "[#interface protocol]";
    // divisionMasterOnly leaves a slave's clock division as the template writes it (C610).
    bool EmitSpiConfigWith(QString &text, bool withTi, bool divisionMasterOnly = false);
    bool EmitSpiConfig(QString &t) { return EmitSpiConfigWith(t, true); }
    bool EmitSpiConfigNoTi(QString &t) { return EmitSpiConfigWith(t, false); }

    // ---- steps
    bool EmitSpiInitStruct(QString &text, bool divisionMasterOnly = false);
    bool EmitSpiSoftwareCsSlave(QString &text);
    bool EmitSpiHardwareCsMaster(QString &text);
    bool EmitSpiCrc(QString &text);
    bool EmitSpiTiMode(QString &text);

private:
    // The filler of SPI<n> of the multiplexer families, for the instance of that number only.
    bool EmitSpiPinsOf(QString &text, int n);
    bool FillSpiFunction(QString &text, bool withGmux, bool withTi, bool divisionMasterOnly = false);
};
