/*
 * Shows the GPIO settings of one owner's pins in a table and carries edits and pin changes between
 * three places: the cells, the widget's own rows and the design pin records. Incoming signal
 * entries are merged into the records, copied into the rows and drawn from there. A cell edit
 * takes the reverse path, into row and record, after which the table is redrawn and signals
 * announce the change. The table is built on first show or first request; until then the rows, a
 * remembered selection and a visibility flag stand in for it. Redrawing sets cells in code, so it
 * must run with the table's signals blocked, or it would be taken for a user's edit.
 */
#include "GPIOSettingWidget.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/TextRules.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "services/MessageService.h"
#include "widgets/GPIOControlDelegate.h"
#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The same sheet styles the built table and feeds the size hints given before it exists, so a
// change here moves both together.
const char *const kTableStyle =
    "QTableWidget::item:selected { background-color: rgb(153, 217, 234); }"
    "QTableWidget { background-color: white; border: 1px solid rgb(228, 228, 228); border-radius: 5px; }"
    "QHeaderView::section { padding: 5px; margin: 0px; border-left: none; border-top: none;"
    " border-right: 1px solid white; border-bottom: 1px solid white;"
    " background-color: rgb(35, 184, 198); color: white; }"
    "QScrollBar:horizontal { height: 12px; background: rgb(217, 233, 246); }"
    "QScrollBar:vertical { width: 12px; background: rgb(217, 233, 246); }"
    "QScrollBar::handle, QScrollBar::handle:hover { background: rgb(139, 207, 215);"
    " border: 2px solid transparent; border-radius: 5px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }";

// Blanks each side of a caption, English then Chinese: they set the column widths.
const int kCaptionPadding[GPIOSettingWidget::ColumnCount][2] = {{0, 3}, {1, 7}, {0, 2}, {1, 3}, {1, 3},
                                                               {6, 6}, {2, 4}, {5, 6}, {0, 0}};

// Text colour of the "Y" in the Modified column; an "N" keeps the default colour.
const QColor kModifiedColour(0, 255, 0);

// The fixed gap below the table.
const int kGapWidth = 20;
// Also added to the table's height in the size hints given before the build, so both must use this
// constant.
const int kGapHeight = 2;

// Puts the same number of blanks on both sides. For column 1 that is 1 blank each side when the
// language flag is 0 and 7 otherwise. The column indexes the padding array directly, so it must be
// below ColumnCount.
QString Padded(const QString &caption, int column)
{
    const QString blanks(kCaptionPadding[column][UiLanguageFlag == 0 ? 0 : 1], QLatin1Char(' '));
    return blanks + caption + blanks;
}

// An absent cell and an empty one both give an empty text; callers that must tell them apart pass
// the flag.
QString CellText(const QTableWidget *table, int row, int column, bool *present = nullptr)
{
    const QTableWidgetItem *item = table->item(row, column);
    if (present)
        *present = item != nullptr;
    return item ? item->text() : QString();
}

QTableWidgetItem *Centred(QTableWidgetItem *item)
{
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Leaves the pin names and the pin number alone, so the record can still be found by its pin and
// filled again later.
void EmptyRecord(PinConfigRecord *record)
{
    record->gpioModeName.clear();
    record->signalName.clear();
    record->userLabel.clear();
    record->gpioParameters.clear();
    record->listed = false;
}

} // namespace

// ---------------------------------------------------------------- free functions

CustomTableWidgetItem::~CustomTableWidgetItem() = default;

// Compares the key stored under UserRole instead of the shown text. As text "PB10" would come
// before "PB9"; by key "PB009" comes before "PB010".
bool CustomTableWidgetItem::operator<(const QTableWidgetItem &other) const
{
    return data(Qt::UserRole).toString() < other.data(Qt::UserRole).toString();
}

// Returns an empty text when the current value is not among the possible ones.
QString GetParamValueComment(RefParameter parameter)
{
    for (const PossibleValue &value : qAsConst(parameter.PossibleValues)) {
        if (value.Value == parameter.CurrentValue)
            return value.DisplayComment;
    }
    return QString();
}

// The first value with this text wins. An empty result means that no value matched, which
// ApplySettingChange takes as a reason to leave the setting alone.
QString GetParamValueByComment(RefParameter parameter, QString comment)
{
    for (const PossibleValue &value : qAsConst(parameter.PossibleValues)) {
        if (value.DisplayComment == comment)
            return value.Value;
    }
    return QString();
}

// Cuts characters from the end until the rule accepts what is left, so the result is the longest
// valid beginning of the text. The rule must accept the empty string, or a text with no valid
// beginning would keep the loop running.
QString TrimToValidLabel(QString text)
{
    while (!IsUserLabelText(text))
        text.chop(1);
    return text;
}

