/*
 * Drives the C574 clock page through its widgets and compares what it then shows, stores in its
 * model, saves and reports as messages. Qt Test runs the private slots, and a slot ending in _data
 * supplies the rows that its namesake fetches by column name. The tests build their own Page, or a
 * facade in the last one, so no clock settings pass from one row to the next. Expected messages
 * are read from the recorder after the step that raises them, and an answer to a question has to
 * be queued before the step that asks it. Recorded messages pile up until a test clears them, so
 * the clear() calls decide which steps a later count covers.
 */
#include "ClockFiles.h"
#include "TestDoubles.h"
#include "PageProbe.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C574PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamWriter>

namespace {

// The page's widgets in reach without placing them on the drawing.
struct C574 : VN48C574PLL {
    using VN48MCUPLL::Part;
};

// The C574 page with the message seam recorded.
struct Page : PageProbe {
    // Declared before the page, so it is constructed first and destroyed last. Messages raised
    // while the page is being built or torn down still find it alive.
    RecordingMessageService messages;
    C574 page;
    // The spy needs a finished page, hence its place after it. Signals emitted inside the page's
    // constructor are therefore not recorded.
    QSignalSpy errors{&page, SIGNAL(SendClockHaveErrorSignal(bool))};

    VN48MCUPLL &Probed() override { return page; }
    // Reads only the most recent signal, so an error that has been cleared since does not count.
    // With no signal at all the answer is false, the same as for a page that reported no error.
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    // HEXT crystal configured, the PLL on undivided HEXT at `mhz`.
    void PllFromHext(const QString &mhz)
    {
        page.SetHextEnable(true);
        Enter("hext_LineEdit", mhz);
        // click() emits clicked() as a user's press does, while setChecked() would emit only
        // toggled().
        Radio("pllrcshext_RadioButton")->click();
    }
};

// The position is that of the graphics proxy, since the embedded widget does not hold its own
// place on the drawing. The proxy is used without a null check, so the widgets have to be placed
// before this is called.
QPointF Place(QWidget *widget)
{
    return ProxyHolding(widget)->pos();
}

// Stacking order on the drawing, with the same need for a placed widget. The mode's active widgets
// are expected at 1 and the parked ones at 0.
qreal Depth(QWidget *widget)
{
    return ProxyHolding(widget)->zValue();
}

} // namespace

