/*
 * Drives an editable table of FreeRTOS objects whose columns come from the chip description. The
 * rows in m_tableRowList are the data; the widgets are built on first show and only mirror them,
 * so rows can be loaded, changed and reported without a table. Typed text passes CheckTyped or
 * CheckCell before it enters a row, and allocation changes, derived cells, redraw and heap report
 * follow in that order. Names live in one list that is kept in step with the other pages by
 * signals, so names must be added and removed through AddEditName and RemoveEditName. Subclasses
 * adapt the flow through the column kind and virtual hooks.
 */
#include "FreeRTOSTablePage.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/TextRules.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/FocusChain.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// These are the stored values of the cells, compared as they stand; the translated texts of the
// choices play no part.
const QLatin1String Dynamic("Dynamic");
const QLatin1String Static("Static");
const QLatin1String Null("NULL");

const char BlueButton[] =
    "QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:3px;}"
    "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; border-radius:3px;padding-left: "
    "2px;padding-top: 2px;}";
const char GrayButton[] =
    "QPushButton {background-color: gray; color: white; border-radius:3px;}"
    "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; border-radius:3px;padding-left: "
    "2px;padding-top: 2px;}QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); "
    "font-size:12px; border: none; border-radius:10px; }";

// The first task's Delete: gray without the tooltip part of the gated Add.
const char TaskDeleteGrayButton[] =
    "QPushButton {background-color: gray; color: white; border-radius:3px;}"
    "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; border-radius:3px;padding-left: "
    "2px;padding-top: 2px;}";

// A disabled button is drawn gray: the blue sheet would hide that it does nothing.
void SetButtonEnabled(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(QLatin1String(enabled ? BlueButton : GrayButton));
}

// Both types are checked as unsigned numbers in CheckCell, but only "integer" may also be written
// in hexadecimal.
bool IsNumberType(const QString &type)
{
    return type == QLatin1String("integer") || type == QLatin1String("decimal");
}
} // namespace

FreeRTOSTablePage::FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : FreeRTOSTablePage(tabName, description, FreeRTOSTableKind(), parent)
{
}

FreeRTOSTablePage::FreeRTOSTablePage(ParameterTabName tabName, XmlElementNode description, FreeRTOSTableKind kind,
                                     QWidget *parent)
    : QWidget(parent), m_tabName(tabName), m_description(description), m_kind(kind)
{
    // The columns are read at once, not with the widgets, because rows can be created from the
    // templates before the page is ever shown.
    LoadColumnHeaders();
    LoadColumnTemplates();
}

// Lets a const caller get at the widgets: it casts const away because building them on demand
// changes the page's members.
FreeRTOSTablePage *FreeRTOSTablePage::BuiltPage() const
{
    auto *self = const_cast<FreeRTOSTablePage *>(this);
    self->EnsureWidgets();
    return self;
}

void FreeRTOSTablePage::setVisible(bool visible)
{
    // The widgets must exist before the base shows the page, or its first appearance would be
    // empty.
    if (visible)
        EnsureWidgets();
    QWidget::setVisible(visible);
}

void FreeRTOSTablePage::EnsureWidgets()
{
    if (m_widgetBuilt)
        return;
    // Set before the build, so that a nested call during BuildWidgets returns at once and does not
    // build a second set.
    m_widgetBuilt = true;
    BuildWidgets();
    // Built late, the page's widgets joined the end of the Tab order: they go back right after
    // the page, where they stood when the page was built whole and moved in.
    FocusChain::PlaceLateContent(this);
}

void FreeRTOSTablePage::BuildWidgets()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    // Without columns the page gets an empty layout, and the table and button pointers stay null.
    // That is why other methods test them before use.
    if (m_columnTemplateList.isEmpty())
        return;
    m_mainLayout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    CreateTableWidget();
    m_mainLayout->addWidget(m_tableWidget);

    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(0);
    m_addButton = new QPushButton(PageText("Add"));
    m_deleteButton = new QPushButton(PageText("Delete"));
    for (QPushButton *button : {m_addButton, m_deleteButton}) {
        button->setFont(font);
        button->setFixedSize(80, 25);
        button->setStyleSheet(QLatin1String(BlueButton));
    }
    connect(m_addButton, &QPushButton::clicked, this, &FreeRTOSTablePage::AddButtonClickedSlot);
    connect(m_deleteButton, &QPushButton::clicked, this, &FreeRTOSTablePage::DelButtonClickedSlot);
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacerItem(new QSpacerItem(20, 15, QSizePolicy::Expanding, QSizePolicy::Expanding));
    row->addWidget(m_addButton);
    row->addWidget(m_deleteButton);
    row->addSpacerItem(new QSpacerItem(20, 15, QSizePolicy::Fixed, QSizePolicy::Expanding));
    buttons->setFixedHeight(35);
    m_mainLayout->addWidget(buttons);
    m_mainLayout->addSpacerItem(new QSpacerItem(20, 15, QSizePolicy::Expanding, QSizePolicy::Expanding));
    // A closed gate may have disabled Add before the button existed; the remembered state is
    // applied now.
    if (!m_addEnabled)
        SetAddEnabled(false);
    // Draws the rows that were created or loaded before the widgets were there.
    for (int r = 0; r < m_tableRowList.size(); ++r)
        AddTableRow(m_tableRowList.at(r));
    DecorateTable();
}

FreeRTOSTablePage::~FreeRTOSTablePage()
{
    // The table is a child and is destroyed later, by QWidget's destructor. Its signals are cut
    // here so that none reaches slots of a page that is already partly destroyed.
    if (m_tableWidget)
        disconnect(m_tableWidget, nullptr, this, nullptr);
}

