/*
 * Checks the timer diagram page by reading back its labels, its drawn items and their visibility.
 * Each test builds its own page, so values sent in one do not reach the next. Numbers go in
 * through ReciveTMRParamValue; Texts then reads the four labels and Shown reduces the visibility
 * of the three item lists to a word. Geometry is compared as lists of strings, one per item, so a
 * moved or reordered item shows up as a differing string.
 */
#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "diagrams/TMR_Configuration_Diagram.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <limits>

using namespace diagramtest;

namespace {
// The order is a contract with Shown, which pairs index 0, 1 and 2 with its names, and with
// drawingsShareAllButTheWaveform, which meets the counting-up drawing first.
QList<const DiagramItems *> Drawings(const TMR_Configuration_Diagram &page)
{
    return {&page.countUpItems, &page.countDownItems, &page.countUpDownItems};
}

// Which drawings show: "up", "down", "up-down", joined by ","; a drawing partly shown reads "mixed".
QString Shown(const TMR_Configuration_Diagram &page)
{
    // Indexed in step with Drawings; a new drawing needs an entry in both.
    const char *const names[] = {"up", "down", "up-down"};
    QStringList shown;
    const QList<const DiagramItems *> drawings = Drawings(page);
    for (int i = 0; i < drawings.size(); ++i) {
        int visible = 0;
        for (const QGraphicsItem *item : *drawings[i])
            visible += item->isVisible() ? 1 : 0;
        // Full visibility is tested before partial. With 3 of 3 items visible the name is added,
        // with 2 of 3 "mixed", and with 0 of 3 nothing, so a fully hidden drawing leaves no trace
        // in the result.
        if (visible == drawings[i]->size())
            shown << names[i];
        else if (visible)
            shown << "mixed";
    }
    return shown.join(',');
}

QStringList Texts(const TMR_Configuration_Diagram &page)
{
    // Clock, divider, period, overflow frequency: the texts column of values_data lists its
    // strings in this order.
    return {page.clkLabel->text(), page.divLabel->text(), page.prLabel->text(), page.overflowLabel->text()};
}
} // namespace

