#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DesignElementKeeper.h"
#include "design/SemaphoreSet.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class StandInPage;
class VN48PLLConfig;
class QXmlStreamWriter;

// One middleware page ("USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP").
class Mid_ModeAndConfiguration : public QWidget, public DesignPage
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
    void ResetConfig();

    // The page's element of the design file; this version keeps what it read and writes it back.
    bool SaveMidConfig(QXmlStreamWriter *writer);
    bool LoadMidConfig(QString designFilePath);

    void EnableSemaphores(QStringList semaphores) { m_semaphores.Grant(semaphores); }
    void CancelSemaphores(QStringList semaphores) { m_semaphores.Withdraw(semaphores); }
    QStringList GrantedSemaphores() const { return m_semaphores.Names(); }
    void RefreshParameters() {}
    // Only the "LWIP" page keeps these lists; the last one received replaces the one before.
    void TakeIPParamList(QList<RefParameter> params, QString ipName);
    void TakeMidParamList(QList<RefParameter> params, QString midName);
    QList<RefParameter> IPParamList() const { return m_ipParams; }
    QList<RefParameter> MidParamList() const { return m_midParams; }

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Middleware; }
    QString PageName() const override { return GetName(); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfig(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveMidConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadMidConfig(designFilePath); }
    IPSTATUS PageStatus() const override { return GetIPStatus(); }
    DesignPageRecord PlainRecord() const override { return PageRecordOf(DesignPageKind::Middleware, m_item, m_status); }
    void ShowPage() override;
    void HidePage() override { hide(); }

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void EnableSemaphore_To_OtherIP(QString ipInstanceName, QStringList SemaphoreName, bool validFlag);
    void Send_FREERTOS_INTERRUPT_PRIORITY(QString priorityNum);
    void SendParamList_To_OtherMid(QList<RefParameter> params, QString midName);

private:
    IPListItem m_item;
    VN48PLLConfig *m_clockConfig = nullptr;
    IPSTATUS m_status = IP_NOT_CONFIGURED;
    SemaphoreSet m_semaphores;
    DesignElementKeeper m_kept;
    QList<RefParameter> m_ipParams;
    QList<RefParameter> m_midParams;
    StandInPage *m_panel;
};
