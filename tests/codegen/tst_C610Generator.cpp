// The C610 generator on designs of a shipped device: the files it writes, its peripheral clocks,
// module defines and driver modules, the removal of instances a design lacks, split mode, and the
// family's USART, timer, converter and DMA forms.

#include "CodegenFixtures.h"
#include "ShippedRun.h"
#include "../firmware/FirmwareCompile.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GeneratorProfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ShippedRun;

namespace {

// Series and device go together into each load and run. The two paths below are relative to the
// output folder and written with forward slashes, as they are the keys of a run's file map.
const QString kSeries = QStringLiteral("VN48C610");
const QString kDevice = QStringLiteral("VN48C610VCT7");
const QString kSource = QStringLiteral("src/vn48c610_fb_config.c");
const QString kHeader = QStringLiteral("inc/vn48c610_fb_config.h");

// A DMA1 request of the design in use on a channel, with the settings the DMA page gives it.
bool UseRequest(Design &d, const QString &name, int channel)
{
    // Channel 4 becomes "DMA1_Channel4". The result is handed back so that the caller can check it
    // with QVERIFY; a request that was not accepted would otherwise show up only as a puzzling
    // text mismatch.
    return d.UseRequest(name, QStringLiteral("DMA1_Channel%1").arg(channel));
}

// Gives a test a design that lacks certain instances altogether, which is a different case from a
// page that is present but off. Names that match no page are ignored.
void DropPages(Design &d, const QStringList &instances)
{
    // Backwards, so that a removal shifts only entries already visited and the page after a
    // removed one is not skipped.
    for (int i = d.pages.size() - 1; i >= 0; --i)
        if (instances.contains(d.pages.at(i).InstanceName))
            d.pages.removeAt(i);
}

// name=value settings of a page, "Page.Name=value".
void Apply(Design &d, const QStringList &settings)
{
    // A setting is split at its first equals sign and its key at the first dot; the rest of the
    // text is the value. "USART1.HwFlowCtl232=" therefore sets an empty value, which several rows
    // use to mean "not chosen".
    for (const QString &s : settings) {
        const QString key = s.section('=', 0, 0);
        // Taking everything from field 1 on keeps later equals signs.
        // "TMR14.InputFilter_STI_1==InputFilter_CH1" gives page TMR14, name InputFilter_STI_1 and
        // value "=InputFilter_CH1", whose leading sign marks a reference to another parameter.
        d.SetParam(key.section('.', 0, 0), key.section('.', 1), s.section('=', 1));
    }
}

// Gives QVERIFY2 the place where a run stopped, so that a failing test names the file and the
// step.
QString Failure(const Run &run)
{
    return run.failure.file + ": " + run.failure.step;
}

} // namespace

