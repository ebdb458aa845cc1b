#include "DMA_Configuration.h"

#include <QLabel>
#include <QVBoxLayout>

DMA_Configuration::DMA_Configuration(QString, QString, IPListItem item, XmlElementNode,
                                     QList<DMARequest *> requests,
                                     QList<DMAChannelOption *> channelOptions, int, int,
                                     QWidget *parent)
    : QWidget(parent), m_item(item), m_requests(requests), m_channelOptions(channelOptions)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
    RetranslateUi();
}

void DMA_Configuration::RetranslateUi()
{
    m_title->setText(m_item.InstanceName + QStringLiteral(" ") + tr("Configuration"));
}

void DMA_Configuration::EnableSemaphore(QStringList, bool) {}
