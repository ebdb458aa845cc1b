/*
 * Shows interrupt records as rows of cell widgets, in one of two modes fixed at construction: the
 * owner name "NVIC" gives the page with editable priorities, another owner a tab with just that
 * owner's interrupts and read-only priorities. The records hold the state. Slots write the user's
 * edits into them, the FreeRTOS, EMAC and availability rules rewrite them, and the show methods
 * then copy them to the widgets. The table is made at the first showing or the first request for
 * it, and page rows as they come into view, so code that changes records has to cope with a
 * missing table and with null widgets for rows not built yet.
 */
#include "NVIC_Settings.h"

#include "chipdb/ValueHelpers.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/WidgetStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <climits>

namespace {

// The values index the table's columns, m_captions and m_columnWidths alike, so a new column needs
// its caption at the same position. ColumnCount stays last because it bounds the loops.
enum Column { NameColumn = 0, EnableColumn, PreemptionColumn, SubColumn, FreeRTOSColumn, ColumnCount };

// Carries a cell widget's row, which is also the index of its record. The slots read it back from
// sender() through RowOf. It stays right under the show filter because filtered rows are hidden,
// not removed.
const char *const RowProperty = "nvicRow";

const QString ToolTipStyle = QStringLiteral(
    "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); font-size:12px; border: none; "
    "border-radius:10px; }");

const QString CheckBoxStyle = QStringLiteral(
    "QCheckBox::indicator:enabled:checked {image:url(:/image/checked.png); }"
    "QCheckBox::indicator:enabled:unchecked {image:url(:/image/check_un.png); }"
    "QCheckBox::indicator:disabled:checked {image:url(:/image/checked_disable.png); }"
    "QCheckBox::indicator:disabled:unchecked {image:url(:/image/checkun_disable.png); }"
    "QCheckBox::indicator {width: 25px; height: 25px }");

// The three sheets are joined in the same way in SetUpTable and in both size hints. A sheet added
// in one place only would make the hint given before the table exists differ from the table.
const QString TableStyle = QStringLiteral(
    "QTableWidget::item:selected { background-color: rgb(255, 255, 255); }"
    "QTableWidget { background-color: rgb(255, 255, 255); border: 1px solid rgb(228, 228, 228); "
    "border-radius: 5px; }"
    "QHeaderView::section { background-color: rgb(35, 184, 198); color: white; }"
    "QScrollBar:vertical { width: 12px; background: rgb(217, 233, 246); border-radius: 5px; }"
    "QScrollBar::handle:vertical { background: rgb(139, 207, 215); border-radius: 5px; }"
    "QScrollBar:horizontal { height: 12px; background: rgb(217, 233, 246); border-radius: 5px; }"
    "QScrollBar::handle:horizontal { background: rgb(139, 207, 215); border-radius: 5px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { background: transparent; border: none; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }");

// The exceptions the FreeRTOS rules treat one by one; the rules match the display name, which
// is the same in both languages for these rows.
const QStringList FaultRows = {"Reset_IRQ", "NonMaskableInt_IRQ", "HardFault_IRQ"};
// While FreeRTOS is active these rows are locked at the largest priority numbers of their ranges,
// and a change of the limit passes them by.
const QStringList RtosOwnedRows = {"PendSV_IRQ", "SysTick_IRQ"};
// Locked at the smallest priority numbers while FreeRTOS is active, the opposite end from the rows
// above.
const QString SvcRow = QStringLiteral("SVCall_IRQ");
// Rows whose FreeRTOS box becomes editable but is not ticked for the user, unlike the box of an
// ordinary available interrupt.
const QStringList ConfigurableFaultRows = {"MemoryManagement_IRQ", "BusFault_IRQ", "UsageFault_IRQ",
                                           "DebugMonitor_IRQ"};
const QString EmacRow = QStringLiteral("EMAC_IRQ");

// The inner braces of the table below fill NvicSeriesFacts by position, so reordering that
// struct's fields would silently change what each row says.
struct SeriesRow {
    const char *series;
    NvicSeriesFacts facts;
};

// Series that differ from the default facts.
const SeriesRow SeriesTable[] = {
    {"VN48E033", {false, false, 3, false}},
    {"VN48C539", {true, true, 5, true}},
    {"VN48C652", {true, true, 5, true}},
    {"VN48C683", {true, true, 5, true}},
    {"VN48V536E", {true, true, 5, true}},
};

// The limit as the FreeRTOS header reads it: "0x5" is 5, "5" is 5; 0 when it is no number.
int LimitOf(const QString &text)
{
    bool ok = false;
    const quint32 value = TextToUInt(&ok, text.trimmed());
    // A number above INT_MAX gives 0 as well, since the cast could turn it negative: 4294967295
    // would become -1.
    return ok && value <= quint32(INT_MAX) ? int(value) : 0;
}

} // namespace

NvicSeriesFacts NVIC_Settings::SeriesFacts(const QString &series)
{
    // The whole name has to match, case included. A series without a row gets the default facts,
    // so a new one needs an entry only where it differs.
    for (const SeriesRow &row : SeriesTable) {
        if (series == QLatin1String(row.series))
            return row.facts;
    }
    return NvicSeriesFacts();
}

