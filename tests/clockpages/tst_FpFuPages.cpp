#include "ClockFiles.h"
#include "ErtcOnOpening.h"
#include "I2sf5WhileOff.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "clock/pages/PllFactorPage.h"
#include "clock/pages/VN48C512PLL.h"
#include "clock/pages/VN48C516PLL.h"
#include "clock/pages/VN48C697PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "diagrams/ArrowLineItem.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

VN48MCUPLL *(*MakerOf(int kind))()
{
    return kind == CHIP_C516   ? &MakePage<VN48C516PLL>
           : kind == CHIP_C697 ? &MakePage<VN48C697PLL>
                               : &MakePage<VN48C512PLL>;
}

// A C512, C516 or C697 page with the message seam recorded.
struct Page : RecordedPage<VN48C512PLL, VN48C516PLL> {
    explicit Page(int kind) : RecordedPage(MakerOf(kind)) {}
};

void AddKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("C512") << int(CHIP_C512);
    QTest::newRow("C516") << int(CHIP_C516);
    QTest::newRow("C697") << int(CHIP_C697);
}

} // namespace

// The pages of series C512, C516 and C697: one design over the same rows (the PLL's P output for the
// system clock and its U output for USB, the CRM_PLLCFG word, HEXT and HICK dividers in front of the
// system clock, an RTC divider, a two-stage clock output and the I2SF5 clock selector). Every
// behaviour runs on both pages; the C516 adds the high-speed PHY box and keeps the external clock.
class TestFpFuPages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data() { AddKinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        // Nothing of the construction is told on the first tick.
        QSignalSpy i2sf5Source(p.page.get(), SIGNAL(SendI2SF5ClockSourceChangeSignal()));
        p.page->FlushPendingSignals();
        QCOMPARE(i2sf5Source.size(), 0);
        QVERIFY(!p.page->IsClockChangedPending());
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Text("hext_LineEdit"), QString("12"));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*108"));
        QCOMPARE(p.Combo("pllfp_ComboBox")->currentText(), QString("  /4"));
        QVERIFY(p.Radio("sclkselectpll_RadioButton")->isChecked());
        // HICK / 6 x 108: a VCO of 864 MHz, P and the system clock 216 MHz.
        QCOMPARE(p.Model().pllClock, 216.0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("216.000"));
        QCOMPARE(p.Text("pllpclock_Label"), QString("216.000MHz"));
        // The P output and the ERTC clock have no limit to be coloured by: shown in the box's own colour.
        QCOMPARE(p.TextColor("pllpclock_Label"), QColor(Qt::black));
        QCOMPARE(p.TextColor("toertc_LineEdit"), QColor(Qt::black));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Combo("pllfu_ComboBox")->currentText(), QString("  /18"));
        QVERIFY(p.Radio("hicktousb_RadioButton_1")->isChecked());
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        QCOMPARE(p.Text("pllcfg_Label"), QString("CRM_PLLCFG: "));
        QCOMPARE(p.Text("pllcfg_LineEdit"), QString("0x00521b01"));
        // APB1 raised above an AHB of 120 MHz.
        QCOMPARE(p.Combo("apb1div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Text("apb1peripheral_LineEdit"), QString("108.000"));
        QCOMPARE(p.Text("apb1tmrmult_LineEdit"), QString("* 2"));
        // No slot ran and nothing waits for the tick.
        QVERIFY(!p.LastError());
        QVERIFY(!p.page->IsClockChangedPending());
        // The U divider keeps the register's order.
        QCOMPARE(p.Combo("pllfu_ComboBox")->itemText(1), QString("  /13"));
        QCOMPARE(p.Combo("pllfp_ComboBox")->count(), 16);
        p.Combo("pllfu_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Model().pllFu, 13);
        p.Combo("pllfu_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Model().pllFu, 12);
        // Nothing of the pin-out is on: its parts are grey.
        for (const char *part : {"hext_LineEdit", "lext_LineEdit", "i2sf5_LineEdit", "clkout_RadioButton_5",
                                 "pllfu_ComboBox", "clockoutdiv1_ComboBox", "i2sf5clocksel_RadioButton_0"})
            QVERIFY2(!p.page->Widget(part)->isEnabled(), part);
        QVERIFY(!p.W<QLabel>("usbclk_Label")->isVisibleTo(p.page.get()));
        QCOMPARE(p.page->Widget("usbhsphy_LineEdit") != nullptr, kind == CHIP_C516);
        QCOMPARE(p.Text("hicktousb_Caption"), QString(kind == CHIP_C516 ? "hick to usbfs" : "hick to usb"));
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        // Radios set by code: the ERTC source runs no slot, the system clock source does.
        p.Radio("rtcsellext_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().rtcSelect, 0);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().sclkSelect, 2);
    }

    // Typed inputs: refused out of range, the factor questions, the sclk bounded by its limit alone.
    void typedInputs_data() { AddKinds(); }
    void typedInputs()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Enter("pllms_LineEdit", "20");
        QCOMPARE(p.Said(), QStringList{"pll_ms input error!"});
        QCOMPARE(p.Model().pllMs, 1);
        p.messages.messages.clear();

        // HEXT 25 into the PLL through /1: the question; Yes takes the nearest ms that keeps the
        // input in range and every clock within its limit (/2 would take the system clock beyond it).
        p.Hext("25");
        p.Radio("pllrcshext_RadioButton")->click();
        p.messages.messages.clear();
        for (int i = 0; i < 3; ++i)
            p.messages.answers.enqueue(QMessageBox::Yes);
        p.Enter("pllms_LineEdit", "1");
        QCOMPARE(p.Said().first(), QString("pll_ms input error, is it adjusted automatically?"));
        QCOMPARE(p.Text("pllms_LineEdit"), "/" + QString::number(p.Model().pllMs));
        QVERIFY(25.0 / p.Model().pllMs >= 2 && 25.0 / p.Model().pllMs <= 16);
        QVERIFY2(p.page->LimitBreaks().isEmpty(), qPrintable(p.messages.texts().join(" | ")));
        p.messages.messages.clear();
        p.messages.answers.clear();

        p.Edit("sclk_LineEdit")->setText("216.5");
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        QVERIFY(p.Edit("sclk_LineEdit")->styleSheet().contains("rgb(255, 255, 225)"));
        emit p.Edit("sclk_LineEdit")->returnPressed();
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        p.messages.messages.clear();
        // No floor: below what the PLL reaches is taken and told as the clock it became, also
        // before generating.
        p.Enter("sclk_LineEdit", "3");
        QCOMPARE(p.Said().size(), 1);
        QVERIFY2(p.Said().first().startsWith("The system clock cannot be 3 MHz exactly"), qPrintable(p.Said().first()));
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        // Taken: the green look of the box, its corners as before.
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(),
                 QString("background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                         "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"));
        p.messages.messages.clear();
        // 0 is below every clock too: the same lowest one, said as such.
        const ClockTreeModel lowest = p.Model();
        p.Enter("sclk_LineEdit", "0");
        QCOMPARE(p.Said(), QStringList{"The system clock cannot be 0 MHz exactly from the chosen source; it is "
                                       + QString::number(lowest.sclk, 'f', 3) + " MHz."});
        QCOMPARE(p.Model().sclk, lowest.sclk);
        QCOMPARE(p.Model().pllMs, lowest.pllMs);
        QCOMPARE(p.Model().pllNs, lowest.pllNs);
        QCOMPARE(p.Model().pllFp, 30);
        QCOMPARE(p.Text("sclk_LineEdit"), QString::number(lowest.sclk, 'f', 3));
        QVERIFY(p.page->CheckClockConfig());
        p.messages.messages.clear();
        p.Edit("sclk_LineEdit")->setText("0");
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());

        p.Enter("hext_LineEdit", "");
        QCOMPARE(p.Said(), QStringList{"hext input error!"});
    }

    // USB from the U output: its divider reruns the USB search while the system clock takes HEXT.
    void usbDivider_data() { AddKinds(); }
    void usbDivider()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Hext("12");
        p.page->SetUSBOTGFS1Enable(true);
        p.Radio("sclkselecthext_RadioButton")->setChecked(true);
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        QVERIFY(p.Combo("pllfu_ComboBox")->isEnabled());
        QCOMPARE(p.Model().usbClock, 48.0);
        p.Combo("pllfu_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Model().pllFu, 11);
        QCOMPARE(p.Model().usbClock, 48.0);
        QCOMPARE(p.Model().pllClock * p.Model().pllFp, 528.0);
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::darkGreen));
        // The word has the USB-from-PLL bit.
        QVERIFY(p.Text("pllcfg_LineEdit").toUInt(nullptr, 16) & (1u << 29));
        QVERIFY(p.messages.messages.isEmpty());
    }

    // The I2SF5 selector: its sources, the external clock typed in its box, and the check.
    void i2sf5Clock_data() { AddKinds(); }
    void i2sf5Clock()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy source(p.page.get(), SIGNAL(SendI2SF5ClockSourceChangeSignal()));
        p.page->SetI2SF5Enable(true);
        QVERIFY(p.Edit("i2sf5_LineEdit")->isEnabled());
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("216.000"));
        QCOMPARE(p.page->GetIPClock("I2SF5"), 216.0);

        p.I2sf5(3);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("8.000"));
        QCOMPARE(p.Text("i2sf5unit_Label"), QString("(1-72 MHz)"));
        QVERIFY(!p.Edit("i2sf5_LineEdit")->isReadOnly());
        p.Edit("i2sf5_LineEdit")->setText("12.288");
        QCOMPARE(p.page->GetIPClock("I2SF5"), 12.288);
        QCOMPARE(ClockView(p.Model()).GetIPClock("I2SF5"), 12.288);
        QCOMPARE(ClockView(p.Model()).GetI2SF5ClockSource(), QString("CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"));
        QVERIFY(!p.LastError());
        // Chosen again, it starts again from 8.000.
        p.I2sf5(2);
        QVERIFY(p.Edit("i2sf5_LineEdit")->isReadOnly());
        QCOMPARE(p.Text("i2sf5unit_Label"), QString("(MHz)"));
        p.I2sf5(3);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("8.000"));

        for (const char *typed : {"1.0", "72.0"}) {
            p.Edit("i2sf5_LineEdit")->setText(typed);
            QVERIFY2(p.page->CheckClockConfig(), typed);
        }
        QVERIFY(p.messages.messages.isEmpty());
        for (const char *typed : {"0.5", "72.5"}) {
            p.Edit("i2sf5_LineEdit")->setText(typed);
            QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
            QVERIFY(p.Edit("i2sf5_LineEdit")->styleSheet().contains("rgb(255, 255, 255)"));
            QVERIFY(p.LastError());
            QVERIFY2(!p.page->CheckClockConfig(), typed);
        }
        QCOMPARE(p.Said(), (QStringList{"I2SF5 external clock input error! ", "I2SF5 external clock input error! "}));
        p.page->FlushPendingSignals();
        QCOMPARE(source.size(), 1);
    }

    // A choice made while I2SF5 is not configured shows its clock in the grey box, which is the
    // clock the page answers for I2SF5; a design that holds the choice opens showing it.
    void i2sf5ChoiceWhileOff_data() { AddKinds(); }
    void i2sf5ChoiceWhileOff()
    {
        QFETCH(int, kind);
        CheckI2sf5ChoiceWhileOff<Page>(kind, QString("216.000"), 216.0);
    }

    // The sclk choice is judged on the system clock, the P output on the PLL.
    void i2sf5OnTheSystemClock_data() { AddKinds(); }
    void i2sf5OnTheSystemClock()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetI2SF5Enable(true);
        // The P output at 864 MHz (told), then the system clock from HICK at 8 MHz.
        p.Combo("pllfp_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Said().size(), 1);
        p.messages.messages.clear();
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().sclk, 8.0);
        p.I2sf5(1);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("8.000"));
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        p.I2sf5(0);
        QVERIFY(!p.page->CheckClockConfig());
        // Told when chosen, and named with its limit by the check.
        QCOMPARE(p.Said().size(), 2);
        QVERIFY2(p.Said().first().startsWith("The I2SF5 clock is") && p.Said().first().endsWith("above its limit of 216 MHz."),
                 qPrintable(p.Said().first()));
        QCOMPARE(p.Said().last(), QString("Clock configuration: a clock is beyond its limit, nothing is generated."));
    }

    void limitsAndUsb_data() { AddKinds(); }
    void limitsAndUsb()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Combo("systicdiv_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Text("systick_LineEdit"), QString("216.000"));
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::darkGreen));
        p.Enter("sclk_LineEdit", "120");
        p.Combo("apb1div_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Text("apb1peripheral_LineEdit"), QString("120.000"));
        QCOMPARE(p.TextColor("apb1peripheral_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(p.page->CheckClockConfig());
        p.Model().apb1Clock = 120.5;
        p.page->UpdateClockDisplay();
        QCOMPARE(p.TextColor("apb1peripheral_LineEdit"), QColor(Qt::red));
        QVERIFY(p.LastError());

        // USB from the U output at 200 MHz: 4 x 200 / 18, not 48 MHz.
        p.page->SetUSBOTGFS1Enable(true);
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        p.Enter("sclk_LineEdit", "200");
        QVERIFY(p.Model().usbClock != 48.0);
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::red));
        QVERIFY(p.LastError());
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        p.messages.answers.enqueue(QMessageBox::Yes);
        QVERIFY(p.page->CheckClockConfig());
        QCOMPARE(p.messages.messages.size(), 2);
        QVERIFY(p.Said().first().startsWith("USB clock must be 48MHz."));
    }

    // Parts that follow the pin-out: the clock output's sources, the PLL while nothing takes it.
    void pinOutStates_data() { AddKinds(); }
    void pinOutStates()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetClockOutPin(1);
        p.page->SetLextEnable(true);
        p.Clkout(2);
        QCOMPARE(p.Model().clkoutSelect, 2);
        p.page->SetLextEnable(false);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 5);
        // A converter switched on offers its source and works nothing out: a factor typed and not
        // taken is not questioned.
        p.Edit("pllms_LineEdit")->setText("/5");
        p.page->SetADC1Enable(true);
        QVERIFY(p.Radio("clkout_RadioButton_7")->isEnabled());
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join('|')));
        p.Edit("pllms_LineEdit")->setText("/1");

        // The full-speed controller's clock output goes with it, the high-speed one staying.
        p.page->SetUSBOTGHS1Enable(true);
        p.page->SetUSBOTGFS1Enable(true);
        QVERIFY(p.Radio("clkout_RadioButton_11")->isEnabled());
        p.Clkout(11);
        QCOMPARE(p.Model().clkoutSelect, 11);
        p.page->SetUSBOTGFS1Enable(false);
        QVERIFY(!p.Radio("clkout_RadioButton_11")->isEnabled());
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 5);
        // The C512 clocks USB for either controller, the C516 for the full-speed one.
        QCOMPARE(p.Model().usbEnabled, kind != CHIP_C516);

        // Nothing takes the PLL: its widgets are off and the word is empty.
        Page idle(kind);
        idle.Radio("sclkselecthick_RadioButton")->setChecked(true);
        for (const char *part : {"pllrcshick_RadioButton", "pllms_LineEdit", "pllns_LineEdit", "pllfp_ComboBox",
                                 "pllcfg_LineEdit"})
            QVERIFY2(!idle.page->Widget(part)->isEnabled(), part);
        QCOMPARE(idle.Text("pllcfg_Label"), QString());
        QCOMPARE(idle.Text("pllcfg_LineEdit"), QString());
        QCOMPARE(idle.Text("pllpclock_Label"), QString());
    }

    // A state refresh alone (a converter or a crystal's bypass told by the pin-out): on the C516 it
    // ends with a display of the tree the model holds, on the C512 and C697 it shows nothing.
    void stateRefreshDisplays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("displays");
        for (const char *step : {"adc", "bypass"}) {
            QTest::newRow(qPrintable(QString("C512 ") + step)) << int(CHIP_C512) << step << false;
            QTest::newRow(qPrintable(QString("C516 ") + step)) << int(CHIP_C516) << step << true;
            QTest::newRow(qPrintable(QString("C697 ") + step)) << int(CHIP_C697) << step << false;
        }
    }
    void stateRefreshDisplays()
    {
        QFETCH(int, kind);
        QFETCH(QString, step);
        QFETCH(bool, displays);
        Page p(kind);
        const int told = p.errors.size();
        p.Model().apb1Clock = 120.5;
        if (step == "adc")
            p.page->SetADC1Enable(true);
        else
            p.page->SetHextBypass(true);
        QCOMPARE(p.TextColor("apb1peripheral_LineEdit") == QColor(Qt::red), displays);
        QCOMPARE(p.errors.size() - told, displays ? 1 : 0);
        QCOMPARE(p.LastError(), displays);
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A design whose ERTC takes a HEXT that cannot be used says so once as it opens, whether the
    // ERTC alone takes it or the system clock too, and also when the window holds the questions.
    void ertcHextOnOpening_data() { AddErtcOpeningRows({{CHIP_C512, "C512"}, {CHIP_C516, "C516"}, {CHIP_C697, "C697"}}); }
    void ertcHextOnOpening() { CheckErtcHextOnOpening<Page>(); }

    // The I2SF5 box beyond its range stays red through a state refresh that shows nothing (a
    // language switch, a converter told by the pin-out); the next display judges it again.
    void i2sf5ColourThroughStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("step");
        for (int kind : {int(CHIP_C512), int(CHIP_C516), int(CHIP_C697)})
            for (const char *source : {"pllp", "external"})
                for (const char *step : {"language", "adc"})
                    QTest::newRow(qPrintable(QString("%1 %2 %3")
                                                 .arg(kind == CHIP_C512 ? "C512" : kind == CHIP_C516 ? "C516" : "C697")
                                                 .arg(source)
                                                 .arg(step)))
                        << kind << source << step;
    }
    void i2sf5ColourThroughStates()
    {
        QFETCH(int, kind);
        QFETCH(QString, source);
        QFETCH(QString, step);
        Page p(kind);
        p.page->SetI2SF5Enable(true);
        if (source == "pllp") {
            // The P output at 864 MHz.
            p.Combo("pllfp_ComboBox")->setCurrentIndex(0);
        } else {
            p.I2sf5(3);
            p.Edit("i2sf5_LineEdit")->setText("72.5");
        }
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
        if (step == "language")
            p.page->RetranslateUi();
        else
            p.page->SetADC1Enable(true);
        QVERIFY(p.Edit("i2sf5_LineEdit")->isEnabled());
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
        if (source == "pllp")
            p.Combo("pllfp_ComboBox")->setCurrentIndex(2);
        else
            p.Edit("i2sf5_LineEdit")->setText("12.288");
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::darkGreen));
        p.page->RetranslateUi();
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::darkGreen));
        p.page->SetI2SF5Enable(false);
        p.page->RetranslateUi();
        QVERIFY(!p.Edit("i2sf5_LineEdit")->isEnabled());
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::gray));
    }

    // The check's last word to the window comes with the ERTC box it worked out: a HEXT typed and
    // not entered is the one both show.
    void checkToldWithItsErtcBox_data() { AddKinds(); }
    void checkToldWithItsErtcBox()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Text("toertc_LineEdit"), QString("6000.000"));
        p.Edit("hext_LineEdit")->setText("16");
        QString ertcWhenTold;
        QObject::connect(static_cast<PllFactorPage *>(p.page.get()), &PllFactorPage::SendClockHaveErrorSignal, p.page.get(),
                         [&] { ertcWhenTold = p.Text("toertc_LineEdit"); });
        QVERIFY(p.page->CheckClockConfig());
        QCOMPARE(p.Text("toertc_LineEdit"), QString("8000.000"));
        QCOMPARE(ertcWhenTold, QString("8000.000"));
    }

    // Without a clock-output pin every source is grey; only the sources the pin-out offers lose their
    // value, and the output its frequency. A design saved so opens so, and shows again with its pin.
    void c697SourcesWithoutPin_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pinOut"); // offered by the pin-out or a configured peripheral
        QTest::newRow("lick") << 1 << false;
        QTest::newRow("lext") << 2 << true;
        QTest::newRow("hick") << 3 << false;
        QTest::newRow("hext") << 4 << true;
        QTest::newRow("sclk") << 5 << false;
        QTest::newRow("adc") << 7 << true;
        QTest::newRow("pll") << 10 << false;
        QTest::newRow("usbfs") << 11 << true;
    }
    void c697SourcesWithoutPin()
    {
        QFETCH(int, code);
        QFETCH(bool, pinOut);
        const QByteArray radio = "clkout_RadioButton_" + QByteArray::number(code);
        const QByteArray name = "clkoutname_Label_" + QByteArray::number(code);
        const QByteArray value = "clkoutvalue_Label_" + QByteArray::number(code);
        auto configure = [](Page &q, int pin) {
            q.Hext("12");
            q.page->SetLextEnable(true);
            q.page->SetADC1Enable(true);
            q.page->SetUSBOTGFS1Enable(true);
            q.page->SetClockOutPin(pin);
        };
        Page p(CHIP_C697);
        configure(p, 1);
        p.Clkout(code);
        const QString shown = p.Text(value);
        const QString output = p.Text("clkoutfreq_Label");
        QCOMPARE(shown.isEmpty(), code == 7); // the ADC clock shows no frequency
        QCOMPARE(output.isEmpty(), code == 7);
        for (const char *part : {radio.constData(), name.constData(), value.constData(), "clkout_Caption"})
            QVERIFY2(p.page->Widget(part)->isEnabled(), part);

        p.page->SetClockOutPin(0);
        QVERIFY(p.Radio(radio)->isChecked());
        for (const char *part : {radio.constData(), name.constData(), value.constData(), "clkout_Caption"})
            QVERIFY2(!p.page->Widget(part)->isEnabled(), part);
        QCOMPARE(p.Text(value), pinOut ? QString() : shown);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());

        QTemporaryDir dir;
        const QString saved = p.Saved();
        Page q(CHIP_C697);
        configure(q, 0);
        q.page->LoadClockConfig(ClockFile(dir, saved.mid(saved.indexOf('>') + 1).remove("</ClockConfiguration>")));
        QCOMPARE(q.Saved(), saved);
        QVERIFY(q.Radio(radio)->isChecked());
        for (const char *part : {radio.constData(), name.constData(), value.constData(), "clkout_Caption"})
            QVERIFY2(!q.page->Widget(part)->isEnabled(), part);
        QCOMPARE(q.Text("clkoutfreq_Label"), QString());
        q.page->SetClockOutPin(1);
        QCOMPARE(q.Text(value), shown);
        QCOMPARE(q.Text("clkoutfreq_Label"), output);
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(q.messages.messages.isEmpty());
    }

    // A crystal that goes takes what stands on it along: the model follows the radios.
    void crystalsGo_data() { AddKinds(); }
    void crystalsGo()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Hext("8");
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Model().rtcSelect, 2);
        p.page->SetHextEnable(false);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        QVERIFY(p.SavedKeys().startsWith("rtcsel=0 "));

        // HEXT gone under the system clock: to the PLL when the clock output takes it, else HICK.
        for (bool outputOnPll : {true, false}) {
            Page q(kind);
            q.Hext("8");
            q.page->SetClockOutPin(outputOnPll ? 1 : 0);
            q.Clkout(outputOnPll ? 10 : 5);
            q.Radio("sclkselecthext_RadioButton")->setChecked(true);
            q.page->SetHextEnable(false);
            QCOMPARE(q.Model().sclkSelect, outputOnPll ? 1 : 2);
        }
    }

    void phyBox()
    {
        Page p(CHIP_C516);
        QVERIFY(!p.Edit("usbhsphy_LineEdit")->isEnabled());
        QVERIFY(p.Edit("usbhsphy_LineEdit")->toolTip().contains("USB_OTGHS1"));
        const double usb = p.Model().usbClock;
        const int ns = p.Model().pllNs;
        p.page->SetUSBOTGHS1Enable(true);
        // HEXT off: "0", red.
        QCOMPARE(p.Text("usbhsphy_LineEdit"), QString("0"));
        QCOMPARE(p.TextColor("usbhsphy_LineEdit"), QColor(Qt::red));
        QVERIFY(p.LastError());
        // The high-speed controller changes neither the USB clock nor the factors.
        QCOMPARE(p.Model().usbClock, usb);
        QCOMPARE(p.Model().pllNs, ns);
        QVERIFY(!p.Model().usbEnabled);
        p.Hext("8");
        QCOMPARE(p.Text("usbhsphy_LineEdit"), QString("8.000"));
        QCOMPARE(p.TextColor("usbhsphy_LineEdit"), QColor(Qt::red));
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QVERIFY(p.Said().first().startsWith("USBHS PHY clock must be 12MHz."));
        p.Enter("hext_LineEdit", "12");
        QVERIFY(p.Edit("usbhsphy_LineEdit")->isEnabled());
        QCOMPARE(p.TextColor("usbhsphy_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(!p.LastError());
        p.messages.messages.clear();
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    void designFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        const QString head = "rtcsel=0 rtcdiv=2 hext=12.000000 hextdiv=1 hickdiv=1 pllrcs=1 pllms=1 pllns=108 pllfp=4 "
                             "sclkselect=1 ahbdiv=1 apb1div=2 apb2div=1 pllfu=18 hicktousb=1 hicktosclk=0 clkout=5 "
                             "clkoutdiv1=1 clkoutdiv2=1 clkoutpinselect=0 i2sf5clocksel=0 ";
        QTest::newRow("C512") << int(CHIP_C512) << head + "systicsel=8";
        QTest::newRow("C516") << int(CHIP_C516) << head + "i2sf5clock=0 systicsel=8";
        QTest::newRow("C697") << int(CHIP_C697) << head + "systicsel=8";
    }
    void designFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        Page p(kind);
        const QString saved = p.Saved();
        QCOMPARE(p.SavedKeys(), keys);

        QTemporaryDir dir;
        // The page's own save opens with its HEXT text whole, past the box's typed length.
        p.page->LoadClockConfig(ClockFile(dir, saved.mid(saved.indexOf('>') + 1).remove("</ClockConfiguration>")));
        QCOMPARE(p.Text("hext_LineEdit"), QString("12.000000"));
        QCOMPARE(p.Saved(), saved);
        // Values no item holds load as the first item.
        p.page->LoadClockConfig(ClockFile(dir, "<pllfp>5</pllfp><pllfu>17</pllfu><sclkselect>1</sclkselect>"
                                               "<pllrcs>1</pllrcs><pllms>1</pllms><pllns>108</pllns><rtcdiv>9</rtcdiv>"
                                               "<hicktousb>1</hicktousb><hext>12</hext>"));
        QCOMPARE(p.Combo("pllfp_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Combo("pllfu_ComboBox")->currentText(), QString("  /11"));
        QCOMPARE(p.Model().pllFu, 11);
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->currentText(), QString("  /9"));
        p.page->LoadClockConfig(ClockFile(dir, "<pllfu>15</pllfu><sclkselect>1</sclkselect><pllrcs>1</pllrcs>"
                                               "<pllms>1</pllms><pllns>108</pllns><pllfp>4</pllfp><hext>12</hext>"));
        QCOMPARE(p.Combo("pllfu_ComboBox")->currentIndex(), 0);

        // pll_ns 700 loads as 31; HICK / 1 x 31 is 248 MHz, so the question proposes 63 as the design opens.
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.page->LoadClockConfig(ClockFile(dir, "<pllns>700</pllns><pllms>1</pllms><pllrcs>1</pllrcs>"
                                               "<sclkselect>1</sclkselect><pllfp>4</pllfp><hext>12</hext>"));
        QVERIFY(p.Said().contains("pll_ns input error, is it adjusted automatically?"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*63"));
        QCOMPARE(p.Model().pllNs, 63);

        p.page->ResetConfig();
        QCOMPARE(p.Saved(), saved);
    }

    // The external I2SF5 clock: the C516 element keeps it, the C512 one has no key and says so.
    void externalClockInTheFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("C512") << int(CHIP_C512) << "8.000";
        QTest::newRow("C516") << int(CHIP_C516) << "12.288";
        QTest::newRow("C697") << int(CHIP_C697) << "8.000";
    }
    void externalClockInTheFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, reopened);
        QTemporaryDir dir;
        QString element;
        {
            Page p(kind);
            p.page->SetI2SF5Enable(true);
            p.I2sf5(3);
            p.Edit("i2sf5_LineEdit")->setText("12.288");
            const QString saved = p.Saved();
            element = saved.mid(saved.indexOf("<rtcsel>"));
            element.chop(QString("</ClockConfiguration>").size());
        }
        Page p(kind);
        p.page->SetI2SF5Enable(true);
        p.page->LoadClockConfig(ClockFile(dir, element));
        QVERIFY(p.Radio("i2sf5clocksel_RadioButton_3")->isChecked());
        QCOMPARE(p.Text("i2sf5_LineEdit"), reopened);
        QCOMPARE(p.Model().i2sf5External, reopened.toDouble());
        const QList<VN48MCUPLL::LoadNote> notes = p.page->TakeLoadNotes();
        QCOMPARE(notes.size(), kind != CHIP_C516 ? 1 : 0);
        if (!notes.isEmpty())
            QVERIFY(notes.first().message.contains("8.000 MHz"));
    }

    void ipClocks()
    {
        Page p(CHIP_C516);
        QCOMPARE(p.page->GetIPClock("WDT"), 0.04);
        QCOMPARE(p.page->GetIPClock("UART4"), 0.0);
        QCOMPARE(p.page->GetIPClock("USART4"), 108.0);
        QCOMPARE(p.page->GetIPClock("UART7"), 108.0);
        QCOMPARE(p.page->GetIPClock("QSPI1"), 216.0);
        QCOMPARE(p.page->GetIPClock("TMR1"), 216.0);
        QCOMPARE(p.page->GetIPClock("SysTick"), 27.0);
    }

    // The C697 page's own points: the bus list's USART7 is UART7 to the clock query, the system clock
    // typed only while the PLL gives it, the factors' ranges and prefixes, values no row holds.
    void c697Page()
    {
        Page p(CHIP_C697);
        QCOMPARE(p.page->GetIPClock("USART7"), 0.0);
        QCOMPARE(p.page->GetIPClock("UART7"), 108.0);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        const double sclk = p.Model().sclk;
        p.Enter("sclk_LineEdit", "100");
        QCOMPARE(p.Model().sclk, sclk);
        QVERIFY(p.messages.messages.isEmpty());
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        for (const char *typed : {"/0", "16"}) {
            p.Enter("pllms_LineEdit", typed);
            QCOMPARE(p.Said(), QStringList{"pll_ms input error!"});
            p.messages.messages.clear();
        }
        p.Enter("pllms_LineEdit", "/1");
        // With or without its prefix a factor reads alike.
        QList<int> read;
        for (const char *typed : {"100", "*100"}) {
            p.Enter("pllns_LineEdit", typed);
            read << p.Model().pllNs << p.Model().pllMs;
        }
        QCOMPARE(read.mid(0, 2), read.mid(2, 2));
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join("|")));
        p.page->SetFreeRTOSEnable(true);
        p.page->FlushPendingSignals();
        p.page->SetFreeRTOSEnable(true);
        QVERIFY(!p.page->IsClockChangedPending());

        QTemporaryDir dir;
        p.page->LoadClockConfig(ClockFile(dir, "<hickdiv>3</hickdiv><clkoutdiv2>32</clkoutdiv2>"
                                               "<sclkselect>2</sclkselect>"
                                               "<hext>12</hext><rtcsel>0</rtcsel>"));
        QCOMPARE(p.Combo("sclkhickdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Model().sclkHickDiv, 1);
        QCOMPARE(p.Combo("clockoutdiv2_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Model().clkoutDiv2, 1);
        QCOMPARE(p.Model().sclkSelect, 2);
        // An unusable crystal shows the RTC taking none.
        p.page->SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        p.Edit("hext_LineEdit")->setText("30");
        p.Combo("rtcdiv_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("0"));
    }

    // One notice of each kind per tick, whatever the number of edits.
    void editsWithinATick()
    {
        Page p(CHIP_C512);
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(1);
        p.Combo("systicdiv_ComboBox")->setCurrentIndex(0);
        p.page->FlushPendingSignals();
        p.page->FlushPendingSignals();
        QCOMPARE(changed.size(), 1);
    }

    // The group's drawing: 118 items after the frame (27 arrows), the C516's PHY arrow besides.
    void drawing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("arrows");
        QTest::newRow("C512") << int(CHIP_C512) << 118 << 27;
        QTest::newRow("C516") << int(CHIP_C516) << 120 << 28;
        QTest::newRow("C697") << int(CHIP_C697) << 118 << 27;
    }
    void drawing()
    {
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(int, arrows);
        VN48MCUPLL page(kind);
        int drawn = 0, arrowCount = 0;
        QList<QLineF> lines;
        QString sixAt;
        for (QGraphicsItem *item : page.Scene()->items()) {
            ++drawn;
            if (item->type() == ArrowLineItem::Type)
                ++arrowCount;
            else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
                lines << line->line();
            else if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                sixAt = text->toPlainText() + QString(" %1,%2").arg(text->pos().x()).arg(text->pos().y());
        }
        QCOMPARE(drawn - 1, items);
        QCOMPARE(arrowCount, arrows);
        // The HICK / 6 path leaves its gap from x 192 to 207 at y 363 for the text.
        QVERIFY(lines.contains(QLineF(180, 363, 192, 363)));
        QVERIFY(lines.contains(QLineF(207, 363, 276, 363)));
        for (const QLineF &line : lines)
            QVERIFY(!(line.y1() == 363 && line.y2() == 363 && qMin(line.x1(), line.x2()) < 207
                      && qMax(line.x1(), line.x2()) > 192));
        QCOMPARE(sixAt, QString("/6 190,351"));
    }

    void facadeMakesThePages_data() { AddKinds(); }
    void facadeMakesThePages()
    {
        QFETCH(int, kind);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        QSignalSpy source(&facade, SIGNAL(SendI2SF5ClockSourceChangeSignal()));
        facade.SetMCU(kind);
        QCOMPARE(qobject_cast<VN48C516PLL *>(facade.Page()) != nullptr, kind == CHIP_C516);
        QVERIFY(qobject_cast<VN48C512PLL *>(facade.Page()));
        QCOMPARE(facade.GetSclk(), 216.0);
        facade.SetI2SF5Enable(true);
        facade.Page()->FlushPendingSignals();
        QCOMPARE(source.size(), 1);
        facade.SetUSBOTGFS1EnableWithHS(true);
        QVERIFY(facade.GetClockModel()->usbEnabled);
        QCOMPARE(facade.GetUSBClockSource(), QString("CRM_USB_CLOCK_SOURCE_HICK"));
        QVERIFY(facade.CheckClockConfig());
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestFpFuPages)
#include "tst_FpFuPages.moc"