// The timer's counter for each counting direction and the overflow frequency formula.
class TestTimerDiagram : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyValue()
    {
        TMR_Configuration_Diagram page(nullptr);
        QStringList placed;
        for (QLabel *label : {page.clkLabel, page.divLabel, page.prLabel, page.overflowLabel})
            placed << QString("%1@(%2,%3)").arg(label->text()).arg(LabelPos(label).x()).arg(LabelPos(label).y());
        // The texts the labels carry until the first values arrive, each with its position, so
        // swapped labels are noticed as well as moved ones.
        QCOMPARE(placed, QStringList({"00@(523,119)", "11@(385,160)", "22@(490,160)", "33@(295,113)"}));
        // All three drawings start visible; it is the slot that narrows them to one.
        QCOMPARE(Shown(page), QString("up,down,up-down"));
        // The three lists joined must equal the whole scene's description, order included. An item
        // drawn but left out of its list would escape the switching of directions, and this
        // comparison catches it.
        QCOMPARE(DescribeItems(page.countUpItems + page.countDownItems + page.countUpDownItems),
                 DescribeDrawing(page.Scene()));
    }

    // The counting-up drawing: a ramp to the period and the drop back, with their arrowheads; the
    // period marker between the guides at x 20 and 140; the formula's fraction bar.
    void countingUp()
    {
        TMR_Configuration_Diagram page(nullptr);
        const QStringList up = DescribeItems(page.countUpItems);
        // Each string is also the failure message, so a failing run names the item that is absent.
        for (const char *item : {"line (20,140)-(140,25)", "line (140,25)-(140,140)", "line (375,140)-(590,140)",
                                 "line (20,140)-(20,228) dotted", "line (140,140)-(140,228) dotted",
                                 "arrow (24,192)-(21,192) size 5", "arrow (136,192)-(139,192) size 5"})
            QVERIFY2(up.contains(item), item);
        // Only the triangle's first point is matched; the rest of its description is left open.
        // Exactly one arrowhead may sit at the peak (140,25) and one at the foot of the drop
        // (140,140).
        QCOMPARE(up.filter(QRegularExpression("^triangle \\(140,25\\) ")).size(), 1);
        QCOMPARE(up.filter(QRegularExpression("^triangle \\(140,140\\) ")).size(), 1);
        // The period marker's shafts lead outwards onto the arrows.
        QVERIFY(up.indexOf("line (40,192)-(24,192)") == up.indexOf("arrow (24,192)-(21,192) size 5") - 1);
        // The shaft must stand directly before its arrow in the list. It runs from x 120 to 136,
        // the arrow goes on from 136 to 139, and the guide is at 140; the left side mirrors this
        // with 40, 24, 21 and 20.
        QVERIFY(up.indexOf("line (120,192)-(136,192)") == up.indexOf("arrow (136,192)-(139,192) size 5") - 1);
    }

    // The three drawings carry the same marker, formula and texts; they differ only in the
    // waveform, its arrowheads and the guides.
    void drawingsShareAllButTheWaveform()
    {
        TMR_Configuration_Diagram page(nullptr);
        const QStringList up = DescribeItems(page.countUpItems);
        // The first pass compares the counting-up drawing with itself and finds no difference; the
        // other two passes do the work.
        for (const DiagramItems *drawing : Drawings(page)) {
            const QStringList other = DescribeItems(*drawing);
            QCOMPARE(other.size(), up.size());
            int differing = 0;
            for (int i = 0; i < up.size(); ++i) {
                // Items are paired by index, so the drawings must add their shared parts at the
                // same positions.
                if (other[i] == up[i])
                    continue;
                ++differing;
                // Dotted guides also begin with "line", so they may differ; the "arrow" items of
                // the period marker may not.
                QVERIFY2(other[i].startsWith("line") || other[i].startsWith("triangle"), qPrintable(other[i]));
            }
            QVERIFY(differing <= 6);
        }
        // Counting down jumps up at x 20 before its ramp. Counting up and down falls from the peak
        // at x 140 to x 260, and its middle guide starts at the peak, y 25, instead of on the axis
        // at y 140.
        QVERIFY(DescribeItems(page.countDownItems).contains("line (20,140)-(20,25)"));
        QVERIFY(DescribeItems(page.countUpDownItems).contains("line (140,25)-(260,140)"));
        QVERIFY(DescribeItems(page.countUpDownItems).contains("line (140,25)-(140,228) dotted"));
    }

    // One row per case; Qt Test runs values() once for each. The u suffixes matter, since a
    // streamed value must have exactly the type of its column.
    void values_data()
    {
        // In MHz: 120.0 is expected back as "120000000Hz".
        QTest::addColumn<double>("clk");
        QTest::addColumn<uint>("div");
        QTest::addColumn<uint>("pr");
        QTest::addColumn<uint>("direction");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("shown");
        const uint largest = std::numeric_limits<uint>::max();
        // Overflow frequency is clock / ((div + 1) * (pr + 1)): 120000000 / (120 * 10000) = 100
        // Hz.
        QTest::newRow("down") << 120.0 << 119u << 9999u << 2u
                              << QStringList{"120000000Hz", "119", "9999", "100.000Hz"} << "down";
        QTest::newRow("up") << 72.0 << 71u << 999u << 1u << QStringList{"72000000Hz", "71", "999", "1000.000Hz"}
                            << "up";
        // Zero in both fields still counts as one step each, so the clock passes through
        // undivided.
        QTest::newRow("no division") << 8.0 << 0u << 0u << 3u
                                     << QStringList{"8000000Hz", "0", "0", "8000000.000Hz"} << "up-down";
        // Only 1 and 2 select a single direction; 0, 3 and the 77 of the next row all give the
        // up-down drawing.
        QTest::newRow("direction 0") << 8.0 << 0u << 0u << 0u
                                     << QStringList{"8000000Hz", "0", "0", "8000000.000Hz"} << "up-down";
        QTest::newRow("any other direction") << 8.0 << 1u << 1u << 77u
                                             << QStringList{"8000000Hz", "1", "1", "2000000.000Hz"} << "up-down";
        // A fraction of a MHz must keep its single hertz: 32768 / (1 * 32768) = 1 Hz.
        QTest::newRow("low-speed clock") << 0.032768 << 0u << 32767u << 1u
                                         << QStringList{"32768Hz", "0", "32767", "1.000Hz"} << "up";
        // Clock 0 stands for an external clock: the frequency text is empty, while divider, period
        // and direction are still shown.
        QTest::newRow("external clock") << 0.0 << 5u << 100u << 2u
                                        << QStringList{"External clock", "5", "100", ""} << "down";
        // The count of a divider or period of the largest value wraps to 0: no finite frequency.
        QTest::newRow("largest divider") << 120.0 << largest << 9999u << 1u
                                         << QStringList{"120000000Hz", "4294967295", "9999", ""} << "up";
        // 4294967295 + 1 is 0 in 32 bits, so the product is 0 although the divider's factor is 1.
        QTest::newRow("largest period") << 120.0 << 0u << largest << 1u
                                        << QStringList{"120000000Hz", "0", "4294967295", ""} << "up";
        QTest::newRow("largest both") << 120.0 << largest << largest << 1u
                                      << QStringList{"120000000Hz", "4294967295", "4294967295", ""} << "up";
        // 5000 MHz is 5000000000 Hz, more than the 4294967295 a 32-bit unsigned number holds, so
        // the hertz value must not pass through one.
        QTest::newRow("clock beyond 32 bits of Hz") << 5000.0 << 0u << 0u << 1u
                                                    << QStringList{"5000000000Hz", "0", "0", "5000000000.000Hz"}
                                                    << "up";
    }
    void values()
    {
        QFETCH(double, clk);
        QFETCH(uint, div);
        QFETCH(uint, pr);
        QFETCH(uint, direction);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        TMR_Configuration_Diagram page(nullptr);
        // Taken while everything is still visible, so this reference holds no " hidden" marks.
        const QStringList drawing = DescribeDrawing(page.Scene());
        // Another direction and an external clock first, so that the call must switch both.
        page.ReciveTMRParamValue(0.0, 3, 4, direction == 1 ? 2 : 1);
        page.ReciveTMRParamValue(clk, div, pr, direction);
        QCOMPARE(Texts(page), texts);
        QCOMPARE(Shown(page), shown);
        // Once the marks are removed the description must match the reference: the slot may hide
        // and show items but not move, add or drop them.
        QStringList now = DescribeDrawing(page.Scene());
        QCOMPARE(now.replaceInStrings(" hidden", ""), drawing);
    }

    // The external clock is told in the language of the moment the values arrive (after a
    // language switch the peripheral page sends them again).
    void externalClockInTheUserLanguage()
    {
        TMR_Configuration_Diagram page(nullptr);
        page.ReciveTMRParamValue(0.0, 1, 2, 1);
        QCOMPARE(page.clkLabel->text(), QString("External clock"));
        // Declared after the page and removed before the end, so the tests that follow run in the
        // original language again.
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&chinese);
        page.ReciveTMRParamValue(0.0, 1, 2, 1);
        // The expected text is spelled as UTF-8 bytes, which keeps the comparison independent of
        // the encoding this source is read in.
        QCOMPARE(page.clkLabel->text(), QString::fromUtf8("\xE5\xA4\x96\xE9\x83\xA8\xE6\x97\xB6\xE9\x92\x9F"));
        page.ReciveTMRParamValue(8.0, 1, 2, 1);   // a clock again: the number, whatever the language
        QCOMPARE(page.clkLabel->text(), QString("8000000Hz"));
        QCoreApplication::removeTranslator(&chinese);
        page.ReciveTMRParamValue(0.0, 1, 2, 1);
        QCOMPARE(page.clkLabel->text(), QString("External clock"));
    }
};

// Q_OBJECT in a .cpp file needs its moc output included after the class, hence the include that
// follows.
FORGE_TEST_CLASS(TestTimerDiagram)
#include "tst_TimerDiagram.moc"
