/*
 * Stands between the application and the clock page of the selected chip kind. SetMCU only marks a
 * page as pending; a query, the widget's showing or a timer makes it, and PrepareInSlices can
 * begin it in small steps. Setters go through Relay, which queues them while the page is pending
 * and replays them in order once it exists. Queries go through CurrentPage, so asking for a value
 * can itself make the page, and with no page they give zero, false, null or an empty string.
 * Signals of the page come back to the Recive slots and are sent on unchanged.
 */
#include "VN48PLLConfig.h"
#include "services/ForgeResources.h"

#include "VN48C512PLL.h"
#include "VN48C516PLL.h"
#include "VN48C536EPLL.h"
#include "VN48C539PLL.h"
#include "VN48C570PLL.h"
#include "VN48C574PLL.h"
#include "VN48C610PLL.h"
#include "VN48C611PLL.h"
#include "VN48C615PLL.h"
#include "VN48C618PLL.h"
#include "VN48C620PLL.h"
#include "VN48C650PLL.h"
#include "VN48C652PLL.h"
#include "VN48C680PLL.h"
#include "VN48C681PLL.h"
#include "VN48C683PLL.h"
#include "VN48C697PLL.h"
#include "VN48D240PLL.h"
#include "VN48D244PLL.h"
#include "VN48RX574PLL.h"
#include "VN48V536EPLL.h"
#include "VN48V618PLL.h"
#include "VN48E033PLL.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockKindProfile.h"
#include "clock/ClockTreeModel.h"
#include "services/MessageService.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// The kinds that have a clock page, with the series name a design file gives them, the page
// class and its tables.
struct KindPage {
    ChipKind kind;
    const char *series;
    VN48MCUPLL *(*make)(QWidget *parent);
    // A static function of the page class, so the tables can be made before any page object
    // exists; MakePageInSlice spends a step on them alone.
    const clockspec::ClockPageSpec &(*tables)();
};

// A constructor has no address, so this gives each page class an ordinary function that a KindPage
// row can point to.
template <class Page>
VN48MCUPLL *Make(QWidget *parent)
{
    return new Page(parent);
}

// Takes both pointers from one template argument, so a row cannot pair the maker of one class with
// the tables of another. A page class needs a constructor from a parent widget and a static Tables
// function, or its row does not compile.
template <class Page>
constexpr KindPage Row(ChipKind kind, const char *series)
{
    return {kind, series, &Make<Page>, &Page::Tables};
}

// A kind without a row has no page: SetMCU leaves nothing pending for it, and LoadClockConfig
// reports its series as not supported. Each kind and each series name stands once; keep it so,
// because the lookup by kind takes the first match and the lookup by series the last.
const KindPage kPageKinds[] = {
    Row<VN48C610PLL>(CHIP_C610, "VN48C610"), Row<VN48C618PLL>(CHIP_C618, "VN48C618"),
    Row<VN48V618PLL>(CHIP_V618, "VN48V618"), Row<VN48C536EPLL>(CHIP_C536E, "VN48C536E"),
    Row<VN48V536EPLL>(CHIP_V536E, "VN48V536E"), Row<VN48C539PLL>(CHIP_C539, "VN48C539"),
    Row<VN48C570PLL>(CHIP_C570, "VN48C570"), Row<VN48C574PLL>(CHIP_C574, "VN48C574"),
    Row<VN48RX574PLL>(CHIP_RX574, "VN48RX574"), Row<VN48C516PLL>(CHIP_C516, "VN48C516"),
    Row<VN48C512PLL>(CHIP_C512, "VN48C512"), Row<VN48C697PLL>(CHIP_C697, "VN48C697"),
    Row<VN48C620PLL>(CHIP_C620, "VN48C620"), Row<VN48C650PLL>(CHIP_C650, "VN48C650"),
    Row<VN48C652PLL>(CHIP_C652, "VN48C652"), Row<VN48E033PLL>(CHIP_E033, "VN48E033"),
    Row<VN48D240PLL>(CHIP_D240, "VN48D240"), Row<VN48D244PLL>(CHIP_D244, "VN48D244"),
    Row<VN48C680PLL>(CHIP_C680, "VN48C680"), Row<VN48C681PLL>(CHIP_C681, "VN48C681"),
    Row<VN48C683PLL>(CHIP_C683, "VN48C683"), Row<VN48C611PLL>(CHIP_C611, "VN48C611"),
    Row<VN48C615PLL>(CHIP_C615, "VN48C615"),
};

