/*
 * Runs the DEBUG and EMAC emitters over the shipped templates and checks the text they leave
 * behind: which sections survive, which sample lines get replaced and when an emitter reports
 * failure. The usual path is to read a template into a string, let an Emit method edit that string
 * in place, then search it for fragments. The two helpers build a configured emitter from a map of
 * page parameters; pins and interrupts go into an EmacRun before its emitter is requested. The
 * last test compiles the filled functions instead of searching them.
 */
#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_DEBUG.h"
#include "codegen/GenerateCode_EMAC.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;
using Values = QMap<QString, QString>;

namespace {

// These strings are searched for literally, so they must match the template text character for
// character. The three remap lines are alternatives: no row of debugFunction expects more than one
// of them.
const QString kSwdRemap = "gpio_pin_remap_config(SWJTAG_GMUX_010, TRUE);";
const QString kJtag4Remap = "gpio_pin_remap_config(SWJTAG_GMUX_001, TRUE);";
const QString kOffRemap = "gpio_pin_remap_config(SWJTAG_GMUX_100, TRUE);";
// The trace line depends on SWO and not on the port: with the ports off and SWO at ENABLE it still
// stays.
const QString kTrace = "debug_trace_output_enable(TRUE);";

// Fixed to C536E; the compile test, which also covers another chip, calls ShippedTemplates::Read
// itself. Each call yields a separate string, so a test can cut or fill one without affecting the
// next read.
QString read(const QString &file)
{
    return ShippedTemplates::Read(CHIP_C536E, file);
}

GenerateCode_DEBUG debugEmitter(const Values &values, bool enabled)
{
    GenerateCode_DEBUG debug(CHIP_C536E, "DEBUG");
    debug.SetEnabled(enabled);
    debug.SetParamList(Params(values));
    return debug;
}

// The value of PHY is also the prefix of the keys that describe it: "LAN8720" goes with
// "LAN8720_PHY_name". Changing PHY alone therefore leaves the new PHY without a name or address.
// The two blanks in LAN8720_Link_status_bit matter, as emacHeaderDefines relies on them, and so
// does the mixed case of the MAC address.
Values emacValues()
{
    return {{"PHY", "LAN8720"}, {"LAN8720_PHY_name", "LAN8720"}, {"LAN8720_PHY_address", "0x01"},
            {"LAN8720_Link_status_bit", "  "}, {"LAN8720_PHY_Speed_tatus", "0x0004"}, {"LWIP_Enable", "FALSE"},
            {"FREERTOS_MID_ENABLE", "FALSE"}, {"EXINT19_WakeUp", "EXINT_LINE_INTERRUPUT"},
            {"MAC_address", "00:1A:2b:33:44:55"}, {"Mode", "TRUE"}, {"Auto_Negotiation", "EMAC_AUTO_NEGOTIATION_OFF"},
            {"Duplex_mode", "EMAC_HALF_DUPLEX"}, {"Speed", "EMAC_SPEED_10MBPS"}, {"Hardware_Checksum", "TRUE"}};
}

// Holds the design data an EMAC emitter is fed with. No test fills remaps, so every run here works
// without a remap group.
struct EmacRun {
    Design d;
    QList<PinSignalGroup> remaps;