namespace {

// The column parameters that the tab key's parameter lists, in order.
QList<RefParameter> ColumnParameters(const QString &tabKey, const XmlElementNode &description)
{
    // The tab's own parameter carries the column names in its default value, separated by
    // semicolons: "TaskName;TaskPriority" gives two columns in that order. An empty default gives
    // no columns, and the page stays bare.
    QList<RefParameter> columns;
    const RefParameter list = ChipDatabaseReader::ParseRefParameters(QStringLiteral("FREERTOS"), tabKey, description);
    if (list.DefaultValue.isEmpty())
        return columns;
    for (const QString &part : list.DefaultValue.split(QLatin1Char(';'))) {
        RefParameter column = ChipDatabaseReader::ParseRefParameters(QStringLiteral("FREERTOS"), part.trimmed(),
                                                                     description);
        // The name from the list is what every later lookup by column name compares with, so it is
        // set explicitly, without surrounding spaces.
        column.Name = part.trimmed();
        column.CurrentValue = column.DefaultValue;
        columns.append(column);
    }
    return columns;
}

} // namespace

void FreeRTOSTablePage::LoadColumnHeaders()
{
    // Both languages are kept beside the displayed text, so a language switch needs no second read
    // of the description.
    for (const RefParameter &column : ColumnParameters(m_tabName.TabKey, m_description))
        m_columnHeaderList.append({column.Name, column.DisplayComment, column.CommentCH, column.Comment,
                                   column.DisplayNote, column.Note, column.NoteCH});
}

void FreeRTOSTablePage::LoadColumnTemplates()
{
    // The templates form one row in default state. Headers, templates, stored rows and table
    // columns share the same order, so one index serves all four.
    m_columnTemplateList.append(ColumnParameters(m_tabName.TabKey, m_description));
}

void FreeRTOSTablePage::CreateTableWidget()
{
    // Starts with no rows; AddTableRow adds them one by one.
    m_tableWidget = new QTableWidget(0, m_columnHeaderList.size(), this);
    QStringList labels;
    for (const ColumnHeader &header : qAsConst(m_columnHeaderList))
        labels.append(header.DisplayHeader);
    // Setting the labels also creates the header items, which the tooltip loop below needs.
    m_tableWidget->setHorizontalHeaderLabels(labels);
    for (int c = 0; c < m_columnHeaderList.size(); ++c)
        m_tableWidget->horizontalHeaderItem(c)->setToolTip(m_columnHeaderList.at(c).DisplayTip);
    m_tableWidget->setContentsMargins(0, 0, 0, 0);
    m_tableWidget->resizeColumnsToContents();
    m_tableWidget->resizeRowsToContents();
    m_tableWidget->verticalHeader()->setVisible(false);
    // Whole rows are selected, one at a time, because Delete works on the current row.
    m_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    m_tableWidget->horizontalHeader()->setHighlightSections(false);
    m_tableWidget->horizontalHeader()->setStretchLastSection(true);
    m_tableWidget->setMinimumHeight(300);
    m_tableWidget->verticalHeader()->setHighlightSections(false);
    m_tableWidget->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected{background-color: rgb(153, 217, 234, 255); color: inherit;}"
        "QToolTip{background-color: rgba(153, 217, 234, 255); color: rgb(60, 60, 60); font-size: 12px; border: none; "
        "border-radius: 10px;}"
        "QHeaderView::section, QTableCornerButton::section{padding: 5px; margin: 0px; color: #DCDCDC; "
        "border: 1px solid white; border-left-width: 0px; border-top-width: 0px; "
        "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #646464, stop: 1 #525252);}"
        "QTableWidget{background-color: white; border: 1px solid rgb(228, 228, 228); border-radius: 5px;}"));
    for (QHeaderView *header : {m_tableWidget->horizontalHeader(), m_tableWidget->verticalHeader()})
        header->setStyleSheet(QStringLiteral("QHeaderView::section{background: rgb(35, 184, 198); color: white}"));
    // %1 is the orientation and %2 the dimension that gets the 12 pixels: height for a horizontal
    // bar, width for a vertical one.
    const QString scrollBar = QStringLiteral(
        "QScrollBar:%1{%2: 12px; background: rgb(217, 233, 246);}"
        "QScrollBar::handle:%1, QScrollBar::handle:%1:hover{background: rgb(139, 207, 215); "
        "border: 2px solid transparent; border-radius: 5px;}"
        "QScrollBar::add-line:%1, QScrollBar::sub-line:%1{background: transparent;}");
    m_tableWidget->horizontalScrollBar()->setStyleSheet(scrollBar.arg(QStringLiteral("horizontal"), QStringLiteral("height")));
    m_tableWidget->verticalScrollBar()->setStyleSheet(scrollBar.arg(QStringLiteral("vertical"), QStringLiteral("width")));
    // From here on a change of an item counts as an edit by the user, so the page's own writes to
    // the table block its signals.
    connect(m_tableWidget, &QTableWidget::cellChanged, this, &FreeRTOSTablePage::OnCellChange);
}

void FreeRTOSTablePage::SetDeleteEnabled(bool enabled)
{
    // Before the widgets are built there is no button, and the wish is not remembered, unlike that
    // for Add.
    if (!m_deleteButton)
        return;
    m_deleteButton->setEnabled(enabled);
    m_deleteButton->setStyleSheet(QLatin1String(enabled ? BlueButton : TaskDeleteGrayButton));
}

int FreeRTOSTablePage::ColumnOf(const QString &name) const
{
    return IndexIn(m_columnTemplateList, name);
}

// Returns the first cell with that name, or -1. Callers must test for -1, since not every table
// has every column.
int FreeRTOSTablePage::IndexIn(const QList<RefParameter> &row, const QString &name)
{
    for (int i = 0; i < row.size(); ++i)
        if (row.at(i).Name == name)
            return i;
    return -1;
}

