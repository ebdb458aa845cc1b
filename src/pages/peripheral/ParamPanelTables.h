#pragma once

#include <QString>

// The per-series lists of the parameter panel, as tables: which instances mirror the PWM input
// filter, which change check runs after an edit, which panels publish their parameter list and
// which follow a clock change. Series are full names ("VN48C536E").
namespace ParamPanelTables {

// Whether the instance is one of the series' timers whose edits mirror the PWM input filter.
bool MirrorsPWMInputFilter(const QString &series, const QString &instance);

enum class ChangeCheck { None, I2SAudioFreq, SPIClkDivision, ADCClockPrescaler };
// The check an edit of the instance runs, first match of the series' row.
ChangeCheck ChangeCheckOf(const QString &series, const QString &instance);

// Whether a refresh emits the parameter list ("ADC1"/"ADC-Common" by series, "EMAC" on every
// series); the switches say whether the ADC1 and ADC-Common lists are wanted this time.
bool SendsParamList(const QString &series, const QString &instance, bool adc1Wanted, bool adcCommonWanted);
// Whether the series is one whose ADC1 list is held back while more than one mode is chosen.
bool HoldsADC1List(const QString &series);

// Whether the series' ADC2 panel refreshes twice on a related list, so that the lengths it took
// from ADC1 reach the conditions that read them.
bool RefreshesADC2Twice(const QString &series);

// Whether a clock change refreshes the instance's panel at once (`whenShown` false) or when its
// page is shown with a change pending (true). SYSTEM is in no row: its panel follows every change.
bool FollowsClockChange(const QString &series, const QString &instance, bool whenShown);

} // namespace ParamPanelTables
