// The refresh of dependent parameters: the list is derived anew from the description and the
// mode choices, the values carried over, then the rules, references and checks run.
#include "ParamSettingWidget.h"

#include "ConditionExpression.h"
#include "ParamPanelTables.h"
#include "ParamRules.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QTimer>


namespace {

// The separator belongs to the prefix, so a search for "Baud = " cannot hit the entry "BaudRate =
// 9600".
QString EntryPrefix(const QString &name)
{
    return name + QLatin1String(" = ");
}

bool IsIntegerType(const QString &type)
{
    const QString t = type.toLower();
    return t == QLatin1String("integer") || t == QLatin1String("signedinteger") || t == QLatin1String("hexadecimal");
}

} // namespace

// Writes the edit into the list at once and leaves the refresh to the timer. The manual flag is
// not used here.
void ParamSettingWidget::ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType,
                                         bool updateFlag, bool)
{
    // Stays true when no parameter has the name, so an unknown name still starts a refresh.
    bool reload = true;
    CURRENTVALUETYPE previousKind = VALUE_NOT_INTEGER;
    QString previousValue;
    for (RefParameter &param : refParameterList) {
        if (param.Name == paramName) {
            // A second change of the same parameter before the first is handled keeps the first's value.
            if (!paramChangePending || lastParamName != paramName)
                lastParamPrevious = param.CurrentValue;
            // The value just before this edit, for the CAN rules. It can differ from
            // lastParamPrevious: when a parameter that asks for a reload goes from 1 to 2 to 3
            // before the tick, this is 2 at the second edit while lastParamPrevious stays 1.
            previousValue = param.CurrentValue;
            param.CurrentValue = paramValue;
            previousKind = CURRENTVALUETYPE(param.CurrentValueType);
            param.CurrentValueType = paramType;
            reload = param.Reload;
            break;
        }
    }
    // Runs after the new value is in the list, which is why the old value and its base are handed
    // over separately.
    if (ipName.contains(QLatin1String("CAN")))
        ApplyCANParamChange(paramName, paramValue, previousKind, previousValue);
    if (updateFlag && list)
        list->KeepScrollPosition();
    lastParamName = paramName;
    lastParamValue = paramValue;
    // Only ever set here, so an edit that needs no reload does not cancel the refresh an earlier
    // edit asked for.
    if (reload)
        paramChangePending = true;
    // The change's deferred work, and the CAN search a change put off, wait for the next turn of the
    // event loop.
    if (paramChangePending || !canSearchPending)
        refreshTimer->start();
}

// Appends without looking for duplicates, so the list counts: a semaphore enabled twice stays held
// until it is cancelled twice.
void ParamSettingWidget::EnableSemaphore(QString semaphore)
{
    SemaphoreList.append(semaphore);
}

void ParamSettingWidget::EnableSemaphore(QStringList semaphores)
{
    SemaphoreList += semaphores;
}

// Takes out one occurrence and does nothing when there is none, so cancelling a semaphore that was
// not enabled is harmless.
void ParamSettingWidget::CancelSemaphore(QString semaphore)
{
    SemaphoreList.removeOne(semaphore);
}

void ParamSettingWidget::CancelSemaphore(QStringList semaphores)
{
    for (const QString &semaphore : semaphores)
        SemaphoreList.removeOne(semaphore);
}

// Returns a copy, so changing it does not change the list; an unknown name gives a
// default-constructed parameter.
RefParameter ParamSettingWidget::GetRefParameterByName(QString name) const
{
    for (const RefParameter &param : refParameterList) {
        if (param.Name == name)
            return param;
    }
    return RefParameter();
}

QString ParamSettingWidget::GetParamValueByName(QString name) const
{
    for (const RefParameter &param : refParameterList) {
        if (param.Name == name)
            return param.CurrentValue;
    }
    return QString();
}

QStringList ParamSettingWidget::MakeParamValueList() const
{
    QStringList list;
    for (const RefParameter &param : refParameterList)
        list.append(EntryPrefix(param.Name) + param.CurrentValue);
    return list;
}

// Also true when there are no selections at all; the abstract mode is then not applied.
bool ParamSettingWidget::AllModeSelectionsEmpty() const
{
    for (const ModeSelection &selection : modeSelections) {
        if (!selection.modeName.isEmpty())
            return false;
    }
    return true;
}

void ParamSettingWidget::RefreshParameters()
{
    // The clocks this pass's rules read are what the page's values follow (a pass started
    // inside it adds its own).
    if (refreshDepth++ == 0) {
        Rules().ForgetClockReadings();
        clockReadingsWhole = false;
    }
    RefreshParameterList();
    // Only the end of the outermost run marks the readings whole. ClockChanged relies on this to
    // skip a refresh, and a nested run ending earlier must not let it do so.
    if (--refreshDepth == 0)
        clockReadingsWhole = true;
}

