#pragma once
// Seeded random designs of a shipped device, as a user makes them on the pages: pages on with modes
// and list values the pages offer, signals on free pads that carry them, DMA requests on free
// channels, interrupts, FreeRTOS, USB and lwIP at random, split mode on or off. The design space
// generates and compiles them; the project build builds their projects.

#include "LintFamilies.h"
#include "ShippedDesign.h"
#include "chipdb/ChipDatabaseReader.h"
#include "pages/ModeRemoval.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/PeripheralFamilyTables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QSet>

namespace RandomDesigns {

// Descriptions read once per run.
inline const XmlElementNode &DescriptionOf(const QString &series, const IPListItem &item)
{
    static QHash<QString, XmlElementNode> cache;
    const QString path = DescriptionFile::Path(series, item.Name, item.Version);
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, path.isEmpty() ? XmlElementNode() : ChipDatabaseReader::LoadIPFile(path));
    return it.value();
}

// A random design, and what it needs beside the generator's input.
struct RandomDesign {
    ShippedDesigns::Design d;
    bool split = false;
    bool rtos = false;
    bool lwip = false;
    bool usb = false;
    QStringList usbClassStems;   // device classes whose pack files the project brings
    QStringList log;             // what was chosen, for the failure message

    // What was chosen, as a failure message names the design.
    QString Described() const { return (split ? "split; " : "") + log.join("; "); }
};

class DesignMaker
{
public:
    DesignMaker(RandomDesign &out, quint32 seed) : r(out), d(out.d), rng(seed) {}

    bool Make(const QString &series, const QString &device)
    {
        if (!d.Load(series, device))
            return false;
        r.split = Chance(50);
        for (const PinConfigRecord *pin : qAsConst(d.pins))
            taken << pin->pinName;
        // SYSTEM first: its time base takes a timer the other pages then leave alone.
        if (d.Page("SYSTEM"))
            MakePage(*d.Page("SYSTEM"), true);
        const QString timeBase = ParamValueIn(d.Page("SYSTEM") ? d.Page("SYSTEM")->Parameters : QList<RefParameter>(),
                                              "Time_Base");
        const bool wantLwip = Offers("LWIP") && d.Page("EMAC") && Chance(40);
        for (IpPageRecord &page : d.pages) {
            if (page.InstanceName == "SYSTEM" || page.InstanceName == timeBase)
                continue;
            MakePage(page, (page.InstanceName == "EMAC" && wantLwip) || Chance(55));
        }
        PlaceGpio();
        UseRequests();
        for (NVICInterruptInfo *interrupt : d.model.m_nvicInterrupts)
            interrupt->enabled = Chance(50);
        Middlewares(wantLwip && d.Page("EMAC")->Enabled);
        return true;
    }

private:
    RandomDesign &r;
    ShippedDesigns::Design &d;
    QRandomGenerator rng;
    QSet<QString> taken;
    QSet<QString> semaphores;

    bool Chance(int percent) { return int(rng.bounded(100)) < percent; }
    template <class T> const T &Pick(const QList<T> &list) { return list.at(int(rng.bounded(list.size()))); }

    bool Offers(const QString &middleware) const
    {
        for (const IPListItem &item : d.model.m_middlewareList)
            if (item.InstanceName == middleware)
                return true;
        return false;
    }

    const IPListItem *ItemOf(const QString &instance) const
    {
        for (const IPListItem &item : d.model.m_peripheralList)
            if (item.InstanceName == instance)
                return &item;
        return nullptr;
    }

