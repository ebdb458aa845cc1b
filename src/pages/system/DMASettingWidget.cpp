// The request table: construction, Add and Delete, the panel timers and the texts.
#include "DMASettingWidget.h"

#include "pages/peripheral/OneParamWidget.h"
#include "services/MessageService.h"
#include "widgets/ComboBoxDelegate.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/FocusChain.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The series whose controllers have a request multiplexer (synchronisation and generators).
const char *const kRequestMuxSeries[] = {"VN48C618", "VN48V618", "VN48C516", "VN48C512", "VN48C697", "VN48C650",
                                         "VN48C652", "VN48D240", "VN48D244", "VN48C680", "VN48C681", "VN48C683"};

// Shared by the row height set in Add and the table height worked out in FitTableHeight; if the
// two differed, rows would be cut off or leave a gap.
const int kRowHeight = 30;

const char *const kScrollBarStyle =
    "QScrollBar:vertical{background: rgb(217, 233, 246); width: 12px;}"
    "QScrollBar:horizontal{background: rgb(217, 233, 246); height: 12px;}"
    "QScrollBar::handle{background: rgb(139, 207, 215); border: 2px solid transparent; border-radius: 5px;}"
    "QScrollBar::handle:hover{background: rgb(139, 207, 215);}"
    "QScrollBar::add-line, QScrollBar::sub-line{background: transparent;}";

const char *const kButtonStyle =
    "QPushButton{background-color: rgb(73, 172, 226); color: white; border-radius: 3px;}"
    "QPushButton:pressed{background-color: rgb(73, 160, 200); padding-left: 2px; padding-top: 2px;}";

} // namespace

// Makes no widgets: it keeps the arguments and works out the texts, so a page can hold many
// editors cheaply until EnsureBuilt runs.
DMASettingWidget::DMASettingWidget(QString series, QString mcuName, QString ownerInstance,
                                   XmlElementNode dmaDescription, int role, QString controllerKind, QWidget *parent)
    : QWidget(parent), m_series(series), m_mcuName(mcuName), m_controllerKind(controllerKind),
      m_ownerInstance(ownerInstance), m_dmaDescription(dmaDescription), m_role(role)
{
    // The whole series name has to match, case included; one match is enough to set the flag.
    for (const char *name : kRequestMuxSeries)
        m_hasRequestMux = m_hasRequestMux || m_series == QLatin1String(name);
    ApplyTexts();
}

// A design has one editor per controller on every peripheral page with requests, seen one at
// a time: the widgets wait for the first show. Until then nothing but the records changes: no
// request is current, so there is no panel to refresh either.
void DMASettingWidget::EnsureBuilt()
{
    if (m_built)
        return;
    // Set before BuildLayout, not after: that ends in HideSettingGroups and RetranslateUi, which
    // do their work only once this flag is true.
    m_built = true;
    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &DMASettingWidget::HandleTimeout);
    // Runs for the life of the editor; a tick costs almost nothing until m_refreshPending is set,
    // and several changes within 50 ms lead to one rebuild of the panel.
    m_refreshTimer->start(50);
    // Only created here: HandleTimeout starts it after a panel rebuild, and ScrollTimeout stops
    // it.
    m_scrollTimer = new QTimer(this);
    connect(m_scrollTimer, &QTimer::timeout, this, &DMASettingWidget::ScrollTimeout);
    BuildLayout();
    // Built late, the widgets joined the end of the window's Tab order: back to right after this
    // editor, where they stood when built with it.
    if (!isWindow()) {
        // The focus chain is a ring, so the widget before the window is the last in Tab order. The
        // walk back stops at the first widget outside this editor. The widgets are collected
        // before the first is moved, because moving one changes the chain being walked. Placing
        // them last first, each right after the editor, restores their order: c, b, a ends as a,
        // b, c.
        QList<QWidget *> built;
        for (QWidget *w = window()->previousInFocusChain(); w && isAncestorOf(w); w = w->previousInFocusChain())
            built.append(w);   // last first
        for (QWidget *w : qAsConst(built))
            FocusChain::PlaceWith(w, this);
    }
    // Shown already: a child added now would wait for the event loop to appear.
    if (isVisible())
        m_scrollArea->show();
}

