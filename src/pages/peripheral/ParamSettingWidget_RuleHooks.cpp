// The hooks where the per-family parameter rules run: the rules work on this panel's parameter
// list with its clock facade (ParamRules); what they compute reaches the diagrams through the
// panel's signals.
#include "ParamSettingWidget.h"

#include "ParamPanelTables.h"
#include "ParamRules.h"

namespace {

// The rules, with the two that the panel carries itself.
class PanelRules : public ParamRules
{
public:
    PanelRules(ParamSettingWidget *panel, QString series, QString instance, QList<RefParameter> &parameters,
               VN48PLLConfig *const *clockFacade)
        : ParamRules(series, instance, parameters, clockFacade, panel), panel(panel)
    {
    }
    void UpdateDVPScalingLimits() override { panel->UpdateDVPScalingLimits(); }
    void EmitOPModeType() override { panel->EmitOPModeType(); }

private:
    ParamSettingWidget *panel;
};

} // namespace

ParamRules &ParamSettingWidget::Rules()
{
    if (!rules) {
        rules = new PanelRules(this, seriesName, ipName, refParameterList, &clockConfig);
        connect(rules, &ParamRules::SendCanParamValue, this, &ParamSettingWidget::SendCanParamValue);
        connect(rules, &ParamRules::SendCanBitRate, this, &ParamSettingWidget::SendCanBitRate);
        connect(rules, &ParamRules::SendSPIParamValue, this, &ParamSettingWidget::SendSPIParamValue);
        connect(rules, &ParamRules::SendI2CParamValue, this, &ParamSettingWidget::SendI2CParamValue);
        connect(rules, &ParamRules::SendTMRParamValue, this, &ParamSettingWidget::SendTMRParamValue);
        connect(rules, &ParamRules::SendOPModeType, this, &ParamSettingWidget::SendOPModeType);
        connect(rules, &ParamRules::SendWDTParamValue, this, &ParamSettingWidget::SendWDTParamValue);
        connect(rules, &ParamRules::SendWWDTParamValue, this, &ParamSettingWidget::SendWWDTParamValue);
    }
    return *rules;
}

void ParamSettingWidget::SetRestoring(bool on)
{
    // The clock's later notices may come after the restore; its values all stand by its end.
    if (restoring && !on && rules)
        rules->SettleCANBitRate();
    // What the restore's passes worked out from the clocks, they worked out as a restore does:
    // the next notice rechecks the page whatever moved.
    if (restoring != on)
        clockReadingsWhole = false;
    restoring = on;
}

void ParamSettingWidget::UpdateParamRules()
{
    Rules().canSearchPending = canSearchPending;
    Rules().canClockSettling = restoring;
    Rules().UpdateParamRules();
}

void ParamSettingWidget::UpdateCANFilterMasks()
{
    Rules().UpdateCANFilterMasks(lastParamName, lastParamValue);
}

void ParamSettingWidget::ApplyCANParamChange(QString paramName, QString paramValue, CURRENTVALUETYPE previousKind,
                                             const QString &previousValue)
{
    Rules().canSearchPending = canSearchPending;
    Rules().ApplyCANParamChange(paramName, paramValue, previousKind,
                                GetRefParameterByName(paramName).CurrentValueType, previousValue);
    canSearchPending = Rules().canSearchPending;
}

void ParamSettingWidget::AdoptSavedCANTiming(const QStringList &savedNames, bool rateLost)
{
    Rules().AdoptSavedCANTiming(savedNames, rateLost);
}

void ParamSettingWidget::ForgetCANTiming()
{
    // Rules not made yet have chosen nothing (and a panel that never needs them never makes them).
    if (rules)
        rules->ChooseCANTiming(false);
}

const char ParamSettingWidget::LostCANBitRateName[] = "Lost_BaudRate";

