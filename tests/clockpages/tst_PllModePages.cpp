#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C574PLL.h"
#include "clock/pages/VN48C610PLL.h"
#include "clock/pages/VN48C611PLL.h"
#include "clock/pages/VN48C615PLL.h"
#include "clock/pages/VN48C620PLL.h"
#include "clock/pages/VN48E033PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "clock/pages/VN48RX574PLL.h"
#include "output/project/ProjectTables.h"
#include "widgets/CustomComboBox1.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

VN48MCUPLL *MakePage(int kind)
{
    switch (kind) {
    case CHIP_C574: return new VN48C574PLL;
    case CHIP_RX574: return new VN48RX574PLL;
    case CHIP_C620: return new VN48C620PLL;
    case CHIP_C610: return new VN48C610PLL;
    case CHIP_C611: return new VN48C611PLL;
    case CHIP_C615: return new VN48C615PLL;
    case CHIP_E033: return new VN48E033PLL;
    }
    return nullptr;
}

// Every page whose PLL switches between the multiplier and the typed factors.
const int ModeSwitchKinds[] = {CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C611, CHIP_C615, CHIP_C620, CHIP_E033};

QString SeriesOf(int kind)
{
    int count = 0;
    const SeriesKind *table = SeriesKindTable(&count);
    for (int i = 0; i < count; ++i)
        if (table[i].kind == kind)
            return table[i].series;
    return QString();
}

QString Mhz3(double mhz)
{
    return QString::number(mhz, 'f', 3);
}

// A PLL-mode page of one kind with the message seam recorded.
struct Page : PageProbe {
    explicit Page(int kind) : page(MakePage(kind)) {}

    RecordingMessageService messages;
    std::unique_ptr<VN48MCUPLL> page;
    QSignalSpy errors{page.get(), SIGNAL(SendClockHaveErrorSignal(bool))};

    VN48MCUPLL &Probed() override { return *page; }
    ClockTreeModel &Model() { return page->Model(); }
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    void Clkout(int option) { Radio(qPrintable(QString("clkout_RadioButton_%1").arg(option)))->setChecked(true); }
    // The first line of each message (a refused typed value adds the range on its own line).
    QStringList Said() const
    {
        QStringList out;
        for (const QString &text : messages.texts())
            out << text.section('\n', 0, 0);
        return out;
    }
};

QPointF Place(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

// The clock the PLL block's widgets give, read off them as the user reads them: the multiplier,
// or ms, ns and fr, on the page's PLL input.
double PllFromWidgets(Page &p, double in)
{
    if (p.Combo("pllmode_ComboBox")->currentIndex() == 0)
        return in * p.Combo("pllmult_ComboBox")->currentText().section('*', 1).trimmed().toInt();
    const int ms = p.Text("pllms_LineEdit").mid(1).toInt();
    const int ns = p.Text("pllns_LineEdit").mid(1).toInt();
    const int fr = p.Combo("pllfr_ComboBox")->currentText().section('/', 1).trimmed().toInt();
    return ms * fr != 0 ? in * ns / (ms * fr) : 0.0;
}

// What the page shows of its clocks and refuses before generating, to set beside the same
// design's reopened page.
QStringList Shown(Page &p)
{
    QStringList shown;
    for (const char *box : {"sclk_LineEdit", "pllclk_Label", "apb1peripheral_LineEdit", "apb2peripheral_LineEdit"})
        shown << QString(box) + "=" + p.Text(box);
    return shown;
}

} // namespace

// The pages of series RX574 and C620 on the factor-PLL base: the RX574 page is the C574 page's
// rows with its own bus side, lists and peripheral clocks (the two side by side below); the C620
// page adds the USB source selector, limits of its profile, its start values, its clock-output
// fallbacks and a check that recomputes before its limits.
class TestPllModePages : public QObject
{
    Q_OBJECT
private slots:
    // ---- RX574 beside C574 ----

