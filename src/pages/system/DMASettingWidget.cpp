#include "DMASettingWidget.h"

DMASettingWidget::DMASettingWidget(QString series, QString deviceName, QString instanceName,
                                   XmlElementNode description, bool, QString dmaName, QWidget *parent)
    : QWidget(parent), m_series(series), m_deviceName(deviceName), m_instanceName(instanceName),
      m_description(description), m_dmaName(dmaName)
{
}

void DMASettingWidget::SetRequestData(QList<DMARequest *> requests, QList<DMAChannelOption *> channelOptions,
                                      int firstChannelCount, int secondChannelCount)
{
    m_requests = requests;
    m_channelOptions = channelOptions;
    m_firstChannelCount = firstChannelCount;
    m_secondChannelCount = secondChannelCount;
}

void DMASettingWidget::UpdateIPRequests(QString instanceName, bool modeSet)
{
    m_instanceName = instanceName;
    m_modeSet = modeSet;
}

void DMASettingWidget::CancelSemaphore(QStringList semaphores)
{
    for (const QString &name : semaphores)
        m_semaphores.removeOne(name);
}

void DMASettingWidget::EnableSemaphore(QStringList semaphores)
{
    m_semaphores += semaphores;
}

// The request table is not drawn yet; the records stay the window's.
void DMASettingWidget::refreshDAMSettingWidgetTable() {}
void DMASettingWidget::RefreshRequestParameters() {}
void DMASettingWidget::Retranslate() {}

void DMASettingWidget::ResetConfiguration()
{
    ++m_resetCount;
}
