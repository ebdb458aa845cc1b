/*
 * Runs the family code generators on designs of shipped devices and compares the text they
 * produce, either from one step on a template held in memory or from a whole Generate() into a
 * temporary folder. A design is loaded by series and device, edited, and then passed to
 * GeneratorFor(), which makes the generator for the design's kind and fills it. Tests with many
 * cases take their rows from the function of the same name ending in _data, and a row may carry an
 * Edit that is applied before the generator is made. Tests of repeated runs change a generated
 * file on disk and generate again into the same folder. The program folder with the database is
 * set up once and shared by the whole class, while output goes to folders local to a test.
 */
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Edit = std::function<void(ShippedDesigns::Design &)>;

const QString kC536E = "VN48C536E";
const QString kC536EDevice = "VN48C536EVGT7";
const QString kC512 = "VN48C512";
const QString kC512Device = "VN48C512VET7";

// The kind must have a family: CreateFamilyGenerator() gives null for a kind without one, such as
// 0, and the result is dereferenced here at once. The unique_ptr takes over the raw pointer that
// call returns. The tests finish their edits of the design before calling this.
std::unique_ptr<GenerateCode_All> GeneratorFor(const ShippedDesigns::Design &design)
{
    std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    design.Fill(*generator);
    return generator;
}

// An instance the device has no page for is passed over silently, so a misspelt name leaves the
// design as it was and shows up later as a failed expectation. Passing false switches a page off
// again between two runs.
void Enable(ShippedDesigns::Design &d, const QString &instance, bool enabled = true)
{
    if (IpPageRecord *page = d.Page(instance))
        page->Enabled = enabled;
}

// Takes the page out of the design, which is a different case from disabling it: a disabled page
// still takes part in the walks and removes its own section, a dropped one does not.
void DropPage(ShippedDesigns::Design &d, const QString &instance)
{
    // Removing shifts the later pages down by one, so the index steps back to look at the slot
    // again. With pages A, X, X, B and the name X, index 1 is removed twice before B is reached.
    for (int i = 0; i < d.pages.size(); ++i)
        if (d.pages.at(i).InstanceName == instance)
            d.pages.removeAt(i--);
}

