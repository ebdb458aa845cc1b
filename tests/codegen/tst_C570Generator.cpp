#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "ShippedRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C570.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace ShippedRun;

// VN48C570VET7 with every page off, set by the recipe, generated into out.
Run Generate(const QString &out, const Recipe &recipe, const QString &device = "VN48C570VET7", const Flags &flags = {})
{
    return ShippedRun::Generate(out, "VN48C570", device, recipe, flags);
}

// A memory-to-memory request in use on the channel ("DMA2_Channel5").
void SetUpMemoryToMemory(DMARequest &request, const QString &channel)
{
    request.Name = request.instance = "MEMTOMEM";
    request.kind = DMARequest::MemToMem;
    request.controller = channel.section('_', 0, 0);
    request.channelValue = request.channelName = channel;
    request.state = DMARequest::InUse;
}

bool DefineKept(const QString &conf, const QString &define)
{
    return QRegularExpression("^#define " + define + "\\s*$", QRegularExpression::MultilineOption).match(conf).hasMatch();
}

// The shipped folder copied below root, one file's section taken out whole.
bool CopyTemplatesWithout(const QString &root, const QString &file, const QString &tag)
{
    const QString folder = root + "/VN48C570";
    if (!QDir().mkpath(folder))
        return false;
    QDirIterator it(":/srcode/VN48C570", QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        if (QFileInfo(path).fileName() == file) {
            const QByteArray open = "[#" + tag.toLatin1() + "]";
            const QByteArray close = "[/#" + tag.toLatin1() + "]";
            const int from = bytes.indexOf(open);
            const int to = bytes.indexOf(close, from);
            if (from < 0 || to < 0)
                return false;
            bytes.remove(from, to + close.size() - from);
        }
        QFile outFile(folder + "/" + QFileInfo(path).fileName());
        if (!outFile.open(QIODevice::WriteOnly) || outFile.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

// The C570 generator as a whole: its frame, walks, clock and module tables, project lists and the
// SYSTEM, DEBUG, DMA and GPIO sections of a design of a shipped device.
class TestC570Generator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // A template without a section the run needs stops it at that file: the files before it are
    // written, main.c and the later ones are not, and the failure names the file and the step.
    void aMissingSectionStopsTheRunAtItsFile()
    {
        QTemporaryDir dir;
        QVERIFY(CopyTemplatesWithout(dir.path() + "/templates", "vn48c570_fb_config.h", "config periph clock"));
        Design design;
        QVERIFY(design.Load("VN48C570", "VN48C570VET7"));
        GenerateCode_All_C570 generator(CHIP_C570);
        design.Fill(generator);
        generator.SetTemplateRoot(dir.path() + "/templates");
        QVERIFY(!generator.Generate(dir.path() + "/out"));
        QCOMPARE(generator.Failure().file, QString("vn48c570_fb_config.h"));
        QCOMPARE(generator.Failure().step, QString("KeepConfigPeriphClockSection"));
        QVERIFY(QFileInfo::exists(dir.path() + "/out/src/vn48c570_fb_config.c"));
        QVERIFY(!QFileInfo::exists(dir.path() + "/out/inc/vn48c570_fb_config.h"));
        QVERIFY(!QFileInfo::exists(dir.path() + "/out/src/main.c"));
    }

    // The serial ports and TMR8 a device may lack: no page of theirs removes their sections from the
    // source, the header and main.c; a disabled page removes its own through its row.
    void absentInstancesLoseTheirSections_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("noPages");
        QTest::newRow("empty page list") << "VN48C570VET7" << true;
        QTest::newRow("device without UART4, UART5, TMR8") << "VN48C570RCT7" << false;
        QTest::newRow("disabled pages") << "VN48C570VET7" << false;
    }
    void absentInstancesLoseTheirSections()
    {
        QFETCH(QString, device);
        QFETCH(bool, noPages);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [noPages](Design &d) {
            if (noPages)
                d.pages.clear();
        }, device);
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        for (const QString &file : {"src/vn48c570_fb_config.c", "inc/vn48c570_fb_config.h", "src/main.c"}) {
            const QString text = run.Text(file);
            QVERIFY2(!text.isEmpty(), qPrintable(file));
            for (const QString &instance : {"usart3", "uart4", "uart5", "tmr8", "usart1"})
                QVERIFY2(!text.contains("fb_" + instance + "_init"), qPrintable(file + " " + instance));
            QVERIFY2(!text.contains("[#"), qPrintable(file));
        }
    }

    // A page section no step takes is removed by the closing pass and named in the diagnostics.
    void aSectionWithoutPageOrRowIsRemovedAndNamed()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [](Design &d) {
            for (int i = 0; i < d.pages.size(); ++i)
                if (d.pages.at(i).InstanceName == "CAN2")
                    d.pages.removeAt(i--);
        });
        QVERIFY(run.ok);
        QVERIFY(!run.Text("src/main.c").contains("can2"));
        QVERIFY(run.diagnostics.contains("main.c: [#can2 function]"));
    }

    // The peripheral-clock function and the module defines follow what the design uses.
    void clocksAndModulesFollowUse_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("clocks");
        QTest::addColumn<QStringList>("modules");
        QTest::newRow("nothing in use") << "" << QStringList{"IOMUX"} << QStringList{"CRM", "FLASH", "MISC", "PWC"};
        QTest::newRow("I2S1 alone") << "I2S1" << QStringList{"IOMUX", "SPI1"}
                                    << QStringList{"CRM", "FLASH", "MISC", "PWC", "SPI"};
        QTest::newRow("USART2 only as printf port") << "printf" << QStringList{"IOMUX", "USART2"}
                                                     << QStringList{"CRM", "FLASH", "MISC", "PWC", "USART"};
        QTest::newRow("TMR3 only as time base") << "timebase" << QStringList{"IOMUX", "TMR3"}
                                                 << QStringList{"CRM", "FLASH", "MISC", "PWC", "TMR"};
        QTest::newRow("RTC without PWC") << "RTC" << QStringList{"IOMUX", "BPR", "PWC"}
                                         << QStringList{"CRM", "FLASH", "MISC", "PWC", "RTC", "EXINT", "BPR"};
    }
    void clocksAndModulesFollowUse()
    {
        QFETCH(QString, recipe);
        QFETCH(QStringList, clocks);
        QFETCH(QStringList, modules);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [recipe](Design &d) {
            // The debug port counts unless it is five-pin JTAG.
            d.SetParam("DEBUG", "DEBUG", "JTAG_5PIN");
            if (recipe == "printf" || recipe == "timebase") {
                Enable(d, {"SYSTEM"});
                d.SetParam("SYSTEM", "Time_Base", recipe == "timebase" ? "TMR3" : "NONE");
                d.SetParam("SYSTEM", "UART_Printf", recipe == "printf" ? "USART2" : "NONE");
            } else if (!recipe.isEmpty()) {
                Enable(d, {recipe});
            }
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString source = run.Text("src/vn48c570_fb_config.c");
        QStringList enabled;
        const QRegularExpression call("crm_periph_clock_enable\\(CRM_(\\w+)_PERIPH_CLOCK, TRUE\\);");
        for (auto it = call.globalMatch(source.section("void fb_periph_clock_config(void)", 1, 1).section("\n}", 0, 0));
             it.hasNext();)
            enabled << it.next().captured(1);
        enabled.sort();
        clocks.sort();
        QCOMPARE(enabled, clocks);
        QVERIFY(source.contains("/**\n  * @brief  config periph clock\n  * @param  none\n  * @retval none\n  */\n"
                                "void fb_periph_clock_config(void)\n"));
        QVERIFY(run.Text("inc/vn48c570_fb_config.h").contains("  void fb_periph_clock_config(void);\n"));
        QVERIFY(run.Text("src/main.c").contains("  fb_periph_clock_config();\n"));
        const QString conf = run.Text("inc/vn48c570_conf.h");
        const QStringList all = {"ACC", "ADC", "BPR", "CAN", "CRC", "CRM", "DEBUG", "DMA", "EXINT", "FLASH", "GPIO",
                                 "I2C", "MISC", "PWC", "RTC", "SDIO", "SPI", "TMR", "USART", "USB", "WDT", "WWDT"};
        for (const QString &module : all) {
            QVERIFY2(DefineKept(conf, module + "_MODULE_ENABLED") == modules.contains(module), qPrintable(module));
            if (!modules.contains(module))
                QVERIFY(conf.contains("/*#define " + module + "_MODULE_ENABLED"));
        }
    }

    // Without the necessary-files flag every module define stays, and HEXT_VALUE is still written.
    void withoutNecessaryFilesEveryModuleStays()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [](ShippedRun::Design &d) { d.HextAt(12); }, "VN48C570VET7",
                                 [](GenerateCode_All &g) { g.SetAddNecessaryFileFlag(false); });
        QVERIFY(run.ok);
        const QString conf = run.Text("inc/vn48c570_conf.h");
        QCOMPARE(conf.count(QRegularExpression("^#define \\w+_MODULE_ENABLED\\s*$", QRegularExpression::MultilineOption)), 22);
        QVERIFY(conf.contains("((uint32_t)12000000)"));
    }

    // The user's DMA transfer values survive a regeneration; a channel not in use keeps them
    // commented out, and one that comes into use or goes out of it between two runs has them
    // switched by the later run (main.c's transfer set-up names them).
    void dmaDefinesKeepTheUsersValues()
    {
        QTemporaryDir dir;
        QVERIFY(Generate(dir.path(), {}).ok);
        const QString path = dir.path() + "/inc/vn48c570_fb_config.h";
        QString header;
        QVERIFY(ReadLatin1File(path, &header));
        QVERIFY(header.contains("\n//#define DMA1_CHANNEL1_BUFFER_SIZE 0\n"));
        header.replace("DMA1_CHANNEL1_BUFFER_SIZE 0\n", "DMA1_CHANNEL1_BUFFER_SIZE 64\n");
        QVERIFY(WriteLatin1File(path, header));
        DMARequest memory;
        const auto withMemoryToMemory = [&memory](Design &d) {
            SetUpMemoryToMemory(memory, "DMA1_Channel1");
            d.requests << &memory;
        };
        const Run used = Generate(dir.path(), withMemoryToMemory);
        QVERIFY(used.ok);
        QVERIFY(used.Text("src/main.c").contains("DMA1_CHANNEL1_BUFFER_SIZE"));
        const QString inUse = used.Text("inc/vn48c570_fb_config.h");
        for (const char *define : {"\n#define DMA1_CHANNEL1_BUFFER_SIZE 64\n", "\n#define DMA1_CHANNEL1_MEMORY_BASE_ADDR 0\n",
                                   "\n#define DMA1_CHANNEL1_PERIPHERAL_BASE_ADDR 0\n", "\n//#define DMA1_CHANNEL2_BUFFER_SIZE 0\n"})
            QVERIFY2(inUse.contains(define), define);
        const Run run = Generate(dir.path(), {});
        QVERIFY(run.ok);
        QVERIFY(run.Text("inc/vn48c570_fb_config.h").contains("\n//#define DMA1_CHANNEL1_BUFFER_SIZE 64\n"));
        QVERIFY(run.Text("inc/vn48c570_fb_config.h").contains("\n//#define DMA1_CHANNEL1_PERIPHERAL_BASE_ADDR 0\n"));
        // No request: neither channel functions nor the transfer set-up.
        for (const QString file : {"src/vn48c570_fb_config.c", "inc/vn48c570_fb_config.h", "src/main.c"}) {
            QVERIFY(!run.Text(file).contains("fb_dma1_channel1_init"));
            QVERIFY(!run.Text(file).contains("fb_dma2_channel7_init"));
            QVERIFY(!run.Text(file).contains("fb_dma_channel_config"));
        }
    }

    // An all-on main() calls the init functions in the family's order: clocks, debug, power, SysTick,
    // NVIC, time base, GPIO, SPIM, the converters, the DMA channels, the serial ports, the buses, RTC,
    // EXINT, SDIO, the timers, ACC, USB, CAN, CRC, the watchdogs and the middleware.
    void allOnMainCallsInTheFamilyOrder()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [](Design &d) {
            d.AllOn();
            d.SetParam("SYSTEM", "Time_Base", "SysTick");
            d.SetParam("DEBUG", "DEBUG", "SWD");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = run.Text("src/main.c").section("int main(void)", 1, 1).section("\n  while(1)", 0, 0);
        QStringList calls;
        const QRegularExpression call("^  (fb_\\w+|systick_interrupt_config)\\(", QRegularExpression::MultilineOption);
        for (auto it = call.globalMatch(body); it.hasNext();)
            calls << it.next().captured(1);
        QStringList expected = {"fb_system_clock_config", "fb_periph_clock_config", "fb_clkout_init", "fb_debug_config",
                                "fb_pwc_init", "systick_interrupt_config", "fb_nvic_config", "fb_timebase_init",
                                "fb_gpio_config", "fb_spim_init", "fb_adc1_init", "fb_adc2_init"};
        for (int c = 1; c <= 2; ++c)
            for (int n = 1; n <= 7; ++n)
                expected << QString("fb_dma%1_channel%2_init").arg(c).arg(n) << "fb_dma_channel_config";
        expected << QStringList{"fb_usart1_init", "fb_usart2_init", "fb_usart3_init", "fb_uart4_init", "fb_uart5_init",
                                "fb_spi1_init", "fb_spi2_init", "fb_i2s1_init", "fb_i2s2_init", "fb_i2c1_init",
                                "fb_i2c2_init", "fb_rtc_init", "fb_exint_config", "fb_sdio1_init", "fb_tmr1_init",
                                "fb_tmr2_init", "fb_tmr3_init", "fb_tmr4_init", "fb_tmr5_init", "fb_tmr8_init",
                                "fb_tmr9_init", "fb_tmr10_init", "fb_tmr11_init", "fb_acc_init", "fb_usbfs_init",
                                "fb_can1_init", "fb_can2_init", "fb_crc_init", "fb_wdt_init", "fb_wwdt_init"};
        // A page the shipped description leaves without code (no wake-up pin, no voltage monitor for
        // PWC; only channels with a request) drops its call; the order of the rest holds.
        QStringList kept;
        for (const QString &name : qAsConst(expected))
            if (calls.contains(name) && (kept.isEmpty() || name != "fb_dma_channel_config" || kept.last() != name))
                kept << name;
        calls.removeDuplicates();
        kept.removeDuplicates();
        QCOMPARE(calls.mid(0, kept.size()), kept);
        for (const QString &name : {"fb_periph_clock_config", "fb_debug_config", "fb_gpio_config", "fb_spim_init",
                                    "fb_adc2_init", "fb_dma1_channel1_init", "fb_uart5_init", "fb_i2s2_init",
                                    "fb_exint_config", "fb_tmr11_init", "fb_usbfs_init", "fb_can2_init", "fb_wwdt_init"})
            QVERIFY2(calls.contains(name), qPrintable(name));
        // The configuration source defines its functions in the family's order too.
        const QString source = run.Text("src/vn48c570_fb_config.c");
        int last = -1;
        for (const QString &name : {"fb_periph_clock_config", "fb_debug_config", "fb_nvic_config", "fb_gpio_config",
                                    "fb_exint_config", "fb_spim_init", "fb_rtc_init", "fb_i2c1_init", "fb_i2s1_init",
                                    "fb_spi1_init", "fb_usart1_init", "fb_sdio1_init", "fb_tmr1_init", "fb_usbfs_init",
                                    "fb_acc_init", "fb_can1_init", "fb_crc_init", "fb_wwdt_init", "fb_adc1_init",
                                    "fb_dma1_channel1_init", "fb_dma_channel_config"}) {
            const int at = source.indexOf("void " + name + "(");
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
    }

    // main.c's include lines in their order, every one before the user's includes: the configuration
    // header, the split headers, the USB application, the system and the kernel. The C574/RX574 main.c
    // is this family's file with its own init calls.
    void mainIncludesInTheirOrder_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("usbPage");
        QTest::addColumn<bool>("rtos");
        QTest::addColumn<QStringList>("includes");
        QTest::newRow("C570 split, USB device")
            << "VN48C570" << "VN48C570VET7" << "USBFS" << false
            << QStringList{"vn48c570_fb_config.h", "fb_debug.h", "fb_usart.h", "fb_usb.h", "usb_app.h", "fb_system.h"};
        QTest::newRow("C570 FreeRTOS") << "VN48C570" << "VN48C570VET7" << "" << true
                                       << QStringList{"vn48c570_fb_config.h", "fb_system.h", "freertos_app.h"};
        QTest::newRow("C574 split, USB device")
            << "VN48C574" << "VN48C574RCT7" << "USB_OTGFS1" << false
            << QStringList{"vn48c574_fb_config.h", "fb_debug.h", "fb_usart.h", "fb_usb.h", "usb_app.h", "fb_system.h"};
        QTest::newRow("RX574 FreeRTOS") << "VN48RX574" << "VN48RX574VET7" << "" << true
                                        << QStringList{"vn48rx574_fb_config.h", "fb_system.h", "freertos_app.h"};
    }
    void mainIncludesInTheirOrder()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, usbPage);
        QFETCH(bool, rtos);
        QFETCH(QStringList, includes);
        QTemporaryDir dir;
        // The device class's headers, as the project writer copies them from the pack.
        const QString usbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
        QVERIFY(QDir(dir.path()).mkpath("inc"));
        for (const QString &header : QDir(usbd).entryList({"cdc_*.h"}))
            QVERIFY(QFile::copy(usbd + "/" + header, dir.filePath("inc/" + header)));
        const Run run = ShippedRun::Generate(
            dir.path(), series, device,
            [&](Design &d) {
                if (rtos) {
                    d.EnsureRtosPage();
                    d.MidPage("FREERTOS")->Enabled = true;
                    d.GiveTimeBase();
                } else {
                    Enable(d, {"USART1", usbPage});
                    d.UsbClockOn();
                    QVERIFY(d.UseUsbDevice(series, "CDC"));
                }
            },
            [&](GenerateCode_All &g) { g.SetCodeSplitIP(!rtos); });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString main = run.Text("src/main.c");
        const QString head = main.section("/* add user code begin private includes */", 0, 0);
        QCOMPARE(head.count("#include"), main.count("#include"));
        QStringList found;
        const QRegularExpression include("^#include \"([^\"]+)\"$", QRegularExpression::MultilineOption);
        for (auto it = include.globalMatch(head); it.hasNext();)
            found << it.next().captured(1);
        QCOMPARE(found, includes);
    }

    // DMA channels on C570 texts: of two requests on one channel the first fills it; a
    // memory-to-memory request keeps its init without the flexible mapping.
    void dmaChannelsTakeTheirRequests()
    {
        QTemporaryDir dir;
        DMARequest memory;
        const Run run = Generate(dir.path(), [&memory](Design &d) {
            QList<DMARequest *> peripheral;
            for (DMARequest *request : qAsConst(d.requests))
                if (request->kind == DMARequest::Peripheral && peripheral.size() < 2)
                    peripheral << request;
            for (DMARequest *request : qAsConst(peripheral)) {
                Design::SetUpRequest(request, "DMA1_Channel4");
                RefParameter select;
                select.Name = "RequestSelect";
                select.CurrentValue = request == peripheral.first() ? "FIRST_REQUEST" : "SECOND_REQUEST";
                request->parameters.prepend(select);
                // The register the transfer addresses, as the DMA page sets it (the last one counts).
                RefParameter handle;
                handle.Name = "DMA_Handle";
                handle.CurrentValue = "dt";
                request->parameters << handle;
            }
            SetUpMemoryToMemory(memory, "DMA2_Channel5");
            d.requests << &memory;
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString source = run.Text("src/vn48c570_fb_config.c");
        const QString shared = FunctionBody(source, "fb_dma1_channel4_init");
        QVERIFY(!shared.isEmpty());
        QVERIFY(shared.contains("dma_flexible_config(DMA1, FLEX_CHANNEL4, FIRST_REQUEST);"));
        QVERIFY(!source.contains("SECOND_REQUEST"));
        const QString memoryInit = FunctionBody(source, "fb_dma2_channel5_init");
        QVERIFY(memoryInit.contains("dma_init(DMA2_CHANNEL5, &dma_init_struct);"));
        QVERIFY(!memoryInit.contains("dma_flexible_config"));
        QVERIFY(!source.contains("[#"));
        QVERIFY(run.Text("src/main.c").contains("fb_dma2_channel5_init();"));
    }

    // The ADC1 preempted part on C570 texts: the sequences follow their count with no blank line
    // between kept ones; a disabled trigger takes its block and remap with it.
    void adcPreemptedPart_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("sequences");
        QTest::newRow("none") << "0" << "ADC12_PREEMPT_TRIG_TMR1TRGOUT" << 0;
        QTest::newRow("not a number") << "two" << "ADC12_PREEMPT_TRIG_TMR1TRGOUT" << 0;
        QTest::newRow("six fills all four") << "6" << "ADC12_PREEMPT_TRIG_TMR1TRGOUT" << 4;
        QTest::newRow("trigger disabled") << "2" << "DISABLE" << 2;
    }
    void adcPreemptedPart()
    {
        QFETCH(QString, count);
        QFETCH(QString, trigger);
        QFETCH(int, sequences);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [&](Design &d) {
            Enable(d, {"ADC1"});
            d.SetParam("ADC1", "EnablePreemptedConversion", "ENABLE");
            d.SetParam("ADC1", "NbrOfPreemptedSequence", count);
            d.SetParam("ADC1", "PreemptedTriggerSource", trigger);
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = FunctionBody(run.Text("src/vn48c570_fb_config.c"), "fb_adc1_init");
        QVERIFY(!body.isEmpty());
        QCOMPARE(body.count("adc_preempt_channel_set(ADC1"), sequences);
        QCOMPARE(body.count("adc_preempt_offset_value_set(ADC1"), sequences);
        QVERIFY(!body.contains("adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_1, 0);\n\n  adc_preempt_channel_set"));
        QCOMPARE(body.contains("adc_preempt_conversion_trigger_set(ADC1, " + trigger + ", TRUE);"), trigger != "DISABLE");
        if (trigger == "DISABLE") {
            QVERIFY(!body.contains("adc_preempt_conversion_trigger_set"));
            QVERIFY(!body.contains("ADC1_ETP_GMUX"));
        }
    }

    // TMR10 takes the single-channel member: its one pin is TMR10_CH1.
    void tmr10TakesItsChannelPin()
    {
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [](Design &d) {
            Enable(d, {"TMR10"});
            d.AddPin("PB8", "TMR10_CH1");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = FunctionBody(run.Text("src/vn48c570_fb_config.c"), "fb_tmr10_init");
        QVERIFY(body.contains("gpio_init_type gpio_init_struct;"));
        QVERIFY(body.contains("gpio_init_struct.gpio_pins = GPIO_PINS_8;"));
        QVERIFY(body.contains("gpio_init(GPIOB, &gpio_init_struct);"));
        QVERIFY(body.contains("tmr_base_init(TMR10"));
        QCOMPARE(body.count("gpio_init(GPIO"), 1);
    }

    // The debug function stays unless the port is five-pin JTAG.
    void debugFunctionByPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("kept");
        QTest::newRow("JTAG_5PIN") << "JTAG_5PIN" << false;
        QTest::newRow("SWD") << "SWD" << true;
        QTest::newRow("empty") << "" << true;
    }
    void debugFunctionByPort()
    {
        QFETCH(QString, port);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [port](Design &d) {
            Enable(d, {"DEBUG"});
            d.SetParam("DEBUG", "DEBUG", port);
        });
        QVERIFY(run.ok);
        QCOMPARE(run.Text("inc/vn48c570_fb_config.h").contains("void fb_debug_config(void);"), kept);
        QCOMPARE(run.Text("src/main.c").contains("fb_debug_config();"), kept);
    }

    // The SYSTEM time base: no source leaves no block and no interrupt-source trace; SysTick by
    // interrupt with divider 8 counts in the SysTick handler; polling counts nowhere.
    void systemTimeBase_data()
    {
        QTest::addColumn<QString>("timeBase");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QStringList>("systemHas");
        QTest::addColumn<QStringList>("systemLacks");
        QTest::addColumn<bool>("handlerCall");
        QTest::newRow("none") << "NONE" << "Interrupt" << QStringList{}
                              << QStringList{"timebase_ticks", "ticks_count_us", "fb_timebase_init"} << false;
        QTest::newRow("SysTick by interrupt, divider 8")
            << "SysTick" << "Interrupt" << QStringList{"frequency = crm_clocks.ahb_freq / 8;", "timebase_ticks"}
            << QStringList{"ticks_count_us"} << true;
        QTest::newRow("TMR8 by interrupt") << "TMR8" << "Interrupt" << QStringList{"tmr_base_init(TMR8", "apb2_freq"}
                                           << QStringList{"TMR1"} << true;
        QTest::newRow("SysTick polled") << "SysTick" << "Polling" << QStringList{"ticks_count_us"}
                                        << QStringList{"timebase_ticks"} << false;
    }
    void systemTimeBase()
    {
        QFETCH(QString, timeBase);
        QFETCH(QString, delay);
        QFETCH(QStringList, systemHas);
        QFETCH(QStringList, systemLacks);
        QFETCH(bool, handlerCall);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [&](Design &d) {
            Enable(d, {"SYSTEM"});
            d.SetParam("SYSTEM", "Time_Base", timeBase);
            d.SetParam("SYSTEM", "Delay_Mode", delay);
            ClockTreeModel tree = d.clock->Model();
            tree.systickDiv = 8;
            tree.UpdateClockTree();
            d.clock = std::make_unique<ClockView>(tree);
            for (NVICInterruptInfo *interrupt : d.model.m_nvicInterrupts)
                interrupt->enabled = true;
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString system = run.Text("src/fb_system.c");
        QVERIFY(!system.isEmpty());
        QVERIFY(!system.contains("[#"));
        for (const QString &text : systemHas)
            QVERIFY2(system.contains(text), qPrintable(text));
        for (const QString &text : systemLacks)
            QVERIFY2(!system.contains(text), qPrintable(text));
        const QString interrupts = run.Text("src/vn48c570_int.c");
        QCOMPARE(interrupts.contains("fb_timebase_handler();"), handlerCall);
        QCOMPARE(interrupts.contains("#include \"fb_system.h\""), handlerCall);
        QVERIFY(!interrupts.contains("[#"));
        if (timeBase == "SysTick" && handlerCall)
            QVERIFY(interrupts.section("void SysTick_Handler(void)", 1, 1).section("\n}", 0, 0).contains("fb_timebase_handler();"));
        if (timeBase == "TMR8")
            QVERIFY(interrupts.section("void TMR8_OVF_TMR13_IRQHandler(void)", 1, 1).section("\n}", 0, 0).contains("fb_timebase_handler();"));
    }

    // A SYSTEM pass failing halfway writes none of its files: no raw template is left behind and
    // the failure names the file.
    void aFailingSystemPassWritesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(CopyTemplatesWithout(dir.path() + "/templates", "fb_system.c", "timebase_init_loop"));
        Design design;
        QVERIFY(design.Load("VN48C570", "VN48C570VET7"));
        Enable(design, {"SYSTEM"});
        design.SetParam("SYSTEM", "Time_Base", "SysTick");
        GenerateCode_All_C570 generator(CHIP_C570);
        design.Fill(generator);
        generator.SetTemplateRoot(dir.path() + "/templates");
        QVERIFY(!generator.Generate(dir.path() + "/out"));
        QCOMPARE(generator.Failure().step, QString("SYSTEM fb_system.c"));
        QVERIFY(!QFileInfo::exists(dir.path() + "/out/src/fb_system.c"));
        QVERIFY(!QFileInfo::exists(dir.path() + "/out/inc/fb_system.h"));
        // main.c is not half settled: the closing pass takes the SYSTEM sections out.
        QString main;
        QVERIFY(ReadLatin1File(dir.path() + "/out/src/main.c", &main));
        QVERIFY(!main.contains("fb_system.h"));
        QVERIFY(!main.contains("[#"));
    }

    // No GPIO, analog or EVENTOUT pin: no GPIO function, and split mode writes no fb_gpio.c; a
    // labelled EVENTOUT pin is set up through its label's defines.
    void gpioFunctionFollowsThePins()
    {
        QTemporaryDir dir;
        const Run none = Generate(dir.path() + "/none", {}, "VN48C570VET7", [](GenerateCode_All &g) { g.SetCodeSplitIP(true); });
        QVERIFY(none.ok);
        QVERIFY(!none.Text("src/main.c").contains("fb_gpio_config"));
        QVERIFY(!none.files.contains("src/fb_gpio.c"));
        const Run eventout = Generate(dir.path() + "/eventout", [](Design &d) { d.AddPin("PC13", "EVENTOUT", "BEACON"); });
        QVERIFY(eventout.ok);
        const QString source = eventout.Text("src/vn48c570_fb_config.c");
        QVERIFY(source.contains("gpio_init_struct.gpio_pins = BEACON_PIN;"));
        QVERIFY(source.contains("gpio_init(BEACON_GPIO_PORT, &gpio_init_struct);"));
        QVERIFY(eventout.Text("inc/vn48c570_fb_config.h").contains("#define BEACON_PIN"));
    }

    // Emitter variants as the C570 templates take them: a timer without pins declares no pin
    // structure, the USB core's wake-up line follows its interrupt, a clocked smartcard keeps only
    // its own block of the serial port's modes.
    void emitterVariants_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("timer without pins") << "TMR3" << "fb_tmr3_init" << QStringList{"tmr_base_init(TMR3"}
                                            << QStringList{"gpio_init_struct", "gpio_default_para_init"};
        QTest::newRow("USB wake-up interrupt off") << "USBFS" << "fb_usbfs_init" << QStringList{"crm_usb_clock_source_select"}
                                                   << QStringList{"exint_init_struct", "EXINT_LINE_18"};
        QTest::newRow("USB wake-up interrupt on") << "USBFS wake-up" << "fb_usbfs_init"
                                                  << QStringList{"exint_init_type exint_init_struct;", "EXINT_LINE_18"}
                                                  << QStringList{};
        QTest::newRow("smartcard with clock") << "smartcard" << "fb_usart1_init"
                                              << QStringList{"usart_smartcard_mode_enable(USART1, TRUE);"}
                                              << QStringList{"usart_single_line_halfduplex_select", "usart_receiver_mute_enable",
                                                             "usart_irda_mode_enable", "usart_lin_mode_enable"};
    }
    void emitterVariants()
    {
        QFETCH(QString, recipe);
        QFETCH(QString, function);
        QFETCH(QStringList, has);
        QFETCH(QStringList, lacks);
        QTemporaryDir dir;
        const Run run = Generate(dir.path(), [recipe](Design &d) {
            Enable(d, {recipe.section(' ', 0, 0) == "smartcard" ? "USART1" : recipe.section(' ', 0, 0)});
            if (recipe == "smartcard")
                d.SetParam("USART1", "VirtualMode", "VM_SMARTCARD_CLOCK");
            for (NVICInterruptInfo *interrupt : d.model.m_nvicInterrupts)
                interrupt->enabled = recipe == "USBFS wake-up" && interrupt->name == "USBFSWakeUp_IRQ";
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = FunctionBody(run.Text("src/vn48c570_fb_config.c"), function);
        QVERIFY2(!body.isEmpty(), qPrintable(function));
        for (const QString &text : has)
            QVERIFY2(body.contains(text), qPrintable(text));
        for (const QString &text : lacks)
            QVERIFY2(!body.contains(text), qPrintable(text));
    }

    // The project lists of the family: every driver of the family, those a design uses, and the
    // split-mode pairs an unsplit run removes.
    void projectLists()
    {
        Design design;
        QVERIFY(design.Load("VN48C570", "VN48C570VET7"));
        Enable(design, {"RTC", "USART1", "SYSTEM"});
        design.SetParam("SYSTEM", "Time_Base", "TMR4");
        GenerateCode_All_C570 generator(CHIP_C570);
        design.Fill(generator);
        const QStringList all = generator.GetAllDriverList();
        QCOMPARE(all.size(), 23);
        QCOMPARE(all.mid(0, 4), (QStringList{"vn48c570_crm", "vn48c570_tmr", "vn48c570_rtc", "rtc"}));
        QCOMPARE(all.last(), QString("vn48c570_bpr"));
        const QStringList used = generator.GetUsedDriverList();
        // The DEBUG page counts by its port, which is not five-pin JTAG here, and brings GPIO too.
        QCOMPARE(used, (QStringList{"vn48c570_crm", "vn48c570_tmr", "vn48c570_rtc", "rtc", "vn48c570_gpio",
                                    "vn48c570_usart", "vn48c570_pwc", "vn48c570_flash", "vn48c570_exint",
                                    "vn48c570_misc", "vn48c570_debug", "vn48c570_bpr"}));
        const QStringList removed = generator.GetRemoveFileList();
        for (const QString &file : {"fb_rtc.c", "fb_rtc.h", "fb_usart.c", "fb_usart.h"})
            QVERIFY2(removed.contains(file), qPrintable(file));
        // Another kind gets no driver of this family.
        GenerateCode_All_C570 other(CHIP_C536E);
        design.Fill(other);
        QVERIFY(other.GetAllDriverList().isEmpty());
        QVERIFY(other.GetUsedDriverList().isEmpty());
    }

    // A second run over the first one's output changes no byte.
    void aSecondRunChangesNothing()
    {
        QTemporaryDir dir;
        const Recipe recipe = [](Design &d) {
            d.AddPin("PC13", "GPIO_Output", "LED");
            Enable(d, {"USART1", "SYSTEM", "DEBUG"});
            d.SetParam("DEBUG", "DEBUG", "SWD");
            d.SetParam("SYSTEM", "Time_Base", "TMR4");
        };
        const Run first = Generate(dir.path(), recipe);
        QVERIFY(first.ok);
        const Run second = Generate(dir.path(), recipe);
        QVERIFY(second.ok);
        QCOMPARE(second.files.keys(), first.files.keys());
        for (const QString &name : first.files.keys())
            QVERIFY2(first.files.value(name) == second.files.value(name), qPrintable(name));
    }
};

FORGE_TEST_CLASS(TestC570Generator)
#include "tst_C570Generator.moc"
