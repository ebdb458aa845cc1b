/*
 * These tests build clock pages for four chip kinds and drive them as a user would, by picking
 * combo items, typing into boxes, pressing return and clicking radio buttons. Each action is then
 * judged in three places: the widgets' text and colour, the numbers in the page's model, and the
 * messages held by the recorder. QtTest runs a slot once for each row of its _data partner, and
 * nearly every test makes its own page, so no state passes from one row to the next. The slots
 * named c570 cover what sets that page apart, down to the element it saves and loads.
 */
#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C536EPLL.h"
#include "clock/pages/VN48C539PLL.h"
#include "clock/pages/VN48C570PLL.h"
#include "clock/pages/VN48V536EPLL.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <memory>

namespace {

// The kind must be one of the four cases. Any other gives nullptr, and both Page and the tests use
// the result as a live page, so a further chip needs a case here before it can appear as a row in
// a table.
std::unique_ptr<PllMultiplierPage> MakePage(int kind)
{
    switch (kind) {
    case CHIP_C536E: return std::make_unique<VN48C536EPLL>();
    case CHIP_V536E: return std::make_unique<VN48V536EPLL>();
    case CHIP_C539: return std::make_unique<VN48C539PLL>();
    case CHIP_C570: return std::make_unique<VN48C570PLL>();
    }
    return nullptr;
}

// A PLL-multiplier page of a kind with the message seam recorded.
struct Page : PageProbe {
    explicit Page(int kind) : page(MakePage(kind)) {}
    // Declared ahead of the page on purpose: members are constructed in this order and destroyed
    // in reverse, so the recorder stands before the page's constructor runs and outlives its
    // destructor.
    RecordingMessageService messages;
    std::unique_ptr<PllMultiplierPage> page;

