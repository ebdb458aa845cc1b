/*
 * Checks the SPI page: which of its nine drawings a set of parameters brings up, and whether the
 * drawings hold the right lines, boxes and labels. ShownDrawings reads the visibility, Features
 * sums up the content of one drawing. A Motorola drawing's number is built from the settings:
 * clock polarity counts 4, clock phase 2 and bit order 1, so polarity 1, phase 0 and order 1 give
 * drawing 5, while 8 is the TI frame. The comparison between the Motorola drawings relies on that
 * numbering.
 */
#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "diagrams/SPI_Configuration_Diagram.h"
#include "pinview/PinGraphicsView.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace diagramtest;

namespace {
// The numbers of the drawings wholly shown; a drawing partly shown is a fault and reads -1.
QList<int> ShownDrawings(const SPI_Configuration_Diagram &page)
{
    QList<int> shown;
    const QList<DiagramItems *> drawings = page.Drawings();
    // The index in Drawings() is the drawing's number, so the order of that list matters. An empty
    // drawing would count as shown, since 0 visible items equal its size of 0; beforeAnyValue
    // therefore checks that none is empty.
    for (int i = 0; i < drawings.size(); ++i) {
        int visible = 0;
        for (const QGraphicsItem *item : *drawings[i])
            visible += item->isVisible() ? 1 : 0;
        if (visible == drawings[i]->size())
            shown << i;
        else if (visible)
            shown << -1;
    }
    return shown;
}

// What tells a Motorola drawing apart, read from its items: where SCK starts (its idle level),
// the x of the dashed sampling marker, where "Sampling" stands and the first box's label.
QString Features(const DiagramItems &drawing)
{
    const QStringList items = DescribeItems(drawing);
    QString sck = "?";
    // The y axis points down, so a start at y = 80 is the high level and one at y = 105 the low
    // one.
    for (const QString &item : items)
        if (item.startsWith("line (100,80)-") || item.startsWith("line (100,105)-"))
            sck = item.contains("(100,80)") ? "idle high" : "idle low";
    // Only a dashed line that starts at y = 0 matches: "line (215,0)-(215,190) dashed" in the TI
    // frame gives 215.
    const QRegularExpression marker(R"(^line \((\d+),0\)-\(\d+,\d+\) dashed)");
    QString markerX = "?";
    for (const QString &item : items)
        if (marker.match(item).hasMatch())
            markerX = marker.match(item).captured(1);
    QString sampling = "?";
    for (const QString &item : items)
        if (item.startsWith("text 'Sampling' at "))
            sampling = item.section(' ', 3, 3);
    // The first box's label is the box label furthest left.
    QString first = "?";
    // 10000 lies far right of the expected labels, so the first match replaces it, and a later one
    // does so only if it is further left. The TI frame yields no match at y = 143 and keeps the
    // question mark.
    int firstX = 10000;
    const QRegularExpression label(R"(^text '(MSB|LSB)' at \((\d+),143\))");
    for (const QString &item : items) {
        const QRegularExpressionMatch m = label.match(item);
        if (m.hasMatch() && m.captured(2).toInt() < firstX) {
            firstX = m.captured(2).toInt();
            first = m.captured(1) + " at " + m.captured(2);
        }
    }
    return QStringList{sck, "marker " + markerX, "Sampling " + sampling, first}.join(", ");
}

// Items of the first list whose description does not occur in the second. The difference goes one
// way, and a description found once in others removes all its copies from the result.
QStringList Without(const QStringList &items, const QStringList &others)
{
    QStringList left;
    for (const QString &item : items)
        if (!others.contains(item))
            left << item;
    return left;
}
} // namespace