// The pointer leads into m_configParamList and holds only until that list is replaced, so it is
// for immediate use. Null means the parameter is not in the list.
const RefParameter *FreeRTOSTablePage::ConfigParam(const QString &name) const
{
    const int i = IndexIn(m_configParamList, name);
    return i < 0 ? nullptr : &m_configParamList.at(i);
}

// A missing parameter and one with an empty value look the same here; use ConfigParam where the
// difference counts.
QString FreeRTOSTablePage::ConfigValue(const QString &name) const
{
    const RefParameter *parameter = ConfigParam(name);
    return parameter ? parameter->CurrentValue : QString();
}

// Covers the object's name and its function names. Buffer names are asked for separately, because
// they can also be NULL.
bool FreeRTOSTablePage::IsNameColumn(const QString &name) const
{
    return name == m_kind.nameColumn || m_kind.functionColumns.contains(name);
}

QString FreeRTOSTablePage::CreateFreeValue(const QString &prefix, const QStringList &taken) const
{
    // Counting starts one past the number of rows and goes on until the name is free: with two
    // rows and the prefix myTask it tries myTask03, then myTask04. Numbers below 10 get a leading
    // zero.
    for (int n = m_tableRowList.size() + 1;; ++n) {
        const QString candidate = prefix + QString::number(n).rightJustified(2, QLatin1Char('0'));
        if (!taken.contains(candidate))
            return candidate;
    }
}

QString FreeRTOSTablePage::CreateDefaultName() const
{
    const int c = ColumnOf(m_kind.nameColumn);
    // The name column's default serves as the prefix. The name is only proposed here; CreateNewRow
    // enters it in the list.
    return CreateFreeValue(c < 0 ? QString() : m_columnTemplateList.at(c).DefaultValue, m_allEditNameList);
}

// Joins the row's name and the column's default, so myQueue01 and Buffer give myQueue01_Buffer.
// The row must have its name already. The default is used rather than the current value, which may
// be NULL.
QString FreeRTOSTablePage::CreateBufferName(const QList<RefParameter> &row, const RefParameter &buffer) const
{
    const int n = IndexIn(row, m_kind.nameColumn);
    QString candidate = (n < 0 ? QString() : row.at(n).CurrentValue) + QLatin1Char('_') + buffer.DefaultValue;
    // Each round makes the text longer, so a free name is reached in the end: a taken
    // myQueue01_Buffer becomes myQueue01_Buffer01.
    while (m_allEditNameList.contains(candidate))
        candidate += QLatin1String("01");
    return candidate;
}

// Narrows the choices to what Memory_allocation permits: 1 removes Dynamic, 0 removes Static, and
// anything else, a missing parameter included, keeps them all.
QList<PossibleValue> FreeRTOSTablePage::GetAllocationValues() const
{
    const int c = ColumnOf(m_kind.allocationColumn);
    if (c < 0)
        return {};
    QList<PossibleValue> values = m_columnTemplateList.at(c).PossibleValues;
    const QString memory = ConfigValue(QStringLiteral("Memory_allocation"));
    const QString drop = memory == QLatin1String("1") ? QString(Dynamic)
                         : memory == QLatin1String("0") ? QString(Static) : QString();
    for (int i = 0; i < values.size() && !drop.isEmpty(); ++i) {
        if (values.at(i).Value == drop) {
            values.removeAt(i);
            break;
        }
    }
    return values;
}

// Sets the allocation and brings the buffer cells in line with it. Dynamic turns them to NULL and
// locks them, Static gives them a name and unlocks them, and another value leaves them alone. The
// caller redraws the row.
void FreeRTOSTablePage::ApplyAllocation(QList<RefParameter> &row, const QString &value, bool newRow)
{
    const int a = IndexIn(row, m_kind.allocationColumn);
    if (a >= 0)
        row[a].CurrentValue = value;
    for (const QString &bufferName : qAsConst(m_kind.bufferColumns)) {
        const int b = IndexIn(row, bufferName);
        if (b < 0)
            continue;
        RefParameter &buffer = row[b];
        // A new row's buffer still holds the column's default, which is no name of its own.
        if (value == Dynamic) {
            // The old buffer name becomes free for other objects before NULL overwrites it.
            if (!newRow && buffer.CurrentValue != Null)
                RemoveEditName(buffer.CurrentValue);
            buffer.CurrentValue = Null;
            buffer.Enable = false;
        } else if (value == Static) {
            // A buffer that already has its own name keeps it, so applying Static again does not
            // undo what the user typed.
            if (newRow || buffer.CurrentValue.trimmed().isEmpty() || buffer.CurrentValue == Null) {
                buffer.CurrentValue = CreateBufferName(row, buffer);
                AddEditName(buffer.CurrentValue);
            }
            buffer.Enable = true;
        }
    }
    // Derived cells depend on the allocation, so they come last.
    UpdateDerived(row);
}

