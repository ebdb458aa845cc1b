// The toolchain writers on mutated copies of the shipped templates (lines dropped or doubled,
// markup and blanks put in, the file cut short): each run ends, a failure says why and leaves a
// text file as it was, and a project written once more stays as it is. A failure prints the
// seed and the case (FORGE_PROPERTY_SEED replays it).
#include "ProjectBuildHarness.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "output/project/ToolchainWriter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;

namespace {

// Returns a damaged copy of the text, with one of four kinds of damage picked by the run.
// Splitting even an empty text gives one line, so there is at least one line to pick from in the
// cases below.
QString Mutated(PropertyRun &run, const QString &text)
{
    QStringList lines = text.split('\n');
    switch (run.below(4)) {
    case 0: {
        const int at = run.below(lines.size());
        lines.erase(lines.begin() + at, lines.begin() + qMin(lines.size(), at + 1 + run.below(3)));
        break;
    }
    case 1: {
        const int at = run.below(lines.size());
        lines.insert(at, lines.at(at));
        break;
    }
    case 2: {
        // Works on the whole text, not on single lines, and each pass takes the result of the one
        // before, so one to three changes add up and can fall anywhere.
        QString joined = lines.join('\n');
        for (int i = 1 + run.below(3); i > 0; --i)
            joined = run.withOne(joined, PropertyRun::Markup | PropertyRun::Blank);
        return joined;
    }
    default:
        // The cut can fall in the middle of a line or a tag.
        return text.left(run.placeIn(text));
    }
    return lines.join('\n');
}

struct Kind {
    ToolchainWriterKind writer;
    QString folder;     // of the shipped templates
    bool inRoot;        // Makefile and CMake lie in the project folder itself
};

} // namespace

// Declared in a source file, so Q_OBJECT needs the moc include at the end of this file.
class TestProjectWriterFuzz : public QObject
{
    Q_OBJECT
private slots:
    void writersOnMutatedTemplates_data()
    {
        // The writer kind travels as int, a type QTest columns already know, and is cast back
        // where the writer is created.
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Makefile") << int(ToolchainWriterKind::Makefile) << "Makefile";
        QTest::newRow("CMake") << int(ToolchainWriterKind::CMake) << "CMake";
        QTest::newRow("MDK_V4") << int(ToolchainWriterKind::KeilMdk4) << "MDK_V4";
        QTest::newRow("MDK_V5") << int(ToolchainWriterKind::KeilMdk5) << "MDK_V5";
        QTest::newRow("IAR") << int(ToolchainWriterKind::Iar) << "IAR_V9.3";
        QTest::newRow("VN48_IDE") << int(ToolchainWriterKind::Vn48Ide) << "VN48_IDE";
    }
    void writersOnMutatedTemplates()
    {
        QFETCH(int, writer);
        QFETCH(QString, folder);
        const bool inRoot = folder == "Makefile" || folder == "CMake";
        // The seed differs by writer, so each row gets its own series of cases.
        PropertyRun run(0x5EED0C7u + quint32(writer), 60);
        const QString shipped = ProjectBuildHarness::ShippedTemplates() + "/" + folder;
        QStringList files;
        // Without the Hidden flag, dot files in the templates would be left out of the copy.
        QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(shipped).relativeFilePath(it.next());
        for (int c = 0; c < run.cases(); ++c) {
            // A new folder for each case, removed at the end of the loop body, so no case sees
            // another's output.
            QTemporaryDir dir;
            const QString target = inRoot ? dir.path() : dir.filePath("project/" + folder);
            // One file per case is damaged; the others are copied as shipped.
            const QString victim = files.at(run.below(files.size()));
            QString mutated;
            for (const QString &file : files) {
                QString text = ReadText(shipped + "/" + file);
                if (file == victim)
                    text = mutated = Mutated(run, text);
                QVERIFY(WriteText(target + "/" + file, text));
            }
            ProjectModel m = ProjectBuildHarness::ChipModel(target);
            m.projectFolder = dir.path();
            m.linkerName = "VN48C536ExG_FLASH.ld";
            m.freshProject = true;
            m.includePathsToAdd = QStringList{"../../middlewares/usb_drivers/inc"};
            m.projectFileGroups = {{"user", {{"fb_usart.c", "..\\src\\fb_usart.c"}}},
                                   {"middlewares/freertos", {{"tasks.c", "..\\..\\middlewares\\freertos\\source\\tasks.c"}}}};
            QStringList diagnostics;
            const bool written = CreateToolchainWriter(ToolchainWriterKind(writer))->Write(m, &diagnostics);
            const QString where = run.where(c, victim + ": " + mutated);
            if (!written) {
                PROPERTY_CHECK(!diagnostics.isEmpty(), "no reason given, " + where);
                // Compares with the damaged text, so it counts on the Makefile being the file
                // picked.
                if (folder == "Makefile")
                    PROPERTY_CHECK(ReadText(target + "/Makefile") == mutated, "Makefile changed, " + where);
                continue;
            }
            // From here the project is treated as an existing one. The snapshot follows this
            // second write, so differences between the fresh write and the second are accepted;
            // only the third must change nothing.
            m.freshProject = false;
            if (!CreateToolchainWriter(ToolchainWriterKind(writer))->Write(m, nullptr))
                QFAIL(qPrintable("a written project failed the next run, " + where));
            const QMap<QString, QByteArray> once = ProjectBuildHarness::Snapshot(dir.path());
            CreateToolchainWriter(ToolchainWriterKind(writer))->Write(m, nullptr);
            PROPERTY_CHECK(ProjectBuildHarness::Snapshot(dir.path()) == once, "a further run changed the project, " + where);
        }
    }
};

FORGE_TEST_CLASS(TestProjectWriterFuzz)
#include "tst_ProjectWriterFuzz.moc"
