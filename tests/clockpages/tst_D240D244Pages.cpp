#include "ClockFiles.h"
#include "ErtcOnOpening.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48D240PLL.h"
#include "clock/pages/VN48D244PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A D240 or D244 page with the message seam recorded.
struct Page : PageProbe {
    explicit Page(int kind) : page(kind == CHIP_D244 ? new VN48D244PLL : new VN48D240PLL) {}

    RecordingMessageService messages;
    std::unique_ptr<VN48D240PLL> page;
    QSignalSpy errors{page.get(), SIGNAL(SendClockHaveErrorSignal(bool))};

    VN48MCUPLL &Probed() override { return *page; }
    ClockTreeModel &Model() { return page->Model(); }
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    QRadioButton *Clkout(int code) { return Radio(qPrintable(QString("clkout_RadioButton_%1").arg(code))); }
    QStringList Said() const
    {
        QStringList out;
        for (const QString &text : messages.texts())
            out << text.section('\n', 0, 0);
        return out;
    }
    void Load(const QString &children)
    {
        QTemporaryDir dir;
        page->LoadClockConfig(ClockFile(dir, children));
    }
    QStandardItem *SystickItem(int row)
    {
        return qobject_cast<QStandardItemModel *>(Combo("systicdiv_ComboBox")->model())->item(row);
    }
};

void Kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("D240") << int(CHIP_D240);
    QTest::newRow("D244") << int(CHIP_D244);
}

const char *const kPllMsQuestion = "pll_ms input error, is it adjusted automatically?";

} // namespace

