#include "../codegen/CodegenFixtures.h"
#include "../codegen/FullDesign.h"
#include "../codegen/LintFamilies.h"
#include "../codegen/RandomDesign.h"
#include "../codegen/ShippedDesign.h"
#include "FileTree.h"
#include "IdeProjectCheck.h"
#include "ProjectBuildHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "output/project/ProjectFileOps.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

#include <sys/stat.h>

using namespace ProjectFixtures;

namespace {

using Family = LintFamilies::Family;
using FullDesign::MakeFullDesign;
using FullDesign::SeriesOffers;

// Every device of both lint tables, each once: the families the lint turns every page on for and
// those it gives a list of pages (their full design here still turns every page on).
QList<Family> Devices()
{
    return LintFamilies::Families() + LintFamilies::GpioAndSystemFamilies();
}

Family FamilyOf(const QString &series)
{
    const Family *f = LintFamilies::OfSeries(series);
    return f ? *f : Family();
}

Family DeviceRow(const QString &device)
{
    for (const Family &f : Devices())
        if (f.device == device)
            return f;
    return Family();
}

// The device's flash and RAM in KB as the catalogue gives them.
QPair<int, int> MemoryOf(const QString &series, const QString &device)
{
    for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(series))
        if (mcu.Name == device)
            return {mcu.Flash.section(' ', 0, 0).toInt(), mcu.SRAM.section(' ', 0, 0).toInt()};
    return {0, 0};
}

// The flash code of a PID giving the size in KB.
int FlashCodeOf(int kb)
{
    for (int code = 0; code < 23; ++code)
        if (FlashSizeFromPid(PidWithFlash(code)) == kb)
            return code;
    return -1;
}

// FORGE_RANDOM_BUILD_TOOLCHAIN: the toolchain folder a random-design sweep writes; Makefile without it.
int SweepToolchain()
{
    const QString named = qEnvironmentVariable("FORGE_RANDOM_BUILD_TOOLCHAIN");
    for (int t = 0; t < ToolchainCount && !named.isEmpty(); ++t)
        if (ToolchainFolderName(t) == named)
            return t;
    return ToolchainMakefile;
}

// What the project writer gets of a design: the generator's lists, as the window hands them over.
struct Lists {
    QStringList usedDrivers, allDrivers, includePaths, removeIncludePaths, generatedFiles;
    QList<CopyFileRecord> copyRecords;
    QList<ProjectFileGroup> groups;
};

// The generator of a design for a toolchain, with one source and header per peripheral group
// when split; a compiler of 0 (AC5) or 1 (AC6) is Keil's choice.
std::unique_ptr<GenerateCode_All> GeneratorOf(const ShippedDesigns::Design &d, int toolchain, bool split,
                                              int compiler = -1)
{
    std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(d.kind));
    d.Fill(*generator);
    generator->SetIDEType(toolchain);
    if (compiler >= 0)
        generator->SetARMCompilerType(compiler);
    generator->SetAddNecessaryFileFlag(true);
    generator->SetCodeSplitIP(split);
    return generator;
}

Lists ListsOf(const ShippedDesigns::Design &d, int toolchain, bool split, int compiler = -1)
{
    const std::unique_ptr<GenerateCode_All> generator = GeneratorOf(d, toolchain, split, compiler);
    Lists l;
    l.usedDrivers = generator->GetUsedDriverFileList();
    l.allDrivers = generator->GetDriverFileList();
    l.copyRecords = generator->GetCopyFileList();
    l.groups = generator->GetProjectGroupList();
    l.includePaths = generator->GetIncludePathList();
    l.removeIncludePaths = generator->GetRemoveIncludePathList();
    l.generatedFiles = generator->GetRemoveFileList();
    return l;
}

// How a Makefile or CMake project is built here, in parallel (the compiler through the tests'
// cache: ProjectFixtures::BuildEnvironment).
QList<QStringList> BuildCommands(int toolchain)
{
    if (toolchain == ToolchainMakefile)
        return {{"make", "-j2"}};
    return {{"cmake", "--preset", "Debug"}, {"cmake", "--build", "--preset", "Debug", "--parallel", "2"}};
}

// What a child process of the regeneration test is handed: the project to regenerate into and
// the pack it was written on.
const char *const RegenerateInto = "FORGE_REGENERATE_INTO";
const char *const RegenerateOnPack = "FORGE_REGENERATE_PACK";

struct FileState {
    QByteArray bytes;
    QDateTime time;
    quint64 inode = 0;
    bool operator==(const FileState &o) const { return bytes == o.bytes && time == o.time && inode == o.inode; }
};

