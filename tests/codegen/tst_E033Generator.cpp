// The E033 generator (the Cortex-M0+ series) on designs of a shipped device, and the emitter steps
// the family adds: the NVIC priority lines, the module defines, the peripheral clocks and driver
// modules, the absent-instance removals, the DMA channels, the hardware divider, the clock selectors
// of USART1, USART2 and I2C1, the converter's precharge, the six wake-up pins and the CAN filter
// frame blocks.

#include "CodegenFixtures.h"
#include "ShippedRun.h"
#include "../firmware/FirmwareCompile.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_HWDIV.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_PWC.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USART.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ShippedRun;

namespace {

// The database looks the device up by these two names. The expected file names are written out in
// the tests in lower case, such as src/vn48e033_fb_config.c, so another series needs those strings
// changed too.
const QString kSeries = QStringLiteral("VN48E033");
const QString kDevice = QStringLiteral("VN48E033RBT7");

// A linear search that returns the first entry with this name. The pointer leads to the design's
// own entry, so setting enabled or a priority through it changes what the generator sees. An
// unknown name gives nullptr, which callers check before writing.
NVICInterruptInfo *Interrupt(Design &d, const QString &irq)
{
    for (NVICInterruptInfo *entry : d.model.m_nvicInterrupts)
        if (entry->irqName == irq)
            return entry;
    return nullptr;
}

// Gives the priority tests a known start, whatever the loaded design had switched on. It clears
// the enabled flag and leaves the stored priorities as they are, so a test that enables an entry
// also sets the priority it expects.
void NoInterrupt(Design &d)
{
    for (NVICInterruptInfo *entry : d.model.m_nvicInterrupts)
        entry->enabled = false;
}

// "[#<tag>]" ... "[/#<tag>]" around the body.
QString Section(const QString &tag, const QString &body)
{
    // The closing tag follows the body directly, so a body has to end in a newline for the tag to
    // stand on its own line. Sections nest by passing the result of one call as part of the body
    // of another.
    return "[#" + tag + "]\n" + body + "[/#" + tag + "]\n";
}

// A clock view whose selectors of USART1, USART2 and I2C1 choose the given source index.
ClockView ClockSelecting(int source)
{
    // One index goes to all three selectors, so a single view serves both the USART and the I2C
    // checks. In clockSelectors, index 1 stands for the SCLK source.
    ClockTreeModel model(CHIP_E033);
    model.usart1ClockSelect = source;
    model.usart2ClockSelect = source;
    model.i2c1ClockSelect = source;
    return ClockView(model);
}

} // namespace

