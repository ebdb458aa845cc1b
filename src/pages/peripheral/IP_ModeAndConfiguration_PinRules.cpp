// Whether the pins of the device can take a mode's signals. Read-only on the pin model; the
// acceptance of one signal on one pin is the pin view's rule (PinAssignmentEngine).
#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "chipdb/ValueHelpers.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"

#include <QSet>

#include <functional>

using PeripheralFamilyTables::VirtualSignal;

namespace {

// The first active record of that pin name, or null.
const MCUPinsBaseInfo *FirstActivePin(DevicePinInfo *device, const QString &pinName)
{
    return device->FirstActivePin(pinName);
}

bool HasFunctionInUse(const MCUPinsBaseInfo &pin, const QString &func)
{
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.Func == func && function.State > 0)
            return true;
    }
    return false;
}

// Whether each name can stand on a pin of its own: a mode two of whose signals only one pin
// offers (a memory bank's chip select and the upper byte mask on a small package) cannot be
// placed whole. Names no pin offers as a function (pin names, the package tables' signals) are
// left to their own rules.
bool OnDistinctPins(DevicePinInfo *device, QStringList names)
{
    names.removeDuplicates();
    if (names.size() < 2)
        return true;
    QVector<QVector<int>> candidates;
    for (const QString &name : qAsConst(names)) {
        QVector<int> pins;
        for (const int record : device->RecordsWithFunctionLike(name)) {
            const MCUPinsBaseInfo &pin = device->pinsList.at(record);
            if (pins.contains(pin.PinNum))
                continue;
            for (const PinFunctionInfo &function : pin.FunctionList)
                if (function.Func == name) {
                    pins << pin.PinNum;
                    break;
                }
        }
        if (!pins.isEmpty())
            candidates << pins;
    }
    // Each signal a pin, by augmenting paths: a signal takes a free pin of its own, or one whose
    // holder can move to another.
    QHash<int, int> holder;
    const std::function<bool(int, QSet<int> &)> place = [&](int signal, QSet<int> &seen) {
        for (const int pin : candidates.at(signal)) {
            if (seen.contains(pin))
                continue;
            seen.insert(pin);
            if (!holder.contains(pin) || place(holder.value(pin), seen)) {
                holder.insert(pin, signal);
                return true;
            }
        }
        return false;
    };
    for (int signal = 0; signal < candidates.size(); ++signal) {
        QSet<int> seen;
        if (!place(signal, seen))
            return false;
    }
    return true;
}

int IndexByName(const QList<ModeSignal> &list, const QString &name)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).Name == name)
            return i;
    }
    return -1;
}

} // namespace

bool IP_ModeAndConfiguration::IsNameOnDevice(DevicePinInfo *device, const QString &name) const
{
    // Most names asked are functions, which the function index answers at once.
    return device->HasFunction(name) || device->HasPinNamed(name);
}

bool IP_ModeAndConfiguration::AreModeSignalsAvailable(DevicePinInfo *device, const QList<ModeSignal> &modeSignals) const
{
    // Without a pin model nothing can be checked, and nothing is left out.
    if (!device)
        return true;
    QStringList names;
    for (const ModeSignal &signal : modeSignals) {
        QString name = signal.Name;
        if (signal.Virtual) {
            QString pinName;
            switch (PeripheralFamilyTables::VirtualSignalOf(m_series, name, &pinName)) {
            case VirtualSignal::NotListed:
                continue;
            case VirtualSignal::Mapped:
                name = pinName;
                break;
            case VirtualSignal::Kept:
                break;
            }
        }
        if (!IsSignalOnPackage(device, name))
            return false;
        names << name;
    }
    return OnDistinctPins(device, names);
}

bool IP_ModeAndConfiguration::IsSignalOnPackage(DevicePinInfo *device, const QString &name) const
{
    // While the selectors are built the pins stay as they are, and the page asks for the same
    // signals once per mode that names them.
    const bool ownDevice = m_signalOnPackage && device == m_pinModel;
    if (ownDevice) {
        const auto known = m_signalOnPackage->constFind(name);
        if (known != m_signalOnPackage->constEnd())
            return known.value();
    }
    bool ruled = false;
    const bool available =
        PeripheralFamilyTables::PackageSignalAvailable(m_series, device->Package, device->PinNums, name, &ruled);
    const bool result = ruled ? available : IsNameOnDevice(device, name);
    if (ownDevice)
        m_signalOnPackage->insert(name, result);
    return result;
}

