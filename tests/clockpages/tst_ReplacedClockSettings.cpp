#include "ClockFiles.h"
#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C512PLL.h"
#include "clock/pages/VN48C574PLL.h"
#include "clock/pages/VN48C610PLL.h"
#include "clock/pages/VN48C611PLL.h"
#include "clock/pages/VN48C618PLL.h"
#include "clock/pages/VN48C620PLL.h"
#include "clock/pages/VN48C683PLL.h"
#include "clock/pages/VN48D240PLL.h"
#include "clock/pages/VN48PLLConfig.h"

#include <QRegExp>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

struct Page : PageProbe {
    explicit Page(VN48MCUPLL *(*make)()) : page(make()) {}
    RecordingMessageService messages;
    std::unique_ptr<VN48MCUPLL> page;
    VN48MCUPLL &Probed() override { return *page; }
    // The saved element's children, as a file holds them.
    QString Children()
    {
        QString saved = Saved();
        saved.remove(QRegExp("^.*<ClockConfiguration>"));
        saved.remove(QRegExp("</ClockConfiguration>.*$"));
        return saved;
    }
    QString Value(const QString &key)
    {
        QRegExp child("<" + key + ">([^<]*)<");
        return child.indexIn(Saved()) >= 0 ? child.cap(1) : QString("(none)");
    }
};

VN48MCUPLL *(*MakerOf(const QString &series))()
{
    if (series == "C512")
        return &MakePage<VN48C512PLL>;
    if (series == "C620")
        return &MakePage<VN48C620PLL>;
    if (series == "C610")
        return &MakePage<VN48C610PLL>;
    if (series == "C611")
        return &MakePage<VN48C611PLL>;
    if (series == "C618")
        return &MakePage<VN48C618PLL>;
    if (series == "C574")
        return &MakePage<VN48C574PLL>;
    if (series == "C683")
        return &MakePage<VN48C683PLL>;
    return &MakePage<VN48D240PLL>;
}

} // namespace