// The result points into the static table: nobody owns it and it stays valid for the whole run.
// Null means that the kind has no clock page.
const KindPage *PageKindOf(int kind)
{
    for (const KindPage &row : kPageKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// The signals a page class may declare, each with the facade slot it reaches.
const char *const kPageSignals[][2] = {
    {"SendClockChangedSignal()", "ReciveClockChangedSignal()"},
    {"SendClockHaveErrorSignal(bool)", "ReciveClockHaveErrorSignal(bool)"},
    {"SendUSBClockSourceChangeSignal()", "ReciveUSBClockSourceChangeSignal()"},
    {"SendI2SF5ClockSourceChangeSignal()", "ReciveI2SF5ClockSourceChangeSignal()"},
};

using Kinds = std::initializer_list<ChipKind>;
// Copying an initializer_list copies no elements, only a reference to its array. PageFor's table
// may share this list because the list and its array live as long as the program.
const Kinds kMultiplierKinds = {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570};

} // namespace

// Operations that only some kinds offer.
enum class VN48PLLConfig::Op {
    // Fits every kind that has a page. PageFor answers it before searching its table, so it has no
    // row there.
    Any,
    // From here on each value needs a row in PageFor's table. Without one PageFor gives null for
    // every kind, and the setters and queries that use the value quietly do nothing.
    RtcSource,
    ErtcHextDiv,
    AdcDiv,
    AdcClockSource,
    Can1,
    Can23,
    I2c1Usart12,
    Usart3,
    I2sf5,
    UsbClockSource,
    UsbDiv,
    ClockOutPin,
    // Shares no kind with ClockOutPin, and the two together cover every kind in kPageKinds. A new
    // kind belongs in one of the two rows if its clock output pins are to reach the page.
    ClockOut12Pins,
    Adc2,
    Adc3,
    Usb,
    UsbOtgFs12,
    // Reaches the page's SetUSBOTGFS1Enable through SetUSBOTGFS1EnableWithHS, while UsbOtgFs12
    // reaches it through the facade's SetUSBOTGFS1Enable. No kind is in both rows, so one of the
    // two facade setters has no effect on a given chip.
    UsbOtgFsHs,
};

namespace {
// The operation is held as an int, so PageFor converts it both when filling the table and when
// comparing. The lists own nothing; they stay valid because the table that holds them is static.
struct OpKinds {
    int op;
    Kinds kinds;
};
} // namespace

// Gives the page only if its kind offers the operation, so callers can use a page method without
// testing the kind themselves. With CHIP_C650, for example, Op::Adc3 gives the page and Op::Usb
// gives null. Because it asks CurrentPage first, a call can make a pending page.
VN48MCUPLL *VN48PLLConfig::PageFor(Op op) const
{
    VN48MCUPLL *current = CurrentPage();
    if (!current || op == Op::Any)
        return current;
    static const OpKinds table[] = {
        {int(Op::RtcSource), kMultiplierKinds},
        {int(Op::ErtcHextDiv),
         {CHIP_C618, CHIP_V618, CHIP_C650, CHIP_C652, CHIP_D240, CHIP_D244, CHIP_C512, CHIP_C516, CHIP_C697,
          CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::AdcDiv),
         {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C610, CHIP_C611, CHIP_C615,
          CHIP_C620, CHIP_E033, CHIP_C618, CHIP_V618}},
        {int(Op::AdcClockSource), {CHIP_C618, CHIP_V618}},
        {int(Op::Can1), {CHIP_C611, CHIP_C615, CHIP_D240, CHIP_D244, CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::Can23), {CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::I2c1Usart12), {CHIP_E033, CHIP_C618, CHIP_V618}},
        {int(Op::Usart3), {CHIP_C618, CHIP_V618}},
        {int(Op::I2sf5), {CHIP_C512, CHIP_C516, CHIP_C697, CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::UsbClockSource),
         {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C620, CHIP_C618, CHIP_V618,
          CHIP_C650, CHIP_C652, CHIP_C512, CHIP_C516, CHIP_C697, CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::UsbDiv),
         {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C620, CHIP_C618, CHIP_V618,
          CHIP_C650, CHIP_C652}},
        {int(Op::ClockOutPin),
         {CHIP_C610, CHIP_C618, CHIP_V618, CHIP_C536E, CHIP_V536E, CHIP_C539, CHIP_C570, CHIP_C574, CHIP_RX574,
          CHIP_C516, CHIP_C512, CHIP_C697, CHIP_C620, CHIP_E033, CHIP_D240, CHIP_D244, CHIP_C680, CHIP_C681,
          CHIP_C683, CHIP_C611, CHIP_C615}},
        {int(Op::ClockOut12Pins), {CHIP_C650, CHIP_C652}},
        {int(Op::Adc2),
         {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570, CHIP_C650, CHIP_C652, CHIP_C680, CHIP_C681, CHIP_C683,
          CHIP_D240, CHIP_D244}},
        {int(Op::Adc3), {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C650, CHIP_C652}},
        {int(Op::Usb),
         {CHIP_V536E, CHIP_C536E, CHIP_C539, CHIP_C570, CHIP_C574, CHIP_RX574, CHIP_C620, CHIP_C618, CHIP_V618,
          CHIP_C680, CHIP_C681, CHIP_C683}},
        {int(Op::UsbOtgFs12), {CHIP_C650, CHIP_C652}},
        {int(Op::UsbOtgFsHs), {CHIP_C512, CHIP_C516, CHIP_C697}},
    };
    for (const OpKinds &row : table)
        if (row.op == int(op)) {
            for (::ChipKind kind : row.kinds)
                if (kind == chipKind)
                    return current;
            // An operation has a single row, so a kind not listed in it settles the answer.
            return nullptr;
        }
    return nullptr;
}

// Starts without a page. The tool bar is made but stays hidden and outside the layout until SetMCU
// puts it in.
VN48PLLConfig::VN48PLLConfig(QWidget *parent) : QWidget(parent)
{
    CreateToolBar();
    mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mainLayout);
}

