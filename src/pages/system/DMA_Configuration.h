#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DMAControllerInfo.h"
#include "design/SemaphoreSet.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QWidget>

class DMASettingWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QXmlStreamWriter;

// The page of one DMA controller ("DMA" or "EDMA"): its request table and the memory-to-memory
// table in two tabs, and the controller's element of the design file. The requests and channels
// are the design model's records of the controller, shared with every peripheral page's DMA tab.
class DMA_Configuration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    DMA_Configuration(QString chipSeries, QString deviceName, IPListItem ipInfo, XmlElementNode dmaDescription,
                      QList<DMARequest *> requests, QList<DMAChannel *> channels, int dma1ChannelCount,
                      int dma2ChannelCount, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_sizeHint; }

    QString GetName() const { return m_ipInfo.InstanceName; }
    QList<DMARequest *> Requests() const { return m_requests; }
    DMASettingWidget *RequestTable() const { return m_requestTable; }
    DMASettingWidget *MemToMemTable() const { return m_memToMemTable; }
    QTabWidget *Tabs() const { return m_tabWidget; }
    QStringList GrantedSemaphores() const { return m_semaphores.Names(); }

    void RefreshRequestParameters();
    void RefreshTables();
    void ResetConfiguration();
    void RetranslateUi();
    bool SaveDesign(QXmlStreamWriter *writer);
    bool LoadDesign(QString designFilePath);
    bool HasRequestInUse() const;
    // The element name of a request: a memory-to-memory copy carries its index.
    QString ElementNameOf(int index) const;

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Dma; }
    QString PageName() const override { return GetName(); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfiguration(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveDesign(writer); }
    void LoadPage(const QString &designFilePath) override { LoadDesign(designFilePath); }
    IPSTATUS PageStatus() const override { return HasRequestInUse() ? IP_CONFIGURED : IP_NOT_CONFIGURED; }
    DesignPageRecord PlainRecord() const override
    {
        return PageRecordOf(DesignPageKind::Dma, m_ipInfo, PageStatus());
    }
    void ShowPage() override;
    void HidePage() override { hide(); }

signals:
    void SendDMARequestChangeSignals();
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool updateClockFlag = false);

public slots:
    void ReciveDMASettingChangeSignals();
    void ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag);
    void TabWidgetTabBarClicked(int k);
    void EnableSemaphore(QStringList SemaphoreName, bool validFlag);

private:
    void CreateConfigurationArea();
    QString FirstTabText() const;
    // One request element of the file: its name and its (name, value) pairs.
    using StoredRequest = QPair<QString, QList<QPair<QString, QString>>>;
    // The children of the first element named by the controller, in file order.
    bool ReadControllerElement(QString designFilePath, QList<StoredRequest> *stored) const;

    QSize m_sizeHint;
    int m_currentTabIndex = 0;
    QString m_chipSeries;
    QString m_deviceName;
    IPListItem m_ipInfo;
    XmlElementNode m_dmaDescription;
    QSplitter *m_splitter = nullptr;
    int m_dma1ChannelCount = 0;
    int m_dma2ChannelCount = 0;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_configurationButton = nullptr;
    QWidget *m_configurationBody = nullptr;
    QGridLayout *m_configurationLayout = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    DMASettingWidget *m_requestTable = nullptr;
    DMASettingWidget *m_memToMemTable = nullptr;
    QList<DMARequest *> m_requests;
    QList<DMAChannel *> m_channels;
    SemaphoreSet m_semaphores;
    QStringList m_reportedRefusals;   // named once although the window loads the element twice
};
