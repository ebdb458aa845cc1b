#pragma once

// Small builders of design records for the code generation tests. Records live in std::deque so
// the pointers handed to emitters stay valid while more are added.

#include "chipdb/DesignRecords.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_IP.h"
#include "codegen/TemplateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <deque>
#include <functional>
#include <memory>

namespace Fixtures {

// Every file below a folder by its path relative to it.
inline QMap<QString, QByteArray> FilesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

// The template folder of the kind's family copied below root (as the generator's template root),
// each file's text passed through edit with its name on the way.
inline bool CopyTemplateFolder(int kind, const QString &root,
                               const std::function<void(const QString &file, QString &text)> &edit)
{
    const QString folder = root + "/" + GetFamilyName(kind);
    if (!QDir().mkpath(folder))
        return false;
    QDirIterator it(":/srcode/" + GetFamilyName(kind), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QString text;
        if (!ReadLatin1File(path, &text))
            return false;
        edit(it.fileName(), text);
        if (!WriteLatin1File(folder + "/" + it.fileName(), text))
            return false;
    }
    return true;
}

// A clock tree of the kind with the SysTick and bus dividers given.
inline ClockView ClockWith(int kind, int systickDiv, int apb1Div, int apb2Div, double hextMHz = 8.0)
{
    ClockTreeModel model(kind);
    model.hext = hextMHz;
    model.systickDiv = systickDiv;
    model.apb1Div = apb1Div;
    model.apb2Div = apb2Div;
    return ClockView(model);
}

inline RefParameter Param(const QString &name, const QString &value, const QString &comment = QString())
{
    RefParameter p;
    p.Name = name;
    p.CurrentValue = value;
    p.Comment = comment;
    return p;
}

// One parameter per entry of values, by name.
inline QList<RefParameter> Params(const QMap<QString, QString> &values)
{
    QList<RefParameter> list;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        list << Param(it.key(), it.value());
    return list;
}

inline QList<RefParameter> GpioParams(const QString &mode, const QString &type = "GPIO_OUTPUT_PUSH_PULL",
                                      const QString &pull = "GPIO_PULL_NONE",
                                      const QString &drive = "GPIO_DRIVE_STRENGTH_STRONGER")
{
    return {Param("GPIO_Mode", mode, "GPIO mode"), Param("GPIO_OType", type, "GPIO type"),
            Param("GPIO_Pull", pull, "Pull type"), Param("GPIO_Drive", drive, "Driver capability")};
}

inline IpPageRecord Page(const QString &instance, const QString &group, bool enabled,
                         const QList<RefParameter> &params = {})
{
    IpPageRecord p;
    p.InstanceName = instance;
    p.Name = group;
    p.GroupName = group;
    p.Enabled = enabled;
    p.Parameters = params;
    return p;
}

struct Design {
    std::deque<PinConfigRecord> pinStore;
    std::deque<GpioPinDescription> tableStore;
    std::deque<NVICInterruptInfo> nvicStore;
    std::deque<DMARequest> dmaStore;
    QList<PinConfigRecord *> pins;
    QList<GpioPinDescription *> table;
    QList<NVICInterruptInfo *> nvic;
    QList<DMARequest *> dma;
    QList<PinSignalGroup> remaps;
    int nextPad = 0;

    // Gives the emitter the design's pins, pin table, interrupts, DMA requests and remap groups.
    void HandTo(GenerateCode_IP &emitter) const
    {
        emitter.SetPinList(pins);
        emitter.SetPinInfoList(table);
        emitter.SetNVICList(nvic);
        emitter.SetDMAList(dma);
        emitter.SetRemapList(remaps);
    }