// The order matters: the modes fill the list, the rules adjust it, references are resolved, and
// only then is the status checked, so that the rows and the sent list carry the final values.
void ParamSettingWidget::RefreshParameterList()
{
    // TakeMode replaces parameters with ones parsed anew, which would lose a Dec/Hex base the user
    // switched to. The base is noted by name here and put back after the modes are applied.
    QList<QPair<QString, int>> kinds;
    for (const RefParameter &param : qAsConst(refParameterList)) {
        if (param.Visible)
            kinds.append({param.Name, param.CurrentValueType});
    }
    // The values to carry over. On a reset the list starts empty, so TakeMode finds no earlier
    // value and keeps what the description gives.
    ParamValueList = resetValues ? QStringList() : MakeParamValueList();
    if (!AllModeSelectionsEmpty())
        ApplyAbstractMode();
    for (const ModeSelection &selection : qAsConst(modeSelections)) {
        ApplyModeSelection(selection.baseMode, selection.modeName);
        // An ADC page takes only the first selection that names a mode. Empty selections before it
        // still remove their parameters; those after it are not looked at in this pass.
        if (ipName.contains(QLatin1String("ADC")) && !selection.modeName.isEmpty())
            break;
    }
    for (const auto &kind : qAsConst(kinds)) {
        for (RefParameter &param : refParameterList) {
            if (param.Name == kind.first) {
                param.CurrentValueType = kind.second;
                break;
            }
        }
    }
    UpdateParamRules();
    // Tested from the start of the name because "WWDT" contains "WDT": with contains, a WWDT page
    // would run both updates.
    if (ipName.startsWith(QLatin1String("WWDT")))
        UpdateWWDTParams();
    if (ipName.startsWith(QLatin1String("WDT")))
        UpdateWDTParams();
    if (ipName.contains(QLatin1String("SYSTEM")))
        UpdateSysTickParams();
    ResolveParameterReferences();
    CheckParameterStatus();
    // Off while a clock change refreshes a hidden page: the values are worked out now, the rows
    // follow through ApplyPendingClockChange.
    if (rowsEnabled)
        BuildParamRows();
    if (ParamPanelTables::SendsParamList(seriesName, ipName, sendADC1List, sendADCCommonList))
        emit SendIPParamList(refParameterList, ipName);
    if (ParamPanelTables::HoldsADC1List(seriesName))
        sendADC1List = true;
}

void ParamSettingWidget::ApplyAbstractMode()
{
    const RefModeInfo mode = ChipDatabaseReader::ParseAbstractRefModes(ipDescription);
    if (!mode.Abstract || mode.Parameters.isEmpty())
        return;
    TakeMode(mode);
}

// An empty mode name, or a mode without parameters, removes what the base mode brought before;
// with both names empty nothing happens.
void ParamSettingWidget::ApplyModeSelection(QString baseMode, QString modeName)
{
    if (baseMode.isEmpty() && modeName.isEmpty())
        return;
    const auto removeOwned = [this, &baseMode]() {
        for (int i = refParameterList.size() - 1; i >= 0; --i) {
            if (refParameterList.at(i).ModeTag == baseMode)
                refParameterList.removeAt(i);
        }
    };
    if (modeName.isEmpty()) {
        removeOwned();
        return;
    }
    const RefModeInfo mode = ChipDatabaseReader::ParseRefModeByBase(baseMode, modeName, ipDescription);
    if (mode.Parameters.isEmpty()) {
        removeOwned();
        return;
    }
    TakeMode(mode);
}

