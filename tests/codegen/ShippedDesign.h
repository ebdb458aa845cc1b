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
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/system/DMASettingWidget.h"
#include "services/AppPaths.h"

#include <QMap>
#include <QSet>

#include <deque>
#include <memory>

namespace ShippedDesigns {

struct Design {
    int kind = 0;
    DesignModel model;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> midPages;
    QString m_series;
    std::deque<PinConfigRecord> pinStore;
    QList<PinConfigRecord *> pins;
    QList<DMARequest *> requests;
    // The EDMA's requests of the families that keep it apart from the DMA (all off at first).
    QList<DMARequest *> edmaRequests;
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
        // The FREERTOS page with its description's settings, off; other middleware pages are left out.
        m_series = series;
        for (const IPListItem &item : model.m_middlewareList) {
            if (item.InstanceName != "FREERTOS")
                continue;
            IpPageRecord page = MidPageOf(series, item);
            KeepPlainVariants(page.Parameters);
            for (RefParameter &p : page.Parameters)
                if (p.CurrentValue.isEmpty())
                    p.CurrentValue = p.DefaultValue;
            midPages << page;
        }
        for (DMAControllerInfo *controller : model.m_dmaControllers)
            if (controller->name == "DMA")
                requests = controller->requests;
            else if (controller->name == "EDMA")
                edmaRequests = controller->requests;
        priorityGroup.Name = "PriorityGroup";
        priorityGroup.CurrentValue = "NVIC_PRIORITY_GROUP_4";
        clock = std::make_unique<ClockView>(ClockView::DefaultOf(kind));
        return true;
    }

    // No other page grants a semaphore here: of a parameter's variants the one without a condition
    // holds, as the page's model picks it.
    static void KeepPlainVariants(QList<RefParameter> &params)
    {
        for (int i = params.size() - 1; i >= 0; --i) {
            const RefParameter &p = params.at(i);
            if (p.Expression.isEmpty())
                continue;
            for (const RefParameter &other : qAsConst(params))
                if (other.Name == p.Name && other.Expression.isEmpty()) {
                    params.removeAt(i);
                    break;
                }
        }
    }

    // A middleware page, off, with its description's parameters.
    static IpPageRecord MidPageOf(const QString &series, const IPListItem &item)
    {
        IpPageRecord page;
        page.InstanceName = item.InstanceName;
        page.Name = item.Name;
        const QString description = DescriptionFile::Path(series, item.Name, item.Version);
        if (!description.isEmpty())
            page.Parameters = ChipDatabaseReader::ParseModeRefParameters(
                item.InstanceName, ChipDatabaseReader::LoadIPFile(description));
        return page;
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

    // The signal on the first free pad of the package that carries it (the pads' own function
    // lists: the analog inputs are in no multiplexer table); false when no pad is left.
    bool AddPinOf(const QString &signal, const QString &label = QString())
    {
        const QStringList pads = FreePadsOf(signal);
        if (pads.isEmpty())
            return false;
        AddPin(pads.first(), signal, label);
        return true;
    }

    // The free pads of the package that carry the signal, in package order.
    QStringList FreePadsOf(const QString &signal) const
    {
        QStringList free;
        if (!model.m_devicePinInfo)
            return free;
        QSet<QString> taken;
        for (const PinConfigRecord *pin : qAsConst(pins))
            taken << pin->pinName;
        for (const MCUPinsBaseInfo &pad : model.m_devicePinInfo->pinsList) {
            if (pad.PinFixed || taken.contains(pad.PinName))
                continue;
            for (const PinFunctionInfo &function : pad.FunctionList)
                if (function.Func.split('/').contains(signal)) {
                    free << pad.PinName;
                    break;
                }
        }
        return free;
    }

    // The request of that name in use on the channel, with the settings the DMA page gives it.
    bool UseRequest(const QString &name, const QString &channel)
    {
        for (DMARequest *request : requests)
            if (request->Name == name) {
                SetUpRequest(request, channel);
                return true;
            }
        return false;
    }

    void AllOn()
    {
        QSet<QString> instances;
        for (IpPageRecord &page : pages) {
            page.Enabled = true;
            instances << page.InstanceName;
        }
        // A basic timer where the device has one.
        SetParam("SYSTEM", "Time_Base", Page("TMR7") ? "TMR7" : Page("TMR4") ? "TMR4" : "TMR6");
        // A value the timer emitter reads that the descriptions of some timers do not give yet.
        for (IpPageRecord &page : pages)
            if (page.InstanceName.startsWith("TMR") && ParamValueIn(page.Parameters, "RepetitionCounter").isEmpty())
                SetParam(page.InstanceName, "RepetitionCounter", "0");
        // Every signal of an enabled instance on the first free pad that carries it (pins placed
        // before stay).
        QSet<QString> placed;
        QSet<QString> taken;
        for (const PinConfigRecord *pin : qAsConst(pins)) {
            placed << pin->signalName;
            taken << pin->pinName;
        }
        QStringList freePads;
        for (const GpioPinDescription *pad : model.m_gpioPinTable) {
            if (taken.contains(pad->Name))
                continue;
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
                SetUpRequest(request, channel.target);
                break;
            }
        }
        for (NVICInterruptInfo *interrupt : model.m_nvicInterrupts)
            interrupt->enabled = true;
        RtosAllOn();
        UsbClockOn();
    }