// Two kinds of test share this class. The first kind runs the whole generator into a temporary
// directory and reads the files back; the second builds one emitter and hands it a short template
// text or a block of the shipped template. The program directory is the only state held between
// them.
class TestE033Generator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase once after the last, so
    // one program directory serves every data row. A test that altered it would affect those after
    // it.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void profileHoldsWhatTheRegistriesHold()
    {
        // The check returns a list of findings, empty when the profile agrees; joined by newlines,
        // a failure prints each finding on its own line.
        QVERIFY2(ProfileProblems(ProfileE033()).isEmpty(), qPrintable(ProfileProblems(ProfileE033()).join("\n")));
    }

    // The priority form: nothing to set up removes the function, its declaration and its call; an
    // interrupt raised keeps it with the lines of the shipped description's names, and no group line.
    void nvicSectionHoldsPriorityLines_data()
    {
        QTest::addColumn<QString>("raised");
        // A value of -1 leaves SysTick off, while 0 or more switches it on at that preemption
        // priority. An empty raised string means that no other interrupt is enabled.
        QTest::addColumn<int>("systickPreempt");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing enabled") << QString() << -1 << QStringList();
        QTest::newRow("SysTick alone at its defaults") << QString() << 0 << QStringList();
        // An enabled exception keeps its line whatever its priorities; a fixed interrupt at its
        // defaults would lose its nvic_irq_enable line.
        const QString systick = "  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), %1, 0));";
        QTest::newRow("SysTick raised") << QString() << 2 << QStringList{systick.arg(2)};
        // SysTick has the same settings here as in the row where it stands alone at its defaults,
        // yet its line is expected. USART1 at priority 1 keeps the function, and within a kept
        // function each enabled interrupt has its line, so systick.arg(0) appears beside the
        // USART1 line.
        QTest::newRow("USART1 at priority 1")
            << "USART1_IRQn" << 0 << QStringList{systick.arg(0), "  nvic_irq_enable(USART1_IRQn, 1, 0);"};
    }
    void nvicSectionHoldsPriorityLines()
    {
        QFETCH(QString, raised);
        QFETCH(int, systickPreempt);
        QFETCH(QStringList, lines);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            NoInterrupt(d);
            if (systickPreempt >= 0) {
                NVICInterruptInfo *systick = Interrupt(d, "SysTick_IRQn");
                // Inside the lambda a failing QVERIFY leaves only the lambda. That prevents the
                // write through a null pointer, and the failure is recorded, but the generator run
                // and the checks after it still take place.
                QVERIFY(systick);
                systick->enabled = true;
                systick->preemptionPriority = systickPreempt;
            }
            if (!raised.isEmpty()) {
                Enable(d, {"USART1"});
                NVICInterruptInfo *entry = Interrupt(d, raised);
                QVERIFY(entry);
                entry->enabled = true;
                entry->preemptionPriority = 1;
            }
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString source = run.Text("src/vn48e033_fb_config.c");
        const bool needed = !lines.isEmpty();
        // Definition, declaration and call have to appear or vanish together: a call left behind
        // without its definition would not link, and a definition without its call would leave the
        // priorities unset.
        QCOMPARE(source.contains("void fb_nvic_config(void)"), needed);
        QCOMPARE(run.Text("inc/vn48e033_fb_config.h").contains("fb_nvic_config"), needed);
        QCOMPARE(run.Text("src/main.c").contains("fb_nvic_config();"), needed);
        // The Cortex-M0+ has no configurable priority grouping, so a group call has no place in
        // the file whether or not any priority line is written.
        QVERIFY(!source.contains("nvic_priority_group_config"));
        const QString body = FunctionBody(source, "fb_nvic_config");
        for (const QString &line : lines)
            QVERIFY2(body.contains(line), qPrintable(body));
        // The lines of interrupts left off go; SVCall and PendSV sit at their defaults.
        if (needed) {
            QVERIFY(!body.contains("WWDT_IRQn") && !body.contains("PendSV_IRQn"));
            // The exact count catches a surplus line that the contains checks would let pass. With
            // two expected lines the trimmed body has to hold three.
            QCOMPARE(body.trimmed().split('\n').size(), lines.size() + 1);
        }
    }

    // The module header: without AddNecessaryFileFlag all twenty defines stay; with it the unused
    // ones are commented out with blanks to their column, and a page that needs a second module's
    // driver keeps that module too.
    void moduleDefinesFollowTheDesign_data()
    {
        // With necessary set, kept and gone name modules whose defines must be active or inactive.
        // They are samples rather than full lists, except for the first row, which names all
        // twenty.
        QTest::addColumn<bool>("necessary");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // These four modules stay even when no page is enabled; driverModulesAndLists expects the
        // same four as the used driver modules.
        const QStringList always = {"CRM", "PWC", "FLASH", "MISC"};
        QTest::newRow("flag clear") << false << QStringList()
                                    << QStringList{"CRM", "CAN", "TMR", "ERTC", "GPIO", "I2C", "USART", "PWC", "ADC",
                                                   "SPI", "DMA", "DEBUG", "FLASH", "CRC", "WWDT", "WDT", "EXINT",
                                                   "MISC", "SCFG", "HWDIV"}
                                    << QStringList();
        QTest::newRow("nothing used") << true << QStringList() << always
                                      << QStringList{"TMR", "ERTC", "USART", "EXINT", "SCFG", "HWDIV", "CAN"};
        QTest::newRow("ERTC keeps EXINT") << true << QStringList{"ERTC"} << QStringList{"ERTC", "EXINT"}
                                          << QStringList{"SCFG", "TMR"};
        // The header has no define for I2S: an I2S page is served by the SPI module, so enabling
        // I2S2 alone has to keep SPI.
        QTest::newRow("I2S2 keeps SPI") << true << QStringList{"I2S2"} << QStringList{"SPI"} << QStringList{"I2C"};
    }
    void moduleDefinesFollowTheDesign()
    {
        QFETCH(bool, necessary);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, enabled);
            // The time base is fixed to SysTick because a timer chosen for it would bring its own
            // module, and the rows that expect TMR to be gone would fail.
            d.SetParam("SYSTEM", "Time_Base", "SysTick");
        }, [&](GenerateCode_All &g) { g.SetAddNecessaryFileFlag(necessary); });
        // The first lambda edits the design and the second sets options on the generator itself,
        // since this flag is not a parameter of any page.
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString conf = run.Text("inc/vn48e033_conf.h");
        for (const QString &module : kept)
            QVERIFY2(conf.contains("\n#define " + module + "_MODULE_ENABLED\n"), qPrintable(module));
        for (const QString &module : gone)
            QVERIFY2(!conf.contains("\n#define " + module + "_MODULE_ENABLED\n"), qPrintable(module));
        // The text up to the name takes 28 characters, and the 22 blanks bring it to 50, where the
        // closing comment mark begins. TMR is unused in each row that sets the flag, so one check
        // serves them all.
        if (necessary)
            QVERIFY(conf.contains("/*#define TMR_MODULE_ENABLED" + QString(22, ' ') + "*/"));
    }

    // The clock function stays with the debug clock; a page brings the clocks it runs on.
    void periphClocksFollowThePages_data()
    {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("timeBase");
        // The clocks are listed in the order in which they are written, and the list is complete:
        // the comparison below fails on an extra clock or a changed order as well as on a missing
        // one.
        QTest::addColumn<QStringList>("clocks");
        QTest::newRow("window watchdog alone") << QStringList{"WWDT"} << "SysTick"
                                               << QStringList{"CRM_DEBUG_PERIPH_CLOCK", "CRM_WWDT_PERIPH_CLOCK"};
        QTest::newRow("ERTC brings pwc") << QStringList{"ERTC"} << "SysTick"
                                         << QStringList{"CRM_DEBUG_PERIPH_CLOCK", "CRM_PWC_PERIPH_CLOCK"};
        QTest::newRow("I2S2 brings spi2") << QStringList{"I2S2"} << "SysTick"
                                          << QStringList{"CRM_DEBUG_PERIPH_CLOCK", "CRM_SPI2_PERIPH_CLOCK"};
        QTest::newRow("TMR14 as time base") << QStringList{"SYSTEM"} << "TMR14"
                                            << QStringList{"CRM_DEBUG_PERIPH_CLOCK", "CRM_TMR14_PERIPH_CLOCK"};
    }
    void periphClocksFollowThePages()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QString, timeBase);
        QFETCH(QStringList, clocks);
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [&](Design &d) {
            Enable(d, enabled);
            d.SetParam("SYSTEM", "Time_Base", timeBase);
            d.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString body = FunctionBody(run.Text("src/vn48e033_fb_config.c"), "fb_periph_clock_config");
        QStringList written;
        for (const QString &line : body.split('\n'))
            if (line.contains("crm_periph_clock_enable("))
                written << line.section('(', 1).section(',', 0, 0);
        QCOMPARE(written, clocks);
        QVERIFY(run.Text("src/main.c").contains("fb_periph_clock_config();"));
        // With a timer as time base the system source has to use that timer and must not load the
        // SysTick counter as well.
        if (timeBase == "TMR14") {
            const QString system = run.Text("src/fb_system.c");
            QVERIFY(system.contains("TMR14") && !system.contains("SysTick->LOAD"));
        }
    }

    void driverModulesAndLists()
    {
        Design d;
        QVERIFY(d.Load(kSeries, kDevice));
        // No files are written here: the generator is filled from the design and asked for its
        // lists directly. Being declared after d, it is destroyed before the design it was filled
        // from.
        const std::unique_ptr<GenerateCode_All> g(CreateFamilyGenerator(d.kind));
        d.Fill(*g);
        QCOMPARE(g->GetAllDriverModules().size(), 20);
        QCOMPARE(g->GetAllDriverModules().last(), QString("vn48e033_hwdiv"));
        // With no page enabled the used list shrinks to the modules needed in any case, while the
        // full list above still holds all twenty. The order is compared too.
        QCOMPARE(g->GetUsedDriverModules(),
                 QStringList({"vn48e033_crm", "vn48e033_pwc", "vn48e033_flash", "vn48e033_misc"}));
        QVERIFY(g->GetCopyFileList().isEmpty());
        QVERIFY(g->GetIncludePathList().isEmpty());
    }

    // A device without an SCFG page (or without I2S2 and SPI2) keeps no block of theirs in any file.
    void absentInstancesLeaveNoBlock()
    {
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            // The loop runs from the back because removeAt shifts the later pages down by one.
            // Going forward, removing page 3 would move page 4 into its place and the next step
            // would skip it.
            for (int i = d.pages.size() - 1; i >= 0; --i)
                if (QStringList{"SCFG", "I2S2", "SPI2"}.contains(d.pages.at(i).InstanceName))
                    d.pages.removeAt(i);
            Enable(d, {"I2S1"});
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        for (const QString &file : {"src/vn48e033_fb_config.c", "inc/vn48e033_fb_config.h", "src/main.c"}) {
            const QString text = run.Text(file);
            for (const QString &function : {"fb_scfg_init", "fb_i2s2_init", "fb_spi2_init"})
                QVERIFY2(!text.contains(function), qPrintable(file + ": " + function));
        }
        // I2S1 is the counterpart: its page is present and enabled, so its function has to
        // survive. Without this check, a generator that dropped all such blocks would pass.
        QVERIFY(run.Text("src/vn48e033_fb_config.c").contains("void fb_i2s1_init(void)"));
    }

    // main.c passes each used channel its peripheral address: a memory-to-memory request the define
    // the user edits, a USART request its data register.
    void dmaChannelsOfMainC()
    {
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            for (DMARequest *request : d.requests) {
                // An empty channelValue marks a request not yet assigned to a channel. Only the
                // first such memory-to-memory request is set up, so channel 3 is the one channel
                // this test configures.
                if (request->Name == "MEMTOMEM" && request->channelValue.isEmpty()) {
                    Design::SetUpRequest(request, "DMA1_Channel3");
                    break;
                }
            }
        });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        const QString main = run.Text("src/main.c");
        QVERIFY2(main.contains("fb_dma_channel_config(DMA1_CHANNEL3, DMA1_CHANNEL3_PERIPHERAL_BASE_ADDR,"),
                 qPrintable(main));
        // Channel 1 was not set up, so its call must be gone from main.c. The design spells the
        // channel DMA1_Channel3, while the generated code uses DMA1_CHANNEL3 for macros and
        // dma1_channel3 in function names.
        QVERIFY(!main.contains("fb_dma1_channel1_init();"));
        QVERIFY(run.Text("src/vn48e033_fb_config.c").contains("void fb_dma1_channel3_init(void)"));
    }

    // A hand-edited design whose tamper edge is empty stops the run naming the parameter; nothing of
    // the configuration source is written.
    void anEmptyTamperEdgeIsNamed()
    {
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) {
            Enable(d, {"ERTC"});
            // Choosing the tamper pin is what makes the edge necessary; Trigger_1 is then set to
            // an empty string, so there is no edge to write for it.
            d.SetParam("ERTC", "Tamper_1", "ERTC_TAMPER_1");
            d.SetParam("ERTC", "Trigger_1", "");
        });
        QVERIFY(!run.ok);
        QVERIFY2(run.failure.step.contains("Trigger_1"), qPrintable(run.failure.step));
        // The run records the files it wrote, so the missing name shows that no partly filled
        // source is left in the output directory.
        QVERIFY(!run.files.contains("src/vn48e033_fb_config.c"));
    }

    // Split mode: the USART group has its pair of files, main.c includes its header, the configuration
    // source keeps no USART function.
    void splitModeWritesGroupFiles()
    {
        QTemporaryDir out;
        const Run run = Generate(out.path(), kSeries, kDevice, [](Design &d) { Enable(d, {"USART2", "HWDIV"}); },
                                 [](GenerateCode_All &g) { g.SetCodeSplitIP(true); });
        QVERIFY2(run.ok, qPrintable(run.failure.file + ": " + run.failure.step));
        QVERIFY(run.files.contains("src/fb_usart.c") && run.files.contains("inc/fb_usart.h"));
        // The clock selector call moves into the group file together with the USART code. The next
        // check searches for the bare function name, so it covers a definition as well as a call
        // left in the configuration source.
        QVERIFY(run.Text("src/fb_usart.c").contains("crm_usart_clock_select(CRM_USART2, "));
        QVERIFY(!run.Text("src/vn48e033_fb_config.c").contains("fb_usart2_init"));
        QVERIFY(run.Text("src/main.c").contains("#include \"fb_usart.h\""));
    }

    // ---- emitter steps -------------------------------------------------------------------------------

    void hwdivOperands_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isSigned");
        // An empty operand means that the value has to be refused; otherwise it is the exact text
        // expected, eight upper-case hexadecimal digits after 0x.
        QTest::addColumn<QString>("operand");
        QTest::newRow("zero") << "0" << false << "0x00000000";
        QTest::newRow("thousand") << "1000" << false << "0x000003E8";
        QTest::newRow("minus one signed") << "-1" << true << "0xFFFFFFFF";
        QTest::newRow("largest unsigned") << "4294967295" << false << "0xFFFFFFFF";
        // Negative values are written in 32-bit two's complement: 4294967296 - 300 = 4294966996,
        // which is 0xFFFFFED4. The next row gives the same bits in hexadecimal and expects them
        // unchanged although the division is signed.
        QTest::newRow("minus 300 signed") << "-300" << true << "0xFFFFFED4";
        QTest::newRow("hexadecimal signed") << "0xFFFFFED4" << true << "0xFFFFFED4";
        QTest::newRow("hexadecimal unsigned") << "0x10" << false << "0x00000010";
        QTest::newRow("minus 300 unsigned") << "-300" << false << "";
        QTest::newRow("plus five signed") << "+5" << true << "0x00000005";
        // A sign, even a plus, is accepted for signed division only, so +5 gives 0x00000005 there
        // and is refused here, just as -300 is.
        QTest::newRow("plus five unsigned") << "+5" << false << "";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("no number") << "12a" << false << "";
    }
    void hwdivOperands()
    {
        QFETCH(QString, value);
        QFETCH(bool, isSigned);
        QFETCH(QString, operand);
        QCOMPARE(GenerateCode_HWDIV::OperandText(value, isSigned), operand);
        QString text = Section("hwdiv function", "void fb_hwdiv_init(void)\n{\n  hwdiv_signed_operate_enable(TRUE);\n"
                                                 "  hwdiv_dividend_set(0x00000000);\n  hwdiv_divisor_set(0x00000001);\n"
                                                 + Section("interrupt remarks", "  /**\n  */\n") + "}\n");
        const QString before = text;
        // The divisor is a valid 3 in every row, so success or failure of the step depends on the
        // dividend alone.
        auto e = Fixtures::MakeEmitter<GenerateCode_HWDIV>(CHIP_E033, "HWDIV",
                                                           {{"DivisionSigned", isSigned ? "TRUE" : "FALSE"},
                                                            {"DivisionDividendValue", value},
                                                            {"DivisionDivisorValue", "3"}});
        QCOMPARE(e->EmitHwdivFunction(text), !operand.isEmpty());
        if (operand.isEmpty()) {
            // A refused value leaves the whole block untouched, including the signed-operation and
            // divisor lines, and the failure detail names the parameter to correct.
            QCOMPARE(text, before);
            QVERIFY(e->FailureDetail().contains("DivisionDividendValue"));
        } else {
            QVERIFY2(text.contains("hwdiv_dividend_set(" + operand + ");"), qPrintable(text));
        }
    }

    // The clock selectors take the clock page's source; a port without one, or a source the page
    // cannot name, fails rather than writing a call with an empty argument.
    void clockSelectors()
    {
        const ClockView pclk = ClockSelecting(1);
        // The template text names PCLK while the view selects SCLK, so the expected result can
        // only come from a real replacement.
        const QString usart = "  crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_PCLK);\n";
        QString text = usart;
        auto u2 = Fixtures::MakeEmitter<GenerateCode_USART>(CHIP_E033, "USART2", {});
        // The emitter receives the address of the view, so pclk is declared before the emitters
        // and outlives them.
        u2->SetPLLConfig(&pclk);
        QVERIFY(u2->EmitUsartClockSelect(text));
        QCOMPARE(text, QString("  crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_SCLK);\n"));
        // Without a clock view there is no source to write.
        u2->SetPLLConfig(nullptr);
        text = usart;
        QVERIFY(!u2->EmitUsartClockSelect(text));
        QCOMPARE(text, usart);
        QVERIFY(u2->FailureDetail().contains("USART2"));
        // USART3 has no selector: the chain passes it by, the step refuses it.
        auto u3 = Fixtures::MakeEmitter<GenerateCode_USART>(CHIP_E033, "USART3", {});
        QVERIFY(!u3->EmitUsartClockSelect(text));
        QVERIFY(u3->EmitUsartClockSelectWhereSelectable(text));
        QCOMPARE(text, usart);

        const QString i2c = "  crm_i2c_clock_select(CRM_I2C1, CRM_I2C_CLOCK_SOURCE_PCLK);\n";
        text = i2c;
        auto i2c1 = Fixtures::MakeEmitter<GenerateCode_I2C>(CHIP_E033, "I2C1", {});
        i2c1->SetPLLConfig(&pclk);
        QVERIFY(i2c1->EmitI2cClockSelect(text));
        QVERIFY(text.contains("CRM_I2C1, CRM_I2C_CLOCK_SOURCE_SCLK);"));
        auto i2c2 = Fixtures::MakeEmitter<GenerateCode_I2C>(CHIP_E033, "I2C2", {});
        // I2C2 gets a working clock view, so the refusal below is due to the instance and not to a
        // lacking source.
        i2c2->SetPLLConfig(&pclk);
        text = i2c;
        QVERIFY(!i2c2->EmitI2cClockSelect(text));
        QCOMPARE(text, i2c);
    }

    void adcPrecharge_data()
    {
        QTest::addColumn<QString>("precharge");
        QTest::addColumn<bool>("kept");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("absent") << QString() << false;
    }
    void adcPrecharge()
    {
        QFETCH(QString, precharge);
        QFETCH(bool, kept);
        QMap<QString, QString> values;
        // The null string of the absent row leaves the key out of the map altogether, which is a
        // different case from a parameter that is present but empty.
        if (!precharge.isNull())
            values.insert("Precharge", precharge);
        auto adc = Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_E033, "ADC1", values);
        QString text = "x\n" + Section("precharge_mode", "  adc_precharge_enable(ADC1, TRUE);\n") + "y\n";
        // Dropping the section counts as success just as keeping it does, so the step returns true
        // in all three rows and its tags go either way. It returns false only for the text further
        // down, which has no such section.
        QVERIFY(adc->EmitAdcPrechargeMode(text));
        QCOMPARE(text.contains("adc_precharge_enable(ADC1, TRUE);"), kept);
        QVERIFY(!text.contains("[#"));
        QString without = "x\n";
        QVERIFY(!adc->EmitAdcPrechargeMode(without));
    }

    // A template whose converter block lacks the precharge section stops the chain and leaves the
    // block as it was.
    void adcBlockWithoutPrechargeStaysWhole()
    {
        QString text;
        QVERIFY(ReadTemplateText(":/srcode", CHIP_E033, "vn48e033_fb_config.c", &text));
        const int from = text.indexOf("[#adc1 function]");
        // The end lies behind the closing tag and its newline, so the block holds the whole tagged
        // section, the form the emitter step looks for.
        const int to = text.indexOf("[/#adc1 function]\n") + QString("[/#adc1 function]\n").size();
        QString block = text.mid(from, to - from);
        // Confirms that the shipped template has the section before it is cut out; otherwise the
        // removal would do nothing and the test would not exercise the case it is meant for.
        QVERIFY(block.contains("[#precharge_mode]"));
        // In QRegExp the dot also matches a newline, so this pattern removes a section of several
        // lines. QRegularExpression would need its dot-matches-everything option for the same
        // effect.
        block.remove(QRegExp("\\[#precharge_mode\\].*\\[/#precharge_mode\\]\\n"));
        const QString before = block;
        Fixtures::Design design;
        auto adc = Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_E033, "ADC1", {{"EnableOrdinaryConversion", "DISABLE"}},
                                                           &design);
        QVERIFY(!adc->EmitAdc1Function(block));
        // The whole block is compared, so work done by steps that ran before the failing one must
        // not show in the caller's text either.
        QCOMPARE(block, before);
    }

    void sixWakeupPinsInOneCall()
    {
        QString text = Section("pwc function", "void fb_pwc_init(void)\n{\n"
                                               + Section("exint_init_struct", "  exint_init_type exint_init_struct;\n")
                                               + Section("wakeup_pin", "  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1, TRUE);\n")
                                               + Section("voltage_monitor_enable", "  pwc_power_voltage_monitor_enable(TRUE);\n")
                                               + "}\n");
        auto pwc = Fixtures::MakeEmitter<GenerateCode_PWC>(CHIP_E033, "PWC",
                                                           {{"Wkup2", "PWC_WAKEUP_PIN_2"}, {"Wkup5", "PWC_WAKEUP_PIN_5"}});
        QVERIFY(pwc->EmitPwcFunction(text, GenerateCode_PWC::Form::SixWakeupPins));
        // The template call names pin 1, which is not among the parameters. The expected call
        // starts with pin 2, so the argument is rebuilt from the chosen pins and not appended to
        // the one in the template.
        QVERIFY2(text.contains("pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_2 | PWC_WAKEUP_PIN_5, TRUE);"), qPrintable(text));
        QVERIFY(!text.contains("exint_init_type") && !text.contains("voltage_monitor"));
    }

    void canFilterFrameBlocks_data()
    {
        QTest::addColumn<QString>("frame");
        // The two flags say which of the two outer blocks has to survive. At most one does, and
        // without a frame type both go.
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("dataRemote");
        QTest::newRow("data frame") << "DATA_FRAME" << true << false;
        QTest::newRow("data or remote frame") << "DATA_REMOTE_FRAME" << false << true;
        QTest::newRow("no frame type") << QString() << false << false;
    }
    void canFilterFrameBlocks()
    {
        QFETCH(QString, frame);
        QFETCH(bool, data);
        QFETCH(bool, dataRemote);
        QMap<QString, QString> values = {{"Filter_2_Identifier_Type", "CAN_ID_STANDARD"}};
        if (!frame.isNull())
            values.insert("Filter_2_Frame_Type", frame);
        auto can = Fixtures::MakeEmitter<GenerateCode_CAN>(CHIP_E033, "CAN1", values);
        // The mode blocks sit inside the identifier blocks, and those inside the frame blocks,
        // which gives three levels of tags. The final check for a leftover opening tag therefore
        // also covers the inner levels of the block that is kept.
        const QString modes = Section("Filter_Mode_Mask", "  /* mask */\n") + Section("Filter_Mode_List", "  /* list */\n");
        const QString ids = Section("Standard_Identifier", "  /* standard */\n" + modes)
                            + Section("Extended_Identifier", "  /* extended */\n" + modes);
        QString text = Section("Data_frame", "  /* data */\n" + ids) + Section("Data_Remote_frame", "  /* either */\n" + ids);
        // Both steps work on the same text, one for each outer block. Each returns true even when
        // it removes its block, so the absent frame type is not an error.
        QVERIFY(can->EmitCanDataRemoteFrameFilters(2, text));
        QVERIFY(can->EmitCanDataFrameFilters(2, text));
        QCOMPARE(text.contains("/* data */"), data);
        QCOMPARE(text.contains("/* either */"), dataRemote);
        QVERIFY(!text.contains("[#"));
    }

    // TMR16 with its channel as an input and no break pin: the input structure and the channel pin
    // stay, the output structure and the break pin go.
    void tmr16InputWithoutBreakPin()
    {
        QString text;
        QVERIFY(ReadTemplateText(":/srcode", CHIP_E033, "vn48e033_fb_config.c", &text));
        Fixtures::Design design;
        // Only the channel signal gets a pin. As no break signal is added, the lines that
        // configure the BRK pin have to go.
        design.AddSignalPin("TMR16_CH1");
        auto tmr = Fixtures::MakeEmitter<GenerateCode_TMR>(CHIP_E033, "TMR16", {{"Channel1Mode", "INPUT"}}, &design);
        QVERIFY(tmr->EmitTmr16Tmr17Function(text));
        const QString body = FunctionBody(text, "fb_tmr16_init");
        QVERIFY2(body.contains("tmr_input_config_type") && !body.contains("tmr_output_config_type"), qPrintable(body));
        QVERIFY2(body.contains("configure the CH1 pin") && !body.contains("configure the BRK pin"), qPrintable(body));
        auto tmr13 = Fixtures::MakeEmitter<GenerateCode_TMR>(CHIP_E033, "TMR13", {}, &design);
        // The copy is taken after the TMR16 step has changed the text, so the comparison concerns
        // the refused TMR13 call alone.
        const QString before = text;
        QVERIFY(!tmr13->EmitTmr16Tmr17Function(text));
        QCOMPARE(text, before);
    }

    // TMR14 has one channel without complementary output, break or repetition counter, and remaps
    // its channel 1 input; the entry serves no other instance.
    void tmr14IsOnePlainChannel()
    {
        QString text;
        QVERIFY(ReadTemplateText(":/srcode", CHIP_E033, "vn48e033_fb_config.c", &text));
        Fixtures::Design design;
        design.AddSignalPin("TMR14_CH1");
        auto tmr = Fixtures::MakeEmitter<GenerateCode_TMR>(
            CHIP_E033, "TMR14", {{"Channel1Mode", "INPUT"}, {"InputRemap_CH1", "TMR14_ERTCCLK"}}, &design);
        QVERIFY(tmr->EmitTmr14Function(text));
        const QString body = FunctionBody(text, "fb_tmr14_init");
        QVERIFY2(body.contains("configure the CH1 pin") && body.contains("tmr_iremap_config(TMR14, TMR14_ERTCCLK);"),
                 qPrintable(body));
        // The last entry is the start of a section tag, so the loop also checks that no tag is
        // left in the function body.
        for (const char *gone : {"tmr_repetition_counter_set", "tmr_brkdt", "tmr_output_enable(", "tmr_hall_select",
                                 "TMR_OVERFLOW_DMA_REQUEST", "[#"})
            QVERIFY2(!body.contains(QLatin1String(gone)), gone);
        auto tmr13 = Fixtures::MakeEmitter<GenerateCode_TMR>(CHIP_E033, "TMR13", {}, &design);
        const QString before = text;
        QVERIFY(!tmr13->EmitTmr14Function(text));
        QCOMPARE(text, before);
    }
};

// A class with Q_OBJECT that is defined in a source file needs its moc output included in that
// same file, after the class definition, hence the include at the very end.
FORGE_TEST_CLASS(TestE033Generator)
#include "tst_E033Generator.moc"