    // The free pads that carry the signal; for an instance with remap groups, the pads of the group
    // the instance took first where that group has the signal.
    QStringList PadsFor(const QString &instance, const QString &signal)
    {
        QStringList pads;
        for (const QString &pad : d.FreePadsOf(signal))
            if (!taken.contains(pad))
                pads << pad;
        if (!d.model.m_devicePinInfo || pads.isEmpty())
            return pads;
        QList<const PinSignalGroup *> groups;
        for (const PinSignalGroup &group : d.model.m_devicePinInfo->signalGroups)
            if (group.IPName == instance && !group.GMUX.isEmpty())
                groups << &group;
        if (groups.isEmpty())
            return pads;
        if (!groupOf.contains(instance))
            groupOf.insert(instance, Pick(groups));
        for (const GroupSignal &s : groupOf.value(instance)->SignalList)
            if (s.SignalName == signal && pads.contains(s.PinName))
                return {s.PinName};
        return pads;
    }
    QHash<QString, const PinSignalGroup *> groupOf;

    // The sub-mode's signals on free pads, all of them or (an "OR" of signals) one; false, and no
    // pad taken, when a signal finds none.
    bool PlaceSignals(const QString &instance, const SubModeInfo &sub)
    {
        QList<ModeSignal> signalsNeeded;
        for (const ModeSignal &s : sub.SignalList)
            if (!s.Virtual && !s.Name.isEmpty())
                signalsNeeded << s;
        if (signalsNeeded.isEmpty())
            return true;
        if (sub.SignalOperator.compare("OR", Qt::CaseInsensitive) == 0)
            signalsNeeded = {Pick(signalsNeeded)};
        QList<QPair<QString, QString>> placed;
        QSet<QString> chosen;
        for (const ModeSignal &s : qAsConst(signalsNeeded)) {
            QStringList pads;
            for (const QString &pad : PadsFor(instance, s.Name))
                if (!chosen.contains(pad))
                    pads << pad;
            if (pads.isEmpty())
                return false;
            const QString pad = Pick(pads);
            chosen << pad;
            placed << qMakePair(pad, s.Name);
        }
        for (const auto &p : qAsConst(placed)) {
            d.AddPin(p.first, p.second);
            taken << p.first;
        }
        return true;
    }

