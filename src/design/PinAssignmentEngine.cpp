#include "PinAssignmentEngine.h"

#include "chipdb/ValueHelpers.h"
#include "DevicePinInfo.h"

#include <QSet>

#include <algorithm>

namespace {

// A mode placing its signal adds its claim (0 -> 2, 1 -> 3); giving it up removes only that
// claim (2 -> 0, 3 -> 1), so the user's own choice on the pin stays.
int PlacedState(int state)
{
    return (state == 0 || state == 1) ? state + 2 : state;
}

int WithdrawnState(int state)
{
    return (state == 2 || state == 3) ? state - 2 : state;
}

int FirstFunction(const MCUPinsBaseInfo &pin, const QString &func)
{
    for (int i = 0; i < pin.FunctionList.size(); ++i) {
        if (pin.FunctionList.at(i).Func == func)
            return i;
    }
    return -1;
}

const GroupSignal *FirstGroupSignal(const PinSignalGroup &group, const QString &signal)
{
    for (const GroupSignal &groupSignal : group.SignalList) {
        if (groupSignal.SignalName == signal)
            return &groupSignal;
    }
    return nullptr;
}

bool GroupHasSignal(const PinSignalGroup &group, const QString &signal)
{
    return FirstGroupSignal(group, signal) != nullptr;
}

bool SameGroup(const PinSignalGroup &a, const PinSignalGroup &b)
{
    return a.IPName == b.IPName && a.GroupNum == b.GroupNum && a.GMUX == b.GMUX;
}

bool ListHasSignal(const QList<ModeSignal> &signalList, const QString &name)
{
    for (const ModeSignal &signal : signalList) {
        if (signal.Name == name)
            return true;
    }
    return false;
}

QString NamePrefix(const QString &func)
{
    return func.section(QLatin1Char('_'), 0, 0);
}

bool IsTimerFunction(const PinFunctionInfo &function)
{
    return function.Func.startsWith(QLatin1String("TMR"));
}

// Device names of the series on which EVENTOUT stands on one pin at a time.
const char *const kSingleEventOutSeries[] = {
    "VN48C536E", "VN48C539", "VN48V536E", "VN48C570", "VN48C574", "VN48RX574",
};

} // namespace

PinAssignmentEngine::PinAssignmentEngine(DevicePinInfo *model)
    : m_model(model)
{
    Q_ASSERT(model);
}

// ---------------------------------------------------------------------------------------
// Shared name rules

bool PinAssignmentEngine::IsGPIOFunction(const QString &func)
{
    return func.contains(QLatin1String("GPIO_Input")) || func.contains(QLatin1String("GPIO_Output"))
           || func.contains(QLatin1String("GPIO_Analog")) || func.contains(QLatin1String("EVENTOUT"));
}

QString PinAssignmentEngine::ReducedSignalName(const QString &name)
{
    const int first = name.indexOf(QLatin1Char('_'));
    const int last = name.lastIndexOf(QLatin1Char('_'));
    const QString head = first < 0 ? name : name.left(first);
    const QString tail = last < 0 ? name : name.mid(last + 1);
    return head + QLatin1Char('_') + tail;
}

bool PinAssignmentEngine::IsMuxOutputMode(const QString &ioMode)
{
    return ioMode.contains(QLatin1String("MuxOutputPushPull")) || ioMode.contains(QLatin1String("MuxOutputOpenDrain"));
}

int PinAssignmentEngine::GroupPinIndex(const QString &pinName) const
{
    return m_model->FirstActivePinIndex(pinName);
}

int PinAssignmentEngine::BusiestGroupIndex(const QList<PinSignalGroup> &groups) const
{
    int best = 0;
    int index = -1;
    for (int i = 0; i < groups.size(); ++i) {
        const int uses = GetGroupSignalUses(groups.at(i)).size();
        if (uses > best) {
            best = uses;
            index = i;
        }
    }
    return index;
}

void PinAssignmentEngine::FreeFunction(PinFunctionInfo &function)
{
    function.State = 0;
    // A GPIO function's mode is its own: cleared, the function chosen again later came without its
    // mode and its pin without settings.
    if (!IsGPIOFunction(function.Func))
        function.IOMode.clear();
}

// ---------------------------------------------------------------------------------------
// Placing a mode's signals

void PinAssignmentEngine::ReciveIPPinSignals(const QList<ModeSignal> &allSignals,
                                             const QList<ModeSignal> &validSignals, const QString &sendIPName)
{
    if (validSignals.isEmpty()) {
        ReciveClearIPPinSignals(allSignals);
        return;
    }
    QList<ModeSignal> withdrawn;
    for (const ModeSignal &signal : allSignals) {
        if (!ListHasSignal(validSignals, signal.Name))
            withdrawn.append(signal);
    }
    WithdrawSignals(withdrawn);
    AllocateIPSignalsToPins(validSignals, sendIPName);
    // Otherwise a group the new mode no longer uses would keep its timers held for good.
    ReleaseTMRHoldsOfUnusedGroups(withdrawn);
    RefreshPinModel();
}

void PinAssignmentEngine::RechooseGroupsLeftUntold(const QList<ModeSignal> &withdrawn)
{
    // The peripheral's signals left placed may tell no group apart (a handshake line every group
    // gives on one pin): its group is then the one a design opened so takes, not the one the
    // withdrawn signals had chosen.
    QStringList peripherals;
    for (const ModeSignal &signal : withdrawn)
        for (const PinSignalGroup &group : GetGroupsWithSignal(signal.Name))
            if (!peripherals.contains(group.IPName))
                peripherals.append(group.IPName);
    for (const QString &ipName : qAsConst(peripherals))
        RechooseGroupOfUntellingSignals(ipName);
}

void PinAssignmentEngine::ReleaseTMRHoldIfUnused(const PinSignalGroup &group)
{
    if (group.SignalList.isEmpty())
        return;
    // Only a mode's signals hold: one the user put on its pin by hand, its mode off, places no
    // group (a design opened so holds nothing there).
    const QList<GroupSignalUse> uses = GetGroupSignalUses(group);
    if (std::none_of(uses.cbegin(), uses.cend(), [](const GroupSignalUse &use) { return use.State >= 2; }))
        ReleaseGroupTMRHold(group);
}

