#include "../firmware/FirmwareCompile.h"
#include "LintFamilies.h"
#include "LwipFixtures.h"
#include "ShippedRun.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using ShippedRun::Design;

// A design as a user makes it on the shipped device's pages, in words:
//   "TMR14"                   the page on
//   "TMR14.Channel1Mode=INPUT" a setting of a page
//   "pin:TMR14_CH1"           the signal on the first free pad that carries it
//   "irq:TMR15_GLOBAL"        the interrupts whose name holds the text on
//   "rtos"                    FreeRTOS on with its object tables
//   "lwip" / "lwip polled"    the LWIP page on, under the kernel or polled from main.c
//   "pll"                     the system clock from the PLL
//   "ertc hext"               the ERTC clock from HEXT through its divider
bool Apply(Design &d, const QString &word)
{
    if (word == "rtos") {
        d.EnsureRtosPage();
        d.RtosAllOn();
        return d.MidPage("FREERTOS");
    }
    if (word == "lwip" || word == "lwip polled") {
        d.AddLwipPage(true, word == "lwip");
        return d.MidPage("LWIP");
    }
    if (word == "pll") {
        // The system clock from the PLL on the external crystal, as a new design's clock page sets it.
        ClockTreeModel tree = d.clock->Model();
        tree.hextEnabled = true;
        tree.sclkSelect = 1;
        tree.sclk = 120.0;
        if (!tree.UpdateFromSclk())
            return false;
        d.clock = std::make_unique<ClockView>(tree);
        return true;
    }
    if (word == "ertc hext") {
        // The calendar clocked from the external crystal through its divider.
        ClockTreeModel tree = d.clock->Model();
        tree.hextEnabled = true;
        tree.rtcSelect = 2;
        d.clock = std::make_unique<ClockView>(tree);
        return true;
    }
    if (word.startsWith("pin:"))
        return d.AddPinOf(word.mid(4));
    if (word.startsWith("irq:")) {
        bool found = false;
        for (NVICInterruptInfo *irq : d.model.m_nvicInterrupts)
            if (irq->name.contains(word.mid(4)) || irq->irqName.contains(word.mid(4))) {
                irq->enabled = true;
                found = true;
            }
        return found;
    }
    if (word.contains('=')) {
        const QString instance = word.section('.', 0, 0);
        if (!d.Page(instance))
            return false;
        d.SetParam(instance, word.section('.', 1).section('=', 0, 0), word.section('=', 1));
        return true;
    }
    IpPageRecord *page = d.Page(word);
    if (page)
        page->Enabled = true;
    return page;
}

// The compiler's error lines, without its warnings and notes.
QString ErrorsOf(const QString &output)
{
    QStringList errors;
    for (const QString &line : output.split('\n'))
        if (line.contains("error"))
            errors << line;
    return errors.join('\n');
}

} // namespace

