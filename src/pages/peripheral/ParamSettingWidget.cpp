#include "ParamSettingWidget.h"

#include "OneParamWidget.h"
#include "ParamPanelTables.h"

#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

using namespace ParamPanelTables;

namespace {

const char *const FoldedIcon = ":/image/right-arrow.png";
const char *const ExpandedIcon = ":/image/down-arrow.png";

} // namespace

ParamSettingWidget::ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                                       QWidget *parent)
    : QListWidget(parent), seriesName(series), ipName(instanceName), ipDescription(description)
{
    refreshTimer = new QTimer(this);
    connect(refreshTimer, &QTimer::timeout, this, &ParamSettingWidget::HandleTimeout);
    refreshTimer->start(100);

    horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);

    contextMenu = new QMenu(this);
    contextMenu->setStyleSheet(QStringLiteral("QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                                              "QMenu::item:selected{background-color: rgb(150, 210, 225); color: "
                                              "black}"));
    expandAllAction = contextMenu->addAction(tr("Expand All"));
    foldAllAction = contextMenu->addAction(tr("Fold All"));
    connect(expandAllAction, &QAction::triggered, this, &ParamSettingWidget::ExpandAllTreeItem);
    connect(foldAllAction, &QAction::triggered, this, &ParamSettingWidget::FoldAllTreeItem);
}

ParamSettingWidget::~ParamSettingWidget() = default;

// ---------------------------------------------------------------- rows

void ParamSettingWidget::ClearParamRows()
{
    for (OneParamWidget *row : qAsConst(paramWidgets))
        disconnect(row, nullptr, this, nullptr);
    paramWidgets.clear();
    clear();   // deletes the items and the rows set on them
    itemGroups.clear();
    groupFolded.clear();
    currentRowItem = nullptr;
    paramStatus = PARAM_VALID;
}

void ParamSettingWidget::BuildParamRows()
{
    ClearParamRows();
    if (refParameterList.isEmpty())
        return;
    QStringList groups;
    for (const RefParameter &param : qAsConst(refParameterList)) {
        if (param.Visible && !param.DisplayGroup.isEmpty() && !groups.contains(param.DisplayGroup))
            groups.append(param.DisplayGroup);
    }
    SyncGroupFoldStates(groups);
    for (const QString &group : qAsConst(groups)) {
        AddGroupRow(group);
        for (const RefParameter &param : qAsConst(refParameterList)) {
            if (param.Visible && param.DisplayGroup == group && !AddParamRow(group, param))
                paramStatus = PARAM_INVALID;
        }
    }
    verticalScrollBar()->setValue(scrollValue);
    emit SendIPParamStatus(ipName, paramStatus);
}

void ParamSettingWidget::SyncGroupFoldStates(const QStringList &groups)
{
    for (const QString &name : groupFoldedByName.keys()) {
        if (!groups.contains(name))
            groupFoldedByName.remove(name);
    }
    for (const QString &group : groups) {
        if (!groupFoldedByName.contains(group))
            groupFoldedByName.insert(group, newGroupFolded);
    }
}

void ParamSettingWidget::AddGroupRow(const QString &group)
{
    const bool folded = groupFoldedByName.value(group, newGroupFolded);
    auto *header = new QListWidgetItem(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)), group);
    header->setSizeHint(QSize(0, 25));
    addItem(header);
    itemGroups.insert(header, header);
    groupFolded.insert(header, folded);
    currentRowItem = header;
}

bool ParamSettingWidget::AddParamRow(const QString &, const RefParameter &param)
{
    QListWidgetItem *header = currentRowItem;
    auto *item = new QListWidgetItem;
    addItem(item);
    auto *row = new OneParamWidget(param, item, ParamValueList, SemaphoreList, this);
    connect(row, &OneParamWidget::SendParamModefySignal, this, &ParamSettingWidget::ParamModefySlot);
    connect(row, &OneParamWidget::SendCancelSemaphoreSignal, this,
            QOverload<QString>::of(&ParamSettingWidget::CancelSemaphore));
    connect(row, &OneParamWidget::SendEnableSemaphoreSignal, this,
            QOverload<QString>::of(&ParamSettingWidget::EnableSemaphore));
    const bool ok = row->BuildEditor();
    if (!ok && header)
        header->setForeground(QColor(255, 0, 0));
    paramWidgets.append(row);
    setItemWidget(item, row);
    item->setSizeHint(QSize(0, 25));
    itemGroups.insert(item, header);
    item->setHidden(groupFolded.value(header, false));
    return ok;
}

void ParamSettingWidget::SetGroupFolded(QListWidgetItem *header, bool folded)
{
    for (auto it = itemGroups.cbegin(); it != itemGroups.cend(); ++it) {
        if (it.value() == header && it.key() != header)
            it.key()->setHidden(folded);
    }
    groupFolded.insert(header, folded);
    groupFoldedByName.insert(header->text(), folded);
    header->setIcon(QIcon(QLatin1String(folded ? FoldedIcon : ExpandedIcon)));
}

void ParamSettingWidget::ExpandAllTreeItem()
{
    for (QListWidgetItem *header : groupFolded.keys())
        SetGroupFolded(header, false);
    newGroupFolded = false;
}

