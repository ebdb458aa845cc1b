// After a pin change: which options the pins still allow, the page's signals on pins for its GPIO
// tab, the clock-output pins of the CRM page, and the options following signals placed by hand.
#include "IP_ModeAndConfiguration.h"

#include "ModeOptionRules.h"
#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "design/DevicePinInfo.h"
#include "pages/system/GPIOSettingWidget.h"

#include <QScopedValueRollback>

namespace {

// The pin number a clock output reports for the pin text: the first listed pin it contains.
int ClockPinNumber(const QString &pinText, const QStringList &pins)
{
    if (pinText.isEmpty())
        return 0;
    for (int i = 0; i < pins.size(); ++i) {
        if (pinText.contains(pins.at(i)))
            return i + 1;
    }
    return -1;
}

} // namespace

void IP_ModeAndConfiguration::ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag,
                                                       QString sendIPName)
{
    m_pinModel = pinModel;
    const QString sender = sendIPName.trimmed();
    if (sender.isEmpty() && m_restoring && PinsChangeOnlyLooks(pinModel)) {
        RefreshSignalAvailability(pinModel);
        m_pendingUpdate = true;
    } else if (sender.isEmpty() || sender == m_item.InstanceName || sender == QLatin1String("UserLabel")) {
        UpdateAllConfigedSignals(pinModel, updateControlFlag, sendIPName);
        // The very refresh a showing owes the page: it is paid.
        if (sender.isEmpty() && updateControlFlag)
            m_pendingUpdate = false;
    } else {
        m_pendingUpdate = true;
    }
}

void IP_ModeAndConfiguration::ForgetDeclinedChosenAgain(const QSet<QString> &newlyByHand,
                                                        const QList<GroupSignal> &handBefore)
{
    bool own = false;
    for (const QString &function : newlyByHand) {
        m_declinedHandSignals.remove(function);
        if (ModeOptionRules::NamesSignal(m_refSignals, function)) {
            own = true;
            m_declinedSelectors.clear();
        }
    }
    if (!own || m_declinedHandSignals.isEmpty() || !m_pinModel)
        return;
    // A signal on its pin by hand, its mode off, that the signals held by hand before the change
    // could not choose a mode with (a CAN's receive pin left as its mode went off) is one the
    // design saved before the change has declined by nobody: a hand completing its mode now
    // chooses it, as in the design opened again.
    for (const MCUPinsBaseInfo &pin : qAsConst(m_pinModel->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.State == 1 && m_declinedHandSignals.contains(function.Func)
                && ModeOptionRules::HasConfiguredSignal(handBefore, function.Func)
                && !PinsChooseAnOffSelectorWith(function.Func, handBefore))
                m_declinedHandSignals.remove(function.Func);
    }
}

QList<GroupSignal> IP_ModeAndConfiguration::HandPlacedSignals(QVector<int> *states) const
{
    QList<GroupSignal> byHand;
    if (!m_pinModel)
        return byHand;
    for (const MCUPinsBaseInfo &pin : qAsConst(m_pinModel->pinsList)) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State != 1 && function.State != 3)
                continue;
            GroupSignal entry;
            entry.SignalName = function.Func;
            entry.PinName = pin.PinName;
            entry.ResolvedPinNum = pin.PinNum;
            byHand.append(entry);
            states->append(function.State);
        }
    }
    return byHand;
}

void IP_ModeAndConfiguration::ForgetDeclinesThePinsCannotChoose()
{
    if (m_restoring || m_declinedHandSignals.isEmpty() || !m_pinModel)
        return;
    QVector<int> states;
    const QList<GroupSignal> byHand = HandPlacedSignals(&states);
    for (int i = 0; i < byHand.size(); ++i) {
        const QString &function = byHand.at(i).SignalName;
        if (states.at(i) != 1 || !m_declinedHandSignals.contains(function))
            continue;
        // As the opening reads a design saved now (see SetRestoring): neither the signal nor
        // the off selector whose option holds it is declined.
        if (!ModeOptionRules::NamesSignal(m_refSignals, function)
            || PinsChooseAnOffSelectorWith(function, byHand, true))
            continue;
        m_declinedHandSignals.remove(function);
        for (const ProComboBox *box : qAsConst(m_comboBoxes)) {
            if (box->currentIndex() != 0)
                continue;
            for (const ModeOptionItem &item : box->Items())
                if (ModeOptionRules::NamesSignal(item.Signals, function))
                    m_declinedSelectors.remove(box->Name);
        }
    }
}

