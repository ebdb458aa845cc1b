/*
 * Keeps one row per reported FreeRTOS object plus the totals, and shows them as a grouped list. A
 * group's report enters at ReceiveUpdateHeapUsage, which brings that group's rows in line; changed
 * kernel settings enter at SetFREERTOSConfigParamList. Both then run Recompute, which rewrites the
 * totals, before RefreshList, which judges the rows, refills the list and signals the status. The
 * data lives in m_heapRows and the widget only mirrors it, so the totals stay current before the
 * page is built.
 */
#include "FreeRTOS_HeapUsage_Config.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/OneParamWidget.h"

#include <QVBoxLayout>

namespace {
// Ties a report's group to the description entry its rows are copied from and to the row holding
// its sum. That entry's own Group must equal `group`: rows are matched and summed by it, and
// MakeObjectRow does not set it.
struct HeapKind {
    const char *group;    // the English group the object table reports under
    const char *heapTemplate;
    const char *total;
};
const HeapKind Kinds[] = {
    {"Tasks", "TasksHeapTemplate", "TOTAL_TASKS_USED"},
    {"Queues", "QueuesHeapTemplate", "TOTAL_QUEUES_USED"},
    {"Software Timers", "SoftwareTimersHeapTemplate", "TOTAL_SOFTWARETIMERS_USED"},
    {"Binary Semaphores", "BinarySemaphoresHeapTemplate", "TOTAL_BINARYSEM_USED"},
    {"Counting Semaphores", "CountingSemaphoresHeapTemplate", "TOTAL_COUNTINGSEM_USED"},
    {"Events", "EventsHeapTemplate", "TOTAL_EVENTS_USED"},
    {"Mutexes", "MutexesHeapTemplate", "TOTAL_MUTEXES_USED"},
    {"Recursive Mutexes", "RecursiveMutexesHeapTemplate", "TOTAL_RECURSIVEMUTEXES_USED"},
};
const QLatin1String TotalSize("HEAP_TOTAL_SIZE");
const QLatin1String StillAvailable("HEAP_STILL_AVAILABLE");
const QLatin1String TotalUsed("HEAP_TOTAL_USED");

// "0x…" is unsigned hexadecimal, anything else signed decimal; a text that does not read is 0.
qint64 ReadAmount(const QString &text)
{
    bool ok = false;
    // Hexadecimal covers the unsigned 32-bit range, decimal only the signed one: "0x10" gives 16,
    // while "3000000000" does not fit and gives 0.
    const qint64 value = text.startsWith(QLatin1String("0x")) ? qint64(text.mid(2).toUInt(&ok, 16))
                                                              : qint64(text.toInt(&ok, 10));
    return ok ? value : 0;
}

QString Amount(qint64 value)
{
    return QString::number(qint32(value));
}

QStringList TotalNames()
{
    QStringList names{TotalSize, StillAvailable, TotalUsed};
    for (const HeapKind &kind : Kinds)
        names.append(QLatin1String(kind.total));
    return names;
}
} // namespace

QString FreeRTOSHeapUsageList::FoldActionText(const char *text) const
{
    return FreeRTOS_HeapUsage_Config::tr(text);
}

FreeRTOS_HeapUsage_Config::FreeRTOS_HeapUsage_Config(ParameterTabName tabName, XmlElementNode description,
                                                     QWidget *parent)
    : FreeRTOSTablePage(tabName, description, parent)
{
}

void FreeRTOS_HeapUsage_Config::BuildWidgets()
{
    // The base call comes first because the list goes into m_mainLayout. Reports may have filled
    // m_heapRows before the page was built, so the list starts from them.
    FreeRTOSTablePage::BuildWidgets();
    m_list = new FreeRTOSHeapUsageList(this);
    m_mainLayout->addWidget(m_list);
    if (!m_heapRows.isEmpty())
        m_list->BuildGroups(m_heapRows);
}

bool FreeRTOS_HeapUsage_Config::IsTotalName(const QString &name)
{
    return TotalNames().contains(name);
}

int FreeRTOS_HeapUsage_Config::IndexOfRow(const QString &name) const
{
    for (int i = 0; i < m_heapRows.size(); ++i)
        if (m_heapRows.at(i).Name == name)
            return i;
    return -1;
}

QString FreeRTOS_HeapUsage_Config::RowValue(const QString &name) const
{
    const int i = IndexOfRow(name);
    return i < 0 ? QString() : m_heapRows.at(i).CurrentValue;
}

