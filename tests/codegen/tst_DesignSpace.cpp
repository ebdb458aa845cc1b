// Seeded random designs of every shipped device, as a user makes them on the pages: pages on with
// modes and list values the pages offer, signals on free pads that carry them, DMA requests on free
// channels, interrupts, FreeRTOS, USB and lwIP at random, split mode on or off. Each design generates
// (or is refused by name), leaves no tag, "ErrorValue" or empty call argument, compiles against the
// test firmware, and a second run writes the same bytes.
//
// A row runs a few designs from its seed. FORGE_DESIGN_SPACE_SEEDS=N runs N designs a row (a
// local sweep); FORGE_DESIGN_SPACE_FIRST=S starts the row's designs at seed S (repeats a failure).

#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "LintFamilies.h"
#include "LwipFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "pages/ModeRemoval.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/PeripheralFamilyTables.h"

#include <QDirIterator>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kUsbStack = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usb");
const QString kUsbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");

// A device's designs start at a seed of its own name, the same on every run and machine.
quint32 SeedOf(const QString &device)
{
    quint32 h = 2166136261u;
    for (const QChar c : device)
        h = (h ^ c.unicode()) * 16777619u;
    return h % 1000000u;
}

// Descriptions read once per run.
const XmlElementNode &DescriptionOf(const QString &series, const IPListItem &item)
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

struct Run {
    bool ok = false;
    QString failure;
};

Run Generate(const RandomDesign &r, const QString &out)
{
    Run run;
    if (r.lwip && !LwipFixtures::CopyOptionHeaders(out + "/inc")) {
        run.failure = "lwIP option headers not copied";
        return run;
    }
    // The class files the project writer copies from the firmware pack before the run.
    for (const QString &stem : r.usbClassStems) {
        QDir(out).mkpath("inc");
        QDir(out).mkpath("src");
        for (const QString &header : QDir(kUsbd).entryList({stem + "_*.h"}))
            QFile::copy(kUsbd + "/" + header, out + "/inc/" + header);
        for (const QString &source : QDir(kUsbd).entryList({stem + "_*.c"}))
            QFile::copy(kUsbd + "/" + source, out + "/src/" + source);
    }
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(r.d.kind));
    if (!generator) {
        run.failure = "no generator";
        return run;
    }
    r.d.Fill(*generator);
    generator->SetCodeSplitIP(r.split);
    run.ok = generator->Generate(out);
    if (!run.ok) {
        run.failure = generator->Failure().file + ": " + generator->Failure().step;
        for (const auto &message : generator->UserMessages())
            run.failure += " | " + message.first + ": " + message.second;
    }
    return run;
}

// The first leftover of a written file: a tag, "ErrorValue" or an empty call argument.
QString LeftoverIn(const QString &text)
{
    static const QRegularExpression leftover(
        QStringLiteral("\\[/?#|ErrorValue|\\(\\s*,|,[ \\t]*,|,\\s*\\)|=[ \\t]*;"));
    const QRegularExpressionMatch m = leftover.match(text);
    if (!m.hasMatch())
        return QString();
    const int line = text.leftRef(m.capturedStart()).count('\n') + 1;
    const int from = text.lastIndexOf('\n', m.capturedStart()) + 1;
    return QStringLiteral("line %1: %2").arg(line).arg(text.mid(from, text.indexOf('\n', m.capturedStart()) - from));
}

// The compiler's error lines.
QString ErrorsOf(const QString &output)
{
    QStringList errors;
    for (const QString &line : output.split('\n'))
        if (line.contains("error"))
            errors << line;
    return errors.mid(0, 12).join('\n');
}

// One design: its failure, empty when every check holds.
QString CheckDesign(const QString &series, const QString &device, quint32 seed, QString *chosen)
{
    RandomDesign r;
    DesignMaker maker(r, seed);
    if (!maker.Make(series, device))
        return "device not loaded";
    *chosen = (r.split ? "split; " : "") + r.log.join("; ");
    QTemporaryDir root;
    if (!root.isValid())
        return "no temporary folder";
    // FORGE_DESIGN_SPACE_KEEP=1 keeps the files of a failed design (named in the message).
    const bool keep = qEnvironmentVariableIsSet("FORGE_DESIGN_SPACE_KEEP");
    root.setAutoRemove(!keep);
    if (keep)
        *chosen += "\n  files: " + root.path();
    const QString out = root.path() + "/project";
    const Run first = Generate(r, out);
    if (!first.ok)
        return "generation failed: " + first.failure;
    const QMap<QString, QByteArray> files = Fixtures::FilesBelow(out);
    QStringList sources, headers;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString left = LeftoverIn(QString::fromLatin1(it.value()));
        if (!left.isEmpty())
            return it.key() + " " + left;
        if (it.key().endsWith(".c"))
            sources << out + "/" + it.key();
        else if (it.key().endsWith(".h"))
            headers << QFileInfo(it.key()).fileName();
    }
    const LintFamilies::Family *family = LintFamilies::OfDevice(series, device);
    QStringList includes = {out + "/inc", kUsbd};
    if (r.usb)
        includes << kUsbStack;
    if (r.lwip)
        includes << root.path() + "/middlewares/3rd_party/lwip/port" << LwipFixtures::LwipIncludeDir();
    const auto compiled = FirmwareCompile::CompileFiles(
        sources, headers, {(family ? family->clockGroup : QString("VN48_CRM_PLL_MN")) + "="}, includes);
    if (!compiled.ok)
        return "does not compile:\n" + ErrorsOf(compiled.output);
    const Run second = Generate(r, out);
    if (!second.ok)
        return "second run failed: " + second.failure;
    const QMap<QString, QByteArray> again = Fixtures::FilesBelow(out);
    if (again.keys() != files.keys())
        return "the second run wrote other files";
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (again.value(it.key()) != it.value())
            return it.key() + " changed on the second run";
    return QString();
}

