#pragma once

#include "design/DMAControllerInfo.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DesignElementKeeper.h"
#include "design/SemaphoreSet.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QWidget>

class DevicePinInfo;
class GPIOSettingWidget;
class StandInPage;
class VN48PLLConfig;
class QXmlStreamWriter;

// One peripheral instance page. This is the window's view of the page: the members it
// calls and the signals it routes; the modes and parameters live behind them.
class IP_ModeAndConfiguration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    IP_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                            DevicePinInfo *pinModel, XmlElementNode gpioDescription,
                            QWidget *parent = nullptr);

    QString GetInstanceName() const { return m_item.InstanceName; }
    QString GetIPName() const { return m_item.Name; }
    QString GetGroupName() const { return m_item.GroupName; }
    IPSTATUS GetIPStatus() const { return m_status; }
    GPIOSettingWidget *GetGPIOSettingWidget() const { return m_gpioSettings; }
    bool IsPageShown() const { return m_pageShown; }
    StandInPage *Panel() const { return m_panel; }

    void SetClockConfig(VN48PLLConfig *clockConfig);
    void SetPinList(QList<PinConfigRecord *> pins);
    void SetInterruptList(QList<NvicInterruptInfo *> interrupts);
    void SetDMAControllerList(QList<DMAControllerInfo *> controllers);
    void SetDefaultModes();
    void RetranslateUi();

    void ApplyADCCommonParams(QList<RefParameter> params, QString senderName, bool fromRouting);
    QList<RefParameter> GetParamList() const { return m_params; }
    void RefreshNVICInterrupts();
    void ApplyPendingSignalRefresh();
    void UpdateParamPanelVisibility();
    void RebuildConfigTabs();
    void RefreshDMATables();
    void SetPageShown(bool shown);
    void ResetConfig();

    // The page's element of the design file; this version keeps what it read and writes it back.
    bool SaveIPConfig(QXmlStreamWriter *writer);
    bool LoadIPConfig(QString designFilePath);

    void EnableSemaphores(QStringList semaphores);
    void CancelSemaphores(QStringList semaphores);
    void EnableDMASemaphores(QStringList semaphores);
    void CancelDMASemaphores(QStringList semaphores);
    void RefreshParameters(bool sendParamList);
    QStringList GrantedSemaphores() const { return m_semaphores.Names(); }
    QStringList GrantedDMASemaphores() const { return m_dmaSemaphores.Names(); }
    // The signals of the page's mode controls (all of them for an empty name).
    QList<ModeSignal> GetOtherModeSignals(QString modeName) const;
    bool GPIOSettingContainsSignal(QString signalName) const;
    void RefreshGPIOSettings();
    void RefreshDMASettings();

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Peripheral; }
    QString PageName() const override { return GetInstanceName(); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override;
    bool SavePage(QXmlStreamWriter *writer) override { return SaveIPConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadIPConfig(designFilePath); }
    IPSTATUS PageStatus() const override { return GetIPStatus(); }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override;
    void HidePage() override;

signals:
    void SendIPPinSignals(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                          bool updateControlFlag, QString sendIPName);
    void ClearIPPinSignals(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag, QString sendIPName);
    void SendPinRemapFlag(bool flag);
    void SendPinRemapFlag1(bool flag);
    void SendGPIOQuerySignals(QString pinName, QString signalName);
    void SendGPIOSignalsUserLabelChange(QString signalName, QString pinName, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString signalName);
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void SendGPIOSettingChangeSignals1(QString instanceName, QString signalName);
    void SendDMARequestChangeSignals();
    void EnableSemaphore_To_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void SendParamList_To_OtherIP(QList<RefParameter> params, QString ipName);
    void SendRefreshNVIC(QString instanceName);
    void SendLextFlag(bool enableFlag, bool bypassFlag);
    void SendHextFlag(bool enableFlag, bool bypassFlag);
    void SendClockOutPin(int pinNum);
    void SendClockOut1Pin(int pinNum);
    void SendClockOut2Pin(int pinNum);

public slots:
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);
    void ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag, QString sendIPName);
    void UpdateDMACondition(bool refreshNVIC);

private:
    QString m_series;
    QString m_deviceName;
    IPListItem m_item;
    DevicePinInfo *m_pinModel;
    XmlElementNode m_gpioDescription;
    VN48PLLConfig *m_clockConfig = nullptr;
    QList<PinConfigRecord *> m_pins;
    QList<NvicInterruptInfo *> m_interrupts;
    QList<DMAControllerInfo *> m_dmaControllers;
    QList<RefParameter> m_params;
    GPIOSettingWidget *m_gpioSettings = nullptr;
    IPSTATUS m_status = IP_NOT_CONFIGURED;
    bool m_pendingRefresh = false;
    bool m_pageShown = false;
    SemaphoreSet m_semaphores;
    SemaphoreSet m_dmaSemaphores;
    DesignElementKeeper m_kept;
    StandInPage *m_panel;

};
