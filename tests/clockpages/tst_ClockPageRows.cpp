#include "ClockFiles.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C652PLL.h"
#include "clock/pages/VN48C681PLL.h"
#include "clock/pages/VN48C697PLL.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

VN48MCUPLL *(*MakerOf(int kind))()
{
    return kind == CHIP_C652   ? &MakePage<VN48C652PLL>
           : kind == CHIP_C681 ? &MakePage<VN48C681PLL>
                               : &MakePage<VN48C697PLL>;
}

const char *NameOf(int kind)
{
    return kind == CHIP_C652 ? "C652" : kind == CHIP_C681 ? "C681" : "C697";
}

// A C652, C681 or C697 page with the message seam recorded.
struct Page : RecordedPage<VN48C652PLL, VN48C681PLL> {
    explicit Page(int kind) : RecordedPage(MakerOf(kind)), kind(kind) {}
    int kind;
    // The output with a system-clock source: the C652's second, the one of the others.
    void SetPin(int pin) { kind == CHIP_C652 ? page->SetClockOut2Pin(pin) : page->SetClockOutPin(pin); }
    const char *OutputLabel() const { return kind == CHIP_C652 ? "clkout2output_Label" : "clkoutfreq_Label"; }
    const char *PllLabel() const { return kind == CHIP_C652 ? "pllclk_Label" : "pllpclock_Label"; }
    // The divider after the VCO: fr on the C652, the P output's fp on the others.
    int PllPostDivider() { return kind == CHIP_C652 ? Model().pllFr : Model().pllFp; }
    // Every source of the output offered: both crystals, a converter and USB configured.
    void OfferEverySource(int pin)
    {
        Hext("12");
        page->SetLextEnable(true);
        page->SetADC1Enable(true);
        kind == CHIP_C681 ? page->SetUSBEnable(true) : page->SetUSBOTGFS1Enable(true);
        SetPin(pin);
    }
    // The saved element's children, as a design file holds them.
    QString Element()
    {
        const QString saved = Saved();
        const QString open = "<ClockConfiguration>";
        const int from = saved.indexOf(open) + open.size();
        return saved.mid(from, saved.indexOf("</ClockConfiguration>") - from);
    }
};

QString Mhz(double value)
{
    return QString::number(value, 'f', 3);
}

const char *const kNsQuestion = "pll_ns input error, is it adjusted automatically?";

} // namespace