NVIC_Settings::NVIC_Settings(QString series, QString ownerName, QWidget *parent)
    : QWidget(parent), m_series(series), m_ownerName(ownerName)
{
    // An I2S page uses the interrupts of the SPI of the same number; I2SF has its own.
    if (m_ownerName.contains(QLatin1String("I2S")) && !m_ownerName.contains(QLatin1String("I2SF")))
        m_ownerName.replace(QLatin1String("I2S"), QLatin1String("SPI"));
    // Compared after the I2S replacement above, which turns "I2S2" into "SPI2". Nearly every
    // method branches on this flag, because page rows index m_records and tab rows index
    // m_tabRecords.
    m_pageMode = m_ownerName == QLatin1String("NVIC");
    // The series gives the limit until SetFreeRTOSInterruptPriority replaces it.
    m_freeRtosLimit = SeriesFacts(m_series).freeRtosLimit;
    TranslateCaptions();
    m_layout = new QVBoxLayout;
    setLayout(m_layout);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// Does the work that was put off while there was no table, and may be called again at no cost. The
// layout takes the table before the columns are fitted, and page rows exist before they are shown
// and filtered.
void NVIC_Settings::EnsureBuilt()
{
    if (!m_table) {
        SetUpTable();
        m_layout->addWidget(m_table);
        ApplyColumns();
        // Set when BuildTable was called before the table existed; the rows it asked for are made
        // here.
        if (m_pageMode && m_pageRowsWanted) {
            BuildPageRows();
            ShowPageRows();
            ShowRowFilter();
        }
        m_table->setVisible(TableWanted());
    }
    // Outside the block above because tab rows can go stale long after the table was made, for
    // instance when the peripheral's interrupts change while the tab is hidden.
    if (!m_pageMode && m_tabRowsPending)
        SyncTabRows();
}

void NVIC_Settings::showEvent(QShowEvent *event)
{
    EnsureBuilt();
    // The table is laid out now, not after the first paint.
    m_layout->activate();
    // Comes after the layout is activated, as the number of rows to build depends on the
    // viewport's height.
    BuildVisibleRows();
    QWidget::showEvent(event);
}

// Once the table exists the layout's own hint counts. Before that the hint is worked out from the
// style sheets the table will get, so the parent can reserve room without the table being built.
// BuildTable and UpdateCRMInterrupts call updateGeometry when the need for a table may have
// changed.
QSize NVIC_Settings::sizeHint() const
{
    if (m_table || !TableWanted())
        return QWidget::sizeHint();
    return WidgetStyles::StyledTableHints(TableStyle + CheckBoxStyle + ToolTipStyle).size;
}

QSize NVIC_Settings::minimumSizeHint() const
{
    if (m_table || !TableWanted())
        return QWidget::minimumSizeHint();
    return WidgetStyles::StyledTableHints(TableStyle + CheckBoxStyle + ToolTipStyle).minimum;
}

void NVIC_Settings::TranslateCaptions()
{
    // In the order of Column. These are the one-line forms: FitColumnsToCaptions starts from them
    // each time and compares against them to see which captions it has already broken.
    m_captions = QStringList{tr("NVIC Interrupt Table"), tr("Enabled"), tr("Preemption Priority"), tr("Sub Priority"),
                  tr("Uses FREERTOS Function")};
}

// Makes the empty table with its looks and connections. Rows, hidden columns and final widths
// follow in EnsureBuilt.
void NVIC_Settings::SetUpTable()
{
    m_table = new QTableWidget(this);
    m_table->setColumnCount(ColumnCount);
    m_table->setShowGrid(true);
    m_table->setHorizontalHeaderLabels(m_captions);
    m_table->setContentsMargins(0, 0, 0, 0);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->verticalHeader()->setVisible(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Wished widths, not final ones: FitColumnsToCaptions widens a column to its caption and
    // shrinks it when the view is narrow. In page mode ApplyColumns replaces the second and third
    // according to FreeRTOS.
    m_columnWidths[NameColumn] = 230;
    m_columnWidths[EnableColumn] = 180;
    m_columnWidths[PreemptionColumn] = 180;
    // The viewport is watched rather than the table, because its width is the room the columns
    // really have, without frame and scroll bar.
    m_table->viewport()->installEventFilter(this);
    // The cells' check boxes and name tool tips take their looks from here: one sheet for the
    // table rather than one per cell widget.
    m_table->setStyleSheet(TableStyle + CheckBoxStyle + ToolTipStyle);
    // The priority boxes' rules that do not change with their state, parsed once for all rows.
    m_table->viewport()->setStyleSheet(CustomComboBox2::SharedSheet());
    // Scrolling brings rows without widgets into view, and this builds them. In a tab the call
    // returns at once, since tab rows are built together.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, &NVIC_Settings::BuildVisibleRows);
}

void NVIC_Settings::ApplyColumns()
{
    if (m_pageMode) {
        m_table->setColumnHidden(FreeRTOSColumn, !m_freeRtosActive);
        // The FreeRTOS column needs room while it is shown, so these two give up 50 and 30 pixels
        // of their wished width.
        m_columnWidths[EnableColumn] = m_freeRtosActive ? 130 : 180;
        m_columnWidths[PreemptionColumn] = m_freeRtosActive ? 150 : 180;
    } else {
        m_table->setColumnHidden(FreeRTOSColumn, true);
    }
    m_table->setColumnHidden(SubColumn, !SeriesFacts(m_series).subPriority);
    // Last, because the fit leaves hidden columns out of its sums and so needs the final
    // visibility.
    FitColumnsToCaptions();
}

namespace {

// The caption in two lines, broken where a line may break (a blank, or between Chinese
// characters) so that the longer line is as short as it can be; the caption itself when it
// cannot break.
QString TwoLines(const QString &caption, const QFontMetrics &metrics)
{
    // Starts from the unbroken caption, so a break is taken only if it is strictly narrower. If
    // each character were 10 wide, "Preemption Priority" would measure 190 in one line; broken at
    // the blank, its lines measure 100 and 80, so the width becomes 100.
    QString best = caption;
    int bestWidth = metrics.horizontalAdvance(caption);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, caption);
    for (int at = breaks.toNextBoundary(); at > 0 && at < caption.size(); at = breaks.toNextBoundary()) {
        const QString first = caption.left(at).trimmed();
        const QString second = caption.mid(at).trimmed();
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // A break beside leading or trailing blanks leaves an empty piece after trimming, which
        // would give a caption with a blank line.
        if (!first.isEmpty() && !second.isEmpty() && width < bestWidth) {
            best = first + QLatin1Char('\n') + second;
            bestWidth = width;
        }
    }
    return best;
}

} // namespace

// A column is never narrower than its caption in the language shown; the rows have no say, so a
// table built late or with more rows gets the same widths. The columns keep their own widths where
// the view has room for them; in a narrower view the roomy ones give up width down to their
// captions, and when that is not enough the longest captions take two lines, so that no caption
// runs past the view's edge or is cut short.
void NVIC_Settings::FitColumnsToCaptions()
{
    QHeaderView *header = m_table->horizontalHeader();
    // The header's style sheet may change its font; without polishing first, the metrics could be
    // those of the unstyled font.
    header->ensurePolished();
    const QFontMetrics metrics = header->fontMetrics();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    // Takes the larger of the style's section size and the plain text size plus margins.
    // QFontMetrics::size breaks at a newline, so a two-line caption measures as wide as its longer
    // line.
    const auto captionWidth = [&](const QString &text) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.text = text;
        const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        return qMax(size.width(), metrics.size(0, text).width() + margins);
    };
    // The interrupt names are centred in their column: it keeps room for the longest one.
    const QFontMetrics names(WidgetStyles::Arial(10, 0));
    int widestName = 0;
    // Counts the records the filter hides as well, so the column does not change its width with
    // the filter. The font has to stay the one MakeNameLabel uses.
    for (const NvicInterruptInfo *record : m_pageMode ? m_records : m_tabRecords)
        widestName = qMax(widestName, names.horizontalAdvance(record->displayName) + 8);
    const auto leastFor = [&](int column, const QString &text) {
        const int width = captionWidth(text);
        return column == NameColumn ? qMax(width, widestName) : width;
    };

    const int room = m_table->viewport()->width();
    // A table not shown yet has no width of its own to fit.
    const bool shown = m_table->isVisible();
    // Begins with one-line captions at each call, so captions broken in a narrow view join again
    // when the view widens.
    QStringList captions = m_captions;
    QVector<int> least(ColumnCount, 0);
    QVector<int> own(ColumnCount, 0);
    int leastSum = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        least[c] = leastFor(c, captions.value(c));
        leastSum += least[c];
    }
    // Each pass breaks the one caption that saves the most, until the sum fits or no break helps.
    // With least widths 230, 60, 150 and 100 the sum is 540; in a room of 500, breaking the third
    // down to 100 gives 490 and the loop ends with the others still in one line.
    while (shown && leastSum > room) {
        int column = -1;
        int gain = 0;
        for (int c = 0; c < ColumnCount; ++c) {
            // A caption that differs from its one-line form was broken in an earlier pass and
            // cannot save more.
            if (m_table->isColumnHidden(c) || captions.value(c) != m_captions.value(c))
                continue;
            // Measured through leastFor, so the name column gains nothing from a break when its
            // longest interrupt name already sets the width.
            const int saved = least[c] - leastFor(c, TwoLines(m_captions.value(c), metrics));
            if (saved > gain) {
                column = c;
                gain = saved;
            }
        }
        if (column < 0)
            break;
        captions[column] = TwoLines(m_captions.value(column), metrics);
        least[column] -= gain;
        leastSum -= gain;
    }
    // Texts are set only where they differ, which spares the header an update at every resize.
    for (int c = 0; c < ColumnCount; ++c) {
        QTableWidgetItem *item = m_table->horizontalHeaderItem(c);
        if (item && item->text() != captions.value(c))
            item->setText(captions.value(c));
    }

    int ownSum = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        // The wished width, raised to the caption's where that is wider.
        own[c] = qMax(least[c], m_columnWidths[c]);
        ownSum += own[c];
    }
    for (int c = 0; c < ColumnCount; ++c) {
        if (m_table->isColumnHidden(c))
            continue;
        int width = own[c];
        // Shares the shortage in proportion to what each column has above its least. With own
        // widths 180 and 180, least widths 100 and 60 and a room of 280, kept is 120 / 200 = 0.6
        // and the widths become 148 and 132. The test against leastSum also keeps the divisor
        // above zero; a room below leastSum leaves the least widths.
        if (shown && ownSum > room && ownSum > leastSum) {
            const double kept = qMax(0, room - leastSum) / double(ownSum - leastSum);
            width = least[c] + int((own[c] - least[c]) * kept);
        }
        if (m_table->columnWidth(c) != width)
            m_table->setColumnWidth(c, width);
    }
}