    // Hands over the lists as they stand at the time of the call, so add pins and interrupts to d
    // first.
    GenerateCode_EMAC Emitter(const Values &values, bool enabled = true)
    {
        GenerateCode_EMAC emac(CHIP_C536E, "EMAC");
        emac.SetEnabled(enabled);
        emac.SetParamList(Params(values));
        emac.SetPinList(d.pins);
        emac.SetPinInfoList(d.table);
        emac.SetNVICList(d.nvic);
        emac.SetRemapList(remaps);
        return emac;
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class TestDebugEmacEmitters : public QObject
{
    Q_OBJECT
private slots:
    void debugFunction_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("swo");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("SWD with trace") << true << "SWD" << "ENABLE" << QStringList{kSwdRemap, kTrace};
        QTest::newRow("SWD without trace") << true << "SWD" << "DISABLE" << QStringList{kSwdRemap};
        QTest::newRow("four-pin JTAG") << true << "JTAG_4PIN" << "DISABLE" << QStringList{kJtag4Remap};
        QTest::newRow("ports off") << true << "DISABLE" << "ENABLE" << QStringList{kOffRemap, kTrace};
        // An unknown port still produces the function, just without a remap line. That differs
        // from JTAG_5PIN, which removes the function altogether.
        QTest::newRow("unknown port keeps no interface") << true << "JTAG_2PIN" << "DISABLE" << QStringList{};
        // A disabled page overrides its stored values: SWD with SWO at ENABLE gives the same lines
        // as both set to DISABLE.
        QTest::newRow("disabled page switches both off") << false << "SWD" << "ENABLE" << QStringList{kOffRemap};
    }
    void debugFunction()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, port);
        QFETCH(QString, swo);
        QFETCH(QStringList, kept);
        // Only the debug section is taken, so the search for leftover markers below is not tripped
        // by sections that belong to other emitters.
        QString text = ShippedTemplates::Section(read("_fb_config.c"), "debug function");
        QVERIFY(debugEmitter({{"DEBUG", port}, {"SWO", swo}}, enabled).EmitDebugFunction(text));
        QVERIFY(text.contains("void fb_debug_config(void)"));
        // Comparing the two results checks both directions: a line listed in kept must be present,
        // and a line not listed must be gone.
        for (const QString &line : {kSwdRemap, kJtag4Remap, kOffRemap, kTrace})
            QCOMPARE(text.contains(line), kept.contains(line));
        QVERIFY2(!text.contains("[#") && !text.contains("[/#"), qPrintable(text));
    }

    // Definition, declaration and call have to disappear together from the three files; a call
    // left in main.c would refer to a function that no longer exists.
    void fiveWireJtagLeavesNoDebugFunction()
    {
        auto debug = debugEmitter({{"DEBUG", "JTAG_5PIN"}, {"SWO", "ENABLE"}}, true);
        QString source = read("_fb_config.c");
        QString header = read("_fb_config.h");
        QString main = read("main.c");
        QVERIFY(debug.EmitDebugFunction(source));
        QVERIFY(debug.EmitDebugFunctionBlock(header));
        QVERIFY(debug.EmitDebugFunctionBlock(main));
        for (const QString &text : {source, header, main})
            QVERIFY(!text.contains("fb_debug_config") && !text.contains("[#debug function]"));

        // The counterpart: with SWD the call stays and only the section markers around it go.
        QString kept = read("main.c");
        QVERIFY(debugEmitter({{"DEBUG", "SWD"}}, true).EmitDebugFunctionBlock(kept));
        QVERIFY(kept.contains("  fb_debug_config();\n") && !kept.contains("[#debug function]"));
    }

    // With the opening SWO marker gone the emitter must fail and leave the text exactly as it was,
    // including the port part it could have filled.
    void debugMissingSection()
    {
        QString text = ShippedTemplates::Section(read("_fb_config.c"), "debug function");
        text.remove("[#SWO]");
        const QString before = text;
        QVERIFY(!debugEmitter({{"DEBUG", "SWD"}, {"SWO", "ENABLE"}}, true).EmitDebugFunction(text));
        QCOMPARE(text, before);
    }

    void emacHeaderDefines()
    {
        EmacRun run;
        QString header = read("_fb_config.h");
        QVERIFY(run.Emitter(emacValues()).EmitEmacHeader(header));
        // The search spans two lines, which proves that the PHY name stands directly above its
        // address.
        QVERIFY(header.contains("#define LAN8720\n#define PHY_ADDRESS                      (0x01)      /*!< phy address"));
        // A blank value keeps the sample; the rows after it are still written.
        QVERIFY(header.contains("#define PHY_LINKED_STATUS_BIT            (0x0004)"));
        QVERIFY(header.contains("#define PHY_SPEED_MODE                   (0x0004)"));
        // The block of the chosen PHY stays and the one for the other PHY goes.
        QVERIFY(header.contains("PHY_LAN8720_FULL_DUPLEX") && !header.contains("PHY_DM9162_"));
        QVERIFY(!header.contains("extern uint8_t macaddr[6];"));
        QVERIFY(header.contains("void fb_emac_init(void);\n") && !header.contains("emac define"));
    }