void DMASettingWidget::showEvent(QShowEvent *event)
{
    // The first show needs no separate refresh, as building already fills the table through
    // RetranslateUi. Later shows compare the rows the records give with those last shown and
    // refill the table only when they differ.
    if (!m_built)
        EnsureBuilt();
    else if (RowsFromRecords() != m_shownRows)
        refreshDAMSettingWidgetTable();   // another editor or the design file changed the requests
    QWidget::showEvent(event);
}

// Builds the widgets on demand, so the pointer is valid even before the first show. The const_cast
// is allowed only while the editor itself is not declared const.
QTableWidget *DMASettingWidget::RequestTable() const
{
    const_cast<DMASettingWidget *>(this)->EnsureBuilt();
    return m_requestTable;
}

// Like RequestTable, the first call may build the whole editor, timers included.
QPushButton *DMASettingWidget::AddButton() const
{
    const_cast<DMASettingWidget *>(this)->EnsureBuilt();
    return m_addButton;
}

QPushButton *DMASettingWidget::DeleteButton() const
{
    const_cast<DMASettingWidget *>(this)->EnsureBuilt();
    return m_deleteButton;
}

// Touches only strings, which is why the constructor can call it before there are widgets;
// RetranslateUi later copies the titles and headers into them.
void DMASettingWidget::ApplyTexts()
{
    const bool dma = m_controllerKind == QLatin1String("DMA");
    const bool edma = m_controllerKind == QLatin1String("EDMA");
    // A controller kind other than exactly "DMA" or "EDMA" gets an empty title here and in the
    // next two.
    m_requestSettingsTitle = dma ? tr("DMA Request Settings") : edma ? tr("EDMA Request Settings") : QString();
    m_generatorTitle = dma    ? tr("DMA Request Generator Settings")
                       : edma ? tr("EDMA Request Generator Settings")
                              : QString();
    m_syncTitle = dma    ? tr("DMA Request Synchronization Settings")
                  : edma ? tr("EDMA Request Synchronization Settings")
                         : QString();
    m_doubleMemoryTitle = tr("Double memory mode");
    m_twoDModeTitle = tr("2D Mode");
    m_linkedTableTitle = tr("Linked table transfer Mode");
    m_channelHeader = tr("Channel");
    m_directionHeader = tr("Direction");
    m_priorityHeader = tr("Priority");
}

// The lists hold pointers and are compared by pointer, so a request whose state changed still
// counts as the same entry. The table is not refilled here: that happens in
// refreshDAMSettingWidgetTable, for instance at the next show.
void DMASettingWidget::SetRequestLists(QList<DMARequest *> requests, QList<DMAChannel *> channels,
                                       int dma1ChannelCount, int dma2ChannelCount)
{
    if (m_requests != requests)
        m_requests = requests;
    if (m_channels != channels)
        m_channels = channels;
    m_dma1ChannelCount = dma1ChannelCount;
    m_dma2ChannelCount = dma2ChannelCount;
}

// ---------------------------------------------------------------- layout

