/*
 * Builds CAN bit-timing pages and compares text descriptions of their scene and labels with
 * expected strings. A page's kind is a plain number cast to CAN_TYPE: 0, 1 and 2 each have a
 * drawing, and 5 stands for a kind without one. The helpers turn labels, missing ones included,
 * into lists of fixed order, so one comparison covers both which labels exist and what they say.
 * Tests with a "_data" partner run once for each of its rows, and each test builds its own pages,
 * so no state passes between them.
 */
#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "diagrams/ArrowLineItem.h"
#include "diagrams/CAN_Configuration_Diagram.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace diagramtest;

namespace {
// The eight value labels in member order: the first box's, then the data box's.
QList<QLabel *> Labels(const CAN_Configuration_Diagram &page)
{
    // Expected lists in the rows below match by index, so a change of order here must be made
    // there too. An entry is null where the page lacks that label, so callers check before using
    // it.
    return {page.bseg1Label,     page.bseg2Label,     page.syncSegLabel,     page.samplePointLabel,
            page.dataBseg1Label, page.dataBseg2Label, page.dataSyncSegLabel, page.dataSamplePointLabel};
}

// Each label as "text@(x,y)", or "none" where the page has none.
QStringList Placed(const CAN_Configuration_Diagram &page)
{
    QStringList placed;
    // Coordinates go through QString's default number format, so a whole 210.0 reads "210" and not
    // "210.0".
    for (QLabel *label : Labels(page))
        placed << (label ? QString("%1@(%2,%3)").arg(label->text()).arg(LabelPos(label).x()).arg(LabelPos(label).y())
                         : QString("none"));
    return placed;
}

// Wording without places, in the same order as Placed, for tests that rewrite the labels.
QStringList Texts(const CAN_Configuration_Diagram &page)
{
    QStringList texts;
    for (QLabel *label : Labels(page))
        texts << (label ? label->text() : QString("none"));
    return texts;
}

// Keeps the order in which the items were added, so the nominal title comes before the data title.
// The strings carry place and font size as well as the words.
QStringList Titles(const QGraphicsScene *scene)
{
    QStringList titles;
    for (const QString &item : DescribeDrawing(scene))
        if (item.startsWith("text") && item.contains("Timing"))
            titles << item;
    return titles;
}
} // namespace