double ParamSettingWidget::LostCANBitRate()
{
    if (!ipName.contains(QLatin1String("CAN")))
        return 0.0;
    const ParamRules &rules = Rules();
    return rules.canTimingChosen && rules.canBitRateLost ? rules.canKeptBitRate : 0.0;
}

bool ParamSettingWidget::TakeLostCANBitRate(double rate)
{
    if (!ipName.contains(QLatin1String("CAN")) || !Rules().canTimingChosen)
        return false;
    Rules().canKeptBitRate = rate;
    Rules().canBitRateLost = true;
    return true;
}

bool ParamSettingWidget::CheckI2SAudioFreq(QString paramName, QString paramValue, QString previousValue)
{
    return Rules().CheckI2SAudioFreq(paramName, paramValue, previousValue) && TakeRefusal(paramName, paramValue);
}

bool ParamSettingWidget::CheckSPIClkDivision(QString paramName, QString paramValue, QString previousValue)
{
    return Rules().CheckSPIClkDivision(paramName, paramValue, previousValue) && TakeRefusal(paramName, paramValue);
}

bool ParamSettingWidget::CheckADCClockPrescaler(QString paramName, QString paramValue, QString previousValue)
{
    return Rules().CheckADCClockPrescaler(paramName, paramValue, previousValue) && TakeRefusal(paramName, paramValue);
}

bool ParamSettingWidget::TakeRefusal(const QString &paramName, const QString &refusedValue)
{
    // The refused entry's semaphore gives way to the restored one's, as a choice in the row would.
    const RefParameter param = GetRefParameterByName(paramName);
    for (const PossibleValue &entry : param.PossibleValues) {
        if (entry.Semaphore.isEmpty())
            continue;
        if (entry.Value == refusedValue)
            CancelSemaphore(entry.Semaphore);
        else if (entry.Value == param.CurrentValue && !SemaphoreList.contains(entry.Semaphore))
            EnableSemaphore(entry.Semaphore);
    }
    lastParamValue = param.CurrentValue;
    return true;
}

void ParamSettingWidget::ApplyRelatedADCParams(QList<RefParameter> parameters, QString sourceName, bool rebuildRows)
{
    QList<RefParameter> *slot = nullptr;
    if (sourceName == QLatin1String("ADC1"))
        slot = &Rules().adc1ParamList;
    else if (sourceName == QLatin1String("ADC-Common"))
        slot = &Rules().adcCommonParamList;
    if (slot) {
        if (parameters.isEmpty() && slot->isEmpty())
            return;
        // The semaphores the related instance's last list brought in give way to the new list's.
        for (const RefParameter &param : qAsConst(*slot))
            for (const PossibleValue &entry : param.PossibleValues)
                if (!entry.Semaphore.isEmpty())
                    CancelSemaphore(entry.Semaphore);
        *slot = parameters;
        for (const RefParameter &param : qAsConst(*slot)) {
            for (const PossibleValue &entry : param.PossibleValues) {
                if (entry.Value == param.CurrentValue) {
                    if (!entry.Semaphore.isEmpty())
                        SemaphoreList.append(entry.Semaphore);
                    break;
                }
            }
        }
    }
    rowsEnabled = rebuildRows || pageShown;
    RefreshParameters();
    // The second pass lets the lengths ADC2 took from ADC1 reach the conditions that read them.
    if (ParamPanelTables::RefreshesADC2Twice(seriesName) && ipName == QLatin1String("ADC2"))
        RefreshParameters();
    rowsEnabled = true;
}

void ParamSettingWidget::MirrorPWMInputFilter(QString paramName, QString paramValue)
{
    Rules().MirrorPWMInputFilter(paramName, paramValue);
}

void ParamSettingWidget::UpdateWWDTParams()
{
    Rules().UpdateWWDTParams();
}

void ParamSettingWidget::UpdateWDTParams()
{
    Rules().UpdateWDTParams();
}

void ParamSettingWidget::UpdateSysTickParams()
{
    Rules().UpdateSysTickParams();
}