VN48PLLConfig::~VN48PLLConfig()
{
    DeletePage();
    // The box has no parent until PutToolBarLast adds it to the layout, so it is deleted by hand.
    // If it is a child by then, deleting it also takes it off this widget's list of children, and
    // it is not deleted twice.
    delete toolBarBox;
    // The actions were made without a parent, and a tool bar does not take ownership of actions
    // added to it.
    for (QAction *action : {zoomInAction, zoomOutAction, zoomResetAction, configResetAction})
        delete action;
}

void VN48PLLConfig::CreateToolBar()
{
    QFont font(QStringLiteral("Arial"), 11);
    font.setWeight(0);
    const auto action = [&font](const QString &text, const char *icon) {
        auto *a = new QAction(ForgeResources::Icon(QLatin1String(icon)), text);
        a->setFont(font);
        return a;
    };
    zoomInAction = action(tr("Zoom in"), ":/image/icon_zoomin.png");
    zoomOutAction = action(tr("Zoom out"), ":/image/icon_zoomout.png");
    zoomResetAction = action(tr("Zoom Reset"), ":/image/icon_zoomreset.png");
    configResetAction = action(tr("Config Reset"), ":/image/icon_return.png");

    toolBar = new QToolBar;
    toolBar->setStyleSheet(QStringLiteral(
        "QToolBar {background-color: transparent; color: white; spacing: 10;} QToolTip{background-color: rgb(153, "
        "217, 234); color:rgb(60, 60, 60); font-size:14px; border: none;}QToolButton{width:50px; height:50px; "
        "border-radius:5px;}QToolButton:hover{border: 1px solid rgb(0, 176, 240);}"));
    toolBar->addAction(zoomInAction);
    toolBar->addAction(zoomResetAction);
    toolBar->addAction(zoomOutAction);
    // The empty label serves as a gap between the zoom actions and the reset.
    toolBar->addWidget(new QLabel(this));
    toolBar->addAction(configResetAction);
    // These connections are matched by name at run time: after renaming a slot the code still
    // compiles, but the button does nothing.
    connect(zoomInAction, SIGNAL(triggered()), this, SLOT(ZoomIn()));
    connect(zoomOutAction, SIGNAL(triggered()), this, SLOT(ZoomOut()));
    connect(zoomResetAction, SIGNAL(triggered()), this, SLOT(ZoomReset()));
    connect(configResetAction, SIGNAL(triggered()), this, SLOT(ConfigReset()));

    auto *row = new QHBoxLayout;
    // Equal expanding spacers on both sides keep the tool bar centred.
    row->addItem(new QSpacerItem(50, 40, QSizePolicy::Expanding, QSizePolicy::Fixed));
    row->addWidget(toolBar);
    row->addItem(new QSpacerItem(50, 40, QSizePolicy::Expanding, QSizePolicy::Fixed));
    toolBarBox = new QGroupBox;
    toolBarBox->setLayout(row);
    toolBarBox->setStyleSheet(QStringLiteral("background-color: rgb(238, 245, 247); border: none;"));
    toolBarBox->hide();
}

// ---- pages ---------------------------------------------------------------------------------------------

VN48MCUPLL *VN48PLLConfig::CurrentPage() const
{
    // The const_cast lets const queries make the page on demand. A query can therefore create
    // widgets, replay held relays and emit signals.
    if (pagePending)
        const_cast<VN48PLLConfig *>(this)->MakePendingPage();
    // LoadClockConfig can change chipKind while a page exists. A page of another kind then counts
    // as no page, so its values are not taken for those of the new kind.
    return page && page->ChipKind() == chipKind ? page : nullptr;
}