    // Gives the PageProbe base the page to act on, so that inherited helpers such as Text, Combo
    // and Edit work on the page owned here.
    VN48MCUPLL &Probed() override { return *page; }
    QStringList Texts() { return messages.texts(); }
};

// The page's widgets live in a graphics scene, so a place is the position of the proxy that holds
// the widget, not the widget's own pos(). The widget must be held by such a proxy.
QPointF PlaceOf(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

// The read-only boxes of the AHB clock on a page.
QStringList AhbBoxes(PllMultiplierPage &page)
{
    QStringList boxes;
    // Not every page has all five: C536E has no emac box, and C570 has neither xmc nor emac. Boxes
    // that are absent are left out, so callers can loop over the result on any page;
    // widgetsAPageLacks states which absences are expected.
    for (const char *box : {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "emac_LineEdit", "gpio_LineEdit"})
        if (page.Widget(box))
            boxes << box;
    return boxes;
}

} // namespace

// The four PLL-multiplier pages (C536E, V536E, C539, C570) side by side: what differs between
// them is data, so one table of cases covers each behaviour on every page.
class TestMultiplierPages : public QObject
{
    Q_OBJECT
private slots:
    // Start values of each page. The multiplier column is a combo index, which is two less than
    // the multiplier itself: index 58 stands for 60, and 4 MHz times 60 is 240 MHz; index 48
    // stands for 50, which gives 200 MHz.
    void freshPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sclk");
        QTest::addColumn<QString>("apb");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("adcDivider");
        // The cast to int matters, because QtTest requires the type of each value to match its
        // column, and an enum value would not match a column of int.
        QTest::newRow("C536E") << int(CHIP_C536E) << "240.000" << "120.000" << "(4 - 240)" << 58 << " /6";
        QTest::newRow("V536E") << int(CHIP_V536E) << "200.000" << "100.000" << "(4 - 200)" << 48 << " /6";
        QTest::newRow("C539") << int(CHIP_C539) << "240.000" << "120.000" << "(4 - 240)" << 58 << " /6";
        QTest::newRow("C570") << int(CHIP_C570) << "200.000" << "100.000" << "(4 - 200)" << 48 << " /4";
    }
    // An untouched page must already agree with itself: text, colours and model show the same
    // clocks, all within their limits, and nothing is pending or has been reported.
    void freshPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, sclk);
        QFETCH(QString, apb);
        QFETCH(QString, range);
        QFETCH(int, multiplier);
        QFETCH(QString, adcDivider);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), adcDivider);
        // The item text starts with a blank and a slash, so mid(2) leaves the number: " /6"
        // becomes 6.
        QCOMPARE(p.page->Model().adcDiv, adcDivider.mid(2).toInt());
        QCOMPARE(p.page->Model().hextDiv, 2);
        QCOMPARE(p.Text("sclk_LineEdit"), sclk);
        QCOMPARE(p.Text("sclkrange_Label"), range);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), multiplier);
        QCOMPARE(p.page->Model().pllMult, multiplier + 2);
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            QCOMPARE(p.Text(box), apb);
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "apb1tmr_LineEdit", "apb2tmr_LineEdit"})
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        // The AHB divider starts at 1, so these boxes repeat the system clock, while the two APB
        // boxes above show half of it.
        for (const QString &box : AhbBoxes(*p.page)) {
            QCOMPARE(p.Text(qPrintable(box)), sclk);
            QCOMPARE(p.TextColor(qPrintable(box)), QColor(Qt::darkGreen));
        }
        QVERIFY(!p.page->IsClockChangedPending());
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        // The count is the same for all four pages. A text added to or dropped from what a page
        // offers for translation changes it, and the number here has to follow.
        QCOMPARE(p.page->TranslatableTexts().size(), 28);
    }

    // Each row pairs a value at or under the limit with one above it. The limit itself is
    // accepted, and 200.0001 shows that even a tiny excess is refused, not rounded down to 200.
    void typedSystemClockLimit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<double>("reached"); // 4 MHz times a whole multiplier
        QTest::addColumn<int>("limit");      // MHz, named in the message
        QTest::newRow("C536E") << int(CHIP_C536E) << "240" << "240.5" << 240.0 << 240;
        QTest::newRow("V536E") << int(CHIP_V536E) << "200" << "200.0001" << 200.0 << 200;
        QTest::newRow("V536E 210") << int(CHIP_V536E) << "200" << "210" << 200.0 << 200;
        QTest::newRow("C539") << int(CHIP_C539) << "240" << "240.5" << 240.0 << 240;
        // The one row whose accepted value is no multiple of 4: 210 / 4 is 52.5, the page settles
        // on multiplier 53, and 53 times 4 MHz is 212.
        QTest::newRow("C539 210") << int(CHIP_C539) << "210" << "240.5" << 212.0 << 240;
        QTest::newRow("C570") << int(CHIP_C570) << "200" << "200.0001" << 200.0 << 200;
    }
    // Editing the text only recolours the box; the value is applied or refused when return is
    // pressed. The test refuses first and accepts second on the same page, so it also shows that a
    // refusal leaves the page usable.
    void typedSystemClockLimit()
    {
        QFETCH(int, kind);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        QFETCH(double, reached);
        QFETCH(int, limit);
        Page p(kind);
        // Moves off the start value, to multiplier 22 and so 88 MHz. Otherwise a page starting at
        // its limit would pass the accepting half without having applied anything.
        p.Combo("pllmult_ComboBox")->setCurrentIndex(20);
        const double before = p.page->Model().sclk;
        QLineEdit *sclk = p.Edit("sclk_LineEdit");
        sclk->setText(refused);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        emit sclk->returnPressed();
        // Comparing the whole list shows two things at once: the wording is right, and turning red
        // while typing raised no message of its own.
        QCOMPARE(p.Texts(), QStringList{QString("sclk input error!\nAllowed: 4 MHz to %1 MHz; typed: \"%2\".")
                                            .arg(limit)
                                            .arg(refused)});
        // A refused value must leave the model's clock as it was.
        QCOMPARE(p.page->Model().sclk, before);
        sclk->setText(accepted);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        emit sclk->returnPressed();
        QCOMPARE(p.page->Model().sclk, reached);
        // A clock the multipliers cannot reach exactly says what it became.
        if (reached == accepted.toDouble()) {
            // The recorder is not cleared after the refusal, so the counts include that message:
            // one means the accepted value was silent, two means a note about the rounded clock
            // followed.
            QCOMPARE(p.Texts().size(), 1);
        } else {
            QCOMPARE(p.Texts().size(), 2);
            QCOMPARE(p.Texts().last(), QString("The system clock cannot be %1 MHz exactly from the chosen source; it "
                                               "is %2 MHz.")
                                           .arg(accepted)
                                           .arg(QString::number(reached, 'f', 3)));
        }
    }

    // Multiplier 60 on a 200 MHz page: everything on the system clock is red but SysTick, and the
    // check answers for the typed text first, since the display has just written 240.000 there.
    void beyondTheLimitsOfA200MHzPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("V536E") << int(CHIP_V536E);
        QTest::newRow("C570") << int(CHIP_C570);
    }
    void beyondTheLimitsOfA200MHzPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        // Connected before the combo changes, since a spy records only what is emitted after its
        // construction.
        QSignalSpy errors(p.page.get(), SIGNAL(SendClockHaveErrorSignal(bool)));
        // Index 58 is multiplier 60, the start value of the 240 MHz pages but 40 MHz too much for
        // these two.
        p.Combo("pllmult_ComboBox")->setCurrentIndex(58);
        QCOMPARE(p.page->Model().sclk, 240.0);
        // Starting from AhbBoxes lets one list serve both pages, as V536E has xmc and emac boxes
        // and C570 does not.
        QStringList red = AhbBoxes(*p.page);
        red << "sclk_LineEdit" << "i2s_LineEdit" << "apb1tmr_LineEdit" << "apb2tmr_LineEdit" << "pllclk_Label";
        for (const QString &box : red)
            QVERIFY2(p.TextColor(qPrintable(box)) == QColor(Qt::red), qPrintable(box));
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            // The APB dividers still stand at 2, so the buses run at 240 / 2 = 120 MHz, above
            // their own limit of 100.
            QCOMPARE(p.Text(box), QString("120.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::red));
        }
        // SysTick divides by 8 here: 240 / 8 is 30 MHz, which stays green although its source is
        // beyond the limit.
        QCOMPARE(p.Text("systick_LineEdit"), QString("30.000"));
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::darkGreen));
        // Changing one combo may emit the signal more than once while clocks are recalculated; the
        // last value is the state that holds.
        QCOMPARE(errors.last().first().toBool(), true);
        // Told at once, in one message naming each clock and its limit.
        QCOMPARE(p.Texts().size(), 1);
        QVERIFY(p.Texts().first().startsWith("The system clock is 240 MHz, above its limit of 200 MHz.\n"));
        QVERIFY(p.Texts().first().contains("The APB1 clock is 120 MHz, above its limit of 100 MHz."));
        // Emptied so that the next count covers only what CheckClockConfig reports.
        p.messages.messages.clear();

        // The check names the clocks and their limits, not the text the display wrote.
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Texts().size(), 1);
        QVERIFY2(p.Texts().first().startsWith("Clock configuration: 7 clocks are beyond their limits, nothing is "
                                              "generated.\nThe system clock is 240 MHz, above its limit of 200 MHz."),
                 qPrintable(p.Texts().first()));
        // A value within the range typed but not applied: the model's clock is refused, with its limit.
        p.Edit("sclk_LineEdit")->setText("180");
        QVERIFY(!p.page->CheckClockConfig());
        QVERIFY(p.Texts().last().contains("The system clock is 240 MHz, above its limit of 200 MHz."));
        // Index 48 brings the model back to 4 times 50, or 200 MHz. With model and text both at
        // the limit, the check passes again.
        p.Combo("pllmult_ComboBox")->setCurrentIndex(48);
        p.Edit("sclk_LineEdit")->setText("200");
        QVERIFY(p.page->CheckClockConfig());
    }

    void resetReturnsToTheSeriesMultiplier_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<double>("sclk");
        QTest::newRow("C536E") << int(CHIP_C536E) << 58 << 240.0;
        QTest::newRow("V536E") << int(CHIP_V536E) << 48 << 200.0;
        QTest::newRow("C539") << int(CHIP_C539) << 58 << 240.0;
        QTest::newRow("C570") << int(CHIP_C570) << 48 << 200.0;
    }
    // Three settings are moved before the reset, and the multiplier must return to the value of
    // its own series: index 58 on the 240 MHz pages, 48 on the 200 MHz ones.
    void resetReturnsToTheSeriesMultiplier()
    {
        QFETCH(int, kind);
        QFETCH(int, multiplier);
        QFETCH(double, sclk);
        Page fresh(kind);
        Page p(kind);
        p.Combo("pllmult_ComboBox")->setCurrentIndex(10);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(3);
        p.Combo("toadcdiv_ComboBox")->setCurrentIndex(5);
        p.page->ResetConfig();
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), multiplier);
        QCOMPARE(p.page->Model().sclk, sclk);
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->currentIndex(), 0);
        // Comparing the saved form with that of an untouched page covers all saved settings in one
        // step, the ADC divider among them, with no need to list them here.
        QCOMPARE(p.Saved(), fresh.Saved());
    }

    // The emac box shows the AHB clock with its colour and is not saved.
    void emacBoxFollowsTheAhbClock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("halved");
        QTest::newRow("V536E") << int(CHIP_V536E) << "100.000";
        QTest::newRow("C539") << int(CHIP_C539) << "120.000";
    }
    // Only V536E and C539 have rows, because they are the pages with all five AHB boxes; the loop
    // therefore reads each box without asking whether it exists.
    void emacBoxFollowsTheAhbClock()
    {
        QFETCH(int, kind);
        QFETCH(QString, halved);
        Page p(kind);
        // Index 1 is a divider of 2, so 200 MHz becomes 100 and 240 becomes 120. Halving makes the
        // expected text differ from the start value, which proves that the boxes follow.
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        for (const char *box : {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "emac_LineEdit", "gpio_LineEdit"})
            QCOMPARE(p.Text(box), halved);
        QCOMPARE(p.TextColor("emac_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(p.Text("emac_Caption"), QString("emac (MHz)"));
        const QString xml = p.Saved();
        // Searches the whole saved text, so neither a key nor a value may mention emac. The ahbdiv
        // key on the next line is enough, as the box only shows a clock derived from it.
        QVERIFY(!xml.contains("emac"));
        QVERIFY(xml.contains("<ahbdiv>2</ahbdiv>"));
    }

    // When the clock-output pin goes, a source every pin offers keeps its value, greyed; the
    // sources that need a crystal or a peripheral and the output itself show none.
    void clockOutputWithoutItsPin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sclk");
        QTest::newRow("C536E") << int(CHIP_C536E) << "(240.000 MHz)";
        QTest::newRow("V536E") << int(CHIP_V536E) << "(200.000 MHz)";
        QTest::newRow("C539") << int(CHIP_C539) << "(240.000 MHz)";
        QTest::newRow("C570") << int(CHIP_C570) << "(200.000 MHz)";
    }
    void clockOutputWithoutItsPin()
    {
        QFETCH(int, kind);
        QFETCH(QString, sclk);
        Page p(kind);
        // The pin comes first: clock output has to be available before one of its sources is
        // chosen. Passing 0 further down takes it away again.
        p.page->SetClockOutPin(5);
        p.Radio("clkout_RadioButton_5")->setChecked(true);
        QCOMPARE(p.Text("clkoutvalue_Label_5"), sclk);
        QVERIFY(!p.Text("clkoutclk_Label").isEmpty());
        p.page->SetClockOutPin(0);
        // Losing the pin greys the chosen source but does not blank it, while the label of the
        // resulting output clock becomes empty.
        QCOMPARE(p.Text("clkoutvalue_Label_5"), sclk);
        QVERIFY(!p.page->Widget("clkoutvalue_Label_5")->isEnabled());
        QVERIFY(!p.Radio("clkout_RadioButton_5")->isEnabled());
        QCOMPARE(p.Text("clkoutclk_Label"), QString());
        for (const char *absent : {"clkoutvalue_Label_2", "clkoutvalue_Label_4", "clkoutvalue_Label_6",
                                   "clkoutvalue_Label_7"})
            QCOMPARE(p.Text(absent), QString());
    }

    // A sample of positions, chiefly of widgets that stand elsewhere from one page to the next.
    // The gpio box, for example, is at y 322 on C536E and at 276 on C570, which has no xmc box
    // above it.
    void placesOnThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("C536E systick divider") << int(CHIP_C536E) << "systicdiv_ComboBox" << QPointF(1070, 146);
        QTest::newRow("C536E gpio") << int(CHIP_C536E) << "gpio_LineEdit" << QPointF(1182, 322);
        QTest::newRow("V536E systick divider") << int(CHIP_V536E) << "systicdiv_ComboBox" << QPointF(1070, 115);
        QTest::newRow("V536E emac") << int(CHIP_V536E) << "emac_LineEdit" << QPointF(1182, 285);
        QTest::newRow("V536E emac caption") << int(CHIP_V536E) << "emac_Caption" << QPointF(1267, 288);
        QTest::newRow("V536E hext") << int(CHIP_V536E) << "hext_LineEdit" << QPointF(65, 299);
        QTest::newRow("V536E hick") << int(CHIP_V536E) << "hick_LineEdit" << QPointF(65, 446);
        QTest::newRow("V536E adc caption") << int(CHIP_V536E) << "adc_Caption" << QPointF(1267, 511);
        QTest::newRow("V536E adc value") << int(CHIP_V536E) << "clkoutvalue_Label_7" << QPointF(445, 708);
        QTest::newRow("V536E apb2 timer popup") << int(CHIP_V536E) << "toapb2tmr_List" << QPointF(1267, 567);
        QTest::newRow("V536E wdt box") << int(CHIP_V536E) << "towdt_LineEdit" << QPointF(417, 18);
        QTest::newRow("C539 hext") << int(CHIP_C539) << "hext_LineEdit" << QPointF(67, 299);
        QTest::newRow("C539 hext caption") << int(CHIP_C539) << "hext_Caption" << QPointF(67, 281);
        QTest::newRow("C539 hext IN") << int(CHIP_C539) << "hextin_Label" << QPointF(18, 301);
        QTest::newRow("C539 hick") << int(CHIP_C539) << "hick_LineEdit" << QPointF(67, 447);
        QTest::newRow("C539 hick caption") << int(CHIP_C539) << "hick_Caption" << QPointF(82, 429);
        QTest::newRow("C539 systick divider") << int(CHIP_C539) << "systicdiv_ComboBox" << QPointF(1070, 115);
        QTest::newRow("C539 emac") << int(CHIP_C539) << "emac_LineEdit" << QPointF(1182, 285);
        QTest::newRow("C570 gpio") << int(CHIP_C570) << "gpio_LineEdit" << QPointF(1182, 276);
        QTest::newRow("C570 gpio caption") << int(CHIP_C570) << "gpio_Caption" << QPointF(1267, 279);
        QTest::newRow("C570 usb clock") << int(CHIP_C570) << "usbclk_Label" << QPointF(930, 527);
        QTest::newRow("C570 lext IN") << int(CHIP_C570) << "lextin_Label" << QPointF(18, 142);
        QTest::newRow("C570 lext OUT") << int(CHIP_C570) << "lextout_Label" << QPointF(6, 153);
        QTest::newRow("C570 hext IN") << int(CHIP_C570) << "hextin_Label" << QPointF(18, 301);
        QTest::newRow("C570 hext OUT") << int(CHIP_C570) << "hextout_Label" << QPointF(6, 312);
        QTest::newRow("C570 sdio") << int(CHIP_C570) << "sdio_LineEdit" << QPointF(1182, 190);
        QTest::newRow("C570 apb1 popup") << int(CHIP_C570) << "toapb1peripheral_List" << QPointF(1267, 419);
    }
    void placesOnThePage()
    {
        QFETCH(int, kind);
        QFETCH(QString, widget);
        QFETCH(QPointF, at);
        Page p(kind);
        QWidget *w = p.page->Widget(qPrintable(widget));
        // Stops the row here if the name is unknown, before PlaceOf looks for the proxy of a null
        // widget.
        QVERIFY(w);
        QCOMPARE(PlaceOf(w), at);
    }

    void widgetsAPageLacks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("widget");
        QTest::newRow("C536E emac") << int(CHIP_C536E) << "emac_LineEdit";
        QTest::newRow("C536E emac caption") << int(CHIP_C536E) << "emac_Caption";
        QTest::newRow("C570 hext predivider") << int(CHIP_C570) << "hextdiv_ComboBox";
        QTest::newRow("C570 hext predivider caption") << int(CHIP_C570) << "hextdiv_Caption";
        QTest::newRow("C570 xmc") << int(CHIP_C570) << "xmc_LineEdit";
        QTest::newRow("C570 xmc caption") << int(CHIP_C570) << "xmc_Caption";
        QTest::newRow("C570 emac") << int(CHIP_C570) << "emac_LineEdit";
    }
    // Looks in two ways: through the page's own lookup by name, and through the object tree. The
    // second catches a widget that was created, and perhaps hidden, but never made known to the
    // lookup.
    void widgetsAPageLacks()
    {
        QFETCH(int, kind);
        QFETCH(QString, widget);
        Page p(kind);
        QVERIFY(!p.page->Widget(qPrintable(widget)));
        QVERIFY(!p.page->findChild<QWidget *>(widget));
    }

    // Clocks by peripheral name on a fresh page. UART7 on V536E runs at the APB clock of 100 MHz,
    // while TMR6 gets 200, twice the bus clock, because the APB divider is not 1.
    void peripheralClocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mhz");
        QTest::newRow("C536E UART7") << int(CHIP_C536E) << "UART7" << 120.0;
        QTest::newRow("V536E UART7") << int(CHIP_V536E) << "UART7" << 100.0;
        QTest::newRow("V536E TMR6") << int(CHIP_V536E) << "TMR6" << 200.0;
        QTest::newRow("C539 I2C3") << int(CHIP_C539) << "I2C3" << 120.0;
        // C570 answers 0 for UART7, TMR6 and I2C3, whereas TMR5 and USART1 have a clock; zero is
        // how a page reports a peripheral it does not offer.
        QTest::newRow("C570 UART7") << int(CHIP_C570) << "UART7" << 0.0;
        QTest::newRow("C570 TMR6") << int(CHIP_C570) << "TMR6" << 0.0;
        QTest::newRow("C570 I2C3") << int(CHIP_C570) << "I2C3" << 0.0;
        QTest::newRow("C570 TMR5") << int(CHIP_C570) << "TMR5" << 200.0;
        QTest::newRow("C570 USART1") << int(CHIP_C570) << "USART1" << 100.0;
        QTest::newRow("C570 SPIM") << int(CHIP_C570) << "SPIM" << 100.0;
        QTest::newRow("C570 SDIO2") << int(CHIP_C570) << "SDIO2" << 200.0;
    }
    void peripheralClocks()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(double, mhz);
        Page p(kind);
        QCOMPARE(p.page->GetIPClock(name), mhz);
    }

    // ---- C570: no hext predivider, two ADCs, its own ADC warning and design-file keys ----

    void c570HasNoPredividerSlotAndNoThirdAdc()
    {
        Page c570(CHIP_C570);
        Page c539(CHIP_C539);
        // The signature has to be in Qt's normalized form, without parameter names or extra
        // blanks, as the meta-object compares it as text.
        const char *slot = "hextdiv_ComboBox_currentIndexChanged(int)";
        // The lookup also searches base classes, so -1 means that no class above the C570 page
        // declares the slot either. Finding it on C539 shows that the spelling is right and the -1
        // is a real absence.
        QCOMPARE(c570.page->metaObject()->indexOfSlot(slot), -1);
        QVERIFY(c539.page->metaObject()->indexOfSlot(slot) >= 0);
        QVERIFY(c570.page->metaObject()->indexOfSlot("toapb2tmr_List_Button_checkSlot()") >= 0);
        QVERIFY(c570.page->metaObject()->indexOfSignal("SendUSBClockSourceChangeSignal()") >= 0);
        // Enabling a third ADC must have no effect here: no ADC counts as enabled, so the ADC
        // clock is reported as 0.
        c570.page->SetADC3Enable(true);
        QVERIFY(!c570.page->IsAdcEnabled());
        QCOMPARE(c570.page->GetIPClock("ADC1"), 0.0);
    }

    // The APB1 names are compared as a list, so their order counts as well as their presence. For
    // the other two popups only the number of labels is checked.
    void c570BusPopups()
    {
        Page p(CHIP_C570);
        QStringList names;
        for (QLabel *label : p.page->Widget("toapb1peripheral_List")->findChildren<QLabel *>())
            names << label->text();
        QCOMPARE(names, (QStringList{"SPI2", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "CAN1", "CAN2"}));
        QCOMPARE(p.page->Widget("toapb1tmr_List")->findChildren<QLabel *>().size(), 4);
        QCOMPARE(p.page->Widget("toapb2peripheral_List")->findChildren<QLabel *>().size(), 2);
    }

    // The fresh divider of 4 gives 100 / 4 = 25 MHz, within the 28 MHz limit; a divider of 2 gives
    // 50 and turns the box red. Unlike a system clock beyond its limit, this is a question, and
    // the user may choose to go on.
    void c570AdcWarning()
    {
        Page p(CHIP_C570);
        p.page->SetADC1Enable(true);
        QCOMPARE(p.Text("adc_LineEdit"), QString("25.000"));
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        p.Combo("toadcdiv_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), QString(" /2"));
        QCOMPARE(p.Text("adc_LineEdit"), QString("50.000"));
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::red));
        // The answer is queued before the check because the question is asked, and answered,
        // inside CheckClockConfig. Cancel makes the check fail; Yes, queued later, lets the same
        // configuration pass.
        p.messages.answers << QMessageBox::Cancel;
        QVERIFY(!p.page->CheckClockConfig());
        const MessageService::Message asked = p.messages.messages.last();
        QCOMPARE(asked.title, QString("Warning"));
        QCOMPARE(asked.text, QString("The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, "
                                     "please confirm whether to continue?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        p.messages.answers << QMessageBox::Yes;
        QVERIFY(p.page->CheckClockConfig());
        // The question must be among the texts offered for translation, word for word, or it could
        // not be translated.
        QVERIFY(p.page->TranslatableTexts().contains(asked.text));
    }

    // The ADC branch stays on as long as either ADC is in use: switching off the first while the
    // second is enabled changes nothing, and only the last one to go disables the divider and
    // greys the box.
    void c570TwoAdcs()
    {
        Page p(CHIP_C570);
        p.page->SetADC1Enable(true);
        p.page->SetADC2Enable(true);
        // The second ADC keeps its clock of 100 / 4 = 25 MHz after the first is switched off.
        p.page->SetADC1Enable(false);
        QVERIFY(p.page->IsAdcEnabled());
        QVERIFY(p.Combo("toadcdiv_ComboBox")->isEnabled());
        QCOMPARE(p.page->GetIPClock("ADC2"), 25.0);
        p.page->SetADC2Enable(false);
        QVERIFY(!p.page->IsAdcEnabled());
        QVERIFY(!p.Combo("toadcdiv_ComboBox")->isEnabled());
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::gray));
    }

    // HEXT reaches the PLL undivided or halved: the fixed predivider of 2 stands in the model.
    void c570PllFromHext()
    {
        Page p(CHIP_C570);
        // HEXT is enabled before the radio buttons are used, since click() does nothing on a
        // disabled button.
        p.page->SetHextBypass(false);
        p.page->SetHextEnable(true);
        p.page->W<QRadioButton>("pllrcs_RadioButton_0")->click();
        p.page->W<QRadioButton>("pllhextdiv_RadioButton_1")->click();
        QVERIFY(p.page->W<QRadioButton>("pllhextdiv_RadioButton_1")->isEnabled());
        // HEXT of 8 MHz halved is 4 MHz, the same input the PLL had before, so the system clock
        // stays at 200 with no message.
        QCOMPARE(p.page->Model().GetPllInputClock(), 4.0);
        QCOMPARE(p.page->Model().sclk, 200.0);
        // 25 MHz is accepted here because the PLL sees only half of it, 12.5 MHz, which lies
        // within its input range of 2 to 16.
        p.Edit("hext_LineEdit")->setText("25");
        emit p.Edit("hext_LineEdit")->returnPressed();
        QCOMPARE(p.page->Model().GetPllInputClock(), 12.5);
        // 12.5 MHz times the multiplier in use: beyond the limit, and told.
        QCOMPARE(p.Texts().size(), 1);
        QVERIFY(p.Texts().first().startsWith("The system clock is"));
        p.messages.messages.clear();
        p.Edit("sclk_LineEdit")->setText("150");
        emit p.Edit("sclk_LineEdit")->returnPressed();
        // 150 / 12.5 is exactly 12, so there is no note about a clock that cannot be reached.
        QCOMPARE(p.page->Model().pllMult, 12);
        QVERIFY(p.messages.messages.isEmpty());
        // Without the halving, the PLL would get the full 25 MHz. The page reports the range and
        // lowers HEXT to its upper end, 16 MHz. Multiplier 12 would then give 192 MHz, under the
        // limit of 200, so the range message stands alone.
        p.page->W<QRadioButton>("pllhextdiv_RadioButton_0")->click();
        QCOMPARE(p.Texts(), QStringList{"pll input clock source range 2-16MHz!"});
        QCOMPARE(p.Text("hext_LineEdit"), QString("16.000"));
        QCOMPARE(p.page->Model().hext, 16.0);
        QCOMPARE(p.page->Model().hextDiv, 2);
    }

    // Pins the keys, their order and the number formats of a fresh page. Multiplier and dividers
    // are written as values, not as combo indexes: pllmult is 50 where the combo stands at 48.
    void c570SavedElement()
    {
        Page p(CHIP_C570);
        QCOMPARE(p.Saved(), QString("<ClockConfiguration><rtcsel>0</rtcsel><hext>8.000000</hext>"
                                    "<pllhextdiv>0</pllhextdiv><pllrcs>1</pllrcs><pllmult>50</pllmult>"
                                    "<sclkselect>1</sclkselect><ahbdiv>1</ahbdiv><apb1div>2</apb1div>"
                                    "<apb2div>2</apb2div><usbdiv>4.0</usbdiv><hicktousb>1</hicktousb>"
                                    "<hicktosclk>0</hicktosclk><clkout>0</clkout><clkoutdiv>1</clkoutdiv>"
                                    "<adcdiv>4</adcdiv><systicsel>8</systicsel></ClockConfiguration>"));
    }

    // A hext predivider in the file is not the C570 page's: it is passed over, HEXT / 2 stays.
    // Dividers no item offers load as the first item; the other keys as saved.
    void c570LoadsWhatItHas()
    {
        // The file mixes three sorts of entry: values the page offers, two dividers it has no item
        // for (clkoutdiv 32 and adcdiv 5), and hextdiv, a key this page does not know.
        QTemporaryDir dir;
        Page p(CHIP_C570);
        p.page->LoadClockConfig(ClockFile(dir, "<rtcsel>0</rtcsel><hext>12.000000</hext><hextdiv>4</hextdiv>"
                                               "<pllhextdiv>1</pllhextdiv><pllrcs>1</pllrcs><pllmult>40</pllmult>"
                                               "<sclkselect>1</sclkselect><ahbdiv>4</ahbdiv><apb1div>2</apb1div>"
                                               "<apb2div>2</apb2div><usbdiv>4.0</usbdiv><hicktousb>1</hicktousb>"
                                               "<hicktosclk>0</hicktosclk><clkout>0</clkout>"
                                               "<clkoutdiv>32</clkoutdiv><adcdiv>5</adcdiv>"
                                               "<systicsel>1</systicsel>"));
        QVERIFY(p.messages.messages.isEmpty());
        // The dividers the page replaced are named; the key it has no widget for is not its own.
        QStringList keys;
        for (const VN48MCUPLL::LoadNote &note : p.page->TakeLoadNotes())
            keys << note.key + "=" + note.text + ">" + note.used;
        // Each note reads key=text in the file>value used. The order is the page's own, with
        // adcdiv first although clkoutdiv comes earlier in the file. The absence of hextdiv shows
        // that an unknown key is dropped without a note.
        QCOMPARE(keys, QStringList({"adcdiv=5>2", "clkoutdiv=32>1"}));
        QCOMPARE(p.page->Model().hextDiv, 2);
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), QString(" /2"));
        QCOMPARE(p.Combo("clockoutdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 40"));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Text("hext_LineEdit"), QString("12.00000"));
        QCOMPARE(p.page->Model().pllHextDiv, 1);
        // 160 is 4 MHz times the loaded multiplier of 40, so the HEXT of 12 MHz is loaded and
        // shown but does not feed the PLL.
        QCOMPARE(p.page->Model().sclk, 160.0);
        QVERIFY(!p.Saved().contains("<hextdiv>"));
        // A file of nothing but the predivider holds nothing for this page: it opens as an empty element.
        Page e(CHIP_C570);
        e.page->LoadClockConfig(ClockFile(dir, QString()));
        Page q(CHIP_C570);
        q.page->LoadClockConfig(ClockFile(dir, "<hextdiv>3</hextdiv>"));
        // Compared with a page that loaded an empty element, not with a fresh one, because the
        // claim is only that the foreign key adds nothing to what loading an empty file does.
        QCOMPARE(q.Saved(), e.Saved());
    }
};

// Q_OBJECT is used in a source file here, so the moc output is included at the end, after the
// class it describes.
FORGE_TEST_CLASS(TestMultiplierPages)
#include "tst_MultiplierPages.moc"
