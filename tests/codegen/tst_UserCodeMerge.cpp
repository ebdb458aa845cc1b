/*
 * Checks how MergeUserCode carries hand-written code between begin and end markers from an old
 * generated file into a freshly generated one. A test builds both texts from marker snippets,
 * merges them in memory, and compares the new text, which the merge changes in place, and often
 * the list of regions that found no place. That list then goes to UserCodeSideFileText, so a test
 * can follow user code to either of its two destinations. The last tests look at the helpers that
 * list region names. QtTest calls a slot ending in _data first and then runs its partner once per
 * row.
 */
#include "TestRegistry.h"
#include "UserCodeFixtures.h"
#include "text/UserCodeMerge.h"

#include <QTest>

using namespace Fixtures;

static const auto &region = UserCodeRegion;

namespace {
// The marker is a whole line, yet its newline counts as part of the region's text. That is why
// expected texts start with a newline: begin("2") followed by two_a(); is reported as newline,
// two_a();, newline.
QString begin(const QString &name)
{
    return "/* add user code begin " + name + " */\n";
}
QString end(const QString &name)
{
    return "/* add user code end " + name + " */\n";
}
// Expected entry for a region that has another region's begin marker within it. This reason wins
// over crossing: in the chain of three pairs, B runs past the end of A, but C begins within B, so
// B is listed as MarkersInside and C alone as crossing.
DroppedUserCode inside(const QString &name, const QString &text)
{
    return {QString(), name, text, DroppedUserCode::MarkersInside};
}
// Expected entry for a region that begins inside another and ends after it. The argument pair is
// the name of that other region, which the side file prints in its header. The text keeps the
// other region's end marker, since that marker lies between this region's own two.
DroppedUserCode crossing(const QString &name, const QString &text, const QString &pair)
{
    DroppedUserCode d{QString(), name, text, DroppedUserCode::MarkersCross};
    d.crossed = pair;
    return d;
}
} // namespace

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, so the list type is
// declared here, at global scope and ahead of the column that uses it.
Q_DECLARE_METATYPE(QList<DroppedUserCode>)

class TestUserCodeMerge : public QObject
{
    Q_OBJECT
private slots:
    void userCodeSurvivesByteForByte()
    {
        // Holds what a careless copy would change: a nested comment, \1 and $2 as in a replacement
        // pattern, a tab, a backslash followed by n, and a blank last line. Leading blanks must
        // survive too.
        const QString user = "  /* mine */\n  x = \\1 + $2;\t// \\n stays\n\n";
        const QString oldText = "old generated\n" + region("private includes", "#include \"mine.h\"\n") + "int a;\n"
                                + region("usart1_init 0", user) + "tail\n";
        // The generated lines around the regions differ from the old text, so the comparison also
        // shows that they come from the new file while the region bodies come from the old one.
        QString newText = "new generated\n" + region("private includes", "\n") + "int b;\n"
                          + region("usart1_init 0", "\n") + "new tail\n";
        // With a QStringList the merge reports names alone. Tests that need the text and the
        // reason as well pass a QList of DroppedUserCode instead.
        QStringList dropped;
        QVERIFY(MergeUserCode(oldText, newText, &dropped));
        QCOMPARE(newText, "new generated\n" + region("private includes", "#include \"mine.h\"\n") + "int b;\n"
                              + region("usart1_init 0", user) + "new tail\n");
        QVERIFY(dropped.isEmpty());
    }

