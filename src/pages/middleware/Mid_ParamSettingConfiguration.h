#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/PageElementReader.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class VN48PLLConfig;

// The parameter model of one middleware page, in its least form: it keeps the page's mode
// selections, the semaphores granted to it and the saved parameter values it was given, so that
// a design passes through unchanged. The parameter sets of the modes, the checks and the rules
// come with the full model.
class Mid_ParamSettingConfiguration : public QObject
{
    Q_OBJECT
public:
    Mid_ParamSettingConfiguration(QString serialName, QString mcuName, QString midName,
                                  XmlElementNode description);

    // Every parameter of the description that a mode brings.
    void SetParamList(QList<RefParameter> list) { m_allParamList = list; }
    void SetTabNameList(QList<ParameterTabName> tabs) { m_tabNameList = tabs; }
    void SetPLLConfig(VN48PLLConfig *pll) { m_pllConfig = pll; }

    QList<RefParameter> GetParamList() const { return m_refParamList; }
    QStringList GetSemaphoreList() const { return m_semaphoreList; }
    QList<DesignNameValue> GetModeValues() const { return m_modeValueList; }
    QList<RefParameter> GetOtherIPParamList() const { return m_otherIPParamList; }
    QList<RefParameter> GetOtherMidParamList() const { return m_otherMidParamList; }
    int GetTaskNameMinLength() const { return m_taskNameMinLength; }

    // Two empty texts change nothing; otherwise the first selection of that mode takes the
    // value, or one is appended.
    void SetModeValue(QString mode, QString value);
    void SetModeValues(QList<DesignNameValue> values);
    bool IsNoModeSelected() const;

    // Full reset: no semaphores, no mode selections, no parameters.
    void ClearConfig();
    // Every visible parameter back to its default, no longer changed by hand.
    void ResetToDefaults();
    // The saved (name, value) pairs of a design file: a parameter the list holds takes the
    // value, any other joins the list as the description has it (or by name alone).
    void LoadParamValues(QList<DesignNameValue> saved);

    void SetTaskNameMinLength(int length);
    void SetOtherMidParamList(QList<RefParameter> list);
    // The lwIP page follows the checksum setting of the peripheral list it received last.
    void SetOtherIPParamList(QList<RefParameter> list);
    void RetranslateParams() {}

public slots:
    void EnableSemaphore(QString semaphore);
    void EnableSemaphore(QStringList semaphores);
    void CancelSemaphore(QString semaphore);
    void CancelSemaphore(QStringList semaphores);
    void ParamModefySlot(QString paramName, QString paramValue, CURRENTVALUETYPE paramType, bool updateFlag,
                         bool manualModifyFlag);
    // No parameter stays while no mode is selected.
    void UpdateModeChange();
    void ReciveClockChangedSignal();

signals:
    void SendIPParamStatus(QString ipName, ParameterTabName tabName, IPPARAMSTATUS statusFlag);
    void Send_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void SendFREERTOSConfigParamList(QList<RefParameter> RefParameterList);
    void Send_RefreshParamTabParams_Signal();
    void SendMidParamList(QList<RefParameter> list, QString midName);

private:
    QList<RefParameter> m_allParamList;
    QList<ParameterTabName> m_tabNameList;
    QString m_serialName;
    QString m_midName;
    QList<RefParameter> m_refParamList;
    XmlElementNode m_midDescription;
    QStringList m_semaphoreList;
    QList<DesignNameValue> m_modeValueList;
    VN48PLLConfig *m_pllConfig = nullptr;
    int m_taskNameMinLength = 1;
    QList<RefParameter> m_otherMidParamList;
    QList<RefParameter> m_otherIPParamList;
};
