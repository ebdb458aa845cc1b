/*
 * Checks the code that fits Keil project files to a chip, from single string rewrites up to whole
 * runs on disk. The first slots call the static functions of KeilWriter on option strings or on
 * small XML literals parsed in memory. The later ones copy templates into a temporary folder, run
 * the writer made by CreateToolchainWriter and read the resulting Demo files back. The slots share
 * no state: each builds its own model, document and folder, so they can run in any order. Within a
 * slot the order matters, because later checks build on earlier edits.
 */
#include "ProjectBuildHarness.h"
#include "TestRegistry.h"
#include "output/project/KeilWriter.h"
#include "output/project/ProjectModel.h"
#include "output/project/ProjectXmlDocument.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;
using namespace ProjectXml;

namespace {

// VN48C536ERGT7 (a dashed series) with 256 KB flash and 96 KB RAM, project Demo.
ProjectModel Model(const QString &toolchainDir = QString())
{
    // An empty toolchainDir will do for tests that only edit strings or documents in memory. Tests
    // that call Write pass the folder returned by PlaceKeil.
    ProjectModel m = ProjectBuildHarness::ChipModel(toolchainDir);
    // The flash size is held twice, in KB here and in bytes below (256 * 1024 = 0x40000). A test
    // for another chip size has to set both, unless it means to show which of the two a function
    // reads.
    m.pidFlashKb = 256;
    m.flashSize = 256 * 1024;
    return m;
}

QDomDocument Parse(const QString &xml)
{
    // The literals passed in must be well formed: the result of setContent is not looked at, so a
    // typing error in one shows up only as failing comparisons further on.
    QDomDocument d;
    d.setContent(xml);
    return d;
}

QStringList FileNames(const QDomElement &group)
{
    QStringList names;
    for (const QDomElement &file : AtPath(group, {"Files", "File", "FileName"}))
        names << Text(file);
    return names;
}

QDomElement Group(const QDomDocument &d, const QString &name, int target = 0)
{
    // The target index counts from zero. value() gives a null element for an index past the end,
    // so a missing target ends like a missing group, with a null result, where at() would assert.
    const QList<QDomElement> targets = AtPath(d.documentElement(), {"Targets", "Target"});
    for (const QDomElement &g : AtPath(targets.value(target), {"Groups", "Group"}))
        if (Text(FirstChild(g, "GroupName")) == name)
            return g;
    return QDomElement();
}

QString PlaceKeil(const QTemporaryDir &dir, const QString &version)
{
    // The returned folder lies inside dir, and QTemporaryDir deletes its contents when destroyed,
    // so the caller must keep dir alive until its last file check.
    return ProjectBuildHarness::PlaceTemplates(dir.path(), version);
}

} // namespace

