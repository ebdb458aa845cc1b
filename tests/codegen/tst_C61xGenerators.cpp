/*
 * Runs the family code generators on small designs and checks the text, files and project lists
 * they produce. A case fills a Run with pages, pins, requests and interrupts; Run::Make builds a
 * fresh generator from those fields, and the case then either generates a whole project into a
 * temporary directory, applies one pass or dispatch step to a template text, or asks the list
 * queries. A case that changes its Run calls Make or Generate again before it looks at new
 * results. Slots ending in _data fill the rows that Qt Test feeds to the slot of the same name
 * without the suffix.
 */
#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "../firmware/FirmwareCompile.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "text/TemplateText.h"

#include <QTemporaryDir>
#include <algorithm>
#include <QTest>

#include <memory>

// The C611/C615, C618/V618 and C620 generators on small hand-made designs: each case's pages, pins
// and requests are the few it needs (the database of the C611/C615 and C618/V618 series comes later).

namespace {

using Values = QMap<QString, QString>;
using Fixtures::Page;
using Fixtures::Params;

// The reader's result is not passed on to the case. A check that some text is absent therefore
// proves something only where the file is known to exist, so cases first check that Generate
// succeeded or look for a text that must be there.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Reads from the same resource root that Run uses by default, so a case can apply a single pass to
// the very text a whole run would start from. A case that moves templateRoot to an edited copy
// does not see its edits here.
QString templateText(int kind, const QString &file)
{
    QString text;
    ReadTemplateText(":/srcode", kind, file, &text);
    return text;
}

// The peripheral clock function of a configuration source (the clock-output code enables clocks too).
QString clockFunction(const QString &source)
{
    // The cut runs from the function's header line to the first closing brace at the start of a
    // line. Braces that close inner blocks are indented and so do not end it. The brace itself is
    // left out, which lets a case check what the last line of the body is.
    const int from = source.indexOf("void fb_periph_clock_config(void)");
    return from < 0 ? QString() : source.mid(from, source.indexOf("\n}\n", from) - from);
}

// The lower-case family name is the start of the generated file names and of the driver module
// names. C611 and C615 share one family name, so both give "vn48c611_615", while C618 and V618
// give two different prefixes.
QString prefixOf(int kind)
{
    return GetFamilyName(kind).toLower();
}

// The parameters of a SYSTEM page with defaults that ask for little: interrupt delay mode, no
// printf port, no SysTick interrupt. Time_Base takes "NONE", "SysTick" or a timer's instance name
// such as "TMR3"; a timer named here counts as used even when its own page is off.
Values systemValues(const QString &timeBase, const QString &mode = "Interrupt", const QString &printf = "NONE")
{
    return {{"Time_Base", timeBase}, {"Delay_Mode", mode}, {"UART_Printf", printf}, {"SysTick_Interrupt", "FALSE"},
            {"SysTick_Interrupt_Sequence", "1000"}};
}

// The page's enabled flag and its Time_Base value are independent. A case for "no time base" turns
// the page off as well, and one case turns it off with SysTick still chosen to show that the flag
// decides.
IpPageRecord systemPage(const Values &values, bool enabled = true)
{
    return Page("SYSTEM", "SYSTEM", enabled, Params(values));
}

// A page of a peripheral whose description name and group differ from its instance.
IpPageRecord pageOf(const QString &instance, const QString &name, bool enabled, const Values &values = {})
{
    IpPageRecord page = Page(instance, name, enabled, Params(values));
    // The group names the split file pair and the used kind, so instances of one peripheral must
    // share it: "TMR6" described as "TMR6_7" gets the group "TMR", and "USART2" described as
    // "USART" keeps "USART". A memory bank described as "XMC2" would become a group of its own, so
    // the bank cases set "XMC" themselves.
    page.GroupName = name.startsWith("TMR") ? QString("TMR") : name;
    return page;
}

// Every page of a family's devices, off: (instance, description name).
QList<IpPageRecord> allPagesOff(int kind)
{
    // The instances shared by the five kinds; the conditions below append what a family has on
    // top. A page has to be in the list even when off, because it is the disabled page that makes
    // its step take the instance's section out of the templates. An instance forgotten here can
    // leave tags in the output.
    QList<QPair<QString, QString>> pages = {{"CRM", "CRM"}, {"DEBUG", "DEBUG"}, {"ADC1", "ADC"}, {"TMR1", "TMR1"},
                                            {"TMR3", "TMR3"}, {"USART1", "USART"}, {"USART2", "USART"},
                                            {"SPI1", "SPI"}, {"SPI2", "SPI"}, {"I2S1", "I2S"}, {"I2S2", "I2S"},
                                            {"I2C1", "I2C"}, {"I2C2", "I2C"}, {"CAN1", "CAN"}, {"CRC", "CRC"},
                                            {"WDT", "WDT"}, {"WWDT", "WWDT"}, {"ERTC", "ERTC"}, {"PWC", "PWC"},
                                            {"EXINT", "EXINT"}, {"SCFG", "SCFG"}, {"IRTMR", "IRTMR"}};
    // The C611/C615 pair is the one with a comparator, and it lacks TMR2 and the USB core that the
    // other branch adds.
    if (kind == CHIP_C611 || kind == CHIP_C615) {
        pages << qMakePair(QString("CMP1"), QString("CMP")) << qMakePair(QString("TMR4"), QString("TMR4"))
              << qMakePair(QString("TMR6"), QString("TMR6_7"));
    } else {
        pages << qMakePair(QString("TMR2"), QString("TMR2")) << qMakePair(QString("TMR6"), QString("TMR6_7"))
              << qMakePair(QString("TMR7"), QString("TMR6_7")) << qMakePair(QString("USART3"), QString("USART"))
              << qMakePair(QString("USART4"), QString("USART")) << qMakePair(QString("SPI3"), QString("SPI"))
              << qMakePair(QString("I2S3"), QString("I2S")) << qMakePair(QString("USB_OTGFS1"), QString("USB_OTGFS"))
              << qMakePair(QString("ACC"), QString("ACC"));
    }
    // The largest device set. Of the memory banks just the first is listed, so a case that wants
    // its own set of banks has to start without it; see pagesOffBesideBanks.
    if (kind == CHIP_C618 || kind == CHIP_V618) {
        // The braced list holds plain character pointers, so the loop variable makes a QString
        // from each of them.
        for (const QString u : {"USART5", "USART6", "USART7", "USART8"})
            pages << qMakePair(QString(u), QString("USART"));
        pages << qMakePair(QString("I2C3"), QString("I2C")) << qMakePair(QString("CAN2"), QString("CAN"))
              << qMakePair(QString("DAC"), QString("DAC")) << qMakePair(QString("TMR4"), QString("TMR4"))
              << qMakePair(QString("TMR9"), QString("TMR9")) << qMakePair(QString("TMR12"), QString("TMR12"))
              << qMakePair(QString("TMR10"), QString("TMR10_11_13_14"))
              << qMakePair(QString("TMR13"), QString("TMR10_11_13_14"))
              << qMakePair(QString("XMC_NORFlash-PSRAM-LCD_1"), QString("XMC1"));
    }
    // The three timers TMR15 to TMR17 belong to the C611/C615 and the C620, not to the C618/V618.
    if (kind != CHIP_C618 && kind != CHIP_V618) {
        pages << qMakePair(QString("TMR15"), QString("TMR15")) << qMakePair(QString("TMR16"), QString("TMR16_17"))
              << qMakePair(QString("TMR17"), QString("TMR16_17"));
    }
    // TMR13 exists on the C620 too, but under another description name than on the C618/V618:
    // "TMR10_11_13" here, "TMR10_11_13_14" there. TMR14 has a description of its own.
    if (kind == CHIP_C620)
        pages << qMakePair(QString("TMR13"), QString("TMR10_11_13")) << qMakePair(QString("TMR14"), QString("TMR14"));
    QList<IpPageRecord> out;
    for (const auto &p : pages)
        out << pageOf(p.first, p.second, false);
    return out;
}

// Every page off but the memory banks, which a case adds as it needs them.
QList<IpPageRecord> pagesOffBesideBanks(int kind)
{
    // allPagesOff already holds bank 1 for the C618/V618. A case that adds banks 1, 2 and 4 on top
    // of it would have bank 1 twice, once without parameters. For the other kinds nothing matches
    // and the list comes back unchanged.
    QList<IpPageRecord> pages = allPagesOff(kind);
    pages.erase(std::remove_if(pages.begin(), pages.end(),
                               [](const IpPageRecord &p) { return p.InstanceName.startsWith("XMC"); }),
                pages.end());
    return pages;
}

// The clock group of the test firmware each family's templates are written for.
QString clockGroupOf(int kind)
{
    // The macro is put in front of each generated C file before it is compiled, so it is defined
    // by the time the file's includes are read. The C618/V618 need one value and the remaining
    // three kinds the other.
    return kind == CHIP_C618 || kind == CHIP_V618 ? QString("VN48_CRM_PLL_MN") : QString("VN48_CRM_PLL_MODE");
}

// One generator of a family with a design's lists; the pages and flags are the case's.
struct Run {
    int kind;
    // Pins, pin table, interrupts and DMA requests. Make hands these lists over one by one, so an
    // entry added after Make calls for another Make.
    Fixtures::Design design;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> midPages;
    // The generator is given the address of this object, not a value, so the clock has to live as
    // long as the generator does. Members are destroyed in reverse order, and the generator is
    // declared last, so it goes first.
    ClockView clock;
    // A case that needs a damaged template copies the family's folder, edits the copy and points
    // this at it before it generates.
    QString templateRoot = ":/srcode";
    bool split = false;
    bool notUsedPinAnalog = false;
    // With false the conf header keeps its module defines and takes just the crystal value; see
    // withoutNecessaryFilesOnlyTheCrystalChanges.
    bool necessaryFiles = true;
    // Null until the first Make or Generate, so Failure and direct use of the generator are valid
    // only after one of them.
    std::unique_ptr<GenerateCode_All> generator;

    // The default APB1 divider of 2 matters to the timer time bases: a divided bus gives the timer
    // twice the bus clock, and a case passes 1 to see the undivided form. The last argument, 12.0,
    // is the crystal that shows up as 12000000 in the conf header.
    explicit Run(int chipKind, int apb1Div = 2, int apb2Div = 1)
        : kind(chipKind), clock(Fixtures::ClockWith(chipKind, 8, apb1Div, apb2Div, 12.0))
    {
    }

    GenerateCode_All &Make()
    {
        // Each call destroys the previous generator, and with it the failure, diagnostics and
        // messages of the last run. A reference returned by an earlier Make must not be used after
        // the next one. In exchange no state of one run can leak into another.
        generator.reset(CreateFamilyGenerator(kind));
        generator->SetNotUsedPinAnalog(notUsedPinAnalog);
        generator->SetAddNecessaryFileFlag(necessaryFiles);
        generator->SetCodeSplitIP(split);
        generator->SetIpList(pages);
        generator->SetMidList(midPages);
        generator->SetPinList(design.pins);
        generator->SetPinInfoList(design.table);
        generator->SetNVICList(design.nvic);
        generator->SetDMARequestList(design.dma);
        // The design's single priority group, the same for the whole file; the cases vary which
        // interrupts are enabled and leave the grouping alone.
        RefParameter group;
        group.Name = "PriorityGroup";
        group.CurrentValue = "NVIC_PRIORITY_GROUP_4";
        generator->SetNVICPriorityGroup(group);
        generator->SetPLLConfig(&clock);
        generator->SetTemplateRoot(templateRoot);
        return *generator;
    }
    // Builds a new generator from the current fields before it runs, so a change to pages, split
    // or design takes effect without a separate Make, and two runs in a row start from the same
    // state.
    bool Generate(const QString &out) { return Make().Generate(out); }
    // Joins the file and the step, as in "main.c: ReplaceSplitIncludeSection". Some cases compare
    // the whole string, so the separator is part of what they expect.
    QString Failure() const { return generator->Failure().file + ": " + generator->Failure().step; }

    void AddOutput(const QString &pad, int number)
    {
        // The port comes from the second character of the pad: "PA5" gives "A" and so "GPIOA". The
        // pin number is passed separately and is not read out of the pad. The pad needs its table
        // entry as well as the design pin.
        design.AddTablePin(pad, "GPIO" + pad.mid(1, 1), number);
        design.AddPin(pad, "GPIO_Output", "GPIO_Output", Fixtures::GpioParams("GPIO_MODE_OUTPUT"));
    }
    // The page of the instance in the case's list, or null.
    IpPageRecord *PageOf(const QString &instance)
    {
        // Points into the pages list, so the result should be used before the list is changed. Of
        // two pages with the same instance name the first one is found.
        for (IpPageRecord &page : pages)
            if (page.InstanceName == instance)
                return &page;
        return nullptr;
    }
    void Enable(const QString &instance, const Values &values = {})
    {
        // QVERIFY2 in a helper records the failure and returns from the helper alone; the calling
        // case runs on, but counts as failed. The values are appended to the page's parameters and
        // do not replace one of the same name, which suits the pages of allPagesOff, as they start
        // without parameters.
        IpPageRecord *page = PageOf(instance);
        QVERIFY2(page, qPrintable(instance));
        page->Enabled = true;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            page->Parameters << Fixtures::Param(it.key(), it.value());
    }
};

// The function of the source that starts with the line "void <name>(void)", without its closing
// brace; empty when the source lacks it.
QString functionOf(const QString &source, const QString &name)
{
    // Takes the first match, so it is meant for a source text and not for a header, where the
    // prototype would match too. The closing brace is recognised at the start of a line, as in
    // clockFunction.
    const int from = source.indexOf("void " + name + "(void)");
    return from < 0 ? QString() : source.mid(from, source.indexOf("\n}\n", from) - from);
}

// The first of the kept texts the function lacks or of the gone texts it holds; empty when none.
QString firstMismatch(const QString &function, const QStringList &kept, const QStringList &gone)
{
    // An empty function lacks each kept text but holds none of the gone ones. A row with nothing
    // but gone texts would thus pass on a function that is not there, so the callers check
    // emptiness on their own.
    for (const QString &text : kept)
        if (!function.contains(text))
            return "lacks " + text;
    for (const QString &text : gone)
        if (function.contains(text))
            return "holds " + text;
    return QString();
}

// The kinds for the cases that must hold everywhere; other cases list the kinds they differ on.
const QList<int> kKinds = {CHIP_C611, CHIP_C615, CHIP_C618, CHIP_V618, CHIP_C620};

QString kindName(int kind)
{
    // Gives the data rows readable names. A kind that is not in the map gives an empty string, so
    // a kind added to kKinds needs its entry here too.
    static const QMap<int, QString> names = {{CHIP_C611, "C611"}, {CHIP_C615, "C615"}, {CHIP_C618, "C618"},
                                             {CHIP_V618, "V618"}, {CHIP_C620, "C620"}};
    return names.value(kind);
}

} // namespace

// Qt Test carries row values through the meta-type system, and the declaration lets a column hold
// a list of pages. It has to stand at global scope, outside the unnamed namespace, and before the
// class that uses such a column.
Q_DECLARE_METATYPE(QList<IpPageRecord>)

