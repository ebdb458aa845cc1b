// Every text of every drawing is whole and clear: the box its glyphs need lies within its place,
// the place within the part of the scene the view scrolls over (on the page) or the report
// copies (a page the report draws without showing it), and no text meets another text or a
// drawn mark. Checked at the largest values the parameter panels send, in English and Chinese,
// and over seeded random values (FORGE_PROPERTY_SEED replays a failure).
#include "DiagramInspect.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "chipdb/UiLanguage.h"
#include "diagrams/CAN_Configuration_Diagram.h"
#include "diagrams/I2C_Configuration_Diagram.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "diagrams/SPI_Configuration_Diagram.h"
#include "diagrams/TMR_Configuration_Diagram.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"
#include "pinview/PinGraphicsView.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace diagramtest;

namespace {
QString Rect(const QRectF &r)
{
    return QString("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// What does not fit, one line each; picture is what the view scrolls over or the report copies.
QStringList Misfits(const QGraphicsScene *scene, const QRectF &picture)
{
    // Containment and meeting are judged differently at the edges: QRectF::contains accepts a
    // shared edge, while intersects needs a real overlap. A text may therefore fill its place
    // exactly, or touch a neighbour's box, without being listed.
    QStringList misfits;
    const QList<ShownText> texts = ShownTexts(scene);
    const QList<Mark> marks = SolidMarks(scene);
    for (int i = 0; i < texts.size(); ++i) {
        const ShownText &text = texts[i];
        const QString name = "'" + text.text.left(40) + "' " + Rect(text.drawn);
        if (!text.place.contains(text.drawn))
            misfits << name + " needs more than its place " + Rect(text.place);
        if (!picture.contains(text.drawn))
            misfits << name + " reaches out of the picture " + Rect(picture);
        // Starting at i + 1 lists each pair of texts once, under the earlier one, and keeps a text
        // from being compared with itself.
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts[j].drawn.intersects(text.drawn))
                misfits << name + " meets '" + texts[j].text.left(40) + "' " + Rect(texts[j].drawn);
        }
        for (const Mark &mark : marks) {
            if (mark.area.intersects(text.drawn))
                misfits << name + " meets " + mark.item;
        }
    }
    return misfits;
}

using Feed = std::function<void(ConfigurationDiagram &)>;

// Holds a maker and a feed instead of a page, so building the list creates no widgets. Whoever
// calls make owns the page it returns. The name is a bare pointer, so it must point to a literal
// or a static array that outlives the list.
struct DiagramCase {
    const char *name;
    std::function<ConfigurationDiagram *()> make;
    Feed feed;   // the values, as the parameter panel sends them
};

// Wraps a feed for one page class so that all cases fit in one list. The static_cast checks
// nothing at run time: make in the same DiagramCase must build exactly this Page, or the call is
// undefined behaviour. Page has to be named at the call because a lambda gives the compiler no
// std::function type to deduce it from.
template <typename Page>
Feed Feeding(std::function<void(Page &)> feed)
{
    return [feed](ConfigurationDiagram &page) { feed(static_cast<Page &>(page)); };
}

// The largest values each page is sent: the fastest timer clock of the catalogue (288 MHz) with
// 16- and 32-bit counts, the longest CAN segments and rates, the slowest watchdog clocks with the
// largest counters and prescalers; every op-amp mode and SPI waveform.
QList<DiagramCase> LargestCases()
{
    QList<DiagramCase> cases;
    // The outer lambda captures by reference because it appends to cases at once. The inner one
    // copies its values, since it runs long after these parameters are gone.
    auto timer = [&](const char *name, double clk, uint div, uint pr, uint direction) {
        cases.append({name, [] { return new TMR_Configuration_Diagram(nullptr); },
                      Feeding<TMR_Configuration_Diagram>(
                          [=](TMR_Configuration_Diagram &p) { p.ReciveTMRParamValue(clk, div, pr, direction); })});
    };
    timer("timer at 288 MHz undivided", 288.0, 0, 0, 1);
    timer("timer at 192 MHz", 192.0, 0, 65535, 2);
    timer("timer at 288 MHz, 32-bit period", 288.0, 65535, 4294967295u, 3);
    timer("timer on an external clock", 0.0, 65535, 65535, 1);
    // The kind goes to both the constructor and the feed, so a page gets values of the kind it was
    // built for.
    auto can = [&](const char *name, CAN_TYPE kind, uint bs1, uint bs2, double sample, uint dataBs1, uint dataBs2,
                   double dataSample) {
        cases.append({name, [kind] { return new CAN_Configuration_Diagram(nullptr, kind); },
                      Feeding<CAN_Configuration_Diagram>([=](CAN_Configuration_Diagram &p) {
                          p.ReciveCanParamValue(bs1, bs2, sample, dataBs1, dataBs2, dataSample, kind);
                          p.ReciveCanBitRate(1142.86, 8888.89);
                      })});
    };
    // The sample points are not derived from the segments beside them. Segments 16 and 8 would
    // give 100 * 17 / 25 = 68, while 94.4 is 100 * 17 / 18, the result for 16 and 1. Each argument
    // is thus long in its own right, even where no single setting gives them all together.
    can("classic CAN", CAN_TYPE_CLASSIC, 16, 8, 94.4, 0, 0, 0.0);
    can("nominal CAN", CAN_TYPE_NOMINAL, 513, 128, 99.8, 0, 0, 0.0);
    can("CAN FD", CAN_TYPE_FD, 513, 128, 99.8, 257, 128, 99.6);
    cases.append({"I2C", [] { return new I2C_Configuration_Diagram(nullptr); },
                  Feeding<I2C_Configuration_Diagram>(
                      [](I2C_Configuration_Diagram &p) { p.ReciveI2CParamValue(65535, 65535, 65535, 1000); })});
    for (bool window : {false, true})
        cases.append({window ? "watchdog window" : "watchdog", [] { return new WDT_Configuration_Diagram(nullptr); },
                      Feeding<WDT_Configuration_Diagram>([window](WDT_Configuration_Diagram &p) {
                          // The numbers are the ends of the ranges the random test draws from: 30
                          // / 1000 = 0.03 for the clock, 4095 for the counter and 4 << 6 = 256 for
                          // the prescaler.
                          p.ReciveWDTParamValue(0.03, 4095, 4095, 256, window);
                      })});
    // The window is at its lowest and the counter at its highest, which sets them 0x7F - 0x40 = 63
    // apart. The prescaler is 4096 << 3 = 32768.
    cases.append({"window watchdog", [] { return new WWDT_Configuration_Diagram(nullptr); },
                  Feeding<WWDT_Configuration_Diagram>(
                      [](WWDT_Configuration_Diagram &p) { p.ReciveWWDTParamValue(0.25, 0x40, 0x7F, 32768); })});
    static const char *const modes[] = {"op-amp standalone", "op-amp follower",          "op-amp PGA",
                                        "op-amp PGA INM0",   "op-amp PGA INM0 bias", "op-amp PGA INM0 INM1 bias"};
    // Modes count from 1 and the names from 0, hence mode - 1. A new mode needs both a name and a
    // higher loop limit.
    for (uint mode = 1; mode <= 6; ++mode)
        cases.append({modes[mode - 1], [] { return new OP_Configuration_Diagram(nullptr); },
                      Feeding<OP_Configuration_Diagram>([mode](OP_Configuration_Diagram &p) { p.ReciveOPModeType(mode); })});
    static const char *const waveforms[] = {"SPI 0 0 MSB", "SPI 0 0 LSB", "SPI 0 1 MSB", "SPI 0 1 LSB",
                                            "SPI 1 0 MSB", "SPI 1 0 LSB", "SPI 1 1 MSB", "SPI 1 1 LSB"};
    // For n below 8 the three bits of n are the last three arguments, in the order the names list
    // them: n = 5 is binary 101, so 1, 0, 1, named "SPI 1 0 LSB". At n = 8 those bits are all 0
    // and the first argument becomes 1; the test on n also keeps the index inside waveforms.
    for (uint n = 0; n < 9; ++n)
        cases.append({n < 8 ? waveforms[n] : "SPI TI frame", [] { return new SPI_Configuration_Diagram(nullptr); },
                      Feeding<SPI_Configuration_Diagram>([n](SPI_Configuration_Diagram &p) {
                          p.ReciveSPIParamValue(n == 8 ? 1 : 0, (n >> 2) & 1, (n >> 1) & 1, n & 1);
                      })});
    return cases;
}
} // namespace