bool IP_ModeAndConfiguration::FollowPinChange(DevicePinInfo *pinModel, const QSet<QString> &changedSignals)
{
    // Selectors not made yet hold no choice: where the pins can only give them new looks, they
    // are checked when made (by the idle time, the showing or the first question about them),
    // and the page owes its refresh. The first pin choice after New made and checked every
    // concerned page's selectors, most of its work.
    if (pinModel && !m_selectorsBuilt && m_hasSelectors && !m_restoring && PinsChangeOnlyLooks(pinModel)) {
        m_pinModel = pinModel;
        m_pinChecksOwed = true;
        m_pendingUpdate = true;
        return false;
    }
    if (m_pendingUpdate || m_selectorsUnsettled || !pinModel) {
        ReciveAllConfigedSignals(pinModel, true, QString());
        return true;
    }
    m_pinModel = pinModel;
    if (m_restoring && PinsChangeOnlyLooks(pinModel)) {
        RefreshSignalAvailability(pinModel);
        m_pendingUpdate = true;
        return false;
    }
    FollowPins(pinModel, true, QString(), &changedSignals);
    return true;
}

QVector<bool> IP_ModeAndConfiguration::SelectorsTouched(const QSet<QString> &functions) const
{
    const QList<ProComboBox *> &combos = Combos();
    const QList<ProCheckBox *> &checks = Checks();
    if (!m_selectorIndexBuilt) {
        m_selectorIndexBuilt = true;
        const auto add = [this](int selector, const QList<ModeSignal> &modeSignals) {
            for (const ModeSignal &signal : modeSignals) {
                QStringList names{signal.Name};
                const auto addGroups = [&names, &signal](const QList<PinSignalGroup> &groups) {
                    for (const PinSignalGroup &group : groups) {
                        bool holds = false;
                        for (const GroupSignal &groupSignal : group.SignalList)
                            holds = holds || groupSignal.SignalName == signal.Name;
                        if (!holds)
                            continue;
                        for (const GroupSignal &groupSignal : group.SignalList)
                            names.append(groupSignal.SignalName);
                    }
                };
                addGroups(m_signalGroups);
                if (m_pinModel)
                    addGroups(m_pinModel->signalGroups);
                // The comparator outputs are placed as a pair.
                if (signal.Name == QLatin1String("CMP1_OUT") || signal.Name == QLatin1String("CMP2_OUT"))
                    names << QStringLiteral("CMP1_OUT") << QStringLiteral("CMP2_OUT");
                for (const QString &name : qAsConst(names)) {
                    QVector<int> &selectors = m_selectorsBySignal[name];
                    if (!selectors.contains(selector))
                        selectors.append(selector);
                }
            }
        };
        for (int b = 0; b < combos.size(); ++b) {
            for (const ModeOptionItem &item : combos.at(b)->Items())
                add(b, item.Signals);
        }
        for (int b = 0; b < checks.size(); ++b)
            add(combos.size() + b, checks.at(b)->Signals);
    }
    QVector<bool> touched(combos.size() + checks.size(), false);
    for (const QString &function : functions) {
        const auto found = m_selectorsBySignal.constFind(function);
        if (found == m_selectorsBySignal.constEnd())
            continue;
        for (int selector : found.value())
            touched[selector] = true;
    }
    return touched;
}