// Builds a complete row but does not append it to m_tableRowList; the caller must do that. Its
// names are already entered and announced to the other pages on return.
QList<RefParameter> FreeRTOSTablePage::CreateNewRow()
{
    QList<RefParameter> row = m_columnTemplateList;
    const int n = IndexIn(row, m_kind.nameColumn);
    if (n >= 0) {
        // The name comes first, since buffer and function names may be formed from it. It is
        // entered at once so that the names made below cannot repeat it.
        row[n].CurrentValue = CreateDefaultName();
        AddEditName(row[n].CurrentValue);
    }
    // The defaults are fitted to the current configuration before anything is derived from them.
    ClampRow(row);
    for (const QString &function : qAsConst(m_kind.functionColumns)) {
        const int c = IndexIn(row, function);
        if (c < 0)
            continue;
        // A function is named either after the object, as a buffer is, or by its own prefix and
        // number.
        row[c].CurrentValue = m_kind.functionAfterObject ? CreateBufferName(row, row.at(c))
                                                         : CreateFreeValue(row.at(c).DefaultValue, m_allEditNameList);
        AddEditName(row.at(c).CurrentValue);
    }
    const int a = IndexIn(row, m_kind.allocationColumn);
    if (a >= 0) {
        const QList<PossibleValue> values = GetAllocationValues();
        row[a].PossibleValues = values;
        // With no choice left the template's value stands.
        ApplyAllocation(row, values.isEmpty() ? row.at(a).CurrentValue : values.first().Value, true);
    } else {
        // ApplyAllocation updates the derived cells itself; without an allocation column it has to
        // be done here.
        UpdateDerived(row);
    }
    return row;
}

// Makes the choice box for a "list" cell. Its entries stand in the order of PossibleValues, so the
// index reported later can be used directly in that list.
CustomComboBox2 *FreeRTOSTablePage::CreateAllocationComboBox(const RefParameter &param)
{
    auto *combo = new CustomComboBox2(m_tableWidget);
    combo->blockSignals(true);
    // A value found among no choices shows the first entry.
    int current = 0;
    for (int i = 0; i < param.PossibleValues.size(); ++i) {
        combo->addItem(param.PossibleValues.at(i).DisplayComment);
        if (param.PossibleValues.at(i).Value == param.CurrentValue)
            current = i;
    }
    combo->setCurrentIndex(current);
    combo->blockSignals(false);
    combo->setAttribute(Qt::WA_TranslucentBackground);
    // The slots are connected after filling, so setting the initial entry is not mistaken for a
    // choice by the user.
    connect(combo, &CustomComboBox2::clicked, this, &FreeRTOSTablePage::OnComboBoxActivated);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FreeRTOSTablePage::Mode_ComboBox_IndexChanged);
    return combo;
}

// Shows one stored cell in the table; the table must exist. Nothing is written back to the row.
void FreeRTOSTablePage::UpdateTableCell(int row, int column, const RefParameter &param)
{
    const bool blocked = m_tableWidget->blockSignals(true);
    if (param.Type == QLatin1String("list")) {
        // Setting a new box replaces the one that was in the cell, so this must not run for a box
        // whose signal is being handled.
        m_tableWidget->setCellWidget(row, column, CreateAllocationComboBox(param));
    } else {
        QTableWidgetItem *item = m_tableWidget->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            m_tableWidget->setItem(row, column, item);
        }
        item->setText(param.CurrentValue);
        // A cell can be typed in only if it is enabled and its type is not "readonly"; otherwise
        // it is gray. The flags are set both ways, because a buffer cell changes with the
        // allocation.
        const bool editable = param.Enable && param.Type != QLatin1String("readonly");
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        item->setForeground(editable ? QColor(Qt::black) : QColor(Qt::gray));
    }
    m_tableWidget->blockSignals(blocked);
}

// Needs the table, and row r in both the table and m_tableRowList.
void FreeRTOSTablePage::RefreshRow(int r)
{
    for (int c = 0; c < m_tableRowList.at(r).size(); ++c)
        UpdateTableCell(r, c, m_tableRowList.at(r).at(c));
    FitColumns();
}

// A column widens for a header or cell text it would cut; a width the user gave it stays when wider.
void FreeRTOSTablePage::FitColumns()
{
    for (int c = 0; c < m_tableWidget->columnCount(); ++c) {
        // A column of 120 pixels whose contents need 90 goes back to 120; if they need 150 it
        // stays at 150. Columns therefore never shrink here.
        const int given = m_tableWidget->columnWidth(c);
        m_tableWidget->resizeColumnToContents(c);
        if (m_tableWidget->columnWidth(c) < given)
            m_tableWidget->setColumnWidth(c, given);
    }
}

void FreeRTOSTablePage::AddTableRow(const QList<RefParameter> &row)
{
    // The cells are read from m_tableRowList at the new table row's index, not from the argument.
    // The row must therefore be in the list before this call.
    Q_UNUSED(row)
    const bool blocked = m_tableWidget->blockSignals(true);
    m_tableWidget->insertRow(m_tableWidget->rowCount());
    m_tableWidget->blockSignals(blocked);
    RefreshRow(m_tableWidget->rowCount() - 1);
}

// Enters a name and tells the other pages. Empty text, NULL and names already present are passed
// over without a signal, so the list holds each name once.
void FreeRTOSTablePage::AddEditName(const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty() || t == Null || m_allEditNameList.contains(t))
        return;
    m_allEditNameList.append(t);
    emit SendAddOrDelAllEditName(m_tabName.TabKey, t, true);
}

void FreeRTOSTablePage::RemoveEditName(const QString &name)
{
    const QString t = name.trimmed();
    // A name that is not in the list, such as NULL, ends here without a signal, so callers need
    // not filter their cells.
    if (!m_allEditNameList.removeOne(t))
        return;
    emit SendAddOrDelAllEditName(m_tabName.TabKey, t, false);
}

// Takes over name changes made on other pages, so that uniqueness holds across all of them. It
// sends no signal of its own, which keeps pages from answering each other endlessly.
void FreeRTOSTablePage::AddOrDelAllEditName(QString tabName, QString editName, bool addFlag)
{
    // The page's own change is already in its list.
    if (tabName == m_tabName.TabKey)
        return;
    const QString t = editName.trimmed();
    if (addFlag && !m_allEditNameList.contains(t))
        m_allEditNameList.append(t);
    else if (!addFlag)
        m_allEditNameList.removeOne(t);
}

