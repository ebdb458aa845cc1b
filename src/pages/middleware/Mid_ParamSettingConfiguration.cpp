/*
 * Holds one middleware page's parameter values and mode selections, and takes in changes from the
 * user, a saved design, other pages and the clock. Most setters store their input and call
 * UpdateModeChange, which derives m_refParamList again from the mode selections. A single edited
 * value takes a slower path: ParamModefySlot stores it and starts the check timer, and
 * HandleTimeout then runs the pass. m_checking is the shared guard, and while it is set
 * UpdateModeChange returns without deriving anything. Semaphores and the "Name = value" snapshot
 * are the state that conditions are evaluated against, so both must be in place before a pass.
 */
#include "Mid_ParamSettingConfiguration.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/ParamValueChecks.h"

#include <QSet>
#include <QTimer>

namespace {
const QLatin1String ChecksumParameter("Hardware_Checksum");
const QLatin1String ChecksumSemaphore("EMAC_Hardware_Checksum_Enable");

// The "Name = value" form is shared: conditions are evaluated against a list of these texts, and
// HandleTimeout compares two such lists to see whether a pass changed anything.
QString ValueText(const RefParameter &parameter)
{
    return parameter.Name + QLatin1String(" = ") + parameter.CurrentValue;
}

// The language is read at the moment of the call and the result is stored as plain text, so a
// language switch needs RetranslateParams to pick again.
QString Pick(const QString &english, const QString &chinese)
{
    return UiIsChinese() ? chinese : english;
}

// The panel's test, and no comment marks in a text that lands inside a C comment or string.
bool IsAcceptableSavedValue(const RefParameter &parameter)
{
    if (!IsAcceptableValue(parameter))
        return false;
    const QString &value = parameter.CurrentValue;
    return !(value.contains(QLatin1String("/*")) || value.contains(QLatin1String("*/"))
             || value.contains(QLatin1String("//")));
}
} // namespace

Mid_ParamSettingConfiguration::Mid_ParamSettingConfiguration(QString serialName, QString mcuName, QString midName,
                                                             XmlElementNode description)
    : m_serialName(serialName), m_midName(midName), m_midDescription(description)
{
    // The check pass runs a tenth of a second after a change, not on a timer that ticks for ever.
    m_checkTimer = new QTimer(this);
    m_checkTimer->setObjectName(QStringLiteral("ParamCheckTimer"));
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(100);
    connect(m_checkTimer, &QTimer::timeout, this, &Mid_ParamSettingConfiguration::HandleTimeout);
    // The device lists are kept after the start page's read, so this parses no catalogue again.
    if (m_midName == QLatin1String("FREERTOS"))
        m_mcuSramSize = GetMcuSramSize(serialName, mcuName);
}

// Drops the last two characters as the unit and reads the rest as kilobytes: "64KB" gives 64 *
// 1024 = 65536. Text that is too short or not a number gives 0, which BoundHeapByRam takes as an
// unknown size and sets no bound.
int Mid_ParamSettingConfiguration::SramTextToBytes(const QString &sram)
{
    bool ok = false;
    const int kilobytes = sram.left(qMax(0, sram.size() - 2)).toInt(&ok, 10);
    return ok ? kilobytes * 1024 : 0;
}

// Gives 0 when no device of the series has that name; if several do, the last one counts.
int Mid_ParamSettingConfiguration::GetMcuSramSize(QString serialName, QString mcuName)
{
    int size = 0;
    for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(serialName))
        if (mcu.Name == mcuName)
            size = SramTextToBytes(mcu.SRAM);
    return size;
}

// The pointer goes into m_refParamList itself, so it must not be kept across anything that
// rebuilds or clears that list, such as CheckAllParams. Callers have to handle null, because a
// parameter is present only while the current modes bring it.
RefParameter *Mid_ParamSettingConfiguration::FindParam(const QString &name)
{
    for (RefParameter &parameter : m_refParamList)
        if (parameter.Name == name)
            return &parameter;
    return nullptr;
}

RefParameter Mid_ParamSettingConfiguration::GetParamByName(const QString &name) const
{
    for (const RefParameter &parameter : m_refParamList)
        if (parameter.Name == name)
            return parameter;
    return RefParameter();
}

void Mid_ParamSettingConfiguration::SetParamValue(const QString &name, const QString &value)
{
    if (RefParameter *parameter = FindParam(name))
        parameter->CurrentValue = value;
}

