#pragma once

// External memory controller emitter. Holds the instance's address and data pins apart; the
// address pins fill one "[#ax pin]" block each, the data pins one "[#dx pin]" block each.
//
// One emitter per page: the pin function "[#xmc_gpio function]" on an emitter named "XMC" (its
// control pins carry the signals "XMC_<pin>"), enabled when any bank page is, and each bank
// function on an emitter named after the bank page. The bank steps read only the base's
// parameters, instance name, enabled flag and NVIC list. Steps that fill a section leave it as it
// was when an inner step fails.

#include "codegen/GenerateCode_IP.h"

#include <initializer_list>

class GenerateCode_XMC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Stores the IP pins and splits them: signals holding "XMC_A" are address pins, "XMC_D" data pins.
    void CollectXmcPins();
    QList<PinConfigRecord *> AddressPins() const { return m_addressPins; }
    QList<PinConfigRecord *> DataPins() const { return m_dataPins; }
    // Orders both lists by the number after the signal's first five characters (XMC_A9 before
    // XMC_A10); a text that is no number counts as 0.
    void SortXmcPins();

    // On the body of "[#xmc_gpio function]": one filled "[#ax pin]" per address pin, its comment
    // naming the signal; no address pin removes the block.
    bool EmitXmcAxPin(QString &text);
    // The same for "[#dx pin]" and the data pins.
    bool EmitXmcDataPins(QString &text);

    // ---- the pin function
    // Entry: collects and sorts the pins, then fills or removes "[#xmc_gpio function]".
    bool EmitXmcGpioFunction(QString &text);
    bool EmitXmcGpioSection(QString &text);
    // "[#nadv gmux]" kept only while no pin carries XMC_NADV.
    bool EmitXmcNadvGmux(QString &text);
    // "[#xmc_gpio function]" of the header or main.c kept or removed by the enabled flag.
    bool EmitXmcGpioFunctionBlock(QString &text);

    // ---- the banks, by the page's instance name; another name gives false, text unchanged
    bool EmitXmcBankFunction(QString &text);
    bool EmitXmcBankFunctionBlock(QString &text);
    // The bank section of the instance name; empty for a name that is no bank.
    static QString XmcBankTag(const QString &instanceName);
    bool EmitXmcNorSram1Function(QString &t) { return EmitXmcNorSramFunction(t, QStringLiteral("xmc_bank1_nor_sram1 function")); }
    bool EmitXmcNorSram4Function(QString &t) { return EmitXmcNorSramFunction(t, QStringLiteral("xmc_bank1_nor_sram4 function")); }
    bool EmitXmcNorSramFunction(QString &text, const QString &tag);
    // NAND bank 2 or 3 by its section.
    bool EmitXmcNandFunction(QString &text, const QString &tag = QStringLiteral("xmc_bank2_nand function"));
    // The PC card bank: its init structure and the regular, special and I/O space timings.
    bool EmitXmcPcCardFunction(QString &text);
    bool EmitXmcPcCardInit(QString &body);
    // The SDRAM banks: the init and timing structures from the bank page, the interrupt remark.
    bool EmitXmcSdramFunction(QString &text, const QString &tag);
    bool EmitXmcSdramInitStruct(QString &body);
    bool EmitXmcSdramTimingStruct(QString &body);

    // ---- NOR/PSRAM/SRAM sub-bank steps, on the bank's body
    bool EmitXmcNorSramConfig(QString &body);
    bool EmitXmcNorPsramRemark(QString &body);
    // The LCD remark with the command and data addresses of the bank and bus width.
    bool EmitXmcLcdRemark(QString &body);
    bool EmitXmcWriteTimingStruct(QString &body);
    bool EmitXmcNorSramInit(QString &body);
    bool EmitXmcReadWriteTiming(QString &body);
    bool EmitXmcWriteTiming(QString &body);
    bool EmitXmcRwTimingFields(QString &block);
    bool EmitXmcWTimingFields(QString &block);
    bool EmitXmcExtTiming(QString &body);

    // ---- NAND bank steps, on the bank's body
    bool EmitXmcNandInit(QString &body);
    bool EmitXmcNandTiming(QString &body);
    // The four fields of "<space>_spacetiming_struct" for each space from its "<Space>_" parameters
    // ("io" reads "IO_"); false at the first line missing.
    bool EmitXmcSpaceTiming(QString &body, std::initializer_list<const char *> spaces);
    // A parameter read as a number in decimal ("0x3" gives "3"); anything else as it stands.
    QString GetXmcParamDecimal(const QString &name) const;

protected:
    // The nine timing fields of structName; write: the Write_ parameters and the leading blank
    // that keeps " w_timing_struct" apart from "rw_timing_struct".
    bool EmitXmcTimingFields(QString &block, const QString &structName, bool write);
    // A parameter read as an unsigned number, minus one, in signed decimal ("0x3" gives "2").
    QString MinusOne(const QString &name) const;
    // The sub-bank drives an LCD: its remark names the LCD's command and data addresses.
    bool IsLcdBank() const;

    QList<PinConfigRecord *> m_addressPins;
    QList<PinConfigRecord *> m_dataPins;
};
