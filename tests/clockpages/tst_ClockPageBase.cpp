/*
 * Builds a clock page for a chip kind and checks what it put into its QGraphicsScene, how its
 * widgets look and what its calculations return. Slots with a "_data" partner run once per table
 * row, and the rows carry the expected geometry, colours or words. Each run makes its own page, so
 * no state passes from one row to the next. The drawing tests walk the scene, sort the items by
 * their graphics item type and compare coordinates. The tests of single primitives and builders
 * start from CHIP_UNKNOWN, whose scene is empty, so what they find there is what they just added.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48MCUPLL.h"
#include "diagrams/ArrowLineItem.h"
#include "pinview/PinGraphicsView.h"

#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {
// A page base with its protected state in reach.
struct BasePage : VN48MCUPLL {
    using VN48MCUPLL::VN48MCUPLL;
    using VN48MCUPLL::hextEnabled;
};

// An embedded widget has its scene position on its proxy, not on itself. graphicsProxyWidget()
// answers just for the widget that was embedded directly, so the loop climbs the parents until one
// has a proxy. A null widget, or one with no embedded ancestor, gives null.
QGraphicsProxyWidget *ProxyOf(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (QGraphicsProxyWidget *proxy = widget->graphicsProxyWidget())
            return proxy;
    return nullptr;
}

// Goes up from the bottom of the stacking order and stops at the first polygon, so among several
// it gives the lowest one. muxCorners draws a single polygon into an empty scene, which leaves no
// choice. Null when the scene has none.
QGraphicsPolygonItem *LastPolygon(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
            return polygon;
    return nullptr;
}

// Compares each axis by an absolute distance below 0.001, which suits expected points written with
// three decimals.
bool Near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 0.001 && qAbs(a.y() - b.y()) < 0.001;
}
} // namespace

// The page base: drawing primitives, widget builders, the static drawing of a kind, and the
// routines the page classes share.
class TestClockPageBase : public QObject
{
    Q_OBJECT
private slots:
    void muxCorners_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QPolygonF>("corners");
        // The x passed in is the long edge and the body reaches 26 to the left: 100 - 26 = 74. The
        // short edge is cut by 20 at both ends: 50 + 20 = 70 and 50 + 120 - 20 = 150. Polygons
        // compare point by point, so the order of the corners counts too.
        QTest::newRow("left") << true << QPolygonF({{74, 70}, {100, 50}, {100, 170}, {74, 150}});
        // The same body mirrored: the long edge stays at x 100, the short one stands at 100 + 26 =
        // 126. The list now begins at the top of the long edge.
        QTest::newRow("right") << false << QPolygonF({{100, 50}, {126, 70}, {126, 150}, {100, 170}});
    }
    void muxCorners()
    {
        QFETCH(bool, left);
        QFETCH(QPolygonF, corners);
        BasePage page(CHIP_UNKNOWN);
        if (left)
            page.DrawMuxLeft(100, 50, 120);
        else
            page.DrawMuxRight(100, 50, 120);
        QGraphicsPolygonItem *mux = LastPolygon(page.Scene());
        QVERIFY(mux);
        QCOMPARE(mux->polygon(), corners);
        QCOMPARE(mux->brush().color(), QColor(222, 235, 246));
    }

    void labeledFrequencyBox()
    {
        BasePage page(CHIP_UNKNOWN);
        QLineEdit *box = page.CreateLabeledFrequencyBox("sdio (MHz)", 1182, 190, 9);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->size(), QSize(80, 25));
        QCOMPARE(ProxyOf(box)->pos(), QPointF(1182, 190));
        const QList<QLabel *> labels = page.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QString("sdio (MHz)"));
        QCOMPARE(labels.first()->font().pointSize(), 9);
        // The label stands 5 to the right of the 80 wide box and 3 below its top: 1182 + 80 + 5 =
        // 1267 and 190 + 3 = 193.
        QCOMPARE(ProxyOf(labels.first())->pos(), QPointF(1267, 193));
    }

    // An empty list of names is valid input: the dialog and its group box are still built, without
    // a label. The second list shows the other side, one label for each of its two names.
    void emptyBusListShowsOnlyItsFrame()
    {
        BasePage page(CHIP_UNKNOWN);
        QDialog *list = page.CreateBusPeripheralList({}, 1267, 419, 4);
        QVERIFY(list->findChildren<QLabel *>().isEmpty());
        QCOMPARE(list->findChildren<QGroupBox *>().size(), 1);
        // The dialog itself is the embedded widget here, so its proxy is read directly, without
        // ProxyOf.
        QCOMPARE(list->graphicsProxyWidget()->zValue(), 2.0);
        QDialog *names = page.CreateBusPeripheralList({"SPI1", "USART1"}, 0, 0, 4);
        QCOMPARE(names->findChildren<QLabel *>().size(), 2);
    }

    void arrowHead_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<int>("size");
        QTest::addColumn<QPointF>("c1");
        QTest::addColumn<QPointF>("c2");
        // For size 10 the corners lie about 7.07 behind the tip and 7.07 to either side: 445 -
        // 7.074 = 437.926, and 80 - 7.068 = 72.932 or 80 + 7.068 = 87.068.
        QTest::newRow("right") << QLineF(438, 80, 445, 80) << 10 << QPointF(437.926, 72.932)
                               << QPointF(437.926, 87.068);
        // Size 5 halves the offsets, and the head now opens to the right: 6 + 3.537 = 9.537. The
        // head is turned with the line, not mirrored, so the first corner, above the line in the
        // row before, is below it here (21.534 against 18).
        QTest::newRow("left") << QLineF(9, 18, 6, 18) << 5 << QPointF(9.537, 21.534) << QPointF(9.537, 14.466);
    }
    void arrowHead()
    {
        QFETCH(QLineF, line);
        QFETCH(int, size);
        QFETCH(QPointF, c1);
        QFETCH(QPointF, c2);
        ArrowLineItem arrow(line, nullptr, size);
        const QPolygonF head = arrow.Head();
        // Point 0 of the head is the tip and coincides with the end of the line, so the direction
        // from p1 to p2 decides where the arrow points.
        QCOMPARE(head.at(0), line.p2());
        // The corners come from trigonometry and carry more digits than the table, so they are
        // rounded to three decimals before Near compares them. The message prints the raw corner
        // to help when a row has to be worked out again.
        QVERIFY2(Near(QPointF(qRound(head.at(1).x() * 1000) / 1000.0, qRound(head.at(1).y() * 1000) / 1000.0), c1),
                 qPrintable(QString("%1,%2").arg(head.at(1).x()).arg(head.at(1).y())));
        QVERIFY(Near(QPointF(qRound(head.at(2).x() * 1000) / 1000.0, qRound(head.at(2).y() * 1000) / 1000.0), c2));
        // The line's own rectangle widened by half of pen width and head size on every side.
        const double extra = (1 + size) * 0.5;
        // normalized() matters for the left row: from x 9 to x 6 the raw rectangle has width -3.
        // It becomes (6, 18) with width 3, and with extra = (1 + 5) * 0.5 = 3 the result runs from
        // (3, 15) to (12, 21).
        QCOMPARE(arrow.boundingRect(), QRectF(line.p1(), line.p2()).normalized().adjusted(-extra, -extra, extra, extra));
        QCOMPARE(arrow.pen().color(), QColor(Qt::black));
    }

    // qgraphicsitem_cast compares type() values, so the arrow needs a number of its own: 65537 is
    // QGraphicsItem::UserType + 1. The drawing tests depend on this, as it keeps arrows out of
    // their lists of plain lines. Sharing the type of QGraphicsLineItem would mix the two.
    void arrowIsItsOwnItemType()
    {
        ArrowLineItem arrow(QLineF(0, 0, 7, 0), nullptr, 10);
        QGraphicsLineItem line(QLineF(0, 0, 7, 0));
        QCOMPARE(arrow.type(), 65537);
        QVERIFY(qgraphicsitem_cast<ArrowLineItem *>(static_cast<QGraphicsItem *>(&arrow)));
        QVERIFY(!qgraphicsitem_cast<ArrowLineItem *>(static_cast<QGraphicsItem *>(&line)));
    }

    // The PLL-multiplier drawings: kind 7, kinds 8 and 24 with their bus side re-spaced for the
    // emac box, kind 4 without the hext predivider and the xmc box. The frame pans the view.
    void multiplierDrawings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("counts"); // lines, arrows, dots, arcs, muxes, rects, texts
        QTest::addColumn<QPointF>("arrowEnd");  // an arrow of the kind's own bus side
        QTest::addColumn<QPointF>("notArrowEnd");
        // The two points are chosen as a pair: C536E has an arrow ending at y 334 and none at 297,
        // C539 the reverse. A kind given the bus side of the other therefore fails even where its
        // counts happen to match.
        QTest::newRow("C536E") << int(CHIP_C536E) << QList<int>{73, 30, 8, 1, 7, 6, 3} << QPointF(1181, 334)
                               << QPointF(1181, 297);
        QTest::newRow("C539") << int(CHIP_C539) << QList<int>{74, 31, 8, 1, 7, 6, 3} << QPointF(1181, 297)
                              << QPointF(1181, 334);
        QTest::newRow("V536E") << int(CHIP_V536E) << QList<int>{74, 31, 8, 1, 7, 6, 3} << QPointF(1181, 76)
                               << QPointF(1181, 107);
        // HEXT / 2 drawn as a text where the others have the predivider; no xmc box.
        QTest::newRow("C570") << int(CHIP_C570) << QList<int>{72, 29, 8, 1, 7, 6, 4} << QPointF(339, 354)
                              << QPointF(1181, 334);
    }
    void multiplierDrawings()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, counts);
        QFETCH(QPointF, arrowEnd);
        QFETCH(QPointF, notArrowEnd);
        BasePage page(kind);
        int lines = 0, arrows = 0, dots = 0, arcs = 0, muxes = 0, rects = 0, texts = 0;
        QList<QPointF> arrowEnds;
        for (QGraphicsItem *item : page.Scene()->items()) {
            // The arrow is recognised by its type number, after which the static_cast is valid.
            // Items of a type not listed in this chain are not counted.
            if (item->type() == ArrowLineItem::Type) {
                ++arrows;
                arrowEnds << static_cast<ArrowLineItem *>(item)->line().p2();
            } else if (qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
                ++lines;
            } else if (qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
                ++dots;
            } else if (qgraphicsitem_cast<QGraphicsPathItem *>(item)) {
                ++arcs;
            } else if (qgraphicsitem_cast<QGraphicsPolygonItem *>(item)) {
                ++muxes;
            } else if (qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
                ++rects;
            } else if (qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
                ++texts;
            }
        }
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas of the list would split it into several macro arguments.
        QCOMPARE((QList<int>{lines, arrows, dots, arcs, muxes, rects, texts}), counts);
        QVERIFY(arrowEnds.contains(arrowEnd));
        QVERIFY(!arrowEnds.contains(notArrowEnd));
        // The cast gives null both for a missing background item and for one that is not a
        // rectangle, so the check below covers the two cases.
        auto *frame = qgraphicsitem_cast<QGraphicsRectItem *>(page.View()->getBackgroundItem());
        QVERIFY(frame);
        QCOMPARE(frame->rect(), QRectF(0, 0, 1412, 833));
        QCOMPARE(frame->pen().width(), 2);
    }

    // The PLL-mode drawings: what tells each group's drawing from its sisters.
    void modeDrawings_data()
    {
        QTest::addColumn<int>("kind");
        // QRect serves here just to carry four numbers: the top left corner, the width of 26 and
        // the height of the long edge. modeDrawings turns them into the polygon.
        QTest::addColumn<QList<QRect>>("muxes");      // right-pointing selectors: x, y, 26, height
        QTest::addColumn<QList<QLineF>>("lines");     // lines the drawing has
        QTest::addColumn<QList<int>>("missingRows"); // bus rows from x 1008 it has not
        QTest::addColumn<QString>("rtcDivider");
        QTest::addColumn<bool>("arc");
        QTest::newRow("C574") << int(CHIP_C574) << QList<QRect>{{734, 262, 26, 197}, {337, 310, 26, 102}}
                              << QList<QLineF>{{895, 107, 1174, 107}, {1008, 202, 1174, 202},
                                               {685, 515, 943, 515}}
                              << QList<int>{222} << "/128" << true;
        // Rows 202 and 222 tell this kind from C574: here 222 is drawn and 202 is missing, there
        // it is the other way round.
        QTest::newRow("RX574") << int(CHIP_RX574) << QList<QRect>{{734, 262, 26, 197}}
                               << QList<QLineF>{{1008, 222, 1174, 222}} << QList<int>{202, 247} << "/128" << true;
        QTest::newRow("C610") << int(CHIP_C610) << QList<QRect>{{261, 285, 26, 95}}
                              << QList<QLineF>{{895, 95, 1174, 95}, {643, 419, 726, 419}} << QList<int>{202}
                              << "/32" << false;
        // An empty list of missing rows means that nothing is claimed about absent rows, and the
        // loop over them does not run.
        QTest::newRow("C611") << int(CHIP_C611) << QList<QRect>{{1044, 703, 26, 80}, {736, 262, 26, 197}}
                              << QList<QLineF>{{1008, 637, 1178, 637}} << QList<int>{} << "/32" << false;
        QTest::newRow("C615") << int(CHIP_C615) << QList<QRect>{{1044, 703, 26, 80}}
                              << QList<QLineF>{{1008, 637, 1178, 637}} << QList<int>{} << "/32" << false;
        QTest::newRow("C620") << int(CHIP_C620) << QList<QRect>{{791, 470, 26, 90}}
                              << QList<QLineF>{{685, 495, 783, 495}, {1008, 224, 1174, 224}} << QList<int>{202}
                              << "/128" << true;
        QTest::newRow("E033") << int(CHIP_E033)
                              << QList<QRect>{{1017, 520, 26, 88}, {1017, 626, 26, 88}, {1017, 731, 26, 74}}
                              << QList<QLineF>{{365, 361, 726, 361}, {895, 50, 1174, 50}} << QList<int>{202}
                              << "/32" << false;
    }
    void modeDrawings()
    {
        QFETCH(int, kind);
        QFETCH(QList<QRect>, muxes);
        QFETCH(QList<QLineF>, lines);
        QFETCH(QList<int>, missingRows);
        QFETCH(QString, rtcDivider);
        QFETCH(bool, arc);
        BasePage page(kind);
        QList<QPolygonF> polygons;
        QList<QLineF> drawn;
        // Keyed by the text, so a text drawn more than once keeps one position. items() goes from
        // the top of the stacking order down, which means the lowest item, inserted last, wins.
        QMap<QString, QPointF> texts;
        int arcs = 0;
        for (QGraphicsItem *item : page.Scene()->items()) {
            if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
                polygons << polygon->polygon();
            else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                drawn << line->line();
            else if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                texts.insert(text->toPlainText(), text->pos());
            else if (qgraphicsitem_cast<QGraphicsPathItem *>(item))
                ++arcs;
        }
        for (const QRect &m : muxes) {
            // The selector {734, 262, 26, 197} becomes (734, 262), (760, 282), (760, 439), (734,
            // 459): the right edge is 20 shorter at each end, as DrawMuxRight draws it. The points
            // must be in that order for contains() to find the polygon.
            const QPolygonF shape({QPointF(m.x(), m.y()), QPointF(m.x() + 26, m.y() + 20),
                                   QPointF(m.x() + 26, m.y() + m.height() - 20), QPointF(m.x(), m.y() + m.height())});
            QVERIFY2(polygons.contains(shape), qPrintable(QString("selector at %1, %2").arg(m.x()).arg(m.y())));
        }
        // QLineF equality includes the direction, so a line drawn from its other end would not be
        // found.
        for (const QLineF &line : lines)
            QVERIFY2(drawn.contains(line), qPrintable(QString("line at y %1").arg(line.y1())));
        // A row counts as present when a horizontal line at that height begins at x 1008. Lines at
        // the same height that begin elsewhere are allowed.
        for (int y : missingRows)
            for (const QLineF &line : drawn)
                QVERIFY2(!(line.y1() == y && line.y2() == y && line.x1() == 1008), qPrintable(QString::number(y)));
        // value() gives (0, 0) for a text that was not drawn, so this one comparison checks both
        // the divider's wording and its place.
        QCOMPARE(texts.value(rtcDivider), QPointF(175, 225));
        QCOMPARE(arcs, arc ? 1 : 0);
        auto *frame = qgraphicsitem_cast<QGraphicsRectItem *>(page.View()->getBackgroundItem());
        QVERIFY(frame);
        QCOMPARE(frame->rect(), QRectF(0, 0, 1412, 833));
        // In drawing order: each crystal's pins with their stubs before the next crystal, and the
        // clock-output pin with its edge right before the clock output's line.
        int lextStub = -1, hextEdge = -1, clkoutPin = -1, clkoutEdge = -1, clkoutLine = -1, at = 0;
        // Ascending order equals the order of insertion for siblings with the same z value, which
        // is what makes the sequence of the drawing calls visible here.
        for (QGraphicsItem *item : page.Scene()->items(Qt::AscendingOrder)) {
            if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
                const QLineF l = line->line();
                // Several stubs may begin at x 44, so the first horizontal one is kept. Later ones
                // fall through to the other comparisons and match none, since those lines begin at
                // x 40 or 333.
                if (lextStub < 0 && l.x1() == 44 && l.y1() == l.y2())
                    lextStub = at;
                else if (l == QLineF(40, 166, 40, 303))
                    hextEdge = at;
                else if (l == QLineF(40, 675, 40, 833))
                    clkoutEdge = at;
                else if (l == QLineF(333, 667, 56, 667))
                    clkoutLine = at;
            } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
                if (rect->rect() == QRectF(32, 659, 16, 16))
                    clkoutPin = at;
            }
            ++at;
        }
        // This also rejects missing items: a stub not found is -1 and fails the first half, an
        // edge not found is -1 and fails the second. The checks after it can then rely on hextEdge
        // being a real position, and clkoutPin has to lie above it.
        QVERIFY(lextStub > 0 && lextStub < hextEdge);
        QVERIFY(clkoutPin > hextEdge);
        QCOMPARE(clkoutEdge, clkoutPin + 1);
        QCOMPARE(clkoutLine, clkoutEdge + 1);
    }

    // The M/N/FR drawings: their clock-output pins and tips, where the bus rows start, the "/6" in
    // the gap of the HICK/6 wire, arrows that all run horizontally, the PLL wire and the system
    // clock's way to the AHB divider from where each starts, and a dot only where a source branches
    // (none where a timer row leaves its bus row).
    void mnFrDrawings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QRectF>>("clockOutPins");
        QTest::addColumn<int>("firstBusRow");
        QTest::addColumn<QList<QLineF>>("wires");
        QTest::addColumn<int>("dots");
        const QList<QRectF> one{{32, 668, 16, 16}};
        const QList<QRectF> two{{32, 521, 16, 16}, {32, 700, 16, 16}};
        const QList<QLineF> c618{{365, 297, 725, 297}, {760, 297, 920, 297}};
        const QList<QLineF> c650{{362, 297, 724, 297}, {758, 297, 919, 297}};
        // Here the first wire runs at y 295 and the second at 297, while in the other two lists
        // both run at 297. The lists differ by a few units in x as well, so they cannot be shared
        // between the groups.
        const QList<QLineF> d240{{362, 295, 724, 295}, {758, 297, 919, 297}};
        QTest::newRow("V618") << int(CHIP_V618) << one << 106 << c618 << 8;
        QTest::newRow("C618") << int(CHIP_C618) << one << 106 << c618 << 8;
        QTest::newRow("C650") << int(CHIP_C650) << two << 106 << c650 << 8;
        QTest::newRow("C652") << int(CHIP_C652) << two << 91 << c650 << 8;
        QTest::newRow("D240") << int(CHIP_D240) << one << 147 << d240 << 6;
        QTest::newRow("D244") << int(CHIP_D244) << one << 147 << d240 << 6;
    }
    void mnFrDrawings()
    {
        QFETCH(int, kind);
        QFETCH(QList<QRectF>, clockOutPins);
        QFETCH(int, firstBusRow);
        QFETCH(QList<QLineF>, wires);
        QFETCH(int, dots);
        BasePage page(kind);
        QList<QRectF> pins;
        QList<QLineF> drawn;
        QList<QLineF> arrows;
        // Stays at (0, 0) if no "/6" is drawn, which the comparison with (190, 351) then reports.
        QPointF slash;
        int junctions = 0;
        for (QGraphicsItem *item : page.Scene()->items()) {
            if (qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
                ++junctions;
            if (item->type() == ArrowLineItem::Type)
                arrows << static_cast<ArrowLineItem *>(item)->line();
            else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                drawn << line->line();
            else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item))
                pins << rect->rect();
            else if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                slash = text->toPlainText() == "/6" ? text->pos() : slash;
        }
        // The width of 16 picks the clock-output pins out of the rectangles, which also include
        // smaller pins or boxes of other widths. The comparison is with the whole list, so an
        // extra rectangle of that width fails as well.
        QList<QRectF> bigPins;
        for (const QRectF &pin : pins)
            if (pin.width() == 16)
                bigPins << pin;
        // The scene returns the topmost item first, while the table lists the pins from top to
        // bottom, hence the sort by y.
        std::sort(bigPins.begin(), bigPins.end(), [](const QRectF &a, const QRectF &b) { return a.y() < b.y(); });
        QCOMPARE(bigPins, clockOutPins);
        int leftTips = 0;
        // An arrow pointing left must belong to a clock output: its tip is at x 49, one unit right
        // of the pin's edge at 32 + 16 = 48. Counting them gives one tip for each pin in the
        // table.
        for (const QLineF &arrow : arrows) {
            QCOMPARE(arrow.y1(), arrow.y2());
            if (arrow.x2() < arrow.x1()) {
                QCOMPARE(arrow.x2(), 49.0);
                ++leftTips;
            }
        }
        QCOMPARE(leftTips, clockOutPins.size());
        // Starts at the height of the frame, so a drawing without bus rows leaves 833 and fails.
        // Otherwise the smallest y among the horizontal lines running right from x 1008 remains.
        int top = 833;
        for (const QLineF &line : drawn)
            if (line.x1() == 1008 && line.y1() == line.y2() && line.x2() > 1008)
                top = std::min(top, int(line.y1()));
        QCOMPARE(top, firstBusRow);
        for (const QLineF &wire : wires)
            QVERIFY2(drawn.contains(wire), qPrintable(QString("wire from %1, %2").arg(wire.x1()).arg(wire.y1())));
        // "/6" stands in the gap between x 192 and 207 of the HICK/6 wire.
        QCOMPARE(slash, QPointF(190, 351));
        QCOMPARE(junctions, dots);
        bool before = false, after = false;
        for (const QLineF &line : drawn) {
            before = before || (line.x2() == 192 && line.y1() == line.y2());
            after = after || (line.x1() == 207 && line.y1() == line.y2());
        }
        QVERIFY(before && after);
    }

    // The C680/C681/C683 drawing: its items after the frame, the three CAN selectors and the I2SF5
    // selector, and the bus line whose bottom is the last branch of the kind.
    void c68xDrawings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("lastBranch");
        QTest::newRow("C680") << int(CHIP_C680) << 148 << 678;
        QTest::newRow("C681") << int(CHIP_C681) << 148 << 678;
        // Two items more than its sisters, and a bus line that ends 4 units higher.
        QTest::newRow("C683") << int(CHIP_C683) << 150 << 674;
    }
    void c68xDrawings()
    {
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(int, lastBranch);
        BasePage page(kind);
        // The frame is itself an item of the scene, hence the 1 taken off.
        QCOMPARE(page.Scene()->items().size() - 1, items);
        QList<QPolygonF> polygons;
        QList<QLineF> drawn, arrows;
        for (QGraphicsItem *item : page.Scene()->items()) {
            if (item->type() == ArrowLineItem::Type)
                arrows << static_cast<ArrowLineItem *>(item)->line();
            else if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
                polygons << polygon->polygon();
            else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                drawn << line->line();
        }
        for (const QRect &m : {QRect(689, 528, 26, 80), QRect(689, 630, 26, 80), QRect(689, 736, 26, 80),
                               QRect(1075, 732, 26, 89)}) {
            const QPolygonF shape({QPointF(m.x(), m.y()), QPointF(m.x() + 26, m.y() + 20),
                                   QPointF(m.x() + 26, m.y() + m.height() - 20), QPointF(m.x(), m.y() + m.height())});
            QVERIFY2(polygons.contains(shape), qPrintable(QString("selector at %1, %2").arg(m.x()).arg(m.y())));
        }
        // The last branch is followed through its three parts: down the bus line to its bottom,
        // right to x 1174, then the arrow of 7 units to x 1181. All three must use the same y.
        QVERIFY(drawn.contains(QLineF(1008, 89, 1008, lastBranch)));
        QVERIFY(drawn.contains(QLineF(1008, lastBranch, 1174, lastBranch)));
        QVERIFY(arrows.contains(QLineF(1174, lastBranch, 1181, lastBranch)));
        // Only the kind's own bus tail.
        const int other = lastBranch == 674 ? 678 : 674;
        QVERIFY(!drawn.contains(QLineF(1008, other, 1174, other)));
    }

    // A kind without a drawing does not even get the frame. The tests that look for a single
    // polygon or label on a CHIP_UNKNOWN page build on this.
    void kindWithoutADrawing()
    {
        BasePage none(CHIP_UNKNOWN);
        QVERIFY(none.Scene()->items().isEmpty());
    }

    // Scene and model go with the page: a chip change leaves nothing behind.
    void sceneGoesWithThePage()
    {
        // Created on the heap so that it can be deleted in mid-test. QPointer turns null when its
        // QObject is destroyed, which makes the end of the scene and of the embedded box
        // observable without touching freed memory.
        auto *page = new BasePage(CHIP_C536E);
        QPointer<QGraphicsScene> scene = page->Scene();
        QLineEdit *box = page->CreateFrequencyBox(10, 10);
        QPointer<QLineEdit> watched = box;
        delete page;
        QVERIFY(!scene);
        QVERIFY(!watched);
    }

    void zoomSteps()
    {
        BasePage page(CHIP_C536E);
        page.ZoomIn();
        QVERIFY(qAbs(page.View()->transform().m11() - 1.2) < 1e-6);
        // The reset puts the scale back to 1.0, so zooming out is measured from there and not from
        // the 1.2 left by zooming in.
        page.ZoomReset();
        QCOMPARE(page.View()->transform().m11(), 1.0);
        page.ZoomOut();
        QVERIFY(qAbs(page.View()->transform().m11() - 0.8) < 1e-6);
    }

    void pllConfigWord_data()
    {
        QTest::addColumn<int>("ns");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("fr");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("word");
        // ms fills the lowest bits, ns starts at bit 6 and the power of two of fr at bit 16: 72 *
        // 64 = 0x1200, fr 4 gives 2 and so 0x20000, ms adds 1, together 0x21201. Source 1 adds
        // nothing.
        QTest::newRow("hick") << 72 << 1 << 4 << 1 << "0x00021201";
        // 192 * 64 = 0x3000, fr 8 gives 3 and so 0x30000, ms adds 2, and source 0 sets bit 22,
        // 0x400000. The sum is 0x433002.
        QTest::newRow("hext") << 192 << 2 << 8 << 0 << "0x00433002";
        // An fr of 3 is not a power of two and leaves its field at 0: 31 * 64 = 0x7c0 plus 15 is
        // 0x7cf.
        QTest::newRow("unknown fr") << 31 << 15 << 3 << 1 << "0x000007cf";
    }
    void pllConfigWord()
    {
        QFETCH(int, ns);
        QFETCH(int, ms);
        QFETCH(int, fr);
        QFETCH(int, source);
        QFETCH(QString, word);
        BasePage page(CHIP_C618);
        page.Model().pllNs = ns;
        page.Model().pllMs = ms;
        page.Model().pllFr = fr;
        page.Model().pllSource = source;
        QCOMPARE(page.GetPllConfigHex(), word);
    }

    void typedHext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("inUse");
        // The limits 4 and 25 belong to the range. The range check uses the number as typed,
        // without rounding: 25.000001 is red although it would read 25.00000 in five decimals.
        QTest::newRow("below") << "3.99999" << QColor(Qt::red) << false;
        QTest::newRow("lowest") << "4" << QColor(Qt::black) << false;
        QTest::newRow("highest") << "25" << QColor(Qt::black) << false;
        QTest::newRow("above") << "25.000001" << QColor(Qt::red) << false;
        QTest::newRow("not a number") << "abc" << QColor(Qt::red) << false;
        QTest::newRow("model value") << "8" << QColor(Qt::black) << true;
        // Whether the text is the value in use is decided in five decimals: 8.000001 rounds to
        // 8.00000 and counts as the model's 8, while 8.00001 in the next row does not.
        QTest::newRow("same in five decimals") << "8.000001" << QColor(Qt::black) << true;
        QTest::newRow("typed") << "8.00001" << QColor(Qt::black) << false;
    }
    void typedHext()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(bool, inUse);
        BasePage page(CHIP_C536E);
        QLineEdit *edit = page.CreateLineEdit(text, 67, 299, 80);
        page.ShowHextText(edit, text);
        QCOMPARE(edit->palette().color(QPalette::Text), color);
        // The background tells the two states apart: green when the text is the value the model
        // runs on, pale yellow when it is not. Both are checked, so that one replaces the other.
        QCOMPARE(edit->styleSheet().contains("rgb(152, 251, 152)"), inUse);
        QCOMPARE(edit->styleSheet().contains("rgb(255, 255, 225)"), !inUse);
    }

    void prefixedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QChar>("prefix");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("color");
        // A bare digit gets the prefix of its box. The other rows already carry it and must come
        // back unchanged, with no second prefix.
        QTest::newRow("digit into an empty M box") << "8" << QChar('/') << "/8" << QColor(Qt::black);
        QTest::newRow("M 16") << "/16" << QChar('/') << "/16" << QColor(Qt::red);
        QTest::newRow("N 30") << "*30" << QChar('*') << "*30" << QColor(Qt::red);
        QTest::newRow("N 31") << "*31" << QChar('*') << "*31" << QColor(Qt::black);
        QTest::newRow("N 500") << "*500" << QChar('*') << "*500" << QColor(Qt::black);
        QTest::newRow("N 501") << "*501" << QChar('*') << "*501" << QColor(Qt::red);
    }
    void prefixedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QChar, prefix);
        QFETCH(QString, shown);
        QFETCH(QColor, color);
        BasePage page(CHIP_C618);
        QLineEdit *edit = page.CreateLineEdit(QString(), 0, 0, 60);
        // The prefix decides which box is meant: "/" is M with 1 to 15, "*" is N with 31 to 500.
        // Both ends are allowed, as the rows for 31 and 500 show.
        const bool m = prefix == '/';
        const int low = m ? 1 : 31;
        const int high = m ? 15 : 500;
        const int modelValue = m ? 8 : 192;
        // textChanged is also emitted by setText(), which textEdited is not, so the test can type
        // through setText(). The lambda holds the locals by reference and must not outlive this
        // function; with the page as context, the connection ends with it.
        connect(edit, &QLineEdit::textChanged, &page, [&](const QString &text) {
            page.ShowPrefixedNumber(edit, text, prefix, modelValue, low, high);
        });
        edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->palette().color(QPalette::Text), color);
        // Drops the prefix before comparing: "/8" gives 8, the model value for M, and expects the
        // white background. "*31" gives 31 against 192 and expects another one.
        const bool model = shown.mid(1).toInt() == modelValue;
        QCOMPARE(edit->styleSheet().startsWith("background: rgb(255, 255, 255)"), model);
        // A disabled box is left as it is.
        edit->setEnabled(false);
        // A bare number is used on purpose: on an enabled box it would come back with its prefix,
        // so an unchanged "3" shows that the handler left the box alone.
        edit->setText("3");
        QCOMPARE(edit->text(), QString("3"));
    }

    void pllSourceSelectorWithoutHext()
    {
        BasePage page(CHIP_C536E);
        QLabel *caption = page.CreateLabel("pllrcs", 463, 292, 10, 0);
        QRadioButton *hext = page.CreateRadioButton(474, 329);
        QRadioButton *hick = page.CreateRadioButton(474, 384);
        // The HEXT button needs both the argument and this flag, while the caption and the HICK
        // button follow the argument alone. The flag takes effect when the method runs, so the
        // call is repeated after each change.
        page.hextEnabled = false;
        page.SetPllSourceSelectorEnabled(caption, hext, hick, true);
        QVERIFY(!hext->isEnabled());
        QVERIFY(hext->styleSheet().contains("gray"));
        QVERIFY(caption->isEnabled() && hick->isEnabled());
        QVERIFY(!hick->styleSheet().contains("gray"));
        page.hextEnabled = true;
        page.SetPllSourceSelectorEnabled(caption, hext, hick, true);
        QVERIFY(hext->isEnabled());
        // With the flag still true, passing false switches off all three, so the argument outranks
        // the flag.
        page.SetPllSourceSelectorEnabled(caption, hext, hick, false);
        QVERIFY(!hext->isEnabled() && !hick->isEnabled() && !caption->isEnabled());
    }

    void hickClockOfTheMnPages()
    {
        BasePage page(CHIP_C618);
        // Buttons without a parent do not exclude one another, so sclkPll and pllHick can be
        // checked together below. On a shared parent, checking the second would clear the first.
        QRadioButton usbHick, sclkHick, hick48, sclkPll, pllHick;
        QCOMPARE(page.GetHickClock(&usbHick, &sclkHick, &hick48, &sclkPll, &pllHick), 8.0);
        sclkPll.setChecked(true);
        pllHick.setChecked(true);
        // The result rises from 8 to 48 MHz once the system clock comes from the PLL and the PLL
        // from HICK, although hick48 itself stays unchecked.
        QCOMPARE(page.GetHickClock(&usbHick, &sclkHick, &hick48, &sclkPll, &pllHick), 48.0);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included in that same file,
// after the class definition, so the include has to stay at the end.
FORGE_TEST_CLASS(TestClockPageBase)
#include "tst_ClockPageBase.moc"