// The Keil MDK writers: the values they derive for the chip, the document edits and the order
// of a run on the shipped templates.
class TestKeilWriter : public QObject
{
    Q_OBJECT
private slots:
    void rewritesOfTheChipsValues_data()
    {
        // Qt Test runs this function first and then the slot of the same name once per row. The
        // column names and types must match the QFETCH lines and the QTEST call there.
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<int>("flashKb");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString reg = "-FF0VN48C536E_1024 -FL0100000 -FP0(Device:-VN48C536EVGT7$Flash\\VN48C536E_1024.FLM)";
        // The size stands both in the algorithm name and in the .FLM file name, and both go from
        // 1024 to 256. The device inside the same string keeps its old name, since that is the
        // work of the "pack" rewrite.
        QTest::newRow("flash algorithm") << "algorithm" << 256 << reg
                                         << "-FF0VN48C536E_256 -FL0100000 -FP0(Device:-VN48C536EVGT7$Flash\\VN48C536E_256.FLM)";
        // The limit is the flash size in bytes as eight hex digits: 256 KB is 0x40000, so the
        // seven digits 0100000 become 00040000.
        QTest::newRow("flash limit") << "limit" << 256 << reg
                                     << "-FF0VN48C536E_1024 -FL00040000 -FP0(Device:-VN48C536EVGT7$Flash\\VN48C536E_1024.FLM)";
        // 4032 * 1024 is 0x3f0000, padded to 003f0000 with lower-case digits. The size is no power
        // of two, so this row would expose rounding.
        QTest::newRow("flash limit, 4032 KB") << "limit" << 4032 << "-FL0100000" << "-FL003f0000";
        QTest::newRow("pack device") << "pack" << 256 << reg
                                     << "-FF0VN48C536E_1024 -FL0100000 -FP0(Device:-VN48C536ERGT7$Flash\\VN48C536E_1024.FLM)";
        // A dashed series rewrites only references written with the dash.
        QTest::newRow("pack device without the dash") << "pack" << 256 << "Device:VN48C536EVGT7$SVD" << "Device:VN48C536EVGT7$SVD";
        // Here the device name has no dash in front and is still replaced, unlike in the row
        // above: this rewrite does not depend on the dash.
        QTest::newRow("register path") << "register" << 256 << "VN48C536EVGT7$" << "VN48C536ERGT7$";
        // This form holds first and last address. 96 KB of RAM ends at 0x20000000 + 0x18000 - 1 =
        // 0x20017FFF, and 256 KB of flash at 0x0803FFFF, which is written without its leading
        // zero. Text after the ranges, here CLOCK, has to survive.
        QTest::newRow("MDK_V4 ranges") << "cpu4" << 256 << "IRAM(0x20000000-0x2001FFFF) IROM(0x08000000-0x080FFFFF) CLOCK"
                                       << "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x803FFFF) CLOCK";
        // This form holds start and size in place of start and end, so nothing is subtracted:
        // 0x18000 for RAM and 0x40000 for flash.
        QTest::newRow("MDK_V5 ranges") << "cpu5" << 256 << "IRAM(0x20000000,0x20000) IROM(0x08000000,0x100000)"
                                       << "IRAM(0x20000000,0x18000) IROM(0x08000000,0x40000)";
        // Without an IRAM range the string stays as it is, and the flash range keeps its old end
        // too, although the model has a flash size.
        QTest::newRow("MDK_V4 ranges, no RAM part") << "cpu4" << 256 << "IROM(0x08000000-0x080FFFFF)"
                                                    << "IROM(0x08000000-0x080FFFFF)";
        // The first two symbols give way to the one device symbol, and what follows them is kept.
        QTest::newRow("MDK_V4 symbols") << "define4" << 256 << "VN48C536EVGT7,USE_STDPERIPH_DRIVER,EVB_BOARD"
                                        << "VN48C536ERGT7,EVB_BOARD";
        // OLD and X together become the device symbol. The old names need not look like a device,
        // so their position counts and not their text.
        QTest::newRow("MDK_V5 symbols") << "define5" << 256 << "OLD,X,USE_STDPERIPH_DRIVER,EVB_BOARD"
                                        << "VN48C536ERGT7,USE_STDPERIPH_DRIVER,EVB_BOARD";
    }
    void rewritesOfTheChipsValues()
    {
        QFETCH(QString, rewrite);
        QFETCH(int, flashKb);
        QFETCH(QString, before);
        ProjectModel m = Model();
        // Only the KB value changes, flashSize stays at 256 KB. The 4032 KB row therefore passes
        // only if the flash limit is taken from pidFlashKb.
        m.pidFlashKb = flashKb;
        QString text = before;
        // The functions edit the string in place. The last branch stands for "define5" and also
        // catches a key that matches no other branch, so a new kind of row needs a branch of its
        // own above it.
        if (rewrite == "algorithm")
            KeilWriter::PatchFlashAlgorithmName(text, m);
        else if (rewrite == "limit")
            KeilWriter::PatchFlashLimitArgument(text, m);
        else if (rewrite == "pack")
            KeilWriter::PatchPackDeviceReference(text, m);
        else if (rewrite == "register")
            KeilWriter::PatchRegisterFilePath(text, m);
        else if (rewrite == "cpu4")
            KeilWriter::PatchKeilCpuRangesV4(text, m);
        else if (rewrite == "cpu5")
            KeilWriter::PatchKeilCpuRangesV5(text, m);
        else if (rewrite == "define4")
            KeilWriter::PatchKeilDefineV4(text, m);
        else
            KeilWriter::PatchKeilDefineV5(text, m);
        QTEST(text, "after");
    }