// Each file below root with its bytes, time and inode; with ageFirst the times are set a day back
// first, so a rewrite within the same clock tick still shows.
QMap<QString, FileState> StatesBelow(const QString &root, bool ageFirst)
{
    QMap<QString, FileState> states;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDateTime dayBack = QDateTime::currentDateTime().addDays(-1);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (ageFirst && f.open(QIODevice::ReadWrite)) {
            f.setFileTime(dayBack, QFileDevice::FileModificationTime);
            f.close();
        }
        FileState state;
        if (f.open(QIODevice::ReadOnly))
            state.bytes = f.readAll();
        state.time = QFileInfo(path).lastModified();
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            state.inode = st.st_ino;
        states.insert(QDir(root).relativeFilePath(path), state);
    }
    return states;
}

} // namespace

// The full design of every shipped family, generated into a Makefile and a CMake project on the
// family's test pack: every file the project lists is in the pack, and the project builds with
// no warning at the project's own warning level.
class TestFullDesignBuild : public QObject
{
    Q_OBJECT
    // Each data row builds a whole project: CTest runs them side by side.
    Q_CLASSINFO("CTest", "per row")
    std::unique_ptr<TempProgramDir> m_dir;
    QTemporaryDir m_packDir;
    std::map<QString, QString> m_packs;

    QString PackOf(const QString &family)
    {
        // A child regenerates on the parent's pack.
        if (!m_packs.count(family) && qEnvironmentVariableIsSet(RegenerateOnPack))
            m_packs[family] = qEnvironmentVariable(RegenerateOnPack);
        if (!m_packs.count(family)) {
            QString log;
            m_packs[family] = MakePack(m_packDir.path(), family, "V2.1.0", &log);
            if (m_packs[family].isEmpty())
                qWarning().noquote() << log;
        }
        return m_packs[family];
    }

    void addFamilyRows(const QList<int> &toolchains)
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("toolchain");
        for (const Family &f : Devices())
            for (int t : toolchains)
                QTest::newRow(qPrintable(f.device + " " + ToolchainFolderName(t))) << f.device << t;
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // Whatever toolchain the project is for: the port of its compiler, the drivers, the USB and
    // lwIP sources and the copied headers are all in the pack. One row per device: the toolchains
    // share the design and the pack, which cost more than the lists.
    void thePackHoldsEveryFileTheProjectLists_data()
    {
        QTest::addColumn<QString>("device");
        for (const Family &f : Devices())
            QTest::newRow(qPrintable(f.device)) << f.device;
    }
    void thePackHoldsEveryFileTheProjectLists()
    {
        QFETCH(QString, device);
        const Family f = DeviceRow(device);
        ShippedDesigns::Design d;
        QVERIFY(MakeFullDesign(d, f.series, f.device, true));
        const QString pack = PackOf(f.packFamily);
        QVERIFY(!pack.isEmpty());
        for (int toolchain = 0; toolchain < ToolchainCount; ++toolchain) {
            const QString name = ToolchainFolderName(toolchain);
            if (name.isEmpty())
                continue;
            const Lists l = ListsOf(d, toolchain, false);
            QStringList drivers;
            // The pack's driver files are named in lower case, as the project writer lists them.
            for (const QString &module : l.allDrivers)
                if (module != "rtc")
                    drivers << "libraries/drivers/src/" + module.toLower() + ".c";
            const QStringList missing = ProjectFileOps::MissingPackFiles(pack, drivers, l.groups, l.copyRecords);
            QVERIFY2(missing.isEmpty(), qPrintable(name + ":\n" + missing.join('\n')));
            // The design does use the middlewares whose files were looked for.
            QStringList groups;
            for (const ProjectFileGroup &g : l.groups)
                groups << g.name;
            QVERIFY2(groups.contains("middlewares/freertos"), qPrintable(name + ": " + groups.join(',')));
            QVERIFY2(groups.contains("middlewares/lwip") == (d.Page("EMAC") != nullptr),
                     qPrintable(name + ": " + groups.join(',')));
        }
    }