    // A page on: a mode of each selector at random (a selector may stay empty), its signals placed,
    // then list parameters at values the page offers; a value the page marks invalid goes back.
    void MakePage(IpPageRecord &page, bool on)
    {
        if (!on)
            return;
        const IPListItem *item = ItemOf(page.InstanceName);
        if (!item)
            return;
        const XmlElementNode &tree = DescriptionOf(d.m_series, *item);
        const QList<ModeInfo> modes = ChipDatabaseReader::ParseModes(page.InstanceName, tree);
        if (modes.isEmpty()) {
            page.Enabled = true;
            for (RefParameter &p : page.Parameters)
                if (p.Visible && !p.PossibleValues.isEmpty() && Chance(50)) {
                    QList<PossibleValue> offered;
                    for (const PossibleValue &v : qAsConst(p.PossibleValues))
                        if (!v.disabled)
                            offered << v;
                    if (!offered.isEmpty())
                        p.CurrentValue = Pick(offered).Value;
                }
            r.log << page.InstanceName + " (no modes)";
            return;
        }
        // The selectors as the page shows them: a box for a group of one mode of its own name, a
        // list otherwise; groups and modes the chip removes are left out.
        QList<ModeInfo> combos, checks;
        QList<ModeInfo> shown;
        for (ModeInfo mode : modes) {
            if (IsModeRemoved(mode.RemoveCondition, d.m_series, d.model.m_mcuName, page.InstanceName, false)
                || mode.SubModes.isEmpty())
                continue;
            for (int i = mode.SubModes.size() - 1; i >= 0; --i)
                if (IsModeRemoved(mode.SubModes.at(i).RemoveCondition, d.m_series, d.model.m_mcuName,
                                  page.InstanceName, true))
                    mode.SubModes.removeAt(i);
            const bool box = mode.SubModes.size() == 1 && mode.SubModes.first().Name.trimmed() == mode.Name.trimmed();
            (box ? checks : combos) << mode;
            shown << mode;
        }
        PeripheralFamilyTables::ModeSetRule rule = PeripheralFamilyTables::ModeSetRule::AnyChoice;
        const bool ruled = PeripheralFamilyTables::ModeSetRuleOf(d.m_series, page.InstanceName, page.Name, &rule);
        using Rule = PeripheralFamilyTables::ModeSetRule;
        // The selectors the page's configured state needs; the memory banks and amplifiers take all.
        QSet<QString> needed;
        if (ruled) {
            if ((rule == Rule::FirstChoice || rule == Rule::Comparator) && !combos.isEmpty())
                needed << combos.first().Name;
            if (rule == Rule::Comparator && combos.size() > 1)
                needed << combos.at(1).Name;
            if ((rule == Rule::FirstBox || rule == Rule::Timer) && !checks.isEmpty())
                needed << checks.first().Name;
            if (rule == Rule::Timer)
                needed << "Sub-mode input selection";
            if (rule >= Rule::Amplifier)
                for (const ModeInfo &mode : qAsConst(shown))
                    needed << mode.Name;
        }
        QList<ModeSelection> selections;
        QStringList granted;
        const int pinsBefore = d.pins.size();
        const QSet<QString> takenBefore = taken;
        for (const ModeInfo &mode : qAsConst(shown)) {
            const bool need = needed.contains(mode.Name);
            if (!need && (!mode.Expression.isEmpty() || Chance(30)))
                continue;
            QList<SubModeInfo> offered;
            for (const SubModeInfo &sub : mode.SubModes)
                if (sub.Expression.isEmpty() || need)
                    offered << sub;
            // Modes in random order until one's signals find pads.
            while (!offered.isEmpty()) {
                const SubModeInfo sub = offered.takeAt(int(rng.bounded(offered.size())));
                if (!PlaceSignals(page.InstanceName, sub))
                    continue;
                selections.append({mode.Name, sub.Name});
                granted << sub.Semaphores << mode.Semaphores;
                break;
            }
        }
        const auto chosen = [&selections](const QString &name) {
            for (const ModeSelection &s : qAsConst(selections))
                if (s.baseMode == name)
                    return true;
            return false;
        };
        bool configured = !selections.isEmpty();
        for (const QString &name : qAsConst(needed))
            for (const ModeInfo &mode : qAsConst(shown))
                if (mode.Name == name && !chosen(name)
                    && !(rule == Rule::Timer && name == "Sub-mode input selection" && !chosen("Subordinate mode")))
                    configured = false;
        if (!configured) {
            // The page stays off: its pins go back.
            while (d.pins.size() > pinsBefore)
                d.pins.removeLast();
            taken = takenBefore;
            return;
        }
        ParamSettingWidget panel(d.m_series, page.InstanceName, tree);
        panel.SetModeSelections(selections);
        QStringList names;
        for (const RefParameter &p : panel.GetParamList())
            names << p.Name;
        QStringList changed;
        for (const QString &name : qAsConst(names)) {
            const RefParameter p = panel.GetRefParameterByName(name);
            if (p.Name.isEmpty() || !p.Visible || !p.Enable || p.PossibleValues.size() < 2 || !Chance(50))
                continue;
            QList<PossibleValue> offered;
            for (const PossibleValue &v : p.PossibleValues)
                if (!v.disabled)
                    offered << v;
            if (offered.isEmpty())
                continue;
            const QString value = Pick(offered).Value;
            if (value == p.CurrentValue)
                continue;
            panel.ParamModefySlot(name, value, VALUE_NOT_INTEGER, true, true);
            panel.HandleTimeout();
            if (panel.GetParamStatus() != PARAM_VALID) {
                panel.ParamModefySlot(name, p.CurrentValue, VALUE_NOT_INTEGER, true, true);
                panel.HandleTimeout();
                continue;
            }
            changed << name + "=" + value;
        }
        page.Parameters = panel.GetParamList();
        page.Modes = selections;
        page.Enabled = true;
        for (QString s : qAsConst(granted))
            semaphores << s.replace("$IpInstance", page.InstanceName);
        QStringList picked;
        for (const ModeSelection &s : qAsConst(selections))
            picked << s.baseMode + ":" + s.modeName;
        r.log << page.InstanceName + " [" + picked.join(", ") + "] " + changed.join(' ');
    }