    // A pin for the signal on the next free pad (PA0, PA1, ... PB0 ...), set to the multiplexer.
    PinConfigRecord *AddSignalPin(const QString &signal, const QString &mux = "GPIO_MUX_2")
    {
        const int port = nextPad / 16;
        const int number = nextPad % 16;
        ++nextPad;
        const QString pad = QString("P%1%2").arg(QChar('A' + port)).arg(number);
        AddTablePin(pad, QString("GPIO%1").arg(QChar('A' + port)), number, {{signal, mux}});
        return AddPin(pad, signal, "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
    }

    PinConfigRecord *AddPin(const QString &name, const QString &signal, const QString &ioMode = "MuxOutputPushPull",
                            const QList<RefParameter> &params = {}, const QString &label = QString())
    {
        PinConfigRecord r;
        r.pinName = name;
        r.signalName = signal;
        r.gpioModeName = ioMode;
        r.gpioParameters = params;
        r.userLabel = label;
        r.codeLabel = label;
        r.listed = true;
        pinStore.push_back(r);
        pins << &pinStore.back();
        return &pinStore.back();
    }

    GpioPinDescription *AddTablePin(const QString &name, const QString &port, int number,
                                    const QList<GpioPinSignal> &muxes = {})
    {
        GpioPinDescription e;
        e.Name = name;
        e.GPIO_x = port;
        e.GPIO_Pin = QString("GPIO_PINS_%1").arg(number);
        e.GPIO_PinSource = QString("GPIO_PINS_SOURCE%1").arg(number);
        e.EXINT_LINE_x = QString("EXINT_LINE_%1").arg(number);
        e.SCFG_GPIO_x = "SCFG_PORT_SOURCE_" + port;
        e.SCFG_PINS_SOURCE_x = QString("SCFG_PINS_SOURCE%1").arg(number);
        e.signalList = muxes;
        tableStore.push_back(e);
        table << &tableStore.back();
        return &tableStore.back();
    }

    NVICInterruptInfo *AddInterrupt(const QString &irq, const QString &handler, bool enabled,
                                    const QStringList &owners = {}, int preempt = 0, int sub = 0)
    {
        NVICInterruptInfo n;
        n.irqName = irq;
        n.name = irq.left(irq.size() - 1);   // "WWDT_IRQn" -> "WWDT_IRQ"
        n.handlerName = handler;
        n.owners = owners;
        n.enabled = enabled;
        n.preemptionPriority = preempt;
        n.subPriority = sub;
        nvicStore.push_back(n);
        nvic << &nvicStore.back();
        return &nvicStore.back();
    }

    DMARequest *AddRequest(const QString &name, const QString &channelValue, const QString &controller = "DMA1",
                           const QList<RefParameter> &params = {})
    {
        DMARequest r;
        r.Name = name;
        r.channelValue = channelValue;
        r.controller = controller;
        r.state = DMARequest::InUse;
        r.parameters = params;
        dmaStore.push_back(r);
        dma << &dmaStore.back();
        return &dmaStore.back();
    }
};

// An emitter of one instance with the page's values and, when given, the design's lists.
template <typename Emitter>
std::unique_ptr<Emitter> MakeEmitter(int kind, const QString &instance, const QMap<QString, QString> &values,
                                     const Design *design = nullptr, bool enabled = true)
{
    auto emitter = std::make_unique<Emitter>(kind, instance);
    emitter->SetEnabled(enabled);
    emitter->SetParamList(Params(values));
    if (design)
        design->HandTo(*emitter);
    return emitter;
}

// The clock function of a configuration source with one section per clock tag, each holding one line
// that names it; the tags a pass kept, in the list's order.
inline QString PeriphClockFixture(const QStringList &tags)
{
    QString text = "[#config periph clock]\nvoid fb_periph_clock_config(void)\n{\n";
    for (const QString &t : tags)
        text += QString("[#%1 periph clock]\n  /* %1 periph clock */\n[/#%1 periph clock]\n").arg(t);
    return text + "}\n[/#config periph clock]\n";
}

inline QStringList KeptPeriphClocks(const QString &text, const QStringList &tags)
{
    QStringList out;
    for (const QString &t : tags)
        if (text.contains("/* " + t + " periph clock */"))
            out << t;
    return out;
}

// One "#define <MODULE>_MODULE_ENABLED" line per module; the modules whose define a pass left enabled.
inline QString ModuleDefineFixture(const QStringList &modules)
{
    QString text;
    for (const QString &m : modules)
        text += "#define " + m + "_MODULE_ENABLED\n";
    return text;
}

inline QStringList EnabledModuleDefines(const QString &text, const QStringList &modules)
{
    QStringList out;
    for (const QString &m : modules)
        if (text.contains(QRegularExpression("^#define " + m + "_MODULE_ENABLED$", QRegularExpression::MultilineOption)))
            out << m;
    return out;
}

} // namespace Fixtures
