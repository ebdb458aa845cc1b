#include "DesignSnapshot.h"

#include "codegen/GenerateCode_All.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"

namespace {
template <class Record>
QList<Record *> DeepCopy(const QList<Record *> &records)
{
    QList<Record *> copies;
    for (const Record *record : records)
        if (record)
            copies.append(new Record(*record));
    return copies;
}
} // namespace

DesignSnapshot::DesignSnapshot(const QList<IP_ModeAndConfiguration *> &pages, const QList<PinConfigRecord *> &pins,
                               const QList<NvicInterruptInfo *> &interrupts,
                               const QList<GpioPinDescription *> &pinTable,
                               const QList<DMAControllerInfo *> &controllers)
    : m_pins(DeepCopy(pins)), m_interrupts(DeepCopy(interrupts)), m_pinTable(DeepCopy(pinTable))
{
    for (const IP_ModeAndConfiguration *page : pages) {
        IpPageRecord record;
        record.InstanceName = page->GetInstanceName();
        record.Name = page->GetIPName();
        record.GroupName = page->GetGroupName();
        record.Enabled = page->GetIPStatus() & IP_CONFIGURED;
        record.Parameters = page->GetParamList();
        m_pages.append(record);
    }
    for (const DMAControllerInfo *controller : controllers)
        if (controller && controller->name == "DMA") {
            m_dmaRequests = DeepCopy(controller->requests);
            break;
        }
}

DesignSnapshot::~DesignSnapshot()
{
    qDeleteAll(m_pins);
    qDeleteAll(m_interrupts);
    qDeleteAll(m_pinTable);
    qDeleteAll(m_dmaRequests);
}

void DesignSnapshot::FillGenerator(GenerateCode_All *generator) const
{
    if (!generator)
        return;
    generator->SetIPList(m_pages);
    generator->SetPinList(m_pins);
    generator->SetPinInfoList(m_pinTable);
    generator->SetNVICList(m_interrupts);
    generator->SetDMARequestList(m_dmaRequests);
}