// Refits the columns when the viewport changes size and lets the event go on to the table.
// Repeated resizes do not wear the widths down, because each fit starts from the wished widths and
// not from those now set.
bool NVIC_Settings::eventFilter(QObject *watched, QEvent *event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        FitColumnsToCaptions();
    return QWidget::eventFilter(watched, event);
}

// ---- cell widgets ----------------------------------------------------------------------------

// The cell widgets are built in the table's viewport, where setCellWidget puts them: moved there
// each had its style sheets worked out twice, half the cost of building the NVIC page's table.
QLabel *NVIC_Settings::MakeNameLabel(const NvicInterruptInfo *record)
{
    auto *label = new QLabel(record->displayName, m_table->viewport());
    label->setFont(WidgetStyles::Arial(10, 0));
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(record->available);
    label->setToolTip(record->displayDescription + QLatin1Char('\n'));
    return label;
}

// Returns the container that goes into the cell and hands out the box through the last parameter.
// The box gets its state before the caller connects its signal, so building a row does not run the
// slots. The container is there to centre the box.
QWidget *NVIC_Settings::MakeCheckCell(bool checked, bool enabled, int row, QCheckBox **box)
{
    auto *container = new QWidget(m_table->viewport());
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *check = new QCheckBox(container);
    check->setChecked(checked);
    check->setEnabled(enabled);
    check->setProperty(RowProperty, row);
    layout->addWidget(check, 0, Qt::AlignCenter);
    *box = check;
    return container;
}

// The combo comes back empty: page rows are filled by ShowPageRow, tab rows get their single item
// from BuildTabTable.
CustomComboBox2 *NVIC_Settings::MakeCombo(int row)
{
    auto *combo = new CustomComboBox2(m_table->viewport(), true);
    combo->setProperty(RowProperty, row);
    return combo;
}

// Gives -1 for a null sender, as in a slot called directly, and for a widget without the property.
// The slots check for it before they index a list.
int NVIC_Settings::RowOf(QObject *widget) const
{
    if (!widget)
        return -1;
    const QVariant row = widget->property(RowProperty);
    return row.isValid() ? row.toInt() : -1;
}

// Const for its callers, yet it may build the table and its rows. In page mode that means every
// row, those hidden by the filter included, so it costs far more than asking for a single row's
// widget.
QTableWidget *NVIC_Settings::Table() const
{
    auto *self = const_cast<NVIC_Settings *>(this);
    self->EnsureBuilt();
    // Whoever takes the table itself may look at any of its cells.
    if (m_pageMode && m_table)
        for (int row = 0; row < m_enableBoxes.size(); ++row)
            self->BuildRow(row);
    return m_table;
}

void NVIC_Settings::BuildRowsInView()
{
    EnsureBuilt();
    BuildVisibleRows();
}

// Returns true while work may remain. The first call makes just the table and answers true in page
// mode even if there are no rows; the next call then finds nothing to do and answers false. A tab
// is done after the first step.
bool NVIC_Settings::BuildRowsInViewInSteps(int rowsPerStep)
{
    if (!m_table) {
        // The table alone in this step (its set-up would build every row in view): its rows
        // come in the next ones.
        m_rowsHeld = true;
        // The hold has to surround this call, as the filter and the scroll bar can reach
        // BuildVisibleRows while the table is being set up.
        EnsureBuilt();
        m_rowsHeld = false;
        return m_pageMode && m_table;
    }
    return BuildRowsUpTo(rowsPerStep);
}

// The negative count means no limit on the rows built in one go.
void NVIC_Settings::BuildVisibleRows()
{
    if (!m_rowsHeld)
        BuildRowsUpTo(-1);
}

// Builds the rows in view that have no widgets yet, at most maxRows of them, and returns true if
// some are left. With five missing and maxRows 2 it builds two, meets the third with the count at
// 0 and returns true. A negative count moves away from 0 and so never stops the loop.
bool NVIC_Settings::BuildRowsUpTo(int maxRows)
{
    if (!m_pageMode || !m_table)
        return false;
    // The rows a screen can show from the top of the view: the view is not laid out while the
    // page is hidden, and is hardly ever taller than the screen.
    const QScreen *screen = window()->screen();
    const int height = qMax(m_table->viewport()->height(), screen ? screen->availableGeometry().height() : 1080);
    // Two more than fit, for rows cut off at the top and bottom edge: a height of 1040 with
    // sections of 30 gives 34 + 2 = 36. The qMax guards the division.
    int wanted = height / qMax(1, m_table->verticalHeader()->defaultSectionSize()) + 2;
    // rowAt gives -1 when no row lies at the top, as in an empty view; the count then starts at
    // row 0.
    for (int row = qMax(0, m_table->rowAt(0)); row < m_enableBoxes.size() && wanted > 0; ++row) {
        if (m_table->isRowHidden(row))
            continue;
        // The enable box serves as the mark of a built row. Rows already built still count against
        // wanted, because they fill the view too.
        if (!m_enableBoxes.at(row)) {
            if (maxRows == 0)
                return true;
            BuildRow(row);
            --maxRows;
        }
        --wanted;
    }
    return false;
}