void VN48PLLConfig::MakePendingPage()
{
    // Cleared before all else: ZoomReset, CurrentPage and PageFor below would otherwise come back
    // into this method, and Relay would go on queueing.
    pagePending = false;
    // Taken out before CreatePage runs, because its DeletePage empties heldRelays and the waiting
    // settings would be lost.
    QList<HeldRelay> held;
    held.swap(heldRelays);
    // Begun in idle time, its widgets are finished; otherwise it is made whole now.
    if (page && !page->IsBuilt())
        BuildBegunPage(-1);
    else
        CreatePage(chipKind);
    ZoomReset();
    // A guarded pointer, because announcing and relaying run code outside this method; if the page
    // is deleted meanwhile, the release at the end is skipped.
    const QPointer<VN48MCUPLL> made = CurrentPage();
    if (made) {
        // Made while a design is opened, its questions wait for the opening's end, as an earlier
        // page's do; and in any case for the end of what it was told meanwhile.
        if (loadNotesHeld)
            made->HoldQuestions(true);
        // With loadNotesHeld set the page gets two holds, and only one is released at the end of
        // this method. HoldLoadNotes(false) releases the other.
        made->HoldQuestions(true);
        // As a page made with the design: the window hears the error state now, the pages hear
        // of the clocks at the page's next tick.
        made->AnnounceDefaults();
    }
    // Then what the pins and peripherals told it meanwhile, in their order.
    for (const HeldRelay &relay : held)
        if (VN48MCUPLL *current = PageFor(relay.op))
            relay.apply(current);
    if (made)
        made->HoldQuestions(false);
}

void VN48PLLConfig::setVisible(bool visible)
{
    // Comes before the base class call, so the page is already in the layout when the widget
    // appears.
    if (visible && pagePending)
        MakePendingPage();
    QWidget::setVisible(visible);
}

// Does one step per call and gives true while more is to follow. The first call for a kind makes
// its tables, the next makes the page object, and later calls build it for budgetNs each. When the
// build reports that it is done, MakePendingPage is called and the result is false.
bool VN48PLLConfig::MakePageInSlice(qint64 budgetNs)
{
    // Gives false for a visible widget even if a page is pending; a query or the timer started in
    // SetMCU makes the page then.
    if (!pagePending || isVisible())
        return false;
    if (!page) {
        // The series' tables first, made once for the program's life: a slice of their own.
        static QSet<int> tablesMade;
        // The set outlives the design, so choosing the same kind again skips this step. SetMCU
        // sets pagePending only for kinds with a row, so the lookup two lines on finds one.
        if (!tablesMade.contains(chipKind)) {
            tablesMade.insert(chipKind);
            PageKindOf(chipKind)->tables();
            return true;
        }
        // A named object and not a temporary: it has to last until the page's constructor has run
        // inside AddPage.
        const VN48MCUPLL::BuildLater later;
        // Not CreatePage, whose DeletePage would clear pagePending and drop the relays that wait
        // for this page.
        AddPage(chipKind);
        return page != nullptr;
    }
    if (!BuildBegunPage(budgetNs))
        return true;
    MakePendingPage();
    return false;
}

// True means that the build is finished. The method uses page unchecked, so callers make sure
// beforehand that one exists.
bool VN48PLLConfig::BuildBegunPage(qint64 budgetNs)
{
    // Heard by nobody, as a page's own making inside its constructor is.
    const QSignalBlocker quiet(page);
    return page->BuildInSlice(budgetNs);
}

// One step of work for a hidden widget; true asks for another call. While a page is pending the
// result is true even after its last step, because the placing of its widgets comes next.
bool VN48PLLConfig::PrepareInSlices()
{
    if (isVisible())
        return false;
    if (pagePending) {
        MakePageInSlice();
        return true;
    }
    VN48MCUPLL *current = CurrentPage();
    return current && current->PlaceWidgetsInSlice();
}

// The model belongs to the page, so the pointer is good only until the page is deleted, for
// instance by the next SetMCU. Fetch it anew instead of keeping it.
const ClockTreeModel *VN48PLLConfig::GetClockModel() const
{
    const VN48MCUPLL *current = CurrentPage();
    return current ? &current->Model() : nullptr;
}

void VN48PLLConfig::SetMCU(int kind)
{
    chipKind = kind;
    // Also drops the relays held for the previous chip, so pins and peripherals must tell their
    // states after SetMCU and not before it.
    DeletePage();
    // The tool bar in its place from now on: outside the layout it would show as a window of its own.
    PutToolBarLast();
    toolBarBox->show();
    // Made when first needed, and at the latest when a page made now would have told the pages
    // its defaults (its first tick): about a twentieth of a New, for a page most designs only
    // look at later.
    pagePending = PageKindOf(kind) != nullptr;
    // Bound to this widget, so the call lapses if the widget is deleted. If SetMCU runs again
    // before the time is up, two calls are under way; the test of pagePending lets only one of
    // them make the page.
    if (pagePending)
        QTimer::singleShot(VN48MCUPLL::TickMs, this, [this] {
            if (pagePending) {
                MakePendingPage();
                // The first tick of a page made with the design: the pages hear of its clocks now.
                PublishPendingChanges();
            }
            // Made now or earlier for a query, its drawing's widgets are placed in idle time.
            if (VN48MCUPLL *current = CurrentPage())
                current->PlaceWidgetsInIdleTime();
        });
}

