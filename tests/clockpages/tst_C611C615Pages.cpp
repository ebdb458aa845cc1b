#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C611PLL.h"
#include "clock/pages/VN48C615PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// One of the two pages with the message seam recorded.
struct Page : PageProbe {
    RecordingMessageService messages;
    std::unique_ptr<PllFactorPage> owned;
    PllFactorPage &page;
    QSignalSpy errors;

    explicit Page(int kind)
        : owned(kind == CHIP_C615 ? static_cast<PllFactorPage *>(new VN48C615PLL)
                                  : static_cast<PllFactorPage *>(new VN48C611PLL)),
          page(*owned), errors(&page, SIGNAL(SendClockHaveErrorSignal(bool)))
    {
    }

    VN48MCUPLL &Probed() override { return page; }
    ClockTreeModel &Model() { return page.Model(); }
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    QStringList Texts() { return messages.texts(); }
    // The model's frequencies as the page shows them.
    void Show() { page.UpdateClockDisplay(); }
    void Load(const QString &children)
    {
        QTemporaryDir dir;
        page.LoadClockConfig(ClockFile(dir, children));
    }
};

QPointF Place(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

void Kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("C611") << int(CHIP_C611);
    QTest::newRow("C615") << int(CHIP_C615);
}

} // namespace

// The C611 and C615 pages: one set of tables on the factor-PLL base, with an APB3 bus held to
// 90 MHz, the CAN clock selector and an ADC clocked from AHB that may outrun neither 35 MHz nor APB2.
class TestC611C615Pages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data() { Kinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.page.ChipKind(), kind);
        QCOMPARE(p.Combo("pllmode_ComboBox")->currentText(), QString("normal"));
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), 43);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 45"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "dma_LineEdit", "gpio_LineEdit",
                                "apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            QCOMPARE(p.Text(box), QString("180.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("90.000"));
        QCOMPARE(p.TextColor("apb3peripheral_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(p.Combo("apb3div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*75"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /4"));
        for (const char *hidden : {"pllms_LineEdit", "pllns_LineEdit", "pllfr_ComboBox", "crmpll_LineEdit"})
            QVERIFY2(p.page.Widget(hidden)->isHidden(), hidden);
        QVERIFY(p.errors.isEmpty());
        QVERIFY(!p.page.IsClockChangedPending());
        QCOMPARE(p.Text("sclkrange_Label"), QString("(4 - 180)"));
        QCOMPARE(p.Text("apb3max_Label"), QString("90MHz max"));
        QCOMPARE(Place(p.page.Widget("apb3max_Label")).y(), Place(p.page.Widget("apb3div_ComboBox")).y() - 12);
        QVERIFY(Place(p.page.Widget("apb3max_Label")).x() > Place(p.page.Widget("apb3div_ComboBox")).x() + 55);
        QCOMPARE(Place(p.page.Widget("toapb2tmr_List")), QPointF(1271, 473));
        QCOMPARE(Place(p.page.Widget("toapb2tmr_List_Button")), QPointF(1271, 589));
        QCOMPARE(p.Combo("clockoutdiv_ComboBox")->itemText(8), QString("  /512"));
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->count(), 8);
        // CAN1 is not configured: its box is empty and its clock 0.
        QCOMPARE(p.Text("can_LineEdit"), QString());
        QCOMPARE(p.page.GetIPClock("CAN1"), 0.0);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        QVERIFY(p.page.CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());

        // The factors waited hidden and show at once; the switch seeks the typed 180 MHz again, and
        // from 4 MHz the VCO's 500 to 1000 MHz rule out *75: ns becomes 180.
        QCOMPARE(Place(p.page.Widget("pllms_LineEdit")), QPointF(450, 397));
        QCOMPARE(Place(p.page.Widget("pllfr_ComboBox")), QPointF(590, 387));
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        QVERIFY(!p.page.Widget("pllms_LineEdit")->isHidden());
        // The factors take the multiplier's row; the multiplier waits where they waited.
        QCOMPARE(Place(p.page.Widget("pllms_LineEdit")), QPointF(450, 350));
        QCOMPARE(Place(p.page.Widget("pllmult_ComboBox")), QPointF(562, 397));
        QCOMPARE(Place(p.page.Widget("pllmsRange_Label")), QPointF(460, 379));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*180"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Text("sclk_LineEdit"), QString("180.000"));
        QVERIFY(p.messages.messages.isEmpty());
    }

    // The eight ADC dividers and the APB3 divider, whose stray index falls back to 4, not 1.
    void dividerItems()
    {
        Page p(CHIP_C611);
        const QList<int> adc = {2, 3, 4, 5, 6, 8, 12, 16};
        for (int i = 0; i < adc.size(); ++i) {
            p.Combo("toadcdiv_ComboBox")->setCurrentIndex(i);
            QCOMPARE(p.Model().adcDiv, adc.at(i));
        }
        p.Combo("apb3div_ComboBox")->setCurrentIndex(4);
        QCOMPARE(p.Model().apb3Div, 16);
        p.Combo("apb3div_ComboBox")->setCurrentIndex(-1);
        QCOMPARE(p.Model().apb3Div, 4);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(-1);
        QCOMPARE(p.Model().apb2Div, 1);
    }

    void hextText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("25") << "25" << true;
        QTest::newRow("25.01") << "25.01" << false;
        QTest::newRow("empty") << "" << false;
    }
    void hextText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Page p(CHIP_C611);
        p.Enter("hext_LineEdit", typed);
        QCOMPARE(p.Model().hext, accepted ? 25.0 : 8.0);
        QCOMPARE(p.messages.messages.size(), accepted ? 0 : 1);
        if (!accepted)
            QVERIFY(p.Texts().first().startsWith("hext input error!"));
    }

    // Return in sclk does nothing while the system clock comes from HICK or HEXT.
    void sclkOffThePll()
    {
        Page p(CHIP_C611);
        p.page.SetHextEnable(true);
        for (const char *source : {"sclkselecthick_RadioButton", "sclkselecthext_RadioButton"}) {
            p.Radio(source)->click();
            const double sclk = p.Model().sclk;
            p.Enter("sclk_LineEdit", "100");
            QCOMPARE(p.Model().sclk, sclk);
            p.Enter("sclk_LineEdit", "300");
            QVERIFY(p.messages.messages.isEmpty());
        }
    }

    // The adcclk output needs ADC1: disabled without it, and ADC1 off moves a chosen adcclk to "no clk".
    void adcClockOutput()
    {
        Page p(CHIP_C611);
        p.page.SetClockOutPin(8);
        QVERIFY(!p.Radio("clkout_RadioButton_7")->isEnabled());
        p.page.SetADC1Enable(true);
        QVERIFY(p.Radio("clkout_RadioButton_7")->isEnabled());
        p.Radio("clkout_RadioButton_7")->click();
        QCOMPARE(p.Model().clkoutSelect, 7);
        p.page.SetADC1Enable(false);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 0);
        QVERIFY(!p.Radio("clkout_RadioButton_7")->isEnabled());
    }

    // HEXT/32 for the RTC with a bad hext: refused once, the box shows the HEXT in use again and the
    // RTC has no clock.
    void rtcOnBadHext()
    {
        Page p(CHIP_C611);
        p.page.SetHextEnable(true);
        p.Edit("hext_LineEdit")->setText("30");
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.Texts().first().startsWith("hext input error!"));
        QCOMPARE(p.Text("hext_LineEdit"), QString::number(p.Model().hext));
        QCOMPARE(p.Text("toertc_LineEdit"), QString("0"));
        // Taken again, the RTC follows it.
        p.Enter("hext_LineEdit", "8");
        QCOMPARE(p.Text("toertc_LineEdit"), QString("250.000"));
    }

    // Red boxes: the PLL below 16 MHz only as a multiplier, APB3 above 90 MHz, the system clock
    // above 180 MHz, the ADC above APB2 (even below 35 MHz) or above 35 MHz while ADC1 is configured.
    void displayLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("adc");
        QTest::addColumn<bool>("red");
        QTest::newRow("C611 pll 15.9 normal") << int(CHIP_C611) << "pllclk_Label" << "pll" << 15.9 << 0 << false
                                             << true;
        QTest::newRow("C611 pll 15.9 flexible") << int(CHIP_C611) << "pllclk_Label" << "pll" << 15.9 << 1
                                               << false << false;
        QTest::newRow("C611 apb3 90") << int(CHIP_C611) << "apb3peripheral_LineEdit" << "apb3" << 90.0 << 0
                                      << false << false;
        QTest::newRow("C611 apb3 90.001") << int(CHIP_C611) << "apb3peripheral_LineEdit" << "apb3" << 90.001 << 0
                                          << false << true;
        QTest::newRow("C615 sclk 180.5") << int(CHIP_C615) << "sclk_LineEdit" << "sclk" << 180.5 << 0 << false
                                         << true;
        QTest::newRow("C611 adc 30 above apb2 20") << int(CHIP_C611) << "adc_LineEdit" << "adc" << 30.0 << 0
                                                  << true << true;
        QTest::newRow("C615 adc 36") << int(CHIP_C615) << "adc_LineEdit" << "adc" << 36.0 << 0 << true << true;
        QTest::newRow("C615 adc 36 unconfigured") << int(CHIP_C615) << "adc_LineEdit" << "adc" << 36.0 << 0
                                                 << false << false;
    }
    void displayLimits()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(int, mode);
        QFETCH(bool, adc);
        QFETCH(bool, red);
        Page p(kind);
        if (adc)
            p.page.SetADC1Enable(true);
        ClockTreeModel &m = p.Model();
        m.pllMode = mode;
        if (field == "pll")
            m.pllClock = value;
        else if (field == "apb3")
            m.apb3Clock = value;
        else if (field == "sclk")
            m.sclk = value;
        else
            m.adcClock = value, m.apb2Clock = value == 30.0 ? 20.0 : 180.0;
        p.errors.clear();
        p.Show();
        const QColor off = box == "adc_LineEdit" && !adc ? QColor(Qt::gray) : QColor(Qt::darkGreen);
        QCOMPARE(p.TextColor(box.toLatin1()), red ? QColor(Qt::red) : off);
        QCOMPARE(p.LastError(), red);
    }

    // Opening one bus list closes the other; a click on the page closes all.
    void busLists()
    {
        Page p(CHIP_C615);
        p.page.W<QPushButton>("toapb1peripheral_List_Button")->click();
        QVERIFY(p.page.Widget("toapb1peripheral_List")->isVisible());
        p.page.W<QPushButton>("toapb2tmr_List_Button")->click();
        QVERIFY(!p.page.Widget("toapb1peripheral_List")->isVisible());
        QVERIFY(p.page.Widget("toapb2tmr_List")->isVisible());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.page, &press);
        QVERIFY(!p.page.Widget("toapb2tmr_List")->isVisible());
    }

    // The CAN clock selector: its box shows the chosen clock while CAN1 is configured, red above the
    // system clock's limit without raising the error; HEXT only with the crystal: without it its
    // radio looks grey and a click on it leaves CAN on the PLL.
    void canClock_data() { Kinds(); }
    void canClock()
    {
        QFETCH(int, kind);
        Page p(kind);
        QVERIFY(!p.Radio("canclockselpll_RadioButton")->isEnabled());
        QVERIFY(p.Radio("canclockselhext_RadioButton")->isEnabled());
        p.page.SetCAN1Enable(true);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isEnabled());
        QVERIFY(p.Radio("canclockselhext_RadioButton")->isEnabled());
        QVERIFY(p.Radio("canclockselhext_RadioButton")->styleSheet().contains("gray"));
        QVERIFY(!p.page.Widget("canclockselname_Label_0")->isEnabled());
        p.Radio("canclockselhext_RadioButton")->click();
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        QCOMPARE(p.Model().can1ClockSelect, 1);
        QCOMPARE(p.Text("can_LineEdit"), QString("180.000"));
        QCOMPARE(p.page.GetIPClock("CAN1"), 180.0);
        p.Combo("apb1div_ComboBox")->setCurrentIndex(2);
        p.Radio("canclockselpclk_RadioButton")->click();
        QCOMPARE(p.Model().can1ClockSelect, 2);
        QCOMPARE(p.Text("can_LineEdit"), QString("45.000"));
        QCOMPARE(p.page.GetIPClock("CAN1"), 45.0);
        p.page.SetHextEnable(true);
        p.Radio("canclockselhext_RadioButton")->click();
        QCOMPARE(p.Model().can1ClockSelect, 0);
        QCOMPARE(p.page.GetIPClock("CAN1"), 8.0);
        // Above 180 MHz: red, no error.
        p.Model().hext = 190;
        p.errors.clear();
        p.Show();
        QCOMPARE(p.Text("can_LineEdit"), QString("190.000"));
        QCOMPARE(p.TextColor("can_LineEdit"), QColor(Qt::red));
        QVERIFY(!p.errors.isEmpty());
        QVERIFY(!p.LastError());
        // Without the crystal the PLL takes over.
        p.page.SetHextEnable(false);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        QCOMPARE(p.Model().can1ClockSelect, 1);
        p.page.SetCAN1Enable(false);
        QCOMPARE(p.Text("can_LineEdit"), QString());
        QCOMPARE(p.page.GetIPClock("CAN1"), 0.0);
    }

    // The PLL in use by CAN alone: sclk from HICK, CAN1 on the PLL keeps the PLL block enabled.
    void pllForCan()
    {
        Page p(CHIP_C611);
        p.Radio("sclkselecthick_RadioButton")->click();
        QVERIFY(!p.page.Widget("pllmult_ComboBox")->isEnabled());
        p.page.SetCAN1Enable(true);
        QVERIFY(p.page.Widget("pllmult_ComboBox")->isEnabled());
        p.Radio("canclockselpclk_RadioButton")->click();
        QVERIFY(!p.page.Widget("pllmult_ComboBox")->isEnabled());
    }

    // The PLL in flexible mode for CAN alone, on HICK's 4 MHz with the mode's first factors: a VCO
    // below its floor. The check asks, as an edit does (and the opening of the design would), and
    // takes the correction; refused, the design goes nowhere.
    void aPllForCanBelowItsVcoFloorIsAskedAtTheCheck_data()
    {
        QTest::addColumn<bool>("adjust");
        QTest::newRow("adjusted") << true;
        QTest::newRow("refused") << false;
    }
    void aPllForCanBelowItsVcoFloorIsAskedAtTheCheck()
    {
        QFETCH(bool, adjust);
        Page p(CHIP_C611);
        p.Radio("sclkselecthick_RadioButton")->click();
        p.page.SetCAN1Enable(true);
        QVERIFY(p.Radio("canclockselpll_RadioButton")->isChecked());
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        int suggested = 0;
        QVERIFY(!p.Model().CheckPllNs(p.Model().pllNs, p.Model().pllMs, &suggested));
        p.messages.messages.clear();
        p.messages.answers.enqueue(adjust ? QMessageBox::Yes : QMessageBox::No);
        QCOMPARE(p.page.CheckClockConfig(), adjust);
        QCOMPARE(p.Texts().value(0).section('\n', 0, 0), QString("pll_ns input error, is it adjusted automatically?"));
        QCOMPARE(p.Model().CheckPllNs(p.Model().pllNs, p.Model().pllMs, &suggested), adjust);
    }

    void peripheralClocks_data() { Kinds(); }
    void peripheralClocks()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page.SetADC1Enable(true);
        p.Combo("apb1div_ComboBox")->setCurrentIndex(1);
        const ClockTreeModel &m = p.Model();
        QCOMPARE(p.page.GetIPClock("I2C1"), 90.0);
        QCOMPARE(p.page.GetIPClock("I2C2"), 90.0);
        QCOMPARE(p.page.GetIPClock("TMR6"), m.apb1TmrClock);
        QCOMPARE(p.page.GetIPClock("TMR4"), m.apb1TmrClock);
        QCOMPARE(p.page.GetIPClock("TMR2"), 0.0);
        QCOMPARE(p.page.GetIPClock("TMR16"), m.apb2TmrClock);
        QCOMPARE(p.page.GetIPClock("WDT"), 0.04);
        QCOMPARE(p.page.GetIPClock("I2S2"), 180.0);
        QCOMPARE(p.page.GetIPClock("ADC1"), 30.0);
    }

    // The check: the typed sclk within 4 to 180, then the limits, then the two ADC warnings.
    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sclk");
        QTest::addColumn<int>("mult");
        QTest::addColumn<bool>("passes");
        QTest::newRow("C611 typed 180") << int(CHIP_C611) << "180" << -1 << true;
        QTest::newRow("C611 typed 181") << int(CHIP_C611) << "181" << -1 << false;
        QTest::newRow("C615 x46") << int(CHIP_C615) << QString() << 46 << false;
    }
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(QString, sclk);
        QFETCH(int, mult);
        QFETCH(bool, passes);
        Page p(kind);
        if (!sclk.isEmpty())
            p.Edit("sclk_LineEdit")->setText(sclk);
        if (mult > 0) {
            p.Combo("pllmult_ComboBox")->setCurrentIndex(mult - 2);
            QCOMPARE(p.Text("sclk_LineEdit"), QString("184.000"));
            QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
            // Told when chosen.
            QCOMPARE(p.Texts().size(), 1);
            QVERIFY2(p.Texts().first().contains("The system clock is 184 MHz, above its limit of 180 MHz."),
                     qPrintable(p.Texts().first()));
            p.messages.messages.clear();
        }
        QCOMPARE(p.page.CheckClockConfig(), passes);
        QCOMPARE(p.Texts().size(), passes ? 0 : 1);
        // A typed clock is named as typed; one a list choice made, with the limit it breaks.
        if (!passes)
            QVERIFY2(mult > 0 ? p.Texts().first().contains(QRegularExpression(
                                    "^Clock configuration: (a clock is beyond its limit|[2-9] clocks are beyond their "
                                    "limits), nothing is generated\\.\n"))
                              : p.Texts().first().startsWith("sclk input error!"),
                     qPrintable(p.Texts().first()));
    }

    // ADC1 at AHB 180 / 2: the 35 MHz warning (Cancel stops, Yes goes on), then, with APB2 at 45 MHz,
    // the APB2 warning.
    void adcWarnings_data() { Kinds(); }
    void adcWarnings()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page.SetADC1Enable(true);
        p.Combo("toadcdiv_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Model().adcClock, 90.0);
        QCOMPARE(p.TextColor("adc_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.Texts(), QStringList{"The ADC clock is 90 MHz, above its limit of 35 MHz."});
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page.CheckClockConfig());
        QCOMPARE(p.Texts(), QStringList({"The maximum ADC clock is 35 MHz. The currently configured ADC clock is "
                                         "wrong, please confirm whether to continue?"}));
        p.messages.messages.clear();
        QVERIFY(p.page.CheckClockConfig());
        QCOMPARE(p.Texts().size(), 1);
        p.messages.messages.clear();
        p.Combo("apb2div_ComboBox")->setCurrentIndex(2);
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page.CheckClockConfig());
        QCOMPARE(p.Texts().size(), 2);
        QCOMPARE(p.Texts().last(), QString("The ADC clock must be less than the APB2 clock. The currently "
                                           "configured ADC clock is wrong, please confirm whether to continue?"));
    }

    // HEXT pins off while sclk takes HEXT: to the PLL with a pin on pll/4, to HICK without a pin.
    void hextLost_data()
    {
        QTest::addColumn<bool>("pin");
        QTest::newRow("pin on pll/4") << true;
        QTest::newRow("no pin") << false;
    }
    void hextLost()
    {
        QFETCH(bool, pin);
        Page p(CHIP_C611);
        p.page.SetHextEnable(true);
        p.Radio("sclkselecthext_RadioButton")->click();
        if (pin) {
            p.page.SetClockOutPin(8);
            p.Radio("clkout_RadioButton_9")->click();
        }
        p.page.SetHextEnable(false);
        QVERIFY(p.Radio(pin ? "sclkselectpll_RadioButton" : "sclkselecthick_RadioButton")->isChecked());
        QCOMPARE(p.Model().sclkSelect, pin ? 1 : 2);
    }

    // The RTC on HEXT / 32 loses the crystal: back on LICK, "40".
    void rtcLosesHext_data() { Kinds(); }
    void rtcLosesHext()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page.SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Text("toertc_LineEdit"), QString("250.000"));
        p.page.SetHextEnable(false);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
    }

    // Another clock-output source: the radio going off and the one coming on refresh the states,
    // the tree is committed once.
    void clockOutputCommitsOnce()
    {
        Page p(CHIP_C615);
        p.page.SetClockOutPin(8);
        p.errors.clear();
        p.Radio("clkout_RadioButton_5")->click();
        QCOMPARE(p.errors.count(), 1);
        QCOMPARE(p.Model().clkoutSelect, 5);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(180.000 MHz)"));
        QCOMPARE(p.Text("clkoutvalue_Label_5"), QString("(180.000 MHz)"));
        p.errors.clear();
        p.Radio("clkout_RadioButton_3")->click();
        QCOMPARE(p.errors.count(), 1);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(48.000 MHz)"));
        // hick48 names its clock; only the output's frequency shows it.
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString());
        QVERIFY(p.page.Widget("clkoutvalue_Label_5")->isHidden());
    }

    // Typed factors in flexible mode (PLL from HICK: 4 MHz in).
    void factors_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        // A refused factor leaves its box, which shows the factor in use again.
        QTest::newRow("ms /0") << "pllms_LineEdit" << "/0" << "pll_ms input error!\nAllowed: 1 to 15; typed: \"/0\"."
                               << "/1";
        QTest::newRow("ms /16") << "pllms_LineEdit" << "/16"
                                << "pll_ms input error!\nAllowed: 1 to 15; typed: \"/16\"." << "/1";
        QTest::newRow("ms /3 asks") << "pllms_LineEdit" << "/3" << "pll_ms input error, is it adjusted" << "/2";
        QTest::newRow("ns *30") << "pllns_LineEdit" << "*30"
                                << "pll_ns input error!\nAllowed: 31 to 500; typed: \"*30\"." << "*180";
        QTest::newRow("ns 500") << "pllns_LineEdit" << "500" << QString() << QString();
    }
    void factors()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        Page p(CHIP_C615);
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.Enter(edit.toLatin1(), typed);
        if (message.isEmpty()) {
            QVERIFY(p.Texts().isEmpty() || !p.Texts().first().startsWith("pll_ns input error!"));
        } else {
            QVERIFY(!p.Texts().isEmpty());
            QVERIFY2(p.Texts().first().startsWith(message), qPrintable(p.Texts().first()));
        }
        if (!after.isEmpty())
            QCOMPARE(p.Text(edit.toLatin1()), after);
    }

    // Saved and reopened: every choice, the ADC dividers 3, 5 and 12 and the APB3 divider 4 included.
    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("adcItem");
        QTest::addColumn<QString>("adcText");
        QTest::newRow("C611 /3") << int(CHIP_C611) << 1 << " /3";
        QTest::newRow("C611 /5") << int(CHIP_C611) << 3 << " /5";
        QTest::newRow("C615 /12") << int(CHIP_C615) << 6 << " /12";
    }
    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(int, adcItem);
        QFETCH(QString, adcText);
        QString saved;
        {
            Page p(kind);
            p.page.SetHextEnable(true);
            p.page.SetCAN1Enable(true);
            p.Combo("toadcdiv_ComboBox")->setCurrentIndex(adcItem);
            p.Combo("apb3div_ComboBox")->setCurrentIndex(2);
            p.Radio("canclockselhext_RadioButton")->click();
            saved = p.Saved();
        }
        const QStringList keys = {"lextbypass", "rtcsel", "hext", "hextbypass", "pllhextdiv", "pllrcs", "pllmode",
                                  "pllmult", "pllms", "pllns", "pllfr", "sclkselect", "ahbdiv", "apb1div",
                                  "apb2div", "apb3div", "hicktosclk", "clkout", "clkoutdiv", "clkoutpinselect",
                                  "adcswitch", "adcdiv", "canclocksel", "systicsel"};
        int at = 0;
        for (const QString &key : keys) {
            const int next = saved.indexOf("<" + key + ">", at);
            QVERIFY2(next > at, qPrintable(key));
            at = next;
        }
        Page q(kind);
        q.page.SetHextEnable(true);
        const int from = saved.indexOf("<ClockConfiguration>") + 20;
        q.Load(saved.mid(from, saved.indexOf("</ClockConfiguration>") - from));
        QCOMPARE(q.Combo("toadcdiv_ComboBox")->currentText(), adcText);
        QCOMPARE(q.Combo("apb3div_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(q.Model().apb3Div, 4);
        QVERIFY(q.Radio("canclockselhext_RadioButton")->isChecked());
        QCOMPARE(q.Model().can1ClockSelect, 0);
        QCOMPARE(q.Saved(), saved);
    }

    // Values a file holds beyond the lists: apb3div falls back to 4, adcdiv to 2, pllmult below 2 to
    // the first item; a CAN choice other than 0, 1, 2 stays, a missing one reads 0 (HEXT); rtcsel 2
    // without the HEXT pins ends on LICK.
    void fileValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C611 apb3div 3") << int(CHIP_C611) << "<apb3div>3</apb3div>" << "apb3div_ComboBox"
                                        << "  /4";
        QTest::newRow("C611 adcdiv 7") << int(CHIP_C611) << "<adcdiv>7</adcdiv>" << "toadcdiv_ComboBox" << " /2";
        QTest::newRow("C611 ahbdiv 4 as saved") << int(CHIP_C611) << "<ahbdiv>4</ahbdiv>" << "ahbdiv_ComboBox"
                                                << "  /4";
        QTest::newRow("C611 pllmult 1") << int(CHIP_C611) << "<pllmult>1</pllmult>" << "pllmult_ComboBox"
                                        << "  * 2";
        QTest::newRow("C615 pllmult 0") << int(CHIP_C615) << "<pllmult>0</pllmult>" << "pllmult_ComboBox"
                                        << "  * 2";
        QTest::newRow("C615 canclocksel 7 stays") << int(CHIP_C615) << "<canclocksel>7</canclocksel>"
                                                  << "canclockselpclk_RadioButton" << "checked";
        QTest::newRow("C611 canclocksel missing") << int(CHIP_C611) << "<ahbdiv>1</ahbdiv>"
                                                  << "canclockselhext_RadioButton" << "checked";
        QTest::newRow("C615 rtcsel 2 without HEXT") << int(CHIP_C615) << "<rtcsel>2</rtcsel>"
                                                    << "rtcsellick_RadioButton" << "checked";
    }
    void fileValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, children);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        Page p(kind);
        if (!children.contains("rtcsel"))
            p.page.SetHextEnable(true);
        p.page.SetCAN1Enable(true);
        p.Radio("canclockselpclk_RadioButton")->click();
        p.Load(children);
        if (shown == "checked") {
            QVERIFY(p.Radio(widget.toLatin1())->isChecked());
            const int can = widget.contains("pclk") ? 2 : widget.contains("hext") ? 0 : 1;
            if (widget.startsWith("can"))
                QCOMPARE(p.Model().can1ClockSelect, can);
            else
                QCOMPARE(p.Model().rtcSelect, 0);
        } else {
            QCOMPARE(p.Combo(widget.toLatin1())->currentText(), shown);
        }
    }

    void facadeMakesThePages()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C611);
        QVERIFY(qobject_cast<VN48C611PLL *>(facade.Page()));
        facade.SetMCU(CHIP_C615);
        QVERIFY(qobject_cast<VN48C615PLL *>(facade.Page()));
        facade.SetCAN1Enable(true);
        QCOMPARE(facade.GetIPClock("CAN1"), 180.0);
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestC611C615Pages)
#include "tst_C611C615Pages.moc"
