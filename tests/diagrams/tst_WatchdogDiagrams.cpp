/*
 * Checks the two watchdog pages by feeding their slots clock, window, counter and prescaler and
 * reading back the label texts and the visibility of the drawn items. The first page holds two
 * timelines and shows the one its window flag selects; the second has a single timeline.
 * Data-driven rows fix the arithmetic, including zero clocks, zero prescalers and spans of no
 * steps. Around each call the drawing is described as strings, to prove that values change texts
 * and visibility but never geometry.
 */
#include "DiagramInspect.h"
#include "TestRegistry.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QTest>

using namespace diagramtest;

namespace {
// True when every item has the given visibility. Asking for false therefore means "all hidden",
// not "some hidden", and a half-switched timeline fails both ways. An empty list gives false for
// either value, so a check cannot pass on a timeline that was never filled.
bool AllVisible(const DiagramItems &items, bool visible)
{
    for (const QGraphicsItem *item : items) {
        if (item->isVisible() != visible)
            return false;
    }
    return !items.isEmpty();
}

// Text and position in one string, for example "0x40@(41,27)", so one comparison covers both in
// the order the caller lists the labels.
QStringList Placed(const QList<QLabel *> &labels)
{
    QStringList placed;
    for (QLabel *label : labels)
        placed << QString("%1@(%2,%3)").arg(label->text()).arg(LabelPos(label).x()).arg(LabelPos(label).y());
    return placed;
}
} // namespace

// The watchdog's normal and window timelines and the window watchdog's timeline: drawn once,
// relabelled with counter values and times.
class TestWatchdogDiagrams : public QObject
{
    Q_OBJECT
private slots:
    void wdtBeforeAnyValue()
    {
        // Before the first call the page stands in normal mode: that timeline visible, the window
        // one hidden.
        WDT_Configuration_Diagram page(nullptr);
        QVERIFY(AllVisible(page.normalItems, true));
        QVERIFY(AllVisible(page.windowItems, false));
        QCOMPARE(Placed({page.counterLabel, page.windowValueLabel, page.endValueLabel, page.firstSpanLabel,
                         page.secondSpanLabel, page.windowTimeoutLabel, page.normalCounterLabel,
                         page.normalTimeoutLabel}),
                 QStringList({"0x40@(41,27)", "0x40@(193,27)", "0x00@(353,27)", "0 us@(115,80)", "0 us@(265,80)",
                              "0 us@(190,150)", "0x40@(37,35)", "0 us@(195,100)"}));
        // All eight labels count as shown at this point, those of the window timeline too,
        // although its items are hidden. Only the slot narrows the labels to one mode.
        QCOMPARE(page.ShownLabelTexts().size(), 8);
        // Each label sits in a parent widget embedded in the scene, and it is that parent which
        // has the proxy. The page's stored proxies must be these very objects, or hiding one would
        // act on a different label.
        QCOMPARE(page.normalCounterProxy, page.normalCounterLabel->parentWidget()->graphicsProxyWidget());
        QCOMPARE(page.windowTimeoutProxy, page.windowTimeoutLabel->parentWidget()->graphicsProxyWidget());
        // Both timelines are the page's whole drawing.
        QCOMPARE(DescribeItems(page.normalItems + page.windowItems), DescribeDrawing(page.Scene()));
        QVERIFY(DescribeItems(page.normalItems).contains("arrow (438,80)-(445,80) size 10"));
    }

