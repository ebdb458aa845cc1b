// A file a run holds in memory (main.c while the later steps edit it) reads and writes as the file on
// the disk would: the same text read back after each write and the same bytes at the end. So does a
// file of a scratch folder (the code view's), written in place instead of through a save file.
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The steps of a run on one file: a generated write, an edit in place, a plain write, each followed
// by a read; the texts read, in order.
QStringList runSteps(const QString &path, const QString &first, const QString &added, const QString &last)
{
    QStringList read;
    QString text;
    WriteGeneratedFile(path, first, true);
    read << (ReadLatin1File(path, &text) ? text : QString("<none>"));
    UpdateFileInPlace(path, [&](QString &t) {
        t += added;
        return true;
    });
    read << (ReadLatin1File(path, &text) ? text : QString("<none>"));
    WriteLatin1File(path, last);
    read << (ReadLatin1File(path, &text) ? text : QString("<none>"));
    return read;
}

} // namespace

class TestHeldFiles : public QObject
{
    Q_OBJECT

private slots:
    void heldFileReadsAsTheDiskWould_data()
    {
        QTest::addColumn<QByteArray>("onDisk");   // before the run; empty: no file
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("last");
        const QString region = "/* add user code begin 1 */\nmine();\n/* add user code end 1 */\n";
        QTest::newRow("new file") << QByteArray() << "int a;\n" << "int b;\n" << "int c;\n";
        QTest::newRow("Latin-1 letters") << QByteArray("x\n") << QString::fromUtf8("/* é */\n") << "ü\n"
                                         << QString::fromUtf8("ß\n");
        QTest::newRow("beyond Latin-1 becomes ?") << QByteArray() << QString::fromUtf8("/* € */\n")
                                                  << QString::fromUtf8("/* 中 */\n") << QString::fromUtf8("€\n");
        QTest::newRow("CRLF file keeps its line ends")
            << QByteArray("/* add user code begin 1 */\r\nold();\r\n/* add user code end 1 */\r\n") << region
            << "int b;\n" << region;
    }
    void heldFileReadsAsTheDiskWould()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, first);
        QFETCH(QString, added);
        QFETCH(QString, last);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString plain = dir.filePath("plain.c");
        const QString held = dir.filePath("held.c");
        const QString scratch = dir.filePath("scratch.c");
        const QString scratchHeld = dir.filePath("scratch-held.c");
        for (const QString &path : {plain, held, scratch, scratchHeld}) {
            if (onDisk.isEmpty())
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(onDisk) == onDisk.size());
        }
        const QStringList readPlain = runSteps(plain, first, added, last);
        HoldFile(held);
        const QStringList readHeld = runSteps(held, first, added, last);
        // Nothing reaches the disk before the hold ends.
        QCOMPARE(bytesOf(held), onDisk);
        QVERIFY(ReleaseHeldFile(held));
        QCOMPARE(readHeld, readPlain);
        QCOMPARE(bytesOf(held), bytesOf(plain));

        {
            const ScratchWrites writes(true);
            QCOMPARE(runSteps(scratch, first, added, last), readPlain);
            HoldFile(scratchHeld);
            QCOMPARE(runSteps(scratchHeld, first, added, last), readPlain);
            QVERIFY(ReleaseHeldFile(scratchHeld));
        }
        QCOMPARE(bytesOf(scratch), bytesOf(plain));
        QCOMPARE(bytesOf(scratchHeld), bytesOf(plain));
    }

    // A held generated file takes the user's code once, when the hold ends: the steps between edit
    // the generated text alone (however much code the user wrote), and the file comes out as the
    // merge-first way wrote it, except that code of a region a later step removes is no longer lost
    // without a word but goes to the side file.
    void userCodeJoinsAHeldFileWhenReleased_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("generated");
        QTest::addColumn<bool>("sameAsMergedFirst");
        QTest::addColumn<QStringList>("dropped");
        const QString regions = "int a;\n/* add user code begin 1 */\n/* add user code end 1 */\nSTEP\n";
        const QString gone = "[#gone]\n/* add user code begin 2 */\n/* add user code end 2 */\n[/#gone]\n";
        QTest::newRow("LF file")
            << QByteArray("int a;\n/* add user code begin 1 */\nmine();\n/* add user code end 1 */\n") << regions
            << true << QStringList();
        QTest::newRow("CRLF file")
            << QByteArray("int a;\r\n/* add user code begin 1 */\r\nmine();\r\n/* add user code end 1 */\r\nold\r\n")
            << regions << true << QStringList();
        QTest::newRow("no file yet") << QByteArray() << regions << true << QStringList();
        QTest::newRow("region a later step removes")
            << QByteArray("/* add user code begin 2 */\nmine();\n/* add user code end 2 */\n") << gone + regions
            << false << QStringList{"held.c: 2"};
    }
    void userCodeJoinsAHeldFileWhenReleased()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, generated);
        QFETCH(bool, sameAsMergedFirst);
        QFETCH(QStringList, dropped);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString plain = dir.filePath("plain.c");
        const QString held = dir.filePath("held.c");
        for (const QString &path : {plain, held}) {
            QFile f(path);
            if (!onDisk.isEmpty())
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(onDisk) == onDisk.size());
        }
        bool userCodeSeen = false;
        const auto step = [&](QString &text) {
            userCodeSeen = userCodeSeen || text.contains("mine();");
            text.replace("STEP\n", "step();\n");
            const int from = text.indexOf("[#gone]");
            if (from >= 0)
                text.remove(from, text.indexOf("[/#gone]\n") + 9 - from);
            return true;
        };
        QVERIFY(WriteGeneratedFile(plain, generated, true));
        QVERIFY(UpdateFileInPlace(plain, step));
        userCodeSeen = false;
        HoldFile(held);
        QVERIFY(WriteHeldGeneratedFile(held, generated, true));
        QVERIFY(UpdateFileInPlace(held, step));
        QVERIFY(!userCodeSeen);
        QList<DroppedUserCode> lost;
        QVERIFY(ReleaseHeldFile(held, &lost));
        QCOMPARE(DroppedRegionNames(lost), dropped);
        QCOMPARE(QFile::exists(UserCodeSideFilePath(held)), !dropped.isEmpty());
        if (sameAsMergedFirst)
            QCOMPARE(bytesOf(held), bytesOf(plain));
        QVERIFY(bytesOf(held).contains("step();"));
        if (onDisk.contains("begin 1"))
            QVERIFY(bytesOf(held).contains("mine();"));
    }

    // In a scratch folder as through a save file: a file that cannot be made is a failed write.
    void scratchWriteFailsWhereASaveFileWould()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath("no-such-folder/a.c");
        QVERIFY(!WriteGeneratedFile(missing, "int a;\n", true));
        {
            const ScratchWrites writes(true);
            QVERIFY(!WriteGeneratedFile(missing, "int a;\n", true));
            QVERIFY(!WriteLatin1File(missing, "int a;\n"));
            HoldFile(missing);
            QVERIFY(WriteLatin1File(missing, "int a;\n"));
            QVERIFY(!ReleaseHeldFile(missing));
        }
        QVERIFY(!QFile::exists(missing));
    }
};

FORGE_TEST_CLASS(TestHeldFiles)
#include "tst_HeldFiles.moc"