// Pads the pin number to three digits so that text order equals number order: "PA5" gives "PA005"
// and "PB12" gives "PB012". Names outside PA to PH give an empty key, so they tie with each other
// and come first in ascending order.
QString PinSortKey(QString pinName)
{
    if (pinName.size() < 2 || pinName.at(0) != QLatin1Char('P') || pinName.at(1) < QLatin1Char('A')
        || pinName.at(1) > QLatin1Char('H'))
        return QString();
    int number = 0;
    // Reads at most four digits and stops at the first other character, so a suffix is ignored:
    // "PC13-X" gives 13. With no digit at all the number stays 0.
    for (int i = 2; i < pinName.size() && i < 6 && pinName.at(i).isDigit(); ++i)
        number = number * 10 + pinName.at(i).digitValue();
    return pinName.left(2) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Tests for a part of the name, so a longer text holding one of these words passes too. The merge
// and the stale check tie such signals to their pin, because the name alone does not show where a
// setting came from.
bool GPIOSettingWidget::IsGPIOSignal(const QString &signal)
{
    return signal.contains(QLatin1String("GPIO_Input")) || signal.contains(QLatin1String("GPIO_Output"))
           || signal.contains(QLatin1String("GPIO_Analog")) || signal.contains(QLatin1String("EVENTOUT"));
}

// ---------------------------------------------------------------- construction

GPIOSettingWidget::GPIOSettingWidget(QString chipSeries, QString ownerInstanceName, XmlElementNode gpioDescription,
                                     DevicePinInfo *devicePinInfo, QWidget *parent)
    : QWidget(parent), m_ownerInstanceName(ownerInstanceName), m_devicePinInfo(devicePinInfo),
      m_chipSeries(chipSeries), m_gpioDescription(gpioDescription)
{
    // The captions must exist before any row is drawn or sorted, as they also serve to find a
    // row's parameters.
    TranslateCaptions();
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addSpacerItem(new QSpacerItem(kGapWidth, kGapHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));

    // The delegate holds the edit context, which the updates keep before the table exists.
    m_delegate = new GPIOControlDelegate(this);
    connect(m_delegate, &GPIOControlDelegate::PinNameChangedSignals, this, &GPIOSettingWidget::SignalPinNameChangeSlot);
    connect(m_delegate, &GPIOControlDelegate::UserLabelChangedSignals, this,
            &GPIOSettingWidget::SignalUserLabelChangeSlot);

    // Ticks only while a label message waits: seventy idle tables must not wake the program.
    m_labelCheckTimer = new QTimer(this);
    // The timer repeats by itself; HandleTimeout stops it on its first tick. The delay lets the
    // message come from the event loop and not from inside the delegate's signal.
    m_labelCheckTimer->setInterval(50);
    connect(m_labelCheckTimer, &QTimer::timeout, this, &GPIOSettingWidget::HandleTimeout);
}

GPIOSettingWidget::~GPIOSettingWidget() = default;

// These texts are both column headers and keys: CellTexts and the edit slots look up a parameter
// by comparing its DisplayComment with them. They must be in the language of the parameter texts,
// or the cells would show "n/a".
void GPIOSettingWidget::TranslateCaptions()
{
    m_outputLevelText = tr("Output level");
    m_gpioTypeText = tr("GPIO type");
    m_pullTypeText = tr("Pull type");
    m_gpioModeText = tr("GPIO mode");
    m_driverCapabilityText = tr("Driver capability");
    m_labelText = tr("Label");
}

QStringList GPIOSettingWidget::HeaderLabels() const
{
    // The position in this list is the column number, so the order must agree with the column
    // constants and with CellTexts.
    const QStringList captions = {tr("Pin Name"),  tr("Signal on Pin"),      m_outputLevelText,
                                  m_gpioTypeText,  m_pullTypeText,           m_gpioModeText,
                                  m_driverCapabilityText, m_labelText,       tr("Modified")};
    QStringList labels;
    for (int column = 0; column < captions.size(); ++column)
        labels.append(Padded(captions.at(column), column));
    return labels;
}

// Asking for the table builds it, even through a const widget. Code that merely wants the lines
// should use Lines(), which works without a table.
QTableWidget *GPIOSettingWidget::Table() const
{
    const_cast<GPIOSettingWidget *>(this)->EnsureTable();
    return m_table;
}

void GPIOSettingWidget::showEvent(QShowEvent *event)
{
    EnsureTable();
    QWidget::showEvent(event);
}

// Does its work once. The table is built and placed first, then filled, and last gets the
// selection and visibility that were kept while it did not exist.
void GPIOSettingWidget::EnsureTable()
{
    if (m_table)
        return;
    BuildTable();
    // Index 0 puts the table above the fixed gap that the constructor has already added.
    m_mainLayout->insertWidget(0, m_table);
    // The lines, the selected line and the visibility the updates kept while the table waited.
    const QSignalBlocker quiet(m_table);
    FillTable();
    if (m_selectedRowIndex >= 0) {
        const int line = ListedOrder().indexOf(m_selectedRowIndex);
        if (line >= 0)
            m_table->selectRow(line);
        // From here on the table itself holds the selection.
        m_selectedRowIndex = -1;
    }
    m_table->setVisible(!m_tableHidden);
}

void GPIOSettingWidget::BuildTable()
{
    m_table = new QTableWidget(this);
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels(HeaderLabels());
    m_table->setContentsMargins(0, 0, 0, 0);
    // There are no lines yet, so the padded captions alone decide the widths; the header labels
    // must be set before this call.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->verticalHeader()->setVisible(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setStyleSheet(QLatin1String(kTableStyle));

    // Without this policy the table would not emit customContextMenuRequested, which is connected
    // below.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setItemDelegate(m_delegate);

    connect(m_table, &QTableWidget::cellClicked, this, &GPIOSettingWidget::TableLineClickedSlot);
    // This signal also fires when code sets a cell, which is why fills run behind a signal
    // blocker.
    connect(m_table, &QTableWidget::cellChanged, this, &GPIOSettingWidget::TableCellChangedSlot);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &GPIOSettingWidget::SectionSortingByColumn);
    connect(m_table, &QTableWidget::customContextMenuRequested, this, &GPIOSettingWidget::tableContexMenuRequestSlot);
    // An editor opened from the keyboard edits the line it is on, not the line clicked last.
    connect(m_table, &QTableWidget::currentCellChanged, this, &GPIOSettingWidget::CurrentCellChangedSlot);
}

// Created on the first right click on a signal cell. Until then m_searchAction is null, which
// RetranslateTable checks for.
void GPIOSettingWidget::EnsureContextMenu()
{
    if (m_contextMenu)
        return;
    m_contextMenu = new QMenu(this);
    m_searchAction = new QAction(QIcon(QStringLiteral(":/image/icon-search.png")), tr("Search"), this);
    QFont menuFont(QStringLiteral("Arial"), 10);
    menuFont.setWeight(0);
    m_searchAction->setFont(menuFont);
    m_contextMenu->addAction(m_searchAction);
    connect(m_contextMenu, &QMenu::triggered, this, &GPIOSettingWidget::MenuClickedSlot);
}

// ---------------------------------------------------------------- queries

QStringList GPIOSettingWidget::GetListedSignals() const
{
    // Takes the signal of each row without looking at its listed flag, so the result matches
    // m_rows in length and order.
    QStringList names;
    for (const PinConfigRecord &row : m_rows)
        names.append(row.signalName);
    return names;
}

bool GPIOSettingWidget::HasSignal(QString signal) const
{
    for (const PinConfigRecord &row : m_rows) {
        if (row.signalName == signal)
            return true;
    }
    return false;
}

// Searches from the end, so the last of several rows with the same signal is returned. The pointer
// leads into m_rows and is void once that list is replaced or cleared; RenewEditContext then
// fetches a new one for the delegate.
PinConfigRecord *GPIOSettingWidget::LastRowWithSignal(const QString &signal)
{
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).signalName == signal)
            return &m_rows[i];
    }
    return nullptr;
}