QString Mid_ParamSettingConfiguration::FindParamTabName(const QString &text) const
{
    for (const RefParameter &parameter : m_refParamList)
        if (parameter.Visible && (parameter.DisplayComment == text || parameter.Name == text))
            return parameter.TabName;
    return QString();
}

QStringList Mid_ParamSettingConfiguration::GetParamAssignments() const
{
    QStringList texts;
    for (const RefParameter &parameter : m_refParamList)
        texts << ValueText(parameter);
    return texts;
}

QStringList Mid_ParamSettingConfiguration::GetVisibleParamAssignments() const
{
    QStringList texts;
    for (const RefParameter &parameter : m_refParamList)
        if (parameter.Visible)
            texts << ValueText(parameter);
    return texts;
}

QStringList Mid_ParamSettingConfiguration::GetVisibleModifiedFlags() const
{
    QStringList texts;
    for (const RefParameter &parameter : m_refParamList)
        if (parameter.Visible)
            texts << parameter.Name + (parameter.ManualModify ? QLatin1String(" = TRUE") : QLatin1String(" = FALSE"));
    return texts;
}

// CheckAllParams takes this list before it derives the parameters and writes the kinds back
// afterwards, so a value shown in hexadecimal stays so across a pass.
QList<QPair<QString, int>> Mid_ParamSettingConfiguration::GetVisibleParamKinds() const
{
    QList<QPair<QString, int>> kinds;
    for (const RefParameter &parameter : m_refParamList)
        if (parameter.Visible)
            kinds.append({parameter.Name, parameter.CurrentValueType});
    return kinds;
}

void Mid_ParamSettingConfiguration::SetModeValue(QString mode, QString value)
{
    if (mode.isEmpty() && value.isEmpty())
        return;
    bool found = false;
    for (DesignNameValue &selection : m_modeValueList) {
        if (selection.first == mode) {
            selection.second = value;
            found = true;
            break;
        }
    }
    if (!found)
        m_modeValueList.append({mode, value});
    // Runs even when the value was already the same, so a repeated selection still costs a full
    // pass.
    UpdateModeChange();
}

// Replaces all selections and derives once, where a call of SetModeValue for each would derive
// after every entry.
void Mid_ParamSettingConfiguration::SetModeValues(QList<DesignNameValue> values)
{
    m_modeValueList = values;
    UpdateModeChange();
}

// A mode kept with an empty value counts as not selected, and an empty list gives true.
// UpdateModeChange relies on this to choose between deriving the parameters and emptying them.
bool Mid_ParamSettingConfiguration::IsNoModeSelected() const
{
    for (const DesignNameValue &selection : m_modeValueList)
        if (!selection.second.isEmpty())
            return false;
    return true;
}

// Each tab gets one signal, and the first invalid visible parameter settles its status. A tab with
// no visible parameter is reported as valid.
void Mid_ParamSettingConfiguration::EmitTabParamStatus()
{
    for (const ParameterTabName &tab : qAsConst(m_tabNameList)) {
        IPPARAMSTATUS status = PARAM_VALID;
        for (const RefParameter &parameter : qAsConst(m_refParamList)) {
            if (parameter.TabName != tab.TabName || !parameter.Visible)
                continue;
            if (!IsParamValid(parameter)) {
                status = PARAM_INVALID;
                break;
            }
        }
        emit SendIPParamStatus(m_midName, tab, status);
    }
}

// The full parameter list and the tab names stay, so a mode set later can derive parameters again.
void Mid_ParamSettingConfiguration::ClearConfig()
{
    m_semaphoreList.clear();
    m_modeValueList.clear();
    m_refParamList.clear();
}

// The second pass is for what the first one moves: a default given by a formula may change once
// its operands are back at their defaults, and a parameter may become visible only then. Hidden
// parameters keep their values.
void Mid_ParamSettingConfiguration::ResetToDefaults()
{
    for (int pass = 0; pass < 2; ++pass) {
        for (RefParameter &parameter : m_refParamList) {
            if (!parameter.Visible)
                continue;
            parameter.CurrentValue = parameter.DefaultValue;
            parameter.ManualModify = false;
        }
        UpdateModeChange();
    }
}

// The spelling decides the kind for whole numbers: "0x20" is kept as hexadecimal, "32" as decimal.
// Bounds worked out by formulas are later formatted in that same kind.
void Mid_ParamSettingConfiguration::AssignSavedValue(RefParameter &parameter, const QString &value)
{
    parameter.CurrentValue = value;
    if (IsWholeNumberType(parameter.Type))
        parameter.CurrentValueType = value.startsWith(QLatin1String("0x")) ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
}

