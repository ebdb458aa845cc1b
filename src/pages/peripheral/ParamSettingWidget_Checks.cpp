// Value checks and status, instance operations, the system time base, clock changes, the reset
// to defaults and the values of a design file.
#include "ParamSettingWidget.h"

#include "ParamPanelTables.h"
#include "ParamRules.h"
#include "ParamValueChecks.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

void ParamSettingWidget::CheckParameterStatus()
{
    paramStatus = PARAM_VALID;
    for (const RefParameter &param : qAsConst(refParameterList)) {
        if (param.Visible && !CheckParameterValue(param)) {
            paramStatus = PARAM_INVALID;
            break;
        }
    }
    emit SendIPParamStatus(ipName, paramStatus);
}

bool ParamSettingWidget::CheckParameterValue(const RefParameter &param) const
{
    return ::CheckParameterValue(param, ParamValueList, SemaphoreList);
}

QStringList ParamSettingWidget::GetExintInterruptGroups() const
{
    QStringList groups;
    for (const RefParameter &param : refParameterList) {
        if (param.Name.contains(QLatin1String("InterruptEvent_"))
            && (param.CurrentValue == QLatin1String("EXINT_LINE_INTERRUPUT")
                || param.CurrentValue == QLatin1String("EXINT_LINE_INTERRUPT")))
            groups.append(param.Group);
    }
    return groups;
}

void ParamSettingWidget::UpdateDVPScalingLimits()
{
    static const char *const pairs[][2] = {
        {"Horizontal_Scaling_Resize_Source_Factor", "Horizontal_Scaling_Resize_Target_Factor"},
        {"Vertical_Scaling_Resize_Source_Factor", "Vertical_Scaling_Resize_Target_Factor"},
        {"Frame_Rate_Contorl_Source_Factor", "Frame_Rate_Contorl_Target_Factor"},
    };
    for (const auto &pair : pairs) {
        const RefParameter source = GetRefParameterByName(QLatin1String(pair[0]));
        if (source.CurrentValue.trimmed().isEmpty())
            continue;
        for (RefParameter &param : refParameterList) {
            if (param.Name == QLatin1String(pair[1])) {
                param.Max = source.CurrentValue;
                break;
            }
        }
    }
}

void ParamSettingWidget::EmitOPModeType()
{
    static const char *const modes[] = {"OP_STANDALONE_MODE", "OP_FOLLOWER_MODE",      "OP_PGA_MODE",
                                        "OP_PGA_INM0_MODE",   "OP_PGA_INM0_BIAS_MODE", "OP_PGA_INM0_INM1_BIAS_MODE"};
    const QString value = GetRefParameterByName(QStringLiteral("OP_Mode")).CurrentValue;
    uint code = 0;
    for (uint i = 0; i < sizeof(modes) / sizeof(modes[0]); ++i) {
        if (value == QLatin1String(modes[i]))
            code = i + 1;
    }
    emit SendOPModeType(code);
}

// ---------------------------------------------------------------- time base

namespace {

QString TimeBaseSemaphore(const QString &timer)
{
    return QLatin1String("TimeBase_") + timer + QLatin1String("_SYSTEM_FORNVIC");
}

} // namespace

QStringList ParamSettingWidget::GetAllTimeBaseSemaphores() const
{
    QStringList semaphores;
    for (const RefParameter &definition :
         ChipDatabaseReader::ParseInstanceRefParameters(ipName, QStringLiteral("Time_Base"), ipDescription)) {
        if (definition.DefaultValue.startsWith(QLatin1String("TMR")))
            semaphores.append(TimeBaseSemaphore(definition.DefaultValue));
    }
    return semaphores;
}

QStringList ParamSettingWidget::GetCurrentTimeBaseSemaphores() const
{
    const QString delayMode = GetRefParameterByName(QStringLiteral("Delay_Mode")).CurrentValue;
    const QString timeBase = GetRefParameterByName(QStringLiteral("Time_Base")).CurrentValue;
    if (delayMode == QLatin1String("Interrupt") && timeBase.startsWith(QLatin1String("TMR")))
        return {TimeBaseSemaphore(timeBase)};
    return {};
}

// ---------------------------------------------------------------- clock changes