// Whether the read succeeded is not passed on to the caller; tests that ask if a file is there use
// QFile::exists() instead.
QString ReadFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// One name serves as instance, name and group. The parameters stay empty, so a page whose settings
// are read has to get them from the caller, as the USB page of the FreeRTOS test does.
IpPageRecord MidPage(const QString &name, bool used)
{
    IpPageRecord page;
    page.InstanceName = name;
    page.Name = name;
    page.GroupName = name;
    page.Enabled = used;
    return page;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// The family generators' writers, walks and passes on designs of shipped devices.
class TestFamilyGenerators : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

    // Gives null when the database cannot supply the device, and otherwise an object the caller
    // owns; callers put it in a unique_ptr straight away. QVERIFY returns without a value from the
    // function it stands in, so it cannot be used here and the callers check the pointer
    // themselves.
    ShippedDesigns::Design *Load(const QString &series, const QString &device)
    {
        auto *design = new ShippedDesigns::Design;
        if (!design->Load(series, device)) {
            delete design;
            return nullptr;
        }
        return design;
    }

private slots:
    // Qt Test runs initTestCase() once before the first test and cleanupTestCase() once after the
    // last, so the folder outlives every Load() in between.
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // A generator without a family profile makes no folder: its run fails with the error the
    // window shows, naming the family. Every shipped series has its family now, and a kind without
    // family gets no generator.
    void aFamilyWithoutWritersWritesNothing()
    {
        ShippedDesigns::Design design;
        QVERIFY(design.Load("VN48C610", "VN48C610VCT7"));
        design.AddPin("PA5", "GPIO_Output");
        // The counter-check: the same design is available through its family generator, so the
        // refusal below comes from the missing family and not from the design.
        QVERIFY(GeneratorFor(design)->IsAvailable());
        // The base class is created directly with the same kind, which gives a generator that
        // knows its chip but has no family behind it.
        const auto generator = std::make_unique<GenerateCode_All>(design.kind);
        design.Fill(*generator);
        QVERIFY(!generator->IsAvailable());
        QTemporaryDir dir;
        // A folder name that does not exist yet inside the temporary one, so that its absence
        // after the run shows that not even the output folder was made.
        const QString out = dir.path() + "/project";
        QVERIFY(!generator->Generate(out));
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(generator->UserMessages(),
                 (QList<QPair<QString, QString>>{{"Error", "Code generation for VN48C610 is not available yet."}}));
        QCOMPARE(generator->Failure().step, QString("family"));
        QVERIFY(!CreateFamilyGenerator(0));
    }

    // The column kept holds clock macros that must be enabled in the generated function, gone
    // holds macros that must not appear in it. The gone entries are mostly neighbours of the kept
    // ones, to catch a rule that keeps too much.
    void periphClockLines_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // No USART page is enabled here: choosing the printf port is enough to need its clock.
        QTest::newRow("printf port only") << kC512 << kC512Device << Edit([](ShippedDesigns::Design &d) {
            d.SetParam("SYSTEM", "UART_Printf", "USART3");
        }) << QStringList{"CRM_USART3_PERIPH_CLOCK"} << QStringList{"CRM_USART2_PERIPH_CLOCK"};
        // The I2S2 page runs on the clock of SPI2, so that clock line must stay although the SPI2
        // page itself is not enabled.
        QTest::newRow("I2S2 without SPI2") << kC512 << kC512Device << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "I2S2");
        }) << QStringList{"CRM_SPI2_PERIPH_CLOCK"} << QStringList{"CRM_SPI3_PERIPH_CLOCK"};
        QTest::newRow("time base timer") << kC512 << kC512Device << Edit([](ShippedDesigns::Design &d) {
            d.SetParam("SYSTEM", "Time_Base", "TMR6");
        }) << QStringList{"CRM_TMR6_PERIPH_CLOCK"} << QStringList{"CRM_TMR7_PERIPH_CLOCK"};
        // With nothing in use this family still enables the IOMUX clock, so its clock function
        // stays. C512 in the same state loses the function altogether, see
        // noClockInUseRemovesTheClockFunction().
        QTest::newRow("C536E nothing in use") << kC536E << kC536EDevice << Edit([](ShippedDesigns::Design &) {})
                                              << QStringList{"CRM_IOMUX_PERIPH_CLOCK"}
                                              << QStringList{"CRM_BPR_PERIPH_CLOCK", "CRM_GPIOA_PERIPH_CLOCK"};
        // The RTC page brings in the BPR and PWC clocks on top of the IOMUX clock that is there
        // anyway.
        QTest::newRow("C536E RTC") << kC536E << kC536EDevice << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "RTC");
        }) << QStringList{"CRM_IOMUX_PERIPH_CLOCK", "CRM_BPR_PERIPH_CLOCK", "CRM_PWC_PERIPH_CLOCK"}
                                   << QStringList{"CRM_DAC_PERIPH_CLOCK"};
        QTest::newRow("C536E output pin") << kC536E << kC536EDevice << Edit([](ShippedDesigns::Design &d) {
            d.AddPin("PD12", "GPIO_Output");
        }) << QStringList{"CRM_GPIOD_PERIPH_CLOCK"} << QStringList{"CRM_GPIOA_PERIPH_CLOCK"};
        // On this family the comparator has a clock macro of its own and must not pull in SCFG.
        // The D240 amplifier row below is the opposite case, where SCFG is the clock to keep.
        QTest::newRow("C610 comparator alone") << "VN48C610" << "VN48C610VCT7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "CMP1");
        }) << QStringList{"CRM_CMP_PERIPH_CLOCK"} << QStringList{"CRM_SCFG_PERIPH_CLOCK", "CRM_PWC_PERIPH_CLOCK"};
        QTest::newRow("C570 nothing in use") << "VN48C570" << "VN48C570VET7" << Edit([](ShippedDesigns::Design &) {})
                                             << QStringList{"CRM_IOMUX_PERIPH_CLOCK"}
                                             << QStringList{"CRM_BPR_PERIPH_CLOCK", "CRM_ACC_PERIPH_CLOCK"};
        QTest::newRow("C574 comparator alone") << "VN48C574" << "VN48C574VET7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "CMP1");
        }) << QStringList{"CRM_CMP_PERIPH_CLOCK"} << QStringList{"CRM_PWC_PERIPH_CLOCK", "CRM_USART1_PERIPH_CLOCK"};
        QTest::newRow("D240 amplifier alone") << "VN48D240" << "VN48D240RCT7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "OP2");
        }) << QStringList{"CRM_SCFG_PERIPH_CLOCK"} << QStringList{"CRM_TMR11_PERIPH_CLOCK", "CRM_DAC_PERIPH_CLOCK"};
        QTest::newRow("C650 calendar alone") << "VN48C650" << "VN48C650VGT7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "ERTC");
        }) << QStringList{"CRM_PWC_PERIPH_CLOCK"} << QStringList{"CRM_SCFG_PERIPH_CLOCK", "CRM_ACC_PERIPH_CLOCK"};
        // The second mode needs two clocks, that of SPI2 and that of the I2S2 extension. The gone
        // list names the same pair for I2S3, so mixing up the instance numbers fails the row.
        QTest::newRow("C683 I2S2 in its second mode") << "VN48C683" << "VN48C683VGT7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "I2S2");
            d.Page("I2S2")->SecondModeSelected = true;
        }) << QStringList{"CRM_SPI2_PERIPH_CLOCK", "CRM_I2S2EXT_PERIPH_CLOCK"}
                                                  << QStringList{"CRM_I2S3EXT_PERIPH_CLOCK", "CRM_SPI3_PERIPH_CLOCK"};
        // The same edit as in the C650 row, but this family is expected to enable the DEBUG clock
        // as well as PWC.
        QTest::newRow("E033 calendar alone") << "VN48E033" << "VN48E033RBT7" << Edit([](ShippedDesigns::Design &d) {
            Enable(d, "ERTC");
        }) << QStringList{"CRM_PWC_PERIPH_CLOCK", "CRM_DEBUG_PERIPH_CLOCK"} << QStringList{"CRM_SCFG_PERIPH_CLOCK"};
    }
    void periphClockLines()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(Edit, edit);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        std::unique_ptr<ShippedDesigns::Design> design(Load(series, device));
        QVERIFY(design);
        edit(*design);
        auto generator = GeneratorFor(*design);
        QString source = ShippedTemplates::Read(design->kind, "_fb_config.c");
        QVERIFY(generator->ReplaceConfigPeriphClockSection(source));
        // Searching for the full definition with its void parameter avoids a hit on a mere call of
        // the function. The result is -1 when the section was removed, which the check below turns
        // into a failure.
        const int from = source.indexOf("void fb_periph_clock_config(void)");
        QVERIFY(from > 0);
        // Cuts the function up to, but without, the line break before the brace in the first
        // column. A body ending in "TRUE);\n}\n" is cut after the semicolon, while "TRUE);\n\n}\n"
        // leaves one trailing line break, which the last check of this test reports as an empty
        // line.
        const QString function = source.mid(from, source.indexOf("\n}\n", from) - from);
        for (const QString &macro : kept)
            QVERIFY2(function.contains("crm_periph_clock_enable(" + macro + ", TRUE);"), qPrintable(macro));
        // The bare macro name is searched here, not the whole call, so a leftover in another form,
        // such as a comment, fails too.
        for (const QString &macro : gone)
            QVERIFY2(!function.contains(macro), qPrintable(macro));
        QVERIFY(!function.contains("[#"));
        // The last clock line stands right above the closing brace.
        QVERIFY2(!function.endsWith('\n'), qPrintable(function.right(80)));
    }

    // Nothing in use: the function, its prototype and its call go.
    void noClockInUseRemovesTheClockFunction()
    {
        // The design is left unedited, which on this family means no peripheral clock is needed;
        // the check of IsAnyPeriphClockUsed() confirms that before the texts are looked at.
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC512, kC512Device));
        QVERIFY(design);
        auto generator = GeneratorFor(*design);
        QVERIFY(!generator->IsAnyPeriphClockUsed());
        QString source = ShippedTemplates::Read(design->kind, "_fb_config.c");
        QString header = ShippedTemplates::Read(design->kind, "_fb_config.h");
        QString main = ShippedTemplates::Read(design->kind, "main.c");
        // The source goes through the Replace step, which handles the function itself. The header
        // and main.c go through the Keep step, which decides on the prototype and the call. The
        // three have to agree, or the generated project would declare or call a function that is
        // not defined.
        QVERIFY(generator->ReplaceConfigPeriphClockSection(source));
        QVERIFY(generator->KeepConfigPeriphClockSection(header));
        QVERIFY(generator->KeepConfigPeriphClockSection(main));
        for (const QString &text : {source, header, main})
            QVERIFY(!text.contains("fb_periph_clock_config") && !text.contains("periph clock]"));
    }

    // A module named in both kept and commented is skipped by both loops of the test, so such a
    // row makes no statement about it there.
    void moduleDefines_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("commented");
        // TMR stays because TMR7 serves as the time base, with no timer page enabled. QSPI stands
        // in both lists and is skipped by the loops; the check by chip kind at the end of the test
        // decides it.
        QTest::newRow("TMR7 only as time base") << kC512 << kC512Device << Edit([](ShippedDesigns::Design &d) {
            d.SetParam("SYSTEM", "Time_Base", "TMR7");
        }) << QStringList{"TMR", "CRM", "FLASH", "MISC", "PWC", "QSPI"} << QStringList{"USART", "GPIO", "QSPI"};
        QTest::newRow("C697 keeps QSPI") << "VN48C697" << "VN48C697VGT7" << Edit([](ShippedDesigns::Design &) {})
                                         << QStringList{"QSPI"} << QStringList{"TMR"};
        // Setting the debug interface is enough to keep GPIO and DEBUG, without the DEBUG page
        // being enabled by this edit.
        QTest::newRow("C536E DEBUG SWD without pins") << kC536E << kC536EDevice << Edit([](ShippedDesigns::Design &d) {
            d.SetParam("DEBUG", "DEBUG", "SWD");
        }) << QStringList{"GPIO", "DEBUG"} << QStringList{"USART", "BPR"};
        // Here the page is enabled as well, and with the five-pin JTAG setting both GPIO and DEBUG
        // are expected to be commented out.
        QTest::newRow("C536E DEBUG JTAG_5PIN") << kC536E << kC536EDevice << Edit([](ShippedDesigns::Design &d) {
            d.SetParam("DEBUG", "DEBUG", "JTAG_5PIN");
            Enable(d, "DEBUG");
        }) << QStringList{"PWC", "CRM"} << QStringList{"GPIO", "DEBUG"};
    }
    void moduleDefines()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(Edit, edit);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, commented);
        std::unique_ptr<ShippedDesigns::Design> design(Load(series, device));
        QVERIFY(design);
        edit(*design);
        auto generator = GeneratorFor(*design);
        QString conf = ShippedTemplates::Read(design->kind, "_conf.h");
        QVERIFY(generator->DisableUnusedModuleDefines(conf));
        for (const QString &module : kept) {
            if (commented.contains(module))
                continue;   // a row of the other folder
            QVERIFY2(conf.contains("\n#define " + module + "_MODULE_ENABLED\n"), qPrintable(module));
        }
        for (const QString &module : commented) {
            if (kept.contains(module))
                continue;
            // The dashes fill the define up to 48 characters so that the closing marks line up.
            // "#define USART_MODULE_ENABLED" has 28 characters and therefore gets 20 dashes.
            const QString define = "#define " + module + "_MODULE_ENABLED";
            // The dashed form of exactly 48 characters between "/*" and "*/".
            QVERIFY2(conf.contains("/*" + define + QString(48 - define.size(), '-') + "*/"), qPrintable(module));
        }
        // QSPI: commented out on C512 and C516, always there on C697.
        if (design->kind == CHIP_C512)
            QVERIFY(conf.contains("/*#define QSPI_MODULE_ENABLED"));
        if (design->kind == CHIP_C697)
            QVERIFY(conf.contains("\n#define QSPI_MODULE_ENABLED\n"));
    }

    // The families whose crystal define ends in a comment: rewriting the value keeps it.
    void moduleHeaderHextComment_data()
    {
        // The column blanks is the number of spaces between HEXT_VALUE and its value. It differs
        // between the families, so the rewriting must keep the template's spacing and not put in a
        // fixed one.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("blanks");
        QTest::newRow("C536E") << kC536E << kC536EDevice << 15;
        QTest::newRow("V536E") << "VN48V536E" << "VN48V536EVET7" << 15;
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7" << 15;
        QTest::newRow("C574") << "VN48C574" << "VN48C574VET7" << 15;
        QTest::newRow("RX574") << "VN48RX574" << "VN48RX574VET7" << 15;
        QTest::newRow("C650") << "VN48C650" << "VN48C650VGT7" << 23;
        QTest::newRow("C652") << "VN48C652" << "VN48C652VGT7" << 23;
    }
    void moduleHeaderHextComment()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(int, blanks);
        std::unique_ptr<ShippedDesigns::Design> design(Load(series, device));
        QVERIFY(design);
        // The crystal is given in MHz and has to arrive in the header in Hz, as 12000000.
        design->HextAt(12.0);
        auto generator = GeneratorFor(*design);
        QTemporaryDir out;
        QVERIFY(generator->Generate(out.path()));
        const QString conf = ReadFile(out.path() + "/inc/" + GetFamilyName(design->kind).toLower() + "_conf.h");
        // Line breaks at both ends make this a match of the entire line: name, spacing, value and
        // trailing comment.
        QVERIFY2(conf.contains("\n#define HEXT_VALUE" + QString(blanks, ' ')
                               + "((uint32_t)12000000) /*!< value of the high speed external crystal in hz */\n"),
                 qPrintable(conf));
    }

    // A module header the families replace whole: what an old header held in the user-code regions
    // its template no longer has is kept beside it, and the new header is the template's.
    void moduleHeaderUserCodeGoesBeside_data()
    {
        // The column keepsHeader says whether the family's template still has the Header region.
        // If it has, code from that region returns to its place; if not, it goes to the side file.
        // The private define region is missing from the templates in all four rows.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("keepsHeader");
        QTest::newRow("C650") << "VN48C650" << "VN48C650VGT7" << false;
        QTest::newRow("C652") << "VN48C652" << "VN48C652VGT7" << false;
        QTest::newRow("C680") << "VN48C680" << "VN48C680VGT7" << false;
        QTest::newRow("D240 keeps its Header") << "VN48D240" << "VN48D240RCT7" << true;
    }
    void moduleHeaderUserCodeGoesBeside()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(bool, keepsHeader);
        std::unique_ptr<ShippedDesigns::Design> design(Load(series, device));
        QVERIFY(design);
        QTemporaryDir out;
        // The first run, into an empty folder, gives the header as the template makes it. It is
        // the base both for the old header built below and for the expected result.
        QVERIFY(GeneratorFor(*design)->Generate(out.path()));
        const QString name = GetFamilyName(design->kind).toLower() + "_conf.h";
        const QString path = out.path() + "/inc/" + name;
        const QString fresh = ReadFile(path);
        QVERIFY(!fresh.contains("private define"));
        QCOMPARE(fresh.contains("/* add user code begin Header */"), keepsHeader);

        // An old header with both regions filled, as the templates had them.
        const QString header = "/* my board's header */\n";
        // The two texts differ so that the checks can tell which region ended up where.
        const QString define = "#define BOARD_HEXT_TRIM 3\n";
        QString old = fresh;
        // Where the region exists the text is put in front of its end marker; where it does not,
        // the whole region with its markers is added at the top of the file.
        if (keepsHeader)
            old.replace("/* add user code end Header */", header + "/* add user code end Header */");
        else
            old.prepend("/* add user code begin Header */\n" + header + "/* add user code end Header */\n");
        // The private define region is placed right before the comment on the driver headers.
        // QString::replace() changes nothing when that comment is not found, in which case the
        // side file would lack the define and the test would fail.
        old.replace("/* driver headers of the enabled modules */",
                    "/* add user code begin private define */\n" + define
                        + "/* add user code end private define */\n\n/* driver headers of the enabled modules */");
        QVERIFY(WriteLatin1File(path, old));

        // A new generator for the second run, so that what it reports about dropped regions comes
        // from this run alone.
        auto generator = GeneratorFor(*design);
        QVERIFY(generator->Generate(out.path()));
        // The expected header is the fresh one, with the Header text added for the family that
        // keeps the region. The private define text must not come back in either case.
        QString expected = fresh;
        if (keepsHeader)
            expected.replace("/* add user code end Header */", header + "/* add user code end Header */");
        QCOMPARE(ReadFile(path), expected);
        const QString side = ReadFile(UserCodeSideFilePath(path));
        QVERIFY2(side.contains(define), qPrintable(side));
        // The Header text is in exactly one of two places: in the new header when the region
        // exists, in the side file when it does not.
        QCOMPARE(side.contains(header), !keepsHeader);
        QVERIFY2(generator->DroppedUserCodeRegions().contains(name + ": private define"),
                 qPrintable(generator->DroppedUserCodeRegions().join('\n')));
    }

    // Pages of no absent-instance row: the last pass of the writer removes their sections and
    // names them.
    void sectionWithoutPageIsRemovedAndNamed()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC536E, kC536EDevice));
        QVERIFY(design);
        // The page is removed and not just disabled, because a disabled page would remove its
        // section during the walk and leave nothing for the last pass.
        DropPage(*design, "SDIO2");
        auto generator = GeneratorFor(*design);
        QTemporaryDir out;
        QVERIFY(generator->Generate(out.path()));
        const QString source = ReadFile(out.path() + "/src/vn48c536e_539_fb_config.c");
        QVERIFY(!source.contains("sdio2") && !source.contains("[#"));
        // A diagnostic names the file and the section tag. The instance has sections in both the
        // config source and main.c, so there has to be one for each of the two.
        QVERIFY(generator->Diagnostics().contains("vn48c536e_539_fb_config.c: [#sdio2 function]"));
        QVERIFY(generator->Diagnostics().contains("main.c: [#sdio2 function]"));
    }

    void absentInstances()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC536E, kC536EDevice));
        QVERIFY(design);
        // An empty page list runs every removal of the header walk.
        {
            // SetIpList() is not called, so the walk meets no page and the removals for absent
            // instances have to do the work.
            std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
            QString header = ShippedTemplates::Read(CHIP_C536E, "_fb_config.h");
            QVERIFY(generator->GenerateFbConfigHIPs(header));
            for (const QString &tag : {"xmc_bank1_nor_sram1 function", "xmc_bank2_nand function",
                                       "xmc_bank1_nor_sram4 function", "uart8 function", "sdio1 function",
                                       "emac define", "emac function"})
                QVERIFY2(!header.contains("[#" + tag + "]"), qPrintable(tag));
            // SDIO2 has no such row: its section stays for the writer's last pass.
            QVERIFY(header.contains("[#sdio2 function]"));
        }
        // A present page that is not enabled removes its own section; the removal after the pages does
        // not run again (it would find no section and fail the walk).
        {
            std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
            // The list holds two pages and nothing else, copied from a design in which this test
            // enabled nothing.
            generator->SetIpList({*design->Page("UART8"), *design->Page("SDIO1")});
            QString main = ShippedTemplates::Read(CHIP_C536E, "main.c");
            // The result matters as much as the text: a second removal of the same section would
            // turn it into false.
            QVERIFY(generator->GenerateMainCIPs(main));
            QVERIFY(!main.contains("uart8") && !main.contains("sdio1"));
        }
        // A C512 device without a UART8 page: main.c loses its call all the same.
        std::unique_ptr<ShippedDesigns::Design> c512(Load(kC512, kC512Device));
        QVERIFY(c512);
        // This check and the one on the template below secure the premise: the device has no such
        // page, yet the template has the section. Without them the final check could pass with
        // nothing having been removed.
        QVERIFY(!c512->Page("UART8"));
        auto generator = GeneratorFor(*c512);
        QString main = ShippedTemplates::Read(CHIP_C512, "main.c");
        QVERIFY(main.contains("[#uart8 function]"));
        QVERIFY(generator->GenerateMainCIPs(main));
        QVERIFY(!main.contains("uart8"));
    }

    void blockKeepers()
    {
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C512));
        IpPageRecord tmr5;
        tmr5.InstanceName = "TMR5";
        tmr5.Name = "TMR5";
        tmr5.Enabled = true;
        const QString header = ShippedTemplates::Read(CHIP_C512, "_fb_config.h");
        QString text = header;
        // A page that belongs to neither timer of the step makes it return false and leaves the
        // text as it was, which the comparison with the untouched header confirms.
        QVERIFY(!generator->RunDispatchStep("KeepTmr3Tmr4Function", text, tmr5));
        QCOMPARE(text, header);
        // The copy gets a new InstanceName but keeps "TMR5" as its Name, so this also shows that
        // the step goes by the instance name.
        IpPageRecord tmr4 = tmr5;
        tmr4.InstanceName = "TMR4";
        tmr4.Enabled = false;
        // For a disabled TMR4 the step takes out that timer's block and leaves the section tag of
        // TMR3, which is for the page of TMR3 to settle.
        QVERIFY(generator->RunDispatchStep("KeepTmr3Tmr4Function", text, tmr4));
        QVERIFY(!text.contains("fb_tmr4_init") && text.contains("[#tmr3 function]"));
        // A step name that is not known gives false and not a silent success, so a misspelt entry
        // in a family's table does not pass unnoticed.
        QVERIFY(!generator->RunDispatchStep("NoSuchStep", text, tmr4));
        // The remove form of a name its entry does not know.
        QVERIFY(!std::unique_ptr<GenerateCode_All>(CreateFamilyGenerator(CHIP_C536E))
                     ->RunRemoveStep("RemoveXmcBankFunctionBlock", text, "XMC2"));
    }

    void splitIncludes()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC536E, kC536EDevice));
        QVERIFY(design);
        // USART1 is enabled before TMR2 on purpose of the later check, which expects the timer
        // header first: the order of the includes does not follow the order of these calls.
        Enable(*design, "USART1");
        Enable(*design, "TMR2");
        design->SetParam("DEBUG", "DEBUG", "JTAG_5PIN");
        design->AddPin("PD12", "GPIO_Output");
        // The request is put in use by hand, with channel and controller filled in, as the DMA
        // header in the expected list has no page enabled for it here.
        for (DMARequest *request : design->requests)
            if (request->Name == "USART1_TX") {
                request->state = DMARequest::InUse;
                request->channelValue = "DMA1_Channel4";
                request->controller = "DMA1";
            }
        // Both halves of the test start from a copy of this text, since the step changes the
        // string it is given.
        const QString templateText = ShippedTemplates::Read(CHIP_C536E, "main.c");
        auto generator = GeneratorFor(*design);
        QString off = templateText;
        // Splitting has not been switched on yet, so the section has to vanish together with its
        // tag and no include may remain.
        QVERIFY(generator->ReplaceSplitIncludeSection(off));
        QVERIFY(!off.contains("split_ip_include") && !off.contains("fb_gpio.h") && !off.contains("fb_usart.h"));

        generator->SetCodeSplitIP(true);
        QString on = templateText;
        QVERIFY(generator->ReplaceSplitIncludeSection(on));
        // One search string for the four lines, so they must follow each other without a gap: the
        // peripherals first, then DMA, then GPIO.
        QVERIFY2(on.contains("#include \"fb_tmr.h\"\n#include \"fb_usart.h\"\n#include \"fb_dma.h\"\n"
                             "#include \"fb_gpio.h\"\n"),
                 qPrintable(on.left(1200)));
        // DEBUG was set to JTAG_5PIN above, yet it gets no header of its own in split mode.
        QVERIFY(!on.contains("fb_debug.h") && !on.contains("split_ip_include"));
    }

    void userCodeOfMainSurvives()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC512, kC512Device));
        QVERIFY(design);
        QTemporaryDir out;
        QVERIFY(GeneratorFor(*design)->Generate(out.path()));
        const QString path = out.path() + "/src/main.c";
        QString main = ReadFile(path);
        // Mixed indentation, a comment and two lines, to show that the code comes back character
        // for character and is not reformatted.
        const QString code = "  led_toggle(); /* mine */\n\tcount++;\n";
        const QString marker = "/* add user code begin 2 */\n";
        QVERIFY(main.contains(marker));
        main.replace(marker, marker + code);
        QVERIFY(WriteLatin1File(path, main));
        // Enabling a peripheral between the runs makes main.c change around the region, so the
        // second run has to carry the code over into a different text.
        Enable(*design, "USART1");
        QVERIFY(GeneratorFor(*design)->Generate(out.path()));
        const QString again = ReadFile(path);
        // The code was inserted right after the begin marker, so the line break that stood in the
        // empty region now follows it; hence the extra one before the end marker.
        QVERIFY(again.contains(marker + code + "\n  /* add user code end 2 */"));
        // Shows that the second run did write main.c anew, without which the surviving code would
        // prove nothing.
        QVERIFY(again.contains("fb_usart1_init();"));
    }

    // Code of a function the design no longer has finds no place: the run names it and keeps it
    // beside the file.
    void userCodeWithoutPlaceIsReported()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC536E, kC536EDevice));
        QVERIFY(design);
        Enable(*design, "USART1");
        QTemporaryDir out;
        QVERIFY(GeneratorFor(*design)->Generate(out.path()));
        const QString path = out.path() + "/src/vn48c536e_539_fb_config.c";
        QString source = ReadFile(path);
        const QString marker = "/* add user code begin usart1_init 1 */\n";
        QVERIFY(source.contains(marker));
        source.replace(marker, marker + "  usart_flag_clear(USART1, 0); /* mine */\n");
        QVERIFY(WriteLatin1File(path, source));

        // With the page off, the second run no longer generates the function that held the region,
        // so the code has no marker to return to.
        Enable(*design, "USART1", false);
        auto generator = GeneratorFor(*design);
        // Code without a place does not fail the run; it is reported through
        // DroppedUserCodeRegions() and saved in the side file.
        QVERIFY(generator->Generate(out.path()));
        QVERIFY(!ReadFile(path).contains("mine"));
        QVERIFY2(generator->DroppedUserCodeRegions().contains("vn48c536e_539_fb_config.c: usart1_init 1"),
                 qPrintable(generator->DroppedUserCodeRegions().join('\n')));
        QVERIFY(ReadFile(UserCodeSideFilePath(path)).contains("usart_flag_clear(USART1, 0); /* mine */"));
    }

    // A failing RTC step (here: its template missing) ends the run before any other file.
    void rtcStepFailureStopsTheRun()
    {
        QTemporaryDir templates;
        // The folder must carry the family's name, because the generator is given the root above
        // it and looks for its templates below that.
        const QString folder = templates.filePath("VN48C536E_539");
        QVERIFY(QDir().mkpath(folder));
        QDirIterator it(":/srcode/VN48C536E_539", QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            // Every template of the family is copied from the resources except rtc.c, so that the
            // RTC step is the one that lacks its input.
            if (QFileInfo(path).fileName() != "rtc.c")
                QVERIFY(QFile::copy(path, folder + "/" + QFileInfo(path).fileName()));
        }
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
        generator->SetTemplateRoot(templates.path());
        generator->SetAddNecessaryFileFlag(false);
        QTemporaryDir out;
        QVERIFY(!generator->Generate(out.path()));
        QCOMPARE(generator->Failure().step, QString("WriteRtcFiles"));
        // QDir::entryList() is empty for a missing folder too, so the check holds whether or not
        // the run got as far as creating src and inc.
        QVERIFY(QDir(out.path() + "/src").entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(out.path() + "/inc").entryList(QDir::Files).isEmpty());
    }

    void unwritableOutputFolderWritesNothing_data()
    {
        // The column ownMessage tells whether the family reports the failed folder itself through
        // UserMessages(). The others leave that list empty, but Failure() names the folder in both
        // cases.
        QTest::addColumn<int>("chipKind");
        QTest::addColumn<bool>("ownMessage");
        QTest::newRow("C512") << int(CHIP_C512) << true;
        QTest::newRow("C650") << int(CHIP_C650) << true;
        QTest::newRow("D240") << int(CHIP_D240) << true;
        QTest::newRow("C610") << int(CHIP_C610) << true;
        // These leave the telling to the window's report of the failed run.
        QTest::newRow("C683") << int(CHIP_C683) << false;
        QTest::newRow("E033") << int(CHIP_E033) << false;
        QTest::newRow("C570") << int(CHIP_C570) << false;
        QTest::newRow("C574") << int(CHIP_C574) << false;
        QTest::newRow("RX574") << int(CHIP_RX574) << false;
        QTest::newRow("C611") << int(CHIP_C611) << false;
        QTest::newRow("C618") << int(CHIP_C618) << false;
        QTest::newRow("C620") << int(CHIP_C620) << false;
    }
    void unwritableOutputFolderWritesNothing()
    {
        QFETCH(int, chipKind);
        QFETCH(bool, ownMessage);
        QTemporaryDir parent;
        // A plain file stands where a parent folder of the output would be. No folder can be
        // created below a file, so the run fails without depending on access rights.
        QFile blocker(parent.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(chipKind));
        // No design is filled in: the run is expected to end at the first folder, before the
        // contents matter.
        QVERIFY(!generator->Generate(parent.filePath("file/out")));
        QList<QPair<QString, QString>> expected;
        if (ownMessage)
            expected = {{"Error", "Creating \"inc\" folder error!"}};
        QCOMPARE(generator->UserMessages(), expected);
        QCOMPARE(generator->Failure().file, QString("inc"));
        // The blocker must be the sole entry left. NoDotAndDotDot is needed because AllEntries
        // would otherwise list "." and ".." as well.
        QCOMPARE(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList("file"));
    }

    // The design has PB3 as an output and PC5 without a function. Port B is thus in use by itself,
    // while port C counts as used just when unused pins are set to analog, since that takes GPIO
    // code as well.
    void gpioPortUse_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("used");
        QTest::newRow("port with an output") << "GPIOB" << false << true;
        QTest::newRow("free pin only") << "GPIOC" << false << false;
        QTest::newRow("free pin, unused pins analog") << "GPIOC" << true << true;
        // "GPIO" has no port letter after it and the next row has no characters at all. Both must
        // give false even with the analog option on, which would otherwise make a port with free
        // pins count as used.
        QTest::newRow("name too short") << "GPIO" << true << false;
        QTest::newRow("empty name") << "" << true << false;
    }
    void gpioPortUse()
    {
        QFETCH(QString, port);
        QFETCH(bool, analog);
        QFETCH(bool, used);
        // No device is loaded; the design merely serves to build the pin list.
        ShippedDesigns::Design design;
        design.AddPin("PB3", "GPIO_Output");
        design.AddPin("PC5", "");
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
        generator->SetPinList(design.pins);
        generator->SetNotUsedPinAnalog(analog);
        QCOMPARE(generator->IsGpioPortUsed(port), used);
    }

    void freeRtosFilesByToolchain_data()
    {
        // The column ide is the number handed to SetIDEType(), and port says whether
        // src/include_port.c is expected for that toolchain.
        QTest::addColumn<int>("ide");
        QTest::addColumn<bool>("port");
        QTest::newRow("MDK 5") << 7 << true;
        QTest::newRow("MDK 4") << 6 << false;
    }
    void freeRtosFilesByToolchain()
    {
        QFETCH(int, ide);
        QFETCH(bool, port);
        for (const auto &d : {qMakePair(kC512, kC512Device), qMakePair(kC536E, kC536EDevice)}) {
            std::unique_ptr<ShippedDesigns::Design> design(Load(d.first, d.second));
            QVERIFY(design);
            design->EnsureRtosPage();
            QVERIFY(design->MidPage("FREERTOS"));
            // EnsureRtosPage() is followed by a check that the page is there, because this line
            // dereferences the lookup directly.
            design->MidPage("FREERTOS")->Enabled = true;
            design->SetMidParam("USB_MID_STATUS", "1");
            IpPageRecord usb = MidPage("USB_DEVICE", true);
            // The USB run reads the page's settings; no class, so no pack header is needed. The
            // device-only core's page is the first version, the OTG cores' the second.
            QString description = DescriptionFile::Path(d.first, "USB_DEVICE", "V1");
            if (!QFile::exists(description))
                description = DescriptionFile::Path(d.first, "USB_DEVICE", "V2");
            if (!description.isEmpty()) {
                usb.Parameters = ChipDatabaseReader::ParseModeRefParameters("USB_DEVICE", ChipDatabaseReader::LoadIPFile(description));
                // Parameters start at their defaults, except those ending in "_Mode", which are
                // set to none. chopped(5) cuts off "_Mode", so a parameter named ABC_Mode would
                // get the value VM_ABC_NONE.
                for (RefParameter &p : usb.Parameters)
                    p.CurrentValue = p.Name.endsWith("_Mode") ? "VM_" + p.Name.chopped(5) + "_NONE" : p.DefaultValue;
            }
            // The page has to be complete before it is appended, and the generator is made after
            // that, so that it is filled from the finished design.
            design->midPages << usb;
            design->GiveTimeBase();
            auto generator = GeneratorFor(*design);
            generator->SetIDEType(ide);
            QTemporaryDir out;
            // On failure the message gives the file and the step, which tells at once where in
            // this long run it stopped.
            QVERIFY2(generator->Generate(out.path()),
                     qPrintable(generator->Failure().file + ": " + generator->Failure().step));
            QVERIFY(QFile::exists(out.path() + "/inc/FreeRTOSConfig.h"));
            QVERIFY(QFile::exists(out.path() + "/inc/freertos_app.h"));
            QCOMPARE(QFile::exists(out.path() + "/src/include_port.c"), port);
            // The used middleware keeps its blocks; the kernel takes SVC and PendSV.
            const QString main = ReadFile(out.path() + "/src/main.c");
            QVERIFY(main.contains("#include \"freertos_app.h\"") && main.contains("fb_freertos_init();"));
            // The USB application starts in the first task once the kernel runs.
            QVERIFY(!main.contains("fb_usb_app_init();") && !main.contains("fb_usb_app_task();"));
            QVERIFY(QFile::exists(out.path() + "/src/usb_app.c"));
            // No lwIP page was added, so its blocks must go even though other middleware is in
            // use.
            QVERIFY(!main.contains("fb_lwip"));
            const QString isr = ReadFile(out.path() + "/src/" + GetFamilyName(design->kind).toLower() + "_int.c");
            // The tick handler now calls into the kernel, and SVC_Handler must not be defined here
            // as the kernel brings its own; a second definition would clash at link time.
            QVERIFY(isr.contains("xPortSysTickHandler();") && !isr.contains("void SVC_Handler(void)"));
            QVERIFY(!isr.contains("[#"));
        }
    }

    // Without middleware pages: their blocks go and the chip keeps its own SVC and PendSV handlers.
    void noMiddlewareLeavesNoBlocks()
    {
        std::unique_ptr<ShippedDesigns::Design> design(Load(kC536E, kC536EDevice));
        QVERIFY(design);
        QTemporaryDir out;
        auto generator = GeneratorFor(*design);
        QVERIFY(generator->Generate(out.path()));
        const QString main = ReadFile(out.path() + "/src/main.c");
        // The bare names are searched, so includes, calls, comments and section tags are covered
        // alike.
        for (const QString &name : {"usb_app", "freertos", "lwip"})
            QVERIFY2(!main.contains(name), qPrintable(name));
        const QString isr = ReadFile(out.path() + "/src/vn48c536e_539_int.c");
        // The mirror image of the FreeRTOS test: without the kernel nobody else defines these two
        // handlers, so the interrupt file has to keep them.
        QVERIFY(isr.contains("void SVC_Handler(void)") && isr.contains("void PendSV_Handler(void)"));
        QVERIFY(!isr.contains("xPortSysTickHandler"));
        QVERIFY(!QFile::exists(out.path() + "/inc/FreeRTOSConfig.h"));
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so moc's output is included
// at the end, where the class is already known. Without it the meta-object is missing and Qt Test
// could not find the slots.
FORGE_TEST_CLASS(TestFamilyGenerators)
#include "tst_FamilyGenerators.moc"