void PinAssignmentEngine::ReleaseTMRHoldsOfUnusedGroups(const QList<ModeSignal> &signalList)
{
    QSet<QPair<QString, int>> seen;
    for (const ModeSignal &signal : signalList)
        for (const PinSignalGroup &group : GetGroupsWithSignal(signal.Name)) {
            const QPair<QString, int> key(group.IPName, group.GroupNum);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            ReleaseTMRHoldIfUnused(group);
        }
}

void PinAssignmentEngine::WithdrawSignals(const QList<ModeSignal> &signalList)
{
    for (const ModeSignal &signal : signalList) {
        for (MCUPinsBaseInfo &pin : m_model->pinsList) {
            if (!pin.NotRemapped)
                continue;
            for (PinFunctionInfo &function : pin.FunctionList) {
                if (function.Func != signal.Name)
                    continue;
                function.State = WithdrawnState(function.State);
                if (!IsGPIOFunction(function.Func))
                    function.IOMode.clear();
            }
        }
    }
}

void PinAssignmentEngine::AllocateIPSignalsToPins(const QList<ModeSignal> &validSignals, const QString &ipName)
{
    QList<ModeSignal> groupSignals;
    QList<PendingSignal> pending;
    for (const ModeSignal &signal : validSignals) {
        if (IsGroupSignal(signal.Name)) {
            groupSignals.append(signal);
        } else {
            PendingSignal entry;
            entry.Name = signal.Name;
            pending.append(entry);
        }
    }

    QList<MCUPinsBaseInfo> &pins = m_model->pinsList;

    // A signal the user already chose keeps its pins; the mode joins the claim.
    for (PendingSignal &entry : pending) {
        if (entry.Placed)
            continue;
        for (MCUPinsBaseInfo &pin : pins) {
            if (!pin.NotRemapped)
                continue;
            for (PinFunctionInfo &function : pin.FunctionList) {
                if (function.Func == entry.Name && function.State > 0) {
                    function.State = PlacedState(function.State);
                    entry.Placed = true;
                    break;
                }
            }
        }
    }

    for (int i = 0; i < pending.size(); ++i) {
        if (pending.at(i).Placed)
            continue;
        const QString name = pending.at(i).Name;
        for (int k = 0; k < pins.size(); ++k) {
            if (!pins.at(k).NotRemapped)
                continue;
            const int f = FirstFunction(pins.at(k), name);
            if (f < 0 || !CanPinTakeSignal(name, pins.at(k)))
                continue;
            // Leave this pin to a later signal of the request when this one fits elsewhere.
            if (PinOffersLaterSignal(pending.mid(i + 1), pins.at(k)) && HasOtherPinForSignal(k + 1, name))
                continue;
            PinFunctionInfo &function = pins[k].FunctionList[f];
            function.State = PlacedState(function.State);
            pending[i].Placed = true;
            break;
        }
    }

    if (groupSignals.isEmpty())
        return;

    // A signal only one of the peripheral's groups gives (or every group on one pin) stands on
    // that pin whichever group the others take: it does not choose the group (a port's clock
    // beside data lines on the group that moves them alone).
    QList<ModeSignal> fixedSignals;
    for (const ModeSignal &signal : qAsConst(groupSignals))
        if (!SignalTellsGroupsApart(ipName, signal.Name))
            fixedSignals.append(signal);
    // None of them tells the groups apart (a master clock alone): the group is the first whose
    // pins are free of a timer's output, whoever holds its other pins now, as the code takes the
    // first and as a design opened again, whose pins stand otherwise, would choose.
    const bool noneTellsApart = fixedSignals.size() == groupSignals.size();
    if (noneTellsApart)
        fixedSignals.clear();
    for (const ModeSignal &signal : qAsConst(fixedSignals))
        for (int i = 0; i < groupSignals.size(); ++i)
            if (groupSignals.at(i).Name == signal.Name)
                groupSignals.removeAt(i--);

    const QList<PinSignalGroup> groups = GetIPSignalGroups(ipName, groupSignals);
    for (const PinSignalGroup &group : qAsConst(groups))
        ReleaseGroupTMRHold(group);

    // The group the peripheral's signals in use stand on, and those signals, which go along to
    // the group taken; a signal only one of its groups gives stands where it is.
    int best = 0;
    int chosen = -1;
    QList<GroupSignalUse> collected;
    for (int g = 0; g < groups.size(); ++g) {
        QList<GroupSignalUse> uses;
        for (const GroupSignalUse &use : GetGroupSignalUses(groups.at(g)))
            if (SignalTellsGroupsApart(ipName, use.SignalName))
                uses.append(use);
        if (uses.size() > best) {
            best = uses.size();
            chosen = g;
        }
        for (const GroupSignalUse &use : uses) {
            bool known = false;
            for (const GroupSignalUse &have : qAsConst(collected))
                known = known || have.SignalName == use.SignalName;
            if (!known)
                collected.append(use);
        }
    }

    QList<ModeSignal> extended = groupSignals;
    for (const GroupSignalUse &use : qAsConst(collected)) {
        ModeSignal signal;
        signal.Name = use.SignalName;
        signal.IOMode = use.IOMode;
        signal.Virtual = false;
        extended.append(signal);
    }

    int target = -1;
    if (best > 0 && CanGroupTakeSignals(extended, groups.at(chosen)))
        target = chosen;
    for (int g = 0; target < 0 && !noneTellsApart && g < groups.size(); ++g) {
        if (CanPlaceSignalGroup(groups.at(g)) && CanGroupTakeSignals(groupSignals, groups.at(g)))
            target = g;
    }
    // A group with a timer output on one of its pins is taken last: the mode's selector would take
    // the mode off again at the next look at the pins. A timer channel the user put there by hand
    // counts too: its hold would move the channel away once a mode takes it, and a design opened
    // again, which asks with other pins taken than the hand did, would choose the other group.
    for (int g = 0; target < 0 && g < groups.size(); ++g) {
        if (CanGroupTakeSignals(extended, groups.at(g)) && !TimerDrivesGroupPin(groups.at(g), true))
            target = g;
    }
    for (int g = 0; target < 0 && g < groups.size(); ++g) {
        if (CanGroupTakeSignals(extended, groups.at(g)))
            target = g;
    }
    if (target < 0)
        return;
    PlaceSignalGroup(groupSignals, collected, groups.at(target));
    SetGroupTMRHold(groups.at(target));
    PlaceFixedGroupSignals(fixedSignals, ipName);
}

