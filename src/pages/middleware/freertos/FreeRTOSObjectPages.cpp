/*
 * Implements three FreeRTOS object pages (tasks, queues, timers) on top of FreeRTOSTablePage,
 * which owns the rows, the name list and the widgets. Each constructor tells the base which
 * columns play a special part, and the overrides supply limits, heap shares and checks of typed
 * text. The task page does most: it clamps priorities and stack sizes to the FreeRTOS
 * configuration, puts a first task into an empty table and reports whether every name fits the
 * length limit. The queue page computes buffer sizes from length and item type. The parameter list
 * must arrive through SetFREERTOSConfigParamList before limits taken from it mean anything.
 */
#include "FreeRTOS_Queues_Config.h"
#include "FreeRTOS_Tasks_Config.h"
#include "FreeRTOS_Times_Config.h"

#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"

#include <QColor>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableWidget>

FreeRTOS_Tasks_Config::FreeRTOS_Tasks_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : FreeRTOSTablePage(tabName, description,
                        {QStringLiteral("TaskName"), QStringLiteral("TaskAllocation"),
                         {QStringLiteral("TaskStackBuffer"), QStringLiteral("TaskBuffer")}, {}, nullptr,
                         {QStringLiteral("TaskEntryFunction")}, true},
                        parent)
{
}

// Runs on each new parameter list. The base stores it and clamps existing rows first, so the
// status and heap figures below are worked out from rows that already fit the new limits.
void FreeRTOS_Tasks_Config::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    TakeConfigParamList(list);
    // The base has dropped all rows for an empty list, so the longest name reported here is 0.
    if (list.isEmpty()) {
        UpdateTaskNameStatus();
        UpdateTaskNameMinLength();
    } else if (!m_tableRowList.isEmpty()) {
        // The length limit may have changed but the names have not, so the status is worked out
        // again while the longest name is not sent.
        UpdateTaskNameStatus();
    } else if (HasColumns()) {
        // The scheduler needs one task: a usable table never stands empty.
        AddButtonClickedSlot();
    }
    UpdateHeapUsage();
}

// The connection must follow the base call, which creates the table. Without columns there is no
// table to connect.
void FreeRTOS_Tasks_Config::BuildWidgets()
{
    FreeRTOSTablePage::BuildWidgets();
    if (m_tableWidget)
        connect(m_tableWidget, &QTableWidget::itemSelectionChanged, this,
                &FreeRTOS_Tasks_Config::OnItemSelectionChanged);
}

void FreeRTOS_Tasks_Config::OnItemSelectionChanged()
{
    // With nothing selected, Delete keeps the state it had. Selecting row 0 grays it, so the first
    // task cannot be removed with the button.
    const QModelIndexList selected = m_tableWidget->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        SetDeleteEnabled(selected.first().row() != 0);
}

// Called by the base after rows are added, removed or loaded. Names and heap shares both depend on
// the set of rows, so all three figures go out together.
void FreeRTOS_Tasks_Config::ReportRowsChanged()
{
    UpdateTaskNameStatus();
    UpdateHeapUsage();
    UpdateTaskNameMinLength();
}

void FreeRTOS_Tasks_Config::AfterEditAccepted(const RefParameter &param)
{
    if (param.Name == m_kind.nameColumn)
        UpdateTaskNameMinLength();
}

// The base call comes first because it switches DisplayTip to the new language and redraws the
// rows in plain black. The status update then puts the red color and the translated tip back.
void FreeRTOS_Tasks_Config::RetranslateUi()
{
    FreeRTOSTablePage::RetranslateUi();
    // The status and its tooltips follow the language whether or not the table is built.
    UpdateTaskNameStatus();
}

// Sends the length of the longest task name, 0 for an empty table: names of 11 and 6 characters
// send 11.
void FreeRTOS_Tasks_Config::UpdateTaskNameMinLength()
{
    int longest = 0;
    for (const QList<RefParameter> &row : qAsConst(m_tableRowList)) {
        const int n = IndexIn(row, m_kind.nameColumn);
        if (n >= 0)
            longest = qMax(longest, row.at(n).CurrentValue.size());
    }
    emit SendTaskNameMinLengh(longest);
}

quint32 FreeRTOS_Tasks_Config::NameLengthLimit() const
{
    // Without the limit in the list every name counts as too long.
    return TextToUInt(nullptr, ConfigValue(QStringLiteral("configMAX_TASK_NAME_LEN")));
}

