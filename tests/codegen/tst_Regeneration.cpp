// A regeneration into a project the generator wrote before touches only what changed: with the same
// design nothing is written (every file keeps its bytes, its inode and its time, user code
// included); with one setting changed only the files whose bytes change are written, and the folder
// then holds what a first generation of the changed design writes.
#include "ShippedRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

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
