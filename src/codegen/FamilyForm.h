#pragma once

// What sets one family's output apart where shared emitters write it, as data: the family form. The
// forms are rows of src/codegen/families/; the emitters read their fields and never test a chip kind.

#include <QChar>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The SYSTEM time base of a family: which bus clock each timer runs on, and the section of the
// interrupt source that counts the ticks of each time-base source.
struct TimeBaseTables {
    QStringList apb1Timers;
    QStringList apb2Timers;
    QList<QPair<QString, QStringList>> handlerSections;
};

struct FamilyForm {
    // How a signal reaches its pin: a multiplexer call per pin, or remap groups (no multiplexer call
    // in the templates; the GPIO, XMC and split passes take their remap forms).
    enum class PinRouting { Multiplexer, RemapGroups };
    // How a DMA channel meets its request: the plain channel form with remap blocks, a DMAMUX, or the
    // flexible mapping of the channel itself.
    enum class DmaRouting { PlainWithRemap, Dmamux, Flexible };
    // The peripheral name main.c gives an I2S request's channel: the SPI's, or the I2S extension's
    // where it has one.
    // ExtByRequestName: an I2S request whose name holds "EXT" addresses "<instance>EXT", any other
    // its SPI.
    enum class DmaPeripheralNaming { SpiForI2s, I2sExtAware, ExtByRequestName };
    // One converter per template section, the several-converter chain (shared clock divider,
    // partitioned ordinary conversions), or the converters beside a common block whose triggers
    // carry an edge (the divider and the combine mode in the common block). The one-converter chips
    // of the C611/C615, C618/V618 and C620 each have a chain of their own: the clock unit's divider
    // with the trigger-fail blocks and the DMA mode by a parameter (ConvertFailBlocks); the clock
    // selector, the common block and 32 ordinary ranks with edge triggers (CommonBlockWideSequence);
    // the single-converter chain on the clock unit's divider (ClockUnitDivider). Precharge: the one
    // converter with the clock unit's divider, the input precharge and the resolution (E033). CommonBlock is the
    // edge form for three converters whose analog pins come in input order, whose DMA request repeat
    // is a section of its own and who have no trigger-fail blocks (C650/C652). PartitionLine: the one
    // converter with the clock unit's divider, the partition mode as a line of the ordinary block
    // with its count section, and the DMA mode by the converter's request (C610).
    enum class AdcChain {
        SingleConverter,
        SeveralConverters,
        EdgeTriggers,
        ConvertFailBlocks,
        CommonBlockWideSequence,
        ClockUnitDivider,
        Precharge,
        CommonBlock,
        PartitionLine
    };
    // The USB cores: none, the device-only core, one OTG core (FS1), two OTG cores (FS and HS), two
    // full-speed ports.
    enum class UsbLayout { None, DeviceOnly, OneOtg, TwoCoresFsHs, TwoFullSpeedPorts };

    // The timers' templates: the classic forms, or those with break inputs chosen among the BRKIN pin
    // and the comparators, a second break and six channels on the advanced timer, input blanking
    // and the external source remap on the general-purpose ones (D240/D244); TMR1 with CH4C, the
    // switch select and the break block bare, TMR3/TMR4 with their own DMA blocks (C611/C615); TMR1
    // with the break input filter and no fifth channel (C618/V618); the input remaps of TMR2's IS1
    // trigger and TMR5's channel 4 with one pin block copied per pin, channel 5 on the advanced
    // timers and no break on the two- and one-channel ones (C650/C652).
    // SwitchSelect: TMR1 without CH4C but with the switch select and the break block with its line
    // end, TMR3 with its own DMA blocks, TMR14 with its channel 1 input remap and no break, TMR15
    // without CH2C or encoder mode (C610).
    enum class TimerForm { Classic, BreakSources, Ch4cOwnSteps, BreakFilter, InputRemaps, SwitchSelect };

    // The comparator section: CMP1 and CMP2 with their remap, timer output and input shift or
    // double mode (C574/RX574), CMP1 alone with eight pin blocks, blanking, scale bridge and
    // glitch filter (C611/C615), or (op-amp family) each comparator's own pins with blanking and the
    // glitch filter.
    enum class CmpForm { RemapPair, BlankingFilter, BlankingAndFilter };