// A tab has its rows after EnsureBuilt alone; a page row is made here on request. A row out of
// range is ignored by BuildRow, and the getters then return null through value().
void NVIC_Settings::EnsureRow(int row)
{
    EnsureBuilt();
    if (m_pageMode && m_table)
        BuildRow(row);
}

QCheckBox *NVIC_Settings::EnableCheckBox(int row) const
{
    const_cast<NVIC_Settings *>(this)->EnsureRow(row);
    return m_pageMode ? m_enableBoxes.value(row) : m_tabBoxes.value(row);
}

QCheckBox *NVIC_Settings::FreeRTOSCheckBox(int row) const
{
    const_cast<NVIC_Settings *>(this)->EnsureRow(row);
    return m_freeRtosBoxes.value(row);
}

// In a tab this is a disabled combo holding one item, the current priority, so its index says
// nothing about the value.
CustomComboBox2 *NVIC_Settings::PreemptionComboBox(int row) const
{
    const_cast<NVIC_Settings *>(this)->EnsureRow(row);
    return m_pageMode ? m_preemptionCombos.value(row) : m_tabPreemptionDisplays.value(row);
}

CustomComboBox2 *NVIC_Settings::SubComboBox(int row) const
{
    const_cast<NVIC_Settings *>(this)->EnsureRow(row);
    return m_pageMode ? m_subCombos.value(row) : m_tabSubDisplays.value(row);
}

// ---- the NVIC page's table -------------------------------------------------------------------

void NVIC_Settings::BuildTable()
{
    // Remembers whether rows were asked for before. On the first request without a table, the
    // widget's size hint may change, so the layout is told; a repeated request changes nothing
    // there.
    const bool wanted = m_pageRowsWanted;
    m_pageRowsWanted = true;
    // Row count as of this call. Records set afterwards get rows at the next BuildTable.
    m_pageRowCount = m_records.size();
    if (!m_table) {
        if (!wanted)
            updateGeometry();
        return;
    }
    BuildPageRows();
    ApplyColumns();
    m_table->show();
    BuildVisibleRows();
}

void NVIC_Settings::BuildPageRows()
{
    // Dropping the rows deletes their cell widgets.
    m_table->setRowCount(0);
    // The count comes back after the reset to 0, leaving empty rows without cell widgets.
    m_table->setRowCount(m_pageRowCount);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row's widgets are made when it comes into view (or is asked for): a table of a hundred
    // interrupts is mostly out of sight, and each row is seven styled widgets.
    const auto noneYet = [this](auto &widgets) {
        // The old pointers are dangling once the rows are gone, so the lists are emptied and
        // filled with nulls. They must have one entry per row, because BuildRow assigns by index
        // and takes its bound from m_enableBoxes.
        widgets.clear();
        for (int i = 0; i < m_pageRowCount; ++i)
            widgets.append(nullptr);
    };
    noneYet(m_nameLabels);
    noneYet(m_enableBoxes);
    noneYet(m_freeRtosBoxes);
    noneYet(m_preemptionCombos);
    noneYet(m_subCombos);
}

// Makes the widgets of one row, stores them in the lists and shows the record in them. A row out
// of range or already built is left alone, so callers need not check first.
void NVIC_Settings::BuildRow(int i)
{
    if (i < 0 || i >= m_enableBoxes.size() || m_enableBoxes.at(i) || i >= m_records.size())
        return;
    NvicInterruptInfo *record = m_records.at(i);
    QLabel *label = MakeNameLabel(record);
    m_table->setCellWidget(i, NameColumn, label);
    m_nameLabels[i] = label;

    QCheckBox *enable = nullptr;
    QWidget *enableCell = MakeCheckCell(record->enabled, record->available && record->enableEditable, i, &enable);
    m_table->setCellWidget(i, EnableColumn, enableCell);
    connect(enable, &QCheckBox::stateChanged, this, &NVIC_Settings::NVICEnable_CheckBox_Changed);
    m_enableBoxes[i] = enable;

    CustomComboBox2 *preemption = MakeCombo(i);
    // activated is sent for the user's choice only, not for setCurrentIndex, so filling the combos
    // does not write back into the records.
    connect(preemption, QOverload<int>::of(&QComboBox::activated), this,
            &NVIC_Settings::PreemptionPriority_ComboBox_activated);
    m_table->setCellWidget(i, PreemptionColumn, preemption);
    m_preemptionCombos[i] = preemption;

    CustomComboBox2 *sub = MakeCombo(i);
    connect(sub, QOverload<int>::of(&QComboBox::activated), this, &NVIC_Settings::SubPriority_ComboBox_activated);
    m_table->setCellWidget(i, SubColumn, sub);
    m_subCombos[i] = sub;

    QCheckBox *rtos = nullptr;
    QWidget *rtosCell =
        MakeCheckCell(record->usesFreeRTOS, record->available && record->freeRTOSEditable, i, &rtos);
    m_table->setCellWidget(i, FreeRTOSColumn, rtosCell);
    connect(rtos, &QCheckBox::stateChanged, this, &NVIC_Settings::NVICFREERTOSFuncEnable_CheckBox_Changed);
    m_freeRtosBoxes[i] = rtos;

    // In the Tab order after the row above, as rows built top to bottom would be.
    // Only widgets that take focus can be placed in the chain; the labels and cells need not be.
    QWidget *before = nullptr;
    // The FreeRTOS box is the last widget of a row, so the nearest built row above ends with it.
    // With rows 0 and 2 built, row 1 goes in after row 0's box and ahead of row 2.
    for (int j = i - 1; j >= 0 && !before; --j)
        before = m_freeRtosBoxes.at(j);
    for (int j = i + 1; j < m_enableBoxes.size() && !before; ++j) {
        if (!m_enableBoxes.at(j))
            continue;
        // The last widget ahead of the row below that takes focus.
        QWidget *first = m_enableBoxes.at(j);
        // Walks backwards from the lower row's first widget. The new row's own widgets are skipped
        // because they are in the chain already, at the place where they were created; ending at
        // first again means nothing else takes focus.
        for (QWidget *w = first->previousInFocusChain(); w != first; w = w->previousInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && w != enable && w != preemption && w != sub && w != rtos) {
                before = w;
                break;
            }
        break;
    }
    // Without a neighbour to follow, the order of creation stands, which is already left to right.
    if (before) {
        QWidget *const chain[] = {before, enable, preemption, sub, rtos};
        for (int k = 1; k < 5; ++k)
            QWidget::setTabOrder(chain[k - 1], chain[k]);
    }
    // The combos are still empty up to here; this fills them and sets which widgets are enabled.
    ShowPageRow(i);
}

// Takes the maximum before the minimum for both ranges. The ranges are written into every record,
// and the refresh then pulls priorities that no longer fit back into them.
void NVIC_Settings::SetPriorityLimits(int preemptionMax, int preemptionMin, int subMax, int subMin)
{
    m_preemptionMax = preemptionMax;
    m_preemptionMin = preemptionMin;
    m_subMax = subMax;
    m_subMin = subMin;
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        // This also overwrites the raised minimum of rows that use FreeRTOS; RefreshTable raises
        // it again for ordinary available rows with an editable priority.
        record->preemptionMaximum = preemptionMax;
        record->preemptionMinimum = preemptionMin;
        record->subMaximum = subMax;
        record->subMinimum = subMin;
    }
    RefreshTable();
    SetShowType(m_showType);
}