    void twoTargetsTakeWhatIsTheirs()
    {
        // Both targets start out identical, so a difference after the edits shows which functions
        // change the first target alone and which change both.
        const QString target = "<Target><uAC6>0</uAC6><TargetOption><TargetCommonOption><Device>old</Device>"
                               "</TargetCommonOption><TargetArmAds><Cads><wLevel>2</wLevel><VariousControls>"
                               "<Define></Define><IncludePath>a;b;c</IncludePath></VariousControls></Cads>"
                               "</TargetArmAds></TargetOption><Groups/></Target>";
        QDomDocument d = Parse("<Project><Targets>" + target + target + "</Targets></Project>");
        QVERIFY(KeilWriter::SetKeilCommonOption(d, "Device", "new"));
        KeilWriter::SetKeilCadsValue(d, "wLevel", "3");
        KeilWriter::SetKeilTargetValue(d, "uAC6", "1");
        // An element without text stays so.
        QCOMPARE(KeilWriter::GetKeilDefine(d), QString());
        // A true result does not mean that text was written: the call succeeds on the empty Define
        // element, which is still empty afterwards.
        QVERIFY(KeilWriter::SetKeilDefine(d, "X"));
        QCOMPARE(KeilWriter::GetKeilDefine(d), QString());
        ProjectModel m = Model();
        m.includePathsToRemove = QStringList{"b"};
        // "c" is already in the path and must not appear twice: a;b;c without b and with c and d
        // added gives a;c;d.
        m.includePathsToAdd = QStringList{"c", "d"};
        // The Groups elements are empty, so the group has to be created before the file can go in,
        // once in each target.
        m.projectFileGroups = {{"middlewares/freertos", {{"tasks.c", "..\\..\\middlewares\\freertos\\source\\tasks.c"}}}};
        KeilWriter::UpdateKeilIncludePath(d, m);
        KeilWriter::AddKeilProjectGroups(d, m);
        // The device is a setting of the first target only. The second keeps "old", while the
        // warning level, uAC6 and the added group are expected in both.
        QCOMPARE(Text(AtPath(d.documentElement(), {"Targets", "Target", "TargetOption", "TargetCommonOption", "Device"}).at(1)),
                 QString("old"));
        QCOMPARE(KeilWriter::GetKeilCommonOption(d, "Device"), QString("new"));
        for (int t = 0; t < 2; ++t) {
            const QDomElement targetElement = AtPath(d.documentElement(), {"Targets", "Target"}).at(t);
            QCOMPARE(Text(FirstAtPath(targetElement, {"TargetOption", "TargetArmAds", "Cads", "wLevel"})), QString("3"));
            QCOMPARE(Text(FirstChild(targetElement, "uAC6")), QString("1"));
            QCOMPARE(FileNames(Group(d, "middlewares/freertos", t)), QStringList{"tasks.c"});
        }
        // These elements are handles to nodes of d, not copies, so the second update further down
        // can be checked through the same list.
        const QList<QDomElement> paths = AtPath(d.documentElement(), {"Targets", "Target", "TargetOption", "TargetArmAds",
                                                                      "Cads", "VariousControls", "IncludePath"});
        QCOMPARE(Text(paths.at(0)), QString("a;c;d"));
        QCOMPARE(Text(paths.at(1)), QString("a;b;c"));
        // Blank parts go; with nothing to add or remove the rest stays as written.
        SetText(paths.at(0), "a;;b; ");
        KeilWriter::UpdateKeilIncludePath(d, Model());
        QCOMPARE(Text(paths.at(0)), QString("a;b"));
    }

