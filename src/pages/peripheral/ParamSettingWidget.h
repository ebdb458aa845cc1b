#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class VN48PLLConfig;

// One saved parameter value of a design file: (name, value).
using SavedParamValue = QPair<QString, QString>;

// The "Parameters Settings" tab of a peripheral page. This form keeps the page's mode choices,
// the semaphores granted to it and the values a design file gave it; its parameter list is those
// values, so that they survive a save. The rows, checks and rules are not part of it yet.
class ParamSettingWidget : public QWidget
{
    Q_OBJECT
public:
    ParamSettingWidget(QString series, QString instanceName, XmlElementNode description,
                       QWidget *parent = nullptr);

    VN48PLLConfig *clockConfig = nullptr;
    bool pageShown = false;

    QList<RefParameter> GetParamList() const;
    IPPARAMSTATUS GetParamStatus() const { return m_paramStatus; }
    QList<ModeSelection> ModeSelections() const { return m_modeSelections; }
    QStringList ReceivedSemaphores() const { return m_semaphores; }

    // The choice of one selector; an empty mode name records that it holds none.
    void SetModeValue(QString baseMode, QString modeName);
    void SetModeSelections(QList<ModeSelection> selections);
    // Values of a design file, by parameter name, in file order; a later value of a name
    // replaces the earlier one. Names the description does not define and values that do not
    // fit their parameter are left out.
    void ApplySavedParams(QList<SavedParamValue> values);
    void EnableSemaphore(QStringList semaphores);
    void CancelSemaphore(QStringList semaphores);

    QStringList GetAllTimeBaseSemaphores() const;
    QStringList GetCurrentTimeBaseSemaphores() const;
    QStringList GetInterruptEventGroups() const;
    void ApplyRelatedADCParams(QList<RefParameter> parameters, QString sourceName, bool rebuildRows);
    void ApplyPendingClockChange();
    void RefreshParams(bool sendADCCommon);
    void RefreshAnnotation();
    void ResetParamsToDefault();
    void ResetPanel();

signals:
    void SendIPParamStatus(QString ipName, IPPARAMSTATUS statusFlag);
    void SendIPParamList(QList<RefParameter> parameters, QString ipName);
    void SendEXINTRefreshNVICList();
    void SendSYSTEMRefreshNVICList();
    void Send_Parameter_Annotation(QString annotationText);
    void SendI2CParamValue(uint tr, uint tf, uint tSu, uint fSCL);
    void SendCanParamValue(uint BS1, uint BS2, double Sample, uint dataBS1, uint dataBS2, double dataSample,
                           CAN_TYPE CANType);
    void SendTMRParamValue(double tmr_clk, uint tmr_div, uint tmr_pr, uint tmr_Direction);
    void SendWWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler);
    void SendWDTParamValue(double Clk, uint Window, uint Counter, uint Prescaler, bool windowFuncFlag);
    void SendOPModeType(uint mode);
    void SendSPIParamValue(uint InterfacelProtocol, uint CPOL, uint CPHA, uint LTF);

public slots:
    void ReciveClockChangedSignal();

private:
    bool IsAcceptableSavedValue(const QString &name, const QString &value) const;
    // The saved value of a parameter, else its description default; *found false when neither.
    QString CurrentValueOf(const QString &name, bool *found) const;

    QString m_series;
    QString m_instanceName;
    XmlElementNode m_description;
    QList<ModeSelection> m_modeSelections;
    QStringList m_semaphores;           // one entry per grant
    QList<SavedParamValue> m_savedValues;
    IPPARAMSTATUS m_paramStatus = PARAM_VALID;
};