void FreeRTOSTablePage::AddButtonClickedSlot()
{
    if (!HasColumns())
        return;
    const QList<RefParameter> row = CreateNewRow();
    // The list is extended first because AddTableRow draws from it. Without a table the row still
    // counts and is drawn when the page is built.
    m_tableRowList.append(row);
    if (m_tableWidget)
        AddTableRow(row);
    ReportRowsChanged();
}

void FreeRTOSTablePage::DelButtonClickedSlot()
{
    // Without a table, or with no current row, there is nothing to delete.
    const int r = m_tableWidget ? m_tableWidget->currentRow() : -1;
    if (r < 0 || r >= m_tableRowList.size())
        return;
    // The row's names are released while its cells can still be read, so they are free for new
    // objects on all pages.
    for (const RefParameter &cell : m_tableRowList.at(r))
        if (IsNameColumn(cell.Name) || IsBufferColumn(cell.Name))
            RemoveEditName(cell.CurrentValue);
    const bool blocked = m_tableWidget->blockSignals(true);
    m_tableWidget->removeRow(r);
    m_tableWidget->blockSignals(blocked);
    // Table and list lose the same index, which keeps their rows matched for later edits.
    m_tableRowList.removeAt(r);
    ReportRowsChanged();
}

// A click on a choice box goes to the box and not to the table, so its row is selected here;
// Delete then acts on the row the user sees as active.
void FreeRTOSTablePage::OnComboBoxActivated()
{
    const QModelIndex index = CellOf(qobject_cast<QWidget *>(sender()));
    if (index.isValid())
        m_tableWidget->selectRow(index.row());
}

QModelIndex FreeRTOSTablePage::CellOf(QWidget *widget) const
{
    // By the widget itself: a hidden table has laid out no positions yet.
    for (int r = 0; widget && m_tableWidget && r < m_tableWidget->rowCount(); ++r)
        for (int c = 0; c < m_tableWidget->columnCount(); ++c)
            if (m_tableWidget->cellWidget(r, c) == widget)
                return m_tableWidget->model()->index(r, c);
    // An invalid index has row and column -1, which the callers check for.
    return QModelIndex();
}

// Accepts ASCII letters, digits and underscores, not starting with a digit: task_1 passes, 1task
// and empty text do not.
bool FreeRTOSTablePage::IsCIdentifier(const QString &text)
{
    static const WholeTextPattern pattern(QStringLiteral("[a-zA-Z_][a-zA-Z0-9_]*"));
    return pattern.Matches(text);
}

// Ten characters suffice for 32 bits in both notations: 4294967295 has ten digits, and 0xFFFFFFFF
// has ten characters with its prefix. This checks the form only; the range is tested by the
// caller.
bool FreeRTOSTablePage::IsNumberText(const QString &text, bool allowHex)
{
    static const WholeTextPattern decimal(QStringLiteral("[0-9]+"));
    static const WholeTextPattern hex(QStringLiteral("0x[0-9a-fA-F]+"));
    if (decimal.Matches(text))
        return text.size() <= 10;
    return allowHex && hex.Matches(text) && text.size() <= 10;
}

// Accepts NULL, 16, 0x20, data and &data. Expressions such as a+b or data[0] are refused.
bool FreeRTOSTablePage::IsArgumentText(const QString &text)
{
    static const WholeTextPattern pattern(QStringLiteral("&?[a-zA-Z_][a-zA-Z0-9_]*"));
    return text == Null || IsNumberText(text, true) || pattern.Matches(text);
}

// Accepts one or more words with at most one star at the end: "unsigned int" and "struct Msg *"
// pass, "Msg **" and "int[4]" do not.
bool FreeRTOSTablePage::IsTypeNameText(const QString &text)
{
    static const WholeTextPattern pattern(
        QStringLiteral(" *[a-zA-Z_][a-zA-Z0-9_]*( +[a-zA-Z_][a-zA-Z0-9_]*)* *\\*? *"));
    return pattern.Matches(text);
}

// Works on unsigned numbers: 40 with a maximum of 31 gives 31. The maximum is tested first, so it
// wins for a value above it even if the minimum is higher still.
QString FreeRTOSTablePage::ClampToRange(QString value, QString max, QString min)
{
    const quint32 v = TextToUInt(nullptr, value);
    const quint32 high = TextToUInt(nullptr, max);
    const quint32 low = TextToUInt(nullptr, min);
    return FormatValueByType(v > high ? high : v < low ? low : v, 1);
}