    void registryEntriesAreFoundByTheirKey()
    {
        // The first UL2CM3 entry has no Name. The lookup has to pass over it and reach the later
        // entry with the same key, which holds "u".
        QDomDocument d = Parse("<ProjectOpt><Target><TargetOption><TargetDriverDllRegistry>"
                               "<SetRegEntry><Key>UL2CM3</Key></SetRegEntry>"
                               "<SetRegEntry><Key>JL2CM3</Key><Name>j</Name></SetRegEntry>"
                               "<SetRegEntry><Key>UL2CM3</Key><Name>u</Name></SetRegEntry>"
                               "</TargetDriverDllRegistry></TargetOption></Target></ProjectOpt>");
        QCOMPARE(KeilWriter::GetKeilRegEntryName(d, "UL2CM3"), QString("u"));
        QVERIFY(KeilWriter::SetKeilRegEntryName(d, "UL2CM3", "v"));
        QCOMPARE(KeilWriter::GetKeilRegEntryName(d, "UL2CM3"), QString("v"));
        QCOMPARE(KeilWriter::GetKeilRegEntryName(d, "JL2CM3"), QString("j"));
        // A key that is not there makes the setter return false.
        QVERIFY(!KeilWriter::SetKeilRegEntryName(d, "CMSIS_AGDI", "x"));
    }

    // Each target's groups (a project has a debug and a release target, each with its own groups).
    void regenerationRebuildsTheDriverGroups()
    {
        const QString file = [](const QString &name, const QString &path) {
            return "<File><FileName>" + name + "</FileName><FileType>1</FileType><FilePath>" + path + "</FilePath></File>";
        }("main.c", "..\\src\\main.c");
        // The path "x" is a marker: if an entry still has it after the rebuild, it was kept and
        // not made anew.
        auto driver = [](const QString &m) {
            return "<File><FileName>vn48c536e_539_" + m + ".c</FileName><FileType>1</FileType><FilePath>x</FilePath></File>";
        };
        const QString target = "<Target><Groups>"
                               "<Group><GroupName>user</GroupName><Files>" + file + driver("usart") + "</Files></Group>"
                               "<Group><GroupName>firmware</GroupName><Files>" + driver("crm") + driver("tmr") + driver("gpio")
                               + "<File><FileName>vn48c536e_539_board.c</FileName></File></Files></Group>"
                               "<Group><GroupName>gen</GroupName><Files><File><FileName>fb_usart.c</FileName></File></Files></Group>"
                               "</Groups></Target>";
        QDomDocument d = Parse("<Project><Targets>" + target + target + "</Targets></Project>");
        ProjectModel m = Model();
        // One needed driver is already listed in the firmware group and one is listed nowhere. The
        // first has the chip's file prefix and belongs in firmware, the second has none and goes
        // to the user group.
        m.usedDriverModules = QStringList{"vn48c536e_539_gpio", "rtc"};
        m.generatedFileNames = QStringList{"fb_usart.c"};
        KeilWriter::RebuildKeilDriverGroups(d, m);
        KeilWriter::RemoveGeneratedFileEntries(d, m);
        // The needed driver keeps its place, its entry made anew.
        QCOMPARE(FileNames(Group(d, "firmware")), QStringList({"vn48c536e_539_gpio.c", "vn48c536e_539_board.c"}));
        // The usart entry goes from the user group as well, so unneeded drivers are looked for
        // outside firmware too. main.c is no driver and stays first.
        QCOMPARE(FileNames(Group(d, "user")), QStringList({"main.c", "rtc.c"}));
        QCOMPARE(Text(FirstAtPath(Group(d, "firmware"), {"Files", "File"}).lastChildElement("FilePath")),
                 QString("..\\..\\libraries\\drivers\\src\\vn48c536e_539_gpio.c"));
        QCOMPARE(Text(FirstAtPath(Group(d, "user"), {"Files", "File"}).nextSiblingElement().lastChildElement("FilePath")),
                 QString("..\\src\\rtc.c"));
        // Its only file was a generated one, and the emptied group is removed with it.
        QVERIFY(Group(d, "gen").isNull());
        // The first target was compared with literal lists above, so equality here cannot come
        // from two missing groups.
        QCOMPARE(FileNames(Group(d, "firmware", 1)), FileNames(Group(d, "firmware")));
        QCOMPARE(FileNames(Group(d, "user", 1)), FileNames(Group(d, "user")));
        // Once more: nothing changes.
        const QString once = d.toString();
        // Comparing the whole text also catches entries that are doubled or moved, which a check
        // of the file names in one group could miss.
        KeilWriter::RebuildKeilDriverGroups(d, m);
        QCOMPARE(d.toString(), once);
    }

