/*
 * Drives a real C536E clock page through its named widgets and checks the clock model, the shown
 * texts and colours, the recorded messages and the saved XML. Tests build their own Page, so no
 * page state passes from one to the next; they relay pin or peripheral states, act on a widget and
 * read the result back. Edits recompute the tree at once, while the change signals wait for
 * HandleTimeout. The design-file tests write small XML files into a temporary folder and load
 * them; later tests show the page to check styling, popups, dragging and zoom.
 */
#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "ViewDrag.h"
#include "clock/pages/VN48C536EPLL.h"
#include "pinview/PinGraphicsView.h"
#include "widgets/CustomComboBox1.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

namespace {

// The C536E page with the message seam recorded.
struct Page : PageProbe {
    // Must stay declared above the page: members are built in this order, so the recorder stands
    // before the page's constructor runs and outlives the page on destruction.
    RecordingMessageService messages;
    VN48C536EPLL page;

    VN48MCUPLL &Probed() override { return page; }
    // The HEXT crystal configured, the PLL on the divided HEXT path.
    void PllFromDividedHext()
    {
        // The crystal state is relayed before the clicks below, because click() does nothing on a
        // disabled button, whereas setChecked() would still switch it.
        page.SetHextBypass(false);
        page.SetHextEnable(true);
        Radio("pllrcs_RadioButton_0")->click();
        Radio("pllhextdiv_RadioButton_1")->click();
    }
    QStringList Texts() { return messages.texts(); }
};

// Writes the page's clock element inside a Root element, as a design file for LoadClockConfig, and
// returns its path, or a null string if the file can't be opened. The file lives in the caller's
// temporary folder, so that folder must outlive each use of the path.
QString SavedDesign(const QTemporaryDir &dir, VN48C536EPLL &page)
{
    const QString path = dir.filePath("saved.VFBP");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QXmlStreamWriter writer(&file);
    writer.writeStartDocument();
    writer.writeStartElement("Root");
    page.SaveClockConfig(QString(), &writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    // Leaving the function destroys the QFile, which flushes and closes it, so the caller can load
    // the path at once.
    return path;
}

} // namespace

// The C536E clock page: what it builds, how edits recompute and show, the check, the design-file
// element, and the states that pins, peripherals and middleware relay to it.
class TestC536EPage : public QObject
{
    Q_OBJECT
private slots:
    // Pins the default tree: multiplier 60 on a 4 MHz PLL input gives 240 MHz, and APB1 at /2
    // gives 120 MHz. Many later tests take their expected numbers from these defaults.
    void construction()
    {
        Page p;
        CustomComboBox1 *mult = p.Combo("pllmult_ComboBox");
        // The 63 entries run from * 2 to * 64, so an index is the multiplier less 2: index 58 is *
        // 60.
        QCOMPARE(mult->count(), 63);
        QCOMPARE(mult->itemText(58), QString("  * 60"));
        QCOMPARE(mult->currentIndex(), 58);
        // Index 5 is /64 and not /32, since the list goes 1, 2, 4, 8, 16, 64. Code that took the
        // divider as a power of the index would go wrong from here on.
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->itemText(5), QString("  /64"));
        QCOMPARE(p.Combo("clockoutdiv_ComboBox")->itemText(5), QString("  /64"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /8"));
        // This label starts with one space where the other lists have two; the comparison is
        // exact, so the spacing counts.
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), QString(" /6"));
        // Connected after the defaults: no slot has run, nothing waits for the tick.
        QVERIFY(!p.page.IsClockChangedPending());
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("240.000"));
        QCOMPARE(p.Text("apb1peripheral_LineEdit"), QString("120.000"));
        QCOMPARE(p.Combo("apb1div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Text("sclkrange_Label"), QString("(4 - 240)"));
        QCOMPARE(p.Text("pllclk_Label"), QString("240.000MHz"));
        QVERIFY(!p.Edit("hext_LineEdit")->isEnabled());
        QVERIFY(!p.Combo("clockoutdiv_ComboBox")->isEnabled());
        for (const char *list : {"toapb1peripheral_List", "toapb1tmr_List", "toapb2peripheral_List", "toapb2tmr_List"})
            QVERIFY(!p.page.Widget(list)->isVisible());
    }

    // The count is fixed on purpose: adding a translatable text to the page or dropping one has to
    // change this number too.
    void pageTranslatesItsTwentyEightTexts()
    {
        Page p;
        QCOMPARE(p.page.TranslatableTexts().size(), 28);
    }

    // Typing alone only marks the box; the value is checked and applied on Enter. A refused value
    // leaves the model as it was, an accepted one is turned back into a PLL multiplier.
    void typedSystemClock()
    {
        Page p;
        QLineEdit *sclk = p.Edit("sclk_LineEdit");
        // Half a megahertz over the upper limit of 240. The text turns red and the box takes its
        // pending background before Enter is pressed.
        sclk->setText("240.5");
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        QVERIFY(sclk->styleSheet().contains("rgb(255, 255, 225)"));
        emit sclk->returnPressed();
        // The whole list is compared, so this also proves that typing by itself raised no message.
        QCOMPARE(p.Texts(), QStringList{"sclk input error!\nAllowed: 4 MHz to 240 MHz; typed: \"240.5\"."});
        QCOMPARE(p.page.Model().sclk, 240.0);
        QCOMPARE(p.page.Model().pllMult, 60);

        // 120 with Enter: the multiplier and the boxes follow.
        p.Enter("sclk_LineEdit", "120");
        // The PLL input is 4 MHz, so 120 / 4 = 30, which the list shows at index 28.
        QCOMPARE(p.page.Model().pllMult, 30);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 30"));
        QCOMPARE(p.Text("sclk_LineEdit"), QString("120.000"));
        // APB2 runs at 120 / 2 = 60 MHz, and its timers get twice that because the bus is divided.
        QCOMPARE(p.Text("apb2tmr_LineEdit"), QString("120.000"));
        QVERIFY(!sclk->styleSheet().contains("rgb(255, 255, 225)"));
        // Still only the refusal from before: the accepted value was applied without a word.
        QCOMPARE(p.Texts().size(), 1);
    }

    // The PLL input from HEXT 8 / 5 is 1.6 MHz: HEXT is corrected to 2 x 5.
    void pllInputOutOfRange()
    {
        Page p;
        p.PllFromDividedHext();
        // At the default divider the input is 8 / 2 = 4 MHz, inside the range, so the message
        // below comes from the divider change alone.
        QVERIFY(p.messages.messages.isEmpty());
        // The list starts at /2, so index 3 is /5.
        p.Combo("hextdiv_ComboBox")->setCurrentIndex(3);
        QCOMPARE(p.Texts(), QStringList{"pll input clock source range 2-16MHz!"});
        QCOMPARE(p.messages.messages.first().title, QString("Error"));
        QCOMPARE(p.Text("hext_LineEdit"), QString("10.000"));
        QCOMPARE(p.page.Model().hext, 10.0);
        QCOMPARE(p.page.Model().GetPllInputClock(), 2.0);
        // The correction has to reach the system clock as well: it is the multiplier times the
        // corrected 2 MHz input, not the 1.6 MHz that was refused.
        QCOMPARE(p.page.Model().sclk, p.page.Model().pllMult * 2.0);
    }

    void clockOutputValues()
    {
        Page p;
        // A pin number other than 0 switches the clock output part on; 0 switches it off again at
        // the end.
        p.page.SetClockOutPin(1);
        p.Radio("clkout_RadioButton_8")->setChecked(true);
        p.Combo("clockoutdiv_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.page.Model().clkoutSelect, 8);
        // Option 8 is half the PLL clock, 240 / 2 = 120 MHz. Divider index 2 is /4, so the pin
        // carries 120 / 4 = 30 MHz.
        QCOMPARE(p.Text("clkoutvalue_Label_8"), QString("(120.000 MHz)"));
        QCOMPARE(p.Text("clkoutclk_Label"), QString("(30.000 MHz)"));
        // The page is never shown here, so isVisible() would be false for both labels.
        // isVisibleTo() tells whether a label would appear with its page, and only the chosen
        // option's value should.
        QVERIFY(p.page.Widget("clkoutvalue_Label_8")->isVisibleTo(&p.page));
        QVERIFY(!p.page.Widget("clkoutvalue_Label_5")->isVisibleTo(&p.page));
        p.Radio("clkout_RadioButton_1")->setChecked(true);
        // Values below 1 MHz are shown in kHz. The divider stays at /4 when the option changes, so
        // 40 kHz becomes 10 kHz.
        QCOMPARE(p.Text("clkoutvalue_Label_1"), QString("(40.000 kHz)"));
        QCOMPARE(p.Text("clkoutclk_Label"), QString("(10.000 kHz)"));
        // Without the pin the part is off and shows nothing.
        p.page.SetClockOutPin(0);
        QVERIFY(p.Text("clkoutclk_Label").isEmpty());
        QVERIFY(!p.Radio("clkout_RadioButton_1")->isEnabled());
    }

    void usbClockColour()
    {
        Page p;
        QSignalSpy errors(&p.page, SIGNAL(SendClockHaveErrorSignal(bool)));
        p.page.SetUSBEnable(true);
        // Takes USB from the PLL instead of HICK. The USB clock comes out at 48 MHz, although the
        // default tree would give 240 / 4 = 60.
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        QCOMPARE(p.page.Model().usbClock, 48.0);
        // Puts the multiplier at 60, so USB gets 60 * 4 / 4 = 60 MHz, which is not the 48 it
        // needs: the label turns red and the error signal carries true.
        p.Combo("pllmult_ComboBox")->setCurrentIndex(58);
        QCOMPARE(p.page.Model().usbClock, 60.0);
        QCOMPARE(p.Text("usbclk_Label"), QString("60.000 MHz"));
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::red));
        QCOMPARE(errors.last().first().toBool(), true);
        // The rule of 48 MHz holds only while USB is in use. Switching it off clears the colour
        // and the error without any divider being touched.
        p.page.SetUSBEnable(false);
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::darkGreen));
        QCOMPARE(errors.last().first().toBool(), false);
    }

    // Any burst of edits reaches the rest of the program as one notification per tick.
    void changesAreDebounced()
    {
        Page p;
        QSignalSpy changed(&p.page, SIGNAL(SendClockChangedSignal()));
        QSignalSpy usb(&p.page, SIGNAL(SendUSBClockSourceChangeSignal()));
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(2);
        QCOMPARE(changed.count(), 0);
        // The tick is called by hand, so the test neither waits for a timer nor depends on its
        // interval.
        p.page.HandleTimeout();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(usb.count(), 0);
        // A tick with no edit since the last one sends nothing, which shows that the pending state
        // was cleared.
        p.page.HandleTimeout();
        QCOMPARE(changed.count(), 1);
        // USB on its 48 MHz moves no clock: only its source is told.
        p.page.SetUSBEnable(true);
        p.page.HandleTimeout();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(usb.count(), 1);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(2);
        p.page.HandleTimeout();
        QCOMPARE(changed.count(), 2);
        // USB is still on, but its source didn't change again, so the later divider edit is told
        // by the general signal alone.
        QCOMPARE(usb.count(), 1);
    }

    // The expected values are in MHz and belong to the untouched default tree, with no peripheral
    // enabled.
    void peripheralClocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mhz");
        QTest::newRow("SPIM") << "SPIM" << 120.0;
        // The watchdog runs on the 40 kHz low speed clock, which is 0.04 in MHz.
        QTest::newRow("WDT") << "WDT" << 0.04;
        // Names are matched with their case, so this one counts as unknown and gets 0.
        QTest::newRow("lower case") << "spi1" << 0.0;
        // The 240 MHz clock through the default SysTick divider of 8.
        QTest::newRow("SysTick") << "SysTick" << 30.0;
        // The APB1 timers get twice the bus clock while the bus is divided: 2 * 120 = 240.
        QTest::newRow("APB1 timer") << "TMR14" << 240.0;
        QTest::newRow("APB2") << "UART8" << 120.0;
        QTest::newRow("ADC off") << "ADC3" << 0.0;
        QTest::newRow("unknown") << "TMR15" << 0.0;
    }
    void peripheralClocks()
    {
        QFETCH(QString, name);
        QFETCH(double, mhz);
        Page p;
        // For the rows expecting 0 this is an exact test, since QCOMPARE's tolerance for doubles
        // is relative and shrinks to nothing at zero.
        QCOMPARE(p.page.GetIPClock(name), mhz);
    }

    // Covers the three ways the check can end: a wrong USB clock asks and the answer decides, a
    // clock over its limit is refused outright, and so is a box text out of range. Each state is
    // mended before the next one, so that a refusal has a single cause.
    void checkBeforeGeneration()
    {
        Page p;
        QVERIFY(p.page.CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        p.page.SetUSBEnable(true);
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        p.Combo("pllmult_ComboBox")->setCurrentIndex(58);
        // The answer is queued before the call, because the recorder has to reply while
        // CheckClockConfig is still running.
        p.messages.answers << QMessageBox::Cancel;
        QVERIFY(!p.page.CheckClockConfig());
        // Taken as a copy: the list of messages grows with the next check, and a reference into it
        // could dangle.
        const MessageService::Message asked = p.messages.messages.last();
        QCOMPARE(asked.title, QString("Warning"));
        QCOMPARE(asked.text, QString("USB clock must be 48MHz. But the USB clock of current config is wrong.  please "
                                     "confirm whether to continue?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        p.messages.answers << QMessageBox::Yes;
        QVERIFY(p.page.CheckClockConfig());

        // A clock beyond its limit is refused first, named with its limit and the page.
        p.page.SetUSBEnable(false);
        // Written straight into the model, past the widgets, so nothing recomputes it. It has to
        // be put back by hand below, or the next refusal would be for this clock.
        p.page.Model().apb1Clock = 130;
        QVERIFY(!p.page.CheckClockConfig());
        QCOMPARE(p.messages.messages.last().text, QString("Clock configuration: a clock is beyond its limit, nothing is "
                                                          "generated.\nThe APB1 clock is 130 MHz, above its limit of "
                                                          "120 MHz."));
        p.page.Model().apb1Clock = 120;
        // A refused typed value is named with the range it must lie in.
        p.Edit("sclk_LineEdit")->setText("3");
        QVERIFY(!p.page.CheckClockConfig());
        QCOMPARE(p.Texts().last(), QString("sclk input error!\nAllowed: 4 MHz to 240 MHz; typed: \"3\"."));
        p.Edit("sclk_LineEdit")->setText("240");
        // Once the system clock box is valid again, the crystal is switched on so that its box is
        // in use when the check reads 26.5.
        p.page.SetHextEnable(true);
        p.Edit("hext_LineEdit")->setText("26.5");
        QVERIFY(!p.page.CheckClockConfig());
        QCOMPARE(p.Texts().last(), QString("hext input error!\nAllowed: 4 MHz to 25 MHz; typed: \"26.5\"."));
    }

    void freeRtosHoldsTheSysTickDivider()
    {
        Page p;
        // Enabling FreeRTOS moves the divider from the default /8 to /1 and disables the other
        // item, with the reason in its tooltip.
        p.page.SetFreeRTOSEnable(true);
        CustomComboBox1 *systick = p.Combo("systicdiv_ComboBox");
        QCOMPARE(systick->currentText(), QString("  /1"));
        auto *items = qobject_cast<QStandardItemModel *>(systick->model());
        QVERIFY(!items->item(1)->isEnabled());
        QCOMPARE(items->item(1)->toolTip(), QString("When FREERTOS is activated, this option is invalid."));
        // The held divider reaches the answers as well: 240 / 1, where the default tree gives 30.
        QCOMPARE(p.page.GetIPClock("SysTick"), 240.0);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(2);
        p.page.ResetConfig();
        // A reset would normally bring back /8, but the FreeRTOS hold outranks it. The AHB list
        // returning to index 0 proves that the reset did run.
        QCOMPARE(systick->currentText(), QString("  /1"));
        QCOMPARE(p.page.Model().systickDiv, 1);
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->currentIndex(), 0);
        p.page.SetFreeRTOSEnable(false);
        QVERIFY(items->item(1)->isEnabled());
        // Letting go only makes /8 selectable again; the divider stays at /1 until the user picks
        // another.
        QCOMPARE(systick->currentText(), QString("  /1"));
    }

    void resetReturnsTheDefaults()
    {
        Page p;
        p.page.SetHextEnable(true);
        p.PllFromDividedHext();
        // The PLL input is 8 / 2 = 4 MHz, so 72 is reached with multiplier 18; the reset must undo
        // the source and the multiplier alike.
        p.Enter("sclk_LineEdit", "72");
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(4);
        p.page.SetClockOutPin(2);
        p.Radio("clkout_RadioButton_4")->setChecked(true);
        p.page.ResetConfig();
        QCOMPARE(p.Text("sclk_LineEdit"), QString("240.000"));
        // Source 1 is the page's own start value, not the HEXT path (0) chosen above.
        QCOMPARE(p.page.Model().pllSource, 1);
        QCOMPARE(p.page.Model().clkoutSelect, 0);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        // The relayed states stay: the clock output part is still on.
        QVERIFY(p.Combo("clockoutdiv_ComboBox")->isEnabled());
        QVERIFY(p.Edit("hext_LineEdit")->isEnabled());
    }

    // ---- design file ----

    void savedElement()
    {
        Page p;
        // Pins the key order and the number formats exactly. Keys hold values, not list indexes
        // (pllmult 60, systicsel 8), and usbdiv keeps one decimal because the list has half steps
        // such as 2.5.
        QCOMPARE(p.Saved(), QString("<ClockConfiguration><rtcsel>0</rtcsel><hext>8.000000</hext><hextdiv>2</hextdiv>"
                                    "<pllhextdiv>0</pllhextdiv><pllrcs>1</pllrcs><pllmult>60</pllmult>"
                                    "<sclkselect>1</sclkselect><ahbdiv>1</ahbdiv><apb1div>2</apb1div>"
                                    "<apb2div>2</apb2div><usbdiv>4.0</usbdiv><hicktousb>1</hicktousb>"
                                    "<hicktosclk>0</hicktosclk><clkout>0</clkout><clkoutdiv>1</clkoutdiv>"
                                    "<adcdiv>6</adcdiv><systicsel>8</systicsel></ClockConfiguration>"));
    }

    void ahbDividerSurvivesSaveAndReopen()
    {
        QTemporaryDir dir;
        Page first;
        first.Combo("ahbdiv_ComboBox")->setCurrentIndex(2);
        first.Combo("toadcdiv_ComboBox")->setCurrentIndex(4);
        first.page.SetUSBEnable(true);
        // The USB divider list goes up in halves from 1, so index 3 is 2.5.
        first.Combo("usbdiv_ComboBox")->setCurrentIndex(3);
        const QString path = SavedDesign(dir, first.page);
        Page second;
        second.page.LoadClockConfig(path);
        QCOMPARE(second.Combo("ahbdiv_ComboBox")->currentText(), QString("  /4"));
        // 240 / 4 = 60 MHz, which shows that the loaded divider was computed with and not merely
        // displayed.
        QCOMPARE(second.Text("sdio_LineEdit"), QString("60.000"));
        QCOMPARE(second.Combo("toadcdiv_ComboBox")->currentIndex(), 4);
        QCOMPARE(second.page.Model().usbDiv, 2.5);
        // USB was enabled on the first page only, yet the elements match: the enabled state is
        // relayed to the page and isn't part of the element.
        QCOMPARE(second.Saved(), first.Saved());
        QVERIFY(second.messages.messages.isEmpty());
        // A file the page wrote itself gives no load notes, so no key of it fell back to a
        // default.
        QVERIFY(second.page.TakeLoadNotes().isEmpty());
    }

    void loadedValues_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        // Rows with a divider that the list lacks end on index 0, not on the nearest entry.
        QTest::newRow("ahbdiv 32 is not offered") << "<ahbdiv>32</ahbdiv>" << "ahbdiv_ComboBox" << 0;
        QTest::newRow("ahbdiv 512") << "<ahbdiv>512</ahbdiv>" << "ahbdiv_ComboBox" << 8;
        QTest::newRow("systicsel 1") << "<systicsel>1</systicsel>" << "systicdiv_ComboBox" << 0;
        QTest::newRow("systicsel 8") << "<systicsel>8</systicsel>" << "systicdiv_ComboBox" << 1;
        // SysTick is the exception: a value that is neither 1 nor 8 ends on /8 at index 1.
        QTest::newRow("systicsel other") << "<systicsel>3</systicsel>" << "systicdiv_ComboBox" << 1;
        QTest::newRow("pllmult 60") << "<pllmult>60</pllmult>" << "pllmult_ComboBox" << 58;
        // Above the largest multiplier of 64. The value isn't clamped to the end of the list but
        // falls to index 0, which is * 2, just like 1 and -5 below it.
        QTest::newRow("pllmult 80") << "<pllmult>80</pllmult>" << "pllmult_ComboBox" << 0;
        QTest::newRow("pllmult 1") << "<pllmult>1</pllmult>" << "pllmult_ComboBox" << 0;
        QTest::newRow("pllmult -5") << "<pllmult>-5</pllmult>" << "pllmult_ComboBox" << 0;
        QTest::newRow("usbdiv 4.0") << "<usbdiv>4.0</usbdiv>" << "usbdiv_ComboBox" << 6;
        QTest::newRow("usbdiv 0") << "<usbdiv>0</usbdiv>" << "usbdiv_ComboBox" << 0;
        QTest::newRow("adcdiv 5") << "<adcdiv>5</adcdiv>" << "toadcdiv_ComboBox" << 0;
        QTest::newRow("hextdiv 0") << "<hextdiv>0</hextdiv>" << "hextdiv_ComboBox" << 0;
        QTest::newRow("apb2div 16") << "<apb2div>16</apb2div>" << "apb2div_ComboBox" << 4;
    }
    void loadedValues()
    {
        QFETCH(QString, children);
        QFETCH(QString, combo);
        QFETCH(int, index);
        QTemporaryDir dir;
        Page p;
        // No row gives pllrcs, and its fall-back feeds the PLL from HEXT, so the good 8 MHz is
        // written to keep the PLL input in range.
        p.page.LoadClockConfig(ClockFile(dir, "<hext>8.000000</hext><sclkselect>1</sclkselect>" + children));
        QCOMPARE(p.Combo(qPrintable(combo))->currentIndex(), index);
        // Dividers come from the items, never 0.
        const ClockTreeModel &m = p.page.Model();
        QVERIFY(m.ahbDiv > 0 && m.apb1Div > 0 && m.apb2Div > 0 && m.adcDiv > 0 && m.usbDiv >= 1.0);
        // The multiplier must agree with the list's ends, also for the rows whose file holds 80, 1
        // or -5.
        QVERIFY(m.pllMult >= 2 && m.pllMult <= 64);
    }

    // An empty element reads every key as empty: the fall-backs, not the first values, stand
    // (HEXT feeding the PLL and the system clock), and the opening names them.
    void emptyElementTakesTheFallBacks()
    {
        QTemporaryDir dir;
        Page p;
        p.page.LoadClockConfig(ClockFile(dir, QString()));
        // The page's own start value is 1 for both, so the zeros can only come from the load.
        QCOMPARE(p.page.Model().pllSource, 0);
        QCOMPARE(p.page.Model().sclkSelect, 0);
        QVERIFY(!p.page.TakeLoadNotes().isEmpty());
        // A file without the element keeps the page as it stands.
        Page q;
        const QString before = q.Saved();
        // Nothing was ever written under this name, so the load finds no file and has to return
        // quietly with the page unchanged.
        q.page.LoadClockConfig(dir.filePath("none.VFBP"));
        QCOMPARE(q.Saved(), before);
        QVERIFY(q.messages.messages.isEmpty());
    }

    // A design of nothing but its chip opens on the page it was saved from: read key by key as
    // an empty element it would run on a 4 MHz HEXT and system clock and ask about the PLL's
    // input at once.
    void chipOnlyDesignKeepsThePage()
    {
        QTemporaryDir dir;
        const QString chipOnly = dir.filePath("chip.VFBP");
        QFile file(chipOnly);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<MCUInfo/>\n</Root>\n");
        // Closed before the load, so that the content is on disk when the page opens the file by
        // its path.
        file.close();
        Page p;
        const QString before = p.Saved();
        p.page.LoadClockConfig(chipOnly);
        QCOMPARE(p.page.Model().sclk, 240.0);
        // The box still holds its start text. A value applied by the page is shown with decimals,
        // such as 10.000, so the plain 8 shows that nothing was rewritten.
        QCOMPARE(p.Text("hext_LineEdit"), QString("8"));
        QVERIFY(p.page.TakeLoadNotes().isEmpty());
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(p.Saved(), before);
    }

    void badHextLoadsAsItStands_data()
    {
        QTest::addColumn<QString>("hext");
        QTest::addColumn<bool>("number"); // else the tree runs on the page's 8 MHz and the opening says so
        QTest::newRow("not a number") << "abc" << false;
        QTest::newRow("too low") << "3.5" << true;
        QTest::newRow("too high") << "26" << true;
        QTest::newRow("missing") << "" << true;
    }
    // A HEXT the page cannot run on goes into its box as the file holds it and nothing is put in
    // its place there: the check before generation refuses it. The tree takes a number as it
    // stands (0 for none); a text that is no number leaves it on 8 MHz, named on opening.
    void badHextLoadsAsItStands()
    {
        QFETCH(QString, hext);
        QFETCH(bool, number);
        QTemporaryDir dir;
        Page p;
        // The empty row leaves the key out altogether instead of writing an empty element.
        const QString hextElement = hext.isEmpty() ? QString() : "<hext>" + hext + "</hext>";
        // The RTC, the PLL and the system clock are all kept off HEXT, so the bad value feeds none
        // of them and raises no question. The two dividers show that the other keys are still
        // read.
        p.page.LoadClockConfig(ClockFile(dir, "<rtcsel>0</rtcsel>" + hextElement
                                                   + "<pllrcs>1</pllrcs><sclkselect>1</sclkselect>"
                                                     "<ahbdiv>2</ahbdiv><systicsel>1</systicsel>"));
        QCOMPARE(p.Text("hext_LineEdit"), hext);
        QCOMPARE(p.page.Model().hext, number ? hext.toDouble() : 8.0);
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->currentIndex(), 1);
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentIndex(), 0);
        QVERIFY(p.messages.messages.isEmpty());
        // The keys the element leaves out are named; a HEXT that stands as it was is not.
        QStringList hextNotes;
        // The short element leaves out many keys, and those are noted too; only the notes on hext
        // matter here.
        for (const VN48MCUPLL::LoadNote &note : p.page.TakeLoadNotes())
            if (note.key == "hext")
                hextNotes << note.text + " -> " + note.used;
        // A note pairs the file's text with the value used instead, here "abc -> 8.000000".
        QCOMPARE(hextNotes, number ? QStringList() : QStringList{hext + " -> 8.000000"});
        // With the crystal's pins on, the check refuses it and leaves the text for the user to mend.
        p.page.SetHextEnable(true);
        QVERIFY(!p.page.CheckClockConfig());
        QVERIFY(p.messages.texts().last().startsWith("hext input error!"));
        QCOMPARE(p.Text("hext_LineEdit"), hext);
    }

    void goodHextLoadsAsWritten()
    {
        QTemporaryDir dir;
        Page p;
        // Switched on before loading, because the element puts the system clock on HEXT, a source
        // the page leaves when the crystal is off.
        p.page.SetHextEnable(true);
        p.page.LoadClockConfig(ClockFile(dir, "<hext>12.500000</hext><pllrcs>0</pllrcs><sclkselect>0</sclkselect>"));
        // The box holds eight characters, as when typed.
        QCOMPARE(p.Text("hext_LineEdit"), QString("12.50000"));
        QCOMPARE(p.page.Model().hext, 12.5);
        // The system clock follows HEXT directly, so the loaded 12.5 MHz shows up here with the
        // usual three decimals.
        QCOMPARE(p.Text("sclk_LineEdit"), QString("12.500"));
        for (const VN48MCUPLL::LoadNote &note : p.page.TakeLoadNotes())
            QVERIFY2(note.key != "hext", qPrintable(note.text));
    }

    // ---- pin, peripheral and middleware state ----

    void hextOffMovesTheSystemClock_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sclkSelect");
        // The last column is the source taken after HEXT goes: 1 is the PLL, chosen when the clock
        // output already uses PLL/2; the other two rows end on 2.
        QTest::newRow("no clock output") << 0 << 0 << 2;
        QTest::newRow("clock output on pll/2") << 3 << 8 << 1;
        QTest::newRow("clock output on sclk") << 3 << 5 << 2;
    }
    void hextOffMovesTheSystemClock()
    {
        QFETCH(int, pin);
        QFETCH(int, option);
        QFETCH(int, sclkSelect);
        Page p;
        p.page.SetHextEnable(true);
        p.page.SetClockOutPin(pin);
        if (pin)
            p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(option)))->setChecked(true);
        p.Radio("sclkselecthext_RadioButton")->setChecked(true);
        QCOMPARE(p.page.Model().sclkSelect, 0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
        // The clock runs on HEXT at this moment, so switching it off forces the page to pick
        // another source by itself, and to do so without a message.
        p.page.SetHextEnable(false);
        QCOMPARE(p.page.Model().sclkSelect, sclkSelect);
        QVERIFY(!p.Radio("sclkselecthext_RadioButton")->isEnabled());
        QVERIFY(!p.Edit("hext_LineEdit")->isEnabled());
        QCOMPARE(p.Edit("hext_LineEdit")->toolTip(),
                 QString("High speed external crystal, Need to enable in \"Pin out Configuration--CRM\".\n"));
        QVERIFY(p.messages.messages.isEmpty());
    }

    void crystalOffMovesTheRtcToLick_data()
    {
        QTest::addColumn<bool>("lext");
        QTest::newRow("lext") << true;
        QTest::newRow("hext / 128") << false;
    }
    void crystalOffMovesTheRtcToLick()
    {
        QFETCH(bool, lext);
        Page p;
        if (lext) {
            p.page.SetLextEnable(true);
            // The crystal has to be enabled first, as click() is ignored on a disabled radio
            // button.
            p.Radio("rtcsel_RadioButton_1")->click();
            QCOMPARE(p.Text("rtc_LineEdit"), QString("32.768"));
            p.page.SetLextEnable(false);
        } else {
            p.page.SetHextEnable(true);
            p.Radio("rtcsel_RadioButton_2")->click();
            // 8 MHz / 128 = 62.5 kHz; this box shows kHz.
            QCOMPARE(p.Text("rtc_LineEdit"), QString("62.500"));
            p.page.SetHextEnable(false);
        }
        // Both rows end on the 40 kHz internal clock, with the model, the radio button and the
        // saved key all agreeing.
        QCOMPARE(p.Text("rtc_LineEdit"), QString("40"));
        QCOMPARE(p.page.Model().rtcSelect, 0);
        QVERIFY(p.Saved().contains("<rtcsel>0</rtcsel>"));
        QVERIFY(p.Radio("rtcsel_RadioButton_0")->isChecked());
    }

    void adcEnableRecomputesOnce()
    {
        Page p;
        // In this test the error signal serves as a counter: it goes out once for a recompute,
        // whatever its value.
        QSignalSpy errors(&p.page, SIGNAL(SendClockHaveErrorSignal(bool)));
        p.page.SetADC1Enable(true);
        QCOMPARE(errors.count(), 1);
        // Repeating a state that already holds must not recompute, so the count stays at 1.
        p.page.SetADC1Enable(true);
        QCOMPARE(errors.count(), 1);
        // 120 MHz through the default ADC divider of 6 gives 20 MHz.
        QCOMPARE(p.Text("adc_LineEdit"), QString("20.000"));
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(p.Combo("toadcdiv_ComboBox")->isEnabled());
        // Another ADC keeps the part on until the last one goes.
        p.page.SetADC3Enable(true);
        // ADC3 is enabled before ADC1 goes, so the page must keep track of each unit; a single
        // flag would be cleared here.
        p.page.SetADC1Enable(false);
        QVERIFY(p.page.Model().adcEnabled);
        p.page.SetADC3Enable(false);
        QVERIFY(!p.page.Model().adcEnabled);
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::gray));
        QVERIFY(!p.Combo("toadcdiv_ComboBox")->isEnabled());
    }

    void clockOutputOptionsFollowTheirSources()
    {
        Page p;
        // No clock output pin is set yet, so the ten options are all disabled, whatever their
        // sources.
        for (int i = 0; i < 10; ++i)
            QVERIFY(!p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(i)))->isEnabled());
        p.page.SetClockOutPin(1);
        // The pin alone isn't enough: these options need a source that is off on a fresh page,
        // such as USB for option 6.
        for (int absent : {2, 4, 6, 7}) {
            QRadioButton *radio = p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(absent)));
            QVERIFY2(!radio->isEnabled(), qPrintable(QString::number(absent)));
            QVERIFY(radio->styleSheet().contains("gray"));
        }
        for (int present : {0, 1, 3, 5, 8, 9})
            QVERIFY(p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(present)))->isEnabled());
        QVERIFY(p.Combo("clockoutdiv_ComboBox")->isEnabled());

        p.page.SetUSBEnable(true);
        QVERIFY(p.Radio("clkout_RadioButton_6")->isEnabled());
        p.Radio("clkout_RadioButton_6")->setChecked(true);
        QCOMPARE(p.page.Model().clkoutSelect, 6);
        // The chosen option loses its source, so the selection moves to option 5, the system
        // clock. Button and model must move together.
        p.page.SetUSBEnable(false);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        QCOMPARE(p.page.Model().clkoutSelect, 5);
    }

    void bypassedHextGreysItsOutPin()
    {
        Page p;
        // With the bypass an outside clock comes in on one pin, so only the input label is lit and
        // the output label stays grey.
        p.page.SetHextBypass(true);
        p.page.SetHextEnable(true);
        QVERIFY(p.page.Widget("hextin_Label")->isEnabled());
        QCOMPARE(p.page.Widget("hextin_Label")->styleSheet(), QString("color: blue"));
        QVERIFY(!p.page.Widget("hextout_Label")->isEnabled());
        QCOMPARE(p.page.Widget("hextout_Label")->styleSheet(), QString("color: gray"));
    }

    // Built off the page, the widgets wait unstyled until the page is first shown (events
    // processed meanwhile do not style them); shown, they are styled and on the drawing.
    // (Looking a widget up by name places them, so they are found here by type.)
    void widgetsAreStyledWhenThePageIsFirstShown()
    {
        Page p;
        // Within the page, also through the window each drawn widget is held in.
        const auto onPage = [&p](QWidget *w) {
            // Climbs the parents until it meets the page or runs out; a null result means the
            // widget isn't on the page yet.
            while (w && w != &p.page)
                w = w->parentWidget();
            return w != nullptr;
        };
        QCoreApplication::processEvents();
        // QPointer turns null if a widget is deleted, so the loop after show() can tell that a
        // waiting widget was replaced instead of reading freed memory.
        QList<QPointer<QWidget>> waiting;
        for (QWidget *w : QApplication::allWidgets())
            if ((qobject_cast<QRadioButton *>(w) || qobject_cast<CustomComboBox1 *>(w)) && !onPage(w))
                waiting << w;
        // Guards the loops below, which would pass without checking anything if the list were
        // empty.
        QVERIFY(waiting.size() > 20);
        // Qt sets this attribute once a widget has been polished, that is, given its style.
        for (QWidget *w : qAsConst(waiting))
            QVERIFY(!w->testAttribute(Qt::WA_WState_Polished));
        p.page.show();
        for (QWidget *w : qAsConst(waiting)) {
            QVERIFY(w);
            QVERIFY(w->testAttribute(Qt::WA_WState_Polished));
            QVERIFY(onPage(w));
        }
    }

    void busPopups()
    {
        Page p;
        // A child can only be visible when its window is, so the popup checks need the page shown.
        p.page.show();
        QWidget *apb1 = p.page.Widget("toapb1peripheral_List");
        QWidget *apb2 = p.page.Widget("toapb2tmr_List");
        QCOMPARE(apb1->findChildren<QLabel *>().size(), 12);
        p.W<QPushButton>("toapb1peripheral_List_Button")->click();
        QVERIFY(apb1->isVisible());
        // Opening one list closes the other, even across the two buses, so at most one of these
        // two is open.
        p.W<QPushButton>("toapb2tmr_List_Button")->click();
        QVERIFY(!apb1->isVisible() && apb2->isVisible());
        // A press on the page itself, outside the lists, closes the open one.
        QTest::mousePress(&p.page, Qt::LeftButton);
        QVERIFY(!apb2->isVisible());
    }

    void languageSwitchKeepsStateTexts()
    {
        Page p;
        p.page.SetFreeRTOSEnable(true);
        // Setting the texts again must not overwrite those that depend on state, such as the
        // FreeRTOS reason on the held item or the hint on the disabled clock output.
        p.page.RetranslateUi();
        QCOMPARE(p.W<QPushButton>("toapb1tmr_List_Button")->text(), QString("List"));
        QCOMPARE(p.Combo("clockoutdiv_ComboBox")->toolTip(),
                 QString("Clock output, Need to enable in \"Pin out Configuration--CRM\".\n"));
        QCOMPARE(p.page.Widget("lick_LineEdit")->toolTip(), QString("Low speed internal clock\n"));
        auto *items = qobject_cast<QStandardItemModel *>(p.Combo("systicdiv_ComboBox")->model());
        QCOMPARE(items->item(1)->toolTip(), QString("When FREERTOS is activated, this option is invalid."));
    }

    // The clock tree as it opens fitted to its page's width (1 wide, 0.8 narrow, 0.6 forced
    // through the fitting call), zoomed two steps in, and at scale 1 after the reset: a drag on
    // the drawing's empty space moves it by the mouse movement to the pixel, up to its end and back.
    void dragMovesTheDrawingByTheMouse_data()
    {
        // Each case pairs a page size with the fitted scale expected from it; zoom steps, reset
        // and step size come as further columns.
        AddDragRows({{"fitted at 1", QSize(1451, 701), 1.0}, {"fitted at 0.8", QSize(800, 600), 0.8},
                     {"fitted at 0.6", QSize(800, 600), 0.6}});
    }
    void dragMovesTheDrawingByTheMouse()
    {
        QFETCH(QSize, size);
        QFETCH(double, fit);
        QFETCH(int, zoomIns);
        QFETCH(bool, reset);
        QFETCH(bool, pixelSteps);
        Page p;
        p.page.resize(size);
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        PinGraphicsView *view = p.page.View();
        for (int i = 0; i < zoomIns; ++i)
            p.page.ZoomIn();
        if (reset)
            p.page.ZoomReset();
        // The page doesn't go below the readable scale on its own, so the 0.6 rows force it. This
        // comes after zoom and reset, so a reset doesn't bring those rows to 1.
        if (fit < PinGraphicsView::ReadableScale)
            view->ShowAtFittedScale(fit);
        QCoreApplication::processEvents();
        // The view's scale is the fitted scale times the zoom factor, so dividing by the factor
        // leaves the fitted part. After a reset that part is 1, except in the forced rows.
        const double shown = reset && fit >= PinGraphicsView::ReadableScale ? 1.0 : fit;
        QVERIFY2(qAbs(view->transform().m11() / view->scaleFactor() - shown) < 1e-6,
                 qPrintable(QString::number(view->transform().m11())));
        // The scale is confirmed first, so a failure in here points at the dragging and not at a
        // wrong starting zoom.
        CheckDragFollowsTheMouse(*view, view->getBackgroundItem(), pixelSteps);
    }

    // The page opens fitted to a narrow view's width and follows its resizes; the zoom reset
    // shows scale 1, and a later resize keeps the scale the user chose.
    void zoomResetShowsScaleOne()
    {
        Page p;
        p.page.resize(1200, 700);
        p.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        PinGraphicsView *view = p.page.View();
        const double wide = view->transform().m11();
        // The width has to lie between the two limits: at full scale or at the readable minimum
        // the next resize might not change the scale at all.
        QVERIFY2(wide > PinGraphicsView::ReadableScale && wide < 1, qPrintable(QString::number(wide)));
        p.page.resize(1100, 700);
        QCoreApplication::processEvents();
        // Narrower page, smaller scale: the view is still in its fitting mode.
        QVERIFY2(view->transform().m11() < wide, qPrintable(QString::number(view->transform().m11())));
        p.page.ZoomReset();
        QCOMPARE(view->transform().m11(), 1.0);
        // The same size that gave the fitted scale at the start now leaves the scale at 1, so the
        // reset ended the fitting.
        p.page.resize(1200, 700);
        QCoreApplication::processEvents();
        QCOMPARE(view->transform().m11(), 1.0);
        p.page.ZoomIn();
        p.page.resize(1100, 700);
        QCoreApplication::processEvents();
        // One zoom step multiplies by 1.2, and the resize after it leaves that alone. The
        // tolerance allows for rounding in the transform.
        QVERIFY(qAbs(view->transform().m11() - 1.2) < 1e-6);
    }
};

// The class is declared in a .cpp file, so its Q_OBJECT code comes from the .moc include that
// follows.
FORGE_TEST_CLASS(TestC536EPage)
#include "tst_C536EPage.moc"
