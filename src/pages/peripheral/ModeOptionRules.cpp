/*
 * Decides whether a mode option can be chosen and words the reason when it cannot, by reading the
 * pins, functions and signal groups of the device. Conditions over received names are evaluated as
 * text; missing signals and pin conflicts are gathered per signal, then per signal group. The
 * conflict text is built from PinsOffering, OtherRecordHolding and GroupConflicts, while the timer
 * checks ask a PinAssignmentEngine about each group pin. Nothing here changes the device, and a
 * null device yields an empty or false result.
 */
#include "ModeOptionRules.h"

#include "chipdb/ValueHelpers.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace ModeOptionRules {

namespace {

bool Matches(const QString &func, const QString &name, NameMatch match)
{
    return match == NameMatch::Exact ? func == name : MatchNameList(func, name);
}

// A State above 0 marks a function as in use; when several are, the first in list order stands for
// the pin.
const PinFunctionInfo *FirstInUse(const MCUPinsBaseInfo &pin)
{
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.State > 0)
            return &function;
    }
    return nullptr;
}

// The line ends with its own newline, so callers join lines with nothing between. Signal I2C1_SCL
// on PB6 held by TMR4_CH1 gives "I2C1_SCL------PB6(TMR4_CH1)".
QString Line(const QString &signal, const QString &pin, const QString &holder)
{
    return signal + QLatin1String("------") + pin + QLatin1Char('(') + holder + QLatin1String(")\n");
}

const MCUPinsBaseInfo *FirstActivePin(DevicePinInfo *device, const QString &pinName)
{
    return device->FirstActivePin(pinName);
}

// Looks for the mode name anywhere in the text, so a longer mode string that includes it also
// counts.
bool IsMuxOutput(const QString &ioMode)
{
    return ioMode.contains(QLatin1String("MuxOutputPushPull")) || ioMode.contains(QLatin1String("MuxOutputOpenDrain"));
}

// Takes a copy because trimming and removing the mark edit it in place. An exclamation mark
// inverts the test: "!A" holds as long as A has not been received.
bool LiteralHolds(QString literal, const QStringList &received)
{
    literal = literal.trimmed();
    if (literal.contains(QLatin1Char('!'))) {
        const QString name = literal.remove(QLatin1Char('!')).trimmed();
        return received.isEmpty() || !received.contains(name);
    }
    return received.contains(literal);
}

} // namespace

// The pointers lead into the device's pinsList and are good only until that list changes.
QVector<const MCUPinsBaseInfo *> PinsOffering(const QString &signal, DevicePinInfo *device, NameMatch match,
                                              PinLookup lookup)
{
    QVector<const MCUPinsBaseInfo *> offering;
    if (!device)
        return offering;
    // The name is split once for the functions of every record asked.
    const NameListMatcher listMatcher(match == NameMatch::List ? signal : QString());
    // Both lookups pass through this test, so a record the index suggests still has to be active
    // and really match under the chosen comparison.
    const auto offers = [&](const MCUPinsBaseInfo &pin) {
        if (!pin.NotRemapped)
            return false;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (match == NameMatch::Exact ? function.Func == signal : listMatcher.Matches(function.Func))
                return true;
        }
        return false;
    };
    if (lookup == PinLookup::Index) {
        const QVector<int> records = device->RecordsWithFunctionLike(signal);
        for (int i : records) {
            if (offers(device->pinsList.at(i)))
                offering.append(&device->pinsList.at(i));
        }
        // The index holds the functions as read; "no record at all" is left to the pass.
        if (!records.isEmpty())
            return offering;
    }
    for (const MCUPinsBaseInfo &pin : qAsConst(device->pinsList)) {
        if (offers(pin))
            offering.append(&pin);
    }
    return offering;
}

