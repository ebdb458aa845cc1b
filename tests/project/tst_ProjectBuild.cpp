#include "ProjectBuildHarness.h"
#include "TestRegistry.h"
#include "output/project/ProjectXmlDocument.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

using namespace ProjectFixtures;
using namespace ProjectBuildHarness;

namespace {

// How a toolchain's project is proven: built by the cross compiler where its tools run here;
// for an IDE, every project file parsed and every path in it found (Eclipse's sources compiled).
struct Toolchain {
    enum Kind { Gcc, Keil, Iar, Eclipse };
    int index;
    Kind kind;
    QStringList configure;  // Gcc: empty for none
    QStringList build;
    QString elf;            // relative to the project folder
    // IDE: a source the user adds in the main project file, by a text edit (file, before, after).
    QStringList userEdit;
};

const QList<Toolchain> &Toolchains()
{
    const QStringList keilEdit = {"Blinky.uvproj*", "<Groups>",
                                  "<Groups><Group><GroupName>board</GroupName><Files><File><FileName>leds.c</FileName>"
                                  "<FileType>1</FileType><FilePath>..\\src\\leds.c</FilePath></File></Files></Group>"};
    const QStringList iarEdit = {"Blinky.ewp", "</project>",
                                 "<group><name>board</name><file><name>$PROJ_DIR$\\..\\src\\leds.c</name></file>"
                                 "</group></project>"};
    const QStringList eclipseEdit = {".project", "<linkedResources>",
                                     "<linkedResources><link><name>board/leds.c</name><type>1</type>"
                                     "<locationURI>PARENT-1-PROJECT_LOC/src/leds.c</locationURI></link>"};
    static const QList<Toolchain> list = {
        {8, Toolchain::Gcc, {}, {"make", "-j3"}, "build/Blinky.elf", {}},
        {9, Toolchain::Gcc, {"cmake", "--preset", "Debug"}, {"cmake", "--build", "--preset", "Debug"},
         "build/Debug/Blinky.elf", {}},
        {0, Toolchain::Eclipse, {}, {}, {}, eclipseEdit},
        {1, Toolchain::Eclipse, {}, {}, {}, eclipseEdit},
        {3, Toolchain::Iar, {}, {}, {}, iarEdit},
        {4, Toolchain::Iar, {}, {}, {}, iarEdit},
        {5, Toolchain::Iar, {}, {}, {}, iarEdit},
        {6, Toolchain::Keil, {}, {}, {}, keilEdit},
        {7, Toolchain::Keil, {}, {}, {}, keilEdit},
    };
    return list;
}

const Toolchain &ToolchainOf(int index)
{
    for (const Toolchain &t : Toolchains())
        if (t.index == index)
            return t;
    return Toolchains().first();
}

bool Build(const Toolchain &t, const QString &project, QString *log)
{
    if (!t.configure.isEmpty() && !Run(t.configure.first(), t.configure.mid(1), project, log))
        return false;
    return Run(t.build.first(), t.build.mid(1), project, log);
}


// The toolchain folder of an IDE project.
QString ToolchainDir(const QString &project, int index)
{
    return project + "/project/" + ToolchainFolderName(index);
}

QString Slashed(QString path)
{
    return path.replace('\\', '/');
}

QString Unquoted(const QString &value)
{
    return value.startsWith('"') && value.endsWith('"') && value.size() >= 2 ? value.mid(1, value.size() - 2) : value;
}

// The places a project file names, as absolute paths; what cannot be placed goes to *odd.
struct Referenced {
    QStringList files;
    QStringList folders;
    QStringList odd;
};

void AddProjDirPath(const QString &tc, const QString &text, QStringList *into, QStringList *odd)
{
    if (text.startsWith("$PROJ_DIR$\\"))
        *into << QDir::cleanPath(tc + "/" + Slashed(text.mid(11)));
    else if (!text.startsWith("$TOOLKIT_DIR$\\"))  // the IDE's own files
        *odd << text;
}

// Eclipse: the build folder of a configuration lies inside the toolchain folder.
QString EclipsePath(const QString &tc, const QString &configuration, const QString &value)
{
    QString path = Unquoted(value);
    const QString workspace = "${workspace_loc:/${ProjName}}/";
    if (path.startsWith(workspace))
        return QDir::cleanPath(tc + "/" + path.mid(workspace.size()));
    return QDir::cleanPath(tc + "/" + configuration + "/" + path);
}

QString EclipseLocation(const QString &tc, const QString &uri)
{
    static const QRegularExpression parent("^PARENT-(\\d+)-PROJECT_LOC/(.*)$");
    const QRegularExpressionMatch m = parent.match(uri);
    if (m.hasMatch())
        return QDir::cleanPath(tc + QString("/..").repeated(m.captured(1).toInt()) + "/" + m.captured(2));
    if (uri.startsWith("PROJECT_LOC/"))
        return QDir::cleanPath(tc + "/" + uri.mid(12));
    return QString();
}

Referenced ReferencedPaths(const Toolchain &t, const QString &tc)
{
    using namespace ProjectXml;
    Referenced r;
    auto load = [&r](const QString &path) {
        ProjectXmlDocument d;
        if (!d.Load(path))
            r.odd << "unparsed " + path;
        return d.Document().documentElement();
    };
    if (t.kind == Toolchain::Keil) {
        const QString suffix = t.index == 7 ? "x" : "";
        load(tc + "/Blinky.uvopt" + suffix);
        const QDomElement root = load(tc + "/Blinky.uvproj" + suffix);
        for (const QDomElement &path : AtPath(root, {"Targets", "Target", "Groups", "Group", "Files", "File", "FilePath"}))
            r.files << QDir::cleanPath(tc + "/" + Slashed(Text(path)));
        for (const QDomElement &includes : AtPath(root, {"Targets", "Target", "TargetOption", "TargetArmAds", "Cads",
                                                         "VariousControls", "IncludePath"}))
            for (const QString &part : Text(includes).split(';'))
                r.folders << QDir::cleanPath(tc + "/" + Slashed(part));
    } else if (t.kind == Toolchain::Iar) {
        load(tc + "/Blinky.ewd");
        load(tc + "/Blinky.ewt");
        for (const QDomElement &path : AtPath(load(tc + "/Blinky.eww"), {"project", "path"}))
            AddProjDirPath(tc, Text(path), &r.files, &r.odd);
        const QDomElement root = load(tc + "/Blinky.ewp");
        for (const QDomElement &name : AtPath(root, {"group", "file", "name"}))
            AddProjDirPath(tc, Text(name), &r.files, &r.odd);
        // The include folders of every configuration; the chip's linker file is the first
        // configuration's, the one the writer keeps in step with the design.
        const QList<QDomElement> configurations = Children(root, "configuration");
        for (const QDomElement &option : AtPath(root, {"configuration", "settings", "data", "option"})) {
            const QString name = Text(FirstChild(option, "name"));
            const bool first = option.parentNode().parentNode().parentNode() == configurations.value(0);
            for (const QDomElement &state : Children(option, "state")) {
                if (name == "CCIncludePath2")
                    AddProjDirPath(tc, Text(state), &r.folders, &r.odd);
                else if (name == "IlinkIcfFile" && first)
                    AddProjDirPath(tc, Text(state), &r.files, &r.odd);
            }
        }
    } else {
        for (const QDomElement &link : AtPath(load(tc + "/.project"), {"linkedResources", "link"})) {
            const QString path = EclipseLocation(tc, Text(FirstChild(link, "locationURI")));
            (path.isEmpty() ? r.odd : r.files) << (path.isEmpty() ? Text(FirstChild(link, "locationURI")) : path);
        }
        const QDomElement root = load(tc + "/.cproject");
        for (const QDomElement &configuration : AtPath(root, {"storageModule", "configuration"}))
            for (const QDomElement &option : Children(configuration, "option")) {
                const QString id = option.attribute("id");
                for (const QDomElement &value : Children(option, "listOptionValue")) {
                    if (id.contains("include.paths"))
                        r.folders << EclipsePath(tc, configuration.attribute("name"), value.attribute("value"));
                    else if (id.contains("scriptfile"))
                        r.files << EclipsePath(tc, configuration.attribute("name"), value.attribute("value"));
                }
            }
    }
    return r;
}

// The C sources Eclipse links, checked by the cross compiler with the first configuration's
// symbols and include folders.
bool CompileEclipseSources(const QString &tc, QString *log)
{
    using namespace ProjectXml;
    ProjectXmlDocument cproject, project;
    if (!cproject.Load(tc + "/.cproject") || !project.Load(tc + "/.project"))
        return false;
    const QDomElement debug = FirstAtPath(cproject.Root(), {"storageModule", "configuration"});
    QStringList args = {"-fsyntax-only", "-std=gnu17", "-Wall", "-Werror", "-mcpu=cortex-m4", "-mthumb",
                        "-mfpu=fpv4-sp-d16", "-mfloat-abi=hard"};
    for (const QDomElement &option : Children(debug, "option"))
        for (const QDomElement &value : Children(option, "listOptionValue")) {
            if (option.attribute("id").contains("compiler.defs"))
                args << "-D" + value.attribute("value");
            else if (option.attribute("id").contains("include.paths"))
                args << "-I" + EclipsePath(tc, debug.attribute("name"), value.attribute("value"));
        }
    int sources = 0;
    for (const QDomElement &link : AtPath(project.Root(), {"linkedResources", "link"})) {
        const QString path = EclipseLocation(tc, Text(FirstChild(link, "locationURI")));
        if (path.endsWith(".c")) {
            args << path;
            ++sources;
        }
    }
    return sources > 0 && ProjectFixtures::Run("arm-none-eabi-gcc", args, tc, log);
}

} // namespace

