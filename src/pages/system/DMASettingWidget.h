#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

struct DMAChannelOption;

// One DMA tab of a peripheral page: the requests of one DMA description ("DMA" or "EDMA") that
// the page's instance may use. This form keeps what the page hands it: the request data, the
// semaphores granted to it and the page's configured state.
class DMASettingWidget : public QWidget
{
    Q_OBJECT
public:
    DMASettingWidget(QString series, QString deviceName, QString instanceName, XmlElementNode description,
                     bool systemPage, QString dmaName, QWidget *parent = nullptr);

    QString DMAName() const { return m_dmaName; }
    QList<DMARequest *> GetRequestList() const { return m_requests; }
    void SetRequestData(QList<DMARequest *> requests, QList<DMAChannelOption *> channelOptions,
                        int firstChannelCount, int secondChannelCount);
    // The page's instance and whether its modes configure it.
    void UpdateIPRequests(QString instanceName, bool modeSet);
    bool IsModeSet() const { return m_modeSet; }
    QStringList ReceivedSemaphores() const { return m_semaphores; }
    int ResetCount() const { return m_resetCount; }

    void RefreshRequestParameters();
    void ResetConfiguration();
    void Retranslate();

signals:
    void SendDMARequestChangeSignals();
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag);

public slots:
    void CancelSemaphore(QStringList semaphores);
    void EnableSemaphore(QStringList semaphores);
    void refreshDAMSettingWidgetTable();

private:
    QString m_series;
    QString m_deviceName;
    QString m_instanceName;
    XmlElementNode m_description;
    QString m_dmaName;
    QList<DMARequest *> m_requests;
    QList<DMAChannelOption *> m_channelOptions;
    int m_firstChannelCount = 0;
    int m_secondChannelCount = 0;
    bool m_modeSet = false;
    QStringList m_semaphores;   // one entry per grant
    int m_resetCount = 0;
};
