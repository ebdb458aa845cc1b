// Edits on a new 100-pin design window, each repeated: a pin chosen by hand (a GPIO output, and a
// peripheral's signal on PA9), a peripheral mode toggled, an ADC input toggled (alone, and another
// while the first is on), a PLL multiplier changed, a switch between two peripheral pages and the
// code view opened (generated the first time, the same run shown again after; and after a pin
// change each time, so that each press generates). Before them, the first showing of each kind of
// page on the new design, once each: the clock page, the GPIO, NVIC and DMA pages, a peripheral page
// and the code view's first press. Per edit:
//   work         the edit's own call, until it returns (a pin choice headless is this figure)
//   first paint  from the edit to the window's first paint after it
//   settled      from the edit to the last paint after it (the loop then stays without paint for
//                400 ms)
//   frames       how many separate paints followed (paints closer than 5 ms are one), and how many
//                of them came more than 100 ms after the one before (a late repaint)
// The baseline is a bare Qt window with a check box and a combo box, toggled in turn with each edit
// and measured the same way; the ratio is the median of the pair ratios of first paint, with its
// spread. The platform is Qt's choice (QT_QPA_PLATFORM, DISPLAY); offscreen without a display.
// The first showings come straight after New: the first of them is a click queued the moment the
// window is first painted (the clock page's first tick and the work New leaves for idle time not
// waited for), the others follow it; or with --idle-first once that work is done. Their first paint
// is the page's own (a widget of the page painted, not the tab button before it).
// The first showings are of the clock, GPIO, NVIC and DMA pages, the first peripheral page of each
// kind of diagram (CAN, I2C, SPI, timer) the device has, and the code view's first press.
// With --first TITLE only the first showing whose title starts so, as the window's first click
// (bench/firstshow.sh runs each page so in turn, for medians).
//   bench_interaction [--runs N] [--only TITLE] [--idle-first] [--showings] [--first TITLE] [--device NAME]

#include "BenchTable.h"
#include "ShownWindow.h"

#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "chipdb/ChipDatabaseReader.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "design/DevicePinInfo.h"
#include "output/codeview/FormCodeView.h"
#include "pages/DesignPage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "services/AppPaths.h"
#include "widgets/CustomComboBox1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const char *const Device100 = "VN48C536EVGT7";

// What a first showing shows: a paint of a widget for which it is true is the page on the screen.
using Shows = std::function<bool(const QWidget *)>;

// The paints of one window from the moment it is made, in nanoseconds of the given clock.
class PaintTimes : public QObject
{
public:
    PaintTimes(QWidget *window, const QElapsedTimer &clock, const Shows &shows = {})
        : m_window(window), m_clock(clock), m_shows(shows)
    {
        qApp->installEventFilter(this);
    }
    ~PaintTimes() override { qApp->removeEventFilter(this); }
    QVector<qint64> times;
    QStringList painted;   // what each paint was of
    qint64 shownAt = -1;   // the first paint of what m_shows picks

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            times << m_clock.nsecsElapsed();
            if (shownAt < 0 && m_shows && m_shows(static_cast<QWidget *>(watched)))
                shownAt = times.last();
            painted << QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ')
                           + watched->objectName();
        }
        return false;
    }

private:
    QWidget *m_window;
    const QElapsedTimer &m_clock;
    Shows m_shows;
};

struct Outcome {
    double workMs = 0;
    double firstPaintMs = 0;
    double settledMs = 0;
    int frames = 0;
    int lateFrames = 0;
};

