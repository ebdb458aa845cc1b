// A regeneration into a project the generator wrote before touches only what changed: with the same
// design nothing is written (every file keeps its bytes, its inode and its time, user code
// included); with one setting changed only the files whose bytes change are written, and the folder
// then holds what a first generation of the changed design writes.
#include "ShippedRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "text/UserCodeMerge.h"

#include <QDateTime>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using ShippedRun::Design;

// Every page on with FreeRTOS, as the big design of the family lint has it.
void BigDesign(Design &d)
{
    d.EnsureRtosPage();
    d.AllOn();
}

struct FileState {
    QByteArray bytes;
    QDateTime time;
    quint64 inode = 0;
    bool operator==(const FileState &o) const { return bytes == o.bytes && time == o.time && inode == o.inode; }
};

// Each file below root with its bytes, time and inode; the times are set a day back first, so a
// rewrite within the same clock tick still shows.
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
        FileState s;
        if (f.open(QIODevice::ReadOnly))
            s.bytes = f.readAll();
        s.time = QFileInfo(path).lastModified();
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            s.inode = st.st_ino;
        states.insert(QDir(root).relativeFilePath(path), s);
    }
    return states;
}

struct Regeneration {
    bool ok = false;
    QStringList written;
};

Regeneration Generate(const QString &out, const ShippedRun::Recipe &recipe, bool keepUserCode = true)
{
    Regeneration r;
    Design design;
    if (!design.Load("VN48C539", "VN48C539VGT7"))
        return r;
    recipe(design);
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    design.Fill(*generator);
    generator->SetKeepUserCode(keepUserCode);
    r.ok = generator->Generate(out);
    r.written = generator->WrittenFiles();
    return r;
}

} // namespace