// The CAN bit-timing page: three drawings by controller kind, relabelled by the parameter panel.
class TestCanDiagram : public QObject
{
    Q_OBJECT
private slots:
    void beforeAnyValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("titles");
        // Stands in for the data box's four entries, the second half of the list, on pages that
        // have only the first box.
        const QStringList noData = {"none", "none", "none", "none"};
        QTest::newRow("classic") << 0
                                 << (QStringList{"6@(210,112)", "1@(360,112)", "1@(72,112)", "87.5@(335,166)"} + noData)
                                 << QStringList{"text 'Normal Bit Timing' at (145,5) 13pt"};
        QTest::newRow("nominal") << 1
                                 << (QStringList{"123@(183,107)", "456@(356,107)", "1@(70,94)", "87.5@(337,166)"} +
                                     noData)
                                 << QStringList{"text 'Nominal Bit Timing' at (145,5) 13pt"};
        QTest::newRow("fd") << 2
                            << QStringList{"123@(183,107)", "456@(356,107)", "1@(70,94)",  "87.5@(337,166)",
                                           "321@(183,307)", "654@(356,307)", "1@(70,294)", "87.5@(337,366)"}
                            << QStringList{"text 'Nominal Bit Timing' at (145,5) 13pt",
                                           "text 'Data Bit Timing' at (160,205) 13pt"};
        // A number outside the known kinds must still give a usable page, with all eight labels
        // null and no title.
        QTest::newRow("unknown") << 5 << (noData + noData) << QStringList();
    }
    void beforeAnyValue()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, titles);
        CAN_Configuration_Diagram page(nullptr, CAN_TYPE(kind));
        QCOMPARE(Placed(page), labels);
        QCOMPARE(Titles(page.Scene()), titles);
        // Of the rows' kinds 0, 1, 2 and 5 only the last is above 2, so the list must be empty
        // there and filled for the others.
        QCOMPARE(page.itemList.isEmpty(), kind > 2);
        // Asks the scene itself, because DescribeDrawing leaves out the labels' proxies and would
        // not notice a stray one.
        if (kind > 2)
            QVERIFY(page.Scene()->items().isEmpty());
        for (QLabel *label : Labels(page)) {
            if (label)
                QVERIFY(label->styleSheet().contains("color: blue"));
        }
    }

    // Every item of every drawing is in the page's list, and every arrow is a 3-unit head of
    // size 5 that continues a plain shaft ending where it starts.
    void arrowsContinueTheirShafts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("classic") << 0;
        QTest::newRow("nominal") << 1;
        QTest::newRow("fd") << 2;
    }
    void arrowsContinueTheirShafts()
    {
        QFETCH(int, kind);
        CAN_Configuration_Diagram page(nullptr, CAN_TYPE(kind));
        // Compares order as well as content: the list must follow the order in which the items
        // were added to the scene.
        QCOMPARE(DescribeItems(page.itemList), DescribeDrawing(page.Scene()));
        QList<QLineF> shafts;
        QList<ArrowLineItem *> arrows;
        // qgraphicsitem_cast goes by the item's type() value, so heads and plain lines end up in
        // separate lists and texts in neither.
        for (QGraphicsItem *item : page.itemList) {
            if (auto *arrow = qgraphicsitem_cast<ArrowLineItem *>(item))
                arrows << arrow;
            else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                shafts << line->line();
        }
        // Without a minimum the loop below would pass on a page that has no arrows at all.
        QVERIFY(arrows.size() >= 8);
        for (ArrowLineItem *arrow : arrows) {
            const QLineF head = arrow->line();
            QCOMPARE(arrow->ArrowSize(), 5.0);
            QCOMPARE(head.length(), 3.0);
            bool continues = false;
            // One fitting shaft is enough. The product of the x differences is positive only when
            // both lines run the same way: shaft 480 to -20 and head -20 to -23 give 500 * 3 =
            // 1500, while a head turned back to -17 would give 500 * -3. The first two conditions
            // together also require the shaft to be horizontal.
            for (const QLineF &shaft : shafts)
                continues |= shaft.p2() == head.p1() && shaft.y1() == head.y1() &&
                             (shaft.x1() - shaft.x2()) * (head.x1() - head.x2()) > 0;
            QVERIFY2(continues, qPrintable(Describe(arrow)));
        }
    }

    // The nominal base line reaches past both edges, with its arrow at the left end.
    void nominalBaseLine()
    {
        CAN_Configuration_Diagram page(nullptr, CAN_TYPE_NOMINAL);
        const QStringList drawing = DescribeDrawing(page.Scene());
        const int base = drawing.indexOf("line (480,140)-(-20,140)");
        // Must come before the next lookup: a missing line gives -1, and base + 1 would then
        // quietly read the first item.
        QVERIFY(base >= 0);
        QCOMPARE(drawing.at(base + 1), QString("arrow (-20,140)-(-23,140) size 5"));
        CAN_Configuration_Diagram classic(nullptr, CAN_TYPE_CLASSIC);
        QVERIFY(!DescribeDrawing(classic.Scene()).contains("line (480,140)-(-20,140)"));
    }

    // CAN FD draws the nominal box and below it the same box moved 200 down under its own title;
    // each title's right shaft starts where that title ends.
    void dataBoxIsTheNominalBoxMovedDown()
    {
        CAN_Configuration_Diagram nominal(nullptr, CAN_TYPE_NOMINAL);
        CAN_Configuration_Diagram fd(nullptr, CAN_TYPE_FD);
        const QStringList one = DescribeItems(nominal.itemList);
        const QStringList both = DescribeItems(fd.itemList);
        QCOMPARE(both.size(), 2 * one.size());
        QCOMPARE(both.mid(0, one.size()), one);

        // The list holds pointers, so moving these items changes the FD scene itself. The texts in
        // "both" were taken earlier and keep the old places.
        QList<QGraphicsItem *> dataItems = fd.itemList.mid(one.size());
        for (QGraphicsItem *item : dataItems)
            item->moveBy(0, -200);
        QStringList data = DescribeItems(dataItems);
        // The title was drawn at y 205, so after the move it reads 5. Its words and its x of 160
        // still differ from the nominal title's, hence the replacement below.
        const int title = data.indexOf("text 'Data Bit Timing' at (160,5) 13pt");
        QVERIFY(title >= 0);
        data[title] = "text 'Nominal Bit Timing' at (145,5) 13pt";
        // Leaves only the shaft's start open, since that depends on the title's width in the font
        // at hand.
        const QRegularExpression titleShaft("^line \\((\\d+),18\\)-\\(441,18\\)$");
        const int dataShaft = data.indexOf(titleShaft);
        const int nominalShaft = one.indexOf(titleShaft);
        // The check for >= 0 matters because two failed searches would both give -1 and count as
        // equal.
        QVERIFY(dataShaft >= 0 && nominalShaft == dataShaft);
        // The shorter title leaves a longer shaft.
        QVERIFY(titleShaft.match(data[dataShaft]).captured(1).toInt() <
                titleShaft.match(one[nominalShaft]).captured(1).toInt());
        // With title and shaft evened out, any other difference between the two boxes fails the
        // comparison.
        data[dataShaft] = one[nominalShaft];
        QCOMPARE(data, one);
    }

    void values_data()
    {
        // The page's kind and the kind sent with the values are separate columns, so that rows can
        // let them disagree.
        QTest::addColumn<int>("page");
        QTest::addColumn<uint>("bs1");
        QTest::addColumn<uint>("bs2");
        QTest::addColumn<double>("sample");
        QTest::addColumn<uint>("dataBs1");
        QTest::addColumn<uint>("dataBs2");
        QTest::addColumn<double>("dataSample");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");   // "?": the label was left alone
        const QStringList noData = {"none", "none", "none", "none"};
        QTest::newRow("classic") << 0 << 13u << 2u << 87.5 << 0u << 0u << 0.0 << 0
                                 << (QStringList{" 13", "  2", "1", "87.5"} + noData);
        QTest::newRow("sample 75") << 0 << 6u << 1u << 75.0 << 0u << 0u << 0.0 << 0
                                   << (QStringList{"  6", "  1", "1", "75.0"} + noData);
        // The sample point is shown with one decimal, rounded: 66.66 becomes "66.7".
        QTest::newRow("sample 66.66") << 0 << 0u << 255u << 66.66 << 0u << 0u << 0.0 << 0
                                      << (QStringList{"  0", "255", "1", "66.7"} + noData);
        // Padding to three characters is a minimum width, so longer numbers, up to the largest
        // 32-bit value, stay uncut.
        QTest::newRow("four digits") << 0 << 1024u << 4294967295u << 0.0 << 0u << 0u << 0.0 << 0
                                     << (QStringList{"1024", "4294967295", "1", "0.0"} + noData);
        QTest::newRow("nominal leaves SYNC_SEG") << 1 << 11u << 4u << 75.0 << 0u << 0u << 0.0 << 1
                                                 << (QStringList{" 11", "  4", "?", "75.0"} + noData);
        QTest::newRow("fd") << 2 << 13u << 2u << 87.5 << 12u << 3u << 80.0 << 2
                            << QStringList{" 13", "  2", "?", "87.5", " 12", "  3", "?", "80.0"};
        // The first box takes its values although the kinds differ; the data values have no labels
        // to go to and must be passed over.
        QTest::newRow("fd values on a classic page") << 0 << 13u << 2u << 87.5 << 12u << 3u << 80.0 << 2
                                                     << (QStringList{" 13", "  2", "?", "87.5"} + noData);
        // The kind sent decides what is written: classic values set SYNC_SEG to "1" and leave the
        // data box alone, even though the page has one.
        QTest::newRow("classic values on an fd page") << 2 << 13u << 2u << 87.5 << 12u << 3u << 80.0 << 0
                                                      << QStringList{" 13", "  2", "1", "87.5", "?", "?", "?", "?"};
        QTest::newRow("unknown kind") << 0 << 13u << 2u << 87.5 << 0u << 0u << 0.0 << 3
                                      << (QStringList{"?", "?", "?", "?"} + noData);
        QTest::newRow("page of an unknown kind") << 5 << 13u << 2u << 87.5 << 12u << 3u << 80.0 << 2
                                                 << (noData + noData);
    }
    void values()
    {
        QFETCH(int, page);
        QFETCH(uint, bs1);
        QFETCH(uint, bs2);
        QFETCH(double, sample);
        QFETCH(uint, dataBs1);
        QFETCH(uint, dataBs2);
        QFETCH(double, dataSample);
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        CAN_Configuration_Diagram diagram(nullptr, CAN_TYPE(page));
        // The marker tells an untouched label from one rewritten with the text it already had,
        // such as SYNC_SEG's "1".
        for (QLabel *label : Labels(diagram)) {
            if (label)
                label->setText("?");
        }
        const QStringList drawing = DescribeDrawing(diagram.Scene());
        diagram.ReciveCanParamValue(bs1, bs2, sample, dataBs1, dataBs2, dataSample, CAN_TYPE(kind));
        QCOMPARE(Texts(diagram), texts);
        QCOMPARE(DescribeDrawing(diagram.Scene()), drawing);
    }

    // A new BSEG1 length relabels the box and moves nothing.
    void valuesMoveNothing()
    {
        CAN_Configuration_Diagram page(nullptr, CAN_TYPE_CLASSIC);
        // Starts from a short BSEG1, so that the step from 1 to 16 would show up if any place
        // depended on the length.
        page.ReciveCanParamValue(1, 2, 87.5, 0, 0, 0.0, CAN_TYPE_CLASSIC);
        const QStringList drawing = DescribeDrawing(page.Scene());
        const QStringList placed = Placed(page);
        page.ReciveCanParamValue(16, 2, 87.5, 0, 0, 0.0, CAN_TYPE_CLASSIC);
        QCOMPARE(DescribeDrawing(page.Scene()), drawing);
        QStringList expected = placed;
        // Only the text of the first entry may change; its place is the one it had on the fresh
        // page.
        expected[0] = " 16@(210,112)";
        QCOMPARE(Placed(page), expected);
    }

    // The bit rate under each bit: the rate as given, a dash for none; a page without a data box
    // has no data rate to show.
    void bitRate()
    {
        CAN_Configuration_Diagram fd(nullptr, CAN_TYPE_FD);
        QCOMPARE(fd.bitRateLabel->text(), QString("-"));
        fd.ReciveCanBitRate(500.0, 2000.0);
        QCOMPARE(fd.bitRateLabel->text(), QString("500 kbit/s"));
        QCOMPARE(fd.dataBitRateLabel->text(), QString("2000 kbit/s"));
        // The texts differ in width here, but LabelPos gives the top-left corner, so the distance
        // is exactly that between the two boxes.
        QCOMPARE(LabelPos(fd.dataBitRateLabel) - LabelPos(fd.bitRateLabel), QPointF(0, 200));
        // Zero brings the dash back after a real rate was shown, and 333.333333 is cut to six
        // significant digits.
        fd.ReciveCanBitRate(0.0, 333.333333);
        QCOMPARE(fd.bitRateLabel->text(), QString("-"));
        QCOMPARE(fd.dataBitRateLabel->text(), QString("333.333 kbit/s"));
        CAN_Configuration_Diagram classic(nullptr, CAN_TYPE_CLASSIC);
        QVERIFY(!classic.dataBitRateLabel);
        // A data rate is sent on purpose: the page must ignore it, as its data label is null.
        classic.ReciveCanBitRate(125.0, 2000.0);
        QCOMPARE(classic.bitRateLabel->text(), QString("125 kbit/s"));
        CAN_Configuration_Diagram unknown(nullptr, CAN_TYPE(5));
        QVERIFY(!unknown.bitRateLabel);
        // Nothing is left to compare; the call just has to return with both a rate to show and no
        // label for it.
        unknown.ReciveCanBitRate(125.0, 0.0);
    }

    void paddedText_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "  0";
        QTest::newRow("7") << 7u << "  7";
        QTest::newRow("42") << 42u << " 42";
        QTest::newRow("255") << 255u << "255";
        QTest::newRow("1024") << 1024u << "1024";
    }
    void paddedText()
    {
        QFETCH(uint, value);
        QFETCH(QString, text);
        // The padding needs no drawing, so a page of an unknown kind will do.
        CAN_Configuration_Diagram page(nullptr, CAN_TYPE(5));
        QCOMPARE(page.UIntToQString(value), text);
    }
};

FORGE_TEST_CLASS(TestCanDiagram)
#include "tst_CanDiagram.moc"
