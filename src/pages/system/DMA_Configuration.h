#pragma once

#include "design/DMAControllerInfo.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DesignElementKeeper.h"
#include "design/SemaphoreSet.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QSize>
#include <QWidget>

class StandInPage;
class QXmlStreamWriter;

// One DMA controller page ("DMA" or "EDMA").
class DMA_Configuration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    DMA_Configuration(QString series, QString deviceName, IPListItem item, XmlElementNode description,
                      QList<DMARequest *> requests, QList<DMAChannelOption *> channelOptions,
                      int firstChannelCount, int secondChannelCount, QWidget *parent = nullptr);

    QSize m_size;   // preferred size, set by the owner
    QSize sizeHint() const override { return m_size; }

    QString GetName() const { return m_item.InstanceName; }
    QList<DMARequest *> Requests() const { return m_requests; }
    void RefreshRequestTables();
    int RefreshCount() const { return m_refreshCount; }
    void RefreshRequestParameters() {}
    void RetranslateUi();
    StandInPage *Panel() const { return m_panel; }
    void ResetConfig() { m_kept.Clear(); }
    // The page's element of the design file; this version keeps what it read and writes it back.
    bool SaveDMAConfig(QXmlStreamWriter *writer) { return m_kept.Save(writer); }
    bool LoadDMAConfig(QString designFilePath);
    QStringList GrantedSemaphores() const { return m_semaphores.Names(); }

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Dma; }
    QString PageName() const override { return GetName(); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfig(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveDMAConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadDMAConfig(designFilePath); }
    // Configured while one of its requests is in use.
    IPSTATUS PageStatus() const override;
    DesignPageRecord PlainRecord() const override { return PageRecordOf(DesignPageKind::Dma, m_item, PageStatus()); }
    void ShowPage() override;
    void HidePage() override { hide(); }

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void SendDMARequestChangeSignals();

public slots:
    void EnableSemaphore(QStringList SemaphoreName, bool validFlag);

private:
    IPListItem m_item;
    QList<DMARequest *> m_requests;
    QList<DMAChannelOption *> m_channelOptions;
    int m_refreshCount = 0;
    SemaphoreSet m_semaphores;
    DesignElementKeeper m_kept;
    StandInPage *m_panel;
};