// The translation context is the class name of the actual object, so a subclass finds its texts
// under its own name. A text without a translation comes back as it is.
QString FreeRTOSTablePage::PageText(const char *text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

// Hook for an upper limit that depends on the row or the configuration. Empty means the column's
// own Max applies.
QString FreeRTOSTablePage::NumberMax(const QList<RefParameter> &, const RefParameter &) const
{
    return QString();
}

// Hook for a further rule on text that passed the general checks. Empty means no objection.
QString FreeRTOSTablePage::ExtraCheck(const QList<RefParameter> &, const RefParameter &, const QString &) const
{
    return QString();
}

// Accepts decimal digits only, so 0x10 is refused as no number. Returns the problem, or empty text
// when the value lies within the limits, both ends included.
QString FreeRTOSTablePage::CheckDigitsInRange(const QString &text, const QString &min, const QString &max,
                                              const QString &rangeProblem) const
{
    static const WholeTextPattern digits(QStringLiteral("[0-9]*"));
    if (!digits.Matches(text))
        return PageText("Please enter numbers");
    bool okValue = false, okMax = false, okMin = false;
    const quint32 value = TextToUInt(&okValue, text);
    const quint32 high = TextToUInt(&okMax, max);
    const quint32 low = TextToUInt(&okMin, min);
    // A limit that cannot be read refuses the text too, since the range cannot be confirmed
    // without it.
    return !okValue || !okMax || !okMin || value < low || value > high ? rangeProblem : QString();
}

QString FreeRTOSTablePage::RangeProblem(const RefParameter &param) const
{
    return PageText("Input error, input range is ") + param.Min + QLatin1String("--") + param.Max;
}

// Hook that runs before CheckCell on typed text. False means the column is not decided here.
bool FreeRTOSTablePage::CheckTyped(const QList<RefParameter> &, const RefParameter &, const QString &,
                                   QString *) const
{
    return false;
}

// Hook for cells that depend on the one just set. It runs after an accepted edit, after a refused
// one and for values loaded from storage.
void FreeRTOSTablePage::AfterValueSet(QList<RefParameter> &, const RefParameter &) const
{
}

// Tests a text for a cell against the row as it stands and returns the problem, or empty text if
// it is acceptable. Nothing is changed, so typed and loaded values can share it.
QString FreeRTOSTablePage::CheckCell(const QList<RefParameter> &row, int column, const QString &text) const
{
    const RefParameter &param = row.at(column);
    const bool named = IsNameColumn(param.Name) || IsBufferColumn(param.Name);
    // With dynamic allocation there is no buffer to name, so NULL is the one text allowed.
    if (IsBufferColumn(param.Name) && IndexIn(row, m_kind.allocationColumn) >= 0
        && row.at(IndexIn(row, m_kind.allocationColumn)).CurrentValue == Dynamic)
        return text == Null ? QString()
                            : PageText("The input string does not conform to the naming rules of C language");
    if (named || param.Type == QLatin1String("identifier")) {
        // NULL has the form of an identifier and would pass the next test, but a buffer that is
        // not dynamic needs a real name.
        if (IsBufferColumn(param.Name) && text == Null)
            return PageText("The input string does not conform to the naming rules of C language");
        if (!IsCIdentifier(text))
            return PageText("The input string does not conform to the naming rules of C language");
        // A cell's own name is not taken by another.
        if (named && text != param.CurrentValue && m_allEditNameList.contains(text))
            return text + PageText(" already exists, please choose another one! ");
    } else if (IsNumberType(param.Type)) {
        if (!IsNumberText(text, param.Type == QLatin1String("integer")))
            return PageText("Please enter numbers");
        // A limit worked out for this row goes before the fixed one of the column.
        QString max = NumberMax(row, param);
        if (max.isEmpty())
            max = param.Max;
        bool ok = true;
        const quint32 value = TextToUInt(&ok, text);
        // An empty limit leaves that side open.
        const bool hasMin = !param.Min.isEmpty(), hasMax = !max.isEmpty();
        if (!ok || (hasMin && value < TextToUInt(nullptr, param.Min))
            || (hasMax && value > TextToUInt(nullptr, max)))
            return PageText("Input error, input range is ") + param.Min + QLatin1String("--") + max;
    } else if (param.Type == QLatin1String("argument")) {
        // The task argument and the queue item type go into the generated C as they stand: a
        // text that is no C argument or no type name would not compile.
        if (!IsArgumentText(text))
            return PageText("Enter NULL, a number or a variable name, optionally with a leading &");
    } else if (param.Type == QLatin1String("typename")) {
        if (!IsTypeNameText(text))
            return PageText("Enter a C type name");
    } else if (param.Type == QLatin1String("list")) {
        // The stored value of a choice is compared here, not its index.
        if (!ContainsPossibleValue(text, param.PossibleValues))
            return PageText("Unknown choice");
    }
    // Reached by every type once its own test has passed, and directly by types without one.
    return ExtraCheck(row, param, text);
}

void FreeRTOSTablePage::OnCellChange(int nRow, int nColumn)
{
    if (nRow < 0 || nColumn < 0)
        return;
    QTableWidgetItem *item = m_tableWidget->item(nRow, nColumn);
    // A change outside the stored rows is not treated as an edit, but the hook below runs all the
    // same.
    if (item && nRow < m_tableRowList.size() && nColumn < m_tableRowList.at(nRow).size())
        EditCell(nRow, nColumn, item);
    AfterCellChange();
}

void FreeRTOSTablePage::EditCell(int nRow, int nColumn, QTableWidgetItem *item)
{
    // Blocked for the whole edit: putting text back or redrawing the row would emit cellChanged
    // and start another edit of the same cell.
    const bool blocked = m_tableWidget->blockSignals(true);
    QList<RefParameter> &row = m_tableRowList[nRow];
    RefParameter &param = row[nColumn];
    const QString text = item->text();
    // NULL typed into a buffer cell is undone without a message, since the allocation column
    // decides about it.
    if (IsBufferColumn(param.Name) && text == Null) {
        item->setText(param.CurrentValue);
    } else if (text != param.CurrentValue) {
        QString problem;
        // The subclass's check goes first; only if it leaves the column undecided does the general
        // one run.
        if (!CheckTyped(row, param, text, &problem))
            problem = CheckCell(row, nColumn, text);
        if (!problem.isEmpty()) {
            MessageService::instance().ask(nullptr, MessageService::Kind::Error, PageText("Error"), problem,
                                           {{QMessageBox::Ok, PageText("OK")}});
            // A refused text is replaced by the stored value, which was not touched. The row is
            // then redrawn from the data.
            item->setText(param.CurrentValue);
            AfterValueSet(row, row.at(nColumn));
            RefreshRow(nRow);
            if (HeapFollowsRefusal(param))
                UpdateHeapUsage();
        } else {
            const bool named = IsNameColumn(param.Name) || IsBufferColumn(param.Name);
            // The old name is released before the new one is entered, so a rename frees it for
            // other objects. Both steps are announced to the other pages.
            if (named)
                RemoveEditName(param.CurrentValue);
            param.CurrentValue = text;
            if (named)
                AddEditName(text);
            // The order counts: the value is stored, then cells that depend on it, then derived
            // cells, and only then is the row redrawn with all of them.
            AfterValueSet(row, row.at(nColumn));
            UpdateDerived(row);
            RefreshRow(nRow);
            AfterEditAccepted(param);
            // A buffer's name has no part in the heap figures, and the subclass can exclude
            // further columns.
            if (!IsBufferColumn(param.Name) && HeapFollowsEdit(param))
                UpdateHeapUsage();
        }
    }
    m_tableWidget->blockSignals(blocked);
}

void FreeRTOSTablePage::Mode_ComboBox_IndexChanged(int indexn)
{
    // The box does not know its row, and rows move up when others are deleted, so the cell is
    // looked up on each change.
    const QModelIndex index = CellOf(qobject_cast<QWidget *>(sender()));
    const int r = index.row(), c = index.column();
    // Also catches a box that is no longer in the table, since its index is then -1.
    if (r < 0 || r >= m_tableRowList.size() || c < 0 || c >= m_tableRowList.at(r).size())
        return;
    QList<RefParameter> &row = m_tableRowList[r];
    const RefParameter &param = row.at(c);
    if (indexn < 0 || indexn >= param.PossibleValues.size())
        return;
    const QString value = param.PossibleValues.at(indexn).Value;
    const bool allocation = param.Name == m_kind.allocationColumn;
    row[c].CurrentValue = value;
    // Another choice (a code option, a timer type) changes no other cell and no heap figure.
    if (!allocation)
        return;
    // The heap page hears of a new allocation before the buffer name follows it.
    UpdateHeapUsage();
    ApplyAllocation(row, value);
    // The combo itself stays: it is the sender.
    for (int column = 0; column < row.size(); ++column)
        if (column != c)
            UpdateTableCell(r, column, row.at(column));
    // The cells were updated singly and not through RefreshRow, so the column widths still have to
    // be fitted.
    FitColumns();
}

// Empties the rows and the table and frees the names on all pages. It reports no heap or row
// change; that is left to the callers.
void FreeRTOSTablePage::ClearTable()
{
    for (const QList<RefParameter> &row : qAsConst(m_tableRowList))
        for (const RefParameter &cell : row)
            if (IsNameColumn(cell.Name) || IsBufferColumn(cell.Name))
                RemoveEditName(cell.CurrentValue);
    m_tableRowList.clear();
    if (m_tableWidget) {
        const bool blocked = m_tableWidget->blockSignals(true);
        m_tableWidget->setRowCount(0);
        m_tableWidget->blockSignals(blocked);
    }
}

void FreeRTOSTablePage::ResetConfig()
{
    ClearTable();
    ReportRowsChanged();
}

// One gate with the value 0 closes the page. A gate missing from the parameter list does not, and
// a page without gates is always open.
bool FreeRTOSTablePage::IsGateOpen() const
{
    for (const QString &gate : m_kind.gates)
        if (ConfigValue(gate) == QLatin1String("0"))
            return false;
    return true;
}

void FreeRTOSTablePage::SetAddEnabled(bool enabled)
{
    // Remembered even without a button, so that BuildWidgets can apply it later.
    m_addEnabled = enabled;
    if (!m_addButton)
        return;
    SetButtonEnabled(m_addButton, enabled);
    // The tooltip tells why Add is gray, so it is removed when Add is enabled again.
    m_addButton->setToolTip(enabled || !m_kind.gateText ? QString() : PageText(m_kind.gateText));
}

void FreeRTOSTablePage::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    TakeConfigParamList(list);
    UpdateHeapUsage();
}

