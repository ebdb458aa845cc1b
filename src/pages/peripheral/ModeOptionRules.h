#pragma once

#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class DevicePinInfo;

// What the mode option widgets read from the pin model and from their grants: whether an
// option's signals are offered, which pins hold them, and its condition over semaphores.
namespace ModeOptionRules {

// "&" and "|" without parentheses; with andFlag the "&" parts must each hold one true name,
// without it one "|" part must hold only true names. A name with "!" tests its absence.
bool EvaluateCondition(const QString &expression, bool andFlag, const QStringList &received);

// Exact or list comparison of function and signal names, by the widget that asks.
enum class NameMatch { Exact, List };

// The real signals of the list that no active pin offers, in list order.
QStringList MissingSignals(const QList<ModeSignal> &modeSignals, DevicePinInfo *device);
// The heading, a line break and the missing names joined with "/"; empty when none is missing.
QString SignalsNotFoundText(const QString &heading, const QList<ModeSignal> &modeSignals, DevicePinInfo *device);

// The groups that hold every real signal of the list; all groups for a list without one.
QList<PinSignalGroup> GroupsContainingSignals(const QList<ModeSignal> &modeSignals, DevicePinInfo *device);
// (holder, pin) pairs of timer outputs and timer holds on the pins of the group's signals.
QList<QPair<QString, QString>> GroupConflicts(const PinSignalGroup &group, const QList<ModeSignal> &modeSignals,
                                              DevicePinInfo *device, NameMatch match);
// How the conflict questions find their records: by the pin model's indexes (the window's way),
// or by a pass over every record, the reference the indexes are held to.
enum class PinLookup { Index, Scan };
// The active records offering a function the signal name matches, in list order.
QVector<const MCUPinsBaseInfo *> PinsOffering(const QString &signal, DevicePinInfo *device, NameMatch match,
                                              PinLookup lookup = PinLookup::Index);
// Who else holds the record's package pin: the first other record of it (not the same name)
// with a function in use, and that function; null when there is none.
const MCUPinsBaseInfo *OtherRecordHolding(const MCUPinsBaseInfo &pin, DevicePinInfo *device,
                                          const PinFunctionInfo **function, PinLookup lookup = PinLookup::Index);
// "Conflict with:" and one line per pin that holds a signal of the list; empty when none.
// The list form skips a signal that some pin still offers free and names every group signal
// of a taken pin.
QString ConflictText(const QString &heading, const QList<ModeSignal> &modeSignals, DevicePinInfo *device,
                     NameMatch match, PinLookup lookup = PinLookup::Index);

// The timer function a peripheral mode put on the pin in a multiplexed output mode; empty when none.
QString TimerMuxOutputOnPin(const GroupSignal &groupSignal, DevicePinInfo *device);
QList<GroupSignal> UsedComparatorOutputs(DevicePinInfo *device);
// Whether a signal of the group whose pin a timer output holds forbids the configuration.
bool TimerBlocksGroup(const QList<GroupSignal> &group, DevicePinInfo *device);
// Whether that holds for every group that places every configured signal telling the groups
// apart on its pin (without one, every group placing any configured signal on its pin; false when
// no group does): the configuration stands in any group a timer leaves free, as the options offer
// it and the placement takes it.
bool TimerBlocksEveryGroupOf(const QList<GroupSignal> &configured, DevicePinInfo *device);

bool HasConfiguredSignal(const QList<GroupSignal> &configured, const QString &name);
// Whether one of the mode's signals has that name.
bool NamesSignal(const QList<ModeSignal> &modeSignals, const QString &name);

} // namespace ModeOptionRules