void DMASettingWidget::BuildLayout()
{
    // Built parents first, each widget in its place: a finished tree moved into the scroll area
    // or a layout of this styled page has the style sheets of its whole subtree worked out again,
    // which made the DMA tabs the largest part of building a design's pages.
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QLatin1String(kScrollBarStyle));
    // Lets the content follow the width of the viewport instead of staying at its own size.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_mainLayout->addWidget(m_scrollArea);
    auto *content = new QWidget;
    m_scrollArea->setWidget(content);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    // Sets m_requestTable, so it has to come before the next line adds that table to the layout.
    BuildRequestTable(content);
    contentLayout->addWidget(m_requestTable);

    auto *buttonBar = new QWidget(content);
    contentLayout->addWidget(buttonBar);
    auto *buttonLayout = new QHBoxLayout(buttonBar);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_addButton = new QPushButton(tr("Add"), buttonBar);
    m_deleteButton = new QPushButton(tr("Delete"), buttonBar);
    for (QPushButton *button : {m_addButton, m_deleteButton}) {
        button->setFont(QFont(QStringLiteral("Arial"), 10, 0));
        button->setFixedSize(80, 25);
        button->setStyleSheet(QLatin1String(kButtonStyle));
        buttonLayout->addWidget(button);
    }
    connect(m_addButton, &QPushButton::clicked, this, &DMASettingWidget::AddButtonClickedSlot);
    connect(m_deleteButton, &QPushButton::clicked, this, &DMASettingWidget::DelButtonClickedSlot);
    // Takes the spare width, which keeps both buttons at the left.
    buttonLayout->addItem(new QSpacerItem(20, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The buttons are fixed at 25 pixels high, so the bar is 35.
    buttonBar->setFixedHeight(m_addButton->height() + 10);
    // Takes the spare height between the buttons and the panel, so the fixed-height table stays at
    // the top.
    contentLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *panelHolder = new QWidget(content);
    contentLayout->addWidget(panelHolder);
    auto *holderLayout = new QVBoxLayout(panelHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(panelHolder);
    holderLayout->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // The order of these boxes in the layout below is the order on screen, and VisibleBoxTitles
    // lists them in the same order.
    m_parametersBox = BuildGroupBox(panel, &m_parametersGrid);
    m_doubleMemoryBox = BuildGroupBox(panel, &m_doubleMemoryGrid);
    m_twoDModeBox = BuildGroupBox(panel, &m_twoDModeGrid);
    m_linkedTableBox = BuildGroupBox(panel, &m_linkedTableGrid);
    m_syncBox = BuildGroupBox(panel, &m_syncGrid);
    m_generatorBox = BuildGroupBox(panel, &m_generatorGrid);
    for (QGroupBox *box : {m_parametersBox, m_doubleMemoryBox, m_twoDModeBox, m_linkedTableBox, m_syncBox,
                           m_generatorBox})
        panelLayout->addWidget(box);

    // The scroll area came first but keeps its place after the table and buttons in the Tab order.
    FocusChain::PutContentFirst(m_scrollArea);
    // Hidden first, texts second: RetranslateUi calls ShowRequestSettings, and hiding the boxes
    // after that would undo what it shows.
    HideSettingGroups();
    RetranslateUi();
}

void DMASettingWidget::BuildRequestTable(QWidget *parent)
{
    m_requestTable = new QTableWidget(parent);
    m_requestTable->setColumnCount(4);
    m_requestTable->setContentsMargins(0, 0, 0, 0);
    m_requestTable->verticalHeader()->hide();
    // With whole rows and a single selection, the current row that Delete reads stands for one
    // request.
    m_requestTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_requestTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_requestTable->horizontalHeader()->setHighlightSections(false);
    m_requestTable->verticalHeader()->setHighlightSections(false);
    m_requestTable->horizontalHeader()->setStretchLastSection(true);
    m_requestTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_requestTable->horizontalHeader()->setMinimumSectionSize(50);
    // The table is always made tall enough for its rows, so scrolling is left to the surrounding
    // scroll area.
    m_requestTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_requestTable->setFrameShape(QFrame::NoFrame);
    m_requestTable->setStyleSheet(
        QStringLiteral("QTableWidget{background: white; border: 1px solid rgb(228, 228, 228); border-radius: 5px;"
                       " selection-background-color: rgb(153, 217, 234);}"
                       "QHeaderView::section{padding: 5px;}")
        + QLatin1String(kScrollBarStyle));
    for (QHeaderView *header : {m_requestTable->horizontalHeader(), m_requestTable->verticalHeader()})
        header->setStyleSheet(QStringLiteral("QHeaderView::section{background: rgb(35, 184, 198); color: white}"));
    m_delegate = new ComboBoxDelegate(this);
    m_requestTable->setItemDelegate(m_delegate);
    connect(m_requestTable, &QTableWidget::cellClicked, this, &DMASettingWidget::TableLineClickedSlot);
    // Unlike cellClicked, cellChanged also reports changes made by code, so filling cells can
    // reach the slot too.
    connect(m_requestTable, &QTableWidget::cellChanged, this, &DMASettingWidget::TableCellChangedSlot);
    FitTableHeight();
}

// Returns the box and hands its empty grid back through the second argument, which must not be
// null. The parent owns the box and the box owns the grid.
QGroupBox *DMASettingWidget::BuildGroupBox(QWidget *parent, QGridLayout **grid)
{
    auto *box = new QGroupBox(parent);
    box->setFont(QFont(QStringLiteral("Arial"), 10, 0));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox {background-color: rgb(255, 255, 255); border:1px solid rgb(228, 228, 228);border-radius:5px;}"));
    // The fixed vertical policy holds a box at the height its contents ask for, so spare height
    // goes to the spacer above the panel.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    *grid = new QGridLayout(box);
    (*grid)->setContentsMargins(20, 20, 20, 20);
    return box;
}

// Header height plus 30 pixels per row: three rows give the header plus 90, an empty table the
// header alone. It reads the current row count, so Add calls it after setRowCount.
void DMASettingWidget::FitTableHeight()
{
    if (!m_requestTable)
        return;
    m_requestTable->setFixedHeight(m_requestTable->horizontalHeader()->sizeHint().height()
                                   + kRowHeight * m_requestTable->rowCount());
}

void DMASettingWidget::HideSettingGroups()
{
    // The box pointers are set only by BuildLayout, so there is nothing to hide before that.
    if (!m_built)
        return;
    for (QGroupBox *box : {m_generatorBox, m_parametersBox, m_syncBox, m_doubleMemoryBox, m_twoDModeBox,
                           m_linkedTableBox})
        box->hide();
}

QStringList DMASettingWidget::VisibleBoxTitles() const
{
    QStringList titles;
    if (!m_built)
        return titles;   // no request shown yet
    // isHidden looks at the box's own state, so a box counts even while its page is on a tab in
    // the background; isVisible would then be false for every box.
    for (const QGroupBox *box : {m_parametersBox, m_doubleMemoryBox, m_twoDModeBox, m_linkedTableBox, m_syncBox,
                                 m_generatorBox})
        if (!box->isHidden())
            titles << box->title();
    return titles;
}

void DMASettingWidget::ShowError(const QString &text)
{
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                   {{QMessageBox::Ok, tr("OK")}});
}

// ---------------------------------------------------------------- Add and Delete

void DMASettingWidget::AddButtonClickedSlot()
{
    EnsureBuilt();
    // Counts the records rather than the table rows, since a row added but not yet confirmed uses
    // no channel.
    int inUse = 0;
    for (const DMARequest *request : qAsConst(m_requests))
        inUse += request->state == DMARequest::InUse ? 1 : 0;
    // Both controllers share one limit: with 7 and 5 channels, Add is refused once 12 requests are
    // in use. This is checked before the names, so if both have run out only the channel message
    // appears.
    if (inUse >= m_dma1ChannelCount + m_dma2ChannelCount) {
        ShowError(tr("No available DMA channels for configurated peripherals!"));
        return;
    }
    const QStringList names = AvailableRequestNames();
    if (names.isEmpty()) {
        ShowError(tr("No available DMA requests for configurated peripherals!"));
        return;
    }
    const int rows = m_requestTable->rowCount();
    if (rows > 0) {
        // A new row gets a combo box but no item in column 0, so a missing item marks a row still
        // waiting for its choice, as does the text "Select".
        const QTableWidgetItem *last = m_requestTable->item(rows - 1, 0);
        if (!last || last->text() == QLatin1String("Select"))
            return;   // one unconfirmed row at a time
    }
    // The old row count is also the index of the new row, which is why it is used unchanged below.
    m_requestTable->setRowCount(rows + 1);
    m_requestTable->setRowHeight(rows, kRowHeight);
    FitTableHeight();
    auto *box = new CustomComboBox2(m_requestTable);
    box->addItems(names);
    box->setCurrentIndex(0);
    // The table takes ownership of the box and deletes it along with the row.
    m_requestTable->setCellWidget(rows, 0, box);
    // Connected after the box is filled, because adding the first entries already changes the
    // current index and would count as a choice. For the same reason, picking the entry already
    // shown reports nothing.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, box](int index) { TableRequestNameComboBoxChanged(box->itemText(index)); });
}

// Works from the records outwards: it frees the channel and the request, tells listeners, then
// refills the table from the records. A row without an item has no request yet and is simply
// removed.
void DMASettingWidget::DelButtonClickedSlot()
{
    EnsureBuilt();
    const int row = m_requestTable->currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0)
        return;
    const QTableWidgetItem *item = m_requestTable->item(row, 0);
    if (!item) {
        // An added row never chosen goes; nothing else changes.
        m_requestTable->removeRow(row);
        return;
    }
    // The row carries its request as a pointer in the user data; without one the value is null and
    // no record changes.
    if (auto *request = item->data(Qt::UserRole).value<DMARequest *>()) {
        SetChannelState(request->channelValue, 0);
        SetRequestState(request, DMARequest::Available);
    }
    // Sent once the records are changed but before the table is refilled, so directly connected
    // listeners find the new states while the old row is still there.
    emit SendDMARequestChangeSignals();
    int inUse = 0;
    for (const DMARequest *r : qAsConst(m_requests))
        inUse += r->state == DMARequest::InUse ? 1 : 0;
    // Deleting a row moves the later ones up, so a current row at or below it no longer fits. With
    // row 3 current, deleting row 1 clears it; with row 0 current, deleting row 2 leaves it alone.
    if (m_currentRow >= row) {
        m_currentRow = -1;
        m_currentRequest = nullptr;
    }
    refreshDAMSettingWidgetTable();
    // Tells listeners the controller is no longer configured once its last request has gone, after
    // the table has been refilled.
    if (inUse == 0)
        emit SendIPStatusFlag(m_controllerKind, IP_NOT_CONFIGURED);
}

