// The hooks where the per-family parameter rules run: the rules work on this panel's parameter
// list with its clock facade (ParamRules); what they compute reaches the diagrams through the
// panel's signals.
#include "ParamSettingWidget.h"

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
        connect(rules, &ParamRules::SendSPIParamValue, this, &ParamSettingWidget::SendSPIParamValue);
        connect(rules, &ParamRules::SendI2CParamValue, this, &ParamSettingWidget::SendI2CParamValue);
        connect(rules, &ParamRules::SendTMRParamValue, this, &ParamSettingWidget::SendTMRParamValue);
        connect(rules, &ParamRules::SendOPModeType, this, &ParamSettingWidget::SendOPModeType);
    }
    return *rules;
}

void ParamSettingWidget::UpdateParamRules()
{
    Rules().canSearchPending = canSearchPending;
    Rules().UpdateParamRules();
}

void ParamSettingWidget::UpdateCANFilterMasks()
{
    Rules().UpdateCANFilterMasks(lastParamName, lastParamValue);
}

void ParamSettingWidget::ApplyCANParamChange(QString paramName, QString paramValue, CURRENTVALUETYPE previousKind)
{
    Rules().canSearchPending = canSearchPending;
    Rules().ApplyCANParamChange(paramName, paramValue, previousKind,
                                GetRefParameterByName(paramName).CurrentValueType);
    canSearchPending = Rules().canSearchPending;
}

void ParamSettingWidget::CheckI2SAudioFreq(QString paramName, QString paramValue)
{
    Rules().CheckI2SAudioFreq(paramName, paramValue);
}

void ParamSettingWidget::CheckSPIClkDivision(QString paramName, QString paramValue)
{
    Rules().CheckSPIClkDivision(paramName, paramValue);
}

void ParamSettingWidget::CheckADCClockPrescaler(QString paramName, QString paramValue)
{
    Rules().CheckADCClockPrescaler(paramName, paramValue);
}

void ParamSettingWidget::ApplyRelatedADCParams(QList<RefParameter>, QString, bool) {}
void ParamSettingWidget::MirrorPWMInputFilter(QString, QString) {}
void ParamSettingWidget::UpdateWWDTParams() {}
void ParamSettingWidget::UpdateWDTParams() {}
void ParamSettingWidget::UpdateSysTickParams() {}