void VN48PLLConfig::CreatePage(int kind)
{
    DeletePage();
    AddPage(kind);
}

// Overwrites the page pointer without deleting an earlier page, so it may be called only when
// there is none. It leaves pagePending and heldRelays as they are.
void VN48PLLConfig::AddPage(int kind)
{
    if (const KindPage *row = PageKindOf(kind)) {
        page = row->make(this);
        mainLayout->addWidget(page);
        const QMetaObject *meta = page->metaObject();
        for (const auto &pair : kPageSignals) {
            // A page class need not declare all of these signals, and connecting one it lacks
            // would fail with a run-time warning. The lookup compares normalized signatures, so
            // the table has to spell them without extra spaces.
            if (meta->indexOfSignal(pair[0]) < 0)
                continue;
            // The SIGNAL and SLOT macros put the codes 2 and 1 before a signature. The names come
            // from a table here, so the codes are added by hand; the temporary byte arrays last
            // until connect returns.
            connect(page, (QByteArray("2") + pair[0]).constData(), this, (QByteArray("1") + pair[1]).constData());
        }
    }
    PutToolBarLast();
}

// Appending puts the box at the end, so taking it out first moves it below a page added since. On
// the first call it is not in the layout yet and the removal does nothing.
void VN48PLLConfig::PutToolBarLast()
{
    // Below the page, when there is one.
    mainLayout->removeWidget(toolBarBox);
    mainLayout->addWidget(toolBarBox);
}

void VN48PLLConfig::DeletePage()
{
    // Cleared before the test for a page, because a pending page may not have been begun and its
    // relays must go all the same.
    pagePending = false;
    heldRelays.clear();
    // A design opened anew names its unusable settings again.
    shownNotes.clear();
    if (!page)
        return;
    // Cut before the deletion, so nothing the page emits while it is torn down reaches this
    // widget.
    disconnect(page, nullptr, this, nullptr);
    mainLayout->removeWidget(page);
    // The page takes its scene, its model and its widgets with it.
    delete page;
    page = nullptr;
}

void VN48PLLConfig::ResetConfig()
{
    // A page still to be made holds the defaults a reset would set, unless a relay waits for it:
    // the reset comes after what the relay does.
    if (pagePending && heldRelays.isEmpty())
        return;
    if (VN48MCUPLL *current = CurrentPage())
        current->ResetConfig();
}

// Only this slot of the tool bar asks the user; ResetConfig resets without a question. Any answer
// but Yes leaves the configuration as it is.
void VN48PLLConfig::ConfigReset()
{
    const QMessageBox::StandardButton answer = MessageService::instance().ask(
        nullptr, MessageService::Kind::Warning, tr("Warning"),
        tr("The current configuration will be reset. Please confirm whether to continue?"),
        {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
    if (answer == QMessageBox::Yes)
        ResetConfig();
}

DesignPageRecord VN48PLLConfig::PlainRecord() const
{
    DesignPageRecord record;
    record.kind = DesignPageKind::Clock;
    record.page.InstanceName = PageName();
    record.page.Enabled = HasPage();
    return record;
}

bool VN48PLLConfig::CheckClockConfig()
{
    VN48MCUPLL *current = CurrentPage();
    // False stands both for a failed check and for a chip without a page; the caller cannot tell
    // the two apart.
    return current && current->CheckClockConfig();
}

// The series name, not the kind given to SetMCU, decides chipKind here. If a page of another kind
// is already made, CurrentPage gives null afterwards and that page loads nothing.
void VN48PLLConfig::LoadClockConfig(QString designFilePath, QString series)
{
    seriesName = series;
    const KindPage *found = nullptr;
    for (const KindPage &row : kPageKinds)
        if (series == QLatin1String(row.series))
            found = &row;
    if (!found) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("Warning"),
                                       tr("MCU in file not supported."), {{QMessageBox::Ok, tr("Ok")}});
        // Only seriesName has changed at this point; chipKind and any page stay as they were.
        return;
    }
    chipKind = found->kind;
    toolBarBox->show();
    // A page still to be made reads the element now and takes its values when it is made (for a
    // query, a save, its showing or its first tick): an opened design is on the screen without
    // waiting for its clock drawing, and a value the page cannot take is named when it is made.
    if (pagePending && found->make) {
        // The lambda keeps its own copy of the values, so the file is not needed again when the
        // page is made.
        const QHash<QString, QString> values = VN48MCUPLL::ReadClockElement(designFilePath);
        Relay(Op::Any, [this, values](VN48MCUPLL *current) {
            current->LoadClockValues(values);
            TakeLoadNotes(current);
        });
        // Returns before the ZoomReset below, which would ask for the page and so make it at once.
        // MakePendingPage resets the zoom itself.
        return;
    }
    if (VN48MCUPLL *current = CurrentPage()) {
        current->LoadClockConfig(designFilePath);
        TakeLoadNotes(current);
    }
    ZoomReset();
}