    // RTL8201 has no register block of its own in the template, so both PHY blocks go. The name
    // define falls back to the template's sample, DM9162, when the parameter is missing or blank.
    void phyWithoutNameKeepsTheTemplatesName_data()
    {
        QTest::addColumn<Values>("values");
        QTest::newRow("no name parameter") << Values{{"PHY", "RTL8201"}, {"LWIP_Enable", "TRUE"}};
        QTest::newRow("blank name") << Values{{"PHY", "RTL8201"}, {"RTL8201_PHY_name", " "}, {"LWIP_Enable", "TRUE"}};
    }
    void phyWithoutNameKeepsTheTemplatesName()
    {
        // The Values alias is needed here: QFETCH is a macro, and the comma in QMap<QString,
        // QString> would split its argument.
        QFETCH(Values, values);
        EmacRun run;
        QString header = read("_fb_config.h");
        QVERIFY(run.Emitter(values).EmitEmacHeader(header));
        QVERIFY(header.contains("#define DM9162\n"));
        QVERIFY(!header.contains("#define \n"));
        QVERIFY(!header.contains("PHY_DM9162_") && !header.contains("PHY_LAN8720_"));
        QVERIFY(header.contains("extern uint8_t macaddr[6];\nextern emac_control_config_type mac_control_para;\n"));
    }