// Designs of shipped devices that once stopped the run, wrote code that never worked or called a set-up
// twice, one row per family the fault reached: each run succeeds, leaves no section tag, every file
// compiles against the test firmware, and the files hold (or lack) what the design asks for.
class TestDesignFaults : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void designRuns_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("design");
        // "<file>|<text>": the file holds the text; "<file>|!<text>": it does not; "<file>|<n>*<text>":
        // it holds the text n times. The file "diagnostics" is what the run's last passes settled.
        QTest::addColumn<QStringList>("expected");

        // TMR14's channel 1 as input capture, its input taken from the divided HEXT.
        const QStringList tmr14 = {"TMR14", "TMR14.Channel1Mode=INPUT", "TMR14.InputRemap_CH1=TMR14_HEXT_DIV",
                                   "pin:TMR14_CH1"};
        const auto config = [](const QString &series) {
            return "src/" + GetFamilyName(ChipKindFromSeries(series)).toLower() + "_fb_config.c";
        };
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C618", "VN48C618VGT7"},
                                                               {"VN48V618", "VN48V618RCT7"},
                                                               {"VN48C620", "VN48C620VCT7"},
                                                               {"VN48C683", "VN48C683VGT7"},
                                                               {"VN48E033", "VN48E033RBT7"},
                                                               {"VN48C610", "VN48C610VCT7"}})
            QTest::newRow(qPrintable(row.second + " TMR14 input remap"))
                << row.first << row.second << tmr14
                << QStringList{config(row.first) + "|tmr_iremap_config(TMR14, TMR14_HEXT_DIV);"};

        // The DAC with an output on: the family's blocks have no TMR6 interrupt section.
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C680", "VN48C680VGT7"},
                                                               {"VN48C681", "VN48C681VGT7"},
                                                               {"VN48C683", "VN48C683VGT7"}})
            QTest::newRow(qPrintable(row.second + " DAC output"))
                << row.first << row.second << QStringList{"DAC", "DAC.Enable_OUT1=TRUE", "pin:DAC_OUT1"}
                << QStringList{config(row.first) + "|dac_enable(DAC1_SELECT, TRUE);"};

        // A time base on TMR15 to TMR17 counts in the timer's global handler, whose interrupt the
        // NVIC page turns on with it.
        for (const QString &series : {QString("VN48E033"), QString("VN48C610")})
            for (const QString &timer : {QString("TMR15"), QString("TMR16"), QString("TMR17")}) {
                const QString device = series == "VN48E033" ? "VN48E033RBT7" : "VN48C610VCT7";
                const QString isr = "src/" + GetFamilyName(ChipKindFromSeries(series)).toLower() + "_int.c";
                QTest::newRow(qPrintable(device + " time base " + timer))
                    << series << device
                    << QStringList{"SYSTEM", "SYSTEM.Time_Base=" + timer, "SYSTEM.Delay_Mode=Interrupt",
                                   "irq:" + timer + "_GLOBAL"}
                    << QStringList{isr + "|add user code end " + timer + "_GLOBAL_IRQ 0 */\n  fb_timebase_handler();",
                                   "src/fb_system.c|tmr_base_init(" + timer + ","};
            }

        // lwIP under the kernel: the first task starts the MAC and the stack, main.c neither; polled,
        // main.c starts both and the tasks do not. The kernel's files include the SYSTEM files.
        const QStringList system = {"SYSTEM", "SYSTEM.Time_Base=TMR7", "SYSTEM.Delay_Mode=Interrupt"};
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C683", "VN48C683VGT7"},
                                                               {"VN48C652", "VN48C652VGT7"}}) {
            QTest::newRow(qPrintable(row.second + " lwIP under FreeRTOS"))
                << row.first << row.second << system + QStringList{"EMAC", "rtos", "lwip"}
                << QStringList{"src/main.c|!fb_emac_init();", "src/freertos_app.c|1*fb_emac_init();",
                               "src/freertos_app.c|1*fb_lwip_init();", "src/main.c|!fb_lwip_init();"};
            QTest::newRow(qPrintable(row.second + " lwIP polled beside FreeRTOS"))
                << row.first << row.second << system + QStringList{"EMAC", "rtos", "lwip polled"}
                << QStringList{"src/main.c|1*fb_emac_init();", "src/freertos_app.c|!fb_emac_init();",
                               "src/freertos_app.c|!fb_lwip_init();", "src/main.c|1*fb_lwip_init();"};
        }

        // The voltage monitor in the interrupt mode on a falling or either edge clears its start-up
        // report; on a rising edge it does not.
        const QStringList monitor = {"PWC", "PWC.VoltageMonitoring=TRUE", "PWC.BoundarySelect=PWC_PVM_VOLTAGE_2V9",
                                     "PWC.InterruptEvent=EXINT_LINE_INTERRUPUT"};
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C570", "VN48C570VET7"},
                                                               {"VN48C574", "VN48C574RCT7"}}) {
            QTest::newRow(qPrintable(row.second + " voltage monitor falling edge"))
                << row.first << row.second << monitor + QStringList{"PWC.TriggerPolarity=EXINT_TRIGGER_FALLING_EDGE"}
                << QStringList{config(row.first) + "|NVIC_ClearPendingIRQ(PVM_IRQn);"};
            QTest::newRow(qPrintable(row.second + " voltage monitor both edges"))
                << row.first << row.second << monitor + QStringList{"PWC.TriggerPolarity=EXINT_TRIGGER_BOTH_EDGE"}
                << QStringList{config(row.first) + "|NVIC_ClearPendingIRQ(PVM_IRQn);"};
            QTest::newRow(qPrintable(row.second + " voltage monitor rising edge"))
                << row.first << row.second << monitor + QStringList{"PWC.TriggerPolarity=EXINT_TRIGGER_RISING_EDGE"}
                << QStringList{config(row.first) + "|!NVIC_ClearPendingIRQ(PVM_IRQn);"};
        }

        // The calendar's reference clock input on its pin: the ERTC function sets the pin up (the
        // C512/C516, C697 and C618 chip data name it ERTC_REFIN, beside their templates' REFIN1/2;
        // the C68x and E033 templates hold the chip data's pins alone).
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C574", "VN48C574RCT7"},
                                                               {"VN48RX574", "VN48RX574RCT7"},
                                                               {"VN48C512", "VN48C512VET7"},
                                                               {"VN48C516", "VN48C516VGT7"},
                                                               {"VN48C697", "VN48C697VGT7"},
                                                               {"VN48C618", "VN48C618VGT7"},
                                                               {"VN48C683", "VN48C683VGT7"},
                                                               {"VN48E033", "VN48E033RBT7"}})
            QTest::newRow(qPrintable(row.second + " ERTC reference input pin"))
                << row.first << row.second << QStringList{"ERTC", "ERTC.RefClockDetection=ENABLE", "pin:ERTC_REFIN"}
                << QStringList{config(row.first) + "|  /* configure the ERTC_REFIN pin */\n",
                               config(row.first) + "|!ERTC_REFIN1"};

        // Both tamper inputs and the reference input of the C574/RX574 and C611/C615 calendar on their
        // pins: each input gets its pin, its edge and its enable.
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C574", "VN48C574RCT7"},
                                                               {"VN48RX574", "VN48RX574RCT7"},
                                                               {"VN48C611", "VN48C611RBT7"},
                                                               {"VN48C615", "VN48C615RCT7"}})
            QTest::newRow(qPrintable(row.second + " ERTC two tampers and reference input"))
                << row.first << row.second
                << QStringList{"ERTC", "ERTC.Tamper_1=ERTC_TAMPER_1", "ERTC.Tamper_2=ERTC_TAMPER_2",
                               "ERTC.Trigger_2=ERTC_TAMPER_EDGE_FALLING", "ERTC.InterruptTamper=ENABLE",
                               "ERTC.RefClockDetection=ENABLE", "pin:ERTC_TAMP1", "pin:ERTC_TAMP2", "pin:ERTC_REFIN"}
                << QStringList{config(row.first) + "|  /* configure the ERTC_TAMP1 pin */\n",
                               config(row.first) + "|  /* configure the ERTC_TAMP2 pin */\n",
                               config(row.first) + "|  /* configure the ERTC_REFIN pin */\n",
                               config(row.first) + "|ertc_tamper_valid_edge_set(ERTC_TAMPER_2, ERTC_TAMPER_EDGE_FALLING);",
                               config(row.first) + "|ertc_tamper_enable(ERTC_TAMPER_1, TRUE);",
                               config(row.first) + "|ertc_tamper_enable(ERTC_TAMPER_2, TRUE);",
                               config(row.first) + "|ertc_interrupt_enable(ERTC_TP_INT, TRUE);",
                               config(row.first) + "|ertc_refer_clock_detect_enable(TRUE);"};

        // The calibration output on the calendar's output pin (ERTC_OUT in the chip data).
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C610", "VN48C610VCT7"},
                                                               {"VN48C611", "VN48C611RBT7"},
                                                               {"VN48C615", "VN48C615RCT7"}})
            QTest::newRow(qPrintable(row.second + " ERTC output pin"))
                << row.first << row.second
                << QStringList{"ERTC", "ERTC.CalibOutput=ERTC_CAL_OUTPUT_512HZ", "pin:ERTC_OUT"}
                << QStringList{config(row.first) + "|  /* configure the ERTC_OUT pin */\n",
                               config(row.first) + "|ertc_cal_output_select(ERTC_CAL_OUTPUT_512HZ);"};

        // The calendar on the divided HEXT: the C574/RX574 divider is fixed and the clock select names
        // the divided HEXT as such; the C512's divider is the page's choice.
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48C574", "VN48C574RCT7"},
                                                               {"VN48RX574", "VN48RX574RCT7"}})
            QTest::newRow(qPrintable(row.second + " ERTC on the divided HEXT"))
                << row.first << row.second << QStringList{"ERTC", "ertc hext"}
                << QStringList{config(row.first) + "|  crm_ertc_clock_select(CRM_ERTC_CLOCK_HEXT_DIV);\n"};
        QTest::newRow("VN48C512VET7 ERTC on the divided HEXT")
            << "VN48C512" << "VN48C512VET7" << QStringList{"ERTC", "ertc hext"}
            << QStringList{config("VN48C512") + "|  crm_ertc_clock_select(CRM_ERTC_CLOCK_HEXT_DIV_2);\n"};

        // The C68x I2C analog filter and the SCFG's strongly driven pins.
        QTest::newRow("VN48C683VGT7 I2C analog filter")
            << "VN48C683" << "VN48C683VGT7" << QStringList{"I2C2", "I2C2.Analog_Filter=TRUE"}
            << QStringList{config("VN48C683") + "|i2c_analog_filter_enable(I2C2, TRUE);",
                           config("VN48C683") + "|!i2c_analog_filter_enable(I2C1"};
        QTest::newRow("VN48C683VGT7 SCFG pins")
            << "VN48C683" << "VN48C683VGT7"
            << QStringList{"SCFG", "SCFG.PD15 Ultra Strength=TRUE", "SCFG.PD12 Ultra Strength=TRUE",
                           "SCFG.PB9 Ultra Strength=TRUE", "SCFG.PB8 Ultra Strength=TRUE"}
            << QStringList{config("VN48C683") + "|SCFG_ULTRA_DRIVEN_PD15, TRUE);",
                           config("VN48C683") + "|SCFG_ULTRA_DRIVEN_PD12, TRUE);\n\n"
                                                "  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);\n\n"
                                                "  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB8, TRUE);",
                           config("VN48C683") + "|!SCFG_ULTRA_DRIVEN_PD14"};

        // The larger C574 package has one CAN and one SDIO: both are written, and nothing of a second one.
        QTest::newRow("VN48C574VET7 CAN1 and SDIO1")
            << "VN48C574" << "VN48C574VET7" << QStringList{"CAN1", "SDIO1", "irq:CAN1_RX1", "irq:SDIO1"}
            << QStringList{config("VN48C574") + "|can_base_init(CAN1, &can_base_struct);",
                           config("VN48C574") + "|sdio_clock_config(SDIO1,",
                           config("VN48C574") + "|crm_periph_clock_enable(CRM_CAN1_PERIPH_CLOCK, TRUE);",
                           config("VN48C574") + "|crm_periph_clock_enable(CRM_SDIO1_PERIPH_CLOCK, TRUE);",
                           "src/vn48c574_int.c|void SDIO1_IRQHandler(void)",
                           "src/vn48c574_int.c|void CAN1_RX1_IRQHandler(void)", config("VN48C574") + "|!CAN2",
                           config("VN48C574") + "|!SDIO2", "src/vn48c574_int.c|!CAN2", "src/vn48c574_int.c|!SDIO2",
                           "src/main.c|!can2", "src/main.c|!sdio2"};

        // A D240/D244 PLL has no USB output switch: none is left for a later pass to settle.
        for (const auto &row : QList<QPair<QString, QString>>{{"VN48D240", "VN48D240RCT7"},
                                                               {"VN48D244", "VN48D244CCT7"}})
            QTest::newRow(qPrintable(row.second + " PLL system clock"))
                << row.first << row.second << QStringList{"pll"}
                << QStringList{"diagnostics|!pll usbclk", config(row.first) + "|!crm_pllu_output_set",
                               config(row.first) + "|crm_clock_source_enable(CRM_CLOCK_SOURCE_PLL, TRUE);"};
    }
    void designRuns()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QStringList, design);
        QFETCH(QStringList, expected);
        const LintFamilies::Family *family = LintFamilies::OfDevice(series, device);
        QVERIFY(family);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString out = root.path() + "/project";
        bool lwip = false;
        bool applied = true;
        QString missing;
        const auto recipe = [&](Design &d) {
            for (const QString &word : design)
                if (!Apply(d, word)) {
                    applied = false;
                    missing = word;
                }
            lwip = d.MidPage("LWIP");
        };
        // The project writer brings the stack's option headers before a run with lwIP.
        if (design.contains("lwip") || design.contains("lwip polled"))
            QVERIFY(LwipFixtures::CopyOptionHeaders(out + "/inc"));
        const ShippedRun::Run run = ShippedRun::Generate(out, series, device, recipe);
        QVERIFY2(applied, qPrintable("the device lacks " + missing));
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));

        QStringList includes = {out + "/inc"};
        if (lwip)
            includes << root.path() + "/middlewares/3rd_party/lwip/port" << LwipFixtures::LwipIncludeDir();
        const QString define = "#define " + family->clockGroup + "\n";
        for (auto it = run.files.constBegin(); it != run.files.constEnd(); ++it) {
            const QString text = QString::fromLatin1(it.value());
            const int tag = text.indexOf(QRegularExpression("\\[/?#"));
            QVERIFY2(tag < 0, qPrintable(it.key() + ": " + text.mid(tag, 40)));
            QString source;
            if (it.key().endsWith(".c"))
                source = define + text;
            else if (it.key().endsWith(".h"))
                source = define + "#include \"" + QFileInfo(it.key()).fileName() + "\"\n";
            else
                continue;
            const auto compiled = FirmwareCompile::CompileC(source, {}, includes);
            QVERIFY2(compiled.ok, qPrintable(it.key() + "\n" + ErrorsOf(compiled.output)));
        }
        for (const QString &expectation : expected) {
            const QString file = expectation.section('|', 0, 0);
            QString what = expectation.section('|', 1);
            QVERIFY2(run.files.contains(file) || file == "diagnostics", qPrintable(file));
            const QString text = file == "diagnostics" ? run.diagnostics.join('\n') : run.Text(file);
            if (what.startsWith('!')) {
                QVERIFY2(!text.contains(what.mid(1)), qPrintable(expectation));
                continue;
            }
            const QRegularExpressionMatch count = QRegularExpression("^(\\d+)\\*").match(what);
            if (count.hasMatch()) {
                what = what.mid(count.capturedLength());
                QVERIFY2(text.count(what) == count.captured(1).toInt(),
                         qPrintable(expectation + ": " + QString::number(text.count(what))));
                continue;
            }
            QVERIFY2(text.contains(what), qPrintable(expectation));
        }
    }

    // What waits with fb_delay_ms (the USB application, an amplifier's self calibration) needs the
    // time base of the SYSTEM page, whose files define it: without one the run refuses the design,
    // naming what waits, before it writes anything; with one it runs.
    void aDelayWithoutItsTimeBaseIsRefused_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QString>("waiting");
        QTest::newRow("C574 USB device") << "VN48C574" << "VN48C574VET7" << QStringList{"usb device"} << "USB_DEVICE";
        QTest::newRow("C618 USB host") << "VN48C618" << "VN48C618VGT7" << QStringList{"usb host"} << "USB_HOST";
        QTest::newRow("D240 amplifier self calibration")
            << "VN48D240" << "VN48D240RCT7" << QStringList{"OP1", "OP1.User_trimming=TRUE", "OP1.Self_Calibration=TRUE"}
            << "OP1";
    }
    void aDelayWithoutItsTimeBaseIsRefused()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QStringList, design);
        QFETCH(QString, waiting);
        for (const QString &timeBase : {QString(), QString("NONE"), QString("SysTick")}) {
            Design d;
            QVERIFY(d.Load(series, device));
            for (const QString &word : design) {
                if (word == "usb device")
                    QVERIFY(d.UseUsbDevice(series, "CDC"));
                else if (word == "usb host")
                    QVERIFY(d.AddUsedMidPage("USB_HOST", LintFamilies::OfSeries(series)->hostSettings));
                else
                    QVERIFY2(Apply(d, word), qPrintable(word));
            }
            IpPageRecord *system = d.Page("SYSTEM");
            QVERIFY(system);
            system->Enabled = !timeBase.isEmpty();
            if (!timeBase.isEmpty())
                d.SetParam("SYSTEM", "Time_Base", timeBase);
            const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(d.kind));
            d.Fill(*generator);
            const QStringList refused = generator->RefusedValues();
            QTemporaryDir root;
            if (timeBase == "SysTick") {
                QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
                continue;
            }
            QCOMPARE(refused.size(), 1);
            QVERIFY2(refused.first().startsWith(waiting + ": "), qPrintable(refused.first()));
            QVERIFY(!generator->Generate(root.filePath("project")));
            QVERIFY(!QFileInfo::exists(root.filePath("project")));
        }
    }

    // The lwIP stack runs on the Ethernet MAC: with the EMAC page off the run refuses the design
    // (in split mode its source included the MAC's file, which such a run does not write).
    void aStackWithoutItsMacIsRefused_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C539") << "VN48C539" << "VN48C539VGT7";
        QTest::newRow("C652") << "VN48C652" << "VN48C652VGT7";
    }
    void aStackWithoutItsMacIsRefused()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        for (const bool mac : {false, true}) {
            Design d;
            QVERIFY(d.Load(series, device));
            QVERIFY(Apply(d, "lwip polled"));
            QVERIFY(d.Page("EMAC"));
            d.Page("EMAC")->Enabled = mac;
            const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(d.kind));
            d.Fill(*generator);
            generator->SetCodeSplitIP(true);
            const QStringList refused = generator->RefusedValues();
            QCOMPARE(refused.size(), mac ? 0 : 1);
            if (!mac)
                QVERIFY2(refused.first().startsWith("LWIP: "), qPrintable(refused.first()));
        }
    }
};

FORGE_TEST_CLASS(TestDesignFaults)
#include "tst_DesignFaults.moc"
