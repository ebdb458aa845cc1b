#include "FreeRTOS_Queues_Config.h"
#include "FreeRTOS_Tasks_Config.h"

#include "chipdb/ValueHelpers.h"

#include <QColor>
#include <QPushButton>
#include <QTableWidget>

FreeRTOS_Tasks_Config::FreeRTOS_Tasks_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : FreeRTOSTablePage(tabName, description,
                        {QStringLiteral("TaskName"), QStringLiteral("TaskAllocation"),
                         {QStringLiteral("TaskStackBuffer"), QStringLiteral("TaskBuffer")}, {}, nullptr},
                        parent)
{
}

void FreeRTOS_Tasks_Config::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    FreeRTOSTablePage::SetFREERTOSConfigParamList(list);
    // The scheduler needs one task: a usable table never stands empty.
    if (!list.isEmpty() && m_tableRowList.isEmpty() && HasColumns())
        AddButtonClickedSlot();
}

void FreeRTOS_Tasks_Config::AfterRowsChanged()
{
    UpdateTaskNameStatus();
    UpdateTaskNameMinLength();
}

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

bool FreeRTOS_Tasks_Config::IsNameTooLong(const QList<RefParameter> &row, quint32 limit)
{
    // The first column holds the name.
    return !row.isEmpty() && quint32(row.first().CurrentValue.trimmed().size()) > limit;
}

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

void FreeRTOS_Tasks_Config::DecorateTable()
{
    if (!m_tableWidget)
        return;
    const quint32 limit = NameLengthLimit();
    const QString tip = m_columnHeaderList.isEmpty() ? QString() : m_columnHeaderList.first().DisplayTip;
    const bool blocked = m_tableWidget->blockSignals(true);
    for (int r = 0; r < m_tableWidget->rowCount() && r < m_tableRowList.size(); ++r) {
        QTableWidgetItem *item = m_tableWidget->item(r, 0);
        if (!item)
            continue;
        const bool over = IsNameTooLong(m_tableRowList.at(r), limit);
        item->setForeground(over ? QColor(Qt::red) : QColor(Qt::black));
        item->setToolTip(over ? tip : QString());
    }
    m_tableWidget->blockSignals(blocked);
}

void FreeRTOS_Tasks_Config::ResetConfig()
{
    FreeRTOSTablePage::ResetConfig();
    if (!m_configParamList.isEmpty() && HasColumns())
        AddButtonClickedSlot();
}

int FreeRTOS_Tasks_Config::HeapBytes(const QList<RefParameter> &row) const
{
    const int s = IndexIn(row, QStringLiteral("TaskStackSize"));
    return s < 0 ? 0 : int(TextToUInt(nullptr, row.at(s).CurrentValue) * 4);
}

QString FreeRTOS_Tasks_Config::NumberMax(const QList<RefParameter> &, const RefParameter &param) const
{
    if (param.Name != QLatin1String("TaskPriority"))
        return QString();
    bool ok = false;
    const quint32 priorities = TextToUInt(&ok, ConfigValue(QStringLiteral("configMAX_PRIORITIES")));
    return ok && priorities > 0 ? QString::number(priorities - 1) : QString();
}

QString FreeRTOS_Tasks_Config::ExtraCheck(const QList<RefParameter> &, const RefParameter &param,
                                          const QString &text) const
{
    if (param.Name != m_kind.nameColumn)
        return QString();
    bool ok = false;
    const quint32 length = TextToUInt(&ok, ConfigValue(QStringLiteral("configMAX_TASK_NAME_LEN")));
    if (ok && quint32(text.size()) > length)
        return tr("The input length of this parameter must be <= configMAX_TASK_NAME_LEN");
    return QString();
}

FreeRTOS_Queues_Config::FreeRTOS_Queues_Config(ParameterTabName tabName, XmlElementNode description, QWidget *parent)
    : FreeRTOSTablePage(tabName, description,
                        {QStringLiteral("QueueName"), QStringLiteral("QueueAllocation"),
                         {QStringLiteral("QueueBufferName"), QStringLiteral("QueueBuffer")}, {}, nullptr},
                        parent)
{
}

int FreeRTOS_Queues_Config::ItemBytes(const QString &typeName)
{
    static const QMap<QString, int> sizes = {
        {QStringLiteral("uint8_t"), 1},  {QStringLiteral("int8_t"), 1},  {QStringLiteral("char"), 1},
        {QStringLiteral("uint16_t"), 2}, {QStringLiteral("int16_t"), 2}, {QStringLiteral("short"), 2},
        {QStringLiteral("uint32_t"), 4}, {QStringLiteral("int32_t"), 4}, {QStringLiteral("int"), 4},
        {QStringLiteral("float"), 4},    {QStringLiteral("uint64_t"), 8}, {QStringLiteral("int64_t"), 8},
        {QStringLiteral("double"), 8}};
    const QString type = typeName.simplified();
    if (type.endsWith(QLatin1Char('*')))
        return 4;
    return sizes.value(type, 0);
}

int FreeRTOS_Queues_Config::HeapBytes(const QList<RefParameter> &row) const
{
    const int length = IndexIn(row, QStringLiteral("QueueSize"));
    const int item = IndexIn(row, QStringLiteral("QueueItemSize"));
    if (length < 0 || item < 0)
        return 0;
    return int(TextToUInt(nullptr, row.at(length).CurrentValue)) * ItemBytes(row.at(item).CurrentValue);
}

void FreeRTOS_Queues_Config::UpdateDerived(QList<RefParameter> &row) const
{
    const int size = IndexIn(row, QStringLiteral("QueueBufferSize"));
    const int allocation = IndexIn(row, m_kind.allocationColumn);
    const int length = IndexIn(row, QStringLiteral("QueueSize"));
    const int item = IndexIn(row, QStringLiteral("QueueItemSize"));
    if (size < 0 || allocation < 0 || length < 0 || item < 0)
        return;
    if (row.at(allocation).CurrentValue != QLatin1String("Static")) {
        row[size].CurrentValue = QStringLiteral("n/a");
        return;
    }
    const quint32 count = TextToUInt(nullptr, row.at(length).CurrentValue);
    const int bytes = ItemBytes(row.at(item).CurrentValue);
    row[size].CurrentValue = bytes > 0 ? QString::number(count * quint32(bytes))
                                       : QStringLiteral("%1 * sizeof(%2)").arg(count).arg(row.at(item).CurrentValue.simplified());
}