    // A name with any visible character is written untrimmed, so " LAN8742" gives two blanks after
    // #define. Only a wholly blank name falls back to the sample.
    void phyNameIsWrittenAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "LAN8742" << "#define LAN8742\n";
        QTest::newRow("blank before") << " LAN8742" << "#define  LAN8742\n";
        QTest::newRow("blank after") << "LAN8742 " << "#define LAN8742 \n";
    }
    void phyNameIsWrittenAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        EmacRun run;
        QString header = read("_fb_config.h");
        QVERIFY(run.Emitter({{"PHY", "RTL8201"}, {"RTL8201_PHY_name", name}}).EmitEmacHeader(header));
        // Appending the start of the next define pins down the end of the name line, including a
        // trailing blank.
        QVERIFY(header.contains(line + "#define PHY_ADDRESS "));
        QVERIFY(!header.contains("#define DM9162"));
    }

    void emacMainCall_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("lwip");
        QTest::addColumn<QString>("rtos");
        QTest::addColumn<bool>("call");
        QTest::newRow("plain") << true << "TRUE" << "FALSE" << true;
        // With both settings TRUE, main must not call the init function itself.
        QTest::newRow("lwIP under FreeRTOS") << true << "TRUE" << "TRUE" << false;
        QTest::newRow("disabled") << false << "FALSE" << "FALSE" << false;
    }
    void emacMainCall()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, lwip);
        QFETCH(QString, rtos);
        QFETCH(bool, call);
        EmacRun run;
        QString main = read("main.c");
        QVERIFY(run.Emitter({{"LWIP_Enable", lwip}, {"FREERTOS_MID_ENABLE", rtos}}, enabled).EmitEmacFunctionBlock(main));
        QCOMPARE(main.contains("fb_emac_init();"), call);
        // The markers go in every row, whether the call between them is kept or dropped.
        QVERIFY(!main.contains("[#emac function]"));
    }

    void emacSourceFunction()
    {
        EmacRun run;
        run.d.AddTablePin("PA2", "GPIOA", 2);
        run.d.AddTablePin("PC1", "GPIOC", 1);
        run.d.AddTablePin("PA7", "GPIOA", 7);
        run.d.AddPin("PA2", "EMAC_MDIO", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        run.d.AddPin("PC1", "EMAC_MDC", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        run.d.AddPin("PA7", "EMAC_RMII_CRS_DV", "MuxInput", GpioParams("GPIO_MODE_MUX"));
        // This enabled interrupt is what brings in the EMAC_IRQHandler remark checked below; the
        // EMAC_WKUP_IRQHandler remark comes from the EXINT19_WakeUp parameter instead.
        run.d.AddInterrupt("EMAC_IRQn", "EMAC_IRQHandler", true, {"EMAC"});
        QString text = read("_fb_config.c");
        QVERIFY(run.Emitter(emacValues()).EmitEmacFunction(text));
        const int mdio = text.indexOf("/* configure the MDIO pin */");
        const int mdc = text.indexOf("/* configure the MDC pin */");
        const int crs = text.indexOf("/* configure the RMII_CRS_DV pin */");
        // indexOf returns -1 for a missing text, so this chain proves that all three pin blocks
        // exist and that they follow the order in which the pins were added.
        QVERIFY(mdio > 0 && mdio < mdc && mdc < crs);
        QVERIFY(text.contains("  gpio_init(GPIOC, &gpio_init_struct);\n"));
        QVERIFY(text.contains("emac_interface_select(EMAC_INTERFACE_RMII);") && !text.contains("EMAC_INTERFACE_MII)"));
        QVERIFY(text.contains("  mac_control_para.auto_nego = EMAC_AUTO_NEGOTIATION_OFF;\n"));
        QVERIFY(text.contains("  mac_control_para.ipv4_checksum_offload = TRUE;\n"));
        // Each part of the address gets a 0x prefix and keeps its letter case: "00:1A:2b" becomes
        // 0x00, 0x1A, 0x2b.
        QVERIFY(text.contains("  macaddr[0] = 0x00;\n  macaddr[1] = 0x1A;\n  macaddr[2] = 0x2b;\n"));
        QVERIFY(text.contains("EMAC_WKUP_IRQHandler") && text.contains("   *     --void EMAC_IRQHandler(void)"));
        QVERIFY(text.contains("PHY_LAN8720_FULL_DUPLEX") && !text.contains("PHY_DM9162_") && !text.contains("another phy"));
        // No remap group covers the pins: the sample remap goes.
        QVERIFY(!text.contains("EMAC_GMUX"));
        // The slice runs from the address array to the first closing brace in column one. Markers
        // elsewhere in the file are not this emitter's to remove, so the check must not cover the
        // whole text.
        const int from = text.indexOf("uint8_t macaddr[6];\n");
        const int to = text.indexOf("\n}\n", from);
        QVERIFY(from > 0 && to > from);
        QVERIFY(!text.mid(from, to - from).contains("[#") && !text.mid(from, to - from).contains("[/#"));
    }

    void emacWakeupAndAddress_data()
    {
        QTest::addColumn<QString>("wakeup");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("exint");
        QTest::addColumn<bool>("remarks");
        QTest::newRow("wake-up off") << "DISABLE" << "01:02:03:04:05:06" << true << false << false;
        // An event still needs the EXINT line set up, but it gets no handler remark; only the
        // interrupt setting does.
        QTest::newRow("wake-up as event") << "EXINT_LINE_EVENT" << "0a:1B:2c:3D:4e:5F" << true << true << false;
        QTest::newRow("address with hyphens") << "DISABLE" << "01-02-03-04-05-06" << false << false << false;
        // "0x1" sets the byte the page shows, as "0x01" does.
        QTest::newRow("one-digit parts") << "DISABLE" << "1:2:3:4:5:6" << true << false << false;
        // This splits into six parts, "1", "2", "", "4", "5", "6", so the right count alone is not
        // enough: each part needs a digit.
        QTest::newRow("an empty part") << "DISABLE" << "1:2::4:5:6" << false << false << false;
    }
    void emacWakeupAndAddress()
    {
        QFETCH(QString, wakeup);
        QFETCH(QString, mac);
        QFETCH(bool, result);
        QFETCH(bool, exint);
        QFETCH(bool, remarks);
        Values values = emacValues();
        values.insert("EXINT19_WakeUp", wakeup);
        values.insert("MAC_address", mac);
        EmacRun run;
        const QString source = read("_fb_config.c");
        QString text = ShippedTemplates::Section(source, "emac define") + ShippedTemplates::Section(source, "emac function");
        const QString function = ShippedTemplates::Section(text, "emac function");
        GenerateCode_EMAC emac = run.Emitter(values);
        QCOMPARE(emac.EmitEmacFunction(text), result);
        // A rejected address has to name the parameter in FailureDetail and leave the function
        // section unchanged. The exint and remarks columns have no meaning in these rows.
        if (!result) {
            QVERIFY(emac.FailureDetail().contains("MAC_address"));
            QCOMPARE(ShippedTemplates::Section(text, "emac function"), function);
            return;
        }
        QCOMPARE(text.contains("exint_init_type exint_init_struct;"), exint);
        QCOMPARE(text.contains("  exint_init_struct.line_mode = " + wakeup + ";\n"), exint);
        QCOMPARE(text.contains("EMAC_WKUP_IRQHandler"), remarks);
        // No EMAC_IRQ enabled: its remarks go too.
        QVERIFY(!text.contains("EMAC_IRQHandler") && !text.contains("[#"));
    }

    void disabledEmacLeavesNothing()
    {
        EmacRun run;
        auto emac = run.Emitter(emacValues(), false);
        QString source = read("_fb_config.c");
        QString header = read("_fb_config.h");
        QVERIFY(emac.EmitEmacFunction(source));
        QVERIFY(emac.EmitEmacHeader(header));
        // The peripheral clock lines of the MAC belong to the clock pass.
        for (QString text : {source, header}) {
            // The loop works on copies, so the clock section can be dropped here before searching
            // for leftovers.
            ReplaceSection(text, "config periph clock", false);
            QVERIFY(!text.contains("emac") && !text.contains("PHY_"));
        }
    }

    // Each row cuts one marker or sample line that the emitter relies on. It must then return
    // false instead of writing an incomplete result.
    void emacMissingParts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cut");
        QTest::newRow("header define line") << "_fb_config.h" << "#define PHY_NEGO_COMPLETE_BIT            (0x0020)";
        QTest::newRow("header lwip section") << "_fb_config.h" << "[#lwip enable]";
        QTest::newRow("source pin section") << "_fb_config.c" << "[#emac pin]";
        QTest::newRow("source wake-up remarks") << "_fb_config.c" << "[#wakeup interrupt remarks]";
        QTest::newRow("source RMII") << "_fb_config.c" << "[#RMII]";
        QTest::newRow("source control field") << "_fb_config.c" << "  mac_control_para.fast_ethernet_speed = EMAC_SPEED_100MBPS;\n";
    }
    void emacMissingParts()
    {
        QFETCH(QString, file);
        QFETCH(QString, cut);
        EmacRun run;
        QString text = read(file);
        // Guards the row itself: if the template no longer held this text, remove() would do
        // nothing and the test would not exercise a missing part.
        QVERIFY(text.contains(cut));
        text.remove(cut);
        const QString before = ShippedTemplates::Section(text, "emac function");
        auto emac = run.Emitter(emacValues());
        QVERIFY(!(file.endsWith(".h") ? emac.EmitEmacHeader(text) : emac.EmitEmacFunction(text)));
        QCOMPARE(ShippedTemplates::Section(text, "emac function"), before);
    }

    // Searching for fragments cannot show that the result is valid C, so these rows compile it,
    // once for each PHY block and once for a PHY that has neither.
    void filledFunctionsCompile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("phy");
        QTest::newRow("C536E, LAN8720") << int(CHIP_C536E) << "LAN8720";
        QTest::newRow("C536E, DM9162") << int(CHIP_C536E) << "DM9162";
        QTest::newRow("V536E, other PHY") << int(CHIP_V536E) << "RTL8201";
    }
    void filledFunctionsCompile()
    {
        QFETCH(int, kind);
        QFETCH(QString, phy);
        // Only PHY is replaced, so the DM9162 and RTL8201 rows run without name or address
        // parameters and depend on the template's samples.
        Values values = emacValues();
        values.insert("PHY", phy);
        values.insert("LWIP_Enable", "TRUE");
        EmacRun run;
        run.d.AddTablePin("PA2", "GPIOA", 2);
        run.d.AddPin("PA2", "EMAC_MDIO", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        // Built by hand because EmacRun::Emitter is tied to C536E.
        GenerateCode_EMAC emac(kind, "EMAC");
        emac.SetEnabled(true);
        emac.SetParamList(Params(values));
        emac.SetPinList(run.d.pins);
        emac.SetPinInfoList(run.d.table);
        GenerateCode_DEBUG debug(kind, "DEBUG");
        debug.SetEnabled(true);
        debug.SetParamList(Params({{"DEBUG", "SWD"}, {"SWO", "ENABLE"}}));
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        // Both emitters edit the same source string in turn, so this also shows that filling the
        // EMAC function leaves the debug section usable.
        QVERIFY(emac.EmitEmacFunction(source));
        QVERIFY(emac.EmitEmacHeader(header));
        QVERIFY(debug.EmitDebugFunction(source));
        const auto result = FilledTemplates::CompileConfigSource(kind, source, "  fb_emac_init();\n  fb_debug_config();\n",
                                                                 header);
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it, as
// the next line does; without that the meta-object code would be missing at link time.
FORGE_TEST_CLASS(TestDebugEmacEmitters)
#include "tst_DebugEmacEmitters.moc"
