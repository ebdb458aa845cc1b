/*
 * Drives the C610 and E033 clock pages through their widgets and setters and checks what the
 * model, the boxes, the recorded messages and the saved text then hold. Most tests build a fresh
 * Page, put it in a state by clicks, typed text or a loaded file, and compare. Dialogs go to a
 * recorder, which also supplies the queued answers, so a test clears old messages and queues an
 * answer before the step it watches. Slots ending in _data supply rows, and Qt Test runs the slot
 * of the same name once for each row, here with a new page each time.
 */
#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C610PLL.h"
#include "clock/pages/VN48E033PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <memory>

namespace {

// One of the two pages with the message seam recorded.
struct Page : PageProbe {
    // Declared before the page, so it exists before the page is built and outlives it on
    // destruction. Nothing passes it to the page explicitly.
    RecordingMessageService messages;
    std::unique_ptr<PllFactorPage> owned;
    PllFactorPage &page;
    // Must stay the last member: it attaches to the page, and members are initialised in
    // declaration order, owned first, then page, then this spy. Signals sent while the page is
    // being constructed are therefore not recorded.
    QSignalSpy errors;

    // Any kind other than CHIP_E033 gives the C610 page. The casts give both branches of the
    // conditional one common pointer type.
    explicit Page(int kind)
        : owned(kind == CHIP_E033 ? static_cast<PllFactorPage *>(new VN48E033PLL)
                                  : static_cast<PllFactorPage *>(new VN48C610PLL)),
          page(*owned), errors(&page, SIGNAL(SendClockHaveErrorSignal(bool)))
    {
    }

    VN48MCUPLL &Probed() override { return page; }
    ClockTreeModel &Model() { return page.Model(); }
    // The value of the newest error signal. It is also false when no signal has come at all, so a
    // negated check alone does not prove that the page reported anything.
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    // Item 0 of the box is "normal", where a multiplier sets the PLL; item 1 is the mode that uses
    // the ms, ns and fr factors.
    void Flexible() { Combo("pllmode_ComboBox")->setCurrentIndex(1); }
    bool FirstMessageIs(const QString &text)
    {
        // Looks at the oldest recorded message only, so messages from the set-up have to be
        // cleared first. An empty record gives false rather than an access out of range.
        return !messages.messages.isEmpty() && messages.messages.first().text.startsWith(text);
    }
};

QPointF Place(QWidget *widget)
{
    // The page's widgets are embedded in a graphics scene, so the proxy's position is the one that
    // counts for the layout. The widget must have a proxy, as the result is dereferenced directly.
    return ProxyHolding(widget)->pos();
}

} // namespace

