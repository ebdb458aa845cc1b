/*
 * Fills one configuration source per chip kind and design by running the generator entry of each
 * listed instance over the same text, then compiles the result. An instance's kind string steers
 * everything: its page values, the generator class, and the names of its pins, DMA requests and
 * interrupts. The whole fixture design is built before the first entry runs, so an entry sees the
 * pins and interrupts of all instances. Tag sections no entry settled are dropped or kept only
 * after the last entry, and the compile steps come last.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_I2SF.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_SDIO.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_USART.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

// Every serial, bus and USB section of the four template folders filled by its entry, for a design
// with every option off and one with every option on; the filled functions keep no tag line and the
// configuration source compiles with its header, main.c with the USART blocks settled too.
namespace {

using Values = QMap<QString, QString>;

// Basic and Disabled hand over the same values and no pins; they differ only in the SetEnabled
// flag. Full adds the optional values, pins, remap groups, DMA requests and interrupts.
enum Design { Basic, Full, Disabled };

struct Instance {
    QString name;
    // Matched as plain text in valuesOf and runEntry. "otg" and "usbfs" have no branch in
    // valuesOf, so their pages get an empty value map.
    QString kind;              // "usart", "spi", "i2s", "i2sf", "qspi", "i2c", "can", "otg", "usbfs", "sdio"
    // Joined to the name with an underscore, so "SCK" of SPI1 becomes the signal SPI1_SCK. Used in
    // the Full design only.
    QStringList pinSuffixes;
};

// The position in the returned list matters: valuesOf takes it as the index that picks the USART
// mode and the SMBus mode. The eight USARTs must stay at positions 0 to 7 for each mode to be used
// once.
QList<Instance> instancesOf(int chipKind)
{
    const QStringList usartPins = {"TX", "RX", "CTS", "RTS", "CK"};
    const QStringList spiPins = {"SCK", "MISO", "MOSI", "CS"};
    const QStringList i2sPins = {"CK", "SD", "WS", "MCK"};
    const QStringList i2cPins = {"SCL", "SDA", "SMBA"};
    QList<Instance> list;
    if (chipKind == CHIP_C650) {
        // The UARTs under their own names, four SPIs, two CANs and two quad-SPI ports.
        for (const QString u : {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"})
            list.append({u, "usart", usartPins + QStringList{"DE"}});
        for (int n = 1; n <= 4; ++n)
            list.append({QString("SPI%1").arg(n), "spi", spiPins});
        for (int n = 1; n <= 3; ++n)
            list.append({QString("I2C%1").arg(n), "i2c", i2cPins});
        list.append({"CAN1", "can", {"TX", "RX"}});
        list.append({"CAN2", "can", {"TX", "RX"}});
        for (const QString q : {"QSPI1", "QSPI2"})
            list.append({q, "qspi", {"SCK", "CS", "IO0", "IO1", "IO2", "IO3"}});
        return list;
    }
    // Chooses between two peripheral sets: these kinds get UART4 and UART5, a fourth SPI and I2S,
    // CAN2, USBFS and SDIO; the others get USART4 and USART5, I2SF5, QSPI1 and the two OTG ports.
    const bool remap = chipKind == CHIP_C536E || chipKind == CHIP_C539 || chipKind == CHIP_V536E;
    const QStringList usarts = remap ? QStringList{"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"}
                                     : QStringList{"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    for (const QString &u : usarts)
        list.append({u, "usart", remap ? usartPins : usartPins + QStringList{"DE"}});
    // SPIn and I2Sn are both listed, so both functions are filled in one source although they
    // stand for the same block. Only I2S2 and I2S3 have the extra SDEXT pin.
    for (int n = 1; n <= (remap ? 4 : 3); ++n) {
        list.append({QString("SPI%1").arg(n), "spi", spiPins});
        list.append({QString("I2S%1").arg(n), "i2s", (n == 2 || n == 3) ? i2sPins + QStringList{"SDEXT"} : i2sPins});
    }
    for (int n = 1; n <= 3; ++n)
        list.append({QString("I2C%1").arg(n), "i2c", i2cPins});
    list.append({"CAN1", "can", {"TX", "RX"}});
    if (remap) {
        list.append({"CAN2", "can", {"TX", "RX"}});
        list.append({"USBFS", "usbfs", {"SOF"}});
        list.append({"SDIO1", "sdio", {"CMD", "CK", "D0", "D1", "D2", "D3"}});
        list.append({"SDIO2", "sdio", {"CMD", "CK", "D0"}});
    } else {
        list.append({"I2SF5", "i2sf", {"CK", "SD", "WS", "MCK", "SDEXT", "CKIN"}});
        list.append({"QSPI1", "qspi", {"SCK", "CS", "IO0", "IO1", "IO2", "IO3"}});
        list.append({"USB_OTGFS1", "otg", {"SOF", "VBUS", "OE", "ID"}});
        list.append({"USB_OTGHS1", "otg", {"SOF", "VBUS", "OE", "ID"}});
    }
    return list;
}

// Values every page holds; full switches every option on (the USART instances take different
// virtual modes, so that each mode block is filled somewhere).
Values valuesOf(const Instance &in, int index, bool full)
{
    // A branch sets its base values first and then inserts the Full ones; QMap::insert replaces
    // the value of a key already there. The chip kind is not a parameter, so a given instance
    // name, index and design yields the same map for each family.
    Values v;
    if (in.kind == "usart") {
        v = {{"BaudRate", "115200"}, {"Databitnum", "USART_DATA_8BITS"}, {"STOPbitnum", "USART_STOP_1_BIT"},
             {"Mode", "MODE_TX_RX"}, {"Parityselection", "USART_PARITY_NONE"}, {"VirtualMode", "VM_ASYNC"}};
        if (full) {
            static const QStringList modes = {"VM_SMARTCARD_CLOCK", "VM_MODBUS", "VM_RECEIVERMUTE", "VM_IRDA",
                                              "VM_LIN", "VM_HALFDUPLEX", "VM_SMARTCARD", "VM_ASYNC"};
            // With eight modes and the USARTs at indexes 0 to 7, USART1 gets VM_SMARTCARD_CLOCK,
            // USART2 VM_MODBUS and UART8 VM_ASYNC. The modulo keeps the lookup in range if more
            // instances are added.
            v.insert("VirtualMode", modes.at(index % modes.size()));
            for (const char *on : {"UART_Printf", "Clockenable", "ReceiverTimeoutDetectionEnable",
                                   "CharacterMatchDetectionEnable", "PinsSwapping", "MSBTransmitFirst", "DTPolarityReverse",
                                   "TXPolarityReverse", "RXPolarityReverse"})
                v.insert(on, "TRUE");
            v.insert("RS485", "ENABLE");
            v.insert("CLKPolarity", "USART_CLOCK_POLARITY_HIGH");
            v.insert("CLKPhase", "USART_CLOCK_PHASE_2EDGE");
            v.insert("Lastbitclockpulse", "USART_CLOCK_LAST_BIT_OUTPUT");
            v.insert("Wakeupmode", "USART_WAKEUP_BY_MATCHING_ID");
            v.insert("USARTIDBit", "USART_ID_RELATED_DATA_BIT");
            v.insert("USARTID", "5");
            v.insert("IrDAlowpowermode", "TRUE");
            v.insert("IrDAdivision", "2");
            v.insert("Breakframebitnum", "USART_BREAK_11BITS");
            v.insert("Smartcardguardtime", "3");
            v.insert("SmartcardNACKenable", "TRUE");
            v.insert("Smartcarddivision", "4");
            v.insert("ReceiverTimeoutDetectionValue", "100");
            v.insert("DEPolaritySelection", "USART_DE_POLARITY_LOW");
            v.insert("TransmitStartDelayTime", "2");
            v.insert("TransmitCompleteDelayTime", "3");
            v.insert("HwFlowCtl232", "USART_HARDWARE_FLOW_RTS_CTS");
        }
    } else if (in.kind == "spi") {
        v = {{"TransmissionMode", "SPI_TRANSMIT_FULL_DUPLEX"}, {"Mode", "SPI_MODE_MASTER"}, {"DataSize", "SPI_FRAME_8BIT"},
             {"FirstBit", "SPI_FIRST_BIT_MSB"}, {"ClkDivision", "SPI_MCLK_DIV_8"}, {"CLKPolarity", "SPI_CLOCK_POLARITY_LOW"},
             {"CLKPhase", "SPI_CLOCK_PHASE_1EDGE"}, {"CS", "CSSOFT"}, {"CRCCalculation", "SPI_CRC_DISABLE"}};
        if (full) {
            // Replaces the CSSOFT of the base set, so software and hardware chip select are both
            // exercised across the designs.
            v.insert("CS", "CSHARD_Output");
            v.insert("VirtualCS", "SPI_CS_HARDWARE_MODE");
            v.insert("CRCCalculation", "SPI_CRC_ENABLE");
            v.insert("CRCPolynomial", "7");
            v.insert("TIMode", "SPI_TIMODE_ENABLE");
        }
    } else if (in.kind == "i2s" || in.kind == "i2sf") {
        // The i2s and i2sf kinds share this map, so each also receives keys that may only matter
        // to the other.
        v = {{"Mode", "I2S_MODE_MASTER_TX"}, {"Standard", "I2S_AUDIO_PROTOCOL_MSB"}, {"DataFormat", "I2S_DATA_24BIT_CHANNEL_32BIT"},
             {"AudioFreq", "I2S_AUDIO_FREQUENCY_44_1K"}, {"CPOL", "I2S_CLOCK_POLARITY_HIGH"}};
        if (full) {
            v.insert("MCLKOutput", "TRUE");
            v.insert("EXT", "TRUE");
            v.insert("EXTMode", "I2S_MODE_SLAVE_RX");
            v.insert("Full_Duplex_Enable", "TRUE");
            v.insert("PCM_Clock_Edge", "I2SF_PCM_SAMPLE_CLOCK_FALLING");
        }
    } else if (in.kind == "qspi") {
        v = {{"ClkDivision", "QSPI_CLK_DIV_4"}, {"SckMode", "QSPI_SCK_MODE_3"}, {"BusyOffsetConfig", "QSPI_BUSY_OFFSET_1"},
             {"DMARxThreshold", "QSPI_DMA_FIFO_THOD_WORD16"}, {"DMATxThreshold", "QSPI_DMA_FIFO_THOD_WORD32"},
             {"XipCacheEnable", "TRUE"}};
        if (full) {
            // Runs against the other options: the base set has TRUE here and Full turns it to
            // FALSE, so both values pass through the entry.
            v.insert("XipCacheEnable", "FALSE");
            v.insert("EncryptionEnable", "TRUE");
            v.insert("PortSwitch", "QSPI_PORT_XIP");
        }
    } else if (in.kind == "i2c") {
        v = {{"I2C_Mode", "I2C_Standard"}, {"ClockSpeed", "100000"}, {"DutyCycle", "I2C_FSMODE_DUTY_2_1"},
             {"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}, {"OwnAddress", "0x20"}, {"StretchMode", "TRUE"},
             {"GeneralCallMode", "FALSE"}, {"Digital_Filter", "0"}, {"Timing_Configuration_Value", "0x30607EE2"}};
        if (full) {
            v.insert("I2C_Mode", "I2C_Fast");
            // A key of its own beside ClockSpeed, which keeps its 100000 when the mode changes to
            // I2C_Fast.
            v.insert("ClockSpeed1", "400000");
            v.insert("DualAddressMode", "ENABLE");
            v.insert("OwnAddress2", "0x31");
            v.insert("OwnAddress2Mask", "I2C_ADDR2_MASK01");
            // The I2C instances sit at consecutive indexes, so the modes alternate: for CHIP_C650
            // they are 12, 13 and 14, which gives HOST, DEVICE_ARP and HOST.
            v.insert("SMBusPeripheralMode", index % 2 ? "I2C_SMBUS_MODE_DEVICE_ARP" : "I2C_SMBUS_MODE_HOST");
            v.insert("PEC_Calculation", "TRUE");
            v.insert("CCLE_timeout_enable", "TRUE");
            v.insert("CCLE_timeout_value_register", "0x10");
            v.insert("DCLH_timeout_enable", "TRUE");
            v.insert("DCLH_timeout_value_register", "0x20");
            v.insert("DCLH_timeout_mode", "I2C_TIMEOUT_DETCET_HIGH");
        }
    } else if (in.kind == "can") {
        v = {{"Instance", in.name}, {"CAN_Mode", "CAN_MODE_COMMUNICATE"}, {"BaudRate_Division", "12"},
             {"Filter_Num", "0"}};
        if (full) {
            static const char *const frames[] = {"DATA_REMOTE_FRAME", "DATA_FRAME", "REMOTE_FRAME"};
            // Has to agree with the loop below, which fills Filter_0_ to Filter_5_, six in all.
            v.insert("Filter_Num", "0x6");
            // The three rules are offset so that six filters pair each frame type with both
            // identifier types and both modes. Filter 1 is DATA_FRAME, standard, list; filter 4 is
            // DATA_FRAME, extended, mask. The IDs and masks of filter i are all i + 1, so 0x1 to
            // 0x6.
            for (int i = 0; i < 6; ++i) {
                const QString f = QString("Filter_%1_").arg(i);
                v.insert(f + "Enable", "TRUE");
                v.insert(f + "Frame_Type", frames[i % 3]);
                v.insert(f + "Identifier_Type", i < 3 ? "CAN_ID_STANDARD" : "CAN_ID_EXTENDED");
                v.insert(f + "Mode", i % 2 ? "CAN_FILTER_MODE_ID_LIST" : "CAN_FILTER_MODE_ID_MASK");
                v.insert(f + "FIFO_select", "CAN_FILTER_FIFO1");
                for (const char *id : {"ID1", "ID2", "ID3", "ID4", "Mask1", "Mask2"})
                    v.insert(f + id, QString("0x%1").arg(i + 1));
            }
        }
    } else if (in.kind == "sdio") {
        // There is no Full part here: SDIO values are the same in each design, and Full differs
        // only by the pins, requests and interrupts.
        v = {{"Clock_division", "0x76"}, {"SDIO_CK_edge", "SDIO_CLOCK_EDGE_RISING"}, {"Power_saving_mode", "FALSE"},
             {"Hardware_flow_control", "FALSE"}, {"Clock_divider_bypass", "FALSE"}, {"BusWide", "SDIO_BUS_WIDTH_D4"}};
    }
    return v;
}

// Collects the pins, remap groups, DMA requests and interrupts that every entry is given. Pass it
// by reference: in a copy, remaps would still refer to the d of the object it was copied from.
struct Run {
    // Qualified because the enum Design above hides the fixture type of the same name. It must
    // stay declared before remaps, which is bound to its member.
    Fixtures::Design d;
    QList<PinSignalGroup> &remaps = d.remaps;

    void AddSignalPin(const QString &signal) { d.AddSignalPin(signal, "GPIO_MUX_5"); }
};

// Builds a fresh generator for the instance, so from one call to the next only the text and the
// fixture design carry over. The text is edited in place and the result is the entry's own return
// value.
bool runEntry(const Instance &in, int chipKind, Run &run, const Values &values, bool enabled, const ClockView &clock,
              QString &text)
{
    // Takes the common base class so that one lambda prepares all generators. Each branch calls it
    // before its Emit method, which works from the state set here.
    auto setUp = [&](GenerateCode_IP &e) {
        e.SetEnabled(enabled);
        e.SetParamList(Params(values));
        run.d.HandTo(e);
    };
    const bool remap = chipKind == CHIP_C536E || chipKind == CHIP_V536E;
    if (in.kind == "usart") {
        GenerateCode_USART e(chipKind, in.name);
        setUp(e);
        // The C650/C652 step: the chain without Modbus, as its template has none.
        return chipKind == CHIP_C650 ? e.EmitUsartFunctionNoModbus(text) : e.EmitUsartFunction(text);
    }
    if (in.kind == "spi") {
        GenerateCode_SPI e(chipKind, in.name);
        setUp(e);
        // The conditional binds weaker than ||, so this reads as (remap or CHIP_C650) choosing the
        // four-instance entry.
        return remap || chipKind == CHIP_C650 ? e.EmitSpi1To4(text) : e.EmitSpi1To3(text);
    }
    if (in.kind == "i2s") {
        GenerateCode_I2S e(chipKind, in.name);
        setUp(e);
        return remap ? e.EmitI2s1To4(text) : e.EmitI2s1To3(text);
    }
    if (in.kind == "i2sf") {
        GenerateCode_I2SF e(chipKind, in.name);
        setUp(e);
        // Only the I2SF and USB generators are handed the clock. They get a pointer, so the view
        // has to outlive the Emit call; it is a local of the test function.
        e.SetPLLConfig(&clock);
        return e.EmitI2sf5Function(text);
    }
    if (in.kind == "qspi") {
        GenerateCode_QSPI e(chipKind, in.name);
        setUp(e);
        return chipKind == CHIP_C650 ? e.EmitQspiFunction(text) : e.EmitQspi1(text);
    }
    if (in.kind == "i2c") {
        GenerateCode_I2C e(chipKind, in.name);
        setUp(e);
        return remap ? e.EmitI2cFunction(text) : e.EmitI2c1To3(text);
    }
    if (in.kind == "can") {
        GenerateCode_CAN e(chipKind, in.name);
        setUp(e);
        return remap ? e.EmitCanFunction(text) : e.EmitCan1Can2(text);
    }
    if (in.kind == "sdio") {
        GenerateCode_SDIO e(chipKind, in.name);
        setUp(e);
        return e.EmitSdioFunction(text);
    }
    // Reached by elimination, without a check of the kind: "otg", "usbfs" and any kind not handled
    // above end here. A new kind needs its own branch before this line.
    GenerateCode_USB_OTG e(chipKind, in.name);
    setUp(e);
    e.SetPLLConfig(&clock);
    if (in.kind == "usbfs")
        return e.EmitUsbfsFunction(text);
    return in.name == "USB_OTGFS1" ? e.EmitUsbOtgFs1Function(text) : e.EmitUsbOtgHs1Function(text);
}

} // namespace

class TestSerialSectionsCompile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row: five chip kinds by three designs, fifteen rows.
    void everySectionFilledAndCompiled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("design");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E, CHIP_C650}) {
            // The enum is cast because the column is declared as int, and Qt Test checks the type
            // of each value against its column.
            QTest::newRow(qPrintable(GetFamilyName(kind) + ", options off")) << kind << int(Basic);
            QTest::newRow(qPrintable(GetFamilyName(kind) + ", options on")) << kind << int(Full);
            QTest::newRow(qPrintable(GetFamilyName(kind) + ", pages disabled")) << kind << int(Disabled);
        }
    }
    void everySectionFilledAndCompiled()
    {
        QFETCH(int, kind);
        QFETCH(int, design);
        const bool full = design == Full;
        const QList<Instance> instances = instancesOf(kind);
        Run run;
        // The other two designs leave the fixture empty, so their entries run without pins,
        // remaps, requests or interrupts.
        if (full) {
            for (const Instance &in : instances) {
                QStringList signalNames;
                for (const QString &suffix : in.pinSuffixes) {
                    signalNames << in.name + "_" + suffix;
                    run.AddSignalPin(signalNames.last());
                }
                PinSignalGroup group;
                // I2S2 becomes SPI2, so its remap group is SPI2_GMUX_0001. The name is copied
                // first because replace edits the string it is called on. I2SF5 has another kind
                // and keeps its name.
                const QString unit = in.kind == "i2s" ? QString(in.name).replace("I2S", "SPI") : in.name;
                group.GMUX = unit + "_GMUX_0001";
                for (int i = 0; i < signalNames.size(); ++i) {
                    GroupSignal gs;
                    gs.SignalName = signalNames.at(i);
                    // Counts back from the end of the pin list, which relies on AddSignalPin
                    // having appended one pin per signal. With 12 pins held and 6 signals just
                    // added, signal 0 is pin 6.
                    gs.PinName = run.d.pins.at(run.d.pins.size() - signalNames.size() + i)->pinName;
                    group.SignalList << gs;
                }
                run.remaps << group;
                const QString dmaUnit = in.kind == "i2s" || in.kind == "i2sf" ? unit : in.name;
                // For I2S2 this gives SPI2_TX, SPI2_RX, SPI2, I2S2EXT_TX and I2S2EXT_RX. All
                // requests share one channel.
                for (const QString &r : {dmaUnit + "_TX", dmaUnit + "_RX", dmaUnit, in.name + "EXT_TX", in.name + "EXT_RX"})
                    run.d.AddRequest(r, "DMA1_Channel1");
                // An I2S instance shares the interrupt of its SPI block.
                run.d.AddInterrupt(in.name + "_IRQn", in.name + "_IRQHandler", true, {unit});
            }
            // Vectors whose names do not follow the instance name plus _IRQn pattern used above.
            // Each entry yields a pair, such as CAN1_TX-style names ending in IRQn and IRQHandler.
            for (const char *irq : {"CAN1_RX1_IRQ", "CAN1_SE_IRQ", "USBFS_L_CAN1_RX0_IRQ", "USBFS_H_CAN1_TX_IRQ",
                                    "CAN2_RX0_IRQ", "CAN2_TX_IRQ", "OTGFS1_WKUP_IRQ", "OTGHS_WKUP_IRQ", "USBFSWakeUp_IRQ"})
                run.d.AddInterrupt(QString(irq) + "n", QString(irq) + "Handler", true);
        }
        ClockTreeModel model(kind);
        model.usbEnabled = true;
        // Both settings of this field are covered: 0 with the options on, 1 otherwise. The model
        // is completed before the view is made from it.
        model.hickToUsb = full ? 0 : 1;
        const ClockView clock(model);

        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        QString main = ShippedTemplates::Read(kind, "main.c");
        for (int i = 0; i < instances.size(); ++i) {
            const Instance &in = instances.at(i);
            const Values values = valuesOf(in, i, full);
            // Expected to return true for disabled pages as well, so the result alone does not
            // show that a function was written; the search below checks that.
            QVERIFY2(runEntry(in, kind, run, values, design != Disabled, clock, source), qPrintable(in.name));
            // The opening brace is part of the search text, so a prototype or a call of the
            // function does not match. USB_OTGFS1 is looked up as fb_usb_otgfs1_init.
            const int at = source.indexOf("void fb_" + in.name.toLower() + "_init(void)\n{\n");
            // The definition has to be absent exactly when the pages are disabled; both a lost
            // function and a leftover one fail here.
            QCOMPARE(at < 0, design == Disabled);
            if (at >= 0) {
                // The function ends at the first closing brace in column 0; indented braces of
                // inner blocks do not match.
                const QString function = source.mid(at, source.indexOf("\n}\n", at) - at);
                // Both forms are needed, since the slash keeps a closing tag such as [/#a] from
                // containing the opening form.
                QVERIFY2(!function.contains("[#") && !function.contains("[/#"), qPrintable(function));
                QVERIFY2(!function.contains("\n\n\n"), qPrintable(function));
                // Only Full registers interrupts. The USB kinds are exempt; "usart" does not start
                // with "usb", so the USARTs are still checked.
                if (full && !in.kind.startsWith("usb") && in.kind != "otg")
                    QVERIFY2(function.contains("--void " + in.name + "_IRQHandler(void)"), qPrintable(in.name));
            }
            if (in.kind == "usart") {
                // A second generator for main.c, given the same switch and values but not the
                // fixture design.
                GenerateCode_USART usart(kind, in.name);
                usart.SetEnabled(design != Disabled);
                usart.SetParamList(Params(values));
                QVERIFY(usart.EmitUsartFunctionBlock(main));
            }
        }
        // Has to wait until the loop is done, because an entry can only fill a section that is
        // still in the text.
        ShippedTemplates::DropUnsettledSections(source);
        auto keepAll = [](const QString &) { LeftoverChoice keep; keep.keep = true; return keep; };
        // No entry works on the header, so all its sections are kept whatever the design is.
        SettleLeftoverSections(header, keepAll);
        // A folder without the USB application files (their step comes later) drops main.c's USB blocks.
        const bool usbApp = !ShippedTemplates::Read(kind, "usb_app.h").isEmpty();
        // Without usb_app.h, a tag beginning with usb_app is dropped and all others are kept; with
        // it, everything is kept.
        SettleLeftoverSections(main, [&](const QString &tag) {
            LeftoverChoice keep;
            keep.keep = usbApp || !tag.startsWith("usb_app");
            return keep;
        });
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        // The header goes in as the settled text under its family file name. A failed check leaves
        // the test function, so main.c is only compiled once this source has passed.
        const auto compiled = FirmwareCompile::CompileC(source, {{headerName, header}});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
        // main.c with every section kept also includes the system header.
        QString system = ShippedTemplates::Read(kind, "fb_system.h");
        SettleLeftoverSections(system, keepAll);
        // ... and the middleware headers the template copies beside it.
        QList<QPair<QString, QString>> mainFiles = {{headerName, header}, {"fb_system.h", system}};
        for (const QString &middleware : {"usb_app.h", "fb_lwip.h"}) {
            QString text = ShippedTemplates::Read(kind, middleware);
            SettleLeftoverSections(text, keepAll);
            // An empty read is taken as a folder that does not have the header, and then none is
            // supplied to the compile.
            if (!text.isEmpty())
                mainFiles.append({middleware, text});
        }
        mainFiles.append(ShippedTemplates::FreeRtosHeaders(kind));
        const auto compiledMain = FirmwareCompile::CompileC(main, mainFiles);
        QVERIFY2(compiledMain.ok, qPrintable(compiledMain.output));
    }
};

// The .moc include that follows is required because a Q_OBJECT class is defined in a source file
// instead of a header.
FORGE_TEST_CLASS(TestSerialSectionsCompile)
#include "tst_SerialSectionsCompile.moc"