bool PinAssignmentEngine::SignalTellsGroupsApart(const QString &ipName, const QString &signal) const
{
    const QString owner = GroupIPName(ipName);
    QString pinName;
    for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
        if (group.IPName != owner)
            continue;
        const GroupSignal *there = FirstGroupSignal(group, signal);
        if (!there)
            continue;
        if (pinName.isNull())
            pinName = there->PinName;
        else if (!IsSameSignal(there->PinName, pinName))
            return true;
    }
    return false;
}

void PinAssignmentEngine::PlaceFixedGroupSignals(const QList<ModeSignal> &signalList, const QString &ipName)
{
    const QString owner = GroupIPName(ipName);
    for (const ModeSignal &signal : signalList) {
        for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
            if (group.IPName != owner || !GroupHasSignal(group, signal.Name))
                continue;
            PinFunctionInfo *function = GroupSignalFunction(group, signal.Name);
            const GroupSignal *there = FirstGroupSignal(group, signal.Name);
            const int index = GroupPinIndex(there->PinName);
            if (function && index >= 0
                && (function->State > 0 || CanPinTakeSignalMode(signal.Name, signal.IOMode, m_model->pinsList.at(index)))) {
                function->State = PlacedState(function->State);
                function->IOMode = signal.IOMode;
            }
            break;
        }
    }
}

bool PinAssignmentEngine::IsGroupSignal(const QString &name) const
{
    for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
        if (GroupHasSignal(group, name))
            return true;
    }
    return false;
}

bool PinAssignmentEngine::PinOffersLaterSignal(const QList<PendingSignal> &later, const MCUPinsBaseInfo &pin) const
{
    for (const PinFunctionInfo &function : pin.FunctionList) {
        for (const PendingSignal &entry : later) {
            if (function.Func == entry.Name)
                return true;
        }
    }
    return false;
}

bool PinAssignmentEngine::HasOtherPinForSignal(int startIndex, const QString &signal) const
{
    const QList<MCUPinsBaseInfo> &pins = m_model->pinsList;
    for (int k = qMax(0, startIndex); k < pins.size(); ++k) {
        const MCUPinsBaseInfo &pin = pins.at(k);
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.Func == signal && CanPinTakeSignal(signal, pin))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Remapping

QList<int> PinAssignmentEngine::ApplyPinRemap(bool remap)
{
    PinRemapFlag = remap;
    return ApplyRemapSetting(remap, QStringLiteral("PINREMAP"), QStringLiteral("NOPINREMAP"));
}

QList<int> PinAssignmentEngine::ApplyPinRemap1(bool remap)
{
    PinRemapFlag1 = remap;
    return ApplyRemapSetting(remap, QStringLiteral("PINREMAP1"), QStringLiteral("NOPINREMAP1"));
}

QList<int> PinAssignmentEngine::ApplyRemapSetting(bool remap, const QString &onVariant, const QString &offVariant)
{
    QList<int> remapPins;
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        bool active;
        if (pin.Variant == onVariant) {
            active = remap;
            remapPins.append(pin.PinNum);
        } else if (pin.Variant == offVariant) {
            active = !remap;
        } else {
            continue;
        }
        pin.NotRemapped = active;
        // Signals of a record going out of use are dropped, not moved to its other variant.
        if (!active) {
            for (PinFunctionInfo &function : pin.FunctionList)
                function.State = 0;
        }
    }
    // The view's rebuild of the exchanged pins reads only names and functions; its display
    // refresh at the end brings the sharing flags and the labels of free functions up to date.
    return remapPins;
}

// ---------------------------------------------------------------------------------------
// Acceptance rules and signal groups

bool PinAssignmentEngine::CanPinTakeSignal(const QString &signal, const MCUPinsBaseInfo &pin) const
{
    const int f = FirstFunction(pin, signal);
    if (f < 0)
        return false;
    // The other remap variant of the same package pin, in use, blocks it even while inactive.
    for (const MCUPinsBaseInfo &other : qAsConst(m_model->pinsList)) {
        if (other.PinNum != pin.PinNum || IsSameSignal(other.PinName, pin.PinName))
            continue;
        for (const PinFunctionInfo &function : other.FunctionList) {
            if (function.State > 0)
                return false;
        }
    }
    const PinFunctionInfo &wanted = pin.FunctionList.at(f);
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.State <= 0 || function.Func == signal)
            continue;
        if (signal.contains(QLatin1String("EMAC")) && ReducedSignalName(function.Func) == ReducedSignalName(signal))
            continue;
        if (function.Multi && wanted.Multi)
            continue;
        return false;
    }
    return true;
}

bool PinAssignmentEngine::CanPinTakeSignalMode(const QString &signal, const QString &ioMode,
                                               const MCUPinsBaseInfo &pin) const
{
    if (!CanPinTakeSignal(signal, pin))
        return false;
    const PinFunctionInfo &function = pin.FunctionList.at(FirstFunction(pin, signal));
    return !(function.TMRHeld && IsMuxOutputMode(ioMode));
}

QList<PinSignalGroup> PinAssignmentEngine::GetIPSignalGroups(QString ipName, const QList<ModeSignal> &signalList) const
{
    ipName = GroupIPName(ipName);
    QList<PinSignalGroup> result;
    for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
        if (group.IPName != ipName)
            continue;
        bool all = true;
        for (const ModeSignal &signal : signalList)
            all = all && GroupHasSignal(group, signal.Name);
        if (all)
            result.append(group);
    }
    return result;
}