// Stores the list and fits the rows to it. Rows are dropped when the list is empty or a gate is
// closed; otherwise they are kept and adjusted. It sends no heap figures, so callers do that
// afterwards.
void FreeRTOSTablePage::TakeConfigParamList(const QList<RefParameter> &list)
{
    m_configParamList = list;
    if (list.isEmpty()) {
        ClearTable();
    } else if (IsGateOpen()) {
        if (!m_tableRowList.isEmpty())
            ApplyConfigParamList();
        // Only a gate ever grays Add.
        if (!m_kind.gates.isEmpty())
            SetAddEnabled(true);
    } else {
        ClearTable();
        SetAddEnabled(false);
    }
}

// Brings existing rows in line with a changed configuration, whether or not the table is built.
void FreeRTOSTablePage::ApplyConfigParamList()
{
    const QList<PossibleValue> values = GetAllocationValues();
    for (int r = 0; r < m_tableRowList.size(); ++r) {
        QList<RefParameter> &row = m_tableRowList[r];
        const int a = IndexIn(row, m_kind.allocationColumn);
        if (a >= 0) {
            row[a].PossibleValues = values;
            QString value = row.at(a).CurrentValue;
            // A row whose allocation is no longer offered moves to the first remaining one: when
            // Dynamic is removed, a Dynamic row becomes Static and gets a buffer name. With no
            // choices at all the old value stays.
            if (!ContainsPossibleValue(value, values) && !values.isEmpty())
                value = values.first().Value;
            ApplyAllocation(row, value);
        }
        ClampRow(row);
        // Clamping may have changed a cell that others are computed from, so the derived cells are
        // updated once more.
        UpdateDerived(row);
        if (m_tableWidget)
            RefreshRow(r);
    }
}

