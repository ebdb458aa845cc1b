#include "ClockFiles.h"
#include "ErtcOnOpening.h"
#include "I2sf5WhileOff.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "clock/pages/VN48C680PLL.h"
#include "clock/pages/VN48C681PLL.h"
#include "clock/pages/VN48C683PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

VN48MCUPLL *(*MakerOf(int kind))()
{
    return kind == CHIP_C681   ? &MakePage<VN48C681PLL>
           : kind == CHIP_C683 ? &MakePage<VN48C683PLL>
                               : &MakePage<VN48C680PLL>;
}

// A C680, C681 or C683 page with the message seam recorded.
struct Page : RecordedPage<VN48C680PLL, VN48C681PLL> {
    explicit Page(int kind) : RecordedPage(MakerOf(kind)) {}
    QRadioButton *Can(int n, int source)
    {
        return Radio(qPrintable(QString("can%1clocksel_RadioButton_%2").arg(n).arg(source)));
    }
    void SetCan(int n, bool on)
    {
        if (n == 1)
            page->SetCAN1Enable(on);
        else if (n == 2)
            page->SetCAN2Enable(on);
        else
            page->SetCAN3Enable(on);
    }
    QString CanBox(int n) { return Text(qPrintable(QString("can%1clock_LineEdit").arg(n))); }
};

void AddKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("C680") << int(CHIP_C680);
    QTest::newRow("C681") << int(CHIP_C681);
    QTest::newRow("C683") << int(CHIP_C683);
}

void AddCans()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("can");
    QTest::newRow("C680 CAN1") << int(CHIP_C680) << 1;
    QTest::newRow("C681 CAN2") << int(CHIP_C681) << 2;
    QTest::newRow("C683 CAN3") << int(CHIP_C683) << 3;
}

} // namespace

// The pages of series C680, C681 and C683: one design over the same rows (the M/N/FP/FU PLL at
// 192 MHz, an APB3 bus of 90 MHz, three CAN clock selectors, the I2SF5 selector, USB from the U
// output or HICK and one two-stage clock output); the C683 adds the EMAC box and stands its APB
// dividers lower.
class TestC68xPages : public QObject
{
    Q_OBJECT
private slots:

    void freshPage_data() { AddKinds(); }
    void freshPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Text("hext_LineEdit"), QString("8"));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*144"));
        QCOMPARE(p.Combo("pllfp_ComboBox")->currentText(), QString("  /6"));
        QVERIFY(p.Radio("sclkselectpll_RadioButton")->isChecked());
        // HICK / 6 x 144: a VCO of 1152 MHz, P and everything up to APB2 at 192 MHz.
        QCOMPARE(p.Model().pllClock, 192.0);
        // The ADC box shows the AHB clock it hangs on, with or without a converter.
        for (const char *box : {"sclk_LineEdit", "apb1peripheral_LineEdit", "apb2peripheral_LineEdit", "dma_LineEdit",
                                "aes_LineEdit", "adc_LineEdit"}) {
            QVERIFY2(p.page->Widget(box)->isEnabled(), box);
            QCOMPARE(p.Text(box), QString("192.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        QCOMPARE(p.Combo("apb3div_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("48.000"));
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Combo("pllfu_ComboBox")->currentText(), QString("  /16"));
        QVERIFY(p.Radio("hicktousb_RadioButton_1")->isChecked());
        for (int can = 1; can <= 3; ++can)
            QVERIFY(p.Can(can, 2)->isChecked());
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        // The ERTC box has no limit to be coloured by: its text keeps the box's own colour.
        QCOMPARE(p.TextColor("toertc_LineEdit"), QColor(Qt::black));
        QCOMPARE(p.Text("pllpclock_Label"), QString("192.000MHz"));
        // Shown, not judged: in the colour of the captions beside it.
        QCOMPARE(p.TextColor("pllpclock_Label"), p.TextColor("pllfp_Caption"));
        // ms 1, ns 144, fp code 3, fu code 4, HICK, USB from HICK.
        QCOMPARE(p.Text("pllcfg_LineEdit"), QString("0x00432401"));
        QVERIFY(!p.LastError());
        QVERIFY(!p.page->IsClockChangedPending());
        // Nothing of the pin-out is on: HEXT waits for its pins and no part of the output is usable.
        QVERIFY(!p.Edit("hext_LineEdit")->isEnabled());
        QVERIFY(p.Edit("hext_LineEdit")->toolTip().startsWith(
            "High speed external crystal, Need to enable in \"Pin out Configuration--CRM\"."));
        for (const char *part : {"sclkselecthext_RadioButton", "rtcselhext_RadioButton", "pllfu_ComboBox",
                                 "clkout_RadioButton_5", "clkout_RadioButton_10", "clockoutdiv1_ComboBox",
                                 "clockoutdiv2_ComboBox", "clockoutdiv2_Caption", "can1clocksel_RadioButton_1"})
            QVERIFY2(!p.page->Widget(part)->isEnabled(), part);
        // The ADC box shows the AHB clock: it stays as the other bus boxes, ADC or none.
        for (const char *part : {"adc_LineEdit", "adc_Caption"})
            QVERIFY2(p.page->Widget(part)->isEnabled(), part);
        QVERIFY(p.Combo("clockoutdiv2_ComboBox")->toolTip().startsWith(
            "Clock output, Need to enable in \"Pin out Configuration--CRM\"."));
        QCOMPARE(p.Combo("rtcdiv_ComboBox")->count(), 30);
        QCOMPARE(p.Combo("pllfu_ComboBox")->itemText(1), QString("  /13"));
        QCOMPARE(p.page->Widget("emac_LineEdit") != nullptr, kind == CHIP_C683);
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
    }

    // The C683 column: the EMAC box, the APB dividers and bus boxes lower. The bus lists: the
    // spacing of their names and, on the C683, their stacking from the first down.
    void c683Layout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("apb1div");
        QTest::addColumn<QPointF>("apb3box");
        QTest::addColumn<QList<int>>("listSpacings");
        QTest::addColumn<QList<int>>("listDepths");
        QTest::newRow("C681") << int(CHIP_C681) << QPointF(1034, 425) << QPointF(1182, 666) << QList<int>{3, 4, 4, 2}
                              << QList<int>{2, 2, 2, 2};
        QTest::newRow("C683") << int(CHIP_C683) << QPointF(1034, 447) << QPointF(1182, 662) << QList<int>{2, 4, 4, 2}
                              << QList<int>{4, 3, 2, 1};
    }
    void c683Layout()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, apb1div);
        QFETCH(QPointF, apb3box);
        QFETCH(QList<int>, listSpacings);
        QFETCH(QList<int>, listDepths);
        Page p(kind);
        QCOMPARE(p.page->PlaceOfWidget("apb1div_ComboBox"), apb1div);
        QCOMPARE(p.page->PlaceOfWidget("apb3peripheral_LineEdit"), apb3box);
        QList<int> spacings, depths;
        for (const char *list : {"toapb1peripheral_List", "toapb1tmr_List", "toapb2peripheral_List", "toapb2tmr_List"}) {
            QWidget *holder = p.page->Widget(list);
            spacings << holder->findChild<QGroupBox *>()->layout()->spacing();
            depths << int(ProxyHolding(holder)->zValue());
        }
        QCOMPARE(spacings, listSpacings);
        QCOMPARE(depths, listDepths);
        if (kind == CHIP_C683) {
            QCOMPARE(p.page->PlaceOfWidget("emac_LineEdit"), QPointF(1182, 370));
            QCOMPARE(p.Text("emac_LineEdit"), QString("192.000"));
            QCOMPARE(p.page->DepthOfWidget("apb1div_ComboBox"), 3.0);
        }
        // Pressing a List button twice opens and closes its list; a page click closes them all.
        auto *button = p.W<QPushButton>("toapb1tmr_List_Button");
        button->click();
        QVERIFY(!p.page->Widget("toapb1tmr_List")->isHidden());
        button->click();
        QVERIFY(p.page->Widget("toapb1tmr_List")->isHidden());
    }

    // Blocks the three pages build with the builders they share with other pages stand where those
    // builders put them.
    void sharedBlocksStandWhereTheirBuildersPutThem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QPointF>("at");
        const struct {
            const char *widget;
            QPointF at;
        } places[] = {{"towdt_LineEdit", {508, 12}}, {"towdt_Caption", {593, 15}}, {"hextin_Label", {18, 252}},
                      {"hextout_Label", {6, 263}},   {"lextin_Label", {18, 103}},   {"lextout_Label", {6, 114}}};
        for (int kind : {int(CHIP_C680), int(CHIP_C681), int(CHIP_C683)})
            for (const auto &place : places)
                QTest::newRow(qPrintable(QString("%1 %2").arg(kind == CHIP_C680 ? "C680" : kind == CHIP_C681 ? "C681" : "C683",
                                                               place.widget)))
                    << kind << QString(place.widget) << place.at;
    }
    void sharedBlocksStandWhereTheirBuildersPutThem()
    {
        QFETCH(int, kind);
        QFETCH(QString, widget);
        QFETCH(QPointF, at);
        Page p(kind);
        QVERIFY(p.page->Widget(qPrintable(widget)));
        QCOMPARE(p.page->PlaceOfWidget(qPrintable(widget)), at);
    }

    // The bus lists: the names' spacing of each, and on the C683 drawing each list above the ones
    // below it.
    void busListsSpacingAndDepth_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("spacings");
        QTest::addColumn<QList<qreal>>("depths");
        QTest::newRow("C680") << int(CHIP_C680) << QList<int>{3, 4, 4, 2} << QList<qreal>{2, 2, 2, 2};
        QTest::newRow("C681") << int(CHIP_C681) << QList<int>{3, 4, 4, 2} << QList<qreal>{2, 2, 2, 2};
        QTest::newRow("C683") << int(CHIP_C683) << QList<int>{2, 4, 4, 2} << QList<qreal>{4, 3, 2, 1};
    }
    void busListsSpacingAndDepth()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, spacings);
        QFETCH(QList<qreal>, depths);
        Page p(kind);
        const char *lists[] = {"toapb1peripheral_List", "toapb1tmr_List", "toapb2peripheral_List", "toapb2tmr_List"};
        for (int i = 0; i < 4; ++i) {
            QWidget *list = p.page->Widget(lists[i]);
            QVERIFY2(list, lists[i]);
            auto *names = list->findChild<QGroupBox *>();
            QVERIFY2(names && names->layout(), lists[i]);
            QCOMPARE(names->layout()->spacing(), spacings.at(i));
            QVERIFY2(list->graphicsProxyWidget(), lists[i]);
            QCOMPARE(list->graphicsProxyWidget()->zValue(), depths.at(i));
        }
    }

    // Typed inputs: the ranges, the factor questions, a system clock below what the PLL gives.
    void typedInputs_data() { AddKinds(); }
    void typedInputs()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Enter("pllms_LineEdit", "/20");
        QCOMPARE(p.Said(), QStringList{"pll_ms input error!"});
        QCOMPARE(p.Model().pllMs, 1);
        p.messages.messages.clear();
        // HICK / 6: 8 MHz in; /4 (2 MHz) passes as it stands (only the VCO, 288 MHz, is questioned),
        // /5 (1.6 MHz) is questioned itself. Not adjusted, the typed text stays, the tree keeps the
        // factors it runs on and the page is in error.
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.errors.clear();
        p.Enter("pllms_LineEdit", "/4");
        QCOMPARE(p.Said(), QStringList{"pll_ns input error, is it adjusted automatically?"});
        QCOMPARE(p.Model().pllMs, 1);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/4"));
        QVERIFY(p.LastError());
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllms_LineEdit", "/5");
        QCOMPARE(p.Said().first(), QString("pll_ms input error, is it adjusted automatically?"));
        QCOMPARE(p.Model().pllMs, 1);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/5"));
        QVERIFY(p.LastError());
        // Generation asks again; Cancel refuses it.
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said().value(0), QString("pll_ms input error, is it adjusted automatically?"));
        p.messages.messages.clear();
        p.Enter("pllms_LineEdit", "/1");
        // ns 200: a VCO of 1600 MHz; Cancel keeps ns, Yes writes the suggestion.
        const int ns = p.Model().pllNs;
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllns_LineEdit", "*200");
        QCOMPARE(p.Said().last(), QString("pll_ns input error, is it adjusted automatically?"));
        QVERIFY(p.messages.texts().last().contains("1200MHz"));
        QCOMPARE(p.Model().pllNs, ns);
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*200"));
        QVERIFY(p.LastError());
        p.messages.answers.enqueue(QMessageBox::Yes);
        p.Enter("pllns_LineEdit", "200");
        QVERIFY(p.Text("pllns_LineEdit").startsWith("*"));
        QVERIFY(p.Model().pllNs != 200 && p.Model().pllNs * 8 <= 1200);
        QCOMPARE(p.Text("pllns_LineEdit"), "*" + QString::number(p.Model().pllNs));
        p.messages.messages.clear();
        // Without the prefix a number reads as it stands.
        p.Enter("pllns_LineEdit", "100");
        QCOMPARE(p.Model().pllNs, 100);
        QVERIFY(p.messages.messages.isEmpty());

        p.Enter("sclk_LineEdit", "192.5");
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        p.messages.messages.clear();
        // The limit alone bounds a typed target: 3 MHz is sought and told as the clock it became.
        p.Enter("sclk_LineEdit", "3");
        QCOMPARE(p.Said().size(), 1);
        QVERIFY2(p.Said().first().startsWith("The system clock cannot be 3 MHz exactly"), qPrintable(p.Said().first()));
        p.messages.messages.clear();
        p.Enter("sclk_LineEdit", "192");
        // Taken, the box has the green input look of the typed inputs (radius 1).
        QVERIFY2(p.Edit("sclk_LineEdit")->styleSheet().contains("border-radius:1px;"),
                 qPrintable(p.Edit("sclk_LineEdit")->styleSheet()));
        QVERIFY(p.page->CheckClockConfig());
        // Taken: the green look of the box, its corners as before.
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(),
                 QString("background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                         "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"));
        p.Edit("sclk_LineEdit")->setText("192.001");
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        p.messages.messages.clear();

        // The system clock from HICK with nothing else on the PLL: its factors are not checked.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QVERIFY(!p.Edit("pllms_LineEdit")->isEnabled());
        p.Edit("pllms_LineEdit")->setText("/20");
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join("|")));
    }

    // Each CAN selector: PCLK, the U output (its divider then in use), HEXT while the crystal is on.
    void canSelectors_data() { AddCans(); }
    void canSelectors()
    {
        QFETCH(int, kind);
        QFETCH(int, can);
        Page p(kind);
        const QString name = QString("CAN%1").arg(can);
        const QByteArray box = QString("can%1clock_LineEdit").arg(can).toLatin1();
        QCOMPARE(p.CanBox(can), QString("0"));
        QCOMPARE(p.page->GetIPClock(name), 0.0);
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        p.SetCan(can, true);
        QCOMPARE(p.CanBox(can), QString("192.000"));
        QCOMPARE(p.page->GetIPClock(name), 192.0);
        QVERIFY(!p.Combo("pllfu_ComboBox")->isEnabled());

        p.Can(can, 1)->setChecked(true);
        QCOMPARE(p.CanBox(can), QString("72.000"));
        QCOMPARE(p.TextColor(qPrintable(QString("can%1clock_LineEdit").arg(can))), QColor(Qt::darkGreen));
        QCOMPARE(p.page->GetIPClock(name), 72.0);
        QVERIFY(p.Combo("pllfu_ComboBox")->isEnabled());
        // The C680's and C681's U output box is judged on the system clock: beyond 192 MHz it is
        // red too, though its own clock is lower (the system clock alone is named). The C683's is
        // judged on its own clock.
        p.Combo("pllfp_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Model().sclk, 288.0);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        // The system clock beyond its limit is told at once.
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.texts().first().contains("The system clock is 288 MHz, above its limit of 192 MHz."));
        QVERIFY2(!p.messages.texts().first().contains("CAN"), qPrintable(p.messages.texts().first()));
        p.messages.messages.clear();
        QCOMPARE(p.CanBox(can), QString("72.000"));
        QCOMPARE(p.TextColor(qPrintable(QString("can%1clock_LineEdit").arg(can))),
                 QColor(kind == CHIP_C683 ? Qt::darkGreen : Qt::red));
        p.Combo("pllfu_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.CanBox(can), QString("104.727"));
        p.Combo("pllfp_ComboBox")->setCurrentIndex(3);

        QCOMPARE(p.TextColor(qPrintable(QString("can%1clock_LineEdit").arg(can))), QColor(Qt::darkGreen));

        // HEXT: its radio is greyed (never disabled) and waits for the crystal: a click on it goes
        // back to PCLK; the crystal gone hands the CAN to PCLK.
        QVERIFY(p.Can(can, 0)->isEnabled());
        QVERIFY(p.Can(can, 0)->styleSheet().contains("gray"));
        QVERIFY(!p.page->Widget(qPrintable(QString("can%1clockselname_Label_0").arg(can)))->isEnabled());
        p.Can(can, 0)->click();
        QVERIFY(p.Can(can, 2)->isChecked());
        QCOMPARE(p.CanBox(can), QString("192.000"));
        p.Hext("12");
        QVERIFY(p.Can(can, 0)->styleSheet().contains("background-color:rgb(0, 176, 240)"));
        p.Can(can, 0)->setChecked(true);
        QCOMPARE(p.CanBox(can), QString("12.000"));
        // A HEXT text not yet taken with Return is not read for the CAN: another choice goes
        // through, the CAN keeps the HEXT the tree runs on.
        p.Edit("hext_LineEdit")->setText("30");
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join('|')));
        QCOMPARE(p.Model().ahbClock, 96.0);
        QCOMPARE(p.CanBox(can), QString("12.000"));
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(0);
        p.Enter("hext_LineEdit", "12");
        p.page->SetHextEnable(false);
        QVERIFY(p.Can(can, 2)->isChecked());
        QCOMPARE(p.CanBox(can), QString("192.000"));
        QVERIFY(p.SavedKeys().contains(QString("can%1clocksel=2").arg(can)));
        p.page->FlushPendingSignals();
        QVERIFY(changed.size() >= 1);
        // Off: the box keeps the clock it showed, greyed, and that is the clock it answers.
        p.SetCan(can, false);
        QCOMPARE(p.CanBox(can), QString("192.000"));
        QCOMPARE(p.TextColor(box.constData()), QColor(Qt::gray));
        QVERIFY(!p.Edit(box.constData())->isEnabled());
        QCOMPARE(p.page->GetIPClock(name), 192.0);
        QVERIFY(!p.Can(can, 2)->isEnabled());
        QVERIFY(p.Can(can, 0)->isEnabled());
        // On again, it shows the clock of its source (the U output at /11).
        p.Can(can, 1)->setChecked(true);
        p.SetCan(can, true);
        QCOMPARE(p.CanBox(can), QString("104.727"));
        QCOMPARE(p.TextColor(box.constData()), QColor(Qt::darkGreen));
        QVERIFY(p.messages.messages.isEmpty());
    }

    // Enabling a CAN twice runs its selector once.
    void canEnabledTwice()
    {
        Page p(CHIP_C683);
        p.page->SetCAN1Enable(true);
        p.page->FlushPendingSignals();
        p.page->SetCAN1Enable(true);
        QVERIFY(!p.page->IsClockChangedPending());
    }

    void i2sf5Clock_data() { AddKinds(); }
    void i2sf5Clock()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy source(p.page.get(), SIGNAL(SendI2SF5ClockSourceChangeSignal()));
        p.page->SetI2SF5Enable(true);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("192.000"));
        p.I2sf5(2);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("48.000"));
        p.I2sf5(3);
        QCOMPARE(p.Text("i2sf5_LineEdit"), QString("8.000"));
        QCOMPARE(p.Text("i2sf5unit_Label"), QString("(1-72 MHz)"));
        QVERIFY(!p.Edit("i2sf5_LineEdit")->isReadOnly());
        for (const char *typed : {"1", "72"}) {
            p.Edit("i2sf5_LineEdit")->setText(typed);
            QVERIFY2(p.page->CheckClockConfig(), typed);
        }
        for (const char *typed : {"0.5", "80"}) {
            p.Edit("i2sf5_LineEdit")->setText(typed);
            QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
            QVERIFY(p.Edit("i2sf5_LineEdit")->styleSheet().contains("rgb(255, 255, 255)"));
            QVERIFY2(!p.page->CheckClockConfig(), typed);
        }
        QCOMPARE(p.Said(), (QStringList{"I2SF5 external clock input error! ", "I2SF5 external clock input error! "}));
        p.messages.messages.clear();
        p.Edit("i2sf5_LineEdit")->setText("12.288");
        QCOMPARE(p.page->GetIPClock("I2SF5"), 12.288);

        // The sclk choice is judged on the system clock, not on the P output.
        p.Combo("pllfp_ComboBox")->setCurrentIndex(0);
        QCOMPARE(p.Said().size(), 1);
        QVERIFY(p.Said().first().startsWith("The system clock is"));
        p.messages.messages.clear();
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.I2sf5(1);
        QVERIFY(p.page->CheckClockConfig());
        p.I2sf5(0);
        QVERIFY(!p.page->CheckClockConfig());
        // The P output's 1152 MHz: told when chosen, and named with its limit by the check.
        QCOMPARE(p.Said(), QStringList({"The I2SF5 clock is 1152 MHz, above its limit of 192 MHz.",
                                        "Clock configuration: a clock is beyond its limit, nothing is generated."}));
        p.page->FlushPendingSignals();
        QCOMPARE(source.size(), 1);
    }

    // A choice made while I2SF5 is not configured shows its clock in the grey box, which is the
    // clock the page answers for I2SF5; a design that holds the choice opens showing it.
    void i2sf5ChoiceWhileOff_data() { AddKinds(); }
    void i2sf5ChoiceWhileOff()
    {
        QFETCH(int, kind);
        CheckI2sf5ChoiceWhileOff<Page>(kind, QString("192.000"), 192.0);
    }

    // USB from the U output: the label shows it, red off 48 MHz without raising the error; the check asks.
    void usbClock_data() { AddKinds(); }
    void usbClock()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy usbSource(p.page.get(), SIGNAL(SendUSBClockSourceChangeSignal()));
        p.page->SetUSBEnable(true);
        QVERIFY(p.W<QLabel>("usbclk_Label")->isVisibleTo(p.page.get()));
        // The U output is sought for 48 MHz; another U divider then leaves it off 48 MHz.
        p.Radio("hicktousb_RadioButton_0")->setChecked(true);
        QCOMPARE(p.Text("usbclk_Label"), QString("48.000 MHz"));
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::darkGreen));
        QVERIFY(p.Combo("pllfu_ComboBox")->isEnabled());
        p.Combo("pllfu_ComboBox")->setCurrentIndex(p.Combo("pllfu_ComboBox")->currentIndex() == 0 ? 1 : 0);
        QVERIFY(p.Model().usbClock != 48.0);
        QCOMPARE(p.Text("usbclk_Label"), QString::number(p.Model().usbClock, 'f', 3) + " MHz");
        QCOMPARE(p.TextColor("usbclk_Label"), QColor(Qt::red));
        QVERIFY(!p.LastError());
        QVERIFY(p.Text("pllcfg_LineEdit").toUInt(nullptr, 16) & (1u << 29));
        // A system clock whose factors leave the U output off 48 MHz: the check asks.
        for (const char *typed : {"190", "170", "150", "130"}) {
            p.Enter("sclk_LineEdit", typed);
            if (p.Model().usbClock != 48.0)
                break;
        }
        QVERIFY(p.Model().usbClock != 48.0);
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QVERIFY(p.Said().first().startsWith("USB clock must be 48MHz."));
        // Yes goes on to the I2SF5 steps.
        p.page->SetI2SF5Enable(true);
        p.I2sf5(3);
        p.Edit("i2sf5_LineEdit")->setText("80");
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Yes);
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said().last(), QString("I2SF5 external clock input error! "));
        // From HICK the U divider is free again.
        p.Radio("hicktousb_RadioButton_1")->setChecked(true);
        QCOMPARE(p.Text("usbclk_Label"), QString("48.000 MHz"));
        QVERIFY(!p.Combo("pllfu_ComboBox")->isEnabled());
        p.page->FlushPendingSignals();
        QCOMPARE(usbSource.size(), 1);
    }

    // The clock output's sources follow the pin-out; the one of a source that goes falls back to sclk.
    void clockOutput_data() { AddKinds(); }
    void clockOutput()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetClockOutPin(1);
        QVERIFY(p.Combo("clockoutdiv1_ComboBox")->isEnabled());
        QVERIFY(!p.Radio("clkout_RadioButton_6")->isEnabled());
        // A converter changes no clock: switched on it frees the ADC source and reports nothing.
        p.page->FlushPendingSignals();
        const int reports = p.errors.size();
        p.page->SetADC2Enable(true);
        QVERIFY(p.Radio("clkout_RadioButton_7")->isEnabled());
        QCOMPARE(p.errors.size(), reports);
        QVERIFY(!p.page->IsClockChangedPending());
        p.page->SetUSBEnable(true);
        p.Clkout(6);
        QCOMPARE(p.Model().clkoutSelect, 6);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(48.000 MHz)"));
        p.Combo("clockoutdiv1_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(16.000 MHz)"));
        p.page->SetUSBEnable(false);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 5);
        p.Clkout(3);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(48.000 MHz)"));
        // A converter switched on offers its source and works nothing out: a factor typed and not
        // taken is not questioned.
        p.Edit("pllms_LineEdit")->setText("/5");
        p.page->SetADC1Enable(true);
        QVERIFY(p.Radio("clkout_RadioButton_7")->isEnabled());
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join('|')));
        p.Edit("pllms_LineEdit")->setText("/1");
        // The PLL on the output takes the PLL also with the system clock on HICK.
        p.Clkout(10);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QVERIFY(p.Edit("pllms_LineEdit")->isEnabled());
        p.page->SetClockOutPin(0);
        QVERIFY(!p.Edit("pllms_LineEdit")->isEnabled());
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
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
        QCOMPARE(p.Text("toertc_LineEdit"), QString("4000.000"));
        // The RTC divider moves only its box.
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        p.page->FlushPendingSignals();
        changed.clear();
        p.Combo("rtcdiv_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("2000.000"));
        p.page->FlushPendingSignals();
        QCOMPARE(changed.size(), 0);
        p.page->SetHextEnable(false);
        QVERIFY(p.Radio("rtcsellick_RadioButton")->isChecked());
        QVERIFY(p.SavedKeys().startsWith("rtcsel=0 "));

        p.page->SetLextEnable(true);
        p.Radio("rtcsellext_RadioButton")->click();
        QCOMPARE(p.Text("toertc_LineEdit"), QString("32.768"));
        p.page->SetLextEnable(false);
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        QVERIFY(p.SavedKeys().startsWith("rtcsel=0 "));
    }

    void designFile_data() { AddKinds(); }
    void designFile()
    {
        QFETCH(int, kind);
        Page p(kind);
        const QString saved = p.Saved();
        QCOMPARE(p.SavedKeys(), QString("rtcsel=0 rtcdiv=2 hext=8.000000 sclkhextdiv=1 sclkhickdiv=1 pllrcs=1 pllms=1 "
                                        "pllns=144 pllfp=6 sclkselect=1 ahbdiv=1 apb1div=1 apb2div=1 apb3div=4 "
                                        "pllfu=16 hicktosclk=0 hicktousb=1 clkout=5 clkoutdiv1=1 clkoutdiv2=1 "
                                        "can1clocksel=2 can2clocksel=2 can3clocksel=2 i2sf5clocksel=0 systicsel=8"));
        QTemporaryDir dir;
        const QString base = "<sclkselect>1</sclkselect><pllrcs>1</pllrcs><pllms>1</pllms><pllfp>6</pllfp>"
                             "<hext>8</hext>";
        p.page->SetClockOutPin(1);
        p.page->SetUSBEnable(true);
        p.page->LoadClockConfig(ClockFile(dir, base + "<pllns>144</pllns><clkout>6</clkout>"));
        QVERIFY(p.Radio("clkout_RadioButton_6")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 6);
        // No CAN keys read as HEXT, whose crystal is off: each CAN is on PCLK, in the model too.
        for (int can = 1; can <= 3; ++can)
            QVERIFY(p.Can(can, 2)->isChecked());
        QCOMPARE(p.Model().can1ClockSelect, 2);
        QCOMPARE(p.Model().can3ClockSelect, 2);
        for (const char *code : {"8", "9", "11"}) {
            p.page->LoadClockConfig(ClockFile(dir, base + "<pllns>144</pllns><clkout>" + code + "</clkout>"));
            QVERIFY2(p.Radio("clkout_RadioButton_5")->isChecked(), code);
            QCOMPARE(p.Model().clkoutSelect, 5);
        }
        // Out of range: ns 600 loads as 31, fu 15 as 11, a CAN code 7 leaves the selector.
        // The VCO of 8 x 31 is questioned as the slots run and at the end; Cancel keeps 31.
        for (int i = 0; i < 10; ++i)
            p.messages.answers.enqueue(QMessageBox::Cancel);
        p.page->LoadClockConfig(ClockFile(dir, base + "<pllns>600</pllns><pllfu>15</pllfu>"
                                                      "<can2clocksel>7</can2clocksel>"
                                                      "<can1clocksel>1</can1clocksel><apb3div>8</apb3div>"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*31"));
        QVERIFY(p.LastError());
        p.messages.answers.clear();
        QCOMPARE(p.Combo("pllfu_ComboBox")->currentText(), QString("  /11"));
        QVERIFY(p.Can(2, 2)->isChecked());
        QCOMPARE(p.Model().can2ClockSelect, 2);
        QVERIFY(p.Can(1, 1)->isChecked());
        QCOMPARE(p.Combo("apb3div_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Model().apb3Div, 8);

        // FreeRTOS keeps SysTick undivided through a reset.
        p.page->SetFreeRTOSEnable(true);
        p.page->ResetConfig();
        QCOMPARE(p.Combo("systicdiv_ComboBox")->currentText(), QString("  /1"));
        p.page->SetFreeRTOSEnable(false);
        p.page->ResetConfig();
        p.page->SetClockOutPin(0);
        p.page->SetUSBEnable(false);
        QCOMPARE(p.Saved(), saved);
    }

    void ipClocks_data() { AddKinds(); }
    void ipClocks()
    {
        QFETCH(int, kind);
        Page p(kind);
        QCOMPARE(p.page->GetIPClock("CAN2"), 0.0);
        QCOMPARE(p.page->GetIPClock("TMR15"), 0.0);
        QCOMPARE(p.page->GetIPClock("WDT"), 0.04);
        p.Combo("apb1div_ComboBox")->setCurrentIndex(1);
        p.Combo("apb2div_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.page->GetIPClock("USART7"), 96.0);
        QCOMPARE(p.page->GetIPClock("SPI4"), 48.0);
        QCOMPARE(p.page->GetIPClock("TMR8"), 96.0);
        QCOMPARE(p.page->GetIPClock("SDIO1"), 192.0);
        QCOMPARE(p.page->GetIPClock("SysTick"), 24.0);
    }

    // APB3 beyond 90 MHz is red and stops the check; APB1 at the same clock is within its limit.
    void apb3Limit()
    {
        Page p(CHIP_C683);
        p.Combo("apb1div_ComboBox")->setCurrentIndex(1);
        p.Combo("apb3div_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Text("apb3peripheral_LineEdit"), QString("96.000"));
        QCOMPARE(p.TextColor("apb3peripheral_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.TextColor("apb1peripheral_LineEdit"), QColor(Qt::darkGreen));
        QVERIFY(p.LastError());
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.messages.texts(), QStringList({"The APB3 clock is 96 MHz, above its limit of 90 MHz.",
                                                  "Clock configuration: a clock is beyond its limit, nothing is "
                                                  "generated.\nThe APB3 clock is 96 MHz, above its limit of 90 MHz."}));
    }

    // A design whose ERTC takes a HEXT that cannot be used says so once as it opens, whether the
    // ERTC alone takes it or the system clock too, and also when the window holds the questions.
    void ertcHextOnOpening_data() { AddErtcOpeningRows({{CHIP_C680, "C680"}, {CHIP_C681, "C681"}, {CHIP_C683, "C683"}}); }
    void ertcHextOnOpening() { CheckErtcHextOnOpening<Page>(); }

    // A CAN or I2SF5 box beyond its limit stays red through a state refresh that shows nothing
    // (a language switch, a converter told by the pin-out).
    void selectorColourThroughStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("step");
        for (const char *step : {"language", "adc"}) {
            QTest::newRow(qPrintable(QString("C680 ") + step)) << int(CHIP_C680) << step;
            QTest::newRow(qPrintable(QString("C681 ") + step)) << int(CHIP_C681) << step;
            QTest::newRow(qPrintable(QString("C683 ") + step)) << int(CHIP_C683) << step;
        }
    }
    void selectorColourThroughStates()
    {
        QFETCH(int, kind);
        QFETCH(QString, step);
        Page p(kind);
        p.page->SetI2SF5Enable(true);
        p.I2sf5(3);
        p.Edit("i2sf5_LineEdit")->setText("80");
        p.SetCan(1, true);
        p.Can(1, 2)->setChecked(true);
        p.Model().apb1Clock = 200;
        p.page->UpdateClockDisplay();
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.TextColor("can1clock_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.TextColor("can2clock_LineEdit"), QColor(Qt::gray));
        if (step == "language")
            p.page->RetranslateUi();
        else
            p.page->SetADC1Enable(true);
        QCOMPARE(p.TextColor("i2sf5_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.TextColor("can1clock_LineEdit"), QColor(Qt::red));
        QCOMPARE(p.TextColor("can2clock_LineEdit"), QColor(Qt::gray));
        QVERIFY(!p.page->Widget("can2clock_LineEdit")->isEnabled());
    }

    // Each page class with its base; each declares the USB and I2SF5 signals
    // themselves, which the facade relays.
    void facadeMakesThePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("ownSignals");
        QTest::newRow("C680") << int(CHIP_C680) << "VN48C680PLL" << "PllFactorPage" << true;
        QTest::newRow("C681") << int(CHIP_C681) << "VN48C681PLL" << "PllFactorPage" << true;
        QTest::newRow("C683") << int(CHIP_C683) << "VN48C683PLL" << "PllFactorPage" << true;
    }
    void facadeMakesThePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        QFETCH(QString, base);
        QFETCH(bool, ownSignals);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kind);
        const QMetaObject *meta = facade.Page()->metaObject();
        QCOMPARE(QString(meta->className()), className);
        QCOMPARE(QString(meta->superClass()->className()), base);
        for (const char *signal : {"SendUSBClockSourceChangeSignal()", "SendI2SF5ClockSourceChangeSignal()"})
            QVERIFY2((meta->indexOfSignal(signal) >= meta->methodOffset()) == ownSignals, signal);
        QCOMPARE(facade.GetSclk(), 192.0);
        facade.SetCAN2Enable(true);
        QCOMPARE(facade.GetCAN2ClockSource(), QString(facade.GetClockModel()->GetCAN2ClockSource()));
        QSignalSpy usbSource(&facade, SIGNAL(SendUSBClockSourceChangeSignal()));
        facade.SetUSBEnable(true);
        facade.Page()->FlushPendingSignals();
        QCOMPARE(usbSource.size(), 1);
        QCOMPARE(facade.GetUSBClockSource(), QString("CRM_USB_CLOCK_SOURCE_HICK"));
        QVERIFY(facade.CheckClockConfig());
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestC68xPages)
#include "tst_C68xPages.moc"