namespace {

// The refresh runs after every change of any page: items and looks are only rebuilt when they
// differ, which keeps it quick with many rows.
void FillRange(CustomComboBox2 *combo, int minimum, int maximum)
{
    // The items are consecutive numbers, so the count and the first text identify the whole list:
    // 0 to 15 has 16 items, 5 to 15 has 11. A maximum below the minimum gives an empty list.
    const int count = qMax(0, maximum - minimum + 1);
    if (combo->count() == count && (count == 0 || combo->itemText(0) == QString::number(minimum)))
        return;
    combo->clear();
    for (int value = minimum; value <= maximum; ++value)
        combo->addItem(QString::number(value));
}

void SetComboEnabled(CustomComboBox2 *combo, bool enabled)
{
    // WA_Disabled is the opposite of enabled, so the two being equal means that the state has to
    // change.
    if (combo->testAttribute(Qt::WA_Disabled) == enabled)
        combo->setEnabled(enabled);
}

void KeepPreemptionInRange(NvicInterruptInfo *record)
{
    // A priority outside the range goes to the minimum whichever side it left by: in a range of 5
    // to 7, both 2 and 12 become 5.
    if (record->preemptionPriority < record->preemptionMinimum || record->preemptionPriority > record->preemptionMaximum)
        record->preemptionPriority = record->preemptionMinimum;
}

} // namespace

void NVIC_Settings::KeepPrioritiesInRange(NvicInterruptInfo *record)
{
    KeepPreemptionInRange(record);
    // The sub priority is the index of its item in the row's list.
    const int subCount = qMax(0, record->subMaximum - record->subMinimum + 1);
    // Unlike the preemption priority, a sub priority out of range goes to the last item: with a
    // range of 0 to 3 there are four items, and 9 becomes 3. An empty range leaves the value as it
    // is.
    if (subCount > 0 && (record->subPriority >= subCount || record->subPriority < 0))
        record->subPriority = subCount - 1;
}

// The combos show the records; the ranges are the records' business (KeepPrioritiesInRange).
void NVIC_Settings::FillPreemptionCombo(CustomComboBox2 *combo, NvicInterruptInfo *record)
{
    FillRange(combo, record->preemptionMinimum, record->preemptionMaximum);
    // Looked up by text because the list starts at the row's minimum: in a list of 5 to 15,
    // priority 7 is item 2.
    combo->setCurrentIndex(combo->findText(QString::number(record->preemptionPriority)));
}

void NVIC_Settings::FillSubCombo(CustomComboBox2 *combo, NvicInterruptInfo *record)
{
    FillRange(combo, record->subMinimum, record->subMaximum);
    if (combo->count() > 0)
        combo->setCurrentIndex(record->subPriority);
}

// With a limit of 5, a row whose maximum is 15 gets 5 and a row whose maximum is 3 gets 3. The
// inner qMax keeps the upper bound from falling below the lower one.
int NVIC_Settings::FreeRTOSMinimumOf(const NvicInterruptInfo *record) const
{
    // A limit the group cannot hold would leave the combo empty: kept within the row's range.
    return qBound(0, m_freeRtosLimit, qMax(0, record->preemptionMaximum));
}

// Works out, from the record's name and availability, what the user may edit and which values are
// forced. It changes records only; RefreshTable afterwards checks the ranges and updates the
// widgets. The named system rows are tested before availability, so their rules hold whether or
// not the row is available.
void NVIC_Settings::ApplySystemRowRules()
{
    if (!m_pageMode)
        return;
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        const QString &name = record->displayName;
        // Without FreeRTOS its traces are removed from each record. The user's switched-off
        // choices are forgotten too, so the next start ticks the ordinary rows again.
        if (!m_freeRtosActive) {
            record->freeRTOSEditable = false;
            record->usesFreeRTOS = false;
            record->freeRTOSSwitchedOff = false;
            record->preemptionMinimum = 0;
            // Opens the rows that the FreeRTOS rules lock. Their priorities stay where those rules
            // left them, as long as they are in range.
            if (name == SvcRow || name == QLatin1String("SysTick_IRQ")) {
                record->preemptionEditable = true;
                record->subEditable = true;
            } else if (name == QLatin1String("PendSV_IRQ")) {
                record->preemptionEditable = true;
                if (record->preemptionPriority > record->preemptionMaximum)
                    record->preemptionPriority = record->preemptionMinimum;
                record->subEditable = true;
                if (record->subPriority > record->subMaximum)
                    record->subPriority = record->subMinimum;
            }
            continue;
        }
        if (FaultRows.contains(name)) {
            record->freeRTOSEditable = false;
            record->usesFreeRTOS = false;
        } else if (RtosOwnedRows.contains(name)) {
            // The kernel's own interrupts take the largest numbers, that is the least urgent
            // priorities, so that they do not hold up the others.
            record->freeRTOSEditable = false;
            record->usesFreeRTOS = true;
            record->preemptionEditable = false;
            record->subEditable = false;
            record->preemptionPriority = record->preemptionMaximum;
            record->subPriority = record->subMaximum;
        } else if (name == SvcRow) {
            record->freeRTOSEditable = false;
            record->usesFreeRTOS = false;
            record->preemptionEditable = false;
            record->subEditable = false;
            record->preemptionPriority = record->preemptionMinimum;
            record->subPriority = record->subMinimum;
        } else if (ConfigurableFaultRows.contains(name)) {
            // Only the choice is opened here. A raised minimum comes when the user ticks the box
            // or when the limit changes.
            record->freeRTOSEditable = true;
        } else if (record->available) {
            record->freeRTOSEditable = true;
            // An ordinary interrupt uses FreeRTOS by default; the flag keeps the user's own untick
            // from being undone at the next refresh.
            if (!record->freeRTOSSwitchedOff)
                record->usesFreeRTOS = true;
            if (record->usesFreeRTOS && record->preemptionEditable)
                RaiseToFreeRTOSMinimum(record);
        } else {
            // Clears everything, the user's choice included, so that an interrupt which becomes
            // available again starts with the defaults.
            record->freeRTOSEditable = false;
            record->usesFreeRTOS = false;
            record->freeRTOSSwitchedOff = false;
            record->preemptionMinimum = 0;
            record->preemptionPriority = 0;
        }
    }
}

void NVIC_Settings::ApplyEMACRule()
{
    if (!m_pageMode)
        return;
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        if (record->displayName != EmacRow)
            continue;
        // Both have to be active: the row is then switched on and its box locked. When either
        // stops, the box is free again but an available row stays on.
        if (m_freeRtosActive && m_lwIpActive) {
            record->enableEditable = false;
            record->enabled = true;
        } else {
            record->enableEditable = record->available;
            // Released, the row of a MAC whose page is off is off too, as an opened design has it.
            if (!record->available)
                record->enabled = false;
        }
    }
}