// Builds the mode's new parameters first and swaps them for the old ones afterwards.
// ParamValueList and the semaphores are updated after each parameter, so the condition of a later
// one already sees the values chosen before it.
void ParamSettingWidget::TakeMode(const RefModeInfo &mode)
{
    QList<RefParameter> collected;
    for (const RefModeParameter &entry : mode.Parameters) {
        const QList<RefParameter> variants =
            ChipDatabaseReader::ParseInstanceRefParameters(ipName, entry.Name, ipDescription);
        if (variants.isEmpty())
            continue;
        RefParameter p;
        // With no fitting variant the parameter is not collected, and as the mode's old entries
        // are removed below, it leaves the list.
        if (!SelectParameterVariant(variants, p))
            continue;
        p.ModeTag = mode.BaseMode;
        if (p.DisplayGroup.isEmpty())
            p.DisplayGroup = mode.DisplayGroup;
        const QString prefix = EntryPrefix(p.Name);
        int entryIndex = -1;
        for (int i = 0; i < ParamValueList.size(); ++i) {
            if (ParamValueList.at(i).startsWith(prefix)) {
                entryIndex = i;
                break;
            }
        }
        // A value prescribed by the mode wins over the user's earlier one. Otherwise a visible
        // parameter keeps its earlier value, except a list choice no longer offered: with C chosen
        // before and only A and B on offer now, the description's value stands.
        if (!entry.PossibleValues.isEmpty()) {
            p.CurrentValue = entry.PossibleValues.first();
        } else if (p.Visible && entryIndex >= 0) {
            const QString before = ParamValueList.at(entryIndex).mid(prefix.size());
            if (p.Type.toLower() != QLatin1String("list") || ContainsPossibleValue(before, p.PossibleValues))
                p.CurrentValue = before;
        }
        if (entryIndex >= 0) {
            ParamValueList[entryIndex] = prefix + p.CurrentValue;
        } else {
            ParamValueList.append(prefix + p.CurrentValue);
        }
        collected.append(p);
        // The earlier value may have come from another variant, so the semaphores of every variant
        // are cancelled before the chosen value's own is enabled.
        for (const RefParameter &variant : variants)
            CancelValueSemaphores(variant);
        EnableValueSemaphore(p);
    }
    int position = refParameterList.size();
    for (int i = 0; i < refParameterList.size();) {
        if (refParameterList.at(i).ModeTag == mode.BaseMode) {
            CancelValueSemaphores(refParameterList.at(i));
            refParameterList.removeAt(i);
            // The next entry moves into the freed index, so i is not advanced. The new parameters
            // thus go where the old ones stood, or to the end when there were none.
            position = i;
        } else {
            ++i;
        }
    }
    if (!modeOrder.isEmpty()) {
        // Before the first parameter of a mode that comes later; the abstract mode comes first.
        const int rank = modeOrder.indexOf(mode.BaseMode);
        position = refParameterList.size();
        for (int i = 0; i < refParameterList.size(); ++i) {
            // A tag missing from modeOrder has rank -1. With the order A, B, C and parameters of A
            // and C listed, B has rank 1 and goes before the first one of C, rank 2.
            if (modeOrder.indexOf(refParameterList.at(i).ModeTag) > rank) {
                position = i;
                break;
            }
        }
    }
    // Removing the old entries cancelled the semaphores of all their possible values, among them
    // perhaps one just enabled for the new value, so each is enabled again.
    for (const RefParameter &p : qAsConst(collected)) {
        refParameterList.insert(position++, p);
        EnableValueSemaphore(p);
    }
}

// A variant whose condition holds wins over one without a condition, wherever they stand in the
// description. On false, chosen is left untouched.
bool ParamSettingWidget::SelectParameterVariant(QList<RefParameter> variants, RefParameter &chosen) const
{
    for (const RefParameter &variant : variants) {
        if (!variant.Expression.isEmpty() && EvaluateCondition(variant.Expression, ParamValueList, SemaphoreList)) {
            chosen = variant;
            return true;
        }
    }
    for (const RefParameter &variant : variants) {
        if (variant.Expression.isEmpty()) {
            chosen = variant;
            return true;
        }
    }
    return false;
}

void ParamSettingWidget::CancelValueSemaphores(const RefParameter &param)
{
    for (const PossibleValue &value : param.PossibleValues) {
        if (!value.Semaphore.isEmpty())
            CancelSemaphore(value.Semaphore);
    }
}

// Unlike EnableSemaphore, adds nothing already held, so repeated calls for one parameter do not
// pile up. Only the first possible value equal to the current one counts.
void ParamSettingWidget::EnableValueSemaphore(const RefParameter &param)
{
    for (const PossibleValue &value : param.PossibleValues) {
        if (value.Value == param.CurrentValue) {
            if (!value.Semaphore.isEmpty() && !SemaphoreList.contains(value.Semaphore))
                SemaphoreList.append(value.Semaphore);
            return;
        }
    }
}

// Replaces limits that name another parameter by its current value: with Period at 999, a Max of
// "=#Period" becomes "999". It has to run before the status check, which would otherwise meet the
// reference text. An unknown name leaves the limit empty.
void ParamSettingWidget::ResolveParameterReferences()
{
    const QString reference = QStringLiteral("=#");
    for (RefParameter &param : refParameterList) {
        if (param.CurrentValue.contains(QLatin1Char('=')) || !IsIntegerType(param.Type))
            continue;
        if (param.Min.contains(reference))
            param.Min = GetParamValueByName(param.Min.mid(param.Min.indexOf(reference) + reference.size()));
        if (param.Max.contains(reference))
            param.Max = GetParamValueByName(param.Max.mid(param.Max.indexOf(reference) + reference.size()));
        if (param.CurrentValue.isEmpty()) {
            // In the base the row shows, which a hand may have switched: written in its own base,
            // the default went into the file as the default and the base was lost.
            const bool hexDefault = param.DefaultValue.startsWith(QLatin1String("0x"));
            const bool shownInBase = param.CurrentValueType == VALUE_HEXADECIMAL || param.CurrentValueType == VALUE_DECIMAL;
            // With a default of "0x10" and a row shown in decimal the bases differ, so the default
            // is converted. If they agree, or the conversion gives nothing, the default is taken
            // as written.
            const QString inKind = shownInBase && hexDefault != (param.CurrentValueType == VALUE_HEXADECIMAL)
                                       ? WholeNumberInKind(param.DefaultValue, param.Type, param.CurrentValueType)
                                       : QString();
            param.CurrentValue = inKind.isEmpty() ? param.DefaultValue : inKind;
        }
    }
}