void ParamSettingWidget::ReciveClockChangedSignal()
{
    clockRefreshPending = !pageShown;
    rowsEnabled = pageShown;
    keepSameRows = true;
    if (ipName.contains(QLatin1String("SYSTEM")))
        RefreshParams(true);
    if (ParamPanelTables::FollowsClockChange(seriesName, ipName, false))
        RefreshParams(true);
    keepSameRows = false;
    rowsEnabled = true;
}

void ParamSettingWidget::ClockChanged()
{
    if (clockReadingsWhole && refreshDepth == 0 && rules && rules->ClockReadingsHold())
        return;
    ReciveClockChangedSignal();
}

void ParamSettingWidget::ApplyPendingClockChange()
{
    if (!clockRefreshPending)
        return;
    clockRefreshPending = false;
    // The system page's SysTick limits were worked out hidden, its rows left as they were.
    keepSameRows = true;
    if (ipName.contains(QLatin1String("SYSTEM")) || ParamPanelTables::FollowsClockChange(seriesName, ipName, true))
        RefreshParams(true);
    keepSameRows = false;
}

// ---------------------------------------------------------------- defaults and saved values

namespace {
// A whole number is shown in the base its text is written in (Dec unless "0x").
void TakeKindOfValue(RefParameter &param)
{
    if (IsWholeNumberType(param.Type))
        param.CurrentValueType = param.CurrentValue.startsWith(QLatin1String("0x")) ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
}
} // namespace

void ParamSettingWidget::ResetParamsToDefault()
{
    // Shown as in a new design too: a default kept in the base a hand switched to was written
    // in that base by the code, where the design opened again wrote it as the default.
    for (RefParameter &param : refParameterList) {
        if (param.Visible) {
            param.CurrentValue = param.DefaultValue;
            TakeKindOfValue(param);
        }
    }
    ForgetCANTiming();
    resetValues = true;
    RefreshParams(true);
    resetValues = false;
}

bool ParamSettingWidget::IsAcceptableSavedValue(const RefParameter &param) const
{
    if (IsAcceptableValue(param))
        return true;
    // A value the page works out itself and shows without an editor (the SPI clock from the bus
    // clock and the division) stands beyond its limits, shown in error, where a clock change took
    // it; the opening works it out while the clock is still on its way to the design's: only its
    // form is held to, and the page works it out again.
    if (param.Type.toLower() == QLatin1String("string") && IsNumberOfItsType(param))
        return true;
    // Limits the page works out from the design (a baud rate's from the bus clock, the SysTick
    // rate's from its clock) may have moved past a value typed within them, before or beyond the
    // description's own; the page shows that value in error, as it did when the design was saved.
    // Only its form is held to, the number its editor takes.
    RefParameter described;
    if (!SelectParameterVariant(ChipDatabaseReader::ParseInstanceRefParameters(ipName, param.Name, ipDescription),
                                described)
        || (described.Min == param.Min && described.Max == param.Max))
        return false;
    return IsNumberOfItsType(param);
}

int ParamSettingWidget::ApplySavedPass(const QList<SavedParamValue> &values)
{
    int applied = 0;
    for (const SavedParamValue &value : values) {
        for (RefParameter &param : refParameterList) {
            if (param.Name != value.first)
                continue;
            ++applied;
            // Held to what the editors allow before it reaches a row, the file or the code.
            RefParameter candidate = param;
            candidate.CurrentValue = value.second;
            if (!IsAcceptableSavedValue(candidate)) {
                param.CurrentValue = param.DefaultValue;
                break;
            }
            param.CurrentValue = value.second;
            TakeKindOfValue(param);
            break;
        }
    }
    return applied;
}

void ParamSettingWidget::NoteRejectedSavedValues(const QList<SavedParamValue> &values)
{
    // Named are the values that did not fit and did not come back through a mode.
    rejectedSavedValues.clear();
    for (int i = 0; i < values.size(); ++i) {
        const SavedParamValue &value = values.at(i);
        bool replacedLater = false;   // a later value of the name is the one that counts
        for (int j = i + 1; j < values.size() && !replacedLater; ++j)
            replacedLater = values.at(j).first == value.first;
        if (replacedLater)
            continue;
        bool listed = false;
        for (const RefParameter &param : qAsConst(refParameterList)) {
            if (param.Name != value.first)
                continue;
            listed = true;
            RefParameter candidate = param;
            candidate.CurrentValue = value.second;
            if (param.CurrentValue != value.second && !IsAcceptableSavedValue(candidate)
                && !rejectedSavedValues.contains(param.Name))
                rejectedSavedValues.append(param.Name);
            break;
        }
        // A parameter the chosen modes do not bring (its condition unmet) cannot hold the value:
        // it is dropped, and named.
        if (!listed && !rejectedSavedValues.contains(value.first))
            rejectedSavedValues.append(value.first);
    }
}

