#include "ParamSettingWidget.h"

#include "OneParamWidget.h"
#include "ParamPanelTables.h"
#include "widgets/FocusChain.h"

#include <QMutexLocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace ParamPanelTables;

namespace {

// The panel's list: its rows report to the panel, and a press waits while a change is pending.
class PanelList : public ParamGroupList
{
public:
    explicit PanelList(ParamSettingWidget *owner) : ParamGroupList(owner), panel(owner) {}

protected:
    void ConnectRow(OneParamWidget *row) override
    {
        connect(row, &OneParamWidget::SendParamModefySignal, panel, &ParamSettingWidget::ParamModefySlot);
        connect(row, &OneParamWidget::SendCancelSemaphoreSignal, panel,
                QOverload<QString>::of(&ParamSettingWidget::CancelSemaphore));
        connect(row, &OneParamWidget::SendEnableSemaphoreSignal, panel,
                QOverload<QString>::of(&ParamSettingWidget::EnableSemaphore));
    }
    // A press while a change waits is ignored: the rows are about to be rebuilt.
    bool AcceptsPress() const override { return !panel->IsChangePending(); }

private:
    ParamSettingWidget *panel;
};

} // namespace

ParamSettingWidget::ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                                       QWidget *parent)
    : QWidget(parent), seriesName(series), ipName(instanceName), ipDescription(description)
{
    // The deferred work of a change runs once the change's own event is done, not by polling.
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(0);
    connect(refreshTimer, &QTimer::timeout, this, &ParamSettingWidget::HandleTimeout);
}

ParamSettingWidget::~ParamSettingWidget()
{
    // The rows report to the panel: they go while it is whole.
    delete list;
}

// ---------------------------------------------------------------- rows

void ParamSettingWidget::setVisible(bool visible)
{
    // Made while the panel is still hidden, the list shows with it.
    if (visible && !list)
        BuildList();
    QWidget::setVisible(visible);
}

ParamGroupList *ParamSettingWidget::List() const
{
    if (!list)
        const_cast<ParamSettingWidget *>(this)->BuildList();
    return list;
}

void ParamSettingWidget::BuildList()
{
    list = new PanelList(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    // Where the list stood in the Tab order when the panel was the list.
    FocusChain::PlaceWith(list, this);
    connect(list, &ParamGroupList::ItemPressed, this, &ParamSettingWidget::RefreshAnnotation);
    // The last refresh has taken what these rows report.
    if (!refParameterList.isEmpty())
        list->BuildGroups(refParameterList, ParamValueList, SemaphoreList);
    if (isVisible())
        list->show();
}

void ParamSettingWidget::ClearParamRows()
{
    if (list)
        list->ClearRows();
    paramStatus = PARAM_VALID;
}

void ParamSettingWidget::BuildParamRows()
{
    // Rows set aside when the modes went come back where the entries are theirs; a clock change's
    // refresh renews the rows that changed, in place (a rebuild of a shown page repainted every
    // row and dropped its editors' focus). Any other refresh keeps the rows a build would make
    // the same: a mode turned on beside another restyled every row of the list.
    bool valid = true;
    if (list && !refParameterList.isEmpty()
        && ((list->HasRowsAside() && list->RestoreRowsAside(refParameterList, ParamValueList, SemaphoreList, &valid))
            || (keepSameRows && list->RenewChangedRows(refParameterList, ParamValueList, SemaphoreList, &valid)))) {
        paramStatus = valid ? PARAM_VALID : PARAM_INVALID;
        emit SendIPParamStatus(ipName, paramStatus);
        return;
    }
    // An empty list keeps the fold states for the groups that come back.
    if (refParameterList.isEmpty()) {
        ClearParamRows();
        return;
    }
    paramStatus = PARAM_VALID;
    valid = list ? list->RenewRows(refParameterList, ParamValueList, SemaphoreList) : ReviewRows();
    if (!valid)
        paramStatus = PARAM_INVALID;
    emit SendIPParamStatus(ipName, paramStatus);
}

bool ParamSettingWidget::ReviewRows()
{
    // What the list's rows would do while built: a list row reports the value it puts in place
    // of one it cannot show, and the rows' values decide the status. An entry is read when the
    // walk reaches it, as its row would read it: a report may change a later entry.
    bool valid = true;
    const QStringList groups = ParamGroupList::RowGroups(refParameterList);
    for (const QString &group : groups) {
        for (int i = 0; i < refParameterList.size(); ++i) {
            const RefParameter param = refParameterList.at(i);
            if (!param.Visible || param.DisplayGroup != group)
                continue;
            const OneParamWidget::RowOutcome outcome = OneParamWidget::OutcomeOf(param, ParamValueList, SemaphoreList);
            if (outcome.replaces)
                ParamModefySlot(param.Name, outcome.value, CURRENTVALUETYPE(param.CurrentValueType), false, false);
            if (!outcome.valid)
                valid = false;
        }
    }
    return valid;
}

void ParamSettingWidget::RefreshAnnotation()
{
    OneParamWidget *row = list ? list->RowOf(list->LastItem()) : nullptr;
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
    QMutexLocker held(&refreshMutex);
    if (AllModeSelectionsEmpty()) {
        // Kept for the modes coming back as they were.
        if (list) {
            list->SetRowsAside();
            list->ClearFoldStates();
        }
        paramStatus = PARAM_VALID;
        refParameterList.clear();
        modeSelections.clear();
        // The list comes back with its defaults: a timing chosen by hand goes with it.
        ForgetCANTiming();
        EmitEmptiedList();
    } else {
        RefreshParameters();
    }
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
    QMutexLocker held(&refreshMutex);
    SemaphoreList.clear();
    modeSelections.clear();
    ClearParamRows();
    if (list)
        list->ClearFoldStates();
    refParameterList.clear();
    ForgetCANTiming();
    EmitEmptiedList();
}

void ParamSettingWidget::RefreshParams(bool sendADCCommon)
{
    sendADCCommonList = sendADCCommon;
    UpdateModeChange();
    sendADCCommonList = true;
    if (list)
        list->RetranslateFoldActions();
}

// ---------------------------------------------------------------- deferred processing

void ParamSettingWidget::HandleTimeout()
{
    if (paramChangePending) {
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
        bool refused = false;
        switch (ChangeCheckOf(seriesName, ipName)) {
        case ChangeCheck::I2SAudioFreq:
            refused = CheckI2SAudioFreq(lastParamName, lastParamValue, lastParamPrevious);
            break;
        case ChangeCheck::SPIClkDivision:
            refused = CheckSPIClkDivision(lastParamName, lastParamValue, lastParamPrevious);
            break;
        case ChangeCheck::ADCClockPrescaler:
            refused = CheckADCClockPrescaler(lastParamName, lastParamValue, lastParamPrevious);
            break;
        case ChangeCheck::None: break;
        }
        // A refused choice is back in the list: the clocks and the rows follow it.
        if (refused)
            RefreshParameters();
        if (ipName == QLatin1String("EXINT") && lastParamName.contains(QLatin1String("InterruptEvent_")))
            emit SendEXINTRefreshNVICList();
        if (ipName == QLatin1String("SYSTEM"))
            emit SendSYSTEMRefreshNVICList();
        paramChangePending = false;
    }
    canSearchPending = true;
}