    // The labels shown after the slot, in the order they were made: with the window function
    // on the counter, window value, end value and the three times, else the counter and the
    // timeout. Times are one counter step (Prescaler / clock) times the steps of each span.
    void wdtValues_data()
    {
        // In MHz, so 0.04 is 40 kHz; the prescaler over it gives microseconds, which the labels
        // show as milliseconds.
        QTest::addColumn<double>("clk");
        QTest::addColumn<uint>("window");
        QTest::addColumn<uint>("counter");
        QTest::addColumn<uint>("prescaler");
        QTest::addColumn<bool>("windowOn");
        QTest::addColumn<QStringList>("shown");
        // One step is 32 / 0.04 = 800 us. Counting from 1000 down through 0 takes 1001 steps,
        // hence 800.8 ms; the counter text is unpadded upper-case hex.
        QTest::newRow("normal") << 0.04 << 0u << 1000u << 32u << false << QStringList{"0x3E8", "800.8 ms"};
        QTest::newRow("normal 0xFFF") << 0.04 << 0u << 4095u << 4u << false << QStringList{"0xFFF", "409.6 ms"};
        // The count includes 0 itself, so a counter of 0 still lasts one step of 4 / 0.04 = 100
        // us.
        QTest::newRow("counter 0 is one step") << 0.04 << 0u << 0u << 4u << false << QStringList{"0x0", "0.1 ms"};
        // With 0.4 ms a step, the first span is 3000 - 1000 = 2000 steps (800.0 ms), the second
        // 1000 + 1 steps (400.4 ms), and the total 3001 steps (1200.4 ms).
        QTest::newRow("window") << 0.04 << 1000u << 3000u << 16u << true
                                << QStringList{"0xBB8", "0x3E8", "0x00", "800.0 ms", "400.4 ms", "1200.4 ms"};
        // Both spans are 2048 steps of 0.1 ms: 4095 - 2047 for the first and 2047 + 1 for the
        // second.
        QTest::newRow("window 0x7FF") << 0.04 << 2047u << 4095u << 4u << true
                                      << QStringList{"0xFFF", "0x7FF", "0x00", "204.8 ms", "204.8 ms", "409.6 ms"};
        // Kept as the counter counts: the parameter rules keep Window at or below Counter.
        QTest::newRow("window above counter") << 0.04 << 2u << 1u << 4u << true
                                              << QStringList{"0x1", "0x2", "0x00", "429496729.5 ms", "0.3 ms",
                                                             "0.2 ms"};
        // A floating-point division by a zero clock gives infinity instead of stopping the
        // program, and the label prints it as it is.
        QTest::newRow("no clock") << 0.0 << 0u << 1000u << 32u << false << QStringList{"0x3E8", "inf ms"};
        // Window equal to counter makes the first span 0 steps, and 0 times infinity is nan; the
        // other two spans have 6 steps and stay inf.
        QTest::newRow("no clock, window") << 0.0 << 5u << 5u << 32u << true
                                          << QStringList{"0x5", "0x5", "0x00", "nan ms", "inf ms", "inf ms"};
        // 0 / 0 is nan already for the single step, whatever the counter.
        QTest::newRow("no clock, no prescaler") << 0.0 << 0u << 1000u << 0u << false
                                                << QStringList{"0x3E8", "nan ms"};
        QTest::newRow("no prescaler") << 0.04 << 0u << 1000u << 0u << false << QStringList{"0x3E8", "0.0 ms"};
    }
    void wdtValues()
    {
        QFETCH(double, clk);
        QFETCH(uint, window);
        QFETCH(uint, counter);
        QFETCH(uint, prescaler);
        QFETCH(bool, windowOn);
        QFETCH(QStringList, shown);
        WDT_Configuration_Diagram page(nullptr);
        // One of the two timelines is hidden at this moment, so this list carries " hidden" marks
        // as well.
        const QStringList drawing = DescribeItems(page.normalItems + page.windowItems);
        // The other mode first, so that the call must switch.
        page.ReciveWDTParamValue(0.04, 0, 1, 4, !windowOn);
        // The call before this one used the opposite mode, so both timelines must change
        // visibility here and neither check below can pass on the starting state.
        page.ReciveWDTParamValue(clk, window, counter, prescaler, windowOn);
        QCOMPARE(page.ShownLabelTexts(), shown);
        QVERIFY(AllVisible(page.windowItems, windowOn));
        QVERIFY(AllVisible(page.normalItems, !windowOn));
        // Only visibility changed.
        QStringList moved = DescribeItems(page.normalItems + page.windowItems);
        // The marks come off both lists, because each mode hides a different timeline; what
        // remains is pure geometry.
        moved.replaceInStrings(" hidden", "");
        QStringList drawn = drawing;
        drawn.replaceInStrings(" hidden", "");
        QCOMPARE(moved, drawn);
    }