// Asks the device's pin state and not the rows. A signal counts as set when its function has a
// State above 0; pins whose NotRemapped is false are passed over, and without pin information the
// answer is false.
bool GPIOSettingWidget::IsSignalSetOnPin(QString pinName, QString signal) const
{
    if (!m_devicePinInfo)
        return false;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_devicePinInfo->pinsList)) {
        if (!pin.NotRemapped || !IsSameSignal(pin.PinName, pinName))
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.Func == signal && function.State > 0)
                return true;
        }
    }
    return false;
}

// Pins that cannot take the signal at present are listed too, with their flag false. The inner
// loop stops at the first matching function, so a pin appears once.
QList<PinChoice> GPIOSettingWidget::GetCandidatePins(QString signal) const
{
    QList<PinChoice> choices;
    if (!m_devicePinInfo)
        return choices;
    const PinAssignmentEngine rules(m_devicePinInfo);
    for (const MCUPinsBaseInfo &pin : qAsConst(m_devicePinInfo->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.Func == signal) {
                choices.append({pin.PinName, rules.CanPinTakeSignal(signal, pin)});
                break;
            }
        }
    }
    return choices;
}

// A mode's parameters as the description offers them: read once per mode and interface language,
// as the widget's description and owner never change (their texts are the language's).
const QList<RefParameter> &GPIOSettingWidget::ModeParameters(const QString &modeName) const
{
    // The cached texts belong to one language, so a language change empties the cache. The
    // returned reference leads into that cache; BuildPinParameters copies the list at once.
    if (m_modeParametersLanguage != UiLanguageFlag) {
        m_modeParameters.clear();
        m_modeParametersLanguage = UiLanguageFlag;
    }
    const auto known = m_modeParameters.constFind(modeName);
    if (known != m_modeParameters.constEnd())
        return known.value();
    QList<RefParameter> parameters;
    const RefModeInfo mode = ChipDatabaseReader::ParseRefMode(m_gpioDescription, modeName);
    // A mode the description does not know gives an empty list. That is cached like any other, so
    // the description is not searched again for it.
    const QList<RefModeParameter> references = mode.Name.isEmpty() ? QList<RefModeParameter>() : mode.Parameters;
    for (const RefModeParameter &reference : references) {
        RefParameter parameter =
            ChipDatabaseReader::ParseRefParameters(m_ownerInstanceName, reference.Name, m_gpioDescription);
        if (!parameter.Visible)
            continue;
        // The mode may narrow a parameter's values, and the result follows the mode's order:
        // values A, B, C with a mode naming C, A leave C, A. A named value the parameter lacks is
        // dropped, and an empty list in the mode means no narrowing.
        if (!reference.PossibleValues.isEmpty()) {
            QList<PossibleValue> offered;
            for (const QString &wanted : reference.PossibleValues) {
                for (const PossibleValue &value : qAsConst(parameter.PossibleValues)) {
                    if (value.Value == wanted) {
                        offered.append(value);
                        break;
                    }
                }
            }
            parameter.PossibleValues = offered;
        }
        bool defaultOffered = false;
        for (const PossibleValue &value : qAsConst(parameter.PossibleValues))
            defaultOffered = defaultOffered || value.Value == parameter.DefaultValue;
        // Narrowing can remove the default. If the default was A and C, B remain, then C becomes
        // both default and current value, so a fresh pin starts on a value its mode offers and is
        // not shown as modified.
        if (!defaultOffered && !parameter.PossibleValues.isEmpty()) {
            parameter.DefaultValue = parameter.PossibleValues.first().Value;
            parameter.CurrentValue = parameter.DefaultValue;
        }
        parameters.append(parameter);
    }
    return m_modeParameters.insert(modeName, parameters).value();
}

// Starts from the defaults of the mode named in the record and carries over old settings by
// parameter name, so the new mode name must be stored before the call. A pin set to pull-up keeps
// it if the new mode offers that value and otherwise falls back to the default.
QList<RefParameter> GPIOSettingWidget::BuildPinParameters(PinConfigRecord record) const
{
    QList<RefParameter> parameters = ModeParameters(record.gpioModeName);
    for (RefParameter &parameter : parameters) {
        // The pin keeps the settings the new mode offers too.
        for (const RefParameter &old : qAsConst(record.gpioParameters)) {
            if (old.Name != parameter.Name)
                continue;
            for (const PossibleValue &value : qAsConst(parameter.PossibleValues)) {
                if (value.Value == old.CurrentValue) {
                    parameter.CurrentValue = old.CurrentValue;
                    break;
                }
            }
            break;
        }
    }
    return parameters;
}

// ---------------------------------------------------------------- the lines

void GPIOSettingWidget::ClearTableRows()
{
    // The right-clicked cell and the selection go with their lines.
    m_contextItem = nullptr;
    m_selectedRowIndex = -1;
    if (!m_table)
        return;
    // Must be read before the lines go, because an emptied table scrolls back to its start.
    // FillTable restores it.
    m_scrollPosition = m_table->verticalScrollBar()->value();
    // Going from the bottom up keeps the numbers of the lines still to be removed unchanged.
    for (int row = m_table->rowCount() - 1; row >= 0; --row)
        m_table->removeRow(row);
    m_table->viewport()->update();
}

// Gives one text per column in column order: pin, signal, five settings, label, and "Y" or "N". A
// row counts as modified when it has a label or when one of the five shown settings differs from
// its default; a parameter under any other caption has no influence.
QStringList GPIOSettingWidget::CellTexts(const PinConfigRecord &row, bool *modified) const
{
    const QStringList captions = {m_outputLevelText, m_gpioTypeText, m_pullTypeText, m_gpioModeText,
                                  m_driverCapabilityText};
    QStringList texts = {row.pinName, row.signalName};
    bool changed = !row.userLabel.isEmpty();
    for (const QString &caption : captions) {
        // Stays when the pin's mode has no parameter under this caption.
        QString text = QStringLiteral("n/a");
        for (const RefParameter &parameter : row.gpioParameters) {
            if (parameter.DisplayComment != caption)
                continue;
            text = GetParamValueComment(parameter);
            changed = changed || parameter.CurrentValue != parameter.DefaultValue;
            break;
        }
        texts.append(text);
    }
    texts.append(row.userLabel);
    texts.append(changed ? QStringLiteral("Y") : QStringLiteral("N"));
    if (modified)
        *modified = changed;
    return texts;
}