// The toolchain writers on the test pack. The Makefile and CMake projects build into a program
// with its vectors at the start of flash; the IDE projects parse, every path in them is found
// and Eclipse's sources compile. Writing a project again changes nothing.
class TestProjectBuild : public QObject
{
    Q_OBJECT
    QTemporaryDir m_packDir;
    QString m_pack;

    void addToolchainRows(bool ide)
    {
        QTest::addColumn<int>("toolchain");
        for (const Toolchain &t : Toolchains())
            if ((t.kind != Toolchain::Gcc) == ide)
                QTest::newRow(qPrintable(ToolchainFolderName(t.index))) << t.index;
    }

private slots:
    void initTestCase()
    {
        QString log;
        m_pack = MakePack(m_packDir.path(), "VN48C536E_539", "V2.1.0", &log);
        QVERIFY2(!m_pack.isEmpty(), qPrintable(log));
    }

    void theWrittenProjectBuildsAndARunAgainChangesNothing_data() { addToolchainRows(false); }
    void theWrittenProjectBuildsAndARunAgainChangesNothing()
    {
        QFETCH(int, toolchain);
        const Toolchain &t = ToolchainOf(toolchain);
        QTemporaryDir dir;
        const QString project = dir.filePath("Blinky");
        QString failure;
        auto writer = Writer(toolchain, project, m_pack);
        QCOMPARE(ProjectBuildHarness::Run(*writer, &failure), 0);
        QVERIFY(PlaceSources(project));
        const QMap<QString, QByteArray> written = Snapshot(project);

        auto again = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*again, &failure) == 0, qPrintable(failure));
        const QMap<QString, QByteArray> rewritten = Snapshot(project);
        QCOMPARE(rewritten.keys(), written.keys());
        for (auto it = written.constBegin(); it != written.constEnd(); ++it)
            QVERIFY2(rewritten.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));

        QString log;
        QVERIFY2(Build(t, project, &log), qPrintable(log));
        const QString elf = project + "/" + t.elf;
        QVERIFY2(QFileInfo::exists(elf), qPrintable(log));
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-nm", {elf}, project, &log));
        QVERIFY2(log.contains(QRegularExpression("\\n08000000 [TtRrDd] g_pfnVectors\\n")), qPrintable(log));
        QVERIFY2(log.contains(QRegularExpression(" T main\\n")), qPrintable(log));
        // The user's function in a user region of main.c is in the program.
        QVERIFY2(log.contains(QRegularExpression(" T user_tick\\n")), qPrintable(log));
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-size", {elf}, project, &log));
        qInfo().noquote() << log;
    }

    void ideProjectsHoldTogether_data() { addToolchainRows(true); }
    void ideProjectsHoldTogether()
    {
        QFETCH(int, toolchain);
        const Toolchain &t = ToolchainOf(toolchain);
        QTemporaryDir dir;
        const QString project = dir.filePath("Blinky");
        const QString tc = ToolchainDir(project, toolchain);
        QString failure;
        auto first = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*first, &failure) == 0, qPrintable(failure));
        QVERIFY(PlaceSources(project));
        // The user's own source in the project file.
        const QStringList main = QDir(tc).entryList({t.userEdit.at(0)}, QDir::Files | QDir::Hidden);
        QCOMPARE(main.size(), 1);
        const QString mainFile = tc + "/" + main.first();
        const QString edited = ReadText(mainFile).replace(t.userEdit.at(1), t.userEdit.at(2));
        QVERIFY(edited.contains("leds.c"));
        QVERIFY(WriteText(mainFile, edited));

        auto second = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*second, &failure) == 0, qPrintable(failure));
        const QMap<QString, QByteArray> regenerated = Snapshot(project);
        auto third = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*third, &failure) == 0, qPrintable(failure));
        const QMap<QString, QByteArray> again = Snapshot(project);
        QCOMPARE(again.keys(), regenerated.keys());
        for (auto it = regenerated.constBegin(); it != regenerated.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));
        QVERIFY(ReadText(mainFile).contains("leds.c"));

        const Referenced referenced = ReferencedPaths(t, tc);
        QVERIFY2(referenced.odd.isEmpty(), qPrintable(referenced.odd.join("\n")));
        QVERIFY(referenced.files.size() > 5);
        for (const QString &file : referenced.files)
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        QVERIFY(!referenced.folders.isEmpty());
        for (const QString &folder : referenced.folders)
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        // The design's drivers and the user's source, nothing of the family besides.
        const QString files = referenced.files.join("\n");
        QVERIFY(files.contains("libraries/drivers/src/vn48c536e_539_gpio.c"));
        QVERIFY(files.contains("project/src/leds.c"));
        QVERIFY(!files.contains("vn48c536e_539_usart.c"));

        if (t.kind == Toolchain::Eclipse) {
            QString log;
            QVERIFY2(CompileEclipseSources(tc, &log), qPrintable(log));
        }
    }

    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam_data() { addToolchainRows(false); }
    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam()
    {
        QFETCH(int, toolchain);
        QTemporaryDir dir;
        const QString project = dir.filePath("Blinky");
        // 28 KB of heap and 4 KB of stack beside the program's data: more than the 32 KB.
        auto writer = Writer(toolchain, project, m_pack, 0x7000, 0x1000);
        QCOMPARE(ProjectBuildHarness::Run(*writer), 0);
        QVERIFY(PlaceSources(project));
        QString log;
        QVERIFY(!Build(ToolchainOf(toolchain), project, &log));
        QVERIFY2(log.contains("region `RAM' overflowed"), qPrintable(log));
    }
};

FORGE_TEST_CLASS(TestProjectBuild)
#include "tst_ProjectBuild.moc"
