/*
 * Regenerates C files in temporary directories and checks where the user's code ends up: back in
 * its region of the new text, or in a ".usercode" file beside it. A typical test writes an old
 * file, calls WriteGeneratedFile with a template whose regions are empty, then reads the results
 * back and looks at the list of dropped pieces. Texts are compared exactly, line ends included,
 * because one lost or added character is a change to the user's code. Several tests regenerate
 * twice: the output of one run is the input of the next and has to stay stable.
 */
#include "TestRegistry.h"
#include "UserCodeFixtures.h"
#include "codegen/TemplateFiles.h"
#include "text/UserCodeMerge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Fixtures;

// Short name for the fixture that puts a body between its markers: region("y", "  b();\n") gives
// the begin line of y, the line b(); and the end line of y. Templates use the body "\n" for an
// empty region.
static const auto &region = UserCodeRegion;

class TestUserCodeSideFile : public QObject
{
    Q_OBJECT
private slots:
    void sideFileText()
    {
        // One piece for each of five reasons. The second has no newline at its end and holds $1
        // and \1, which a regular expression replacement would expand instead of copying. The name
        // 0 occurs twice, with different reasons.
        const QList<DroppedUserCode> dropped = {
            {"main.c", "2", "\n  keep_me();\n", DroppedUserCode::NoEndMarker},
            {"main.c", "0", "\n  x = $1; /* \\1 */", DroppedUserCode::NoBeginMarker},
            {"main.c", "private includes", "\n#include \"board.h\"\n", DroppedUserCode::NoPlace},
            {"main.c", "x", "\n  a();\n" + region("y", "  b();\n"), DroppedUserCode::MarkersInside},
            {"main.c", "0", "\n  second();\n", DroppedUserCode::PlacesTaken}};
        // Each piece starts with its own newline, which gives the empty line under its heading.
        // The second piece ends without one, so a newline is added before the closing comment; the
        // others get no extra one.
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
                         "/* ---- end of user code \"private includes\" ---- */\n\n"
                         "/* ---- user code \"x\" (other user code markers stand inside it, so neither it nor a "
                         "region inside it was carried), as it stood: ---- */\n"
                         "\n  a();\n/* add user code begin y */\n  b();\n/* add user code end y */\n"
                         "/* ---- end of user code \"x\" ---- */\n\n"
                         "/* ---- user code \"0\" (the new file has fewer regions of this name, and the ones "
                         "before it took them), as it stood: ---- */\n"
                         "\n  second();\n"
                         "/* ---- end of user code \"0\" ---- */\n\n"));
        QCOMPARE(UserCodeSideFilePath("/p/src/main.c"), QString("/p/src/main.c.usercode"));
        // Five pieces give four names, because "main.c: 0" is listed once though two pieces have
        // it. DroppedUserCodeLines below gives five lines, since those two differ in their reason.
        QCOMPARE(DroppedRegionNames(dropped),
                 QStringList({"main.c: 2", "main.c: 0", "main.c: private includes", "main.c: x"}));
        // The message names each piece with what happened to it.
        QCOMPARE(DroppedUserCodeLines(dropped),
                 QStringList({"main.c: 2 (its end marker is missing)", "main.c: 0 (its begin marker is missing)",
                              "main.c: private includes (the new file has no region of this name)",
                              "main.c: x (other user code markers stand inside it, so neither it nor a region "
                              "inside it was carried)",
                              "main.c: 0 (the new file has fewer regions of this name, and the ones before it took "
                              "them)"}));
    }

    void regenerationKeepsUserCodeByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        const QString tmpl = "#include \"main.h\"\n" + region("private includes", "\n") + region("0", "\n")
                             + "int main(void)\n{\n}\n";
        QVERIFY(WriteGeneratedFile(path, tmpl, true));
        QString mine = ReadText(path);
        // Whole regions are replaced, markers included, because the body "\n" alone would match
        // every line end of the file.
        mine.replace(region("private includes", "\n"), region("private includes", "#include \"board.h\"\n"));
        // fromLatin1 turns \xb0 into the single character U+00B0. Plain conversion of a char
        // literal to QString reads UTF-8, where a lone B0 byte is invalid, so the character would
        // be lost before the test began.
        mine.replace(region("0", "\n"), region("0", QString::fromLatin1("x = $1; /* \\1 */\t\xb0\n")));
        QVERIFY(WriteLatin1File(path, mine));
        // Latin-1 text is the file's bytes one for one.
        const QString before = ReadText(path);

        QStringList dropped;
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), before);
        // This run starts from the output of the one before, so a line end gained or lost per run
        // would show here.
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), before);
        QVERIFY(dropped.isEmpty());
        QVERIFY(!QFile::exists(path + ".usercode"));
    }

    // A file the user saved with CRLF line ends keeps them through a regeneration and the edits in
    // place that follow it; a region pasted with CRLF into an LF file comes back byte for byte.
    void lineEndsAsTheUserSavedThem_data()
    {
        // The columns hold bytes and not QString, so each \r is compared as it stands on disk.
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray crLfFile = "#include \"main.h\"\r\n/* add user code begin 0 */\r\n  x = 1;\r\n"
                                    "/* add user code end 0 */\r\nint main(void)\r\n{\r\n}\r\n";
        // The expected file has one line more than the saved one: the edit below inserts run();
        // with LF, and it has to reach the disk with CRLF like its neighbours.
        QTest::newRow("CRLF file") << crLfFile
                                   << QByteArray("#include \"main.h\"\r\n/* add user code begin 0 */\r\n  x = 1;\r\n"
                                                 "/* add user code end 0 */\r\nint main(void)\r\n{\r\n  run();\r\n}\r\n");
        // Two of the eight lines end in CRLF: the begin marker's and x = 1;. Only these two come
        // back with CRLF, while y = 2; and the inserted run(); have LF, so one line end for the
        // whole file would not pass.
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
        // Opened without QIODevice::Text, which on Windows would turn \n into \r\n and change the
        // bytes under test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        const QString tmpl = "#include \"main.h\"\n" + region("0", "\n") + "int main(void)\n{\n}\n";
        // Code outside the regions comes from the template, so regenerating removes run(); and the
        // edit puts it back. Both runs must therefore end with the same bytes.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(WriteGeneratedFile(path, tmpl, true));
            // The callback has to see LF only, even for the mixed file, and gives false if a \r
            // gets through. This lets it match "{\n}" in a CRLF file; the saved line ends must be
            // back once the file is written.
            QVERIFY(UpdateFileInPlace(path, [](QString &text) {
                return !text.contains('\r') && text.replace("{\n}", "{\n  run();\n}").contains("run();");
            }));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), expected);
            // The same QFile is opened again in the next run, and opening one that is still open
            // fails.
            file.close();
        }
        QVERIFY(!QFile::exists(path + ".usercode"));
    }

    void lostEndMarkerGoesToTheSideFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        // Region 2 is begun and never ended; the next marker in the text is the begin of region 3.
        const QString old = region("1", "  one();\n") + "/* add user code begin 2 */\n  keep_me();\n"
                            + "generated();\n" + region("3", "  three();\n");
        QVERIFY(WriteLatin1File(path, old));
        const QString tmpl = region("1", "\n") + region("2", "\n") + "generated();\n" + region("3", "\n");
        QList<DroppedUserCode> dropped;
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        // Regions 1 and 3 keep their code although a broken region stands between them. Region 2
        // comes back empty, and generated(); stands once, from the template.
        QCOMPARE(ReadText(path), region("1", "  one();\n") + region("2", "\n") + "generated();\n"
                                 + region("3", "  three();\n"));
        // The piece runs from behind the begin marker up to the next marker. It takes in
        // generated(); because without an end marker that line cannot be told from the user's own.
        const DroppedUserCode lost{"main.c", "2", "\n  keep_me();\ngenerated();\n", DroppedUserCode::NoEndMarker};
        QCOMPARE(dropped, QList<DroppedUserCode>({lost}));
        QCOMPARE(ReadText(path + ".usercode"), UserCodeSideFileText({lost}));
    }

    // Markers the user nested or crossed: the region around the others is never carried, nor is a
    // region wholly inside it (what it holds would stand twice, or take another region's place); it
    // is kept whole in the side file, under its name. A region that begins inside it and reaches out
    // of it is not carried either: it is kept beside it in the side file, under its own name and a
    // reason that names the crossing. Every line of the old file's regions is in one of the two
    // files, and a second regeneration changes neither.
    void markersInsideARegion_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");
        // Both rows expect the same merged file, with three empty regions, as nothing of x, y or z
        // is carried. They differ in the names reported.
        const QString head = "#include \"main.h\"\n\nint main(void)\n{\n";
        const QString tail = "  while (1) {\n  }\n}\n";
        // y and z are not named, since their code is kept as part of x.
        QTest::newRow("two regions inside another")
            << "nested_main.c" << head + region("x", "\n") + region("y", "\n") + region("z", "\n") + tail
            << QStringList("main.c: x");
        // z begins inside x and ends behind it, so it is named on its own; y gets no name here
        // either.
        QTest::newRow("crossed regions")
            << "crossed_main.c" << head + region("x", "\n") + region("y", "\n") + region("z", "\n") + tail
            << QStringList({"main.c: x", "main.c: z"});
    }
    void markersInsideARegion()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        QFETCH(QStringList, names);
        const QString old = ReadText(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/usercode/" + fixture);
        // Stops the test if the fixture was not read or no longer holds user code.
        QVERIFY(old.contains("keep_me_c();"));
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteLatin1File(path, old));
        const QString tmpl = "#include \"main.h\"\n\nint main(void)\n{\n" + region("x", "\n") + region("y", "\n")
                             + region("z", "\n") + "  while (1) {\n  }\n}\n";
        QStringList dropped;
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        const QString merged = ReadText(path);
        const QString side = ReadText(path + ".usercode");
        const int from = side.indexOf("/* ---- user code \"x\" (other user code markers stand inside it, so neither "
                                      "it nor a region inside it was carried), as it stood: ---- */\n");
        const int to = side.indexOf("/* ---- end of user code \"x\" ---- */\n");
        // A heading that is missing or out of order gives an empty string. Without this test the
        // -1 from indexOf would reach mid, and the cut would no longer be the part under x.
        const QString underX = from >= 0 && to > from ? side.mid(from, to - from) : QString();
        const int crossFrom = side.indexOf("/* ---- user code \"z\" (its markers cross those of region x), as it "
                                           "stood: ---- */\n");
        const int crossTo = side.indexOf("/* ---- end of user code \"z\" ---- */\n");
        const QString underZ = crossFrom >= 0 && crossTo > crossFrom ? side.mid(crossFrom, crossTo - crossFrom) : QString();
        // The span from the first begin marker to the last end marker covers all regions, however
        // they are nested or crossed.
        const int first = old.indexOf("/* add user code begin");
        const int last = old.lastIndexOf("/* add user code end");
        QStringList lines = old.mid(first, last - first).split('\n');
        const auto notUsers = [](const QString &line) { return line.isEmpty() || line.contains("add user code"); };
        lines.erase(std::remove_if(lines.begin(), lines.end(), notUsers), lines.end());
        // Each fixture holds five lines of user code. The fixed count also keeps the loops below
        // from passing on an empty list.
        QCOMPARE(lines.size(), 5);
        for (const QString &line : qAsConst(lines))
            QVERIFY2(merged.contains(line + '\n') || side.contains(line + '\n'), qPrintable(line + " lost"));
        // Stricter than the loop above: a line in the side file counts only if it stands under the
        // heading of x or of z.
        for (const QString &line : qAsConst(lines))
            QVERIFY2(merged.contains(line + '\n') || underX.contains(line + '\n') || underZ.contains(line + '\n'),
                     qPrintable(line + " not under x or the crossing z"));
        // One name means x alone was reported, so no heading for z may exist; with two names it
        // must.
        QCOMPARE(underZ.isEmpty(), names.size() == 1);
        QCOMPARE(merged, expected);
        QCOMPARE(dropped, names);

        // The regions are empty by now, so this run has nothing to drop. The same list is passed
        // again and must still hold the names from the first run, with none added.
        QVERIFY(WriteGeneratedFile(path, tmpl, true, &dropped));
        QCOMPARE(ReadText(path), expected);
        QCOMPARE(ReadText(path + ".usercode"), side);
        QCOMPARE(dropped, names);
    }

    void sideFileKeepsWhatItHeld()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteLatin1File(path, region("a", "  first();\n")));
        // The template has no region a, so first(); goes to the side file. The next two lines do
        // the same with second(); and region b.
        QVERIFY(WriteGeneratedFile(path, region("b", "\n"), true));
        QVERIFY(WriteLatin1File(path, region("b", "  second();\n")));
        QVERIFY(WriteGeneratedFile(path, region("c", "\n"), true));
        // New pieces go behind the older ones; a side file written afresh on each run would have
        // lost first();.
        const QString side = ReadText(path + ".usercode");
        QVERIFY(side.contains("\n  first();\n") && side.contains("\n  second();\n"));
        QVERIFY(side.indexOf("first") < side.indexOf("second"));

        // The same code dropped again is not written twice.
        QVERIFY(WriteLatin1File(path, region("b", "  second();\n")));
        // main.c was overwritten in between, so the side file itself is the record that second();
        // was put aside before.
        QVERIFY(WriteGeneratedFile(path, region("c", "\n"), true));
        QCOMPARE(ReadText(path + ".usercode"), side);
    }

    void unwritableSideFileLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("main.c");
        QVERIFY(WriteLatin1File(path, region("a", "  mine();\n")));
        const QString before = ReadText(path);
        // A directory of that name keeps the side file from being opened for writing, even for a
        // user whom read-only permissions would not stop.
        QVERIFY(QDir(dir.path()).mkdir("main.c.usercode"));
        QStringList dropped;
        // mine(); has no region in the new text and cannot go to a side file, so the old main.c is
        // its only copy and must not be replaced. The list stays empty because nothing was dropped
        // after all.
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
        // An empty list counts as success and creates no file.
        QVERIFY(WriteUserCodeSideFile(path, {}));
        QVERIFY(!QFile::exists(path + ".usercode"));
        // Empty regions with no place are not worth a side file.
        QVERIFY(WriteLatin1File(path, region("a", "\n  \n")));
        // Region a holds only spaces and line ends, which counts as empty, so it can go without a
        // trace.
        QVERIFY(WriteGeneratedFile(path, region("b", "\n"), true));
        QVERIFY(!QFile::exists(path + ".usercode"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
FORGE_TEST_CLASS(TestUserCodeSideFile)
#include "tst_UserCodeSideFile.moc"