QList<GroupSignalUse> PinAssignmentEngine::GetGroupSignalUses(const PinSignalGroup &group) const
{
    QList<GroupSignalUse> uses;
    for (const GroupSignal &groupSignal : group.SignalList) {
        const int index = GroupPinIndex(groupSignal.PinName);
        if (index < 0)
            continue;
        for (const PinFunctionInfo &function : m_model->pinsList.at(index).FunctionList) {
            if (function.Func == groupSignal.SignalName && function.State > 0) {
                GroupSignalUse use;
                use.SignalName = groupSignal.SignalName;
                use.PinName = groupSignal.PinName;
                use.IOMode = function.IOMode;
                use.State = function.State;
                use.UserLabel = function.UserLabel;
                uses.append(use);
            }
        }
    }
    return uses;
}

bool PinAssignmentEngine::CanPlaceSignalGroup(const PinSignalGroup &group) const
{
    for (const GroupSignal &groupSignal : group.SignalList) {
        if (groupSignal.PinName.isEmpty())
            return false;
        const int index = GroupPinIndex(groupSignal.PinName);
        if (index >= 0 && !CanPinTakeSignal(groupSignal.SignalName, m_model->pinsList.at(index)))
            return false;
    }
    return true;
}

bool PinAssignmentEngine::CanGroupTakeSignals(const QList<ModeSignal> &signalList, const PinSignalGroup &group) const
{
    for (const ModeSignal &signal : signalList) {
        const GroupSignal *groupSignal = FirstGroupSignal(group, signal.Name);
        if (!groupSignal || groupSignal->PinName.isEmpty())
            return false;
        const int index = GroupPinIndex(groupSignal->PinName);
        if (index >= 0 && !CanPinTakeSignalMode(signal.Name, signal.IOMode, m_model->pinsList.at(index)))
            return false;
    }
    // A held signal would keep a timer on its pin out of the multiplexed output it runs in.
    for (const GroupSignal &groupSignal : group.SignalList) {
        if (!ListHasSignal(signalList, groupSignal.SignalName) || groupSignal.PinName.isEmpty()
            || groupSignal.TMRIPCanUse)
            continue;
        const int index = GroupPinIndex(groupSignal.PinName);
        if (index < 0)
            continue;
        for (const PinFunctionInfo &function : m_model->pinsList.at(index).FunctionList) {
            if (IsTimerFunction(function) && function.State > 0) {
                if (IsMuxOutputMode(function.IOMode))
                    return false;
                break;
            }
        }
    }
    return true;
}

QString PinAssignmentEngine::GroupIPName(const QString &instanceName)
{
    return instanceName.contains(QLatin1String("XMC")) ? QStringLiteral("XMC") : instanceName;
}

QString PinAssignmentEngine::TimerOnGroupPin(const GroupSignal &groupSignal, bool byHandToo) const
{
    const int index = GroupPinIndex(groupSignal.PinName);
    if (index < 0)
        return QString();
    for (const PinFunctionInfo &function : m_model->pinsList.at(index).FunctionList)
        if ((function.State == 2 || function.State == 3 || (byHandToo && function.State == 1))
            && function.Func != groupSignal.SignalName
            && !IsGPIOFunction(function.Func) && !function.Func.contains(QLatin1String("EXINT"))
            && IsTimerFunction(function)
            // A channel the hand has just put on the pin has its I/O mode only once its timer's
            // page follows the pins: until then it is taken for the output it is by default.
            && (IsMuxOutputMode(function.IOMode) || (function.State == 1 && function.IOMode.isEmpty())))
            return function.Func;
    return QString();
}

bool PinAssignmentEngine::TimerHoldsGroupPin(const GroupSignal &groupSignal, bool byHandToo) const
{
    return !TimerOnGroupPin(groupSignal, byHandToo).isEmpty();
}

bool PinAssignmentEngine::TimerDrivesGroupPin(const PinSignalGroup &group, bool byHandToo) const
{
    for (const GroupSignal &groupSignal : group.SignalList)
        if (!groupSignal.TMRIPCanUse && !groupSignal.PinName.isEmpty()
            && TimerHoldsGroupPin(groupSignal, byHandToo))
            return true;
    return false;
}

PinFunctionInfo *PinAssignmentEngine::FunctionOnGroupPin(const QString &pinName, const QString &signal)
{
    const int index = GroupPinIndex(pinName);
    const int f = index < 0 ? -1 : FirstFunction(m_model->pinsList.at(index), signal);
    return f < 0 ? nullptr : &m_model->pinsList[index].FunctionList[f];
}

PinFunctionInfo *PinAssignmentEngine::GroupSignalFunction(const PinSignalGroup &group, const QString &signal)
{
    const GroupSignal *groupSignal = FirstGroupSignal(group, signal);
    if (!groupSignal || groupSignal->PinName.isEmpty())
        return nullptr;
    return FunctionOnGroupPin(groupSignal->PinName, signal);
}

void PinAssignmentEngine::PlaceSignalGroup(const QList<ModeSignal> &signalList, const QList<GroupSignalUse> &uses,
                                           const PinSignalGroup &group)
{
    for (const GroupSignalUse &use : uses) {
        if (PinFunctionInfo *function = FunctionOnGroupPin(use.PinName, use.SignalName))
            FreeFunction(*function);
    }
    for (const GroupSignalUse &use : uses) {
        if (PinFunctionInfo *function = GroupSignalFunction(group, use.SignalName)) {
            function->State = use.State;
            function->IOMode = use.IOMode;
            function->UserLabel = use.UserLabel;
        }
    }
    for (const ModeSignal &signal : signalList) {
        if (PinFunctionInfo *function = GroupSignalFunction(group, signal.Name)) {
            function->State = PlacedState(function->State);
            function->IOMode = signal.IOMode;
        }
    }
}