    // A few plain GPIO pins on free pads, one pair with one label.
    void PlaceGpio()
    {
        QStringList free;
        for (const GpioPinDescription *pad : d.model.m_gpioPinTable)
            if (!taken.contains(pad->Name))
                free << pad->Name;
        const QStringList kinds = {"GPIO_Output", "GPIO_Output", "GPIO_Input", "GPIO_Analog"};
        const int n = int(rng.bounded(kinds.size() + 1));
        for (int i = 0; i < n && !free.isEmpty(); ++i) {
            const QString pad = free.takeAt(int(rng.bounded(free.size())));
            d.AddPin(pad, kinds.at(i), i < 2 ? "LED" : QString());
            taken << pad;
        }
    }

    // Requests of enabled pages (and memory-to-memory ones) on free channels or streams that may
    // serve them, with their list settings at offered values.
    void UseRequests()
    {
        QSet<QString> busy;
        for (DMAControllerInfo *controller : d.model.m_dmaControllers) {
            for (DMARequest *request : controller->requests) {
                const IpPageRecord *page = d.Page(request->instance);
                const bool memory = request->kind == DMARequest::MemToMem;
                if ((!memory && (!page || !page->Enabled)) || !Chance(memory ? 20 : 50))
                    continue;
                QStringList free;
                for (const DMAPlacement &channel : request->placements)
                    if (!busy.contains(channel.target)
                        && (channel.target.contains("_Channel") || channel.target.contains("_Stream"))
                        && (channel.expression.isEmpty() || semaphores.contains(channel.expression)))
                        free << channel.target;
                if (free.isEmpty())
                    continue;
                const QString channel = Pick(free);
                busy << channel;
                ShippedDesigns::Design::SetUpRequest(request, channel);
                QStringList changed;
                for (RefParameter &p : request->parameters) {
                    if (p.Name == "Instance" || p.PossibleValues.size() < 2 || !Chance(50))
                        continue;
                    p.CurrentValue = Pick(p.PossibleValues).Value;
                    changed << p.Name + "=" + p.CurrentValue;
                }
                r.log << request->Name + " on " + channel + " " + changed.join(' ');
            }
        }
    }

    // The values a middleware page offers for a parameter.
    static QStringList ValuesOf(const IpPageRecord &page, const QString &name)
    {
        QStringList values;
        for (const RefParameter &p : page.Parameters)
            if (p.Name == name)
                for (const PossibleValue &v : p.PossibleValues)
                    values << v.Value;
        return values;
    }