// Finds a record with the same pin number but another pin name that has a function in use. The
// function pointer is written only when such a record is examined, so callers set it to null
// beforehand.
const MCUPinsBaseInfo *OtherRecordHolding(const MCUPinsBaseInfo &pin, DevicePinInfo *device,
                                          const PinFunctionInfo **function, PinLookup lookup)
{
    if (!device)
        return nullptr;
    const auto holding = [&](const MCUPinsBaseInfo &other) {
        if (other.PinNum != pin.PinNum || IsSameSignal(other.PinName, pin.PinName))
            return false;
        *function = FirstInUse(other);
        return *function != nullptr;
    };
    // Unlike PinsOffering, the index answer is final here and no pass over the whole list follows.
    if (lookup == PinLookup::Index) {
        for (int i : device->RecordsOfPin(pin.PinNum)) {
            if (holding(device->pinsList.at(i)))
                return &device->pinsList.at(i);
        }
        return nullptr;
    }
    for (const MCUPinsBaseInfo &other : qAsConst(device->pinsList)) {
        if (holding(other))
            return &other;
    }
    return nullptr;
}

// With andFlag the expression is an AND of OR terms, otherwise an OR of AND terms. Take "A|B&!C"
// with A and C received: under andFlag the terms are "A|B" and "!C", and the second fails, so the
// result is false. Without it the terms are "A" and "B&!C", and the first is enough for true.
bool EvaluateCondition(const QString &expression, bool andFlag, const QStringList &received)
{
    const QChar outer = andFlag ? QLatin1Char('&') : QLatin1Char('|');
    const QChar inner = andFlag ? QLatin1Char('|') : QLatin1Char('&');
    // An empty expression still yields one empty literal, which is not met unless an empty name
    // was received. A caller that means "no condition" has to test for that before calling.
    for (const QString &term : expression.split(outer)) {
        bool anyTrue = false;
        bool allTrue = true;
        for (const QString &literal : term.split(inner)) {
            const bool holds = LiteralHolds(literal, received);
            anyTrue = anyTrue || holds;
            allTrue = allTrue && holds;
        }
        if (andFlag && !anyTrue)
            return false;
        if (!andFlag && allTrue)
            return true;
    }
    // Reaching the end means that no term failed under andFlag, or that no term held without it.
    return andFlag;
}

QStringList MissingSignals(const QList<ModeSignal> &modeSignals, DevicePinInfo *device)
{
    QStringList missing;
    if (!device)
        return missing;
    for (const ModeSignal &signal : modeSignals) {
        // Virtual signals have no pin to look for, so they are never reported as missing.
        if (signal.Virtual)
            continue;
        if (!device->ActivePinOffers(signal.Name))
            missing.append(signal.Name);
    }
    return missing;
}

QString SignalsNotFoundText(const QString &heading, const QList<ModeSignal> &modeSignals, DevicePinInfo *device)
{
    const QStringList missing = MissingSignals(modeSignals, device);
    // An empty text tells the caller that nothing is missing, so the heading never appears alone.
    if (missing.isEmpty())
        return QString();
    return heading + QLatin1Char('\n') + missing.join(QLatin1Char('/'));
}

QList<PinSignalGroup> GroupsContainingSignals(const QList<ModeSignal> &modeSignals, DevicePinInfo *device)
{
    QList<PinSignalGroup> groups;
    if (!device)
        return groups;
    for (const PinSignalGroup &group : qAsConst(device->signalGroups)) {
        // The group must hold every signal that is not virtual, by exact name. A mode with none
        // but virtual signals therefore fits every group.
        bool holdsAll = true;
        for (const ModeSignal &signal : modeSignals) {
            if (signal.Virtual)
                continue;
            bool held = false;
            for (const GroupSignal &groupSignal : group.SignalList)
                held = held || groupSignal.SignalName == signal.Name;
            if (!held) {
                holdsAll = false;
                break;
            }
        }
        if (holdsAll)
            groups.append(group);
    }
    return groups;
}