    // The shipped templates, for a new project and again.
    void aRunOnTheShippedTemplates_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("MDK_V4") << "MDK_V4";
        QTest::newRow("MDK_V5") << "MDK_V5";
    }
    void aRunOnTheShippedTemplates()
    {
        QFETCH(QString, version);
        const bool v5 = version == "MDK_V5";
        QTemporaryDir dir;
        const QString folder = PlaceKeil(dir, version);
        ProjectModel m = Model(folder);
        // Choice 1 is what turns uAC6 to 1 and both wLevel and v6Lang to 3 in the MDK_V5 checks
        // below.
        m.armCompilerChoice = 1;
        m.freshProject = true;
        QStringList diagnostics;
        const auto writer = CreateToolchainWriter(v5 ? ToolchainWriterKind::KeilMdk5 : ToolchainWriterKind::KeilMdk4);
        QVERIFY2(writer->Write(m, &diagnostics), qPrintable(diagnostics.join("\n")));
        const QString suffix = v5 ? "x" : "";
        // The template does not remain beside the result: after the run there is only the file
        // named after the project.
        QVERIFY(!QFileInfo::exists(folder + "/template.uvproj" + suffix));
        ProjectXmlDocument project, options;
        QVERIFY(project.Load(folder + "/Demo.uvproj" + suffix));
        QVERIFY(options.Load(folder + "/Demo.uvopt" + suffix));
        const QDomDocument &d = project.Document();
        // For a dashed series the dash is part of the device name in the project file. The plain
        // series further down is written without it.
        QCOMPARE(KeilWriter::GetKeilCommonOption(d, "Device"), QString("-VN48C536ERGT7"));
        QCOMPARE(KeilWriter::GetKeilCommonOption(d, "Cpu"),
                 v5 ? QString("IRAM(0x20000000,0x18000) IROM(0x08000000,0x40000)")
                    : QString("IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x803FFFF)"));
        // Algorithm name and limit are both rewritten in the same option, and the options file
        // must carry the same start under its UL2CM3 key.
        QVERIFY(KeilWriter::GetKeilCommonOption(d, "FlashDriverDll").startsWith("-FF0VN48C536E_256 -FL00040000 "));
        // This size follows the RAM: 96 KB is 0x18000, the same value as in the MDK_V5 Cpu string.
        QCOMPARE(Text(FirstAtPath(d.documentElement(), {"Targets", "Target", "TargetOption", "TargetArmAds", "ArmAdsMisc",
                                                        "OnChipMemories", "OCR_RVCT9", "Size"})),
                 QString("0x18000"));
        QCOMPARE(KeilWriter::GetKeilDefine(d), QString("VN48C536ERGT7,USE_STDPERIPH_DRIVER"));
        QCOMPARE(FileNames(Group(d, "firmware")), QStringList({"vn48c536e_539_crm.c", "vn48c536e_539_gpio.c"}));
        QCOMPARE(FileNames(Group(d, "firmware", 1)), QStringList({"vn48c536e_539_crm.c", "vn48c536e_539_gpio.c"}));
        QCOMPARE(Text(FirstAtPath(d.documentElement(), {"Targets", "Target", "uAC6"})), v5 ? QString("1") : QString());
        if (v5) {
            // The compiler's warning level and language follow the choice in both targets.
            for (const char *option : {"wLevel", "v6Lang"})
                for (const QDomElement &value : AtPath(d.documentElement(), {"Targets", "Target", "TargetOption",
                                                                             "TargetArmAds", "Cads", option}))
                    QCOMPARE(Text(value), QString("3"));
        }
        QVERIFY(KeilWriter::GetKeilRegEntryName(options.Document(), "UL2CM3").startsWith("-FF0VN48C536E_256 -FL00040000 "));
        QVERIFY(ReadText(folder + "/Demo.uvproj" + suffix).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));

        // Regenerated with another driver set: only the first target's groups follow.
        m.freshProject = false;
        // The templates were used up by the first run, so this one has to work on the Demo files.
        // crm and gpio leave the firmware group and usart takes their place.
        m.usedDriverModules = QStringList{"vn48c536e_539_usart"};
        // A null diagnostics pointer is allowed, for callers that want only the result.
        QVERIFY(CreateToolchainWriter(v5 ? ToolchainWriterKind::KeilMdk5 : ToolchainWriterKind::KeilMdk4)->Write(m, nullptr));
        QVERIFY(project.Load(folder + "/Demo.uvproj" + suffix));
        QCOMPARE(FileNames(Group(project.Document(), "firmware")), QStringList{"vn48c536e_539_usart.c"});
    }

    void compilerChoiceTwoLeavesTheCompilerAlone()
    {
        QTemporaryDir dir;
        const QString folder = PlaceKeil(dir, "MDK_V5");
        ProjectModel m = Model(folder);
        m.armCompilerChoice = 2;
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::KeilMdk5)->Write(m, nullptr));
        ProjectXmlDocument project;
        QVERIFY(project.Load(folder + "/Demo.uvprojx"));
        const QDomElement root = project.Document().documentElement();
        // The run with choice 1 changes these same three fields to 1, 3 and 3. With choice 2 they
        // must read 0, 2 and 1.
        QCOMPARE(Text(FirstAtPath(root, {"Targets", "Target", "uAC6"})), QString("0"));
        QCOMPARE(Text(FirstAtPath(root, {"Targets", "Target", "TargetOption", "TargetArmAds", "Cads", "wLevel"})), QString("2"));
        QCOMPARE(Text(FirstAtPath(root, {"Targets", "Target", "TargetOption", "TargetArmAds", "Cads", "v6Lang"})), QString("1"));
    }

    void aFlashOf4032KbAndAPlainSeries()
    {
        QTemporaryDir dir;
        const QString folder = PlaceKeil(dir, "MDK_V4");
        ProjectModel m = Model(folder);
        m.seriesName = "VN48C512";
        // Both names are set because the model keeps the device and its symbol apart, and they
        // would otherwise name different chips.
        m.device = m.deviceSymbol = "VN48C512VMT7";
        m.pidFlashKb = 4032;
        m.flashSize = 4032 * 1024;
        QVERIFY(CreateToolchainWriter(ToolchainWriterKind::KeilMdk4)->Write(m, nullptr));
        ProjectXmlDocument project;
        QVERIFY(project.Load(folder + "/Demo.uvproj"));
        const QDomDocument &d = project.Document();
        QCOMPARE(KeilWriter::GetKeilCommonOption(d, "Device"), QString("VN48C512VMT7"));
        // The last flash address is 0x08000000 + 0x3F0000 - 1 = 0x083EFFFF. The same size appears
        // in three notations: upper-case without the leading zero here, 0x3f0000 in the IROM size,
        // and padded to eight digits in the flash limit.
        QVERIFY(KeilWriter::GetKeilCommonOption(d, "Cpu").contains("IROM(0x08000000-0x83EFFFF)"));
        QCOMPARE(Text(FirstAtPath(d.documentElement(), {"Targets", "Target", "TargetOption", "TargetArmAds", "ArmAdsMisc",
                                                        "OnChipMemories", "IROM", "Size"})),
                 QString("0x3f0000"));
        QVERIFY(KeilWriter::GetKeilCommonOption(d, "FlashDriverDll").contains("-FL003f0000"));
    }

    void withoutAFlashSizeNothingIsTouched()
    {
        QTemporaryDir dir;
        const QString folder = PlaceKeil(dir, "MDK_V5");
        ProjectModel m = Model(folder);
        // pidFlashKb still says 256, so the refusal rests on the byte size alone.
        m.flashSize = 0;
        QStringList diagnostics;
        QVERIFY(!CreateToolchainWriter(ToolchainWriterKind::KeilMdk5)->Write(m, &diagnostics));
        // Both templates are still under their own names, so the check for the size has to come
        // before the renaming. The folder can then be used again once the model is complete.
        QVERIFY(QFileInfo::exists(folder + "/template.uvprojx"));
        QVERIFY(QFileInfo::exists(folder + "/template.uvoptx"));
        // One cause gives one message, not one for each file.
        QCOMPARE(diagnostics.size(), 1);
    }
};

// The class is defined in a .cpp file, so its moc code is included below, after the definition it
// needs. Without that include the Q_OBJECT members would have no definitions at link time.
FORGE_TEST_CLASS(TestKeilWriter)
#include "tst_KeilWriter.moc"