    void recognition_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region only in the new text keeps the template")
            << QString("x\n") << region("1", "\n") << region("1", "\n");
        QTest::newRow("name with a dash is not a region")
            << region("a-b", "mine\n") << region("a-b", "\n") << region("a-b", "\n");
        // Here the new text itself has code behind its begin marker, so it offers no place and
        // mine is not carried over. The next row has such code in the old text alone, and there
        // the region is carried.
        QTest::newRow("text after the begin marker on its line")
            << QString("/* add user code begin 1 */ x\nmine\n/* add user code end 1 */\n")
            << QString("/* add user code begin 1 */ x\n\n/* add user code end 1 */\n")
            << QString("/* add user code begin 1 */ x\n\n/* add user code end 1 */\n");
        QTest::newRow("code after the old file's begin marker is carried with it")
            << QString("a\n/* add user code begin 1 */ int x = 1;\nint y;\n/* add user code end 1 */\nb\n")
            << "A\n" + region("1", "\n") + "B\n"
            << QString("A\n/* add user code begin 1 */ int x = 1;\nint y;\n/* add user code end 1 */\nB\n");
        QTest::newRow("end marker without a blank before the comment end")
            << QString("/* add user code begin delay_ms 1 */\nmine\n/* add user code end delay_ms 1*/\n")
            << region("delay_ms 1", "\n")
            << QString("/* add user code begin delay_ms 1 */\nmine\n/* add user code end delay_ms 1*/\n");
        // Names are compared exactly, blanks included, so my_task01 with two blanks before the 2
        // finds no partner and the template stays empty.
        QTest::newRow("two blanks inside a name do not match one")
            << region("my_task01  2", "mine\n") << region("my_task01 2", "\n") << region("my_task01 2", "\n");
        QTest::newRow("name is a whole name, not a prefix")
            << region("usart1_init 10", "mine\n") << region("usart1_init 1", "\n") << region("usart1_init 1", "\n");
    }
    void recognition()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        MergeUserCode(oldText, newText);
        QCOMPARE(newText, expected);
    }

    // A region whose begin marker the user wrote code after is carried whole, run after run, and
    // nothing of it goes to the side file.
    void codeAfterTheBeginMarkerStaysRunAfterRun()
    {
        const QString mine = "/* add user code begin usart1_init 0 */ usart_enable(USART1, TRUE);\n"
                             "/* add user code end usart1_init 0 */\n";
        const QString generated = "void f(void)\n{\n" + region("usart1_init 0", "\n") + "}\n";
        QString text = generated;
        // The second pass reads the output of the first as the file on disk. A merge that added or
        // lost a line each time would pass once and fail here.
        for (int run = 0; run < 2; ++run) {
            const QString onDisk = run == 0 ? "void f(void)\n{\n" + mine + "}\n" : text;
            text = generated;
            QList<DroppedUserCode> dropped;
            QVERIFY(MergeUserCode(onDisk, text, &dropped));
            QCOMPARE(text, "void f(void)\n{\n" + mine + "}\n");
            QVERIFY(dropped.isEmpty());
        }
    }

    // Regions sharing a name are paired by their order: first with first, second with second. A
    // match running from the first begin marker to the last end marker would bring old generated
    // code along with user A and user B.
    void duplicateNameDoesNotCopyGeneratedCode()
    {
        const QString oldText = region("0", "user A\n") + "old generated code\n" + region("0", "user B\n");
        QString newText = region("0", "\n") + "new generated code\n" + region("0", "\n");
        MergeUserCode(oldText, newText);
        QCOMPARE(newText, region("0", "user A\n") + "new generated code\n" + region("0", "user B\n"));
    }

    void regionWithoutPlaceIsReported()
    {
        // Four regions meet two places. WWDT_IRQ 0 has code but no partner, PVM_IRQ 0 is empty and
        // so goes unreported, the first 0 takes the single place of that name, and the second 0 is
        // left over.
        const QString oldText = region("WWDT_IRQ 0", "  counter++;\n") + region("PVM_IRQ 0", "\n")
                                + region("0", "first\n") + region("0", "second\n");
        QString newText = region("USART1_IRQ 0", "\n") + region("0", "\n");
        QStringList dropped;
        MergeUserCode(oldText, newText, &dropped);
        // Empty regions are not worth a word; a second region of a name with one place is.
        QCOMPARE(dropped, QStringList({"WWDT_IRQ 0", "0"}));
        QCOMPARE(newText, region("USART1_IRQ 0", "\n") + region("0", "first\n"));
    }

    void lostEndMarkerNeverCarriesGeneratedCode()
    {
        // The user deleted the end marker of the first of two regions of one name.
        const QString oldText = "/* add user code begin 0 */\nuser A\nold generated code\n" + region("0", "user B\n");
        QString newText = region("0", "\n") + "new generated code\n" + region("0", "\n");
        QStringList dropped;
        MergeUserCode(oldText, newText, &dropped);
        // The unterminated region still counts as the first 0: its place stays empty and user B
        // lands in the second place, not the first. Regions with crossed markers differ, as they
        // use up no place.
        QCOMPARE(newText, region("0", "\n") + "new generated code\n" + region("0", "user B\n"));
        QCOMPARE(dropped, QStringList({"0"}));

        // The new text's own end marker missing: nothing changes.
        QString broken = "/* add user code begin 1 */\n\n";
        MergeUserCode(region("1", "mine\n"), broken);
        QCOMPARE(broken, QString("/* add user code begin 1 */\n\n"));
    }

    // The user deleted a region's end marker above another region: each is named under its own
    // name, and the text of each goes to the side file, never into the other's place.
    void regionInsideAnUnterminatedOne_data()
    {
        QTest::addColumn<QString>("inner");   // the inner region, as the old file holds it
        QTest::addColumn<QStringList>("names");
        QTest::newRow("inner region whole") << region("B", "mine B\n") << QStringList({"A", "B"});
        QTest::newRow("inner region without its end") << QString("/* add user code begin B */\nmine B\n")
                                                      << QStringList({"A", "B"});
    }
    void regionInsideAnUnterminatedOne()
    {
        QFETCH(QString, inner);
        QFETCH(QStringList, names);
        // A never ends, so its text is not merged even though the new file has a place for A. B
        // has no place there at all, so both must be reported.
        const QString oldText = "/* add user code begin A */\nmine A\n" + inner + "old code\n";
        QString newText = region("A", "\n") + "new code\n";
        QList<DroppedUserCode> dropped;
        MergeUserCode(oldText, newText, &dropped);
        QCOMPARE(newText, region("A", "\n") + "new code\n");
        QStringList found;
        for (const DroppedUserCode &d : dropped)
            found << d.name;
        QCOMPARE(found, names);
        // The text of A stops where the begin marker of B starts. Indexing is fine here because
        // the QCOMPARE of the names above leaves the test unless there are two entries.
        QCOMPARE(dropped.at(0).text, QString("\nmine A\n"));
        // A looser check than for A, so the test does not fix where the text of B stops when its
        // end marker is missing.
        QVERIFY(dropped.at(1).text.contains("mine B"));
        QVERIFY(!dropped.at(0).text.contains("mine B"));
        const QString side = UserCodeSideFileText(dropped);
        QVERIFY(side.contains("user code \"A\"") && side.contains("user code \"B\"") && side.contains("mine B"));
    }

    // A region that begins inside another region's markers and ends after them holds no place, nor
    // does the pair it crosses or a pair around others: a real region of any of their names further
    // on keeps its own code, and each malformed piece goes to the side file under a reason that says
    // how its markers stand. Every line is kept once.
    void crossedMarkersTakeNoRealRegionsPlace_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<DroppedUserCode>>("dropped");
        // Region 2 is reported up to the begin marker of 3, and 3 from there to its own end, so no
        // line is in both. The later pair named 3 is the second in the file but fills the first
        // place of that name, because the crossed one is not counted.
        QTest::newRow("a region crossing the one before it")
            << begin("2") + "two_a();\n" + begin("3") + "cross_b();\n" + end("2") + "cross_c();\n" + end("3")
                   + "loop_start();\n" + begin("3") + "three_real();\n" + end("3")
            << region("2", "\n") + "loop();\n" + region("3", "\n")
            << region("2", "\n") + "loop();\n" + region("3", "three_real();\n")
            << QList<DroppedUserCode>{inside("2", "\ntwo_a();\n"),
                                      crossing("3", "\ncross_b();\n" + end("2") + "cross_c();\n", "2")};
        // The first marker sits at offset 0 and the last has no newline after it, which tests both
        // ends of the scan. Nothing is merged, so the new text stays as it was.
        QTest::newRow("at the start and the end of the file")
            << begin("1") + "a();\n" + begin("2") + "b();\n" + end("1") + "c();\n/* add user code end 2 */"
            << region("1", "\n") + region("2", "\n")
            << region("1", "\n") + region("2", "\n")
            << QList<DroppedUserCode>{inside("1", "\na();\n"), crossing("2", "\nb();\n" + end("1") + "c();\n", "1")};
        QString three;
        QString threeNew;
        QString threeMerged;
        QList<DroppedUserCode> threeDropped;
        const QStringList pairs = {"1", "2", "3", "4", "5", "6"};
        // Takes the names two at a time: 1 with 2, 3 with 4, 5 with 6. In each pair the second
        // region crosses the first, and the entries are added in file order, since the lists are
        // compared in order.
        for (int p = 0; p < pairs.size(); p += 2) {
            const QString a = pairs.at(p);
            const QString b = pairs.at(p + 1);
            three += begin(a) + "in_" + a + "();\n" + begin(b) + "cross_" + b + "();\n" + end(a) + "out_" + b
                     + "();\n" + end(b) + "gen();\n";
            threeNew += region(a, "\n") + "gen();\n";
            threeMerged += region(a, "\n") + "gen();\n";
            threeDropped << inside(a, "\nin_" + a + "();\n")
                         << crossing(b, "\ncross_" + b + "();\n" + end(a) + "out_" + b + "();\n", a);
        }
        // The names that did the crossing return as well-formed regions. Each must receive its own
        // real_ line, while the places for 1, 3 and 5 stay empty.
        for (const QString &b : QStringList{"2", "4", "6"}) {
            three += region(b, "real_" + b + "();\n");
            threeNew += region(b, "\n");
            threeMerged += region(b, "real_" + b + "();\n");
        }
        QTest::newRow("three crossing pairs") << three << threeNew << threeMerged << threeDropped;
        QTest::newRow("a real region named as the outer pair after it")
            << begin("A") + "a1();\n" + begin("B") + "b1();\n" + end("A") + "c1();\n" + end("B")
                   + region("A", "a_real();\n")
            << region("A", "\n") + "gen();\n" + region("B", "\n")
            << region("A", "a_real();\n") + "gen();\n" + region("B", "\n")
            << QList<DroppedUserCode>{inside("A", "\na1();\n"), crossing("B", "\nb1();\n" + end("A") + "c1();\n", "A")};
        // Each pair crosses the one before it; the middle one holds markers of both others.
        QTest::newRow("three pairs in a chain")
            << begin("A") + "a();\n" + begin("B") + "b();\n" + end("A") + "c();\n" + begin("C") + "d();\n" + end("B")
                   + "e();\n" + end("C") + region("A", "real_a();\n") + region("B", "real_b();\n")
                   + region("C", "real_c();\n")
            << region("A", "\n") + region("B", "\n") + region("C", "\n")
            << region("A", "real_a();\n") + region("B", "real_b();\n") + region("C", "real_c();\n")
            << QList<DroppedUserCode>{inside("A", "\na();\n"), inside("B", "\nb();\n" + end("A") + "c();\n"),
                                      crossing("C", "\nd();\n" + end("B") + "e();\n", "B")};
        // Two separate crossings in one file. Each crossing entry names its own partner, B with A
        // and D with C, and all four later regions still reach their places.
        QTest::newRow("two crossed pairs, each name real further on")
            << begin("A") + "a();\n" + begin("B") + "b();\n" + end("A") + "c();\n" + end("B") + "gen();\n"
                   + begin("C") + "d();\n" + begin("D") + "e();\n" + end("C") + "f();\n" + end("D")
                   + region("A", "real_a();\n") + region("B", "real_b();\n") + region("C", "real_c();\n")
                   + region("D", "real_d();\n")
            << region("A", "\n") + region("B", "\n") + region("C", "\n") + region("D", "\n")
            << region("A", "real_a();\n") + region("B", "real_b();\n") + region("C", "real_c();\n")
                   + region("D", "real_d();\n")
            << QList<DroppedUserCode>{inside("A", "\na();\n"), crossing("B", "\nb();\n" + end("A") + "c();\n", "A"),
                                      inside("C", "\nd();\n"), crossing("D", "\ne();\n" + end("C") + "f();\n", "C")};
        // B lies wholly within A, so A is reported once with its full text, markers of B included,
        // and B gets no entry of its own. Compare the crossed rows, where the outer text stops at
        // the inner begin marker.
        QTest::newRow("a pair around another, named as a real one after it")
            << begin("A") + "x();\n" + region("B", "y();\n") + "z();\n" + end("A") + region("A", "real_a();\n")
                   + region("B", "real_b();\n")
            << region("A", "\n") + region("B", "\n")
            << region("A", "real_a();\n") + region("B", "real_b();\n")
            << QList<DroppedUserCode>{inside("A", "\nx();\n" + region("B", "y();\n") + "z();\n")};
    }
    void crossedMarkersTakeNoRealRegionsPlace()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        QFETCH(QList<DroppedUserCode>, dropped);
        QList<DroppedUserCode> found;
        // True is expected in every row, even the one where no user code finds a place, so the
        // result does not tell whether text was carried over.
        QVERIFY(MergeUserCode(oldText, newText, &found));
        QCOMPARE(newText, expected);
        QCOMPARE(found, dropped);
        const QString side = UserCodeSideFileText(found);
        for (const DroppedUserCode &d : dropped)
            if (d.reason == DroppedUserCode::MarkersCross)
                QVERIFY(side.contains("/* ---- user code \"" + d.name + "\" (its markers cross those of region "
                                      + d.crossed + "), as it stood: ---- */\n" + d.text));
        // Nothing of the user's is lost, and nothing stands twice.
        const QStringList kept = newText.split('\n') + side.split('\n');
        // Marker lines and the two generated lines are skipped, as they may occur any number of
        // times. Whole lines are compared, so a new row needs user lines that are unique within
        // it, and any other generated line in its old text must be added to this condition.
        for (const QString &line : oldText.split('\n')) {
            if (line.isEmpty() || line.contains("add user code") || line == "gen();" || line == "loop_start();")
                continue;
            QVERIFY2(kept.count(line) == 1, qPrintable(line));
        }
    }

    void regionsHoldingCode()
    {
        // Region a holds blanks and newlines, which do not count as code, and c is empty. The name
        // b appears twice but with code once, so it is listed once.
        const QString text = region("a", "\n  \n") + region("b", "x();\n") + region("c", "\n") + region("b", "\n");
        QCOMPARE(RegionsHoldingCode(text), QStringList({"b"}));
    }

    void regionNamesInOrder()
    {
        // Unlike RegionsHoldingCode, this list includes empty regions and repeats a name for each
        // region that bears it, in file order.
        const QString text = region("Header", "\n") + region("usart1_init 0", "\n") + region("Header", "\n");
        QCOMPARE(UserCodeRegionNames(text), QStringList({"Header", "usart1_init 0", "Header"}));
    }
};

// The moc include after this has to stay: a class with Q_OBJECT defined in a .cpp file needs its
// generated meta-object code compiled along with it, below the class definition.
FORGE_TEST_CLASS(TestUserCodeMerge)
#include "tst_UserCodeMerge.moc"