void PinAssignmentEngine::SetGroupTMRHold(const PinSignalGroup &group)
{
    UpdateGroupTMRHold(group, true);
}

void PinAssignmentEngine::ReleaseGroupTMRHold(const PinSignalGroup &group)
{
    UpdateGroupTMRHold(group, false);
}

void PinAssignmentEngine::UpdateGroupTMRHold(const PinSignalGroup &group, bool hold)
{
    for (const GroupSignal &groupSignal : group.SignalList) {
        if (groupSignal.TMRIPCanUse)
            continue;
        const int index = GroupPinIndex(groupSignal.PinName);
        if (index < 0)
            continue;
        for (PinFunctionInfo &function : m_model->pinsList[index].FunctionList) {
            if (!IsTimerFunction(function))
                continue;
            // A name holds a function at most once, so one release undoes any number of holds.
            if (!hold)
                function.TMRHolders.removeOne(groupSignal.SignalName);
            else if (!function.TMRHolders.contains(groupSignal.SignalName))
                function.TMRHolders.append(groupSignal.SignalName);
            function.TMRHeld = !function.TMRHolders.isEmpty();
        }
    }
}

// ---------------------------------------------------------------------------------------
// Clearing and resetting

PinSignalGroup PinAssignmentEngine::FindInUseSignalGroup(const QList<ModeSignal> &signalList) const
{
    for (const ModeSignal &signal : signalList) {
        const QList<PinSignalGroup> groups = GetGroupsWithSignal(signal.Name);
        if (groups.isEmpty())
            continue;
        // The first grouped signal of the list decides.
        const int busiest = BusiestGroupIndex(groups);
        return busiest < 0 ? PinSignalGroup() : groups.at(busiest);
    }
    return PinSignalGroup();
}

void PinAssignmentEngine::ReciveClearIPPinSignals(const QList<ModeSignal> &allSignals)
{
    const PinSignalGroup group = FindInUseSignalGroup(allSignals);
    WithdrawSignals(allSignals);
    ReleaseTMRHoldIfUnused(group);
    // The group in use is not the only one that may hold: a hand that took the signals off
    // their pins first left theirs holding with nothing placed, and none is found in use.
    ReleaseTMRHoldsOfUnusedGroups(allSignals);
    RechooseGroupsLeftUntold(allSignals);
    RefreshPinModel();
}

void PinAssignmentEngine::AllConfigReset()
{
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        for (PinFunctionInfo &function : pin.FunctionList) {
            function.State = 0;
            function.TMRHeld = false;
            function.TMRHolders.clear();
            if (!IsGPIOFunction(function.Func))
                function.IOMode.clear();
        }
    }
    RefreshPinModel();
}

// ---------------------------------------------------------------------------------------
// Updating from pin records

bool PinAssignmentEngine::HasSingleEventOutPin() const
{
    for (const char *series : kSingleEventOutSeries) {
        if (m_model->MCUName.contains(QLatin1String(series)))
            return true;
    }
    return false;
}

void PinAssignmentEngine::UpdatePinConfigInfoSlot(const QList<MCUPinsBaseInfo> &records)
{
    QList<MCUPinsBaseInfo> &pins = m_model->pinsList;
    // Peripherals whose group held the timer output a record puts on a pin: a group held only for
    // signals that do not tell the peripheral's groups apart (a master clock alone, its mode off)
    // is chosen again, as a design opened so chooses it (a group with a timer output on its pins
    // last); the hold stayed on the timer's pin and its group's other pins.
    QStringList rechoose;
    for (const MCUPinsBaseInfo &record : records) {
        const QString name = record.PinName;
        const int target = GroupPinIndex(name);
        // A record for no active pin changes nothing: moving its signals off the other pins
        // first would lose them, since the record itself never reaches the model.
        if (target < 0)
            continue;
        MCUPinsBaseInfo working = record;
        // The groups a signal placed here moves or pulls along, given their holds below.
        QList<PinSignalGroup> placed;
        for (PinFunctionInfo &f : working.FunctionList) {
            if (f.State <= 0)
                continue;
            if (IsGPIOFunction(f.Func)) {
                if (!HasSingleEventOutPin() || !f.Func.contains(QLatin1String("EVENTOUT")))
                    continue;
                for (MCUPinsBaseInfo &other : pins) {
                    if (!other.NotRemapped || IsSameSignal(other.PinName, name))
                        continue;
                    const int g = FirstFunction(other, QStringLiteral("EVENTOUT"));
                    if (g >= 0)
                        other.FunctionList[g].State = 0;
                }
                continue;
            }
            bool movedHere = false;
            for (int j = 0; j < pins.size(); ++j) {
                if (!pins.at(j).NotRemapped || IsSameSignal(pins.at(j).PinName, name))
                    continue;
                const int g = FirstFunction(pins.at(j), f.Func);
                if (g < 0 || pins.at(j).FunctionList.at(g).State <= 0)
                    continue;
                // The signal moves here with its claim, its I/O mode and its label.
                const PinFunctionInfo &held = pins.at(j).FunctionList.at(g);
                f.State = held.State;
                f.IOMode = held.IOMode;
                if (!held.UserLabel.isEmpty())
                    f.UserLabel = held.UserLabel;
                movedHere = true;
                const QString otherName = pins.at(j).PinName;
                const PinSignalGroup targetGroup = ChooseSignalGroup(f.Func, name);
                const PinSignalGroup sourceGroup = GetHoldingSignalGroup(held.Func, otherName);
                if (!targetGroup.SignalList.isEmpty() && !sourceGroup.SignalList.isEmpty()) {
                    MoveGroupSignals(targetGroup.SignalList, sourceGroup.SignalList);
                    ReleaseGroupTMRHold(sourceGroup);
                    SetGroupTMRHold(targetGroup);
                } else {
                    FreeFunction(pins[j].FunctionList[g]);
                }
            }
            // Placed afresh, it still may not leave its peripheral's other signals in another group.
            if (!movedHere)
                PullGroupAlong(f.Func, name);
            placed += GroupsWithSignalOnPin(f.Func, name);
        }
        // A signal the record takes off this pin may leave its group with nothing placed: the
        // timer outputs the group held on its other pins are free again, as when its mode goes.
        QList<PinSignalGroup> leaving;
        for (const PinFunctionInfo &was : pins.at(target).FunctionList) {
            if (was.State <= 0 || IsGPIOFunction(was.Func))
                continue;
            const int now = FirstFunction(working, was.Func);
            if (now < 0 || working.FunctionList.at(now).State <= 0)
                leaving += GroupsWithSignalOnPin(was.Func, name);
        }
        pins[target] = working;
        for (const PinSignalGroup &group : qAsConst(leaving))
            ReleaseTMRHoldIfUnused(group);
        // A group a move or a pull held has only the user's hand in it while its mode is off: as
        // in a design opened so, that holds nothing.
        for (const PinSignalGroup &group : qAsConst(placed))
            ReleaseTMRHoldIfUnused(group);
        for (const PinFunctionInfo &f : pins.at(target).FunctionList)
            if (f.State > 0 && f.TMRHeld && IsTimerFunction(f))
                for (const QString &holder : f.TMRHolders)
                    for (const PinSignalGroup &group : GroupsWithSignalOnPin(holder, name))
                        if (!rechoose.contains(group.IPName))
                            rechoose.append(group.IPName);
    }
    RefreshPinModel();
    for (const QString &ipName : qAsConst(rechoose))
        RechooseGroupOfUntellingSignals(ipName);
    if (!rechoose.isEmpty())
        RefreshPinModel();
}