void FreeRTOSTablePage::UpdateHeapUsage()
{
    if (m_columnTemplateList.isEmpty())
        return;
    QList<FreeRTOSParamHeadUsage> list;
    for (const QList<RefParameter> &row : qAsConst(m_tableRowList)) {
        const int a = IndexIn(row, m_kind.allocationColumn);
        // A statically allocated object gets its memory from the application and takes nothing
        // from the FreeRTOS heap.
        if (a >= 0 && row.at(a).CurrentValue == Static)
            continue;
        const int n = IndexIn(row, m_kind.nameColumn);
        list.append({n < 0 ? QString() : row.at(n).CurrentValue, HeapBytes(row)});
    }
    // Sent for an empty table too, with an empty list.
    emit SendUpdateHeapUsage(m_tabName.TabName, list);
}

// A page that does not override this reports its objects with 0 bytes.
int FreeRTOSTablePage::HeapBytes(const QList<RefParameter> &) const
{
    return 0;
}

// Replaces the table with stored rows. Each one starts as a new default row and takes over the
// stored values that pass CheckCell; a refused value leaves the default and is noted for
// TakeLoadProblems.
void FreeRTOSTablePage::LoadTableConfig(QList<PageElementReader::Entries> rows)
{
    // With nothing stored, the present rows stay as they are.
    if (rows.isEmpty() || m_columnTemplateList.isEmpty())
        return;
    ClearTable();
    QStringList changed;
    m_loadProblems.clear();
    for (const PageElementReader::Entries &stored : qAsConst(rows)) {
        QList<RefParameter> row = CreateNewRow();
        // The allocation first, so that the buffers are checked against it.
        QList<DesignNameValue> ordered;
        // If a buffer name came before its allocation, it would be tested against the default
        // allocation and could be refused or overwritten.
        for (const DesignNameValue &pair : stored)
            (pair.first == m_kind.allocationColumn ? ordered.prepend(pair) : ordered.append(pair));
        for (const DesignNameValue &pair : qAsConst(ordered)) {
            const int c = IndexIn(row, pair.first);
            // Columns unknown to this table are skipped. So is a value that is already there,
            // which spares its name from being released and entered again.
            if (c < 0 || pair.second == row.at(c).CurrentValue)
                continue;
            const QString problem = CheckCell(row, c, pair.second);
            if (!problem.isEmpty()) {
                const int n = IndexIn(row, m_kind.nameColumn);
                // The note gives the page, the object's name, the column and the refused value, as
                // in "Tasks myTask01 TaskPriority: 99".
                changed.append(QStringLiteral("%1 %2 %3: %4")
                                   .arg(m_tabName.TabName, n < 0 ? QString() : row.at(n).CurrentValue, pair.first,
                                        pair.second));
                continue;
            }
            if (pair.first == m_kind.allocationColumn) {
                // Goes through ApplyAllocation because the buffer cells must change with it;
                // storing the value alone would leave them locked or without a name.
                ApplyAllocation(row, pair.second);
                continue;
            }
            const bool named = IsNameColumn(pair.first) || IsBufferColumn(pair.first);
            // The default name made for the new row is given back before the stored one takes its
            // place.
            if (named)
                RemoveEditName(row.at(c).CurrentValue);
            row[c].CurrentValue = pair.second;
            if (named)
                AddEditName(pair.second);
            AfterValueSet(row, row.at(c));
        }
        UpdateDerived(row);
        // Appended before it is drawn, as AddTableRow requires. The next row's default number then
        // also counts this one.
        m_tableRowList.append(row);
        if (m_tableWidget)
            AddTableRow(row);
    }
    ReportRowsChanged();
    m_loadProblems = changed;
}

QStringList FreeRTOSTablePage::TakeLoadProblems()
{
    QStringList problems;
    // The swap leaves the member empty, so each problem is handed out once.
    problems.swap(m_loadProblems);
    return problems;
}

// Changes the displayed texts in headers, templates and rows, and then in the widgets if they
// exist. Cell values are not touched.
void FreeRTOSTablePage::RetranslateUi()
{
    const bool chinese = UiLanguageFlag == 1;
    m_tabName.DisplayName = chinese ? m_tabName.TabNameCH : m_tabName.TabName;
    const auto pick = [chinese](const QString &en, const QString &ch) { return chinese ? ch : en; };
    for (ColumnHeader &header : m_columnHeaderList) {
        header.DisplayHeader = pick(header.HeaderEN, header.HeaderCH);
        header.DisplayTip = pick(header.TipEN, header.TipCH);
    }
    const auto translate = [&pick](RefParameter &param) {
        param.DisplayComment = pick(param.Comment, param.CommentCH);
        param.DisplayNote = pick(param.Note, param.NoteCH);
        for (PossibleValue &value : param.PossibleValues)
            value.DisplayComment = pick(value.Comment, value.CommentCH);
    };
    // The templates are translated too, so that rows created later start in the current language.
    for (RefParameter &param : m_columnTemplateList)
        translate(param);
    for (QList<RefParameter> &row : m_tableRowList)
        for (RefParameter &param : row)
            translate(param);
    // Without a table the work is done, since a later build reads the texts just set.
    if (!m_tableWidget)
        return;
    for (int c = 0; c < m_columnHeaderList.size(); ++c) {
        m_tableWidget->horizontalHeaderItem(c)->setText(m_columnHeaderList.at(c).DisplayHeader);
        m_tableWidget->horizontalHeaderItem(c)->setToolTip(m_columnHeaderList.at(c).DisplayTip);
    }
    // The texts of the other language may be longer: they are shown whole too.
    FitColumns();
    // Redrawing the rows recreates the choice boxes, which is how their entries get the new
    // language.
    for (int r = 0; r < m_tableRowList.size(); ++r)
        RefreshRow(r);
    m_addButton->setText(PageText("Add"));
    m_deleteButton->setText(PageText("Delete"));
    // Only a grayed Add shows the gate's text; an enabled one keeps its empty tooltip.
    if (!m_addButton->isEnabled() && m_kind.gateText)
        m_addButton->setToolTip(PageText(m_kind.gateText));
}