// The C610 and E033 pages: the factor-PLL base without USB, with the HEXT/32 ERTC input, a
// nine-source clock output, bus limits at the system clock's and, on E033, the peripheral clock
// selectors of USART1, USART2 and I2C1.
class TestC610E033Pages : public QObject
{
    Q_OBJECT
private slots:
    void freshC610()
    {
        Page p(CHIP_C610);
        QCOMPARE(p.page.ChipKind(), int(CHIP_C610));
        QCOMPARE(p.Combo("pllmode_ComboBox")->currentText(), QString("normal"));
        // The fresh PLL takes 4 MHz from HICK: 4 * 30 = 120 MHz, which is exactly the upper end of
        // the range shown in sclkrange_Label.
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 30"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("120.000"));
        for (const char *hidden : {"pllms_LineEdit", "pllns_LineEdit", "pllfr_ComboBox", "crmpll_LineEdit"})
            QVERIFY2(p.page.Widget(hidden)->isHidden(), hidden);
        // Building the page must not count as a user's change, and no error signal may have
        // followed the construction.
        QVERIFY(!p.page.IsClockChangedPending());
        QVERIFY(p.errors.isEmpty());
        // The items run from * 2 to * 64, so the index is the multiplier less 2: item 62 is * 64
        // and the fresh * 30 is item 28.
        QCOMPARE(p.Combo("pllmult_ComboBox")->count(), 63);
        QCOMPARE(p.Combo("pllmult_ComboBox")->itemText(62), QString("  * 64"));
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), QString(" /6"));
        QCOMPARE(p.Text("sclkrange_Label"), QString("(4 - 120)"));
        // The apb2 timer list opens above its button.
        QCOMPARE(Place(p.page.Widget("toapb2tmr_List")), QPointF(1265, 596));
        QCOMPARE(Place(p.page.Widget("toapb2tmr_List_Button")), QPointF(1265, 712));
        QVERIFY(p.page.CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    void freshE033()
    {
        Page p(CHIP_E033);
        // 4 MHz from HICK * 20 = 80 MHz, again the upper limit of the page. All bus dividers start
        // at 1, so the boxes in the loop below show the same 80.000.
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 20"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                "apb1peripheral_LineEdit", "apb2peripheral_LineEdit", "apb1tmr_LineEdit",
                                "apb2tmr_LineEdit"}) {
            QCOMPARE(p.Text(box), QString("80.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        // The SysTick divider starts at 8: 80 / 8 = 10 MHz.
        QCOMPARE(p.Text("systick_LineEdit"), QString("10.000"));
        QCOMPARE(p.Text("pllclk_Label"), QString("80.000MHz"));
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::darkGreen));
        // ADC1 is not configured on a fresh page: the box reads zero and is grey, neither green
        // nor red.
        QCOMPARE(p.Text("adc_LineEdit"), QString("0.000"));
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::gray));
        for (const char *pclk : {"usart1clocksel_RadioButton_0", "usart2clocksel_RadioButton_0",
                                 "i2c1clocksel_RadioButton_0"})
            QVERIFY(p.Radio(pclk)->isChecked());
        QCOMPARE(p.Text("sclkrange_Label"), QString("(4 - 80)"));
        // The PLL is in use: the first refresh turned the built caption into the register's.
        QCOMPARE(p.Text("crmpll_Label"), QString("CRM_PLL: "));
        QCOMPARE(p.Text("clkoutname_Label_3"), QString("hick48"));
        QVERIFY(!p.page.IsClockChangedPending());
        QVERIFY(p.errors.isEmpty());
        QVERIFY(p.page.CheckClockConfig());
    }

    // "12" typed becomes "/12": white while it is the model's, light yellow otherwise; red outside 1 to 15.
    void pllMsText()
    {
        Page p(CHIP_C610);
        QLineEdit *ms = p.Edit("pllms_LineEdit");
        ms->setText("12");
        QCOMPARE(ms->text(), QString("/12"));
        // The model still holds another ms, as setText alone does not commit the factor. The
        // background tells whether the text is the model's, while the text colour tells whether it
        // is in range.
        QVERIFY(ms->styleSheet().contains("rgb(255, 255, 225)"));
        QCOMPARE(p.TextColor("pllms_LineEdit"), QColor(Qt::black));
        p.Model().pllMs = 12;
        // QLineEdit sends no textChanged when the text stays the same. The detour over a text with
        // a trailing space makes the handler run again, now against the model's new 12.
        ms->setText("/12 ");
        ms->setText("/12");
        QVERIFY(ms->styleSheet().contains("rgb(255, 255, 255)"));
        ms->setText("/16");
        QCOMPARE(p.TextColor("pllms_LineEdit"), QColor(Qt::red));
    }

    // Typing into an empty pll_ns: the prefix comes with the first digit.
    void pllNsTyped()
    {
        Page p(CHIP_E033);
        QLineEdit *ns = p.Edit("pllns_LineEdit");
        ns->clear();
        // Real key events instead of setText, so the cursor counts too: after the prefix is put
        // in, it must stand behind the 1, or the next digit would land in the wrong place.
        QTest::keyClick(ns, Qt::Key_1);
        QCOMPARE(ns->text(), QString("*1"));
        QTest::keyClick(ns, Qt::Key_2);
        QCOMPARE(ns->text(), QString("*12"));
        // 12 is no valid ns, so the text is red. It is not the model's factor either, hence the
        // light yellow background below.
        QCOMPARE(p.TextColor("pllns_LineEdit"), QColor(Qt::red));
        QVERIFY(ns->styleSheet().contains("rgb(255, 255, 225)"));
    }

    // With the system clock from HICK and no clock-output pin the PLL is not in use: a divider
    // change does not look at the factor texts.
    void flexibleUnusedPll()
    {
        Page p(CHIP_C610);
        p.Flexible();
        p.Radio("sclkselecthick_RadioButton")->click();
        // Drops whatever the mode switch and the click may have said, so that the check below sees
        // only the effect of the two edits.
        p.messages.messages.clear();
        p.Edit("pllms_LineEdit")->setText("/99");
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY(p.messages.messages.isEmpty());
        // Shows that the divider change was really taken, so the silence above does not come from
        // an ignored edit.
        QCOMPARE(p.Model().ahbDiv, 2);
    }

    // The lower PLL bound holds in normal mode only.
    void pllLowBound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C610") << int(CHIP_C610);
        QTest::newRow("E033") << int(CHIP_E033);
    }
    void pllLowBound()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Combo("pllmult_ComboBox")->setCurrentIndex(1); // 4 MHz from HICK * 3
        QCOMPARE(p.Model().pllClock, 12.0);
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::red));
        QVERIFY(p.LastError());
        // Choosing the multiplier may already have produced a message, and FirstMessageIs reads
        // the oldest one. After clearing, the first is the one from the check.
        p.messages.messages.clear();
        QVERIFY(!p.page.CheckClockConfig());
        QVERIFY(p.FirstMessageIs("Clock configuration: a clock is beyond its limit, nothing is generated.\nThe PLL "
                                 "output is 12 MHz, below its limit of 16 MHz."));
        // No factors reach 12 MHz; shown as if they did.
        p.Flexible();
        // Written straight into the model. UpdateClockDisplay colours what the model holds and
        // does not calculate the tree again, so 12 stays and only the mode differs from the red
        // case above.
        p.Model().pllClock = 12;
        p.page.UpdateClockDisplay();
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::darkGreen));
        QVERIFY(!p.LastError());
    }

    void displayLimits()
    {
        Page p(CHIP_E033);
        // One thousandth above the 80 MHz limit is enough for red and for the error, so the
        // comparison has no tolerance of that size.
        p.Model().sclk = 80.001;
        p.page.UpdateClockDisplay();
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        QVERIFY(p.LastError());
        // Back at the limit itself, which is allowed. Otherwise the system clock would keep the
        // error raised and hide what the PLL does.
        p.Model().sclk = 80.0;
        p.Model().pllClock = 15;
        p.page.UpdateClockDisplay();
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::red));
        // Only the mode changes, 15 MHz stays: the bound of 16 MHz no longer applies and the error
        // is withdrawn.
        p.Model().pllMode = 1;
        p.page.UpdateClockDisplay();
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::darkGreen));
        QVERIFY(!p.LastError());
    }

    // Each selector answers by its checked source, for the peripheral's own page and in its box.
    void selectorClocks_data()
    {
        QTest::addColumn<QString>("peripheral");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("unit");
        // AHB / 1, APB1 / 4 (20 MHz), APB2 / 2 (40 MHz) at an 80 MHz system clock.
        QTest::newRow("USART1 pclk") << "USART1" << 0 << 40.0 << "40.000" << "(MHz)";
        QTest::newRow("USART1 sclk") << "USART1" << 1 << 80.0 << "80.000" << "(MHz)";
        QTest::newRow("USART1 hick48") << "USART1" << 2 << 48.0 << "48.000" << "(MHz)";
        // The clock column is in MHz, as GetIPClock answers, while the box changes to kHz for this
        // one: 0.032768 MHz is shown as 32.768.
        QTest::newRow("USART1 lext") << "USART1" << 3 << 0.032768 << "32.768" << "(kHz)";
        QTest::newRow("USART2 pclk") << "USART2" << 0 << 20.0 << "20.000" << "(MHz)";
        QTest::newRow("USART2 lext") << "USART2" << 3 << 0.032768 << "32.768" << "(kHz)";
        // I2C1 has three sources, 0 to 2, while the USARTs have four; source 3, lext, exists for
        // the USARTs only.
        QTest::newRow("I2C1 pclk") << "I2C1" << 0 << 20.0 << "20.000" << "(MHz)";
        QTest::newRow("I2C1 hick48") << "I2C1" << 2 << 48.0 << "48.000" << "(MHz)";
    }
    void selectorClocks()
    {
        QFETCH(QString, peripheral);
        QFETCH(int, source);
        QFETCH(double, clock);
        QFETCH(QString, shown);
        QFETCH(QString, unit);
        Page p(CHIP_E033);
        // The divider items are 1, 2, 4 and so on: index 2 gives 80 / 4 = 20 MHz on APB1, and
        // index 1 below gives 80 / 2 = 40 MHz on APB2. Different bus clocks show which bus a pclk
        // source follows.
        p.Combo("apb1div_ComboBox")->setCurrentIndex(2);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(1);
        // The widget names start with the peripheral's name in lower case, so "USART1" with source
        // 3 leads to usart1clocksel_RadioButton_3.
        const QByteArray stem = peripheral.toLower().toLatin1();
        QRadioButton *radio = p.Radio(stem + "clocksel_RadioButton_" + QByteArray::number(source));
        // Not configured: the part is grey and cannot be chosen.
        QVERIFY(!radio->isEnabled());
        QCOMPARE(p.TextColor(stem + "clock_LineEdit"), QColor(Qt::gray));
        if (peripheral == "USART1")
            p.page.SetUSART1Enable(true);
        else if (peripheral == "USART2")
            p.page.SetUSART2Enable(true);
        else
            p.page.SetI2C1Enable(true);
        QVERIFY(radio->isEnabled());
        // Comes after the enabling, because click() does nothing on a disabled button. In the rows
        // with source 0 the radio is already checked, so there the box must have been filled by
        // the enabling itself.
        radio->click();
        QCOMPARE(p.page.GetIPClock(peripheral), clock);
        QCOMPARE(p.Text(stem + "clock_LineEdit"), shown);
        QCOMPARE(p.Text(stem + "clockunit_Label"), unit);
        QCOMPARE(p.TextColor(stem + "clock_LineEdit"), QColor(Qt::darkGreen));
        // A pointer to the model's member for this peripheral, so that one comparison serves all
        // the rows.
        const int ClockTreeModel::*field = peripheral == "USART1"   ? &ClockTreeModel::usart1ClockSelect
                                           : peripheral == "USART2" ? &ClockTreeModel::usart2ClockSelect
                                                                    : &ClockTreeModel::i2c1ClockSelect;
        QCOMPARE(p.Model().*field, source);
        // The other peripherals of the buses answer their bus.
        QCOMPARE(p.page.GetIPClock("USART3"), 20.0);
        QCOMPARE(p.page.GetIPClock("SPI1"), 40.0);
        // This name gets 0 and not a bus clock. QCOMPARE compares doubles relative to their size,
        // so against 0.0 only an exact zero passes.
        QCOMPARE(p.page.GetIPClock("TMR2"), 0.0);
    }

    // A selector's value that names no source loads as its last source; the other keys load as saved.
    void selectorFileValues_data()
    {
        QTest::addColumn<int>("usart1");
        QTest::addColumn<int>("usart2");
        QTest::addColumn<int>("i2c1");
        QTest::addColumn<QList<int>>("loaded");
        QTest::newRow("as saved") << 1 << 2 << 1 << QList<int>{1, 2, 1};
        // 9 becomes 3, the last USART source, and 5 becomes 2, the last I2C1 source.
        QTest::newRow("usart2 9, i2c1 5") << 0 << 9 << 5 << QList<int>{0, 3, 2};
        // A negative value also goes to the last source, 3, and not up to 0.
        QTest::newRow("usart1 -1") << -1 << 3 << 0 << QList<int>{3, 3, 0};
    }
    void selectorFileValues()
    {
        QFETCH(int, usart1);
        QFETCH(int, usart2);
        QFETCH(int, i2c1);
        QFETCH(QList<int>, loaded);
        QTemporaryDir dir;
        Page p(CHIP_E033);
        // The first three keys put the system clock on the PLL, fed by HICK at * 20. The tree then
        // has a valid 80 MHz without a hext key, and only the selectors vary.
        p.page.LoadClockConfig(ClockFile(dir, QString("<sclkselect>1</sclkselect><pllrcs>1</pllrcs><pllmult>20"
                                                      "</pllmult><usart1clocksel>%1</usart1clocksel><usart2clocksel>%2"
                                                      "</usart2clocksel><i2c1clocksel>%3</i2c1clocksel>")
                                                  .arg(usart1)
                                                  .arg(usart2)
                                                  .arg(i2c1)));
        QCOMPARE(QList<int>({p.Model().usart1ClockSelect, p.Model().usart2ClockSelect, p.Model().i2c1ClockSelect}),
                 loaded);
        // None of the three peripherals is configured here. The choice is loaded and checked all
        // the same, even though its radio cannot be clicked.
        QVERIFY(p.Radio(QByteArray("usart1clocksel_RadioButton_") + QByteArray::number(loaded[0]))->isChecked());
        QVERIFY(p.Radio(QByteArray("usart2clocksel_RadioButton_") + QByteArray::number(loaded[1]))->isChecked());
        QVERIFY(p.Radio(QByteArray("i2c1clocksel_RadioButton_") + QByteArray::number(loaded[2]))->isChecked());
        // Saving writes the corrected source, so a stray value from the file does not survive a
        // load and a save. The second check also fixes the order: i2c1clocksel comes directly
        // before systicsel.
        const QString saved = p.Saved();
        QVERIFY(saved.contains(QString("<usart2clocksel>%1</usart2clocksel>").arg(loaded[1])));
        QVERIFY(saved.contains("<i2c1clocksel>" + QString::number(loaded[2]) + "</i2c1clocksel><systicsel>"));
    }

    // HEXT taken away: nothing stays on it.
    void hextLost_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("pllFromHext");
        QTest::addColumn<QString>("sclkAfter");
        // With a clock-output pin on pll/2 the PLL is in use, so the system clock moves to it.
        // Without the pin, as in the next row, it moves to HICK.
        QTest::newRow("C610 pin on pll/2") << int(CHIP_C610) << true << false << "sclkselectpll_RadioButton";
        QTest::newRow("C610 no pin") << int(CHIP_C610) << false << false << "sclkselecthick_RadioButton";
        QTest::newRow("E033 PLL and sclk on HEXT, pin on pll/2")
            << int(CHIP_E033) << true << true << "sclkselectpll_RadioButton";
    }
    void hextLost()
    {
        QFETCH(int, kind);
        QFETCH(bool, pin);
        QFETCH(bool, pllFromHext);
        QFETCH(QString, sclkAfter);
        Page p(kind);
        // The pins must come first, as the HEXT choices that follow depend on them.
        p.page.SetHextEnable(true);
        if (pllFromHext)
            p.Radio("pllrcshext_RadioButton")->click();
        p.Radio("sclkselecthext_RadioButton")->click();
        if (pin) {
            // Two unrelated eights: this one is the pin setting, where 0 means no pin, and the one
            // in the radio's name is the code of the pll/2 output.
            p.page.SetClockOutPin(8);
            p.Radio("clkout_RadioButton_8")->click();
        }
        p.Radio("rtcselhext_RadioButton")->click();
        // The HEXT of a fresh page is 8 MHz: 8 / 32 = 0.25 MHz, shown in kHz.
        QCOMPARE(p.Text("toertc_LineEdit"), QString("250.000"));
        p.page.SetHextEnable(false);
        QVERIFY(p.Radio(sclkAfter.toLatin1())->isChecked());
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Model().pllSource, 1);
        // The model's codes for the system clock: 0 is HEXT, 1 the PLL and 2 HICK. For the PLL's
        // source 1 is HICK.
        QCOMPARE(p.Model().sclkSelect, sclkAfter == "sclkselectpll_RadioButton" ? 1 : 2);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        // The fixed 40 kHz of LICK is written without decimals, unlike the HEXT value above.
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
    }

    void flexibleMsCorrection()
    {
        Page p(CHIP_E033);
        p.Flexible();
        // ns 250 keeps the VCO in range with ms 1 and 2.
        p.Enter("pllns_LineEdit", "*250");
        p.Enter("pllms_LineEdit", "/2");
        QCOMPARE(p.Model().pllMs, 2);
        p.messages.messages.clear();
        // The question is asked while Enter runs, so the answer has to be waiting beforehand.
        p.messages.answers.enqueue(QMessageBox::Yes);
        // The PLL takes in 4 MHz: 4 * 250 is 1000 MHz with ms 1 and 500 MHz with ms 2, both
        // accepted, but 250 MHz with ms 4, which is too low. Yes puts in /2.
        p.Enter("pllms_LineEdit", "/4");
        QVERIFY(p.FirstMessageIs("pll_ms input error, is it adjusted automatically?"));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/2"));
        QCOMPARE(p.Model().pllMs, 2);
    }

    // A wrong HEXT matters only where HEXT is used.
    void hextInUse()
    {
        Page p(CHIP_E033);
        p.page.SetHextEnable(true);
        // Only the text changes; nothing commits it yet.
        p.Edit("hext_LineEdit")->setText("3");
        p.messages.messages.clear();
        p.Radio("sclkselecthick_RadioButton")->click();
        QVERIFY(p.messages.messages.isEmpty());
        // HICK gives the system clock 8 MHz directly, while the PLL takes 4 MHz from it.
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
        p.Radio("sclkselecthext_RadioButton")->click();
        QVERIFY(p.FirstMessageIs("hext input error!"));
        // The refusal concerns the text and not the choice: the system clock stays on HEXT, and
        // the typed 3 does not reach it.
        QCOMPARE(p.Model().sclkSelect, 0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
    }

    void clockOutput()
    {
        Page p(CHIP_E033);
        p.page.SetADC1Enable(true);
        p.page.SetClockOutPin(8);
        for (int code : {7, 8, 9}) {
            p.Radio(QByteArray("clkout_RadioButton_") + QByteArray::number(code))->click();
            QCOMPARE(p.Model().clkoutSelect, code);
        }
        p.Radio("clkout_RadioButton_1")->click();
        // Item 4 divides by 16: the 40 kHz of source 1 leaves the pin as 2.5 kHz. clkoutfreq_Label
        // shows the value after the divider, clkoutvalue_Label_1 the one before it.
        p.Combo("clockoutdiv_ComboBox")->setCurrentIndex(4);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(2.500 kHz)"));
        QCOMPARE(p.Text("clkoutvalue_Label_1"), QString("(40.000 kHz)"));
        // Without a pin the whole output part is disabled and both labels become empty, instead of
        // keeping their last values.
        p.page.SetClockOutPin(0);
        QVERIFY(!p.page.Widget("clkout_RadioButton_1")->isEnabled());
        QVERIFY(!p.page.Widget("clockoutdiv_ComboBox")->isEnabled());
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
        QCOMPARE(p.Text("clkoutvalue_Label_1"), QString());
    }

    // The factor texts are checked before the typed system clock, while the PLL feeds it in flexible mode.
    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flexible");
        QTest::addColumn<QString>("ms");
        QTest::addColumn<QString>("sclk");
        QTest::addColumn<QString>("message");
        QTest::newRow("C610 sclk 121") << int(CHIP_C610) << false << "/1" << "121" << "sclk input error!";
        QTest::newRow("E033 sclk 81") << int(CHIP_E033) << false << "/1" << "81" << "sclk input error!";
        // Both texts are wrong in this row, and the message about ms shows which check comes
        // first.
        QTest::newRow("C610 ms 16 first") << int(CHIP_C610) << true << "/16" << "121" << "pll_ms input error!";
        // In normal mode the factors are not used, so a bad ms is no obstacle. The empty message
        // stands for a check that passes.
        QTest::newRow("C610 ms 16 in normal mode") << int(CHIP_C610) << false << "/16" << "120" << "";
    }
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(bool, flexible);
        QFETCH(QString, ms);
        QFETCH(QString, sclk);
        QFETCH(QString, message);
        Page p(kind);
        if (flexible)
            p.Flexible();
        p.Edit("pllms_LineEdit")->setText(ms);
        // Neither text is committed: the check has to read the boxes itself, not just the model.
        p.Edit("sclk_LineEdit")->setText(sclk);
        p.messages.messages.clear();
        QCOMPARE(p.page.CheckClockConfig(), message.isEmpty());
        if (!message.isEmpty())
            QVERIFY2(p.FirstMessageIs(message), qPrintable(p.messages.texts().join('|')));
    }

    // Without the HEXT pins, a wrong HEXT text is no reason to stop.
    void checkWithoutHextPins()
    {
        Page p(CHIP_C610);
        p.Edit("hext_LineEdit")->setText("x");
        QVERIFY(p.page.CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    void c610PeripheralClocks()
    {
        Page p(CHIP_C610);
        // Item 1 halves AHB: 120 / 2 = 60 MHz, which the buses pass on undivided.
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.page.GetIPClock("TMR15"), 60.0);
        QCOMPARE(p.page.GetIPClock("I2C2"), 60.0);
        QCOMPARE(p.page.GetIPClock("I2C1"), 60.0);
        // The watchdog runs from the 40 kHz LICK, given in MHz, so the AHB divider does not touch
        // it.
        QCOMPARE(p.page.GetIPClock("WDT"), 0.04);
        QCOMPARE(p.page.GetIPClock("I2S3"), 0.0);
    }

    // Values a file may hold that no widget offers fall back; the saved element holds every key.
    void fileFallbacks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C610 pllfr 3") << int(CHIP_C610) << "<pllfr>3</pllfr>" << "pllfr_ComboBox" << "  /1";
        // A multiplier above the list goes to the first item, just like one below it, and is not
        // cut to * 64.
        QTest::newRow("C610 pllmult 70") << int(CHIP_C610) << "<pllmult>70</pllmult>" << "pllmult_ComboBox"
                                         << "  * 2";
        QTest::newRow("C610 pllmult 1") << int(CHIP_C610) << "<pllmult>1</pllmult>" << "pllmult_ComboBox"
                                        << "  * 2";
        QTest::newRow("E033 pllmult 70") << int(CHIP_E033) << "<pllmult>70</pllmult>" << "pllmult_ComboBox"
                                         << "  * 2";
        QTest::newRow("E033 pllmult 1") << int(CHIP_E033) << "<pllmult>1</pllmult>" << "pllmult_ComboBox"
                                        << "  * 2";
        // Not a fall-back: 5 is among the dividers the box offers and is shown as loaded.
        QTest::newRow("E033 adcdiv 5") << int(CHIP_E033) << "<adcdiv>5</adcdiv>" << "toadcdiv_ComboBox" << " /5";
    }
    void fileFallbacks()
    {
        QFETCH(int, kind);
        QFETCH(QString, children);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        Page p(kind);
        // HICK feeds both the system clock and the PLL, so the missing hext key plays no part in
        // the row.
        p.page.LoadClockConfig(ClockFile(dir, "<sclkselect>2</sclkselect><pllrcs>1</pllrcs>" + children));
        QCOMPARE(p.Combo(widget.toLatin1())->currentText(), shown);
    }

    // An element without children: every key reads as empty and takes its fall-back.
    void emptyElement()
    {
        QTemporaryDir dir;
        Page p(CHIP_E033);
        p.page.LoadClockConfig(ClockFile(dir, QString()));
        const ClockTreeModel &m = p.Model();
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QVERIFY(p.Radio("pllrcshext_RadioButton")->isChecked());
        QVERIFY(p.Radio("sclkselecthext_RadioButton")->isChecked());
        QCOMPARE(p.Combo("pllmode_ComboBox")->currentIndex(), 0);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), 0);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*31"));
        // The inner parentheses keep the commas of the braced lists from splitting the macro's
        // arguments. Missing keys read as 0 for the choices, while the factors and dividers take
        // their smallest valid value, apart from SysTick's 8.
        QCOMPARE((QList<int>{m.rtcSelect, m.pllSource, m.sclkSelect, m.pllMode, m.pllMult, m.pllMs, m.pllNs,
                             m.pllFr, m.ahbDiv, m.apb1Div, m.apb2Div, m.clkoutDiv, m.adcDiv, m.systickDiv}),
                 (QList<int>{0, 0, 0, 0, 2, 1, 31, 1, 1, 1, 1, 1, 2, 8}));
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        for (const char *selector : {"usart1clocksel_RadioButton_0", "usart2clocksel_RadioButton_0",
                                     "i2c1clocksel_RadioButton_0"})
            QVERIFY2(p.Radio(selector)->isChecked(), selector);
        // HEXT feeds the system clock with nothing: refused, at the latest by the check.
        QCOMPARE(p.Text("hext_LineEdit"), QString());
        QCOMPARE(m.hext, 0.0);
        QVERIFY(p.LastError());
        // As checkWithoutHextPins shows, a bad hext text can pass while the pins are off, so they
        // are switched on before the check is expected to refuse.
        p.page.SetHextEnable(true);
        QVERIFY(!p.page.CheckClockConfig());
        // The last message is read here, because the load and the enabling may have added others
        // before it.
        QVERIFY(p.messages.texts().last().startsWith("hext input error!"));
    }

    // clkout 6 is no option of these pages: "no clk".
    void clockOutCodeSix_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C610") << int(CHIP_C610);
        QTest::newRow("E033") << int(CHIP_E033);
    }
    void clockOutCodeSix()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        Page p(kind);
        // With a pin set and source 5 chosen first, the 0 at the end can come only from the loaded
        // 6, not from a missing pin or the fresh state.
        p.page.SetClockOutPin(8);
        p.Radio("clkout_RadioButton_5")->click();
        p.page.LoadClockConfig(ClockFile(dir, "<sclkselect>2</sclkselect><pllrcs>1</pllrcs><clkout>6</clkout>"));
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 0);
    }

    // Restored as saved, then the refresh moves what the pin view does not offer.
    void restoredThenMoved()
    {
        QTemporaryDir dir;
        Page p(CHIP_E033);
        p.page.SetUSART1Enable(true);
        p.page.LoadClockConfig(ClockFile(dir, "<rtcsel>1</rtcsel><sclkselect>1</sclkselect><pllrcs>1</pllrcs>"
                                              "<pllmult>20</pllmult><usart1clocksel>3</usart1clocksel>"
                                              "<clkout>7</clkout>"));
        // Source 3 stays although nothing has set up the low-speed crystal on this page; the RTC
        // choice and the clock output below do not stay.
        QVERIFY(p.Radio("usart1clocksel_RadioButton_3")->isChecked());
        QCOMPARE(p.Text("usart1clock_LineEdit"), QString("32.768"));
        QCOMPARE(p.Text("usart1clockunit_Label"), QString("(kHz)"));
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
    }

    void saveC610()
    {
        Page p(CHIP_C610);
        const QString saved = p.Saved();
        // Counting the closing tags catches a key that is added or lost without listing them all.
        QCOMPARE(saved.count("</"), 23); // 22 keys and the element
        QVERIFY(saved.startsWith("<ClockConfiguration><lextbypass>0</lextbypass><rtcsel>0</rtcsel><hext>8.000000"
                                 "</hext><hextbypass>0</hextbypass>"));
        // adcdiv is followed directly by systicsel: the C610 element has no selector keys in
        // between, unlike that of E033.
        QVERIFY(saved.contains("<clkoutdiv>1</clkoutdiv><clkoutpinselect>0</clkoutpinselect><adcswitch>0"
                               "</adcswitch><adcdiv>6</adcdiv><systicsel>8</systicsel></ClockConfiguration>"));
    }

    void resetWithFreeRtos()
    {
        Page p(CHIP_E033);
        // Moves the SysTick divider from its usual 8 to 1.
        p.page.SetFreeRTOSEnable(true);
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        p.page.SetUSART1Enable(true);
        p.Radio("usart1clocksel_RadioButton_2")->click();
        // A plain reset would bring the divider back to 8. With FreeRTOS enabled it has to stay at
        // 1, while the USART1 selector does return to pclk.
        p.page.ResetConfig();
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        QVERIFY(p.Radio("usart1clocksel_RadioButton_0")->isChecked());
        QCOMPARE(p.Model().usart1ClockSelect, 0);
    }

    // The facade relays the peripheral's configuration to its selector, and the peripheral pages
    // read the clock the selector gives.
    void facadeRelaysSelectors()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        // Decides which page the facade holds, so it comes before Page() and before the settings
        // that are to reach that page.
        facade.SetMCU(CHIP_E033);
        VN48MCUPLL *page = facade.Page();
        QVERIFY(qobject_cast<VN48E033PLL *>(page));
        facade.SetLextState(true, false);
        facade.SetUSART1Enable(true);
        QRadioButton *lext = page->W<QRadioButton>("usart1clocksel_RadioButton_3");
        QVERIFY(lext->isEnabled());
        // Kept only to be compared with the answer after the click, so the test does not depend on
        // the wording of the source names.
        const QString pclkSource = facade.GetUSART1ClockSource();
        lext->click();
        QCOMPARE(facade.GetIPClock("USART1"), 0.032768);
        QVERIFY(facade.GetUSART1ClockSource() != pclkSource);
        // The relay works in both directions: with the peripheral off, its selector is disabled
        // again.
        facade.SetUSART1Enable(false);
        QVERIFY(!lext->isEnabled());
        QVERIFY(messages.messages.isEmpty());
    }

    void listButtons()
    {
        Page p(CHIP_C610);
        p.page.W<QPushButton>("toapb1peripheral_List_Button")->click();
        QVERIFY(p.page.Widget("toapb1peripheral_List")->isVisible());
        // Opening the second list must close the first, so that only one of the two is open at a
        // time.
        p.page.W<QPushButton>("toapb2tmr_List_Button")->click();
        QVERIFY(!p.page.Widget("toapb1peripheral_List")->isVisible());
        QVERIFY(p.page.Widget("toapb2tmr_List")->isVisible());
    }
};

// Registers the class with the test runner. The moc include after it is needed because Q_OBJECT
// stands in a source file; without it the class's meta-object would be undefined when linking.
FORGE_TEST_CLASS(TestC610E033Pages)
#include "tst_C610E033Pages.moc"