// ---------------------------------------------------------------- timers

// The panel is rebuilt one timer step after the request changed, then the scroll position is
// put back a step later once the panel has its size: timer steps, never a sleep on this thread.
void DMASettingWidget::HandleTimeout()
{
    if (!m_refreshPending || !m_built)
        return;
    // Cleared before the rebuild, so a change flagged while it runs is kept for the next tick
    // rather than lost.
    m_refreshPending = false;
    ShowRequestSettings();
    // Each rebuild gets a full set of tries, even when the previous scroll restore was still
    // waiting.
    m_scrollTries = 0;
    m_scrollTimer->start(10);
}

void DMASettingWidget::ScrollTimeout()
{
    if (!m_scrollArea)
        return;
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    int maximum = 0;
    // A saved position of 0 needs no wait, as the top can be reached whatever the panel's size.
    if (m_savedScrollValue >= 1) {
        maximum = bar->maximum();
        // The range stays 0 until the panel has been laid out. The count rises only while that is
        // so, and the hundredth try goes on regardless, so the wait ends after about a second at
        // 10 ms a step.
        if (maximum <= 0 && ++m_scrollTries < 100)
            return;   // read again at the next step
    }
    m_scrollTimer->stop();
    // A rebuilt panel may be shorter: a saved 300 with a maximum of 180 becomes 180, and if the
    // range never grew it becomes 0.
    if (maximum < m_savedScrollValue)
        m_savedScrollValue = maximum;
    bar->setValue(m_savedScrollValue);
}

