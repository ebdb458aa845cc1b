// A file a run holds in memory (main.c while the later steps edit it) reads and writes as the file on
// the disk would: the same text read back after each write and the same bytes at the end. So does a
// file of a scratch folder (the code view's), written in place instead of through a save file, and a
// file a run keeps until it commits.
#include "ChildProcess.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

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

    // A file of megabytes (user code in main.c) is decoded into a block of its own: it reads as its
    // bytes, every Latin-1 letter included, and held and released unchanged it is left as it was.
    void aFileOfMegabytesReadsAsItsBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QByteArray bytes;
        QByteArray line;
        for (int c = 32; c < 256; ++c)
            line += char(c);
        line += '\n';
        while (bytes.size() < (9 << 20))
            bytes += line;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QString text;
        QVERIFY(ReadLatin1File(path, &text));
        QVERIFY(text == QString::fromLatin1(bytes));
        const QDateTime dayBack = QDateTime::currentDateTime().addDays(-1);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(dayBack, QFileDevice::FileModificationTime));
        f.close();
        {
            RunWrites run;
            HoldFile(path);
            QVERIFY(WriteHeldGeneratedFile(path, text, true));
            QVERIFY(ReleaseHeldFile(path));
            QVERIFY(run.Commit());
            QVERIFY(run.Written().isEmpty());
        }
        QVERIFY(bytesOf(path) == bytes);
        QCOMPARE(QFileInfo(path).lastModified(), dayBack);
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

    // A run keeps what it writes until it commits, and reads it back from there; the commit writes
    // each file once, and only where its bytes changed: an unchanged file keeps its bytes, its inode
    // and its time, a changed one is replaced through a save file (a handle opened before still
    // reads the old bytes), a new one is made. A side file of the user's code reaches the disk at
    // once. Nothing else is left in the folder.
    void aRunWritesOnlyWhatChangedOnceAtItsEnd()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString same = dir.filePath("same.c");
        const QString changed = dir.filePath("changed.c");
        const QString made = dir.filePath("made.c");
        QVERIFY(WriteLatin1File(same, "int same;\n"));
        QVERIFY(WriteLatin1File(changed, "int old;\n"));
        {
            QFile aged(same);
            QVERIFY(aged.open(QIODevice::ReadWrite));
            QVERIFY(aged.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        const QFileInfo sameBefore(same);
        QFile oldHandle(changed);
        QVERIFY(oldHandle.open(QIODevice::ReadOnly));
        QStringList written;
        {
            RunWrites run;
            QVERIFY(WriteGeneratedFile(made, "int a;\n", true));
            QVERIFY(UpdateFileInPlace(made, [](QString &t) {
                t += "int b;\n";
                return true;
            }));
            // The same file's bytes written on the way, and again at the end.
            QVERIFY(WriteLatin1File(same, "int other;\n"));
            QVERIFY(WriteGeneratedFile(same, "int same;\n", true));
            QVERIFY(WriteLatin1File(changed, "int new;\n"));
            QString text;
            QVERIFY(ReadLatin1File(made, &text));
            QCOMPARE(text, QString("int a;\nint b;\n"));
            QVERIFY(!QFile::exists(made));
            QCOMPARE(bytesOf(changed), QByteArray("int old;\n"));
            DroppedUserCode mine;
            mine.name = "1";
            mine.text = "mine();\n";
            QVERIFY(WriteUserCodeSideFile(made, {mine}));
            QVERIFY(bytesOf(UserCodeSideFilePath(made)).contains("mine();"));
            QVERIFY(run.Commit());
            written = run.Written();
        }
        QCOMPARE(written, QStringList({made, changed}));
        QCOMPARE(bytesOf(made), QByteArray("int a;\nint b;\n"));
        QCOMPARE(bytesOf(changed), QByteArray("int new;\n"));
        QCOMPARE(oldHandle.readAll(), QByteArray("int old;\n"));
        const QFileInfo sameAfter(same);
        QCOMPARE(sameAfter.lastModified(), sameBefore.lastModified());
        QCOMPARE(bytesOf(same), QByteArray("int same;\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"changed.c", "made.c", QFileInfo(UserCodeSideFilePath(made)).fileName(), "same.c"}));
    }

    // A run's commit that the disk cuts short (a file size limit here) fails naming the file and
    // leaves no half file: a new file is not left, a file there before keeps its old bytes; a
    // write-protected file fails at the write, as outside a run.
    void aRunsCommitCutShortFails()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        static QString folder;
        folder = dir.path();
        QVERIFY(WriteLatin1File(folder + "/old.c", "int old;\n"));
        QVERIFY(WriteLatin1File(folder + "/locked.c", "int locked;\n"));
        QVERIFY(QFile::setPermissions(folder + "/locked.c", QFileDevice::ReadOwner));
        const int failed = InChild([]() -> int {
            if (!LimitFileSize(4096))
                return 1;
            const QString big(10000, QLatin1Char('x'));
            {
                RunWrites run;
                if (geteuid() != 0 && WriteLatin1File(folder + "/locked.c", "int a;\n"))
                    return 2;
                if (!WriteLatin1File(folder + "/made.c", big))
                    return 3;
                QString failedPath;
                if (run.Commit(&failedPath) || failedPath != folder + "/made.c" || QFile::exists(folder + "/made.c"))
                    return 4;
            }
            {
                RunWrites run;
                if (!WriteLatin1File(folder + "/old.c", big) || run.Commit())
                    return 5;
            }
            return bytesOf(folder + "/old.c") == "int old;\n" ? 0 : 6;
        });
        QCOMPARE(failed, 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"locked.c", "old.c"}));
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