// The event loop after an edit, until the edit has run and it has been 400 ms without a paint (at
// most 5 s); the outcome from the paints. pageOwn: the first paint is that of what the edit shows
// (a paint of the window before it, as a tab button's new colour, is not the page on the screen).
Outcome Settle(const PaintTimes &paints, const QElapsedTimer &clock, bool pageOwn, const double &workMs)
{
    Outcome outcome;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const qint64 last = paints.times.isEmpty() ? 0 : paints.times.last();
        const qint64 now = clock.nsecsElapsed();
        if ((workMs >= 0 && now - last > 400'000'000) || now > 5'000'000'000LL)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    outcome.workMs = workMs;
    if (paints.times.isEmpty())
        return outcome;
    outcome.firstPaintMs = (pageOwn ? qMax<qint64>(paints.shownAt, 0) : paints.times.first()) / 1e6;
    outcome.settledMs = paints.times.last() / 1e6;
    qint64 frameStart = -1, previous = -1;
    for (qint64 t : qAsConst(paints.times)) {
        if (previous >= 0 && t - previous < 5'000'000) {
            previous = t;
            continue;
        }
        ++outcome.frames;
        if (frameStart >= 0 && t - previous > 100'000'000) {
            ++outcome.lateFrames;
            if (qEnvironmentVariableIsSet("FORGE_BENCH_LATE"))
                std::fprintf(stderr, "late paint after %.1f ms: %s\n", t / 1e6,
                             qPrintable(paints.painted.at(paints.times.indexOf(t))));
        }
        frameStart = t;
        previous = t;
    }
    return outcome;
}

// Runs the edit, then the event loop until it has been 400 ms without a paint (at most 5 s). With
// shows, the first paint is that of what the edit shows.
Outcome Measure(QWidget *window, const std::function<void()> &edit, const Shows &shows = {})
{
    QElapsedTimer clock;
    clock.start();
    PaintTimes paints(window, clock, shows);
    edit();
    const double workMs = clock.nsecsElapsed() / 1e6;
    return Settle(paints, clock, bool(shows), workMs);
}

struct Edit {
    const char *title;
    std::function<bool()> prepare;        // puts the window where the edit is seen; false: cannot run
    std::function<void(int)> edit;        // the i-th repetition
    std::function<void(int)> before = {}; // before the i-th repetition, not timed
};

int PinNumber(FormConfiguration *w, const QString &pin)
{
    for (const MCUPinsBaseInfo &info : w->m_devicePinInfo->pinsList)
        if (info.PinName == pin)
            return info.PinNum;
    return -1;
}

IP_ModeAndConfiguration *Page(FormConfiguration *w, const QString &name)
{
    for (IP_ModeAndConfiguration *page : w->m_ipPages)
        if (page->GetInstanceName() == name)
            return page;
    return nullptr;
}

// A page shown for the first time, and what of the window is that page.
struct Showing {
    QByteArray title;
    std::function<void()> show;
    Shows shows;
};

Shows Within(const std::function<QWidget *()> &root)
{
    return [root](const QWidget *painted) {
        QWidget *r = root();
        return r && (painted == r || r->isAncestorOf(painted));
    };
}

// The first showings of each kind of page, in the order shown; with first, only those whose
// title starts so. The first paint of each is the page's own (a widget of it painted).
QList<Showing> FirstShowings(FormConfiguration *w, const QString &first)
{
    const auto pageShows = [w](const QString &name) {
        return Within([w, name]() -> QWidget * {
            for (DesignPage *page : w->Pages())
                if (page->PageName() == name)
                    return page->PageWidget();
            return nullptr;
        });
    };
    QList<Showing> showings = {
        {"clock page", [w] { w->ClockConfig_PushButton_Clicked(); },
         Within([w]() -> QWidget * { return w->m_clockConfig; })},
        {"GPIO page", [w] { w->PINConfig_PushButton_Clicked(); w->GetSelectIPName(QStringLiteral("GPIO")); },
         pageShows(QStringLiteral("GPIO"))},
        {"NVIC page", [w] { w->GetSelectIPName(QStringLiteral("NVIC")); }, pageShows(QStringLiteral("NVIC"))},
        {"DMA page", [w] { w->GetSelectIPName(QStringLiteral("DMA")); }, pageShows(QStringLiteral("DMA"))},
    };
    // The first peripheral pages with a diagram a user opens: each kind of diagram once (the first
    // of its instances the device has).
    const QList<QStringList> diagramPages = {{"CAN1"}, {"I2C1"}, {"SPI2", "SPI1"}, {"TMR1"}};
    for (const QStringList &names : diagramPages)
        for (const QString &name : names)
            if (Page(w, name)) {
                showings.append({QStringLiteral("diagram page (%1)").arg(name).toLatin1(),
                                 [w, name] { w->GetSelectIPName(name); }, pageShows(name)});
                break;
            }
    showings.append({"code view, first press", [w] { w->CodeView_PushButton_Clicked(); },
                     Within([w]() -> QWidget * { return w->m_codeView; })});
    // A peripheral's signal chosen on its pin as the window's first click; only with --first, as
    // the edits below choose it again and again.
    if (!first.isEmpty())
        showings.append({"pin choice (USART1_TX)",
                         [w] {
                             PinQGraphicsRectItem *item = w->m_chipView->FindPinRectItem(PinNumber(w, "PA9"));
                             if (CustomPinAction *action = item ? item->FindAction("PA9", "USART1_TX") : nullptr)
                                 action->trigger();
                         },
                         Within([w]() -> QWidget * { return w->m_chipView; })});
    QList<Showing> chosen;
    for (const Showing &showing : qAsConst(showings))
        if (QString::fromLatin1(showing.title).startsWith(first))
            chosen << showing;
    return chosen;
}

// The first showing as a click that comes the moment New's window is on the screen: it is queued
// once the window's first frame is painted, and the clock starts then, so that whatever the window
// does first (the idle-time work New leaves) and the showing itself are both in its time, as for a
// user who clicks at once.
class ClickAtFirstPaint : public QObject
{
public:
    explicit ClickAtFirstPaint(const QString &first) : m_first(first) { qApp->installEventFilter(this); }
    ~ClickAtFirstPaint() override { qApp->removeEventFilter(this); }
    bool Posted() const { return !title.isEmpty(); }
    // Runs the loop until the showing has run and the window settled.
    Outcome Settle()
    {
        while (!m_paints)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return ::Settle(*m_paints, m_clock, true, m_workMs);
    }
    QByteArray title;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!title.isEmpty() || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *w = qobject_cast<FormConfiguration *>(static_cast<QWidget *>(watched)->window());
        if (!w)
            return false;
        const QList<Showing> showings = FirstShowings(w, m_first);
        if (showings.isEmpty())
            return false;
        m_showing = showings.first();
        title = m_showing.title;
        qApp->removeEventFilter(this);
        // The window's first frame is painted in one go: the click comes once it is on the screen.
        QMetaObject::invokeMethod(this, [this, w] {
            m_clock.start();
            m_paints.reset(new PaintTimes(w, m_clock, m_showing.shows));
            QMetaObject::invokeMethod(this, [this] {
                m_showing.show();
                m_workMs = m_clock.nsecsElapsed() / 1e6;
            }, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        return false;
    }

private:
    QString m_first;
    Showing m_showing;
    QElapsedTimer m_clock;
    std::unique_ptr<PaintTimes> m_paints;
    double m_workMs = -1;
};

// The bare yardstick: a window with a check box and a combo box.
struct BareWindow {
    QWidget window;
    QCheckBox *check = new QCheckBox(QStringLiteral("input"), &window);
    QComboBox *combo = new QComboBox(&window);
    BareWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(check);
        layout->addWidget(combo);
        combo->addItems({QStringLiteral("Disable"), QStringLiteral("Asynchronous")});
        window.resize(400, 200);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the window scenarios: the bare window must not load the system's OpenGL driver on X11.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    ProgramStart::SetApplicationAttributes();
    ProgramStart::LoadFontsAhead();
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const int runs = bench::TakeRuns(arguments, 9);
    // "--only TITLE": the edits whose title starts so, without the first showings (for an
    // instruction count under callgrind, with --toggle-collect on the edit's own call).
    QString only;
    const int onlyAt = arguments.indexOf(QStringLiteral("--only"));
    if (onlyAt >= 0 && onlyAt + 1 < arguments.size())
        only = arguments.at(onlyAt + 1);
    const bool idleFirst = arguments.contains(QStringLiteral("--idle-first"));
    const int firstAt = arguments.indexOf(QStringLiteral("--first"));
    const QString first = firstAt >= 0 ? arguments.value(firstAt + 1) : QString();
    // "--device NAME": New of that device instead of the 100-pin VN48C536EVGT7.
    const int deviceAt = arguments.indexOf(QStringLiteral("--device"));
    const QString device = deviceAt >= 0 ? arguments.value(deviceAt + 1) : QString::fromLatin1(Device100);
    const QString platform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                 ? QStringLiteral("default (DISPLAY %1)").arg(qEnvironmentVariable("DISPLAY"))
                                 : qEnvironmentVariable("QT_QPA_PLATFORM");

    // A program folder of its own: the shipped chip database, no version check, no recent designs.
    QTemporaryDir folder;
    if (!folder.isValid() || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), folder.path())) {
        std::fprintf(stderr, "cannot set up a program folder\n");
        return 1;
    }
    AppPaths::setProgramDir(folder.path());
    ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), QStringLiteral("ShowNewVersion"),
                                         QStringLiteral("FALSE"));

    // The yardstick's window is on the screen before New, so that the first showings can follow New
    // at once.
    BareWindow bare;
    if (!bench::ShowUntilPainted(&bare.window))
        return 2;
    ProgramStart start;
    if (!bench::ShowUntilPainted(&start.Window()))
        return 2;
    DeviceChooser *chooser = start.Window().Chooser();
    int deviceIndex = chooser->Device_ComboBox->findText(device);
    // Another product line and series: chosen first, as a user would.
    for (int l = 0; deviceIndex < 0 && l < chooser->ProductLine_ComboBox->count(); ++l) {
        chooser->ProductLine_ComboBox->setCurrentIndex(l);
        for (int s = 0; deviceIndex < 0 && s < chooser->MCUSerial_ComboBox->count(); ++s)
            if (device.startsWith(chooser->MCUSerial_ComboBox->itemText(s))) {
                chooser->MCUSerial_ComboBox->setCurrentIndex(s);
                deviceIndex = chooser->Device_ComboBox->findText(device);
            }
    }
    if (deviceIndex < 0) {
        std::fprintf(stderr, "no device %s\n", qPrintable(device));
        return 2;
    }
    chooser->Device_ComboBox->setCurrentIndex(deviceIndex);
    // Straight after New the first showing is a click queued at the window's first paint.
    std::unique_ptr<ClickAtFirstPaint> click;
    if (!idleFirst && only.isEmpty())
        click.reset(new ClickAtFirstPaint(first));
    const bool shown = bench::RunUntilPainted(
        [](QWidget *w) { return qobject_cast<FormConfiguration *>(w) != nullptr; },
        [&start] { start.Window().findChild<QPushButton *>("NewDesign_PushButton")->click(); });
    FormConfiguration *w = start.Window().DesignWindow();
    if (!shown || !w) {
        std::fprintf(stderr, "no design window\n");
        return 2;
    }
    // With --idle-first the clock page's first tick and the other late work of New (the clock
    // drawing's widgets placed in idle time) are over before the first showings, as for a user who
    // looks first; without it each page is first shown straight after New, as a user who clicks at
    // once sees it.
    if (idleFirst) {
        Measure(w, [] {});
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 3000 && !(w->m_clockConfig->Page() && w->m_clockConfig->Page()->WidgetsPlaced()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    const auto pinOut = [w] {
        w->PINConfig_PushButton_Clicked();
        return true;
    };
    const QList<Edit> edits = {
        {"pin choice (PD12)", pinOut,
         [w](int i) {
             PinQGraphicsRectItem *item = w->m_chipView->FindPinRectItem(PinNumber(w, "PD12"));
             if (CustomPinAction *action = item ? item->FindAction("PD12", i % 2 ? "Reset_State" : "GPIO_Output")
                                                : nullptr)
                 action->trigger();
         }},
        // A peripheral's signal chosen on its pin: every page naming a signal of the pin hears of it.
        {"pin choice (USART1_TX)", pinOut,
         [w](int i) {
             PinQGraphicsRectItem *item = w->m_chipView->FindPinRectItem(PinNumber(w, "PA9"));
             if (CustomPinAction *action = item ? item->FindAction("PA9", i % 2 ? "Reset_State" : "USART1_TX")
                                                : nullptr)
                 action->trigger();
         }},
        {"mode toggle (USART1)",
         [w] {
             w->PINConfig_PushButton_Clicked();
             w->GetSelectIPName(QStringLiteral("USART1"));
             return Page(w, "USART1") && !Page(w, "USART1")->GetComboBoxList().isEmpty();
         },
         [w](int i) {
             ProComboBox *box = Page(w, "USART1")->GetComboBoxList().first();
             box->setCurrentIndex(i % 2 ? 0 : 1);
         }},
        {"ADC input toggle (ADC1)",
         [w] {
             w->PINConfig_PushButton_Clicked();
             w->GetSelectIPName(QStringLiteral("ADC1"));
             return Page(w, "ADC1") && !Page(w, "ADC1")->GetCheckBoxList().isEmpty();
         },
         [w](int i) { Page(w, "ADC1")->GetCheckBoxList().first()->setChecked(i % 2 == 0); }},
        {"clock edit (PLL x)",
         [w] {
             w->ClockConfig_PushButton_Clicked();
             return w->m_clockConfig->findChild<CustomComboBox1 *>("pllmult_ComboBox") != nullptr;
         },
         [w](int i) {
             CustomComboBox1 *mult = w->m_clockConfig->findChild<CustomComboBox1 *>("pllmult_ComboBox");
             mult->setCurrentIndex(i % 2 ? 58 : 57);
         }},
        {"page switch", pinOut,
         [w](int i) { w->GetSelectIPName(i % 2 ? QStringLiteral("SPI1") : QStringLiteral("I2C1")); }},
        {"code view", pinOut,
         [w](int) {
             w->PINConfig_PushButton_Clicked();
             w->CodeView_PushButton_Clicked();
         }},
        // Each press after a pin change: a new run each time, as the first press of a new design.
        {"code view, pin changed", pinOut,
         [w](int) { w->CodeView_PushButton_Clicked(); },
         [w](int i) {
             w->PINConfig_PushButton_Clicked();
             PinQGraphicsRectItem *item = w->m_chipView->FindPinRectItem(PinNumber(w, "PD13"));
             if (CustomPinAction *action = item ? item->FindAction("PD13", i % 2 ? "Reset_State" : "GPIO_Output")
                                                : nullptr)
                 action->trigger();
         }},
        // Another input toggled while the first is on: the page's parameter list and options are
        // refreshed beside a mode in use (last, so that the edits above see the page as always).
        {"ADC toggle (IN3, IN0 on)",
         [w] {
             w->PINConfig_PushButton_Clicked();
             w->GetSelectIPName(QStringLiteral("ADC1"));
             IP_ModeAndConfiguration *adc = Page(w, "ADC1");
             if (!adc || !adc->ModeCheckBox(QStringLiteral("IN0")) || !adc->ModeCheckBox(QStringLiteral("IN3")))
                 return false;
             adc->ModeCheckBox(QStringLiteral("IN3"))->setChecked(false);
             adc->ModeCheckBox(QStringLiteral("IN0"))->setChecked(true);
             return true;
         },
         [w](int i) { Page(w, "ADC1")->ModeCheckBox(QStringLiteral("IN3"))->setChecked(i % 2 == 0); }},
    };

    std::printf("Platform: %s; New of %s; %d repetitions of each edit, in turn with the bare window's toggle; first "
                "showings %s\n",
                qPrintable(platform), qPrintable(device), runs, idleFirst ? "after New's idle work" : "straight after New");
    const auto header = [](const char *first) {
        std::printf("\n%-24s %9s %12s %10s %7s %5s %12s %8s %15s\n", first, "work", "first paint", "settled",
                    "frames", "late", "bare paint", "ratio", "spread");
    };

    if (only.isEmpty())
        header("first showing (once)");
    QList<Showing> firstShowings = FirstShowings(w, first);
    // With --first, only the one showing (of a page the device has) straight after New.
    if (!first.isEmpty() && !idleFirst && !firstShowings.isEmpty())
        firstShowings = firstShowings.mid(0, 1);
    for (int i = 0; i < firstShowings.size() && only.isEmpty(); ++i) {
        const Showing &showing = firstShowings.at(i);
        const Outcome o = i == 0 && click && click->Posted() ? click->Settle() : Measure(w, showing.show, showing.shows);
        const Outcome b = Measure(&bare.window, [&bare] { bare.check->toggle(); });
        const double ratio = b.firstPaintMs > 0 ? o.firstPaintMs / b.firstPaintMs : 0.0;
        const char *title = showing.title.constData();
        std::printf("%-24s %6.1f ms %9.1f ms %7.1f ms %7d %5d %9.2f ms %7.1fx\n", title, o.workMs,
                    o.firstPaintMs, o.settledMs, o.frames, o.lateFrames, b.firstPaintMs, ratio);
        std::fflush(stdout);
    }

    // "--showings": the first showings alone (for a profile of them).
    if (arguments.contains(QStringLiteral("--showings")) || !first.isEmpty()) {
        start.Finish();
        return 0;
    }
    header("edit (median)");
    for (const Edit &e : edits) {
        if (!only.isEmpty() && !QString::fromLatin1(e.title).startsWith(only))
            continue;
        if (!e.prepare()) {
            std::printf("%-24s cannot run\n", e.title);
            continue;
        }
        Measure(w, [] {});
        QVector<double> work, first, settled, bareFirst, ratios;
        int frames = 0, late = 0;
        for (int i = 0; i < runs; ++i) {
            if (e.before)
                Measure(w, [&e, i] { e.before(i); });
            const Outcome o = Measure(w, [&e, i] { e.edit(i); });
            // Toggled, not set: an edit's runs may end where the next edit's would set it.
            const Outcome b = Measure(&bare.window, [&bare] { bare.check->toggle(); });
            work << o.workMs;
            first << o.firstPaintMs;
            settled << o.settledMs;
            bareFirst << b.firstPaintMs;
            ratios << (b.firstPaintMs > 0 ? o.firstPaintMs / b.firstPaintMs : 0.0);
            frames = qMax(frames, o.frames);
            late += o.lateFrames;
        }
        std::printf("%-24s %6.1f ms %9.1f ms %7.1f ms %7d %5d %9.2f ms %7.1fx %6.1f-%.1fx\n", e.title,
                    bench::Median(work), bench::Median(first), bench::Median(settled), frames, late,
                    bench::Median(bareFirst), bench::Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
        std::fflush(stdout);
    }
    start.Finish();
    return 0;
}