class TestRegeneration : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void sameDesignWritesNothing()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const Regeneration first = Generate(out.path(), BigDesign);
        QVERIFY(first.ok);
        QVERIFY(first.written.contains("src/main.c"));
        // The user's code in main.c stays where it is, and so does the file.
        const QString main = out.filePath("src/main.c");
        QString text;
        QVERIFY(ReadLatin1File(main, &text));
        QVERIFY(text.contains("/* add user code begin 1 */\n"));
        text.replace("/* add user code begin 1 */\n", "/* add user code begin 1 */\n  mine();\n");
        QVERIFY(WriteLatin1File(main, text));

        const QMap<QString, FileState> before = StatesBelow(out.path(), true);
        const Regeneration second = Generate(out.path(), BigDesign);
        QVERIFY(second.ok);
        QCOMPARE(second.written, QStringList());
        const QMap<QString, FileState> after = StatesBelow(out.path(), false);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // A project the user wrote code into: a helper after main(), variables and prototypes before it,
    // a line after the generated calls of USART1_IRQHandler, and a line in every other region of
    // main.c and the interrupt source. Generated again, every line stands in its region and no code
    // goes to a side file.
    void userCodeOfMainAndInterruptsStaysInItsRegions_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536ECBT7" << "vn48c536e_539";
        QTest::newRow("D240") << "VN48D240" << "VN48D240CBT7" << "vn48d240_244";
        QTest::newRow("C570") << "VN48C570" << "VN48C570VET7" << "vn48c570";
    }
    void userCodeOfMainAndInterruptsStaysInItsRegions()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, prefix);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const auto design = [](Design &d) { d.AllOn(); };
        const auto run = [&]() { return ShippedRun::Generate(out.path(), series, device, design); };
        QVERIFY(run().ok);

        // The user's lines, by file and region; the named ones as a user writes them.
        QMap<QString, QMap<QString, QString>> written;
        const QMap<QString, QString> named = {
            {"private variables", "static volatile uint32_t ticks_seen = 0;\n"},
            {"function prototypes", "static uint32_t helper_twice(uint32_t value);\n"},
            {"4", "static uint32_t helper_twice(uint32_t value)\n{\n  return 2 * value;\n}\n"},
            {"USART1_IRQ 1", "  ticks_seen = helper_twice(ticks_seen);\n"},
        };
        for (const QString &file : {QString("src/main.c"), "src/" + prefix + "_int.c"}) {
            QString text;
            QVERIFY(ReadLatin1File(out.filePath(file), &text));
            const QStringList names = UserCodeRegionNames(text);
            for (const QString &name : {"private variables", "4"})
                QVERIFY2(!file.endsWith("main.c") || names.contains(name), qPrintable(file + ": " + name));
            QVERIFY2(file.endsWith("main.c") || names.contains("USART1_IRQ 1"), qPrintable(file));
            for (const QString &name : names) {
                const QString code = named.value(name, "/* mine in " + name + " */\n");
                const QString begin = "/* add user code begin " + name + " */\n";
                const int at = text.indexOf(begin);
                QVERIFY(at >= 0);
                text.insert(at + begin.size(), code);
                written[file][name] = code;
            }
            QVERIFY(WriteLatin1File(out.filePath(file), text));
        }

        QVERIFY(run().ok);
        for (auto file = written.constBegin(); file != written.constEnd(); ++file) {
            QString text;
            QVERIFY(ReadLatin1File(out.filePath(file.key()), &text));
            QVERIFY2(!QFile::exists(UserCodeSideFilePath(out.filePath(file.key()))), qPrintable(file.key()));
            for (auto region = file.value().constBegin(); region != file.value().constEnd(); ++region) {
                const QString begin = "/* add user code begin " + region.key() + " */\n";
                const QString end = "/* add user code end " + region.key() + " */";
                const int from = text.indexOf(begin);
                QVERIFY2(from >= 0, qPrintable(file.key() + ": " + region.key()));
                const int to = text.indexOf(end, from);
                const QString inside = text.mid(from + begin.size(), to - from - begin.size());
                QVERIFY2(inside.startsWith(region.value()), qPrintable(file.key() + ": " + region.key() + ": " + inside));
            }
        }
        // The helper after main() follows main's closing brace; the handler's line its generated calls.
        QString main;
        QVERIFY(ReadLatin1File(out.filePath("src/main.c"), &main));
        QVERIFY(main.indexOf("static uint32_t helper_twice(uint32_t value)\n{") > main.indexOf("int main(void)"));
    }

    // Markers the user crossed or nested after region 0 of main.c, named as regions in main(): those
    // regions keep their code, and each line of the malformed pairs stands once in the side file.
    void malformedMarkersTakeNoPlaceInMain_data()
    {
        QTest::addColumn<QString>("written");   // after region 0
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("a crossed 2/3 pair")
            << "/* add user code begin 2 */\n  two_a();\n/* add user code begin 3 */\n  cross_b();\n"
               "/* add user code end 2 */\n  cross_c();\n/* add user code end 3 */\n"
            << QStringList({"\"2\" (other user code markers stand inside it, so neither it nor a region inside it "
                            "was carried)",
                            "\"3\" (its markers cross those of region 2)"});
    }
    void malformedMarkersTakeNoPlaceInMain()
    {
        QFETCH(QString, written);
        QFETCH(QStringList, reasons);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const auto design = [](Design &) {};
        QVERIFY(Generate(out.path(), design).ok);
        const QString main = out.filePath("src/main.c");
        QString text;
        QVERIFY(ReadLatin1File(main, &text));
        const QString zero = "/* add user code end 0 */\n";
        const QString two = "  /* add user code begin 2 */\n\n";
        const QString three = "    /* add user code begin 3 */\n\n";
        QVERIFY(text.count(zero) == 1 && text.count(two) == 1 && text.count(three) == 1);
        const int mainAt = text.indexOf("int main(void)");
        QVERIFY(text.indexOf(zero) < mainAt && mainAt < text.indexOf(two));
        text.replace(two, "  /* add user code begin 2 */\n  two_real();\n");
        text.replace(three, "    /* add user code begin 3 */\n    three_real();\n");
        text.insert(text.indexOf(zero) + zero.size(), written);
        QVERIFY(WriteLatin1File(main, text));

        QVERIFY(Generate(out.path(), design).ok);
        QString merged;
        QVERIFY(ReadLatin1File(main, &merged));
        QString side;
        QVERIFY(ReadLatin1File(UserCodeSideFilePath(main), &side));
        const QString body = merged.mid(merged.indexOf("int main(void)"));
        QVERIFY2(body.contains("  /* add user code begin 2 */\n  two_real();\n  /* add user code end 2 */\n"),
                 qPrintable(body));
        QVERIFY2(body.contains("    /* add user code begin 3 */\n    three_real();\n"), qPrintable(body));
        for (const QString &reason : reasons)
            QVERIFY2(side.contains("/* ---- user code " + reason + ", as it stood: ---- */\n"), qPrintable(side));
        QCOMPARE(side.count("/* ---- user code \""), reasons.size());
        for (const QString &line : written.split('\n')) {
            if (!line.isEmpty() && !line.contains("add user code"))
                QVERIFY2(side.count(line + '\n') == 1 && !merged.contains(line), qPrintable(line));
        }
    }

    void oneSettingWritesOnlyTheFilesItChanges()
    {
        QTemporaryDir out;
        QTemporaryDir fresh;
        QVERIFY(out.isValid() && fresh.isValid());
        QVERIFY(Generate(out.path(), BigDesign).ok);
        const auto changed = [](Design &d) {
            BigDesign(d);
            d.SetParam("USART1", "BaudRate", "9600");
        };
        const QMap<QString, FileState> before = StatesBelow(out.path(), true);
        const Regeneration second = Generate(out.path(), changed);
        QVERIFY(second.ok);
        QVERIFY(!second.written.isEmpty());
        QVERIFY(Generate(fresh.path(), changed).ok);
        const QMap<QString, FileState> after = StatesBelow(out.path(), false);
        const QMap<QString, QByteArray> expected = Fixtures::FilesBelow(fresh.path());
        QCOMPARE(after.keys(), expected.keys());
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            QCOMPARE(it.value().bytes, expected.value(it.key()));
            const bool rewritten = second.written.contains(it.key());
            // Written exactly where the bytes changed.
            QVERIFY2(rewritten == (before.value(it.key()).bytes != it.value().bytes), qPrintable(it.key()));
            QVERIFY2(rewritten || it.value() == before.value(it.key()), qPrintable(it.key()));
        }
    }
};

FORGE_TEST_CLASS(TestRegeneration)
#include "tst_Regeneration.moc"