// The order matters: the rules move the ranges, then the priorities are brought into them, then
// widgets and filter follow the records. Filling the combos earlier could leave one without a
// current item.
void NVIC_Settings::RefreshTable()
{
    ApplySystemRowRules();
    if (SeriesFacts(m_series).emacRule)
        ApplyEMACRule();
    if (!m_pageMode)
        return;
    const int rows = qMin(m_pageRowCount, m_records.size());
    for (int i = 0; i < rows; ++i)
        KeepPrioritiesInRange(m_records.at(i));
    // The records are up to date by now, and EnsureBuilt shows them when the table is made.
    if (!m_table)
        return;
    ShowPageRows();
    // A row that became available or enabled without its box being clicked follows the filter too.
    ShowRowFilter();
}

void NVIC_Settings::ShowPageRows()
{
    // The table can hold fewer rows than there are records, since its count dates from BuildTable.
    const int rows = qMin(m_table->rowCount(), m_records.size());
    for (int i = 0; i < rows; ++i)
        ShowPageRow(i);
}

// Copies one record into the widgets of its row. Those of a row not built yet are null and
// skipped; BuildRow calls this itself once they exist.
void NVIC_Settings::ShowPageRow(int i)
{
    NvicInterruptInfo *record = m_records.at(i);
    if (QLabel *label = m_nameLabels.value(i))
        label->setEnabled(record->available);
    if (QCheckBox *box = m_enableBoxes.value(i)) {
        box->setEnabled(record->available && record->enableEditable);
        // Signals are left on: a changed tick runs the enable slot, which writes the same value
        // back and applies the filter again.
        box->setChecked(record->enabled);
    }
    if (CustomComboBox2 *combo = m_preemptionCombos.value(i)) {
        FillPreemptionCombo(combo, record);
        SetComboEnabled(combo, record->available && record->preemptionEditable);
    }
    if (CustomComboBox2 *combo = m_subCombos.value(i)) {
        FillSubCombo(combo, record);
        SetComboEnabled(combo, record->available && record->subEditable);
    }
    if (QCheckBox *box = m_freeRtosBoxes.value(i)) {
        box->setEnabled(record->available && record->freeRTOSEditable);
        // Blocked because the slot takes each change for the user's own. Unticking from here would
        // set freeRTOSSwitchedOff and keep the row from being ticked again later.
        const bool blocked = box->blockSignals(true);
        box->setChecked(record->usesFreeRTOS);
        box->blockSignals(blocked);
    }
}

void NVIC_Settings::SetShowType(int type)
{
    // Kept even without a table, so that EnsureBuilt can apply the choice later.
    m_showType = type;
    if (m_table)
        ShowRowFilter();
}

void NVIC_Settings::ShowRowFilter()
{
    const int type = m_showType;
    // Type 0 shows the available interrupts, 1 the enabled ones and 2 all of them. Another value,
    // such as the -1 of an empty combo box, leaves the rows as they are.
    if (type < 0 || type > 2)
        return;
    const int rows = qMin(m_table->rowCount(), m_records.size());
    for (int i = 0; i < rows; ++i) {
        const NvicInterruptInfo *record = m_records.at(i);
        bool hidden = false;
        if (type == 0)
            hidden = !record->available;
        else if (type == 1)
            hidden = !record->enabled;
        m_table->setRowHidden(i, hidden);
    }
    // Rows the filter brought into view; a hidden page's are made when it is shown (or in idle
    // time), not inside the edit that refreshed it.
    if (isVisible())
        BuildVisibleRows();
}

void NVIC_Settings::RaiseToFreeRTOSMinimum(NvicInterruptInfo *record)
{
    // The row's minimum is set even if its priority already lies above it, so the combo stops
    // offering the smaller numbers. With a limit of 5 and a maximum of 15, priority 2 becomes 5
    // and an enabled row is noted as "2 to 5"; priority 9 stays.
    record->preemptionMinimum = FreeRTOSMinimumOf(record);
    if (record->preemptionPriority >= record->preemptionMinimum)
        return;
    // Only an interrupt that is switched on has a priority the user chose and the code uses.
    if (m_noteRaised && record->enabled)
        m_raisedRows.append(tr("%1: %2 to %3")
                                .arg(record->displayName)
                                .arg(record->preemptionPriority)
                                .arg(record->preemptionMinimum));
    record->preemptionPriority = record->preemptionMinimum;
}

QStringList NVIC_Settings::TakeRaisedRows()
{
    QStringList rows;
    // The swap empties the member, so each note is handed out once.
    rows.swap(m_raisedRows);
    return rows;
}

// Raised priorities are noted only on the change from off to on; calling this again while FreeRTOS
// is active reports nothing. A tab just keeps the flag.
void NVIC_Settings::SetFreeRTOSActive(bool active)
{
    // Has to be read before the member is overwritten.
    const bool starting = active && !m_freeRtosActive;
    m_freeRtosActive = active;
    if (!m_pageMode)
        return;
    m_noteRaised = starting;
    RefreshTable();
    m_noteRaised = false;
    if (m_table)
        ApplyColumns();
}

void NVIC_Settings::SetFreeRTOSInterruptPriority(QString value)
{
    // Text that is no number gives 0, a limit that raises nothing.
    m_freeRtosLimit = LimitOf(value);
    if (!m_pageMode)
        return;
    // A priority the limit already allows is the user's and stays; a more urgent one is raised.
    m_noteRaised = true;
    // Done ahead of RefreshTable because the rules there do not raise the configurable fault rows,
    // which may use FreeRTOS as well.
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        if (!record->usesFreeRTOS || FaultRows.contains(record->displayName)
            || RtosOwnedRows.contains(record->displayName))
            continue;
        RaiseToFreeRTOSMinimum(record);
    }
    RefreshTable();
    m_noteRaised = false;
    if (m_table)
        m_table->setColumnHidden(FreeRTOSColumn, !m_freeRtosActive);
}

// The flag matters only together with an active FreeRTOS, and only for series whose facts ask for
// the EMAC rule.
void NVIC_Settings::SetLwIPActive(bool active)
{
    m_lwIpActive = active;
    if (m_pageMode)
        RefreshTable();
}

void NVIC_Settings::RetranslateUi()
{
    TranslateCaptions();
    if (!m_table)
        return;
    m_table->setHorizontalHeaderLabels(m_captions);
    // The captions have other widths in the other language, so the columns are fitted again.
    ApplyColumns();
    for (QLabel *label : qAsConst(m_nameLabels)) {
        if (!label)
            continue;
        // A label still shows the old language, so its record is found by comparing the text with
        // both names. The new text is displayName, which therefore has to be switched before this
        // call. Rows not built yet need nothing, as they read the record when they are made.
        for (const NvicInterruptInfo *record : qAsConst(m_records)) {
            if (record->name != label->text() && record->nameCH != label->text())
                continue;
            label->setText(record->displayName);
            label->setToolTip(record->displayDescription + QLatin1Char('\n'));
            break;
        }
    }
}