void ParamSettingWidget::ForgetRejectionsTheRestoreUndid()
{
    // A value the page works out from the clock (a CAN timing's result and prescaler) may not fit
    // while the clock is still on its way to the design's and be worked out again to the file's
    // value once it is there: nothing of the file was left out, and it is not named.
    // The same number in the other base (the page's default stood in its own base meanwhile) is
    // the file's value too: it takes the base the file shows it in, which the next result keeps.
    const QList<SavedParamValue> values = std::exchange(restoredValues, {});
    bool rebased = false;
    for (int i = rejectedSavedValues.size() - 1; i >= 0; --i) {
        const QString name = rejectedSavedValues.at(i);
        auto saved = std::find_if(values.crbegin(), values.crend(),
                                  [&name](const SavedParamValue &value) { return value.first == name; });
        if (saved == values.crend())
            continue;
        for (RefParameter &param : refParameterList) {
            if (param.Name != name)
                continue;
            bool number = false, savedNumber = false;
            if (param.CurrentValue != saved->second && IsWholeNumberType(param.Type)
                && TextToUInt(&number, param.CurrentValue) == TextToUInt(&savedNumber, saved->second) && number
                && savedNumber) {
                param.CurrentValue = saved->second;
                TakeKindOfValue(param);
                rebased = true;
            }
            if (param.CurrentValue == saved->second)
                rejectedSavedValues.removeAt(i);
            break;
        }
    }
    // Worked out and shown again as after the clock's notice, now in the file's base.
    if (rebased)
        ReciveClockChangedSignal();
}

void ParamSettingWidget::ApplySavedParams(QList<SavedParamValue> values)
{
    rejectedSavedValues.clear();
    restoredValues.clear();
    double lostBitRate = 0.0;
    for (int i = values.size() - 1; i >= 0; --i) {
        if (values.at(i).first != QLatin1String(LostCANBitRateName))
            continue;
        bool ok = false;
        const double rate = values.at(i).second.toDouble(&ok);
        if (ok && rate > 0.0 && std::isfinite(rate) && lostBitRate == 0.0)
            lostBitRate = rate;
        values.removeAt(i);
    }
    if (values.isEmpty() && lostBitRate == 0.0)
        return;
    // A default only shown in the other base (Dec/Hex) is written too, and chose no timing.
    QStringList chosenNames;
    for (const SavedParamValue &value : values) {
        bool number = false, byDefault = false;
        const quint32 saved = TextToUInt(&number, value.second);
        const quint32 initial = TextToUInt(&byDefault, GetRefParameterByName(value.first).DefaultValue);
        if (!(number && byDefault && saved == initial))
            chosenNames.append(value.first);
    }
    // A lost rate is written only for a timing chosen by hand, whose values may all be defaults.
    AdoptSavedCANTiming(chosenNames, lostBitRate > 0.0);
    for (int pass = 0;;) {
        const int applied = ApplySavedPass(values);
        RefreshParameters();
        for (RefParameter &param : refParameterList) {
            if (!IsAcceptableSavedValue(param))
                param.CurrentValue = param.DefaultValue;
        }
        canSearchPending = false;
        if (applied == values.size())
            break;
        canSearchPending = true;
        // A value whose parameter never comes (its condition unmet) ends the passes; the rest
        // is then taken as when every value found its parameter.
        if (++pass == 10)
            break;
    }
    ApplySavedPass(values);
    RefreshParameters();
    // The rate the timing was chosen for, which the clock did not give when the design was saved:
    // the timing is in error again until the clock or the user brings it back.
    if (lostBitRate > 0.0 && TakeLostCANBitRate(lostBitRate))
        RefreshParameters();
    NoteRejectedSavedValues(values);
    if (restoring && !rejectedSavedValues.isEmpty())
        restoredValues = values;
    if (!canSearchPending)
        refreshTimer->start();
}