void PinAssignmentEngine::RechooseGroupOfUntellingSignals(const QString &ipName)
{
    if (ipName.isEmpty())
        return;
    QList<ModeSignal> placed;
    const QString prefix = ipName + QLatin1Char('_');
    for (const MCUPinsBaseInfo &pin : qAsConst(m_model->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State < 2 || !function.Func.startsWith(prefix))
                continue;
            // A signal that chose the group keeps it: the timer was put beside a mode's choice.
            if (SignalTellsGroupsApart(ipName, function.Func))
                return;
            ModeSignal signal;
            signal.Name = function.Func;
            signal.IOMode = function.IOMode;
            signal.Virtual = false;
            placed.append(signal);
        }
    }
    if (!placed.isEmpty())
        AllocateIPSignalsToPins(placed, ipName);
}

QList<PinFunctionChange> PinAssignmentEngine::FunctionsClearedBy(const QList<MCUPinsBaseInfo> &records) const
{
    DevicePinInfo trial = *m_model;
    PinAssignmentEngine(&trial).UpdatePinConfigInfoSlot(records);
    auto touched = [&records](const QString &pinName) {
        for (const MCUPinsBaseInfo &record : records) {
            if (IsSameSignal(record.PinName, pinName))
                return true;
        }
        return false;
    };
    // A peripheral signal now in use on a pin that did not carry it before has moved there.
    auto arrivedElsewhere = [&](const QString &func) {
        for (int i = 0; i < trial.pinsList.size(); ++i) {
            const int f = FirstFunction(trial.pinsList.at(i), func);
            if (f >= 0 && trial.pinsList.at(i).FunctionList.at(f).State > 0
                && m_model->pinsList.at(i).FunctionList.at(f).State <= 0)
                return true;
        }
        return false;
    };
    QList<PinFunctionChange> cleared;
    for (int i = 0; i < m_model->pinsList.size(); ++i) {
        const MCUPinsBaseInfo &before = m_model->pinsList.at(i);
        if (!before.NotRemapped || touched(before.PinName))
            continue;
        for (int f = 0; f < before.FunctionList.size(); ++f) {
            const PinFunctionInfo &function = before.FunctionList.at(f);
            if (function.State <= 0 || trial.pinsList.at(i).FunctionList.at(f).State > 0)
                continue;
            if (!IsGPIOFunction(function.Func) && arrivedElsewhere(function.Func))
                continue;
            cleared.append({function.Func, before.PinName, QString()});
        }
    }
    return cleared;
}

void PinAssignmentEngine::UpdatePinConfigInfoUserLabel(const MCUPinsBaseInfo &record)
{
    const int target = GroupPinIndex(record.PinName);
    if (target >= 0)
        m_model->pinsList[target] = record;
    RefreshPinModel();
}

// ---------------------------------------------------------------------------------------
// Group choice and group moves

QList<PinSignalGroup> PinAssignmentEngine::GetGroupsWithSignal(const QString &signal) const
{
    QList<PinSignalGroup> result;
    for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
        if (GroupHasSignal(group, signal))
            result.append(group);
    }
    return result;
}

bool PinAssignmentEngine::IsGroupInUse(const PinSignalGroup &group) const
{
    return !GetGroupSignalUses(group).isEmpty();
}

bool PinAssignmentEngine::IsGroupBlocked(const PinSignalGroup &group) const
{
    for (const GroupSignal &groupSignal : group.SignalList) {
        const int index = GroupPinIndex(groupSignal.PinName);
        if (index < 0)
            continue;
        for (const PinFunctionInfo &function : m_model->pinsList.at(index).FunctionList) {
            if (function.Func != groupSignal.SignalName && function.State > 0)
                return true;
            if (function.Func == groupSignal.SignalName && function.TMRHeld)
                return true;
        }
    }
    return false;
}

bool PinAssignmentEngine::IsGroupCompatible(const QString &signal, const PinSignalGroup &group) const
{
    const QList<PinSignalGroup> holders = GetGroupsWithSignal(signal);
    const int busiest = BusiestGroupIndex(holders);
    if (busiest < 0)
        return true;
    for (const GroupSignalUse &use : GetGroupSignalUses(holders.at(busiest))) {
        if (!GroupHasSignal(group, use.SignalName))
            return false;
    }
    return true;
}

