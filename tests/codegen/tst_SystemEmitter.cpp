/*
 * Runs the SYSTEM page's emitter against a temporary output folder and checks the text it leaves
 * in fb_system.c, fb_system.h, main.c and the interrupt source. SystemRun seeds the folder with
 * the shipped templates, its Run method configures and starts a fresh emitter, and its accessors
 * read the results back from disk. Since the emitter edits the seeded files in place, seeding must
 * come before a run and be repeated before a second one. Some tests go through GenerateCode_All
 * instead, and the later ones hand the generated text to a compiler.
 */
#include "CodegenFixtures.h"
#include "FilledTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_SYSTEM.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;
using Values = QMap<QString, QString>;

namespace {

// Latin-1 maps each byte to one character, so a byte such as 0xE9 in user code can be compared
// after a round trip through the disk.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}


// An output folder with main.c and the interrupt source as the earlier writers leave them.
struct SystemRun {
    // Owns the folder on disk, which is deleted together with this object; inc and src are only
    // paths into it.
    QTemporaryDir dir;
    int kind;
    QString inc, src;

    // The folders and both paths must exist before WriteEarlierFiles, which builds its file names
    // from src and kind.
    explicit SystemRun(int chipKind) : kind(chipKind)
    {
        QDir(dir.path()).mkpath("inc");
        QDir(dir.path()).mkpath("src");
        inc = dir.filePath("inc");
        src = dir.filePath("src");
        WriteEarlierFiles();
    }
    // main.c and the interrupt source as a new run's earlier writers put them out.
    void WriteEarlierFiles()
    {
        // The templates go out with their section tags still in them, because those tags are what
        // the emitter looks for when it inserts or drops its lines.
        WriteLatin1File(src + "/main.c", ShippedTemplates::Read(kind, "main.c"));
        WriteLatin1File(src + "/" + IntFile(), ShippedTemplates::Read(kind, "_int.c"));
    }
    // The template is stored under the bare name "_int.c", while the output carries the lower-case
    // family name in front. A family prefix of vn48c536e_539 gives vn48c536e_539_int.c.
    QString IntFile() const { return GetFamilyName(kind).toLower() + "_int.c"; }
    QString Main() const { return readFile(src + "/main.c"); }
    QString Int() const { return readFile(src + "/" + IntFile()); }
    QString SystemC() const { return readFile(src + "/fb_system.c"); }
    QString SystemH() const { return readFile(inc + "/fb_system.h"); }

    // Each call builds a new emitter, so two calls on one SystemRun share nothing but the files on
    // disk. The emitter gets the clock by pointer; a temporary passed by the caller lives until
    // the full call expression ends, which covers EmitSystemFunction.
    bool Run(const Values &values, const ClockView &clock, bool enabled = true)
    {
        GenerateCode_SYSTEM system(kind, "SYSTEM");
        system.SetEnabled(enabled);
        system.SetParamList(Params(values));
        system.SetPLLConfig(&clock);
        return system.EmitSystemFunction(inc, src);
    }
};

// Gives a complete parameter set with printf and the SysTick interrupt switched off. Tests change
// single entries with insert, which replaces the value already stored under that key.
Values timeBase(const QString &source, const QString &mode)
{
    return {{"Time_Base", source}, {"Delay_Mode", mode}, {"UART_Printf", "NONE"}, {"SysTick_Interrupt", "FALSE"},
            {"SysTick_Interrupt_Sequence", "1000"}};
}

} // namespace