// The C574 page: the factor-PLL base on the clock page engine, with the PLL block's two layouts,
// the prefixed factor inputs and their corrections, the mode's lower PLL bound, and the file.
class TestC574Page : public QObject
{
    Q_OBJECT
private slots:
    void freshPage()
    {
        Page p;
        QCOMPARE(p.page.ChipKind(), int(CHIP_C574));
        QCOMPARE(p.Combo("pllmode_ComboBox")->currentText(), QString("normal"));
        // List index and multiplier differ by two because the list starts at * 2: index 34 is *
        // 36. HICK / 12 gives 4 MHz, and 4 * 36 is the 144 MHz expected below.
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), 34);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentText(), QString("  * 36"));
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QVERIFY(p.Radio("sclkselectpll_RadioButton")->isChecked());
        QCOMPARE(p.Text("sclk_LineEdit"), QString("144.000"));
        // The model raises both APB dividers past the 75 MHz bus limit; no slot has run for it.
        for (const char *combo : {"apb1div_ComboBox", "apb2div_ComboBox"})
            QCOMPARE(p.Combo(combo)->currentText(), QString("  /2"));
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"})
            QCOMPARE(p.Text(box), QString("72.000"));
        // With the bus divider at /2 the timers run at twice the bus clock: 144 / 2 * 2 brings
        // them back to 144 MHz.
        QCOMPARE(p.Text("apb1tmrmult_LineEdit"), QString("* 2"));
        // 144 MHz over the default SysTick divider of 8.
        QCOMPARE(p.Text("systick_LineEdit"), QString("18.000"));
        QCOMPARE(p.Text("toertc_LineEdit"), QString("40"));
        // Index 5 is /64, where a plain run of powers of two from /1 would have /32. An index in
        // this list cannot be turned into a divider by shifting.
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->itemText(5), QString("  /64"));
        QCOMPARE(p.Combo("clockoutdiv_ComboBox")->itemText(5), QString("  /64"));
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*72"));
        QCOMPARE(p.Combo("pllfr_ComboBox")->currentText(), QString("  /4"));
        QCOMPARE(p.Combo("usbdiv_ComboBox")->currentText(), QString("  /3"));
        QCOMPARE(p.Combo("toadcdiv_ComboBox")->currentText(), QString(" /4"));
        // Building the page, including the model's own change of the APB dividers, must not count
        // as a user's change.
        QVERIFY(!p.page.IsClockChangedPending());
        QVERIFY(p.errors.isEmpty());
        // Run before the message list is inspected, so the next line also proves that a valid
        // configuration passes without a word.
        QVERIFY(p.page.CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        // The apb2 timer list opens above its button.
        p.Edit("sclk_LineEdit"); // places the widgets
        QCOMPARE(Place(p.page.Widget("toapb2tmr_List")), QPointF(1265, 601));
        p.page.W<QPushButton>("toapb2tmr_List_Button")->click();
        QVERIFY(p.page.Widget("toapb2tmr_List")->isVisible());
    }

    // Each mode shows its part of the PLL block; the rest waits below it. The arrangement holds
    // whether the widgets are on the drawing yet or still wait to be placed.
    void modeLayouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("placedFirst");
        // Four rows result, two modes times two placement states. addRow() formats its name like
        // printf, which keeps the row names distinct.
        for (bool placed : {false, true}) {
            QTest::addRow("normal, %s", placed ? "placed" : "waiting") << 0 << placed;
            QTest::addRow("flexible, %s", placed ? "placed" : "waiting") << 1 << placed;
        }
    }
    void modeLayouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, placedFirst);
        // The arrays are indexed by mode: element 0 is normal, element 1 is flexible.
        struct Row {
            const char *widget;
            QPointF at[2];
            qreal z[2];
            bool shown[2];
        };
        // Active widgets share the line at y 347, and the parked ones sit 40 or 50 lower, hidden
        // and at depth 0. In flexible mode the mode box moves 50 to the left.
        const Row rows[] = {
            {"pllmode_ComboBox", {{425, 347}, {375, 347}}, {1, 1}, {true, true}},
            {"pllmode_Label", {{430, 330}, {380, 327}}, {1, 1}, {true, true}},
            {"pllmult_ComboBox", {{562, 347}, {562, 397}}, {1, 0}, {true, false}},
            {"pllms_LineEdit", {{450, 397}, {450, 347}}, {0, 1}, {false, true}},
            {"pllns_LineEdit", {{520, 397}, {520, 347}}, {0, 1}, {false, true}},
            {"pllfr_ComboBox", {{590, 387}, {590, 347}}, {0, 1}, {false, true}},
        };
        Page p;
        C574 &page = p.page;
        if (placedFirst)
            page.PlaceWidgets();
        // There and back: every proxy returns to where the mode puts it.
        auto *combo = qobject_cast<CustomComboBox1 *>(page.Part("pllmode_ComboBox"));
        // A fresh page stands at index 0, and a combo box emits no change when set to the index it
        // already has. The normal rows therefore go 0, 1, 0, so that the normal layout is really
        // applied again.
        combo->setCurrentIndex(1 - mode);
        combo->setCurrentIndex(mode);
        // A mode switch must not place the widgets as a side effect. This is why the combo box was
        // fetched through Part(): the usual accessors place the widgets, and the waiting rows
        // would then test nothing different.
        QCOMPARE(page.WidgetsPlaced(), placedFirst);
        for (const Row &row : rows) {
            // PlaceOfWidget() and DepthOfWidget() have to answer in both states, from the proxy or
            // from what is stored for a widget still waiting.
            QCOMPARE(page.PlaceOfWidget(row.widget), row.at[mode]);
            QCOMPARE(page.DepthOfWidget(row.widget), row.z[mode]);
        }
        // For the waiting rows this is the first placement, and it must use the places left by the
        // last mode switch. From here on the proxies themselves can be compared.
        page.PlaceWidgets();
        for (const Row &row : rows) {
            QWidget *w = page.Widget(row.widget);
            QCOMPARE(Place(w), row.at[mode]);
            QCOMPARE(Depth(w), row.z[mode]);
            // isHidden() tells whether the widget itself is hidden. isVisible() would also depend
            // on its ancestors being shown.
            QCOMPARE(!w->isHidden(), row.shown[mode]);
        }
        QCOMPARE(!page.Widget("crmpll_LineEdit")->isHidden(), mode == 1);
        QCOMPARE(page.Model().pllMode, mode);
    }

    void registerWord()
    {
        Page p;
        // The defaults, shown while the PLL is in use.
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x80004812"));
        // Typed on HEXT 8: the factors hold the PLL input and VCO ranges, so none is corrected.
        p.PllFromHext("8");
        // Flexible mode is needed first, because only there are the factor boxes and the register
        // word on show.
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        // Both boxes are read when either is entered.
        p.Edit("pllns_LineEdit")->setText("*100");
        p.Enter("pllms_LineEdit", "/1");
        // 8 * 100 over the divider found for the first clock: beyond the limit, and said so.
        QVERIFY2(p.messages.messages.size() <= 1, qPrintable(p.messages.texts().join(" | ")));
        p.messages.messages.clear();
        p.Combo("pllfr_ComboBox")->setCurrentIndex(3);
        // The word can be read off its inputs: 100 is 0x64 in bits 8 and up, pll_ms 1 sits in bits
        // 4 and up, and the list index 3 of pll_fr is in the lowest bits. With 72 (0x48) and index
        // 2 the same layout gives 0x80004812.
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x80006413"));
        // The multiplier goes down before the divider does. Choosing /4 while it was still 100
        // would give 8 * 100 / 4 = 200 MHz, above the 150 MHz limit, and the message list has to
        // be empty at the end.
        p.Enter("pllns_LineEdit", "*72");
        p.Combo("pllfr_ComboBox")->setCurrentIndex(2);
        QCOMPARE(p.page.Model().pllNs, 72);
        QCOMPARE(p.page.Model().pllMs, 1);
        QCOMPARE(p.page.Model().pllFr, 4);
        QCOMPARE(p.Text("crmpll_Label"), QString("CRM_PLL: "));
        QCOMPARE(p.Text("crmpll_LineEdit"), QString("0x80004812"));
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join(" | ")));
        // The PLL unused: nothing to show.
        p.Radio("sclkselecthick_RadioButton")->setChecked(true);
        QVERIFY(!p.page.Widget("crmpll_Label")->isEnabled());
        QCOMPARE(p.Text("crmpll_Label"), QString());
        QCOMPARE(p.Text("crmpll_LineEdit"), QString());
        QCOMPARE(p.Text("pllclk_Label"), QString());
    }

    // pll_ms breaking the PLL input range is offered the model's correction.
    void factorCorrection_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("error");
        // 20 MHz / 1 is above the 16 MHz bound, while 20 / 2 = 10 MHz lies inside it, so 2 is the
        // correction the model offers.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "/2" << false;
        // Not adjusted: the typed factor stays, the tree keeps its factor and the page is in error.
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "" << true;
    }
    void factorCorrection()
    {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, error);
        Page p;
        p.PllFromHext("20");
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        // Taken after the switch to flexible mode and before typing, as the factor the tree must
        // still hold when the offer is declined.
        const int before = p.page.Model().pllMs;
        QVERIFY(p.messages.messages.isEmpty());
        // The question is answered from this queue while Enter() is still running, so the answer
        // has to be there beforehand.
        p.messages.answers.enqueue(QMessageBox::StandardButton(answer));
        p.Enter("pllms_LineEdit", "/1");
        QVERIFY(!p.messages.messages.isEmpty());
        const MessageService::Message &asked = p.messages.messages.first();
        QCOMPARE(asked.kind, MessageService::Kind::Question);
        QCOMPARE(asked.title, QString("Warning"));
        QCOMPARE(asked.text, QString("pll_ms input error, is it adjusted automatically?\n\nThe following condition "
                                     "must be met: \n2MHz <= pll_input / pll_ms <= 16MHz"));
        // After Cancel the box and the model differ on purpose: the box keeps the typed /1 and the
        // model its earlier factor. A value outside the allowed range is treated otherwise, see
        // factorInputs().
        QCOMPARE(p.Text("pllms_LineEdit"), shown.isEmpty() ? QString("/1") : shown);
        QCOMPARE(p.LastError(), error);
        QCOMPARE(p.page.Model().pllMs, shown.isEmpty() ? before : 2);
    }

    // Back to normal mode while the system clock box shows an output beyond the limit: the
    // multiplier is sought for it within the limit, said once with the clock it became, in the
    // interface language, the mode's name included.
    void modeSwitchWithRefusedClock_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("said");
        QTest::newRow("English") << QString() << "Warning"
                                 << "The system clock cannot stay 250 MHz, above its limit of 150 MHz: with the PLL in "
                                    "normal mode it is 140.000 MHz.";
        QTest::newRow("Chinese") << ":/image/tr_zh.qm" << "警告"
                                 << "系统时钟不能保持为超出其限制 150 MHz 的 250 MHz：PLL 处于常规（normal）模式时为 "
                                    "140.000 MHz。";
    }
    void modeSwitchWithRefusedClock()
    {
        QFETCH(QString, translation);
        QFETCH(QString, title);
        QFETCH(QString, said);
        Page p;
        p.PllFromHext("20");
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        p.messages.messages.clear();
        // Only the text is set here. The value takes effect when the other box is entered on the
        // next line, so the page sees the new pair together and not an intermediate one.
        p.Edit("pllns_LineEdit")->setText("*100");
        p.Enter("pllms_LineEdit", "/2");
        p.Combo("pllfr_ComboBox")->setCurrentIndex(2); // 20 / 2 * 100 / 4
        QCOMPARE(p.Text("sclk_LineEdit"), QString("250.000"));
        // The system clock went beyond its limit with the factors and stayed there: told once.
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.texts().first().contains("The system clock is"), qPrintable(p.messages.texts().first()));
        p.messages.messages.clear();
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation));
            // Installed just before the switch, so the message under test is the one text expected
            // in the other language. The earlier message has already been checked and cleared.
            QCoreApplication::installTranslator(&translator);
        }
        p.Combo("pllmode_ComboBox")->setCurrentIndex(0);
        // The message text was built during the switch, so removing the translator does not alter
        // it. It goes before the comparisons because a failing QCOMPARE returns from the function
        // at once. In the English row nothing was installed and the call just returns false.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.messages.first().title, title);
        const int multiplier = p.Combo("pllmult_ComboBox")->currentIndex() + 2;
        // On a 20 MHz input * 7 gives 140 MHz and * 8 gives 160 MHz, so 7 is the largest
        // multiplier within the 150 MHz limit.
        QCOMPARE(multiplier, 7);
        QCOMPARE(p.page.Model().pllClock, 20.0 * multiplier);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("140.000"));
        QCOMPARE(p.Text("pllclk_Label"), QString::number(20.0 * multiplier, 'f', 3) + "MHz");
    }

    void factorInputs_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        // The refused values lie one step outside the ranges: 16 and 0 for 1 to 15, 30 and 501 for
        // 31 to 500. The last two rows leave the refusal empty, which marks them as tests of the
        // prefix alone.
        QTest::newRow("ms above 15") << "pllms_LineEdit" << "/16" << "/16"
                                     << "pll_ms input error!\nAllowed: 1 to 15; typed: \"/16\".";
        QTest::newRow("ms 0") << "pllms_LineEdit" << "/0" << "/0" << "pll_ms input error!\nAllowed: 1 to 15; typed: \"/0\".";
        QTest::newRow("ns below 31") << "pllns_LineEdit" << "*30" << "*30"
                                     << "pll_ns input error!\nAllowed: 31 to 500; typed: \"*30\".";
        QTest::newRow("ns above 500") << "pllns_LineEdit" << "*501" << "*501"
                                      << "pll_ns input error!\nAllowed: 31 to 500; typed: \"*501\".";
        QTest::newRow("ms without its prefix") << "pllms_LineEdit" << "12" << "/12" << "";
        QTest::newRow("ns without its prefix") << "pllns_LineEdit" << "90" << "*90" << "";
    }
    void factorInputs()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        Page p;
        p.PllFromHext("20");
        p.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        // Taken before any typing, to show later that a refused factor leaves nothing behind in
        // the saved design.
        const QString saved = p.Saved();
        QLineEdit *box = p.Edit(qPrintable(edit));
        box->setText(typed);
        // The prefix is added as soon as the text changes, before Return. The range is not judged
        // yet, so "/16" still stands here.
        QCOMPARE(box->text(), shown);
        if (refusal.isEmpty())
            return;
        // Emitting the signal directly reaches the page's handler without a key event, so no
        // validator or focus can hold it back.
        emit box->returnPressed();
        QCOMPARE(p.messages.texts(), QStringList{refusal});
        QCOMPARE(p.messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(p.Saved(), saved);
        // Refused: the box shows again the factor the tree runs on.
        const ClockTreeModel &m = p.page.Model();
        QCOMPARE(box->text(), edit == "pllms_LineEdit" ? "/" + QString::number(m.pllMs) : "*" + QString::number(m.pllNs));
    }

    // A multiplier output below 16 MHz is refused; in flexible mode the bound does not hold.
    void pllLowerBound()
    {
        Page p;
        p.Combo("pllmult_ComboBox")->setCurrentIndex(1); // * 3 from HICK / 12
        // HICK / 12 is 4 MHz and index 1 means * 3, which gives 12 MHz against the bound of 16.
        QCOMPARE(p.Text("pllclk_Label"), QString("12.000MHz"));
        QCOMPARE(p.TextColor("pllclk_Label"), QColor(Qt::red));
        QVERIFY(p.LastError());
        QVERIFY(!p.page.CheckClockConfig());
        // Told when chosen, and again when the code is asked for, each time with the limit.
        QCOMPARE(p.messages.texts(), QStringList({"The PLL output is 12 MHz, below its limit of 16 MHz.",
                                                  "Clock configuration: a clock is beyond its limit, nothing is "
                                                  "generated.\nThe PLL output is 12 MHz, below its limit of 16 MHz."}));

        Page q;
        q.Combo("pllmode_ComboBox")->setCurrentIndex(1);
        ClockTreeModel &m = q.page.Model();
        // 4 MHz / 1 * 96 / 32 gives the same 12 MHz as above, so only the mode differs between the
        // two pages.
        m.pllMs = 1;
        m.pllNs = 96;
        m.pllFr = 32;
        // Writing the model's fields recalculates nothing. The tree has to be updated first and
        // the display second, or the label would show the old clock.
        m.UpdateClockTree();
        q.page.UpdateClockDisplay();
        QCOMPARE(q.Text("pllclk_Label"), QString("12.000MHz"));
        QCOMPARE(q.TextColor("pllclk_Label"), QColor(Qt::darkGreen));
        QVERIFY(!q.LastError());
    }

    void adcClock_data()
    {
        QTest::addColumn<bool>("adc");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("warned");
        QTest::newRow("ADC1 on") << true << QColor(Qt::red) << true;
        QTest::newRow("ADC1 off") << false << QColor(Qt::gray) << false;
    }
    void adcClock()
    {
        QFETCH(bool, adc);
        QFETCH(QColor, colour);
        QFETCH(bool, warned);
        Page p;
        p.page.SetADC1Enable(adc);
        p.Combo("toadcdiv_ComboBox")->setCurrentIndex(0); // " /2": 72 / 2
        // Chosen beyond the ADC's limit: told at once.
        QCOMPARE(p.messages.texts(), adc ? QStringList{"The ADC clock is 36 MHz, above its limit of 28 MHz."}
                                         : QStringList{});
        // Cleared so that the last comparison sees only what CheckClockConfig() says. The check
        // asks its own question, worded differently from the message given on choosing.
        p.messages.messages.clear();
        QCOMPARE(p.Text("adc_LineEdit"), QString(adc ? "36.000" : "0.000"));
        QCOMPARE(p.TextColor("adc_LineEdit"), colour);
        // Queued in both rows, but with ADC1 off nothing is asked and it stays unused. Where the
        // question does come, Cancel makes the check return false.
        p.messages.answers.enqueue(QMessageBox::Cancel);
        QCOMPARE(p.page.CheckClockConfig(), !warned);
        const QString warning = "The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please "
                                "confirm whether to continue?";
        QCOMPARE(p.messages.texts(), warned ? QStringList{warning} : QStringList{});
    }

    void usbClock_data()
    {
        QTest::addColumn<int>("divider");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        // The first column is the list index, not the divider: index 4 is /3 and 144 / 3 = 48 MHz,
        // index 3 is /2.5 and 144 / 2.5 = 57.6 MHz. Only 48 MHz is accepted.
        QTest::newRow("/3") << 4 << "48.000 MHz" << QColor(Qt::darkGreen);
        QTest::newRow("/2.5") << 3 << "57.600 MHz" << QColor(Qt::red);
    }
    void usbClock()
    {
        QFETCH(int, divider);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        Page p;
        p.page.SetUSBEnable(true);
        QVERIFY(p.Combo("usbdiv_ComboBox")->isEnabled());
        p.Combo("usbdiv_ComboBox")->setCurrentIndex(divider);
        QCOMPARE(p.Text("usbclk_Label"), shown);
        QCOMPARE(p.TextColor("usbclk_Label"), colour);
        p.messages.answers.enqueue(QMessageBox::Cancel);
        const bool right = colour == QColor(Qt::darkGreen);
        QCOMPARE(p.page.CheckClockConfig(), right);
        // Nothing was cleared since the page was made, so the count covers choosing the divider as
        // well as the check: one message in all for the wrong clock.
        QCOMPARE(p.messages.messages.size(), right ? 0 : 1);
    }

    void peripheralClocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("mhz");
        QTest::newRow("CMP1 on APB1") << "CMP1" << 72.0;
        QTest::newRow("TMR9 on the APB2 timers") << "TMR9" << 144.0;
        QTest::newRow("SDIO2 on AHB") << "SDIO2" << 144.0;
        QTest::newRow("I2S2 on the system clock") << "I2S2" << 144.0;
        // The results are in MHz, so the 40 kHz of LICK reads 0.04.
        QTest::newRow("WDT on LICK") << "WDT" << 0.04;
        QTest::newRow("SysTick") << "SysTick" << 18.0;
        // A peripheral this chip does not have yields 0 and no error, so a caller has to treat 0
        // as "no clock".
        QTest::newRow("no USART6 here") << "USART6" << 0.0;
    }
    void peripheralClocks()
    {
        QFETCH(QString, name);
        QFETCH(double, mhz);
        Page p;
        QCOMPARE(p.page.GetIPClock(name), mhz);
    }

    void freeRtosKeepsSystickUndivided()
    {
        Page p;
        p.page.SetFreeRTOSEnable(true);
        CustomComboBox1 *systick = p.Combo("systicdiv_ComboBox");
        QCOMPARE(systick->currentText(), QString("  /1"));
        auto *items = qobject_cast<QStandardItemModel *>(systick->model());
        QVERIFY(!items->item(1)->isEnabled());
        QCOMPARE(items->item(1)->toolTip(), QString("When FREERTOS is activated, this option is invalid."));
        // A reset would otherwise bring back the default divider of 8. The restriction has to
        // outlive it for as long as FreeRTOS is enabled.
        p.page.ResetConfig();
        QCOMPARE(systick->currentText(), QString("  /1"));
        QCOMPARE(p.page.Model().systickDiv, 1);
    }

    // HEXT going away moves the system clock off it: to the PLL while the clock output takes the
    // PLL, else to HICK.
    void hextLost_data()
    {
        QTest::addColumn<int>("clockOut");
        QTest::addColumn<QString>("source");
        QTest::newRow("clock output on pll/2") << 8 << "sclkselectpll_RadioButton";
        QTest::newRow("clock output on sclk") << 5 << "sclkselecthick_RadioButton";
        // A negative number means that no clock output is set up: the test then leaves both the
        // pin and its radio button alone.
        QTest::newRow("no clock output") << -1 << "sclkselecthick_RadioButton";
    }
    void hextLost()
    {
        QFETCH(int, clockOut);
        QFETCH(QString, source);
        Page p;
        p.PllFromHext("8");
        if (clockOut >= 0) {
            p.page.SetClockOutPin(9);
            p.Radio(qPrintable(QString("clkout_RadioButton_%1").arg(clockOut)))->setChecked(true);
        }
        p.Radio("sclkselecthext_RadioButton")->setChecked(true);
        QCOMPARE(p.page.Model().sclkSelect, 0);
        p.page.SetHextEnable(false);
        QVERIFY(p.Radio(qPrintable(source))->isChecked());
        // The PLL ran on HEXT too, so it has to move to HICK in all three rows, whichever source
        // the system clock ends up on.
        QVERIFY(p.Radio("pllrcshick_RadioButton")->isChecked());
        QCOMPARE(p.page.Model().pllSource, 1);
    }

    void saveAndReopen()
    {
        QTemporaryDir dir;
        Page p;
        // Only some of the keys are given. The page fills in the rest with its defaults, and
        // saving writes the full set.
        p.page.LoadClockConfig(ClockFile(dir, "<hext>12.000000</hext><pllrcs>0</pllrcs><pllmode>1</pllmode>"
                                              "<pllms>2</pllms><pllns>100</pllns><pllfr>8</pllfr>"
                                              "<sclkselect>1</sclkselect><ahbdiv>4</ahbdiv>"));
        const QString saved = p.Saved();
        for (const char *key : {"<pllmode>1<", "<pllms>2<", "<pllns>100<", "<pllfr>8<", "<ahbdiv>4<"})
            QVERIFY2(saved.contains(key), qPrintable(saved));
        // The pattern matches opening tags in lower case without attributes. Closing tags and the
        // enclosing ClockConfiguration element, with its capitals, are not counted.
        QCOMPARE(saved.count(QRegExp("<[a-z0-9]+>")), 19); // the nineteen keys
        Page q;
        // Cuts off everything up to the first '>' and the closing tag, because ClockFile() is
        // given just the child elements, as in the other tests.
        q.page.LoadClockConfig(ClockFile(dir, saved.mid(saved.indexOf('>') + 1).remove("</ClockConfiguration>")));
        QCOMPARE(q.Saved(), saved);
        QCOMPARE(q.Text("pllms_LineEdit"), QString("/2"));
        QCOMPARE(q.Text("pllns_LineEdit"), QString("*100"));
        QCOMPARE(q.Combo("pllfr_ComboBox")->currentText(), QString("  /8"));
        QCOMPARE(q.Combo("ahbdiv_ComboBox")->currentText(), QString("  /4"));
        // 12 MHz / 2 * 100 / 8 = 75 MHz.
        QCOMPARE(q.Text("pllclk_Label"), QString("75.000MHz"));
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(q.messages.messages.isEmpty());
    }

    // What a file's value out of the lists loads as; a bad factor is named once the design is open.
    void loadFallbacks_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("noted");
        // The replacement is a fixed value for each key, not the nearest allowed one: pllns
        // becomes 31 for 600 as well as for -5. The last column says whether the replacement must
        // be reported.
        QTest::newRow("pllfr 3") << "<pllfr>3</pllfr>" << "pllfr_ComboBox" << "  /1" << true;
        QTest::newRow("pllmode 7") << "<pllmode>7</pllmode>" << "pllmode_ComboBox" << "normal" << true;
        QTest::newRow("clkout 12") << "<clkout>12</clkout>" << "clkout" << "0" << true;
        QTest::newRow("pllms abc") << "<pllms>abc</pllms>" << "pllms_LineEdit" << "/1" << true;
        QTest::newRow("pllms 0") << "<pllms>0</pllms>" << "pllms_LineEdit" << "/1" << true;
        // The model's divider product stays small: a file's huge factor never reaches it.
        QTest::newRow("pllms 65536") << "<pllms>65536</pllms>" << "pllms_LineEdit" << "/1" << true;
        QTest::newRow("pllfr 65536") << "<pllfr>65536</pllfr>" << "pllfr_ComboBox" << "  /1" << true;
        QTest::newRow("pllns -5") << "<pllns>-5</pllns>" << "pllns_LineEdit" << "*31" << true;
        QTest::newRow("pllns 600") << "<pllns>600</pllns>" << "pllns_LineEdit" << "*31" << true;
        QTest::newRow("pllmult 1") << "<pllmult>1</pllmult>" << "pllmult_ComboBox" << "  * 2" << true;
        // A HEXT goes in as it stands: the check before generation refuses it.
        QTest::newRow("hext 30") << "<hext>30</hext>" << "hext_LineEdit" << "30" << false;
        // An empty element holds no HEXT: the box stays empty, not the first value's 8.
        QTest::newRow("empty element") << "" << "hext_LineEdit" << "" << false;
    }
    void loadFallbacks()
    {
        QFETCH(QString, children);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        QFETCH(bool, noted);
        QTemporaryDir dir;
        Page p;
        p.page.LoadClockConfig(ClockFile(dir, children));
        QString text;
        // "clkout" names no single widget, since the choice is spread over numbered radio buttons,
        // so this row reads the model.
        if (widget == "clkout")
            text = QString::number(p.page.Model().clkoutSelect);
        else if (auto *combo = p.Combo(qPrintable(widget)))
            text = combo->currentText();
        else
            text = p.Text(qPrintable(widget));
        QCOMPARE(text, shown);
        // Every value replaced is named, as on the other pages.
        QStringList keys;
        for (const VN48MCUPLL::LoadNote &note : p.page.TakeLoadNotes())
            keys << note.key;
        // Takes the key from the XML itself: "<pllfr>3</pllfr>" is cut at the first '>' to
        // "<pllfr", and mid(1) drops the bracket. The empty element yields an empty key, which no
        // note is expected to carry.
        const QString key = QString(children).section('>', 0, 0).mid(1);
        QCOMPARE(keys.contains(key), noted);
    }

    // The facade makes the page of kind 5 and hands it the design's element.
    void facadeMakesThePage()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        // The chip kind decides which page the facade creates, so it is set before Page() is asked
        // for.
        facade.SetMCU(CHIP_C574);
        auto *page = qobject_cast<VN48C574PLL *>(facade.Page());
        // The cast gives null for a page of another type. Stopping here keeps the later uses of
        // the pointer from dereferencing it.
        QVERIFY(page);
        QCOMPARE(facade.GetSclk(), 144.0);
        facade.LoadClockConfig(ClockFile(dir, "<pllmode>1</pllmode><ahbdiv>2</ahbdiv><systicsel>1</systicsel>"),
                               "VN48C574");
        QCOMPARE(page->Model().pllMode, 1);
        QCOMPARE(page->Model().ahbDiv, 2);
        // The value loaded under systicsel has to be reachable through the facade's own getter,
        // and it is saved below under the same key.
        QCOMPARE(facade.GetSystickDiv(), 1);
        QString xml;
        QXmlStreamWriter writer(&xml);
        QVERIFY(facade.SaveClockConfig(&writer));
        QVERIFY(xml.contains("<pllmode>1</pllmode>"));
        QVERIFY(xml.contains("<systicsel>1</systicsel>"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated meta-object code has to be
// included after it. Without that the slots could not be found and the class would not link.
FORGE_TEST_CLASS(TestC574Page)
#include "tst_C574Page.moc"