QList<PinSignalGroup> PinAssignmentEngine::GroupsWithSignalOnPin(const QString &signal, const QString &pinName) const
{
    QList<PinSignalGroup> result;
    for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
        for (const GroupSignal &groupSignal : group.SignalList) {
            if (groupSignal.SignalName == signal && IsSameSignal(groupSignal.PinName, pinName)) {
                result.append(group);
                break;
            }
        }
    }
    return result;
}

PinSignalGroup PinAssignmentEngine::ChooseSignalGroup(const QString &signal, const QString &pinName) const
{
    QList<PinSignalGroup> compatible;
    for (const PinSignalGroup &group : GroupsWithSignalOnPin(signal, pinName)) {
        if (IsGroupCompatible(signal, group))
            compatible.append(group);
    }
    // A group already in use first, then one whose pins are free, then the first.
    for (const PinSignalGroup &group : qAsConst(compatible)) {
        if (IsGroupInUse(group))
            return group;
    }
    for (const PinSignalGroup &group : qAsConst(compatible)) {
        if (!IsGroupBlocked(group))
            return group;
    }
    return compatible.isEmpty() ? PinSignalGroup() : compatible.first();
}

QList<GroupSignal> PinAssignmentEngine::ChooseSignalGroupSignals(const QString &signal, const QString &pinName) const
{
    return ChooseSignalGroup(signal, pinName).SignalList;
}

PinSignalGroup PinAssignmentEngine::GetHoldingSignalGroup(const QString &signal, const QString &pinName) const
{
    const QList<PinSignalGroup> onPin = GroupsWithSignalOnPin(signal, pinName);
    const int busiest = BusiestGroupIndex(onPin);
    return busiest < 0 ? PinSignalGroup() : onPin.at(busiest);
}

QList<GroupSignal> PinAssignmentEngine::GetHoldingGroupSignals(const QString &signal, const QString &pinName) const
{
    return GetHoldingSignalGroup(signal, pinName).SignalList;
}

void PinAssignmentEngine::ApplySignalToPin(int index, const QString &signal, int state, const QString &ioMode)
{
    if (index < 0 || index >= m_model->pinsList.size())
        return;
    MCUPinsBaseInfo &pin = m_model->pinsList[index];
    const int f = FirstFunction(pin, signal);
    bool multi = false;
    if (f >= 0) {
        pin.FunctionList[f].State = state;
        pin.FunctionList[f].IOMode = ioMode;
        multi = pin.FunctionList.at(f).Multi;
    }
    if (state == 0)
        return;
    for (PinFunctionInfo &function : pin.FunctionList) {
        if (function.Func == signal || (multi && function.Multi))
            continue;
        FreeFunction(function);
    }
}

void PinAssignmentEngine::MoveGroupSignals(const QList<GroupSignal> &targetSignals,
                                           const QList<GroupSignal> &sourceSignals)
{
    if (targetSignals.isEmpty() || sourceSignals.isEmpty())
        return;
    QList<MCUPinsBaseInfo> &pins = m_model->pinsList;
    for (const GroupSignal &source : sourceSignals) {
        int state = 0;
        QString ioMode;
        QString label;
        const int from = GroupPinIndex(source.PinName);
        if (from >= 0) {
            for (PinFunctionInfo &function : pins[from].FunctionList) {
                if (function.Func == source.SignalName && function.State > 0) {
                    state = function.State;
                    ioMode = function.IOMode;
                    label = function.UserLabel;
                    FreeFunction(function);
                }
            }
        }
        if (state <= 0)
            continue;
        for (const GroupSignal &target : targetSignals) {
            if (target.SignalName != source.SignalName)
                continue;
            const int to = GroupPinIndex(target.PinName);
            const int f = to < 0 ? -1 : FirstFunction(pins.at(to), source.SignalName);
            if (f < 0)
                continue;
            ApplySignalToPin(to, source.SignalName, state, ioMode);
            pins[to].FunctionList[f].UserLabel = label;
        }
    }
    // A timer left in multiplexed output under a signal that holds it gives way.
    for (const GroupSignal &target : targetSignals) {
        if (target.TMRIPCanUse)
            continue;
        const int index = GroupPinIndex(target.PinName);
        if (index < 0)
            continue;
        for (PinFunctionInfo &function : pins[index].FunctionList) {
            if (IsTimerFunction(function) && function.State > 0) {
                if (IsMuxOutputMode(function.IOMode))
                    FreeFunction(function);
                break;
            }
        }
    }
}

void PinAssignmentEngine::PullGroupAlong(const QString &signal, const QString &pinName)
{
    const PinSignalGroup target = ChooseSignalGroup(signal, pinName);
    if (target.SignalList.isEmpty())
        return;
    for (const PinSignalGroup &group : GetGroupsWithSignal(signal)) {
        if (SameGroup(group, target) || GetGroupSignalUses(group).isEmpty())
            continue;
        MoveGroupSignals(target.SignalList, group.SignalList);
        ReleaseGroupTMRHold(group);
        SetGroupTMRHold(target);
    }
}

