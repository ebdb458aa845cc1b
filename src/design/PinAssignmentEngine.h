#pragma once

#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "GroupSignalUse.h"
#include "PendingSignal.h"

#include <QList>
#include <QString>
#include <QStringList>

class DevicePinInfo;

// A signal taken off a pin by a change: moved to another pin, or cleared when `toPin` is empty.
struct PinFunctionChange {
    QString signal;
    QString fromPin;
    QString toPin;
};

// The rules that decide which pin takes which signal, on a device pin model it does not own.
// It touches no widget: the package view forwards its slots here, then redraws its items
// from the model and announces the new pin-out. Every operation that changes pins ends with
// RefreshPinModel, so a caller that only reads the model sees the same state as the drawing;
// the remap switches leave it to the view's display refresh, which follows them.
class PinAssignmentEngine
{
public:
    explicit PinAssignmentEngine(DevicePinInfo *model);

    DevicePinInfo *Model() const { return m_model; }

    // --- placing a mode's signals ---
    // Withdraws the signals of allSignals that validSignals no longer lists, then places
    // validSignals; an empty valid list clears allSignals instead.
    void ReciveIPPinSignals(const QList<ModeSignal> &allSignals, const QList<ModeSignal> &validSignals,
                            const QString &sendIPName);
    void AllocateIPSignalsToPins(const QList<ModeSignal> &validSignals, const QString &ipName);
    bool IsGroupSignal(const QString &name) const;
    bool PinOffersLaterSignal(const QList<PendingSignal> &later, const MCUPinsBaseInfo &pin) const;
    bool HasOtherPinForSignal(int startIndex, const QString &signal) const;

    // --- remapping ---
    // Both return the pin numbers of the remap records, whose items the view rebuilds.
    QList<int> ApplyPinRemap(bool remap);
    QList<int> ApplyPinRemap1(bool remap);
    bool PinRemapFlag = false;
    bool PinRemapFlag1 = false;

    // --- acceptance rules and signal groups ---
    bool CanPinTakeSignal(const QString &signal, const MCUPinsBaseInfo &pin) const;
    bool CanPinTakeSignalMode(const QString &signal, const QString &ioMode, const MCUPinsBaseInfo &pin) const;
    QList<PinSignalGroup> GetIPSignalGroups(QString ipName, const QList<ModeSignal> &signalList) const;
    QList<GroupSignalUse> GetGroupSignalUses(const PinSignalGroup &group) const;
    bool CanPlaceSignalGroup(const PinSignalGroup &group) const;
    bool CanGroupTakeSignals(const QList<ModeSignal> &signalList, const PinSignalGroup &group) const;
    // The timer function a mode placed (or, byHandToo, also one the user chose on the pin) that
    // drives the group signal's pin in a multiplexed output; empty when none does.
    QString TimerOnGroupPin(const GroupSignal &groupSignal, bool byHandToo = false) const;
    bool TimerHoldsGroupPin(const GroupSignal &groupSignal, bool byHandToo = false) const;
    // Such a timer drives a pin of the group where the group's signal leaves it no room (the
    // rule the mode selectors follow).
    bool TimerDrivesGroupPin(const PinSignalGroup &group, bool byHandToo = false) const;
    void PlaceSignalGroup(const QList<ModeSignal> &signalList, const QList<GroupSignalUse> &uses,
                          const PinSignalGroup &group);
    void SetGroupTMRHold(const PinSignalGroup &group);
    void ReleaseGroupTMRHold(const PinSignalGroup &group);

    // --- clearing and resetting ---
    PinSignalGroup FindInUseSignalGroup(const QList<ModeSignal> &signalList) const;
    void ReciveClearIPPinSignals(const QList<ModeSignal> &allSignals);
    // Every function of every record free, remapped away or not; the remap settings are the
    // view's to switch off first.
    void AllConfigReset();

    // --- updating from pin records ---
    void UpdatePinConfigInfoSlot(const QList<MCUPinsBaseInfo> &records);
    void UpdatePinConfigInfoUserLabel(const MCUPinsBaseInfo &record);
    // The functions in use on pins other than the records' own that UpdatePinConfigInfoSlot
    // would free (not move), worked out on a copy of the model: what the user is asked about.
    QList<PinFunctionChange> FunctionsClearedBy(const QList<MCUPinsBaseInfo> &records) const;
    bool HasSingleEventOutPin() const;