// ---------------------------------------------------------------- texts

void DMASettingWidget::RetranslateUi()
{
    // Comes first because the titles and headers set below are read from the members it fills.
    ApplyTexts();
    if (!m_built)
        return;   // the texts go in when the widgets are built
    m_addButton->setText(tr("Add"));
    m_deleteButton->setText(tr("Delete"));
    const bool dma = m_controllerKind == QLatin1String("DMA");
    const bool edma = m_controllerKind == QLatin1String("EDMA");
    // The first header falls back to the DMA wording for other controller kinds, whereas the box
    // titles are then empty.
    m_requestTable->setHorizontalHeaderLabels(
        {edma ? tr("EDMA Request") : tr("DMA Request"), m_channelHeader, m_directionHeader, m_priorityHeader});
    m_parametersBox->setTitle(dma ? tr("DMA Request Parameters") : edma ? tr("EDMA Request Parameters") : QString());
    m_syncBox->setTitle(m_syncTitle);
    m_generatorBox->setTitle(m_generatorTitle);
    m_twoDModeBox->setTitle(tr("2D mode"));
    m_doubleMemoryBox->setTitle(m_doubleMemoryTitle);
    m_linkedTableBox->setTitle(m_linkedTableTitle);
    // Refilling the table and the panel brings the texts they create themselves into the new
    // language; the current row is marked again afterwards.
    refreshDAMSettingWidgetTable();
    ShowRequestSettings();
    HighlightSelectedRow();
    // The refill may have left fewer rows, so the index is checked before the click on the current
    // row is repeated.
    if (m_currentRow >= 0 && m_currentRow < m_requestTable->rowCount())
        TableLineClickedSlot(m_currentRow, 0);
}