    // The USB clock on (from HICK), as a design with its USB page in use has it.
    void UsbClockOn()
    {
        ClockTreeModel tree = clock->Model();
        tree.usbEnabled = true;
        tree.hickToUsb = 1;
        tree.UpdateClockTree();
        clock = std::make_unique<ClockView>(tree);
    }

    // The HEXT crystal of the clock page at the frequency.
    void HextAt(double mhz)
    {
        ClockTreeModel tree = clock->Model();
        tree.hext = mhz;
        tree.UpdateClockTree();
        clock = std::make_unique<ClockView>(tree);
    }

    // Before AllOn: the signals of each instance's last remap group on the group's pins, where
    // no group placed before holds them (groups of instances share pads).
    void PlaceRemapGroups()
    {
        if (!model.m_devicePinInfo)
            return;
        QMap<QString, const PinSignalGroup *> last;
        for (const PinSignalGroup &group : model.m_devicePinInfo->signalGroups)
            if (!group.GMUX.isEmpty() && Page(group.IPName)
                && (!last.contains(group.IPName) || last.value(group.IPName)->GroupNum < group.GroupNum))
                last.insert(group.IPName, &group);
        QSet<QString> taken;
        for (const PinSignalGroup *group : qAsConst(last)) {
            bool free = true;
            for (const GroupSignal &signal : group->SignalList)
                free = free && !taken.contains(signal.PinName);
            if (!free)
                continue;
            for (const GroupSignal &signal : group->SignalList) {
                AddPin(signal.PinName, signal.SignalName);
                taken << signal.PinName;
            }
        }
    }

    // The LWIP page of a family with lwIP as the page's model settles it from the shipped
    // description: its formulas and option rules run, under the kernel (NO_SYS 0) or polled from
    // main.c (NO_SYS 1).
    void AddLwipPage(bool on, bool underRtos)
    {
        IpPageRecord page;
        page.InstanceName = "LWIP";
        page.Name = "LWIP";
        page.Enabled = on;
        const QString description = DescriptionFile::Path(model.m_series, "LWIP", "V1");
        if (!description.isEmpty()) {
            const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(description);
            Mid_ParamSettingConfiguration lwip(model.m_series, QString(), "LWIP", tree);
            QList<RefParameter> params;
            for (const RefParameter &parameter : ChipDatabaseReader::ParseModeRefParameters("LWIP", tree))
                if (!parameter.Mode.isEmpty())
                    params << parameter;
            lwip.SetParamList(params);
            lwip.SetTabNameList(ChipDatabaseReader::ParseParameterTabNames(tree));
            if (underRtos)
                lwip.EnableSemaphore(QString("FREERTOS_MID_USED"));
            lwip.SetModeValue("LWIP", "LWIP");
            lwip.HandleTimeout();
            if (!underRtos)
                lwip.SetParamValue("NO_SYS", "1");
            page.Parameters = lwip.GetParamList();
        }
        midPages << page;
    }

    // One row of an object table from name=value cells.
    static QList<RefParameter> Row(const QStringList &cells)
    {
        QList<RefParameter> row;
        for (const QString &cell : cells) {
            RefParameter p;
            p.Name = cell.section('=', 0, 0);
            p.CurrentValue = cell.section('=', 1);
            row << p;
        }
        return row;
    }

    IpPageRecord *MidPage(const QString &instance)
    {
        for (IpPageRecord &page : midPages)
            if (page.InstanceName == instance)
                return &page;
        return nullptr;
    }

    void SetMidParam(const QString &name, const QString &value)
    {
        if (IpPageRecord *page = MidPage("FREERTOS"))
            for (RefParameter &p : page->Parameters)
                if (p.Name == name)
                    p.CurrentValue = value;
    }