// Returns pairs of holder and pin name, in that order; ConflictText relies on it when it writes
// its lines.
QList<QPair<QString, QString>> GroupConflicts(const PinSignalGroup &group, const QList<ModeSignal> &modeSignals,
                                              DevicePinInfo *device, NameMatch match)
{
    QList<QPair<QString, QString>> entries;
    if (!device)
        return entries;
    for (const GroupSignal &groupSignal : group.SignalList) {
        // An entry the timer cannot share is examined whether or not the mode names its signal;
        // the others count only when a mode signal matches.
        bool considered = !groupSignal.TMRIPCanUse;
        for (const ModeSignal &signal : modeSignals)
            considered = considered || Matches(groupSignal.SignalName, signal.Name, match);
        if (!considered)
            continue;
        const MCUPinsBaseInfo *pin = FirstActivePin(device, groupSignal.PinName);
        if (!pin)
            continue;
        for (const PinFunctionInfo &function : pin->FunctionList) {
            // A timer function driving the pin through a mux output settles the pin, so the search
            // stops. A held function does not stop it, and one pin can give several entries.
            if (function.State > 0 && function.Func.startsWith(QLatin1String("TMR")) && IsMuxOutput(function.IOMode)) {
                entries.append({function.Func, pin->PinName});
                break;
            }
            // value(0) gives an empty holder name instead of failing when the holder list is
            // empty.
            if (Matches(function.Func, groupSignal.SignalName, match) && function.TMRHeld)
                entries.append({function.TMRHolders.value(0), pin->PinName});
        }
    }
    return entries;
}

// Works in two passes: first the pins that offer each signal, then the groups that hold all of the
// mode's signals. The second pass can meet the same clash again, so it drops lines already
// written.
QString ConflictText(const QString &heading, const QList<ModeSignal> &modeSignals, DevicePinInfo *device,
                     NameMatch match, PinLookup lookup)
{
    if (!device)
        return QString();
    QStringList lines;
    for (const ModeSignal &signal : modeSignals) {
        if (signal.Virtual)
            continue;
        const NameListMatcher listMatcher(match == NameMatch::List ? signal.Name : QString());
        const auto matches = [&](const QString &func) {
            return match == NameMatch::Exact ? func == signal.Name : listMatcher.Matches(func);
        };
        // Uses of the signal itself are no conflict, so functions that match it are passed over.
        const auto otherInUse = [&matches](const MCUPinsBaseInfo &pin) -> const PinFunctionInfo * {
            for (const PinFunctionInfo &function : pin.FunctionList) {
                if (function.State > 0 && !matches(function.Func))
                    return &function;
            }
            return nullptr;
        };
        const QVector<const MCUPinsBaseInfo *> offering = PinsOffering(signal.Name, device, match, lookup);
        if (match == NameMatch::List) {
            // A pin that still offers the signal free leaves nothing to report for it.
            bool freePin = false;
            for (const MCUPinsBaseInfo *pin : offering) {
                const PinFunctionInfo *used = nullptr;
                // Free means that neither this record nor another record of the same physical pin
                // is in use for something else.
                if (!otherInUse(*pin) && !OtherRecordHolding(*pin, device, &used, lookup)) {
                    freePin = true;
                    break;
                }
            }
            if (freePin)
                continue;
        }
        for (const MCUPinsBaseInfo *pin : offering) {
            // A use on the record itself takes precedence over one on another record of the pin,
            // so a pin gives at most one line per signal.
            if (const PinFunctionInfo *other = otherInUse(*pin)) {
                lines.append(Line(signal.Name, pin->PinName, other->Func));
                continue;
            }
            const PinFunctionInfo *used = nullptr;
            // The line names the record that is in use, not the one offering the signal.
            if (const MCUPinsBaseInfo *variant = OtherRecordHolding(*pin, device, &used, lookup))
                lines.append(Line(signal.Name, variant->PinName, used->Func));
        }
    }
    for (const PinSignalGroup &group : GroupsContainingSignals(modeSignals, device)) {
        for (const auto &entry : GroupConflicts(group, modeSignals, device, match)) {
            // The entry carries only the holder and the pin, so the signal name is looked up again
            // among the group's entries on that pin.
            for (const GroupSignal &groupSignal : group.SignalList) {
                if (!IsSameSignal(groupSignal.PinName, entry.second))
                    continue;
                const QString line = Line(groupSignal.SignalName, entry.second, entry.first);
                if (!lines.contains(line))
                    lines.append(line);
                // Exact matching reports the first signal on the pin; list matching goes on and
                // reports every signal of the group placed there.
                if (match == NameMatch::Exact)
                    break;
            }
        }
    }
    if (lines.isEmpty())
        return QString();
    return heading + QLatin1Char('\n') + lines.join(QString());
}

QString TimerMuxOutputOnPin(const GroupSignal &groupSignal, DevicePinInfo *device)
{
    return device ? PinAssignmentEngine(device).TimerOnGroupPin(groupSignal) : QString();
}

