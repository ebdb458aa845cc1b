// A file a run holds in memory (main.c while the later steps edit it) reads and writes as the file on
// the disk would: the same text read back after each write and the same bytes at the end.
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
        for (const QString &path : {plain, held}) {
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
    }
};

FORGE_TEST_CLASS(TestHeldFiles)
#include "tst_HeldFiles.moc"
