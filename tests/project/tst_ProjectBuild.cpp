#include "IdeProjectCheck.h"
#include "ProjectBuildHarness.h"
#include "TestRegistry.h"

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
    int index;
    QStringList configure;  // empty for none
    QStringList build;      // empty for an IDE
    QString elf;            // relative to the project folder
};

const QList<Toolchain> &Toolchains()
{
    static const QList<Toolchain> list = {
        {8, {}, {"make", "-j3"}, "build/Blinky.elf"},
        {9, {"cmake", "--preset", "Debug"}, {"cmake", "--build", "--preset", "Debug"}, "build/Debug/Blinky.elf"},
        {0, {}, {}, {}}, {1, {}, {}, {}}, {3, {}, {}, {}}, {4, {}, {}, {}}, {5, {}, {}, {}}, {6, {}, {}, {}}, {7, {}, {}, {}},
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
            if (t.build.isEmpty() == ide)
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
            QVERIFY2(rewritten.value(it.key()) == it.value(),
                     qPrintable(ProjectBuildHarness::Changed(it.key(), it.value(), rewritten.value(it.key()))));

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
        QTemporaryDir dir;
        const QString project = dir.filePath("Blinky");
        const QString tc = IdeProjectCheck::ToolchainDir(project, toolchain);
        QString failure;
        auto first = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*first, &failure) == 0, qPrintable(failure));
        QVERIFY(PlaceSources(project));
        // The user's own source in the project file.
        QVERIFY(IdeProjectCheck::AddUserSource(tc, toolchain));

        auto second = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*second, &failure) == 0, qPrintable(failure));
        const QMap<QString, QByteArray> regenerated = Snapshot(project);
        auto third = Writer(toolchain, project, m_pack);
        QVERIFY2(ProjectBuildHarness::Run(*third, &failure) == 0, qPrintable(failure));
        const QMap<QString, QByteArray> again = Snapshot(project);
        QCOMPARE(again.keys(), regenerated.keys());
        for (auto it = regenerated.constBegin(); it != regenerated.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(),
                     qPrintable(ProjectBuildHarness::Changed(it.key(), it.value(), again.value(it.key()))));
        const IdeProjectCheck::Referenced referenced = IdeProjectCheck::ReferencedPaths(toolchain, tc, "Blinky");
        const QStringList missing = IdeProjectCheck::Missing(referenced);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join("\n")));
        QVERIFY(referenced.files.size() > 5);
        // The design's drivers and the user's source, nothing of the family besides.
        const QString files = referenced.files.join("\n");
        QVERIFY(files.contains("libraries/drivers/src/vn48c536e_539_gpio.c"));
        QVERIFY(files.contains("project/src/leds.c"));
        QVERIFY(!files.contains("vn48c536e_539_usart.c"));

        if (IdeProjectCheck::KindOf(toolchain) == IdeProjectCheck::Kind::Eclipse) {
            QString log;
            QVERIFY2(IdeProjectCheck::CompileEclipseSources(tc, &log), qPrintable(log));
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
