#pragma once

// A design of one shipped device, built from the chip database below the program folder, as the
// family generators get it: its peripheral pages (with their descriptions' default parameters), pin
// table, interrupts, DMA requests, remap groups and the kind's default clock tree. All pages off and
// no pin in use at first; AllOn turns every page on, places the pins of their signals on free pads,
// puts requests of both DMA controllers in use and enables every interrupt.

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "chipdb/DescriptionFile.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_IP.h"
#include "design/DesignModel.h"
#include "design/DevicePinInfo.h"
#include "services/AppPaths.h"

#include <QSet>

#include <deque>
#include <memory>

namespace ShippedDesigns {

struct Design {
    int kind = 0;
    DesignModel model;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> midPages;
    std::deque<PinConfigRecord> pinStore;
    QList<PinConfigRecord *> pins;
    QList<DMARequest *> requests;
    std::unique_ptr<ClockView> clock;
    RefParameter priorityGroup;

    // False when the device file is missing.
    bool Load(const QString &series, const QString &device)
    {
        kind = ChipKindFromSeries(series);
        const QString path = AppPaths::programDir() + "/VN48DB/device/" + series + "/" + device + ".xml";
        const QString package = ChipDatabaseReader::ReadPackage(path);
        if (package.isEmpty())
            return false;
        model.Init(series, device, package);
        static const QStringList notPages = {"GPIO", "NVIC", "DMA", "EDMA"};
        for (const IPListItem &item : model.m_peripheralList) {
            if (notPages.contains(item.InstanceName))
                continue;
            IpPageRecord page;
            page.InstanceName = item.InstanceName;
            page.Name = item.Name;
            page.GroupName = item.GroupName;
            const QString description = DescriptionFile::Path(series, item.Name, item.Version);
            if (!description.isEmpty())
                page.Parameters = ChipDatabaseReader::ParseModeRefParameters(
                    item.InstanceName, ChipDatabaseReader::LoadIPFile(description));
            pages << page;
        }
        for (DMAControllerInfo *controller : model.m_dmaControllers)
            if (controller->name == "DMA")
                requests = controller->requests;
        priorityGroup.Name = "PriorityGroup";
        priorityGroup.CurrentValue = "NVIC_PRIORITY_GROUP_4";
        clock = std::make_unique<ClockView>(ClockView::DefaultOf(kind));
        return true;
    }

    IpPageRecord *Page(const QString &instance)
    {
        for (IpPageRecord &page : pages)
            if (page.InstanceName == instance)
                return &page;
        return nullptr;
    }

    void SetParam(const QString &instance, const QString &name, const QString &value)
    {
        IpPageRecord *page = Page(instance);
        if (!page)
            return;
        for (RefParameter &p : page->Parameters)
            if (p.Name == name) {
                p.CurrentValue = value;
                return;
            }
        RefParameter p;
        p.Name = name;
        p.CurrentValue = value;
        page->Parameters << p;
    }

    PinConfigRecord *AddPin(const QString &pad, const QString &signal, const QString &label = QString())
    {
        PinConfigRecord r;
        r.pinName = pad;
        r.packagePinName = pad;
        r.signalName = signal;
        r.userLabel = label;
        r.listed = true;
        pinStore.push_back(r);
        pins << &pinStore.back();
        return &pinStore.back();
    }

