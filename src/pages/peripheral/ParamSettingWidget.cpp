#include "ParamSettingWidget.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QRegularExpression>

namespace {

bool WithinLimits(const RefParameter &definition, const QString &value)
{
    const QString type = definition.Type.toLower();
    bool ok = false;
    if (type == QLatin1String("signedinteger")) {
        const qint32 number = TextToInt(&ok, value);
        bool minOk = true, maxOk = true;
        const qint32 min = TextToInt(&minOk, definition.Min);
        const qint32 max = TextToInt(&maxOk, definition.Max);
        return ok && (!minOk || definition.Min.isEmpty() || number >= min)
               && (!maxOk || definition.Max.isEmpty() || number <= max);
    }
    const quint32 number = TextToUInt(&ok, value);
    bool minOk = true, maxOk = true;
    const quint32 min = TextToUInt(&minOk, definition.Min);
    const quint32 max = TextToUInt(&maxOk, definition.Max);
    return ok && (!minOk || definition.Min.isEmpty() || number >= min)
           && (!maxOk || definition.Max.isEmpty() || number <= max);
}

// Whether a design file's value fits the parameter: one of its listed values, a number within
// its limits, or a plain word for a text. Anything else would reach the generated code as is.
bool FitsDefinition(const RefParameter &definition, const QString &value)
{
    const QString type = definition.Type.toLower();
    if (!definition.PossibleValues.isEmpty() || type == QLatin1String("list")) {
        for (const PossibleValue &possible : definition.PossibleValues) {
            if (possible.Value == value)
                return true;
        }
        return false;
    }
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal")
        || type == QLatin1String("signedinteger"))
        return WithinLimits(definition, value);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.+-]*$"));
    return plain.match(value).hasMatch();
}

} // namespace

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
        if (FitsDefinition(definition, value))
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

// Without the parameter rows there is no time base, interrupt event or clock to follow.
QStringList ParamSettingWidget::GetAllTimeBaseSemaphores() const { return {}; }
QStringList ParamSettingWidget::GetCurrentTimeBaseSemaphores() const { return {}; }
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
