/*
 * Checks three plain functions that decide, without any widgets, whether a middleware counts as in
 * use, which tools its page shows and how wide the reset button is. The in-use rule takes the
 * series, the middleware, the previous answer and the states of the page's controls. Each rule is
 * exercised through a table of rows, so a new case is one more row.
 */
#include "TestRegistry.h"

#include "pages/middleware/MiddlewareSeries.h"

#include <QTest>

// Whether a middleware page is in use follows its controls only on the series that offer it.
class TestMiddlewareSeries : public QObject
{
    Q_OBJECT
private slots:
    // combos holds the current index of each combo box, where 0 means Disable, and boxes holds the
    // ticks. One control that is on is enough: {false, true} gives used, and so does {0, 2}.
    void usedAfterChange_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("middleware");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<QList<int>>("combos");
        QTest::addColumn<QList<bool>>("boxes");
        QTest::addColumn<bool>("used");
        // A streamed value must have exactly the column's type, so empty lists are passed as typed
        // variables.
        const QList<int> none;
        const QList<bool> noBoxes;
        QTest::newRow("C536E LWIP ticked") << "VN48C536E" << "LWIP" << false << none << QList<bool>{false, true} << true;
        QTest::newRow("C536E LWIP unticked") << "VN48C536E" << "LWIP" << true << none << QList<bool>{false} << false;
        // A middleware that is not evaluated on its series keeps the previous answer. These two
        // rows show it from both sides: a ticked box leaves false, an unticked one leaves true.
        QTest::newRow("C570 LWIP never evaluated") << "VN48C570" << "LWIP" << false << none << QList<bool>{true} << false;
        QTest::newRow("C570 keeps what it had") << "VN48C570" << "LWIP" << true << none << QList<bool>{false} << true;
        QTest::newRow("C570 USB combo off Disable") << "VN48C570" << "USB_DEVICE" << false << QList<int>{0, 2} << noBoxes << true;
        // USB follows its combo boxes and FreeRTOS its check boxes; the other kind of control is
        // ignored.
        QTest::newRow("USB boxes do not count") << "VN48C539" << "USB_DEVICE" << false << QList<int>{0} << QList<bool>{true} << false;
        QTest::newRow("FREERTOS combos do not count") << "VN48C610" << "FREERTOS" << false << QList<int>{1} << noBoxes << false;
        QTest::newRow("C610 offers no USB") << "VN48C610" << "USB_DEVICE" << false << QList<int>{1} << noBoxes << false;
        QTest::newRow("C512 evaluates USB_HOST") << "VN48C512" << "USB_HOST" << false << QList<int>{3} << noBoxes << true;
        QTest::newRow("C536E does not evaluate USB_HOST") << "VN48C536E" << "USB_HOST" << false << QList<int>{3} << noBoxes << false;
        QTest::newRow("C683 LWIP") << "VN48C683" << "LWIP" << false << none << QList<bool>{true} << true;
        // The series name has to match in full and in case, so a missing E or lower case letters
        // leave the previous false standing.
        QTest::newRow("C536 (without E) evaluates nothing") << "VN48C536" << "FREERTOS" << false << none << QList<bool>{true} << false;
        QTest::newRow("series compared exactly") << "vn48c536e" << "FREERTOS" << false << none << QList<bool>{true} << false;
    }
    void usedAfterChange()
    {
        QFETCH(QString, series);
        QFETCH(QString, middleware);
        QFETCH(bool, previous);
        QFETCH(QList<int>, combos);
        QFETCH(QList<bool>, boxes);
        QFETCH(bool, used);
        QCOMPARE(MiddlewareSeries::UsedAfterChange(series, middleware, previous, combos, boxes), used);
    }

    // An unused middleware shows no tools. In use, all three show the reset button, but only LWIP
    // adds the search.
    void toolsShown_data()
    {
        QTest::addColumn<QString>("middleware");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("search");
        QTest::newRow("used LWIP: all tools") << "LWIP" << true << true << true;
        QTest::newRow("unused LWIP: none") << "LWIP" << false << false << false;
        QTest::newRow("used FREERTOS: reset only") << "FREERTOS" << true << true << false;
        QTest::newRow("used USB_DEVICE: reset only") << "USB_DEVICE" << true << true << false;
        QTest::newRow("unused USB_DEVICE: none") << "USB_DEVICE" << false << false << false;
    }
    void toolsShown()
    {
        QFETCH(QString, middleware);
        QFETCH(bool, used);
        QFETCH(bool, reset);
        QFETCH(bool, search);
        const MiddlewareSeries::ConfigTools tools = MiddlewareSeries::ToolsShown(middleware, used);
        QCOMPARE(tools.reset, reset);
        QCOMPARE(tools.search, search);
    }

    // Language flag 0 gets the wider button, 120 against 80 for flag 1.
    void resetButtonWidthFollowsTheLanguage()
    {
        QCOMPARE(MiddlewareSeries::ResetButtonWidth(0), 120);
        QCOMPARE(MiddlewareSeries::ResetButtonWidth(1), 80);
    }
};

FORGE_TEST_CLASS(TestMiddlewareSeries)
#include "tst_MiddlewareSeries.moc"
