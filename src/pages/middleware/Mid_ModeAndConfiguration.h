#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class StandInPage;
class VN48PLLConfig;

// One middleware page ("USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP").
class Mid_ModeAndConfiguration : public QWidget
{
    Q_OBJECT
public:
    Mid_ModeAndConfiguration(QString series, QString deviceName, IPListItem item,
                             XmlElementNode gpioDescription, QWidget *parent = nullptr);

    QString GetName() const { return m_item.InstanceName; }
    IPSTATUS GetIPStatus() const { return m_status; }
    void SetClockConfig(VN48PLLConfig *clockConfig) { m_clockConfig = clockConfig; }
    void RetranslateUi();
    void UpdatePanelVisibility() {}
    void RebuildParamTabs() {}
    void UpdateTabVisibility() {}
    void RefreshParamTabParams() {}
    void ResetConfig() {}

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void EnableSemaphore_To_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void Send_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void SendParamList_To_OtherMid(QList<RefParameter> params, QString midName);

private:
    IPListItem m_item;
    VN48PLLConfig *m_clockConfig = nullptr;
    IPSTATUS m_status = IP_NOT_CONFIGURED;
    StandInPage *m_panel;
};