bool IP_ModeAndConfiguration::CanPlaceSignal(const QString &signal, DevicePinInfo *device) const
{
    if (!device)
        return false;
    return device->ActivePinOffers(signal, [this, &signal, device](const MCUPinsBaseInfo &pin) {
        return FindPinFunctionBySignal(signal, pin, device);
    });
}

bool IP_ModeAndConfiguration::FindPinFunctionBySignal(const QString &signal, const MCUPinsBaseInfo &pin,
                                                      DevicePinInfo *device) const
{
    return PinAssignmentEngine(device).CanPinTakeSignal(signal, pin);
}

bool IP_ModeAndConfiguration::CanPlaceModeSignal(const QString &signal, const QList<ModeSignal> &modeSignals,
                                                 const QList<ModeSignal> &releasedSignals, DevicePinInfo *device) const
{
    return CanPlaceSignal(signal, device) && CanGroupPlaceSignal(signal, modeSignals, releasedSignals, device);
}

QList<ModeSignal> IP_ModeAndConfiguration::GetSelectedModeSignals() const
{
    QList<ModeSignal> used;
    const auto add = [&used](const QList<ModeSignal> &list) {
        for (const ModeSignal &signal : list) {
            if (IndexByName(used, signal.Name) < 0)
                used.append(signal);
        }
    };
    for (const ProComboBox *box : Combos())
        add(box->ValidSignals);
    for (const ProCheckBox *box : Checks())
        add(box->ValidSignals);
    return used;
}

QVector<int> IP_ModeAndConfiguration::SignalGroupsOf(const QString &signal) const
{
    QVector<int> groups;
    for (int g = 0; g < m_signalGroups.size(); ++g) {
        for (const GroupSignal &groupSignal : m_signalGroups.at(g).SignalList) {
            if (groupSignal.SignalName == signal) {
                groups.append(g);
                break;
            }
        }
    }
    return groups;
}

bool IP_ModeAndConfiguration::IsSignalInUse(DevicePinInfo *device, const QString &signal) const
{
    for (const MCUPinsBaseInfo &pin : qAsConst(device->pinsList)) {
        if (pin.NotRemapped && HasFunctionInUse(pin, signal))
            return true;
    }
    return false;
}

bool IP_ModeAndConfiguration::IsGroupInUse(const PinSignalGroup &group, DevicePinInfo *device) const
{
    for (const GroupSignal &groupSignal : group.SignalList) {
        const MCUPinsBaseInfo *pin = FirstActivePin(device, groupSignal.PinName);
        if (pin && HasFunctionInUse(*pin, groupSignal.SignalName))
            return true;
    }
    return false;
}

bool IP_ModeAndConfiguration::IsGroupPinHeldByTimer(const GroupSignal &groupSignal, DevicePinInfo *device) const
{
    return groupSignal.ResolvedPinNum >= 0 && device && PinAssignmentEngine(device).TimerHoldsGroupPin(groupSignal);
}

bool IP_ModeAndConfiguration::CanPinTakeSignalMode(const QString &signal, const QString &ioMode,
                                                   const MCUPinsBaseInfo &pin, DevicePinInfo *device) const
{
    return PinAssignmentEngine(device).CanPinTakeSignalMode(signal, ioMode, pin);
}

