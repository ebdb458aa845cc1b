#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kC536E = "VN48C536E";
const QString kC536EDevice = "VN48C536EVGT7";

QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

void writeFile(const QString &path, const QString &text)
{
    QVERIFY(WriteLatin1File(path, text));
}

void enable(ShippedDesigns::Design &d, const QString &instance)
{
    if (IpPageRecord *page = d.Page(instance))
        page->Enabled = true;
}

struct Run {
    std::unique_ptr<GenerateCode_All> generator;
    bool ok = false;
};

Run generate(const ShippedDesigns::Design &design, const QString &out, bool split = true)
{
    Run run;
    run.generator.reset(CreateFamilyGenerator(design.kind));
    design.Fill(*run.generator);
    run.generator->SetCodeSplitIP(split);
    run.ok = run.generator->Generate(out);
    return run;
}

// Where a function's definition starts in text; -1 when absent.
int definition(const QString &text, const QString &function)
{
    return text.indexOf("void " + function + "(void)\n{");
}

} // namespace

// Split mode on shipped devices: each peripheral group's functions in fb_<group>.c/.h, the
// configuration files without them, user code carried over per file.
class TestSplitMode : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

    std::unique_ptr<ShippedDesigns::Design> load(const QString &series = kC536E, const QString &device = kC536EDevice)
    {
        auto design = std::make_unique<ShippedDesigns::Design>();
        if (!design->Load(series, device))
            return nullptr;
        return design;
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // Two pages of one group share one file pair, in page-list order; the configuration source keeps
    // neither; main.c includes the group's header. A group with every page off writes nothing and
    // leaves its older file alone.
    void groupsShareOneFilePair()
    {
        auto design = load();
        QVERIFY(design);
        enable(*design, "USART1");
        enable(*design, "UART4");
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath("src"));
        writeFile(out.path() + "/src/fb_can.c", "older file\n");
        const Run run = generate(*design, out.path());
        QVERIFY2(run.ok, qPrintable(run.generator->Failure().step));

        const QString source = readFile(out.path() + "/src/fb_usart.c");
        const QString header = readFile(out.path() + "/inc/fb_usart.h");
        QVERIFY(definition(source, "fb_usart1_init") > 0);
        QVERIFY(definition(source, "fb_uart4_init") > definition(source, "fb_usart1_init"));
        QVERIFY(source.contains("#include \"fb_usart.h\"") && source.contains("@file     fb_usart.c"));
        QVERIFY(header.contains("#ifndef __FB_USART_H") && header.contains("void fb_uart4_init(void);"));
        QVERIFY(!source.contains("[#") && !header.contains("[#"));
        const QString prefix = GetFamilyName(design->kind).toLower();
        const QString config = readFile(out.path() + "/src/" + prefix + "_fb_config.c");
        QVERIFY(definition(config, "fb_usart1_init") < 0 && definition(config, "fb_uart4_init") < 0);
        QVERIFY(!readFile(out.path() + "/inc/" + prefix + "_fb_config.h").contains("fb_usart1_init"));
        const QString main = readFile(out.path() + "/src/main.c");
        QVERIFY(main.contains("#include \"fb_usart.h\"") && main.contains("fb_usart1_init();"));

        QCOMPARE(readFile(out.path() + "/src/fb_can.c"), QString("older file\n"));
        QVERIFY(!QFile::exists(out.path() + "/inc/fb_can.h"));
    }

    // The C536E family gives the debug port its group file; the C512 family keeps no DEBUG file.
    void debugPageByFamily()
    {
        auto c536e = load();
        QVERIFY(c536e);
        c536e->SetParam("DEBUG", "DEBUG", "SWD");
        QTemporaryDir out;
        QVERIFY(generate(*c536e, out.path()).ok);
        QVERIFY(definition(readFile(out.path() + "/src/fb_debug.c"), "fb_debug_config") > 0);
        QVERIFY(definition(readFile(out.path() + "/src/vn48c536e_539_fb_config.c"), "fb_debug_config") < 0);
        QVERIFY(readFile(out.path() + "/src/main.c").contains("#include \"fb_debug.h\""));

        auto c512 = load("VN48C512", "VN48C512VET7");
        QVERIFY(c512);
        enable(*c512, "DEBUG");
        QTemporaryDir out512;
        QVERIFY(generate(*c512, out512.path()).ok);
        QVERIFY(!QFile::exists(out512.path() + "/src/fb_debug.c"));
        QVERIFY(!readFile(out512.path() + "/src/main.c").contains("fb_debug.h"));
    }

    // Every XMC bank page off: the pin function and the bank functions go, and no XMC file comes.
    void xmcBanksAllOff()
    {
        auto design = load();
        QVERIFY(design);
        QVERIFY(design->Page("XMC_NANDFlash"));
        QTemporaryDir out;
        const Run run = generate(*design, out.path());
        QVERIFY(run.ok);
        QVERIFY(!QFile::exists(out.path() + "/src/fb_xmc.c") && !QFile::exists(out.path() + "/inc/fb_xmc.h"));
        const QString config = readFile(out.path() + "/src/vn48c536e_539_fb_config.c");
        const QString header = readFile(out.path() + "/inc/vn48c536e_539_fb_config.h");
        for (const QString &text : {config, header})
            QVERIFY(!text.contains("fb_xmc_gpio_init") && !text.contains("xmc_bank"));
    }

    // Only the NAND bank: the XMC file holds the pin function, then the bank; the NOR banks' functions
    // leave the configuration source as absent instances.
    void xmcNandBankOnly()
    {
        auto design = load();
        QVERIFY(design);
        for (const QString bank : {"XMC_NORFlash-PSRAM-LCD_1", "XMC_NORFlash-PSRAM-LCD_4"})
            for (int i = 0; i < design->pages.size(); ++i)
                if (design->pages.at(i).InstanceName == bank)
                    design->pages.removeAt(i--);
        enable(*design, "XMC_NANDFlash");
        design->AddPin("PD14", "XMC_D0");
        QTemporaryDir out;
        const Run run = generate(*design, out.path());
        QVERIFY2(run.ok, qPrintable(run.generator->Failure().step));
        const QString xmc = readFile(out.path() + "/src/fb_xmc.c");
        QVERIFY(definition(xmc, "fb_xmc_gpio_init") > 0);
        QVERIFY(definition(xmc, "fb_xmc_bank2_nand_init") > definition(xmc, "fb_xmc_gpio_init"));
        QVERIFY(!xmc.contains("nor_sram"));
        const QString config = readFile(out.path() + "/src/vn48c536e_539_fb_config.c");
        QVERIFY(!config.contains("fb_xmc_"));
    }

    // A page of a split group whose section the configuration template lacks stops the run there,
    // in use or off, in every family (the shared split writer): also where the page's step passes
    // a page that is off without its section, as the one-file walk does.
    void pageWithoutSectionFails_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("split");
        QTest::newRow("C536E serial port in use") << kC536E << kC536EDevice << "USART1" << "UART9" << true << true;
        QTest::newRow("C536E serial port off") << kC536E << kC536EDevice << "USART1" << "UART9" << false << true;
        QTest::newRow("C570 serial port off") << "VN48C570" << "VN48C570VET7" << "USART1" << "UART9" << false << true;
        QTest::newRow("C574 second CAN off") << "VN48C574" << "VN48C574VET7" << "CAN1" << "CAN2" << false << true;
        QTest::newRow("RX574 USART3 off") << "VN48RX574" << "VN48RX574VET7" << "USART1" << "USART3" << false << true;
        QTest::newRow("D240 comparator off") << "VN48D240" << "VN48D240RCT7" << "CMP1" << "CMP3" << false << true;
        QTest::newRow("D240 comparator off, one file") << "VN48D240" << "VN48D240RCT7" << "CMP1" << "CMP3" << false << false;
        QTest::newRow("C683 second OTG core off") << "VN48C683" << "VN48C683VGT7" << "USB_OTGFS1" << "USB_OTGFS2" << false << true;
        QTest::newRow("C683 second OTG core off, one file")
            << "VN48C683" << "VN48C683VGT7" << "USB_OTGFS1" << "USB_OTGFS2" << false << false;
    }
    void pageWithoutSectionFails()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, copied);
        QFETCH(QString, instance);
        QFETCH(bool, enabled);
        QFETCH(bool, split);
        auto design = load(series, device);
        QVERIFY(design);
        QVERIFY(design->Page(copied) && !design->Page(instance));
        IpPageRecord page = *design->Page(copied);
        page.InstanceName = instance;
        page.Enabled = enabled;
        design->pages << page;
        QTemporaryDir out;
        const Run run = generate(*design, out.path(), split);
        if (!split) {
            QVERIFY2(run.ok, qPrintable(run.generator->Failure().step));
            return;
        }
        QVERIFY(!run.ok);
        const QString tag = "[#" + instance.toLower() + " function]";
        QVERIFY2(run.generator->Failure().step.contains(tag), qPrintable(run.generator->Failure().step));
        QVERIFY(!QFile::exists(out.path() + "/src/main.c"));
    }

    // User code of fb_<group>.c survives byte for byte; code that stood in the function inside the
    // configuration source before split mode stays with that file's leftovers, not in the group file.
    void userCodePerFile()
    {
        auto design = load();
        QVERIFY(design);
        enable(*design, "USART1");
        QTemporaryDir out;
        QVERIFY(generate(*design, out.path(), false).ok);
        const QString configPath = out.path() + "/src/vn48c536e_539_fb_config.c";
        QString config = readFile(configPath);
        const QString region = "  /* add user code begin usart1_init 0 */\n";
        QVERIFY(config.contains(region));
        config.replace(region, region + "  old_place();\n");
        writeFile(configPath, config);

        const Run split = generate(*design, out.path());
        QVERIFY(split.ok);
        const QString groupPath = out.path() + "/src/fb_usart.c";
        QString group = readFile(groupPath);
        QVERIFY(!group.contains("old_place();"));
        QVERIFY(split.generator->DroppedUserCodeRegions().join('\n').contains("usart1_init 0"));
        QVERIFY(readFile(configPath + ".usercode").contains("old_place();"));

        QVERIFY(group.contains(region));
        group.replace(region, region + "  new_place();\n");
        group.replace("/* add user code begin 1 */\n", "/* add user code begin 1 */\nint kept_here;\n");
        writeFile(groupPath, group);
        QFile before(groupPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray edited = before.readAll();
        before.close();
        QVERIFY(generate(*design, out.path()).ok);
        QFile after(groupPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), edited);
    }

    // A page that no dispatch row takes keeps its body without the tag lines when on, and loses it
    // when off.
    void pageWithoutRowKeepsBareBody()
    {
        for (const bool enabled : {true, false}) {
            std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
            generator->SetIpList({Fixtures::Page("USART2", "NOROW", enabled)});
            QString text = "[#usart2 function]\nvoid f(void) {}\n[/#usart2 function]\n\n";
            QVERIFY(generator->GenerateFbInstanceCIP(0, text));
            // A kept section ends with one blank line, as every kept section does.
            QCOMPARE(text, enabled ? QString("void f(void) {}\n\n") : QString());
        }
    }

    // Group names become file names: only plain names pass, and a bad one stops the run before any
    // file is written, naming the group.
    void groupNamesAreFileNames_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "USART" << true;
        QTest::newRow("dots and dashes") << "XMC_1.a-b" << true;
        QTest::newRow("parent") << "../USART" << false;
        QTest::newRow("double dot") << "A..B" << false;
        QTest::newRow("slash") << "A/B" << false;
        QTest::newRow("backslash") << "A\\B" << false;
        QTest::newRow("space") << "A B" << false;
        QTest::newRow("empty") << "" << false;
    }
    void groupNamesAreFileNames()
    {
        QFETCH(QString, group);
        QFETCH(bool, safe);
        QCOMPARE(GenerateCode_All::IsSafeGroupName(group), safe);
        if (safe)
            return;
        auto design = load();
        QVERIFY(design);
        design->Page("USART1")->GroupName = group;
        QTemporaryDir out;
        const Run run = generate(*design, out.path() + "/project");
        QVERIFY(!run.ok);
        QVERIFY(run.generator->Failure().step.contains(group));
        QCOMPARE(run.generator->UserMessages().size(), 1);
        QVERIFY(run.generator->UserMessages().first().second.contains("\"" + group + "\""));
        QVERIFY(QDir(out.path() + "/project/src").entryList(QDir::Files).filter("fb_").isEmpty());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"project"});
        // The lists name no such file either.
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design->kind));
        design->Fill(*generator);
        for (const QString &name : generator->GetRemoveFileList())
            QVERIFY2(!name.contains('/') && !name.contains('\\') && !name.contains(".."), qPrintable(name));
    }

    // Tags go into the section pattern escaped: a section name with "." finds only itself.
    void sectionNamesAreLiteral()
    {
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
        generator->SetIpList({Fixtures::Page("A.B", "AB", true)});
        QTemporaryDir out;
        QString config = "[#axb function]\nvoid axb(void) {}\n[/#axb function]\n";
        QVERIFY(!generator->WriteFbInstanceC(out.path(), config));
        QVERIFY(generator->Failure().step.contains("[#a.b function]"));
        QVERIFY(!QFile::exists(out.path() + "/fb_ab.c"));
    }

    // A group file that cannot be written fails the run instead of passing unnoticed.
    void failedWriteFails()
    {
        auto design = load();
        QVERIFY(design);
        enable(*design, "USART1");
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath("src/fb_usart.c"));
        const Run run = generate(*design, out.path());
        QVERIFY(!run.ok);
        QVERIFY2(run.generator->Failure().step.contains("fb_usart.c"), qPrintable(run.generator->Failure().step));
    }
};

FORGE_TEST_CLASS(TestSplitMode)
#include "tst_SplitMode.moc"