// ---- slots -----------------------------------------------------------------------------------

void NVIC_Settings::NVICEnable_CheckBox_Changed(int state)
{
    const bool checked = state == Qt::PartiallyChecked || state == Qt::Checked;
    const int row = RowOf(sender());
    // A tab's row number counts in m_tabRecords, not in m_records, so the two modes must not share
    // the lookup below.
    if (!m_pageMode) {
        if (row >= 0 && row < m_tabRecords.size())
            m_tabRecords.at(row)->enabled = checked;
        return;
    }
    if (row < 0 || row >= m_records.size())
        return;
    m_records.at(row)->enabled = checked;
    // With the filter on enabled interrupts, a row just unticked disappears at once.
    SetShowType(m_showType);
}

void NVIC_Settings::NVICFREERTOSFuncEnable_CheckBox_Changed(int state)
{
    if (!m_pageMode)
        return;
    const int row = RowOf(sender());
    if (row < 0 || row >= m_records.size()) {
        SetShowType(m_showType);
        return;
    }
    NvicInterruptInfo *record = m_records.at(row);
    if (state == Qt::PartiallyChecked || state == Qt::Checked) {
        record->usesFreeRTOS = true;
        record->freeRTOSSwitchedOff = false;
        // The user's tick raises the minimum and, if needed, the priority, as the limit does, but
        // adds no note to the raised rows.
        record->preemptionMinimum = FreeRTOSMinimumOf(record);
        if (record->preemptionPriority < record->preemptionMinimum)
            record->preemptionPriority = record->preemptionMinimum;
    } else {
        record->usesFreeRTOS = false;
        // Remembered so that ApplySystemRowRules does not tick the row again at the next refresh.
        record->freeRTOSSwitchedOff = true;
        record->preemptionMinimum = 0;
    }
    if (CustomComboBox2 *combo = m_preemptionCombos.value(row)) {
        // The range has just changed, so the combo's items have to be rebuilt even if the priority
        // stays the same.
        KeepPreemptionInRange(record);
        FillPreemptionCombo(combo, record);
    }
    SetShowType(m_showType);
}

void NVIC_Settings::PreemptionPriority_ComboBox_activated(int index)
{
    const int row = RowOf(sender());
    if (row < 0 || row >= m_records.size())
        return;
    NvicInterruptInfo *record = m_records.at(row);
    // The list starts at the row's minimum: item 2 of a list that starts at 5 is priority 7. An
    // index of -1 falls below the minimum and is ignored.
    const int value = index + record->preemptionMinimum;
    if (value >= record->preemptionMinimum && value <= record->preemptionMaximum)
        record->preemptionPriority = value;
}

void NVIC_Settings::SubPriority_ComboBox_activated(int index)
{
    const int row = RowOf(sender());
    if (row < 0 || row >= m_records.size())
        return;
    // Here the item's index itself is stored, which is what FillSubCombo sets as the current
    // index.
    if (index >= m_subMin && index <= m_subMax)
        m_records.at(row)->subPriority = index;
}

// ---- availability ----------------------------------------------------------------------------

void NVIC_Settings::MakeUnavailable(NvicInterruptInfo *record)
{
    // Both flags go together, since the user cannot untick the box of an unavailable row.
    record->available = false;
    record->enabled = false;
}

QStringList NVIC_Settings::UsedDMAChannels() const
{
    return ChannelKeysInUse(m_dmaControllers);
}

// True when one record lists both names as owners, that is when two peripherals or channels use
// the same interrupt. Callers use it to keep a row that another user still needs.
bool NVIC_Settings::Shared(const QString &a, const QString &b) const
{
    for (const NvicInterruptInfo *record : m_records) {
        if (record->owners.size() > 1 && record->owners.contains(a) && record->owners.contains(b))
            return true;
    }
    return false;
}

void NVIC_Settings::AddTabRecord(NvicInterruptInfo *record)
{
    // A record with two owners is met once for each owner name; without this check it would get
    // two rows in the tab.
    for (const NvicInterruptInfo *tabRecord : qAsConst(m_tabRecords)) {
        if (tabRecord->displayName == record->displayName)
            return;
    }
    m_tabRecords.append(record);
}

void NVIC_Settings::InitInterruptNames()
{
    // The records know the PWC page's interrupt under the owner name PVM. UpdatePWCInterrupts
    // makes the same replacement, and both have to agree.
    m_ownerNames = QStringList{m_ownerName == QLatin1String("PWC") ? QStringLiteral("PVM") : m_ownerName};
}

// Compares the owner names of the last call with the new ones and withdraws interrupts whose name
// has gone. It does not make the new ones available; UpdateCRMInterrupts(true) does that from
// m_ownerNames.
void NVIC_Settings::UpdatePWCInterrupts(QStringList channelsOfPeripheral, QStringList channelsOfPage)
{
    QStringList names = channelsOfPeripheral;
    names.append(m_ownerName == QLatin1String("PWC") ? QStringLiteral("PVM") : m_ownerName);
    for (const QString &dropped : qAsConst(m_ownerNames)) {
        if (names.contains(dropped))
            continue;
        bool keep = false;
        // A dropped name keeps its interrupt while a name still in use, on the peripheral or
        // elsewhere on the page, shares it.
        for (const QString &other : names + channelsOfPage)
            keep = keep || Shared(dropped, other);
        if (keep)
            continue;
        for (NvicInterruptInfo *record : qAsConst(m_records)) {
            if (record->owners.contains(dropped)) {
                MakeUnavailable(record);
                break;
            }
        }
    }
    // Replaced after the loop, which needs the old names to find those that were dropped.
    m_ownerNames = names;
}

void NVIC_Settings::UpdateEXINTInterrupts(QStringList usedLines)
{
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        if (!record->handlerName.contains(QLatin1String("EXINT")))
            continue;
        // One handler can serve several lines, so a single used line is enough to keep it. Rows
        // are only withdrawn here; activating the tab with the new names makes them available.
        bool used = false;
        for (const QString &owner : qAsConst(record->owners))
            used = used || usedLines.contains(owner);
        if (!used)
            MakeUnavailable(record);
    }
    m_ownerNames = usedLines;
}