bool IP_ModeAndConfiguration::CanGroupPlaceSignal(const QString &signal, const QList<ModeSignal> &modeSignals,
                                                  const QList<ModeSignal> &releasedSignals,
                                                  DevicePinInfo *device) const
{
    const QVector<int> candidates = SignalGroupsOf(signal);
    if (candidates.isEmpty())
        return true;
    if (!device)
        return false;

    // The signals in use with the groups' hand-placed ones depend on the groups alone: an option's
    // signals mostly share their groups, and are checked against the same pins.
    GroupPlacing *placing = nullptr;
    GroupPlacing own;
    const bool memo = m_groupPlacings && m_groupPlacings->modeSignals == &modeSignals
        && m_groupPlacings->releasedSignals == &releasedSignals && m_groupPlacings->device == device;
    if (memo)
        placing = &m_groupPlacings->byGroups[candidates];
    else
        placing = &own;
    if (!placing->made) {
        placing->made = true;
        QList<ModeSignal> &used = placing->used;
        used = GetSelectedModeSignals();
        for (const ModeSignal &released : releasedSignals) {
            const int index = IndexByName(used, released.Name);
            if (index >= 0)
                used.removeAt(index);
        }
        // A signal of the page the user put on a group's pin by hand goes along with the group
        // the placement takes, as the modes' own signals do: a group that cannot take it is no
        // choice. On a group that gives it the pin it stands on, it stays, unless the mode asks
        // for it in its own IO mode.
        for (int g : qAsConst(candidates)) {
            for (const GroupSignal &groupSignal : m_signalGroups.at(g).SignalList) {
                if (IndexByName(used, groupSignal.SignalName) >= 0)
                    continue;
                const MCUPinsBaseInfo *pin = FirstActivePin(device, groupSignal.PinName);
                if (!pin)
                    continue;
                for (const PinFunctionInfo &function : pin->FunctionList) {
                    if (function.Func == groupSignal.SignalName && (function.State == 1 || function.State == 3)) {
                        // Following the pins gives it the page's own IO mode (a mode's withdrawal
                        // may have cleared it on the pin).
                        QString ioMode = function.IOMode;
                        for (const ModeSignal &reference : m_refSignals)
                            if (reference.Name == function.Func)
                                ioMode = reference.IOMode;
                        used.append({true, function.Func, ioMode, false});
                        placing->byHand.insert(function.Func, pin->PinName);
                        break;
                    }
                }
            }
        }
    }
    QList<ModeSignal> used = placing->used;
    QString coupled;
    if (PeripheralFamilyTables::CouplesComparatorOutputs(m_series)) {
        for (const auto &pair : {qMakePair(QStringLiteral("CMP1_OUT"), QStringLiteral("CMP2_OUT")),
                                 qMakePair(QStringLiteral("CMP2_OUT"), QStringLiteral("CMP1_OUT"))}) {
            if (signal == pair.first && IsSignalInUse(device, pair.second)) {
                used.append({true, pair.second, QStringLiteral("MuxOutputPushPull"), false});
                coupled = pair.second;
            }
        }
    }

    if (!signal.contains(QLatin1String("EMAC")) && !signal.contains(QLatin1String("CMP1"))
        && !signal.contains(QLatin1String("CMP2"))) {
        const auto inUse = [&](int g) {
            if (!memo)
                return IsGroupInUse(m_signalGroups.at(g), device);
            const auto known = m_groupPlacings->groupsInUse.constFind(g);
            if (known != m_groupPlacings->groupsInUse.constEnd())
                return known.value();
            return *m_groupPlacings->groupsInUse.insert(g, IsGroupInUse(m_signalGroups.at(g), device));
        };
        for (int g : qAsConst(candidates)) {
            const PinSignalGroup &group = m_signalGroups.at(g);
            if (!inUse(g))
                continue;
            QString pinName;
            for (const GroupSignal &groupSignal : group.SignalList) {
                if (groupSignal.SignalName == signal) {
                    pinName = groupSignal.PinName;
                    break;
                }
            }
            QString other;
            for (const GroupSignal &groupSignal : group.SignalList) {
                if (groupSignal.SignalName != signal && IsSameSignal(groupSignal.PinName, pinName))
                    other = groupSignal.SignalName;
            }
            // The pin this group gives the signal is taken by another signal of the page.
            if (!other.isEmpty() && IndexByName(used, other) >= 0)
                return false;
            break;
        }
    }

    const auto known = placing->fits.constFind(coupled);
    if (known != placing->fits.constEnd())
        return known.value();
    for (const ModeSignal &modeSignal : modeSignals) {
        const int index = IndexByName(used, modeSignal.Name);
        if (index >= 0)
            used[index].IOMode = modeSignal.IOMode;
        else
            used.append(modeSignal);
    }

    bool placed = false;
    for (int g : qAsConst(candidates)) {
        bool fits = true;
        for (const GroupSignal &groupSignal : m_signalGroups.at(g).SignalList) {
            const int index = IndexByName(used, groupSignal.SignalName);
            const auto hand = placing->byHand.constFind(groupSignal.SignalName);
            if (hand != placing->byHand.constEnd() && IsSameSignal(groupSignal.PinName, hand.value())
                && IndexByName(modeSignals, groupSignal.SignalName) < 0) {
                fits = true;
            } else if (index >= 0) {
                const MCUPinsBaseInfo *pin = FirstActivePin(device, groupSignal.PinName);
                fits = !pin || CanPinTakeSignalMode(used.at(index).Name, used.at(index).IOMode, *pin, device);
            } else {
                fits = groupSignal.TMRIPCanUse || !IsGroupPinHeldByTimer(groupSignal, device);
            }
            if (!fits)
                break;
        }
        if (fits) {
            placed = true;
            break;
        }
    }
    placing->fits.insert(coupled, placed);
    return placed;
}
