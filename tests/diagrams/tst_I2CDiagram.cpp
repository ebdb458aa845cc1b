/*
 * Checks that the I2C timing chart keeps its drawing while its labels change, and that its lines,
 * arcs and arrows join up. Label texts and positions, and the drawn items, are turned into
 * strings, so a whole chart can be compared before and after values are sent. The geometry tests
 * read itemList directly and depend on its order, since an arc is matched with the items just
 * before and after it. Each test function builds its own page, so none depends on another having
 * run.
 */
#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "diagrams/ArcItem.h"
#include "diagrams/I2C_Configuration_Diagram.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace diagramtest;

namespace {
// The labels as "text@(x,y)": rise, fall, setup, hold, period.
QStringList Placed(const I2C_Configuration_Diagram &page)
{
    QStringList placed;
    for (QLabel *label : {page.trLabel, page.tfLabel, page.tSuLabel, page.tHdLabel, page.fSCLLabel})
        placed << QString("%1@(%2,%3)").arg(label->text()).arg(LabelPos(label).x()).arg(LabelPos(label).y());
    return placed;
}

// Keeps the order of the list, which lets arcsJoinTheLevels address the first two arcs by index.
// The dynamic_cast asks for the class itself, because an arc's type() is the plain
// QGraphicsItem::UserType, which other custom items may share.
QList<ArcItem *> Arcs(const DiagramItems &items)
{
    QList<ArcItem *> arcs;
    for (QGraphicsItem *item : items)
        if (auto *arc = dynamic_cast<ArcItem *>(item))
            arcs << arc;
    return arcs;
}

// Within the distance along each axis: a pixel is a square.
bool Near(QPointF a, QPointF b, double distance)
{
    // Offsets of 0.8 on both axes pass at a distance of 1.0, although the points are about 1.13
    // apart in a straight line.
    return qAbs(a.x() - b.x()) <= distance && qAbs(a.y() - b.y()) <= distance;
}
} // namespace

