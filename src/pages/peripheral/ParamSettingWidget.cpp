#include "ParamSettingWidget.h"

#include "ParamValueChecks.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

ParamSettingWidget::ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                                       QWidget *parent)
    : QWidget(parent), m_series(series), m_instanceName(instanceName), m_description(description)
{
}

QList<RefParameter> ParamSettingWidget::GetParamList() const
{
    QList<RefParameter> parameters;
    for (const SavedParamValue &value : m_savedValues) {
        RefParameter parameter = ChipDatabaseReader::ParseRefParameters(m_instanceName, value.first, m_description);
        parameter.CurrentValue = value.second;
        const QString type = parameter.Type.toLower();
        if (type == QLatin1String("integer") || type == QLatin1String("signedinteger")
            || type == QLatin1String("hexadecimal"))
            parameter.CurrentValueType =
                value.second.startsWith(QLatin1String("0x")) ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
        parameters.append(parameter);
    }
    return parameters;
}

void ParamSettingWidget::SetModeValue(QString baseMode, QString modeName)
{
    if (baseMode.isEmpty() && modeName.isEmpty())
        return;
    for (ModeSelection &selection : m_modeSelections) {
        if (selection.baseMode == baseMode) {
            selection.modeName = modeName;
            return;
        }
    }
    m_modeSelections.append({baseMode, modeName});
}

void ParamSettingWidget::SetModeSelections(QList<ModeSelection> selections)
{
    m_modeSelections = selections;
}

bool ParamSettingWidget::IsAcceptableSavedValue(const QString &name, const QString &value) const
{
    for (const RefParameter &definition : ChipDatabaseReader::ParseInstanceRefParameters(m_instanceName, name,
                                                                                        m_description)) {
        RefParameter candidate = definition;
        candidate.CurrentValue = value;
        if (IsAcceptableValue(candidate))
            return true;
    }
    return false;
}

void ParamSettingWidget::ApplySavedParams(QList<SavedParamValue> values)
{
    for (const SavedParamValue &value : values) {
        if (!IsAcceptableSavedValue(value.first, value.second))
            continue;
        bool replaced = false;
        for (SavedParamValue &kept : m_savedValues) {
            if (kept.first == value.first) {
                kept.second = value.second;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            m_savedValues.append(value);
    }
}

void ParamSettingWidget::EnableSemaphore(QStringList semaphores)
{
    m_semaphores += semaphores;
}

void ParamSettingWidget::CancelSemaphore(QStringList semaphores)
{
    for (const QString &name : semaphores)
        m_semaphores.removeOne(name);
}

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
         ChipDatabaseReader::ParseInstanceRefParameters(m_instanceName, QStringLiteral("Time_Base"), m_description)) {
        if (definition.DefaultValue.startsWith(QLatin1String("TMR")))
            semaphores.append(TimeBaseSemaphore(definition.DefaultValue));
    }
    return semaphores;
}

QStringList ParamSettingWidget::GetCurrentTimeBaseSemaphores() const
{
    bool hasDelayMode = false, hasTimeBase = false;
    const QString delayMode = CurrentValueOf(QStringLiteral("Delay_Mode"), &hasDelayMode);
    const QString timeBase = CurrentValueOf(QStringLiteral("Time_Base"), &hasTimeBase);
    if (hasDelayMode && hasTimeBase && delayMode == QLatin1String("Interrupt")
        && timeBase.startsWith(QLatin1String("TMR")))
        return {TimeBaseSemaphore(timeBase)};
    return {};
}

QString ParamSettingWidget::CurrentValueOf(const QString &name, bool *found) const
{
    for (const SavedParamValue &value : m_savedValues) {
        if (value.first == name) {
            *found = true;
            return value.second;
        }
    }
    // Without a value of its own a parameter holds the default of its first definition.
    const QList<RefParameter> definitions =
        ChipDatabaseReader::ParseInstanceRefParameters(m_instanceName, name, m_description);
    *found = !definitions.isEmpty();
    return definitions.isEmpty() ? QString() : definitions.first().DefaultValue;
}

// Without the parameter rows there is no interrupt event or clock to follow.
QStringList ParamSettingWidget::GetInterruptEventGroups() const { return {}; }
void ParamSettingWidget::ApplyRelatedADCParams(QList<RefParameter>, QString, bool) {}
void ParamSettingWidget::ApplyPendingClockChange() {}
void ParamSettingWidget::RefreshParams(bool) {}
void ParamSettingWidget::ReciveClockChangedSignal() {}

void ParamSettingWidget::RefreshAnnotation()
{
    emit Send_Parameter_Annotation(QString());
}

void ParamSettingWidget::ResetParamsToDefault()
{
    m_savedValues.clear();
}

void ParamSettingWidget::ResetPanel()
{
    m_savedValues.clear();
    m_modeSelections.clear();
}