// Adds lines without removing old ones, so ClearTableRows must have run before when the table
// already holds some.
void GPIOSettingWidget::FillTable()
{
    if (!m_table)
        return;
    // With sorting on, the line would move as soon as a cell in the sort column is set, and the
    // remaining cells would land on another line.
    m_table->setSortingEnabled(false);
    for (const PinConfigRecord &row : qAsConst(m_rows)) {
        if (!row.listed)
            continue;
        bool modified = false;
        const QStringList texts = CellTexts(row, &modified);
        const int line = m_table->rowCount();
        m_table->insertRow(line);
        auto *pinItem = new CustomTableWidgetItem(texts.at(PinNameColumn));
        // The key must be stored for the pin column to sort by number, as the item's comparison
        // reads nothing else.
        pinItem->setData(Qt::UserRole, PinSortKey(row.pinName));
        m_table->setItem(line, PinNameColumn, Centred(pinItem));
        for (int column = SignalColumn; column < ColumnCount; ++column) {
            auto *item = Centred(new QTableWidgetItem(texts.at(column)));
            if (column == ModifiedColumn && modified)
                item->setForeground(kModifiedColour);
            m_table->setItem(line, column, item);
        }
    }
    // Enabling sorting sorts at once by the header's indicator; the next call then applies the
    // chosen column. ListedOrder repeats both steps, so a change here must be made there as well.
    m_table->setSortingEnabled(true);
    m_table->sortItems(m_sortColumn, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_table->verticalScrollBar()->setValue(m_scrollPosition);
}

// Gives the indices into m_rows in the order the table would show them. Take PA1 and PA10 with
// equal signal texts, sorted by signal: the first pass by pin, descending, puts PA10 before PA1,
// and the second keeps that order because the two tie.
QVector<int> GPIOSettingWidget::ListedOrder() const
{
    QVector<int> order;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).listed)
            order.append(i);
    }
    // As the table sorts once filled: enabling sorting sorts by the header's untouched indicator
    // (first column, descending), then by the chosen column; both sorts keep the order of ties.
    auto sortBy = [this, &order](int column, bool ascending) {
        // Keys are stored by row index, not by position in the order, so the comparison can look
        // them up while the order is changing. The slots of unlisted rows stay empty and unread.
        QVector<QString> keys(m_rows.size());
        for (int i : qAsConst(order))
            keys[i] = column == PinNameColumn ? PinSortKey(m_rows.at(i).pinName) : CellTexts(m_rows.at(i)).at(column);
        // Descending order swaps the operands instead of reversing the result, since reversing
        // would also turn round the ties.
        std::stable_sort(order.begin(), order.end(), [&keys, ascending](int a, int b) {
            return ascending ? keys.at(a) < keys.at(b) : keys.at(b) < keys.at(a);
        });
    };
    sortBy(PinNameColumn, false);
    sortBy(m_sortColumn, m_sortOrder == 0);
    return order;
}

// Gives a snapshot of the lines from the cells, or from the rows while no table exists. Both
// follow the shown order, so a line number found here can be handed to SelectLine in either state.
QVector<GPIOSettingWidget::Line> GPIOSettingWidget::Lines() const
{
    QVector<Line> lines;
    if (m_table) {
        lines.reserve(m_table->rowCount());
        for (int row = 0; row < m_table->rowCount(); ++row) {
            Line line;
            line.pin = CellText(m_table, row, PinNameColumn, &line.hasPin);
            line.signal = CellText(m_table, row, SignalColumn, &line.hasSignal);
            line.label = CellText(m_table, row, LabelColumn, &line.hasLabel);
            lines.append(line);
        }
        return lines;
    }
    for (int index : ListedOrder()) {
        const PinConfigRecord &row = m_rows.at(index);
        lines.append({row.pinName, row.signalName, row.userLabel, true, true, true});
    }
    return lines;
}

void GPIOSettingWidget::SelectLine(int line)
{
    if (m_table) {
        m_table->selectRow(line);
        return;
    }
    // Keeps the row behind the line, not the line number, so the right row is still selected if
    // the sort column changes before the table is built. A line out of range clears the selection.
    const QVector<int> order = ListedOrder();
    m_selectedRowIndex = line >= 0 && line < order.size() ? order.at(line) : -1;
}

void GPIOSettingWidget::SetTableShown(bool shown)
{
    m_tableHidden = !shown;
    if (m_table)
        m_table->setVisible(shown);
}

