/*
 * Runs the D240/D244 code generator on small designs and checks the text it writes. D240Run
 * gathers pages, pins, interrupts, DMA requests and a clock; Make hands them to a new generator,
 * and Generate writes a source tree into a temporary folder, which the cases read back and search.
 * Narrower cases call one section step on template text in memory, or build an ADC or DMA emitter
 * alone. The shipped cases load the device descriptions, switch pages on by name and compile the
 * result with the test firmware. A leftover "[#" marks a template section that was not settled,
 * and byte maps of the output folder show whether a later run changed anything.
 */
#include "CodegenFixtures.h"
#include "../firmware/FirmwareCompile.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "ShippedTemplates.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_DMA.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The D240/D244 generator on small hand-made designs: the device database of the series comes later,
// so the pages, pins and interrupts are the few each case needs.

namespace {

using Values = QMap<QString, QString>;
using Fixtures::Page;
using Fixtures::Params;

// The result of the read is not passed on, so a caller cannot tell a failed read from text that
// lacks what it looks for. The cases that check for absent text first verify that the run itself
// succeeded.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Each call reads the template afresh, so a case can let one step rewrite its copy and then call
// this again to start the next check from untouched text.
QString templateText(const QString &file)
{
    QString text;
    ReadTemplateText(":/srcode", CHIP_D240, file, &text);
    return text;
}

// The three arguments are the settings that decide which clocks, driver modules and handlers the
// SYSTEM page brings in. With printf left at "NONE" no USART is drawn in by this page; "USART2"
// makes that port count as used even when its own page is off.
Values systemValues(const QString &timeBase, const QString &mode, const QString &printf = "NONE")
{
    return {{"Time_Base", timeBase}, {"Delay_Mode", mode}, {"UART_Printf", printf}, {"SysTick_Interrupt", "FALSE"},
            {"SysTick_Interrupt_Sequence", "1000"}};
}

// A page whose peripheral description (Name) and group differ, as the chip database gives them.
IpPageRecord pageIn(const QString &instance, const QString &name, const QString &group, bool enabled)
{
    // The group is set after the page is built because it differs from the name in these cases.
    // Split mode names its files after the group: WDT and WWDT, both given the group "WATCHDOG",
    // end up together in fb_watchdog.c.
    IpPageRecord page = Page(instance, name, enabled);
    page.GroupName = group;
    return page;
}

IpPageRecord systemPage(const Values &values, bool enabled = true)
{
    return Page("SYSTEM", "SYSTEM", enabled, Params(values));
}

ClockView clockWith(int systickDiv)
{
    // Just the SysTick divider varies between the callers, so two time base rows that differ in
    // the divider differ in nothing else of the clock.
    return Fixtures::ClockWith(CHIP_D240, systickDiv, 1, 2);
}

// One generator of the family with a design's lists; the pages and flags are the case's.
struct D240Run {
    int kind;
    Fixtures::Design design;
    QList<IpPageRecord> pages;
    // Make passes the address of this member to the generator, so the clock has to stay in place
    // while a generator may read it. It is declared before the generator and members are destroyed
    // in reverse order, so the generator goes first.
    ClockView clock = clockWith(8);
    // Null until the first Make or Generate. Failure dereferences it, so it can be asked for a
    // reason only after one of those has run.
    std::unique_ptr<GenerateCode_All> generator;

    explicit D240Run(int chipKind = CHIP_D240) : kind(chipKind) {}

    // Builds a new generator on every call and fills it from the present state of the run, so a
    // case may change pages, design or clock and simply generate again. Settings made on the
    // returned generator, such as a template root, are lost at the next call. A case that needs
    // them must go on with generator->Generate, because the Generate of this struct calls Make
    // first.
    GenerateCode_All &Make(bool split = false)
    {
        // The reset destroys the generator of the call before, so a reference kept from an earlier
        // Make is no longer valid once this line has run.
        generator.reset(CreateFamilyGenerator(kind));
        generator->SetIpList(pages);
        generator->SetPinList(design.pins);
        generator->SetPinInfoList(design.table);
        generator->SetNVICList(design.nvic);
        generator->SetDMARequestList(design.dma);
        generator->SetPLLConfig(&clock);
        // The priority group is handed over as a parameter with a name and a current value, in the
        // same shape as a page's settings, and is the same for each case that uses this struct.
        RefParameter group;
        group.Name = "PriorityGroup";
        group.CurrentValue = "NVIC_PRIORITY_GROUP_4";
        generator->SetNVICPriorityGroup(group);
        generator->SetCodeSplitIP(split);
        return *generator;
    }
    bool Generate(const QString &out, bool split = false) { return Make(split).Generate(out); }
    // Joins the file and the step as "file: step". Checks on the joined text therefore use
    // contains for the step, while checks that want an exact step read generator->Failure().step.
    QString Failure() const { return generator->Failure().file + ": " + generator->Failure().step; }