void VN48PLLConfig::TakeLoadNotes(VN48MCUPLL *current)
{
    // The window loads the clock twice while opening a design, the second time with every page
    // restored: what the latest load replaced stands for the one message after opening.
    loadNotes.clear();
    for (const VN48MCUPLL::LoadNote &note : current->TakeLoadNotes()) {
        // A note is known if key, text, twice and also agree; used and message are not compared. A
        // setting named once with the same text is therefore not named again, even if another
        // value now replaces it.
        bool known = false;
        for (const VN48MCUPLL::LoadNote &seen : qAsConst(shownNotes))
            known = known || (seen.key == note.key && seen.text == note.text && seen.twice == note.twice && seen.also == note.also);
        if (!known)
            loadNotes.append(note);
    }
    ScheduleLoadNotes();
}

void VN48PLLConfig::ScheduleLoadNotes()
{
    // loadNotesShowing means that a call is already queued, so several loads in a row lead to one
    // message. The zero timer runs it from the event loop, after the load has returned.
    if (!loadNotes.isEmpty() && !loadNotesShowing && !loadNotesHeld) {
        loadNotesShowing = true;
        QTimer::singleShot(0, this, SLOT(ShowLoadNotes()));
    }
}

void VN48PLLConfig::HoldLoadNotes(bool hold)
{
    // Passed on only when the state changes, so that holds and releases on the page stay paired. A
    // pending page is not told, as MakePendingPage reads loadNotesHeld and takes the hold itself.
    if (hold != loadNotesHeld && page && !pagePending)
        page->HoldQuestions(hold);
    loadNotesHeld = hold;
    // On a release this queues the notes gathered meanwhile, so the flag has to be set first.
    ScheduleLoadNotes();
}

void VN48PLLConfig::ShowLoadNotes()
{
    // Cleared before the test for a hold; otherwise the release could not queue this call again
    // and the notes would never be shown.
    loadNotesShowing = false;
    if (loadNotesHeld)
        return;
    QStringList lines;
    // The first matching case wins: a note's own message goes before everything, and twice before
    // the test for an empty text. A note with key X, text 7 and used 4, with no message and
    // neither twice nor fromPins set, reads: X: "7" is not a value it can take; 4 is used instead.
    for (const VN48MCUPLL::LoadNote &note : qAsConst(loadNotes)) {
        if (!note.message.isEmpty())
            lines << note.message;
        else if (note.twice)
            lines << tr("%1 stands twice, as \"%2\" and as \"%3\"; %4 is used.").arg(note.key, note.text, note.also, note.used);
        else if (note.text.isEmpty())
            lines << tr("%1 has no value; %2 is used.").arg(note.key, note.used);
        else if (note.fromPins)
            lines << tr("%1: \"%2\" is not what \"Pin out & Configuration\" gives; %3 is used instead.")
                         .arg(note.key, note.text, note.used);
        else
            lines << tr("%1: \"%2\" is not a value it can take; %3 is used instead.").arg(note.key, note.text, note.used);
    }
    // Done before the message is asked, so a load that runs while it is open compares with these
    // notes and does not lose its own to the clearing.
    shownNotes << loadNotes;
    loadNotes.clear();
    if (lines.isEmpty())
        return;
    MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("Warning"),
                                   tr("The clock configuration of the design file holds settings that cannot be "
                                      "used:")
                                       + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                                   {{QMessageBox::Ok, tr("Ok")}});
}

bool VN48PLLConfig::SaveClockConfig(QXmlStreamWriter *writer)
{
    // Makes a page that is still pending, which applies the held relays and loaded values, so they
    // are part of what is saved.
    VN48MCUPLL *current = CurrentPage();
    return current && current->SaveClockConfig(QString(), writer);
}

void VN48PLLConfig::RetranslateUi()
{
    zoomInAction->setText(tr("Zoom in"));
    zoomOutAction->setText(tr("Zoom out"));
    zoomResetAction->setText(tr("Zoom Reset"));
    configResetAction->setText(tr("Reset Configuration"));
    // A page still to be made is made in the language of its time (one begun has built only
    // widgets whose texts no language changes).
    if (VN48MCUPLL *current = pagePending ? nullptr : CurrentPage())
        current->RetranslateUi();
}