// A click on a new column sorts it ascending and a second click turns the order round. The choice
// is kept in the members so that FillTable can apply it again after a rebuild.
void GPIOSettingWidget::SectionSortingByColumn(int nCol)
{
    if (nCol != m_sortColumn) {
        m_sortColumn = nCol;
        m_sortOrder = 0;
    } else {
        m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    }
    if (m_table)
        m_table->sortItems(m_sortColumn, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Looks for the pin in m_selectedPinName and gives up with -1 at the first line without a pin
// text.
int GPIOSettingWidget::FindSelectedRow() const
{
    const QVector<Line> lines = Lines();
    for (int row = 0; row < lines.size(); ++row) {
        if (lines.at(row).pin.isEmpty())
            return -1;
        if (IsSameSignal(lines.at(row).pin, m_selectedPinName))
            return row;
    }
    return -1;
}

// Redraws from the design records. The signal and pin of the edit context are cleared, but
// m_selectedPinName survives and is used to find the line again; treating that line as clicked
// then restores the context and sends the query signal.
void GPIOSettingWidget::RefreshTable()
{
    if (m_rows.isEmpty())
        return;
    m_selectedSignal.clear();
    m_selectedPin.clear();
    SetTableShown(true);
    SyncRowsFromMasters();
    // Silences the table alone; this widget's own signals still go out. With no table yet, the
    // blocker does nothing.
    const QSignalBlocker quiet(m_table);
    ClearTableRows();
    FillTable();
    const int row = FindSelectedRow();
    if (row >= 0) {
        SelectLine(row);
        TableLineClickedSlot(row, 0);
    } else {
        m_selectedPinName.clear();
    }
}

// With the flag set, the design record on each row's package pin is emptied too; without it, the
// records keep their settings.
void GPIOSettingWidget::ClearRows(bool clearDesignPins)
{
    if (m_rows.isEmpty())
        return;
    if (clearDesignPins) {
        for (const PinConfigRecord &row : qAsConst(m_rows)) {
            for (PinConfigRecord *record : qAsConst(m_designPins)) {
                if (IsSameSignal(record->packagePinName, row.packagePinName)) {
                    EmptyRecord(record);
                    break;
                }
            }
        }
    }
    m_rows.clear();
    // The delegate may hold a pointer into the list just emptied.
    RenewEditContext();
}

void GPIOSettingWidget::ClearDesignPinsByName(QStringList pinNames)
{
    for (const QString &name : pinNames) {
        for (PinConfigRecord *record : qAsConst(m_designPins)) {
            if (record->pinName == name) {
                EmptyRecord(record);
                break;
            }
        }
    }
}

// Returns the pins whose row no longer holds its signal. If a row has USART1_TX on PA9 and the
// entries carry that signal on PB6, PA9 is stale, unless an earlier entry puts a GPIO function on
// PA9.
QStringList GPIOSettingWidget::FindStalePins(QList<GPIOSignalEntry> entries) const
{
    // A row is decided by the first entry that is a GPIO function on its pin or carries its
    // signal: the first of each kind is looked up, the earlier of the two decides.
    QStringList gpioPins;
    // Maps a position in gpioPins back to the entry it came from. If entry 0 is a peripheral
    // signal and entry 1 is a GPIO input on PA3, PA3 has position 0 here and this list holds 1 for
    // it.
    QVector<int> gpioEntries;
    QHash<QString, int> firstBySignal;
    for (int i = 0; i < entries.size(); ++i) {
        const GPIOSignalEntry &entry = entries.at(i);
        if (IsGPIOSignal(entry.signalName)) {
            gpioPins.append(entry.pinName);
            gpioEntries.append(i);
        } else if (!firstBySignal.contains(entry.signalName)) {
            firstBySignal.insert(entry.signalName, i);
        }
    }
    const SignalNameIndex gpioByPin(gpioPins);
    QStringList stale;
    for (const PinConfigRecord &row : m_rows) {
        const int gpio = gpioByPin.First(row.pinName);
        const int carrier = firstBySignal.value(row.signalName, -1);
        int decided = 0; // 1 kept, -1 stale
        // Compares entry numbers: a GPIO entry at 0 against the signal's carrier at 2 keeps the
        // row, while a GPIO entry at 3 leaves the decision to the carrier's pin.
        if (gpio >= 0 && (carrier < 0 || gpioEntries.at(gpio) < carrier))
            decided = 1;
        else if (carrier >= 0)
            decided = IsSameSignal(entries.at(carrier).pinName, row.pinName) ? 1 : -1;
        // No entry speaks for this row, so the device's pin state decides. Without pin information
        // the row counts as stale.
        if (decided == 0)
            decided = IsSignalSetOnPin(row.pinName, row.signalName) ? 1 : -1;
        if (decided < 0)
            stale.append(row.pinName);
    }
    return stale;
}

// ---------------------------------------------------------------- following the pin view

void GPIOSettingWidget::ReceivePinCurrentSignal(QString signalInfo, int pinNum)
{
    QString pinName;
    for (const PinConfigRecord &row : qAsConst(m_rows)) {
        if (row.pinNumber == pinNum)
            pinName = row.pinName;
    }
    const QStringList parts = signalInfo.split(QLatin1Char(' '));
    // Turns the blanks between combined signals into semicolons, the form compared with the cells:
    // "A B" becomes "A;B".
    QString wanted;
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty())
            continue;
        wanted += part;
        if (i != parts.size() - 1)
            wanted += QLatin1Char(';');
    }
    const QVector<Line> lines = Lines();
    for (int row = 0; row < lines.size(); ++row) {
        const Line &line = lines.at(row);
        // A line without a pin or signal ends the whole search, leaving the selection as it was.
        if (!line.hasPin || !line.hasSignal || !line.hasLabel || line.pin.trimmed().isEmpty()
            || line.signal.trimmed().isEmpty())
            return;
        // The text may be the pin's signal or its user label, so either one is accepted.
        if (line.pin.trimmed() == pinName && (line.signal.trimmed() == wanted || line.label.trimmed() == wanted)) {
            m_selectedPinName = pinName;
            SelectLine(row);
            TableLineClickedSlot(row, 0);
            return;
        }
    }
}

// ---------------------------------------------------------------- context menu

void GPIOSettingWidget::tableContexMenuRequestSlot(QPoint pos)
{
    if (!m_table)
        return;
    // Kept for MenuClickedSlot. The item belongs to the table and goes with its line, so
    // ClearTableRows resets this pointer.
    m_contextItem = m_table->itemAt(pos);
    if (!m_contextItem || m_contextItem->tableWidget() != m_table || m_contextItem->column() != SignalColumn)
        return;
    EnsureContextMenu();
    m_searchAction->setText(tr("Search: ") + m_contextItem->text().trimmed());
    m_contextMenu->exec(QCursor::pos());
}

void GPIOSettingWidget::MenuClickedSlot(QAction *action)
{
    // The menu runs its own event loop, during which the table can be redrawn, so the item is
    // checked again here.
    if (action != m_searchAction || !m_contextItem || m_contextItem->tableWidget() != m_table
        || m_contextItem->column() != SignalColumn)
        return;
    // The pin is left empty, so the query names the signal alone; a click on a line sends both.
    emit SendGPIOQuerySignals(QString(), m_contextItem->text().trimmed());
}

// ---------------------------------------------------------------- the label rule

void GPIOSettingWidget::HandleTimeout()
{
    // The timer is stopped and the flag cleared before the message opens, so no further tick can
    // bring it up twice.
    m_labelCheckTimer->stop();
    if (!m_labelErrorPending)
        return;
    m_labelErrorPending = false;
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                   Enter_UserLabel_Dialog::LabelRuleText(), {{QMessageBox::Ok, tr("Ok")}});
}

// Sets a flag and starts the timer, so several bad keystrokes before the tick lead to one message.
// A blank text raises none.
void GPIOSettingWidget::SignalUserLabelChangeSlot(QString userLabel)
{
    // A keyword or a reserved name is refused by its own message when the cell is committed.
    if (!userLabel.trimmed().isEmpty() && TrimToValidLabel(userLabel) != userLabel) {
        m_labelErrorPending = true;
        if (!m_labelCheckTimer->isActive())
            m_labelCheckTimer->start();
    }
}