    void theProjectBuildsWithoutAWarning_data() { addFamilyRows({ToolchainMakefile, ToolchainCMake}); }
    void theProjectBuildsWithoutAWarning()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, device);
        QFETCH(int, toolchain);
        const Family f = DeviceRow(device);
        // The Makefile project has a file pair per peripheral group and the power monitor on; the
        // CMake project one configuration source and the power controller with nothing to set.
        const bool split = toolchain == ToolchainMakefile;
        ShippedDesigns::Design d;
        QVERIFY(MakeFullDesign(d, f.series, f.device, split));
        // The design's parts are in the program: peripherals, DMA, the kernel, USB and lwIP.
        QStringList functions = {"main", "usart_init", "dma_init", "xTaskCreate"};
        if (SeriesOffers(d, "USB_DEVICE"))
            functions << "fb_usb_app_init";
        if (d.Page("EMAC"))
            functions << "fb_lwip_init" << "tcpip_init";
        QTemporaryDir dir;
        buildAndLink(d, f, toolchain, split, dir.filePath("Full"), functions);
    }

    // Random designs as a user makes them on the pages (RandomDesign.h), two a device, each written
    // into a Makefile project on its family's test pack: the project builds with no warning at the
    // project's own warning level and links, and generated once more it keeps every byte outside
    // its build output. FORGE_DESIGN_SPACE_SEEDS=N builds N designs a row
    // from FORGE_DESIGN_SPACE_FIRST (a local sweep; a failure names its seed).
    void aRandomDesignBuildsWithoutAWarning_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("first");
        for (const Family &f : Devices())
            QTest::newRow(qPrintable(f.device)) << f.device << int(qHash(f.device) % 100000u);
    }
    void aRandomDesignBuildsWithoutAWarning()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, device);
        QFETCH(int, first);
        const Family f = DeviceRow(device);
        // FORGE_RANDOM_BUILD_TOOLCHAIN names another toolchain folder (a local sweep): CMake builds,
        // an IDE's project is checked instead (every file and folder it names is there, every
        // generated source is named, Eclipse's sources compile).
        const int toolchain = SweepToolchain();
        for (const int seed : RandomDesigns::SweepSeeds({first, first + 1}, first)) {
            RandomDesigns::RandomDesign r;
            QVERIFY(RandomDesigns::DesignMaker(r, quint32(seed)).Make(f.series, f.device));
            QTemporaryDir dir;
            const QString project = dir.filePath("Random");
            if (toolchain == ToolchainMakefile || toolchain == ToolchainCMake)
                buildAndLink(r.d, f, toolchain, r.split, project, {"main"});
            else
                checkIdeProject(r.d, f, toolchain, r.split, project);
            // Generated once more, the project keeps every byte outside its build output.
            if (!QTest::currentTestFailed()) {
                const auto sources = [&project] {
                    QMap<QString, QByteArray> bytes;
                    const QMap<QString, FileState> states = StatesBelow(project, false);
                    for (auto it = states.cbegin(); it != states.cend(); ++it)
                        if (!it.key().startsWith(QLatin1String("build/")))
                            bytes.insert(it.key(), it.value().bytes);
                    return bytes;
                };
                const QMap<QString, QByteArray> built = sources();
                writeAndGenerate(r.d, f, toolchain, r.split, project);
                const QMap<QString, QByteArray> again = sources();
                QStringList changed;
                for (auto it = again.cbegin(); it != again.cend(); ++it)
                    if (built.value(it.key()) != it.value())
                        changed << it.key();
                for (auto it = built.cbegin(); it != built.cend(); ++it)
                    if (!again.contains(it.key()))
                        changed << it.key() + " (gone)";
                QVERIFY2(changed.isEmpty(), qPrintable("the next generation changed " + changed.join(", ")));
            }
            if (QTest::currentTestFailed()) {
                // FORGE_DESIGN_SPACE_KEEP=1 keeps the failed project (named in the message).
                const bool keep = qEnvironmentVariableIsSet("FORGE_DESIGN_SPACE_KEEP");
                dir.setAutoRemove(!keep);
                qWarning().noquote() << QStringLiteral("%1 seed %2 (FORGE_DESIGN_SPACE_FIRST=%2 FORGE_DESIGN_SPACE_SEEDS=1)"
                                                       "\n  design: %3%4")
                                            .arg(device)
                                            .arg(seed)
                                            .arg(r.Described(), keep ? "\n  project: " + dir.filePath("Random") : QString());
                return;
            }
        }
    }

    // The user's code outlives a change of design in a project: a random design's Makefile project
    // gets a line in every user-code region of its sources, another random design of the device is
    // generated over it as "Generate code" does (stale group and USB files removed), and every line
    // still stands in a file of the project or in a side file. FORGE_DESIGN_SPACE_SEEDS and
    // FORGE_DESIGN_SPACE_FIRST sweep it; FORGE_RANDOM_BUILD_TOOLCHAIN an IDE's project, where a
    // source the user added in the project file stays named as often as before.
    void userCodeOutlivesADesignChangeInTheProject_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("first");
        for (const Family &f : Devices())
            QTest::newRow(qPrintable(f.device)) << f.device << int(qHash(f.device) % 100000u) + 200000;
    }
    void userCodeOutlivesADesignChangeInTheProject()
    {
        QFETCH(QString, device);
        QFETCH(int, first);
        const Family f = DeviceRow(device);
        for (const int seed : RandomDesigns::SweepSeeds({first}, first)) {
            RandomDesigns::RandomDesign before, after;
            QVERIFY(RandomDesigns::DesignMaker(before, quint32(seed)).Make(f.series, f.device));
            QVERIFY(RandomDesigns::DesignMaker(after, quint32(seed) + 500000u).Make(f.series, f.device));
            QTemporaryDir dir;
            const QString project = dir.filePath("Changed");
            const int toolchain = SweepToolchain();
            writeAndGenerate(before.d, f, toolchain, before.split, project);
            // In an IDE's project (a sweep's toolchain) the user's own source, added in its project file.
            const bool ide = toolchain != ToolchainMakefile && toolchain != ToolchainCMake;
            const QString tc = IdeProjectCheck::ToolchainDir(project, toolchain);
            const auto userSources = [&] {
                return IdeProjectCheck::ReferencedPaths(toolchain, tc, QFileInfo(project).fileName())
                    .files.filter("/src/leds.c")
                    .size();
            };
            int userNamed = 0;
            if (ide) {
                QVERIFY(WriteText(project + "/project/src/leds.c", "void board_leds(void)\n{\n}\n"));
                QVERIFY(IdeProjectCheck::AddUserSource(tc, toolchain));
                userNamed = userSources();
                QVERIFY(userNamed > 0);
            }
            const QStringList lines =
                RandomDesigns::WriteUserLines(project + "/project", Fixtures::FilesBelow(project + "/project"));
            QVERIFY(!lines.isEmpty());
            writeAndGenerate(after.d, f, toolchain, after.split, project);
            // As often as the user named it (once a target), neither gone nor doubled.
            if (ide)
                QCOMPARE(userSources(), userNamed);
            const QStringList lost = RandomDesigns::LinesLost(project + "/project", lines);
            if (!lost.isEmpty() || QTest::currentTestFailed())
                qWarning().noquote() << QStringLiteral("%1 seed %2 (FORGE_DESIGN_SPACE_FIRST=%2 FORGE_DESIGN_SPACE_SEEDS=1)"
                                                       "\n  design: %3\n  then: %4")
                                            .arg(device)
                                            .arg(seed)
                                            .arg(before.Described(), after.Described());
            QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("seed %1: %2 of %3 user lines lost, first: %4")
                                                    .arg(seed)
                                                    .arg(lost.size())
                                                    .arg(lines.size())
                                                    .arg(lost.value(0))));
        }
    }

    // "Generate code" again with the same design, as the window runs it (the project writer on the
    // pack, then the code generation, which takes the listed pack files over): nothing is written,
    // every file of the project keeps its bytes, its inode and its time, the USB class files and
    // the lwIP headers the pack brings included (they were copied from the pack and edited again at
    // each regeneration), and so do the IDE project files the writers edit as XML. The
    // regenerations run in child processes under two hash seeds that put a DOM's attributes in
    // different orders, so that nothing one run's hashing decides shows in the bytes. Then with a
    // file pair per peripheral group: the project file changes, and every file that changes is
    // replaced through a save file (a new inode), never rewritten in place.
    void aRegenerationOfTheSameDesignWritesNothing_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<QString>("projectFile");
        for (const Family &f : Devices())
            QTest::newRow(qPrintable(f.device + " Makefile")) << f.device << int(ToolchainMakefile) << "Makefile";
        QTest::newRow("VN48C539VGT7 CMake") << "VN48C539VGT7" << int(ToolchainCMake)
                                            << "cmake/vn48_forgeboard/CMakeLists.txt";
        const QList<QPair<int, QString>> ides = {{ToolchainVn48Ide, ".project"},  {ToolchainEclipseGcc, ".project"},
                                                 {ToolchainIar74, "Again.ewp"},    {ToolchainIar82, "Again.ewp"},
                                                 {ToolchainIar93, "Again.ewp"},    {ToolchainMdk4, "Again.uvproj"},
                                                 {ToolchainMdk5, "Again.uvprojx"}};
        // Every family's project templates of the IDEs.
        for (const Family &f : Devices())
            for (const auto &ide : ides)
                QTest::newRow(qPrintable(f.device + " " + ToolchainFolderName(ide.first)))
                    << f.device << ide.first << "project/" + ToolchainFolderName(ide.first) + "/" + ide.second;
    }
    void aRegenerationOfTheSameDesignWritesNothing()
    {
        QFETCH(QString, device);
        QFETCH(int, toolchain);
        QFETCH(QString, projectFile);
        const Family f = DeviceRow(device);
        ShippedDesigns::Design d;
        QVERIFY(MakeFullDesign(d, f.series, f.device, true));
        // In a child: the regeneration alone, into the parent's project on its pack.
        const QString into = qEnvironmentVariable(RegenerateInto);
        if (!into.isEmpty()) {
            writeAndGenerate(d, f, toolchain, false, into);
            return;
        }
        QTemporaryDir dir;
        const QString project = dir.filePath("Again");
        writeAndGenerate(d, f, toolchain, false, project);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, FileState> before = StatesBelow(project, true);
        QVERIFY(before.contains("project/src/main.c"));
        QVERIFY2(before.contains(projectFile), qPrintable(QStringList(before.keys()).join('\n')));
        auto sameAs = [](const QMap<QString, FileState> &earlier, const QMap<QString, FileState> &later,
                         const QString &run) {
            QCOMPARE(later.keys(), earlier.keys());
            for (auto it = earlier.constBegin(); it != earlier.constEnd(); ++it) {
                const FileState now = later.value(it.key());
                QVERIFY2(now == it.value(), qPrintable(QString("%1, %2: bytes %3, time %4, inode %5")
                                                           .arg(run, it.key())
                                                           .arg(now.bytes == it.value().bytes ? "kept" : "changed")
                                                           .arg(now.time == it.value().time ? "kept" : "changed")
                                                           .arg(now.inode == it.value().inode ? "kept" : "changed")));
            }
        };
        // Seeds 0 and 4 order the two attributes of an Eclipse list entry differently; the first run
        // had a seed of its own.
        for (const char *seed : {"0", "4"}) {
            QString log;
            QVERIFY2(regenerateInChild(f, project, seed, &log), qPrintable(log));
            sameAs(before, StatesBelow(project, false), QStringLiteral("seed ") + seed);
            if (QTest::currentTestFailed())
                return;
        }

        writeAndGenerate(d, f, toolchain, true, project);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, FileState> changed = StatesBelow(project, true);
        QVERIFY(changed.value(projectFile).bytes != before.value(projectFile).bytes);
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            const auto now = changed.constFind(it.key());
            if (now != changed.constEnd() && now->bytes != it->bytes)
                QVERIFY2(now->inode != it->inode, qPrintable(it.key() + " was rewritten in place"));
        }
        // The file pairs again: their names (fb_rtc.c holds the project's own rtc.c) leave every
        // entry of the project file in its place.
        writeAndGenerate(d, f, toolchain, true, project);
        sameAs(changed, StatesBelow(project, false), QStringLiteral("file pairs again"));
    }

    // A Keil MDK 5 project with the kernel compiles the port of the chip's core through
    // include_port.c: for each of Keil's two compilers the port.c it includes is the one of the
    // port folder the project lists for that compiler, that folder is the core's, and the project
    // holds the file.
    void theKeilProjectCompilesTheCoresPort_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("compiler");
        QTest::addColumn<QString>("core");
        const QList<QPair<QString, QString>> devices = {{"VN48E033RBT7", "ARM_CM0"},  {"VN48C620VCT7", "ARM_CM3"},
                                                        {"VN48C574RCT7", "ARM_CM3"},  {"VN48RX574VET7", "ARM_CM3"},
                                                        {"VN48C610VCT7", "ARM_CM3"},  {"VN48C512VET7", "ARM_CM4F"}};
        for (const auto &device : devices)
            for (int compiler : {0, 1})
                QTest::newRow(qPrintable(device.first + (compiler ? " AC6" : " AC5")))
                    << device.first << compiler << device.second;
    }
    void theKeilProjectCompilesTheCoresPort()
    {
        QFETCH(QString, device);
        QFETCH(int, compiler);
        QFETCH(QString, core);
        const Family f = DeviceRow(device);
        ShippedDesigns::Design d;
        QVERIFY(MakeFullDesign(d, f.series, f.device, true));
        QVERIFY(d.MidPage("FREERTOS") && d.MidPage("FREERTOS")->Enabled);
        QTemporaryDir dir;
        const QString project = dir.filePath("Port");
        writeAndGenerate(d, f, ToolchainMdk5, false, project, compiler);
        if (QTest::currentTestFailed())
            return;
        const QString tc = IdeProjectCheck::ToolchainDir(project, ToolchainMdk5);
        const IdeProjectCheck::Referenced referenced = IdeProjectCheck::ReferencedPaths(ToolchainMdk5, tc, "Port");
        const QString folder = project + "/middlewares/freertos/source/portable/" + (compiler ? "GCC/" : "rvds/") + core;
        QVERIFY2(referenced.folders.contains(folder), qPrintable(referenced.folders.join('\n')));
        QVERIFY(referenced.files.contains(project + "/project/src/include_port.c"));
        // The first include is the one of the newer compiler, the second the older one's.
        QStringList includes;
        static const QRegularExpression include(QStringLiteral("#include \"([^\"]+)\""));
        for (QRegularExpressionMatchIterator m = include.globalMatch(ReadText(project + "/project/src/include_port.c"));
             m.hasNext();)
            includes << m.next().captured(1);
        QCOMPARE(includes.size(), 2);
        const QString port = QDir::cleanPath(project + "/project/src/" + includes.at(compiler ? 0 : 1));
        QCOMPARE(port, folder + "/port.c");
        QVERIFY2(QFileInfo(port).isFile(), qPrintable(port));
    }

    // The C68x design: a labelled output, USART1, a PWM channel of TMR3, ADC1 read by DMA, CAN1
    // with filter 0 (its data phase on the CAN FD chips), the serial-wire debug port and TMR6 as
    // time base, in one configuration source or split by peripheral group.
    void theC68xDesignBuilds_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("canFd");
        QTest::newRow("C683 Makefile") << "VN48C683" << int(ToolchainMakefile) << false << true;
        QTest::newRow("C683 CMake") << "VN48C683" << int(ToolchainCMake) << false << true;
        QTest::newRow("C683 Makefile split") << "VN48C683" << int(ToolchainMakefile) << true << true;
        QTest::newRow("C683 CMake split") << "VN48C683" << int(ToolchainCMake) << true << true;
        QTest::newRow("C680 Makefile") << "VN48C680" << int(ToolchainMakefile) << false << false;
        QTest::newRow("C680 CMake") << "VN48C680" << int(ToolchainCMake) << false << false;
    }
    void theC68xDesignBuilds()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, series);
        QFETCH(int, toolchain);
        QFETCH(bool, split);
        QFETCH(bool, canFd);
        const Family f = FamilyOf(series);
        ShippedDesigns::Design d;
        QVERIFY(d.Load(f.series, f.device));
        for (const char *instance : {"USART1", "TMR3", "ADC1", "ADC-Common", "CAN1", "DEBUG", "SYSTEM"}) {
            QVERIFY2(d.Page(instance), instance);
            d.Page(instance)->Enabled = true;
        }
        for (const char *signal : {"USART1_TX", "USART1_RX", "TMR3_CH1", "ADC1_IN0", "CAN1_TX", "CAN1_RX",
                                   "DEBUG_JTMS_SWDIO", "DEBUG_JTCK_SWCLK"})
            QVERIFY2(d.AddPinOf(signal), signal);
        QVERIFY(d.AddPinOf("GPIO_Output", "LED"));
        d.SetParam("DEBUG", "DEBUG", "SWD");
        d.SetParam("SYSTEM", "Time_Base", "TMR6");
        d.SetParam("CAN1", "Filter_Num", "1");
        d.SetParam("CAN1", "Filter_0_Enable", "TRUE");
        QVERIFY(d.UseRequest("ADC1", "DMA1_Channel1"));
        QTemporaryDir dir;
        const QString project = dir.filePath("Design");
        buildAndLink(d, f, toolchain, split, project,
                     {"main", "usart_init", "tmr_base_init", "adc_base_config", "can_bittime_set", "can_filter_set", "dma_init"});
        // The data phase's bit time is set on the CAN FD chips only.
        const QString config = split ? "/project/src/fb_can.c" : "/project/src/vn48c68x_fb_config.c";
        QFile source(project + config);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(config));
        const QString text = QString::fromLatin1(source.readAll());
        QVERIFY(text.contains("can_filter_set(CAN1, CAN_FILTER_NUM_0, &can_filter_struct);"));
        QCOMPARE(text.contains("fd_bts1_size"), canFd);

        // "Generate code" again over the built project: no byte of its sources changes.
        const QMap<QString, QByteArray> first = SourcesBelow(project + "/project");
        const std::unique_ptr<GenerateCode_All> again = GeneratorOf(d, toolchain, split);
        QVERIFY(again->Generate(project + "/project"));
        QCOMPARE(SourcesBelow(project + "/project"), first);
    }

    // One peripheral on with its pins, the SYSTEM and DEBUG pages as a new design has them: the
    // project lists that peripheral's driver and not the neighbours it shares a clock or a
    // register block with, and still links (the test pack once defined SDIO in the USB stub and
    // the window watchdog in the watchdog's).
    void aPeripheralAloneLinks_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("SDIO1") << "SDIO1" << QStringList{"SDIO1_CK", "SDIO1_CMD", "SDIO1_D0"} << "sdio_clock_config"
                               << "vn48c536e_539_sdio" << "vn48c536e_539_usb";
        QTest::newRow("WWDT") << "WWDT" << QStringList{} << "wwdt_counter_set" << "vn48c536e_539_wwdt"
                              << "vn48c536e_539_wdt";
    }
    void aPeripheralAloneLinks()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, instance);
        QFETCH(QStringList, pins);
        QFETCH(QString, function);
        QFETCH(QString, driver);
        QFETCH(QString, neighbour);
        const Family f = FamilyOf("VN48C539");
        ShippedDesigns::Design d;
        QVERIFY(d.Load(f.series, f.device));
        for (const char *page : {"DEBUG", "SYSTEM"})
            d.Page(page)->Enabled = true;
        QVERIFY2(d.Page(instance), qPrintable(instance));
        d.Page(instance)->Enabled = true;
        for (const QString &signal : pins)
            QVERIFY2(d.AddPinOf(signal), qPrintable(signal));
        for (const char *signal : {"DEBUG_JTMS_SWDIO", "DEBUG_JTCK_SWCLK"})
            QVERIFY2(d.AddPinOf(signal), signal);
        d.SetParam("DEBUG", "DEBUG", "SWD");
        const QStringList used = ListsOf(d, ToolchainMakefile, true).usedDrivers;
        QVERIFY2(used.contains(driver), qPrintable(used.join(' ')));
        QVERIFY2(!used.contains(neighbour), qPrintable(used.join(' ')));
        QTemporaryDir dir;
        buildAndLink(d, f, ToolchainMakefile, true, dir.filePath("Alone"), {"main", function});
    }

    // A host CDC project on a family of one OTG core links: the class source the project writer
    // copies from the pack keeps the weak callbacks in the spelling the family's firmware declares.
    void aHostCdcProjectLinks_data()
    {
        QTest::addColumn<QString>("series");
        QTest::newRow("C574") << "VN48C574";
        QTest::newRow("RX574") << "VN48RX574";
        QTest::newRow("C620") << "VN48C620";
        QTest::newRow("C683") << "VN48C683";
    }
    void aHostCdcProjectLinks()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
        QFETCH(QString, series);
        const Family f = FamilyOf(series);
        ShippedDesigns::Design d;
        QVERIFY(d.Load(f.series, f.device));
        for (const char *page : {"DEBUG", "SYSTEM", "USB_OTGFS1"}) {
            QVERIFY2(d.Page(page), page);
            d.Page(page)->Enabled = true;
        }
        for (const char *signal : {"DEBUG_JTMS_SWDIO", "DEBUG_JTCK_SWCLK"})
            QVERIFY2(d.AddPinOf(signal), signal);
        d.SetParam("DEBUG", "DEBUG", "SWD");
        d.UsbClockOn();
        QVERIFY(d.AddUsedMidPage("USB_HOST", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_CDC"}));
        QTemporaryDir dir;
        const QString project = dir.filePath("HostCdc");
        buildAndLink(d, f, ToolchainMakefile, true, project, {"main"});
        // The class source was among what the build compiled, its weak callbacks as the pack marks them.
        QVERIFY(ReadText(project + "/Makefile").contains("/usbh_cdc_class.c \\\n"));
        const QString classSource = ReadText(project + "/project/src/usbh_cdc_class.c");
        QVERIFY(classSource.contains("__weak void cdc_receive_complete(") && !classSource.contains("__WEAK"));
    }

private:
    // The C files and headers of the generated code's folders, by path.
    static QMap<QString, QByteArray> SourcesBelow(const QString &root)
    {
        QMap<QString, QByteArray> files;
        for (const char *folder : {"/src", "/inc"}) {
            const QDir dir(root + folder);
            for (const QString &name : dir.entryList({"*.c", "*.h"}, QDir::Files))
                files.insert(folder + ("/" + name), ReadFileBytes(dir.filePath(name)));
        }
        return files;
    }

    // Runs this test's row in a child process under the hash seed, regenerating into project.
    bool regenerateInChild(const Family &f, const QString &project, const char *seed, QString *log)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(RegenerateInto, project);
        env.insert(RegenerateOnPack, PackOf(f.packFamily));
        env.insert("QT_HASH_SEED", seed);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"-class", metaObject()->className(),
                     QString(QTest::currentTestFunction()) + ":" + QTest::currentDataTag()});
        const bool ended = child.waitForFinished(600000);
        *log = QString::fromLocal8Bit(child.readAll()).right(3000);
        return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    }

    // Writes the project of the design on the family's test pack and generates its code as
    // "Generate code" does.
    void writeAndGenerate(ShippedDesigns::Design &d, const Family &f, int toolchain, bool split, const QString &project,
                          int compiler = -1)
    {
        const Lists l = ListsOf(d, toolchain, split, compiler);
        const QString pack = PackOf(f.packFamily);
        QVERIFY(!pack.isEmpty());
        const QPair<int, int> memory = MemoryOf(f.series, f.device);
        const int flashKb = memory.first;
        QVERIFY(FlashCodeOf(flashKb) >= 0);
        // A 16 KB device holds the static objects of every kind but not the page's default heap beside them.
        if (memory.second <= 16)
            d.SetMidParam("TOTAL_HEAP_SIZE", "1024");
        const QString name = QFileInfo(project).fileName();
        std::unique_ptr<GenerateProjectThread> writer(
            new GenerateProjectThread(f.series, f.device, PidWithFlash(FlashCodeOf(flashKb))));
        writer->SetProjectParameters(toolchain, name, project, ProjectBuildHarness::ShippedTemplates(f.series), pack,
                                     0x2000, 0x1000, true, false);
        writer->FlashSize = flashKb * 1024;
        writer->SramSize = memory.second * 1024;
        if (compiler >= 0)
            writer->ArmCompilerChoice = compiler;
        writer->SetUsedDriverModules(l.usedDrivers);
        writer->SetAllDriverModules(l.allDrivers);
        writer->SetCopyFileRecords(l.copyRecords);
        writer->SetListedFilesByGeneration(true);
        writer->SetProjectFileGroups(l.groups);
        writer->SetIncludePathsToAdd(l.includePaths);
        writer->SetIncludePathsToRemove(l.removeIncludePaths);
        writer->SetGeneratedFileNames(l.generatedFiles);
        QString failure;
        QVERIFY2(ProjectBuildHarness::Run(*writer, &failure) == 0, qPrintable(failure));

        // Code generation after the project, as "Generate code" runs them: the support files the
        // user may have edited are written once, the listed pack files go through the run.
        const QString family = GetFamilyName(d.kind);
        for (const char *file : {"syscalls.c", "sysmem.c"}) {
            QFile templ(QStringLiteral(":/srcode/") + family + "/" + file);
            QVERIFY(templ.open(QIODevice::ReadOnly));
            const QString target = project + "/project/src/" + file;
            QVERIFY(QFileInfo::exists(target) || WriteText(target, QString::fromLatin1(templ.readAll())));
        }
        const std::unique_ptr<GenerateCode_All> generator = GeneratorOf(d, toolchain, split, compiler);
        generator->SetPackFiles(ProjectFileOps::ListedPackFiles(pack, l.copyRecords));
        QVERIFY2(generator->Generate(project + "/project"),
                 qPrintable(generator->Failure().file + ": " + generator->Failure().step));
    }

    // Writes the IDE project of the design and generates its code: the files and folders the
    // project names are there, it names every generated source, and Eclipse's sources compile.
    void checkIdeProject(ShippedDesigns::Design &d, const Family &f, int toolchain, bool split, const QString &project)
    {
        writeAndGenerate(d, f, toolchain, split, project);
        if (QTest::currentTestFailed())
            return;
        const QString tc = IdeProjectCheck::ToolchainDir(project, toolchain);
        const IdeProjectCheck::Referenced referenced =
            IdeProjectCheck::ReferencedPaths(toolchain, tc, QFileInfo(project).fileName());
        QStringList missing = IdeProjectCheck::Missing(referenced);
        QSet<QString> named;
        for (const QString &file : referenced.files)
            named << QFileInfo(file).canonicalFilePath();
        // The Makefile and CMake support files, which writeAndGenerate puts in every project folder
        // and the window writes only for those two, are no IDE's.
        for (const QFileInfo &source : QDir(project + "/project/src").entryInfoList({"*.c"}, QDir::Files))
            if (!named.contains(source.canonicalFilePath()) && source.fileName() != "syscalls.c"
                && source.fileName() != "sysmem.c")
                missing << "not named: project/src/" + source.fileName();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        if (IdeProjectCheck::KindOf(toolchain) == IdeProjectCheck::Kind::Eclipse) {
            QString log;
            QVERIFY2(IdeProjectCheck::CompileEclipseSources(tc, &log), qPrintable(log.right(3000)));
        }
    }

    // Writes the project of the design on the family's test pack, generates its code as "Generate
    // code" does and builds it: no warning, and the linked program holds the functions.
    void buildAndLink(ShippedDesigns::Design &d, const Family &f, int toolchain, bool split, const QString &project,
                      const QStringList &functions)
    {
        writeAndGenerate(d, f, toolchain, split, project);
        if (QTest::currentTestFailed())
            return;
        const QString name = QFileInfo(project).fileName();
        QString all;
        for (const QStringList &command : BuildCommands(toolchain)) {
            QString log;
            const bool ok = ProjectFixtures::Run(command.first(), command.mid(1), project, &log, 600000);
            all += log;
            if (!ok)
                qInfo().noquote() << all;
            QVERIFY2(ok, qPrintable(log.right(3000)));
        }
        const QStringList warnings = all.split('\n').filter(QRegularExpression("warning:|error:"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        const QString elf = project + (toolchain == ToolchainMakefile ? "/build/" : "/build/Debug/") + name + ".elf";
        QVERIFY2(QFileInfo::exists(elf), qPrintable(all.right(3000)));
        QString symbols;
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-nm", {elf}, project, &symbols));
        for (const QString &function : functions)
            QVERIFY2(symbols.contains(" T " + function + "\n"), qPrintable(function));
    }
};

FORGE_TEST_CLASS(TestFullDesignBuild)
#include "tst_FullDesignBuild.moc"