void FreeRTOS_HeapUsage_Config::SetRowValue(const QString &name, const QString &value)
{
    const int i = IndexOfRow(name);
    if (i >= 0)
        m_heapRows[i].CurrentValue = value;
}

void FreeRTOS_HeapUsage_Config::TranslateRow(RefParameter &row) const
{
    const bool chinese = UiIsChinese();
    row.DisplayComment = chinese ? row.CommentCH : row.Comment;
    row.DisplayGroup = chinese ? row.GroupCH : row.Group;
}

RefParameter FreeRTOS_HeapUsage_Config::ParseRow(const QString &name) const
{
    RefParameter row = ChipDatabaseReader::ParseRefParameters(QStringLiteral("FREERTOS"), name, m_description);
    TranslateRow(row);
    return row;
}

bool FreeRTOS_HeapUsage_Config::MakeObjectRow(const QString &group, const FreeRTOSParamHeadUsage &usage,
                                              RefParameter *row) const
{
    for (const HeapKind &kind : Kinds) {
        if (group != QLatin1String(kind.group))
            continue;
        *row = ParseRow(QLatin1String(kind.heapTemplate));
        if (row->Name.isEmpty())
            return false;
        // Both language comments take the object's name, so TranslateRow shows it unchanged in
        // either language.
        row->Name = row->Comment = row->CommentCH = row->DisplayComment = usage.name;
        // DefaultValue keeps the template's fixed part and the reported bytes are added on top:
        // "80" with 512 bytes gives "592".
        row->CurrentValue = Amount(ReadAmount(row->DefaultValue) + usage.bytes);
        return true;
    }
    return false;
}

void FreeRTOS_HeapUsage_Config::ReceiveUpdateHeapUsage(QString groupName_EN,
                                                       QList<FreeRTOSParamHeadUsage> paramHeadUsageList)
{
    // The rows of the kind follow the report: values updated, the objects gone removed.
    for (int i = 0; i < m_heapRows.size(); ++i) {
        RefParameter &row = m_heapRows[i];
        if (row.Group != groupName_EN)
            continue;
        const auto found = std::find_if(paramHeadUsageList.cbegin(), paramHeadUsageList.cend(),
                                        [&row](const FreeRTOSParamHeadUsage &u) { return u.name == row.Name; });
        if (found == paramHeadUsageList.cend()) {
            // Stepping back cancels the loop's increment, so the row that slides into this index
            // is looked at too. `row` must not be used after the removal.
            m_heapRows.removeAt(i--);
            continue;
        }
        // Counted afresh from DefaultValue, so repeated reports do not add up.
        row.CurrentValue = Amount(ReadAmount(row.DefaultValue) + found->bytes);
    }
    // A new object stands before the next reported object that has a row; a name a row already
    // has (a total's among them) adds nothing.
    for (int r = 0; r < paramHeadUsageList.size(); ++r) {
        const FreeRTOSParamHeadUsage &usage = paramHeadUsageList.at(r);
        if (IndexOfRow(usage.name) >= 0)
            continue;
        RefParameter row;
        if (!MakeObjectRow(groupName_EN, usage, &row))
            continue;
        int at = -1;
        // With rows for A and D and a report of A, B, C, D, B goes in at D's index and then C at
        // D's new one, which keeps the reported order. Without such a later object the row goes to
        // the end.
        for (int next = r + 1; next < paramHeadUsageList.size() && at < 0; ++next)
            at = IndexOfRow(paramHeadUsageList.at(next).name);
        if (at < 0)
            m_heapRows.append(row);
        else
            m_heapRows.insert(at, row);
    }
    Recompute();
    RefreshList();
}