class TestC61xGenerators : public QObject
{
    Q_OBJECT

private slots:
    // Each kind writes the files of its own folder, from that folder's templates, with every page
    // off and with GPIO outputs and the SYSTEM time base: no tag is left, the C files compile
    // against the test firmware, and a second run writes the same bytes.
    void gpioAndSystemOnEveryKind_data()
    {
        // Ten rows: the five kinds, each once with nothing in use and once with two outputs and a
        // SysTick time base.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("used");
        for (int kind : kKinds) {
            QTest::newRow(qPrintable(kindName(kind) + " all off")) << kind << false;
            QTest::newRow(qPrintable(kindName(kind) + " GPIO and SYSTEM")) << kind << true;
        }
    }
    void gpioAndSystemOnEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, used);
        QTemporaryDir dir;
        Run run(kind);
        run.pages = allPagesOff(kind);
        // Without use the SYSTEM page is still in the list, but off and with the time base "NONE",
        // so its step has to remove the time-base sections instead of being skipped for want of a
        // page.
        run.pages << systemPage(systemValues(used ? "SysTick" : "NONE"), used);
        if (used) {
            run.AddOutput("PA5", 5);
            run.AddOutput("PB3", 3);
        }
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        // Of the notes a run may leave, those that end in " function]" are accepted, as they name
        // a function section. A note about something else fails the row and is printed.
        for (const QString &note : run.generator->Diagnostics())
            QVERIFY2(note.endsWith(" function]"), qPrintable(note));
        const QString prefix = prefixOf(kind);
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(dir.path());
        for (const QString &name : QStringList{"src/main.c", "src/" + prefix + "_fb_config.c", "src/" + prefix + "_int.c",
                                    "inc/" + prefix + "_fb_config.h", "inc/" + prefix + "_int.h",
                                    "inc/" + prefix + "_conf.h"})
            QVERIFY2(files.contains(name), qPrintable(name));
        // The fb_system files belong to an enabled SYSTEM page, so the source must be there in
        // exactly the rows with use, just like the two calls checked in main.c below.
        QCOMPARE(files.contains("src/fb_system.c"), used);
        QVERIFY(readFile(dir.filePath("src/" + prefix + "_fb_config.c")).contains("#include \"" + prefix + "_fb_config.h\""));
        const QString main = readFile(dir.filePath("src/main.c"));
        QCOMPARE(main.contains("fb_gpio_config();"), used);
        QCOMPARE(main.contains("fb_timebase_init();"), used);
        // Ends in a line break because it is glued to the front of the source text as a line of
        // its own.
        const QString define = "#define " + clockGroupOf(kind) + "\n";
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            // Looks for the openings of both the start tag and the end tag, in headers as well as
            // sources. A block whose start was removed but whose end stayed would otherwise go
            // unseen until the compile, and headers are not compiled on their own.
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
            if (!it.key().endsWith(".c"))
                continue;
            // The run's own inc folder is on the include path, so the generated headers are
            // compiled along with each source and a prototype that does not match its function
            // shows up here.
            const FirmwareCompile::Result result =
                FirmwareCompile::CompileC(define + QString::fromLatin1(it.value()), {}, {dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(it.key() + "\n" + result.output));
        }
        // The second run writes into the same directory, over the files of the first. Comparing
        // the whole map of names and bytes shows that nothing is appended to an existing file and
        // that no additional file turns up.
        QVERIFY(run.Generate(dir.path()));
        QCOMPARE(Fixtures::FilesBelow(dir.path()), files);
    }

    // Kind 29 reads the V618 folder and writes the "vn48v618" files; the two C611/C615 kinds write
    // the same files.
    void kindsNameTheirFiles()
    {
        QTemporaryDir dir;
        // A single enabled page is enough, because this case looks at file names and at one clock
        // line.
        Run v618(CHIP_V618);
        v618.pages = {Page("CRC", "CRC", true)};
        QVERIFY2(v618.Generate(dir.filePath("v")), qPrintable(v618.Failure()));
        const QStringList written = Fixtures::FilesBelow(dir.filePath("v")).keys();
        QVERIFY(written.contains("src/vn48v618_fb_config.c") && written.contains("inc/vn48v618_conf.h"));
        // The names are joined into one string so that a single check covers the whole set: no
        // written file carries the C618 prefix, although the two kinds are one series.
        QVERIFY(!written.join(' ').contains("vn48c618"));
        QVERIFY(readFile(dir.filePath("v/src/vn48v618_fb_config.c")).contains("crm_periph_clock_enable(CRM_CRC_PERIPH_CLOCK"));

        Run c611(CHIP_C611), c615(CHIP_C615);
        // Both runs get the same page list, so a difference in the two file maps could come only
        // from the kind.
        c611.pages = c615.pages = {Page("CRC", "CRC", true)};
        QVERIFY(c611.Generate(dir.filePath("a")) && c615.Generate(dir.filePath("b")));
        QCOMPARE(Fixtures::FilesBelow(dir.filePath("b")), Fixtures::FilesBelow(dir.filePath("a")));
        // Checks the profile tables themselves, once and without a design. The problems are joined
        // into the failure text, so a broken table shows its complete list at once.
        for (const FamilyProfile *profile : FamilyProfiles())
            QVERIFY2(ProfileProblems(*profile).isEmpty(), qPrintable(ProfileProblems(*profile).join('\n')));
    }

    // main.c fails (a template without its split include section): both configuration files are
    // written, main.c and every later file are not, and the failure names the file and the pass.
    void aFailingMainWriterStopsTheRun()
    {
        QTemporaryDir dir;
        Run run(CHIP_C620);
        // The callback is handed each template file of the copied folder and may edit its text.
        // Removing the two tag lines keeps what stands between them, so the template still looks
        // complete and just the pass that needs the tags has something to object to.
        QVERIFY(Fixtures::CopyTemplateFolder(CHIP_C620, dir.filePath("templates"), [](const QString &file, QString &text) {
            if (file == "main.c")
                text.remove("[#split_ip_include]\n").remove("[/#split_ip_include]\n");
        }));
        run.templateRoot = dir.filePath("templates");
        run.pages = {systemPage(systemValues("SysTick"))};
        QVERIFY(!run.Generate(dir.filePath("out")));
        // Compares the whole text, so a rename of the pass or a change in the form of the failure
        // shows here.
        QCOMPARE(run.Failure(), QString("main.c: ReplaceSplitIncludeSection"));
        // The map's keys come out sorted, which puts "inc/" before "src/" whatever order the files
        // were written in. An exact list also proves that no interrupt source, conf header or
        // main.c was left behind.
        QCOMPARE(Fixtures::FilesBelow(dir.filePath("out")).keys(),
                 QStringList({"inc/vn48c620_fb_config.h", "src/vn48c620_fb_config.c"}));
    }

    // A SYSTEM pass that fails (a template without the polling variant) writes no fb_system file
    // and leaves main.c as its writer left it.
    void aFailingSystemStepWritesNoSystemFile()
    {
        QTemporaryDir dir;
        Run run(CHIP_C618);
        // Removes just the start tag and leaves the end tag, so the polling variant can no longer
        // be found as a section.
        QVERIFY(Fixtures::CopyTemplateFolder(CHIP_C618, dir.filePath("templates"), [](const QString &file, QString &text) {
            if (file == "fb_system.c")
                text.remove("[#timebase_init_loop]\n");
        }));
        run.templateRoot = dir.filePath("templates");
        run.pages = {systemPage(systemValues("SysTick"))};
        QVERIFY(!run.Generate(dir.filePath("out")));
        // Accepts either the file or the SYSTEM page as the place of the failure, since the case
        // is about the files that must not appear and not about the wording.
        QVERIFY2(run.Failure().startsWith("fb_system.c") || run.Failure().contains("SYSTEM"), qPrintable(run.Failure()));
        QVERIFY(!QFileInfo::exists(dir.filePath("out/src/fb_system.c")));
        QVERIFY(!QFileInfo::exists(dir.filePath("out/inc/fb_system.h")));
    }

    // A group name that cannot name a file is no file of the lists, and the split run names it.
    void aGroupNameThatCannotNameAFile()
    {
        QTemporaryDir dir;
        Run run(CHIP_C620);
        run.split = true;
        run.pages = {pageOf("USART1", "USART", true), pageOf("CRC", "CRC", true)};
        // Replaces the group that pageOf set. The instance stays "CRC", so the page is valid in
        // everything but the name its split file would get.
        run.pages[1].GroupName = "../crc";
        // The list queries work on a generator that has not generated anything, so this part shows
        // that the lists leave the name out before a run could reject it.
        const QStringList removed = run.Make().GetRemoveFileList();
        QVERIFY(!removed.join(' ').contains(".."));
        for (const ProjectFileGroup &group : run.generator->GetProjectGroupList())
            for (const ProjectFile &file : group.files)
                QVERIFY2(!file.fileName.contains(".."), qPrintable(file.fileName));
        QVERIFY(!run.Generate(dir.path()));
        // value(0) gives an empty entry when there are no messages, so a run that reports nothing
        // fails this check and does not read past the end of the list.
        QVERIFY(run.generator->UserMessages().value(0).second.contains("../crc"));
    }

    // Requests in states 0 and 1 are not configured: only the one in use brings its controller.
    void onlyRequestsInUseAreConfigured()
    {
        Run run(CHIP_C618);
        // AddRequest hands back the new request, so its state can be changed in place. A request
        // is in use unless a case says otherwise, which is what the later DMA1 request relies on.
        run.design.AddRequest("USART1_TX", "DMA2_Channel1", "DMA2")->state = DMARequest::Available;
        run.design.AddRequest("USART2_TX", "DMA2_Channel2", "DMA2")->state = DMARequest::NotAvailable;
        GenerateCode_All &g = run.Make();
        QVERIFY(!g.IsDmaControllerUsed("DMA2"));
        QVERIFY(!g.GetNecessaryDriverModuleList().contains("vn48c618_dma"));
        // Added after the first generator was built, hence the second Make. DMA2 must still read
        // as unused, since its two requests keep their states.
        run.design.AddRequest("USART3_TX", "DMA1_Channel1", "DMA1");
        QVERIFY(run.Make().IsDmaControllerUsed("DMA1"));
        QVERIFY(!run.generator->IsDmaControllerUsed("DMA2"));
    }

    // The requests in use keep the design's order: of two on one channel the earlier one is
    // configured; those not in use configure nothing, even on a free channel.
    void configuredRequestsKeepTheirOrder()
    {
        QTemporaryDir dir;
        Run run(CHIP_C618);
        // Fills in what AddRequest leaves to the caller here: the instance is the part before the
        // first underscore, so "USART2_TX" belongs to "USART2". That instance and the "dt" handle
        // together form the register address expected in main.c.
        const auto add = [&](const QString &name, const QString &channel, int state) {
            DMARequest *r = run.design.AddRequest(name, channel, "DMA1", {Fixtures::Param("DMA_Handle", "dt")});
            r->instance = name.section('_', 0, 0);
            r->state = state;
        };
        // Channel 2 has two requests in use, and USART2_TX wins because it was added before
        // USART6_TX. On channel 1 the available USART1_TX comes first but does not count, so
        // USART3_TX takes the channel. Channel 3 has nothing in use and gets no init function.
        add("USART2_TX", "DMA1_Channel2", DMARequest::InUse);
        add("USART1_TX", "DMA1_Channel1", DMARequest::Available);
        add("SPI1_TX", "DMA1_Channel3", DMARequest::NotAvailable);
        add("USART3_TX", "DMA1_Channel1", DMARequest::InUse);
        add("USART6_TX", "DMA1_Channel2", DMARequest::InUse);
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString source = readFile(dir.filePath("src/vn48c618_fb_config.c"));
        // The request is named in lower case in the generated remark, so the check shows which
        // request filled the channel and not just that the channel exists.
        QVERIFY(source.contains("init dma1 channel1 for \"usart3_tx\""));
        QVERIFY(source.contains("init dma1 channel2 for \"usart2_tx\""));
        QVERIFY(!source.contains("usart6_tx") && !source.contains("usart1_tx"));
        QVERIFY(!source.contains("fb_dma1_channel3_init"));
        const QString main = readFile(dir.filePath("src/main.c"));
        QVERIFY(main.contains("(DMA1_CHANNEL1, (uint32_t)&USART3->dt") && main.contains("(DMA1_CHANNEL2, (uint32_t)&USART2->dt"));
    }

    // The peripheral clock lines follow the family's conditions.
    void peripheralClocks_data()
    {
        // The kept and gone columns hold the middle part of a clock name: "CAN1" stands for
        // CRM_CAN1_PERIPH_CLOCK. Each row lists the few clocks that its condition turns on or must
        // leave off.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("C611 comparator alone") << int(CHIP_C611) << QList<IpPageRecord>{pageOf("CMP1", "CMP", true)}
                                               << QStringList{"CMP"} << QStringList{"SCFG", "ADC1"};
        // On the C611 an enabled CAN1 also needs the SCFG clock; the next row has the same page on
        // the C620, where it must not bring SCFG. The pair guards against sharing one condition
        // between the families.
        QTest::newRow("C611 CAN1 alone") << int(CHIP_C611) << QList<IpPageRecord>{pageOf("CAN1", "CAN", true)}
                                         << QStringList{"CAN1", "SCFG"} << QStringList{"CMP"};
        QTest::newRow("C620 CAN1 alone") << int(CHIP_C620) << QList<IpPageRecord>{pageOf("CAN1", "CAN", true)}
                                         << QStringList{"CAN1"} << QStringList{"SCFG"};
        QTest::newRow("C618 EXINT, no pin") << int(CHIP_C618) << QList<IpPageRecord>{pageOf("EXINT", "EXINT", true)}
                                            << QStringList{"SCFG"} << QStringList{"GPIOA"};
        // An I2S instance runs on the SPI block of the same number, so I2S2 alone has to enable
        // the SPI2 clock. No SPI page is in the list, which means the clock can come from the I2S
        // page alone.
        for (int kind : {CHIP_C611, CHIP_C618, CHIP_C620})
            QTest::newRow(qPrintable(kindName(kind) + " I2S2 alone")) << kind
                << QList<IpPageRecord>{pageOf("I2S2", "I2S", true)} << QStringList{"SPI2"} << QStringList{"SPI1"};
        // The timer's own page is off. Its clock is needed all the same because the SYSTEM page
        // counts time with it; the next row shows the same for a printf port.
        QTest::newRow("C620 TMR6 time base, page off")
            << int(CHIP_C620) << QList<IpPageRecord>{pageOf("TMR6", "TMR6_7", false), systemPage(systemValues("TMR6"))}
            << QStringList{"TMR6"} << QStringList{"TMR7"};
        QTest::newRow("C618 USART8 printf, page off")
            << int(CHIP_C618)
            << QList<IpPageRecord>{pageOf("USART8", "USART", false), systemPage(systemValues("SysTick", "Interrupt", "USART8"))}
            << QStringList{"USART8"} << QStringList{"USART1"};
        // Bank 1 is not in the list, so the memory controller's clock must not depend on that
        // bank.
        QTest::newRow("C618 XMC bank 2") << int(CHIP_C618)
                                         << QList<IpPageRecord>{pageOf("XMC_NORFlash-PSRAM-LCD_2", "XMC2", true)}
                                         << QStringList{"XMC"} << QStringList{"DAC"};
    }
    void peripheralClocks()
    {
        QFETCH(int, kind);
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        run.pages = pages;
        GenerateCode_All &g = run.Make();
        // Applies the clock pass alone to a fresh template, without the other passes of a run. The
        // rest of the source keeps its tags, so the check below looks for the clock tags by their
        // common ending.
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(g.ReplaceConfigPeriphClockSection(source));
        QVERIFY(!source.contains("periph clock]"));
        // From here on the text is narrowed to the clock function. Other code, such as the clock
        // output, enables clocks too and would satisfy or break the checks by accident.
        source = clockFunction(source);
        // The last enable stands right above the closing brace.
        QVERIFY2(!source.endsWith('\n'), qPrintable(source.right(80)));
        for (const QString &clock : kept) {
            const QString call = "crm_periph_clock_enable(CRM_" + clock + "_PERIPH_CLOCK, TRUE);";
            QVERIFY2(source.contains(call), qPrintable(call));
        }
        // Looks for the clock's name and not for the full call, so a line that turns the clock off
        // would count as a leftover as well.
        for (const QString &clock : gone)
            QVERIFY2(!source.contains("CRM_" + clock + "_PERIPH_CLOCK"), qPrintable(clock));
    }

    // Nothing in use: without NotUsedPinAnalog the clock function goes from all three files; with
    // it the source keeps an empty function while the header and main.c drop prototype and call.
    void noPeripheralClockInUse_data()
    {
        QTest::addColumn<bool>("analog");
        QTest::newRow("pins left alone") << false;
        QTest::newRow("unused pins analog") << true;
    }
    void noPeripheralClockInUse()
    {
        QFETCH(bool, analog);
        Run run(CHIP_C611);
        run.notUsedPinAnalog = analog;
        // The page is in the list but off, so the pass sees a page and still finds no clock to
        // enable.
        run.pages = {pageOf("CRC", "CRC", false)};
        GenerateCode_All &g = run.Make();
        QString source = templateText(CHIP_C611, "vn48c611_615_fb_config.c");
        QString header = templateText(CHIP_C611, "vn48c611_615_fb_config.h");
        QString main = templateText(CHIP_C611, "main.c");
        // The source goes through the pass that fills the function, the header and main.c through
        // the one that keeps or drops their mention of it. The two must agree: a call kept in
        // main.c without the function would not link.
        QVERIFY(g.ReplaceConfigPeriphClockSection(source) && g.KeepConfigPeriphClockSection(header)
                && g.KeepConfigPeriphClockSection(main));
        // Expects the function with a bare body, so no blank line or leftover remark may stay
        // between the braces.
        QCOMPARE(source.contains("void fb_periph_clock_config(void)\n{\n}\n"), analog);
        // Holds in both rows: with the function gone the cut text is empty, and with it kept the
        // body has no enable.
        QVERIFY(!clockFunction(source).contains("crm_periph_clock_enable("));
        QVERIFY(!header.contains("fb_periph_clock_config"));
        QVERIFY(!main.contains("fb_periph_clock_config"));
    }

    // Instances a device may lack lose their sections when no page of theirs was met; a page that
    // is there but off loses them through the page.
    void absentInstancesLoseTheirSections_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<QStringList>("gone");
        // The list holds a page that has nothing to do with the sections in question, so their
        // removal can only come from the generator noticing that the pages were not met.
        QTest::newRow("C618 without USART8 and XMC pages")
            << int(CHIP_C618) << QList<IpPageRecord>{pageOf("USART1", "USART", false)}
            << QStringList{"usart8", "xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram4"};
        QTest::newRow("C618 USART8 off") << int(CHIP_C618) << QList<IpPageRecord>{pageOf("USART8", "USART", false)}
                                         << QStringList{"usart8"};
        QTest::newRow("C620 without SCFG, SPI3 and I2S3")
            << int(CHIP_C620) << QList<IpPageRecord>{pageOf("SPI1", "SPI", false)} << QStringList{"scfg", "spi3", "i2s3"};
    }
    void absentInstancesLoseTheirSections()
    {
        QFETCH(int, kind);
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(QStringList, gone);
        Run run(kind);
        run.pages = pages;
        GenerateCode_All &g = run.Make();
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QString header = templateText(kind, prefixOf(kind) + "_fb_config.h");
        QString main = templateText(kind, "main.c");
        // The three passes are run on one generator and three separate texts. An absent instance
        // has to go from the source, the header and main.c alike, or a prototype or call would
        // outlive its function.
        QVERIFY(g.GenerateFbConfigCIPs(source) && g.GenerateFbConfigHIPs(header) && g.GenerateMainCIPs(main));
        for (const QString &instance : gone) {
            const QString tag = "[#" + instance + " function]";
            // First makes sure the family's source template really has the section. Without this a
            // renamed tag would make the check on the next line pass for nothing.
            QVERIFY2(templateText(kind, prefixOf(kind) + "_fb_config.c").contains(tag), qPrintable(tag));
            QVERIFY2(!source.contains(tag) && !header.contains(tag) && !main.contains(tag), qPrintable(tag));
        }
    }

    // The C611/C615 counts its DEBUG page in use by the SWO output alone, while main.c keeps the
    // debug block only with the page on as well; pages of one group give one include.
    void usedKindsAndSplitIncludes()
    {
        Run run(CHIP_C611);
        run.split = true;
        // The debug page is off but has its SWO output on, two USART pages share a group, and the
        // ADC page is off. The expected kinds are therefore DEBUG by its parameter and USART once;
        // ADC is left out.
        run.pages = {pageOf("DEBUG", "DEBUG", false, {{"SWO", "ENABLE"}}), pageOf("USART1", "USART", true),
                     pageOf("USART2", "USART", true), pageOf("ADC1", "ADC", false)};
        GenerateCode_All &g = run.Make();
        QCOMPARE(g.GetUsedIpKinds(), QStringList({"DEBUG", "USART"}));
        QString main = templateText(CHIP_C611, "main.c");
        // The includes are filled first and the page steps run after, both on the same text. The
        // include of fb_debug.h stays although the debug call goes, because the include follows
        // the used kinds and the call follows the page's enabled flag.
        QVERIFY(g.ReplaceSplitIncludeSection(main) && g.GenerateMainCIPs(main));
        QVERIFY(!main.contains("[#debug function]") && !main.contains("fb_debug_config"));
        QCOMPARE(main.count("#include \"fb_usart.h\""), 1);
        QVERIFY(main.contains("#include \"fb_debug.h\"\n#include \"fb_usart.h\"\n"));

        // Starts again from an unedited template, since the earlier pass already cut the debug
        // block out of the old text.
        run.pages[0].Enabled = true;
        main = templateText(CHIP_C611, "main.c");
        QVERIFY(run.Make().GenerateMainCIPs(main));
        QVERIFY(main.contains("fb_debug_config();"));
        // The shared query of the other families leaves DEBUG out.
        Run c620(CHIP_C620);
        // Takes the list as it is now, with the debug page enabled and SWO on. Its absence from
        // the result is then due to the family's query and not to the page's state.
        c620.pages = run.pages;
        QCOMPARE(c620.Make().GetUsedIpKinds(), QStringList({"USART"}));
    }

    // The module defines of <prefix>_conf.h: what each family tests, and what it leaves alone.
    void moduleDefines()
    {
        Run c620(CHIP_C620);
        // With the family's pages off and no pins or requests, each module the family tests should
        // end up disabled.
        c620.pages = allPagesOff(CHIP_C620);
        QString conf = templateText(CHIP_C620, "vn48c620_conf.h");
        QVERIFY(c620.Make().DisableUnusedModuleDefines(conf));
        const QStringList tested = {"TMR", "ERTC", "GPIO", "I2C", "USART", "ADC", "SPI", "DMA", "DEBUG",
                                    "CRC", "WWDT", "WDT", "EXINT", "SCFG", "USB", "ACC", "CAN"};
        for (const QString &module : tested)
            QVERIFY2(conf.contains("/*#define " + module + "_MODULE_ENABLED"), qPrintable(module));
        // Checked with a line break in front, so a define that was commented out does not match.
        // These four modules are needed whatever the design uses.
        for (const QString module : {"CRM", "PWC", "FLASH", "MISC"})
            QVERIFY2(conf.contains("\n#define " + module + "_MODULE_ENABLED"), qPrintable(module));
        // Closes the gap the two loops leave: a define that is disabled but stands in neither list
        // would raise the count above 17.
        QCOMPARE(conf.count("/*#define "), tested.size());

        // TMR3 only as the time base keeps the timer module in each family.
        for (int kind : {CHIP_C611, CHIP_C618, CHIP_C620}) {
            // The timer page itself is off and the SYSTEM page names the timer, the same rule that
            // keeps the timer's clock. Disabling the module here would leave the time base without
            // its driver.
            Run run(kind);
            run.pages = {pageOf("TMR3", "TMR3", false), systemPage(systemValues("TMR3"))};
            QString text = templateText(kind, prefixOf(kind) + "_conf.h");
            QVERIFY(run.Make().DisableUnusedModuleDefines(text));
            QVERIFY2(text.contains("\n#define TMR_MODULE_ENABLED"), qPrintable(kindName(kind)));
        }

        // A define the template lacks fails the pass.
        QString cut = templateText(CHIP_C611, "vn48c611_615_conf.h").remove("#define CMP_MODULE_ENABLED\n");
        // A Run without pages is enough: the pass has to fail because it cannot find the
        // comparator's define, whether or not a comparator is used.
        Run c611(CHIP_C611);
        QVERIFY(!c611.Make().DisableUnusedModuleDefines(cut));
    }

    // Without the flag only HEXT_VALUE changes.
    void withoutNecessaryFilesOnlyTheCrystalChanges()
    {
        QTemporaryDir dir;
        Run run(CHIP_C618);
        run.necessaryFiles = false;
        // Nothing is in use, so a run with the flag on would disable module defines. That makes
        // the comparison below meaningful.
        run.pages = {pageOf("CRC", "CRC", false)};
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString written = readFile(dir.filePath("inc/vn48c618_conf.h"));
        QString expected = templateText(CHIP_C618, "vn48c618_conf.h");
        // The template carries an 8 MHz crystal and the Run's clock one of 12.0, so this is the
        // one replacement allowed. The whole file is compared, so a change anywhere else fails.
        expected.replace("((uint32_t)8000000)", "((uint32_t)12000000)");
        QCOMPARE(written, expected);
    }

    // Dispatch: a disabled page reaches its step, whose remove form takes the section; a keeper for
    // an instance it does not serve fails.
    void dispatchSteps()
    {
        Run run(CHIP_C620);
        GenerateCode_All &g = run.Make();
        QString source = templateText(CHIP_C620, "vn48c620_fb_config.c");
        // The page is given to the step directly and is not in the Run's list. The step works on
        // the page it is handed, so a case can try one without setting up a whole design.
        QVERIFY(g.RunDispatchStep("GenerateAdcFunction", source, pageOf("ADC1", "ADC", false)));
        QVERIFY(!source.contains("[#adc1 function]"));

        QString header = templateText(CHIP_C611, "vn48c611_615_fb_config.h");
        Run c611(CHIP_C611);
        // I2C1 is served by this keeper and I2C3 is not. The list holds both because the next
        // check runs the whole header pass over it, and the pass must not hide the failure of the
        // second page.
        c611.pages = {pageOf("I2C1", "I2C", true), pageOf("I2C3", "I2C", true)};
        QVERIFY(!c611.Make().RunDispatchStep("KeepI2c1I2c2Function", header, c611.pages[1]));
        QVERIFY(!c611.generator->GenerateFbConfigHIPs(header));

        // A step of the family's emitters still to come stops on an enabled page, naming it.
        QTemporaryDir dir;
        Run pending(CHIP_C620);
        pending.pages = {pageOf("ERTC", "ERTC", true)};
        QVERIFY(!pending.Generate(dir.path()));
        QVERIFY2(pending.Failure().contains("GenerateErtcFunction (ERTC)"), qPrintable(pending.Failure()));
    }

    // The timer steps of each family on its own template section: the C611/C615 TMR1 with CH4C and
    // its break block bare, its TMR3/TMR4 DMA blocks, TMR2 and the C618/V618 TMR5 on TMR2's steps,
    // a general timer with its EXT pin alone. "after" is the text that follows "at" in the function.
    void timerChains_data()
    {
        // The kept and gone texts are looked up in the instance's init function alone, so a row
        // may rule out a text that other timers of the same template still have.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // The dead time is empty on purpose: the expected line is "tmr_brkdt_struct.deadtime =
        // 0;", so an empty value becomes 0 and not a gap. The filter value 5 goes into the call
        // unchanged.
        const Values brk = {{"BreakState", "TRUE"}, {"BreakInputFilter", "5"}, {"DeadTime", ""}};
        // CH4C is not CH4: the row has the first and must not get the pin block of the second.
        // Without a break value the whole break structure goes.
        QTest::newRow("C611 TMR1 CH4C, no break")
            << int(CHIP_C611) << "TMR1" << QStringList{"CH1", "CH4C"} << QStringList{} << Values{}
            << QStringList{"configure the CH1 pin", "configure the CH4C pin"}
            << QStringList{"tmr_brkdt", "configure the CH4 pin", "configure the BRK pin"};
        // The expected text runs across a line break to pin down the spacing: here the overflow
        // block follows the break block directly. The next row expects a blank line between the
        // same two blocks on the C618, so the two families cannot share this detail.
        QTest::newRow("C611 TMR1 break, no blank line after it")
            << int(CHIP_C611) << "TMR1" << QStringList{} << QStringList{"TMR1_OVERFLOW"} << brk
            << QStringList{"tmr_brkdt_struct.brk_enable = TRUE;", "tmr_brkdt_struct.deadtime = 0;",
                           "tmr_brk_filter_value_set(TMR1, 5);\n  /* configure dma overflow */"}
            << QStringList{"gpio_init_struct", "TMR_C1_DMA_REQUEST"};
        QTest::newRow("C618 TMR1 break, one blank line after it")
            << int(CHIP_C618) << "TMR1" << QStringList{"CH1"} << QStringList{"TMR1_OVERFLOW"} << brk
            << QStringList{"tmr_brk_filter_value_set(TMR1, 5);\n\n  /* configure dma overflow */"}
            << QStringList{"CH4C"};
        // Both requests are placed on one DMA channel, and the row expects the enable for channel
        // 1 alone. The row after it gives TMR4 just the channel 2 request and expects that one, so
        // the second block can still be reached.
        QTest::newRow("C611 TMR3 channel 1 and 2 requests")
            << int(CHIP_C611) << "TMR3" << QStringList{} << QStringList{"TMR3_CH1", "TMR3_CH2"} << Values{}
            << QStringList{"TMR_C1_DMA_REQUEST"} << QStringList{"TMR_C2_DMA_REQUEST", "TMR_OVERFLOW_DMA_REQUEST"};
        QTest::newRow("C611 TMR4 channel 2 request")
            << int(CHIP_C611) << "TMR4" << QStringList{} << QStringList{"TMR4_CH2"} << Values{}
            << QStringList{"TMR_C2_DMA_REQUEST"} << QStringList{"TMR_C1_DMA_REQUEST", "TMR_HALL_DMA_REQUEST"};
        // TMR5 has no step of its own and goes through that of TMR2. Plus mode must name the
        // instance in the 32-bit enable, and channel 2, which has no mode, must not get a
        // configuration call.
        QTest::newRow("C618 TMR5 plus mode, channel 1 output")
            << int(CHIP_C618) << "TMR5" << QStringList{"CH1"} << QStringList{}
            << Values{{"Plus_Mode", "TRUE"}, {"Channel1Mode", "OUTPUT"}, {"OCMode_1", "TMR_OUTPUT_CONTROL_PWM_MODE_A"}}
            << QStringList{"tmr_32_bit_function_enable(TMR5, TRUE);", "oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_A;",
                           "tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_1"}
            << QStringList{"TMR_SELECT_CHANNEL_2, &tmr_output_struct"};
        // The external trigger pin is enough to keep the pin structure and its default
        // initialisation. Both would be gone in a function without pins, and a pin block without
        // them would not compile.
        QTest::newRow("C620 TMR2, EXT pin alone")
            << int(CHIP_C620) << "TMR2" << QStringList{"EXT"} << QStringList{} << Values{}
            << QStringList{"gpio_init_type gpio_init_struct;", "gpio_default_para_init(&gpio_init_struct);",
                           "configure the EXT pin"}
            << QStringList{"configure the CH1 pin", "tmr_32_bit_function_enable"};
        // The C620 TMR13 and TMR14 have one channel and no complementary output, break, repetition
        // counter or DMA request; TMR14 remaps its channel 1 input.
        const Values ch1Out = {{"Channel1Mode", "OUTPUT"}, {"OCMode_1", "TMR_OUTPUT_CONTROL_PWM_MODE_A"}};
        // Shared by the one-channel rows. The entry with the opening parenthesis matches that call
        // alone and not a longer name that begins the same way.
        const QStringList oneChannelGone = {"tmr_repetition_counter_set", "tmr_brkdt", "tmr_brk_filter_value_set",
                                            "tmr_output_enable(", "TMR_OVERFLOW_DMA_REQUEST", "tmr_iremap_config"};
        QTest::newRow("C620 TMR13, one plain channel")
            << int(CHIP_C620) << "TMR13" << QStringList{"CH1"} << QStringList{} << ch1Out
            << QStringList{"configure the CH1 pin", "oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_A;",
                           "tmr_output_channel_config(TMR13, TMR_SELECT_CHANNEL_1", "tmr_counter_enable(TMR13, TRUE);"}
            << oneChannelGone;
        // The channel is an input without an assigned pin, so the remap call has to appear without
        // a pin block or its structure.
        QTest::newRow("C620 TMR14, channel 1 input remap")
            << int(CHIP_C620) << "TMR14" << QStringList{} << QStringList{}
            << Values{{"Channel1Mode", "INPUT"}, {"InputRemap_CH1", "TMR14_ERTCCLK"}}
            << QStringList{"tmr_input_channel_init(TMR14", "tmr_iremap_config(TMR14, TMR14_ERTCCLK);"}
            << QStringList{"gpio_init_struct", "tmr_repetition_counter_set", "tmr_brkdt", "tmr_hall_select"};
    }
    void timerChains()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QStringList, pins);
        QFETCH(QStringList, requests);
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        // The pin column holds the signal's tail: "CH4C" on TMR1 becomes "TMR1_CH4C".
        for (const QString &pin : pins)
            run.design.AddSignalPin(instance + "_" + pin);
        // The requests of a row share one DMA channel. Their names are what the timer step goes
        // by, not the channel.
        for (const QString &request : requests)
            run.design.AddRequest(request, "DMA1_Channel2");
        // Picks the step that the family tables use for the instance: TMR5 shares that of TMR2,
        // TMR13 and TMR14 share one, and TMR3 and TMR4 are what is left. A new instance in the
        // rows falls through to the last step unless it is added here.
        const QString step = instance == "TMR1"                            ? "GenerateTmr1Function"
                             : instance == "TMR2" || instance == "TMR5"     ? "GenerateTmr2Function"
                             : instance == "TMR13" || instance == "TMR14" ? "GenerateTmr13Tmr14Function"
                                                                          : "GenerateTmr3Tmr4Function";
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(run.Make().RunDispatchStep(step, source, pageOf(instance, instance, true, values)));
        const QString function = functionOf(source, "fb_" + instance.toLower() + "_init");
        // An empty function would pass rows by accident, and a leftover tag means that the step
        // did not settle one of its blocks.
        QVERIFY(!function.isEmpty() && !function.contains("[#"));
        const QString mismatch = firstMismatch(function, kept, gone);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The C611/C615 CAN step: one emitter, the data phase, the ISO call and the FD filter fields on
    // the C615 alone; the filter blocks numbered as the page numbers them; the interrupt blocks by
    // the NVIC entries the chip data names.
    void canFdByChipKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // One set of values for both chips, so the rows differ by kind alone. The division is
        // empty and must come out as 2, while the two segment values 20 and 9 go through
        // unchanged. Filters 0 and 2 of four are on, so the numbering must skip 1 and not close
        // up.
        const Values base = {{"Instance", "CAN1"}, {"ISO_Protocol_mode", "TRUE"},
                             {"Retransmission_limit_value", "CAN_RE_TRANS_TIMES_UNLIMIT"},
                             {"Re_arbitration_limit_value", "CAN_RE_ARBI_TIMES_UNLIMIT"}, {"CAN_Mode", "CAN_MODE_COMMUNICATE"},
                             {"STB_operation_mode", "CAN_STB_TRANSMIT_BY_FIFO"}, {"RXbuf_warning", "3"},
                             {"RXbuf_overflow", "CAN_RXBUF_OVERFLOW_BE_LOSE"}, {"Error_warning", "4"},
                             {"Restricted_operation", "FALSE"}, {"RXbuf_StoresAllFrames", "FALSE"},
                             {"BaudRate_Division", ""}, {"Nominal_BTS1", "20"}, {"Data_BTS1", "9"},
                             {"Filter_Num", "4"}, {"Filter_0_Enable", "TRUE"}, {"Filter_2_Enable", "TRUE"},
                             {"Filter_2_Mask_format_type", "FALSE"}};
        const QStringList filters = {"can_filter_0_config", "can_filter_2_config", "CAN_FILTER_NUM_2",
                                     "can_error_warning_set(CAN1, 0);", "can_bittime_struct.ac_bts1_size = 20;",
                                     "can_bittime_struct.bittime_div = 2;", "CAN_RIE_INT"};
        // The C611 gets the same page, with the data-phase value 9 and the ISO mode in it, and
        // must write none of the lines that use them.
        QTest::newRow("C611") << int(CHIP_C611) << base << filters
                              << QStringList{"fd_bts1_size", "can_fd_iso_mode_enable", "fd_format", "can_filter_1_config"};
        QTest::newRow("C615")
            << int(CHIP_C615) << base
            << filters + QStringList{"can_bittime_struct.fd_bts1_size  = 9;", "can_fd_iso_mode_enable(CAN1, TRUE);\n\n",
                                     "can_filter_struct.mask_para.fd_format = FALSE;"}
            << QStringList{"can_filter_1_config", "can_filter_3_config"};
        // With no filter on, the filter structure's type must go too, or the function would
        // declare a variable it does not use.
        Values none = base;
        none.insert("Filter_0_Enable", "FALSE");
        none.insert("Filter_2_Enable", "FALSE");
        QTest::newRow("C615, no filter") << int(CHIP_C615) << none << QStringList{"can_bittime_set(CAN1"}
                                         << QStringList{"can_filter_config_type", "can_filter_set", "can_filter_enable"};
    }
    void canFdByChipKind()
    {
        QFETCH(int, kind);
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        // The receive interrupt is enabled under its chip name; this entry is what brings
        // CAN_RIE_INT into the function.
        run.design.AddInterrupt("CAN1_RX_IRQn", "CAN1_RX_IRQHandler", true, {"CAN1"});
        QString source = templateText(kind, "vn48c611_615_fb_config.c");
        // A line the template writes without its semicolon gets one.
        source.replace("can_rxbuf_overflow_mode_set(CAN1, CAN_RXBUF_OVERFLOW_BE_OVWRITTEN);",
                       "can_rxbuf_overflow_mode_set(CAN1, CAN_RXBUF_OVERFLOW_BE_OVWRITTEN)");
        QVERIFY(run.Make().RunDispatchStep("GenerateCanFunction", source, pageOf("CAN1", "CAN", true, values)));
        const QString function = functionOf(source, "fb_can1_init");
        // Checks the whole source for the C615 tags and not just the function, because the step
        // has to settle those blocks wherever they are.
        QVERIFY(!function.isEmpty() && !function.contains("[#") && !source.contains("c615_param"));
        // Shows both effects on one line: the template's argument is replaced by the page's value,
        // and the semicolon taken away above is back.
        QVERIFY(function.contains("can_rxbuf_overflow_mode_set(CAN1, CAN_RXBUF_OVERFLOW_BE_LOSE);"));
        const QString mismatch = firstMismatch(function, kept, gone);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The DMA steps hand their emitter the requests in use; only the source step also takes the
    // channel interrupts (for its remarks).
    void dmaStepsHandWhatTheirEntryReads_data()
    {
        // The flags are combined bit by bit, one for each list a step wants to receive. The check
        // is for equality, so a list handed over without need fails as well.
        QTest::addColumn<QString>("step");
        QTest::addColumn<unsigned>("lists");
        QTest::newRow("source") << "GenerateDmaFunction" << unsigned(HandEnabled | HandDma | HandNvic);
        QTest::newRow("header") << "GenerateDmaHeaderFunction" << unsigned(HandEnabled | HandDma);
        QTest::newRow("main.c calls") << "GenerateDmaMainCalls" << unsigned(HandEnabled | HandDma);
    }
    void dmaStepsHandWhatTheirEntryReads()
    {
        QFETCH(QString, step);
        QFETCH(unsigned, lists);
        for (const FamilyProfile *profile : {&ProfileC611C615(), &ProfileC618V618(), &ProfileC620()}) {
            // Makes sure the step exists before its entry is read, as a lookup with an unknown
            // name would give a default entry and a less clear failure.
            QVERIFY(profile->steps.contains(step));
            QCOMPARE(profile->steps[step].lists, lists);
        }
    }

    // The C618/V618 and C620 TMR2 (and the C618/V618 TMR5) choose their trigger input alone: a
    // remap block under it, which their templates lack, is left to the leftover pass.
    void tmr2TriggerInputTakesNoOtgRemap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::newRow("C618 TMR2") << int(CHIP_C618) << "TMR2";
        QTest::newRow("V618 TMR5") << int(CHIP_V618) << "TMR5";
        QTest::newRow("C620 TMR2") << int(CHIP_C620) << "TMR2";
    }
    void tmr2TriggerInputTakesNoOtgRemap()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        Run run(kind);
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        const QString call = "  tmr_trigger_input_select(" + instance + ", TMR_SUB_INPUT_SEL_IS0);\n";
        // The search starts at the instance's section tag, since another timer's section could
        // hold a similar call earlier in the text.
        const int at = source.indexOf(call, source.indexOf("[#" + instance.toLower() + " function]"));
        QVERIFY(at > 0);
        // Built by the case in the template's own tag form and placed directly under the trigger
        // call, where a step that handles remaps would look for it.
        const QString remap = "[#is3 otghs]\n  tmr_iremap_config(" + instance + ", TMR2_OTG_HS_SOF);\n[/#is3 otghs]\n";
        source.insert(at + call.size(), remap);
        // Asks for the trigger input and for a remap value that fits the inserted block, so the
        // step has a reason to touch it if it knows such blocks.
        const Values values = {{"SubModeInput_Selection", "TMR_SUB_INPUT_SEL_IS3"},
                               {"SubModeInput_IS3_OTGHS", "TMR2_OTG_HS_SOF"}};
        QVERIFY(run.Make().RunDispatchStep("GenerateTmr2Function", source, pageOf(instance, instance, true, values)));
        // The argument must have changed from IS0 to IS3 while the block below stays as inserted,
        // tags included.
        const QString function = functionOf(source, "fb_" + instance.toLower() + "_init");
        QVERIFY2(function.contains("tmr_trigger_input_select(" + instance + ", TMR_SUB_INPUT_SEL_IS3);\n" + remap),
                 qPrintable(function));
    }

    // The C611/C615 CAN step settles the C615 blocks wherever they stand in the text, also with the
    // page off; an instance other than CAN1 then fails and leaves its section alone.
    void canStepSettlesTheFdBlocksFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("fdKept");
        QTest::addColumn<bool>("sectionStays");
        // The C615 keeps the content of the blocks and the C611 drops it, whether or not the page
        // is on. The last two columns belong together: CAN1 succeeds and, being off, loses its
        // section; CAN2 fails and the section stays.
        QTest::newRow("C615 CAN1 off") << int(CHIP_C615) << "CAN1" << false << true << true << false;
        QTest::newRow("C611 CAN1 off") << int(CHIP_C611) << "CAN1" << false << true << false << false;
        QTest::newRow("C611 CAN2 on") << int(CHIP_C611) << "CAN2" << true << false << false << true;
        QTest::newRow("C615 CAN2 on") << int(CHIP_C615) << "CAN2" << true << false << true << true;
    }
    void canStepSettlesTheFdBlocksFirst()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(bool, enabled);
        QFETCH(bool, result);
        QFETCH(bool, fdKept);
        QFETCH(bool, sectionStays);
        // The FD blocks are put in front of the section and outside a function, so a step that
        // looked just inside its own section would miss them.
        const QString section = "[#can1 function]\nvoid fb_can1_init(void)\n{\n}\n[/#can1 function]\n";
        QString text = "[#c615_param_1]\n  fd_one;\n[/#c615_param_1]\n[#c615_param_2]\n  fd_two;\n[/#c615_param_2]\n"
                       "[#c615_param_3]\n  fd_three;\n[/#c615_param_3]\n"
                       + section;
        Run run(kind);
        // The result is compared and not merely required, because two of the rows expect a failure
        // and the text is still examined afterwards.
        QCOMPARE(run.Make().RunDispatchStep("GenerateCanFunction", text, pageOf(instance, "CAN", enabled)), result);
        // The tags must be gone in each row, the failing ones included. What differs is whether
        // the lines between them stay, which the loop below checks for the three blocks.
        QVERIFY2(!text.contains("c615_param"), qPrintable(text));
        for (const QString line : {"fd_one;", "fd_two;", "fd_three;"})
            QVERIFY2(text.contains(line) == fdKept, qPrintable(text));
        QVERIFY2(text.contains(section) == sectionStays, qPrintable(text));
    }

    // The I2C steps of the three chains on their own template sections: the C611/C615 speed form with
    // its digital filter and SMBus address resolution, the C618/V618 timing form with I2C1's clock
    // selector and the analog filter, the receive request alone keeping its block.
    void i2cChains_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // One SMBus value that stands for two settings: the mode and address resolution. The C611
        // row expects it to be split into the mode call with I2C_SMBUS_MODE_DEVICE and a separate
        // call that enables ARP.
        const Values smbusArp = {{"SMBusPeripheralMode", "I2C_SMBUS_MODE_DEVICE_ARP"}, {"Digital_Filter", "3"}};
        QTest::newRow("C611 filter 3, SMBus device with ARP")
            << int(CHIP_C611) << "I2C1" << QStringList{} << smbusArp
            << QStringList{"i2c_digital_filter_value_set(I2C1, 3);", "i2c_smbus_mode_set(I2C1, I2C_SMBUS_MODE_DEVICE);",
                           "i2c_arp_mode_enable(I2C1, TRUE);"}
            << QStringList{"i2c_dma_enable", "i2c_analog_filter_enable"};
        // A filter of 0 means no filter call at all, where the row above has 3 and gets one. The
        // host mode must not bring the address resolution call.
        QTest::newRow("C615 filter 0, SMBus host")
            << int(CHIP_C615) << "I2C2" << QStringList{"I2C2_RX"}
            << Values{{"SMBusPeripheralMode", "I2C_SMBUS_MODE_HOST"}, {"Digital_Filter", "0"}}
            << QStringList{"i2c_smbus_mode_set(I2C2, I2C_SMBUS_MODE_HOST);", "i2c_dma_enable(I2C2, TRUE);"}
            << QStringList{"i2c_digital_filter_value_set", "i2c_arp_mode_enable"};
        // The same SMBus value in the C618 form, where mode and enable are in one call. The
        // receive request alone must enable the receive direction and leave the transmit call out.
        QTest::newRow("C618 I2C2 SMBus device with ARP, receive request alone")
            << int(CHIP_C618) << "I2C2" << QStringList{"I2C2_RX"} << smbusArp
            << QStringList{"i2c_smbus_enable(I2C2, I2C_SMBUS_MODE_DEVICE, TRUE);",
                           "i2c_dma_enable(I2C2, I2C_DMA_REQUEST_RX, TRUE);"}
            << QStringList{"I2C_DMA_REQUEST_TX", "crm_i2c_clock_select", "i2c_analog_filter_enable"};
        // The timing value goes into i2c_init as typed, in hexadecimal. The clock selector is
        // expected for I2C1 here, and the row above excludes it for I2C2.
        QTest::newRow("V618 I2C1 clock selector, analog filter")
            << int(CHIP_V618) << "I2C1" << QStringList{}
            << Values{{"Analog_Filter", "TRUE"}, {"Timing_Configuration_Value", "0x10C08DCF"}}
            << QStringList{"crm_i2c_clock_select(CRM_I2C1, CRM_I2C_CLOCK_SOURCE_", "i2c_analog_filter_enable(I2C1, TRUE);",
                           "i2c_init(I2C1, 0, 0x10C08DCF);"}
            << QStringList{"i2c_smbus_enable", "i2c_dma_enable", "i2c_timeout_detcet_set"};
    }
    void i2cChains()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QStringList, requests);
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        // Just the clock line is assigned, so the function must keep the SCL block and lose the
        // SDA one; the body checks both.
        run.design.AddSignalPin(instance + "_SCL", "GPIO_MUX_4");
        for (const QString &request : requests)
            run.design.AddRequest(request, "DMA1_Channel3");
        // Defaults for each parameter the steps of both forms need. A row's values are inserted
        // over them, so "Digital_Filter" 3 replaces the 0 given here.
        Values all = {{"I2C_Mode", "I2C_Standard"}, {"ClockSpeed", "100000"}, {"AddressingMode", "I2C_ADDRESS_MODE_7BIT"},
                      {"OwnAddress", "0x10"}, {"StretchMode", "TRUE"}, {"GeneralCallMode", "FALSE"},
                      {"Digital_Filter", "0"}, {"Timing_Configuration_Value", "0x30607EE2"}, {"PEC_Calculation", "FALSE"}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        // The two forms are separate steps, and the kind decides which one a row is about.
        const bool c611 = kind == CHIP_C611 || kind == CHIP_C615;
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(run.Make().RunDispatchStep(c611 ? "GenerateI2c1I2c2Function" : "GenerateI2cFunctionWithClock", source,
                                           pageOf(instance, "I2C", true, all)));
        const QString function = functionOf(source, "fb_" + instance.toLower() + "_init");
        QVERIFY(!function.isEmpty() && !function.contains("[#"));
        QVERIFY(function.contains("configure the SCL pin") && !function.contains("configure the SDA pin"));
        const QString mismatch = firstMismatch(function, kept, gone);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The C611/C615 have no third I2C: its step fails and leaves the text as it was.
    void c611HasNoThirdI2c()
    {
        Run run(CHIP_C611);
        QString source = templateText(CHIP_C611, "vn48c611_615_fb_config.c");
        // Kept for the comparison at the end: a refused instance must be noticed before the step
        // edits the text.
        const QString before = source;
        QVERIFY(!run.Make().RunDispatchStep("GenerateI2c1I2c2Function", source, pageOf("I2C3", "I2C", true)));
        QCOMPARE(source, before);
    }

    // The C618/V618 memory banks through a whole run: the address pins sorted by number with their
    // signal in the comment, the enabled bank filled, the disabled ones gone; without a bank page the
    // pin function leaves the source, the header and main.c.
    void xmcBanks_data()
    {
        QTest::addColumn<bool>("withBanks");
        QTest::newRow("bank 2 on, banks 1 and 4 off") << true;
        QTest::newRow("no bank page") << false;
    }
    void xmcBanks()
    {
        QFETCH(bool, withBanks);
        QTemporaryDir dir;
        Run run(CHIP_C618);
        run.pages = pagesOffBesideBanks(CHIP_C618);
        run.pages << systemPage(systemValues("NONE"), false);
        if (withBanks) {
            // Bank 2 is on between two banks that are off, so the output shows that the disabled
            // neighbours go without taking the enabled one along.
            for (int bank : {1, 2, 4}) {
                IpPageRecord page = pageOf(QString("XMC_NORFlash-PSRAM-LCD_%1").arg(bank), QString("XMC%1").arg(bank),
                                           bank == 2, {{"Bank", "XMC_BANK1_NOR_SRAM2"}, {"Data_size", "XMC_BUSTYPE_16_BITS"},
                                                       {"Memory_device_type", "XMC_DEVICE_SRAM"}});
                // pageOf would make the groups "XMC1", "XMC2" and "XMC4". The banks belong to one
                // group, and the split run names the file after it.
                page.GroupName = "XMC";
                run.pages << page;
            }
            // Added out of order on purpose: A16 comes before A0, so the order checked later
            // cannot come from the design's list. A23, a chip select and a data signal without a
            // number complete the set.
            for (const QString &signal : {"XMC_A16", "XMC_A0", "XMC_A23", "XMC_NE2", "XMC_Dx"})
                run.design.AddSignalPin(signal, "GPIO_MUX_12");
        }
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString source = readFile(dir.filePath("src/vn48c618_fb_config.c"));
        const QString header = readFile(dir.filePath("inc/vn48c618_fb_config.h"));
        const QString main = readFile(dir.filePath("src/main.c"));
        // The three files must agree on which functions exist. The pin function goes with the
        // banks, since without one there is nothing that uses its pins.
        for (const QString *text : {&source, &header, &main}) {
            QCOMPARE(text->contains("fb_xmc_gpio_init"), withBanks);
            QCOMPARE(text->contains("fb_xmc_bank1_nor_sram2_init"), withBanks);
            QVERIFY(!text->contains("fb_xmc_bank1_nor_sram1_init") && !text->contains("fb_xmc_bank1_nor_sram4_init"));
            QVERIFY(!text->contains("[#"));
        }
        // The remaining checks read the pin function, which is gone in this row.
        if (!withBanks)
            return;
        const QString pins = functionOf(source, "fb_xmc_gpio_init");
        const int a0 = pins.indexOf("configure the XMC_A0 pin");
        const int a16 = pins.indexOf("configure the XMC_A16 pin");
        const int a23 = pins.indexOf("configure the XMC_A23 pin");
        // Checking that the first position is not negative is enough, as the chain of comparisons
        // then rules out -1 for the other two.
        QVERIFY2(a0 >= 0 && a0 < a16 && a16 < a23, qPrintable(pins));
        // The data signal without a number sorts as 0 and still gets its block; NE2 has its own.
        QVERIFY(pins.contains("configure the XMC_DX pin") && pins.contains("configure the XMC NE2 pin"));
        // The bank in use selects with NE2, so the other chip select must not get a block.
        QVERIFY(!pins.contains("configure the XMC NE1 pin") && !pins.contains("gpio_pin_remap_config"));
        QVERIFY(functionOf(source, "fb_xmc_bank1_nor_sram2_init").contains("XMC_BANK1_NOR_SRAM2"));
    }

    // Split mode: one file pair per group in IP-list order, the memory group led by the pin function,
    // a group of disabled pages writing nothing and leaving an older file alone, and the debug page's
    // group on the C611/C615 only.
    void splitGroups_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C611") << int(CHIP_C611);
        QTest::newRow("C618") << int(CHIP_C618);
        QTest::newRow("C620") << int(CHIP_C620);
    }
    void splitGroups()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        Run run(kind);
        run.split = true;
        // The banks are left out here and added below for the C618 alone, with the group name the
        // split file needs.
        run.pages = pagesOffBesideBanks(kind);
        run.pages << systemPage(systemValues("NONE"), false);
        // USART2 is enabled before USART1, yet the output must list USART1 first: the order
        // follows the page list, not the order of the calls here.
        run.Enable("USART2");
        run.Enable("USART1");
        // The debug page is fully on for the three kinds, so the file that appears for the C611
        // alone depends on the family and not on the page.
        run.Enable("DEBUG", {{"SWO", "ENABLE"}});
        const bool xmc = kind == CHIP_C618;
        if (xmc) {
            for (int bank : {1, 2, 4}) {
                IpPageRecord page = pageOf(QString("XMC_NORFlash-PSRAM-LCD_%1").arg(bank), QString("XMC%1").arg(bank),
                                           bank == 2, {{"Bank", "XMC_BANK1_NOR_SRAM2"}});
                page.GroupName = "XMC";
                run.pages << page;
            }
            run.design.AddSignalPin("XMC_A16", "GPIO_MUX_12");
        }
        // A file of a group whose pages are off is placed in the output folder before the run. It
        // has to be closed before Generate so that its bytes are on disk, and it must come out
        // unchanged. The 6 is the length of "older" with its line break.
        QVERIFY(QDir(dir.path()).mkpath("src"));
        QFile older(dir.filePath("src/fb_i2c.c"));
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older\n") == 6);
        older.close();
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(dir.path());
        QCOMPARE(files.value("src/fb_i2c.c"), QByteArray("older\n"));
        // The header of the same group is not there either, so the group was passed over as a
        // whole and the older source is not the sign of half a pair.
        QVERIFY(!files.contains("inc/fb_i2c.h") && !files.contains("src/fb_adc.c"));
        const QString usart = QString::fromLatin1(files.value("src/fb_usart.c"));
        const int first = usart.indexOf("void fb_usart1_init(void)");
        // Greater than zero and not just found, as the include lines come in front of the first
        // function.
        QVERIFY2(first > 0 && first < usart.indexOf("void fb_usart2_init(void)"), qPrintable(usart));
        QVERIFY(usart.contains("#include \"fb_usart.h\""));
        QVERIFY(files.value("inc/fb_usart.h").contains("__FB_USART_H"));
        QCOMPARE(files.contains("src/fb_debug.c"), kind == CHIP_C611);
        const QString source = QString::fromLatin1(files.value("src/" + prefixOf(kind) + "_fb_config.c"));
        // The functions move and are not copied: defined in both files they would clash when
        // linked.
        QVERIFY(!source.contains("void fb_usart1_init(void)") && !source.contains("fb_xmc_gpio_init"));
        QCOMPARE(files.contains("src/fb_xmc.c"), xmc);
        if (xmc) {
            const QString bank = QString::fromLatin1(files.value("src/fb_xmc.c"));
            const int pins = bank.indexOf("void fb_xmc_gpio_init(void)");
            // The pin function has to lead the file, ahead of the bank it serves.
            QVERIFY2(pins > 0 && pins < bank.indexOf("void fb_xmc_bank1_nor_sram2_init(void)"), qPrintable(bank));
            QVERIFY(!bank.contains("nor_sram1") && !bank.contains("nor_sram4") && !bank.contains("[#"));
            const QString header = QString::fromLatin1(files.value("inc/fb_xmc.h"));
            QVERIFY(header.contains("__FB_XMC_H") && header.contains("void fb_xmc_gpio_init(void);"));
        }
        // Covers the split files too, which get their text from the sections of the configuration
        // templates.
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
    }

    // The USB device class on the one OTG core of a shipped C618 and C620 device: an empty vendor id
    // keeps the class header's, the other defines take the page's values as typed ("=" too); a value
    // that would break its C string stops the run naming the parameter and leaves the header as it was.
    void usbDeviceDescriptors_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("ok");
        // The ok column says whether the run should succeed. A quote or a backslash would end or
        // change the C string in the header, so these two must stop the run; an equals sign is
        // harmless there and must survive.
        QTest::newRow("C620, no vendor id") << "VN48C620" << "VN48C620VCT7" << "Bench Port" << true;
        QTest::newRow("C618, quote in the product") << "VN48C618" << "VN48C618VGT7" << "My \"Port\"" << false;
        QTest::newRow("C620, \"=\" in the product") << "VN48C620" << "VN48C620VCT7" << "Port=2 =x=" << true;
        QTest::newRow("C620, leading \"=\"") << "VN48C620" << "VN48C620VCT7" << "=Port" << true;
        QTest::newRow("C618, backslash in the product") << "VN48C618" << "VN48C618VGT7" << "Port\\2" << false;
    }
    void usbDeviceDescriptors()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, product);
        QFETCH(bool, ok);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        // The page's entries are written as name=value in one string. A product such as "Port=2
        // =x=" shows that the name ends at the first equals sign and the rest belongs to the
        // value. The vendor id is present but empty.
        QVERIFY(design.AddUsedMidPage("USB_DEVICE", {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_CDC", "DEVICE_FS1_VID=",
                                                     "DEVICE_FS1_Product_CDC=" + product}));
        QVERIFY(design.Page("SYSTEM"));
        design.Page("SYSTEM")->Enabled = true;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("inc"));
        // The directory macro is a string literal that the compiler joins with the rest of the
        // path.
        const QString header = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd/cdc_desc.h");
        // The class header is put into the output folder first, because the run edits the copy it
        // finds there. The original stays as it is and serves for the comparison.
        QVERIFY(QFile::copy(header, dir.filePath("inc/cdc_desc.h")));
        // Built without Run, since the loaded design brings its own lists and fills the generator
        // itself.
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        // The result is compared with the row's expectation, and the header is then read in both
        // cases: a refused value must leave it untouched.
        QCOMPARE(generator->Generate(dir.path()), ok);
        const QString desc = readFile(dir.filePath("inc/cdc_desc.h"));
        if (!ok) {
            // The run's failure or its message to the user names the parameter.
            const QString named = generator->Failure().file + ": " + generator->Failure().step + " "
                                  + generator->UserMessages().value(0).second;
            QVERIFY2(named.contains("DEVICE_FS1_Product_CDC"), qPrintable(named));
            QCOMPARE(desc, readFile(header));
            return;
        }
        QVERIFY(desc.contains("#define USBD_CDC_VENDOR_ID                  0x2E3C"));
        // The product must appear between the quotes exactly as typed, up to the end of the line.
        QVERIFY2(desc.contains("#define USBD_CDC_DESC_PRODUCT_STRING         \"" + product + "\"\n"), qPrintable(desc));
        QVERIFY(readFile(dir.filePath("src/usb_app.c")).contains("cdc"));
    }

    // The OTG core's wake-up line: the C620 by its page's switch alone, the C618/V618 by the NVIC
    // entry alone.
    void otgWakeup_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pageSwitch");
        QTest::addColumn<bool>("nvicOn");
        QTest::addColumn<bool>("kept");
        // In each row the page's switch and the interrupt entry contradict each other, so the
        // result shows which of the two the family listens to.
        QTest::newRow("C620 switch on, NVIC off") << int(CHIP_C620) << "ENABLE" << false << true;
        QTest::newRow("C620 switch off, NVIC on") << int(CHIP_C620) << "DISABLE" << true << false;
        QTest::newRow("C618 switch on, NVIC off") << int(CHIP_C618) << "ENABLE" << false << false;
        QTest::newRow("V618 switch off, NVIC on") << int(CHIP_V618) << "DISABLE" << true << true;
    }
    void otgWakeup()
    {
        QFETCH(int, kind);
        QFETCH(QString, pageSwitch);
        QFETCH(bool, nvicOn);
        QFETCH(bool, kept);
        Run run(kind);
        run.design.AddInterrupt("OTGFS1_WKUP_IRQn", "OTGFS1_WKUP_IRQHandler", nvicOn, {"USB_OTGFS1"});
        // Gives the function a pin block, so its pin part is tested along with the wake-up part.
        run.design.AddSignalPin("USB_OTGFS1_SOF", "GPIO_MUX_10");
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(run.Make().RunDispatchStep("GenerateUsbOtgFs1Function", source,
                                           pageOf("USB_OTGFS1", "USB_OTGFS", true, {{"WakeUp_Interrupt", pageSwitch}})));
        const QString function = functionOf(source, "fb_usb_otgfs1_init");
        QVERIFY(!function.isEmpty() && !function.contains("[#"));
        QVERIFY(function.contains("configure the SOF pin") && function.contains("crm_usb_clock_source_select("));
        // The name covers the type, the structure and the call alike, so a row that drops the
        // wake-up line must not leave the declaration behind.
        QCOMPARE(function.contains("exint_init"), kept);
    }

    // The ADC step of each family on its own template section: ranks, the trigger-fail blocks, the
    // preempted trigger, the DMA block and the pin declarations.
    void adcChains_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("adcRequest");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<int>("ranks");
        // The base of the rows: both conversion groups on, with one preempted rank.
        const Values on = {{"EnableOrdinaryConversion", "ENABLE"}, {"EnablePreemptedConversion", "ENABLE"},
                           {"NbrOfPreemptedSequence", "1"}};
        // Copies the base and puts the row's values over it, so a row lists just what it is about.
        // The base itself is not changed.
        const auto with = [&](const Values &more) {
            Values v = on;
            for (auto it = more.constBegin(); it != more.constEnd(); ++it)
                v.insert(it.key(), it.value());
            return v;
        };
        // The rank count "x" is no number and counts as 0: no rank call is written, but the rest
        // of the function still is.
        QTest::newRow("C618, no rank count") << int(CHIP_C618) << with({{"NbrOfOrdinarySequence", "x"}}) << false
                                             << QStringList{"crm_adc_clock_select(CRM_ADC_CLOCK_SOURCE_HCLK);"}
                                             << QStringList{"gpio_init_type", "gpio_default_para_init"} << 0;
        // Continuation on its own has no effect here. Without a DMA request there is no transfer
        // to continue, so both DMA calls must go.
        QTest::newRow("C618, 0 ranks, continuation without a request")
            << int(CHIP_C618) << with({{"NbrOfOrdinarySequence", "0"}, {"OrdinaryDMARequestContinuation", "TRUE"}})
            << false << QStringList{} << QStringList{"adc_dma_mode_enable", "adc_dma_request_repeat_enable"} << 0;
        // The C618 takes 20 ranks as given; the C611 row with the same number is expected to stop
        // at 16, as is the C620 row with 17.
        QTest::newRow("C618, 20 ranks, ADC1 request with continuation")
            << int(CHIP_C618)
            << with({{"NbrOfOrdinarySequence", "20"}, {"Channel_OrdinarySequence_20", "ADC_CHANNEL_5"},
                     {"OrdinaryDMARequestContinuation", "TRUE"}, {"OrdinaryExternalTriggerEdge", "ADC_ORDINARY_TRIG_EDGE_RISING"},
                     {"PreemptedTriggerSource", "ADC12_PREEMPT_TRIG_SOFTWARE"},
                     {"PreemptedExternalTriggerEdge", "ADC_PREEMPT_TRIG_EDGE_FALLING"}})
            << true
            << QStringList{"adc_ordinary_channel_set(ADC1, ADC_CHANNEL_5, 20, );", "adc_dma_mode_enable(ADC1, TRUE);",
                           "adc_dma_request_repeat_enable(ADC1, TRUE);", ", ADC_ORDINARY_TRIG_EDGE_RISING);",
                           "adc_preempt_conversion_trigger_set(ADC1, ADC12_PREEMPT_TRIG_SOFTWARE, ADC_PREEMPT_TRIG_EDGE_FALLING);"}
            << QStringList{} << 20;
        // On the C611 the DMA call follows the DMATransferEnable parameter: this row has no
        // request and still gets the call. The row after it has a request but no such parameter
        // and must not get it.
        QTest::newRow("C611, 20 ranks, trigger fail off, DMA by its parameter")
            << int(CHIP_C611)
            << with({{"NbrOfOrdinarySequence", "20"}, {"TriggerConversionFailAutoProcessingMode", "FALSE"},
                     {"DMATransferEnable", "TRUE"}, {"XEOCSyncMode", "TRUE"}, {"PreemptedTriggerSource", ""}})
            << false
            << QStringList{"ADC_CONVERT_FAIL_AUTO_NONE", "adc_dma_mode_enable(ADC1, TRUE);\n", "adc_xeoc_sync_mode_set(ADC1, TRUE);",
                           "adc_preempt_conversion_trigger_set(ADC1, , TRUE);", "crm_adc_clock_div_set("}
            << QStringList{"ADC_CONVERT_FAIL_AUTO_ABORT", "ADC_CONVERT_FAIL_AUTO_STORE_XD", "ADC_TCF_INT", "ADC_OCCO_INT",
                           "adc_oversample"}
            << 16;
        QTest::newRow("C611, no trigger-fail value, preempted trigger off")
            << int(CHIP_C611) << with({{"NbrOfOrdinarySequence", "2"}, {"PreemptedTriggerSource", "DISABLE"},
                                       {"TriggerConversionFailInterrupt", "TRUE"}})
            << true << QStringList{"ADC_TCF_INT"}
            << QStringList{"adc_convert_fail_auto_process_set", "adc_preempt_conversion_trigger_set", "adc_dma_mode_enable"} << 2;
        // Here the ADC1 request brings the DMA call, unlike on the C611, and the row below without
        // the request loses it. The count 17 is cut to 16.
        QTest::newRow("C620, ADC1 request") << int(CHIP_C620) << with({{"NbrOfOrdinarySequence", "17"}}) << true
                                            << QStringList{"adc_dma_mode_enable(ADC1, TRUE);", "crm_adc_clock_div_set("}
                                            << QStringList{"adc_clock_div_set(ADC_DIV"} << 16;
        QTest::newRow("C620, no request") << int(CHIP_C620) << with({{"NbrOfOrdinarySequence", "1"}}) << false
                                          << QStringList{} << QStringList{"adc_dma_mode_enable"} << 1;
    }
    void adcChains()
    {
        QFETCH(int, kind);
        QFETCH(Values, values);
        QFETCH(bool, adcRequest);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QFETCH(int, ranks);
        Run run(kind);
        if (adcRequest)
            run.design.AddRequest("ADC1", "DMA1_Channel1");
        GenerateCode_All &g = run.Make();
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(g.RunDispatchStep("GenerateAdcFunction", source, pageOf("ADC1", "ADC", true, values)));
        const int from = source.indexOf("void fb_adc1_init(void)");
        const QString function = source.mid(from, source.indexOf("\n}\n", from) - from);
        // The position is checked after the cut, so a function that is not there is reported by
        // this line.
        QVERIFY(from >= 0 && !function.contains("[#"));
        for (const QString &text : kept)
            QVERIFY2(function.contains(text), qPrintable(text));
        for (const QString &text : gone)
            QVERIFY2(!function.contains(text), qPrintable(text));
        // One call is written per rank, so counting the calls gives the number of ranks that were
        // filled.
        QCOMPARE(function.count("adc_ordinary_channel_set("), ranks);
    }

    // The USART step of each family: the C618/V618 clock selector of USART1 to USART3, the C620 pin
    // swap rewrite and its chain without Modbus, MSB-first and polarity code, the pin blocks of the
    // assigned pins alone.
    void usartChains_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // USART2 has a clock selector on the C618 and USART4, in the next row, has not. The four
        // unassigned signals must not leave a pin block.
        QTest::newRow("C618 USART2") << int(CHIP_C618) << "USART2" << Values{{"PinsSwapping", "TRUE"}}
                                     << QStringList{"crm_usart_clock_select(CRM_USART2, CRM_USART_CLOCK_SOURCE_PCLK);",
                                                    "usart_transmit_receive_pin_swap(USART2, TRUE);"}
                                     << QStringList{"configure the CTS pin", "configure the RTS pin", "configure the CK pin",
                                                    "configure the DE pin"};
        QTest::newRow("C618 USART4") << int(CHIP_C618) << "USART4" << Values{} << QStringList{"usart_init(USART4"}
                                     << QStringList{"crm_usart_clock_select", "usart_transmit_receive_pin_swap"};
        // The expected text includes the blank line before usart_enable, as the swap line is
        // rewritten and its surroundings have to stay in shape.
        QTest::newRow("C620 USART1 swapped") << int(CHIP_C620) << "USART1" << Values{{"PinsSwapping", "TRUE"}}
                                             << QStringList{"  usart_transmit_receive_pin_swap(USART1, TRUE);\n\n  usart_enable"}
                                             << QStringList{"modbus", "msb", "polarity_reverse", "receiver_timeout"};
        // "FALSE" and no value at all, as in the next row, must both end without the swap call.
        QTest::newRow("C620 USART1 not swapped") << int(CHIP_C620) << "USART1" << Values{{"PinsSwapping", "FALSE"}}
                                                 << QStringList{} << QStringList{"usart_transmit_receive_pin_swap"};
        QTest::newRow("C620 USART1 without a swap value") << int(CHIP_C620) << "USART1" << Values{}
                                                          << QStringList{"usart_init(USART1, 9600"}
                                                          << QStringList{"usart_transmit_receive_pin_swap"};
        QTest::newRow("C611 USART1") << int(CHIP_C611) << "USART1" << Values{{"DTPolarityReverse", "TRUE"}}
                                     << QStringList{"usart_dt_polarity_reverse(USART1, TRUE);"}
                                     << QStringList{"usart_msb_transmit_first_enable", "usart_transmit_pin_polarity_reverse"};
    }
    void usartChains()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(Values, values);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        // A pad has to be in the pin table with its signal and multiplexer before the design's pin
        // can use it. The transmit and receive pads are then expected as GPIO_PINS_9 and
        // GPIO_PINS_10.
        run.design.AddTablePin("PA9", "GPIOA", 9, {{instance + "_TX", "GPIO_MUX_7"}});
        run.design.AddTablePin("PA10", "GPIOA", 10, {{instance + "_RX", "GPIO_MUX_7"}});
        run.design.AddPin("PA9", instance + "_TX", "MuxOutputPushPull", Fixtures::GpioParams("GPIO_MODE_MUX"));
        run.design.AddPin("PA10", instance + "_RX", "MuxInput", Fixtures::GpioParams("GPIO_MODE_INPUT"));
        Values all = {{"Mode", "USART_MODE_TX_RX"}, {"BaudRate", "9600"}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            all.insert(it.key(), it.value());
        // Names the step by family; the rows use the C618, C620 and C611, and a kind beyond the
        // first two takes the general step.
        const QString step = kind == CHIP_C618 ? "GenerateUsartFunctionWithClock"
                             : kind == CHIP_C620 ? "GenerateUsartFunctionNoModbus" : "GenerateUsartFunction";
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(run.Make().RunDispatchStep(step, source, pageOf(instance, "USART", true, all)));
        const QString name = "void fb_" + instance.toLower() + "_init(void)";
        const int from = source.indexOf(name);
        const QString function = source.mid(from, source.indexOf("\n}\n", from) - from);
        QVERIFY(from >= 0 && !function.contains("[#"));
        QVERIFY(function.contains("gpio_init_struct.gpio_pins = GPIO_PINS_9;") && function.contains("GPIO_PINS_10;"));
        for (const QString &text : kept)
            QVERIFY2(function.contains(text), qPrintable(text));
        for (const QString &text : gone)
            QVERIFY2(!function.contains(text), qPrintable(text));
        if (kind == CHIP_C620) {
            // The C620 keeper serves USART1 to USART4, so USART5 must fail and leave the header as
            // it was.
            QString header = templateText(kind, "vn48c620_fb_config.h");
            const QString before = header;
            QVERIFY(!run.generator->RunDispatchStep("KeepUsart1To4Function", header, pageOf("USART5", "USART", true)));
            QCOMPARE(header, before);
        }
    }

    // A rank, sampling or trigger value that is no C name (a hand-edited design) fails the step,
    // naming the parameter; the text stays as it was. A text without the section fails unchanged.
    // The system steps of the families' own forms: ERTC with each family's pins, PWC with the
    // C611/C615 wake-up edges or the C620's six pins, the C611/C615 SCFG remaps and the debug port
    // kept by its SWO output. A row without kept texts expects the function gone.
    void systemSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("C611 SCFG SPI2 DMA remap alone")
            << int(CHIP_C611) << "SCFG" << "GenerateScfgFunction" << QStringList{}
            << Values{{"SPI2_DMA_RMP", "TRUE"}, {"TMR1_DMA_RMP", "FALSE"}} << "fb_scfg_init"
            << QStringList{"  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_SPI2_I2S2, TRUE);\n"}
            << QStringList{"SCFG_DMA_REMAP_TMR1", "SCFG_DMA_REMAP_I2C1", "SCFG_DMA_REMAP_USART2", "scfg_pa11pa12_pin_remap"};
        // Each pin's drive setting is a parameter of its own. PD12 is set, so the blocks of PD13,
        // PB8 and PB9 must go without taking this one along.
        QTest::newRow("C618 SCFG full duplex and PD12 drive")
            << int(CHIP_C618) << "SCFG" << "GenerateScfgFunction" << QStringList{}
            << Values{{"I2SFullDuplex", "SCFG_FULL_DUPLEX_I2S2"}, {"PD12 Ultra Strength", "TRUE"}} << "fb_scfg_init"
            << QStringList{"scfg_i2s_full_duplex_config(SCFG_FULL_DUPLEX_I2S2);",
                           "  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PD12, TRUE);\n"}
            << QStringList{"PD13", "PB8", "PB9", "scfg_pvm_lock_enable", "scfg_lockup_enable"};
        QTest::newRow("C620 SCFG remap and PB14 drive")
            << int(CHIP_C620) << "SCFG" << "GenerateScfgFunction" << QStringList{}
            << Values{{"PA11 PA12 remap", "TRUE"}, {"PB14 Ultra Strength", "TRUE"},
                      {"I2SFullDuplex", "SCFG_FULL_DUPLEX_I2S_NONE"}}
            << "fb_scfg_init"
            << QStringList{"scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);", "SCFG_ULTRA_DRIVEN_PB14, TRUE);"}
            << QStringList{"PB13", "PB8", "PB9", "scfg_pvm_lock_enable"};
        // Pin 6 has an edge that is a single space and no enable value, so nothing may be written
        // for it. Pin 2 has both and gets its edge as well as its enable.
        QTest::newRow("C615 PWC wake-up pin 2 falling edge")
            << int(CHIP_C615) << "PWC" << "GeneratePwcFunction" << QStringList{}
            << Values{{"Wkup2", "PWC_WAKEUP_PIN_2"}, {"Wkup2Polarity", "PWC_FALLING_EDGE_WAKEUP"}, {"Wkup6Polarity", " "}}
            << "fb_pwc_init"
            << QStringList{"  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_2, PWC_FALLING_EDGE_WAKEUP);\n",
                           "pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_2, TRUE);"}
            << QStringList{"PWC_WAKEUP_PIN_1", "PWC_WAKEUP_PIN_6", "pwc_power_voltage_monitor_enable", "exint_init_type"};
        // The pins that are set are joined with "|" in one call, and the unset ones between them
        // leave no gap: pins 1 and 5 give "PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_5". This family has
        // no edge selection.
        QTest::newRow("C620 PWC six pins, monitor on a falling edge")
            << int(CHIP_C620) << "PWC" << "GeneratePwcFunction" << QStringList{}
            << Values{{"Wkup1", "PWC_WAKEUP_PIN_1"}, {"Wkup5", "PWC_WAKEUP_PIN_5"}, {"VoltageMonitoring", "TRUE"},
                      {"BoundarySelect", "PWC_PVM_VOLTAGE_2V5"}, {"InterruptEvent", "EXINT_LINE_INTERRUPUT"},
                      {"TriggerPolarity", "EXINT_TRIGGER_FALLING_EDGE"}}
            << "fb_pwc_init"
            << QStringList{"pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_5, TRUE);",
                           "pwc_pvm_level_select(PWC_PVM_VOLTAGE_2V5);", "exint_flag_clear(EXINT_LINE_16);"}
            << QStringList{"pwc_wakeup_pin_polarity_select"};
        // Pin 4 does not exist for this family, so the page amounts to nothing set and the whole
        // function is expected to go. The next row has the same value on the C620, where it
        // counts.
        QTest::newRow("C611 PWC with only a wake-up pin the family lacks")
            << int(CHIP_C611) << "PWC" << "GeneratePwcFunction" << QStringList{}
            << Values{{"Wkup4", "PWC_WAKEUP_PIN_4"}} << "fb_pwc_init" << QStringList{} << QStringList{};
        QTest::newRow("C620 PWC wake-up pin 4 alone")
            << int(CHIP_C620) << "PWC" << "GeneratePwcFunction" << QStringList{}
            << Values{{"Wkup4", "PWC_WAKEUP_PIN_4"}} << "fb_pwc_init"
            << QStringList{"pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_4, TRUE);"} << QStringList{"pwc_pvm_level_select"};
        QTest::newRow("C620 PWC page on, nothing set")
            << int(CHIP_C620) << "PWC" << "GeneratePwcFunction" << QStringList{} << Values{} << "fb_pwc_init"
            << QStringList{} << QStringList{};
        // The expected pin number comes from the fixture: the body gives the first pad to a USART
        // signal, so the ERTC pin lands on GPIO_PINS_1.
        QTest::newRow("C611 ERTC REFIN alone")
            << int(CHIP_C611) << "ERTC" << "GenerateErtcFunction" << QStringList{"REFIN"}
            << Values{{"HourFormat", "ERTC_HOUR_MODE_24"}}
            << "fb_ertc_init"
            << QStringList{"  gpio_init_type gpio_init_struct;\n", "  gpio_default_para_init(&gpio_init_struct);\n",
                           "/* configure the ERTC_REFIN pin */", "gpio_init_struct.gpio_pins = GPIO_PINS_1;"}
            << QStringList{"ERTC_MUX1", "exint_init_type", "ERTC_TAMP1", "[#"};
        // The two signals take the pads after the one held by the USART, which gives pins 1 and 2
        // in the order the row lists them.
        QTest::newRow("C611 ERTC TAMP2 and OUT")
            << int(CHIP_C611) << "ERTC" << "GenerateErtcFunction" << QStringList{"TAMP2", "OUT"}
            << Values{{"HourFormat", "ERTC_HOUR_MODE_24"}}
            << "fb_ertc_init"
            << QStringList{"/* configure the ERTC_TAMP2 pin */", "gpio_init_struct.gpio_pins = GPIO_PINS_1;",
                           "/* configure the ERTC_OUT pin */", "gpio_init_struct.gpio_pins = GPIO_PINS_2;"}
            << QStringList{"ERTC_TAMP1", "ERTC_REFIN", "[#"};
        // The wake-up interrupt needs the external interrupt structure but no pin, so one
        // declaration stays and the other goes.
        QTest::newRow("C620 ERTC wake-up interrupt alone")
            << int(CHIP_C620) << "ERTC" << "GenerateErtcFunction" << QStringList{}
            << Values{{"InterruptWakeupTimer", "ENABLE"}, {"ClockSourceSelect", "ERTC_WAT_CLK_CK_B_16BITS"},
                      {"Counter", "1000"}, {"HourFormat", "ERTC_HOUR_MODE_24"}}
            << "fb_ertc_init"
            << QStringList{"  exint_init_type exint_init_struct;\n"}
            << QStringList{"gpio_init_type", "ERTC_TAMP1 pin", "ERTC_REFIN pin", "ERTC_OUT pin"};
        QTest::newRow("C611 CMP1 without pins, blanking or interrupt")
            << int(CHIP_C611) << "CMP1" << "GenerateCmp1Function" << QStringList{}
            << Values{{"BlankSource", "CMP_BLANKING_NONE"}, {"Interrupt", "DISABLE"},
                      {"NonInvertingInput", "CMP_NON_INVERTING_INP1"}, {"ScaleBrg", "CMP_SCAL_BRG_10"}}
            << "fb_cmp1_init"
            << QStringList{"  cmp_init_type cmp_init_struct;\n\n", "cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_INP1;",
                           "  cmp_scal_brg_config(CMP_SCAL_BRG_10);\n"}
            << QStringList{"exint_init", "cmp_blanking_config", "gpio_init", "configure the CMP1", "cmp_filter_config",
                           "cmp_input_shift_enable", "[#"};
        // The family has one comparator section. A page named CMP2 fills that section, and the
        // result is looked up as fb_cmp1_init.
        QTest::newRow("C611 comparator page of another instance fills the one comparator")
            << int(CHIP_C611) << "CMP2" << "GenerateCmp1Function" << QStringList{}
            << Values{{"BlankSource", "CMP_BLANKING_NONE"}, {"Interrupt", "DISABLE"}, {"ScaleBrg", "CMP_SCAL_BRG_10"}}
            << "fb_cmp1_init" << QStringList{"  cmp_scal_brg_config(CMP_SCAL_BRG_10);\n"}
            << QStringList{"cmp_blanking_config", "gpio_init", "[#"};
        // The pulse counts 5 and 7 become the first two arguments of the filter call, high count
        // first.
        QTest::newRow("C611 CMP1 pins, blanking, filter and interrupt")
            << int(CHIP_C611) << "CMP1" << "GenerateCmp1Function" << QStringList{"INP", "OUT"}
            << Values{{"BlankSource", "CMP_BLANKING_TMR3_CH3"}, {"GlitchFilter", "ENABLE"}, {"HighPulseCount", "5"},
                      {"LowPulseCount", "7"}, {"Interrupt", "ENABLE"}, {"TriggerPolarity", "EXINT_TRIGGER_FALLING_EDGE"}}
            << "fb_cmp1_init"
            << QStringList{"  gpio_init_type gpio_init_struct;\n", "  exint_init_type exint_init_struct;\n",
                           "  cmp_blanking_config(CMP_BLANKING_TMR3_CH3);\n", "  cmp_filter_config(5, 7, TRUE);\n",
                           "exint_init_struct.line_polarity = EXINT_TRIGGER_FALLING_EDGE;", "gpio_init(GPIOA"}
            << QStringList{"CMP1_INM5", "CMP1_INP2", "[#"};
        QTest::newRow("C611 DEBUG with SWO")
            << int(CHIP_C611) << "DEBUG" << "GenerateDebugFunction" << QStringList{} << Values{{"SWO", "ENABLE"}}
            << "fb_debug_config" << QStringList{"gpio_init(GPIOB, &gpio_init_struct);"} << QStringList{};
        // The page is enabled and still loses its function, since on this family the SWO output
        // decides.
        QTest::newRow("C611 DEBUG without SWO")
            << int(CHIP_C611) << "DEBUG" << "GenerateDebugFunction" << QStringList{} << Values{{"SWO", "DISABLE"}}
            << "fb_debug_config" << QStringList{} << QStringList{};
    }
    void systemSteps()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, step);
        QFETCH(QStringList, pins);
        QFETCH(Values, values);
        QFETCH(QString, function);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        Run run(kind);
        // Another instance's pin takes the first pad, so a filled pin block shows its own pad.
        run.design.AddSignalPin("USART1_TX");
        for (const QString &pin : pins)
            run.design.AddSignalPin(instance + "_" + pin);
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        QVERIFY(run.Make().RunDispatchStep(step, source, pageOf(instance, instance, true, values)));
        const QString text = functionOf(source, function);
        // Ties the two together: a row that expects texts must find the function, and a row
        // without expected texts must find it gone.
        QVERIFY2(kept.isEmpty() == text.isEmpty(), qPrintable(text));
        const QString mismatch = firstMismatch(text, kept, gone);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + "\n" + text));
    }

    // The C611/C615 SCFG function keeps the template's blank lines; the C618/V618 and C620 ones
    // drop those before the closing brace.
    void scfgBlankLineBeforeTheBrace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("blankKept");
        QTest::newRow("C611") << int(CHIP_C611) << true;
        QTest::newRow("C615") << int(CHIP_C615) << true;
        QTest::newRow("C618") << int(CHIP_C618) << false;
        QTest::newRow("C620") << int(CHIP_C620) << false;
    }
    void scfgBlankLineBeforeTheBrace()
    {
        QFETCH(int, kind);
        QFETCH(bool, blankKept);
        Run run(kind);
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        const QString end = "  /* add user code end scfg_init 2 */\n";
        // The replacement on the next line relies on the marker standing directly above the brace,
        // in one place. If the template changes, the case stops here and does not test an unedited
        // text.
        QCOMPARE(source.count(end + "}\n[/#scfg function]"), 1);
        source.replace(end + "}\n[/#scfg function]", end + "\n}\n[/#scfg function]");
        // The remap gives the function something to configure, so it stays in the source for its
        // end to be examined.
        QVERIFY(run.Make().RunDispatchStep("GenerateScfgFunction", source,
                                           pageOf("SCFG", "SCFG", true, {{"PA11 PA12 remap", "TRUE"}})));
        const QString function = functionOf(source, "fb_scfg_init");
        QVERIFY2(!function.isEmpty() && !function.contains("[#"), qPrintable(function));
        // functionOf cuts in front of the line break that precedes the brace. With a blank line
        // the cut text still ends in the marker and its line break; without one it ends in the
        // marker alone, hence the comparison with the last character taken off.
        QVERIFY2(function.endsWith(blankKept ? end : end.chopped(1)), qPrintable(function));
    }

    // A template lacking a block a system step needs fails the step, even for a page that is off,
    // and leaves the text as it was.
    void systemStepsNeedTheirBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tag");
        QTest::newRow("C611 SCFG without the USART2 remap") << int(CHIP_C611) << "SCFG" << "GenerateScfgFunction" << true
                                                            << "usart2_dma_remap";
        QTest::newRow("C611 PWC without the pin 7 edge") << int(CHIP_C611) << "PWC" << "GeneratePwcFunction" << true
                                                         << "wakeup_pin7_polarity";
        QTest::newRow("C620 ERTC without the OUT pin") << int(CHIP_C620) << "ERTC" << "GenerateErtcFunction" << true
                                                       << "out pin";
        QTest::newRow("C611 CMP1 without the glitch filter") << int(CHIP_C611) << "CMP1" << "GenerateCmp1Function"
                                                             << true << "glitch filter";
        // The page is off, so the step would just have to remove the section; that it cannot find
        // one is a failure all the same.
        QTest::newRow("C611 DEBUG off, no debug section") << int(CHIP_C611) << "DEBUG" << "GenerateDebugFunction"
                                                          << false << "debug function";
    }
    void systemStepsNeedTheirBlocks()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, step);
        QFETCH(bool, enabled);
        QFETCH(QString, tag);
        Run run(kind);
        QString source = templateText(kind, prefixOf(kind) + "_fb_config.c");
        // Takes one block out of an intact template. Verifying the result makes sure the tag was
        // there, so a renamed tag cannot turn the row into a test of the full template.
        QVERIFY(ReplaceSection(source, tag, false));
        const QString original = source;
        // One set for the rows: a step reads the names it knows, and the values give the wake-up
        // and debug rows something to write.
        const Values values = {{"Wkup1", "PWC_WAKEUP_PIN_1"}, {"SWO", "ENABLE"}};
        QVERIFY(!run.Make().RunDispatchStep(step, source, pageOf(instance, instance, enabled, values)));
        // The step must find out that a block is lacking before it changes the text, or restore
        // it; a half-filled section may not be left behind.
        QCOMPARE(source, original);
    }

    void adcValuesThatAreNoCNames()
    {
        // The channel value contains a parenthesis and a semicolon. Copied into the call it would
        // end it early and add a second statement, so the step has to refuse it and not write it.
        Run run(CHIP_C611);
        GenerateCode_All &g = run.Make();
        const QString original = templateText(CHIP_C611, "vn48c611_615_fb_config.c");
        QString source = original;
        const IpPageRecord page = pageOf("ADC1", "ADC", true,
                                         {{"EnableOrdinaryConversion", "ENABLE"}, {"NbrOfOrdinarySequence", "1"},
                                          {"Channel_OrdinarySequence_1", "ADC_CHANNEL_0); evil("}});
        QVERIFY(!g.RunDispatchStep("GenerateAdcFunction", source, page));
        QCOMPARE(source, original);
        // A text without the ADC section is the other way to fail, and it must not be touched
        // either.
        QString empty = "no section here\n";
        QVERIFY(!g.RunDispatchStep("GenerateAdcFunction", empty, page));
        QCOMPARE(empty, QString("no section here\n"));
        QTemporaryDir dir;
        // The same page through a whole run shows how the failure is reported: the step, the
        // instance in parentheses, then the parameter.
        run.pages = {page};
        QVERIFY(!run.Generate(dir.path()));
        QVERIFY2(run.Failure().contains("GenerateAdcFunction (ADC1): Channel_OrdinarySequence_1"), qPrintable(run.Failure()));
    }

    // The DMA channels of the three families: the one-controller families' seven DMA1 channels (the
    // C611/C615 main.c with the remap blocks of its channel's request), the C618/V618 main.c over
    // both controllers.
    void dmaChannels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("requestKind");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QStringList>("inMain");
        QTest::addColumn<QStringList>("notInMain");
        QTest::addColumn<QStringList>("activeDefines");
        const QString enable4 = "dma_channel_enable(DMA1_CHANNEL4, TRUE);";
        // Channel 4 of the C611 can carry requests that need a remap. The block of the request in
        // use stays and that of TMR16 on the same channel goes.
        QTest::newRow("C611 USART1_TX on channel 4")
            << int(CHIP_C611) << "USART1_TX" << "USART1" << int(DMARequest::Peripheral) << "DMA1_Channel4" << "dt"
            << QStringList{"fb_dma1_channel4_init();", "(uint32_t)&USART1->dt", "SCFG_DMA_REMAP_USART1_TX", enable4}
            << QStringList{"SCFG_DMA_REMAP_TMR16", "fb_dma1_channel1_init", "DMA2"}
            << QStringList{"DMA1_CHANNEL4_BUFFER_SIZE", "DMA1_CHANNEL4_MEMORY_BASE_ADDR"};
        // Memory to memory has no peripheral register to point at, so the source address becomes a
        // define of its own. That makes three active defines where a peripheral request has two.
        QTest::newRow("C611 memory to memory on channel 2")
            << int(CHIP_C611) << "MEMTOMEM" << "" << int(DMARequest::MemToMem) << "DMA1_Channel2" << ""
            << QStringList{"fb_dma_channel_config(DMA1_CHANNEL2, DMA1_CHANNEL2_PERIPHERAL_BASE_ADDR,"}
            << QStringList{"SCFG_DMA_REMAP"}
            << QStringList{"DMA1_CHANNEL2_BUFFER_SIZE", "DMA1_CHANNEL2_MEMORY_BASE_ADDR", "DMA1_CHANNEL2_PERIPHERAL_BASE_ADDR"};
        // The I2S instance has no register block of its own name: the address has to be taken from
        // SPI2.
        QTest::newRow("C620 I2S2_TX on channel 5")
            << int(CHIP_C620) << "I2S2_TX" << "I2S2" << int(DMARequest::Peripheral) << "DMA1_Channel5" << "dt"
            << QStringList{"(uint32_t)&SPI2->dt"} << QStringList{"I2S2->", "scfg_dma_channel_remap_config"}
            << QStringList{"DMA1_CHANNEL5_BUFFER_SIZE", "DMA1_CHANNEL5_MEMORY_BASE_ADDR"};
        // The handle is already an address, so it is cast as it stands, without an instance or an
        // address operator in front.
        QTest::newRow("C618 DAC1 on DMA2 channel 3")
            << int(CHIP_C618) << "DAC1" << "DAC" << int(DMARequest::Peripheral) << "DMA2_Channel3" << "DAC_DHR12R1_ADDRESS"
            << QStringList{"fb_dma_channel_config(DMA2_CHANNEL3, (uint32_t)DAC_DHR12R1_ADDRESS,"}
            << QStringList{"&DAC_DHR12R1_ADDRESS", "fb_dma1_channel"}
            << QStringList{"DMA2_CHANNEL3_BUFFER_SIZE", "DMA2_CHANNEL3_MEMORY_BASE_ADDR"};
    }
    void dmaChannels()
    {
        QFETCH(int, kind);
        QFETCH(QString, request);
        QFETCH(QString, instance);
        QFETCH(int, requestKind);
        QFETCH(QString, channel);
        QFETCH(QString, handle);
        QFETCH(QStringList, inMain);
        QFETCH(QStringList, notInMain);
        QFETCH(QStringList, activeDefines);
        QTemporaryDir dir;
        Run run(kind);
        // The first four characters of the channel name the controller: "DMA2_Channel3" gives
        // "DMA2".
        DMARequest *r = run.design.AddRequest(request, channel, channel.left(4),
                                              {Fixtures::Param("Direction", "DMA_DIR_MEMORY_TO_PERIPHERAL"),
                                               Fixtures::Param("Priority", "DMA_PRIORITY_HIGH"),
                                               Fixtures::Param("DMA_Handle", handle)});
        r->instance = instance;
        r->kind = requestKind;
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString prefix = prefixOf(kind);
        const QString main = readFile(dir.filePath("src/main.c"));
        for (const QString &text : inMain)
            QVERIFY2(main.contains(text), qPrintable(text));
        for (const QString &text : notInMain)
            QVERIFY2(!main.contains(text), qPrintable(text));
        const QString source = readFile(dir.filePath("src/" + prefix + "_fb_config.c"));
        QVERIFY(source.contains("for \"" + request.toLower() + "\""));
        QVERIFY(source.contains("dma_init_struct.priority = DMA_PRIORITY_HIGH;"));
        QVERIFY(source.contains("void fb_dma_channel_config("));
        const QString header = readFile(dir.filePath("inc/" + prefix + "_fb_config.h"));
        // Seven channels per controller with three defines each: 21 in the C611 and C620 headers,
        // 42 in the C618 header.
        const int defines = kind == CHIP_C618 ? 14 : 7;
        // Active defines start a line; the others have slashes in front and do not match. The
        // count rules out an active define the row does not list.
        QCOMPARE(header.count(QRegExp("\n#define DMA\\d_CHANNEL\\d_")), activeDefines.size());
        for (const QString &define : activeDefines)
            QVERIFY2(header.contains("\n#define " + define), qPrintable(define));
        // The rest must still be there as comments: 21 less 2 leaves 19, for the memory-to-memory
        // row 21 less 3 leaves 18, and for the C618 42 less 2 leaves 40.
        QCOMPARE(header.count("//#define DMA"), defines * 3 - activeDefines.size());
    }

    // A main.c channel section without the remap block of its own request fails naming the
    // channel (the configuration files stay written and main.c is not); the missing block of
    // another request of that channel is passed over.
    void aMissingRemapBlockNamesTheChannel_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("failure");
        // The expected text gives the file, the step, the channel and the tag, so the failure
        // tells which block to look for in the template.
        QTest::newRow("its own block") << "usart1_tx_dma_remap"
                                       << "main.c: GenerateDmaMainCalls (DMA1_Channel4: no [#usart1_tx_dma_remap])";
        // An empty failure column means that the run must succeed.
        QTest::newRow("another request's block") << "tmr16_ch1_dma_remap" << "";
    }
    void aMissingRemapBlockNamesTheChannel()
    {
        QFETCH(QString, missing);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        Run run(CHIP_C611);
        // In QRegExp the dot also matches line breaks, so the pattern takes the whole block of
        // several lines together with its two tags.
        QVERIFY(Fixtures::CopyTemplateFolder(CHIP_C611, dir.filePath("templates"), [&](const QString &file, QString &text) {
            if (file == "main.c")
                text.remove(QRegExp("\\[#" + missing + "\\].*\\[/#" + missing + "\\]\\n"));
        }));
        run.templateRoot = dir.filePath("templates");
        run.design.AddRequest("USART1_TX", "DMA1_Channel4", "DMA1", {Fixtures::Param("DMA_Handle", "dt")})->instance = "USART1";
        const bool generated = run.Generate(dir.filePath("out"));
        // Holds in both rows, as the configuration source is written before main.c is begun.
        QVERIFY(QFileInfo::exists(dir.filePath("out/src/vn48c611_615_fb_config.c")));
        if (!failure.isEmpty()) {
            QVERIFY(!generated);
            QCOMPARE(run.Failure(), failure);
            QVERIFY(!QFileInfo::exists(dir.filePath("out/src/main.c")));
            return;
        }
        QVERIFY2(generated, qPrintable(run.Failure()));
        const QString main = readFile(dir.filePath("out/src/main.c"));
        QVERIFY2(main.contains("  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_USART1_TX, TRUE);\n") && !main.contains("[#"),
                 qPrintable(main));
    }

    // Split mode: the used channels' functions and the transfer-parameter function move, in channel
    // order, into fb_dma.c; the configuration source keeps none of them.
    void splitDmaChannels()
    {
        QTemporaryDir dir;
        Run run(CHIP_C620);
        run.split = true;
        // Channel 7 is added before channel 1, so the order expected in fb_dma.c comes from the
        // channels and not from the design.
        run.design.AddRequest("USART2_TX", "DMA1_Channel7", "DMA1", {Fixtures::Param("DMA_Handle", "dt")})->instance = "USART2";
        run.design.AddRequest("ADC1", "DMA1_Channel1", "DMA1", {Fixtures::Param("DMA_Handle", "odt")})->instance = "ADC1";
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString split = readFile(dir.filePath("src/fb_dma.c"));
        const int first = split.indexOf("void fb_dma1_channel1_init(void)");
        const int second = split.indexOf("void fb_dma1_channel7_init(void)");
        // The shared function for the transfer parameters stands after the channel functions.
        QVERIFY(first >= 0 && second > first && split.indexOf("void fb_dma_channel_config(") > second);
        QVERIFY(!readFile(dir.filePath("src/vn48c620_fb_config.c")).contains("fb_dma1_channel"));
        // main.c still passes the register's address, and the handle "odt" must follow the ADC
        // instance.
        QVERIFY(readFile(dir.filePath("src/main.c")).contains("(uint32_t)&ADC1->odt"));
    }

    // The driver modules each family's project takes.
    void driverModules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("needed");
        // The modules a project takes whatever it uses. The complete lists are compared in order,
        // so the rows spell out where an extra module falls between these.
        const QStringList base = {"crm", "pwc", "flash", "misc"};
        QTest::newRow("C611 nothing in use") << int(CHIP_C611) << QList<IpPageRecord>{} << "" << base;
        // On the C611 CAN brings the SCFG module along, on the C620 in the next row it does not,
        // and its place in the list differs too.
        QTest::newRow("C611 CAN1") << int(CHIP_C611) << QList<IpPageRecord>{pageOf("CAN1", "CAN", true)} << ""
                                   << QStringList{"crm", "pwc", "can", "flash", "misc", "scfg"};
        QTest::newRow("C620 CAN1") << int(CHIP_C620) << QList<IpPageRecord>{pageOf("CAN1", "CAN", true)} << ""
                                   << QStringList{"crm", "pwc", "flash", "misc", "can"};
        QTest::newRow("C611 CMP1") << int(CHIP_C611) << QList<IpPageRecord>{pageOf("CMP1", "CMP", true)} << ""
                                   << QStringList{"crm", "cmp", "pwc", "flash", "exint", "misc"};
        // A DMA request on the C611 also brings SCFG, which holds the channel remaps that main.c
        // may need. The C618 row below gets the DMA module alone.
        QTest::newRow("C611 DMA1 request") << int(CHIP_C611) << QList<IpPageRecord>{} << "DMA1"
                                           << QStringList{"crm", "pwc", "dma", "flash", "misc", "scfg"};
        QTest::newRow("C618 DMA2 request") << int(CHIP_C618) << QList<IpPageRecord>{} << "DMA2"
                                           << QStringList{"crm", "pwc", "dma", "flash", "misc"};
        QTest::newRow("V618 ADC1") << int(CHIP_V618) << QList<IpPageRecord>{pageOf("ADC1", "ADC", true)} << ""
                                   << QStringList{"crm", "pwc", "adc", "flash", "misc"};
        // Bank 3 brings no memory module, so the list stays at the base.
        QTest::newRow("C618 XMC bank 3") << int(CHIP_C618)
                                         << QList<IpPageRecord>{pageOf("XMC_NORFlash-PSRAM-LCD_3", "XMC3", true)} << ""
                                         << base;
        // Combines the sources a module can come from: a page, a time base whose own page is off,
        // a pin and a request.
        QTest::newRow("C620 USART1, TMR6 time base, port A, DMA1")
            << int(CHIP_C620)
            << QList<IpPageRecord>{pageOf("USART1", "USART", true), pageOf("TMR6", "TMR6_7", false),
                                   systemPage(systemValues("TMR6"))}
            << "DMA1" << QStringList{"crm", "tmr", "gpio", "usart", "pwc", "dma", "flash", "misc"};
    }
    void driverModules()
    {
        QFETCH(int, kind);
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(QString, request);
        QFETCH(QStringList, needed);
        Run run(kind);
        run.pages = pages;
        if (!request.isEmpty())
            run.design.AddRequest("USART1_TX", request + "_Channel1", request);
        // The output pin is tied to this row by its name, so the text must be changed in both
        // places together.
        if (QTest::currentDataTag() == QByteArray("C620 USART1, TMR6 time base, port A, DMA1"))
            run.AddOutput("PA5", 5);
        GenerateCode_All &g = run.Make();
        QStringList expected;
        // The rows give short names; the family prefix is added here, which also shows that the
        // V618 uses its own.
        for (const QString &module : needed)
            expected << prefixOf(kind) + "_" + module;
        QCOMPARE(g.GetNecessaryDriverModuleList(), expected);
    }

    // The full driver lists, and the lists of the split files and middlewares.
    void projectLists()
    {
        Run c611(CHIP_C611);
        // The expected list is written as short words, and the expression puts the prefix in front
        // of each of them. The order is part of the comparison.
        QCOMPARE(c611.Make().GetAllDriverModuleList().join(' '),
                 QString("adc can cmp crc crm debug dma ertc exint flash gpio i2c misc pwc scfg spi tmr usart wdt "
                         "wwdt").replace(QRegExp("(\\w+)"), "vn48c611_615_\\1"));
        QVERIFY(c611.generator->GetCopyFileList().isEmpty());
        Run v618(CHIP_V618);
        QCOMPARE(v618.Make().GetAllDriverModuleList().size(), 23);
        QVERIFY(v618.generator->GetAllDriverModuleList().first() == "vn48v618_crm"
                && v618.generator->GetAllDriverModuleList().last() == "vn48v618_xmc");
        Run c620(CHIP_C620);
        QCOMPARE(c620.Make().GetAllDriverModuleList().size(), 21);

        // Split off: every group's pair goes, DMA and GPIO included; on: the used groups' sources.
        Run run(CHIP_C620);
        // One group in use, one off and a disabled SYSTEM page, so both kinds of group are seen by
        // the two modes below.
        run.pages = {pageOf("USART1", "USART", true), pageOf("SPI1", "SPI", false), systemPage(systemValues("NONE"))};
        // With split off no fb_ pair belongs to the project, so files an earlier split run may
        // have left are to be taken out, whether the group is in use or not.
        const QStringList removed = run.Make().GetRemoveFileList();
        for (const QString group : {"usart", "spi", "dma", "gpio"})
            QVERIFY2(removed.contains("fb_" + QString(group) + ".c") && removed.contains("fb_" + QString(group) + ".h"),
                     qPrintable(group));
        // The mode is handed over in Make, so it needs a new generator.
        run.split = true;
        const QList<ProjectFileGroup> groups = run.Make().GetProjectGroupList();
        QVERIFY(!groups.isEmpty());
        // The split files form the last group. Just the used group's source is in it: the header
        // is not listed, and SPI is off.
        const ProjectFileGroup &split = groups.last();
        QCOMPARE(split.name, QString("user"));
        QCOMPARE(split.files.size(), 1);
        QCOMPARE(split.files.first().fileName, QString("fb_usart.c"));
        // The path in the project list is relative and written with backslashes.
        QCOMPARE(split.files.first().relativePath, QString("..\\src\\fb_usart.c"));
        QVERIFY(!run.generator->GetRemoveFileList().contains("fb_usart.c"));
    }

    // The SYSTEM step on each family's time-base rows.
    void timeBase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("apb1Div");
        QTest::addColumn<QStringList>("inSystem");
        QTest::addColumn<QStringList>("notInSystem");
        QTest::addColumn<QString>("handler");
        // The two TMR4 rows differ in the APB1 divider alone. At 1 the timer runs at the bus
        // clock, at 2 it gets twice that, and each row rules out the other's line.
        QTest::newRow("C611 TMR4, APB1 undivided")
            << int(CHIP_C611) << "TMR4" << "Interrupt" << 1 << QStringList{"frequency = crm_clocks.apb1_freq;", "TMR4"}
            << QStringList{"apb1_freq * 2", "apb2_freq"} << "TMR4_GLOBAL_IRQHandler";
        QTest::newRow("C611 TMR4, APB1 divided")
            << int(CHIP_C611) << "TMR4" << "Interrupt" << 2 << QStringList{"frequency = crm_clocks.apb1_freq * 2;"}
            << QStringList{"frequency = crm_clocks.apb1_freq;"} << "TMR4_GLOBAL_IRQHandler";
        // TMR10 is clocked from APB2 and shares its interrupt with the overflow of TMR1, so the
        // handler's name is not built from the timer's name.
        QTest::newRow("C618 TMR10") << int(CHIP_C618) << "TMR10" << "Interrupt" << 2 << QStringList{"apb2_freq", "TMR10"}
                                    << QStringList{"apb1_freq"} << "TMR1_OVF_TMR10_IRQHandler";
        // No handler is given, so no interrupt entry is added. The mode is still "Interrupt": the
        // counting code and the include stay, but no handler may call the time base.
        QTest::newRow("C618 TMR5") << int(CHIP_C618) << "TMR5" << "Interrupt" << 2 << QStringList{"apb1_freq", "TMR5"}
                                   << QStringList{"apb2_freq"} << "";
        QTest::newRow("C611 TMR1") << int(CHIP_C611) << "TMR1" << "Interrupt" << 2 << QStringList{"apb2_freq", "TMR1"}
                                   << QStringList{"apb1_freq"} << "TMR1_BRK_OVF_TRG_HALL_IRQHandler";
        QTest::newRow("C620 TMR16") << int(CHIP_C620) << "TMR16" << "Interrupt" << 2 << QStringList{"apb2_freq", "TMR16"}
                                    << QStringList{"apb1_freq"} << "TMR16_GLOBAL_IRQHandler";
        // Polling needs no interrupt at all, so the counting function and the include in the
        // interrupt source must both go.
        QTest::newRow("C620 SysTick polling") << int(CHIP_C620) << "SysTick" << "Polling" << 2
                                              << QStringList{"SysTick"} << QStringList{"apb1_freq", "apb2_freq"} << "";
    }
    void timeBase()
    {
        QFETCH(int, kind);
        QFETCH(QString, timer);
        QFETCH(QString, mode);
        QFETCH(int, apb1Div);
        QFETCH(QStringList, inSystem);
        QFETCH(QStringList, notInSystem);
        QFETCH(QString, handler);
        QTemporaryDir dir;
        Run run(kind, apb1Div);
        // The entry's name comes from the handler: "TMR4_GLOBAL_IRQHandler" becomes
        // "TMR4_GLOBAL_IRQn". The replacement works on a copy, as the handler itself is still
        // needed for the checks.
        if (!handler.isEmpty())
            run.design.AddInterrupt(QString(handler).replace("IRQHandler", "IRQn"), handler, true);
        run.pages = {systemPage(systemValues(timer, mode))};
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        const QString system = readFile(dir.filePath("src/fb_system.c"));
        for (const QString &text : inSystem)
            QVERIFY2(system.contains(text), qPrintable(text));
        for (const QString &text : notInSystem)
            QVERIFY2(!system.contains(text), qPrintable(text));
        QCOMPARE(system.contains("fb_timebase_increase"), mode == "Interrupt");
        const QString interrupts = readFile(dir.filePath("src/" + prefixOf(kind) + "_int.c"));
        QCOMPARE(interrupts.contains("fb_timebase_handler();"), !handler.isEmpty());
        QCOMPARE(interrupts.contains("#include \"fb_system.h\""), mode == "Interrupt");
        if (!handler.isEmpty()) {
            // Looks for the call behind the start of the expected handler, since finding it
            // somewhere in the file would not show that it is in the right one.
            const int body = interrupts.indexOf("void " + handler + "(void)");
            QVERIFY(body >= 0 && interrupts.indexOf("fb_timebase_handler();", body) > body);
        }
        const QString main = readFile(dir.filePath("src/main.c"));
        QVERIFY(main.contains("#include \"fb_system.h\"") && main.contains("fb_timebase_init();"));
    }

    // A disabled SYSTEM page writes no fb_system file and takes its sections out of main.c and the
    // interrupt source.
    void aDisabledSystemPageWritesNoSystemFile()
    {
        QTemporaryDir dir;
        Run run(CHIP_C611);
        // SysTick is chosen on the page, yet the page is off. The flag has to win, and main.c must
        // lose the include, the call and the SysTick part.
        run.pages = {systemPage(systemValues("SysTick"), false)};
        QVERIFY2(run.Generate(dir.path()), qPrintable(run.Failure()));
        QVERIFY(!QFileInfo::exists(dir.filePath("src/fb_system.c")) && !QFileInfo::exists(dir.filePath("inc/fb_system.h")));
        const QString main = readFile(dir.filePath("src/main.c"));
        QVERIFY(!main.contains("fb_system.h") && !main.contains("fb_timebase_init") && !main.contains("systick_interrupt"));
        QVERIFY(!readFile(dir.filePath("src/vn48c611_615_int.c")).contains("fb_system.h"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its meta-object code is pulled in by
// the .moc include at the end, which has to come after the class.
FORGE_TEST_CLASS(TestC61xGenerators)
#include "tst_C61xGenerators.moc"