    // The series' USB_DEVICE page in use with one device class on its FS1 core (the device-only core
    // or the one OTG core; the mode suffix, "CDC" ...), every setting at its description's default.
    // False when the series lists no such page.
    bool UseUsbDevice(const QString &, const QString &classSuffix)
    {
        return AddUsedMidPage("USB_DEVICE", {"USB_DEVICE_FS1_Mode=VM_USB_DEVICE_FS1_" + classSuffix});
    }

    // The device's middleware page of that instance, used, with "name=value" settings (a core's
    // class); false when the device has no such page.
    bool AddUsedMidPage(const QString &instance, const QStringList &settings)
    {
        for (const IPListItem &item : model.m_middlewareList) {
            if (item.InstanceName != instance)
                continue;
            IpPageRecord page = MidPageOf(m_series, item);
            page.Enabled = true;
            KeepPlainVariants(page.Parameters);
            for (RefParameter &p : page.Parameters)
                if (p.CurrentValue.isEmpty())
                    p.CurrentValue = p.DefaultValue;
            for (const QString &setting : settings)
                for (RefParameter &p : page.Parameters)
                    if (p.Name == setting.section('=', 0, 0))
                        p.CurrentValue = setting.section('=', 1);
            midPages << page;
            // The USB application waits with the delay of the SYSTEM page's time base.
            if (instance.startsWith("USB_"))
                GiveTimeBase();
            return true;
        }
        return false;
    }

    // The SYSTEM page on, with SysTick as its time base unless it has one.
    void GiveTimeBase()
    {
        IpPageRecord *system = Page("SYSTEM");
        if (!system)
            return;
        system->Enabled = true;
        for (RefParameter &p : system->Parameters)
            if (p.Name == "Time_Base") {
                if (p.CurrentValue.isEmpty() || p.CurrentValue == "NONE")
                    p.CurrentValue = "SysTick";
                return;
            }
        RefParameter timeBase;
        timeBase.Name = "Time_Base";
        timeBase.CurrentValue = "SysTick";
        system->Parameters << timeBase;
    }

    // Devices whose series lists no FREERTOS page yet get the shipped one of VN48C536E.
    void EnsureRtosPage()
    {
        if (MidPage("FREERTOS"))
            return;
        Design withRtos;
        if (withRtos.Load("VN48C536E", "VN48C536EVGT7") && withRtos.MidPage("FREERTOS"))
            midPages << *withRtos.MidPage("FREERTOS");
    }

    // FreeRTOS on with every hook, both allocations, heap_5 and objects of every kind, one of them
    // dynamic and one static where the kind has both.
    void RtosAllOn()
    {
        IpPageRecord *rtos = MidPage("FREERTOS");
        if (!rtos)
            return;
        rtos->Enabled = true;
        for (const char *name : {"USE_IDLE_HOOK", "USE_TICK_HOOK", "USE_MALLOC_FAILED_HOOK",
                                 "USE_DAEMON_TASK_STARTUP_HOOK", "configGENERATE_RUN_TIME_STATS", "SYSTEM_Include"})
            SetMidParam(name, "1");
        SetMidParam("CHECK_FOR_STACK_OVERFLOW", "2");
        SetMidParam("configUSE_TICKLESS_IDLE", "2");
        SetMidParam("Memory_allocation", "2");
        SetMidParam("Memory_management_method", "5");
        SetMidParam("configUSE_TIMERS", "1");
        rtos->Tables = {
            {"Tasks", {Row({"TaskName=blink", "TaskPriority=2", "TaskStackSize=128", "TaskEntryFunction=blink_task",
                            "TaskCodeGenerationOption=Default", "TaskParameters=NULL", "TaskAllocation=Dynamic",
                            "TaskStackBuffer=blink_stack", "TaskBuffer=blink_tcb"}),
                       Row({"TaskName=worker", "TaskPriority=1", "TaskStackSize=256", "TaskEntryFunction=worker_task",
                            "TaskCodeGenerationOption=As weak", "TaskParameters=NULL", "TaskAllocation=Static",
                            "TaskStackBuffer=worker_stack", "TaskBuffer=worker_tcb"})}},
            {"Queues", {Row({"QueueName=rx_queue", "QueueSize=8", "QueueItemSize=uint32_t", "QueueAllocation=Dynamic",
                             "QueueBufferName=rx_storage", "QueueBuffer=rx_qcb"}),
                        Row({"QueueName=tx_queue", "QueueSize=4", "QueueItemSize=uint16_t", "QueueAllocation=Static",
                             "QueueBufferName=tx_storage", "QueueBuffer=tx_qcb"})}},
            {"SoftwareTimers", {Row({"TimersName=tick", "TimersCallback=tick_cb", "TimersType=pdTRUE",
                                     "TimersAutoreload=100", "TimersAllocation=Dynamic", "TimersBuffer=tick_buf",
                                     "TimersCodeGenerationOption=Default"}),
                                Row({"TimersName=once", "TimersCallback=once_cb", "TimersType=pdFALSE",
                                     "TimersAutoreload=500", "TimersAllocation=Static", "TimersBuffer=once_buf",
                                     "TimersCodeGenerationOption=As weak"})}},
            {"Events", {Row({"EventName=flags", "EventAllocation=Static", "EventBuffer=flags_buf"})}},
            {"Mutexes", {Row({"MutexName=lock", "MutexAllocation=Dynamic", "MutexBuffer=lock_buf"})}},
            {"RecursiveMutexes", {Row({"RecursiveMutexName=rlock", "RecursiveMutexAllocation=Static",
                                       "RecursiveMutexBuffer=rlock_buf"})}},
            {"BinarySemaphores", {Row({"BinarySemaphoreName=done", "BinarySemaphoreAllocation=Dynamic",
                                       "BinarySemaphoreBuffer=done_buf"})}},
            {"CountingSemaphores", {Row({"CountingSemaphoreName=slots", "CountingSemaphoreAllocation=Static",
                                         "CountingSemaphoreBuffer=slots_buf", "CountingMaxCount=4",
                                         "CountingInitialCount=0"})}},
        };
    }