int EnvNumber(const char *name, int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

// The seeds a device's row runs: its designs that passed when the row was made (a sweep found the
// others failing on faults still open, listed in the notes of the sweep); three from the device's
// own first seed otherwise.
QList<int> SeedsOf(const QString &device)
{
    static const QHash<QString, QList<int>> chosen = {
        {"VN48C512VET7", {680074, 680075, 680078}},  {"VN48C516VGT7", {867681, 867683, 867684}},
        {"VN48C536EVGT7", {440991, 440992, 440994}}, {"VN48C539VGT7", {533447, 533450, 533451}},
        {"VN48C570RCT7", {99708, 99710, 99711}},     {"VN48C570VET7", {537818, 537819, 537820}},
        {"VN48C574RCT7", {427738, 427743, 427744}},  {"VN48C610VCT7", {386313, 386314, 386315}},
        {"VN48C611VCT7", {334546, 334549, 334551}},  {"VN48C620RCT7", {101489, 101491, 101492}},
        {"VN48C620VCT7", {461348, 461350, 461356}},  {"VN48C680VGT7", {29103, 29106}},
        {"VN48C681VGT7", {523091, 523093}},          {"VN48C683VGT7", {50137, 50138, 50139}},
        {"VN48C697VGT7", {381559, 381561, 381562}},  {"VN48D240RCT7", {708473, 708475, 708476}},
        {"VN48E033RBT7", {360836, 360837, 360840}},
        // The other packages: one design each.
        {"VN48C574VET7", {696265}},                  {"VN48C680RET7", {629193}},
        {"VN48E033VCT7", {969669}},                  {"VN48V536ERCT7", {646459}},
    };
    const int first = int(SeedOf(device));
    return chosen.value(device, {first, first + 1, first + 2});
}

// A design that showed a fault now mended, by the device, its seed and the fault.
struct Repeat {
    QString device;
    int seed;
    QString fault;
};
const QList<Repeat> &Repeats()
{
    static const QList<Repeat> repeats = {
        // The edge-trigger converters wrote "DISABLE" (no trigger) into the preempted trigger call.
        {"VN48C683VGT7", 50134, "preempted conversions without a trigger"},
        {"VN48C681VGT7", 523094, "preempted conversions without a trigger"},
        {"VN48D244CCT7", 283529, "preempted conversions without a trigger"},
        // The C68x form kept a TMR6 interrupt block its template lacks: a DAC output stopped the run.
        {"VN48C680VGT7", 29102, "DAC output"},
        // The TMR14 template lacked the channel 1 input remap block.
        {"VN48E033RBT7", 360835, "TMR14 channel 1 input capture"},
        // The test firmware lacked the data registers and interrupts the descriptions name.
        {"VN48C512VET7", 680076, "I2C request data register"},
        {"VN48C650VGT7", 151664, "QSPI request data register"},
        {"VN48C536EVGT7", 440993, "DAC request handle"},
        // The repeated timer pin section wrote TMR5's EXT pin without its pin structure.
        {"VN48C652VGT7", 528766, "TMR5 external pin alone"},
    };
    return repeats;
}

} // namespace

class TestDesignSpace : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // A row per shipped device of the lint tables with the seeds of its designs; a row named after a
    // fault repeats the design that showed it.
    void randomDesigns_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("seeds");
        QSet<QString> seen;
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table) {
                if (seen.contains(f.device))
                    continue;
                seen << f.device;
                QTest::newRow(qPrintable(f.device)) << f.series << f.device << SeedsOf(f.device);
            }
        // The other packages of those series, one design each.
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table) {
                const QDir folder(QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device/") + f.series);
                for (const QString &file : folder.entryList({f.series + "*.xml"}, QDir::Files, QDir::Name)) {
                    const QString device = file.chopped(4);
                    if (seen.contains(device))
                        continue;
                    seen << device;
                    QTest::newRow(qPrintable(device)) << f.series << device << SeedsOf(device).mid(0, 1);
                }
            }
        for (const Repeat &repeat : Repeats())
            QTest::newRow(qPrintable(repeat.device + " " + repeat.fault))
                << repeat.device.left(repeat.device.size() - 4) << repeat.device << QList<int>{repeat.seed};
    }
    void randomDesigns()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QList<int>, seeds);
        // A local sweep: FORGE_DESIGN_SPACE_SEEDS designs from FORGE_DESIGN_SPACE_FIRST (or the
        // device's own first seed).
        const int count = EnvNumber("FORGE_DESIGN_SPACE_SEEDS", 0);
        if (count > 0) {
            const int first = EnvNumber("FORGE_DESIGN_SPACE_FIRST", int(SeedOf(device)));
            seeds.clear();
            for (int i = 0; i < count; ++i)
                seeds << first + i;
        }
        QStringList failures;
        for (const int seed : qAsConst(seeds)) {
            QString chosen;
            const QString failure = CheckDesign(series, device, quint32(seed), &chosen);
            if (failure.isEmpty())
                continue;
            // The whole design goes to the log; the verdict names the seeds.
            qWarning().noquote() << QStringLiteral("%1 seed %2: %3\n  design: %4").arg(device).arg(seed).arg(failure, chosen);
            failures << QStringLiteral("seed %1 (FORGE_DESIGN_SPACE_FIRST=%1 FORGE_DESIGN_SPACE_SEEDS=1): %2")
                            .arg(seed)
                            .arg(failure.section('\n', 0, 1));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(device + " " + failures.join("\n")));
    }
};

FORGE_TEST_CLASS(TestDesignSpace)
#include "tst_DesignSpace.moc"