QStringList IP_ModeAndConfiguration::NamedSignals() const
{
    QStringList names;
    for (const ModeSignal &signal : m_refSignals)
        names.append(signal.Name);
    for (const ModeInfo &group : m_modeGroups) {
        for (const SubModeInfo &mode : group.SubModes) {
            for (const ModeSignal &signal : mode.SignalList)
                names.append(signal.Name);
        }
    }
    for (const PinSignalGroup &group : m_signalGroups) {
        for (const GroupSignal &signal : group.SignalList)
            names.append(signal.SignalName);
    }
    // A selector also follows the pins of any group of the device that holds one of its signals.
    if (m_pinModel) {
        const QSet<QString> named(names.cbegin(), names.cend());
        for (const PinSignalGroup &group : qAsConst(m_pinModel->signalGroups)) {
            bool holds = false;
            for (const GroupSignal &signal : group.SignalList)
                holds = holds || named.contains(signal.SignalName);
            if (!holds)
                continue;
            for (const GroupSignal &signal : group.SignalList)
                names.append(signal.SignalName);
        }
    }
    names.removeDuplicates();
    return names;
}

void IP_ModeAndConfiguration::SetRestoring(bool restoring)
{
    // A design file's pins the user chose by hand whose mode the file has off on this page:
    // declined. A signal several pages share (a memory controller's clock for each bank) may be
    // held by another page's mode beside the user's hand: this page had it off all the same. So
    // had a selector of this page that is off and that the pins placed by hand would choose beside
    // the mode holding their signal (JTAG's data output is the trace output's signal); one they
    // choose none of the options of alone (a timer channel's several modes) was never taken off,
    // and a signal placed later may complete it, as in the window the design was saved from.
    // A signal placed by hand whose modes its pins could not have chosen yet (a CAN's receive pin
    // without its transmit pin) was declined by nobody: its mode comes on when its other pins do,
    // as in the window the design was saved from.
    if (m_restoring && !restoring && m_pinModel) {
        m_declinedHandSignals.clear();
        m_declinedSelectors.clear();
        QVector<int> states;
        const QList<GroupSignal> byHand = HandPlacedSignals(&states);
        for (int i = 0; i < byHand.size(); ++i) {
            const QString &function = byHand.at(i).SignalName;
            for (const ModeSignal &reference : qAsConst(m_refSignals)) {
                if (reference.Name != function)
                    continue;
                if ((states.at(i) == 1 && PinsChooseAnOffSelectorWith(function, byHand))
                    || (states.at(i) == 3 && (!HoldsSignal(function) || PinsChooseAnOffSelectorWith(function, byHand))))
                    m_declinedHandSignals.insert(function);
                break;
            }
        }
        // A mode without signals (a timer's internal clock), which any signal placed by hand
        // chooses, that the file has off stays off beside the file's signals. Only a selector
        // with no other option has one: beside options with signals (a channel's output compare
        // without an output beside its PWM modes) the signals placed by hand choose among those,
        // as in the window the design was saved from.
        for (ProComboBox *box : qAsConst(m_comboBoxes)) {
            const QList<ModeOptionItem> options = box->Items();
            if (box->currentIndex() == 0 && options.size() == 1 && options.first().Signals.isEmpty())
                m_declinedSelectors.insert(box->Name);
        }
    }
    m_restoring = restoring;
    if (!restoring)
        m_claimsTheFileExplains.clear();
    if (m_paramPanel)
        m_paramPanel->SetRestoring(restoring);
}

// With nothing chosen, no GPIO rows and none of the page's signals on a pin, following the pins
// chooses, clears and writes nothing: it only marks the options and the selectors' enabled
// state. The CRM page always follows, as it tells the clock page its output pins.
bool IP_ModeAndConfiguration::PinsChangeOnlyLooks(DevicePinInfo *device) const
{
    if (!device || m_item.InstanceName == QLatin1String("CRM"))
        return false;
    if (m_gpioSettings && m_gpioSettings->HasRows())
        return false;
    // Lazily built selectors start at "Disable", so an unbuilt one holds no choice.
    for (const ProComboBox *box : m_comboBoxes) {
        if (box->currentIndex() != 0)
            return false;
    }
    for (const ProCheckBox *box : m_checkBoxes) {
        if (box->isChecked())
            return false;
    }
    return !HoldsOwnSignal(*device, [](const PinFunctionInfo &function) { return function.State > 0; });
}