// The pages of series D240 and D244: one design in two classes over the same rows (the M/N/FR PLL
// of 180 MHz, APB3 held to 90 MHz, the CAN clock selector with its own box, one clock output of
// seven sources and two dividers, no USB). Every behaviour runs on both pages.
class TestD240D244Pages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data() { Kinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "apb2peripheral_LineEdit",
                                "apb2tmr_LineEdit"}) {
            QVERIFY2(p.Text(box) == QString("180.000"), box);
            QVERIFY2(p.TextColor(box) == QColor(Qt::darkGreen), box);
        }
        QCOMPARE(p.Model().pllClock, 180.0);
        // The WDT box is dark green, the ERTC box keeps the plain text colour.
        QCOMPARE(p.TextColor("towdt_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(p.TextColor("toertc_LineEdit"), QColor(Qt::black));
        QCOMPARE(p.Text("pllclk_Label"), QString("180.000MHz"));
        // The PLL output keeps the label's own colour; the boxes show the limits.
        QCOMPARE(p.TextColor("pllclk_Label"), p.TextColor("pllfrCaption_Label"));
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("45.000"));
        QCOMPARE(p.Text("systick_LineEdit"), QString("22.500"));
        QCOMPARE(p.Text("apb1tmrmult_LineEdit"), QString("* 1"));
        QCOMPARE(p.Text("apb2tmrmult_LineEdit"), QString("* 1"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*90"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Text("crmpll_Label"), QString("CRM_PLLCFG: "));
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x00021681"));
        // The HEXT radios of the PLL and CAN selectors end unchecked.
        QVERIFY(!p.Radio("pllrcshext_RadioButton")->isChecked());
        QVERIFY(!p.Radio("canclockselhext_RadioButton")->isChecked());
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        // No pin is on: every ERTC, HEXT and LEXT option but LICK is greyed.
        for (const char *off : {"rtcsellext_RadioButton", "rtcselhext_RadioButton", "sclkselecthext_RadioButton",
                                "hext_LineEdit", "lext_LineEdit"})
            QVERIFY2(!p.page->Widget(off)->isEnabled(), off);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isEnabled());
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->findText("  /32"), -1);
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->count(), 30);
        // No slot ran and nothing waits for the tick.
        QVERIFY(!p.LastError());
        QVERIFY(!p.page->IsClockChangedPending());
        // CAN1 is not configured: its box is empty and its clock 0; the amplifiers and comparators
        // are on APB2, the converters on AHB.
        QCOMPARE(p.Text("canclock_LineEdit"), QString());
        QCOMPARE(p.page->GetIPClock("CAN1"), 0.0);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.page->GetIPClock("OP3"), 22.5);
        QCOMPARE(p.page->GetIPClock("CMP2"), 22.5);
        QCOMPARE(p.page->GetIPClock("ADC2"), 90.0);
        QCOMPARE(p.page->GetIPClock("I2S1"), 180.0);
        QCOMPARE(p.page->GetIPClock("WDT"), 0.04);
        QCOMPARE(p.page->GetIPClock("TMR2"), 0.0);
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    // The language switch gives the CAN radios their tool tips, the CAN captions keep theirs; with
    // FreeRTOS off the "/8" SysTick item has none.
    void retranslate_data() { Kinds(); }
    void retranslate()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.Radio("canclockselpclk_RadioButton")->toolTip(), QString());
        QCOMPARE(p.page->Widget("canclockselname_Label_2")->toolTip(), QString("APB1 clock\n"));
        p.page->RetranslateUi();
        QCOMPARE(p.Radio("canclockselpll_RadioButton")->toolTip(), QString("PLL clock\n"));
        QCOMPARE(p.Radio("canclockselpclk_RadioButton")->toolTip(), QString("apb1 clock\n"));
        QCOMPARE(p.Radio("canclockselhext_RadioButton")->toolTip(), QString("High speed external clock\n"));
        QCOMPARE(p.page->Widget("canclockselname_Label_2")->toolTip(), QString("APB1 clock\n"));
        QCOMPARE(p.SystickItem(1)->toolTip(), QString());
    }

    // Opening one bus list closes the other; a click on the page closes all and resets the icon.
    void busLists()
    {
        Page p(CHIP_D244);
        auto *apb1 = p.W<QPushButton>("toapb1peripheral_List_Button");
        apb1->click();
        QVERIFY(p.page->Widget("toapb1peripheral_List")->isVisible());
        const qint64 open = apb1->icon().cacheKey();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.page.get(), &press);
        QVERIFY(!p.page->Widget("toapb1peripheral_List")->isVisible());
        QVERIFY(apb1->icon().cacheKey() != open);
    }

    void sclkSource_data() { Kinds(); }
    void sclkSource()
    {
        QFETCH(int, kind);
        Page p(kind);
        // From the PLL to HICK /6 through "/1": 8 MHz, the sclk box disabled and white, the PLL grey
        // and its label and word empty while nothing else takes it.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().sclkSelect, 2);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
        QVERIFY(!p.Edit("sclk_LineEdit")->isEnabled());
        QVERIFY(p.Edit("sclk_LineEdit")->styleSheet().contains("rgb(255, 255, 255)"));
        for (const char *grey : {"pllms_LineEdit", "pllns_LineEdit", "pllfr_ComboBox", "pllclk_Label"})
            QVERIFY2(!p.page->Widget(grey)->isEnabled(), grey);
        QCOMPARE(p.Text("pllclk_Label"), QString());
        QCOMPARE(p.Text("crmpll_LineEdit"), QString());
        // The PLL taken by the clock output only: enabled again, its factors checked.
        p.page->SetClockOutPin(1);
        p.Clkout(10)->setChecked(true);
        QCOMPARE(p.Model().clkoutSelect, 10);
        QVERIFY(p.Edit("pllms_LineEdit")->isEnabled());
        QCOMPARE(p.Text("clkoutvalue_Label_10"), QString("(180.000 MHz)"));
        p.messages.messages.clear();
        p.Edit("pllms_LineEdit")->setText("/0");
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"pll_ms input error!"});
    }

    // A change of PLL source while the system clock takes the PLL keeps the shown clock as the
    // target and searches new factors.
    void pllSourceKeepsTheTarget_data() { Kinds(); }
    void pllSourceKeepsTheTarget()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "12");
        p.Radio("pllrcshext_RadioButton")->click();
        QCOMPARE(p.Model().pllSource, 0);
        QCOMPARE(p.Model().sclk, 180.0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("180.000"));
        QCOMPARE(12.0 * p.Model().pllNs / (p.Model().pllMs * p.Model().pllFr), 180.0);
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A PLL input below 2 MHz asks to correct pll_ms; Yes sets the suggestion.
    void pllMsQuestion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hext");
        QTest::addColumn<QString>("ms");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("D240 4 MHz /3") << int(CHIP_D240) << "4" << "/3" << "/2";
        // 25 / 2 would take the system clock beyond 180 MHz: the correction is the nearest that does not.
        QTest::newRow("D244 25 MHz /1") << int(CHIP_D244) << "25" << "/1" << "";
    }
    void pllMsQuestion()
    {
        QFETCH(int, kind);
        QFETCH(QString, hext);
        QFETCH(QString, ms);
        QFETCH(QString, corrected);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.Edit("hext_LineEdit")->setText(hext);
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.Radio("pllrcshext_RadioButton")->click();
        p.Enter("pllms_LineEdit", ms);
        QVERIFY(p.Said().contains(kPllMsQuestion));
        QCOMPARE(p.Text("pllms_LineEdit"), "/" + QString::number(p.Model().pllMs));
        if (!corrected.isEmpty())
            QCOMPARE(p.Model().pllMs, corrected.mid(1).toInt());
        QVERIFY(!p.LastError());
        QVERIFY(p.page->LimitBreaks().isEmpty());
    }

    void typedInputs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        for (int kind : {int(CHIP_D240), int(CHIP_D244)}) {
            const QString name = kind == CHIP_D240 ? "D240 " : "D244 ";
            QTest::newRow(qPrintable(name + "hext 26")) << kind << "hext_LineEdit" << "26" << "hext input error!";
            QTest::newRow(qPrintable(name + "hext 25")) << kind << "hext_LineEdit" << "25" << QString();
            QTest::newRow(qPrintable(name + "sclk 181")) << kind << "sclk_LineEdit" << "181" << "sclk input error!";
            // No floor: a target below what the PLL reaches, 0 (a text that is no number) too, is taken as
            // the lowest clock and told as the clock it became.
            QTest::newRow(qPrintable(name + "sclk 3")) << kind << "sclk_LineEdit" << "3"
                                                       << "The system clock cannot be 3 MHz exactly from the chosen "
                                                          "source; it is 15.625 MHz.";
            QTest::newRow(qPrintable(name + "sclk .")) << kind << "sclk_LineEdit" << "."
                                                       << "The system clock cannot be 0 MHz exactly from the chosen "
                                                          "source; it is 15.625 MHz.";
            QTest::newRow(qPrintable(name + "sclk 180")) << kind << "sclk_LineEdit" << "180" << QString();
            // New factors found for the target.
            QTest::newRow(qPrintable(name + "sclk 120")) << kind << "sclk_LineEdit" << "120" << QString();
        }
    }
    void typedInputs()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        Page p(kind);
        p.page->SetHextEnable(true);
        const QString saved = p.Saved();
        p.Enter(qPrintable(box), typed);
        QCOMPARE(p.Said(), said.isEmpty() ? QStringList() : QStringList{said});
        if (said.startsWith("The system clock cannot be")) {
            QCOMPARE(p.Text("sclk_LineEdit"), QString::number(p.Model().sclk, 'f', 3));
            QVERIFY(!p.LastError());
        } else if (!said.isEmpty())
            QCOMPARE(p.Saved(), saved);
        else if (box == "hext_LineEdit")
            QCOMPARE(p.Model().hext, 25.0);
        else {
            QCOMPARE(p.Model().sclk, typed.toDouble());
            // The taken target in the green look, square cornered as the box was built.
            QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(),
                     QString("background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                             "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"));
        }
    }

    void factorsAndDividers_data() { Kinds(); }
    void factorsAndDividers()
    {
        QFETCH(int, kind);
        Page p(kind);
        // "90" typed keeps its prefix.
        p.Enter("pllns_LineEdit", "90");
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*90"));
        QCOMPARE(p.Model().pllNs, 90);
        // SysTick: 22.500 at "/8", 180.000 at "/1".
        p.Combo("systicdiv_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Text("systick_LineEdit"), QString("180.000"));
        // The RTC from HEXT 8 MHz through /31: only the to-ertc box changes.
        p.page->SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Model().rtcSelect, 2);
        const QString sclk = p.Text("sclk_LineEdit");
        p.Combo("rtcdiv_ComboBox")->setCurrentIndex(29);
        QCOMPARE(p.Model().rtcDiv, 31);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("258.065"));
        QCOMPARE(p.Text("sclk_LineEdit"), sclk);
    }

    // SysTick turns red only above 216 MHz, the other AHB boxes above 180, APB3 above 90.
    void limits_data() { Kinds(); }
    void limits()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Combo("systicdiv_ComboBox")->setCurrentIndex(0);
        // 8 MHz x 108 / 4 = 216.
        p.Enter("pllns_LineEdit", "*108");
        QCOMPARE(p.Model().sclk, 216.0);
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::darkGreen));
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "dma_LineEdit", "gpio_LineEdit"})
            QVERIFY2(p.TextColor(box) == QColor(Qt::red), box);
        QVERIFY(p.LastError());
        p.Enter("pllns_LineEdit", "*109");
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::red));
        p.Enter("pllns_LineEdit", "*90");
        QVERIFY(!p.LastError());
        p.Combo("apb3div_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("90.000"));
        QCOMPARE(p.TextColor("apb3peripheral_LineEdit"), QColor(Qt::darkGreen));
        p.Combo("apb3div_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.TextColor("apb3peripheral_LineEdit"), QColor(Qt::red));
        QVERIFY(p.LastError());
        // Each step beyond a limit was told as it was taken.
        QVERIFY2(p.messages.texts().last() == "The APB3 clock is 96 MHz, above its limit of 90 MHz."
                     || p.messages.texts().last().startsWith("The APB3 clock is"),
                 qPrintable(p.messages.texts().join(" | ")));
        p.messages.messages.clear();
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"Clock configuration: a clock is beyond its limit, nothing is generated."});
        QVERIFY(p.messages.texts().first().contains("The APB3 clock is"));
    }

    // The check reads the typed system clock against 216 and the model's against 180.
    void check_data() { Kinds(); }
    void check()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Edit("sclk_LineEdit")->setText("200");
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        p.Edit("sclk_LineEdit")->setText("217");
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        // The factors giving 200 MHz: the check's recompute seeks the system clock within 180 again.
        p.messages.messages.clear();
        p.Enter("pllns_LineEdit", "*100");
        QCOMPARE(p.Model().sclk, 200.0);
        // Told at once.
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.texts().first().contains("The system clock is 200 MHz, above its limit of 180 MHz."));
        p.messages.messages.clear();
        p.Edit("sclk_LineEdit")->setText("200");
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.Model().sclk <= 180.0);
        QVERIFY(p.messages.messages.isEmpty());
        // The PLL taken by CAN1 alone beyond 180 MHz: the CAN box is red and the page in error, told
        // at once; the check refuses it naming the CAN clock.
        Page c(kind);
        c.Radio("sclkselecthick_RadioButton")->setChecked(true);
        c.page->SetCAN1Enable(true);
        c.Enter("pllns_LineEdit", "*100");
        QCOMPARE(c.Text("canclock_LineEdit"), QString("200.000"));
        QCOMPARE(c.TextColor("canclock_LineEdit"), QColor(Qt::red));
        QVERIFY(c.LastError());
        QCOMPARE(c.messages.texts(), QStringList{"The CAN1 clock is 200 MHz, above its limit of 180 MHz."});
        c.messages.messages.clear();
        QVERIFY(!c.page->CheckClockConfig());
        QVERIFY(c.messages.texts().first().endsWith("The CAN1 clock is 200 MHz, above its limit of 180 MHz."));
        c.Enter("pllns_LineEdit", "*90");
        QCOMPARE(c.TextColor("canclock_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(!c.LastError());
        // With the HEXT pins on, an empty HEXT box fails even when nothing uses HEXT.
        Page q(kind);
        q.page->SetHextEnable(true);
        q.Edit("hext_LineEdit")->setText("");
        QVERIFY(!q.page->CheckClockConfig());
        QCOMPARE(q.Said(), QStringList{"hext input error!"});
    }

    // The pin-out and the peripherals grey and move the sources they take away.
    void pinRules_data() { Kinds(); }
    void pinRules()
    {
        QFETCH(int, kind);
        Page p(kind);
        // HICK always shows 48 MHz on the clock output.
        p.page->SetClockOutPin(1);
        p.Clkout(3)->setChecked(true);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(48.000 MHz)"));
        // Either converter offers the ADC clock, and it goes only when neither is configured; the
        // tree is not worked out again for it.
        const int reported = p.errors.count();
        p.page->SetADC2Enable(true);
        QVERIFY(p.Clkout(7)->isEnabled());
        p.page->SetADC1Enable(true);
        p.page->SetADC1Enable(false);
        QVERIFY(p.Clkout(7)->isEnabled());
        QVERIFY(p.Model().adcEnabled);
        p.page->SetADC2Enable(false);
        QVERIFY(!p.Clkout(7)->isEnabled());
        QCOMPARE(p.errors.count(), reported);
        // A HEXT source moves to sclk when the crystal goes.
        p.page->SetHextEnable(true);
        p.Clkout(4)->setChecked(true);
        p.page->SetHextEnable(false);
        QVERIFY(p.Clkout(5)->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 5);
        // LEXT on the clock output, then the crystal off: sclk is stored.
        p.page->SetLextEnable(true);
        p.Clkout(2)->setChecked(true);
        p.page->SetLextEnable(false);
        QCOMPARE(p.Model().clkoutSelect, 5);
        // CAN1 on without HEXT: the HEXT choice moves to the PLL, whose clock the box shows.
        p.Radio("canclockselhext_RadioButton")->setChecked(true);
        p.page->SetCAN1Enable(true);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        QCOMPARE(p.Text("canclock_LineEdit"), QString("180.000"));
        QCOMPARE(p.page->GetIPClock("CAN1"), 180.0);
        // The HEXT radio is only greyed, its caption disabled: a click on it goes back to the PLL.
        QVERIFY(p.Radio("canclockselhext_RadioButton")->isEnabled());
        QVERIFY(!p.page->Widget("canclockselname_Label_0")->isEnabled());
        QVERIFY(p.Radio("canclockselhext_RadioButton")->styleSheet().contains("gray"));
        p.Radio("canclockselhext_RadioButton")->click();
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        QCOMPARE(p.Model().can1ClockSelect, 1);
        QCOMPARE(p.Text("canclock_LineEdit"), QString("180.000"));
        // PCLK is the APB1 clock.
        p.Combo("apb1div_ComboBox")->setCurrentIndex(1);
        p.Radio("canclockselpclk_RadioButton")->click();
        QCOMPARE(p.Model().can1ClockSelect, 2);
        QCOMPARE(p.Text("canclock_LineEdit"), QString("90.000"));
        // The ERTC on HEXT moves to LICK when the crystal goes, and the model follows.
        p.page->SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Model().rtcSelect, 2);
        p.page->SetHextEnable(false);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        // Without the pin the sclk source keeps its value, greyed; the output shows none.
        const QString sclk = p.Text("clkoutvalue_Label_5");
        QVERIFY(!sclk.isEmpty());
        p.page->SetClockOutPin(0);
        QCOMPARE(p.Text("clkoutvalue_Label_5"), sclk);
        QVERIFY(!p.page->Widget("clkoutvalue_Label_5")->isEnabled());
        QCOMPARE(p.Text("clkoutvalue_Label_4"), QString());
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
    }

    void persistence_data() { Kinds(); }
    void persistence()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->ResetConfig();
        QCOMPARE(p.Saved(), QString("<ClockConfiguration><rtcsel>0</rtcsel><rtcdiv>2</rtcdiv><hext>8.000000</hext>"
                                    "<sclkhextdiv>1</sclkhextdiv><sclkhickdiv>1</sclkhickdiv><pllrcs>1</pllrcs>"
                                    "<pllms>1</pllms><pllns>90</pllns><pllfr>4</pllfr><sclkselect>1</sclkselect>"
                                    "<ahbdiv>1</ahbdiv><apb1div>1</apb1div><apb2div>1</apb2div><apb3div>4</apb3div>"
                                    "<hicktosclk>0</hicktosclk><clkout>5</clkout><clkoutdiv1>1</clkoutdiv1>"
                                    "<clkoutdiv2>1</clkoutdiv2><canclocksel>1</canclocksel><systicsel>8</systicsel>"
                                    "</ClockConfiguration>"));
        // pllms 16 loads "/1", clkout 6 (no such source) sclk, a missing canclocksel the HEXT source
        // (which the crystal's pins keep).
        p.page->SetHextEnable(true);
        p.Load("<pllrcs>1</pllrcs><pllms>16</pllms><pllns>90</pllns><pllfr>4</pllfr><sclkselect>1</sclkselect>"
               "<clkout>6</clkout><apb3div>2</apb3div>");
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Model().clkoutSelect, 5);
        QVERIFY(p.Clkout(5)->isChecked());
        QCOMPARE(p.Model().can1ClockSelect, 0);
        QVERIFY(p.Radio("canclockselhext_RadioButton")->isChecked());
        QCOMPARE(p.Model().apb3Div, 2);
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("90.000"));
        // FreeRTOS switches "/8" to "/1" and greys it; off leaves "/1"; a reset keeps it.
        p.page->SetFreeRTOSEnable(true);
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        QVERIFY(!p.SystickItem(1)->isEnabled());
        p.page->RetranslateUi();
        QCOMPARE(p.SystickItem(1)->toolTip(), QString("When FREERTOS is activated, this option is invalid."));
        p.page->ResetConfig();
        QCOMPARE(p.Model().systickDiv, 1);
        p.page->SetFreeRTOSEnable(false);
        QVERIFY(p.SystickItem(1)->isEnabled());
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
    }


    // The facade builds each page for its kind.
    // A design whose ERTC takes a HEXT that cannot be used says so once as it opens, whether the
    // ERTC alone takes it or the system clock too, and also when the window holds the questions.
    void ertcHextOnOpening_data() { AddErtcOpeningRows({{CHIP_D240, "D240"}, {CHIP_D244, "D244"}}); }
    void ertcHextOnOpening() { CheckErtcHextOnOpening<Page>(); }

    // The CAN box beyond its limit stays red through a state refresh that shows nothing (a
    // language switch, a converter told by the pin-out).
    void canColourThroughStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("step");
        for (const char *step : {"language", "adc"}) {
            QTest::newRow(qPrintable(QString("D240 ") + step)) << int(CHIP_D240) << step;
            QTest::newRow(qPrintable(QString("D244 ") + step)) << int(CHIP_D244) << step;
        }
    }
    void canColourThroughStates()
    {
        QFETCH(int, kind);
        QFETCH(QString, step);
        Page p(kind);
        p.page->SetCAN1Enable(true);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        // 8 MHz x 108 / 4 = 216 on the PLL.
        p.Enter("pllns_LineEdit", "*108");
        QCOMPARE(p.TextColor("canclock_LineEdit"), QColor(Qt::red));
        if (step == "language")
            p.page->RetranslateUi();
        else
            p.page->SetADC1Enable(true);
        QVERIFY(p.page->Widget("canclock_LineEdit")->isEnabled());
        QCOMPARE(p.TextColor("canclock_LineEdit"), QColor(Qt::red));
        p.Enter("pllns_LineEdit", "*90");
        QCOMPARE(p.TextColor("canclock_LineEdit"), QColor(Qt::darkGreen));
        p.page->RetranslateUi();
        QCOMPARE(p.TextColor("canclock_LineEdit"), QColor(Qt::darkGreen));
    }

    void facadeBuildsThePage_data() { Kinds(); }
    void facadeBuildsThePage()
    {
        QFETCH(int, kind);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kind);
        QVERIFY(kind == CHIP_D244 ? qobject_cast<VN48D244PLL *>(facade.Page()) != nullptr
                                  : qobject_cast<VN48D240PLL *>(facade.Page()) != nullptr);
        QCOMPARE(facade.GetSclk(), 180.0);
        QCOMPARE(facade.GetIPClock("CAN1"), 0.0);
        facade.SetCAN1Enable(true);
        QCOMPARE(facade.GetIPClock("CAN1"), 180.0);
        QVERIFY(facade.CheckClockConfig());
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestD240D244Pages)
#include "tst_D240D244Pages.moc"