    // A GPIO output on the pad, as the pin view sets it.
    void AddOutput(const QString &pad, int number)
    {
        // mid(1, 1) takes the port letter out of the pad name, so "PC13" gives "C" and the port
        // "GPIOC". The pin number is passed separately and has to agree with the pad. The pad is
        // entered in the pin table as well as in the design's pins.
        design.AddTablePin(pad, "GPIO" + pad.mid(1, 1), number);
        design.AddPin(pad, "GPIO_Output", "GPIO_Output", Fixtures::GpioParams("GPIO_MODE_OUTPUT"));
    }
};

// Copies the family's templates to root with one piece of text cut out of one file. If the cut
// text does not occur, the file is copied unchanged and nothing tells the caller, which is why
// missingTemplateSections also checks that the sections it cuts are present in the shipped
// template.
bool copyTemplatesWithout(const QString &root, const QString &file, const QString &cut)
{
    // The callback gets the text by reference and edits it in place. remove takes out every
    // occurrence of the cut text, so the cut should be long enough to match a single section.
    return Fixtures::CopyTemplateFolder(CHIP_D240, root, [&](const QString &name, QString &text) {
        if (name == file)
            text.remove(cut);
    });
}

// The pages and requests of a design with a PWM output and its complement on TMR1 behind a break,
// an input capture on TMR3 and ADC1 read by DMA, as a user sets them.
Values tmrBase()
{
    // The settings that the output and the capture timer have in common. Both helpers below start
    // from this map and add their channel's own keys, so a change here reaches TMR1 and TMR3
    // alike.
    return {{"Period", "999"}, {"DividerValue", "71"}, {"CounterDirection", "TMR_COUNT_UP"},
            {"ClockDivision", "TMR_CLOCK_DIV1"}, {"RepetitionCounter", "0"}, {"PeriodBufferEnable", "FALSE"},
            {"Synchronize_With_Subtimer", "FALSE"}, {"Primary_TMR_output", "TMR_PRIMARY_SEL_RESET"},
            {"Primary_TMR_output2", "TMR_PRIMARY_SEL_RESET"}};
}

Values tmr1Pwm()
{
    Values v = tmrBase();
    // These values come back in the checks of timersAdcAndDma: DeadTime "50" as
    // "tmr_brkdt_struct.deadtime = 50;", ChannelData_1 "500" as the last argument of
    // tmr_channel_value_set, and OCCState_1 "TRUE" as the complementary output state.
    const Values pwm = {{"Channel1Mode", "OUTPUT"}, {"OCMode_1", "TMR_OUTPUT_CONTROL_PWM_MODE_A"}, {"OCState_1", "TRUE"},
                        {"OCCState_1", "TRUE"}, {"ChannelData_1", "500"}, {"OC1Buffer", "TRUE"},
                        {"BreakState", "TRUE"}, {"AutomaticOutput", "TRUE"}, {"DeadTime", "50"},
                        {"BreakSource_BRK_pin", "TRUE"}};
    // insert replaces a value that already exists under the key, so a setting listed here would
    // win over the same key in tmrBase.
    for (auto it = pwm.constBegin(); it != pwm.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

Values tmr3Capture()
{
    Values v = tmrBase();
    // Channel1Mode decides which of the channel's settings matter: "INPUT" here goes with the
    // selection, polarity, filter and divider keys below, while tmr1Pwm sets "OUTPUT" with the
    // output keys. The divider returns as the third argument of tmr_input_channel_init for TMR3.
    v.insert("Channel1Mode", "INPUT");
    v.insert("InputSelection_Channel1", "TMR_CC_CHANNEL_MAPPED_DIRECT");
    v.insert("InputPolarity_CH1", "TMR_INPUT_RISING_EDGE");
    v.insert("InputFilter_CH1", "0");
    v.insert("InputDivider_Channel1", "TMR_CHANNEL_INPUT_DIV_1");
    return v;
}

Values adc1OnDma()
{
    // The settings name no converter, so the same map serves ADC1, ADC2 and the ADC3 that has no
    // section. The two non-combined DMA keys lead to adc_dma_mode_enable and
    // adc_dma_request_repeat_enable. ResolutionSelect is given as well, and adcSections checks
    // that no adc_resolution_set call comes out of it.
    return {{"SequenceMode", "FALSE"}, {"RepeatMode", "TRUE"}, {"DataAlign", "ADC_RIGHT_ALIGNMENT"},
            {"NbrOfOrdinarySequence", "1"}, {"EnableOrdinaryConversion", "ENABLE"},
            {"Channel_OrdinarySequence_1", "ADC_CHANNEL_0"}, {"SamplingTime_OrdinarySequence_1", "ADC_SAMPLETIME_1_5"},
            {"OrdinaryTriggerSource", "ADC_ORDINARY_TRIG_SOFTWARE"},
            {"OrdinaryExternalTriggerEdge", "ADC_ORDINARY_TRIG_EDGE_NONE"}, {"DMATransferNonCombinedMode", "TRUE"},
            {"DMARequestContinuationNonCombinedMode", "TRUE"}, {"ResolutionSelect", "ADC_RESOLUTION_12B"},
            {"AD_Calibration", "ENABLE"}};
}

Values adcCommon(const QString &mode)
{
    // Mode is the one value that varies, because it does two jobs: it is written to the common
    // block as combine_mode, and it decides whether a DMA channel reads a converter's own register
    // or the common one.
    return {{"Mode", mode}, {"ClockPrescaler", "ADC_HCLK_DIV_4"}, {"DMATransferMode", "ADC_COMMON_DMAMODE_DISABLE"},
            {"DMARequestContinuation", "FALSE"}, {"SamplingIntervalOordinaryShift", "ADC_SAMPLING_INTERVAL_5CYCLES"},
            {"TemperatureVINTRV", "FALSE"}};
}

void analogPin(Fixtures::Design &design, const QString &pad, int number, const QString &signal)
{
    // The signal name carries both the converter and the channel: "ADC2_IN3" belongs to ADC2 and
    // must not show up in the code written for ADC1. The port letter is cut from the pad as in
    // AddOutput.
    design.AddTablePin(pad, "GPIO" + pad.mid(1, 1), number);
    design.AddPin(pad, signal, "Analog", Fixtures::GpioParams("GPIO_MODE_ANALOG"));
}

// A request of the DMA page with the transfer settings every channel needs.
DMARequest *addRequest(Fixtures::Design &design, const QString &name, const QString &instance, int kind,
                       const QString &channel, const QString &handle = "odt")
{
    // RequestSelect is fixed to the ADC1 id whatever the request's name is, so dmaAddresses can
    // expect the same dmamux_init line for its I2S rows as for its ADC rows. The default handle
    // "odt" is the register name that appears after the arrow in "&ADC1->odt".
    DMARequest *r = design.AddRequest(name, channel, "DMA1",
                                      Params({{"Direction", "DMA_DIR_PERIPHERAL_TO_MEMORY"},
                                              {"MemDataAlignment", "DMA_MEMORY_DATA_WIDTH_HALFWORD"},
                                              {"MemInc", "TRUE"},
                                              {"PeriphDataAlignment", "DMA_PERIPHERAL_DATA_WIDTH_HALFWORD"},
                                              {"PeriphInc", "FALSE"}, {"Priority", "DMA_PRIORITY_HIGH"},
                                              {"Mode", "TRUE"}, {"SyncEnable", "DISABLE"},
                                              {"RequestSelect", "DMAMUX_DMAREQ_ID_ADC1"}, {"DMA_Handle", handle}}));
    // The instance and the kind are set on the request after it has been added. The kind separates
    // peripheral requests from memory-to-memory ones, and the instance is empty for the latter in
    // dmaAddresses.
    r->instance = instance;
    r->kind = kind;
    return r;
}

// Both paths begin with a slash and are meant to be appended to a folder path with "+". They
// cannot be given to QTemporaryDir::filePath, which takes relative names and returns an empty
// string for an absolute one.
const QString kSrc = "/src/vn48d240_244_fb_config.c";
const QString kInc = "/inc/vn48d240_244_fb_config.h";

// Turns each page on with its settings; the first page or parameter the shipped description
// lacks, or empty.
QString enablePages(ShippedDesigns::Design &design, const QList<QPair<QString, Values>> &settings)
{
    // The problem is returned as text instead of being checked here, because QVERIFY in a helper
    // would leave just the helper and let the test go on. Callers verify that the text is empty
    // and show it otherwise. The walk ends at the first gap, with the pages before it already
    // switched on.
    for (const auto &page : settings) {
        if (!design.Page(page.first))
            return page.first;
        design.Page(page.first)->Enabled = true;
        for (auto it = page.second.constBegin(); it != page.second.constEnd(); ++it) {
            // The parameter is looked up by name before it is set, so a setting the description
            // does not have is reported as, for example, "TMR10 BreakInputFilter" and cannot pass
            // unnoticed as a value with no effect.
            bool described = false;
            for (const RefParameter &p : design.Page(page.first)->Parameters)
                described |= p.Name == it.key();
            if (!described)
                return page.first + " " + it.key();
            design.SetParam(page.first, it.key(), it.value());
        }
    }
    return QString();
}

// The shipped descriptions of both chips, a row each.
void AddShippedChips()
{
    // Two data slots share these rows. The column names must match the names the tests give to
    // QFETCH, which finds its values by name and type.
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("device");
    QTest::newRow("D244") << "VN48D244" << "VN48D244RCT7";
    QTest::newRow("D240") << "VN48D240" << "VN48D240RCT7";
}

} // namespace

// QTest stores the values of its columns as metatypes, so the list type used by the clock and
// module tables has to be declared as one. The macro specialises a Qt template and therefore
// stands at global scope, outside the unnamed namespace, ahead of the first use.
Q_DECLARE_METATYPE(QList<IpPageRecord>)

class TestD240Generator : public QObject
{
    Q_OBJECT

private slots:
    // The entry makes "inc" before "src" and stops at a folder it cannot make; both chip kinds write
    // the same files from the same pages.
    void foldersAndKinds()
    {
        // Three target folders cover three starting points: "a" has src but no inc, "b" has a
        // plain file where inc should be, and "c" does not exist at all before the run.
        QTemporaryDir dir;
        D240Run run;
        run.pages = {Page("CRC", "CRC", true), systemPage(systemValues("SysTick", "Interrupt"))};
        QVERIFY(QDir(dir.path()).mkpath("a/src"));
        QVERIFY2(run.Generate(dir.filePath("a")), qPrintable(run.Failure()));
        QVERIFY(QFileInfo(dir.filePath("a/inc")).isDir());

        // A plain file called "inc" keeps a folder of that name from being made. The parent folder
        // has to come first, since opening a QFile does not create folders; the && keeps that
        // order, as its left side is evaluated first.
        QFile blocker(dir.filePath("b/inc"));
        QVERIFY(QDir(dir.path()).mkpath("b") && blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!run.Generate(dir.filePath("b")));
        QCOMPARE(run.generator->UserMessages().value(0).second, QString("Creating \"inc\" folder error!"));
        // The blocking file is the single entry left in "b", which shows that src was not created
        // after inc had failed.
        QCOMPARE(QDir(dir.filePath("b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inc"});

        D240Run d244(CHIP_D244);
        d244.pages = run.pages;
        QVERIFY2(d244.Generate(dir.filePath("c")), qPrintable(d244.Failure()));
        // The maps hold file names with their bytes, so this compares contents and not just names.
        // A file that mentioned the chip it was written for would make the two kinds differ here.
        QCOMPARE(Fixtures::FilesBelow(dir.filePath("c")), Fixtures::FilesBelow(dir.filePath("a")));
        QVERIFY(ProfileProblems(ProfileD240D244()).isEmpty());
    }

    // What each fill step hands its emitter: the amplifiers take no interrupt, DMA or clock list,
    // the system configuration only its parameters, the real-time clock no DMA list.
    void stepsHandTheirEmittersWhatTheyNeed_data()
    {
        // QTest runs a slot ending in _data before the slot of the same name and calls the test
        // once per row, so the name in front of the suffix must match exactly.
        QTest::addColumn<QString>("step");
        QTest::addColumn<unsigned>("lists");
        // The four lists that the amplifier and IRTMR steps take, and the base for ERTC and PWC,
        // which add the interrupts and, for ERTC, the clock as well. The sums are cast to unsigned
        // because QTest insists that a row's value has exactly the type of its column.
        const unsigned pins = HandEnabled | HandParams | HandPins | HandTable;
        QTest::newRow("ADC") << "GenerateAdcFunction" << unsigned(kAllLists | HandClock);
        QTest::newRow("CAN1") << "GenerateCan1Function" << unsigned(kAllLists | HandClock);
        QTest::newRow("CMP") << "GenerateCmpFunction" << unsigned(kAllLists);
        QTest::newRow("DAC") << "GenerateDacFunction" << unsigned(kAllLists);
        QTest::newRow("ERTC") << "GenerateErtcFunction" << unsigned(pins | HandNvic | HandClock);
        QTest::newRow("OP") << "GenerateOpFunction" << pins;
        QTest::newRow("OP4 removed") << "RemoveOpFunction" << pins;
        QTest::newRow("SCFG") << "GenerateScfgFunction" << unsigned(HandEnabled | HandParams);
        QTest::newRow("TMR1") << "GenerateTmr1Function" << unsigned(kAllLists);
        QTest::newRow("TMR3/TMR4") << "GenerateTmr3Tmr4Function" << unsigned(kAllLists);
        QTest::newRow("TMR9") << "GenerateTmr9Function" << unsigned(kAllLists);
        QTest::newRow("TMR10/TMR11") << "GenerateTmr10Tmr11Function" << unsigned(kAllLists);
        QTest::newRow("I2S") << "GenerateI2s1I2s2Function" << unsigned(kAllLists);
        QTest::newRow("I2C") << "GenerateI2cFunction" << unsigned(kAllLists);
        QTest::newRow("SPI") << "GenerateSpi1Spi2Function" << unsigned(kAllLists);
        QTest::newRow("IRTMR") << "GenerateIrtmrFunction" << pins;
        QTest::newRow("PWC") << "GeneratePwcFunction" << unsigned(pins | HandNvic);
        QTest::newRow("WDT") << "GenerateWdtWindowFunction" << unsigned(kAllLists);
        QTest::newRow("USART") << "GenerateUsartFunction" << unsigned(kAllLists);
        QTest::newRow("EXINT") << "GenerateExintFunction" << unsigned(kAllLists);
    }
    void stepsHandTheirEmittersWhatTheyNeed()
    {
        QFETCH(QString, step);
        QFETCH(unsigned, lists);
        // The name is looked up first, so a step missing from the profile fails as missing and
        // does not turn up as a puzzling difference in the list flags.
        QVERIFY(ProfileD240D244().steps.contains(step));
        QCOMPARE(ProfileD240D244().steps[step].lists, lists);
    }

    // The 27 clock rows: a time base or printf port enables its clock with the page off, the analog
    // and CAN instances enable SCFG too, nothing in use leaves no clock function anywhere.
    void peripheralClocks_data()
    {
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // A typed empty list is needed for the last row, because a bare pair of braces has no type
        // that the row's stream operator could take.
        const QStringList none;
        // The TMR9 page is off and only the SYSTEM page's Time_Base names the timer, so the clock
        // has to come from that setting. SCFG among the clocks that must be gone shows that a
        // timer alone does not bring it in.
        QTest::newRow("TMR9 time base, page off")
            << QList<IpPageRecord>{Page("TMR9", "TMR9", false), systemPage(systemValues("TMR9", "Interrupt"))}
            << QStringList{"TMR9"} << QStringList{"TMR10", "SCFG"};
        QTest::newRow("USART2 printf, page off")
            << QList<IpPageRecord>{Page("USART2", "USART", false),
                                   systemPage(systemValues("SysTick", "Interrupt", "USART2"))}
            << QStringList{"USART2"} << QStringList{"USART1"};
        // The comparator has no clock line of its own in the expected list; what it needs is the
        // SCFG clock. The OP2 row expects the same of the amplifier, and CAN1 needs its own clock
        // and SCFG together.
        QTest::newRow("CMP1 alone") << QList<IpPageRecord>{Page("CMP1", "CMP1", true)} << QStringList{"SCFG"}
                                    << QStringList{"TMR1", "CAN1"};
        QTest::newRow("OP2 alone") << QList<IpPageRecord>{pageIn("OP2", "OP", "OP", true)} << QStringList{"SCFG"}
                                   << QStringList{"TMR1", "CAN1"};
        QTest::newRow("CAN1 alone") << QList<IpPageRecord>{Page("CAN1", "CAN", true)} << QStringList{"CAN1", "SCFG"}
                                    << QStringList{"TMR1"};
        QTest::newRow("nothing in use") << QList<IpPageRecord>{Page("CRC", "CRC", false)} << none << none;
    }
    void peripheralClocks()
    {
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        D240Run run;
        run.pages = pages;
        GenerateCode_All &g = run.Make();
        QString source = templateText("vn48d240_244_fb_config.c");
        QString header = templateText("vn48d240_244_fb_config.h");
        // The source and the header take different steps, a replacing one and a keeping one, but
        // both must agree on whether the clock function exists. A prototype without its function,
        // or the reverse, would break the generated project.
        QVERIFY(g.ReplaceConfigPeriphClockSection(source));
        QVERIFY(g.KeepConfigPeriphClockSection(header));
        for (const QString &clock : kept) {
            // A clock that must be kept is looked for as the full call with TRUE, while a clock
            // that must be gone is looked for by its constant alone, so it may not appear in any
            // form.
            const QString call = "crm_periph_clock_enable(CRM_" + clock + "_PERIPH_CLOCK, TRUE);";
            QVERIFY2(source.contains(call), qPrintable(call));
        }
        for (const QString &clock : gone)
            QVERIFY2(!source.contains("CRM_" + clock + "_PERIPH_CLOCK"), qPrintable(clock));
        // An empty kept list stands for a design that uses no clock, and then the function's name
        // must be absent from both texts. In the other rows it must be present in both.
        QCOMPARE(source.contains("fb_periph_clock_config"), !kept.isEmpty());
        QCOMPARE(header.contains("fb_periph_clock_config"), !kept.isEmpty());
        // The search uses the end of the section tag, so it catches an opening and a closing tag
        // alike.
        QVERIFY(!source.contains("periph clock]"));
    }

    // main.c: the OP4 call goes without an OP4 page and with a disabled one; split mode includes the
    // headers of the groups in use in page order, then fb_dma.h; region "3" survives a second run.
    void mainSource()
    {
        QTemporaryDir dir;
        D240Run run;
        // The first run has an OP4 page that is switched off and the second has no OP4 page at
        // all. They reach the generator differently, but both must leave main.c without the OP4
        // call.
        run.pages = {Page("OP4", "OP", false), Page("CRC", "CRC", true)};
        QVERIFY2(run.Generate(dir.filePath("a")), qPrintable(run.Failure()));
        QString main = readFile(dir.filePath("a/src/main.c"));
        QVERIFY(main.contains("fb_crc_init();") && !main.contains("op4") && !main.contains("[#"));
        QVERIFY(!readFile(dir.filePath("a") + kInc).contains("op4"));

        run.pages = {Page("CRC", "CRC", true)};
        QVERIFY2(run.Generate(dir.filePath("b")), qPrintable(run.Failure()));
        QVERIFY(!readFile(dir.filePath("b/src/main.c")).contains("op4"));
        QVERIFY(!readFile(dir.filePath("b") + kSrc).contains("op4"));

        // WWDT and the disabled WDT page share the group "WWDT", so its header could be listed
        // twice. The check below looks for three include lines in direct succession, which a
        // repeated line or an fb_crm.h between them would break.
        run.pages = {Page("WWDT", "WWDT", true), Page("CRM", "CRM", true), Page("CRC", "CRC", true),
                     pageIn("WDT", "WDT", "WWDT", false)};
        // One DMA request is enough to bring in fb_dma.h. It belongs to no page in the list, and
        // its include is expected after those of the page groups.
        run.design.AddRequest("USART1_TX", "DMA1_CHANNEL1");
        QVERIFY2(run.Generate(dir.filePath("c"), true), qPrintable(run.Failure()));
        main = readFile(dir.filePath("c/src/main.c"));
        QVERIFY2(main.contains("#include \"fb_wwdt.h\"\n#include \"fb_crc.h\"\n#include \"fb_dma.h\"\n"),
                 qPrintable(main));
        QVERIFY(!main.contains("fb_crm.h"));

        // Writes a line into user region 3 of the generated main.c and generates into the same
        // folder again. Should the marker not be found, replace changes nothing and the last check
        // fails, because blink() is then nowhere in the file.
        const QString path = dir.filePath("c/src/main.c");
        main.replace("/* add user code begin 3 */\n", "/* add user code begin 3 */\n    blink();\n");
        QVERIFY(WriteLatin1File(path, main));
        QVERIFY2(run.Generate(dir.filePath("c"), true), qPrintable(run.Failure()));
        QVERIFY(readFile(path).contains("/* add user code begin 3 */\n    blink();\n"));
    }

    // The module header: only the modules the design uses stay; without the flag only HEXT_VALUE changes.
    void moduleHeader_data()
    {
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<bool>("portA");
        QTest::addColumn<QStringList>("kept");
        // These four modules are expected in each row whatever the design uses, so the rows add
        // just what their own pages and pins bring.
        const QStringList always = {"CRM", "FLASH", "MISC", "PWC"};
        QTest::newRow("GPIO outputs on port A, SysTick")
            << QList<IpPageRecord>{systemPage(systemValues("SysTick", "Interrupt"))} << true
            << always + QStringList{"GPIO"};
        // There is no timer page in this row. The TMR module has to stay because the SYSTEM page
        // takes its time base from TMR7, and GPIO must go because no pad is set.
        QTest::newRow("TMR7 time base, no timer page")
            << QList<IpPageRecord>{systemPage(systemValues("TMR7", "Interrupt"))} << false
            << always + QStringList{"TMR"};
        QTest::newRow("CAN1") << QList<IpPageRecord>{Page("CAN1", "CAN", true)} << false
                              << always + QStringList{"CAN", "SCFG"};
    }
    void moduleHeader()
    {
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(bool, portA);
        QFETCH(QStringList, kept);
        D240Run run;
        run.pages = pages;
        if (portA)
            run.AddOutput("PA5", 5);
        GenerateCode_All &g = run.Make();
        QString text = templateText("vn48d240_244_conf.h");
        QVERIFY(g.DisableUnusedModuleDefines(text));
        const QStringList modules = {"ADC", "CAN", "CMP", "CRC", "CRM", "DAC", "DEBUG", "DMA", "ERTC", "EXINT", "FLASH",
                                     "GPIO", "I2C", "MISC", "OP", "PWC", "SCFG", "SPI", "TMR", "USART", "WWDT", "WDT"};
        for (const QString &module : modules) {
            const QString define = "\n#define " + module + "_MODULE_ENABLED\n";
            QVERIFY2(text.contains(define) == kept.contains(module), qPrintable(module));
        }
        // Checks the shape of a disabled define, using TMR as the sample. In the rows that keep
        // TMR the right-hand side is true and the shape is not looked at; in the GPIO and CAN1
        // rows the commented line must be there.
        QVERIFY(text.contains("/*#define TMR_MODULE_ENABLED----------------------*/") || kept.contains("TMR"));
    }
    void moduleHeaderWithoutTheFlag()
    {
        QTemporaryDir dir;
        D240Run run;
        run.pages = {systemPage(systemValues("SysTick", "Interrupt"))};
        // The last argument is the crystal frequency in MHz: 12.0 here has to appear as 12000000
        // in the header, where the template has 8000000.
        run.clock = Fixtures::ClockWith(CHIP_D240, 8, 1, 2, 12.0);
        // The flag is set on the generator that Make has just returned, and the header is then
        // written straight through generator. A call to run.Generate would build a new generator
        // without this setting. As WriteConfH is called alone, the case makes the inc folder
        // itself.
        run.Make().SetAddNecessaryFileFlag(false);
        QVERIFY(QDir(dir.path()).mkpath("inc"));
        QVERIFY2(run.generator->WriteConfH(dir.filePath("inc")), qPrintable(run.Failure()));
        // The expected text is the template with a single replacement, and the whole file is
        // compared. Any other difference, such as a module define being commented out, makes the
        // case fail.
        QString expected = templateText("vn48d240_244_conf.h");
        expected.replace("((uint32_t)8000000)", "((uint32_t)12000000)");
        QCOMPARE(readFile(dir.filePath("inc/vn48d240_244_conf.h")), expected);
    }

    // The walks: an empty list runs only the closing step; a failing step ends the walk there.
    void walks()
    {
        D240Run run;
        // With no pages the loop over the list has nothing to do, so whatever changes comes from
        // the closing step. It removes the OP4 section, for which no page exists, and leaves OP3
        // as a sign that the other sections are not touched.
        GenerateCode_All &empty = run.Make();
        QString source = templateText("vn48d240_244_fb_config.c");
        QString header = templateText("vn48d240_244_fb_config.h");
        QVERIFY(empty.GenerateFbConfigCIPs(source) && empty.GenerateFbConfigHIPs(header));
        QVERIFY(!source.contains("[#op4 function]") && source.contains("[#op3 function]"));
        QVERIFY(!header.contains("[#op4 function]") && header.contains("[#op3 function]"));

        // A CAN page of a controller the family lacks has no block to fill.
        run.pages = {Page("CRC", "CRC", true), Page("WWDT", "WWDT", false), Page("CAN2", "CAN", true),
                     Page("USART1", "USART", false)};
        // The list is ordered so that each outcome can be seen: CRC is enabled and gets filled,
        // WWDT is disabled and gets removed, CAN2 fails, and USART1 and the closing OP4 step must
        // not be reached. Make also ends the life of the generator that "empty" refers to.
        GenerateCode_All &failing = run.Make();
        source = templateText("vn48d240_244_fb_config.c");
        QVERIFY(!failing.GenerateFbConfigCIPs(source));
        QCOMPARE(failing.Failure().step, QString("GenerateCan1Function (CAN2)"));
        QVERIFY(!source.contains("[#crc function]") && !source.contains("[#wwdt function]"));
        // Both tags still being there shows that the walk stopped at CAN2: the USART1 page after
        // it was not handled, and the closing step did not run.
        QVERIFY(source.contains("[#usart1 function]") && source.contains("[#op4 function]"));
    }

    // Split files: one file per group with its functions in page order, no file for CRM, DEBUG and
    // SYSTEM, user code kept by a second run, the system include only where the rule keeps it.
    void splitFiles()
    {
        QTemporaryDir dir;
        D240Run run;
        // WDT and WWDT share a group but have the CRC page between them, so the grouping has to
        // work by name and not by neighbouring pages. WDT comes first and its function must come
        // first in the file.
        run.pages = {pageIn("WDT", "WDT", "WATCHDOG", true), Page("CRC", "CRC", true),
                     pageIn("WWDT", "WWDT", "WATCHDOG", true),
                     Page("CRM", "CRM", true), Page("DEBUG", "DEBUG", true),
                     systemPage(systemValues("SysTick", "Interrupt"))};
        run.AddOutput("PA5", 5);
        QVERIFY2(run.Generate(dir.path(), true), qPrintable(run.Failure()));
        const QString source = readFile(dir.filePath("src/fb_watchdog.c"));
        QVERIFY(source.indexOf("void fb_wdt_init(void)") >= 0);
        // If the WWDT function were missing, its position would be -1 and the comparison would
        // fail, because the line above has shown that the WDT position is at least 0.
        QVERIFY(source.indexOf("void fb_wdt_init(void)") < source.indexOf("void fb_wwdt_init(void)"));
        const QString header = readFile(dir.filePath("inc/fb_watchdog.h"));
        QVERIFY(header.contains("void fb_wdt_init(void);") && header.contains("void fb_wwdt_init(void);"));
        QVERIFY(header.contains("#ifndef __FB_WATCHDOG_H"));
        // CRM and DEBUG are enabled here and still get no group file. fb_system.c is not in this
        // list because the time base has a file of that name of its own, which the timeBase case
        // reads.
        for (const QString &none : {"fb_crm.c", "fb_debug.c"})
            QVERIFY2(!QFile::exists(dir.filePath("src/" + none)), qPrintable(none));
        QVERIFY(!readFile(dir.path() + kSrc).contains("fb_wdt_init"));
        // No amplifier calibrates itself in this design, so none of the group files may include
        // fb_system.h, and no section tag may be left in them.
        for (const QString &file : {"src/fb_watchdog.c", "src/fb_gpio.c", "src/fb_crc.c"}) {
            const QString text = readFile(dir.filePath(file));
            QVERIFY2(!text.contains("[#") && !text.contains("fb_system.h"), qPrintable(file));
        }
        // GPIO pins: the function moves to fb_gpio.c, which includes its own header.
        const QString gpio = readFile(dir.filePath("src/fb_gpio.c"));
        QVERIFY(gpio.contains("#include \"fb_gpio.h\"") && gpio.contains("void fb_gpio_config(void)"));
        QVERIFY(!readFile(dir.path() + kSrc).contains("void fb_gpio_config(void)"));

        // The two lists belong together by index: the region at position i is the one looked for
        // in the file at position i. An entry added to one needs its partner in the other.
        QStringList files = {"src/fb_watchdog.c", "inc/fb_watchdog.h", "src/fb_crc.c", "src/fb_gpio.c"};
        const QStringList regions = {"0", "exported functions", "1", "gpio_config 1"};
        for (int i = 0; i < files.size(); ++i) {
            const QString path = dir.filePath(files.at(i));
            QString text = readFile(path);
            const QString begin = "/* add user code begin " + regions.at(i) + " */\n";
            QVERIFY2(text.contains(begin), qPrintable(files.at(i)));
            // The index makes the inserted line different in each file, from kept_0 to kept_3, so
            // user code that landed in the wrong file would not satisfy the check. All four files
            // are changed before the single second run.
            text.replace(begin, begin + "  kept_" + QString::number(i) + "();\n");
            QVERIFY(WriteLatin1File(path, text));
        }
        QVERIFY2(run.Generate(dir.path(), true), qPrintable(run.Failure()));
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(readFile(dir.filePath(files.at(i))).contains("  kept_" + QString::number(i) + "();\n"),
                     qPrintable(files.at(i)));
    }

    // The include of fb_system.h follows the amplifiers' self-calibration, in the configuration source
    // and, in split mode, in the amplifiers' group file only.
    void systemIncludeRule_data()
    {
        QTest::addColumn<QString>("trimming");
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("kept");
        // The first row meets the whole rule: trimming by the user, self-calibration on, page
        // enabled. Each row after it breaks one of the three conditions and must lose the include.
        QTest::newRow("self-calibration") << "TRUE" << "TRUE" << true << true;
        QTest::newRow("fixed trimming") << "TRUE" << "FALSE" << true << false;
        QTest::newRow("factory trimming") << "FALSE" << "TRUE" << true << false;
        QTest::newRow("page off") << "TRUE" << "TRUE" << false << false;
    }
    void systemIncludeRule()
    {
        QFETCH(QString, trimming);
        QFETCH(QString, calibration);
        QFETCH(bool, enabled);
        QFETCH(bool, kept);
        D240Run run;
        run.pages = {Page("OP2", "OP", enabled, Params({{"User_trimming", trimming}, {"Self_Calibration", calibration}}))};
        QString source = templateText("vn48d240_244_fb_config.c");
        QVERIFY(run.Make().ReplaceFbSystemIncludeSection(source));
        QCOMPARE(source.contains("#include \"fb_system.h\"\n"), kept);
        // The section tags have to go in both outcomes; only the include line between them depends
        // on the rule.
        QVERIFY(!source.contains("fb_system_include"));
        // In split mode the configuration source loses the include in every row, including the one
        // that keeps it otherwise, because the amplifier code that needs it is then in the group's
        // file.
        source = templateText("vn48d240_244_fb_config.c");
        QVERIFY(run.Make(true).ReplaceFbSystemIncludeSection(source));
        QVERIFY(!source.contains("fb_system.h"));
        // Split: the amplifiers' file keeps the include while the rule holds and loses the section
        // whole otherwise (no empty line in its place).
        if (!enabled)
            return;
        QTemporaryDir dir;
        // The step calls above work on text and need no SYSTEM page. The full run below gets one,
        // with the SysTick as time base and interrupt delays.
        run.pages << systemPage(systemValues("SysTick", "Interrupt"));
        QVERIFY2(run.Generate(dir.path(), true), qPrintable(run.Failure()));
        const QString op = readFile(dir.filePath("src/fb_op.c"));
        // The check joins the group's own include, the optional system include and the first user
        // region into one string. With the rule met there is one include and one blank line in
        // between; without it the user region follows straight after, so a stray blank line fails.
        const QString after = "#include \"fb_op.h\"\n\n";
        QVERIFY2(op.contains(after + (kept ? "#include \"fb_system.h\"\n\n" : "") + "/* add user code begin 0 */"),
                 qPrintable(op.left(600)));
    }

    // Dispatch: keepers of a fixed list fail on another instance, the comparator and amplifier keepers
    // pass it by; a fill step removes a disabled page's section and stops on an enabled page until
    // its emitter lands.
    void dispatch()
    {
        D240Run run;
        GenerateCode_All &g = run.Make();
        const QString header = templateText("vn48d240_244_fb_config.h");
        // The header stays constant as the reference while the steps work on a copy. This lets the
        // first checks prove that a failing or passing-by step has left the text exactly as it
        // was.
        QString text = header;
        QVERIFY(!g.RunDispatchStep("KeepSpi1Spi2Function", text, Page("SPI3", "SPI", true)));
        QCOMPARE(text, header);
        // A comparator or amplifier keeper handed a TMR1 page reports success and changes nothing,
        // unlike the SPI keeper above, which reports failure for SPI3. In both cases the text must
        // stay the same.
        for (const QString step : {"KeepCmpFunction", "KeepOpFunction"}) {
            QVERIFY(g.RunDispatchStep(step, text, Page("TMR1", "TMR1", false)));
            QCOMPARE(text, header);
        }
        // Until here the text still equals the template. The disabled common block loses its line,
        // while the prototype of ADC1 has to survive although its name begins alike.
        QVERIFY(g.RunDispatchStep("KeepAdcFunction", text, Page("ADC-Common", "ADC-Common", false)));
        QVERIFY(!text.contains("adc_common") && text.contains("fb_adc1_init"));

        const QString source = templateText("vn48d240_244_fb_config.c");
        for (const QString instance : {"OP1", "CMP2", "DAC", "CAN1", "ERTC"}) {
            const QString step = instance.startsWith("OP") ? "GenerateOpFunction"
                                 : instance.startsWith("CMP") ? "GenerateCmpFunction"
                                 : instance == "DAC"          ? "GenerateDacFunction"
                                 : instance == "CAN1"         ? "GenerateCan1Function"
                                                              : "GenerateErtcFunction";
            // The tag is built from the lower-case instance name, so "OP1" gives "[#op1
            // function]". The GPIO tag in the check below is the control: removing one section
            // must not reach into another.
            const QString tag = "[#" + instance.toLower() + " function]";
            text = source;
            QVERIFY2(g.RunDispatchStep(step, text, Page(instance, instance, false)), qPrintable(step));
            QVERIFY2(!text.contains(tag) && text.contains("[#gpio function]"), qPrintable(instance));
            // The analog front end and CAN1 fill their blocks; the steps still to come stop the run.
            const bool landed = instance != "ERTC";
            text = source;
            // Result and tag go together: a step that returns true has used up its tag, and one
            // that returns false leaves it. The init function is in the text either way, filled in
            // or still as the template has it. The text was set back before, as the previous call
            // had removed the section.
            QCOMPARE(g.RunDispatchStep(step, text, Page(instance, instance, true)), landed);
            QCOMPARE(text.contains(tag), !landed);
            QVERIFY(text.contains("void fb_" + instance.toLower() + "_init(void)"));
        }
    }

    // The project lists: split files in a "user" group and out of the deletion list, the driver
    // modules a time base, a printf port and a comparator bring.
    void projectLists()
    {
        D240Run run;
        // TMR6 and USART2 are off and count as used through the SYSTEM page, as time base and
        // printf port. CMP1 is the page whose driver has to come in because it is enabled.
        run.pages = {Page("CRC", "CRC", true), Page("TMR6", "TMR6_7", false), Page("USART2", "USART", false),
                     Page("CMP1", "CMP1", true), systemPage(systemValues("TMR6", "Interrupt", "USART2"))};
        GenerateCode_All &g = run.Make(true);
        // Stays empty unless fb_crc.c is found in the group "user", so a file that is missing or
        // listed in another group shows up as an empty path in the comparison below. That path
        // uses backslashes and starts from a sibling folder of src.
        ProjectFile crc;
        for (const ProjectFileGroup &group : g.GetProjectGroupList())
            for (const ProjectFile &file : group.files)
                if (file.fileName == "fb_crc.c" && group.name == "user")
                    crc = file;
        QCOMPARE(crc.relativePath, QString("..\\src\\fb_crc.c"));
        const QStringList removed = g.GetRemoveFileList();
        // fb_crc.c is written in this run, so it must not be up for deletion. The design has no
        // DMA request, so the two fb_dma files are listed as leftovers to remove.
        QVERIFY(!removed.contains("fb_crc.c") && removed.contains("fb_dma.c") && removed.contains("fb_dma.h"));
        const QStringList used = g.GetUsedDriverFileList();
        // contains on a string list matches whole entries, so these must be the exact driver names
        // without an extension.
        for (const QString module : {"crm", "tmr", "usart", "exint", "scfg", "cmp", "pwc", "flash", "misc"})
            QVERIFY2(used.contains("vn48d240_244_" + QString(module)), qPrintable(module));
        QVERIFY(!used.contains("vn48d240_244_op") && !used.contains("vn48d240_244_adc"));
        // The list of drivers on offer is separate from the list of used ones: it has 22 entries
        // here, as many as the modules that moduleHeader walks through, although this design uses
        // neither the amplifier nor the ADC driver.
        QCOMPARE(g.GetDriverFileList().size(), 22);
    }

    // The time base on the shared SYSTEM emitter with the family's handler rows and bus table.
    void timeBase_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("systickDiv");
        QTest::addColumn<QStringList>("inSystem");
        QTest::addColumn<QStringList>("notInSystem");
        QTest::addColumn<bool>("handler");
        // TMR10 has to be timed from the second peripheral bus, so "apb2_freq * 2" must be present
        // and apb1_freq absent. "TMR1," with its comma catches TMR1 as an argument without
        // matching "TMR10,".
        QTest::newRow("TMR10 interrupt") << "TMR10" << "Interrupt" << 8
                                         << QStringList{"tmr_base_init(TMR10,", "apb2_freq * 2", "fb_timebase_handler"}
                                         << QStringList{"TMR1,", "SysTick->", "apb1_freq", "ahb_freq"} << true;
        // With polling the delay reads the SysTick counter value directly, so neither fb_system.c
        // nor the interrupt source may mention the time base handler.
        QTest::newRow("SysTick polling") << "SysTick" << "Polling" << 8 << QStringList{"SysTick->VAL"}
                                         << QStringList{"TMR", "fb_timebase_handler"} << false;
        QTest::newRow("SysTick divider 1") << "SysTick" << "Interrupt" << 1
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV", "= crm_clocks.ahb_freq;"}
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8", "ahb_freq / 8"} << true;
        QTest::newRow("SysTick divider 8") << "SysTick" << "Interrupt" << 8
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8", "ahb_freq / 8"}
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV"} << true;
        // Rows 8 and 4 expect the same text: a divider of 4 gives the DIV8 source and "ahb_freq /
        // 8". Just a divider of 1 leads to the undivided source and the plain ahb_freq.
        QTest::newRow("SysTick divider 4") << "SysTick" << "Interrupt" << 4
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8", "ahb_freq / 8"}
                                           << QStringList{"SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV", "= crm_clocks.ahb_freq;"}
                                           << true;
    }
    void timeBase()
    {
        QFETCH(QString, source);
        QFETCH(QString, mode);
        QFETCH(int, systickDiv);
        QFETCH(QStringList, inSystem);
        QFETCH(QStringList, notInSystem);
        QFETCH(bool, handler);
        QTemporaryDir dir;
        D240Run run;
        run.clock = clockWith(systickDiv);
        run.pages = {systemPage(systemValues(source, mode))};
        // The interrupt is in the design for each row, though only the TMR10 row uses it as its
        // time base. Its handler name is the one the exact check at the end looks for.
        run.design.AddInterrupt("TMR1_OVF_TMR10_IRQn", "TMR1_OVF_TMR10_IRQHandler", true);
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString system = readFile(dir.filePath("src/fb_system.c"));
        for (const QString &text : inSystem)
            QVERIFY2(system.contains(text), qPrintable(text + "\n" + system));
        for (const QString &text : notInSystem)
            QVERIFY2(!system.contains(text), qPrintable(text));
        QVERIFY(!system.contains("[#"));
        const QString interrupts = readFile(dir.filePath("src/vn48d240_244_int.c"));
        // Compares presence with the flag, so a call too many in the polling row fails just as a
        // missing call does in the others.
        QCOMPARE(interrupts.contains("fb_timebase_handler();"), handler);
        // The layout is checked as one string because the call has to stand after the closing
        // marker of user region 0. Inside the region it would count as the user's text.
        if (source == "TMR10")
            QVERIFY(interrupts.contains("void TMR1_OVF_TMR10_IRQHandler(void)\n{\n  /* add user code begin "
                                        "TMR1_OVF_TMR10_IRQ 0 */\n\n  /* add user code end TMR1_OVF_TMR10_IRQ 0 */\n"
                                        "  fb_timebase_handler();"));
    }

    // A template without the APB2 clock block fails the SYSTEM step even for the SysTick, naming the
    // step, and leaves the last run's fb_system.c whole; a missing section of a writer names its file.
    void missingTemplateSections()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("templates");
        const QString fbSystem = templateText("fb_system.c");
        const int from = fbSystem.indexOf("[#apb2tmr_timebase_clock]");
        const int to = fbSystem.indexOf("[/#apb2tmr_timebase_clock]\n", from);
        QVERIFY(from >= 0 && to > from);
        // The 27 is the length of the closing tag with its line break: 3 characters for "[/#", 22
        // for the name, 1 for "]" and 1 for the newline. The cut thus runs from the opening tag to
        // the end of the closing line; if the section is renamed, the number has to follow.
        QVERIFY(copyTemplatesWithout(root, "fb_system.c", fbSystem.mid(from, to - from + 27)));
        D240Run run;
        run.pages = {systemPage(systemValues("SysTick", "Interrupt"))};
        // The first run uses the shipped templates and provides the fb_system.c that the failing
        // run must leave alone. Both runs therefore write to the same folder.
        QVERIFY2(run.Generate(dir.filePath("out")), qPrintable(run.Failure()));
        const QString written = readFile(dir.filePath("out/src/fb_system.c"));
        // Make gives a new generator, the template root is set on it, and the run is started on
        // the generator itself. Starting it with run.Generate would call Make again and fall back
        // to the shipped templates.
        run.Make().SetTemplateRoot(root);
        QVERIFY(!run.generator->Generate(dir.filePath("out")));
        QCOMPARE(run.generator->Failure().step, QString("SYSTEM fb_system.c"));
        QCOMPARE(readFile(dir.filePath("out/src/fb_system.c")), written);

        const QString root2 = dir.filePath("templates2");
        // This second copy damages main.c alone, and the run goes to a new folder. The failure
        // names the writer's file and its step separately, so both fields are compared.
        QVERIFY(copyTemplatesWithout(root2, "main.c", "[#split_ip_include]\n//add split_ip_include\n[/#split_ip_include]\n"));
        run.Make().SetTemplateRoot(root2);
        QVERIFY(!run.generator->Generate(dir.filePath("out2")));
        QCOMPARE(run.generator->Failure().file, QString("main.c"));
        QCOMPARE(run.generator->Failure().step, QString("ReplaceSplitIncludeSection"));

        // The group files' source template without its system include: split mode writes neither
        // a group's file nor fb_gpio.c.
        const QString root3 = dir.filePath("templates3");
        QVERIFY(copyTemplatesWithout(root3, "fb_instance.c", "[#fb_system_include]\n#include \"fb_system.h\"\n[/#fb_system_include]\n"));
        QVERIFY(templateText("fb_instance.c").contains("[#fb_system_include]\n#include \"fb_system.h\"\n[/#fb_system_include]\n"));
        // The two passes reach the damaged template by different ways. With a CRC page the group
        // file fails first and is named "fb_crc.c"; without one, the GPIO function is the first to
        // need the template and its step is named. Neither file may exist after either pass.
        for (const bool withCrc : {true, false}) {
            const QString out = dir.filePath(withCrc ? "out3" : "out4");
            D240Run split;
            split.pages = {systemPage(systemValues("SysTick", "Interrupt"))};
            if (withCrc)
                split.pages << Page("CRC", "CRC", true);
            split.AddOutput("PA5", 5);
            split.Make(true).SetTemplateRoot(root3);
            QVERIFY(!split.generator->Generate(out));
            QCOMPARE(split.generator->Failure().step, withCrc ? QString("fb_crc.c") : QString("GenerateGpioFunction"));
            QVERIFY(!QFile::exists(out + "/src/fb_crc.c") && !QFile::exists(out + "/src/fb_gpio.c"));
        }
    }

    // As a user would: a D244 design with GPIO outputs and SYSTEM on TMR10 with interrupt delays.
    // The converters and their common block on the template's sections.
    void adcSections()
    {
        const QString source = ShippedTemplates::Read(CHIP_D240, "_fb_config.c");
        Fixtures::Design design;
        // The pins of two converters are mixed on purpose: the code for ADC2 must set up IN3 and
        // then IN7 and leave out PA0, which belongs to ADC1.
        analogPin(design, "PA3", 3, "ADC2_IN3");
        analogPin(design, "PA0", 0, "ADC1_IN0");
        analogPin(design, "PA7", 7, "ADC2_IN7");
        auto adc2 = Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_D240, "ADC2", adc1OnDma(), &design);
        // The emitter gets just the ADC2 section here, so finding no "[#" afterwards means that
        // everything inside it has been settled. Further down the whole source is passed, where
        // other sections must keep their tags.
        QString text = ShippedTemplates::Section(source, "adc2 function");
        QVERIFY(adc2->EmitAdcWithCommonFunction(text));
        QVERIFY2(!text.contains("[#"), qPrintable(text));
        QVERIFY(text.contains("  gpio_init_type gpio_init_struct;\n") && text.contains("gpio_default_para_init(&gpio_init_struct);"));
        const int in3 = text.indexOf("configure the IN3 pin");
        // An absent IN7 would give position -1 and fail the comparison, so this line checks
        // presence and order at once.
        QVERIFY(in3 > 0 && in3 < text.indexOf("configure the IN7 pin") && !text.contains("IN0"));
        QVERIFY(text.contains("  adc_dma_request_repeat_enable(ADC2, TRUE);\n"));
        QVERIFY(!text.contains("adc_resolution_set"));

        // ADC1 reaches IN23, IN24 and IN26: their pins keep the GPIO structure and get set up.
        Fixtures::Design high;
        analogPin(high, "PB12", 12, "ADC1_IN23");
        analogPin(high, "PB15", 15, "ADC1_IN26");
        auto adc1 = Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_D240, "ADC1", adc1OnDma(), &high);
        QString first = ShippedTemplates::Section(source, "adc1 function");
        QVERIFY(adc1->EmitAdcWithCommonFunction(first));
        QVERIFY(first.contains("  gpio_init_type gpio_init_struct;\n"));
        QVERIFY(first.indexOf("configure the IN23 pin") > 0
                && first.indexOf("configure the IN23 pin") < first.indexOf("configure the IN26 pin"));

