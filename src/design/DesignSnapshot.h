#pragma once

#include "DesignPageRecord.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/ParameterRecords.h"
#include "clock/ClockTreeModel.h"
#include "clock/ClockView.h"

#include <QList>

#include <memory>
#include <optional>

class DesignModel;
class GenerateCode_All;

// The requests of one DMA controller ("DMA", "EDMA"), copied for a run.
struct DMAControllerRequests {
    QString name;
    QList<DMARequest *> requests;
};

// The project options a generation run takes from the project settings; without settings these
// defaults hold.
struct GenerationOptions {
    bool keepUserCode = true;
    bool notUsedPinAnalog = false;
    bool addNecessaryFiles = true;
    bool codeSplitIP = false;
    int ideType = 0;
    int armCompilerType = 0;
};

// Copies of the design that one generation run reads, taken from the design model and the
// pages' plain records; no widget is read here or later. The generator is handed pointers into
// these copies, never into the model's records: the worker thread then reads nothing that the
// GUI thread may change or delete while the run goes on. Lives until the run is over.
class DesignSnapshot
{
public:
    // `clock` is the clock page's model, copied; none when the series has no clock page (the clock
    // steps of a run then fail).
    DesignSnapshot(const DesignModel &design, const QList<DesignPageRecord> &pages,
                   const ClockTreeModel *clock = nullptr, GenerationOptions options = {});
    ~DesignSnapshot();
    DesignSnapshot(const DesignSnapshot &) = delete;
    DesignSnapshot &operator=(const DesignSnapshot &) = delete;

    // Hands everything the family generator's setters take to the generator, in the order of
    // the generator factories, and lets it make the pins' code labels. Defined with the
    // generators, which this layer does not see.
    void FillGenerator(GenerateCode_All *generator) const;

    QList<IpPageRecord> Pages() const { return m_pages; }
    QList<IpPageRecord> MidPages() const { return m_midPages; }
    QList<PinConfigRecord *> Pins() const { return m_pins; }
    QList<NvicInterruptInfo *> Interrupts() const { return m_interrupts; }
    QList<GpioPinDescription *> PinTable() const { return m_pinTable; }
    // The requests of the controller "DMA"; HasDMAController is false without one.
    QList<DMARequest *> DMARequests() const { return m_dmaRequests; }
    bool HasDMAController() const { return m_hasDmaController; }
    // Every controller with its requests, in the design's order (the families that keep the
    // requests of "DMA" and "EDMA" apart take them all).
    QList<DMAControllerRequests> DMAControllers() const { return m_dmaControllers; }
    RefParameter PriorityGroup() const { return m_priorityGroup; }
    const std::optional<ClockTreeModel> &Clock() const { return m_clock; }
    // What the clock-aware steps read of the clock model above; null without one.
    const ClockView *ClockOfRun() const { return m_clockView.get(); }
    // The signal groups of the device pin model (the remap list of the remap families).
    QList<PinSignalGroup> SignalGroups() const { return m_signalGroups; }
    GenerationOptions Options() const { return m_options; }

private:
    QList<IpPageRecord> m_pages;
    QList<IpPageRecord> m_midPages;
    QList<PinConfigRecord *> m_pins;
    QList<NvicInterruptInfo *> m_interrupts;
    QList<GpioPinDescription *> m_pinTable;
    QList<DMARequest *> m_dmaRequests;
    bool m_hasDmaController = false;
    QList<DMAControllerRequests> m_dmaControllers;
    RefParameter m_priorityGroup;
    std::optional<ClockTreeModel> m_clock;
    std::unique_ptr<ClockView> m_clockView;
    QList<PinSignalGroup> m_signalGroups;
    GenerationOptions m_options;
};
