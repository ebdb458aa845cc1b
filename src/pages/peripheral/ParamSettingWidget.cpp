#include "ParamSettingWidget.h"

#include "OneParamWidget.h"
#include "ParamPanelTables.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>

using namespace ParamPanelTables;

ParamSettingWidget::ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                                       QWidget *parent)
    : ParamGroupList(parent), seriesName(series), ipName(instanceName), ipDescription(description)
{
    refreshTimer = new QTimer(this);
    connect(refreshTimer, &QTimer::timeout, this, &ParamSettingWidget::HandleTimeout);
    refreshTimer->start(100);
    connect(this, &ParamGroupList::ItemPressed, this, &ParamSettingWidget::RefreshAnnotation);
}

ParamSettingWidget::~ParamSettingWidget() = default;

// ---------------------------------------------------------------- rows

void ParamSettingWidget::ClearParamRows()
{
    ClearRows();
    paramStatus = PARAM_VALID;
}

void ParamSettingWidget::BuildParamRows()
{
    ClearParamRows();
    // An empty list keeps the fold states for the groups that come back.
    if (refParameterList.isEmpty())
        return;
    if (!BuildGroups(refParameterList, ParamValueList, SemaphoreList))
        paramStatus = PARAM_INVALID;
    emit SendIPParamStatus(ipName, paramStatus);
}

void ParamSettingWidget::ConnectRow(OneParamWidget *row)
{
    connect(row, &OneParamWidget::SendParamModefySignal, this, &ParamSettingWidget::ParamModefySlot);
    connect(row, &OneParamWidget::SendCancelSemaphoreSignal, this,
            QOverload<QString>::of(&ParamSettingWidget::CancelSemaphore));
    connect(row, &OneParamWidget::SendEnableSemaphoreSignal, this,
            QOverload<QString>::of(&ParamSettingWidget::EnableSemaphore));
}

void ParamSettingWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Modal here, unlike the middleware tabs' menu.
    ContextMenu()->exec(event->globalPos());
    event->accept();
}

void ParamSettingWidget::RefreshAnnotation()
{
    OneParamWidget *row = RowOf(LastItem());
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
            ClearFoldStates();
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
    ClearFoldStates();
    refParameterList.clear();
    EmitEmptiedList();
    refreshing = false;
}

void ParamSettingWidget::RefreshParams(bool sendADCCommon)
{
    sendADCCommonList = sendADCCommon;
    UpdateModeChange();
    sendADCCommonList = true;
    RetranslateFoldActions();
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