void VN48PLLConfig::ZoomIn()
{
    if (VN48MCUPLL *current = CurrentPage())
        current->ZoomIn();
}

void VN48PLLConfig::ZoomOut()
{
    if (VN48MCUPLL *current = CurrentPage())
        current->ZoomOut();
}

void VN48PLLConfig::ZoomReset()
{
    if (VN48MCUPLL *current = CurrentPage())
        current->ZoomReset();
}

// This slot and the three after it let listeners connect once to the facade and keep their
// connections when SetMCU replaces the page.
void VN48PLLConfig::ReciveClockChangedSignal()
{
    emit SendClockChangedSignal();
}

void VN48PLLConfig::ReciveClockHaveErrorSignal(bool flag)
{
    emit SendClockHaveErrorSignal(flag);
}

void VN48PLLConfig::ReciveUSBClockSourceChangeSignal()
{
    emit SendUSBClockSourceChangeSignal();
}

void VN48PLLConfig::ReciveI2SF5ClockSourceChangeSignal()
{
    emit SendI2SF5ClockSourceChangeSignal();
}

// ---- queries -----------------------------------------------------------------------------------------------

bool VN48PLLConfig::GenerateClockConfig(QString &code) const
{
    // Makes a pending page first, so the code is generated from the settings relayed so far.
    // Without a page the result is false and code is left untouched.
    const ClockTreeModel *model = GetClockModel();
    return model && model->GenerateClockConfig(code);
}

bool VN48PLLConfig::GenerateClkoutFunction(QString &code) const
{
    const ClockTreeModel *model = GetClockModel();
    return model && model->GenerateClkoutFunction(code);
}

int VN48PLLConfig::GetAPB1Div() const
{
    const ClockTreeModel *model = GetClockModel();
    // Zero means that there is no page; a caller that divides by the result has to test for it.
    return model ? model->apb1Div : 0;
}

int VN48PLLConfig::GetAPB2Div() const
{
    const ClockTreeModel *model = GetClockModel();
    return model ? model->apb2Div : 0;
}

int VN48PLLConfig::GetSystickDiv() const
{
    const ClockTreeModel *model = GetClockModel();
    return model ? model->systickDiv : 0;
}

double VN48PLLConfig::GetHextClock() const
{
    const ClockTreeModel *model = GetClockModel();
    // As with the dividers, 0.0 stands for no page, here and in the two clock getters below.
    return model ? model->hext : 0.0;
}

double VN48PLLConfig::GetSclk() const
{
    const ClockTreeModel *model = GetClockModel();
    return model ? model->sclk : 0.0;
}

double VN48PLLConfig::GetAPB2Clock() const
{
    const ClockTreeModel *model = GetClockModel();
    return model ? model->apb2Clock : 0.0;
}

double VN48PLLConfig::GetIPClock(QString ipName) const
{
    const VN48MCUPLL *current = CurrentPage();
    return current ? current->GetIPClock(ipName) : 0.0;
}

QString VN48PLLConfig::GetERTCClockSource() const
{
    // The kinds in kMultiplierKinds answer through the page under the RTC name, the others through
    // the model. CHIP_C539, for example, asks the page and CHIP_C610 the model.
    if (const VN48MCUPLL *current = PageFor(Op::RtcSource))
        return current->GetRTCClockSource();
    const ClockTreeModel *model = GetClockModel();
    return model ? model->GetERTCClockSource() : QString();
}

// Name serves for both the facade method and the model method, so the two must be spelled alike.
// An empty result covers both a chip without a page and a kind that does not offer the operation.
#define FORGE_MODEL_QUERY(Name, op)                                                                                    \
    QString VN48PLLConfig::Name() const                                                                                \
    {                                                                                                                  \
        const VN48MCUPLL *current = PageFor(op);                                                                       \
        return current ? current->Model().Name() : QString();                                                          \
    }

FORGE_MODEL_QUERY(GetERTCHextDiv, Op::ErtcHextDiv)
FORGE_MODEL_QUERY(GetADCDiv, Op::AdcDiv)
FORGE_MODEL_QUERY(GetADCClockSource, Op::AdcClockSource)
FORGE_MODEL_QUERY(GetCAN1ClockSource, Op::Can1)
FORGE_MODEL_QUERY(GetCAN2ClockSource, Op::Can23)
FORGE_MODEL_QUERY(GetCAN3ClockSource, Op::Can23)
FORGE_MODEL_QUERY(GetI2C1ClockSource, Op::I2c1Usart12)
FORGE_MODEL_QUERY(GetUSART1ClockSource, Op::I2c1Usart12)
FORGE_MODEL_QUERY(GetUSART2ClockSource, Op::I2c1Usart12)
FORGE_MODEL_QUERY(GetUSART3ClockSource, Op::Usart3)
FORGE_MODEL_QUERY(GetI2SF5ClockSource, Op::I2sf5)
FORGE_MODEL_QUERY(GetUSBDiv, Op::UsbDiv)

