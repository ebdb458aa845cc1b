#include "DMA_Configuration.h"

#include "pages/StandInPage.h"

#include <QVBoxLayout>

DMA_Configuration::DMA_Configuration(QString, QString, IPListItem item, XmlElementNode,
                                     QList<DMARequest *> requests,
                                     QList<DMAChannelOption *> channelOptions, int, int,
                                     QWidget *parent)
    : QWidget(parent), m_item(item), m_requests(requests), m_channelOptions(channelOptions)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    layout->addWidget(m_panel);
    RetranslateUi();
}

void DMA_Configuration::RefreshRequestTables()
{
    ++m_refreshCount;
    QList<QStringList> rows;
    for (const DMARequest *request : qAsConst(m_requests)) {
        // No channel serves it and no mode makes it available: nothing the user could assign.
        if (request->state == DMARequest::NotAvailable && request->channels.isEmpty())
            continue;
        const QString state = request->state == DMARequest::InUse       ? tr("In use")
                              : request->state == DMARequest::Available ? tr("Available")
                                                                        : tr("Not available");
        rows.append({request->Name, request->channel, state});
    }
    m_panel->SetTable({tr("DMA Request"), tr("Channel"), tr("State")}, rows);
}

IPSTATUS DMA_Configuration::PageStatus() const
{
    for (const DMARequest *request : m_requests) {
        if (request && request->state == DMARequest::InUse)
            return IP_CONFIGURED;
    }
    return IP_NOT_CONFIGURED;
}

void DMA_Configuration::ShowPage()
{
    show();
    RefreshRequestTables();
}

void DMA_Configuration::RetranslateUi()
{
    m_panel->SetTitle(m_item.InstanceName + QStringLiteral(" ") + tr("Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The requests that the DMA channels can serve; they cannot be assigned in this version."));
    RefreshRequestTables();
}

bool DMA_Configuration::LoadDMAConfig(QString designFilePath)
{
    m_kept.Load(designFilePath, m_item.InstanceName);
    RefreshRequestTables();
    return true;
}

void DMA_Configuration::EnableSemaphore(QStringList SemaphoreName, bool validFlag)
{
    if (validFlag)
        m_semaphores.Grant(SemaphoreName);
    else
        m_semaphores.Withdraw(SemaphoreName);
}
