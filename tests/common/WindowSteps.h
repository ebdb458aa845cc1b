#pragma once
// Steps the window tests take on a design window: find a peripheral page, choose one of its
// modes, save the design without the lines naming where it was saved.
#include "TestDoubles.h"
#include "app/FormConfiguration.h"

#include <QByteArray>
#include <QMap>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTranslator>

class IP_ModeAndConfiguration;
class Mid_ModeAndConfiguration;
class OneParamWidget;
class QRandomGenerator;

namespace windowsteps {

IP_ModeAndConfiguration *Page(const FormConfiguration &window, const QString &name);
// Chooses the named mode in the page's selector (an empty name: its empty entry), a peripheral
// page's or a middleware page's; false when the page, selector or mode is missing.
bool ChooseMode(const FormConfiguration &window, const QString &page, const QString &selector,
                const QString &mode);
// The parameter rows of a middleware page's tabs that take input.
QList<OneParamWidget *> ParameterRows(Mid_ModeAndConfiguration *page);
// Chooses a function on a package pin through the pin's own menu action; false when it has none.
bool ChooseOnPin(FormConfiguration &window, const QString &pin, const QString &function);
// One step written out: "PIN=SIGNAL" on a pin's menu, "PAGE:SELECTOR=MODE" in a selector or
// "PAGE:BOX" a peripheral page's switch checked ("PAGE:BOX off" unchecked); then the pages settle.
// False when the step names nothing there.
bool TakeWrittenStep(FormConfiguration &window, const QString &step);
// A hand's change on the clock page, shown first: the list entry whose text is `entry` (spaces
// around it aside), the radio button pressed, or `entry` typed and Enter; then back to the pins
// and the pages settle. False when the page lacks the widget or the list the entry.
bool TakeClockStep(FormConfiguration &window, const char *widget, const QString &entry = QString());
// A choice a hand makes at random on the clock page (a list entry, a radio button, a number typed
// into a box and Enter), then back to the pins and the pages settle. What was done; empty when the
// window has no clock page.
QString TakeRandomClockStep(FormConfiguration &window, QRandomGenerator &random);
// What the random steps reach: functions (or the reset state) on pins, modes in peripheral pages'
// selectors and their switches; with Parameters also a value a peripheral page's parameter list
// offers and a mode or switch of a middleware page; with Edits also values typed into both kinds
// of page, a middleware page's list values, the clock page's choices, the GPIO tables' settings,
// labels and pin moves, the interrupts' switches and priorities, the DMA requests and a page's
// "Reset Configuration".
enum class Reach { Modes, Parameters, Edits };
// One choice a hand makes at random on the window. What was done, as a road of them is reported;
// empty when the chosen page offers nothing of the kind.
QString TakeRandomStep(FormConfiguration &window, QRandomGenerator &random, Reach reach = Reach::Modes);
// A hand is slower than the pages' timers: what they work out after an edit (a rule's message
// among it, the pages that follow the clock) is done before the next step.
void LetThePagesSettle(FormConfiguration &window);
// The page's focusable widgets in Tab order: "parameters" for the parameter panel's, buttons by
// text, selectors by name, "scroll" for scroll areas.
QStringList FocusOrder(IP_ModeAndConfiguration *page);
// One random step as a hand takes it, then the pages settled; "-" where the chosen page offered
// nothing of the kind, so that two roads of one seed stand side by side.
QString TakeRoadStep(FormConfiguration &window, QRandomGenerator &random);
// What a road leaves: the design saved (without its location), the code view's files and what its
// run said, and the road's steps.
struct RoadOutcome {
    QByteArray saved;
    QMap<QString, QByteArray> code;
    QStringList asked;
    QStringList road;
};
// Saves the window's design to path and presses Code View, into the outcome.
void FinishRoad(FormConfiguration &window, RecordingMessageService &messages, const QString &path,
                RoadOutcome *outcome);
// The files that differ between two runs' code, with the first line that differs in each; a and
// b name the runs.
QString CodeThatDiffers(const QMap<QString, QByteArray> &first, const QMap<QString, QByteArray> &second,
                        const QString &a, const QString &b);
// The rows "chip" ("SERIES,DEVICE,PACKAGE") and "seed" of the roads that compare two ways of
// walking: four chips of different families, two seeds each.
void AddRoadChipRows();
// The lines of a that b lacks ("-") and of b that a lacks ("+"), as two saved designs differ.
QString LinesThatDiffer(const QByteArray &a, const QByteArray &b);
// The design file written to path, without its <ProjectName> and <ProjectLocation> lines.
QByteArray SavedWithoutLocation(FormConfiguration &window, const QString &path);

// A window with a new 100-pin design on the shipped database (VN48C536EVGT7 unless another
// device is named), and the steps above on it.
struct NewDesignWindow {
    NewDesignWindow() : NewDesignWindow("VN48C536E", "VN48C536EVGT7", "LQFP100") {}
    // On the chip given as "SERIES,DEVICE,PACKAGE", as the tables' rows name it.
    explicit NewDesignWindow(const QString &chip)
        : NewDesignWindow(qPrintable(chip.section(',', 0, 0)), qPrintable(chip.section(',', 1, 1)),
                          qPrintable(chip.section(',', 2, 2)))
    {
    }
    // With a translation (":/image/tr_zh.qm"), the window's translator holds it and is installed
    // before the window is made, as the program's start does.
    NewDesignWindow(const char *series, const char *device, const char *package, const char *translation = nullptr)
    {
        if (translation && translator.load(QString::fromLatin1(translation)))
            installed = QCoreApplication::installTranslator(&translator);
        w.StartNewDesign(&translator, series, device, package);
    }
    ~NewDesignWindow()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return Page(w, name); }
    void choose(const QString &pageName, const QString &selector, const QString &modeName)
    {
        QVERIFY2(ChooseMode(w, pageName, selector, modeName), qPrintable(pageName + " " + modeName));
    }
    void check(const QString &pageName, const QString &box);
    QByteArray saved(const QString &name) { return SavedWithoutLocation(w, dir.file(name)); }
    // The design saved in the program folder as name, then edited as a hand would: `from`
    // replaced by `to`. Its path; empty when not written or when the file lacks `from`.
    QString savedEdited(const QString &name, const QByteArray &from, const QByteArray &to);

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    bool installed = false;
    FormConfiguration w;
};

// A window for opening a design, telling what it says to the recording message service.
struct OpeningWindow {
    OpeningWindow() { w.SetTranslator(&translator); }
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

} // namespace windowsteps
