/*
 * Drives the peripheral pages of a configuration window as a user would: each test starts or opens
 * a design in a temporary program directory, changes selectors, boxes, buttons or files, and then
 * compares what the pages show, send and store. Session owns the window with its helpers, Traffic
 * records a page's signals from the moment it is constructed, and SelectorState flattens a page's
 * selectors to text so that two pages can be compared. The UI language is global state, set before
 * and after each test function. Signals are handled synchronously, so most checks follow directly
 * on the step that caused them.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "design/PageElementReader.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/PeripheralFamilyTables.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/DMA_Configuration.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomTabWidget.h"
#include "widgets/WidgetStyles.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTranslator>

namespace {

// The English Reset Configuration button: at least 120 pixels, and as wide as its text and
// margins need.
bool EnglishResetWidth(const QPushButton *reset)
{
    // The text is measured with the button's own font metrics, so the lower bound follows the font
    // in force instead of a fixed pixel count.
    const int text = reset->fontMetrics().horizontalAdvance(reset->text());
    return reset->text() == QLatin1String("Reset Configuration") && reset->width() >= 120
           && reset->width() >= text + 2 * WidgetStyles::ButtonTextMargin();
}

// Keeps order and duplicates, so a comparison with a literal list also checks the order in which a
// page lists its signals.
QStringList Names(const QList<ModeSignal> &signalList)
{
    QStringList names;
    for (const ModeSignal &signal : signalList)
        names << signal.Name;
    return names;
}

// What a page sends while the test looks on.
struct Traffic {
    // One entry per SendIPPinSignals, in the order sent. The size therefore tells how many pin
    // requests a step caused, and the two lists of an entry can differ: a mode may release a
    // signal that it does not place.
    QList<QPair<QStringList, QStringList>> sent;   // (signals released first, signals placed)
    QList<QStringList> cleared;
    QList<int> statuses;
    QList<QPair<QStringList, bool>> semaphores;

    // The lambdas hold this and stay connected as long as the page lives. A Traffic must therefore
    // not be copied or moved, and has to be in scope whenever the page may send. It sees nothing
    // sent before its construction, so where it is declared in a test decides what is counted.
    explicit Traffic(IP_ModeAndConfiguration *page)
    {
        QObject::connect(page, &IP_ModeAndConfiguration::SendIPPinSignals, page,
                         [this](QList<ModeSignal> all, QList<ModeSignal> valid, bool, QString) {
                             sent.append({Names(all), Names(valid)});
                         });
        QObject::connect(page, &IP_ModeAndConfiguration::ClearIPPinSignals, page,
                         [this](QList<ModeSignal> all, bool, QString) { cleared.append(Names(all)); });
        QObject::connect(page, &IP_ModeAndConfiguration::SendIPStatusFlag, page,
                         [this](QString, IPSTATUS status, bool) { statuses.append(status); });
        // The bool tells a grant (true) from a withdrawal (false). Both kinds share one list, so
        // their order relative to each other is kept.
        QObject::connect(page, &IP_ModeAndConfiguration::EnableSemaphore_To_OtherIP, page,
                         [this](QString, QStringList names, bool grant) { semaphores.append({names, grant}); });
    }
};

// The entries as shown, in the language in force, including entry 0, which stands for no choice.
QStringList Entries(const QComboBox *box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

QStringList Tabs(const IP_ModeAndConfiguration *page)
{
    QStringList tabs;
    for (int i = 0; i < page->TabWidget()->count(); ++i)
        tabs << page->TabWidget()->tabText(i);
    return tabs;
}

// Finds the mode by its Name, not by the text shown, so it does not depend on the language.
// Items() lacks the leading entry for no choice, hence the + 1: "Synchronous" is item 1 of the
// USART's "Mode" and entry 2 of its box. A failed check returns from this helper alone; the test
// is marked failed but its next line still runs.
void Choose(ProComboBox *box, const QString &modeName)
{
    QVERIFY2(box, "no such selector");
    for (int i = 0; i < box->Items().size(); ++i)
        if (box->Items().at(i).Name == modeName) {
            box->setCurrentIndex(i + 1);
            return;
        }
    QFAIL(qPrintable("no mode " + modeName));
}

// A file that cannot be opened reads as empty text, so callers either check for emptiness or look
// for something the text must contain. Neither this nor WriteText opens in text mode, so line ends
// stay "\n" as the expected strings spell them.
QString ReadText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Replaces the whole content, so a shorter text leaves no tail of the former one. As in Choose, a
// failed open ends the helper, not the calling test.
void WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Everything a page's selectors hold: choice, enabled state, grants and each option's looks.
QStringList SelectorState(const IP_ModeAndConfiguration *page)
{
    // Asking a page for its lists builds selectors that are not built yet. A test that cares about
    // AreModeSelectorsBuilt has to look at it before calling this.
    QStringList state;
    for (const ProComboBox *box : page->GetComboBoxList()) {
        state << QString("combo %1 %2 %3 [%4]")
                     .arg(box->Name)
                     .arg(box->currentIndex())
                     .arg(box->isEnabled())
                     .arg(box->ReceivedSemaphores.join(' '));
        const QAbstractItemModel *model = box->model();
        for (int i = 0; i < box->count(); ++i) {
            const QModelIndex index = model->index(i, 0);
            // One line per option with its text, background colour, item flags and tooltip. When
            // two states differ, the comparison reports the first differing line and so points at
            // the option concerned.
            state << QString("  %1 %2 %3 %4")
                         .arg(box->itemText(i))
                         .arg(model->data(index, Qt::BackgroundRole).value<QBrush>().color().name())
                         .arg(int(model->flags(index)))
                         .arg(model->data(index, Qt::ToolTipRole).toString());
        }
    }
    for (const ProCheckBox *box : page->GetCheckBoxList())
        state << QString("box %1 %2 %3 [%4]")
                     .arg(box->Name)
                     .arg(box->isChecked())
                     .arg(box->isEnabled())
                     .arg(box->ReceivedSemaphores.join(' '));
    return state;
}

// A window with a fresh design on one device of the series VN48C536E; the series is fixed in the
// constructor, so the device and package passed must belong to it. Tests for other series build
// their own window.
struct Session {
    explicit Session(const QString &device = "VN48C536ECBT7", const QString &package = "LQFP48")
    {
        w.StartNewDesign(&translator, "VN48C536E", device, package);
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    // Returns the State of a function on a pin, or -1 when the pin does not exist or does not
    // offer that function. In these tests a function placed by a mode reads 2 and one given back
    // reads 0, so a misspelt pin or function name cannot pass for either.
    int state(const QString &pin, const QString &func) const
    {
        for (const MCUPinsBaseInfo &p : w.m_devicePinInfo->pinsList)
            if (p.PinName == pin)
                for (const PinFunctionInfo &f : p.FunctionList)
                    if (f.Func == func)
                        return f.State;
        return -1;
    }
    // Looks at the first DMA page, so the design must have at least one. The list may hold a name
    // more than once, which lets a test count grants.
    QStringList dmaPageSemaphores() const { return w.m_dmaPages.first()->GrantedSemaphores(); }

    // Members are constructed in this order and destroyed in reverse. The directory, the message
    // recorder and the translator thus exist before the window is built and outlive it; w has to
    // stay last.
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

const char *const NoParameters = "This peripheral has no parameters to be configured.";

} // namespace

// The peripheral pages of a new design on the shipped VN48C536E devices, driven as the user
// drives them: through their selectors.
class TestPeripheralPage : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per function")
private slots:
    // Runs before each test function and each data row, thus before the test builds its window:
    // the pages are created with the English flag already set.
    void init() { SetUiLanguageFlag(0); }
    // Runs also when a check has ended the test early, so a test that leaves the flag changed does
    // not pass it on to the next one.
    void cleanup() { SetUiLanguageFlag(1); }

    void newDesignStartsWithTheTimeBaseAndTheDebugPort()
    {
        Session s;
        IP_ModeAndConfiguration *system = s.page("SYSTEM");
        ProComboBox *timeBase = system->ModeComboBox("Time_Base");
        QVERIFY(timeBase);
        // Compares the first five entries alone; what the list offers after TMR3 is left open.
        QCOMPARE(Entries(timeBase).mid(0, 5), (QStringList{"Disable", "SysTick", "TMR1", "TMR2", "TMR3"}));
        QCOMPARE(timeBase->currentText(), QString("SysTick"));
        // StoredText is the box's record of the accepted choice, kept beside the text shown. It
        // must match from the start, since a refused choice is later put back to it.
        QCOMPARE(timeBase->StoredText, QString("SysTick"));
        QCOMPARE(system->GetIPStatus(), IP_CONFIGURED);
        QCOMPARE(Tabs(system), QStringList{"Parameters Settings"});

        IP_ModeAndConfiguration *debug = s.page("DEBUG");
        QCOMPARE(debug->ModeComboBox("Debug interface")->currentText(), QString("Serial Wire"));
        QCOMPARE(s.state("PA13", "DEBUG_JTMS_SWDIO"), 2);
        QCOMPARE(s.state("PA14", "DEBUG_JTCK_SWCLK"), 2);
        QVERIFY(Tabs(debug).isEmpty());
        // With its pins placed but no tabs to show, the page tells the user so in the annotation
        // label instead.
        QCOMPARE(debug->AnnotationLabel()->text(), QString(NoParameters));
        QVERIFY(!debug->AnnotationLabel()->isHidden());
        QVERIFY(debug->ResetButton()->isHidden());   // never on the debug page
        QVERIFY(s.messages.messages.isEmpty());

        // Nothing else of the new design is chosen.
        QCOMPARE(s.page("USART1")->GetIPStatus(), IP_NOT_CONFIGURED);
        QCOMPARE(s.page("USART1")->ModeComboBox("Mode")->currentIndex(), 0);
    }

    // A new design builds the selectors of the pages it sets modes on or that follow the pins
    // at once; the others are built when something first asks for them, and hold then what
    // they would have held had they been built with the page: the grants and withdrawals other
    // pages made meanwhile, in order, and the same looks.
    void selectorsAreBuiltWhenFirstAskedFor()
    {
        // Nothing may ask this design for its selectors before the loop below has looked, as
        // asking is what builds them.
        Session lazy;
        QStringList built;
        for (const IP_ModeAndConfiguration *page : qAsConst(lazy.w.m_ipPages))
            if (page->AreModeSelectorsBuilt())
                built << page->GetInstanceName();
        built.sort();
        QCOMPARE(built, (QStringList{"CRM", "DEBUG", "SYSTEM"}));

        // The counterpart: asking each page for its boxes right after the start builds them all,
        // so both designs differ only in when the selectors came into being.
        Session eager;
        for (IP_ModeAndConfiguration *page : qAsConst(eager.w.m_ipPages))
            page->GetComboBoxList();
        // Saved, the two designs are the same file, and saving builds no selectors.
        const auto saved = [](Session &s) {
            // The two sessions work in different directories, so the path is replaced by a fixed
            // word before comparing. A failed write yields an empty string; lazyFile is checked
            // for that, and an empty result from the other side then fails the comparison.
            const QString path = s.dir.file("design.VFBP");
            return s.w.WriteDesignFile(path) ? ReadText(path).replace(s.dir.path(), "DIR") : QString();
        };
        const QString lazyFile = saved(lazy);
        QVERIFY(!lazyFile.isEmpty());
        QCOMPARE(lazyFile, saved(eager));
        int builtNow = 0;
        for (const IP_ModeAndConfiguration *page : qAsConst(lazy.w.m_ipPages))
            builtNow += page->AreModeSelectorsBuilt() ? 1 : 0;
        // Counted again after the save: the number must still be that of the first look, which
        // shows that writing the file built nothing.
        QCOMPARE(builtNow, built.size());
        for (int p = 0; p < lazy.w.m_ipPages.size(); ++p) {
            // Both windows hold the same device, so the same index names the same peripheral in
            // both.
            IP_ModeAndConfiguration *held = lazy.w.m_ipPages.at(p);
            IP_ModeAndConfiguration *now = eager.w.m_ipPages.at(p);
            if (held->AreModeSelectorsBuilt())
                continue;
            // Grants as a design's restoring makes them, the same name from two pages among them.
            const auto words = [](const QString &expression) {
                // Cuts an expression into its bare names: a text such as "A & !B" gives "A" and
                // "B". Operators, brackets and blanks all act as separators, and empty pieces are
                // dropped.
                return expression.split(QRegularExpression("[^A-Za-z0-9_]+"), Qt::SkipEmptyParts);
            };
            // Collects the names that could matter to this page: those its groups and modes carry
            // as semaphores and those their expressions mention. Two fixed names come first, so
            // the positions used below exist on each page.
            QStringList names{"SYSTEM_TIMEBASE_SysTick", "ADC1_DMA_ENABLE"};
            for (const ModeInfo &group : held->GetModeGroupList()) {
                names << group.Semaphores << words(group.Expression);
                for (const SubModeInfo &mode : group.SubModes)
                    names << mode.Semaphores << words(mode.Expression);
            }
            // The same sequence goes to both pages. All names are granted, name 0 is withdrawn,
            // name 1 is granted a second time, then names 1 and 2 are withdrawn. Name 1 is so
            // granted twice and withdrawn once, which comes out right in a later build only if
            // order and repetition were kept.
            for (IP_ModeAndConfiguration *page : {held, now}) {
                page->SetRestoring(true);
                page->EnableSemaphoresFromOtherIP(names);
                page->CancelSemaphoresFromOtherIP(names.mid(0, 1));
                page->EnableSemaphoresFromOtherIP(names.mid(1, 1));
                page->CancelSemaphoresFromOtherIP(names.mid(1, 2));
            }
            // Only a page whose box follows the clock builds them for a withdrawal.
            QCOMPARE(held->AreModeSelectorsBuilt(),
                     PeripheralFamilyTables::FollowsUSBClockSource("VN48C536E", held->GetIPName()));
            // For held this is the first question for its selectors and so what builds them, after
            // the grants were made. The check on AreModeSelectorsBuilt above must come before it.
            QCOMPARE(SelectorState(held), SelectorState(now));
            QCOMPARE(held->GrantedSemaphores(), now->GrantedSemaphores());
            // The comparison is repeated after restoring has ended and the page was shown, since
            // either step could change the looks of one page and not the other.
            for (IP_ModeAndConfiguration *page : {held, now}) {
                page->SetRestoring(false);
                page->ShowPage();
            }
            QCOMPARE(SelectorState(held), SelectorState(now));
            QCOMPARE(held->SelectedModes().size(), now->SelectedModes().size());
        }
        QVERIFY(lazy.messages.messages.isEmpty());
    }

    void usartModeTakesAndGivesBackItsPins()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        // Attached before the choice, so the counts below cover the mode change itself.
        Traffic traffic(usart);
        ProComboBox *mode = usart->ModeComboBox("Mode");
        Choose(mode, "Asynchronous");
        QCOMPARE(traffic.sent.size(), 1);
        // USART1_CK is released although the asynchronous mode does not use it: the first list
        // covers more than the chosen mode places, here all three signals, so a pin held by an
        // earlier choice would be freed too.
        QCOMPARE(traffic.sent.first().first, (QStringList{"USART1_TX", "USART1_RX", "USART1_CK"}));
        QCOMPARE(traffic.sent.first().second, (QStringList{"USART1_TX", "USART1_RX"}));
        QVERIFY(traffic.cleared.isEmpty());
        QCOMPARE(s.state("PA9", "USART1_TX"), 2);
        QCOMPARE(s.state("PA10", "USART1_RX"), 2);
        QCOMPARE(usart->GetIPStatus(), IP_CONFIGURED);
        // The mode change and the parameter panel's checks report the same state.
        QVERIFY(!traffic.statuses.isEmpty());
        // If each status equals IP_CONFIGURED, their count equals the list's size. An empty list
        // would pass as well, which is why emptiness is ruled out first.
        QCOMPARE(traffic.statuses.count(IP_CONFIGURED), traffic.statuses.size());
        QCOMPARE(Tabs(usart), (QStringList{"Parameters Settings", "GPIO Settings", "NVIC Settings", "DMA Settings"}));
        // The mode's semaphore reaches two places: the window's DMA page and the DMA tab of the
        // USART page. Both are checked here, and the requests on offer follow from it.
        QVERIFY(s.dmaPageSemaphores().contains("USART1_DMA_ENABLE"));
        QVERIFY(usart->DMAPanels().first()->ReceivedSemaphores().contains("USART1_DMA_ENABLE"));
        QCOMPARE(usart->DMAPanels().first()->AvailableRequestNames(), (QStringList{"Select", "USART1_TX", "USART1_RX"}));
        QVERIFY(!usart->ResetButton()->isHidden());
        QCOMPARE(usart->PlainRecord().page.Modes, (QList<ModeSelection>{{"Mode", "Asynchronous"}}));

        // Entry 0 takes the mode back. The number of pin requests stays at 1, because giving pins
        // up goes out as ClearIPPinSignals and names only the two signals that were placed.
        mode->setCurrentIndex(0);
        QCOMPARE(traffic.sent.size(), 1);
        QCOMPARE(traffic.cleared, (QList<QStringList>{{"USART1_TX", "USART1_RX"}}));
        QCOMPARE(s.state("PA9", "USART1_TX"), 0);
        QCOMPARE(usart->GetIPStatus(), IP_NOT_CONFIGURED);
        // statuses holds plain ints and the comparison needs equal types on both sides, hence the
        // cast.
        QCOMPARE(traffic.statuses.last(), int(IP_NOT_CONFIGURED));
        QVERIFY(Tabs(usart).isEmpty());
        QVERIFY(!s.dmaPageSemaphores().contains("USART1_DMA_ENABLE"));
        QVERIFY(usart->ResetButton()->isHidden());
        QVERIFY(!usart->PlainRecord().page.Enabled);
    }

    void clockOutputBoxPlacesItsPin()
    {
        Session s;
        IP_ModeAndConfiguration *crm = s.page("CRM");
        Traffic traffic(crm);
        ProCheckBox *clockOut = crm->ModeCheckBox("CLKOUT");
        QVERIFY(clockOut);
        QCOMPARE(clockOut->text(), QString("Clock Output"));
        clockOut->setChecked(true);
        // The box has a single signal, so what is released first and what is placed are the same
        // list.
        QCOMPARE(traffic.sent, (QList<QPair<QStringList, QStringList>>{{{"CRM_CLKOUT"}, {"CRM_CLKOUT"}}}));
        QCOMPARE(s.state("PA8", "CRM_CLKOUT"), 2);
        QCOMPARE(crm->GetIPStatus(), IP_CONFIGURED);
        // This page shows no parameter tab, unlike the USART, but the box still brings the GPIO
        // and NVIC tabs.
        QCOMPARE(Tabs(crm), (QStringList{"GPIO Settings", "NVIC Settings"}));
        // The box must stay usable after taking its pin, or the user could not clear it again.
        QVERIFY(clockOut->isEnabled());
        clockOut->setChecked(false);
        QCOMPARE(traffic.cleared, QList<QStringList>{{"CRM_CLKOUT"}});
        QCOMPARE(s.state("PA8", "CRM_CLKOUT"), 0);
        QCOMPARE(crm->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    void oscillatorChoicesTellTheClockPage()
    {
        Session s;
        IP_ModeAndConfiguration *crm = s.page("CRM");
        QList<QPair<bool, bool>> hext;
        connect(crm, &IP_ModeAndConfiguration::SendHextFlag, this,
                [&hext](bool enable, bool bypass) { hext.append({enable, bypass}); });
        ProComboBox *box = crm->ModeComboBox("HEXT");
        box->setCurrentIndex(1);
        box->setCurrentIndex(2);
        box->setCurrentIndex(0);
        // Each of the three changes sends one pair (enable, bypass): entry 1 gives true and true,
        // entry 2 true and false, and entry 0 switches both off.
        QCOMPARE(hext, (QList<QPair<bool, bool>>{{true, true}, {true, false}, {false, false}}));
    }

    void timerWithASubordinateModeNeedsItsInput()
    {
        Session s;
        IP_ModeAndConfiguration *timer = s.page("TMR2");
        timer->ModeCheckBox("Activated")->setChecked(true);
        QCOMPARE(timer->GetIPStatus(), IP_CONFIGURED);
        // The pointer is tested first, as a page need not have a diagram. The diagram is shown
        // while the timer is configured and hidden while an input is wanting.
        QVERIFY(timer->Diagram() && !timer->Diagram()->isHidden());
        Choose(timer->ModeComboBox("Subordinate mode"), "Reset Mode");
        // The status combines flags, and the combination is an int, so the left side is cast to
        // the same type. Not configured and error stand together until the input is chosen below.
        QCOMPARE(int(timer->GetIPStatus()), IP_NOT_CONFIGURED | IP_ERROR);   // the note asks for the input
        QVERIFY(timer->Diagram()->isHidden());
        Choose(timer->ModeComboBox("Sub-mode input selection"), "IS1");
        QCOMPARE(timer->GetIPStatus(), IP_CONFIGURED);
        // Clearing the box alone is enough to end the configured state; the two selectors are left
        // as they were chosen.
        timer->ModeCheckBox("Activated")->setChecked(false);
        QCOMPARE(timer->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    void anUnusableItemPutsThePreviousOneBack()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        ProComboBox *mode = usart->ModeComboBox("Mode");
        Choose(mode, "Asynchronous");
        // Marks the item by name as a pin conflict would, without having to occupy the pins from
        // another page.
        mode->MarkItemConflict("Synchronous", s.w.m_devicePinInfo);
        // Counted as box entries: 0 is "Disable", 1 "Asynchronous" and 2 "Synchronous". The same
        // index is used for the refused choice below.
        QVERIFY(!mode->IsItemAvailable(2));
        // Attached after the first choice, so it records the refused change and not the accepted
        // one.
        Traffic traffic(usart);

        mode->setCurrentIndex(2);
        QCOMPARE(mode->currentText(), QString("Asynchronous"));
        QCOMPARE(mode->StoredText, QString("Asynchronous"));
        QCOMPARE(usart->GetIPStatus(), IP_CONFIGURED);
        QCOMPARE(s.state("PA9", "USART1_TX"), 2);
        QCOMPARE(s.state("PA10", "USART1_RX"), 2);
        QCOMPARE(s.state("PA8", "USART1_CK"), 0);
        QVERIFY(traffic.cleared.isEmpty());
        // The accepted item is applied once more; it grants and withdraws nothing.
        for (const auto &sent : traffic.sent)
            QCOMPARE(sent.second, (QStringList{"USART1_TX", "USART1_RX"}));
        // Signals with an empty name list are allowed here; one that names a semaphore would mean
        // the refused choice had granted or withdrawn something.
        for (const auto &grant : traffic.semaphores)
            QVERIFY(grant.first.isEmpty());
        // Exactly one entry: applying the accepted item again must not add a second grant, as a
        // later withdrawal would then leave one behind.
        QCOMPARE(s.dmaPageSemaphores().count("USART1_DMA_ENABLE"), 1);
    }

    void elementKeepsTheChoicesAndRestoresThemAtOnce()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        // Two selectors are set so that restoring has to combine them; one alone would not show
        // whether the requests are merged.
        Choose(usart->ModeComboBox("Mode"), "Synchronous");
        Choose(usart->ModeComboBox("Hardware Flow Control (RS232)"), "CTS/RTS");
        const QString file = s.dir.file("usart.VFBP");
        QVERIFY(s.w.WriteDesignFile(file));
        // The modes, then the values the modes set apart from the defaults.
        QVERIFY(ReadText(file).contains("    <USART1>\n        <Mode>\n"
                                        "            <ModeSub name=\"Mode\" value=\"Synchronous\"/>\n"
                                        "            <ModeSub name=\"Hardware Flow Control (RS232)\" value=\"CTS/RTS\"/>\n"
                                        "        </Mode>\n        <Parameters>\n"));

        // Restored on a new design's page: one pin request for both selectors, no mode change run.
        s.w.StartNewDesign(&s.translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        // Looked up again, because the page fetched at the top belongs to the design before the
        // restart.
        IP_ModeAndConfiguration *fresh = s.page("USART1");
        Traffic traffic(fresh);
        // Loads this page alone from the file, without the window's own opening, so the signals
        // counted below come from the page's restoring.
        QVERIFY(fresh->LoadIPConfig(file));
        QCOMPARE(traffic.sent.size(), 1);
        // One request carries the signals of both selectors: three from "Mode" and two from the
        // flow control. Restoring them one after the other would give two requests and a size of
        // 2.
        QCOMPARE(traffic.sent.first().first,
                 (QStringList{"USART1_TX", "USART1_RX", "USART1_CK", "USART1_CTS", "USART1_RTS"}));
        QCOMPARE(traffic.sent.first().second,
                 (QStringList{"USART1_TX", "USART1_RX", "USART1_CK", "USART1_CTS", "USART1_RTS"}));
        QVERIFY(traffic.cleared.isEmpty());
        QVERIFY(!traffic.statuses.isEmpty());
        QCOMPARE(traffic.statuses.count(IP_CONFIGURED), traffic.statuses.size());
        QVERIFY(fresh->ParamPanel()->RejectedSavedValues().isEmpty());   // the modes' own values fit
        // The parameter follows from the restored mode and shows that the panel was brought up to
        // date although no mode change was run.
        QCOMPARE(fresh->ParamPanel()->GetParamValueByName("VirtualMode"), QString("VM_SYNC"));
        QCOMPARE(fresh->ModeComboBox("Mode")->currentText(), QString("Synchronous"));
        QCOMPARE(fresh->ModeComboBox("Mode")->StoredText, QString("Synchronous"));
        QCOMPARE(fresh->ModeComboBox("Hardware Flow Control (RS232)")->currentText(), QString("CTS/RTS"));
        QCOMPARE(s.state("PA12", "USART1_RTS"), 2);
        QCOMPARE(Tabs(fresh).size(), 4);

        // And through the window, with the rest of the design.
        QVERIFY(s.w.OpenDesign(file, true));
        QCOMPARE(s.page("USART1")->SelectedModes(),
                 (QList<ModeSelection>{{"Mode", "Synchronous"}, {"Hardware Flow Control (RS232)", "CTS/RTS"}}));
        QCOMPARE(s.page("DEBUG")->ModeComboBox("Debug interface")->currentText(), QString("Serial Wire"));
        QCOMPARE(s.state("PA8", "USART1_CK"), 2);
        QVERIFY(s.messages.messages.isEmpty());
    }

    void aClearedDefaultStaysCleared()
    {
        Session s;
        s.page("SYSTEM")->ModeComboBox("Time_Base")->setCurrentIndex(0);
        const QString file = s.dir.file("no_time_base.VFBP");
        QVERIFY(s.w.WriteDesignFile(file));
        // The selector is written with an empty value and not left out. A new design starts with
        // SysTick, so the entry is what records that the user chose nothing.
        QVERIFY(ReadText(file).contains("    <SYSTEM>\n        <Mode>\n"
                                        "            <ModeSub name=\"Time_Base\" value=\"\"/>\n"));
        QVERIFY(s.w.OpenDesign(file, true));
        QCOMPARE(s.page("SYSTEM")->ModeComboBox("Time_Base")->currentIndex(), 0);
        QCOMPARE(s.page("SYSTEM")->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    // A default the file names is taken back and chosen again: its semaphores are granted to the
    // other pages anew, and a choice that names no item still tells them, with an empty list.
    void aDefaultTheFileNamesIsChosenAgain_data()
    {
        // Both rows use the same saved file; in the second the value is emptied by hand, which
        // gives an entry that names no item.
        QTest::addColumn<bool>("empty");
        QTest::newRow("saved at its default") << false;
        QTest::newRow("saved with no item") << true;
    }
    void aDefaultTheFileNamesIsChosenAgain()
    {
        QFETCH(bool, empty);
        Session s;
        ProComboBox *debug = s.page("DEBUG")->ModeComboBox("Debug interface");
        QVERIFY(debug && debug->currentIndex() > 0);
        // The file stores the item's name while the box shows a text that depends on the language,
        // so the text is translated back before searching.
        const QString item = debug->GetItemNameByText(debug->currentText());
        QStringList granted;
        // The expected semaphores are read from the item itself, before the design is replaced, so
        // the test does not repeat names from the database.
        for (const ModeOptionItem &option : debug->Items())
            if (option.Name == item)
                granted = option.Semaphores;
        const QString file = s.dir.file("debug.VFBP");
        QVERIFY(s.w.WriteDesignFile(file));
        const QString entry = "<ModeSub name=\"Debug interface\" value=\"" + item + "\"/>";
        QString text = ReadText(file);
        // Replacing text that is not there changes nothing, so the entry is checked first;
        // otherwise the second row would run on an unchanged file. On failure the whole file is
        // printed.
        QVERIFY2(text.contains(entry), qPrintable(text));
        if (empty)
            WriteText(file, text.replace(entry, "<ModeSub name=\"Debug interface\" value=\"\"/>"));

        s.w.StartNewDesign(&s.translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        IP_ModeAndConfiguration *fresh = s.page("DEBUG");
        Traffic traffic(fresh);
        QVERIFY(fresh->LoadIPConfig(file));
        // The bool is true in both rows: even the empty entry is announced as a grant, with no
        // names in it. On failure the message shows how many semaphore signals were recorded.
        QVERIFY2(traffic.semaphores.contains({empty ? QStringList() : granted, true}),
                 qPrintable(QString::number(traffic.semaphores.size())));
        // The right side is the row's flag: saved with no item, the box must be at entry 0; saved
        // at its default, it must not be.
        QCOMPARE(fresh->ModeComboBox("Debug interface")->currentIndex() == 0, empty);
    }

    // On this series the timers' elements open activated when they name no such box; a timer the
    // user left off says so in its element and opens off.
    void aTimerLeftOffOpensOffWhereElementsOpenActivated()
    {
        windowsteps::NewDesignWindow d("VN48C610", "VN48C610VCT7", "LQFP100");
        // Selects the timer's page in the window first, as a user would before ticking one of its
        // boxes.
        d.w.GetSelectIPName("TMR1");
        ProCheckBox *pulse = d.page("TMR1")->ModeCheckBox("One Pulse Mode");
        QVERIFY(pulse && pulse->isEnabled());
        // A click has no effect on a disabled box, so the box is checked to be enabled before.
        // "Activated" is not touched and must stay off, as the next line confirms.
        pulse->click();
        QVERIFY(!d.page("TMR1")->ModeCheckBox("Activated")->isChecked());
        const QString file = d.dir.file("timer.VFBP");
        QVERIFY(d.w.WriteDesignFile(file));
        QString text = ReadText(file);
        // Both boxes are written, the one left off with FALSE. It is this explicit FALSE that the
        // second pass of the loop removes.
        QVERIFY2(text.contains("            <ModeSub name=\"Activated\" value=\"FALSE\"/>\n"
                               "            <ModeSub name=\"One Pulse Mode\" value=\"TRUE\"/>\n"),
                 qPrintable(text));
        // The order matters: the first pass opens the file as saved, the second cuts the
        // "Activated" entry from text and writes the file anew, so swapping them would leave no
        // saved entry to test.
        for (const bool named : {true, false}) {
            if (!named) {
                text.remove("            <ModeSub name=\"Activated\" value=\"FALSE\"/>\n");
                WriteText(file, text);
            }
            // A new window for each pass, so that nothing of the first opening can influence the
            // second.
            windowsteps::OpeningWindow opening;
            QVERIFY(opening.w.OpenDesign(file, false));
            IP_ModeAndConfiguration *timer = windowsteps::Page(opening.w, "TMR1");
            // With the entry present the box opens off; without it the series' default applies and
            // the box opens on. The expected value is therefore the opposite of named.
            QCOMPARE(timer->ModeCheckBox("Activated")->isChecked(), !named);
            QVERIFY(timer->ModeCheckBox("One Pulse Mode")->isChecked());
        }
    }

    void unknownNamesOfAnElementAreIgnored()
    {
        Session s;
        const QString file = s.dir.file("odd.VFBP");
        // Mixes valid and invalid entries in one element: an unknown selector, a known selector
        // with an unknown mode, an unknown parameter, a value that does not fit its parameter and
        // an unknown child element. Valid entries stand between them, so it shows whether reading
        // goes on past each invalid one.
        WriteText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n"
                        "        <MCUSerials>VN48C536E</MCUSerials>\n        <MCUName>VN48C536ECBT7</MCUName>\n"
                        "        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n"
                        "    <USART1>\n        <Mode>\n"
                        "            <ModeSub name=\"No such selector\" value=\"Asynchronous\"/>\n"
                        "            <ModeSub name=\"Mode\" value=\"No such mode\"/>\n"
                        "            <ModeSub name=\"Hardware Flow Control (RS232)\" value=\"CTS Only\"/>\n"
                        "        </Mode>\n        <Parameters>\n"
                        "            <ParametersSub name=\"BaudRate\" value=\"9600\"/>\n"
                        "            <ParametersSub name=\"No such parameter\" value=\"1\"/>\n"
                        "            <ParametersSub name=\"Databitnum\" value=\"x);system(&quot;&quot;\"/>\n"
                        "        </Parameters>\n        <Unknown/>\n    </USART1>\n"
                        "    <SYSTEM>\n        <Mode>\n"
                        "            <ModeSub name=\"Time_Base\" value=\"TMR2\"/>\n"
                        "        </Mode>\n    </SYSTEM>\n</Root>\n");
        QVERIFY(s.w.OpenDesign(file, true));
        IP_ModeAndConfiguration *usart = s.page("USART1");
        // The unknown mode leaves its selector without a choice, yet the flow control named after
        // it in the same element is still restored and takes its pin.
        QCOMPARE(usart->ModeComboBox("Mode")->currentIndex(), 0);
        QCOMPARE(usart->ModeComboBox("Hardware Flow Control (RS232)")->currentText(), QString("CTS Only"));
        QCOMPARE(s.state("PA11", "USART1_CTS"), 2);
        // The unknown name is dropped and named, the unfit value gives the default back.
        QCOMPARE(usart->ParamPanel()->GetParamValueByName("BaudRate"), QString("9600"));
        QCOMPARE(usart->ParamPanel()->GetParamValueByName("Databitnum"), QString("USART_DATA_8BITS"));
        // The list keeps the order of the file. BaudRate stands first there but is accepted, so it
        // does not appear.
        QCOMPARE(usart->ParamPanel()->RejectedSavedValues(), (QStringList{"No such parameter", "Databitnum"}));
        QCOMPARE(s.page("SYSTEM")->ModeComboBox("Time_Base")->currentText(), QString("TMR2"));
        // One message after opening names the value set back; the file keeps it until saved.
        QCOMPARE(s.messages.messages.size(), 1);
        // The line breaks around the name make sure it stands on a line of its own in the message.
        QVERIFY(s.messages.messages.first().text.contains("\n  USART1 Databitnum\n"));

        // Written back: what was understood, nothing of the rest.
        const QString again = s.dir.file("again.VFBP");
        QVERIFY(s.w.WriteDesignFile(again));
        const QString text = ReadText(again);
        QVERIFY(text.contains("<ParametersSub name=\"BaudRate\" value=\"9600\"/>"));
        // Both searches use pieces without quotes, so they would be found whether or not the file
        // writes special characters in escaped form.
        QVERIFY(!text.contains("No such"));
        QVERIFY(!text.contains("system("));
    }

    // On its way to the page's element the reader names each element it passes in the debug
    // output, and stops at the page's own.
    void readerNamesTheElementsItPasses()
    {
        TempProgramDir dir;
        const QString file = dir.file("walk.VFBP");
        WriteText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo/>\n    <!-- a note -->\n"
                        "    <USART1>\n        <Mode>\n            <ModeSub name=\"Mode\" value=\"Asynchronous\"/>\n"
                        "        </Mode>\n    </USART1>\n    <SPI1/>\n</Root>\n");
        // A message handler is a plain function pointer, so the lambda below can capture nothing;
        // a static list is reachable without capture. Being static it keeps its content between
        // calls and is emptied first.
        static QStringList passed;
        passed.clear();
        // Logging rules and the message handler belong to the whole process. Both are put back
        // right after the read.
        QLoggingCategory::setFilterRules(QStringLiteral("forge.design.elements.debug=true"));
        // While this handler is installed, messages of other categories are swallowed, so the span
        // it covers is kept to the one call under test.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context,
                                                                    const QString &text) {
            if (QByteArray(context.category) == "forge.design.elements")
                passed << text;
        });
        PageElementReader::Entries modes;
        PageElementReader::Entries parameters;
        const bool read = PageElementReader::Read(file, "USART1", &modes, &parameters);
        // The old handler and rules return before the first check. A failed check leaves the
        // function at once and would otherwise leave them in place for the tests that follow.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(read);
        // MCUInfo is passed and USART1 is the goal. The comment is not an element and goes
        // unnamed, the children of USART1 are not listed, and SPI1 is not reached.
        QCOMPARE(passed, (QStringList{"MCUInfo", "USART1"}));
        QCOMPARE(modes, (PageElementReader::Entries{{"Mode", "Asynchronous"}}));
    }

    void designResetPutsTheDefaultsBack()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        // Three departures from a new design: a mode chosen, a box ticked and a default cleared.
        // The reset has to undo the first two and bring the third back.
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        s.page("CRM")->ModeCheckBox("CLKOUT")->setChecked(true);
        s.page("DEBUG")->ModeComboBox("Debug interface")->setCurrentIndex(0);

        s.w.AllConfigReset();
        QCOMPARE(s.messages.texts().last(), QString("Reset succeed!"));
        QCOMPARE(usart->ModeComboBox("Mode")->currentIndex(), 0);
        // The stored choice must follow the box back to "Disable", otherwise a later refused item
        // would be put back to the mode from before the reset.
        QCOMPARE(usart->ModeComboBox("Mode")->StoredText, QString("Disable"));
        QCOMPARE(usart->GetIPStatus(), IP_NOT_CONFIGURED);
        QVERIFY(Tabs(usart).isEmpty());
        QVERIFY(!s.page("CRM")->ModeCheckBox("CLKOUT")->isChecked());
        QCOMPARE(s.page("DEBUG")->ModeComboBox("Debug interface")->currentText(), QString("Serial Wire"));
        QCOMPARE(s.page("SYSTEM")->ModeComboBox("Time_Base")->currentText(), QString("SysTick"));
        QCOMPARE(s.state("PA9", "USART1_TX"), 0);
        QCOMPARE(s.state("PA8", "CRM_CLKOUT"), 0);
        QCOMPARE(s.state("PA13", "DEBUG_JTMS_SWDIO"), 2);
        QVERIFY(!s.dmaPageSemaphores().contains("USART1_DMA_ENABLE"));
    }

    // A page reset on its own withdraws what its chosen items granted, on every page.
    void resetModesWithdrawsTheChosenItemsGrants()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        // Attached after the choice, so the mode's own grant is not in the list and the withdrawal
        // stands alone.
        Traffic traffic(usart);
        usart->ResetModes();
        QCOMPARE(traffic.semaphores, (QList<QPair<QStringList, bool>>{{{"USART1_DMA_ENABLE"}, false}}));
        QCOMPARE(traffic.statuses, QList<int>{IP_NOT_CONFIGURED});
        QVERIFY(traffic.sent.isEmpty() && traffic.cleared.isEmpty());   // the pins are the pin view's
        QVERIFY(!s.dmaPageSemaphores().contains("USART1_DMA_ENABLE"));
        QVERIFY(usart->DMAPanels().first()->ReceivedSemaphores().isEmpty());

        // Nothing chosen: one empty withdrawal and one status.
        Traffic again(usart);
        usart->ResetModes();
        QCOMPARE(again.semaphores, (QList<QPair<QStringList, bool>>{{{}, false}}));
        QCOMPARE(again.statuses.size(), 1);
    }

    // A number typed beyond its row's limit is set to the limit and told; one past the 32-bit read
    // (or a 64-bit one) is no number the row holds: the stored value stays, told too. No number
    // is put back without a word.
    void aNumberBeyondItsLimitIsSetToItAndTold_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("told");   // empty: put back without a word
        // chip holds series, device and package separated by commas. step names the page before
        // the colon and, after it, either a selector with its mode or a box to tick. The test
        // below takes the page's name from that first part.
        const QString c536 = "VN48C536E,VN48C536ECBT7,LQFP48", e033 = "VN48E033,VN48E033RBT7,LQFP64";
        const QString usart = "USART1:Mode=Asynchronous", i2c = "I2C1:I2C=I2C", hwdiv = "HWDIV:Activated";
        // The %1 is left open for the text as typed, which the message repeats unchanged,
        // hexadecimal form included.
        const QString baud = "\"Baud Rate\" takes values from 1831 Bits/s to 7500000 Bits/s: the %1 typed was set to "
                             "7500000 Bits/s.";
        const QString address = "\"Primary Address\" takes values from 0x0 to 0x3FF: the %1 typed was set to 0x3FF.";
        // Past the 32-bit read the typed text is no number: the stored value stays, and says so.
        const QString past = "%1 is past the numbers \"%2\" can hold: the value stays %3.";
        // The rows lie on both sides of each border. 7500001 is one above the baud rate's limit
        // and becomes 7500000, while 99999999999 exceeds 4294967295, the largest unsigned 32-bit
        // number, so 115200 stays. 0x400 is one above 0x3FF. 2147483648 and -2147483649 lie one
        // outside the signed 32-bit range. An empty last column expects silence.
        const struct {
            const char *name;
            QString chip, step, param, typed, stored, told;
        } rows[] = {
            {"baud rate just above", c536, usart, "BaudRate", "7500001", "7500000", baud.arg("7500001")},
            {"baud rate beyond 32 bits", c536, usart, "BaudRate", "99999999999", "115200", past.arg("99999999999", "Baud Rate", "115200 Bits/s")},
            {"baud rate beyond 64 bits", c536, usart, "BaudRate", "99999999999999999999999", "115200",
             past.arg("99999999999999999999999", "Baud Rate", "115200 Bits/s")},
            {"baud rate in hex beyond 32 bits", c536, usart, "BaudRate", "0x123456789", "115200",
             past.arg("0x123456789", "Baud Rate", "115200 Bits/s")},
            {"baud rate no number", c536, usart, "BaudRate", "12x", "115200", ""},
            {"baud rate negative, which it never reads", c536, usart, "BaudRate", "-99999999999", "115200", ""},
            {"address just above", c536, i2c, "OwnAddress", "0x400", "0x3FF", address.arg("0x400")},
            {"address beyond 32 bits", c536, i2c, "OwnAddress", "0x123456789", "0x0",
             past.arg("0x123456789", "Primary Address", "0x0")},
            {"address beyond 64 bits", c536, i2c, "OwnAddress", "0x123456789ABCDEF0123", "0x0",
             past.arg("0x123456789ABCDEF0123", "Primary Address", "0x0")},
            {"address in decimal beyond 32 bits", c536, i2c, "OwnAddress", "99999999999", "0x0",
             past.arg("99999999999", "Primary Address", "0x0")},
            {"address no number", c536, i2c, "OwnAddress", "0x3G", "0x0", ""},
            {"signed just above its read", e033, hwdiv, "DivisionDividendValue", "2147483648", "0",
             past.arg("2147483648", "Dividend", "0")},
            {"signed just below its read", e033, hwdiv, "DivisionDividendValue", "-2147483649", "0",
             past.arg("-2147483649", "Dividend", "0")},
            {"signed below beyond 64 bits", e033, hwdiv, "DivisionDividendValue", "-99999999999999999999999",
             "0", past.arg("-99999999999999999999999", "Dividend", "0")},
            {"signed no number", e033, hwdiv, "DivisionDividendValue", "-", "0", ""},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.chip << r.step << r.param << r.typed << r.stored << r.told;
    }
    void aNumberBeyondItsLimitIsSetToItAndTold()
    {
        QFETCH(QString, chip);
        QFETCH(QString, step);
        QFETCH(QString, param);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        windowsteps::NewDesignWindow s(chip);
        QVERIFY(windowsteps::TakeWrittenStep(s.w, step));
        ParamSettingWidget *panel = s.page(step.section(':', 0, 0))->ParamPanel();
        // The row is searched by its parameter's name; the null check after the loop catches a
        // name the panel does not show.
        OneParamWidget *row = nullptr;
        for (OneParamWidget *r : panel->ParamRows())
            if (r->GetRefParameter().Name == param)
                row = r;
        QVERIFY(row);
        // Remembers how many messages the set-up produced, so that the comparison at the end sees
        // only those the typed number caused.
        const int said = s.messages.texts().size();
        row->LineEdit()->setText(typed);
        // Setting the text from code does not end the editing, so the slot that takes the number
        // over is called directly, as leaving the field would do.
        row->Value_LineEdit_editingFinished();
        windowsteps::LetThePagesSettle(s.w);
        QCOMPARE(panel->GetParamValueByName(param), stored);
        // Exact in both directions: an empty told demands that no message was added, any other
        // demands that precisely this one was.
        QCOMPARE(s.messages.texts().mid(said), told.isEmpty() ? QStringList() : QStringList{told});
    }

    // The SPI flash interfaces have one mode, shown as a box: ticking it configures the page
    // (lamp, parameter tab, and so the generated set-up); clearing it gives everything back.
    void quadSpiPagesFollowTheirBox_data()
    {
        // The parameter column names one entry that the page's parameter list must contain, which
        // differs between the three devices.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("C536E SPIM") << "VN48C536E" << "VN48C536EVGT7" << "SPIM" << "Type";
        QTest::newRow("C570 SPIM") << "VN48C570" << "VN48C570VET7" << "SPIM" << "FLASH_DA";
        QTest::newRow("C516 QSPI") << "VN48C516" << "VN48C516VGT7" << "QSPI1" << "ClkDivision";
    }
    void quadSpiPagesFollowTheirBox()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, instance);
        QFETCH(QString, parameter);
        // Built by hand because Session is tied to one series. The order is the same as there: the
        // window comes last, so it is destroyed before what it uses.
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, "LQFP100");
        IP_ModeAndConfiguration *page = windowsteps::Page(w, instance);
        QVERIFY(page);
        QVERIFY(page->GetComboBoxList().isEmpty());
        QCOMPARE(page->GetCheckBoxList().size(), 1);
        ProCheckBox *box = page->GetCheckBoxList().first();
        QCOMPARE(box->text(), QString("Quad SPI"));
        QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
        // A click toggles the box, so this one ticks it and the identical call further down clears
        // it.
        box->click();
        QCOMPARE(page->GetIPStatus(), IP_CONFIGURED);
        QCOMPARE(Tabs(page).first(), QString("Parameters Settings"));
        // Searches the whole list, so the position of the parameter does not matter.
        bool listed = false;
        for (const RefParameter &p : page->GetParamList())
            listed = listed || p.Name == parameter;
        QVERIFY(listed);
        QVERIFY(page->PlainRecord().page.Enabled);
        box->click();
        QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
        QVERIFY(!page->PlainRecord().page.Enabled);
        QVERIFY(messages.messages.isEmpty());
    }

    // The requests are shared with the DMA page: selecting the peripheral's page draws its DMA
    // tab from them as they stand, also when it was not told of a change while it was hidden.
    void selectingThePageRedrawsItsDMATab()
    {
        Session s;
        QVERIFY(windowsteps::ChooseMode(s.w, "USART1", "Mode", "Asynchronous"));
        s.w.GetSelectIPName("USART1");
        IP_ModeAndConfiguration *usart = s.page("USART1");
        DMASettingWidget *dma = usart->DMAPanels().first();
        // Adds an empty row first and then picks the request for it, the two steps a user takes;
        // only after the second does the row carry a request.
        dma->AddButtonClickedSlot();
        dma->TableRequestNameComboBoxChanged("USART1_TX");
        QCOMPARE(dma->RequestTable()->rowCount(), 1);
        // The table's first cell carries a pointer to the request, not a copy. What is written
        // through tx is what the table reads the next time it is drawn.
        DMARequest *tx = dma->RequestTable()->item(0, 0)->data(Qt::UserRole).value<DMARequest *>();
        QVERIFY(tx && tx->Name == "USART1_TX");
        RefParameter *priority = nullptr;
        // Iterates by reference, because the address of the parameter inside the request is kept.
        // It stays valid as long as the request's parameter list is neither resized nor replaced.
        for (RefParameter &parameter : tx->parameters)
            if (parameter.DisplayComment == "Priority")
                priority = &parameter;
        QVERIFY(priority && priority->PossibleValues.size() > 1);
        // Picks a value that differs from the current one: the last, unless that is the current
        // one, then the first. This needs at least two values, which is checked just before.
        const PossibleValue other = priority->PossibleValues.last().Value == priority->CurrentValue
                                        ? priority->PossibleValues.first()
                                        : priority->PossibleValues.last();
        const QString shownBefore = dma->RequestTable()->item(0, 3)->text();
        QVERIFY(shownBefore != other.DisplayComment);

        // Another page is selected so that the USART's page is hidden when the value changes. The
        // change is made directly in the data, so no signal announces it and the table still shows
        // the old text.
        s.w.GetSelectIPName("SPI1");
        priority->CurrentValue = other.Value;
        QCOMPARE(dma->RequestTable()->item(0, 3)->text(), shownBefore);
        // A request changed on another page brings the parameters up to date; the table is
        // drawn again when the page is selected.
        usart->RefreshDMASettings();
        // The refresh alone must not redraw the table; if it did, the selection below would prove
        // nothing.
        QCOMPARE(dma->RequestTable()->item(0, 3)->text(), shownBefore);
        s.w.GetSelectIPName("USART1");
        QCOMPARE(dma->RequestTable()->rowCount(), 1);
        QCOMPARE(dma->RequestTable()->item(0, 0)->text(), QString("USART1_TX"));
        // Reads the channel from the request itself, so the test does not fix which channel the
        // design assigned.
        QCOMPARE(dma->RequestTable()->item(0, 1)->text(), tx->channelName);
        QCOMPARE(dma->RequestTable()->item(0, 3)->text(), other.DisplayComment);
        QVERIFY(s.messages.messages.isEmpty());
    }

    // The selectors keep the size their grid gives them, whatever room the page has: the scroll
    // area shows them as they are and scrolls where the page is narrower.
    void modePanelKeepsItsOwnSize()
    {
        Session s;
        // A window much larger than the selectors need, so that a panel stretched to the room
        // available would differ from its size hint.
        s.w.resize(1400, 900);
        s.w.show();
        s.w.GetSelectIPName("USART1");
        // Showing and selecting only queue the layout work; sizes and visibility are settled once
        // the events have run.
        QCoreApplication::processEvents();
        ProComboBox *mode = s.page("USART1")->ModeComboBox("Mode");
        QVERIFY(mode && mode->isVisible());
        QWidget *panel = mode->parentWidget();
        // A scroll area's widget is a child of its viewport, and the viewport a child of the area,
        // hence two steps up from the panel. The cast gives null if the nesting is different.
        auto *scroll = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget());
        QVERIFY(scroll && scroll->widget() == panel);
        // Guards the next check: if the viewport happened to be as large as the hint, a stretched
        // panel would pass too.
        QVERIFY(scroll->viewport()->size() != panel->sizeHint());
        QCOMPARE(panel->size(), panel->sizeHint());
    }

    // The Mode and Configuration buttons are captions: their slots exist, nothing is connected
    // to them, and neither a click nor the slot changes the page.
    void modeAndConfigurationButtonsAreCaptions_data()
    {
        // The slot is looked up by its signature as text, so the spelling here has to match the
        // declared name letter for letter.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<bool>("configuration");
        QTest::newRow("Mode") << QByteArray("Mode_PushButton_Clicked()") << false;
        QTest::newRow("Configuration") << QByteArray("Configiguration_PushButton_Clicked()") << true;
    }

    void modeAndConfigurationButtonsAreCaptions()
    {
        QFETCH(QByteArray, slot);
        QFETCH(bool, configuration);
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        const int index = usart->metaObject()->indexOfSlot(slot.constData());
        QVERIFY(index >= 0);
        // The lookup by text and this check together keep the slot's name part of the page's
        // interface, although nothing else in the test names it in code.
        QCOMPARE(usart->metaObject()->method(index).methodType(), QMetaMethod::Slot);

        QPushButton *button = configuration ? usart->ConfigButton() : usart->ModeButton();
        QVERIFY(button);
        QCOMPARE(button->text(), QString(configuration ? "Configuration" : "Mode"));
        // Taken after the mode is chosen, so that a button which reset or switched something would
        // have something to change.
        const QStringList before = SelectorState(usart);
        const QStringList tabs = Tabs(usart);
        // A real mouse click goes through the button's own event handling, while the next line
        // calls the slot itself; neither route may change the page.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(usart->metaObject()->method(index).invoke(usart, Qt::DirectConnection));
        QCOMPARE(SelectorState(usart), before);
        QCOMPARE(Tabs(usart), tabs);
        QCOMPARE(usart->GetIPStatus(), IP_CONFIGURED);
        QCOMPARE(s.state("PA9", "USART1_TX"), 2);
        // Nothing was connected to the click.
        QVERIFY(!QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr));
    }

    // The page's font is Arial 11 of weight 0, built and once the window has polished it.
    void pageFontIsArialEleven_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("built") << false;
        QTest::newRow("shown") << true;
    }

    void pageFontIsArialEleven()
    {
        QFETCH(bool, shown);
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        // Font and margins are read in both states because polishing, which happens when a widget
        // is first shown, applies style sheets and can replace a font set earlier.
        if (shown) {
            s.w.show();
            s.w.GetSelectIPName("USART1");
            QCoreApplication::processEvents();
            QVERIFY(usart->isVisible());
        }
        QCOMPARE(usart->font().family(), QString("Arial"));
        QCOMPARE(usart->font().pointSize(), 11);
        QCOMPARE(usart->font().weight(), 0);
        QCOMPARE(usart->styleSheet(), QString("background-color: rgb(255, 255, 255); "));
        QCOMPARE(usart->minimumWidth(), 300);
        QCOMPARE(usart->contentsMargins(), QMargins(2, 0, 2, 0));
    }

    // The configuration area's buttons and labels speak Arial 10 of weight 0, the note label too:
    // its own style sheet would otherwise leave it in the application's font.
    void configurationAreaTextsAreArialTen_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::newRow("annotation label") << "annotation";
        QTest::newRow("reset button") << "reset";
        QTest::newRow("parameter note label") << "note";
    }

    void configurationAreaTextsAreArialTen()
    {
        QFETCH(QString, widget);
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        s.w.show();
        s.w.GetSelectIPName("USART1");
        QCoreApplication::processEvents();
        // The three widgets have different types, and the conditional operator needs a common one,
        // hence the casts to QWidget.
        QWidget *w = widget == "annotation" ? static_cast<QWidget *>(usart->AnnotationLabel())
                     : widget == "reset"    ? static_cast<QWidget *>(usart->ResetButton())
                                            : static_cast<QWidget *>(usart->ParamNoteLabel());
        QVERIFY(w);
        QCOMPARE(w->font().family(), QString("Arial"));
        QCOMPARE(w->font().pointSize(), 10);
        QCOMPARE(w->font().weight(), 0);
    }

    void resetButtonAsksFirstAndLeavesTheModes()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        // The answer is queued before the click: the question is asked and answered inside
        // click(), which returns when the page has finished with it.
        s.messages.answers.enqueue(QMessageBox::Cancel);
        usart->ResetButton()->click();
        QCOMPARE(s.messages.texts().last(),
                 QString("The current configuration will be reset. Please confirm whether to continue?"));
        // The first question was asked with no request on the page. Now one is added, so there is
        // something for the reset to remove.
        DMASettingWidget *dma = usart->DMAPanels().first();
        dma->AddButtonClickedSlot();
        dma->TableRequestNameComboBoxChanged("USART1_TX");
        QCOMPARE(dma->RequestTable()->rowCount(), 1);
        // Each click uses up one answer, so a new one is queued every time. Cancel must leave the
        // row, Yes below must remove it.
        s.messages.answers.enqueue(QMessageBox::Cancel);
        usart->ResetButton()->click();
        QCOMPARE(dma->RequestTable()->rowCount(), 1);
        s.messages.answers.enqueue(QMessageBox::Yes);
        usart->ResetButton()->click();
        QCOMPARE(dma->RequestTable()->rowCount(), 0);
        // After the reset USART1_TX is on offer again next to USART1_RX; while it occupied a row
        // the request was taken. The mode and its pins stay as they were.
        QCOMPARE(dma->AvailableRequestNames(), (QStringList{"Select", "USART1_TX", "USART1_RX"}));
        QCOMPARE(usart->ModeComboBox("Mode")->currentText(), QString("Asynchronous"));
        QCOMPARE(s.state("PA9", "USART1_TX"), 2);
    }

    void chineseAndBack()
    {
        Session s;
        IP_ModeAndConfiguration *usart = s.page("USART1");
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        // The translator is installed and the flag set before Retranslate, which takes its texts
        // from them. The test calls it itself, as it changes the language without the window's own
        // switch.
        QCoreApplication::installTranslator(&chinese);
        SetUiLanguageFlag(1);
        usart->Retranslate();
        ProComboBox *mode = usart->ModeComboBox("Mode");
        QCOMPARE(usart->HeaderLabel()->text(), QString::fromUtf8("USART1 模式与配置"));
        QCOMPARE(usart->ModeLabels().first()->text(), QString::fromUtf8("模式"));
        QCOMPARE(mode->itemText(0), QString::fromUtf8("禁用"));
        QCOMPARE(mode->currentText(), QString::fromUtf8("异步模式"));
        // The stored choice must change language together with the entries. Left in English it
        // would match no entry, and putting a refused choice back would fail.
        QCOMPARE(mode->StoredText, QString::fromUtf8("异步模式"));
        QCOMPARE(Tabs(usart).first(), QString::fromUtf8("参数设置"));
        // The width depends on the language: 80 here, while the English text demands at least 120,
        // as checked after switching back.
        QCOMPARE(usart->ResetButton()->width(), 80);
        // The chosen mode is still found by its Chinese name.
        QCOMPARE(usart->SelectedModes(), (QList<ModeSelection>{{"Mode", "Asynchronous"}}));

        // Back in the same order as on the way there: translator, flag, then the page's texts.
        // This also leaves the application in English before the local translator goes out of
        // scope.
        QCoreApplication::removeTranslator(&chinese);
        SetUiLanguageFlag(0);
        usart->Retranslate();
        QCOMPARE(usart->ModeLabels().first()->text(), QString("Mode"));
        QCOMPARE(mode->itemText(0), QString("Disable"));
        QCOMPARE(mode->currentText(), QString("Asynchronous"));
        QCOMPARE(Tabs(usart), (QStringList{"Parameters Settings", "GPIO Settings", "NVIC Settings", "DMA Settings"}));
        QVERIFY(EnglishResetWidth(usart->ResetButton()));
    }

    // A page whose selectors are built after a change of language shows them as a page built
    // before it and retranslated does.
    void selectorsBuiltAfterALanguageChangeSpeakIt()
    {
        Session lazy;
        Session eager;
        // Asking for the labels builds the selectors as well, so this design has all of them in
        // English before the language changes.
        for (IP_ModeAndConfiguration *page : qAsConst(eager.w.m_ipPages))
            page->ModeLabels();
        // Recorded before the change of language, because the later steps may build selectors and
        // it would no longer be visible which pages started without them.
        QList<bool> unbuilt;
        for (const IP_ModeAndConfiguration *page : qAsConst(lazy.w.m_ipPages))
            unbuilt << !page->AreModeSelectorsBuilt();
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&chinese);
        SetUiLanguageFlag(1);
        for (Session *s : {&lazy, &eager})
            for (IP_ModeAndConfiguration *page : qAsConst(s->w.m_ipPages))
                page->Retranslate();
        // Collects what a user reads: label texts, each combo box's heading, entries and stored
        // choice, and the box texts. Called on a page without selectors, its first question builds
        // them in the language now in force.
        const auto texts = [](IP_ModeAndConfiguration *page) {
            QStringList out;
            for (const ProLabel *label : page->ModeLabels())
                out << "label " + label->text();
            for (const ProComboBox *box : page->GetComboBoxList())
                out << "combo " + box->Text + " | " + Entries(box).join(" | ") + " | " + box->StoredText;
            for (const ProCheckBox *box : page->GetCheckBoxList())
                out << "box " + box->text();
            return out;
        };
        int built = 0;
        for (int p = 0; p < lazy.w.m_ipPages.size(); ++p) {
            IP_ModeAndConfiguration *page = lazy.w.m_ipPages.at(p);
            if (!unbuilt.at(p))
                continue;
            ++built;
            QCOMPARE(texts(page), texts(eager.w.m_ipPages.at(p)));
        }
        // Makes sure the comparison covered a large number of pages; if the pages were built at
        // once again, the loop would skip them and pass without testing.
        QVERIFY(built > 40);
        QCOMPARE(texts(lazy.page("USART2")).first(), QString::fromUtf8("label 模式"));
        QCoreApplication::removeTranslator(&chinese);
        SetUiLanguageFlag(0);
    }

    // A description that cannot be read costs its page its modes, nothing else.
    void brokenDescriptionLeavesTheRestOfTheDesign()
    {
        // A copy of the database, because a file of it is overwritten below and the shipped one
        // serves the other tests.
        TempProgramDir dir(TempProgramDir::WithShippedDatabaseCopy);
        RecordingMessageService messages;
        // Cut off inside its first elements, so the XML is not well formed. It has to be in place
        // before the design starts, as that is when the description is read.
        WriteText(dir.file("VN48DB/device/VN48C536E/Peripherals/CRC-V1.xml"), "<IP><ModeLogicOperator>");
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        QCOMPARE(messages.texts(), QStringList{"No Mode Settings!"});
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        IP_ModeAndConfiguration *crc = nullptr;
        IP_ModeAndConfiguration *usart = nullptr;
        // Both pages must still exist: the broken description leaves the CRC page without
        // selectors but does not remove it from the list.
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            if (page->GetInstanceName() == "CRC")
                crc = page;
            if (page->GetInstanceName() == "USART1")
                usart = page;
        }
        QVERIFY(crc && usart);
        QVERIFY(crc->GetComboBoxList().isEmpty() && crc->GetCheckBoxList().isEmpty());
        // Nothing to save means no element: the check at the end confirms that the written file
        // has no CRC entry, while saving as a whole still succeeds.
        QVERIFY(!crc->HasModeToSave());
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        QCOMPARE(usart->GetIPStatus(), IP_CONFIGURED);
        QVERIFY(w.WriteDesignFile(dir.file("broken.VFBP")));
        QVERIFY(!ReadText(dir.file("broken.VFBP")).contains("<CRC>"));
    }
};

// The class is declared with Q_OBJECT in a source file and not in a header, so the moc output is
// included after it, where the full class is known.
FORGE_TEST_CLASS(TestPeripheralPage)
#include "tst_PeripheralPage.moc"
