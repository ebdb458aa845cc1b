// The hooks where the per-family parameter rules run. This version has none of those rules, so
// a refresh leaves the list as the description and the mode choices give it.
#include "ParamSettingWidget.h"

void ParamSettingWidget::UpdateParamRules() {}
void ParamSettingWidget::ApplyRelatedADCParams(QList<RefParameter>, QString, bool) {}
void ParamSettingWidget::MirrorPWMInputFilter(QString, QString) {}
void ParamSettingWidget::UpdateWWDTParams() {}
void ParamSettingWidget::UpdateWDTParams() {}
void ParamSettingWidget::UpdateSysTickParams() {}
void ParamSettingWidget::UpdateCANFilterMasks() {}
void ParamSettingWidget::ApplyCANParamChange(QString, QString, CURRENTVALUETYPE) {}
void ParamSettingWidget::CheckI2SAudioFreq(QString, QString) {}
void ParamSettingWidget::CheckSPIClkDivision(QString, QString) {}
void ParamSettingWidget::CheckADCClockPrescaler(QString, QString) {}