// A name exactly as long as the limit still fits: with a limit of 16, 16 characters pass and 17 do
// not. Spaces at the ends are not counted.
bool FreeRTOS_Tasks_Config::IsNameTooLong(const QList<RefParameter> &row, quint32 limit)
{
    // The first column holds the name.
    return !row.isEmpty() && quint32(row.first().CurrentValue.trimmed().size()) > limit;
}

// One name over the limit makes the whole page invalid. The status is sent even when it has not
// changed.
void FreeRTOS_Tasks_Config::UpdateTaskNameStatus()
{
    if (!HasColumns())
        return;
    const quint32 limit = NameLengthLimit();
    bool tooLong = false;
    for (const QList<RefParameter> &row : qAsConst(m_tableRowList))
        tooLong = tooLong || IsNameTooLong(row, limit);
    DecorateTable();
    m_nameStatus = tooLong ? PARAM_INVALID : PARAM_VALID;
    emit SendIPParamStatus(QStringLiteral("FREERTOS"), m_tabName, m_nameStatus);
}

// Colors the name cells only and leaves the rows alone. The base also calls it at the end of
// BuildWidgets, so a table built late shows names that were already too long.
void FreeRTOS_Tasks_Config::DecorateTable()
{
    if (!m_tableWidget)
        return;
    const quint32 limit = NameLengthLimit();
    const QString tip = m_columnHeaderList.isEmpty() ? QString() : m_columnHeaderList.first().DisplayTip;
    // Changing an item's color or tooltip emits cellChanged, which OnCellChange would take for an
    // edit by the user.
    const bool blocked = m_tableWidget->blockSignals(true);
    for (int r = 0; r < m_tableWidget->rowCount() && r < m_tableRowList.size(); ++r) {
        QTableWidgetItem *item = m_tableWidget->item(r, 0);
        if (!item)
            continue;
        const bool over = IsNameTooLong(m_tableRowList.at(r), limit);
        // Black and an empty tip are set explicitly, so a name that fits again loses its earlier
        // mark.
        item->setForeground(over ? QColor(Qt::red) : QColor(Qt::black));
        item->setToolTip(over ? tip : QString());
    }
    m_tableWidget->blockSignals(blocked);
}

// Clears the table and puts the default first task back, but only once a parameter list is there
// to clamp it.
void FreeRTOS_Tasks_Config::ResetConfig()
{
    ClearTable();
    if (!m_configParamList.isEmpty() && HasColumns())
        AddButtonClickedSlot();
    // Adding a task has reported already; this call covers the case where the table stays empty.
    ReportRowsChanged();
}

// The stack size counts words of four bytes: 128 gives 512 bytes. A row without the column counts
// 0.
int FreeRTOS_Tasks_Config::HeapBytes(const QList<RefParameter> &row) const
{
    const int s = IndexIn(row, QStringLiteral("TaskStackSize"));
    return s < 0 ? 0 : int(TextToUInt(nullptr, row.at(s).CurrentValue) * 4);
}

// Task priorities run from 0 to one below configMAX_PRIORITIES, so 56 gives 55. An empty result
// makes CheckCell fall back to the column's own Max, which also happens for 0, where subtracting
// one would wrap around.
QString FreeRTOS_Tasks_Config::NumberMax(const QList<RefParameter> &, const RefParameter &param) const
{
    if (param.Name != QLatin1String("TaskPriority"))
        return QString();
    bool ok = false;
    const quint32 priorities = TextToUInt(&ok, ConfigValue(QStringLiteral("configMAX_PRIORITIES")));
    return ok && priorities > 0 ? QString::number(priorities - 1) : QString();
}

// Used for typed text and for clamping. A missing parameter gives 0, and text that is no number is
// handed back unchanged.
QString FreeRTOS_Tasks_Config::GetPriorityMax() const
{
    const RefParameter *priorities = ConfigParam(QStringLiteral("configMAX_PRIORITIES"));
    if (!priorities)
        return QStringLiteral("0");
    bool ok = false;
    const quint32 n = TextToUInt(&ok, priorities->CurrentValue);
    return ok ? FormatValueByType(n - 1, 1) : priorities->CurrentValue;
}