QStringList Mid_ParamSettingConfiguration::LoadParamValues(QList<DesignNameValue> saved)
{
    QStringList refused;
    if (saved.isEmpty())
        return refused;
    // A saved value reaches the generated code: one its parameter's type would not accept
    // gives way to the default and is named to the user.
    QSet<QString> refusedSet;
    // Named are the values the last pass refused: one whose bounds follow another value (the
    // kernel's stack bound by the heap) fits once that value is in, a pass later.
    const auto assignAll = [this, &saved, &refused, &refusedSet]() {
        refused.clear();
        refusedSet.clear();
        int found = 0;
        for (const DesignNameValue &pair : qAsConst(saved)) {
            RefParameter *parameter = FindParam(pair.first);
            if (!parameter)
                continue;
            // Counts the saved pairs whose parameter exists now, refused ones included, so the
            // caller can tell when the whole file has found its place.
            ++found;
            AssignSavedValue(*parameter, pair.second);
            if (!IsAcceptableSavedValue(*parameter)) {
                parameter->CurrentValue = parameter->DefaultValue;
                if (!refusedSet.contains(pair.first)) {
                    refusedSet.insert(pair.first);
                    refused << pair.first;
                }
            } else if (parameter->CurrentValue != parameter->DefaultValue) {
                // The user chose it: the next derivation would otherwise put an untouched
                // list back to its default.
                parameter->ManualModify = true;
            }
        }
        return found;
    };
    // CheckAllParams is called directly below; the flag holds off UpdateModeChange and makes
    // HandleTimeout put its own pass off until loading is done.
    m_checking = true;
    // A parameter may appear only after another saved value has been applied and checked, so the
    // pairs are assigned again in each round. Names that never appear would keep the loop going,
    // hence the limit of ten; they are skipped and not reported as refused.
    for (int pass = 0; pass < 10; ++pass) {
        const int found = assignAll();
        CheckAllParams();
        for (RefParameter &parameter : m_refParamList)
            if (!CheckParamValue(parameter))
                parameter.CurrentValue = parameter.DefaultValue;
        if (found == saved.size()) {
            // The check just made may have changed bounds and defaults, so the values go in once
            // more against the settled ones.
            assignAll();
            CheckAllParams();
            break;
        }
    }
    // A value its formula gives anyway (an option that follows another, both in the file) goes on
    // following, as in the window that saved it: taken as chosen, it stood when the other moved.
    QSet<QString> savedNames;
    for (const DesignNameValue &pair : qAsConst(saved))
        savedNames.insert(pair.first);
    // ResolveFormulas has replaced DefaultValue with its result by now, so the formula is looked
    // for in SecondDefaultValue. Example: a saved 1 is marked as chosen while the default is still
    // 0; once the formula also gives 1, the mark is taken off.
    for (RefParameter &parameter : m_refParamList)
        if (parameter.ManualModify && savedNames.contains(parameter.Name)
            && parameter.SecondDefaultValue.startsWith(QLatin1Char('='))
            && parameter.CurrentValue == parameter.DefaultValue)
            parameter.ManualModify = false;
    m_checking = false;
    return refused;
}

void Mid_ParamSettingConfiguration::SetTaskNameMinLength(int length)
{
    m_taskNameMinLength = length;
    UpdateModeChange();
}

void Mid_ParamSettingConfiguration::SetOtherMidParamList(QList<RefParameter> list)
{
    m_otherMidParamList = list;
    UpdateModeChange();
}

void Mid_ParamSettingConfiguration::SetOtherIPParamList(QList<RefParameter> list)
{
    m_otherIPParamList = list;
    for (const RefParameter &parameter : qAsConst(list)) {
        if (parameter.Name != ChecksumParameter)
            continue;
        // Cancelling first keeps a repeated TRUE from adding a second entry, which a single cancel
        // would not remove.
        CancelSemaphore(QString(ChecksumSemaphore));
        if (parameter.CurrentValue == QLatin1String("TRUE"))
            m_semaphoreList.append(ChecksumSemaphore);
        break;
    }
    // Conditions read the value snapshot taken at the start of a pass, so values changed by the
    // first pass reach them only in the second.
    UpdateModeChange();
    UpdateModeChange();
}