// The class has no members, so its tests share no state and can run alone or in any order. Most
// expectations include leading spaces and line ends, so a change of white space in a template can
// fail them too.
class TestSystemEmitter : public QObject
{
    Q_OBJECT
private slots:
    // A page that is off still has work to do: the run succeeds, writes no system files and takes
    // its own sections out of the two seeded files.
    void disabledSystemCleansMainAndInterruptSource()
    {
        SystemRun run(CHIP_C536E);
        QVERIFY(run.Run(timeBase("SysTick", "Interrupt"), ClockView::DefaultOf(CHIP_C536E), false));
        QVERIFY(!QFile::exists(run.src + "/fb_system.c") && !QFile::exists(run.inc + "/fb_system.h"));
        const QString main = run.Main();
        QVERIFY(!main.contains("fb_system.h") && !main.contains("fb_timebase_init") && !main.contains("systick_interrupt"));
        // The system include section sits between these two tags. Removing it must leave no blank
        // line, and the neighbouring tags must survive for the steps that settle them.
        QVERIFY(main.contains("[/#lwip_app_include]\n[#freertos_include]\n"));
        QVERIFY(!run.Int().contains("fb_system") && !run.Int().contains("fb_timebase_handler"));

        // An emitter starts disabled, so without SetEnabled it lists no project file.
        GenerateCode_SYSTEM off(CHIP_C536E, "SYSTEM");
        QVERIFY(off.GetSystemUserFileList().isEmpty());
        GenerateCode_SYSTEM on(CHIP_C536E, "SYSTEM");
        on.SetEnabled(true);
        const QList<ProjectFileGroup> groups = on.GetSystemUserFileList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().name, QString("user"));
        QCOMPARE(groups.first().files.size(), 1);
        // The project list uses backslashes and a path relative to a sibling folder of src; the
        // doubled backslashes are only C++ escaping.
        QCOMPARE(groups.first().files.first().relativePath, QString("..\\src\\fb_system.c"));
    }

    // The SysTick interrupt is independent of the time base: with the source "NONE" its function
    // and call are still emitted. The rate goes into the call unchanged, so 100 means 100
    // interrupts a second, one every 10 ms.
    void systickInterruptRateInMain()
    {
        SystemRun run(CHIP_C512);
        Values values = timeBase("NONE", "Interrupt");
        values.insert("SysTick_Interrupt", "TRUE");
        values.insert("SysTick_Interrupt_Sequence", "100");
        QVERIFY(run.Run(values, ClockView::DefaultOf(CHIP_C512)));
        const QString main = run.Main();
        QVERIFY(main.contains("  /* config systick interrupt */\n  systick_interrupt_config(100);\n"));
        QVERIFY(main.contains("#include \"fb_system.h\"\n[#freertos_include]\n"));
        // Time base "NONE": no time-base call, no time-base code.
        QVERIFY(!main.contains("fb_timebase_init"));
        QVERIFY(!run.SystemC().contains("fb_timebase") && !run.SystemH().contains("fb_delay_ms"));
        QVERIFY(run.SystemC().contains("error_status systick_interrupt_config(uint32_t nHz)"));
        QVERIFY(run.SystemH().contains("error_status systick_interrupt_config(uint32_t nHz);"));
        // The include in the interrupt source serves only the time-base handler call, so without a
        // time base it is dropped as well.
        QVERIFY(!run.Int().contains("fb_system.h"));
    }

    // The rows pair a timer with its bus clock and its interrupt handler, both of which depend on
    // the family. A timer on a divided APB bus runs at twice the bus clock, hence the factor 2 for
    // TMR10, while TMR13 on an undivided bus takes the bus clock as it is.
    void timerTimeBase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("handlerSection");
        QTest::addColumn<QString>("handler");
        QTest::newRow("C512 TMR10 on APB2 divided")
            << int(CHIP_C512) << "TMR10" << "frequency = crm_clocks.apb2_freq * 2;" << "TimeBase_TMR1_TMR10_Handler"
            << "TMR1_OVF_TMR10_IRQHandler";
        QTest::newRow("C512 TMR13 on APB1") << int(CHIP_C512) << "TMR13" << "frequency = crm_clocks.apb1_freq;"
                                            << "TimeBase_TMR13_Handler" << "TMR13_GLOBAL_IRQHandler";
        // The same timer has a handler of its own on C512 but shares one with TMR8 here, so the
        // handler must be looked up by family and not derived from the timer's name.
        QTest::newRow("C536E TMR13 shares the TMR8 handler") << int(CHIP_C536E) << "TMR13"
                                                             << "frequency = crm_clocks.apb1_freq;"
                                                             << "TimeBase_TMR8_TMR13_Handler" << "TMR8_OVF_TMR13_IRQHandler";
        QTest::newRow("C536E TMR5") << int(CHIP_C536E) << "TMR5" << "frequency = crm_clocks.apb1_freq;"
                                    << "TimeBase_TMR5_Handler" << "TMR5_GLOBAL_IRQHandler";
    }
    void timerTimeBase()
    {
        QFETCH(int, kind);
        QFETCH(QString, timer);
        QFETCH(QString, frequency);
        QFETCH(QString, handlerSection);
        QFETCH(QString, handler);
        SystemRun run(kind);
        QVERIFY(run.Run(timeBase(timer, "Interrupt"), ClockWith(kind, 8, 1, 2)));
        const QString c = run.SystemC();
        QVERIFY2(c.contains("  " + frequency + "\n"), qPrintable(c));
        // The prescaler brings the counter to 1 MHz and the period of 999 gives 1000 counts, so
        // the timer overflows once per millisecond. At 150 MHz the prescaler value is 150 - 1 =
        // 149, which divides by 150.
        QVERIFY(c.contains("  tmr_base_init(" + timer + ", 999, (frequency / 1000000) - 1);\n"));
        QVERIFY(c.contains("  if(tmr_flag_get(" + timer + ", TMR_OVF_FLAG) != RESET)\n"));
        // The comma in "TMR1," makes the search match TMR1 only as a whole argument, so the TMR10
        // and TMR13 rows do not trip it.
        QVERIFY(!c.contains("TMR1,") && !c.contains("SysTick->") && !c.contains("ticks_count_us"));
        QVERIFY(!c.contains("[#") && !c.contains("[/#"));
        QVERIFY(run.SystemH().contains("void fb_timebase_handler(void);") && !run.SystemH().contains("fb_delay_us"));
        QVERIFY(run.Main().contains("  fb_timebase_init();\n"));
        // Only the chosen source's handler section stays, inside its handler.
        const QString isr = run.Int();
        const int at = isr.indexOf("void " + handler + "(void)");
        // Must hold before the next search, because a start position of -1 would make indexOf
        // count from the end of the text.
        QVERIFY(at > 0);
        QVERIFY(isr.indexOf("  fb_timebase_handler();\n", at) > at);
        // Together with the search above, a count of one rules out a call left in an earlier
        // handler.
        QCOMPARE(isr.count("fb_timebase_handler();"), 1);
        QVERIFY(isr.contains("#include \"fb_system.h\"\n") && !isr.contains(handlerSection));
    }

    // Polling reads the counter register directly, so the code must know the counting direction:
    // SysTick counts down, the timers are set to count up. The microsecond delay is offered in
    // this mode and is absent from the header in the timer interrupt test.
    void systickPollingWithUndividedClock()
    {
        SystemRun run(CHIP_C536E);
        QVERIFY(run.Run(timeBase("SysTick", "Polling"), ClockWith(CHIP_C536E, 1, 2, 2)));
        const QString c = run.SystemC();
        QVERIFY(c.contains("  frequency = crm_clocks.ahb_freq;\n"));
        QVERIFY(c.contains("systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV);"));
        QVERIFY(c.contains("#define TIMEBASE_COUNT_VALUE             (SysTick->VAL)\n"));
        QVERIFY(c.contains("/* systick counts down */") && !c.contains("counts up") && !c.contains("tmr_"));
        QVERIFY(!c.contains("timebase_ticks"));
        QVERIFY(run.SystemH().contains("void fb_delay_us(uint32_t nus);") && !run.SystemH().contains("fb_timebase_handler"));
        // Polling needs no interrupt: the interrupt source keeps no time-base call.
        QVERIFY(!run.Int().contains("fb_timebase_handler") && !run.Int().contains("fb_system.h"));
    }

    // The port is given in lower case and must come out as USART2 in the code. The stdio include
    // has a fixed place in the header, before the __WEAK block.
    void printfPort()
    {
        SystemRun run(CHIP_C512);
        Values values = timeBase("NONE", "Interrupt");
        values.insert("UART_Printf", "usart2");
        QVERIFY(run.Run(values, ClockView::DefaultOf(CHIP_C512)));
        QVERIFY(run.SystemC().contains("  usart_data_transmit(USART2, (uint16_t)ch);\n") && !run.SystemC().contains("USART1"));
        QVERIFY(run.SystemH().contains("#include \"vn48_firmware.h\"\n#include <stdio.h>\n#ifndef __WEAK"));
    }

    void headerRegionOfAnOldFileSurvives()
    {
        SystemRun run(CHIP_C536E);
        QVERIFY(run.Run(timeBase("SysTick", "Interrupt"), ClockView::DefaultOf(CHIP_C536E)));
        // Each piece is chosen to break a careless copy: a non-ASCII Latin-1 byte, "\1", which a
        // regular expression replacement would expand, "$0", and a line of nothing but white
        // space.
        const QString mine = QString::fromLatin1("/* mine: r\xe9glage \\1 $0 */\n  \t\n");
        QString old = run.SystemC();
        old.replace("/* add user code end Header */", mine + "/* add user code end Header */");
        QVERIFY(WriteLatin1File(run.src + "/fb_system.c", old));
        // The first run has already settled its tags in main.c and the interrupt source, so both
        // are put back to their template state before the second run.
        run.WriteEarlierFiles();
        // Source and mode both change, so the check for TMR3 below proves that the file was
        // generated anew around the kept region and not just left alone.
        QVERIFY(run.Run(timeBase("TMR3", "Polling"), ClockView::DefaultOf(CHIP_C536E)));
        const QString now = run.SystemC();
        QVERIFY(now.contains(mine + "/* add user code end Header */"));
        QVERIFY(now.contains("tmr_counter_value_get(TMR3)"));
    }

    // Both sections are ones the settings of this test, SysTick with interrupt, do not use. A
    // missing section must still fail the run, even where it would only have been dropped.
    void failingStepsWriteNothingMore_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cut");
        QTest::newRow("fb_system.c clock section") << "fb_system.c" << "[#apb2tmr_timebase_clock]";
        QTest::newRow("fb_system.h polling block") << "fb_system.h" << "[#timebase_init_loop]";
    }
    void failingStepsWriteNothingMore()
    {
        QFETCH(QString, file);
        QFETCH(QString, cut);
        // A template folder with one section missing.
        QTemporaryDir root;
        const QString family = GetFamilyName(CHIP_C512);
        QDir(root.path()).mkpath(family);
        // Both files are copied so that the cut tag is the only difference from a complete
        // template folder. Only the opening tag is removed; the rest of the section stays.
        for (const char *name : {"fb_system.c", "fb_system.h"}) {
            QString text = ShippedTemplates::Read(CHIP_C512, name);
            if (file == name)
                text.remove(cut);
            QVERIFY(WriteLatin1File(root.path() + "/" + family + "/" + name, text));
        }
        SystemRun run(CHIP_C512);
        const QString mainBefore = run.Main();
        // Needs a name of its own here, since the emitter keeps the pointer over several
        // statements and a temporary would be gone by the time of the call.
        const ClockView clock = ClockView::DefaultOf(CHIP_C512);
        GenerateCode_SYSTEM system(CHIP_C512, "SYSTEM");
        system.SetEnabled(true);
        system.SetParamList(Params(timeBase("SysTick", "Interrupt")));
        system.SetPLLConfig(&clock);
        system.SetTemplateRoot(root.path());
        QVERIFY(!system.EmitSystemFunction(run.inc, run.src));
        // Nothing is written: no raw template is left behind, main.c is not reached, and the
        // failure names the file.
        QVERIFY(!QFileInfo::exists(run.src + "/fb_system.c"));
        QVERIFY(!QFileInfo::exists(run.inc + "/fb_system.h"));
        QCOMPARE(run.Main(), mainBefore);
        QCOMPARE(system.FailedStep(), file);
    }

    // The header cannot be written, so the run must fail without leaving an fb_system.c that has
    // no header to go with it.
    void unwritableIncludeFolderWritesNoSystemFile()
    {
        SystemRun run(CHIP_C536E);
        QVERIFY(QDir(run.inc).mkdir("fb_system.h"));   // a folder where the header would go
        QVERIFY(!run.Run(timeBase("SysTick", "Interrupt"), ClockView::DefaultOf(CHIP_C536E)));
        QVERIFY(!QFile::exists(run.src + "/fb_system.c"));
    }

    void generatorRunsThePageNamedSystem()
    {
        SystemRun run(CHIP_C512);
        GenerateCode_All gen(CHIP_C512);
        const ClockView clock = ClockView::DefaultOf(CHIP_C512);
        gen.SetPLLConfig(&clock);
        QVERIFY(gen.GenerateSystemFiles(run.inc, run.src));   // no SYSTEM page: nothing done
        // With no SYSTEM page the tags stay untouched, unlike a page that is present but off,
        // whose sections are removed.
        QVERIFY(run.Main().contains("[#config timebase]"));
        gen.SetIPList({Page("SYSTEM", "SYSTEM", true, Params(timeBase("TMR2", "Interrupt")))});
        QVERIFY(gen.GenerateSystemFiles(run.inc, run.src));
        QVERIFY(run.SystemC().contains("tmr_cnt_dir_set(TMR2, TMR_COUNT_UP);"));
    }

    void middlewareCopies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("pages");   // "<name>=<used>"
        QTest::addColumn<QStringList>("written");
        const QStringList lwip = {"src/ethernetif.c", "inc/ethernetif.h", "inc/lwipopts.h", "src/fb_lwip.c",
                                  "inc/fb_lwip.h", "src/sys_arch.c", "inc/sys_arch.h"};
        const QStringList usb = {"inc/usb_conf.h", "inc/usb_app.h", "src/usb_app.c"};
        QTest::newRow("lwIP page without a mode") << int(CHIP_C536E) << QStringList{"LWIP=0"}
                                                  << QStringList{};
        // Two records share the name LWIP and only the second is used; one used record is enough
        // to have the files written.
        QTest::newRow("lwIP used") << int(CHIP_C536E)
                                   << QStringList{"LWIP=0", "LWIP=1"}
                                   << lwip;
        // Device and host together still give a single set of three application files.
        QTest::newRow("USB device and host") << int(CHIP_C512)
                                             << QStringList{"USB_DEVICE=1", "USB_HOST=1"}
                                             << usb;
    }
    void middlewareCopies()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, written);
        SystemRun run(kind);
        GenerateCode_All gen(kind);
        QList<IpPageRecord> records;
        // "LWIP=1" splits into the page name "LWIP" and the used flag true; any ending other than
        // "=1" means unused.
        for (const QString &page : pages)
            records << Page(page.section('=', 0, 0), "MID", page.endsWith("=1"));
        gen.SetMidList(records);
        // Both writers run for every row, so each row also shows that the writer it is not about
        // adds no file.
        QVERIFY(gen.WriteLwipFiles(run.inc, run.src));
        QVERIFY(gen.WriteUsbAppFiles(run.inc, run.src));
        QStringList found;
        for (const char *sub : {"inc", "src"}) {
            for (const QString &name : QDir(run.dir.filePath(sub)).entryList(QDir::Files))
                found << QString(sub) + "/" + name;
        }
        // The two seeded files are not middleware copies and would otherwise show up as
        // unexpected.
        found.removeAll("src/main.c");
        found.removeAll("src/" + run.IntFile());
        QStringList expected = written;
        expected.sort();
        found.sort();
        QCOMPARE(found, expected);
        // The copies compile as they stand; the lwIP copies once the lwIP step has finished them
        // (compiled against the stack's headers in its own tests), those with sections the USB run
        // settles after it (TestUsbOtgEmitter).
        for (const QString &file : written) {
            // Only .c files are compiled. The presence of lwipopts.h marks the lwIP row and skips
            // all its sources, and a remaining "[#" marks a file that still has sections to
            // settle.
            if (!file.endsWith(".c") || written.contains("inc/lwipopts.h")
                || readFile(run.dir.filePath(file)).contains("[#"))
                continue;
            QList<QPair<QString, QString>> headers;
            for (const QString &h : written) {
                if (h.endsWith(".h"))
                    headers << qMakePair(h.mid(4), readFile(run.dir.filePath(h)));
            }
            const auto result = FirmwareCompile::CompileC(readFile(run.dir.filePath(file)), headers);
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
    }

    void interruptSourceCompilesAfterThePass()
    {
        for (int kind : {CHIP_C512, CHIP_C536E}) {
            SystemRun run(kind);
            // The system pass has to come before the keep-all step below, so that the time-base
            // sections of the sources not chosen are already gone and are not kept with the rest.
            QVERIFY(run.Run(timeBase("TMR2", "Interrupt"), ClockView::DefaultOf(kind)));
            // Every handler kept, as the interrupt writer does for enabled interrupts.
            QString isr = run.Int();
            SettleLeftoverSections(isr, [](const QString &) {
                LeftoverChoice keep;
                keep.keep = true;
                return keep;
            });
            // Confirms that the handlers really were kept; with every section dropped the compile
            // below would prove little.
            QVERIFY(isr.contains("TMR2_GLOBAL_IRQHandler"));
            const QString header = GetFamilyName(kind).toLower() + "_int.h";
            QString isrHeader = ShippedTemplates::Read(kind, "_int.h");
            ShippedTemplates::DropUnsettledSections(isrHeader);
            // The device-only USB core's handler calls into the USB application.
            QString usbApp = ShippedTemplates::Read(kind, "usb_app.h");
            SettleLeftoverSections(usbApp, [](const QString &) {
                LeftoverChoice keep;
                keep.keep = true;
                return keep;
            });
            // The MAC family's lwIP includes: the stack's headers with the options as copied.
            QList<QPair<QString, QString>> lwipHeaders;
            QStringList lwipInclude;
            if (kind == CHIP_C536E) {
                QString options = ShippedTemplates::Read(kind, "lwipopts.h");
                ShippedTemplates::DropUnsettledSections(options);
                lwipHeaders = {{"lwipopts.h", options},
                               {"fb_lwip.h", ShippedTemplates::Read(kind, "fb_lwip.h")},
                               {"ethernetif.h", ShippedTemplates::Read(kind, "ethernetif.h")}};
                // The build defines this path. The stack's own headers are found there, while the
                // generated and template headers are passed in as text.
                lwipInclude << QStringLiteral(FORGE_LWIP_INCLUDE_DIR);
            }
            const auto result = FirmwareCompile::CompileC(
                isr, QList<QPair<QString, QString>>{{header, isrHeader}, {"fb_system.h", run.SystemH()}, {"usb_app.h", usbApp}}
                         + ShippedTemplates::FreeRtosHeaders(kind) + lwipHeaders, lwipInclude);
            QVERIFY2(result.ok, qPrintable(result.output));
        }
    }

    // Four families with three combinations each give twelve rows, covering both modes, SysTick
    // and timer sources.
    void filledFilesCompile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mode");
        for (int kind : {CHIP_C512, CHIP_C697, CHIP_C536E, CHIP_V536E}) {
            QTest::newRow(qPrintable(GetFamilyName(kind) + " SysTick interrupt")) << kind << "SysTick" << "Interrupt";
            QTest::newRow(qPrintable(GetFamilyName(kind) + " TMR3 polling")) << kind << "TMR3" << "Polling";
            QTest::newRow(qPrintable(GetFamilyName(kind) + " TMR1 interrupt")) << kind << "TMR1" << "Interrupt";
        }
    }
    void filledFilesCompile()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(QString, mode);
        SystemRun run(kind);
        Values values = timeBase(source, mode);
        // Printf and the SysTick interrupt are switched on as well, so that their code is compiled
        // along with the time base.
        values.insert("UART_Printf", "USART3");
        values.insert("SysTick_Interrupt", "TRUE");
        QVERIFY(run.Run(values, ClockView::DefaultOf(kind)));
        const QString c = run.SystemC();
        QVERIFY(!c.contains("[#") && !run.SystemH().contains("[#"));
        // The added function calls into each emitted feature, so the compile also needs the
        // header's prototypes and its stdio include.
        const auto result = FirmwareCompile::CompileC(
            c + "\nvoid use(void)\n{\n  fb_timebase_init();\n  fb_delay_ms(10);\n  systick_interrupt_config(1000);\n"
                "  printf(\"x\");\n}\n",
            {{"fb_system.h", run.SystemH()}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

// The moc include after this line must stay, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
FORGE_TEST_CLASS(TestSystemEmitter)
#include "tst_SystemEmitter.moc"
