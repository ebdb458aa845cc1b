#pragma once

// I2C emitter: fills "[#i2c<n> function]" of the configuration source or removes it for a disabled
// page. Two settings chains: the timing form of the multiplexer families (digital filter and timing
// word, masked second address, SMBus with PEC, time-outs, one DMA block per direction) and the speed
// form of the remap families (duty cycle and speed, unmasked second address, SMBus with ARP, one DMA
// block). The second-address and DMA steps are one routine each with the form as option. The
// C611/C615 run the speed form with a digital filter block, the C618/V618 the timing form with
// I2C1's clock selector and an analog filter block.

#include "codegen/GenerateCode_ClockAware.h"

#include <vector>

class GenerateCode_I2C : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;
    using Step = bool (GenerateCode_I2C::*)(QString &);
    enum class DmaBlock { Transmit, Receive, Both };

    // ---- entries: store the IP pins and fill I2C1 to I2C3; another name gives false.
    bool EmitI2c1To3(QString &text);      // multiplexer families, timing chain
    bool EmitI2cFunction(QString &text);  // remap families: remap section, speed chain
    // I2C1 and I2C2 of the multiplexer form with the speed chain (C610).
    bool EmitI2c1I2c2Function(QString &text);
    // Keeps or drops "[#i2c1 function]" / "[#i2c2 function]" by the enabled flag; another
    // instance gives false and leaves the text alone.
    bool EmitI2c1I2c2FunctionBlock(QString &text);
    // The timing chain with I2C1's clock selector first (E033); I2C2 and I2C3 as EmitI2c1To3.
    bool EmitI2c1To3WithClock(QString &text);
    // The C611/C615 (I2C1, I2C2) and C618/V618 (I2C1 to I2C3) entries; another name gives false
    // with the text unchanged.
    bool EmitI2c1I2c2DigitalFilter(QString &text);
    bool EmitI2c1To3AnalogFilter(QString &text);
    // I2C1 to I2C3 of the timing form with the analog filter block, no clock selector (C68x).
    bool EmitI2c1To3AnalogFilterNoClock(QString &text);
    // crm_i2c_clock_select(<first argument as written>, <the clock page's source>) of I2C1; false
    // for another instance, a missing call, or no source (named in FailureDetail).
    bool EmitI2cClockSelect(QString &text);
    // The filler (the IP pins stored): SCL, SDA and SMBA pins, the remap section when withGmux, the chain.
    bool EmitI2cPins(QString &text, bool withGmux);
    // The same with the chain chosen apart from the pin form (speed: EmitI2cConfig).
    bool EmitI2cPinsWith(QString &text, bool withGmux, bool speedChain);

    // ---- chains, on the function body
    bool EmitI2cSettings(QString &text);  // timing form
    bool EmitI2cConfig(QString &text);    // speed form
    // I2C1's clock selector, then the timing form (E033).
    bool EmitI2cSettingsAfterClock(QString &text);
    bool EmitI2cConfigWithDigitalFilter(QString &text);
    // The timing form with the analog filter block, I2C1 first choosing its clock.
    bool EmitI2cSettingsWithAnalogFilter(QString &text);
    bool EmitI2cSettingsAnalogFilter(QString &text);

    // ---- steps
    bool EmitI2cInitCall(QString &text);
    bool EmitI2cInitDutyCycle(QString &text);
    bool EmitI2cOwnAddress1(QString &text);
    bool EmitI2cClockStretch(QString &text);
    bool EmitI2cGeneralCall(QString &text);
    // "[#digital_filter]" kept unless "Digital_Filter" is "0", its call taking the value.
    bool EmitI2cDigitalFilter(QString &text);
    // "[#analog filter enable]" kept while "Analog_Filter" is "TRUE".
    bool EmitI2cAnalogFilter(QString &text);
    bool EmitI2cDualAddressWith(QString &text, bool withMask);
    bool EmitI2cDualAddress(QString &t) { return EmitI2cDualAddressWith(t, true); }
    bool EmitI2cDualAddressNoMask(QString &t) { return EmitI2cDualAddressWith(t, false); }
    bool EmitI2cSmbus(QString &text);        // mode call and "[#smbus arp enable]"
    bool EmitI2cSmbusModeSet(QString &text);
    bool EmitI2cSmbusArp(QString &text);
    bool EmitI2cSmbusEnable(QString &text);  // enable call with the mode, PEC call
    bool EmitI2cExtTimeout(QString &text);
    bool EmitI2cTimeout(QString &text);
    bool EmitI2cDmaBlock(QString &text, DmaBlock block);
    bool EmitI2cDmaTxEnable(QString &t) { return EmitI2cDmaBlock(t, DmaBlock::Transmit); }
    bool EmitI2cDmaRxEnable(QString &t) { return EmitI2cDmaBlock(t, DmaBlock::Receive); }
    bool EmitI2cDmaEnable(QString &t) { return EmitI2cDmaBlock(t, DmaBlock::Both); }
    bool EmitI2cInterruptRemarks(QString &text);

private:
    bool RunSteps(const std::vector<Step> &steps, QString &text);
    // The IP pins stored, then the SCL, SDA and SMBA pins and the chain, for the served instances.
    bool FillServed(QString &text, const QStringList &served, Step chain);
    bool FillPinsAndChain(QString &text, bool withGmux, Step chain);
    // The address parameter read as a number, doubled in 7-bit addressing, written in the
    // parameter's own number format.
    QString AddressValue(const QString &param) const;
    // SMBusPeripheralMode without an "_ARP" tail.
    QString SmbusMode() const;
};