    void c574Group_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("apb2List");
        QTest::addColumn<QPointF>("dma");
        QTest::addColumn<bool>("busBoxes"); // i2s and sdio
        QTest::addColumn<int>("pllRow");    // the factors' row in flexible mode
        QTest::newRow("C574") << int(CHIP_C574) << "SPI1 USART1" << QPointF(1180, 235) << true << 347;
        QTest::newRow("RX574") << int(CHIP_RX574) << "USART1" << QPointF(1180, 210) << false << 349;
    }
    void c574Group()
    {
        QFETCH(int, kind);
        QFETCH(QString, apb2List);
        QFETCH(QPointF, dma);
        QFETCH(bool, busBoxes);
        QFETCH(int, pllRow);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 36"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("144.000"));
        QVERIFY(!p.page->Scene()->items().isEmpty()); // the kind's drawing
        QStringList listed;
        for (QLabel *label : p.page->Widget("toapb2peripheral_List")->findChildren<QLabel *>())
            listed << label->text();
        QCOMPARE(listed.join(' '), apb2List);
        QCOMPARE(Place(p.page->Widget("dma_LineEdit")), dma);
        QCOMPARE(p.page->Widget("i2s_LineEdit") != nullptr, busBoxes);
        QCOMPARE(p.page->Widget("sdio_LineEdit") != nullptr, busBoxes);
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(!p.page->IsClockChangedPending());
        // The PLL block on the kind's drawing: the multiplier on the factors' row, then the factors.
        QCOMPARE(Place(p.Combo("pllmult_ComboBox")), QPointF(562, pllRow));
        QCOMPARE(Place(p.Edit("pllms_LineEdit")), QPointF(450, pllRow + 50));
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        QCOMPARE(Place(p.Edit("pllms_LineEdit")), QPointF(450, pllRow));
        QCOMPARE(Place(p.Combo("pllfr_ComboBox")), QPointF(590, pllRow));
        QCOMPARE(Place(p.Combo("pllmode_ComboBox")), QPointF(375, pllRow));
        QCOMPARE(Place(p.Combo("pllmult_ComboBox")), QPointF(562, pllRow + 50));
        p.Combo("pllmode_ComboBox")->setCurrentIndex(0);

        // HEXT 8 MHz for the RTC: divided by 128.
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "8");
        p.Radio("rtcselhext_RadioButton")->click();
        QCOMPARE(p.Text("toertc_LineEdit"), QString("62.500"));
        // LICK on the clock output, halved.
        p.page->SetClockOutPin(9);
        p.Clkout(1);
        p.Combo("clockoutdiv_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString("(20.000 kHz)"));
        // HICK on the output: undivided while the PLL takes it, as 8 MHz under the HICK/6 system clock.
        p.Clkout(3);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(48.000 MHz)"));
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(8.000 MHz)"));
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        // The ADC's clock on the output goes with the ADC.
        p.page->SetADC1Enable(true);
        p.Clkout(7);
        p.page->SetADC1Enable(false);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        // One writer for both kinds: the nineteen keys.
        QCOMPARE(p.Saved().count(QRegExp("<[a-z0-9]+>")), 19);
        QVERIFY(p.messages.messages.isEmpty());
    }

    void rx574PeripheralClocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mhz");
        QTest::newRow("UART4 is no RX574 instance") << "UART4" << 0.0;
        QTest::newRow("CMP is a list entry, no instance") << "CMP" << 0.0;
        QTest::newRow("UART5 on APB1") << "UART5" << 72.0;
        QTest::newRow("CMP1 on APB1") << "CMP1" << 72.0;
        QTest::newRow("USART1 on APB2") << "USART1" << 72.0;
        QTest::newRow("SPI1 is no RX574 instance") << "SPI1" << 0.0;
        QTest::newRow("TMR9 on the APB2 timers") << "TMR9" << 144.0;
        QTest::newRow("WDT on LICK") << "WDT" << 0.04;
    }
    void rx574PeripheralClocks()
    {
        QFETCH(QString, name);
        QFETCH(double, mhz);
        Page p(CHIP_RX574);
        QCOMPARE(p.page->GetIPClock(name), mhz);
    }

    // A lone prefix is kept and shown red; in normal mode no Enter reads the factor texts.
    void rx574FactorTexts()
    {
        Page p(CHIP_RX574);
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        p.Edit("pllns_LineEdit")->setText("*");
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*"));
        QCOMPARE(p.TextColor("pllns_LineEdit"), QColor(Qt::red));
        p.Edit("pllms_LineEdit")->setText("/0");
        p.Combo("pllmode_ComboBox")->setCurrentIndex(0);
        p.messages.messages.clear();
        p.Enter("sclk_LineEdit", "120");
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "12");
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY(p.page->CheckClockConfig());
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("120.000"));
    }

    void rx574Load_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pllns 20") << "<pllns>20</pllns><sclkselect>1</sclkselect>" << "pllns_LineEdit" << "*31";
        QTest::newRow("ahbdiv 32") << "<ahbdiv>32</ahbdiv><sclkselect>1</sclkselect>" << "ahbdiv_ComboBox" << "  /1";
        QTest::newRow("pllmult 65") << "<pllmult>65</pllmult><sclkselect>1</sclkselect>" << "pllmult_ComboBox"
                                    << "  * 2";
        QTest::newRow("no sclkselect: HEXT") << "<pllrcs>1</pllrcs>" << "sclkselecthext_RadioButton" << "checked";
        QTest::newRow("no pllrcs: HEXT") << "<sclkselect>2</sclkselect>" << "pllrcshext_RadioButton" << "checked";
    }
    void rx574Load()
    {
        QFETCH(QString, children);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        Page p(CHIP_RX574);
        p.page->LoadClockConfig(ClockFile(dir, children));
        QString text;
        if (auto *radio = p.Radio(qPrintable(widget)))
            text = radio->isChecked() ? "checked" : "unchecked";
        else if (auto *combo = p.Combo(qPrintable(widget)))
            text = combo->currentText();
        else
            text = p.Text(qPrintable(widget));
        QCOMPARE(text, shown);
    }

    void usbQuestion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("RX574, Yes") << int(CHIP_RX574) << int(QMessageBox::Yes);
        QTest::newRow("RX574, Cancel") << int(CHIP_RX574) << int(QMessageBox::Cancel);
        QTest::newRow("C620, Yes") << int(CHIP_C620) << int(QMessageBox::Yes);
        QTest::newRow("C620, Cancel") << int(CHIP_C620) << int(QMessageBox::Cancel);
    }
    // USB configured off 48 MHz asks; Yes goes on to the ADC step.
    void usbQuestion()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        Page p(kind);
        p.page->SetUSBEnable(true);
        p.page->SetADC1Enable(true);
        p.Combo("toadcdiv_ComboBox")->setCurrentIndex(0); // above 28 MHz on both pages
        if (kind == CHIP_C620) {
            // The C620 check recomputes first: a system clock of 88 MHz gives USB 44 MHz.
            p.Radio("usbclkpll_RadioButton")->setChecked(true);
            p.Enter("sclk_LineEdit", "88");
        } else {
            p.Model().usbClock = 47.999;
        }
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::StandardButton(answer));
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QVERIFY(p.Model().usbClock != 48.0);
        QStringList expected{"USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm "
                             "whether to continue?"};
        if (answer == QMessageBox::Yes)
            expected << "The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please "
                        "confirm whether to continue?";
        QCOMPARE(p.messages.texts(), expected);
    }

    // A HEXT taken with Return while USB alone takes the PLL: the RX574 page seeks the PLL's factors
    // for 48 MHz again, the C620 page recomputes the tree on the factors it has.
    void hextReturnWithUsbOnThePll_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("seeks");
        QTest::newRow("RX574") << int(CHIP_RX574) << true;
        QTest::newRow("C620") << int(CHIP_C620) << false;
    }
    void hextReturnWithUsbOnThePll()
    {
        QFETCH(int, kind);
        QFETCH(bool, seeks);
        Page p(kind);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.page->SetUSBEnable(true);
        if (kind == CHIP_C620)
            p.Radio("usbclkpll_RadioButton")->setChecked(true);
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "8");
        p.Radio("pllrcshext_RadioButton")->click();
        QCOMPARE(p.Model().usbClock, 48.0);
        const int ns = p.Model().pllNs;
        const int mult = p.Model().pllMult;
        p.Enter("hext_LineEdit", "12");
        QCOMPARE(p.Model().hext, 12.0);
        QCOMPARE(p.Model().usbClock == 48.0, seeks);
        if (!seeks) {
            QCOMPARE(p.Model().pllNs, ns);
            QCOMPARE(p.Model().pllMult, mult);
        }
    }

    // The system clock box as its source locks or opens it, and once a typed clock is taken.
    void sclkBoxLooks_data()
    {
        const QString outsetWhite = "background: rgb(255, 255, 255); border-style: outset; border-width: 2px; "
                                    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
        const QString outsetGreen = "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                                    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
        const QString taken6 = "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                               "border-color: rgb(0, 176, 240);border-radius:6px;padding:1px 2px;;";
        const QString solidWhite = "background: rgb(255, 255, 255); border:  2px solid rgb(0, 176, 240);";
        const QString solidGreen = "background: rgb(152, 251, 152); border:  2px solid rgb(0, 176, 240);";
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("taken");
        QTest::newRow("C574") << int(CHIP_C574) << outsetWhite << outsetGreen << taken6;
        QTest::newRow("RX574") << int(CHIP_RX574) << outsetWhite << outsetGreen << taken6;
        for (const int kind : {int(CHIP_C610), int(CHIP_C611), int(CHIP_C615), int(CHIP_C620), int(CHIP_E033)})
            QTest::newRow(qPrintable(SeriesOf(kind))) << kind << solidWhite << solidGreen << outsetGreen;
    }
    void sclkBoxLooks()
    {
        QFETCH(int, kind);
        QFETCH(QString, locked);
        QFETCH(QString, open);
        QFETCH(QString, taken);
        Page p(kind);
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        p.Enter("sclk_LineEdit", "8");
        QCOMPARE(p.Model().sclk, 8.0);
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(), taken);
        // HICK / 6 gives the same 8 MHz: the box's text stays, and so does the look its source gives.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(), locked);
        p.Radio("sclkselectpll_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("8.000"));
        QCOMPARE(p.Edit("sclk_LineEdit")->styleSheet(), open);
    }

    // ---- every page with a PLL mode switch ----

    // The pages below are all that switch their PLL's mode.
    void everyModeSwitchPageIsListed()
    {
        RecordingMessageService messages;
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        QList<int> switching;
        for (int i = 0; i < count; ++i) {
            VN48PLLConfig facade;
            facade.SetMCU(table[i].kind);
            if (facade.Page() && facade.Page()->Widget("pllmode_ComboBox") && !switching.contains(table[i].kind))
                switching << table[i].kind;
        }
        std::sort(switching.begin(), switching.end());
        QList<int> listed(std::begin(ModeSwitchKinds), std::end(ModeSwitchKinds));
        std::sort(listed.begin(), listed.end());
        QCOMPARE(switching, listed);
    }

    // Each mode shows its part of the PLL block in the page's row and sends the rest to wait below
    // it, where its drawing has room; there and back every proxy comes back to its place.
    void modeLayoutsOfEachPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("normalCaption");
        QTest::addColumn<int>("flexibleCaption");
        QTest::addColumn<int>("wait");
        QTest::addColumn<int>("ranges");
        QTest::newRow("C574") << int(CHIP_C574) << 347 << 330 << 327 << 397 << 377;
        QTest::newRow("C610") << int(CHIP_C610) << 347 << 327 << 327 << 397 << 377;
        // A row three lower than the C610 one, its hidden boxes waiting where the C610 ones do.
        QTest::newRow("C611") << int(CHIP_C611) << 350 << 330 << 330 << 397 << 379;
        QTest::newRow("C615") << int(CHIP_C615) << 350 << 330 << 330 << 397 << 379;
        QTest::newRow("C620") << int(CHIP_C620) << 350 << 330 << 330 << 400 << 377;
    }
    void modeLayoutsOfEachPage()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, normalCaption);
        QFETCH(int, flexibleCaption);
        QFETCH(int, wait);
        QFETCH(int, ranges);
        struct Spot {
            const char *widget;
            QPointF at[2];
            qreal z[2];
        };
        const Spot spots[] = {
            {"pllmode_ComboBox", {QPointF(425, row), QPointF(375, row)}, {1, 1}},
            {"pllmode_Label", {QPointF(430, normalCaption), QPointF(380, flexibleCaption)}, {1, 1}},
            {"pllmult_ComboBox", {QPointF(562, row), QPointF(562, wait)}, {1, 0}},
            {"pllms_LineEdit", {QPointF(450, wait), QPointF(450, row)}, {0, 1}},
            {"pllns_LineEdit", {QPointF(520, wait), QPointF(520, row)}, {0, 1}},
            {"pllfr_ComboBox", {QPointF(590, wait - 10), QPointF(590, row)}, {0, 1}},
            // The factors' ranges stay under their boxes' row; only their showing changes.
            {"pllmsRange_Label", {QPointF(460, ranges), QPointF(460, ranges)}, {-1, -1}},
            {"pllnsRange_Label", {QPointF(525, ranges), QPointF(525, ranges)}, {-1, -1}},
        };
        Page p(kind);
        p.page->PlaceWidgets();
        for (const int mode : {1, 0, 1}) {
            p.Combo("pllmode_ComboBox")->setCurrentIndex(mode);
            for (const Spot &spot : spots) {
                QWidget *w = p.page->Widget(spot.widget);
                QVERIFY2(w, spot.widget);
                QCOMPARE(Place(w), spot.at[mode]);
                if (spot.z[mode] >= 0)
                    QCOMPARE(ProxyHolding(w)->zValue(), spot.z[mode]);
            }
        }
    }

    void modeSwitchKeepsFactorsAndClocksTogether_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fromFlexible");
        QTest::addColumn<QString>("start"); // a typed system clock, or "over": a list choice beyond the limit
        QTest::addColumn<bool>("kept");     // the system clock stays as it was
        for (const int kind : ModeSwitchKinds) {
            const QString series = SeriesOf(kind);
            for (const bool flexible : {false, true}) {
                const QString from = series + (flexible ? " flexible " : " normal ");
                // 48 MHz in both modes; 50 MHz typed in normal mode is 52 MHz, which flexible keeps,
                // while flexible's 50 MHz has no multiplier.
                QTest::newRow(qPrintable(from + "48")) << kind << flexible << "48" << true;
                QTest::newRow(qPrintable(from + "50")) << kind << flexible << "50" << !flexible;
                QTest::newRow(qPrintable(from + "over its limit")) << kind << flexible << "over" << false;
            }
        }
    }
    // After a switch of the PLL mode the factors shown give every clock shown, within the PLL's
    // own ranges; a system clock the new mode cannot keep is said once with what it became; the
    // saved design reopens with the same clocks and the check before generating says the same.
    void modeSwitchKeepsFactorsAndClocksTogether()
    {
        QFETCH(int, kind);
        QFETCH(bool, fromFlexible);
        QFETCH(QString, start);
        QFETCH(bool, kept);
        Page p(kind);
        CustomComboBox1 *mode = p.Combo("pllmode_ComboBox");
        mode->setCurrentIndex(fromFlexible ? 1 : 0);
        QVERIFY(p.Radio("sclkselectpll_RadioButton")->isChecked());
        const double limit = p.Model().GetMaxSclk();
        if (start == "over") {
            if (fromFlexible) {
                // At the limit, then half the post-divider: twice the limit on the same VCO.
                p.Enter("sclk_LineEdit", QString::number(limit));
                CustomComboBox1 *fr = p.Combo("pllfr_ComboBox");
                QVERIFY(fr->currentIndex() > 0);
                fr->setCurrentIndex(fr->currentIndex() - 1);
            } else {
                CustomComboBox1 *mult = p.Combo("pllmult_ComboBox");
                mult->setCurrentIndex(mult->count() - 1);
            }
            QVERIFY(p.Model().sclk > limit);
        } else {
            p.Enter("sclk_LineEdit", start);
        }
        const QString before = p.Text("sclk_LineEdit");
        QCOMPARE(before, Mhz3(p.Model().sclk));
        p.messages.messages.clear();
        mode->setCurrentIndex(fromFlexible ? 0 : 1);

        const double in = p.Model().GetPllInputClock();
        const double pll = PllFromWidgets(p, in);
        QCOMPARE(p.Text("pllclk_Label"), Mhz3(pll) + "MHz");
        QCOMPARE(p.Text("sclk_LineEdit"), Mhz3(pll));
        QVERIFY2(pll <= limit, qPrintable(Mhz3(pll)));
        if (!fromFlexible) {
            const int ms = p.Text("pllms_LineEdit").mid(1).toInt();
            const int ns = p.Text("pllns_LineEdit").mid(1).toInt();
            QVERIFY2(in / ms >= 2 && in / ms <= 16, qPrintable(p.Text("pllms_LineEdit")));
            QVERIFY2(in * ns / ms >= 500 && in * ns / ms <= 1000, qPrintable(p.Text("pllns_LineEdit")));
        }
        const QString after = p.Text("sclk_LineEdit");
        QCOMPARE(after == before, kept);
        if (kept) {
            QCOMPARE(p.messages.texts(), QStringList());
        } else {
            QCOMPARE(p.messages.messages.size(), 1);
            QVERIFY(p.messages.messages.first().kind != MessageService::Kind::Question);
            const QString said = p.messages.texts().first();
            QVERIFY2(said.contains(after + " MHz") && said.contains(QString::number(before.toDouble()) + " MHz"),
                     qPrintable(said));
        }

        QTemporaryDir dir;
        const QString saved = p.Saved();
        const int open = saved.indexOf("<ClockConfiguration>") + int(strlen("<ClockConfiguration>"));
        Page q(kind);
        q.page->LoadClockConfig(ClockFile(dir, saved.mid(open, saved.lastIndexOf("</ClockConfiguration>") - open)));
        QCOMPARE(Shown(q), Shown(p));
        p.messages.messages.clear();
        QVERIFY2(p.page->CheckClockConfig(), qPrintable(p.messages.texts().join(" | ")));
        QVERIFY2(q.page->CheckClockConfig(), qPrintable(q.messages.texts().join(" | ")));
        QCOMPARE(Shown(q), Shown(p));
        // The clock code the generators write holds the factors the page shows.
        const QString folder = FamilyFolderName(SeriesOf(kind));
        QFile file(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/srcode/" + folder + "/" + folder.toLower()
                   + "_fb_config.c");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QString code = QString::fromLatin1(file.readAll());
        QString reopened = code;
        QVERIFY(p.Model().GenerateClockConfig(code));
        QVERIFY(q.Model().GenerateClockConfig(reopened));
        QCOMPARE(reopened, code);
        const QString factors = fromFlexible ? QString("crm_pll_config(%1, %2)").arg(p.Model().GetPllSource(),
                                                                                     p.Model().GetPllMult())
                                             : QString("crm_pll_config2(%1, %2, %3, %4)")
                                                   .arg(p.Model().GetPllSource(), p.Model().GetPllNs(),
                                                        p.Model().GetPllMs(), p.Model().GetPllFr());
        QVERIFY2(code.contains(factors), qPrintable(factors + "\n" + code));
    }

    // ---- C620 ----

    void c620FreshPage()
    {
        Page p(CHIP_C620);
        QSignalSpy changed(p.page.get(), SIGNAL(SendClockChangedSignal()));
        QCOMPARE(p.page->ChipKind(), int(CHIP_C620));
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 24"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("96.000"));
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        for (const char *combo : {"apb1div_ComboBox", "apb2div_ComboBox"})
            QCOMPARE(p.Combo(combo)->currentText(), QString("  /1"));
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            QCOMPARE(p.Text(box), QString("96.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        QVERIFY(p.Radio("usbclkhick_RadioButton")->isChecked());
        QCOMPARE(p.Model().usbClock, 48.0);
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*96"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /2"));
        QVERIFY(p.errors.isEmpty());
        // Made alone, the page tells nothing at its first tick.
        QMetaObject::invokeMethod(p.page.get(), "HandleTimeout");
        QCOMPARE(changed.count(), 0);
        // The check recomputes the tree from the selections: the pages hear of it at the next tick.
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(p.page->IsClockChangedPending());
        p.page->FlushPendingSignals();

        // A USB source change and a clock change in one interval: the clock first.
        QStringList order;
        auto *page = p.page.get();
        QObject::connect(static_cast<VN48C620PLL *>(page), &VN48C620PLL::SendClockChangedSignal,
                         [&order] { order << "clock"; });
        QObject::connect(static_cast<VN48C620PLL *>(page), &VN48C620PLL::SendUSBClockSourceChangeSignal,
                         [&order] { order << "usb"; });
        p.page->SetUSBEnable(true);
        p.Radio("usbclkpll_RadioButton")->setChecked(true);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QMetaObject::invokeMethod(page, "HandleTimeout");
        QCOMPARE(order, (QStringList{"clock", "usb"}));
    }

    void c620Check_data()
    {
        QTest::addColumn<bool>("flexible");
        QTest::addColumn<bool>("hextPins");
        QTest::addColumn<QString>("hext");
        QTest::addColumn<QString>("ms");
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("sclk");
        QTest::addColumn<QString>("said"); // empty: passes
        QTest::newRow("sclk 96") << false << false << "8" << "/1" << "*96" << "96" << "";
        QTest::newRow("sclk 96.5") << false << false << "8" << "/1" << "*96" << "96.5" << "sclk input error!";
        QTest::newRow("ms 1") << true << false << "8" << "1" << "*96" << "96" << "";
        QTest::newRow("ms /1") << true << false << "8" << "/1" << "*96" << "96" << "";
        QTest::newRow("ms 0") << true << false << "8" << "0" << "*96" << "96" << "pll_ms input error!";
        QTest::newRow("ms 16") << true << false << "8" << "/16" << "*96" << "96" << "pll_ms input error!";
        QTest::newRow("ns 31") << true << false << "8" << "/1" << "31" << "96" << "";
        QTest::newRow("ns 500") << true << false << "8" << "/1" << "*500" << "96" << "";
        QTest::newRow("ns 30") << true << false << "8" << "/1" << "*30" << "96" << "pll_ns input error!";
        QTest::newRow("ns 501") << true << false << "8" << "/1" << "501" << "96" << "pll_ns input error!";
        QTest::newRow("factors before sclk") << true << false << "8" << "/16" << "*96" << "200"
                                             << "pll_ms input error!";
        QTest::newRow("hext 30 and a bad ms") << true << true << "30" << "/16" << "*96" << "96"
                                              << "hext input error!";
    }
    void c620Check()
    {
        QFETCH(bool, flexible);
        QFETCH(bool, hextPins);
        QFETCH(QString, hext);
        QFETCH(QString, ms);
        QFETCH(QString, ns);
        QFETCH(QString, sclk);
        QFETCH(QString, said);
        Page p(CHIP_C620);
        if (flexible)
            p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        p.page->SetHextEnable(hextPins);
        p.messages.messages.clear();
        p.Edit("hext_LineEdit")->setText(hext);
        p.Edit("pllms_LineEdit")->setText(ms);
        p.Edit("pllns_LineEdit")->setText(ns);
        p.Edit("sclk_LineEdit")->setText(sclk);
        const QString saved = p.Saved();
        p.page->FlushPendingSignals();
        QCOMPARE(p.page->CheckClockConfig(), said.isEmpty());
        QCOMPARE(p.Said(), said.isEmpty() ? QStringList() : QStringList{said});
        // A refused text recomputes nothing; a passed check recomputes and tells the pages.
        QCOMPARE(p.page->IsClockChangedPending(), said.isEmpty());
        if (!said.isEmpty())
            QCOMPARE(p.Saved(), saved);
    }

    void c620Editing()
    {
        Page p(CHIP_C620);
        // Flexible with a typed 100 MHz: refused, the block in its flexible places, its factors
        // sought for the 96 MHz the tree runs at (the start factors give 48 MHz off the VCO's range).
        p.Edit("sclk_LineEdit")->setText("100");
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        QCOMPARE(p.Said(), QStringList{"sclk input error!"});
        QCOMPARE(Place(p.page->Widget("pllms_LineEdit")), QPointF(450, 350));
        QCOMPARE(Place(p.page->Widget("pllmode_ComboBox")), QPointF(375, 350));
        QCOMPARE(p.Model().pllMode, 1);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*192"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(p.Model().sclk, 96.0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("96.000"));
        QVERIFY(!p.LastError());

        // Cancel on the pll_ms question keeps pllMs and the typed text, recomputes nothing and
        // marks the page in error; the check before generation asks again and refuses on Cancel.
        p.messages.messages.clear();
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "20");
        p.Radio("pllrcshext_RadioButton")->click();
        p.Edit("sclk_LineEdit")->setText("96");
        const int ms = p.Model().pllMs;
        p.messages.messages.clear();
        p.errors.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllms_LineEdit", "/1");
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(p.messages.messages.first().kind, MessageService::Kind::Question);
        QCOMPARE(p.Model().pllMs, ms);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QVERIFY(p.LastError());
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Said(), QStringList{"pll_ms input error, is it adjusted automatically?"});
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));

        // HICK for USB: exactly 48 MHz whatever the PLL gives.
        Page q(CHIP_C620);
        q.page->SetUSBEnable(true);
        q.Radio("usbclkpll_RadioButton")->setChecked(true);
        QVERIFY(q.Combo("usbdiv_ComboBox")->isEnabled());
        q.Combo("usbdiv_ComboBox")->setCurrentIndex(3); // /2.5
        QVERIFY(q.Model().usbClock != 48.0);
        q.Radio("usbclkhick_RadioButton")->setChecked(true);
        QCOMPARE(q.Model().usbClock, 48.0);
        QVERIFY(!q.Combo("usbdiv_ComboBox")->isEnabled());
        QCOMPARE(q.Text("usbclk_Label"), QString("48.000 MHz"));

        // A typed clock that rounds to the model's shows the accepted look.
        q.Radio("sclkselectpll_RadioButton")->setChecked(true);
        q.Enter("sclk_LineEdit", "48");
        QCOMPARE(q.Model().sclk, 48.0);
        q.Edit("sclk_LineEdit")->setText("48.0004");
        QVERIFY(q.Edit("sclk_LineEdit")->styleSheet().contains("rgb(152, 251, 152)"));
        q.Edit("sclk_LineEdit")->setText("48.01");
        QVERIFY(q.Edit("sclk_LineEdit")->styleSheet().contains("rgb(255, 255, 225)"));
    }

    void c620Display()
    {
        Page p(CHIP_C620);
        // HICK/6 on the clock output.
        p.page->SetClockOutPin(9);
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        p.Clkout(3);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(8.000 MHz)"));
        p.Radio("hicktosclkdirect_RadioButton")->setChecked(true);
        QCOMPARE(p.Text("clkoutvalue_Label_3"), QString("(48.000 MHz)"));
        // PLL unused: its output beyond the limit is no error.
        p.Clkout(5);
        p.Model().pllClock = 150.0;
        p.page->UpdateClockDisplay();
        QVERIFY(!p.page->Widget("pllclk_Label")->isEnabled());
        QVERIFY(!p.LastError());
        // A USB clock left from an earlier setting counts only while USB is configured.
        p.page->SetUSBEnable(true);
        p.Radio("usbclkpll_RadioButton")->setChecked(true);
        p.page->SetUSBEnable(false);
        p.Model().usbClock = 72.0;
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        QVERIFY(!p.LastError());
        QVERIFY(p.page->CheckClockConfig());
        // RTC on HEXT with a HEXT text out of range: refused, and the box and the RTC show the HEXT in use.
        p.page->SetHextEnable(true);
        p.Edit("hext_LineEdit")->setText("30");
        p.messages.messages.clear();
        p.Radio("rtcselhext_RadioButton")->click();
        QVERIFY(p.Said().contains("hext input error!"));
        QCOMPARE(p.Text("hext_LineEdit"), QString::number(p.Model().hext));
        QCOMPARE(p.Text("toertc_LineEdit"), QString("0"));
    }

    void c620Pins()
    {
        // HEXT gone under sclk from HEXT: to the PLL while the output takes pll/4, else to HICK.
        for (const int option : {9, 5}) {
            Page p(CHIP_C620);
            p.page->SetHextEnable(true);
            p.page->SetClockOutPin(9);
            p.Clkout(option);
            p.Radio("sclkselecthext_RadioButton")->setChecked(true);
            p.page->SetHextEnable(false);
            QVERIFY(p.Radio(option == 9 ? "sclkselectpll_RadioButton" : "sclkselecthick_RadioButton")->isChecked());
        }
        // Lost sources: the ADC's and a crystal's to "no clk", the USB's to sclk.
        Page p(CHIP_C620);
        p.page->SetClockOutPin(9);
        p.page->SetADC1Enable(true);
        p.Clkout(7);
        p.page->SetADC1Enable(false);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        p.page->SetLextEnable(true);
        p.Clkout(2);
        p.page->SetLextEnable(false);
        QVERIFY(p.Radio("clkout_RadioButton_0")->isChecked());
        p.page->SetUSBEnable(true);
        p.Clkout(6);
        p.page->SetUSBEnable(false);
        QVERIFY(p.Radio("clkout_RadioButton_5")->isChecked());
        // No pin: the output block greys and empties, the choice stays.
        p.Clkout(9);
        QVERIFY(!p.Text("clkoutfreq_Label").isEmpty());
        p.page->SetClockOutPin(0);
        QCOMPARE(p.Text("clkoutfreq_Label"), QString());
        QVERIFY(!p.Radio("clkout_RadioButton_9")->isEnabled());
        QVERIFY(p.Radio("clkout_RadioButton_9")->isChecked());
        QCOMPARE(p.Model().clkoutSelect, 9);

        // USB on with a bad HEXT feeding the PLL, whichever source USB takes: refused, no USB
        // source news.
        for (const char *usbSource : {"usbclkpll_RadioButton", "usbclkhick_RadioButton"}) {
            Page q(CHIP_C620);
            q.page->SetHextEnable(true);
            q.Radio("pllrcshext_RadioButton")->click();
            q.Radio("sclkselecthick_RadioButton")->setChecked(true);
            q.Radio(usbSource)->setChecked(true);
            q.page->FlushPendingSignals();
            q.Edit("hext_LineEdit")->setText("30");
            q.messages.messages.clear();
            q.page->SetUSBEnable(true);
            QCOMPARE(q.Said(), QStringList{"hext input error!"});
            QVERIFY2(!q.page->IsUsbSourceChangedPending(), usbSource);
        }
    }

    void c620PeripheralClocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mhz");
        QTest::newRow("USART4 on APB1") << "USART4" << 96.0;
        QTest::newRow("TMR13 on the APB1 timers") << "TMR13" << 96.0;
        QTest::newRow("TMR16 on the APB2 timers") << "TMR16" << 96.0;
        QTest::newRow("I2S3 on the system clock") << "I2S3" << 96.0;
        QTest::newRow("names are exact") << "usart4" << 0.0;
        QTest::newRow("SysTick") << "SysTick" << 12.0;
    }
    void c620PeripheralClocks()
    {
        QFETCH(QString, name);
        QFETCH(double, mhz);
        Page p(CHIP_C620);
        QCOMPARE(p.page->GetIPClock(name), mhz);
        if (name == "TMR13") {
            p.Combo("apb1div_ComboBox")->setCurrentIndex(1);
            QCOMPARE(p.page->GetIPClock(name), p.Model().apb1TmrClock);
            QCOMPARE(p.Model().apb1TmrClock, 96.0);
        }
    }

    // The twenty keys; bad values load as the lists say, the others as saved.
    void c620File()
    {
        QTemporaryDir dir;
        Page p(CHIP_C620);
        const QString fresh = p.Saved();
        QCOMPARE(fresh.count(QRegExp("<[a-z0-9]+>")), 20);
        for (const char *key : {"<pllmult>24<", "<pllns>96<", "<pllfr>8<", "<usbdiv>2.0<", "<hicktousb>1<",
                                "<apb1div>1<", "<apb2div>1<", "<systicsel>8<"})
            QVERIFY2(fresh.contains(key), qPrintable(fresh));
        QVERIFY(fresh.indexOf("<usbdiv>") < fresh.indexOf("<hicktousb>"));
        QVERIFY(fresh.indexOf("<hicktousb>") < fresh.indexOf("<hicktosclk>"));

        Page q(CHIP_C620);
        q.page->LoadClockConfig(ClockFile(dir, "<pllfr>3</pllfr><clkout>11</clkout><pllmode>1</pllmode>"
                                               "<pllrcs>1</pllrcs><pllms>2</pllms><pllns>300</pllns><ahbdiv>4</ahbdiv>"
                                               "<hicktousb>0</hicktousb><usbdiv>2.5</usbdiv>"
                                               "<sclkselect>2</sclkselect><hicktosclk>1</hicktosclk>"));
        QCOMPARE(q.Combo("pllfr_ComboBox")->currentText(), QString("  /1"));
        QVERIFY(q.Radio("clkout_RadioButton_0")->isChecked());
        QCOMPARE(q.Text("pllms_LineEdit"), QString("/2"));
        QCOMPARE(q.Text("pllns_LineEdit"), QString("*300"));
        QCOMPARE(q.Combo("ahbdiv_ComboBox")->currentText(), QString("  /4"));
        QVERIFY(q.Radio("usbclkpll_RadioButton")->isChecked());
        QCOMPARE(q.Combo("usbdiv_ComboBox")->currentText(), QString("  /2.5"));
        QVERIFY(q.Radio("hicktosclkdirect_RadioButton")->isChecked());
        const QString saved = q.Saved();
        for (const char *key : {"<pllfr>1<", "<clkout>0<", "<pllms>2<", "<pllns>300<", "<usbdiv>2.5<", "<hicktousb>0<"})
            QVERIFY2(saved.contains(key), qPrintable(saved));
        // No hext element: no 8 MHz assumed; the box stays empty and the check refuses it.
        QCOMPARE(q.Text("hext_LineEdit"), QString());
        QCOMPARE(q.Model().hext, 0.0);
        q.page->SetHextEnable(true);
        q.messages.messages.clear();
        QVERIFY(!q.page->CheckClockConfig());
        QVERIFY(q.messages.texts().first().startsWith("hext input error!"));

        // A reset puts the start values back.
        q.page->ResetConfig();
        QCOMPARE(q.Saved(), fresh);
    }

    // The facade makes both pages and hands them the design's element.
    void facadeMakesThePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("sclk");
        QTest::newRow("RX574") << int(CHIP_RX574) << "VN48RX574" << 144.0;
        QTest::newRow("C620") << int(CHIP_C620) << "VN48C620" << 96.0;
    }
    void facadeMakesThePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, series);
        QFETCH(double, sclk);
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(kind);
        QVERIFY(kind == CHIP_RX574 ? qobject_cast<VN48RX574PLL *>(facade.Page()) != nullptr
                                   : qobject_cast<VN48C620PLL *>(facade.Page()) != nullptr);
        QCOMPARE(facade.GetSclk(), sclk);
        facade.LoadClockConfig(ClockFile(dir, "<pllmode>1</pllmode><pllrcs>1</pllrcs><pllms>1</pllms><pllns>150</pllns>"
                                              "<sclkselect>1</sclkselect><ahbdiv>2</ahbdiv><systicsel>1</systicsel>"),
                               series);
        QCOMPARE(facade.Page()->Model().pllMode, 1);
        QCOMPARE(facade.GetSystickDiv(), 1);
        QString xml;
        QXmlStreamWriter writer(&xml);
        QVERIFY(facade.SaveClockConfig(&writer));
        QVERIFY(xml.contains("<ahbdiv>2</ahbdiv>"));
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestPllModePages)
#include "tst_PllModePages.moc"