// ---------------------------------------------------------------- clicks and edits

void GPIOSettingWidget::CurrentCellChangedSlot(int row, int, int previousRow, int)
{
    // A move within the same line changes nothing. Unlike a click, this updates the edit context
    // without sending a query.
    if (row >= 0 && row != previousRow)
        SetEditContextForLine(row);
}

// Tells the delegate which record the line stands for and which pins may be chosen, and remembers
// signal and pin as the target of the next edit. On false nothing has been changed and the former
// context still holds.
bool GPIOSettingWidget::SetEditContextForLine(int row)
{
    const QVector<Line> lines = Lines();
    if (row < 0 || row >= lines.size())
        return false;
    const Line &line = lines.at(row);
    if (!line.hasSignal || line.signal.isEmpty() || !line.hasPin || line.pin.isEmpty())
        return false;
    const QString signal = line.signal;
    const QString pin = line.pin;
    PinConfigRecord *record = LastRowWithSignal(signal);
    QList<PinChoice> choices;
    bool editable = false;
    const bool noGroups = m_devicePinInfo && m_devicePinInfo->signalGroups.isEmpty();
    const QString trimmed = signal.trimmed();
    // GPIO functions and combined signals, recognised by a blank or semicolon inside the name, are
    // not offered other pins.
    const bool gpioLike = signal.contains(QLatin1String("EVENTOUT")) || signal.contains(QLatin1String("GPIO"))
                          || trimmed.contains(QLatin1Char(' ')) || trimmed.contains(QLatin1Char(';'));
    // Three cases follow: an ordinary signal on a device without signal groups may choose among
    // all its pins; a GPIO or combined signal there is editable with its own pin as the one
    // choice; with groups, or without pin information, the pin is fixed.
    if (noGroups && !gpioLike) {
        choices = GetCandidatePins(signal);
        editable = true;
    } else {
        choices = {{pin, true}};
        editable = noGroups;
    }
    m_delegate->SetEditContext(record, choices, editable);
    m_delegate->signalName = signal;
    m_delegate->currentPinName = pin;
    m_selectedSignal = signal;
    m_selectedPin = pin;
    m_selectedPinName = pin;
    return true;
}

// Must follow whatever replaces or clears m_rows, because the delegate's record points into it.
// The record is found again by signal name and becomes null if the signal is gone; a delegate
// without a record stays without one.
void GPIOSettingWidget::RenewEditContext()
{
    m_delegate->SetCurrentRecord(m_delegate->CurrentRow() ? LastRowWithSignal(m_delegate->signalName) : nullptr);
}

void GPIOSettingWidget::TableLineClickedSlot(int nRow, int)
{
    if (!SetEditContextForLine(nRow))
        return;
    // Of a combined signal the first part is queried: "A;B" sends "A".
    emit SendGPIOQuerySignals(m_selectedPin, m_selectedSignal.section(QLatin1Char(';'), 0, 0));
}

void GPIOSettingWidget::TableCellChangedSlot(int nRow, int)
{
    // The user's edit, read from the cells: there is none before the table is built.
    if (!m_table)
        return;
    QStringList texts;
    // All texts are read before anything is applied, as ApplySettingChange redraws the table and
    // would replace the cells. A missing cell means the line is incomplete, and the edit is
    // dropped.
    for (int column = 0; column <= LabelColumn; ++column) {
        bool present = false;
        texts.append(CellText(m_table, nRow, column, &present));
        if (!present)
            return;
    }
    // The edit belongs to its own line, whichever line was clicked last.
    if (texts.at(SignalColumn) != m_selectedSignal || !IsSameSignal(texts.at(PinNameColumn), m_selectedPin))
        SetEditContextForLine(nRow);
    const PinConfigRecord *record = LastRowWithSignal(texts.at(SignalColumn));
    if (!record)
        return;
    // A reserved name stays whole here, to be refused with its own message below. A keyword or a
    // label another pin has is taken: the code names every pin's label with a suffix of its own.
    QString label = TrimToValidLabel(texts.at(LabelColumn));
    const QString before = record->userLabel;
    if (!label.isEmpty() && label != before) {
        const QString reserved = ReservedNameOfUserLabel(label);
        if (!reserved.isEmpty()) {
            MessageService::instance().error(nullptr, Enter_UserLabel_Dialog::ReservedLabelText(label, reserved));
            // The old label makes the comparison below find no change, and the final refresh
            // removes the refused text from the cell.
            label = before;
        }
    }
    // This copy is needed because ApplySettingChange writes to the rows while the loop runs.
    const QList<RefParameter> parameters = record->gpioParameters;
    const QStringList captions = {m_outputLevelText, m_gpioTypeText, m_pullTypeText, m_gpioModeText,
                                  m_driverCapabilityText};
    // Stays blocked across all the redraws below: the blockers inside them restore the state they
    // found, which is blocked.
    m_table->blockSignals(true);
    for (const RefParameter &parameter : parameters) {
        const int c = captions.indexOf(parameter.DisplayComment);
        // The captions stand in column order, so index 2, the pull type, is read from
        // OutputLevelColumn + 2. Every shown setting is applied, not just the edited one, and each
        // sends its own change signal.
        if (c >= 0)
            ApplySettingChange(parameter.DisplayComment, texts.at(OutputLevelColumn + c));
    }
    // Only a label the user changed goes to the pin model: a line drawn before the pin view's
    // last label change must not take that label back.
    if (label != before)
        ApplyUserLabel(label);
    m_table->blockSignals(false);
    // Draws the line again from the records, so a text that matched no value or a shortened label
    // is replaced by what was really stored.
    RefreshTable();
}

// Redraws from the rows as they stand, without fetching the records, and selects the edited line
// by signal and pin together. It sends no query, so it can run after each single setting.
void GPIOSettingWidget::RebuildAndReselect()
{
    {
        const QSignalBlocker quiet(m_table);
        ClearTableRows();
        FillTable();
    }
    const QVector<Line> lines = Lines();
    for (int row = 0; row < lines.size(); ++row) {
        const Line &line = lines.at(row);
        if (!line.hasSignal || !line.hasPin || line.signal.isEmpty() || line.pin.isEmpty())
            return;
        if (line.signal == m_selectedSignal && IsSameSignal(line.pin, m_selectedPin)) {
            const QSignalBlocker quiet(m_table);
            SelectLine(row);
            return;
        }
    }
}

