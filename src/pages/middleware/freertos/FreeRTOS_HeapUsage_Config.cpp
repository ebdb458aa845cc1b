#include "FreeRTOS_HeapUsage_Config.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A name the totals use; an object of that name would be mistaken for them.
const QLatin1String TotalName("HEAP_TOTAL_USED");
} // namespace

void FreeRTOSHeapUsageList::SetFolded(QListWidgetItem *header, bool folded)
{
    for (QListWidgetItem *item : groupChildMap.value(header))
        if (item != header && item->listWidget())
            item->setHidden(folded);
    groupFoldedMap[header] = folded;
    header->setIcon(QIcon(folded ? QStringLiteral(":/image/right-arrow.png") : QStringLiteral(":/image/down-arrow.png")));
    groupFoldedByName[header->text()] = folded;
}

void FreeRTOSHeapUsageList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // The press's own position: the cursor may have moved since.
    lastItem = itemAt(event->pos());
    if (!lastItem || event->button() != Qt::LeftButton || !groupFoldedMap.contains(lastItem))
        return;
    SetFolded(lastItem, !groupFoldedMap.value(lastItem));
}

FreeRTOS_HeapUsage_Config::FreeRTOS_HeapUsage_Config(ParameterTabName tabName, XmlElementNode description,
                                                     QWidget *parent)
    : FreeRTOSTablePage(tabName, description, parent)
{
    const RefParameter tabs = ChipDatabaseReader::ParseRefParameters(QStringLiteral("FREERTOS"),
                                                                     QStringLiteral("TableTab_List"), description);
    for (const PossibleValue &value : tabs.PossibleValues)
        if (value.Value != tabName.TabKey)
            m_groupOrder.append(value.Comment);
    m_list = new FreeRTOSHeapUsageList(this);
    m_foldButton = new QPushButton(tr("Fold All"));
    m_expandButton = new QPushButton(tr("Expand All"));
    connect(m_foldButton, &QPushButton::clicked, this, &FreeRTOS_HeapUsage_Config::FoldAllTreeItem);
    connect(m_expandButton, &QPushButton::clicked, this, &FreeRTOS_HeapUsage_Config::ExpandAllTreeItem);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_expandButton);
    buttons->addWidget(m_foldButton);
    m_mainLayout->addLayout(buttons);
    m_mainLayout->addWidget(m_list);
    Rebuild();
}

int FreeRTOS_HeapUsage_Config::TemplateBytes(const QString &group) const
{
    QString key = group;
    key.remove(QLatin1Char(' '));
    const RefParameter heapTemplate = ChipDatabaseReader::ParseRefParameters(
        QStringLiteral("FREERTOS"), key + QStringLiteral("HeapTemplate"), m_description);
    return int(TextToUInt(nullptr, heapTemplate.DefaultValue));
}

QList<FreeRTOS_HeapUsage_Config::HeapLine> FreeRTOS_HeapUsage_Config::GetHeapRows() const
{
    QList<HeapLine> lines;
    for (const QString &group : m_groupOrder)
        for (const FreeRTOSParamHeadUsage &usage : m_groups.value(group))
            if (usage.name != TotalName)
                lines.append({group, usage.name, usage.bytes + TemplateBytes(group)});
    return lines;
}

int FreeRTOS_HeapUsage_Config::GetHeapSize() const
{
    // All static: the whole RAM is the program's own, there is no heap to report against.
    const QString source = ConfigValue(QStringLiteral("Memory_allocation")) == QLatin1String("1")
                               ? QStringLiteral("MCU_SRAM_SIZE")
                               : QStringLiteral("TOTAL_HEAP_SIZE");
    return int(TextToUInt(nullptr, ConfigValue(source)));
}

int FreeRTOS_HeapUsage_Config::GetHeapUsed() const
{
    int used = 0;
    for (const HeapLine &line : GetHeapRows())
        used += line.bytes;
    return used;
}

void FreeRTOS_HeapUsage_Config::ReceiveUpdateHeapUsage(QString groupName_EN,
                                                       QList<FreeRTOSParamHeadUsage> paramHeadUsageList)
{
    if (!m_groupOrder.contains(groupName_EN))
        m_groupOrder.append(groupName_EN);
    m_groups[groupName_EN] = paramHeadUsageList;
    Rebuild();
}

void FreeRTOS_HeapUsage_Config::ResetConfig()
{
    m_groups.clear();
    Rebuild();
}

void FreeRTOS_HeapUsage_Config::SetFREERTOSConfigParamList(QList<RefParameter> list)
{
    m_configParamList = list;
    Rebuild();
}

void FreeRTOS_HeapUsage_Config::Rebuild()
{
    m_list->clear();
    m_list->groupChildMap.clear();
    m_list->groupFoldedMap.clear();
    m_list->lastItem = nullptr;
    for (const QString &group : qAsConst(m_groupOrder)) {
        auto *header = new QListWidgetItem(group, m_list);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        QList<QListWidgetItem *> children{header};
        for (const HeapLine &line : GetHeapRows())
            if (line.group == group)
                children.append(new QListWidgetItem(QStringLiteral("    %1: %2").arg(line.name).arg(line.bytes), m_list));
        m_list->groupChildMap.insert(header, children);
        m_list->SetFolded(header, m_list->groupFoldedByName.value(group, false));
    }
    const int size = GetHeapSize();
    const int used = GetHeapUsed();
    new QListWidgetItem(tr("Heap size: %1").arg(size), m_list);
    new QListWidgetItem(tr("Heap used: %1").arg(used), m_list);
    auto *left = new QListWidgetItem(tr("Heap left: %1").arg(size - used), m_list);
    const bool overflow = !m_configParamList.isEmpty() && used > size;
    if (overflow)
        left->setForeground(Qt::red);
    if (overflow != m_overflow) {
        m_overflow = overflow;
        emit SendIPParamStatus(QStringLiteral("FREERTOS"), m_tabName, overflow ? PARAM_INVALID : PARAM_VALID);
    }
}

void FreeRTOS_HeapUsage_Config::ExpandAllTreeItem()
{
    for (QListWidgetItem *header : m_list->groupFoldedMap.keys())
        m_list->SetFolded(header, false);
    for (const QString &group : qAsConst(m_groupOrder))
        m_list->groupFoldedByName[group] = false;
}

void FreeRTOS_HeapUsage_Config::FoldAllTreeItem()
{
    for (QListWidgetItem *header : m_list->groupFoldedMap.keys())
        m_list->SetFolded(header, true);
    // A kind that reports later starts folded too.
    for (const QString &group : qAsConst(m_groupOrder))
        m_list->groupFoldedByName[group] = true;
}

void FreeRTOS_HeapUsage_Config::RetranslateUi()
{
    FreeRTOSTablePage::RetranslateUi();
    m_foldButton->setText(tr("Fold All"));
    m_expandButton->setText(tr("Expand All"));
    Rebuild();
}