void Mid_ParamSettingConfiguration::RetranslateParams()
{
    for (ParameterTabName &tab : m_tabNameList)
        tab.DisplayName = Pick(tab.TabName, tab.TabNameCH);
    // The texts are renewed in the full list, not in m_refParamList, which is left to the
    // derivation at the end.
    for (RefParameter &parameter : m_allParamList) {
        parameter.DisplayComment = Pick(parameter.Comment, parameter.CommentCH);
        parameter.DisplayGroup = Pick(parameter.Group, parameter.GroupCH);
        parameter.DisplayTabName = Pick(parameter.TabName, parameter.TabNameCH);
        parameter.DisplayDiagnostic = Pick(parameter.Diagnostic, parameter.DiagnosticCH);
        parameter.DisplayNote = Pick(parameter.Note, parameter.NoteCH);
        for (PossibleValue &value : parameter.PossibleValues) {
            value.DisplayComment = Pick(value.Comment, value.CommentCH);
            value.DisplayDiagnostic = Pick(value.Diagnostic, value.DiagnosticCH);
        }
    }
    UpdateModeChange();
}

// Adds without looking for an existing entry, so a semaphore enabled twice needs two cancels. No
// pass is started here; conditions see the change at the next one.
void Mid_ParamSettingConfiguration::EnableSemaphore(QString semaphore)
{
    m_semaphoreList.append(semaphore);
}

void Mid_ParamSettingConfiguration::EnableSemaphore(QStringList semaphores)
{
    m_semaphoreList += semaphores;
}

void Mid_ParamSettingConfiguration::CancelSemaphore(QString semaphore)
{
    m_semaphoreList.removeOne(semaphore);
}

void Mid_ParamSettingConfiguration::CancelSemaphore(QStringList semaphores)
{
    for (const QString &semaphore : qAsConst(semaphores))
        m_semaphoreList.removeOne(semaphore);
}

// Unlike EnableSemaphore, this adds a semaphore only if it is absent. Only the first possible
// value equal to the current one is considered.
void Mid_ParamSettingConfiguration::EnableValueSemaphore(const RefParameter &parameter)
{
    for (const PossibleValue &value : parameter.PossibleValues) {
        if (value.Value != parameter.CurrentValue)
            continue;
        if (!value.Semaphore.isEmpty() && !m_semaphoreList.contains(value.Semaphore))
            m_semaphoreList.append(value.Semaphore);
        return;
    }
}

// Goes through all possible values, not just the current one, so it works without knowing which
// value enabled a semaphore.
void Mid_ParamSettingConfiguration::CancelParamSemaphores(const RefParameter &parameter)
{
    for (const PossibleValue &value : parameter.PossibleValues)
        if (!value.Semaphore.isEmpty())
            CancelSemaphore(value.Semaphore);
}

void Mid_ParamSettingConfiguration::ParamModefySlot(QString paramName, QString paramValue,
                                                    CURRENTVALUETYPE paramType, bool, bool manualModifyFlag)
{
    bool reload = true;
    if (RefParameter *parameter = FindParam(paramName)) {
        parameter->CurrentValue = paramValue;
        parameter->CurrentValueType = paramType;
        // The mark is only ever set here, never cleared. It matters to later passes:
        // BoundHeapByRam, for one, lowers a heap size only while it is unmarked.
        if (manualModifyFlag)
            parameter->ManualModify = true;
        reload = parameter->Reload;
    }
    // The name is handed to the USB FIFO rules, so they know which parameter changed last.
    m_lastParamName = paramName;
    m_lastParamValue = paramValue;
    // A running timer is not restarted, so a steady stream of edits is still checked 100 ms after
    // the first. A parameter with Reload off is stored without a pass, while an unknown name still
    // asks for one.
    if (reload) {
        m_checkPending = true;
        if (!m_checkTimer->isActive())
            m_checkTimer->start();
    }
}

// A source set by SetSclkSource wins over the PLL configuration; with neither, the clock reads as
// 0.
double Mid_ParamSettingConfiguration::SystemClockMHz() const
{
    if (m_sclkSource)
        return m_sclkSource();
    return m_pllConfig ? m_pllConfig->GetSclk() : 0.0;
}

void Mid_ParamSettingConfiguration::ReciveClockChangedSignal()
{
    // The kernel's parameters follow the system clock alone: while it stands where they were
    // checked against it, they and the lists the pages send each other stay as they are.
    if (m_midName != QLatin1String("FREERTOS") || SystemClockMHz() == m_checkedSystemClock)
        return;
    // The first signal always gets here, because m_checkedSystemClock starts as NaN, which equals
    // nothing. CheckFreeRTOSMemoryParams then records the clock during the pass.
    UpdateModeChange();
    emit Send_RefreshParamTabParams_Signal();
}