void ParamSettingWidget::FoldAllTreeItem()
{
    for (QListWidgetItem *header : groupFolded.keys())
        SetGroupFolded(header, true);
    newGroupFolded = true;
}

void ParamSettingWidget::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // The press's own position: the cursor may have moved on since it was queued.
    QListWidgetItem *item = itemAt(event->pos());
    currentRowItem = item;
    if (!item || paramChangePending)
        return;
    if (event->button() == Qt::LeftButton && groupFolded.contains(item))
        SetGroupFolded(item, !groupFolded.value(item));
    RefreshAnnotation();
}

void ParamSettingWidget::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu->exec(event->globalPos());
    event->accept();
}

void ParamSettingWidget::RefreshAnnotation()
{
    auto *row = currentRowItem ? qobject_cast<OneParamWidget *>(itemWidget(currentRowItem)) : nullptr;
    emit Send_Parameter_Annotation(row ? OneParamWidget::DescriptionText(row->GetRefParameter()) : QString());
}

// ---------------------------------------------------------------- mode choices

void ParamSettingWidget::EmitEmptiedList()
{
    if (SendsParamList(seriesName, ipName, true, true))
        emit SendIPParamList(refParameterList, ipName);
}

void ParamSettingWidget::UpdateModeChange()
{
    if (refreshing) {
        refreshAgain = true;
        return;
    }
    refreshing = true;
    do {
        refreshAgain = false;
        if (AllModeSelectionsEmpty()) {
            ClearParamRows();
            groupFoldedByName.clear();
            refParameterList.clear();
            modeSelections.clear();
            EmitEmptiedList();
        } else {
            RefreshParameters();
        }
    } while (refreshAgain);
    refreshing = false;
}

void ParamSettingWidget::SetModeValue(QString baseMode, QString modeName)
{
    if (baseMode.isEmpty() && modeName.isEmpty())
        return;
    bool found = false;
    for (ModeSelection &selection : modeSelections) {
        if (selection.baseMode == baseMode) {
            selection.modeName = modeName;
            found = true;
            break;
        }
    }
    if (found) {
        if (HoldsADC1List(seriesName) && ipName == QLatin1String("ADC1")) {
            int chosen = 0;
            for (const ModeSelection &selection : qAsConst(modeSelections)) {
                if (!selection.modeName.trimmed().isEmpty())
                    ++chosen;
            }
            sendADC1List = chosen <= 1;
        }
    } else {
        modeSelections.append({baseMode, modeName});
    }
    UpdateModeChange();
}

void ParamSettingWidget::SetModeSelections(QList<ModeSelection> selections)
{
    modeSelections = selections;
    UpdateModeChange();
}

void ParamSettingWidget::ResetPanel()
{
    if (refreshing) {
        // Called back from a refresh's own signals: the outer run sees the empty state.
        SemaphoreList.clear();
        modeSelections.clear();
        refreshAgain = true;
        return;
    }
    refreshing = true;
    SemaphoreList.clear();
    modeSelections.clear();
    ClearParamRows();
    groupFoldedByName.clear();
    refParameterList.clear();
    EmitEmptiedList();
    refreshing = false;
}

void ParamSettingWidget::RefreshParams(bool sendADCCommon)
{
    sendADCCommonList = sendADCCommon;
    UpdateModeChange();
    sendADCCommonList = true;
    expandAllAction->setText(tr("Expand All"));
    foldAllAction->setText(tr("Fold All"));
}

// ---------------------------------------------------------------- deferred processing

void ParamSettingWidget::HandleTimeout()
{
    if (paramChangePending) {
        QThread::msleep(30);
        if (MirrorsPWMInputFilter(seriesName, ipName))
            MirrorPWMInputFilter(lastParamName, lastParamValue);
        RefreshParameters();
        static const std::initializer_list<const char *> filterSeries = {
            "VN48D240", "VN48D244", "VN48C611", "VN48C615", "VN48C680", "VN48C681", "VN48C683"};
        for (const char *series : filterSeries) {
            if (seriesName == QLatin1String(series) && ipName.contains(QLatin1String("CAN"))) {
                UpdateCANFilterMasks();
                break;
            }
        }
        canSearchPending = false;
        if (ParamValueList != MakeParamValueList())
            RefreshParameters();
        switch (ChangeCheckOf(seriesName, ipName)) {
        case ChangeCheck::I2SAudioFreq: CheckI2SAudioFreq(lastParamName, lastParamValue); break;
        case ChangeCheck::SPIClkDivision: CheckSPIClkDivision(lastParamName, lastParamValue); break;
        case ChangeCheck::ADCClockPrescaler: CheckADCClockPrescaler(lastParamName, lastParamValue); break;
        case ChangeCheck::None: break;
        }
        if (ipName == QLatin1String("EXINT") && lastParamName.contains(QLatin1String("InterruptEvent_")))
            emit SendEXINTRefreshNVICList();
        if (ipName == QLatin1String("SYSTEM"))
            emit SendSYSTEMRefreshNVICList();
        paramChangePending = false;
    }
    canSearchPending = true;
}