bool IP_ModeAndConfiguration::HoldsOwnSignal(const DevicePinInfo &device,
                                             const std::function<bool(const PinFunctionInfo &)> &accepts) const
{
    for (const MCUPinsBaseInfo &pin : device.pinsList) {
        if (!pin.NotRemapped)
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (!accepts(function))
                continue;
            for (const ModeSignal &reference : m_refSignals) {
                if (reference.Name == function.Func)
                    return true;
            }
        }
    }
    return false;
}

// A page that already owes its next showing a full refresh, and that the pins can only give
// new looks, is not marked again for each semaphore another page restores.
bool IP_ModeAndConfiguration::LeavesLooksToShowing() const
{
    return m_restoring && m_pendingUpdate && PinsChangeOnlyLooks(m_pinModel);
}

bool IP_ModeAndConfiguration::IsSignalOnPackage(const QString &signal, DevicePinInfo *device) const
{
    ModeSignal real;
    real.Name = signal;
    return AreModeSignalsAvailable(device, {real});
}

void IP_ModeAndConfiguration::RefreshSignalAvailability(DevicePinInfo *device)
{
    for (ModeSignal &signal : m_refSignals)
        signal.Available = IsSignalOnPackage(signal.Name, device);
}

// An option's signals against the page's reference signals: a missing reference or a virtual one
// passes, one no pin offers fails, the rest must be placeable by the pin rules. A record the
// option's own state covers is passed over.
bool IP_ModeAndConfiguration::OptionSignalsPass(const QList<ModeSignal> &optionSignals, bool covered,
                                                const QList<ModeSignal> &heldSignals, DevicePinInfo *device) const
{
    const DevicePinInfo::QueryRun questions(device);
    GroupPlacings placings{&optionSignals, &heldSignals, device, {}, {}};
    const QScopedValueRollback<GroupPlacings *> memo(m_groupPlacings, &placings);
    for (const ModeSignal &signal : optionSignals) {
        const ModeSignal *record = nullptr;
        for (const ModeSignal &reference : m_refSignals) {
            if (reference.Name != signal.Name)
                continue;
            if (covered && reference.Available)
                continue;
            record = &reference;
            break;
        }
        if (!record || record->Virtual)
            continue;
        if (!record->Available)
            return false;
        if (!CanPlaceModeSignal(record->Name, optionSignals, heldSignals, device))
            return false;
    }
    return true;
}

void IP_ModeAndConfiguration::RefreshComboItemAvailability(DevicePinInfo *device, const QSet<QString> *changedSignals)
{
    if (!device)
        return;
    ++m_availabilityRefreshes;
    const QVector<bool> touched = changedSignals ? SelectorsTouched(*changedSignals) : QVector<bool>();
    bool narrowed = changedSignals != nullptr;
    ProComboBox::ConflictTexts known;
    const QList<ProComboBox *> boxes = Combos();
    for (int b = 0; b < boxes.size(); ++b) {
        if (narrowed && !touched.at(b))
            continue;
        ++m_selectorRefreshes;
        ProComboBox *box = boxes.at(b);
        const QString current = box->currentText();
        // What another choice of this box frees: the current choice's signals, but for those
        // another selector of the page holds too (a timer channel's output beside a combined
        // mode on it), which stay on their pins.
        QList<ModeSignal> held = box->GetItemSignalsByText(current);
        const auto heldElsewhere = [&](const QString &name) {
            for (const ProComboBox *other : boxes)
                if (other != box && ModeOptionRules::NamesSignal(other->ValidSignals, name))
                    return true;
            for (const ProCheckBox *other : Checks())
                if (ModeOptionRules::NamesSignal(other->ValidSignals, name))
                    return true;
            return false;
        };
        for (int i = held.size() - 1; i >= 0; --i)
            if (heldElsewhere(held.at(i).Name))
                held.removeAt(i);
        // A mark that moves the box runs the page's slot, which may move signals between pins:
        // the texts worked out before no longer hold, and every selector after it is checked.
        const auto marked = [&known, &narrowed, box](int before) {
            if (box->currentIndex() != before) {
                known.clear();
                narrowed = false;
            }
        };
        // Copied: a mark can move the box to its empty entry and run the page's slot. The current
        // choice is marked first: with its mark from an earlier pass (an opening chose it while
        // the pins allowed none of the options) the others' marks would find no option usable and
        // take the box off.
        QList<ModeOptionItem> items = box->Items();
        for (int i = 1; i < items.size(); ++i) {
            if (items.at(i).text == current) {
                items.move(i, 0);
                break;
            }
        }
        for (const ModeOptionItem &item : qAsConst(items)) {
            const int before = box->currentIndex();
            if (!box->AllItemSignalsFound(item.text, device)) {
                box->ShowItemUnavailable(item.text, device, &known);
                marked(before);
                continue;
            }
            // The current choice keeps its pins: every signal of it passes.
            if (item.text == current || OptionSignalsPass(item.Signals, false, held, device))
                box->ShowItemAvailable(item.text);
            else
                box->ShowItemUnavailable(item.text, device, &known);
            marked(before);
        }
        const int before = box->currentIndex();
        box->UpdateOwnEnableState();
        marked(before);
    }
}