// Switches the tab on or off. On, it makes the owner's interrupts available and collects them for
// the table; off, it releases them unless a DMA channel in use shares them, and forgets the owner
// names.
void NVIC_Settings::UpdateCRMInterrupts(bool active)
{
    if (m_table) {
        m_table->setVisible(active);
        // A hidden table keeps its own widths; a shown one fits the view it has now.
        FitColumnsToCaptions();
    } else if (m_tabActive != active)
        updateGeometry();
    m_tabActive = active;
    if (active) {
        m_tabRecords.clear();
        // Switching off clears the names, so CRM gets its own back here. Other owners have to be
        // given theirs again by InitInterruptNames or one of the update methods first.
        if (m_ownerName == QLatin1String("CRM") && m_ownerNames.isEmpty())
            m_ownerNames = QStringList{QStringLiteral("CRM")};
        for (const QString &name : qAsConst(m_ownerNames)) {
            for (NvicInterruptInfo *record : qAsConst(m_records)) {
                if (!record->owners.contains(name))
                    continue;
                record->available = true;
                AddTabRecord(record);
            }
        }
        TabRowsChanged();
        return;
    }
    // Read afresh each time, since the channels in use may have changed since the tab was switched
    // on.
    const QStringList used = UsedDMAChannels();
    for (const QString &name : qAsConst(m_ownerNames)) {
        bool shared = false;
        for (const QString &channel : used)
            shared = shared || Shared(name, channel);
        if (shared)
            continue;
        for (NvicInterruptInfo *record : qAsConst(m_records)) {
            if (!record->owners.contains(name))
                continue;
            // The CRM interrupt stays available without its tab and is just switched off, unless
            // it is locked.
            if (name != QLatin1String("CRM"))
                record->available = false;
            // A row that stays available and locked keeps its state.
            if (!record->available || record->enableEditable)
                record->enabled = false;
        }
    }
    m_ownerNames.clear();
    m_tabRecords.clear();
    TabRowsChanged();
}

// A hidden tab gets its rows when it is shown or asked for them.
void NVIC_Settings::TabRowsChanged()
{
    // The rows are marked stale first, so that a hidden tab is brought up to date by EnsureBuilt
    // instead of being rebuilt at every change.
    m_tabRowsPending = true;
    if (m_table && isVisible())
        SyncTabRows();
}

// Rebuilds the rows from nothing, and needs the table to exist. An inactive tab ends up empty.
void NVIC_Settings::SyncTabRows()
{
    m_tabRowsPending = false;
    ClearTabTable();
    if (m_tabActive)
        BuildTabTable();
}

// Expects the widget lists to be empty, as ClearTabTable leaves them: it appends, and the position
// in each list has to equal the row.
void NVIC_Settings::BuildTabTable()
{
    m_table->setRowCount(m_tabRecords.size());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < m_tabRecords.size(); ++i) {
        const NvicInterruptInfo *record = m_tabRecords.at(i);
        QLabel *label = MakeNameLabel(record);
        m_table->setCellWidget(i, NameColumn, label);
        m_nameLabels.append(label);

        QCheckBox *box = nullptr;
        QWidget *container = MakeCheckCell(record->enabled, record->available && record->enableEditable, i, &box);
        connect(box, &QCheckBox::stateChanged, this, &NVIC_Settings::NVICEnable_CheckBox_Changed);
        m_table->setCellWidget(i, EnableColumn, container);
        m_tabBoxes.append(box);
        m_tabContainers.append(container);

        // Priorities are set on the NVIC page; the tab only shows them.
        CustomComboBox2 *preemption = MakeCombo(i);
        preemption->addItem(QString::number(record->preemptionPriority));
        preemption->setEnabled(false);
        m_table->setCellWidget(i, PreemptionColumn, preemption);
        m_tabPreemptionDisplays.append(preemption);

        CustomComboBox2 *sub = MakeCombo(i);
        sub->addItem(QString::number(record->subPriority));
        sub->setEnabled(false);
        m_table->setCellWidget(i, SubColumn, sub);
        m_tabSubDisplays.append(sub);
    }
    m_table->setColumnHidden(FreeRTOSColumn, true);
    m_table->setColumnHidden(SubColumn, !SeriesFacts(m_series).subPriority);
    FitColumnsToCaptions();
}

void NVIC_Settings::ClearTabTable()
{
    // Removing a cell widget deletes it, container and box included.
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        for (int column = 0; column < ColumnCount; ++column)
            m_table->removeCellWidget(row, column);
    }
    // The widgets these lists pointed to are gone, so the lists must be emptied before the getters
    // or a rebuild use them.
    m_nameLabels.clear();
    m_tabBoxes.clear();
    m_tabContainers.clear();
    m_tabPreemptionDisplays.clear();
    m_tabSubDisplays.clear();
    m_table->clearContents();
    m_table->setRowCount(0);
}

// Resets the interrupts of the tab only, and only in their records. A default outside the present
// range is passed over: with a minimum raised to 5, a default of 0 leaves the priority as it is.
void NVIC_Settings::ResetToDefaults()
{
    for (NvicInterruptInfo *record : qAsConst(m_tabRecords)) {
        record->enabled = false;
        if (record->preemptionDefault >= record->preemptionMinimum
            && record->preemptionDefault <= record->preemptionMaximum)
            record->preemptionPriority = record->preemptionDefault;
        if (record->subDefault >= record->subMinimum && record->subDefault <= record->subMaximum)
            record->subPriority = record->subDefault;
    }
}

void NVIC_Settings::UpdateDMAInterrupts(QStringList channelsInUse)
{
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        if (!record->handlerName.contains(QLatin1String("DMA")))
            continue;
        bool inUse = false;
        // With no channel in use every DMA row becomes unavailable. A row owned by DMAMUX is
        // available as soon as at least one channel is used. Becoming available does not switch an
        // interrupt on.
        if (!channelsInUse.isEmpty()) {
            for (const QString &owner : qAsConst(record->owners)) {
                if (channelsInUse.contains(owner) || owner == QLatin1String("DMAMUX")) {
                    inUse = true;
                    break;
                }
            }
        }
        if (inUse)
            record->available = true;
        else
            MakeUnavailable(record);
    }
}

void NVIC_Settings::ApplySemaphores(QStringList semaphores, bool valid)
{
    for (const QString &semaphore : qAsConst(semaphores)) {
        // A page withdraws every token of its choices, those it never granted too: only a grant's
        // withdrawal releases its rows (an opening's own steps would switch on the time base
        // timer's interrupt beside a configured DAC).
        if (valid) {
            // Kept once however often it is granted, so a single withdrawal releases it.
            if (!m_grantedSemaphores.contains(semaphore))
                m_grantedSemaphores.append(semaphore);
        } else if (!m_grantedSemaphores.removeOne(semaphore)) {
            continue;
        }
        for (NvicInterruptInfo *record : qAsConst(m_records)) {
            if (!record->owners.contains(semaphore))
                continue;
            if (valid) {
                // Forced on and locked while the semaphore holds.
                record->available = true;
                record->enableEditable = false;
                record->enabled = true;
                continue;
            }
            // Released, the row is editable again, and it stays available and enabled only if one
            // of its owners is configured. UpdateIPStatus therefore has to know the current status
            // before the semaphore is withdrawn.
            record->enableEditable = true;
            bool configured = false;
            for (const QString &owner : qAsConst(record->owners))
                configured = configured || m_configuredIPs.contains(owner);
            record->available = configured;
            record->enabled = configured;
        }
    }
}

// Keeps the list that ApplySemaphores reads when a semaphore is withdrawn; no row changes here.
// Repeated calls with the same status leave one entry for the name.
void NVIC_Settings::UpdateIPStatus(QString ipName, IPSTATUS status)
{
    if (status == IP_CONFIGURED || status == IPSTATUS(6)) {
        if (!m_configuredIPs.contains(ipName))
            m_configuredIPs.append(ipName);
    } else {
        m_configuredIPs.removeAll(ipName);
    }
}
