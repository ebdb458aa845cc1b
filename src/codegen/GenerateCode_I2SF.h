#pragma once

// I2SF5 emitter: fills "[#i2sf5 function]" of the configuration source (six pins, the clock source
// the clock tree selects, the full-duplex and PCM blocks, the init structure with the external
// clock value, DMA) or removes it for a disabled page.

#include "codegen/GenerateCode_ClockAware.h"

class GenerateCode_I2SF : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;

    // Entry: stores the IP pins; instance "I2SF5" fills its section, any other name gives false.
    bool EmitI2sf5Function(QString &text);
    // The section filler (the IP pins stored).
    bool EmitI2sf5Section(QString &text);
    // Header and main.c: keeps "[#i2sf5 function]" for an enabled page, removes it otherwise; any
    // other instance gives false.
    bool EmitI2sf5FunctionBlock(QString &text);

    // ---- chain and steps, on the function body
    bool EmitI2sf5Config(QString &text);
    bool EmitI2sf5ClockSelect(QString &text);
    bool EmitI2sfFullDuplex(QString &text);
    bool EmitI2sfPcmSampleClock(QString &text);
    bool EmitI2sfInitStruct(QString &text);
};