void FreeRTOS_HeapUsage_Config::Recompute()
{
    for (const QString &name : TotalNames()) {
        if (IndexOfRow(name) >= 0)
            continue;
        const RefParameter total = ParseRow(name);
        if (!total.Name.isEmpty())   // a description without the total shows none
            m_heapRows.append(total);
    }
    const QString allocation = ConfigValue(QStringLiteral("Memory_allocation"));
    const bool fromHeap = allocation == QLatin1String("0") || allocation == QLatin1String("2");
    SetRowValue(TotalSize, ConfigValue(fromHeap ? QStringLiteral("TOTAL_HEAP_SIZE") : QStringLiteral("MCU_SRAM_SIZE")));
    qint64 used = 0;
    for (const HeapKind &kind : Kinds) {
        qint64 sum = 0;
        for (const RefParameter &row : qAsConst(m_heapRows))
            if (row.Group == QLatin1String(kind.group))
                sum += ReadAmount(row.CurrentValue);
        SetRowValue(QLatin1String(kind.total), Amount(sum));
        // Read back from the row rather than taken from `sum`: a kind whose total row is absent
        // reads as 0 and does not count as used.
        used += ReadAmount(RowValue(QLatin1String(kind.total)));
    }
    SetRowValue(TotalUsed, Amount(used));
    const int usedRow = IndexOfRow(TotalUsed);
    // The limit follows the size on each pass, so a smaller heap setting can put an unchanged use
    // above it.
    if (usedRow >= 0)
        m_heapRows[usedRow].Max = RowValue(TotalSize);
    const qint64 left = ReadAmount(RowValue(TotalSize)) - ReadAmount(RowValue(TotalUsed));
    // An overrun shows as nothing left, not as a negative number: size 3072 and use 4000 give "0".
    SetRowValue(StillAvailable, Amount(qMax<qint64>(left, 0)));
}

void FreeRTOS_HeapUsage_Config::RefreshList()
{
    // One shown row with an invalid value makes the whole page invalid; hidden rows and rows
    // without a display group do not count. Without rows the status stays valid and no signal goes
    // out.
    m_status = PARAM_VALID;
    if (m_list)
        m_list->ClearRows();
    if (m_heapRows.isEmpty())
        return;
    // The rows decide the status, as the list's rows would: the list may not be built.
    for (const RefParameter &row : qAsConst(m_heapRows))
        if (row.Visible && !row.DisplayGroup.isEmpty() && !OneParamWidget::IsShownValueValid(row))
            m_status = PARAM_INVALID;
    if (m_list)
        m_list->BuildGroups(m_heapRows);
    emit SendIPParamStatus(QStringLiteral("FREERTOS"), m_tabName, m_status);
}

QList<FreeRTOS_HeapUsage_Config::HeapLine> FreeRTOS_HeapUsage_Config::GetHeapRows() const
{
    QList<HeapLine> lines;
    for (const RefParameter &row : m_heapRows)
        if (!IsTotalName(row.Name))
            lines.append({row.Group, row.Name, int(ReadAmount(row.CurrentValue))});
    return lines;
}

int FreeRTOS_HeapUsage_Config::GetHeapSize() const
{
    return int(ReadAmount(RowValue(TotalSize)));
}

int FreeRTOS_HeapUsage_Config::GetHeapUsed() const
{
    return int(ReadAmount(RowValue(TotalUsed)));
}

void FreeRTOS_HeapUsage_Config::ResetConfig()
{
    // The totals go with the object rows; Recompute adds them again on the next report or
    // non-empty list.
    m_heapRows.clear();
    if (m_list)
        m_list->ClearRows();
    m_status = PARAM_VALID;
}

void FreeRTOS_HeapUsage_Config::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    // Stored first, as Recompute looks the settings up in it. Object rows survive a non-empty
    // list; only the totals are worked out again.
    m_configParamList = list;
    if (list.isEmpty()) {
        ResetConfig();
        return;
    }
    Recompute();
    RefreshList();
}

void FreeRTOS_HeapUsage_Config::ExpandAllTreeItem()
{
    GetListWidget()->ExpandAllTreeItem();
}

void FreeRTOS_HeapUsage_Config::FoldAllTreeItem()
{
    GetListWidget()->FoldAllTreeItem();
}

FreeRTOSHeapUsageList *FreeRTOS_HeapUsage_Config::GetListWidget() const
{
    // BuiltPage makes the widgets on demand, so this getter and the two tree actions force the
    // build, whereas the other methods test m_list and leave the page unbuilt.
    return static_cast<FreeRTOS_HeapUsage_Config *>(BuiltPage())->m_list;
}

void FreeRTOS_HeapUsage_Config::RetranslateUi()
{
    FreeRTOSTablePage::RetranslateUi();
    if (m_list)
        m_list->RetranslateFoldActions();
    // The display texts must be switched before RefreshList, which tests DisplayGroup and hands
    // the rows to the list.
    for (RefParameter &row : m_heapRows)
        TranslateRow(row);
    if (!m_heapRows.isEmpty())
        RefreshList();
}