void IP_ModeAndConfiguration::RefreshCheckBoxAvailability(DevicePinInfo *device, const QSet<QString> *changedSignals)
{
    if (!device)
        return;
    const QVector<bool> touched = changedSignals ? SelectorsTouched(*changedSignals) : QVector<bool>();
    bool narrowed = changedSignals != nullptr;
    const int first = Combos().size();
    const QList<ProCheckBox *> boxes = Checks();
    for (int b = 0; b < boxes.size(); ++b) {
        if (narrowed && !touched.at(first + b))
            continue;
        ++m_selectorRefreshes;
        ProCheckBox *box = boxes.at(b);
        if (OptionSignalsPass(box->Signals, box->isChecked(), {}, device)) {
            box->ShowAvailable();
            continue;
        }
        // Unticking runs the page's slot, which may move signals between pins.
        if (box->isChecked())
            narrowed = false;
        box->setChecked(false);
        box->ShowUnavailable(device);
    }
}

// Each clock output of the series tells the clock page the number of its pin, 0 when it has none;
// a pin outside the output's list says nothing.
void IP_ModeAndConfiguration::SendClockOutputPins(const QList<GPIOPinRow> &rows)
{
    for (const PeripheralFamilyTables::ClockOutput &output : PeripheralFamilyTables::ClockOutputsOf(m_series)) {
        QString pinText;
        for (const GPIOPinRow &row : rows) {
            if (row.signalName == output.signal) {
                pinText = row.pinName;
                if (!output.lastRow)
                    break;
            }
        }
        const int pin = ClockPinNumber(pinText, output.pins);
        if (pin < 0)
            continue;
        switch (output.output) {
        case 1: emit SendClockOut1Pin(pin); break;
        case 2: emit SendClockOut2Pin(pin); break;
        default: emit SendClockOutPin(pin); break;
        }
    }
}

void IP_ModeAndConfiguration::UpdateAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag,
                                                       QString sendIPName)
{
    FollowPins(pinModel, updateControlFlag, sendIPName, nullptr);
}