// Most tests build a design in a lambda, generate into a temporary folder of their own and search
// the text of one function. Their rows usually carry a list of texts that must be present and one
// of texts that must be absent. The two profile tests read ProfileC610() without a design. Where a
// test needs what a run does not return, such as the driver or path lists, it loads a design and
// fills a generator itself.
class TestC610Generator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    // Runs once before the first test; the directory stays in the member until cleanupTestCase,
    // because the tests depend on it.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // ProfileProblems returns one text for each mismatch, so an empty list is the pass, and a
    // failure prints them all, one to a line.
    void profileHoldsWhatTheRegistriesHold()
    {
        QVERIFY2(ProfileProblems(ProfileC610()).isEmpty(), qPrintable(ProfileProblems(ProfileC610()).join("\n")));
    }

    // What each fill step hands its emitter: the comparator and the real-time clock take the clock
    // and no DMA list, the system configuration only its enabled flag.
    void stepsHandTheirEmittersWhatTheyNeed_data()
    {
        // The second column is a bit mask. Qt Test checks that a streamed value has exactly the
        // column's type, which is why the combined flags are cast to unsigned, while the variable
        // nvic already has that type.
        QTest::addColumn<QString>("step");
        QTest::addColumn<unsigned>("lists");
        // The set for steps that need interrupts but no DMA list. The CMP and ERTC rows add the
        // clock to it; the PWC row uses it as it is.
        const unsigned nvic = HandEnabled | HandParams | HandPins | HandTable | HandNvic;
        // HandClock is added to kAllLists explicitly; the converter's step needs the clock beside
        // its lists, while the other rows with kAllLists go without it.
        QTest::newRow("ADC1") << "GenerateAdc1Function" << unsigned(kAllLists | HandClock);
        QTest::newRow("CMP") << "GenerateCmp1Function" << unsigned(nvic | HandClock);
        QTest::newRow("ERTC") << "GenerateErtcFunction" << unsigned(nvic | HandClock);
        QTest::newRow("SCFG") << "GenerateScfgFunction" << unsigned(HandEnabled);
        QTest::newRow("SCFG removed") << "RemoveScfgFunction" << unsigned(HandEnabled);
        QTest::newRow("I2C") << "GenerateI2c1I2c2Function" << unsigned(kAllLists);
        QTest::newRow("I2S") << "GenerateI2s1I2s2Function" << unsigned(kAllLists);
        QTest::newRow("SPI") << "GenerateSpi1Spi2Function" << unsigned(kAllLists);
        QTest::newRow("TMR1") << "GenerateTmr1Function" << unsigned(kAllLists);
        QTest::newRow("TMR3") << "GenerateTmr3Function" << unsigned(kAllLists);
        QTest::newRow("TMR6") << "GenerateTmr6Function" << unsigned(kAllLists);
        QTest::newRow("TMR14") << "GenerateTmr14Function" << unsigned(kAllLists);
        QTest::newRow("TMR15") << "GenerateTmr15Function" << unsigned(kAllLists);
        QTest::newRow("TMR16/TMR17") << "GenerateTmr16Tmr17Function" << unsigned(kAllLists);
        QTest::newRow("USART") << "GenerateUsart1Usart2Function" << unsigned(kAllLists);
        QTest::newRow("PWC") << "GeneratePwcFunctionNoPolarity" << nvic;
        // The set above without the interrupt list, so it is spelled out instead of built from
        // nvic.
        QTest::newRow("IRTMR") << "GenerateIrtmrFunction" << unsigned(HandEnabled | HandParams | HandPins | HandTable);
        QTest::newRow("WDT") << "GenerateWdtFunction" << unsigned(kAllLists);
        QTest::newRow("CRC") << "GenerateCrcFunction" << unsigned(kAllLists);
        QTest::newRow("EXINT") << "GenerateExintFunction" << unsigned(kAllLists);
        QTest::newRow("WWDT") << "GenerateWwdtFunction" << unsigned(kAllLists);
    }
    // Checks that the step exists before reading its lists, so a renamed step is reported as
    // missing and not as a wrong mask. The masks must be equal: a list too many fails like one too
    // few.
    void stepsHandTheirEmittersWhatTheyNeed()
    {
        QFETCH(QString, step);
        QFETCH(unsigned, lists);
        QVERIFY(ProfileC610().steps.contains(step));
        QCOMPARE(ProfileC610().steps[step].lists, lists);
    }

    // The family's files beside main.c and the SYSTEM files; a second run changes no byte.
    void writesTheFamilyFiles()
    {
        QTemporaryDir out;
        // Kept in a variable because both runs must start from the same design. The loop at its
        // end assigns the flag to every interrupt entry, so just TMR1_OVF_TMR10_IRQn is on and
        // whatever else was enabled is switched off.
        const auto recipe = [](Design &d) {
            Enable(d, {"SYSTEM", "USART1", "TMR3"});
            d.AddPin("PC13", "GPIO_Output", "LED");
            d.SetParam("SYSTEM", "Time_Base", "TMR1");
            d.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
            d.SetParam("TMR3", "Channel1Mode", "OUTPUT");
            // The window enables the time base's interrupt with the source.
            for (NVICInterruptInfo *entry : d.model.m_nvicInterrupts)
                entry->enabled = entry->irqName == "TMR1_OVF_TMR10_IRQn";
        };
        const Run run = Generate(out.path(), kSeries, kDevice, recipe);
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        for (const QString &file : {"src/vn48c610_fb_config.c", "inc/vn48c610_fb_config.h", "inc/vn48c610_int.h",
                                    "src/vn48c610_int.c", "inc/vn48c610_conf.h", "src/main.c", "src/fb_system.c",
                                    "inc/fb_system.h"})
            QVERIFY2(run.files.contains(file), qPrintable(file));
        // TMR1 counts the time base in the handler of the series' name.
        QVERIFY(run.Text("src/fb_system.c").contains("TMR1"));
        // Cuts out one handler: the text after its signature, up to the first closing brace that
        // stands alone on a line. A call of fb_timebase_handler in some other handler would not
        // count.
        const QString handler = run.Text("src/vn48c610_int.c").section("void TMR1_OVF_TMR10_IRQHandler(void)", 1).section("\n}\n", 0, 0);
        QVERIFY2(handler.contains("fb_timebase_handler();"), qPrintable(handler));
        for (const QString &name : run.files.keys())
            QVERIFY2(!run.files.value(name).contains("[#"), qPrintable(name));
        // Generates into the same folder, so the second run meets the files the first one left.
        // Comparing the maps covers the set of names as well as each content.
        const Run again = Generate(out.path(), kSeries, kDevice, recipe);
        QVERIFY(again.ok);
        QCOMPARE(again.files, run.files);
    }

    // Each clock row by its own condition; the SCFG clock also serves a DMA channel's remap.
    void periphClocksFollowTheDesign_data()
    {
        // The clocks column lists the expected arguments in the order they are written. An empty
        // request means that no DMA channel is used.
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("clocks");
        QTest::newRow("nothing used") << QStringList() << QStringList() << QString() << QStringList();
        QTest::newRow("a DMA request brings scfg")
            << QStringList() << QStringList() << "USART1_TX"
            << QStringList{"CRM_DMA1_PERIPH_CLOCK", "CRM_SCFG_PERIPH_CLOCK"};
        // The USART1 page stays off; choosing it for printf is by itself enough to bring its
        // clock. SysTick is the time base here, so no timer clock may join it.
        QTest::newRow("printf on a disabled USART1")
            << QStringList{"SYSTEM"} << QStringList{"SYSTEM.UART_Printf=USART1", "SYSTEM.Time_Base=SysTick"} << QString()
            << QStringList{"CRM_USART1_PERIPH_CLOCK"};
        // The same idea for a timer: TMR14's clock comes from its use as the time base, although
        // its page is not enabled.
        QTest::newRow("TMR14 time base, page off")
            << QStringList{"SYSTEM"} << QStringList{"SYSTEM.Time_Base=TMR14", "SYSTEM.Delay_Mode=Interrupt"} << QString()
            << QStringList{"CRM_TMR14_PERIPH_CLOCK"};
        QTest::newRow("window watchdog") << QStringList{"WWDT"} << QStringList() << QString()
                                         << QStringList{"CRM_WWDT_PERIPH_CLOCK"};
    }
    // Reads the clocks back out of the generated function and compares them as a list, so a
    // duplicate, an extra clock or another order fails too.
    void periphClocksFollowTheDesign()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, settings);
        QFETCH(QString, request);
        QFETCH(QStringList, clocks);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, enabled);
            Apply(d, settings);
            if (!request.isEmpty())
                QVERIFY(UseRequest(d, request, 1));
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_periph_clock_config");
        QStringList written;
        // From "crm_periph_clock_enable(CRM_WWDT_PERIPH_CLOCK, TRUE);" the text after the bracket
        // and before the comma is kept, which leaves CRM_WWDT_PERIPH_CLOCK. An empty body splits
        // into one empty line that does not match, so the list stays empty.
        for (const QString &line : body.split('\n'))
            if (line.contains("crm_periph_clock_enable("))
                written << line.section('(', 1).section(',', 0, 0);
        QCOMPARE(written, clocks);
        // With no clock to enable, the function must vanish as a whole: no declaration in the
        // header and no call in main.c.
        const bool any = !clocks.isEmpty();
        QCOMPARE(run.Text(kHeader).contains("fb_periph_clock_config"), any);
        QCOMPARE(run.Text("src/main.c").contains("fb_periph_clock_config();"), any);
    }

    // The module header and the driver list share their conditions; crm, pwc, flash and misc stay.
    void modulesAndDriversFollowTheDesign_data()
    {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("used");
        // The four modules each row expects whatever the design holds. In the other rows they
        // stand among the rest, because the comparison follows the order of the full driver list.
        const QStringList always = {"crm", "pwc", "flash", "misc"};
        QTest::newRow("nothing used") << QStringList() << QStringList() << QString() << always;
        QTest::newRow("a DMA request keeps dma and scfg")
            << QStringList() << QStringList() << "USART1_TX"
            << QStringList{"crm", "pwc", "dma", "flash", "misc", "scfg"};
        QTest::newRow("TMR16 time base keeps tmr")
            << QStringList{"SYSTEM"} << QStringList{"SYSTEM.Time_Base=TMR16", "SYSTEM.Delay_Mode=Interrupt"}
            << QString() << QStringList{"crm", "tmr", "pwc", "flash", "misc"};
        // A parameter is set on CMP1 while its page stays off: the enabled flag decides, not the
        // presence of settings.
        QTest::newRow("a disabled comparator keeps neither cmp nor exint")
            << QStringList() << QStringList{"CMP1.Mode=x"} << QString() << always;
    }
    // Loads the design itself because it needs the generator object: first for the two driver
    // lists, then to write the files whose module header must agree with those lists.
    void modulesAndDriversFollowTheDesign()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, settings);
        QFETCH(QString, request);
        QFETCH(QStringList, used);
        Design d;
        QVERIFY(d.Load(kSeries, kDevice));
        Enable(d, enabled);
        Apply(d, settings);
        if (!request.isEmpty())
            QVERIFY(UseRequest(d, request, 1));
        const std::unique_ptr<GenerateCode_All> g(CreateFamilyGenerator(d.kind));
        d.Fill(*g);
        QStringList prefixed;
        for (const QString &module : used)
            prefixed << "vn48c610_" + module;
        QCOMPARE(g->GetUsedDriverFileList(), prefixed);
        // The full list does not depend on the design, so it is the same for each row; it also
        // drives the loop over the defines below.
        QStringList all;
        for (const QString &module : {"crm", "cmp", "tmr", "ertc", "gpio", "i2c", "usart", "pwc", "adc", "spi", "dma",
                                      "debug", "flash", "crc", "wwdt", "wdt", "exint", "misc", "scfg"})
            all << "vn48c610_" + QString(module);
        QCOMPARE(g->GetDriverFileList(), all);

        QTemporaryDir out;
        g->SetAddNecessaryFileFlag(true);
        QVERIFY2(g->Generate(out.path()), qPrintable(g->Failure().file + ": " + g->Failure().step));
        const QString conf = QString::fromLatin1(Fixtures::FilesBelow(out.path()).value("inc/vn48c610_conf.h"));
        for (const QString &module : all) {
            // Drops the nine characters of "vn48c610_": "vn48c610_usart" becomes USART, the name
            // used in the define.
            const QString name = module.mid(9).toUpper();
            // These four drivers stay in every design, so there is no used or unused state to
            // compare with a define.
            if (QStringList{"CRM", "PWC", "FLASH", "MISC"}.contains(name))
                continue;
            QCOMPARE(conf.contains("\n#define " + name + "_MODULE_ENABLED"), used.contains(name.toLower()));
        }
        // Also guards the loop above: a missing header reads as empty text, which would pass as
        // "no define present" when nothing is used. The commented form has to be there.
        if (!used.contains("tmr"))
            QVERIFY(conf.contains("/*#define TMR_MODULE_ENABLED-"));
    }

    // A device without SCFG, I2S2 and SPI2 pages keeps no block of theirs in any file, split or not.
    void absentInstancesLeaveNoBlock_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("one source") << false;
        QTest::newRow("split") << true;
    }
    // Searches every written file, not just the source, since a block left behind could be a
    // definition, a declaration or a call. The contents are bytes, hence the Latin-1 conversion.
    void absentInstancesLeaveNoBlock()
    {
        QFETCH(bool, split);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            DropPages(d, {"SCFG", "I2S2", "SPI2"});
            Enable(d, {"USART2"});
        }, [&](GenerateCode_All &g) { g.SetCodeSplitIP(split); });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        for (auto it = run.files.constBegin(); it != run.files.constEnd(); ++it)
            for (const QString &function : {"fb_scfg_init", "fb_i2s2_init", "fb_spi2_init"})
                QVERIFY2(!it.value().contains(function.toLatin1()), qPrintable(it.key() + ": " + function));
        // Shows that the run did write functions: USART2 has to be there, in the group file when
        // split and in the common source otherwise.
        QVERIFY(run.Text(split ? "src/fb_usart.c" : kSource).contains("void fb_usart2_init(void)"));
    }

    // The closing step needs the block it removes: a template without "[#spi2 function]" stops the
    // source pass, naming the file and the step, and nothing of the run's later files is written.
    void aTemplateLackingAnAbsentBlockFails()
    {
        QTemporaryDir root;
        bool cut = false;
        // The callback gets each file's text by reference while the folder is copied, so the edit
        // lands in the copy and the shipped templates stay as they are.
        QVERIFY(Fixtures::CopyTemplateFolder(CHIP_C610, root.path(), [&](const QString &file, QString &text) {
            if (file != "vn48c610_fb_config.c")
                return;
            const int start = text.indexOf("[#spi2 function]");
            const QString close = "[/#spi2 function]\n";
            const int end = text.indexOf(close);
            // Cuts only if both tags are found in the right order. The length takes in the closing
            // tag and its line end: with start 100 and end 300, 300 + 18 - 100 = 218 characters
            // go.
            if (start >= 0 && end > start) {
                text.remove(start, end + close.size() - start);
                cut = true;
            }
        }));
        // If the tags were spelled otherwise, nothing would be cut and the run below would not be
        // testing a damaged template. This stops the test with the real cause.
        QVERIFY(cut);
        QTemporaryDir out;
        // Dropping the SPI2 page is what makes the generator look for the block to remove; the
        // second lambda points it at the edited copy.
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) { DropPages(d, {"SPI2"}); },
                                 [&](GenerateCode_All &g) { g.SetTemplateRoot(root.path()); });
        QVERIFY(!run.ok);
        // The failure names the template file itself, without the "src/" of the output path.
        QCOMPARE(run.failure.file, QString("vn48c610_fb_config.c"));
        QVERIFY2(run.failure.step.contains("SPI2"), qPrintable(run.failure.step));
        QVERIFY(!run.files.contains(kSource));
        QVERIFY(!run.files.contains("src/main.c"));
    }

    // The comparator's one function, fb_cmp_init: blanking, glitch filter and EXINT line by the page;
    // its output pin filled, the inputs without a pin gone; main.c and the header follow the page.
    void comparatorFillsItsFunction_data()
    {
        // In the second row the pulse counts 3 and 5 differ, so cmp_filter_config(3, 5, TRUE) also
        // proves the order: high count first, low count second.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("defaults") << QStringList()
                                  << QStringList{"cmp_init(CMP1_SELECTION, &cmp_init_struct);",
                                                 "gpio_init_struct.gpio_pins = GPIO_PINS_6;", "cmp_scal_brg_config("}
                                  << QStringList{"cmp_blanking_config", "cmp_filter_config", "exint_init_type",
                                                 "exint_init(", "configure the CMP1_INP0 pin", "cmp_input_shift_enable",
                                                 "cmp_write_protect_enable"};
        QTest::newRow("blanking, filter, interrupt")
            << QStringList{"CMP1.BlankSource=CMP_BLANKING_TMR3_CH3", "CMP1.GlitchFilter=ENABLE", "CMP1.HighPulseCount=3",
                           "CMP1.LowPulseCount=5", "CMP1.Interrupt=ENABLE",
                           "CMP1.TriggerPolarity=EXINT_TRIGGER_FALLING_EDGE", "CMP1.WriteProtect=ENABLE"}
            << QStringList{"cmp_blanking_config(CMP_BLANKING_TMR3_CH3);", "cmp_filter_config(3, 5, TRUE);",
                           "exint_init_type exint_init_struct;",
                           "exint_init_struct.line_polarity = EXINT_TRIGGER_FALLING_EDGE;",
                           "cmp_write_protect_enable(CMP1_SELECTION);"}
            << QStringList{"CMP_BLANKING_NONE"};
    }
    // Works on CMP1 with an output pin on PA6, which explains GPIO_PINS_6 in the first row. The
    // input pins are left out, so their blocks must go.
    void comparatorFillsItsFunction()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, {"CMP1"});
            Apply(d, settings);
            d.AddPin("PA6", "CMP1_OUT");
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_cmp_init");
        QVERIFY(!body.isEmpty());
        for (const QString &line : present)
            QVERIFY2(body.contains(line), qPrintable(line));
        for (const QString &line : absent)
            QVERIFY2(!body.contains(line), qPrintable(line));
        QVERIFY(!run.Text(kSource).contains("[#"));
        QVERIFY(run.Text(kHeader).contains("void fb_cmp_init(void);"));
        QVERIFY(run.Text("src/main.c").contains("fb_cmp_init();"));
        // The define is put in front of the source so that it is in force before the first
        // include. Compiling catches what a text search cannot, such as a structure used after its
        // declaration was removed.
        const FirmwareCompile::Result compiled =
            FirmwareCompile::CompileC("#define VN48_CRM_PLL_MODE\n" + run.Text(kSource), {{"vn48c610_fb_config.h", run.Text(kHeader)},
                                                          {"vn48c610_conf.h", run.Text("inc/vn48c610_conf.h")}});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }

    // Split mode: two timers of one group share a file pair in page order; no group file includes
    // the system header; main.c includes the group headers.
    void splitGroupsShareAFilePair()
    {
        // TMR1 and TMR3 belong to the group tmr, so both land in src/fb_tmr.c with one shared
        // header.
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            Enable(d, {"TMR1", "TMR3", "USART1"});
            d.SetParam("TMR3", "Channel1Mode", "OUTPUT");
        }, [](GenerateCode_All &g) { g.SetCodeSplitIP(true); });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString tmr = run.Text("src/fb_tmr.c");
        // Tested before the order: indexOf gives -1 for a missing function, and -1 would count as
        // "before" TMR3 in the next line.
        QVERIFY(tmr.indexOf("void fb_tmr1_init(void)") >= 0);
        QVERIFY(tmr.indexOf("void fb_tmr1_init(void)") < tmr.indexOf("void fb_tmr3_init(void)"));
        QVERIFY(run.Text("inc/fb_tmr.h").contains("void fb_tmr3_init(void);"));
        // Looks at the group sources only; fb_system.c is left out because it has the same file
        // prefix without being a group file.
        for (auto it = run.files.constBegin(); it != run.files.constEnd(); ++it)
            if (it.key().startsWith("src/fb_") && it.key() != "src/fb_system.c")
                QVERIFY2(!it.value().contains("fb_system.h"), qPrintable(it.key()));
        QVERIFY(run.Text("src/main.c").contains("#include \"fb_tmr.h\""));
        // The function has moved, not been copied: the common source may not define TMR1 a second
        // time.
        QVERIFY(!run.Text(kSource).contains("fb_tmr1_init"));
    }

    // USART1: the flow-control line goes with its line ends when unset, and is written with one
    // blank line after it when set, as is the pin swap; printf buffering follows "UART_Printf".
    void usartSettings_data()
    {
        // The exact line ends are part of what is tested. Removing an optional line must take its
        // blank line along, or the generated function would slowly fill with gaps.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("no flow control, no swap")
            << QStringList{"USART1.HwFlowCtl232=", "USART1.PinsSwapping=FALSE", "USART1.UART_Printf=FALSE"}
            << QStringList{"  usart_parity_selection_config(USART1, "}
            << QStringList{"usart_hardware_flow_control_set", "usart_transmit_receive_pin_swap", "setvbuf"};
        // "\n\n  " after the flow-control line asks for one blank line and then an indented line.
        // The absent "\n\n\n" rules out two blank lines in a row anywhere in the function.
        QTest::newRow("flow control and swap")
            << QStringList{"USART1.HwFlowCtl232=USART_HARDWARE_FLOW_RTS_CTS", "USART1.PinsSwapping=TRUE",
                           "USART1.UART_Printf=TRUE"}
            << QStringList{"  usart_hardware_flow_control_set(USART1, USART_HARDWARE_FLOW_RTS_CTS);\n\n  ",
                           "  usart_transmit_receive_pin_swap(USART1, TRUE);\n\n", "setvbuf(stdout, NULL, _IONBF, 0);"}
            << QStringList{"\n\n\n"};
    }
    // Only a TX pin is added, so exactly one gpio_init call is expected; a second would mean that
    // the block of a pin not in the design was kept.
    void usartSettings()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, {"USART1"});
            d.AddPin("PA9", "USART1_TX");
            Apply(d, settings);
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_usart1_init");
        for (const QString &text : present)
            QVERIFY2(body.contains(text), qPrintable(text + "\n---\n" + body));
        for (const QString &text : absent)
            QVERIFY2(!body.contains(text), qPrintable(text + "\n---\n" + body));
        // Only TX has a pin: one pin set-up.
        QCOMPARE(body.count("gpio_init(GPIO"), 1);
    }

    // The timers of the family: which blocks stay for which settings.
    void timerBlocks_data()
    {
        // The timer column names both the page to enable and, in lower case, the function to read.
        // The request column is empty when no DMA channel is used.
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The remap is empty, so its call must go while the input set-up stays. The output
        // structure must go too, as the channel is an input.
        QTest::newRow("TMR14 input without remap")
            << "TMR14" << QStringList{"TMR14.Channel1Mode=INPUT", "TMR14.InputRemap_CH1="} << QString()
            << QStringList{"tmr_input_channel_init(TMR14, "} << QStringList{"tmr_iremap_config", "tmr_output_struct"};
        QTest::newRow("TMR14 input with remap")
            << "TMR14" << QStringList{"TMR14.Channel1Mode=INPUT", "TMR14.InputRemap_CH1=TMR14_ERTCCLK"} << QString()
            << QStringList{"tmr_iremap_config(TMR14, TMR14_ERTCCLK);"} << QStringList();
        QTest::newRow("TMR14 output keeps its blank line")
            << "TMR14" << QStringList{"TMR14.Channel1Mode=OUTPUT"} << QString()
            << QStringList{"  tmr_output_config_type tmr_output_struct;\n\n"}
            << QStringList{"tmr_input_channel_init", "tmr_iremap_config"};
        // The filter's value is a reference to InputFilter_CH1, which holds 7, so the code must
        // show the 7 and not the parameter's name.
        QTest::newRow("TMR14 STI filter by reference")
            << "TMR14"
            << QStringList{"TMR14.Channel1Mode=INPUT", "TMR14.InputSelection_Channel1=TMR_CC_CHANNEL_MAPPED_STI",
                           "TMR14.InputFilter_STI_1==InputFilter_CH1", "TMR14.InputFilter_CH1=7"}
            << QString() << QStringList{"tmr_input_struct.input_filter_value = 7;"} << QStringList();
        QTest::newRow("TMR15 without break")
            << "TMR15" << QStringList{"TMR15.Channel1Mode=OUTPUT", "TMR15.BreakState="} << QString()
            << QStringList{"tmr_output_struct"} << QStringList{"tmr_brkdt_struct", "tmr_brkdt_config"};
        // Only the CH3 request is in use, so one line for TMR_C3_DMA_REQUEST stays and the lines
        // for the overflow, trigger and other channels listed must go.
        QTest::newRow("TMR3 with the CH3 request")
            << "TMR3" << QStringList{"TMR3.Channel3Mode=OUTPUT"} << "TMR3_CH3"
            << QStringList{"tmr_dma_request_enable(TMR3, TMR_C3_DMA_REQUEST, TRUE);"}
            << QStringList{"TMR_OVERFLOW_DMA_REQUEST", "TMR_C1_DMA_REQUEST", "TMR_C4_DMA_REQUEST", "TMR_TRIGGER_DMA_REQUEST"};
        // No channel mode is set, yet hall mode needs both the input and the output structure. The
        // last text checks that the delay of 9 arrives as the final argument of a call.
        QTest::newRow("TMR1 hall mode, no channel")
            << "TMR1"
            << QStringList{"TMR1.Multi_Channels=XOR_HALL_Mode", "TMR1.IC1Polarity=TMR_INPUT_FALLING_EDGE",
                           "TMR1.IC1Filter=5", "TMR1.IC1InputDivider=TMR_CHANNEL_INPUT_DIV_2", "TMR1.HallDelay=9"}
            << QString()
            << QStringList{"tmr_input_config_type  tmr_input_struct;", "tmr_output_config_type tmr_output_struct;",
                           "TMR_INPUT_FALLING_EDGE", "TMR_CHANNEL_INPUT_DIV_2", ", 9);"}
            << QStringList();
        // In trigger mode the function must not start the counter itself. The row has no text to
        // find, so the non-empty check in the test keeps a missing function from passing.
        QTest::newRow("TMR3 triggered counter")
            << "TMR3" << QStringList{"TMR3.TMR_SubMode_Control=TMR_SUB_TRIGGER_MODE"} << QString() << QStringList()
            << QStringList{"tmr_counter_enable"};
    }
    // Applies the settings after the page is enabled, puts a request on channel 2 if there is one,
    // and compares within the timer's own function.
    void timerBlocks()
    {
        QFETCH(QString, timer);
        QFETCH(QStringList, settings);
        QFETCH(QString, request);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, {timer});
            Apply(d, settings);
            if (!request.isEmpty())
                QVERIFY(UseRequest(d, request, 2));
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_" + timer.toLower() + "_init");
        QVERIFY(!body.isEmpty());
        for (const QString &text : present)
            QVERIFY2(body.contains(text), qPrintable(text + "\n---\n" + body));
        for (const QString &text : absent)
            QVERIFY2(!body.contains(text), qPrintable(text + "\n---\n" + body));
    }

    // An STI filter naming an empty parameter stops the run at TMR14's step.
    void anEmptyFilterReferenceFails()
    {
        // The same settings as the row "TMR14 STI filter by reference", except that
        // InputFilter_CH1 is empty. There is no value to write, so the run has to fail and leave
        // no configuration source behind.
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            Enable(d, {"TMR14"});
            Apply(d, {"TMR14.Channel1Mode=INPUT", "TMR14.InputSelection_Channel1=TMR_CC_CHANNEL_MAPPED_STI",
                      "TMR14.InputFilter_STI_1==InputFilter_CH1", "TMR14.InputFilter_CH1="});
        });
        QVERIFY(!run.ok);
        QVERIFY2(run.failure.step.contains("TMR14"), qPrintable(run.failure.step));
        QVERIFY(!run.files.contains(kSource));
    }

    // TMR16 and TMR17 differ only in their names.
    void tmr16AndTmr17AreOneForm()
    {
        // Gives both timers identical settings, then renames one function to the other and expects
        // equal text, so a difference in any line shows.
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            Enable(d, {"TMR16", "TMR17"});
            for (const QString &t : {"TMR16", "TMR17"})
                Apply(d, {t + ".Channel1Mode=OUTPUT", t + ".BreakState=TRUE", t + ".RepetitionCounter=0"});
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString source = run.Text(kSource);
        QString tmr16 = FunctionBody(source, "fb_tmr16_init");
        // Checked before the comparison: if both functions were missing, two empty texts would be
        // equal and the test would pass.
        QVERIFY(tmr16.contains("tmr_brkdt_config(TMR16, "));
        // Both spellings are replaced, as the code holds TMR16 in arguments and tmr16 in function
        // names. replace changes the string in place, so the check above has to come first.
        QCOMPARE(tmr16.replace("TMR16", "TMR17").replace("tmr16", "tmr17"), FunctionBody(source, "fb_tmr17_init"));
    }

    // The converter: the ordinary block with its partition line, or none; the DMA mode by the
    // converter's request.
    void converterOrdinaryBlock_data()
    {
        // There is no row with a request while conversion is disabled; the request is tried only
        // on an enabled ordinary block.
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<bool>("request");
        QTest::newRow("disabled") << "DISABLE" << false;
        QTest::newRow("enabled") << "ENABLE" << false;
        QTest::newRow("enabled by DMA") << "ENABLE" << true;
    }
    void converterOrdinaryBlock()
    {
        QFETCH(QString, ordinary);
        QFETCH(bool, request);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, {"ADC1"});
            d.AddPin("PA0", "ADC1_IN0");
            // The partitioned mode is FALSE in each row. When the block stays, its line is still
            // written, with FALSE as the argument, and is not dropped.
            Apply(d, {"ADC1.EnableOrdinaryConversion=" + ordinary, "ADC1.OrdinaryPartitionedMode=FALSE"});
            if (request)
                QVERIFY(UseRequest(d, "ADC1", 1));
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_adc1_init");
        const bool on = ordinary == "ENABLE";
        // The two ordinary lines stand or fall together with the setting, while the DMA mode
        // follows the request alone: in the row "enabled" the block is there without it. The clock
        // divider is expected in all three.
        QCOMPARE(body.contains("adc_ordinary_part_mode_enable(ADC1, FALSE);"), on);
        QCOMPARE(body.contains("adc_ordinary_channel_set"), on);
        QCOMPARE(body.contains("adc_dma_mode_enable(ADC1, TRUE);"), request);
        QVERIFY(body.contains("crm_adc_clock_div_set("));
    }

    // main.c: a channel keeps the remap block of its own request only.
    void dmaRemapsOfMainC_data()
    {
        // An empty remap means that the request needs none. TMR1_CH4 and USART1_TX sit on the same
        // channel 4, so the remap goes by the request and not by the channel.
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("remap");
        QTest::newRow("USART1_TX on channel 4") << "USART1_TX" << 4 << "SCFG_DMA_REMAP_USART1_TX";
        QTest::newRow("TMR1_CH4 on channel 4") << "TMR1_CH4" << 4 << QString();
        QTest::newRow("ADC1 on channel 2") << "ADC1" << 2 << "SCFG_DMA_REMAP_ADC1";
    }
    // Counts the remap calls as well as searching for the right one, since a block left over from
    // another request of the same channel would otherwise go unnoticed.
    void dmaRemapsOfMainC()
    {
        QFETCH(QString, request);
        QFETCH(int, channel);
        QFETCH(QString, remap);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) { QVERIFY(UseRequest(d, request, channel)); });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString main = run.Text("src/main.c");
        QVERIFY(main.contains(QString("fb_dma1_channel%1_init();").arg(channel)));
        QCOMPARE(main.count("scfg_dma_channel_remap_config("), remap.isEmpty() ? 0 : 1);
        if (!remap.isEmpty())
            QVERIFY(main.contains("scfg_dma_channel_remap_config(" + remap + ", TRUE);"));
    }

    // The kernel on the Cortex-M3 port: its files, the port folder of the project lists, and the
    // generated sources compile; a second run changes no byte.
    void freeRtosOnTheCortexM3Port()
    {
        QTemporaryDir out;
        // Used three times: for both runs and for the design filled by hand below, so all of them
        // describe the same project.
        const auto recipe = [](Design &d) {
            Enable(d, {"SYSTEM", "USART1"});
            d.SetParam("SYSTEM", "Time_Base", "TMR6");
            d.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
            d.RtosAllOn();
        };
        const Run run = Generate(out.path(), kSeries, kDevice, recipe, [](GenerateCode_All &g) { g.SetCodeSplitIP(true); });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        for (const QString &name : {"src/freertos_app.c", "inc/freertos_app.h", "inc/FreeRTOSConfig.h"})
            QVERIFY2(run.files.contains(name), qPrintable(name));
        QVERIFY(run.Text("src/main.c").contains("fb_freertos_init();"));
        // A run returns files but no generator, so the path lists are asked from a second
        // generator filled with an equal design.
        Design d;
        QVERIFY(d.Load(kSeries, kDevice));
        recipe(d);
        const std::unique_ptr<GenerateCode_All> g(CreateFamilyGenerator(d.kind));
        d.Fill(*g);
        // Both lists are joined because the port folder of another core may appear in neither: not
        // among the paths to add and not among those to remove.
        const QString paths = g->GetIncludePathList().join('\n') + g->GetRemoveIncludePathList().join('\n');
        QVERIFY2(paths.contains("ARM_CM3") && !paths.contains("ARM_CM4F"), qPrintable(paths));
        for (const QString &name : {"src/freertos_app.c", "src/main.c"}) {
            // No header texts are passed here; the compiler gets the output's inc folder instead
            // and so reads the headers this run has written.
            const auto compiled = FirmwareCompile::CompileC("#define VN48_CRM_PLL_MODE\n" + run.Text(name), {},
                                                            {out.path() + "/inc"});
            QVERIFY2(compiled.ok, qPrintable(name + "\n" + compiled.output));
        }
        // Split mode has to be set again, as each run has its own generator; without it the second
        // output would be laid out differently and the comparison would fail.
        const Run again = Generate(out.path(), kSeries, kDevice, recipe, [](GenerateCode_All &g) { g.SetCodeSplitIP(true); });
        QVERIFY(again.ok);
        QCOMPARE(again.files, run.files);
    }

    // The watchdog page offers the window: the function sets the window counter to the page's value
    // or leaves it out, no tag stays, and the source compiles.
    void watchdogWindow_data()
    {
        // Both rows share the divider and reload value, so the window is the only difference
        // between them.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList base = {"WDT.Prescaler=WDT_CLK_DIV_32", "WDT.Reload=1000"};
        QTest::newRow("no window") << base + QStringList{"WDT.Window=FALSE"}
                                   << QStringList{"wdt_divider_set(WDT_CLK_DIV_32);", "wdt_reload_value_set(1000);"}
                                   << QStringList{"wdt_window_counter_set"};
        // The expected text spans two lines, which fixes the order: the window value 800 directly
        // after the reload value 1000.
        QTest::newRow("window") << base + QStringList{"WDT.Window=TRUE", "WDT.WindowValue=800"}
                                << QStringList{"wdt_reload_value_set(1000);\n  wdt_window_counter_set(800);\n"}
                                << QStringList{"0xFFF"};
    }
    // Reads the watchdog's function for the row's texts, then looks for open tags in the whole
    // source and compiles it with the headers of the same run.
    void watchdogWindow()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, {"WDT"});
            Apply(d, settings);
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const QString body = FunctionBody(run.Text(kSource), "fb_wdt_init");
        QVERIFY(!body.isEmpty());
        for (const QString &line : present)
            QVERIFY2(body.contains(line), qPrintable(line + "\n" + body));
        for (const QString &line : absent)
            QVERIFY2(!body.contains(line), qPrintable(line + "\n" + body));
        QVERIFY(!run.Text(kSource).contains("[#"));
        const FirmwareCompile::Result compiled =
            FirmwareCompile::CompileC("#define VN48_CRM_PLL_MODE\n" + run.Text(kSource), {{"vn48c610_fb_config.h", run.Text(kHeader)},
                                                          {"vn48c610_conf.h", run.Text("inc/vn48c610_conf.h")}});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }

    // Every page of a landed emitter on, with pins and a DMA request: the configuration source
    // compiles against the test firmware.
    void landedPagesCompile()
    {
        // A broad check without text searches: many pages are on together, so clashes between
        // their functions would show as compile errors.
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            const QStringList landed = {"ADC1", "USART1", "USART2", "TMR1", "TMR3", "TMR6", "TMR14", "TMR15",
                                        "TMR16", "TMR17", "WDT", "WWDT", "SYSTEM"};
            // Assigns the flag on every page, so a page that is not in the list is off even if the
            // loaded design had it on.
            for (IpPageRecord &page : d.pages)
                page.Enabled = landed.contains(page.InstanceName);
            d.SetParam("SYSTEM", "Time_Base", "TMR6");
            d.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
            // Each listed timer gets an output channel; TMR6 is left out because it serves as the
            // time base here.
            for (const QString &t : {"TMR1", "TMR3", "TMR14", "TMR15", "TMR16", "TMR17"})
                Apply(d, {t + ".Channel1Mode=OUTPUT", t + ".RepetitionCounter=0"});
            Apply(d, {"TMR1.BreakState=TRUE", "TMR15.BreakState=TRUE", "TMR16.BreakState=TRUE"});
            d.AddPin("PA0", "ADC1_IN0");
            d.AddPin("PA9", "USART1_TX");
            d.AddPin("PA8", "TMR1_CH1");
            // The two requests take different channels of DMA1. Each result is checked, since a
            // refused request would quietly leave the DMA part out of the compiled source.
            QVERIFY(UseRequest(d, "ADC1", 1));
            QVERIFY(UseRequest(d, "USART1_TX", 4));
        });
        QVERIFY2(run.ok, qPrintable(Failure(run)));
        const FirmwareCompile::Result compiled =
            FirmwareCompile::CompileC("#define VN48_CRM_PLL_MODE\n" + run.Text(kSource), {{"vn48c610_fb_config.h", run.Text(kHeader)},
                                                          {"vn48c610_conf.h", run.Text("inc/vn48c610_conf.h")}});
        QVERIFY2(compiled.ok, qPrintable(compiled.output));
    }
};

// As the Q_OBJECT class is declared in this source file, its generated .moc is included in the
// same unit after the class.
FORGE_TEST_CLASS(TestC610Generator)
#include "tst_C610Generator.moc"