// The M/N PLL pages of the C652, C681 and C697 side by side, one table per behaviour their shared
// engine gives each its own way: a PLL factor taken in a check that then refuses the other, a
// factor break left standing after a HEXT change, the I2SF5 box while I2SF5 is not configured, and
// the clock-output sources once the output loses its pin.
class TestClockPageRows : public QObject
{
    Q_OBJECT
private slots:
    // HICK / 6 (8 MHz) into the PLL. A pll_ms that holds on its own is typed and Entered while
    // pll_ns is refused in the same check: by the VCO question answered Cancel, or by its range.
    void msTakenThenNsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ms");
        QTest::addColumn<QString>("ns"); // the text in the ns box; empty: as the page starts
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("inError");
        for (int kind : {int(CHIP_C652), int(CHIP_C681), int(CHIP_C697)}) {
            // The C652 leaves the error as the last display left it.
            const bool inError = kind != CHIP_C652;
            const QString page = NameOf(kind);
            // /4: 2 MHz into the VCO, the edge of its input range; the VCO falls below 500 MHz.
            QTest::newRow(qPrintable(page + " ns question cancelled")) << kind << "/4" << QString() << kNsQuestion
                                                                     << inError;
            QTest::newRow(qPrintable(page + " ns out of its range")) << kind << "/2" << "*600"
                                                                    << "pll_ns input error!" << inError;
        }
    }
    void msTakenThenNsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, ms);
        QFETCH(QString, ns);
        QFETCH(QString, said);
        QFETCH(bool, inError);
        Page p(kind);
        const ClockTreeModel before = p.Model();
        const QString shownSclk = p.Text("sclk_LineEdit");
        if (!ns.isEmpty())
            p.Edit("pllns_LineEdit")->setText(ns);
        const QString nsText = p.Text("pllns_LineEdit");
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllms_LineEdit", ms);
        QCOMPARE(p.Said(), QStringList{said});
        // The pll_ms the check took is put back with the refused pll_ns: the model and the tree
        // keep the factors they ran on, the boxes what was typed.
        QVERIFY2(p.Model().pllMs == before.pllMs,
                 qPrintable(QString("pll_ms %1 taken before pll_ns was refused stands in the model (was %2)")
                                .arg(p.Model().pllMs)
                                .arg(before.pllMs)));
        QCOMPARE(p.Model().pllNs, before.pllNs);
        QCOMPARE(p.Model().sclk, before.sclk);
        QCOMPARE(p.Text("sclk_LineEdit"), shownSclk);
        QVERIFY2(p.Text("pllms_LineEdit") == ms,
                 qPrintable("the pll_ms box shows " + p.Text("pllms_LineEdit") + ", not the typed " + ms));
        QCOMPARE(p.Text("pllns_LineEdit"), nsText);
        QVERIFY2(p.LastError() == inError, inError ? "the refusal does not put the page in error"
                                                   : "the refusal puts the page in error");
    }

    // HEXT 8 MHz into the PLL with M 1 and N 64 (a VCO of 512 MHz); HEXT 7 then takes the VCO below
    // 500 MHz and the N question is answered Cancel. The factors stay; every page shows the clocks
    // the new HEXT gives with them, within every limit.
    void displaysWhileABreakStands_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inError");
        QTest::newRow("C652 error left as the display leaves it") << int(CHIP_C652) << false;
        QTest::newRow("C681 in error") << int(CHIP_C681) << true;
        QTest::newRow("C697 in error") << int(CHIP_C697) << true;
    }
    void displaysWhileABreakStands()
    {
        QFETCH(int, kind);
        QFETCH(bool, inError);
        Page p(kind);
        p.Hext("8");
        p.Radio("pllrcshext_RadioButton")->click();
        p.Edit("pllms_LineEdit")->setText("/1");
        p.Enter("pllns_LineEdit", "*64");
        QCOMPARE(p.Model().pllMs, 1);
        QCOMPARE(p.Model().pllNs, 64);
        QVERIFY2(!p.LastError(), "the page is in error before HEXT changes");
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join(" | ")));

        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("hext_LineEdit", "7");
        QCOMPARE(p.Said(), QStringList{kNsQuestion});
        QCOMPARE(p.Model().hext, 7.0);
        QCOMPARE(p.Model().pllMs, 1);
        QCOMPARE(p.Model().pllNs, 64);
        QCOMPARE(p.Text("pllms_LineEdit"), QString("/1"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*64"));
        const double sclk = 7.0 * 64 / p.PllPostDivider();
        QVERIFY2(qAbs(p.Model().sclk - sclk) < 1e-9,
                 qPrintable(QString("the tree runs at %1 MHz, not at the %2 MHz of HEXT 7 with the kept factors")
                                .arg(p.Model().sclk)
                                .arg(sclk)));
        QCOMPARE(p.Text("sclk_LineEdit"), Mhz(sclk));
        QCOMPARE(p.Text(p.PllLabel()), Mhz(sclk) + "MHz");
        QCOMPARE(p.Text("hext_LineEdit"), QString("7"));
        QVERIFY2(p.page->LimitBreaks().isEmpty(), "a clock is beyond its limit: the error would not be the break's");
        QVERIFY2(p.LastError() == inError, inError ? "the standing break does not put the page in error"
                                                   : "the standing break puts the page in error");
    }

    // I2SF5 not configured: the source chosen shows its clock in the grey box, which GetIPClock
    // answers, and a design saved so opens as it was saved. The PLL P source is the first radio,
    // checked from the start: a design holding it checks nothing new, and the box opens with the
    // "0" it is built with. The box keeps the clock it showed when chosen until I2SF5 is configured.
    void i2sf5BoxWhileOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("source"); // -1: the page has no I2SF5 selector
        QTest::addColumn<bool>("opensShowingIt");
        QTest::newRow("C652 has no I2SF5 box") << int(CHIP_C652) << -1 << false;
        QTest::newRow("C681 sclk") << int(CHIP_C681) << 1 << true;
        QTest::newRow("C681 PLL P opens at 0") << int(CHIP_C681) << 0 << false;
        QTest::newRow("C697 sclk") << int(CHIP_C697) << 1 << true;
        QTest::newRow("C697 PLL P opens at 0") << int(CHIP_C697) << 0 << false;
    }
    void i2sf5BoxWhileOff()
    {
        QFETCH(int, kind);
        QFETCH(int, source);
        QFETCH(bool, opensShowingIt);
        Page p(kind);
        if (source < 0) {
            QVERIFY(!p.page->Widget("i2sf5_LineEdit"));
            QVERIFY(!p.page->Widget("i2sf5clocksel_RadioButton_0"));
            QCOMPARE(p.page->GetIPClock("I2SF5"), 0.0);
            return;
        }
        // Chosen from the other source, so that the choice is a change whichever radio starts checked.
        p.I2sf5(1 - source);
        p.I2sf5(source);
        const double clock = source == 1 ? p.Model().sclk : p.Model().pllClock;
        QVERIFY(!p.Edit("i2sf5_LineEdit")->isEnabled());
        QVERIFY2(p.Text("i2sf5_LineEdit") == Mhz(clock),
                 qPrintable("the grey box shows \"" + p.Text("i2sf5_LineEdit") + "\", not the chosen " + Mhz(clock)));
        QCOMPARE(p.page->GetIPClock("I2SF5"), clock);

        QTemporaryDir dir;
        const QString saved = p.Saved();
        Page opened(kind);
        opened.page->LoadClockConfig(ClockFile(dir, p.Element()));
        QCOMPARE(opened.Saved(), saved);
        QCOMPARE(opened.Model().i2sf5ClockSelect, source);
        const QString shown = opensShowingIt ? Mhz(clock) : QString("0");
        QVERIFY2(opened.Text("i2sf5_LineEdit") == shown,
                 qPrintable("the design opens with \"" + opened.Text("i2sf5_LineEdit") + "\" in the box, not "
                            + shown));
        QCOMPARE(opened.page->GetIPClock("I2SF5"), shown.toDouble());

        // A new system clock: the tree moves, the grey box stays as chosen.
        p.Enter("sclk_LineEdit", "100");
        QCOMPARE(p.Model().sclk, 100.0);
        QCOMPARE(p.Text("i2sf5_LineEdit"), Mhz(clock));
        QCOMPARE(p.page->GetIPClock("I2SF5"), clock);
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join(" | ")));
        QVERIFY(opened.messages.messages.isEmpty());
    }

    // The output on a pin with every source offered, one source chosen, then the pin removed: the
    // output label empties and every source greys; the sources bound to a pin-out or peripheral flag
    // (the crystals, USB) lose their value, the others keep it. A design saved so opens so, and shows
    // again with its pin.
    void sourceLabelsWithoutPin_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        const struct {
            const char *source;
            const char *c652Radio;
            int c652Label;
            int code;
            bool flagBound;
        } sources[] = {
            {"sclk", "clkout2sclk_RadioButton", 0, 5, false}, {"pll", "clkout2pll_RadioButton", 2, 10, false},
            {"hick", "clkout2hick_RadioButton", 4, 3, false}, {"lick", "clkout2lick_RadioButton", 6, 1, false},
            {"hext", "clkout2hext_RadioButton", 1, 4, true},  {"lext", "clkout2lext_RadioButton", 7, 2, true},
            {"usb", "clkout2usb_RadioButton", 3, 0, true},
        };
        for (int kind : {int(CHIP_C652), int(CHIP_C681), int(CHIP_C697)}) {
            for (const auto &s : sources) {
                // The C681's USB source is code 6, the C697's USBFS 11.
                const bool kept = !s.flagBound;
                const int code = s.code ? s.code : kind == CHIP_C681 ? 6 : 11;
                const QString radio =
                    kind == CHIP_C652 ? QString(s.c652Radio) : QString("clkout_RadioButton_%1").arg(code);
                const QString value = kind == CHIP_C652 ? QString("clkout2value_Label_%1").arg(s.c652Label)
                                                        : QString("clkoutvalue_Label_%1").arg(code);
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(NameOf(kind), s.source, kept ? "kept" : "emptied")))
                    << kind << radio << value << kept;
            }
        }
    }
    void sourceLabelsWithoutPin()
    {
        QFETCH(int, kind);
        QFETCH(QString, radio);
        QFETCH(QString, value);
        QFETCH(bool, kept);
        const QByteArray radioName = radio.toLatin1();
        const QByteArray valueName = value.toLatin1();
        Page p(kind);
        p.OfferEverySource(1);
        p.Radio(radioName)->setChecked(true);
        const QString shown = p.Text(valueName);
        const QString output = p.Text(p.OutputLabel());
        QVERIFY2(!shown.isEmpty() && !output.isEmpty(), "the source on a pin shows no clock");
        QVERIFY(p.page->Widget(valueName)->isEnabled());

        p.SetPin(0);
        QVERIFY2(p.Radio(radioName)->isChecked(), "the source choice moved with the pin");
        QVERIFY(!p.Radio(radioName)->isEnabled());
        QVERIFY(!p.page->Widget(valueName)->isEnabled());
        QVERIFY2(p.Text(p.OutputLabel()).isEmpty(), qPrintable("the output label keeps " + p.Text(p.OutputLabel())));
        const QString left = kept ? shown : QString();
        QVERIFY2(p.Text(valueName) == left, qPrintable("the source label shows \"" + p.Text(valueName) + "\", not \""
                                                        + left + "\""));

        QTemporaryDir dir;
        const QString saved = p.Saved();
        Page q(kind);
        q.OfferEverySource(0);
        q.page->LoadClockConfig(ClockFile(dir, p.Element()));
        QCOMPARE(q.Saved(), saved);
        QVERIFY(q.Radio(radioName)->isChecked());
        QVERIFY(q.Text(q.OutputLabel()).isEmpty());
        q.SetPin(1);
        QCOMPARE(q.Text(valueName), shown);
        QCOMPARE(q.Text(q.OutputLabel()), output);
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join(" | ")));
        QVERIFY(q.messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestClockPageRows)
#include "tst_ClockPageRows.moc"