    // Puts the request in use on the channel (or stream) with the settings the DMA page gives a
    // request it adds: the channel as its instance, each option narrowing its parameter and giving
    // its default, every other parameter's default, and the peripheral register the transfer
    // addresses. The one set-up of every test design that uses a request.
    static void SetUpRequest(DMARequest *request, const QString &channel)
    {
        request->state = DMARequest::InUse;
        request->channelValue = channel;
        request->channelName = channel;
        request->controller = channel.section('_', 0, 0);
        for (RefParameter &p : request->parameters) {
            if (p.Name == QLatin1String("Instance")) {
                p.CurrentValue = channel;
                continue;
            }
            DMASettingWidget::NarrowByOption(request, p);
            bool listed = p.PossibleValues.isEmpty();
            for (const PossibleValue &value : p.PossibleValues)
                listed = listed || value.Value == p.CurrentValue;
            if (p.CurrentValue.isEmpty() || !listed)
                p.CurrentValue = p.PossibleValues.isEmpty() ? p.DefaultValue : p.PossibleValues.first().Value;
        }
        // Options the request's parameter list lacks (records made without the description).
        for (const DMAOption &option : request->options) {
            bool found = false;
            for (const RefParameter &p : request->parameters)
                found = found || p.Name == option.name;
            if (!found) {
                RefParameter p;
                p.Name = option.name;
                p.CurrentValue = option.defaultValue.isEmpty() ? option.values.value(0) : option.defaultValue;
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

    // The kernel page's hidden USB status as the window keeps it: its model takes the variant whose
    // condition the used USB pages grant.
    static QList<IpPageRecord> WithKernelStatuses(QList<IpPageRecord> mids)
    {
        bool usb = false;
        for (const IpPageRecord &page : mids)
            usb = usb || (page.Enabled && (page.InstanceName == "USB_DEVICE" || page.InstanceName == "USB_HOST"));
        for (IpPageRecord &page : mids)
            if (usb && page.InstanceName == "FREERTOS")
                for (RefParameter &p : page.Parameters)
                    if (p.Name == "USB_MID_STATUS")
                        p.CurrentValue = "1";
        return mids;
    }

    // The factory's setter order.
    void Fill(GenerateCode_All &generator) const
    {
        generator.SetIpList(pages);
        generator.SetMidList(WithKernelStatuses(midPages));
        generator.SetPinList(pins);
        generator.SetPinInfoList(model.m_gpioPinTable);
        generator.SetNVICList(model.m_nvicInterrupts);
        if (generator.TakesDMAControllerList()) {
            QList<QPair<QString, QList<DMARequest *>>> controllers;
            for (const DMAControllerInfo *controller : model.m_dmaControllers)
                controllers.append({controller->name, controller->requests});
            generator.SetDMAControllerList(controllers);
        } else {
            generator.SetDMARequestList(requests);
        }
        generator.SetNVICPriorityGroup(priorityGroup);
        generator.SetPLLConfig(clock.get());
        generator.MakePinLabelsUnique();
        if (generator.UsesRemapList() && model.m_devicePinInfo)
            generator.SetRemapList(model.m_devicePinInfo->signalGroups);
    }
};

} // namespace ShippedDesigns