class TestDiagramTexts : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around every data row, and cleanup also after a failed one. The
    // language flag is shared by the whole process, so it is saved here and put back there, or
    // later tests would run in the last language used.
    void init() { languageBefore = UiLanguageFlag; }
    void cleanup()
    {
        // Install(-1) takes the translation out but leaves the flag alone, so the flag needs its
        // own call.
        Install(-1);
        SetUiLanguageFlag(languageBefore);
    }

    void textsFitTheirPlaces_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("shown");
        const QList<DiagramCase> cases = LargestCases();
        // The row carries an index, and the test calls LargestCases() again to look it up, so that
        // function must return the same cases in the same order each time. The 26 cases give 26 *
        // 2 * 2 = 104 rows.
        for (int i = 0; i < cases.size(); ++i) {
            for (int language : {0, 1}) {
                for (bool shown : {true, false})
                    QTest::newRow(qPrintable(QString("%1, %2, %3")
                                                 .arg(cases[i].name, language ? "Chinese" : "English",
                                                      shown ? "page" : "report")))
                        << i << language << shown;
            }
        }
    }
    void textsFitTheirPlaces()
    {
        QFETCH(int, which);
        QFETCH(int, language);
        QFETCH(bool, shown);
        // The language comes before the page, so that texts set while the page is being built are
        // already translated.
        Install(language);
        // Copied because the list is a temporary that is gone at the end of this statement.
        const DiagramCase diagram = LargestCases().at(which);
        // The unique_ptr deletes the page on the early returns of QVERIFY too.
        const std::unique_ptr<ConfigurationDiagram> page(diagram.make());
        if (shown) {
            // Smaller than any drawing, so that the view scrolls; the values come after a first
            // showing with the ones the page starts with.
            page->resize(240, 160);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            // Lets the events of the first showing finish, so the values reach a page already laid
            // out. The second call after the feed handles what the new values have queued, before
            // anything is measured.
            QCoreApplication::processEvents();
            diagram.feed(*page);
            QCoreApplication::processEvents();
        } else {
            diagram.feed(*page);   // as the report draws a page never shown: no layout pass
        }
        // What the view scrolls over, or the scene's rectangle, which the report's picture holds.
        const QRectF picture = shown ? page->View()->sceneRect() : page->Scene()->sceneRect();
        const QStringList misfits = Misfits(page->Scene(), picture);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
        // A scene without texts has no misfits and would pass the check above, so at least one
        // text is required.
        QVERIFY(!ShownTexts(page->Scene()).isEmpty());
    }

    // Values one after another on the same pages, as a design's changes send them: a label grows
    // and shrinks with its text, and its place follows at once.
    void randomValuesKeepEveryTextInItsPlace()
    {
        PropertyRun run(20260312, 300);
        for (int language : {0, 1}) {
            Install(language);
            // The pages are built after Install and live through all the cases of one language.
            // Each check therefore also sees whatever the earlier values left behind, such as a
            // label that was longer before.
            TMR_Configuration_Diagram timer(nullptr);
            CAN_Configuration_Diagram classic(nullptr, CAN_TYPE_CLASSIC);
            CAN_Configuration_Diagram nominal(nullptr, CAN_TYPE_NOMINAL);
            CAN_Configuration_Diagram fd(nullptr, CAN_TYPE_FD);
            I2C_Configuration_Diagram i2c(nullptr);
            WDT_Configuration_Diagram wdt(nullptr);
            WWDT_Configuration_Diagram wwdt(nullptr);
            OP_Configuration_Diagram op(nullptr);
            // The random kind is both the index here and the number cast to CAN_TYPE, so the order
            // must follow the values of that enumeration.
            CAN_Configuration_Diagram *cans[] = {&classic, &nominal, &fd};
            for (int n = 0; n < run.cases(); ++n) {
                // Every branch, default included, must set page, because it is used after the
                // switch without a null check.
                ConfigurationDiagram *page = nullptr;
                QString values;
                // Draws from 0 up to and including largest. The sum is done in int, so largest
                // must stay below the int maximum; the branches ask for 65535 at most.
                auto count = [&](uint largest) { return uint(run.below(int(largest) + 1)); };
                switch (run.below(6)) {
                case 0: {
                    // Either 0, as for the external clock, or a value from 0.001 to 288 in steps
                    // of 0.001.
                    const double clk = run.chance(10) ? 0.0 : (1 + run.below(288000)) / 1000.0;
                    const uint div = count(65535);
                    // Doubling and adding 1 takes an int draw into the upper half of the 32-bit
                    // range: the largest draw, 2147483646, gives 4294967293, which still fits a
                    // uint.
                    const uint pr = run.chance(30) ? uint(run.below(0x7FFFFFFF)) * 2 + 1 : count(65535);
                    const uint direction = count(3);
                    timer.ReciveTMRParamValue(clk, div, pr, direction);
                    page = &timer;
                    values = QString("timer %1 %2 %3 %4").arg(clk).arg(div).arg(pr).arg(direction);
                    break;
                }
                case 1: {
                    const int kind = run.below(3);
                    // The limits match LargestCases: 16 and 8 for classic CAN, 513 and 128 for the
                    // other two kinds.
                    const uint bs1 = 1 + count(kind ? 512 : 15);
                    const uint bs2 = 1 + count(kind ? 127 : 7);
                    const uint dataBs1 = 1 + count(256);
                    const uint dataBs2 = 1 + count(127);
                    // Here the sample point does follow from the segments, with one unit counted
                    // ahead of bs1: 13 and 2 give 100 * 14 / 16 = 87.5.
                    const double sample = 100.0 * (1 + bs1) / (1 + bs1 + bs2);
                    const double dataSample = 100.0 * (1 + dataBs1) / (1 + dataBs1 + dataBs2);
                    const double rate = (1 + run.below(888889)) / 100.0;
                    cans[kind]->ReciveCanParamValue(bs1, bs2, sample, dataBs1, dataBs2, dataSample, CAN_TYPE(kind));
                    cans[kind]->ReciveCanBitRate(rate, rate);
                    page = cans[kind];
                    values = QString("CAN %1: %2 %3 %4 %5 at %6").arg(kind).arg(bs1).arg(bs2).arg(dataBs1).arg(dataBs2)
                                 .arg(rate);
                    break;
                }
                case 2: {
                    const uint tr = count(65535), tf = count(65535), tSu = count(65535), fScl = 1 + count(999);
                    i2c.ReciveI2CParamValue(tr, tf, tSu, fScl);
                    page = &i2c;
                    values = QString("I2C %1 %2 %3 %4").arg(tr).arg(tf).arg(tSu).arg(fScl);
                    break;
                }
                case 3: {
                    const double clk = (30 + run.below(31)) / 1000.0;
                    const uint counter = count(4095);
                    // Drawn up to counter, so the window never exceeds it; a counter of 0 leaves
                    // only 0.
                    const uint window = count(counter);
                    const uint prescaler = 4u << count(6);
                    const bool windowed = run.chance(50);
                    wdt.ReciveWDTParamValue(clk, window, counter, prescaler, windowed);
                    page = &wdt;
                    values = QString("watchdog %1 %2 %3 %4 %5").arg(clk).arg(window).arg(counter).arg(prescaler)
                                 .arg(windowed);
                    break;
                }
                case 4: {
                    const double clk = (250 + run.below(143751)) / 1000.0;
                    const uint counter = 0x40 + count(0x3F);
                    // Keeps the window between 0x40 and the counter. With the counter at 0x40 the
                    // difference is 0 and the window is 0x40 as well.
                    const uint window = 0x40 + count(counter - 0x40);
                    const uint prescaler = 4096u << count(3);
                    wwdt.ReciveWWDTParamValue(clk, window, counter, prescaler);
                    page = &wwdt;
                    values = QString("window watchdog %1 %2 %3 %4").arg(clk).arg(window).arg(counter).arg(prescaler);
                    break;
                }
                default: {
                    // Runs from 0 to 7, so it also sends the numbers on either side of the six
                    // named modes.
                    const uint mode = count(7);
                    op.ReciveOPModeType(mode);
                    page = &op;
                    values = QString("op-amp mode %1").arg(mode);
                    break;
                }
                }
                // These pages are never shown and no events are processed after the values are
                // sent, so a label place that waited for a layout pass would be caught here.
                const QStringList misfits = Misfits(page->Scene(), page->Scene()->sceneRect());
                PROPERTY_CHECK(misfits.isEmpty(), run.where(n, values) + "\n" + misfits.join('\n'));
            }
        }
    }

private:
    // -1 removes the translation.
    void Install(int language)
    {
        // Only one translator may be installed at a time. Qt falls back to earlier ones for a text
        // the newest lacks, so a leftover could mix two languages.
        if (installed)
            QCoreApplication::removeTranslator(installed.get());
        installed.reset();
        if (language < 0)
            return;
        // The application does not take ownership of a translator, so the member keeps it alive
        // while it is in use.
        installed = std::make_unique<QTranslator>();
        QVERIFY(installed->load(language == 1 ? ":/image/tr_zh.qm" : ":/image/tr_en.qm"));
        QCoreApplication::installTranslator(installed.get());
        // Set together with the translator, so code that reads the flag and code that asks Qt for
        // a translation agree on the language.
        SetUiLanguageFlag(language);
    }

    // The starting value is replaced by init before any test reads it.
    int languageBefore = 1;
    std::unique_ptr<QTranslator> installed;
};

// The moc output is included below because the Q_OBJECT class is defined in a source file; without
// it the meta-object through which QTest finds the slots would be missing.
FORGE_TEST_CLASS(TestDiagramTexts)
#include "tst_DiagramTexts.moc"
