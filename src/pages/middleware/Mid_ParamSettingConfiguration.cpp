#include "Mid_ParamSettingConfiguration.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/middleware/UsbFifoRules.h"

namespace {
const QLatin1String ChecksumParameter("Hardware_Checksum");
const QLatin1String ChecksumSemaphore("EMAC_Hardware_Checksum_Enable");
} // namespace

Mid_ParamSettingConfiguration::Mid_ParamSettingConfiguration(QString serialName, QString, QString midName,
                                                             XmlElementNode description)
    : m_serialName(serialName), m_midName(midName), m_midDescription(description)
{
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
    UpdateModeChange();
}

void Mid_ParamSettingConfiguration::SetModeValues(QList<DesignNameValue> values)
{
    m_modeValueList = values;
    UpdateModeChange();
}

bool Mid_ParamSettingConfiguration::IsNoModeSelected() const
{
    for (const DesignNameValue &selection : m_modeValueList)
        if (!selection.second.isEmpty())
            return false;
    return true;
}

void Mid_ParamSettingConfiguration::ClearConfig()
{
    m_semaphoreList.clear();
    m_modeValueList.clear();
    m_refParamList.clear();
}

void Mid_ParamSettingConfiguration::ResetToDefaults()
{
    for (RefParameter &parameter : m_refParamList) {
        if (!parameter.Visible)
            continue;
        parameter.CurrentValue = parameter.DefaultValue;
        parameter.ManualModify = false;
    }
    UpdateModeChange();
}

void Mid_ParamSettingConfiguration::LoadParamValues(QList<DesignNameValue> saved)
{
    for (const DesignNameValue &pair : saved) {
        RefParameter *target = nullptr;
        for (RefParameter &parameter : m_refParamList) {
            if (parameter.Name == pair.first) {
                target = &parameter;
                break;
            }
        }
        if (!target) {
            RefParameter parameter = ChipDatabaseReader::ParseRefParameters(m_midName, pair.first, m_midDescription);
            parameter.Name = pair.first;
            m_refParamList.append(parameter);
            target = &m_refParamList.last();
        }
        target->CurrentValue = pair.second;
    }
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
        CancelSemaphore(QString(ChecksumSemaphore));
        if (parameter.CurrentValue == QLatin1String("TRUE"))
            m_semaphoreList.append(ChecksumSemaphore);
        break;
    }
    UpdateModeChange();
    UpdateModeChange();
}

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

void Mid_ParamSettingConfiguration::ParamModefySlot(QString paramName, QString paramValue,
                                                    CURRENTVALUETYPE paramType, bool, bool manualModifyFlag)
{
    for (RefParameter &parameter : m_refParamList) {
        if (parameter.Name != paramName)
            continue;
        parameter.CurrentValue = paramValue;
        parameter.CurrentValueType = paramType;
        if (manualModifyFlag)
            parameter.ManualModify = true;
        break;
    }
    // The USB FIFOs share one memory: a size past it shrinks back, and the page shows the result.
    const QList<RefParameter> before = m_refParamList;
    UsbFifoRules::Run(m_serialName, m_midName, m_refParamList, paramName);
    for (int i = 0; i < m_refParamList.size(); ++i) {
        if (m_refParamList.at(i).CurrentValue != before.at(i).CurrentValue) {
            emit Send_RefreshParamTabParams_Signal();
            break;
        }
    }
}

void Mid_ParamSettingConfiguration::UpdateModeChange()
{
    if (IsNoModeSelected())
        m_refParamList.clear();
}

void Mid_ParamSettingConfiguration::ReciveClockChangedSignal()
{
    if (m_midName != QLatin1String("FREERTOS"))
        return;
    UpdateModeChange();
    emit Send_RefreshParamTabParams_Signal();
}