    void wwdtBeforeAnyValue()
    {
        WWDT_Configuration_Diagram page(nullptr);
        // The starting texts agree with each other: 0x65 to 0x55 is 16 steps, 0x55 to 0x3F is 22,
        // together 38, and at about 42.67 us a step these are the three times shown.
        QCOMPARE(Placed({page.counterLabel, page.windowValueLabel, page.thresholdLabel, page.firstSpanLabel,
                         page.secondSpanLabel, page.timeoutLabel}),
                 QStringList({"0x65@(43,27)", "0x55@(201,27)", "0x3F@(359,27)", "682.7 us@(115,80)",
                              "938.7 us@(265,80)", "1621.3 us@(190,150)"}));
        QCOMPARE(DescribeItems(page.itemList), DescribeDrawing(page.Scene()));
        QVERIFY(AllVisible(page.itemList, true));
        // The same window timeline as the watchdog's, shown.
        WDT_Configuration_Diagram wdt(nullptr);
        // The window mode has to be on before comparing, since hidden items are described
        // differently; the numbers passed have no bearing on the result.
        wdt.ReciveWDTParamValue(0.04, 1, 2, 4, true);
        QCOMPARE(DescribeItems(page.itemList), DescribeItems(wdt.windowItems));
    }

    // The shown labels: counter, window value, threshold and the three times, one counter step
    // being Prescaler / Clk in us.
    void wwdtValues_data()
    {
        QTest::addColumn<double>("clk");
        QTest::addColumn<uint>("window");
        QTest::addColumn<uint>("counter");
        QTest::addColumn<uint>("prescaler");
        QTest::addColumn<QStringList>("shown");
        // One step is 4096 / 48 = 85.33 us. From 127 to 96 are 31 steps (2645.3 us), from 96 to 63
        // are 33 (2816.0 us), together 64 (5461.3 us). Unlike the other watchdog no step is added,
        // because the spans end at the threshold 0x3F and not after 0.
        QTest::newRow("48 MHz") << 48.0 << 0x60u << 0x7Fu << 4096u
                                << QStringList{"0x7F", "0x60", "0x3F", "2645.3 us", "2816.0 us", "5461.3 us"};
        QTest::newRow("120 MHz") << 120.0 << 0x50u << 0x7Fu << 32768u
                                 << QStringList{"0x7F", "0x50", "0x3F", "12834.1 us", "4642.1 us", "17476.3 us"};
        // Window equal to counter leaves no first span, so the second one is the whole timeout.
        QTest::newRow("window at counter") << 48.0 << 0x7Fu << 0x7Fu << 4096u
                                           << QStringList{"0x7F", "0x7F", "0x3F", "0.0 us", "5461.3 us", "5461.3 us"};
        // The opposite end: a window at 63 leaves nothing between it and the threshold.
        QTest::newRow("window at threshold") << 48.0 << 63u << 0x7Fu << 4096u
                                             << QStringList{"0x7F", "0x3F", "0x3F", "5461.3 us", "0.0 us",
                                                            "5461.3 us"};
        QTest::newRow("counter at threshold") << 48.0 << 63u << 63u << 4096u
                                              << QStringList{"0x3F", "0x3F", "0x3F", "0.0 us", "0.0 us", "0.0 us"};
        // Every span has steps here, so each is a positive count times infinity.
        QTest::newRow("no clock") << 0.0 << 0x60u << 0x7Fu << 4096u
                                  << QStringList{"0x7F", "0x60", "0x3F", "inf us", "inf us", "inf us"};
        // With all three values at 63 each span is 0 steps, and 0 times infinity is nan.
        QTest::newRow("no clock, spans of nothing") << 0.0 << 63u << 63u << 4096u
                                                    << QStringList{"0x3F", "0x3F", "0x3F", "nan us", "nan us",
                                                                   "nan us"};
        QTest::newRow("no prescaler") << 48.0 << 0x60u << 0x7Fu << 0u
                                      << QStringList{"0x7F", "0x60", "0x3F", "0.0 us", "0.0 us", "0.0 us"};
        QTest::newRow("no clock, no prescaler") << 0.0 << 0x60u << 0x7Fu << 0u
                                                << QStringList{"0x7F", "0x60", "0x3F", "nan us", "nan us", "nan us"};
    }
    void wwdtValues()
    {
        QFETCH(double, clk);
        QFETCH(uint, window);
        QFETCH(uint, counter);
        QFETCH(uint, prescaler);
        QFETCH(QStringList, shown);
        WWDT_Configuration_Diagram page(nullptr);
        const QStringList drawing = DescribeDrawing(page.Scene());
        page.ReciveWWDTParamValue(clk, window, counter, prescaler);
        QCOMPARE(page.ShownLabelTexts(), shown);
        // Compared without removing " hidden" marks: this page has one timeline, so even
        // visibility must stay as it was.
        QCOMPARE(DescribeDrawing(page.Scene()), drawing);
    }
};

FORGE_TEST_CLASS(TestWatchdogDiagrams)
#include "tst_WatchdogDiagrams.moc"
