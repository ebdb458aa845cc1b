#include "ClockFiles.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C650PLL.h"
#include "clock/pages/VN48C652PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A C650 or C652 page with the message seam recorded.
struct Page : RecordedPage<VN48C650PLL, VN48C652PLL> {
    explicit Page(int kind) : RecordedPage(kind == CHIP_C652) {}
    bool Shown(const char *name) { return !page->Widget(name)->isHidden(); }
    // The value of one key of the saved element.
    QString SavedKey(const QString &key)
    {
        QRegExp child("<" + key + ">([^<]*)<");
        return child.indexIn(Saved()) >= 0 ? child.cap(1) : QString();
    }
};

QPointF Place(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

bool HasBackground(QWidget *widget, const char *rgb)
{
    return widget->styleSheet().contains(QLatin1String("background: ") + rgb);
}

void AddKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("C650") << int(CHIP_C650);
    QTest::newRow("C652") << int(CHIP_C652);
}

const char *const kPinOutTip1 = "Clock output 1, Need to enable in \"Pin out Configuration--CRM\".\n";

} // namespace

// The pages of series C650 and C652: one design in two classes over the same rows (the PLL on its
// factors up to 288 MHz, an ERTC divider, two clock outputs each on its own pin, the usage notes
// above 240 MHz, three ADCs and two OTG ports each counting as one). Every behaviour runs on both.
class TestC650Pages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data() { AddKinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        QSignalSpy usb(p.page.get(), SIGNAL(SendUSBClockSourceChangeSignal()));
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*144"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /4"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QVERIFY(p.Radio("sclkselectpll_RadioButton")->isChecked());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("288.000"));
        QCOMPARE(p.Text("pllclk_Label"), QString("288.000MHz"));
        QVERIFY(p.Radio("hicktousb_RadioButton_1")->isChecked());
        QCOMPARE(p.Combo("usbdiv_ComboBox")->count(), 13);
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /6"));
        QCOMPARE(p.Model().usbClock, 48.0);
        QCOMPARE(p.Text("sclk_Caption"), QString("sclk(4 - 288 MHz)"));
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->count(), 30);
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->itemText(0), QString("  /2"));
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->itemText(29), QString("  /31"));
        QCOMPARE(p.Text("crmpll_Label"), QString("CRM_PLLCFG: "));
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x00022401"));
        // APB1 and APB2 raised to 144 MHz; the usage notes stand; nothing red.
        QCOMPARE(p.Combo("apb1div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Text("apb1peripheral_LineEdit"), QString("144.000"));
        QCOMPARE(p.Text("apb2peripheral_LineEdit"), QString("144.000"));
        for (const char *note : {"usagelimited_Label", "temperaturerange_Label", "vddrange_Label"})
            QVERIFY2(p.Shown(note), note);
        QCOMPARE(p.Text("usagelimited_Label"), QString("Useage limited:"));
        QVERIFY(!p.LastError());
        // Every RTC, HEXT and LEXT choice but LICK is grey; the PLL widgets are on.
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isEnabled());
        for (const char *off : {"rtcsellext_RadioButton", "rtcselhext_RadioButton", "sclkselecthext_RadioButton",
                                "pllrcshext_RadioButton", "hext_LineEdit", "lext_LineEdit", "rtcdiv_ComboBox",
                                "clockout1div1_ComboBox", "clkout2sclk_RadioButton", "hicktosclkdiv6_RadioButton"})
            QVERIFY2(!p.page->Widget(off)->isEnabled(), off);
        QVERIFY(p.Edit("pllns_LineEdit")->isEnabled());
        QVERIFY(!p.Shown("usbclk_Label"));
        for (const char *list : {"toapb1peripheral_List", "toapb1tmr_List", "toapb2peripheral_List", "toapb2tmr_List"})
            QVERIFY2(!p.Shown(list), list);
        // The EMAC box is the C652's; the C652 stands some widgets elsewhere.
        QCOMPARE(p.page->Widget("emac_LineEdit") != nullptr, kind == CHIP_C652);
        QCOMPARE(Place(p.page->Widget("systicdiv_ComboBox")).y(), kind == CHIP_C652 ? 80.0 : 93.0);
        // Construction and the first tick tell nothing.
        QVERIFY(!p.page->IsClockChangedPending());
        QTest::qWait(1);
        p.page->FlushPendingSignals();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(usb.size(), 0);
        // The defaults pass every step of the check.
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        // Without FreeRTOS "  /8" carries no tool tip after a language switch; without its pin
        // the C652's first output keeps the tips it had.
        p.Combo("clockout1div1_ComboBox")->setToolTip("as built");
        p.page->RetranslateUi();
        QCOMPARE(p.Combo("clockout1div1_ComboBox")->toolTip(),
                 QString(kind == CHIP_C652 ? "as built" : kPinOutTip1));
        auto *items = qobject_cast<QStandardItemModel *>(p.Combo("systicdiv_ComboBox")->model());
        QCOMPARE(items->item(1)->toolTip(), QString());
    }

    // Limits are inclusive; the notes stand above 240 MHz only.
    void limitsAndNotes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("notes");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)}) {
            const QString name = kind == CHIP_C650 ? "C650 " : "C652 ";
            QTest::newRow(qPrintable(name + "288")) << kind << "288" << true;
            QTest::newRow(qPrintable(name + "250")) << kind << "250" << true;
            QTest::newRow(qPrintable(name + "240")) << kind << "240" << false;
        }
    }
    void limitsAndNotes()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, notes);
        Page p(kind);
        p.Enter("sclk_LineEdit", typed);
        QCOMPARE(p.Model().sclk, typed.toDouble());
        // Taken, the box shows the open look, its corners unchanged.
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(),
                 QString("background: rgb(152, 251, 152); border-style: outset; border-width: 2px; border-color: "
                         "rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"));
        for (const char *note : {"usagelimited_Label", "temperaturerange_Label", "vddrange_Label"})
            QCOMPARE(p.Shown(note), notes);
        QVERIFY(!p.LastError());
        if (typed == "288") {
            QCOMPARE(p.Text("apb1tmr_LineEdit"), QString("288.000"));
            for (const char *box : {"sclk_LineEdit", "apb1peripheral_LineEdit", "apb1tmr_LineEdit", "apb2tmr_LineEdit"})
                QVERIFY2(p.TextColor(box) == QColor(Qt::darkGreen), box);
        }
        QVERIFY(p.messages.messages.isEmpty());
    }

    void c650FactorEditing()
    {
        Page p(CHIP_C650);
        // Typed without its star: the star is put in front, the box shows the pending look.
        p.Edit("pllns_LineEdit")->setText("200");
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*200"));
        QVERIFY(HasBackground(p.Edit("pllns_LineEdit"), "rgb(255, 255, 225)"));
        // 8 MHz x 200 leaves the VCO range: Yes takes the correction, which the box shows as applied.
        p.messages.answers.enqueue(QMessageBox::Yes);
        emit p.Edit("pllns_LineEdit")->returnPressed();
        QCOMPARE(p.Said(), QStringList{"pll_ns input error, is it adjusted automatically?"});
        QCOMPARE(p.Text("pllns_LineEdit"), "*" + QString::number(p.Model().pllNs));
        QVERIFY(HasBackground(p.Edit("pllns_LineEdit"), "rgb(255, 255, 255)"));
        // 17 is out of range: red as typed, refused on Enter.
        p.messages.messages.clear();
        p.Edit("pllms_LineEdit")->setText("/17");
        QCOMPARE(p.TextColor("pllms_LineEdit"), QColor(Qt::red));
        emit p.Edit("pllms_LineEdit")->returnPressed();
        QCOMPARE(p.Said(), QStringList{"pll_ms input error!"});
        QCOMPARE(p.Model().pllMs, 1);
    }

    // HEXT 8 MHz into the PLL: only a pll_ms that leaves 2 to 16 MHz asks; Yes writes the correction.
    void pllMsQuestionOnHext_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)}) {
            const QString name = kind == CHIP_C650 ? "C650 " : "C652 ";
            QTest::newRow(qPrintable(name + "/2")) << kind << "/2" << false;
            QTest::newRow(qPrintable(name + "/5")) << kind << "/5" << true;
        }
    }
    void pllMsQuestionOnHext()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.Radio("pllrcshext_RadioButton")->click();
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.Enter("pllms_LineEdit", typed);
        QCOMPARE(p.Said().filter(QRegExp("^pll_ms")).size(), asked ? 1 : 0);
        QCOMPARE(p.Text("pllms_LineEdit"), asked ? QString("/4") : typed);
        QCOMPARE(p.Model().pllMs, asked ? 4 : 2);
    }

    void c650SourcesAndRtc()
    {
        Page p(CHIP_C650);
        // HICK for the system clock: the typed clock is locked white; back to the PLL it opens green.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QVERIFY(!p.Edit("sclk_LineEdit")->isEnabled());
        QVERIFY(HasBackground(p.Edit("sclk_LineEdit"), "rgb(255, 255, 255)"));
        QVERIFY(p.Radio("hicktosclkdiv6_RadioButton")->isEnabled());
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        QVERIFY(p.Edit("sclk_LineEdit")->isEnabled());
        QVERIFY(HasBackground(p.Edit("sclk_LineEdit"), "rgb(152, 251, 152)"));
        // The ERTC divider changes the ERTC box and nothing else.
        p.page->SetHextEnable(true);
        p.Radio("rtcselhext_RadioButton")->click();
        const QString before = p.Saved().remove(QRegExp("<rtcdiv>[0-9]+</rtcdiv>"));
        p.Combo("rtcdiv_ComboBox")->setCurrentIndex(6);
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Text("toertc_LineEdit"), QString("1000.000"));
        QCOMPARE(p.Saved().remove(QRegExp("<rtcdiv>[0-9]+</rtcdiv>")), before);
        QCOMPARE(p.SavedKey("rtcdiv"), QString("8"));
        QVERIFY(p.messages.messages.isEmpty());
    }

    void sclkAndFactorEditing_data() { AddKinds(); }
    void sclkAndFactorEditing()
    {
        QFETCH(int, kind);
        Page p(kind);
        // A factor is held only as the model writes it: "/01" and "*0144" are pending.
        const struct {
            const char *box;
            const char *typed;
        } factors[] = {{"pllms_LineEdit", "01"}, {"pllns_LineEdit", "0144"}};
        for (const auto &factor : factors) {
            p.Edit(factor.box)->setText(factor.typed);
            QVERIFY2(HasBackground(p.Edit(factor.box), "rgb(255, 255, 225)"), factor.box);
            p.Edit(factor.box)->setText(QString(factor.typed).mid(1));
            QVERIFY2(HasBackground(p.Edit(factor.box), "rgb(255, 255, 255)"), factor.box);
        }
        // A typed system clock is pending until Enter searches the factors.
        p.Edit("sclk_LineEdit")->setText("200");
        QVERIFY(HasBackground(p.Edit("sclk_LineEdit"), "rgb(255, 255, 225)"));
        emit p.Edit("sclk_LineEdit")->returnPressed();
        QCOMPARE(p.Model().sclk, 200.0);
        QCOMPARE(p.Model().pllClock, 200.0);
        QCOMPARE(p.Text("pllms_LineEdit"), "/" + QString::number(p.Model().pllMs));
        QCOMPARE(p.Text("pllns_LineEdit"), "*" + QString::number(p.Model().pllNs));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), "  /" + QString::number(p.Model().pllFr));
        QVERIFY(HasBackground(p.Edit("sclk_LineEdit"), "rgb(152, 251, 152)"));
        // 300 is red and refused.
        p.Edit("sclk_LineEdit")->setText("300");
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        emit p.Edit("sclk_LineEdit")->returnPressed();
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        QCOMPARE(p.Model().sclk, 200.0);
        // M 1, N 40 from HICK / 6: a VCO of 320 MHz asks; Cancel leaves the tree on the N it runs
        // on, and the page's error as the last display left it.
        p.messages.messages.clear();
        p.Enter("pllms_LineEdit", "/1");
        QVERIFY(!p.LastError());
        const int heldNs = p.Model().pllNs;
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllns_LineEdit", "40");
        QCOMPARE(p.Said(), QStringList{"pll_ns input error, is it adjusted automatically?"});
        QCOMPARE(p.Model().pllNs, heldNs);
        QVERIFY(!p.LastError());
        // Asked again, Yes stores 63.
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.Enter("pllns_LineEdit", "40");
        QCOMPARE(p.Said(), QStringList{"pll_ns input error, is it adjusted automatically?"});
        QVERIFY(p.messages.texts().first().contains("<= 1200MHz"));
        QCOMPARE(p.Model().pllNs, 63);
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*63"));
        // Refused with Cancel, the N asks again when a divider is chosen meanwhile: the tree that
        // choice would show runs on the refused N.
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllns_LineEdit", "40");
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Said(), QStringList{"pll_ns input error, is it adjusted automatically?"});
    }

    // An AHB clock beyond 288 MHz turns every box it feeds red, the SysTick box too, whose own
    // clock its divider keeps low.
    void systickTurnsRedWithTheAhbClock_data() { AddKinds(); }
    void systickTurnsRedWithTheAhbClock()
    {
        QFETCH(int, kind);
        Page p(kind);
        // 8 MHz x 150 / 1 / 4: 300 MHz.
        p.Enter("pllns_LineEdit", "*150");
        QCOMPARE(p.Model().ahbClock, 300.0);
        QCOMPARE(p.Text("systick_LineEdit"), QString("37.500"));
        for (const char *box : {"systick_LineEdit", "dma_LineEdit", "adcbus_LineEdit"})
            QVERIFY2(p.TextColor(box) == QColor(Qt::red), box);
        QVERIFY(p.LastError());
        p.Enter("pllns_LineEdit", "*144");
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::darkGreen));
    }

    void busDividers_data() { AddKinds(); }
    void busDividers()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        // "/1" for APB1 at 288 MHz: back to "/2".
        p.Combo("apb1div_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Combo("apb1div_ComboBox")->currentText(), QString("  /2"));
        QCOMPARE(p.Model().apb1Clock, 144.0);
        // Five changes before the loop turns: the pages hear once.
        p.page->FlushPendingSignals();
        changed.clear();
        for (int i : {1, 2, 0, 3, 1})
            p.Combo("ahbdiv_ComboBox")->setCurrentIndex(i);
        QCOMPARE(changed.size(), 0);
        QTest::qWait(1);
        p.page->FlushPendingSignals();
        QCOMPARE(changed.size(), 1);
        // Changes that end where they started leave every clock as the pages heard it: nothing.
        for (int i : {2, 0, 1})
            p.Combo("ahbdiv_ComboBox")->setCurrentIndex(i);
        QTest::qWait(1);
        p.page->FlushPendingSignals();
        QCOMPARE(changed.size(), 1);
    }

    void clockOutputs_data() { AddKinds(); }
    void clockOutputs()
    {
        QFETCH(int, kind);
        Page p(kind);
        // No pin: empty output, the pin-out tip on both dividers.
        p.page->SetClockOut1Pin(0);
        QCOMPARE(p.Text("clkout1output_Label"), QString());
        QCOMPARE(p.Combo("clockout1div1_ComboBox")->toolTip(), QString(kPinOutTip1));
        QCOMPARE(p.Combo("clockout1div2_ComboBox")->toolTip(), QString(kPinOutTip1));
        // A pin and hick: 8 MHz through both dividers while the system clock takes HICK / 6.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.page->SetClockOut1Pin(1);
        QCOMPARE(p.Combo("clockout1div1_ComboBox")->toolTip(), QString());
        QVERIFY(p.Radio("clkout1hick_RadioButton")->isChecked());
        p.Combo("clockout1div1_ComboBox")->setCurrentIndex(1);
        p.Combo("clockout1div2_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Text("clkout1value_Label_0"), QString("(8.000 MHz)"));
        QCOMPARE(p.Text("clkout1output_Label"), QString("(1.000 MHz)"));
        QCOMPARE(p.Model().clkout1Div1, 2);
        QCOMPARE(p.Model().clkout1Div2, 4);
        // HICK at 48 MHz for USB.
        p.page->SetUSBOTGFS2Enable(true);
        QCOMPARE(p.Text("clkout1value_Label_0"), QString("(48.000 MHz)"));
        QCOMPARE(p.Text("clkout1output_Label"), QString("(6.000 MHz)"));
        // The second output on the PLL, and on the USB clock while USB is on.
        p.page->SetClockOut2Pin(1);
        p.Radio("clkout2pll_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().clkout2Select, 2);
        QCOMPARE(p.Text("clkout2output_Label"), "(" + QString::number(p.Model().pllClock, 'f', 3) + " MHz)");
        // The PLL in use for the output: its widgets are on while the system clock takes HICK.
        QVERIFY(p.Edit("pllns_LineEdit")->isEnabled());
        p.Radio("clkout2usb_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("clkout2value_Label_3"), QString("(48.000 MHz)"));
        // USB gone: the second output is back on sclk.
        p.page->SetUSBOTGFS2Enable(false);
        QVERIFY(p.Radio("clkout2sclk_RadioButton")->isChecked());
        QCOMPARE(p.Model().clkout2Select, 0);
        // Crystals: LEXT off takes output 1 to hick, output 2 to sclk.
        p.page->SetLextEnable(true);
        p.page->SetHextEnable(true);
        p.Radio("clkout1lext_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("clkout1output_Label"), QString("(4.096 kHz)"));
        p.Radio("clkout2hext_RadioButton")->setChecked(true);
        p.page->SetLextEnable(false);
        QVERIFY(p.Radio("clkout1hick_RadioButton")->isChecked());
        QCOMPARE(p.Model().clkout1Select, 0);
        QVERIFY(p.Radio("clkout2hext_RadioButton")->isChecked());
        p.page->SetHextEnable(false);
        QVERIFY(p.Radio("clkout2sclk_RadioButton")->isChecked());
        // The ADC: one converter keeps the source; the last one off takes the output to sclk.
        // A converter changes no clock: its switch frees or greys the source and reports nothing.
        p.page->FlushPendingSignals();
        const int reports = p.errors.size();
        p.page->SetADC1Enable(true);
        QVERIFY(p.Radio("clkout2adc_RadioButton")->isEnabled());
        QCOMPARE(p.errors.size(), reports);
        QVERIFY(!p.page->IsClockChangedPending());
        p.page->SetADC2Enable(true);
        p.Radio("clkout2adc_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("clkout2output_Label"), QString());
        p.page->SetADC2Enable(false);
        QVERIFY(p.Radio("clkout2adc_RadioButton")->isEnabled());
        QVERIFY(p.Radio("clkout2adc_RadioButton")->isChecked());
        p.page->SetADC1Enable(false);
        QVERIFY(p.Radio("clkout2sclk_RadioButton")->isChecked());
        QCOMPARE(p.Model().clkout2Select, 0);
        QVERIFY(p.messages.messages.isEmpty());
    }

    // Each output's frequency label and caption are usable only with its pin; without one the label is
    // empty, and the sources every pin offers keep their values, greyed.
    void outputLabelFollowsItsPin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("output");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)})
            for (int output : {1, 2})
                QTest::newRow(qPrintable(QString("%1 clkout%2").arg(kind == CHIP_C650 ? "C650" : "C652").arg(output)))
                    << kind << output;
    }
    void outputLabelFollowsItsPin()
    {
        QFETCH(int, kind);
        QFETCH(int, output);
        Page p(kind);
        const QByteArray label = "clkout" + QByteArray::number(output) + "output_Label";
        const QByteArray caption = "clkout" + QByteArray::number(output) + "_Caption";
        auto setPin = [&](int pin) { output == 1 ? p.page->SetClockOut1Pin(pin) : p.page->SetClockOut2Pin(pin); };
        // The first source (hick, sclk) is one every pin offers: without the pin it only greys.
        const QByteArray source = "clkout" + QByteArray::number(output) + "value_Label_0";
        setPin(1);
        QVERIFY(!p.Text(label).isEmpty());
        QVERIFY(p.page->Widget(label)->isEnabled());
        QVERIFY(p.page->Widget(caption)->isEnabled());
        const QString sourceText = p.Text(source);
        QVERIFY(!sourceText.isEmpty());
        setPin(0);
        QCOMPARE(p.Text(label), QString());
        QVERIFY(!p.page->Widget(label)->isEnabled());
        QVERIFY(!p.page->Widget(caption)->isEnabled());
        QCOMPARE(p.Text(source), sourceText);
        QVERIFY(!p.page->Widget(source)->isEnabled());
    }

    // A crystal switched off while the ERTC runs on it: LICK in the radio and the model.
    void crystalOffMovesTheRtc_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hext");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)}) {
            const QString name = kind == CHIP_C650 ? "C650 " : "C652 ";
            QTest::newRow(qPrintable(name + "LEXT")) << kind << false;
            QTest::newRow(qPrintable(name + "HEXT")) << kind << true;
        }
    }
    void crystalOffMovesTheRtc()
    {
        QFETCH(int, kind);
        QFETCH(bool, hext);
        Page p(kind);
        hext ? p.page->SetHextEnable(true) : p.page->SetLextEnable(true);
        p.Radio(hext ? "rtcselhext_RadioButton" : "rtcsellext_RadioButton")->click();
        QCOMPARE(p.Model().rtcSelect, hext ? 2 : 1);
        hext ? p.page->SetHextEnable(false) : p.page->SetLextEnable(false);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Model().rtcSelect, 0);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        QCOMPARE(p.SavedKey("rtcsel"), QString("0"));
    }

    // HEXT off under a system clock on HEXT: to the PLL while a clock output with a pin runs on
    // it, else to HICK.
    void hextOffMovesTheSystemClock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("outputOnPll");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)}) {
            const QString name = kind == CHIP_C650 ? "C650 " : "C652 ";
            QTest::newRow(qPrintable(name + "output on the PLL")) << kind << true;
            QTest::newRow(qPrintable(name + "no output on the PLL")) << kind << false;
        }
    }
    void hextOffMovesTheSystemClock()
    {
        QFETCH(int, kind);
        QFETCH(bool, outputOnPll);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.page->SetClockOut1Pin(2);
        if (outputOnPll)
            p.Radio("clkout1pll_RadioButton")->setChecked(true);
        p.Radio("sclkselecthext_RadioButton")->setChecked(true);
        QCOMPARE(p.Model().sclk, 8.0);
        p.page->SetHextEnable(false);
        QVERIFY(p.Radio(outputOnPll ? "sclkselectpll_RadioButton" : "sclkselecthick_RadioButton")->isChecked());
        QCOMPARE(p.Model().sclkSelect, outputOnPll ? 1 : 2);
        QVERIFY(p.messages.messages.isEmpty());
    }

    void freeRtosKeepsTheSystickDivider_data() { AddKinds(); }
    void freeRtosKeepsTheSystickDivider()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetFreeRTOSEnable(true);
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        p.page->ResetConfig();
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        QCOMPARE(p.Model().systickDiv, 1);
    }

    // The USB clock counts as an error only while USB is on; the check asks, Cancel fails.
    void usbClock_data() { AddKinds(); }
    void usbClock()
    {
        QFETCH(int, kind);
        Page p(kind);
        // Off, a USB clock of 40 MHz is no error and asks nothing.
        p.Model().usbClock = 40.0;
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY(!p.LastError());
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        // On, it is an error and the check asks; Cancel fails.
        p.page->SetUSBOTGFS1Enable(true);
        QVERIFY(p.Shown("usbclk_Label"));
        QCOMPARE(p.Text("usbclk_Label"), QString("40.000 MHz"));
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::red));
        QVERIFY(p.LastError());
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QVERIFY(p.Said().contains("USB clock must be 48MHz. But the USB clock of current config is wrong.  please "
                                  "confirm whether to continue?"));
        // Both ports count as one USB.
        p.page->SetUSBOTGFS2Enable(true);
        p.page->SetUSBOTGFS1Enable(false);
        QVERIFY(p.Model().usbEnabled);
        p.page->SetUSBOTGFS2Enable(false);
        QVERIFY(!p.Model().usbEnabled);
        QVERIFY(!p.Shown("usbclk_Label"));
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
        // The model's APB dividers (raised above 144 MHz), not the items chosen at reset.
        QCOMPARE(keys.join(' '),
                 QString("rtcsel=0 rtcdiv=2 hext=8.000000 pllrcs=1 pllms=1 pllns=144 pllfr=4 sclkselect=1 ahbdiv=1 "
                         "apb1div=2 apb2div=2 usbdiv=6.0 hicktousb=1 hicktosclk=0 clkout1=0 clkout1div1=1 "
                         "clkout1div2=1 clkout2=0 clkout2div1=1 clkout2div2=1 systicsel=8"));

        QTemporaryDir dir;
        // Saved texts load as they stand; what no choice holds loads as the first; no pllns is 31.
        p.page->LoadClockConfig(ClockFile(dir, "<hext>12.000000</hext><pllrcs>1</pllrcs><pllms>2</pllms>"
                                               "<pllfr>4</pllfr><sclkselect>2</sclkselect><usbdiv>5.5</usbdiv>"
                                               "<clkout1>3</clkout1><clkout1div2>3</clkout1div2><clkout2>12</clkout2>"
                                               "<clkout2div1>5</clkout2div1><systicsel>3</systicsel>"));
        QCOMPARE(p.Text("hext_LineEdit"), QString("12.000000"));
        QCOMPARE(p.Model().hext, 12.0);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/2"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*31"));
        QCOMPARE(p.Model().pllNs, 31);
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /5.5"));
        QVERIFY(p.Radio("clkout1pll_RadioButton")->isChecked());
        QCOMPARE(p.Combo("clockout1div2_ComboBox")->currentText(), QString("  /1"));
        QVERIFY(p.Radio("clkout2sclk_RadioButton")->isChecked());
        QCOMPARE(p.Combo("clockout2div1_ComboBox")->currentText(), QString("  /5"));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /8"));
        QVERIFY(p.Radio("sclkselecthick_RadioButton")->isChecked());
        const QString reloaded = p.Saved();
        for (const char *key : {"<usbdiv>5.5<", "<clkout1>3<", "<clkout2>0<", "<clkout1div2>1<", "<clkout2div1>5<",
                                "<systicsel>8<", "<pllns>31<", "<hext>12.000000<"})
            QVERIFY2(reloaded.contains(key), qPrintable(reloaded));
        // Save and reopen give the same element.
        Page q(kind);
        q.page->LoadClockConfig(ClockFile(dir, reloaded.mid(reloaded.indexOf('>') + 1).remove("</ClockConfiguration>")));
        QCOMPARE(q.Saved(), reloaded);
        // Reset gives the fresh element again.
        p.page->ResetConfig();
        QCOMPARE(p.Saved(), saved);
    }

    // A HEXT the page cannot run on goes into its box as the file holds it (the tree takes 0 for
    // no number); nothing takes HEXT, so nothing is said until the check refuses it.
    void badHextLoadsAsItStands_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hext");
        for (int kind : {int(CHIP_C650), int(CHIP_C652)}) {
            const QString name = kind == CHIP_C650 ? "C650 " : "C652 ";
            QTest::newRow(qPrintable(name + "too high")) << kind << "30.000000";
            QTest::newRow(qPrintable(name + "none")) << kind << "";
        }
    }
    void badHextLoadsAsItStands()
    {
        QFETCH(int, kind);
        QFETCH(QString, hext);
        QTemporaryDir dir;
        Page p(kind);
        p.page->LoadClockConfig(ClockFile(dir, "<hext>" + hext + "</hext><pllrcs>1</pllrcs><sclkselect>1</sclkselect>"
                                               "<pllns>144</pllns><pllfr>4</pllfr>"));
        QCOMPARE(p.Text("hext_LineEdit"), hext);
        QCOMPARE(p.Model().hext, hext.toDouble());
        QCOMPARE(p.SavedKey("hext"), QString::number(hext.toDouble(), 'f', 6));
        QVERIFY(p.messages.messages.isEmpty());
        p.page->SetHextEnable(true);
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"hext input error!"});
        QCOMPARE(p.Text("hext_LineEdit"), hext);
    }

    void facadeMakesThePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("series");
        QTest::newRow("C650") << int(CHIP_C650) << "VN48C650";
        QTest::newRow("C652") << int(CHIP_C652) << "VN48C652";
    }
    void facadeMakesThePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, series);
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kind);
        QCOMPARE(facade.Page()->ChipKind(), kind);
        QCOMPARE(qobject_cast<VN48C652PLL *>(facade.Page()) != nullptr, kind == CHIP_C652);
        QVERIFY(qobject_cast<VN48C650PLL *>(facade.Page()));
        QCOMPARE(facade.GetSclk(), 288.0);
        // The relays of the two OTG ports, the ADCs and the two clock-output pins reach the page.
        facade.SetUSBOTGFS2Enable(true);
        QVERIFY(facade.GetClockModel()->usbEnabled);
        facade.SetADC3Enable(true);
        QVERIFY(facade.GetClockModel()->adcEnabled);
        facade.SetClockOut2Pin(1);
        QCOMPARE(facade.GetClockModel()->clkout2Pin, 1);
        // Peripheral clocks by name.
        QCOMPARE(facade.GetIPClock("I2S4"), 288.0);
        QCOMPARE(facade.GetIPClock("UART8"), 144.0);
        QCOMPARE(facade.GetIPClock("SPI4"), 144.0);
        QCOMPARE(facade.GetIPClock("QSPI2"), 288.0);
        QCOMPARE(facade.GetIPClock("TMR20"), 288.0);
        QCOMPARE(facade.GetIPClock("TMR14"), 288.0);
        QCOMPARE(facade.GetIPClock("WDT"), 0.04);
        QCOMPARE(facade.GetIPClock("SysTick"), 36.0);
        QCOMPARE(facade.GetIPClock("EMAC"), 0.0);
        facade.LoadClockConfig(ClockFile(dir, "<sclkselect>1</sclkselect><pllrcs>1</pllrcs><pllms>1</pllms>"
                                              "<pllns>100</pllns><pllfr>4</pllfr><clkout2>2</clkout2>"
                                              "<hicktousb>1</hicktousb><hext>8</hext>"),
                               series);
        QCOMPARE(facade.GetSclk(), 200.0);
        QCOMPARE(facade.GetClockModel()->clkout2Select, 2);
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestC650Pages)
#include "tst_C650Pages.moc"