void IP_ModeAndConfiguration::FollowPins(DevicePinInfo *pinModel, bool updateControlFlag, const QString &sendIPName,
                                         const QSet<QString> *changedSignals)
{
    if (!pinModel)
        return;
    m_pinModel = pinModel;
    // A label typed in the pin view moves no signal.
    if (sendIPName != QLatin1String("UserLabel")) {
        if (!changedSignals) {
            m_pinChecksOwed = false;   // paid by this pass
            EnsureModeSelectors();     // built now, they are checked by this pass
            m_selectorsUnsettled = false;
        }
        RefreshSignalAvailability(pinModel);
        RefreshComboItemAvailability(pinModel, changedSignals);
        RefreshCheckBoxAvailability(pinModel, changedSignals);
    }

    QList<GroupSignal> placed;
    QList<GroupSignal> placedByHand;   // of these, the ones the user chose on their pins (or the file)
    QList<GPIOPinRow> rows;
    for (MCUPinsBaseInfo &pin : pinModel->pinsList) {
        if (!pin.NotRemapped)
            continue;
        for (PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0) {
                for (const ModeSignal &reference : qAsConst(m_refSignals)) {
                    if (reference.Name != function.Func)
                        continue;
                    GroupSignal entry;
                    entry.SignalName = function.Func;
                    entry.PinName = pin.PinName;
                    entry.ResolvedPinNum = pin.PinNum;
                    entry.TMRIPCanUse = false;
                    placed.append(entry);
                    // While a design file is restored, what its modes placed and neither its
                    // modes nor the page's own choices (its defaults, before its element is read)
                    // explain speaks for a mode whose entry the file lost; what the user placed
                    // by hand with its mode off stays so.
                    const bool byHand = (function.State == 1 || function.State == 3)
                                        && !m_declinedHandSignals.contains(function.Func);
                    const bool lostEntry = m_restoring && function.State >= 2
                                           && !m_claimsTheFileExplains.contains(function.Func)
                                           && !HoldsSignal(function.Func);
                    if (m_restoring ? lostEntry : byHand)
                        placedByHand.append(entry);
                    function.IOMode = reference.IOMode;
                    break;
                }
            }
            if (function.State >= 2) {
                for (const ModeSignal &reference : qAsConst(m_refSignals)) {
                    if (reference.Virtual || reference.Name != function.Func)
                        continue;
                    GPIOPinRow row;
                    row.pinNumber = pin.PinNum;
                    row.pinName = function.InPin;
                    row.packagePinName = pin.PinName;
                    row.signalName = DevicePinInfo::AssignmentOf(pin).signalNames.join(QLatin1Char(';'));
                    row.userLabel = function.UserLabel;
                    rows.append(row);
                    break;
                }
            }
        }
    }

    if (m_gpioSettings) {
        QStringList requested;
        for (const ModeSignal &signal : GetOtherModeSignals(QString()))
            requested.append(signal.Name);
        QList<GPIOPinRow> kept;
        for (GPIOPinRow row : qAsConst(rows)) {
            const QString own = PickInstanceSignal(row.signalName);
            if (!requested.contains(own))
                continue;
            row.gpioModeName = GetSignalIOMode(own);
            for (MCUPinsBaseInfo &pin : pinModel->pinsList) {
                if (!pin.NotRemapped)
                    continue;
                for (PinFunctionInfo &function : pin.FunctionList) {
                    if (function.State > 0 && function.Func == own) {
                        function.IOMode = row.gpioModeName;
                        break;
                    }
                }
            }
            kept.append(row);
        }
        m_gpioSettings->UpdateAllConfigedSignals(kept, sendIPName, true);

        if (m_item.InstanceName == QLatin1String("CRM"))
            SendClockOutputPins(kept);
    }

    if (sendIPName != m_item.Name && updateControlFlag) {
        bool tookOff = false;
        for (ProComboBox *box : Combos()) {
            const bool on = box->currentIndex() > 0;
            box->FollowPlacedSignals(placed, m_declinedSelectors.contains(box->Name) ? QList<GroupSignal>() : placedByHand,
                                     pinModel);
            tookOff = tookOff || (on && box->currentIndex() == 0);
        }
        for (ProCheckBox *box : Checks()) {
            const bool on = box->isChecked();
            box->FollowPlacedSignals(placed, placedByHand, pinModel);
            tookOff = tookOff || (on && !box->isChecked());
        }
        // A mode the pins took off may leave free what a signal the user placed by hand asks for
        // (a timer's external clock on the pin a channel gave up), which an earlier selector found
        // taken: the selectors follow the pins once more.
        if (tookOff && !m_followingAgain) {
            m_followingAgain = true;
            FollowPins(pinModel, true, sendIPName, nullptr);
            m_followingAgain = false;
        }
    }
}
