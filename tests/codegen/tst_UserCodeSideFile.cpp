#include "TestRegistry.h"
#include "UserCodeFixtures.h"
#include "codegen/TemplateFiles.h"
#include "text/UserCodeMerge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

static const auto &region = UserCodeRegion;

class TestUserCodeSideFile : public QObject
{
    Q_OBJECT
private slots:
    void sideFileText()
    {
        const QList<DroppedUserCode> dropped = {
            {"main.c", "2", "\n  keep_me();\n", DroppedUserCode::NoEndMarker},
            {"main.c", "0", "\n  x = $1; /* \\1 */", DroppedUserCode::NoBeginMarker},
            {"main.c", "private includes", "\n#include \"board.h\"\n", DroppedUserCode::NoPlace}};
        QCOMPARE(UserCodeSideFileText(dropped),
                 QString("/* ---- user code \"2\" (its end marker is missing), as it stood: ---- */\n"
                         "\n  keep_me();\n"
                         "/* ---- end of user code \"2\" ---- */\n\n"
                         "/* ---- user code \"0\" (its begin marker is missing), as it stood: ---- */\n"
                         "\n  x = $1; /* \\1 */\n"
                         "/* ---- end of user code \"0\" ---- */\n\n"
                         "/* ---- user code \"private includes\" (the new file has no region of this name), as it "
                         "stood: ---- */\n"
                         "\n#include \"board.h\"\n"
                         "/* ---- end of user code \"private includes\" ---- */\n\n"));
        QCOMPARE(UserCodeSideFilePath("/p/src/main.c"), QString("/p/src/main.c.usercode"));
        QCOMPARE(DroppedRegionNames(dropped), QStringList({"main.c: 2", "main.c: 0", "main.c: private includes"}));
    }

    void regenerationKeepsUserCodeByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        const QString tmpl = "#include \"main.h\"\n" + region("private includes", "\n") + region("0", "\n")
                             + "int main(void)\n{\n}\n";
        QVERIFY(WriteGeneratedFile(path, tmpl, true));
        QString mine = ReadText(path);
        mine.replace(region("private includes", "\n"), region("private includes", "#include \"board.h\"\n"));
        mine.replace(region("0", "\n"), region("0", QString::fromLatin1("x = $1; /* \\1 */\t\xb0\n")));
        QVERIFY(WriteLatin1File(path, mine));
        // Latin-1 text is the file's bytes one for one.
        const QString before = ReadText(path);

        QStringList dropped;
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), before);
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), before);
        QVERIFY(dropped.isEmpty());
        QVERIFY(!QFile::exists(path + ".usercode"));
    }

    // A file the user saved with CRLF line ends keeps them through a regeneration and the edits in
    // place that follow it; a region pasted with CRLF into an LF file comes back byte for byte.
    void lineEndsAsTheUserSavedThem_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray crLfFile = "#include \"main.h\"\r\n/* add user code begin 0 */\r\n  x = 1;\r\n"
                                    "/* add user code end 0 */\r\nint main(void)\r\n{\r\n}\r\n";
        QTest::newRow("CRLF file") << crLfFile
                                   << QByteArray("#include \"main.h\"\r\n/* add user code begin 0 */\r\n  x = 1;\r\n"
                                                 "/* add user code end 0 */\r\nint main(void)\r\n{\r\n  run();\r\n}\r\n");
        const QByteArray mixed = "#include \"main.h\"\n/* add user code begin 0 */\r\n  x = 1;\r\n  y = 2;\n"
                                 "/* add user code end 0 */\nint main(void)\n{\n}\n";
        QTest::newRow("CRLF region in an LF file")
            << mixed
            << QByteArray("#include \"main.h\"\n/* add user code begin 0 */\r\n  x = 1;\r\n  y = 2;\n"
                          "/* add user code end 0 */\nint main(void)\n{\n  run();\n}\n");
    }
    void lineEndsAsTheUserSavedThem()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        const QString tmpl = "#include \"main.h\"\n" + region("0", "\n") + "int main(void)\n{\n}\n";
        for (int run = 0; run < 2; ++run) {
            QVERIFY(WriteGeneratedFile(path, tmpl, true));
            QVERIFY(UpdateFileInPlace(path, [](QString &text) {
                return !text.contains('\r') && text.replace("{\n}", "{\n  run();\n}").contains("run();");
            }));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), expected);
            file.close();
        }
        QVERIFY(!QFile::exists(path + ".usercode"));
    }

    void lostEndMarkerGoesToTheSideFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        const QString old = region("1", "  one();\n") + "/* add user code begin 2 */\n  keep_me();\n"
                            + "generated();\n" + region("3", "  three();\n");
        QVERIFY(WriteLatin1File(path, old));
        const QString tmpl = region("1", "\n") + region("2", "\n") + "generated();\n" + region("3", "\n");
        QList<DroppedUserCode> dropped;
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), region("1", "  one();\n") + region("2", "\n") + "generated();\n"
                                 + region("3", "  three();\n"));
        const DroppedUserCode lost{"main.c", "2", "\n  keep_me();\ngenerated();\n", DroppedUserCode::NoEndMarker};
        QCOMPARE(dropped, QList<DroppedUserCode>({lost}));
        QCOMPARE(ReadText(path + ".usercode"), UserCodeSideFileText({lost}));
    }

    void sideFileKeepsWhatItHeld()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteLatin1File(path, region("a", "  first();\n")));
        QVERIFY(WriteGeneratedFile(path, region("b", "\n"), true));
        QVERIFY(WriteLatin1File(path, region("b", "  second();\n")));
        QVERIFY(WriteGeneratedFile(path, region("c", "\n"), true));
        const QString side = ReadText(path + ".usercode");
        QVERIFY(side.contains("\n  first();\n") && side.contains("\n  second();\n"));
        QVERIFY(side.indexOf("first") < side.indexOf("second"));

        // The same code dropped again is not written twice.
        QVERIFY(WriteLatin1File(path, region("b", "  second();\n")));
        QVERIFY(WriteGeneratedFile(path, region("c", "\n"), true));
        QCOMPARE(ReadText(path + ".usercode"), side);
    }

    void unwritableSideFileLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteLatin1File(path, region("a", "  mine();\n")));
        const QString before = ReadText(path);
        QVERIFY(QDir(dir.path()).mkdir("main.c.usercode"));
        QStringList dropped;
        QVERIFY(!WriteGeneratedFile(path, region("b", "\n"), true, &dropped));
        QCOMPARE(ReadText(path), before);
        QVERIFY(dropped.isEmpty());
        // Nothing to put aside: the side file is not needed.
        QVERIFY(WriteGeneratedFile(path, region("a", "\n"), true));
        QCOMPARE(ReadText(path), region("a", "  mine();\n"));
    }

    void nothingDroppedWritesNoSideFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteUserCodeSideFile(path, {}));
        QVERIFY(!QFile::exists(path + ".usercode"));
        // Empty regions with no place are not worth a side file.
        QVERIFY(WriteLatin1File(path, region("a", "\n  \n")));
        QVERIFY(WriteGeneratedFile(path, region("b", "\n"), true));
        QVERIFY(!QFile::exists(path + ".usercode"));
    }
};

FORGE_TEST_CLASS(TestUserCodeSideFile)
#include "tst_UserCodeSideFile.moc"