// A clock element that holds what the page cannot take opens with each replaced setting named,
// with the value that stands in its place; the element as then saved opens as it is.
class TestReplacedClockSettings : public QObject
{
    Q_OBJECT
private slots:
    void replacedSettingIsNamed_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("element"); // in place of the key's element as a new page saves it
        QTest::addColumn<QString>("text");    // the text named
        // Three kinds of PLL: factors with FP/FU outputs, a multiplier, factors with FR.
        const QList<QPair<QString, QString>> lists = {{"C512", "pllfu"}, {"C620", "pllmult"}, {"D240", "pllfr"}};
        for (const auto &series : lists) {
            const QString s = series.first;
            const auto row = [&](const char *kind, const QString &key, const QString &text, bool removed = false) {
                QTest::newRow(qPrintable(s + ": " + kind))
                    << s << key << (removed ? QString() : "<" + key + ">" + text + "</" + key + ">") << text;
            };
            row("selector out of range", "sclkselect", "7");
            row("divider out of range", "ahbdiv", "3");
            row("divider not a number", "apb2div", "two");
            row("list value out of range", series.second, "77");
            // The AHB divider's 64 given to an APB divider that has no such item.
            row("swapped setting", "apb1div", "64");
            row("removed setting", "hicktosclk", QString(), true);
        }
    }
    void replacedSettingIsNamed()
    {
        QFETCH(QString, series);
        QFETCH(QString, key);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QTemporaryDir dir;
        Page fresh(MakerOf(series));
        QString children = fresh.Children();
        const QRegExp written("<" + key + ">[^<]*</" + key + ">");
        QVERIFY2(children.contains(written), qPrintable(children));
        children.replace(written, element);
        Page p(MakerOf(series));
        p.page->LoadClockConfig(ClockFile(dir, children));
        const QList<VN48MCUPLL::LoadNote> notes = p.page->TakeLoadNotes();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().key, key);
        QCOMPARE(notes.first().text, text);
        QCOMPARE(notes.first().used, p.Value(key));
        QVERIFY(!notes.first().twice);
        QVERIFY(p.messages.messages.isEmpty());
        // Saved and opened again, the design holds what it showed: nothing more is replaced.
        const QString saved = p.Children();
        Page again(MakerOf(series));
        again.page->LoadClockConfig(ClockFile(dir, saved));
        QVERIFY(again.page->TakeLoadNotes().isEmpty());
        QCOMPARE(again.Children(), saved);
    }

    // A setting the element holds twice with two values: the first stands and both are named.
    void duplicatedSettingIsNamed_data()
    {
        QTest::addColumn<QString>("series");
        for (const char *series : {"C512", "C620", "D240"})
            QTest::newRow(series) << QString(series);
    }
    void duplicatedSettingIsNamed()
    {
        QFETCH(QString, series);
        QTemporaryDir dir;
        Page fresh(MakerOf(series));
        QString children = fresh.Children();
        QVERIFY(children.contains("<apb2div>1</apb2div>") || children.contains("<apb2div>2</apb2div>"));
        const QString first = fresh.Value("apb2div");
        const QString second = first == "1" ? "4" : "1";
        children.append("<apb2div>" + second + "</apb2div>");
        Page p(MakerOf(series));
        p.page->LoadClockConfig(ClockFile(dir, children));
        const QList<VN48MCUPLL::LoadNote> notes = p.page->TakeLoadNotes();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().key, QString("apb2div"));
        QVERIFY(notes.first().twice);
        QCOMPARE(notes.first().text, first);
        QCOMPARE(notes.first().also, second);
        QCOMPARE(notes.first().used, first);
        QCOMPARE(p.Value("apb2div"), first);
        // The same value twice changes nothing.
        children.chop(QString("<apb2div>" + second + "</apb2div>").size());
        children.append("<apb2div>" + first + "</apb2div>");
        p.page->LoadClockConfig(ClockFile(dir, children));
        QVERIFY(p.page->TakeLoadNotes().isEmpty());
    }

    // A state the file records but the pins and peripherals give: a value in the file that differs
    // is named with the one they give, whichever way it differs; saved and opened beside the same
    // pins, nothing more is said.
    void pinSuppliedSettingIsNamed_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("pinsOn"); // the pins give the state (else they give none)
        const QList<QPair<QString, QStringList>> keys = {
            {"C610", {"hextbypass", "lextbypass", "clkoutpinselect", "adcswitch"}},
            {"C611", {"hextbypass", "lextbypass", "clkoutpinselect", "adcswitch"}},
            {"C618", {"clkoutpinselect"}}};
        for (const auto &series : keys)
            for (const QString &key : series.second)
                for (const bool on : {true, false})
                    QTest::newRow(qPrintable(series.first + ": " + key + (on ? " given" : " not given")))
                        << series.first << key << on;
    }
    void pinSuppliedSettingIsNamed()
    {
        QFETCH(QString, series);
        QFETCH(QString, key);
        QFETCH(bool, pinsOn);
        QTemporaryDir dir;
        const auto givePins = [&](VN48MCUPLL &page) {
            if (!pinsOn)
                return;
            if (key == "hextbypass") {
                page.SetHextBypass(true);
                page.SetHextEnable(true);
            } else if (key == "lextbypass") {
                page.SetLextBypass(true);
                page.SetLextEnable(true);
            } else if (key == "clkoutpinselect") {
                page.SetClockOutPin(1);
            } else {
                page.SetADC1Enable(true);
            }
        };
        Page fresh(MakerOf(series));
        givePins(*fresh.page);
        const QString given = fresh.Value(key);
        QCOMPARE(given, pinsOn ? QString("1") : QString("0"));
        const QString other = pinsOn ? "0" : "1";
        QString children = fresh.Children();
        children.replace("<" + key + ">" + given + "</" + key + ">", "<" + key + ">" + other + "</" + key + ">");
        Page p(MakerOf(series));
        givePins(*p.page);
        p.page->LoadClockConfig(ClockFile(dir, children));
        const QList<VN48MCUPLL::LoadNote> notes = p.page->TakeLoadNotes();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().key, key);
        QCOMPARE(notes.first().text, other);
        QCOMPARE(notes.first().used, given);
        QVERIFY(notes.first().fromPins);
        QCOMPARE(p.Value(key), given);
        const QString saved = p.Children();
        Page again(MakerOf(series));
        givePins(*again.page);
        again.page->LoadClockConfig(ClockFile(dir, saved));
        QVERIFY(again.page->TakeLoadNotes().isEmpty());
        QCOMPARE(again.Children(), saved);
    }

    // An empty element reads every key as empty: each setting takes its fall-back, not the
    // page's first value, and the opening names what it used.
    void emptyElementTakesTheFallBacks_data() { duplicatedSettingIsNamed_data(); }
    void emptyElementTakesTheFallBacks()
    {
        QFETCH(QString, series);
        QTemporaryDir dir;
        Page p(MakerOf(series));
        const QString before = p.Saved();
        p.page->LoadClockConfig(ClockFile(dir, QString()));
        QVERIFY(p.Saved() != before);
        const QList<VN48MCUPLL::LoadNote> notes = p.page->TakeLoadNotes();
        QVERIFY(!notes.isEmpty());
        for (const VN48MCUPLL::LoadNote &note : notes)
            QVERIFY2(note.text.isEmpty(), qPrintable(note.key));
        // Saved and opened again, the design holds what it showed.
        const QString saved = p.Children();
        Page again(MakerOf(series));
        again.page->LoadClockConfig(ClockFile(dir, saved));
        QCOMPARE(again.Children(), saved);
    }

    // A HEXT that is no finite number stands in its box as the file holds it while the tree runs
    // on the page's own value: the opening names it once with that value, which a save writes.
    void unusableHextIsNamedOnOpening_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("hext");
        QTest::addColumn<QString>("used"); // empty: the text stands and nothing is said
        // A multiplier page, a factor page of a class of its own, a factor page that starts at 12 MHz.
        const struct {
            ChipKind kind;
            const char *series;
            const char *used;
        } pages[] = {{CHIP_C536E, "VN48C536E", "8.000000"},
                     {CHIP_C650, "VN48C650", "8.000000"},
                     {CHIP_C512, "VN48C512", "12.000000"}};
        for (const auto &page : pages) {
            for (const char *text : {"abc", "HICK", "NaN", "1e309", "-1e309", "12.000000"}) {
                const bool number = qstrcmp(text, "12.000000") == 0;
                QTest::newRow(qPrintable(QString(page.series) + ": " + text))
                    << int(page.kind) << page.series << text << (number ? QString() : QString(page.used));
            }
        }
    }
    void unusableHextIsNamedOnOpening()
    {
        QFETCH(int, kind);
        QFETCH(QString, series);
        QFETCH(QString, hext);
        QFETCH(QString, used);
        QTemporaryDir dir;
        RecordingMessageService messages;
        const auto saved = [](VN48PLLConfig &facade) {
            QString xml;
            QXmlStreamWriter writer(&xml);
            facade.SaveClockConfig(&writer);
            return xml;
        };
        const QRegExp hextElement("<hext>([^<]*)</hext>");
        VN48PLLConfig fresh;
        fresh.SetMCU(kind);
        QString children = saved(fresh);
        children.remove(QRegExp("^.*<ClockConfiguration>")).remove(QRegExp("</ClockConfiguration>.*$"));
        QVERIFY2(children.contains(hextElement), qPrintable(children));
        children.replace(hextElement, "<hext>" + hext + "</hext>");

        VN48PLLConfig facade;
        facade.SetMCU(kind);
        const QString file = ClockFile(dir, children);
        // Loaded twice, as the window opens a design.
        facade.LoadClockConfig(file, series);
        facade.LoadClockConfig(file, series);
        const QString written = saved(facade);
        QTest::qWait(1);
        const QStringList said = used.isEmpty() ? QStringList()
                                                : QStringList{"The clock configuration of the design file holds "
                                                              "settings that cannot be used:\nhext: \""
                                                              + hext + "\" is not a value it can take; " + used
                                                              + " is used instead."};
        QCOMPARE(messages.texts(), said);
        const QLineEdit *box = facade.Page()->W<QLineEdit>("hext_LineEdit");
        QCOMPARE(box->text(), hext.left(box->maxLength()));
        QVERIFY(std::isfinite(facade.GetHextClock()));
        QCOMPARE(facade.GetHextClock(), (used.isEmpty() ? hext : used).toDouble());
        QVERIFY(hextElement.indexIn(written) >= 0);
        QCOMPARE(hextElement.cap(1), used.isEmpty() ? hext : used);
    }

    // A typed text with blanks goes into its box as the file holds it, the model takes its
    // number: nothing is named, and the save writes the number, which opens as it was saved.
    void blankedTypedTextStandsAsRead_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("before"); // blanks around the number the page saves
        QTest::addColumn<QString>("after");
        for (const char *series : {"C574", "C683", "C512", "C620", "D240"}) {
            const auto row = [&](const char *key, const char *prefix, const char *before, const char *after) {
                QTest::newRow(qPrintable(QString(series) + ": " + key))
                    << series << key << QString(key) + "_LineEdit" << prefix << before << after;
            };
            row("hext", "", " ", " ");
            row("pllms", "/", "\t", "");
            row("pllns", "*", "", "  ");
        }
    }
    void blankedTypedTextStandsAsRead()
    {
        QFETCH(QString, series);
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, prefix);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        Page fresh(MakerOf(series));
        const QString children = fresh.Children();
        const QString value = fresh.Value(key);
        const QString text = before + QString::number(value.toDouble()) + after;
        QString blanked = children;
        blanked.replace("<" + key + ">" + value + "<", "<" + key + ">" + text + "<");
        QVERIFY2(blanked != children, qPrintable(children));

        Page p(MakerOf(series));
        p.page->LoadClockConfig(ClockFile(dir, blanked));
        QCOMPARE(p.Text(qPrintable(box)), prefix + text);
        QVERIFY(p.page->TakeLoadNotes().isEmpty());
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(p.Children(), children);
        Page again(MakerOf(series));
        again.page->LoadClockConfig(ClockFile(dir, p.Children()));
        QVERIFY(again.page->TakeLoadNotes().isEmpty());
        QCOMPARE(again.Children(), children);
    }

    // A design without the element (a file of nothing but its chip, or none) keeps the page as
    // it stands without a word.
    void missingElementSaysNothing_data() { duplicatedSettingIsNamed_data(); }
    void missingElementSaysNothing()
    {
        QFETCH(QString, series);
        QTemporaryDir dir;
        Page p(MakerOf(series));
        const QString before = p.Saved();
        const QString chipOnly = dir.filePath("chip.VFBP");
        QFile file(chipOnly);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<MCUInfo/>\n</Root>\n");
        file.close();
        p.page->LoadClockConfig(chipOnly);
        p.page->LoadClockConfig(dir.filePath("none.VFBP"));
        QVERIFY(p.page->TakeLoadNotes().isEmpty());
        QCOMPARE(p.Saved(), before);
    }
};

FORGE_TEST_CLASS(TestReplacedClockSettings)
#include "tst_ReplacedClockSettings.moc"