// Changes the pin named by m_selectedSignal and m_selectedPin, so the edit context must already be
// on the edited line.
void GPIOSettingWidget::ApplySettingChange(QString parameterComment, QString valueComment)
{
    QString changedSignal;
    for (PinConfigRecord &row : m_rows) {
        if (row.signalName != m_selectedSignal || !IsSameSignal(row.pinName, m_selectedPin))
            continue;
        for (RefParameter &parameter : row.gpioParameters) {
            if (parameter.DisplayComment != parameterComment)
                continue;
            // A text that names no value of the parameter leaves it as it is.
            const QString value = GetParamValueByComment(parameter, valueComment);
            if (!value.isEmpty())
                parameter.CurrentValue = value;
            changedSignal = row.signalName;
            break;
        }
        break;
    }
    // The design record needs the same value as the row; otherwise the next SyncRowsFromMasters
    // would bring the old one back.
    for (PinConfigRecord *record : qAsConst(m_designPins)) {
        if (!MatchNameList(record->signalName, m_selectedSignal) || !IsSameSignal(record->pinName, m_selectedPin))
            continue;
        for (RefParameter &parameter : record->gpioParameters) {
            if (parameter.DisplayComment != parameterComment)
                continue;
            const QString value = GetParamValueByComment(parameter, valueComment);
            if (!value.isEmpty())
                parameter.CurrentValue = value;
            break;
        }
        break;
    }
    RebuildAndReselect();
    emit SendGPIOSettingChangeSignals(m_ownerInstanceName, changedSignal);
}

void GPIOSettingWidget::ApplyUserLabel(QString label)
{
    // A label belongs to the pin, so the signal name is not compared here.
    for (PinConfigRecord &row : m_rows) {
        if (IsSameSignal(row.pinName, m_selectedPin))
            row.userLabel = label;
    }
    for (PinConfigRecord *record : qAsConst(m_designPins)) {
        // Records that are not listed keep their label untouched.
        if (record->listed && IsSameSignal(record->pinName, m_selectedPin))
            record->userLabel = label;
    }
    RebuildAndReselect();
    emit SendGPIOSignalsUserLabelChange(m_selectedPin, m_selectedSignal, label);
    emit SendGPIOSettingChangeSignals(m_ownerInstanceName, m_selectedSignal);
}

// Alters no row itself: it notes the new pin as the edit target and passes the request on.
void GPIOSettingWidget::SignalPinNameChangeSlot(QString pinName, QString pinSignal)
{
    m_selectedSignal = pinSignal;
    m_selectedPin = pinName;
    emit SendSignalPinNameChange(pinName, pinSignal);
}

// ---------------------------------------------------------------- following the pin state

void GPIOSettingWidget::UpdateAllConfigedSignals(QList<GPIOSignalEntry> entries, QString sendIPName,
                                                 bool updateControlFlag)
{
    // The sender name "UserLabel" marks a label change. The flag decides whether design records of
    // signals that left are emptied or kept.
    const QSignalBlocker quiet(m_table);
    if (entries.isEmpty()) {
        m_selectedSignal.clear();
        m_selectedPin.clear();
        // With no entries left, the rows go first and the lines after them, and the selection is
        // forgotten.
        ClearRows(updateControlFlag);
        SetTableShown(false);
        ClearTableRows();
        m_selectedPinName.clear();
    } else {
        SetTableShown(true);
        MergeConfiguredSignals(entries, sendIPName, updateControlFlag);
        ClearTableRows();
        FillTable();
        // After a label change the line is not clicked again, which would set a new edit context
        // and send a query.
        if (sendIPName != QLatin1String("UserLabel")) {
            const int row = FindSelectedRow();
            if (row >= 0) {
                SelectLine(row);
                TableLineClickedSlot(row, 0);
            } else {
                m_selectedPinName.clear();
            }
        }
    }
}

// Positions in the index equal positions in m_designPins, so it holds as long as neither the list
// nor the package pin names change.
SignalNameIndex GPIOSettingWidget::DesignPinIndex() const
{
    QStringList names;
    names.reserve(m_designPins.size());
    for (const PinConfigRecord *record : m_designPins)
        names.append(record->packagePinName);
    return SignalNameIndex(names);
}

void GPIOSettingWidget::SyncRowsFromMasters()
{
    SyncRowsFromMasters(DesignPinIndex());
}

// Copies everything but the package pin name and the pin number, the row's fixed identity. A row
// whose record was emptied thereby becomes unlisted and drops out of the table; a row without a
// record keeps its values.
void GPIOSettingWidget::SyncRowsFromMasters(const SignalNameIndex &designPins)
{
    for (PinConfigRecord &row : m_rows) {
        const int index = designPins.First(row.packagePinName);
        if (index < 0)
            continue;
        const PinConfigRecord *record = m_designPins.at(index);
        row.pinName = record->pinName;
        row.gpioModeName = record->gpioModeName;
        row.signalName = record->signalName;
        row.userLabel = record->userLabel;
        row.gpioParameters = record->gpioParameters;
        row.listed = record->listed;
    }
}

