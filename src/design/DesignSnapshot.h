#pragma once

#include "DMAControllerInfo.h"
#include "chipdb/DesignRecords.h"

#include <QList>

class GenerateCode_All;
class IP_ModeAndConfiguration;

// Copies of the design that one generation run reads. The generator is handed pointers into
// these copies, never into the window's records or pages: the worker thread then reads nothing
// that the GUI thread may change or delete while the run goes on. Lives until the run is over.
class DesignSnapshot
{
public:
    DesignSnapshot(const QList<IP_ModeAndConfiguration *> &pages, const QList<PinConfigRecord *> &pins,
                   const QList<NvicInterruptInfo *> &interrupts, const QList<GpioPinDescription *> &pinTable,
                   const QList<DMAControllerInfo *> &controllers);
    ~DesignSnapshot();
    DesignSnapshot(const DesignSnapshot &) = delete;
    DesignSnapshot &operator=(const DesignSnapshot &) = delete;

    // Hands the copies to the generator; the DMA requests are those of the controller "DMA".
    void FillGenerator(GenerateCode_All *generator) const;

    QList<IpPageRecord> Pages() const { return m_pages; }
    QList<PinConfigRecord *> Pins() const { return m_pins; }
    QList<NvicInterruptInfo *> Interrupts() const { return m_interrupts; }
    QList<GpioPinDescription *> PinTable() const { return m_pinTable; }
    QList<DMARequest *> DMARequests() const { return m_dmaRequests; }

private:
    QList<IpPageRecord> m_pages;
    QList<PinConfigRecord *> m_pins;
    QList<NvicInterruptInfo *> m_interrupts;
    QList<GpioPinDescription *> m_pinTable;
    QList<DMARequest *> m_dmaRequests;
};
