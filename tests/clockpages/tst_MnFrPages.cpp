#include "ClockFiles.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C618PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "clock/pages/VN48V618PLL.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamWriter>

#include <memory>

namespace {

// A V618 or C618 page with the message seam recorded.
struct Page : RecordedPage<VN48C618PLL, VN48V618PLL> {
    explicit Page(int kind) : RecordedPage(kind == CHIP_V618) {}
    void Clkout(int code) { Radio(qPrintable(QString("clkout_RadioButton_%1").arg(code)))->setChecked(true); }
};

QPointF Place(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

void AddKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("V618") << int(CHIP_V618);
    QTest::newRow("C618") << int(CHIP_C618);
}

const char *const kPllQuestion = "pll_ms input error, is it adjusted automatically?";

} // namespace

// The pages of series V618 and C618: one design in two classes over the same rows (the PLL on its
// factors alone and halved for the system clock, HEXT and HICK dividers in front of the system
// clock, an RTC divider, a two-stage clock output and the USART, I2C1 and ADC clock selectors).
// Every behaviour runs on both pages.
class TestMnFrPages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data() { AddKinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("150.000"));
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(p.Model().pllClock, 300.0);
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*75"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Combo("sclkhextdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->count(), 7);
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentIndex(), 4);
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /6"));
        // APB1 raised above an AHB of 120 MHz.
        QCOMPARE(p.Combo("apb1div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Text("apb1peripheral_LineEdit"), QString("75.000"));
        QCOMPARE(p.Text("crmpll_Label"), QString("CRM_PLLCFG: "));
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x000112c1"));
        QCOMPARE(p.Text("pllclk_Label"), QString("300.000MHz"));
        QCOMPARE(p.Text("pllhalf_LineEdit"), QString("/ 2"));
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->count(), 30);
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->itemText(29), QString("  /31"));
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->findText("  /32"), -1);
        QCOMPARE(p.Combo("clockoutdiv2_ComboBox")->findText("  /32"), -1);
        QCOMPARE(Place(p.page->Widget("clkout_Caption")).x(), kind == CHIP_C618 ? 395.0 : 402.0);
        QVERIFY(!p.LastError());
        // No slot ran and nothing waits for the tick.
        QVERIFY(!p.page->IsClockChangedPending());
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    void overLimits_data() { AddKinds(); }
    void overLimits()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Combo("systicdiv_ComboBox")->setCurrentIndex(0);
        // 8 MHz x 100 / 1 / 2, halved: 200 MHz.
        p.Enter("pllns_LineEdit", "*100");
        QCOMPARE(p.Model().sclk, 200.0);
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "dma_LineEdit", "xmc_LineEdit", "gpio_LineEdit",
                                "systick_LineEdit"})
            QVERIFY2(p.TextColor(box) == QColor(Qt::red), box);
        QVERIFY(p.LastError());
        // Told at once, once, with the limit.
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.texts().first().contains("The system clock is 200 MHz, above its limit of 150 MHz."));
    }

    void pllMsTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("said");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)}) {
            const QString name = kind == CHIP_V618 ? "V618 " : "C618 ";
            QTest::newRow(qPrintable(name + "/3")) << kind << "/3" << 3 << QString();
            QTest::newRow(qPrintable(name + "3")) << kind << "3" << 3 << QString();
            QTest::newRow(qPrintable(name + "/0")) << kind << "/0" << 1 << "pll_ms input error!";
            QTest::newRow(qPrintable(name + "/16")) << kind << "/16" << 1 << "pll_ms input error!";
        }
    }
    void pllMsTyped()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, said);
        Page p(kind);
        p.Enter("pllms_LineEdit", typed);
        QCOMPARE(p.Model().pllMs, stored);
        // Only pll_ms is at stake here (an accepted one may still ask about the VCO).
        QCOMPARE(p.Said().filter(QRegExp("^pll_ms")), said.isEmpty() ? QStringList() : QStringList{said});
    }

    void pllMsQuestion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("yes");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)}) {
            const QString name = kind == CHIP_V618 ? "V618 " : "C618 ";
            QTest::newRow(qPrintable(name + "Yes")) << kind << true;
            QTest::newRow(qPrintable(name + "Cancel")) << kind << false;
        }
    }
    void pllMsQuestion()
    {
        QFETCH(int, kind);
        QFETCH(bool, yes);
        Page p(kind);
        // HICK / 6 = 8 MHz into the PLL: "/5" gives 1.6 MHz (Yes goes on to the VCO question).
        p.messages.answers.enqueue(yes ? QMessageBox::Yes : QMessageBox::Cancel);
        p.Enter("pllms_LineEdit", "/5");
        QCOMPARE(p.Said().first(), QString(kPllQuestion));
        QCOMPARE(p.Said().size(), yes ? 2 : 1);
        if (yes) {
            QCOMPARE(p.Text("pllms_LineEdit"), QString("/4"));
            QCOMPARE(p.Model().pllMs, 4);
            QVERIFY(!p.LastError());
        } else {
            // Not adjusted: the typed factor stays, the tree keeps its factor, the page is in error.
            QCOMPARE(p.Model().pllMs, 1);
            QCOMPARE(p.Text("pllms_LineEdit"), QString("/5"));
            QVERIFY(p.LastError());
        }
    }

    void sclkTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)}) {
            const QString name = kind == CHIP_V618 ? "V618 " : "C618 ";
            QTest::newRow(qPrintable(name + "151")) << kind << "151";
            QTest::newRow(qPrintable(name + "150.5")) << kind << "150.5";
        }
    }
    void sclkTyped()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        Page p(kind);
        const QString saved = p.Saved();
        p.Edit("sclk_LineEdit")->setText(typed);
        // Red as typed, and the check refuses it.
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        QVERIFY(p.messages.texts().first().contains("typed: \"" + typed + "\""));
        // Refused on Enter, nothing changed; the box shows again the clock in use.
        p.Edit("sclk_LineEdit")->setText(typed);
        p.messages.messages.clear();
        emit p.Edit("sclk_LineEdit")->returnPressed();
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        QCOMPARE(p.Saved(), saved);
        QCOMPARE(p.Model().sclk, 150.0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("150.000"));
        p.messages.messages.clear();
        QVERIFY(p.page->CheckClockConfig());
    }

    // A slow system clock, made by the page's own dividers (HICK through /16: 0.5 MHz) or typed:
    // the limit is the only bound. A typed one the PLL cannot give is sought and told as the clock it
    // became; the check lets it through.
    void aSlowSystemClockPasses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("became");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)}) {
            const QString name = kind == CHIP_V618 ? "V618 " : "C618 ";
            QTest::newRow(qPrintable(name + "2")) << kind << "2" << "7.813";
            QTest::newRow(qPrintable(name + "0")) << kind << "0" << "7.813";
        }
    }
    void aSlowSystemClockPasses()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, became);
        Page p(kind);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        CustomComboBox1 *divider = p.Combo("sclkhickdiv_ComboBox");
        divider->setCurrentIndex(divider->findText("  /16"));
        QCOMPARE(p.Model().sclk, 0.5);
        p.messages.messages.clear();
        QVERIFY2(p.page->CheckClockConfig(), qPrintable(p.messages.texts().join('\n')));
        QVERIFY(p.messages.messages.isEmpty());
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        p.Edit("sclk_LineEdit")->setText(typed);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        p.messages.messages.clear();
        emit p.Edit("sclk_LineEdit")->returnPressed();
        QCOMPARE(p.messages.texts(),
                 QStringList{"The system clock cannot be " + typed + " MHz exactly from the chosen source; it is "
                             + became + " MHz."});
        QCOMPARE(p.Text("sclk_LineEdit"), became);
        p.messages.messages.clear();
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    // The PLL's USB choice on a HEXT PLL takes the typed HEXT, whether USB is configured or not:
    // a HEXT out of range is refused at the next recompute.
    void hextReadForThePllsUsbChoice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("usb");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)}) {
            const QString name = kind == CHIP_V618 ? "V618 " : "C618 ";
            QTest::newRow(qPrintable(name + "USB configured")) << kind << true;
            QTest::newRow(qPrintable(name + "USB not configured")) << kind << false;
        }
    }
    void hextReadForThePllsUsbChoice()
    {
        QFETCH(int, kind);
        QFETCH(bool, usb);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.page->SetUSBEnable(usb);
        p.Radio("pllrcshext_RadioButton")->click();
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.Edit("hext_LineEdit")->setText("30");
        p.messages.messages.clear();
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Said(), QStringList{"hext input error!"});
        QVERIFY(p.LastError());
    }

    void editing_data() { AddKinds(); }
    void editing()
    {
        QFETCH(int, kind);
        Page p(kind);
        // A typed 120: the factors follow.
        p.Enter("sclk_LineEdit", "120");
        QCOMPARE(p.Model().sclk, 120.0);
        QCOMPARE(p.Model().pllClock, 240.0);
        QCOMPARE(p.Text("pllms_LineEdit"), "/" + QString::number(p.Model().pllMs));
        QCOMPARE(p.Text("pllns_LineEdit"), "*" + QString::number(p.Model().pllNs));
        // Enter in sclk does nothing while the system clock is not the PLL.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        const QString saved = p.Saved();
        p.Enter("sclk_LineEdit", "100");
        QCOMPARE(p.Saved(), saved);
        QVERIFY(p.messages.messages.isEmpty());
        // HICK through its divider: 8 MHz / 2.
        p.Combo("sclkhickdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY(p.Combo("sclkhickdiv_ComboBox")->isEnabled());
        QCOMPARE(p.Model().sclkHickDiv, 2);
        // HEXT 30 typed, then chosen for the system clock: refused, sclkSelect taken, no recompute.
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        p.page->SetHextEnable(true);
        p.Edit("hext_LineEdit")->setText("30");
        const double sclk = p.Model().sclk;
        p.messages.messages.clear();
        p.Radio("sclkselecthext_RadioButton")->setChecked(true);
        QCOMPARE(p.Said(), QStringList{"hext input error!"});
        QCOMPARE(p.Model().sclkSelect, 0);
        QCOMPARE(p.Model().sclk, sclk);
        // HEXT 12 through its divider /4: 3 MHz; the RTC through /10: 1200 kHz.
        p.Enter("hext_LineEdit", "12");
        p.Combo("sclkhextdiv_ComboBox")->setCurrentIndex(2);
        QVERIFY(p.Combo("sclkhextdiv_ComboBox")->isEnabled());
        QCOMPARE(p.Model().sclk, 3.0);
        p.Radio("rtcselhext_RadioButton")->click();
        QVERIFY(p.Combo("rtcdiv_ComboBox")->isEnabled());
        p.Combo("rtcdiv_ComboBox")->setCurrentIndex(8);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("1200.000"));
    }

    void usb_data() { AddKinds(); }
    void usb()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetUSBEnable(true);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        QVERIFY(p.Combo("usbdiv_ComboBox")->isEnabled());
        // A divider change searches the PLL for 48 MHz and shows its factors.
        p.Combo("usbdiv_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Model().usbDiv, 4.0);
        QCOMPARE(p.Model().pllClock, 192.0);
        QCOMPARE(p.Model().usbClock, 48.0);
        QCOMPARE(p.Text("pllns_LineEdit"), "*" + QString::number(p.Model().pllNs));
        QCOMPARE(p.Text("usbclk_Label"), QString("48.000 MHz"));
        QVERIFY(p.messages.messages.isEmpty());
        // 47.5 MHz asks the question at the check: Yes goes on, Cancel stops.
        p.Radio("hicktousb_RadioButton_1")->setChecked(true);
        for (bool yes : {true, false}) {
            p.Model().usbClock = 47.5;
            p.messages.answers.enqueue(yes ? QMessageBox::Yes : QMessageBox::Cancel);
            QCOMPARE(p.page->CheckClockConfig(), yes);
        }
        QCOMPARE(p.messages.messages.size(), 2);
        QVERIFY(p.messages.texts().first().startsWith("USB clock must be 48MHz."));
    }

    void clockOutput_data() { AddKinds(); }
    void clockOutput()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetClockOutPin(8);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        p.Combo("clockoutdiv1_ComboBox")->setCurrentIndex(4);
        p.Combo("clockoutdiv2_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(15.000 MHz)"));
        QCOMPARE(p.Text("clkoutvalue_Label_5"), QString("(150.000 MHz)"));
        QVERIFY(!p.page->Widget("clkoutvalue_Label_1")->isVisible());
        // The PLL before its halving, through /5 /2.
        p.Clkout(10);
        QCOMPARE(p.Model().clkoutSelect, 10);
        QCOMPARE(p.Text("clkoutvalue_Label_10"), QString("(300.000 MHz)"));
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(30.000 MHz)"));
        p.Combo("clockoutdiv1_ComboBox")->setCurrentIndex(0);
        p.Combo("clockoutdiv2_ComboBox")->setCurrentIndex(0);
        p.Clkout(1);
        QCOMPARE(p.Text("clkoutvalue_Label_1"), QString("(40.000 kHz)"));
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(40.000 kHz)"));
        // The ADC clock shows no frequency.
        p.page->SetADC1Enable(true);
        p.Clkout(7);
        QCOMPARE(p.Text("clkoutvalue_Label_7"), QString());
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
        // ADC gone: back on sclk.
        p.page->SetADC1Enable(false);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        // No pin: every source grey, no frequency.
        p.page->SetClockOutPin(0);
        for (int code : {1, 2, 3, 4, 5, 6, 7, 10})
            QVERIFY(!p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(code)))->isEnabled());
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
        QVERIFY(!p.Combo("clockoutdiv1_ComboBox")->isEnabled());
    }

    void peripheralClocks_data() { AddKinds(); }
    void peripheralClocks()
    {
        QFETCH(int, kind);
        Page p(kind);
        // Not configured: an empty box that says where to configure it.
        QCOMPARE(p.Text("usart1clock_LineEdit"), QString());
        QVERIFY(p.Edit("usart1clock_LineEdit")->toolTip().startsWith("Need to enable \"USART1\""));
        // Configured without LEXT: the lext source is greyed, its caption too.
        p.page->SetUSART1Enable(true);
        p.page->SetUSART3Enable(true);
        for (const char *lext : {"usart1clockselname_Label_3", "usart3clockselname_Label_3"})
            QVERIFY2(!p.page->Widget(lext)->isEnabled(), lext);
        QVERIFY(p.page->Widget("usart1clockselname_Label_2")->isEnabled());
        // Its button is only greyed: a press on it goes back to pclk.
        QRadioButton *lextButton = p.Radio("usart1clocksel_RadioButton_3");
        QVERIFY(lextButton->isEnabled());
        QVERIFY(lextButton->styleSheet().contains("background-color:gray"));
        lextButton->click();
        QVERIFY(p.Radio("usart1clocksel_RadioButton_0")->isChecked());
        QCOMPARE(p.Model().usart1ClockSelect, 0);
        p.page->SetLextEnable(true);
        QVERIFY(p.page->Widget("usart1clockselname_Label_3")->isEnabled());
        QCOMPARE(p.Edit("usart1clock_LineEdit")->toolTip(), QString());
        QCOMPARE(p.Text("usart1clock_LineEdit"), QString("150.000")); // APB2
        p.Radio("usart1clocksel_RadioButton_3")->setChecked(true);
        QCOMPARE(p.Model().usart1ClockSelect, 3);
        QCOMPARE(p.Text("usart1clock_LineEdit"), QString("32.768"));
        QCOMPARE(p.Text("usart1clockunit_Label"), QString("(kHz)"));
        p.Radio("usart1clocksel_RadioButton_1")->setChecked(true);
        QCOMPARE(p.Text("usart1clockunit_Label"), QString("(MHz)"));
        // hick: 48 MHz while the PLL takes HICK.
        p.Radio("usart1clocksel_RadioButton_2")->setChecked(true);
        QCOMPARE(p.Model().usart1ClockSelect, 4);
        QCOMPARE(p.page->GetIPClock("USART1"), 48.0);
        QCOMPARE(p.page->GetIPClock("UART4"), 0.0);
        QCOMPARE(p.page->GetIPClock("USART4"), 75.0);
        QCOMPARE(p.page->GetIPClock("USART6"), 150.0);
        QCOMPARE(p.page->GetIPClock("USART2"), 0.0 + 75.0); // pclk: APB1
        // The ADC: hclk coloured by the AHB clock, pllclk only while the system clock takes the PLL.
        p.page->SetADC1Enable(true);
        QCOMPARE(p.Text("adcclock_LineEdit"), QString("150.000"));
        QCOMPARE(p.TextColor("adcclock_LineEdit"), QColor(Qt::darkGreen));
        p.Radio("adcclocksel_RadioButton_1")->setChecked(true);
        QCOMPARE(p.page->GetIPClock("ADC1"), 300.0);
        QCOMPARE(p.Model().adcClockSelect, 1);
        QVERIFY(p.page->Widget("adcclockselname_Label_1")->isEnabled());
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QVERIFY(p.Radio("adcclocksel_RadioButton_0")->isChecked());
        QVERIFY(!p.Radio("adcclocksel_RadioButton_1")->isEnabled());
        QVERIFY(!p.page->Widget("adcclockselname_Label_1")->isEnabled());
        QCOMPARE(p.Model().adcClockSelect, 0);
    }

    // A selector whose peripheral is not configured tells where to configure it in the language shown.
    void offTipFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        for (int kind : {int(CHIP_V618), int(CHIP_C618)})
            for (const char *peripheral : {"USART1", "USART2", "USART3", "I2C1", "ADC"}) {
                const QString name = QString(peripheral).toLower();
                QTest::newRow(qPrintable(QString(kind == CHIP_V618 ? "V618 " : "C618 ") + peripheral))
                    << kind << name + "clock_LineEdit"
                    << QString("Need to enable \"%1\" in \"Pin out Configuration\".\n").arg(peripheral)
                    << QString("需要在“引脚与配置”中启用“%1”。\n").arg(peripheral);
            }
    }
    void offTipFollowsTheLanguage()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        Page p(kind);
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&translator);
        p.page->RetranslateUi();
        const QString inChinese = p.Edit(qPrintable(box))->toolTip();
        QCoreApplication::removeTranslator(&translator);
        p.page->RetranslateUi();
        QCOMPARE(inChinese, chinese);
        QCOMPARE(p.Edit(qPrintable(box))->toolTip(), english);
    }

    void designFile_data() { AddKinds(); }
    void designFile()
    {
        QFETCH(int, kind);
        Page p(kind);
        const QString saved = p.Saved();
        QStringList keys;
        QRegExp child("<([a-z0-9]+)>([^<]*)<");
        for (int at = 0; (at = child.indexIn(saved, at)) >= 0; at += child.matchedLength())
            keys << child.cap(1) + "=" + child.cap(2);
        // The model's APB1 divider (raised above 120 MHz), not the item chosen at reset.
        QCOMPARE(keys.join(' '),
                 QString("rtcsel=0 rtcdiv=2 hext=8.000000 sclkhextdiv=1 sclkhickdiv=1 pllrcs=1 pllms=1 pllns=75 "
                         "pllfr=2 sclkselect=1 ahbdiv=1 apb1div=2 apb2div=1 usbdiv=6.0 hicktousb=1 hicktosclk=0 "
                         "clkout=5 clkoutdiv1=1 clkoutdiv2=1 clkoutpinselect=0 usart1clocksel=0 usart2clocksel=0 "
                         "usart3clocksel=0 i2c1clocksel=0 adcclocksel=0 systicsel=8"));

        QTemporaryDir dir;
        p.page->SetLextEnable(true);
        p.page->LoadClockConfig(ClockFile(dir, "<usbdiv>4</usbdiv><pllfr>3</pllfr><usart2clocksel>3</usart2clocksel>"
                                               "<usart3clocksel>2</usart3clocksel><hext>12.500000</hext>"
                                               "<clkout>8</clkout><sclkselect>1</sclkselect>"
                                               "<pllrcs>1</pllrcs><pllms>1</pllms><pllns>75</pllns>"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentIndex(), 0);
        QVERIFY(p.Radio("usart2clocksel_RadioButton_3")->isChecked());
        QCOMPARE(p.Model().usart2ClockSelect, 3);
        // A HICK48 code shows the hick radio and stays as loaded.
        QVERIFY(p.Radio("usart3clocksel_RadioButton_2")->isChecked());
        QCOMPARE(p.Model().usart3ClockSelect, 2);
        // The HEXT comes back as it was saved, longer than a typed one.
        QCOMPARE(p.Text("hext_LineEdit"), QString("12.500000"));
        QCOMPARE(p.Model().hext, 12.5);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        // A code no radio stands for changes nothing.
        p.page->LoadClockConfig(ClockFile(dir, "<usart2clocksel>7</usart2clocksel><sclkselect>1</sclkselect>"));
        QVERIFY(p.Radio("usart2clocksel_RadioButton_3")->isChecked());
        QCOMPARE(p.Model().usart2ClockSelect, 3);
        p.page->LoadClockConfig(ClockFile(dir, "<usbdiv>9</usbdiv><sclkselect>1</sclkselect><pllrcs>1</pllrcs>"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Model().usbDiv, 2.0);
        // Reset gives the fresh element again.
        p.page->ResetConfig();
        QCOMPARE(p.Saved(), saved);
    }

    // A design whose HEXT feeds the PLL with no HEXT value: the box stays empty, the tree takes 0,
    // and the HEXT is refused once, when every value stands (not at each slot its values run).
    void aDesignsMissingHextIsRefusedOnce_data() { AddKinds(); }
    void aDesignsMissingHextIsRefusedOnce()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        Page p(kind);
        p.page->LoadClockConfig(ClockFile(dir, "<pllrcs>0</pllrcs><sclkselect>1</sclkselect><pllns>75</pllns>"
                                               "<pllfr>2</pllfr><ahbdiv>2</ahbdiv>"));
        QCOMPARE(p.Said(), QStringList{"hext input error!"});
        QCOMPARE(p.Text("hext_LineEdit"), QString());
        QCOMPARE(p.Model().hext, 0.0);
        QVERIFY(p.LastError());
    }

    void freeRtos_data() { AddKinds(); }
    void freeRtos()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetFreeRTOSEnable(true);
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Text("systick_LineEdit"), p.Text("dma_LineEdit"));
        p.page->ResetConfig();
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
    }

    void facadeMakesThePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("series");
        QTest::newRow("V618 file") << int(CHIP_V618) << "VN48V618";
        QTest::newRow("C618 file") << int(CHIP_C618) << "VN48C618";
    }
    void facadeMakesThePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, series);
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        QSignalSpy changed(&facade, SIGNAL(SendClockChangedSignal()));
        facade.SetMCU(kind);
        QCOMPARE(facade.Page()->ChipKind(), kind);
        QCOMPARE(qobject_cast<VN48V618PLL *>(facade.Page()) != nullptr, kind == CHIP_V618);
        QVERIFY(qobject_cast<VN48C618PLL *>(facade.Page()));
        // A page the facade makes announces its defaults at the first tick.
        QVERIFY(facade.Page()->IsClockChangedPending());
        facade.Page()->FlushPendingSignals();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(facade.GetSclk(), 150.0);
        facade.LoadClockConfig(ClockFile(dir, "<pllrcs>1</pllrcs><pllms>1</pllms><pllns>75</pllns><pllfr>2</pllfr>"
                                              "<sclkselect>1</sclkselect><usart1clocksel>1</usart1clocksel>"
                                              "<i2c1clocksel>3</i2c1clocksel><adcclocksel>1</adcclocksel>"),
                               series);
        QCOMPARE(facade.GetUSART1ClockSource(), QString("CRM_USART_CLOCK_SOURCE_SCLK"));
        QCOMPARE(facade.GetI2C1ClockSource(), QString("CRM_I2C_CLOCK_SOURCE_HICK"));
        QCOMPARE(facade.GetADCClockSource(), QString("CRM_ADC_CLOCK_SOURCE_PLLCLK"));
        QString xml;
        QXmlStreamWriter writer(&xml);
        QVERIFY(facade.SaveClockConfig(&writer));
        QVERIFY(xml.contains("<usart1clocksel>1</usart1clocksel>"));
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestMnFrPages)
#include "tst_MnFrPages.moc"