QString FreeRTOS_Tasks_Config::GetStackSizeMax() const
{
    const RefParameter *stack = ConfigParam(QStringLiteral("configMINIMAL_STACK_SIZE"));
    return stack ? stack->Max : QStringLiteral("0");
}

// The current value of configMINIMAL_STACK_SIZE is the lower limit of each task's stack, while
// that parameter's Max is the upper one. Raising it from 128 to 256 therefore lifts a stored stack
// of 128 to 256 in ClampRow.
QString FreeRTOS_Tasks_Config::GetStackSizeMin() const
{
    const RefParameter *stack = ConfigParam(QStringLiteral("configMINIMAL_STACK_SIZE"));
    return stack ? stack->CurrentValue : QStringLiteral("0");
}

// Applied to new rows and again when the parameter list changes. With configMAX_PRIORITIES at 32,
// a priority of 40 becomes 31.
void FreeRTOS_Tasks_Config::ClampRow(QList<RefParameter> &row) const
{
    // The row keeps the columns' own limits: a stored row is checked against those when it is read.
    const int priority = IndexIn(row, QStringLiteral("TaskPriority"));
    if (priority >= 0)
        row[priority].CurrentValue = ClampToRange(row.at(priority).CurrentValue, GetPriorityMax(), row.at(priority).Min);
    const int stack = IndexIn(row, QStringLiteral("TaskStackSize"));
    if (stack >= 0)
        row[stack].CurrentValue = ClampToRange(row.at(stack).CurrentValue, GetStackSizeMax(), GetStackSizeMin());
}

// Returns true when the column is decided here, with the problem left empty if the text is
// accepted. False hands the text to the general CheckCell.
bool FreeRTOS_Tasks_Config::CheckTyped(const QList<RefParameter> &, const RefParameter &param, const QString &text,
                                       QString *problem) const
{
    if (param.Name == QLatin1String("TaskPriority")) {
        *problem = CheckDigitsInRange(text, param.Min, GetPriorityMax(), param.DisplayNote);
        return true;
    }
    if (param.Name == QLatin1String("TaskStackSize")) {
        *problem = CheckDigitsInRange(text, GetStackSizeMin(), GetStackSizeMax(), param.DisplayNote);
        return true;
    }
    if (param.Name != m_kind.nameColumn)
        return false;
    if (!IsCIdentifier(text)) {
        *problem = tr("The input string does not conform to the naming rules of C language");
        return true;
    }
    // The presence test matters: without the parameter the limit would read as too small for any
    // name, and no typed name could be accepted.
    if (ConfigParam(QStringLiteral("configMAX_TASK_NAME_LEN"))
        && quint32(text.size()) > NameLengthLimit()) {
        *problem = tr("The input length of this parameter must be <= configMAX_TASK_NAME_LEN");
        return true;
    }
    // The cell's own name is in the list too, so an unchanged text must not count as a duplicate.
    if (text != param.CurrentValue && m_allEditNameList.contains(text))
        *problem = text + tr(" already exists, please choose another one! ");
    return true;
}

FreeRTOS_Queues_Config::FreeRTOS_Queues_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : FreeRTOSTablePage(tabName, description,
                        {QStringLiteral("QueueName"), QStringLiteral("QueueAllocation"),
                         {QStringLiteral("QueueBufferName"), QStringLiteral("QueueBuffer")}, {}, nullptr, {}},
                        parent)
{
}

// Sizes in bytes of the item types the page knows. The list is built on the first call, and the
// returned reference stays valid afterwards.
const QList<QPair<QString, int>> &FreeRTOS_Queues_Config::ItemTypes()
{
    static const QList<QPair<QString, int>> types = {
        {QStringLiteral("uint8_t"), 1},     {QStringLiteral("uint16_t"), 2},          {QStringLiteral("uint32_t"), 4},
        {QStringLiteral("uint64_t"), 8},    {QStringLiteral("int"), 4},               {QStringLiteral("unsigned int"), 4},
        {QStringLiteral("signed int"), 4},  {QStringLiteral("char"), 1},              {QStringLiteral("unsigned char"), 1},
        {QStringLiteral("signed char"), 1}, {QStringLiteral("short int"), 2},         {QStringLiteral("unsigned short int"), 2},
        {QStringLiteral("signed short int"), 2}, {QStringLiteral("double"), 8},       {QStringLiteral("float"), 4}};
    return types;
}