        // An instance the family lacks: false, nothing changed.
        QString whole = source;
        // ADC3 has no section in the template. The text is compared with the original because the
        // next check goes on using it and relies on it being untouched.
        QVERIFY(!Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_D240, "ADC3", adc1OnDma(), &design)->EmitAdcWithCommonFunction(whole));
        QCOMPARE(whole, source);

        // The common block: its six fields, or gone with success when the page is off.
        auto common = Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_D240, "ADC-Common", adcCommon("ADC_ORDINARY_SMLT_ONLY_MODE"));
        QVERIFY(common->EmitAdcWithCommonFunction(whole));
        QVERIFY(whole.contains("  adc_common_struct.combine_mode = ADC_ORDINARY_SMLT_ONLY_MODE;\n"
                               "  adc_common_struct.div = ADC_HCLK_DIV_4;\n"));
        QVERIFY(!whole.contains("[#adc_common function]"));
        whole = source;
        // Empty settings, no design and a last argument of false make this the page that is
        // switched off. The block goes with success, and the ADC1 tag shows that its neighbour
        // stays.
        QVERIFY(Fixtures::MakeEmitter<GenerateCode_ADC>(CHIP_D240, "ADC-Common", {}, nullptr, false)->EmitAdcWithCommonFunction(whole));
        QVERIFY(!whole.contains("adc_common") && whole.contains("[#adc1 function]"));
    }

    // Where main.c points a channel: the converter's own register or the common one by the common
    // block's mode, the I2S extension by the request's name, the channel's define for memory.
    void dmaAddresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("address");
        // The common block's mode decides between the two registers. Independent operation and
        // combining just the preempted group leave ADC1 with its own odt register; combining the
        // ordinary conversions in the ADC2 row moves the address to ADCCOM->codt.
        QTest::newRow("ADC1, independent") << "ADC1" << "ADC1" << int(DMARequest::Peripheral)
                                           << "ADC_INDEPENDENT_MODE" << "(uint32_t)&ADC1->odt";
        QTest::newRow("ADC1, preempted combined only") << "ADC1" << "ADC1" << int(DMARequest::Peripheral)
                                                       << "ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE" << "(uint32_t)&ADC1->odt";
        QTest::newRow("ADC2, ordinary combined") << "ADC2" << "ADC2" << int(DMARequest::Peripheral)
                                                 << "ADC_ORDINARY_SMLT_ONLY_MODE" << "(uint32_t)&ADCCOM->codt";
        // The instance is I2S2 in this row and the next, so only the request's name can tell them
        // apart: "I2S2EXT_RX" goes to the extension block, while "I2S2_TX" goes to SPI2, whose
        // registers I2S2 uses.
        QTest::newRow("I2S2 extension") << "I2S2EXT_RX" << "I2S2" << int(DMARequest::Peripheral) << QString()
                                        << "(uint32_t)&I2S2EXT->odt";
        QTest::newRow("I2S2") << "I2S2_TX" << "I2S2" << int(DMARequest::Peripheral) << QString() << "(uint32_t)&SPI2->odt";
        // There is no peripheral whose register could be named, so the address is a define of the
        // channel. The header check at the end of the test expects that define to be active for
        // this kind alone.
        QTest::newRow("memory to memory") << "MEMTOMEM" << "" << int(DMARequest::MemToMem) << QString()
                                          << "DMA1_CHANNEL3_PERIPHERAL_BASE_ADDR";
    }
    void dmaAddresses()
    {
        QFETCH(QString, name);
        QFETCH(QString, instance);
        QFETCH(int, kind);
        QFETCH(QString, mode);
        QFETCH(QString, address);
        Fixtures::Design design;
        // The channel is given as "DMA1_Channel3" and expected as "DMA1_CHANNEL3" in the output,
        // so its spelling has to change on the way.
        addRequest(design, name, instance, kind, "DMA1_Channel3");
        GenerateCode_DMA dma(CHIP_D240);
        dma.SetDMAList(design.dma);
        // The common block's settings are passed in each row; the I2S and memory rows carry an
        // empty mode, which must not affect their address.
        dma.SetAdcCommonParams(Params(adcCommon(mode)));
        QString main = templateText("main.c");
        QVERIFY(dma.EmitDmaMainChannels(main));
        QVERIFY2(main.contains("fb_dma_channel_config(DMA1_CHANNEL3, " + address + ", "), qPrintable(main));
        // Channel 3 of DMA1 is the only one in use, so the sections of the other channels must be
        // gone from main.c and DMA2 must not be mentioned at all.
        QVERIFY(!main.contains("[#dma1_channel") && !main.contains("DMA2"));

        QString source = templateText("vn48d240_244_fb_config.c");
        QVERIFY(dma.EmitDmaChannelInit(source));
        // A memory-to-memory transfer is not started by a peripheral, so no request is routed to
        // its channel and the dmamux_init line has to be absent. The other rows must have it.
        QCOMPARE(source.contains("dmamux_init(DMA1MUX_CHANNEL3, DMAMUX_DMAREQ_ID_ADC1);"), kind != DMARequest::MemToMem);
        QString header = templateText("vn48d240_244_fb_config.h");
        QVERIFY(dma.EmitDmaChannelDefines(header));
        // The line break in front makes the difference: a define that is commented out has "//"
        // before it and does not match. Channel 2, which has no request, keeps its buffer size in
        // that commented form.
        QCOMPARE(header.contains("\n#define DMA1_CHANNEL3_PERIPHERAL_BASE_ADDR"), kind == DMARequest::MemToMem);
        QVERIFY(header.contains("\n#define DMA1_CHANNEL3_BUFFER_SIZE") && header.contains("//#define DMA1_CHANNEL2_BUFFER_SIZE"));
    }

    // A D240 design with TMR1 PWM and its complement behind a break, TMR3 capturing and ADC1 on DMA:
    // every file settled, the sources compile against the test firmware, a second run writes the
    // same bytes. An emptied primary mode 2 stops the run naming it and leaves the last run's files.
    void timersAdcAndDma()
    {
        QTemporaryDir dir;
        D240Run run;
        run.AddOutput("PC13", 13);
        // These signals are added without naming a pad, unlike the GPIO output and the analog pin,
        // which are tied to PC13 and PB1.
        for (const QString signal : {"TMR1_CH1", "TMR1_CH1C", "TMR1_BRK", "TMR3_CH1"})
            run.design.AddSignalPin(signal);
        analogPin(run.design, "PB1", 1, "ADC1_IN0");
        addRequest(run.design, "ADC1", "ADC1", DMARequest::Peripheral, "DMA1_Channel1");
        // The interrupt and the request are linked by the text "DMA1_Channel1", which must be
        // spelled the same in both calls.
        run.design.AddInterrupt("DMA1_Channel1_IRQn", "DMA1_Channel1_IRQHandler", true, {"DMA1_Channel1"});
        // TMR1 has to stay first in this list, because the last part of the case replaces pages[0]
        // to get a timer with an emptied setting.
        run.pages = {Page("TMR1", "TMR1", true, Params(tmr1Pwm())), Page("TMR3", "TMR3", true, Params(tmr3Capture())),
                     Page("ADC1", "ADC1", true, Params(adc1OnDma())),
                     Page("ADC-Common", "ADC-Common", true, Params(adcCommon("ADC_INDEPENDENT_MODE"))),
                     systemPage(systemValues("SysTick", "Interrupt"))};
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        // This map is the reference for both later runs: the repeated run must write the same
        // bytes, and the failing run must leave them as they are.
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(dir.path());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
        const QString source = readFile(dir.path() + kSrc);
        for (const QString line : {"  tmr_brkdt_struct.deadtime = 50;\n", "  tmr_output_struct.occ_output_state = TRUE;\n",
                                   "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_1, 500);\n",
                                   "  tmr_brk_input_config(TMR1, TMR_BRK_SELECT_1, &tmr_brkin_struct);\n",
                                   "  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);\n",
                                   "  adc_dma_mode_enable(ADC1, TRUE);\n", "  dmamux_init(DMA1MUX_CHANNEL1, DMAMUX_DMAREQ_ID_ADC1);\n"})
            QVERIFY2(source.contains(line), qPrintable(line));
        const QString main = readFile(dir.filePath("src/main.c"));
        QVERIFY(main.contains("fb_dma_channel_config(DMA1_CHANNEL1, (uint32_t)&ADC1->odt, "));
        QVERIFY(main.contains("fb_tmr1_init();") && main.contains("fb_adc_common_init();"));
        // The sources are compiled with the generated inc folder on the include path, so a missing
        // prototype or a wrong include in the generated headers shows up here as well.
        for (const QString file : {"main.c", "vn48d240_244_fb_config.c", "vn48d240_244_int.c"}) {
            const FirmwareCompile::Result result =
                FirmwareCompile::CompileC(readFile(dir.filePath("src/") + file), {}, {dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
        QVERIFY(run.Generate(dir.path()));
        QCOMPARE(Fixtures::FilesBelow(dir.path()), files);

        Values emptied = tmr1Pwm();
        emptied.insert("Primary_TMR_output2", "");
        // Only Primary_TMR_output2 differs from the page that worked before. An empty value must
        // stop the run with the step, the instance and the setting named; the check uses contains
        // because Failure puts the file name in front.
        run.pages[0] = Page("TMR1", "TMR1", true, Params(emptied));
        QVERIFY(!run.Generate(dir.path()));
        QVERIFY2(run.Failure().contains("GenerateTmr1Function (TMR1): empty \"Primary_TMR_output2\""),
                 qPrintable(run.Failure()));
        QCOMPARE(Fixtures::FilesBelow(dir.path()), files);
    }

    // The shipped D240 descriptions reach the family's timer steps: TMR1's channel 6, TMR3's input
    // blanking by it, TMR10's repetition counter, complementary output and break from comparator 2
    // as the pages give them; the configuration source compiles.
    void shippedTimerPages()
    {
        // The program folder with the shipped database is set up before the design is loaded and
        // lives until the case ends.
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ShippedDesigns::Design design;
        QVERIFY(design.Load("VN48D240", "VN48D240RCT7"));
        const QList<QPair<QString, Values>> settings = {
            {"TMR1", {{"Channel6Mode", "OUTPUT"}, {"OCMode_6", "TMR_OUTPUT_CONTROL_PWM_MODE_A"}, {"ChannelData_6", "77"},
                      {"OCIdleState_6", "TRUE"}, {"OCPolarity_6", "TMR_OUTPUT_ACTIVE_LOW"}}},
            {"TMR3", {{"Channel2Mode", "INPUT"}, {"InputBlanking_enable_Channel2", "TRUE"},
                      {"InputBlanking_sources_Channel2", "TMR_BLK_SOURCE_TMR1_OC6"}}},
            {"TMR10", {{"RepetitionCounter", "3"}, {"Channel1Mode", "OUTPUT"}, {"OCMode_1", "TMR_OUTPUT_CONTROL_PWM_MODE_A"},
                       {"OCCState_1", "TRUE"}, {"BreakState", "TRUE"}, {"BreakSource_CMP2", "TRUE"},
                       {"BreakSource_CMP2_validity", "TMR_BRKIN_POLARITY_LOW"}, {"BreakInputFilter", "5"}}}};
        const QString missing = enablePages(design, settings);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QTemporaryDir dir;
        // CreateFamilyGenerator returns a plain pointer, so the unique_ptr takes over the
        // generator and frees it even when a failed check leaves the test early. The kind comes
        // from the loaded design and not from a constant.
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        QVERIFY2(generator->Generate(dir.path()), qPrintable(generator->Failure().file + ": " + generator->Failure().step));
        const QString source = readFile(dir.path() + kSrc);
        QVERIFY(!source.contains("[#"));
        for (const QString line : {"  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_6, &tmr_output_struct);\n",
                                   "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_6, 77);\n",
                                   "  tmr_output_struct.oc_idle_state = TRUE;\n",
                                   "  tmr_blk_init_struct.blk_source_select = TMR_BLK_SOURCE_TMR1_OC6;\n",
                                   "  tmr_repetition_counter_set(TMR10, 3);\n", "  tmr_brk_filter_value_set(TMR10, 5);\n",
                                   "  tmr_brkin_struct.polarity = TMR_BRKIN_POLARITY_LOW;\n"})
            QVERIFY2(source.contains(line), qPrintable(line));
        const int tmr10 = source.indexOf("void fb_tmr10_init(void)");
        // Cuts one function out of the source, from its head to the first closing brace that
        // stands alone on a line. Inner braces are indented and do not end the search. This keeps
        // break settings of other timers out of the checks that follow.
        const QString tmr10Body = source.mid(tmr10, source.indexOf("\n}\n", tmr10) - tmr10);
        QVERIFY(tmr10Body.contains("tmr_brkin_struct.source = TMR_BRKIN_SOURCE_CMP2;"));
        // The comparator 2 source is the one break source switched on in the settings, so neither
        // comparator 1 nor the pin may appear in TMR10's function.
        QVERIFY(!tmr10Body.contains("TMR_BRKIN_SOURCE_CMP1") && !tmr10Body.contains("TMR_BRKIN_SOURCE_PIN"));
        QVERIFY(tmr10Body.contains("tmr_output_struct.occ_output_state = TRUE;"));
        const FirmwareCompile::Result result = FirmwareCompile::CompileC(source, {}, {dir.filePath("inc")});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // As a user would: the shipped descriptions of both chips with CAN1 and two filters, OP1
    // calibrating itself, CMP1 on its INP pin and DAC OUT1. The D244 writes the data phase and the
    // D240 none of it; the calibration includes the system header; everything compiles, and a
    // second run writes the same bytes.
    void shippedAnalogAndCan_data() { AddShippedChips(); }
    void shippedAnalogAndCan()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        // The same checks run for both chips. Comparing a search result with this flag demands the
        // data phase on the D244 and forbids it on the D240 in a single line.
        const bool fd = design.kind == CHIP_D244;
        // An empty settings list, as for CMP1, just switches the page on and keeps the values of
        // the description. OP1 has trimming and self-calibration on, which is the combination that
        // brings in the include of fb_system.h checked below.
        const QList<QPair<QString, Values>> settings = {
            {"CAN1", {{"Filter_0_Enable", "TRUE"}, {"Filter_1_Enable", "TRUE"}, {"Filter_1_Mask_identifier_type", "FALSE"},
                      {"Filter_1_Code_identifier", "0x321"}}},
            {"OP1", {{"User_trimming", "TRUE"}, {"Self_Calibration", "TRUE"}}},
            {"CMP1", {}},
            {"DAC", {{"Enable_OUT1", "TRUE"}}},
            {"SYSTEM", {{"Time_Base", "SysTick"}, {"Delay_Mode", "Interrupt"}}}};
        const QString missing = enablePages(design, settings);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        design.AddPin("PA11", "CAN1_RX");
        design.AddPin("PA12", "CAN1_TX");
        design.AddPin("PA3", "OP1_INP1");
        design.AddPin("PA1", "CMP1_INP");
        design.AddPin("PA4", "DAC_OUT1");
        QTemporaryDir dir;
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        QVERIFY2(generator->Generate(dir.path()), qPrintable(generator->Failure().file + ": " + generator->Failure().step));
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(dir.path());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
        const QString source = readFile(dir.path() + kSrc);
        QVERIFY(source.contains("#include \"fb_system.h\""));
        for (const QString line : {"  can_filter_enable(CAN1, CAN_FILTER_NUM_1, TRUE);\n",
                                   "  can_filter_struct.code_para.id = 0x321;\n", "  op_calout_status_get(OP1)",
                                   "  op_enable(OP1, TRUE);\n", "  cmp_init(CMP1_SELECTION, &cmp_init_struct);\n",
                                   "  dac_enable(DAC1_SELECT, TRUE);\n", "/* configure the INP1 pin */\n",
                                   "/* configure the OUT1 pin */\n"})
            QVERIFY2(source.contains(QString(line).trimmed()), qPrintable(line));
        QCOMPARE(source.contains("can_bittime_struct.fd_bts1_size"), fd);
        QCOMPARE(source.contains("can_fd_iso_mode_enable"), fd);
        QCOMPARE(source.contains("fd_format"), fd);
        const QString main = readFile(dir.filePath("src/main.c"));
        for (const QString call : {"fb_can1_init();", "fb_op1_init();", "fb_cmp1_init();", "fb_dac_init();"})
            QVERIFY2(main.contains(call), qPrintable(call));
        QVERIFY(!main.contains("fb_op2_init();"));
        for (const QString file : {"main.c", "vn48d240_244_fb_config.c", "vn48d240_244_int.c"}) {
            const FirmwareCompile::Result result =
                FirmwareCompile::CompileC(readFile(dir.filePath("src/") + file), {}, {dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
        // The second pass uses a new generator filled from the same design, so equal bytes cannot
        // come from state kept in the first one. It writes over the first run's files in the same
        // folder.
        std::unique_ptr<GenerateCode_All> again(CreateFamilyGenerator(design.kind));
        design.Fill(*again);
        QVERIFY(again->Generate(dir.path()));
        QCOMPARE(Fixtures::FilesBelow(dir.path()), files);
    }

    // A user's CAN1 on both chips (filter 0 on, time stamp on, the receive interrupt enabled, the
    // prescaler left empty): fb_can1_init holds its statements in the controller's set-up order,
    // the template's prescaler where the page gives none, the receive hint alone with its call
    // commented out, and compiles.
    void shippedCanOrder_data() { AddShippedChips(); }
    void shippedCanOrder()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        const bool fd = design.kind == CHIP_D244;
        // BaudRate_Division is emptied on purpose: the order list below expects "bittime_div = 2",
        // the value the template supplies when the page gives none.
        const QString missing = enablePages(design, {{"CAN1", {{"Filter_0_Enable", "TRUE"}, {"Time_stamping", "TRUE"},
                                                              {"Time_stamping_counter_source", "SCFG_CAN_TIMESTAMP_TMR4"},
                                                              {"BaudRate_Division", ""}}}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        design.AddPin("PA11", "CAN1_RX");
        design.AddPin("PA12", "CAN1_TX");
        bool receive = false;
        // The entries are pointers, so the loop changes the design's own interrupts, and it does
        // so before Fill hands them on. The flag is checked afterwards, since a description
        // without the handler would otherwise let the case go on without its interrupt.
        for (NVICInterruptInfo *interrupt : design.model.m_nvicInterrupts) {
            if (interrupt->handlerName == "CAN1_RX_IRQHandler")
                receive = interrupt->enabled = interrupt->available = true;
        }
        QVERIFY(receive);
        QTemporaryDir dir;
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        QVERIFY2(generator->Generate(dir.path()), qPrintable(generator->Failure().file + ": " + generator->Failure().step));
        const QString source = readFile(dir.path() + kSrc);
        const int head = source.indexOf("void fb_can1_init(void)");
        QVERIFY(head > 0);
        const QString fn = source.mid(head, source.indexOf("\n}\n", head) - head);
        // Each entry is a piece of text that must come after the one before it. Entries ending in
        // "= " or in a comma leave the value open and fix just the position. TX on PA12 is
        // expected before RX on PA11, although the pins were added the other way round.
        QStringList order = {"/* add user code begin can1_init 0 */", "  gpio_init_type gpio_init_struct;\n",
                             "  can_bittime_type can_bittime_struct;\n", "  can_filter_config_type can_filter_struct;\n",
                             "/* add user code begin can1_init 1 */", "  gpio_default_para_init(&gpio_init_struct);\n",
                             "  /* configure the CAN1 TX pin */\n  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE12, ",
                             "  gpio_init(GPIOA, &gpio_init_struct);\n",
                             "  /* configure the CAN1 RX pin */\n  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE11, ",
                             "  crm_can_clock_select(CRM_CAN1, CRM_CAN_CLOCK_SOURCE_", "  can_software_reset(CAN1, TRUE);\n",
                             "  can_bittime_default_para_init(&can_bittime_struct);\n",
                             "nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size))",
                             "  can_bittime_struct.bittime_div = 2;\n", "  can_bittime_struct.ac_bts1_size = ",
                             "  can_bittime_struct.ac_bts2_size = ", "  can_bittime_struct.ac_rsaw_size = "};
        // The data phase entries are put into the list at the place where the D244 writes them,
        // which keeps one sequence for both chips. On the D240 the "fd_" check near the end makes
        // sure they are absent.
        if (fd)
            order << "  can_bittime_struct.fd_bts1_size = " << "  can_bittime_struct.fd_bts2_size = "
                  << "  can_bittime_struct.fd_rsaw_size = " << "  can_bittime_struct.fd_ssp_offset = ";
        order << "  can_bittime_set(CAN1, &can_bittime_struct);\n";
        if (fd)
            order << "ISO 11898-1:2015" << "  can_fd_iso_mode_enable(CAN1, TRUE);\n";
        order << "  /*can_filter_0_config---" << "  can_filter_default_para_init(&can_filter_struct);\n"
              << "  can_filter_struct.mask_para.id_type = FALSE;\n"
              << "  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;\n" << "  can_filter_struct.mask_para.id = "
              << "  can_filter_struct.code_para.id = " << "  can_filter_struct.mask_para.data_length = "
              << "  can_filter_struct.code_para.data_length = " << "  can_filter_struct.mask_para.frame_type = "
              << "  can_filter_struct.code_para.frame_type = " << "  can_filter_struct.mask_para.recv_frame = "
              << "  can_filter_struct.code_para.recv_frame = ";
        if (fd)
            order << "  can_filter_struct.mask_para.fd_format = " << "  can_filter_struct.code_para.fd_format = "
                  << "  can_filter_struct.mask_para.fd_rate_switch = " << "  can_filter_struct.code_para.fd_rate_switch = "
                  << "  can_filter_struct.mask_para.fd_error_state = " << "  can_filter_struct.code_para.fd_error_state = ";
        order << "  can_filter_set(CAN1, CAN_FILTER_NUM_0, &can_filter_struct);\n" << "  can_software_reset(CAN1, FALSE);\n"
              << "  can_filter_enable(CAN1, CAN_FILTER_NUM_0, TRUE);\n" << "  can_retransmission_limit_set(CAN1, "
              << "  can_rearbitration_limit_set(CAN1, " << "  can_mode_set(CAN1, CAN_MODE_COMMUNICATE);\n"
              << "  can_stb_transmit_mode_set(CAN1, " << "  can_rxbuf_warning_set(CAN1, " << "  can_rxbuf_overflow_mode_set(CAN1, "
              << "  can_error_warning_set(CAN1, " << "  can_restricted_operation_enable(CAN1, "
              << "  can_receive_all_enable(CAN1, " << "  can_timestamp_position_set(CAN1, CAN_TIMESTAMP_AT_SOF);\n"
              << "  can_timestamp_enable(CAN1, TRUE);\n"
              << "  scfg_can_timestamp_source_set(SCFG_CAN1, SCFG_CAN_TIMESTAMP_TMR4);\n"
              << "--can_interrupt_enable(...)" << "--void CAN1_RX_IRQHandler(void)"
              << "  //can_interrupt_enable(CAN1, CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT, TRUE);\n"
              << "/* add user code begin can1_init 2 */";
        // Walks the list with a moving start. Each search begins after the end of the previous
        // match, so text that occurs only further up yields -1 and fails. Repeated lines are
        // matched one after another, but extra text between two entries is not noticed.
        int at = 0;
        for (const QString &statement : qAsConst(order)) {
            const int next = fn.indexOf(statement, at);
            QVERIFY2(next >= at, qPrintable("out of order or missing: " + statement + "\n" + fn));
            at = next + statement.size();
        }
        // Ten statements of the base settings and the time stamp, each a complete statement.
        QVERIFY(fn.contains(QRegExp("can_rxbuf_overflow_mode_set\\(CAN1, \\w+\\);")));
        // Just the receive interrupt was enabled, so hints for other interrupts must not appear,
        // nor calls for features that were not set up. The "[#" entry checks for section tags left
        // in this function.
        for (const QString gone : {"CAN_TSIE_INT", "CAN_BEIE_INT", "CAN_TTIE_INT", "can_ttcan_", "can_standby_mode_enable",
                                   "STB pin", "can_reset(", "[#"})
            QVERIFY2(!fn.contains(gone), qPrintable(gone));
        QCOMPARE(fn.contains("fd_"), fd);
        for (const QString file : {"main.c", "vn48d240_244_fb_config.c", "vn48d240_244_int.c"}) {
            const FirmwareCompile::Result result =
                FirmwareCompile::CompileC(readFile(dir.filePath("src/") + file), {}, {dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
        QVERIFY(readFile(dir.filePath("src/vn48d240_244_int.c")).contains("void CAN1_RX_IRQHandler(void)"));
    }

    void d244GpioAndTimeBase()
    {
        QTemporaryDir dir;
        D240Run run(CHIP_D244);
        // The two pads are on different ports, PA5 and PB3, so the GPIO function has more than one
        // port to set up.
        run.AddOutput("PA5", 5);
        run.AddOutput("PB3", 3);
        run.design.AddInterrupt("TMR1_OVF_TMR10_IRQn", "TMR1_OVF_TMR10_IRQHandler", true);
        run.pages = {systemPage(systemValues("TMR10", "Interrupt"))};
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(dir.path());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
        const QString main = readFile(dir.filePath("src/main.c"));
        QVERIFY(main.contains("fb_gpio_config();") && main.contains("fb_timebase_init();"));
        QVERIFY(readFile(dir.filePath("src/fb_system.c")).contains("TMR10"));
        // The design has no TMR10 page, so this clock can come only from the SYSTEM page naming
        // the timer as its time base.
        QVERIFY(readFile(dir.path() + kSrc).contains("crm_periph_clock_enable(CRM_TMR10_PERIPH_CLOCK, TRUE);"));
        QVERIFY(readFile(dir.path() + kSrc).contains("GPIO_PINS_5"));
        // fb_system.c is compiled along with the other sources here, because the time base code
        // for TMR10 is written to that file.
        for (const QString file : {"main.c", "vn48d240_244_fb_config.c", "vn48d240_244_int.c", "fb_system.c"}) {
            const FirmwareCompile::Result result =
                FirmwareCompile::CompileC(readFile(dir.filePath("src/") + file), {}, {dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
    }
};

// The class has Q_OBJECT and is defined in a source file, so its meta-object code has to be
// included below the class definition. Without that include the test slots could not be found and
// the program would not link.
FORGE_TEST_CLASS(TestD240Generator)
#include "tst_D240Generator.moc"
