// Derivation of the current list from the selected modes.
#include "Mid_ParamSettingConfiguration.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

namespace {
// The text of `texts` that begins with `prefix`, and its index; -1 for none.
int IndexOfPrefix(const QStringList &texts, const QString &prefix)
{
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).startsWith(prefix))
            return i;
    return -1;
}
} // namespace

QList<RefParameter> Mid_ParamSettingConfiguration::GetModeParamVariants(const QString &name) const
{
    QList<RefParameter> variants;
    for (const RefParameter &parameter : m_allParamList)
        if (parameter.Name == name)
            variants.append(parameter);
    return variants;
}

bool Mid_ParamSettingConfiguration::SelectParamVariant(const QList<RefParameter> &variants, RefParameter &out) const
{
    for (const RefParameter &variant : variants) {
        if (!variant.Expression.isEmpty() && EvaluateCondition(variant.Expression)) {
            out = variant;
            return true;
        }
    }
    for (const RefParameter &variant : variants) {
        if (variant.Expression.isEmpty()) {
            out = variant;
            return true;
        }
    }
    return false;
}

bool Mid_ParamSettingConfiguration::IsCurrentValueAllowed(const RefParameter &parameter) const
{
    for (const PossibleValue &value : parameter.PossibleValues) {
        if (value.Value != parameter.CurrentValue)
            continue;
        return value.Condition.isEmpty() || EvaluateCondition(value.Condition);
    }
    return true;
}

bool Mid_ParamSettingConfiguration::PossibleValueCountChanged(const RefParameter &parameter) const
{
    for (const RefParameter &entry : m_refParamList)
        if (entry.Name == parameter.Name && entry.PossibleValues.size() != parameter.PossibleValues.size())
            return true;
    return false;
}

void Mid_ParamSettingConfiguration::DeriveModeParams(const RefModeInfo &mode)
{
    QList<RefParameter> derived;
    for (const RefModeParameter &child : mode.Parameters) {
        const QList<RefParameter> variants = GetModeParamVariants(child.Name);
        if (variants.isEmpty())
            continue;
        RefParameter p;
        if (!SelectParamVariant(variants, p))
            continue;
        p.ModeTag = mode.BaseMode;
        if (p.DisplayGroup.isEmpty())
            p.DisplayGroup = mode.DisplayGroup;

        const QString prefix = p.Name + QLatin1String(" = ");
        if (!child.PossibleValues.isEmpty()) {
            p.CurrentValue = child.PossibleValues.first();
        } else if (p.Visible) {
            const int index = IndexOfPrefix(m_visibleValueSnapshot, prefix);
            if (index >= 0) {
                const QString old = m_visibleValueSnapshot.at(index).mid(prefix.size());
                const QString flag = m_modifiedFlagSnapshot.value(index).mid(prefix.size());
                if (p.Type.toLower() != QLatin1String("list")) {
                    p.CurrentValue = old;
                } else {
                    const bool allowed = IsCurrentValueAllowed(p);
                    if (PossibleValueCountChanged(p))
                        p.CurrentValue = p.DefaultValue;
                    else if (flag == QLatin1String("FALSE") && allowed)
                        p.CurrentValue = p.DefaultValue;
                    else if (ContainsPossibleValue(old, p.PossibleValues))
                        p.CurrentValue = old;
                    if (flag == QLatin1String("TRUE"))
                        p.ManualModify = true;
                }
            }
        }
        if (p.Visible) {
            const QString text = prefix + p.CurrentValue;
            const int index = IndexOfPrefix(m_paramValueSnapshot, prefix);
            if (index >= 0)
                m_paramValueSnapshot[index] = text;
            else
                m_paramValueSnapshot.append(text);
        }
        derived.append(p);
        for (const RefParameter &variant : variants)
            CancelParamSemaphores(variant);
        EnableValueSemaphore(p);
    }

    int position = m_refParamList.size();
    for (int i = 0; i < m_refParamList.size();) {
        if (m_refParamList.at(i).ModeTag == mode.BaseMode) {
            CancelParamSemaphores(m_refParamList.at(i));
            m_refParamList.removeAt(i);
            position = i;
        } else {
            ++i;
        }
    }
    for (int i = 0; i < derived.size(); ++i) {
        m_refParamList.insert(position + i, derived.at(i));
        EnableValueSemaphore(derived.at(i));
    }
}

void Mid_ParamSettingConfiguration::RemoveModeParams(const QString &baseMode)
{
    for (int i = m_refParamList.size() - 1; i >= 0; --i)
        if (m_refParamList.at(i).ModeTag == baseMode)
            m_refParamList.removeAt(i);
}

void Mid_ParamSettingConfiguration::ApplyAbstractModes()
{
    const RefModeInfo mode = ChipDatabaseReader::ParseAbstractRefModes(m_midDescription);
    if (!mode.Abstract || mode.Parameters.isEmpty())
        return;
    DeriveModeParams(mode);
}

void Mid_ParamSettingConfiguration::ApplyModeParams(const QString &baseMode, const QString &value)
{
    if (baseMode.isEmpty() && value.isEmpty())
        return;
    // Deselecting drops the parameters; their semaphores stay, as other pages were told.
    if (value.isEmpty()) {
        RemoveModeParams(baseMode);
        return;
    }
    const RefModeInfo mode = ChipDatabaseReader::ParseRefModeByBase(baseMode, value, m_midDescription);
    if (mode.Parameters.isEmpty()) {
        RemoveModeParams(baseMode);
        return;
    }
    DeriveModeParams(mode);
}
