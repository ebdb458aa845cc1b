/*
 * Runs the family's code generator on designs of shipped devices and searches the text it writes.
 * Most tests change a loaded design in a lambda (pages, parameters, pins), have Generate write
 * into a temporary folder of their own, and read the returned run: its ok flag, the file and step
 * of a failure, and the written files by relative path. The tests of the module define and of the
 * driver lists write no files; they fill a generator by hand and question it directly. One
 * TempProgramDir is set up before the first test and kept until after the last.
 */
#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "ShippedRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "../firmware/FirmwareCompile.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C574_RX574.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace ShippedRun;

// Takes out each page whose instance name is in the list. A listed name without a page is passed
// over without a message, so a row's spelling has to match the design's.
void RemovePages(Design &d, const QStringList &instances)
{
    // Walks from the end because removeAt moves later pages down by one. Going forward, with UART4
    // at 5 and UART5 at 6, removing index 5 would put UART5 at 5 while the loop went on to 6.
    for (int i = d.pages.size() - 1; i >= 0; --i)
        if (instances.contains(d.pages.at(i).InstanceName))
            d.pages.removeAt(i);
}

} // namespace

// The C574/RX574 generator on designs of the shipped devices: its two template folders, the walks
// with the serial ports a C574 may lack, the comparators, the driver lists and the family's files.
class TestC574Generator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    // Qt Test calls this once before the first test function, so the tests share one directory; it
    // is held in a member because it has to outlive them all.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // Each kind writes its own files from its own folder; no written file keeps a tag, and the
    // serial ports a C574 design has no page of leave source, header and main.c.
    void filesAndAbsentPorts_data()
    {
        // QFETCH finds a column by its name and type, so each name here must equal the variable in
        // the test function. The prefix is the lower-case form used in file names.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("C574 without UART4, UART5") << "VN48C574" << "VN48C574RCT7" << "vn48c574"
                                                  << QStringList{"UART4", "UART5"};
        QTest::newRow("RX574 without USART3") << "VN48RX574" << "VN48RX574VET7" << "vn48rx574"
                                              << QStringList{"USART3"};
    }
    // Removes the row's pages, turns USART1 on and looks at five written files: none may hold an
    // open tag or the init name of a removed port, while the USART1 call has to be there.
    void filesAndAbsentPorts()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, prefix);
        QFETCH(QStringList, removed);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), series, device, [removed](Design &d) {
            RemovePages(d, removed);
            Enable(d, {"USART1"});
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        // A braced list in a range-for needs one element type. The other entries are built by
        // adding to a QString, so the bare literal is wrapped in QString to match them.
        for (const QString &file : {"src/" + prefix + "_fb_config.c", "inc/" + prefix + "_fb_config.h",
                                    "inc/" + prefix + "_conf.h", QString("src/main.c"), "src/" + prefix + "_int.c"}) {
            QVERIFY2(run.files.contains(file), qPrintable(file));
            // "[#" opens a template section, as in "[#spi2 function]"; one left in the output
            // means that no step filled or removed that section.
            QVERIFY2(!run.Text(file).contains("[#"), qPrintable(file));
            // The instance is lower-cased to the form in the code: UART4 is searched as
            // "fb_uart4_init", which catches the definition, the declaration and the call alike.
            for (const QString &instance : removed)
                QVERIFY2(!run.Text(file).contains("fb_" + instance.toLower() + "_init"), qPrintable(file + " " + instance));
        }
        // The counterweight to the absence checks: output that had lost every serial call would
        // pass the loop above but not this line.
        QVERIFY(run.Text("src/main.c").contains("fb_usart1_init();"));
        QVERIFY(run.Text("src/main.c").contains("#include \"" + prefix + "_fb_config.h\""));
    }

    // A comparator page reaches its steps by the description's name: CMP1 on keeps its call and
    // function, CMP2 off loses its sections; the output routed to a timer input takes that input's
    // remap; the input shift is CMP1's, the double mode CMP2's.
    void comparators()
    {
        // The page is CMP1's alone. It sets both the input shift and the double mode, so that one
        // of them can be seen to arrive in CMP1's function and the other to be left out.
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", "VN48C574RCT7", [](Design &d) {
            Enable(d, {"CMP1"});
            // The output goes to channel 4 of TMR2, so the remap comes from the parameter for that
            // same input, TMR2_InputCapture4_Selection. Its value TMR2_GMUX_0001 must turn up
            // unchanged as the argument of gpio_pin_remap_config.
            d.SetParam("CMP1", "Output", "CMP_OUTPUT_TMR2CH4");
            d.SetParam("CMP1", "TMR2_InputCapture4_Selection", "TMR2_GMUX_0001");
            d.SetParam("CMP1", "InputShift", "ENABLE");
            d.SetParam("CMP1", "DoubleComparatorMode", "ENABLE");
            d.SetParam("CMP1", "Speed", "CMP_SPEED_SLOW");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString main = run.Text("src/main.c");
        QVERIFY(main.contains("fb_cmp1_init();"));
        // The search is case-sensitive: it finds lower-case uses such as fb_cmp2_init, but would
        // not find an upper-case CMP2.
        QVERIFY(!main.contains("cmp2"));
        QVERIFY(run.Text("inc/vn48c574_fb_config.h").contains("void fb_cmp1_init(void);"));
        QVERIFY(!run.Text("inc/vn48c574_fb_config.h").contains("cmp2"));
        // The following checks look at this function's text and not at the whole source, so that a
        // matching line in another function cannot satisfy them.
        const QString cmp1 = FunctionBody(run.Text("src/vn48c574_fb_config.c"), "fb_cmp1_init");
        QVERIFY(cmp1.contains("gpio_pin_remap_config(TMR2_GMUX_0001, TRUE);"));
        QVERIFY(cmp1.contains("cmp_input_shift_enable(TRUE);"));
        // The page did ask for the double mode, so its absence shows that the section goes by the
        // comparator and not by the parameter's value.
        QVERIFY(!cmp1.contains("cmp_double_mode_enable"));
        QVERIFY(cmp1.contains("cmp_init_struct.cmp_speed = CMP_SPEED_SLOW;"));
        // No pin of its own: no pin structure.
        QVERIFY(!cmp1.contains("gpio_init_struct"));
        QVERIFY(!run.Text("src/vn48c574_fb_config.c").contains("fb_cmp2_init"));
    }

    // A pinless CMP1 borrows CMP2's output pin: the pin structure stays in its function.
    void aPinlessComparatorBorrowsTheOtherOutput()
    {
        // The only difference that matters against the test above is the CMP2_OUT pin: there,
        // without a pin, gpio_init_struct must be absent; here it must be declared and given its
        // defaults, although CMP1 has no pin either.
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", "VN48C574RCT7", [](Design &d) {
            Enable(d, {"CMP1"});
            d.AddPin("PA2", "CMP2_OUT");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString cmp1 = FunctionBody(run.Text("src/vn48c574_fb_config.c"), "fb_cmp1_init");
        QVERIFY(cmp1.contains("gpio_init_type gpio_init_struct;"));
        QVERIFY(cmp1.contains("gpio_default_para_init(&gpio_init_struct);"));
    }

    // A page of an instance the family's templates have no section for (a third comparator, a second
    // CAN or SDIO, as a hand-edited design might hold) fails the run, combined and split; the larger
    // package's own pages pass.
    void pagesWithoutTheirBlockFail_data()
    {
        // The recipe is both the name of the page to add and the text the failure must mention; an
        // empty one adds no page. The ok column holds the expected result of the run.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("split");
        QTest::newRow("CMP3") << "VN48C574RCT7" << "CMP3" << false << false;
        QTest::newRow("CAN2") << "VN48C574VET7" << "CAN2" << false << false;
        QTest::newRow("CAN2, split") << "VN48C574VET7" << "CAN2" << false << true;
        QTest::newRow("SDIO2") << "VN48C574VET7" << "SDIO2" << false << false;
        QTest::newRow("SDIO2, split") << "VN48C574VET7" << "SDIO2" << false << true;
        QTest::newRow("the device's pages") << "VN48C574VET7" << "" << true << false;
        QTest::newRow("the device's pages, split") << "VN48C574VET7" << "" << true << true;
    }
    void pagesWithoutTheirBlockFail()
    {
        QFETCH(QString, device);
        QFETCH(QString, recipe);
        QFETCH(bool, ok);
        QFETCH(bool, split);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", device, [recipe](Design &d) {
            // The device must not bring these pages itself, or the page added below would be a
            // duplicate. A QVERIFY that fails here returns from the lambda, not from the test
            // function, so the failure is recorded while the run goes on.
            QVERIFY(!d.Page("CAN2") && !d.Page("SDIO2"));
            if (!recipe.isEmpty()) {
                // Swaps the last character for 1 to find the page to copy: SDIO2 gives SDIO1, CMP3
                // gives CMP1. This works for instance numbers of one digit.
                const QString from = recipe.left(recipe.size() - 1) + "1";
                // A copy by value: the original keeps its name, and nothing points into the page
                // list when the append below makes it grow.
                IpPageRecord page = *d.Page(from);
                page.InstanceName = recipe;
                page.Enabled = true;
                d.pages << page;
            }
            Enable(d, {"USART1", "CAN1", "SDIO1"});
        }, [split](GenerateCode_All &g) { g.SetCodeSplitIP(split); });
        QCOMPARE(run.ok, ok);
        // A failed run is not enough; the step has to name the added instance, so a run that stops
        // for some other reason does not pass.
        if (!ok)
            QVERIFY2(run.failure.step.contains(recipe), qPrintable(run.failure.step));
    }

    // The CAN define follows CAN1 alone, the CAN driver either controller (a CAN2 page comes only
    // from a hand-edited design).
    void canModuleDefine_data()
    {
        // The four rows are all the combinations of the two controllers. In the CAN2 row the two
        // outcomes part: the define goes while the driver stays.
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<bool>("defineKept");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("CAN1") << QStringList{"CAN1"} << true;
        QTest::newRow("CAN2") << QStringList{"CAN2"} << false;
        QTest::newRow("CAN1 and CAN2") << QStringList{"CAN1", "CAN2"} << true;
    }
    // Needs no output folder: a two-line configuration text is handed to the generator, which
    // edits it in place, and the driver list is asked from the same object.
    void canModuleDefine()
    {
        QFETCH(QStringList, enabled);
        QFETCH(bool, defineKept);
        Design design;
        QVERIFY(design.Load("VN48C574", "VN48C574VET7"));
        // Copied before the append, since the pointer from Page need not stay valid once the list
        // grows.
        IpPageRecord can2 = *design.Page("CAN1");
        can2.InstanceName = "CAN2";
        design.pages << can2;
        Enable(design, enabled);
        const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        // The ADC line in front gives the CAN define a preceding line end. The search for
        // "\n#define CAN_MODULE_ENABLED\n" can then tell a live define from one behind a comment
        // opener.
        QString conf = "#define ADC_MODULE_ENABLED\n#define CAN_MODULE_ENABLED\n";
        QVERIFY(generator->DisableUnusedModuleDefines(conf));
        QCOMPARE(conf.contains("\n#define CAN_MODULE_ENABLED\n"), defineKept);
        QCOMPARE(conf.contains("/*#define CAN_MODULE_ENABLED-"), !defineKept);
        // The expected value is whether any controller is on, which holds for the CAN2 row as
        // well. The driver's name keeps the capital C, unlike the file names.
        QCOMPARE(generator->GetUsedDriverFileList().contains("vn48C574_can"), !enabled.isEmpty());
    }

    // A CAN1 design keeps the define and its configuration source compiles against the test firmware.
    void can1DesignCompiles()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", "VN48C574VET7", [](Design &d) {
            Enable(d, {"CAN1"});
            d.AddPin("PA11", "CAN1_RX");
            d.AddPin("PA12", "CAN1_TX");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString conf = run.Text("inc/vn48c574_conf.h");
        QVERIFY(conf.contains("\n#define CAN_MODULE_ENABLED"));
        QVERIFY(!FunctionBody(run.Text("src/vn48c574_fb_config.c"), "fb_can1_init").isEmpty());
        // The generated headers go along under their bare names, without "inc/", so the source is
        // compiled with the configuration text of the same run.
        const FirmwareCompile::Result compiled = FirmwareCompile::CompileC(
            run.Text("src/vn48c574_fb_config.c"),
            {{"vn48c574_fb_config.h", run.Text("inc/vn48c574_fb_config.h")}, {"vn48c574_conf.h", conf}});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }

    // The serial, audio, calendar, power and card steps on the family's own texts: a step keeps only
    // the blocks of the pins and features the page has, and what it writes is the page's value.
    void emitterSteps_data()
    {
        // The recipe picks a branch in the test function. The "configure the ... pin" texts are
        // comments of the generated code and serve as marks for the pin blocks around them.
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("SPI1 without MISO pin") << "SPI1" << "fb_spi1_init"
                                               << QStringList{"configure the SCK pin", "configure the MOSI pin"}
                                               << QStringList{"configure the MISO pin", "configure the CS pin"};
        // The kept text runs over a line end on purpose: the slave receive mode has to stand
        // directly before the i2s_init of I2S2EXT, so that the same assignment made for I2S2
        // itself would not do.
        QTest::newRow("I2S2 extension without SDEXT pin")
            << "I2S2" << "fb_i2s2_init"
            << QStringList{"configure the WS pin", "i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;\n  i2s_init(I2S2EXT,"}
            << QStringList{"configure the SDEXT pin", "configure the MCK pin"};
        // Only the two masks that are set are joined, hours before seconds, and alarm B, which the
        // page does not set, leaves no trace.
        QTest::newRow("ERTC alarm A masks hours and seconds")
            << "ERTC alarm" << "fb_ertc_init"
            << QStringList{"ertc_alarm_mask_set(ERTC_ALA, ERTC_ALARM_MASK_HOUR | ERTC_ALARM_MASK_SEC);"}
            << QStringList{"ERTC_ALB"};
        QTest::newRow("ERTC time stamp interrupt without a time stamp")
            << "ERTC time stamp" << "fb_ertc_init" << QStringList{"ertc_time_set"}
            << QStringList{"ertc_timestamp", "ERTC_TS_INT"};
        QTest::newRow("PWC with the voltage monitor") << "PWC monitor" << "fb_pwc_init"
                                                      << QStringList{"pwc_power_voltage_monitor_enable(TRUE);"}
                                                      << QStringList{"pwc_wakeup_pin_enable"};
        QTest::newRow("SDIO1 without DMA request") << "SDIO1" << "fb_sdio1_init" << QStringList{"configure the D0 pin"}
                                                   << QStringList{"sdio_dma_enable"};
    }
    void emitterSteps()
    {
        QFETCH(QString, recipe);
        QFETCH(QString, function);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", "VN48C574VET7", [recipe](Design &d) {
            // A new data row needs a branch here; a recipe that matches none leaves the design as
            // it was loaded. The pins left out matter as much as those added: SPI1 gets no MISO or
            // CS pin, and their blocks must go.
            if (recipe == "SPI1") {
                Enable(d, {"SPI1"});
                d.AddPin("PA5", "SPI1_SCK");
                d.AddPin("PA7", "SPI1_MOSI");
            } else if (recipe == "I2S2") {
                Enable(d, {"I2S2"});
                d.SetParam("I2S2", "EXT", "TRUE");
                for (const auto &pin : {qMakePair(QString("PB12"), QString("I2S2_WS")), qMakePair(QString("PB13"), QString("I2S2_CK")),
                                        qMakePair(QString("PB15"), QString("I2S2_SD"))})
                    d.AddPin(pin.first, pin.second);
            } else if (recipe.startsWith("ERTC")) {
                Enable(d, {"ERTC"});
                d.SetParam("ERTC", "HourFormat", "ERTC_HOUR_MODE_24");
                if (recipe == "ERTC alarm") {
                    d.SetParam("ERTC", "Alarm_A", "ERTC_ALARM_A");
                    d.SetParam("ERTC", "AlarmMaskHours_A", "ERTC_ALARM_MASK_HOUR");
                    d.SetParam("ERTC", "AlarmMaskSeconds_A", "ERTC_ALARM_MASK_SEC");
                } else {
                    // The interrupt is asked for while the time stamp itself is empty, and the row
                    // expects both the set-up and the interrupt to be missing.
                    d.SetParam("ERTC", "Timestamp", "");
                    d.SetParam("ERTC", "InterruptTimestamp", "ENABLE");
                }
            } else if (recipe == "PWC monitor") {
                Enable(d, {"PWC"});
                d.SetParam("PWC", "VoltageMonitoring", "TRUE");
            } else if (recipe == "SDIO1") {
                Enable(d, {"SDIO1"});
                d.AddPin("PC8", "SDIO1_D0");
                d.AddPin("PC12", "SDIO1_CK");
                d.AddPin("PD2", "SDIO1_CMD");
            }
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = FunctionBody(run.Text("src/vn48c574_fb_config.c"), function);
        // Checked before the texts: with an empty body, every entry of the "gone" list would pass
        // without having been tested.
        QVERIFY2(!body.isEmpty(), qPrintable(function));
        QVERIFY(run.Text("src/main.c").contains(function + "();"));
        for (const QString &text : kept)
            QVERIFY2(body.contains(text), qPrintable(text + "\n" + body));
        for (const QString &text : gone)
            QVERIFY2(!body.contains(text), qPrintable(text + "\n" + body));
    }

    // A power controller on with neither a wake-up pin nor the monitor writes no function and no call.
    void aPwcWithNothingToSetWritesNoFunction()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), "VN48C574", "VN48C574RCT7", [](Design &d) {
            Enable(d, {"PWC"});
            // The monitor is the only thing that differs from the "PWC monitor" row above, where
            // TRUE alone is enough to keep the function.
            d.SetParam("PWC", "VoltageMonitoring", "FALSE");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        QVERIFY(!run.Text("src/vn48c574_fb_config.c").contains("fb_pwc_init"));
        QVERIFY(!run.Text("src/main.c").contains("fb_pwc_init"));
    }

    // The driver lists: the prefix by kind with the series letters as written, the USB and EXINT
    // rows by the OTG core's page, never the middleware pages.
    void driverLists_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("C574") << "VN48C574" << "VN48C574RCT7" << "vn48C574_";
        QTest::newRow("RX574") << "VN48RX574" << "VN48RX574VET7" << "vn48RX574_";
    }
    // Asks one generator twice: first with a design that uses no optional driver, then after two
    // pages are turned on.
    void driverLists()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, prefix);
        Design design;
        QVERIFY(design.Load(series, device));
        // Even with a debug interface chosen, the used list expected below holds only crm, pwc,
        // flash and misc, so this setting brings in no debug driver.
        design.SetParam("DEBUG", "DEBUG", "JTAG_5PIN");
        const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        const QStringList all = generator->GetDriverFileList();
        QCOMPARE(all.size(), 21);
        QCOMPARE(all.first(), prefix + "crm");
        QCOMPARE(all.at(1), prefix + "cmp");
        // Compares whole lists, so an extra driver or another order fails as well as a missing
        // one.
        QCOMPARE(generator->GetUsedDriverFileList(),
                 (QStringList{prefix + "crm", prefix + "pwc", prefix + "flash", prefix + "misc"}));
        // The design has changed since the first fill, so the generator is filled again before it
        // is asked. CMP2 alone is enough for the cmp driver that both comparators share.
        Enable(design, {"USB_OTGFS1", "CMP2"});
        design.Fill(*generator);
        const QStringList used = generator->GetUsedDriverFileList();
        for (const QString &module : {"usb", "exint", "cmp"})
            QVERIFY2(used.contains(prefix + module), qPrintable(module));
    }
};

// The .moc file is included because the Q_OBJECT class is declared in a source file; its
// meta-object code has to be compiled in this same unit.
FORGE_TEST_CLASS(TestC574Generator)
#include "tst_C574Generator.moc"