    void Middlewares(bool lwip)
    {
        const LintFamilies::Family *family = LintFamilies::OfDevice(d.m_series, d.model.m_mcuName);
        if (Offers("FREERTOS") && Chance(50)) {
            d.RtosAllOn();
            r.rtos = true;
            r.log << "FREERTOS";
        }
        const bool host = family && !family->hostSettings.isEmpty() && Offers("USB_HOST");
        if (Offers("USB_DEVICE") && Chance(35)) {
            // One core's device class, at a class the page offers.
            IpPageRecord probe;
            for (const IPListItem &item : d.model.m_middlewareList)
                if (item.InstanceName == "USB_DEVICE")
                    probe = ShippedDesigns::Design::MidPageOf(d.m_series, item);
            QStringList cores;
            for (const RefParameter &p : probe.Parameters)
                if (p.Name.startsWith("USB_DEVICE_") && p.Name.endsWith("_Mode") && p.PossibleValues.size() > 1)
                    cores << p.Name;
            if (!cores.isEmpty()) {
                const QString core = Pick(cores);
                QStringList classes;
                for (const QString &v : ValuesOf(probe, core))
                    if (!v.endsWith("_NONE") && !v.isEmpty())
                        classes << v;
                if (!classes.isEmpty()) {
                    const QString value = Pick(classes);
                    d.AddUsedMidPage("USB_DEVICE", {core + "=" + value});
                    const QString cls = value.section('_', -1);
                    r.usbClassStems << (cls == "CUSTOMHID" ? QString("custom_hid") : cls.toLower());
                    r.usb = true;
                    r.log << "USB_DEVICE " + core + "=" + value;
                }
            }
        } else if (host && Chance(30)) {
            d.AddUsedMidPage("USB_HOST", family->hostSettings);
            r.usb = true;
            r.log << "USB_HOST " + family->hostSettings.join(' ');
        }
        if (r.usb) {
            d.UsbClockOn();
            // The USB stack takes its delays from the SYSTEM files.
            if (d.Page("SYSTEM"))
                d.Page("SYSTEM")->Enabled = true;
        }
        if (lwip) {
            d.AddLwipPage(true, r.rtos);
            r.lwip = true;
            r.log << (r.rtos ? "LWIP under FreeRTOS" : "LWIP polled");
        }
        // The FREERTOS page's hidden switches follow what grants them: a timer time base of the
        // SYSTEM page, the USB and lwIP pages in use.
        if (r.rtos) {
            const IpPageRecord *system = d.Page("SYSTEM");
            const bool timerBase = system && system->Enabled
                                   && ParamValueIn(system->Parameters, "Time_Base").startsWith("TMR");
            d.SetMidParam("SYSTEM_Include", timerBase ? "1" : "0");
            d.SetMidParam("USB_MID_STATUS", r.usb ? "1" : "0");
            d.SetMidParam("LWIP_MID_STATUS", r.lwip ? "1" : "0");
        }
    }
};

// The seeds a test row runs: its chosen ones, unless FORGE_DESIGN_SPACE_SEEDS=N asks for N designs
// from FORGE_DESIGN_SPACE_FIRST (else from first), a local sweep.
inline QList<int> SweepSeeds(const QList<int> &chosen, int first)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("FORGE_DESIGN_SPACE_SEEDS", &ok);
    if (!ok || count <= 0)
        return chosen;
    if (qEnvironmentVariableIsSet("FORGE_DESIGN_SPACE_FIRST"))
        first = qEnvironmentVariableIntValue("FORGE_DESIGN_SPACE_FIRST");
    QList<int> seeds;
    for (int i = 0; i < count; ++i)
        seeds << first + i;
    return seeds;
}

// Every user-code region of the files (path below out -> bytes) given a line of the user's own,
// as a user writes code between generations: the lines written, each unique.
inline QStringList WriteUserLines(const QString &out, const QMap<QString, QByteArray> &files)
{
    static const QRegularExpression begin(QStringLiteral("/\\* add user code begin ([^*]+?) \\*/\n"));
    QStringList lines;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QString text = QString::fromLatin1(it.value());
        QString edited;
        int from = 0;
        QRegularExpressionMatchIterator m = begin.globalMatch(text);
        while (m.hasNext()) {
            const QRegularExpressionMatch match = m.next();
            const QString line = QStringLiteral("  user_line(\"%1 %2\");").arg(it.key(), match.captured(1));
            edited += text.mid(from, match.capturedEnd() - from) + line + QLatin1Char('\n');
            from = match.capturedEnd();
            lines << line;
        }
        if (lines.isEmpty() || from == 0)
            continue;
        edited += text.mid(from);
        QFile file(out + "/" + it.key());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(edited.toLatin1());
    }
    return lines;
}

// The user lines (as WriteUserLines wrote them) that no file below folder holds any more, side
// files included.
inline QStringList LinesLost(const QString &folder, const QStringList &lines)
{
    QString all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromLatin1(file.readAll());
    }
    QStringList lost;
    for (const QString &line : lines)
        if (!all.contains(line))
            lost << line.trimmed();
    return lost;
}

} // namespace RandomDesigns