    void AllOn()
    {
        QSet<QString> instances;
        for (IpPageRecord &page : pages) {
            page.Enabled = true;
            instances << page.InstanceName;
        }
        SetParam("SYSTEM", "Time_Base", "TMR7");
        // A value the timer emitter reads that the descriptions of some timers do not give yet.
        for (IpPageRecord &page : pages)
            if (page.InstanceName.startsWith("TMR") && ParamValueIn(page.Parameters, "RepetitionCounter").isEmpty())
                SetParam(page.InstanceName, "RepetitionCounter", "0");
        // Every signal of an enabled instance on the first free pad that carries it.
        QSet<QString> placed;
        QStringList freePads;
        for (const GpioPinDescription *pad : model.m_gpioPinTable) {
            bool used = false;
            for (const GpioPinSignal &signal : pad->signalList) {
                const QString instance = signal.name.section('_', 0, 0);
                if (placed.contains(signal.name) || !instances.contains(instance))
                    continue;
                AddPin(pad->Name, signal.name);
                placed << signal.name;
                used = true;
                break;
            }
            if (!used)
                freePads << pad->Name;
        }
        // Plain GPIO on pads left over, two with one label.
        const QStringList gpio = {"GPIO_Output", "GPIO_Output", "GPIO_Input", "GPIO_Analog"};
        for (int i = 0; i < gpio.size() && i < freePads.size(); ++i)
            AddPin(freePads.at(i), gpio.at(i), i < 2 ? "LED" : QString());
        // One request per channel of both controllers.
        QSet<QString> channels;
        for (DMARequest *request : requests) {
            for (const DMAPlacement &channel : request->placements) {
                if (channels.contains(channel.target) || !channel.target.contains("_Channel"))
                    continue;
                channels << channel.target;
                request->channelValue = channel.target;
                request->channelName = channel.target;
                request->controller = channel.target.section('_', 0, 0);
                request->state = DMARequest::InUse;
                SetUpRequest(request);
                break;
            }
        }
        for (NVICInterruptInfo *interrupt : model.m_nvicInterrupts)
            interrupt->enabled = true;
        // The USB clock on, as a design with its USB page in use has it.
        ClockTreeModel tree = clock->Model();
        tree.usbEnabled = true;
        tree.hickToUsb = 1;
        tree.UpdateClockTree();
        clock = std::make_unique<ClockView>(tree);
    }

    bool kindUsesRemapGroups() const
    {
        return kind == CHIP_C536E || kind == CHIP_C539 || kind == CHIP_V536E;
    }

    // The settings the DMA page gives a request it puts in use: each option's default, every
    // parameter's default, and the peripheral register the transfer addresses.
    static void SetUpRequest(DMARequest *request)
    {
        for (RefParameter &p : request->parameters)
            if (p.CurrentValue.isEmpty())
                p.CurrentValue = p.DefaultValue;
        for (const DMAOption &option : request->options) {
            const QString value = option.defaultValue.isEmpty() ? option.values.value(0) : option.defaultValue;
            bool found = false;
            for (RefParameter &p : request->parameters)
                if (p.Name == option.name) {
                    p.CurrentValue = value;
                    found = true;
                }
            if (!found) {
                RefParameter p;
                p.Name = option.name;
                p.CurrentValue = value;
                request->parameters << p;
            }
        }
        bool handle = false;
        for (const RefParameter &p : request->parameters)
            handle = handle || p.Name == "DMA_Handle";
        if (!handle) {
            RefParameter p;
            p.Name = "DMA_Handle";
            p.CurrentValue = request->instance == "DAC"             ? "DAC_DHR12R1_ADDRESS"
                             : request->instance.startsWith("ADC") ? "odt"
                                                                     : "dt";
            request->parameters << p;
        }
    }

    // The factory's setter order.
    void Fill(GenerateCode_All &generator) const
    {
        generator.SetIpList(pages);
        generator.SetMidList(midPages);
        generator.SetPinList(pins);
        generator.SetPinInfoList(model.m_gpioPinTable);
        generator.SetNVICList(model.m_nvicInterrupts);
        generator.SetDMARequestList(requests);
        generator.SetNVICPriorityGroup(priorityGroup);
        generator.SetPLLConfig(clock.get());
        generator.SetHextClock(clock->Model().hext);
        generator.MakePinLabelsUnique();
        if (generator.UsesRemapList() && model.m_devicePinInfo)
            generator.SetRemapList(model.m_devicePinInfo->signalGroups);
    }
};

} // namespace ShippedDesigns