// The I2C bus timing chart: fixed, relabelled with the rise, fall and setup times and the clock.
class TestI2CDiagram : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyValue()
    {
        I2C_Configuration_Diagram page(nullptr);
        QCOMPARE(Placed(page), QStringList({"1000 ns@(175,5)", "10 ns@(90,5)", "250 ns@(320,5)", "0 ns@(270,98)",
                                            "1 / (100 KHz)@(150,190)"}));
        for (QLabel *label : {page.trLabel, page.tfLabel, page.tSuLabel, page.tHdLabel, page.fSCLLabel})
            QVERIFY(label->styleSheet().contains("color: blue"));
        // The list holds the whole chart, every item shown.
        const QStringList drawing = DescribeDrawing(page.Scene());
        // Compares content and order, so an item added to the scene but not to itemList, or listed
        // at another position, fails here.
        QCOMPARE(DescribeItems(page.itemList), drawing);
        QVERIFY(drawing.filter(" hidden").isEmpty());
        QVERIFY(drawing.contains("text 'SDA' at (0,50) 9pt"));
        QVERIFY(drawing.contains("text 'SCL' at (0,145) 9pt"));
    }

    void values_data()
    {
        QTest::addColumn<uint>("tr");
        QTest::addColumn<uint>("tf");
        QTest::addColumn<uint>("tSu");
        QTest::addColumn<uint>("fSCL");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("fast mode") << 300u << 30u << 100u << 400u
                                   << QStringList{"300 ns", "30 ns", "100 ns", "0 ns", "1 / (400 KHz)"};
        // The period label is expected to show the speed inside a fraction, not a computed time,
        // so a speed of 0 appears as it is.
        QTest::newRow("no speed") << 1000u << 10u << 250u << 0u
                                  << QStringList{"1000 ns", "10 ns", "250 ns", "0 ns", "1 / (0 KHz)"};
        QTest::newRow("no rise time") << 0u << 0u << 50u << 1000u
                                      << QStringList{"0 ns", "0 ns", "50 ns", "0 ns", "1 / (1000 KHz)"};
        // Shows that the values stay unsigned all the way to the text; passed through a signed
        // int, this one would read -1.
        const uint largest = std::numeric_limits<uint>::max();
        QTest::newRow("largest") << largest << largest << largest << largest
                                 << QStringList{"4294967295 ns", "4294967295 ns", "4294967295 ns", "0 ns",
                                                "1 / (4294967295 KHz)"};
    }
    void values()
    {
        QFETCH(uint, tr);
        QFETCH(uint, tf);
        QFETCH(uint, tSu);
        QFETCH(uint, fSCL);
        QFETCH(QStringList, texts);
        I2C_Configuration_Diagram page(nullptr);
        const QStringList drawing = DescribeDrawing(page.Scene());
        // Taken before the values are sent. The pattern strips everything up to the @, leaving
        // only the positions, which must be the same afterwards whatever the length of the texts.
        const QStringList places = Placed(page).replaceInStrings(QRegularExpression(".*@"), "");
        page.ReciveI2CParamValue(tr, tf, tSu, fSCL);
        // The rows list rise before fall, while ShownLabelTexts gives fall first, hence the
        // swapped indexes. The hold time is not among the values sent, so it stays "0 ns" in every
        // row.
        QCOMPARE(page.ShownLabelTexts(), QStringList({texts[1], texts[0], texts[2], texts[3], texts[4]}));
        QCOMPARE(Placed(page).replaceInStrings(QRegularExpression(".*@"), ""), places);
        QCOMPARE(DescribeDrawing(page.Scene()), drawing);
    }

    // The rising edges are arcs that join the low line before them to the high line after them.
    void arcsJoinTheLevels()
    {
        I2C_Configuration_Diagram page(nullptr);
        const QList<ArcItem *> arcs = Arcs(page.itemList);
        QCOMPARE(arcs.size(), 4);
        for (ArcItem *arc : arcs) {
            // The chart must list each arc directly between the low line it leaves and the high
            // line it reaches. At either end of the list value() returns a null pointer instead of
            // reading out of range, and the QVERIFY below reports it.
            const int at = page.itemList.indexOf(arc);
            auto *before = qgraphicsitem_cast<QGraphicsLineItem *>(page.itemList.value(at - 1));
            auto *after = qgraphicsitem_cast<QGraphicsLineItem *>(page.itemList.value(at + 1));
            QVERIFY(before && after);
            const QLineF low = before->line();
            const QLineF high = after->line();
            QCOMPARE(low.y1(), low.y2());
            QCOMPARE(high.y1(), high.y2());
            // Scene y grows downwards, so the high level has the smaller y.
            QVERIFY(high.y1() < low.y1());   // from low up to high
            QVERIFY2(Near(arc->StartPoint(), low.p2(), 1.0), qPrintable(Describe(arc)));
            QVERIFY2(Near(arc->EndPoint(), high.p1(), 1.0), qPrintable(Describe(arc)));
            QCOMPARE(arc->Pen().widthF(), before->pen().widthF());
            QCOMPARE(arc->Pen().style(), before->pen().style());
            // The bounding rectangle must reach 10 units past the arc's box on every side.
            QCOMPARE(arc->boundingRect(), arc->Box().adjusted(-10, -10, 10, 10));
            QCOMPARE(arc->type(), int(QGraphicsItem::UserType));
        }
        // The first SDA rise and the dotted one of the other data value.
        QVERIFY(Near(arcs[0]->StartPoint(), {162, 80}, 0.02));
        QVERIFY(Near(arcs[0]->EndPoint(), {185, 40.16}, 0.02));
        QVERIFY(Near(arcs[1]->StartPoint(), {258.5, 79}, 0.02));
        QVERIFY(Near(arcs[1]->EndPoint(), {281, 40.03}, 0.02));
        QCOMPARE(arcs[1]->Pen().style(), Qt::DotLine);
    }

    // Every time is measured by two arrows whose heads touch an extension line or tick.
    void arrowsEndOnTheirLines()
    {
        I2C_Configuration_Diagram page(nullptr);
        // Lines with equal x at both ends are the candidates an arrow head may touch.
        QList<QLineF> verticals;
        for (QGraphicsItem *item : page.itemList)
            if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                if (line->type() == QGraphicsLineItem::Type && line->line().x1() == line->line().x2())
                    verticals << line->line();
        int arrows = 0;
        for (const QString &item : DescribeItems(page.itemList)) {
            if (!item.startsWith("arrow"))
                continue;
            ++arrows;
            // The tip is the last point of the description: one ending in "-(90,20) size 5" gives
            // x = 90 and y = 20. The pattern takes digits only, so a fractional or negative tip,
            // or another head size, fails the test.
            const QRegularExpressionMatch tip = QRegularExpression(R"(-\((\d+),(\d+)\) size 5$)").match(item);
            QVERIFY2(tip.hasMatch(), qPrintable(item));
            const double x = tip.captured(1).toDouble(), y = tip.captured(2).toDouble();
            bool onLine = false;
            // The smaller and larger y are sorted out first because a line may be drawn upwards.
            // Touching an end of the line counts, but x must match exactly.
            for (const QLineF &line : verticals)
                onLine |= line.x1() == x && qMin(line.y1(), line.y2()) <= y && y <= qMax(line.y1(), line.y2());
            QVERIFY2(onLine, qPrintable(item));
        }
        // Without the count, the loop would also pass if no description began with "arrow".
        QCOMPARE(arrows, 14);
    }
};

FORGE_TEST_CLASS(TestI2CDiagram)
#include "tst_I2CDiagram.moc"
