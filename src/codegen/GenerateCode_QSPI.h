#pragma once

// Quad-SPI emitter: fills "[#qspi<n> function]" of the configuration source (six pins, interface
// settings, execute-in-place and encryption blocks, DMA) or removes it for a disabled page.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_QSPI : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Entries: store the IP pins and fill the instance's section; another name gives false.
    bool EmitQspi1(QString &text);            // QSPI1 (C512 and C68x)
    bool EmitQspiFunction(QString &text);     // QSPI1 and QSPI2
    // The filler of QSPI1 or QSPI2 (the IP pins stored).
    bool EmitQspiSection(QString &text);
    // Header and main.c: keeps "[#qspi1 function]" for an enabled page, removes it otherwise; any
    // other instance gives false.
    bool EmitQspiFunctionBlock(QString &text);

    // ---- chain and steps, on the function body
    bool EmitQspiConfig(QString &text);
    // The five calls that take one setting as their second argument, in chain order.
    bool EmitQspiCalls(QString &text);
    // The three blocks a setting switches on, in chain order.
    bool EmitQspiSwitches(QString &text);
    bool EmitQspiDmaEnable(QString &text);
};