    // --- group choice and group moves ---
    QList<PinSignalGroup> GetGroupsWithSignal(const QString &signal) const;
    bool IsGroupInUse(const PinSignalGroup &group) const;
    bool IsGroupBlocked(const PinSignalGroup &group) const;
    bool IsGroupCompatible(const QString &signal, const PinSignalGroup &group) const;
    PinSignalGroup ChooseSignalGroup(const QString &signal, const QString &pinName) const;
    QList<GroupSignal> ChooseSignalGroupSignals(const QString &signal, const QString &pinName) const;
    PinSignalGroup GetHoldingSignalGroup(const QString &signal, const QString &pinName) const;
    QList<GroupSignal> GetHoldingGroupSignals(const QString &signal, const QString &pinName) const;
    void ApplySignalToPin(int index, const QString &signal, int state, const QString &ioMode);
    void MoveGroupSignals(const QList<GroupSignal> &targetSignals, const QList<GroupSignal> &sourceSignals);
    // A signal placed on a pin brings the signals of its peripheral that stand in another
    // group to the pins of the group chosen for it.
    void PullGroupAlong(const QString &signal, const QString &pinName);
    // One group per peripheral: signals that stand in another group than the busiest one of
    // their peripheral move to its pins, or are cleared where they cannot go (a design file
    // written before the rule). Returns what changed, in model order.
    QList<PinFunctionChange> GatherSplitGroups();

    // --- what the drawing shows (model side of the pin display refresh) ---
    // Frees the labels of free functions and recomputes the shared-pin flags.
    void RefreshPinModel();
    void UpdatePinFunctionMulti();
    QList<MCUPinsBaseInfo> GetPinRecordsByNum(int pinNum) const;
    QStringList BuildPinSearchList() const;
    // All the search list's words are made of, in a cheap text: equal keys, equal lists.
    QString PinSearchListKey() const;
    // Safe with an empty record list (a pin number without active records).
    static QString ComposePinConfigedInfo(const QList<MCUPinsBaseInfo> &records);
    static int EffectivePinState(const QList<MCUPinsBaseInfo> &records);
    static QString PinNameText(const QList<MCUPinsBaseInfo> &records);

    // --- shared name rules ---
    static bool IsGPIOFunction(const QString &func);
    // A function taken off its pin: no state, and no mode but a GPIO function's own.
    static void FreeFunction(PinFunctionInfo &function);
    static QString ReducedSignalName(const QString &name);
    static bool IsMuxOutputMode(const QString &ioMode);
    // The peripheral name the device's signal groups give a page: the memory controller's banks
    // share the groups named "XMC".
    static QString GroupIPName(const QString &instanceName);

    // Whether two of the peripheral's groups give the signal on different pins: only such a
    // signal tells the groups apart. One a single group gives (a port's flow control) stands
    // where it is whichever group the others take.
    bool SignalTellsGroupsApart(const QString &ipName, const QString &signal) const;

private:
    // Places signals no group choice moves on the one pin their groups give them.
    void PlaceFixedGroupSignals(const QList<ModeSignal> &signalList, const QString &ipName);
    // Index in pinsList of the first active record whose name matches, or -1.
    int GroupPinIndex(const QString &pinName) const;
    // The groups, in device order, that place the signal on a pin of that name.
    QList<PinSignalGroup> GroupsWithSignalOnPin(const QString &signal, const QString &pinName) const;
    // Index of the group with the strictly largest non-zero use count, or -1.
    int BusiestGroupIndex(const QList<PinSignalGroup> &groups) const;
    QList<int> ApplyRemapSetting(bool remap, const QString &onVariant, const QString &offVariant);
    // The first function named signal on the group pin of pinName, or null.
    PinFunctionInfo *FunctionOnGroupPin(const QString &pinName, const QString &signal);
    // The same on the pin of the group's first signal of that name; null when the group lacks
    // the signal or names no pin for it.
    PinFunctionInfo *GroupSignalFunction(const PinSignalGroup &group, const QString &signal);
    void UpdateGroupTMRHold(const PinSignalGroup &group, bool hold);
    // Releases the group's timer holds when no mode has a signal of it in use any more.
    void ReleaseTMRHoldIfUnused(const PinSignalGroup &group);
    // The group of a peripheral whose placed signals all stand on one pin in every group (a
    // master clock alone) is taken again as its mode's allocation takes it now.
    void RechooseGroupOfUntellingSignals(const QString &ipName);
    // RechooseGroupOfUntellingSignals for each peripheral with a group giving a withdrawn signal.
    void RechooseGroupsLeftUntold(const QList<ModeSignal> &withdrawn);
    // The same for every group that gives one of the signals.
    void ReleaseTMRHoldsOfUnusedGroups(const QList<ModeSignal> &signalList);
    void WithdrawSignals(const QList<ModeSignal> &signalList);

    DevicePinInfo *m_model;
};