    PinRouting pins = PinRouting::Multiplexer;
    TimerForm timers = TimerForm::Classic;
    // The remap form's TMR1 to TMR4 choose their channel output switch source first (C574/RX574).
    bool timerSwitchSelect = false;
    // The ERTC clock from HEXT passes a divider the clock page chooses; without that choice (a fixed
    // divider, C574/RX574) the clock select names the divided HEXT as such.
    bool ertcHextDividerChosen = true;
    CmpForm cmp = CmpForm::RemapPair;
    // The CRC function rewrites the initial value before the polynomial size and value (C512/C516,
    // C536E/C539/V536E, C611/C615, C618/V618, C620), or after them.
    bool crcInitDataFirst = false;
    // The PWC page's wake-up pins: Wkup1, 2, 6 and 7, or with Wkup4 and 5 the six of C620, C68x and
    // E033. The function is written, declared and called while one of them or the monitor is set.
    bool pwcSixWakeupPins = false;
    // The CAN FD templates: the tag stem of the three blocks only FD chips keep ("<stem>_1".."_3"),
    // and whether the interrupt blocks name the controller ("CAN1_RX_IRQ") or stand for any ("CANn").
    QString canFdBlockTag = QStringLiteral("fd_param");
    bool canIrqBlocksNamed = false;
    // The data-phase segment 1 is written with two blanks before its "=", aligned with the template
    // line, or with one where the family's template writes one.
    bool canFdBts1TwoBlanks = true;
    DmaRouting dmaRouting = DmaRouting::Dmamux;
    DmaPeripheralNaming dmaNaming = DmaPeripheralNaming::SpiForI2s;
    // The channels of each DMA controller; the second has none where the chip has DMA1 alone.
    int dma1Channels = 7;
    int dma2Channels = 7;
    // main.c's remap blocks of the plain routing: on a used DMA1 channel each block stays while the
    // channel's request has its name and goes otherwise.
    struct DmaRemapBlock {
        int channel;
        QString request;
        QString tag;
    };
    QList<DmaRemapBlock> dmaRemapBlocks;
    // main.c addresses a converter's DMA request at the common data register while the ADC-Common
    // page combines the converters' ordinary conversions.
    bool adcDmaByCommonMode = false;
    // The DMA controllers the design keeps apart by name ("DMA", "EDMA"); with one name, only the
    // requests of "DMA" are handed over.
    QStringList dmaControllers = {QStringLiteral("DMA")};
    // Null: the family has no time-base tables of its own, and its SYSTEM step fails naming it.
    const TimeBaseTables *timeBase = nullptr;
    AdcChain adc = AdcChain::SingleConverter;
    // A converter's analog pins are written in input order (IN0 first) rather than in the pin
    // list's order; the common-block form always writes them so.
    bool adcPinsInInputOrder = false;
    // The inputs whose pins keep a converter's GPIO structure sections, by converter number; a
    // converter the map lacks takes inputs 0 to 15 (ADC3 of the several-converter chips fewer).
    QMap<int, QList<int>> adcInputs;
    // Each DAC output's block carries the interrupt comment.
    bool dacInterruptBlock = true;
    // A code folder that cannot be made is told in a box of its own; without, the window's report
    // of the failed run tells it.
    bool folderMessages = true;
    // The DAC outputs: trigger with wave generation and the output buffer, or (op-amp family) the
    // reference voltage and the output's route, both beside the GPIO structure sections.
    enum class DacForm { WaveAndBuffer, ReferenceAndRoute };
    DacForm dac = DacForm::WaveAndBuffer;
    UsbLayout usb = UsbLayout::None;
    // The serial ports of the multiplexer form have a driver-enable (DE) pin block.
    bool usartDePin = true;
    // The weak markers of the host CDC class source: the pack's "__weak" written "__WEAK", or (the
    // one-core families, whose packs write "__WEAK") "__WEAK" written "__weak".
    enum class WeakMarker { ToUpper, ToLower };
    WeakMarker hostCdcWeak = WeakMarker::ToUpper;
    // The several-converter ADC chain: the timer whose TRGO and CH4 trigger remaps the first two
    // converters' sections hold, and whether the first converter selects the combine mode (the
    // combined converters' request "ADC1_ADC2" then also keeps a converter's DMA mode).
    QString adcRemapTimer = QStringLiteral("TMR8");
    bool adcCombineMode = true;
    // CAN1 of the remap families reports on the lines it shares with the USB device core; where the
    // chip data may name CAN1's own lines instead, either name counts.
    bool can1OwnLines = false;
    // The FreeRTOS port folder of the core ("ARM_CM4F").
    QString rtosPort = QStringLiteral("ARM_CM4F");
    // What fills a commented-out module define up to its column: dashes or blanks.
    QChar moduleDefineFill = QLatin1Char('-');
    // lwIP's include folders in the IDE project, below the stack's folder, in their order (the ping
    // folder is named twice where the family's projects list it so).
    QStringList lwipIncludePaths = {QStringLiteral("port"),        QStringLiteral("src/apps/ping"),
                                    QStringLiteral("port/arch"),   QStringLiteral("src/include"),
                                    QStringLiteral("src/apps/ping"), QStringLiteral("src/include/lwip")};

    // The XMC of nine banks: four sub-banks whose LCD remark follows the LCDEnable switch, two NAND
    // banks, the PC card and two SDRAM banks; its pin function has the 30 control pins of all of
    // them and no remap line (C650/C652).
    bool xmcNineBanks = false;

    // The chip kinds of the family whose CAN controllers have the FD data phase.
    QList<int> canFdKinds;

    bool RoutesByRemapGroups() const { return pins == PinRouting::RemapGroups; }
    bool KeepsControllerApart(const QString &controller) const { return dmaControllers.contains(controller); }
};

// The form of the family that serves the chip kind; a kind of no family gets the default form.
const FamilyForm &FamilyFormOf(int chipKind);
