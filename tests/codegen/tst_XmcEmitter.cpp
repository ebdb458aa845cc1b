/*
 * Fills the XMC parts of the firmware templates through GenerateCode_XMC and compares the
 * resulting C text with expected lines. Parameter maps describe a bank, XmcRun holds the pins,
 * interrupts and remap groups and builds an emitter from them, and the emitter edits a template
 * string in place and reports success as a bool. Most tests work on one section cut out of the
 * configuration source, while the block, damage and compile tests take whole template files. A
 * false result has to go with an untouched text, and a last test compiles a source filled by
 * several emitters in turn.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_XMC.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

// Instance names choose the template section, by way of XmcBankTag. They are independent of the
// "Bank" parameter, which supplies the bank constant and the base address.
const QString kSram1 = "XMC_NORFlash-PSRAM-LCD_1";
const QString kSram4 = "XMC_NORFlash-PSRAM-LCD_4";
const QString kNand = "XMC_NANDFlash";

// QMap iterates in key order, so the list comes out sorted by parameter name and not in the order
// written in the maps below. The emitter therefore has to find parameters by name.
QList<RefParameter> params(const QMap<QString, QString> &values)
{
    QList<RefParameter> list;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        list << Param(it.key(), it.value());
    return list;
}

// An SRAM with a 16-bit bus and separate write timing.
QMap<QString, QString> sramBank(const QString &bank)
{
    // Every timing value differs between the read set and its "Write_" counterpart, for instance
    // address setup 3 and 7, so a mix-up of the two shows in the output. Some numbers are
    // hexadecimal on purpose of coverage: they must survive as text where copied and be parsed
    // where one is subtracted.
    return {{"Bank", bank}, {"Address_Data_Mux", "XMC_DATA_ADDR_MUX_ENABLE"}, {"Memory_device_type", "XMC_DEVICE_SRAM"},
            {"Data_size", "XMC_BUSTYPE_16_BITS"}, {"Burst_read", "XMC_BURST_MODE_ENABLE"},
            {"AsynchronousWait", "XMC_ASYN_WAIT_ENABLE"}, {"Wait_signal_polarity", "XMC_WAIT_SIGNAL_LEVEL_HIGH"},
            {"Wait_timing_configuration", "XMC_WAIT_SIGNAL_SYN_DURING"}, {"Write_enable", "XMC_WRITE_OPERATION_ENABLE"},
            {"SynchronousWait", "XMC_WAIT_SIGNAL_ENABLE"}, {"RW_Timing_Diff", "XMC_WRITE_TIMING_ENABLE"},
            {"Burst_write", "XMC_WRITE_BURST_SYN_ENABLE"}, {"LCD_RS_line", "16"},
            {"Address_hold_time", "0x2"}, {"Address_setup_time", "3"}, {"Data_setup_time", "4"}, {"Data_latency", "5"},
            {"Bus_latency", "0x3"}, {"Clock_prescale", "1"}, {"Asynchronous_mode", "XMC_ACCESS_MODE_B"},
            {"Write_Address_hold_time", "6"}, {"Write_Address_setup_time", "7"}, {"Write_Data_setup_time", "8"},
            {"Write_Data_latency", "9"}, {"Write_Bus_latency", "16"}, {"Write_Clock_prescale", "4"},
            {"Write_Asynchronous_mode", "XMC_ACCESS_MODE_C"}, {"Write_duration", "0x0A"}, {"Read_duration", "0x0B"}};
}

// Regular and special timings run from 1 to 8 without a repeat, so a value landing in the wrong
// field is noticed. The two delays are the ones written less one: 3 becomes 2 and 0x4 becomes 3.
QMap<QString, QString> nandBank()
{
    return {{"Ready_or_Busy", "XMC_WAIT_OPERATION_ENABLE"}, {"Data_size", "XMC_BUSTYPE_16_BITS"},
            {"ECC_enable", "XMC_ECC_OPERATION_ENABLE"}, {"ECC_Size", "XMC_ECC_PAGESIZE_2048_BYTES"},
            {"CLE_RE_delay", "3"}, {"ALE_RE_delay", "0x4"},
            {"Regular_setup_time", "1"}, {"Regular_resistance_time", "2"}, {"Regular_hold_time", "3"},
            {"Regular_wait_time", "4"}, {"Special_setup_time", "5"}, {"Special_resistance_time", "6"},
            {"Special_hold_time", "7"}, {"Special_wait_time", "8"}};
}

// State of one test. Emitter hands over the lists as they stand at the call, so pins, interrupts
// and remap groups have to be added first; a later addition calls for a new emitter.
struct XmcRun {
    Design d;
    QList<PinSignalGroup> remaps;
    int nextPad = 0;

    void Pin(const QString &signal)
    {
        // Pads are numbered in call order: the first signal gets PD0, the third PD2. Tests that
        // expect a certain GPIO_PINS_ constant depend on this order.
        const int number = nextPad++;
        const QString pad = QString("PD%1").arg(number);
        d.AddTablePin(pad, "GPIOD", number);
        d.AddPin(pad, signal, "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
    }

    std::unique_ptr<GenerateCode_XMC> Emitter(const QString &instance, const QMap<QString, QString> &values,
                                              bool enabled = true, int kind = CHIP_C536E)
    {
        auto xmc = std::make_unique<GenerateCode_XMC>(kind, instance);
        xmc->SetEnabled(enabled);
        xmc->SetParamList(params(values));
        xmc->SetPinList(d.pins);
        xmc->SetPinInfoList(d.table);
        xmc->SetNVICList(d.nvic);
        xmc->SetRemapList(remaps);
        return xmc;
    }
};

// Returns just the tagged section of the CHIP_C536E source, so that a check for absent text is not
// upset by the same line in another bank's function.
QString bankFunction(const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C536E, "_fb_config.c"), tag);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Each run
// builds its own XmcRun, so no state passes from one row to the next.
class TestXmcEmitter : public QObject
{
    Q_OBJECT
private slots:
    void lcdAddresses_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("data");
        QTest::newRow("sub-bank 4, 16 bits") << "XMC_BANK1_NOR_SRAM4" << "XMC_BUSTYPE_16_BITS" << "16" << "0x6C000000"
                                             << "(0x6C000000 | (1 << (16 + 1)))";
        QTest::newRow("sub-bank 1, 8 bits") << "XMC_BANK1_NOR_SRAM1" << "XMC_BUSTYPE_8_BITS" << "18" << "0x60000000"
                                            << "(0x60000000 | (1 << 18))";
        QTest::newRow("sub-bank 2, 16 bits") << "XMC_BANK1_NOR_SRAM2" << "XMC_BUSTYPE_16_BITS" << "0" << "0x64000000"
                                             << "(0x64000000 | (1 << (0 + 1)))";
        // Both the bus width and the bank must be known for the addresses to be computed. Here the
        // bank is valid and the width is not, and the pair 0x60000000 and 0x60000001 appears
        // instead of a half-computed one.
        QTest::newRow("other bus width: as the template") << "XMC_BANK1_NOR_SRAM4" << "XMC_BUSTYPE_32_BITS" << "16"
                                                          << "0x60000000" << "0x60000001";
        QTest::newRow("no sub-bank: as the template") << "XMC_BANK2_NAND" << "XMC_BUSTYPE_8_BITS" << "16"
                                                      << "0x60000000" << "0x60000001";
    }
    // The sub-bank 4 section is used for every row while the "Bank" parameter changes, which shows
    // that the addresses follow the parameter and not the section being filled.
    void lcdAddresses()
    {
        QFETCH(QString, bank);
        QFETCH(QString, size);
        QFETCH(QString, line);
        QFETCH(QString, command);
        QFETCH(QString, data);
        QMap<QString, QString> values = sramBank(bank);
        // QMap::insert replaces the value already stored under the key, so the other settings of
        // sramBank stay in force.
        values.insert("Data_size", size);
        values.insert("LCD_RS_line", line);
        XmcRun run;
        QString text = bankFunction("xmc_bank1_nor_sram4 function");
        QVERIFY(run.Emitter(kSram4, values)->EmitXmcBankFunction(text));
        QVERIFY2(text.contains("   *   command address: " + command + "\n   *   data address:    " + data + "\n   */\n\n"),
                 qPrintable(text));
        // "starts at" belongs to the plain memory remark. An SRAM device gets the LCD remark in
        // its place, never both.
        QVERIFY(!text.contains("starts at"));
    }

    // Only the device type differs from the SRAM case, so it alone decides between the plain
    // remark and the LCD addresses.
    void norKeepsThePlainRemark()
    {
        QMap<QString, QString> values = sramBank("XMC_BANK1_NOR_SRAM1");
        values.insert("Memory_device_type", "XMC_DEVICE_NOR");
        XmcRun run;
        QString text = bankFunction("xmc_bank1_nor_sram1 function");
        QVERIFY(run.Emitter(kSram1, values)->EmitXmcBankFunction(text));
        QVERIFY(text.contains("  /* the memory of this sub-bank starts at 0x60000000 */\n\n  /* configure the sub-bank */\n"));
        // The search is case-sensitive, so it also catches a placeholder such as [#lcd_remark]
        // left in the text.
        QVERIFY(!text.contains("lcd"));
    }

    void separateWriteTiming()
    {
        XmcRun run;
        QString text = bankFunction("xmc_bank1_nor_sram4 function");
        QVERIFY(run.Emitter(kSram4, sramBank("XMC_BANK1_NOR_SRAM4"))->EmitXmcBankFunction(text));
        // Bus latency and clock prescale are written less one: read 0x3 and 1 become 2 and 0,
        // write 16 and 4 become 15 and 3. Hold times and durations are copied as text, which is
        // why 0x2 and 0x0A keep their form. The write duration comes before the read duration in
        // the call.
        for (const char *line : {
                 "  xmc_norsram_timing_init_type w_timing_struct;\n\n  xmc_norsram_timing_init_type rw_timing_struct;\n",
                 "  xmc_norsram_init_struct.data_addr_multiplex = XMC_DATA_ADDR_MUX_ENABLE;\n",
                 "  xmc_norsram_init_struct.wrapped_mode_enable = XMC_WRAPPED_MODE_DISABLE;\n",
                 "  xmc_norsram_init_struct.write_burst_syn = XMC_WRITE_BURST_SYN_ENABLE;\n",
                 "  rw_timing_struct.addr_hold_time = 0x2;\n",
                 "  rw_timing_struct.bus_latency_time = 2;\n",
                 "  rw_timing_struct.clk_psc = 0;\n",
                 "  w_timing_struct.addr_hold_time = 6;\n",
                 "  w_timing_struct.bus_latency_time = 15;\n",
                 "  w_timing_struct.clk_psc = 3;\n",
                 "  w_timing_struct.mode = XMC_ACCESS_MODE_C;\n",
                 "  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);\n",
                 "  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM4, 0x0A, 0x0B);\n"})
            QVERIFY2(text.contains(QString(line)), line);
        // A count of exactly one rules out both a missing line and a write block that was filled
        // in under the name of the read structure.
        QCOMPARE(text.count("  rw_timing_struct.mode = XMC_ACCESS_MODE_B;\n"), 1);
        QVERIFY(!text.contains("xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct)"));
        QVERIFY(!text.contains("[#"));
    }

    // Together with separateWriteTiming this covers the three outcomes of "RW_Timing_Diff":
    // enabled gives two structures, disabled gives one used for both directions, and an unknown
    // value gives neither.
    void equalTiming_data()
    {
        QTest::addColumn<QString>("diff");
        QTest::addColumn<bool>("readWrite");
        QTest::newRow("disabled") << "XMC_WRITE_TIMING_DISABLE" << true;
        QTest::newRow("any other value") << "SOMETHING" << false;
    }
    void equalTiming()
    {
        QFETCH(QString, diff);
        QFETCH(bool, readWrite);
        QMap<QString, QString> values = sramBank("XMC_BANK1_NOR_SRAM1");
        values.insert("RW_Timing_Diff", diff);
        values.insert("Bus_latency", "");
        XmcRun run;
        QString text = bankFunction("xmc_bank1_nor_sram1 function");
        QVERIFY(run.Emitter(kSram1, values)->EmitXmcBankFunction(text));
        // The leading blank and the ampersand matter: a bare "w_timing_struct" is also the tail of
        // "rw_timing_struct" and would be found whenever the shared structure is present.
        QVERIFY(!text.contains(" w_timing_struct") && !text.contains("&w_timing_struct"));
        // This line stands for the block of read/write timings, and the next check for the call
        // that passes the same structure twice. Both have to appear or vanish together.
        QCOMPARE(text.contains("  rw_timing_struct.bus_latency_time = -1;\n"), readWrite);
        QCOMPARE(text.contains("xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);"), readWrite);
        // The setting itself is copied without a check against known values, so even SOMETHING
        // reaches the init structure.
        QVERIFY(text.contains("  xmc_norsram_init_struct.write_timing_enable = " + diff + ";\n"));
    }

    void nandBankSettings()
    {
        XmcRun run;
        // The interrupt is tied to the NAND instance, which is what puts the XMC_IRQHandler line
        // into the remark of the bank function.
        run.d.AddInterrupt("XMC_IRQn", "XMC_IRQHandler", true, {kNand});
        QString text = bankFunction("xmc_bank2_nand function");
        QVERIFY(run.Emitter(kNand, nandBank())->EmitXmcBankFunction(text));
        // Only the two delays are reduced by one. The space timings go out unchanged, so a regular
        // wait time of 4 stays 4.
        for (const char *line : {"  nand_init_struct.wait_enable = XMC_WAIT_OPERATION_ENABLE;\n",
                                 "  nand_init_struct.bus_type = XMC_BUSTYPE_16_BITS;\n",
                                 "  nand_init_struct.ecc_pagesize = XMC_ECC_PAGESIZE_2048_BYTES;\n",
                                 "  nand_init_struct.delay_time_cycle = 2;\n", "  nand_init_struct.delay_time_ar = 3;\n",
                                 "  regular_spacetiming_struct.mem_setup_time = 1;\n",
                                 "  regular_spacetiming_struct.mem_waite_time = 4;\n",
                                 "  special_spacetiming_struct.mem_hiz_time = 6;\n",
                                 "   *     --void XMC_IRQHandler(void)\n"})
            QVERIFY2(text.contains(QString(line)), line);

        // ECC off keeps the template's page size; an absent value is written empty.
        QMap<QString, QString> values = nandBank();
        // "ECC_Size" still says 2048 bytes in this map, so the 256 expected below shows that the
        // size is ignored once ECC is off.
        values.insert("ECC_enable", "XMC_ECC_OPERATION_DISABLE");
        values.remove("Ready_or_Busy");
        values.remove("CLE_RE_delay");
        QString off = bankFunction("xmc_bank2_nand function");
        QVERIFY(run.Emitter(kNand, values)->EmitXmcBankFunction(off));
        QVERIFY(off.contains("  nand_init_struct.ecc_pagesize = XMC_ECC_PAGESIZE_256_BYTES;\n"));
        QVERIFY(off.contains("  nand_init_struct.wait_enable = ;\n"));
        // A missing number behaves differently from a missing name: it counts as 0 and is then
        // reduced by one, giving -1, where the wait setting above is simply left blank.
        QVERIFY(off.contains("  nand_init_struct.delay_time_cycle = -1;\n"));
    }

    void pinFunction()
    {
        XmcRun run;
        // The signals are deliberately out of order, and A9 with A10 tells a numeric sort from a
        // text sort, which would put A10 first.
        for (const char *signal : {"XMC_A9", "XMC_D1", "XMC_A16", "XMC_NE1", "XMC_A10", "XMC_D0"})
            run.Pin(signal);
        // The remap group that places every used signal of the remap list on its pin.
        PinSignalGroup group;
        group.GMUX = "XMC_GMUX_0010";
        for (const PinConfigRecord *pin : run.d.pins) {
            GroupSignal s;
            s.SignalName = pin->signalName;
            s.PinName = pin->pinName;
            group.SignalList << s;
        }
        run.remaps << group;
        QString text = bankFunction("xmc_gpio function");
        QVERIFY(run.Emitter("XMC", {})->EmitXmcGpioFunction(text));
        const int a9 = text.indexOf("/* configure the XMC_A9 pin */");
        const int a10 = text.indexOf("/* configure the XMC_A10 pin */");
        const int a16 = text.indexOf("/* configure the XMC_A16 pin */");
        // indexOf gives -1 for a missing text. Since a9 must be at least 0 and the others larger,
        // the chain also proves that all three remarks exist.
        QVERIFY(a9 >= 0 && a9 < a10 && a10 < a16);
        QVERIFY(text.indexOf("XMC_D0 pin") < text.indexOf("XMC_D1 pin") && text.indexOf("XMC_D0 pin") > a16);
        QVERIFY(text.contains("  /* configure the XMC NE1 pin */\n"));
        // No CLK pin was assigned, so its block has to go, and the Ax and Dx patterns must be
        // replaced by one block for each address and data signal in use.
        QVERIFY(!text.contains("XMC CLK") && !text.contains("Ax pin") && !text.contains("Dx pin"));
        // XMC_A16 was the third signal added and so sits on PD2, hence GPIO_PINS_2.
        QVERIFY(text.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_2;\n  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"
                              "  gpio_init(GPIOD, &gpio_init_struct);\n"));
        QVERIFY(text.contains("  gpio_pin_remap_config(XMC_GMUX_0010, TRUE);\n"));
        QVERIFY(text.contains("  gpio_pin_remap_config(XMC_NADV_GMUX, TRUE);\n"));
        QVERIFY(!text.contains("[#"));

        // An assigned NADV pin needs no NADV remap.
        run.Pin("XMC_NADV");
        // The remap group was built before XMC_NADV was added and does not contain it, so this
        // second pass looks at the NADV lines alone.
        QString withNadv = bankFunction("xmc_gpio function");
        QVERIFY(run.Emitter("XMC", {})->EmitXmcGpioFunction(withNadv));
        QVERIFY(!withNadv.contains("XMC_NADV_GMUX") && withNadv.contains("configure the XMC NADV pin"));
    }

    // Covers what happens to whole files: an instance without a section is refused, an enabled one
    // keeps its block without the tags, and a disabled one loses its block. Removing a block
    // counts as success and returns true.
    void blocksAndNames()
    {
        XmcRun run;
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        const QString before = text;
        QVERIFY(!run.Emitter("XMC_NORFlash-PSRAM-LCD_2", sramBank("XMC_BANK1_NOR_SRAM2"))->EmitXmcBankFunction(text));
        QVERIFY(!run.Emitter("XMC_NORFlash-PSRAM-LCD_2", {})->EmitXmcBankFunctionBlock(text));
        QCOMPARE(text, before);

        QString main = ShippedTemplates::Read(CHIP_V536E, "main.c");
        QString header = ShippedTemplates::Read(CHIP_V536E, "_fb_config.h");
        // The three calls edit the same string one after another, so each must leave the blocks of
        // the others intact.
        for (QString *file : {&main, &header}) {
            QVERIFY(run.Emitter(kSram4, {}, true, CHIP_V536E)->EmitXmcBankFunctionBlock(*file));
            QVERIFY(run.Emitter(kNand, {}, false, CHIP_V536E)->EmitXmcBankFunctionBlock(*file));
            QVERIFY(run.Emitter("XMC", {}, false, CHIP_V536E)->EmitXmcGpioFunctionBlock(*file));
            // "nor_sram4 function]" is the end of a section tag. Its absence shows that the
            // markers were removed while the function name stayed.
            QVERIFY(file->contains("fb_xmc_bank1_nor_sram4_init(") && !file->contains("nor_sram4 function]"));
            QVERIFY(!file->contains("fb_xmc_bank2_nand_init") && !file->contains("fb_xmc_gpio_init"));
        }
        // A disabled pin function leaves the configuration source.
        QString source = ShippedTemplates::Read(CHIP_V536E, "_fb_config.c");
        QVERIFY(run.Emitter("XMC", {}, false, CHIP_V536E)->EmitXmcGpioFunction(source));
        QVERIFY(!source.contains("fb_xmc_gpio_init"));
    }

    // Each entry reads "name:flag", with 1 for enabled. The last row holds enabled pages that are
    // not banks: the XMC page itself and a page of another peripheral.
    void anyBankEnabled_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no page") << QStringList() << false;
        QTest::newRow("NAND enabled") << QStringList{"XMC_NANDFlash:1"} << true;
        QTest::newRow("bank 4 enabled") << QStringList{"XMC1:0", "XMC4:1"} << true;
        QTest::newRow("disabled banks") << QStringList{"XMC1:0", "XMC4:0"} << false;
        QTest::newRow("another page") << QStringList{"XMC:1", "SPI:1"} << false;
    }
    void anyBankEnabled()
    {
        QFETCH(QStringList, pages);
        QFETCH(bool, expected);
        QList<IpPageRecord> list;
        // "XMC4:1" becomes a page XMC4_page with the name XMC4, enabled.
        for (const QString &p : pages)
            list << Page(p.section(':', 0, 0) + "_page", p.section(':', 0, 0), p.endsWith(":1"));
        // The group is the same for every page, SPI included, so the expected false of the last
        // row must come from the names and not from the group.
        for (IpPageRecord &p : list)
            p.GroupName = "XMC";
        GenerateCode_All gen(CHIP_C536E);
        gen.SetIPList(list);
        QCOMPARE(gen.IsAnyXmcBankEnabled(), expected);
    }

    // Each row spoils a single detail of the template, down to one blank, because the emitter
    // matches the text exactly. If any part is missing it must give up before changing anything.
    void missingTemplatePartsLeaveTheBankAlone_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("blank before the closing parenthesis") << kSram1 << "0x08, 0x08);" << "0x08, 0x08 );";
        // The leading blank keeps the search from hitting the same field of rw_timing_struct.
        QTest::newRow("no blank before the prescaler's equals sign") << kSram1 << " w_timing_struct.clk_psc = "
                                                                     << " w_timing_struct.clk_psc= ";
        QTest::newRow("an init field") << kSram4 << "xmc_norsram_init_struct.write_burst_syn" << "xmc_norsram_init_struct.burst_syn";
        QTest::newRow("lcd remark") << kSram4 << "[#lcd_remark]" << "[#lcd remark]";
        QTest::newRow("nand hold time") << kNand << "special_spacetiming_struct.mem_hold_time"
                                        << "special_spacetiming_struct.hold_time";
        QTest::newRow("nand remarks") << kNand << "[#interrupt remarks]" << "[#remarks]";
    }
    void missingTemplatePartsLeaveTheBankAlone()
    {
        QFETCH(QString, instance);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QString text = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        const int start = text.indexOf("[#" + GenerateCode_XMC::XmcBankTag(instance) + "]");
        // Searching from the section tag onwards matters because the same text can occur in the
        // function of an earlier bank; damage there would leave the tested bank whole.
        const int at = text.indexOf(from, start);
        QVERIFY(start >= 0 && at >= 0);
        text.replace(at, from.size(), to);
        const QString before = text;
        XmcRun run;
        QVERIFY(!run.Emitter(instance, instance == kNand ? nandBank() : sramBank("XMC_BANK1_NOR_SRAM1"))
                     ->EmitXmcBankFunction(text));
        // Comparing the full text catches fields written before the missing part was noticed,
        // which the return value alone would not reveal.
        QCOMPARE(text, before);
    }

    void filledSourceCompiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("VN48C536E_539") << int(CHIP_C536E);
        QTest::newRow("VN48V536E") << int(CHIP_V536E);
    }
    void filledSourceCompiles()
    {
        QFETCH(int, kind);
        XmcRun run;
        for (const char *signal : {"XMC_A0", "XMC_D0", "XMC_NE4", "XMC_NOE", "XMC_NWE", "XMC_NADV"})
            run.Pin(signal);
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        // Bank 1 shares one timing structure and bank 4 has separate write timing, so both forms
        // of the timing code go through the compile.
        QMap<QString, QString> equal = sramBank("XMC_BANK1_NOR_SRAM1");
        equal.insert("RW_Timing_Diff", "XMC_WRITE_TIMING_DISABLE");
        // The four emitters work on the same source in turn, each starting from the result of the
        // one before.
        QVERIFY(run.Emitter("XMC", {}, true, kind)->EmitXmcGpioFunction(source));
        QVERIFY(run.Emitter(kSram1, equal, true, kind)->EmitXmcBankFunction(source));
        QVERIFY(run.Emitter(kSram4, sramBank("XMC_BANK1_NOR_SRAM4"), true, kind)->EmitXmcBankFunction(source));
        QVERIFY(run.Emitter(kNand, nandBank(), true, kind)->EmitXmcBankFunction(source));
        ShippedTemplates::DropUnsettledSections(source);
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        ShippedTemplates::DropUnsettledSections(header);
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        // The added function calls all four generated functions, so their names are checked along
        // with their bodies.
        const auto result = FirmwareCompile::CompileC(
            source + "\nvoid use(void) { fb_xmc_gpio_init(); fb_xmc_bank1_nor_sram1_init(); fb_xmc_bank1_nor_sram4_init(); "
                     "fb_xmc_bank2_nand_init(); }\n",
            {{headerName, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestXmcEmitter)
#include "tst_XmcEmitter.moc"