QList<PinFunctionChange> PinAssignmentEngine::GatherSplitGroups()
{
    QList<PinFunctionChange> changes;
    QList<MCUPinsBaseInfo> &pins = m_model->pinsList;
    QStringList done;
    for (const PinSignalGroup &first : qAsConst(m_model->signalGroups)) {
        if (done.contains(first.IPName))
            continue;
        done.append(first.IPName);
        QList<PinSignalGroup> groups;
        for (const PinSignalGroup &group : qAsConst(m_model->signalGroups)) {
            if (group.IPName == first.IPName)
                groups.append(group);
        }
        // A signal a single group offers (a remap that moves the data lines alone) stands where it is.
        int kept = -1;
        int most = 0;
        for (int g = 0; g < groups.size(); ++g) {
            int count = 0;
            for (const GroupSignalUse &use : GetGroupSignalUses(groups.at(g)))
                count += SignalTellsGroupsApart(first.IPName, use.SignalName) ? 1 : 0;
            if (count > most) {
                most = count;
                kept = g;
            }
        }
        if (kept < 0)
            continue;
        const PinSignalGroup keeper = groups.at(kept);
        bool changed = false;
        for (int g = 0; g < groups.size(); ++g) {
            if (g == kept)
                continue;
            bool left = false;
            for (const GroupSignalUse &use : GetGroupSignalUses(groups.at(g))) {
                const GroupSignal *home = FirstGroupSignal(keeper, use.SignalName);
                // A pin both groups give the signal is no split, nor a signal the keeper lacks.
                if (!home || IsSameSignal(home->PinName, use.PinName))
                    continue;
                PinFunctionInfo *from = FunctionOnGroupPin(use.PinName, use.SignalName);
                if (!from || from->State <= 0)
                    continue;
                FreeFunction(*from);
                left = true;
                const int to = GroupPinIndex(home->PinName);
                const int f = to < 0 ? -1 : FirstFunction(pins.at(to), use.SignalName);
                // Never at the cost of what the keeper's pin already carries.
                if (f >= 0 && pins.at(to).FunctionList.at(f).State <= 0
                    && CanPinTakeSignal(use.SignalName, pins.at(to))) {
                    PinFunctionInfo &function = pins[to].FunctionList[f];
                    function.State = use.State;
                    function.IOMode = use.IOMode;
                    function.UserLabel = use.UserLabel;
                    changes.append({use.SignalName, use.PinName, pins.at(to).PinName});
                } else {
                    changes.append({use.SignalName, use.PinName, QString()});
                }
            }
            // A signal only this group gives may still hold it.
            if (left)
                ReleaseTMRHoldIfUnused(groups.at(g));
            changed = changed || left;
        }
        if (changed)
            SetGroupTMRHold(keeper);
    }
    RefreshPinModel();
    return changes;
}

// ---------------------------------------------------------------------------------------
// Model side of the pin display

void PinAssignmentEngine::RefreshPinModel()
{
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        if (!pin.NotRemapped)
            continue;
        for (PinFunctionInfo &function : pin.FunctionList) {
            if (function.State == 0)
                function.UserLabel.clear();
        }
    }
    UpdatePinFunctionMulti();
}

void PinAssignmentEngine::UpdatePinFunctionMulti()
{
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        if (!pin.NotRemapped)
            continue;
        for (PinFunctionInfo &function : pin.FunctionList)
            function.Multi = function.MultiDefault;
    }
    // Of two shared functions of one peripheral kind, only the first in use keeps sharing.
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        if (!pin.NotRemapped)
            continue;
        QList<PinFunctionInfo> &functions = pin.FunctionList;
        for (int i = 0; i < functions.size(); ++i) {
            if (functions.at(i).State <= 0 || !functions.at(i).Multi)
                continue;
            const QString func = functions.at(i).Func;
            const QString prefix = NamePrefix(func);
            for (int j = 0; j < functions.size(); ++j) {
                PinFunctionInfo &other = functions[j];
                if (j != i && other.Func != func && other.Multi && NamePrefix(other.Func) == prefix)
                    other.Multi = false;
            }
        }
    }
}

QList<MCUPinsBaseInfo> PinAssignmentEngine::GetPinRecordsByNum(int pinNum) const
{
    QList<MCUPinsBaseInfo> records;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_model->pinsList)) {
        if (pin.NotRemapped && pin.PinNum == pinNum)
            records.append(pin);
    }
    return records;
}

QStringList PinAssignmentEngine::BuildPinSearchList() const
{
    QStringList words;
    QSet<QString> seen; // a pin-out has hundreds of words: no list scan per word
    auto add = [&words, &seen](const QString &word) {
        if (!seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    };
    for (const MCUPinsBaseInfo &pin : qAsConst(m_model->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        if (pin.PinFixed) {
            add(pin.PinName);
            continue;
        }
        for (const PinFunctionInfo &function : pin.FunctionList) {
            add(function.Func);
            if (function.State > 0 && !function.UserLabel.isEmpty())
                add(function.UserLabel);
        }
    }
    for (const MCUPinsBaseInfo &pin : qAsConst(m_model->pinsList))
        add(pin.PinName);
    return words;
}

QString PinAssignmentEngine::PinSearchListKey() const
{
    // The names come from the device and stay; what a pin choice can move is whether a pin is
    // mapped, and the labels of the functions in use.
    QString key;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_model->pinsList)) {
        key += QChar(ushort((pin.NotRemapped ? 1 : 0) | (pin.PinFixed ? 2 : 0)));
        key += QChar(ushort(pin.FunctionList.size()));
        key += pin.PinName;
        for (int i = 0; i < pin.FunctionList.size(); ++i) {
            const PinFunctionInfo &function = pin.FunctionList.at(i);
            if (function.State > 0 && !function.UserLabel.isEmpty()) {
                key += QChar(ushort(i + 3));
                key += function.UserLabel;
            }
        }
        key += QChar(0);
    }
    return key;
}

QString PinAssignmentEngine::ComposePinConfigedInfo(const QList<MCUPinsBaseInfo> &records)
{
    QString text;
    for (const MCUPinsBaseInfo &pin : records) {
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0 && !function.UserLabel.isEmpty()) {
                text = function.UserLabel;
                break;
            }
        }
        if (!text.isEmpty())
            return text;
        QStringList inUse;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0)
                inUse.append(function.Func);
        }
        text = inUse.join(QStringLiteral("  "));
        if (!text.isEmpty())
            return text;
    }
    return text;
}

int PinAssignmentEngine::EffectivePinState(const QList<MCUPinsBaseInfo> &records)
{
    int state = 0;
    for (const MCUPinsBaseInfo &pin : records) {
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0 && state != 1)
                state = function.State;
        }
    }
    return state;
}

QString PinAssignmentEngine::PinNameText(const QList<MCUPinsBaseInfo> &records)
{
    QStringList names;
    for (const MCUPinsBaseInfo &pin : records)
        names.append(pin.PinName);
    QString text = names.join(QStringLiteral("__"));
    if (text.size() > 5)
        text = text.left(4) + QStringLiteral("..");
    return text;
}