#undef FORGE_MODEL_QUERY

QString VN48PLLConfig::GetUSBClockSource() const
{
    // Written out by hand because the model method depends on the chip's profile, while the macro
    // calls one fixed name.
    const VN48MCUPLL *current = PageFor(Op::UsbClockSource);
    if (!current)
        return QString();
    // The M/N/FP/FU pages name the PLL's U output.
    const ClockTreeModel &model = current->Model();
    return model.Profile().isFpFu() ? model.GetUSBClockSourcePLLU() : model.GetUSBClockSource();
}

// ---- relays -------------------------------------------------------------------------------------------------

void VN48PLLConfig::Relay(Op op, std::function<void(VN48MCUPLL *)> apply)
{
    // A new design's pins and peripherals tell the clocks their states while it is built, before
    // anything needs the page: the page is not made for them.
    if (pagePending) {
        // The operation is stored untested, since PageFor would make the page this queue is meant
        // to put off. MakePendingPage tests it at the replay.
        heldRelays.append({op, std::move(apply)});
        return;
    }
    // A setting that the kind does not offer is dropped without a message, so callers may send
    // every state to every chip.
    if (VN48MCUPLL *current = PageFor(op))
        apply(current);
}

void VN48PLLConfig::SetHextState(bool enabled, bool bypass)
{
    // Both steps go into one relay, so they are held and replayed together. The bypass is set
    // first, and the enable already finds it in place.
    Relay(Op::Any, [enabled, bypass](VN48MCUPLL *current) {
        current->SetHextBypass(bypass);
        current->SetHextEnable(enabled);
    });
}

void VN48PLLConfig::SetLextState(bool enabled, bool bypass)
{
    Relay(Op::Any, [enabled, bypass](VN48MCUPLL *current) {
        current->SetLextBypass(bypass);
        current->SetLextEnable(enabled);
    });
}

// The value is captured by copy because the lambda may run long after the setter has returned.
// Name and PageOperation are separate parameters for SetUSBOTGFS1EnableWithHS, the one setter
// whose page method has another name.
#define FORGE_RELAY(Name, Type, op, PageOperation)                                                                     \
    void VN48PLLConfig::Name(Type value)                                                                               \
    {                                                                                                                  \
        Relay(op, [value](VN48MCUPLL *current) { current->PageOperation(value); });                                    \
    }

FORGE_RELAY(SetClockOutPin, int, Op::ClockOutPin, SetClockOutPin)
FORGE_RELAY(SetClockOut1Pin, int, Op::ClockOut12Pins, SetClockOut1Pin)
FORGE_RELAY(SetClockOut2Pin, int, Op::ClockOut12Pins, SetClockOut2Pin)
FORGE_RELAY(SetFreeRTOSEnable, bool, Op::Any, SetFreeRTOSEnable)
FORGE_RELAY(SetADC1Enable, bool, Op::Any, SetADC1Enable)
FORGE_RELAY(SetADC2Enable, bool, Op::Adc2, SetADC2Enable)
FORGE_RELAY(SetADC3Enable, bool, Op::Adc3, SetADC3Enable)
FORGE_RELAY(SetCAN1Enable, bool, Op::Can1, SetCAN1Enable)
FORGE_RELAY(SetCAN2Enable, bool, Op::Can23, SetCAN2Enable)
FORGE_RELAY(SetCAN3Enable, bool, Op::Can23, SetCAN3Enable)
FORGE_RELAY(SetI2C1Enable, bool, Op::I2c1Usart12, SetI2C1Enable)
FORGE_RELAY(SetI2SF5Enable, bool, Op::I2sf5, SetI2SF5Enable)
FORGE_RELAY(SetUSART1Enable, bool, Op::I2c1Usart12, SetUSART1Enable)
FORGE_RELAY(SetUSART2Enable, bool, Op::I2c1Usart12, SetUSART2Enable)
FORGE_RELAY(SetUSART3Enable, bool, Op::Usart3, SetUSART3Enable)
FORGE_RELAY(SetUSBEnable, bool, Op::Usb, SetUSBEnable)
FORGE_RELAY(SetUSBOTGFS1Enable, bool, Op::UsbOtgFs12, SetUSBOTGFS1Enable)
FORGE_RELAY(SetUSBOTGFS2Enable, bool, Op::UsbOtgFs12, SetUSBOTGFS2Enable)
FORGE_RELAY(SetUSBOTGFS1EnableWithHS, bool, Op::UsbOtgFsHs, SetUSBOTGFS1Enable)
FORGE_RELAY(SetUSBOTGHS1Enable, bool, Op::UsbOtgFsHs, SetUSBOTGHS1Enable)

#undef FORGE_RELAY