// The match is exact apart from spaces at the ends. 0 means the type is not listed, which
// IsItemType and GetItemTypeSize build on.
int FreeRTOS_Queues_Config::ListedTypeSize(const QString &type)
{
    const QString t = type.trimmed();
    for (const auto &known : ItemTypes())
        if (known.first == t)
            return known.second;
    return 0;
}

bool FreeRTOS_Queues_Config::IsItemType(const QString &type)
{
    return ListedTypeSize(type) > 0;
}

int FreeRTOS_Queues_Config::GetItemTypeSize(const QString &type)
{
    // A structure or other type counts one word per item.
    const int size = ListedTypeSize(type);
    return size > 0 ? size : 4;
}

// Reads hexadecimal only with a lowercase 0x: 0x10 gives 16. Unreadable text gives 0, and the
// 64-bit result leaves room for multiplying by the item size.
qint64 FreeRTOS_Queues_Config::QueueLength(const QString &size)
{
    bool ok = false;
    const qint32 n = size.startsWith(QLatin1String("0x")) ? size.toInt(&ok, 16) : size.toInt(&ok, 10);
    return ok ? n : 0;
}

// A listed type gives a finished number, so 16 items of uint16_t give 32. For another type the
// size is left to the C compiler: 16 items of Msg give 16 * sizeof(Msg).
QString FreeRTOS_Queues_Config::CreateBufferSize(const QList<RefParameter> &row)
{
    const int length = IndexIn(row, QStringLiteral("QueueSize"));
    const int item = IndexIn(row, QStringLiteral("QueueItemSize"));
    const QString size = length < 0 ? QString() : row.at(length).CurrentValue;
    const QString type = item < 0 ? QString() : row.at(item).CurrentValue;
    if (IsItemType(type))
        return QString::number(QueueLength(size) * GetItemTypeSize(type));
    return size + QLatin1String(" * sizeof(") + type + QLatin1Char(')');
}

// Unlike the buffer size text, this needs a number, so an unlisted type counts four bytes: 16
// items give 64.
int FreeRTOS_Queues_Config::HeapBytes(const QList<RefParameter> &row) const
{
    const int length = IndexIn(row, QStringLiteral("QueueSize"));
    const int item = IndexIn(row, QStringLiteral("QueueItemSize"));
    const qint64 n = length < 0 ? 0 : QueueLength(row.at(length).CurrentValue);
    return int(n * GetItemTypeSize(item < 0 ? QString() : row.at(item).CurrentValue));
}

// Keeps QueueBufferSize in step with the allocation, length and type. It must run after any of
// them changes; the base does so after edits, loads and allocation changes.
void FreeRTOS_Queues_Config::UpdateDerived(QList<RefParameter> &row) const
{
    const int size = IndexIn(row, QStringLiteral("QueueBufferSize"));
    const int allocation = IndexIn(row, m_kind.allocationColumn);
    if (size < 0)
        return;
    const QString value = allocation < 0 ? QString() : row.at(allocation).CurrentValue;
    if (value == QLatin1String("Dynamic"))
        row[size].CurrentValue = QStringLiteral("n/a");
    else if (value == QLatin1String("Static"))
        row[size].CurrentValue = CreateBufferSize(row);
    else
        return;
    // The cell is computed, so it is locked against typing. An allocation other than Dynamic or
    // Static returned above and leaves the cell as it was.
    row[size].Enable = false;
}

// Takes over only the queue length, which accepts decimal digits alone; the other columns go
// through CheckCell.
bool FreeRTOS_Queues_Config::CheckTyped(const QList<RefParameter> &, const RefParameter &param, const QString &text,
                                        QString *problem) const
{
    if (param.Name != QLatin1String("QueueSize"))
        return false;
    *problem = CheckDigitsInRange(text, param.Min, param.Max, RangeProblem(param));
    return true;
}

// Decides the TimersAutoreload column by its own Min and Max and leaves the rest to CheckCell.
bool FreeRTOS_Times_Config::CheckTyped(const QList<RefParameter> &, const RefParameter &param, const QString &text,
                                       QString *problem) const
{
    if (param.Name != QLatin1String("TimersAutoreload"))
        return false;
    *problem = CheckDigitsInRange(text, param.Min, param.Max, RangeProblem(param));
    return true;
}