// The SPI lines for the chosen frame format: eight Motorola drawings and the TI frame, one shown.
class TestSpiDiagram : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyValue()
    {
        SPI_Configuration_Diagram page(nullptr);
        QCOMPARE(ShownDrawings(page), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        QStringList all;
        for (DiagramItems *drawing : page.Drawings()) {
            QVERIFY(!drawing->isEmpty());
            all += DescribeItems(*drawing);
        }
        // Joined in drawing order, the nine lists must give the scene's own list, so no item may
        // be left out of them or belong to two.
        QCOMPARE(all, DescribeDrawing(page.Scene()));
        QVERIFY(page.View()->isTranslateEnabled());
        QVERIFY(page.ShownLabelTexts().isEmpty());
    }

    void selections_data()
    {
        QTest::addColumn<uint>("protocol");
        QTest::addColumn<uint>("cpol");
        QTest::addColumn<uint>("cpha");
        QTest::addColumn<uint>("ltf");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("features");
        // A clock phase of 1 moves everything tied to sampling 25 to the right: the marker from
        // 170 to 195, the word from 245 to 270 and the first box label from 150 to 175.
        const QString first = "idle low, marker 170, Sampling (245,0), ";
        const QString second = "idle low, marker 195, Sampling (270,0), ";
        QTest::newRow("0 0 0 0") << 0u << 0u << 0u << 0u << QList<int>{0} << first + "MSB at 150";
        QTest::newRow("0 0 0 1") << 0u << 0u << 0u << 1u << QList<int>{1} << first + "LSB at 150";
        QTest::newRow("0 0 1 0") << 0u << 0u << 1u << 0u << QList<int>{2} << second + "MSB at 175";
        QTest::newRow("0 0 1 1") << 0u << 0u << 1u << 1u << QList<int>{3} << second + "LSB at 175";
        QTest::newRow("0 1 0 0") << 0u << 1u << 0u << 0u << QList<int>{4}
                                 << QString(first).replace("low", "high") + "MSB at 150";
        QTest::newRow("0 1 0 1") << 0u << 1u << 0u << 1u << QList<int>{5}
                                 << QString(first).replace("low", "high") + "LSB at 150";
        QTest::newRow("0 1 1 0") << 0u << 1u << 1u << 0u << QList<int>{6}
                                 << QString(second).replace("low", "high") + "MSB at 175";
        QTest::newRow("0 1 1 1") << 0u << 1u << 1u << 1u << QList<int>{7}
                                 << QString(second).replace("low", "high") + "LSB at 175";
        const QString ti = "idle low, marker 215, Sampling (290,0), ?";
        // Protocol decides first: a value other than 0 shows the TI frame whatever the other three
        // say, even with a polarity of 2. With protocol 0, the out-of-range values in the last
        // three rows show no drawing, and their features are not compared.
        QTest::newRow("TI") << 1u << 0u << 0u << 0u << QList<int>{8} << ti;
        QTest::newRow("TI whatever the rest") << 1u << 1u << 1u << 1u << QList<int>{8} << ti;
        QTest::newRow("any protocol not 0") << 7u << 2u << 0u << 0u << QList<int>{8} << ti;
        QTest::newRow("CPOL 2") << 0u << 2u << 0u << 0u << QList<int>{} << QString();
        QTest::newRow("CPHA 5") << 0u << 0u << 5u << 0u << QList<int>{} << QString();
        QTest::newRow("LTF 2") << 0u << 0u << 0u << 2u << QList<int>{} << QString();
    }
    void selections()
    {
        QFETCH(uint, protocol);
        QFETCH(uint, cpol);
        QFETCH(uint, cpha);
        QFETCH(uint, ltf);
        QFETCH(QList<int>, shown);
        QFETCH(QString, features);
        SPI_Configuration_Diagram page(nullptr);
        // Recorded before the first call, while everything is visible, as the reference for the
        // last check. That check strips the hidden marks, so it fails if a switch moves, adds or
        // rewords an item instead of only changing its visibility.
        QStringList drawing = DescribeDrawing(page.Scene());
        page.ReciveSPIParamValue(0, 1, 0, 1);   // another drawing first, so that the call must switch
        for (int twice = 0; twice < 2; ++twice) {
            page.ReciveSPIParamValue(protocol, cpol, cpha, ltf);
            QCOMPARE(ShownDrawings(page), shown);
        }
        if (!shown.isEmpty())
            QCOMPARE(Features(*page.Drawings().at(shown.first())), features);
        QStringList now = DescribeDrawing(page.Scene());
        QCOMPARE(now.replaceInStrings(" hidden", ""), drawing);
    }

    // The eight Motorola drawings are one plan: the bit order swaps only the first and last box
    // labels, the clock polarity only the SCK line, the clock phase only the boxes, their labels
    // and the sampling marker. CS and the signal names are the same in all.
    void motorolaDrawingsDifferByTheirSettings()
    {
        SPI_Configuration_Diagram page(nullptr);
        const QList<DiagramItems *> drawings = page.Drawings();
        const QRegularExpression sck(R"(^line \(\d+,(80|105)\)-\(\d+,(80|105)\))");
        for (int k = 0; k < 8; ++k) {
            const QStringList items = DescribeItems(*drawings[k]);
            // Flipping one bit of k gives the partner that differs in one setting: for k = 5 these
            // are 4 for the bit order, 1 for the polarity and 7 for the phase. Two items differ
            // here because both end labels swap, the one at the first box and the one at the last.
            const QStringList order = Without(items, DescribeItems(*drawings[k ^ 1]));
            QCOMPARE(order.size(), 2);
            for (const QString &item : order)
                QVERIFY2(item.contains(QRegularExpression("^text '(MSB|LSB)'")), qPrintable(item));
            const QStringList polarity = Without(items, DescribeItems(*drawings[k ^ 4]));
            QVERIFY(!polarity.isEmpty());
            for (const QString &item : polarity)
                QVERIFY2(sck.match(item).hasMatch(), qPrintable(item));
            const QStringList phase = Without(items, DescribeItems(*drawings[k ^ 2]));
            QVERIFY(!phase.isEmpty());
            for (const QString &item : phase)
                QVERIFY2(item.startsWith("rect") || item.startsWith("text 'Sampling'") || item.contains(",15)") || item.contains("dashed") ||
                             item.contains(",143)"),
                         qPrintable(item));
            for (const char *name : {"text 'CS' at (61,30) 12pt", "text 'SCK' at (50,80) 12pt",
                                     "text 'MISO/MOSI' at (0,141) 12pt", "line (140,30)-(140,55)",
                                     "line (480,55)-(480,30)"})
                QVERIFY2(items.contains(name), name);
        }
    }

    void tiFrame()
    {
        SPI_Configuration_Diagram page(nullptr);
        const QStringList items = DescribeItems(page.tiFrameItems);
        for (const char *text : {"text 'Option1:' at (110,118) 11pt", "text 'Option2:' at (110,151) 11pt",
                                 "text 'dummy' at (488,151) 10pt", "text 'MISO/MOSI' at (0,135) 12pt",
                                 "line (215,0)-(215,190) dashed", "arrow (223,15)-(216,15) size 10"})
            QVERIFY2(items.contains(text), text);
        QCOMPARE(items.filter(QRegularExpression("^rect .* 50x25$")).size(), 12);
        // The frame pulse stands high over the first and the last clock only.
        QVERIFY(items.contains("line (140,30)-(190,30)"));
        // Both pulses are 50 wide, and the second starts 350, seven such widths, after the first.
        QVERIFY(items.contains("line (490,30)-(540,30)"));
    }
};

FORGE_TEST_CLASS(TestSpiDiagram)
#include "tst_SpiDiagram.moc"