void GPIOSettingWidget::MergeConfiguredSignals(const QList<GPIOSignalEntry> &entries, const QString &sendIPName,
                                               bool updateControlFlag)
{
    // The records' pin names stay as they are here: one index serves every lookup.
    const SignalNameIndex designPins = DesignPinIndex();
    // Gives null when no design record has the entry's package pin; the merge then skips that
    // entry.
    auto matching = [this, &designPins](const GPIOSignalEntry &entry) -> PinConfigRecord * {
        const int index = designPins.First(entry.packagePinName);
        return index < 0 ? nullptr : m_designPins.at(index);
    };
    // The name is stored first because BuildPinParameters reads it from the record. When the mode
    // is unchanged, the pin's settings are left alone.
    auto takeMode = [this](PinConfigRecord *d, const QString &mode) {
        if (d->gpioModeName == mode)
            return;
        d->gpioModeName = mode;
        d->gpioParameters = BuildPinParameters(*d);
    };

    // On the first fill there are no former rows to carry settings from. If two entries name the
    // same package pin, the second is ignored.
    if (m_rows.isEmpty()) {
        // Each record takes the first entry on its pin.
        QStringList entryPins;
        entryPins.reserve(entries.size());
        for (const GPIOSignalEntry &e : entries)
            entryPins.append(e.packagePinName);
        const SignalNameIndex entriesByPin(entryPins);
        for (PinConfigRecord *d : qAsConst(m_designPins)) {
            const int first = entriesByPin.First(d->packagePinName);
            if (first >= 0) {
                const GPIOSignalEntry &e = entries.at(first);
                takeMode(d, e.gpioModeName);
                d->signalName = e.signalName;
                d->pinName = e.pinName;
                d->userLabel = e.userLabel;
                d->listed = true;
                // The row is a copy, so later edits have to be written to both row and record.
                m_rows.append(*d);
            }
        }
        RenewEditContext();
        return;
    }

    // Must come before the sync, because it judges the rows by the pins and signals they had until
    // now.
    const QStringList stale = FindStalePins(entries);
    // The sync must come before the records are cleared. The rows then still hold the settings of
    // a signal that is leaving its pin, and the loop below reads them from there; the other way
    // round they would be lost.
    SyncRowsFromMasters(designPins);
    if (updateControlFlag)
        ClearDesignPinsByName(stale);
    const bool fromLabel = sendIPName == QLatin1String("UserLabel");
    QList<PinConfigRecord> rows;
    // The new rows follow the order of the entries, so a former row that no entry names
    // disappears.
    for (const GPIOSignalEntry &e : entries) {
        PinConfigRecord *d = matching(e);
        if (!d)
            continue;
        // The former row of this signal, from which its settings and label are taken. It points
        // into m_rows, which this loop leaves as it is until the new list is complete.
        const PinConfigRecord *carrier = nullptr;
        if (!IsGPIOSignal(e.signalName)) {
            for (const PinConfigRecord &row : qAsConst(m_rows)) {
                if (row.signalName == e.signalName) {
                    carrier = &row;
                    break;
                }
            }
        }
        if (!carrier) {
            d->pinName = e.pinName;
            d->signalName = e.signalName;
            d->userLabel = e.userLabel;
            d->listed = true;
            takeMode(d, e.gpioModeName);
        } else {
            d->pinName = e.pinName;
            d->signalName = e.signalName;
            // A moved signal brings its label along, but when the label itself was changed the
            // entry has the newer text.
            d->userLabel = fromLabel ? e.userLabel : carrier->userLabel;
            d->listed = true;
            // The settings move with the signal while it stays in its mode; a signal whose mode
            // changed as it moved (input capture to output compare) takes its new mode's, and a
            // pin already in that mode keeps its own.
            const bool pinInMode = e.gpioModeName == d->gpioModeName;
            if ((pinInMode || d->gpioModeName.trimmed().isEmpty()) && carrier->gpioModeName == e.gpioModeName) {
                d->gpioModeName = e.gpioModeName;
                d->gpioParameters = carrier->gpioParameters;
            } else if (!pinInMode) {
                d->gpioModeName = e.gpioModeName;
                d->gpioParameters = BuildPinParameters(*d);
            }
            // Covers a pin that was already in the mode but had no parameters yet.
            if (d->gpioParameters.isEmpty())
                d->gpioParameters = BuildPinParameters(*d);
            // Reports the label on its new pin. A change that came from a label is not reported
            // back to its source.
            if (!fromLabel && !d->userLabel.isEmpty()) {
                emit SendGPIOSignalsUserLabelChange(d->pinName, d->signalName, d->userLabel);
                emit SendGPIOSettingChangeSignals(m_ownerInstanceName, d->signalName);
            }
        }
        rows.append(*d);
    }
    m_rows = rows;
    // The old rows are gone, and with them the record the delegate was pointing at.
    RenewEditContext();
}

// ---------------------------------------------------------------- reset and language

void GPIOSettingWidget::ResetToDefaults()
{
    // Row and design record are reset together, so a later sync cannot bring old values back. The
    // record must match in signal and package pin, and listeners get an empty label for it.
    for (PinConfigRecord &row : m_rows) {
        for (RefParameter &parameter : row.gpioParameters)
            parameter.CurrentValue = parameter.DefaultValue;
        row.userLabel.clear();
        for (PinConfigRecord *d : qAsConst(m_designPins)) {
            if (!MatchNameList(d->signalName, row.signalName)
                || !IsSameSignal(d->packagePinName, row.packagePinName))
                continue;
            for (RefParameter &parameter : d->gpioParameters)
                parameter.CurrentValue = parameter.DefaultValue;
            d->userLabel.clear();
            emit SendGPIOSettingChangeSignals(m_ownerInstanceName, d->signalName);
            emit SendGPIOSignalsUserLabelChange(d->pinName, d->signalName, QString());
            break;
        }
    }
    const QSignalBlocker quiet(m_table);
    ClearTableRows();
    FillTable();
}

// The captions must change before the refresh, as the rows find their parameters through them.
void GPIOSettingWidget::RetranslateTable()
{
    TranslateCaptions();
    if (m_table)
        m_table->setHorizontalHeaderLabels(HeaderLabels());
    // Drops the signal name added by the last right click; the next one adds it again.
    if (m_searchAction)
        m_searchAction->setText(tr("Search"));
    RefreshTable();
    const int row = FindSelectedRow();
    if (row >= 0)
        TableLineClickedSlot(row, 0);
}

// ---------------------------------------------------------------- size before the build

// The tab and splitter around the widget size it alike whether the table is built or not: a
// table's hints depend on its style only, not on its lines.
QSize GPIOSettingWidget::sizeHint() const
{
    if (m_table)
        return QWidget::sizeHint();
    const QSize table = WidgetStyles::StyledTableHints(QLatin1String(kTableStyle)).size;
    // Table and gap are stacked, so the wider one gives the width and the heights add up: a table
    // of 200 by 100 gives 200 by 102.
    return {qMax(table.width(), kGapWidth), table.height() + kGapHeight};
}

QSize GPIOSettingWidget::minimumSizeHint() const
{
    if (m_table)
        return QWidget::minimumSizeHint();
    const QSize table = WidgetStyles::StyledTableHints(QLatin1String(kTableStyle)).minimum;
    // Follows the same sum as sizeHint, so the smallest size also allows for the gap.
    return {qMax(table.width(), kGapWidth), table.height() + kGapHeight};
}