// Lists the comparator outputs now in use as group entries, so they can be compared with signal
// groups by name and pin. Inactive records and fixed pins are left out.
QList<GroupSignal> UsedComparatorOutputs(DevicePinInfo *device)
{
    QList<GroupSignal> outputs;
    if (!device)
        return outputs;
    for (const MCUPinsBaseInfo &pin : qAsConst(device->pinsList)) {
        if (!pin.NotRemapped || pin.PinFixed)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0
                && (function.Func == QLatin1String("CMP1_OUT") || function.Func == QLatin1String("CMP2_OUT"))) {
                GroupSignal output;
                output.SignalName = function.Func;
                output.PinName = pin.PinName;
                output.ResolvedPinNum = pin.PinNum;
                // Must be false for the timer check to apply: TimerBlocksGroup passes over entries
                // that have it set.
                output.TMRIPCanUse = false;
                outputs.append(output);
            }
        }
    }
    return outputs;
}

namespace {
// The signal name must be equal, while the pin name goes through IsSameSignal, so both have to
// agree for the entry to count.
bool GroupHolds(const PinSignalGroup &group, const GroupSignal &entry)
{
    for (const GroupSignal &groupSignal : group.SignalList)
        if (groupSignal.SignalName == entry.SignalName && IsSameSignal(groupSignal.PinName, entry.PinName))
            return true;
    return false;
}
} // namespace

// True when at least one group could be taken and a timer blocks each of those. If an output is
// configured on PA0 and a second group gives it on PA6, the second group is not a candidate, so
// its being free does not help.
bool TimerBlocksEveryGroupOf(const QList<GroupSignal> &configured, DevicePinInfo *device)
{
    if (!device)
        return false;
    // As the placement does, a signal only one of the peripheral's groups gives (or every group on
    // one pin) stands beside whichever group the others take: only the signals that tell the
    // groups apart choose them, and without one any group giving a configured signal on its pin
    // can be taken.
    const PinAssignmentEngine engine(device);
    // Keeps the telling signals per peripheral name, so they are worked out once and not again for
    // each of its groups.
    QHash<QString, QList<GroupSignal>> deciding;
    bool any = false;
    for (const PinSignalGroup &group : qAsConst(device->signalGroups)) {
        const auto inGroup = [&group](const GroupSignal &entry) { return GroupHolds(group, entry); };
        if (!std::any_of(configured.cbegin(), configured.cend(), inGroup))
            continue;
        auto found = deciding.find(group.IPName);
        if (found == deciding.end()) {
            QList<GroupSignal> telling;
            for (const GroupSignal &entry : configured)
                if (engine.SignalTellsGroupsApart(group.IPName, entry.SignalName))
                    telling.append(entry);
            found = deciding.insert(group.IPName, telling);
        }
        const QList<GroupSignal> &telling = found.value();
        // An empty list passes this test, which lets every group with a configured signal count as
        // a candidate.
        if (!std::all_of(telling.cbegin(), telling.cend(), inGroup))
            continue;
        // One candidate without a blocking timer settles the answer.
        if (!TimerBlocksGroup(group.SignalList, device))
            return false;
        any = true;
    }
    // Still false when no group qualified, so the absence of candidates is not reported as a
    // block.
    return any;
}

// One blocked entry is enough to block the group. Entries with TMRIPCanUse set are skipped before
// the engine is asked, and an empty list is never blocked.
bool TimerBlocksGroup(const QList<GroupSignal> &group, DevicePinInfo *device)
{
    for (const GroupSignal &groupSignal : group) {
        if (!groupSignal.TMRIPCanUse && !TimerMuxOutputOnPin(groupSignal, device).isEmpty())
            return true;
    }
    return false;
}

bool HasConfiguredSignal(const QList<GroupSignal> &configured, const QString &name)
{
    for (const GroupSignal &entry : configured) {
        if (entry.SignalName == name)
            return true;
    }
    return false;
}

// Virtual signals count here too, since only the name is compared.
bool NamesSignal(const QList<ModeSignal> &modeSignals, const QString &name)
{
    for (const ModeSignal &signal : modeSignals) {
        if (signal.Name == name)
            return true;
    }
    return false;
}

} // namespace ModeOptionRules
