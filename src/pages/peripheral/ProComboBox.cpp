/*
 * Runs a mode selector whose entry 0 means no mode and whose later entries each stand for one item
 * of m_items, so entry n belongs to item n - 1. Pins and received semaphores decide which items
 * are usable; the results pass through MarkItem, which colours the entry, deselects it if needed,
 * and then enables or disables the whole box by the number of items left. The box's own condition
 * comes before those of its items. Placed signals work the other way round and can reset or choose
 * the selection. An attached label mirrors the enabled state and tooltip.
 */
#include "ProComboBox.h"

#include "ModeOptionLooks.h"
#include "ModeOptionRules.h"
#include "ProLabel.h"
#include "widgets/WidgetStyles.h"

#include "chipdb/ValueHelpers.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QMap>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <utility>

using ModeOptionLooks::ComboLook;

ProComboBox::ProComboBox(QWidget *parent)
    : StyledComboBox(parent)
{
    setMaxVisibleItems(15);
    setFont(WidgetStyles::KitFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Base));
}

ProComboBox::ProComboBox(ProLabel *label, QString name, QString text, ModeCondition condition, ModeNote note,
                         QStringList semaphores, QWidget *parent)
    : ProComboBox(parent)
{
    Condition = condition;
    Name = name;
    Text = text;
    DisplayDiagnostic = condition.DisplayDiagnostic;
    DisplayNote = note.DisplayNote;
    Expression = condition.Expression;
    Semaphores = semaphores;
    // A label given now keeps what its maker set; SetLabel hands a later one the box's record.
    m_label = label;
    if (label) {
        // WA_ForceDisabled tells whether the label itself was disabled; isEnabled() would also be
        // false just because a parent is disabled.
        m_labelEnabled = !label->testAttribute(Qt::WA_ForceDisabled);
        m_labelToolTip = label->toolTip();
    }
}

void ProComboBox::SetLabel(ProLabel *label)
{
    m_label = label;
    // The label may arrive after the box was already greyed, so the remembered state is applied at
    // once.
    SetLabelState(m_labelEnabled, m_labelToolTip);
}

void ProComboBox::SetLabelState(bool enabled, const QString &toolTip)
{
    m_labelEnabled = enabled;
    m_labelToolTip = toolTip;
    if (m_label) {
        m_label->setEnabled(enabled);
        m_label->setToolTip(toolTip);
    }
}

void ProComboBox::SetLabelEnabled(bool enabled)
{
    m_labelEnabled = enabled;
    if (m_label)
        m_label->setEnabled(enabled);
}

void ProComboBox::AddTextItem(const QString &text)
{
    addItem(text);
}

// Entry 0 must already be there, for example through AddTextItem; otherwise the first mode lands
// on entry 0 and the offset of one between entries and m_items breaks.
void ProComboBox::AddModeItem(const SubModeInfo &mode)
{
    m_items.append(ItemOf(mode));
    addItem(m_items.last().text);
}

void ProComboBox::AddEntries(const QString &emptyText, const QList<SubModeInfo> &modes)
{
    QStringList texts{emptyText};
    for (const SubModeInfo &mode : modes) {
        m_items.append(ItemOf(mode));
        texts.append(m_items.last().text);
    }
    // Added last and in one call: filling an empty combo box makes entry 0 current and signals it,
    // and by then m_items is complete.
    addItems(texts);
}

ModeOptionItem ProComboBox::ItemOf(const SubModeInfo &mode)
{
    ModeOptionItem item;
    item.Name = mode.Name;
    // The entry text falls back to Name when there is no display name. Later look-ups by text
    // depend on this exact string.
    item.text = mode.DisplayUserName.isEmpty() ? mode.Name : mode.DisplayUserName;
    item.UserName = mode.UserName;
    item.UserNameCH = mode.UserNameCH;
    item.DisplayDiagnostic = mode.DisplayDiagnostic;
    item.Diagnostic = mode.Diagnostic;
    item.DiagnosticCH = mode.DiagnosticCH;
    item.Semaphores = mode.Semaphores;
    item.Condition = ConditionOf(mode);
    item.Signals = mode.SignalList;
    return item;
}

// Matches UserName or UserNameCH, not the entry's text field, so a text in either form finds the
// item. The first match wins.
const ModeOptionItem *ProComboBox::ItemByUserName(const QString &text) const
{
    for (const ModeOptionItem &item : m_items) {
        if (item.UserName == text || item.UserNameCH == text)
            return &item;
    }
    return nullptr;
}

QString ProComboBox::GetItemNameByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->Name : QString();
}

QString ProComboBox::GetItemDiagnosticByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->DisplayDiagnostic : QString();
}

QList<ModeSignal> ProComboBox::GetItemSignalsByText(const QString &text) const
{
    const ModeOptionItem *item = ItemByUserName(text);
    return item ? item->Signals : QList<ModeSignal>();
}

void ProComboBox::SelectItemByName(const QString &name)
{
    if (name.isEmpty()) {
        setCurrentIndex(0);
        return;
    }
    // A name no item carries leaves the selection unchanged; only an empty name goes back to entry
    // 0.
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).Name == name) {
            setCurrentIndex(i + 1);
            return;
        }
    }
}

QString ProComboBox::SignalIOMode(const QString &signalName) const
{
    const QString current = currentText();
    for (const ModeOptionItem &item : m_items) {
        if (item.text != current)
            continue;
        for (const ModeSignal &signal : item.Signals) {
            if (signal.Name == signalName)
                return signal.IOMode;
        }
        return QString();
    }
    return QString();
}

// Changes the flag alone; look and selection are MarkItem's work. Items sharing a text all get the
// same value.
void ProComboBox::SetItemAvailable(const QString &itemText, bool available)
{
    for (ModeOptionItem &item : m_items) {
        if (item.text == itemText)
            item.Available = available;
    }
}

bool ProComboBox::IsItemAvailable(int comboIndex) const
{
    // Entry 3 reads item 2. Entry 0 gives -1 and counts as available, so the empty choice can
    // always be taken.
    const int item = comboIndex - 1;
    if (item < 0 || item >= m_items.size())
        return true;
    return m_items.at(item).Available;
}

void ProComboBox::SetEnableState(bool enable)
{
    setEnabled(enable);
    if (enable) {
        setToolTip(DisplayNote);
        SetLabelState(true, DisplayNote);
        WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::ComboBox(ComboLook::Enabled));
        return;
    }
    setToolTip(DisplayDiagnostic + QLatin1Char('\n'));
    SetLabelState(false, DisplayDiagnostic + QLatin1Char('\n'));
    setCurrentIndex(0);
    // Comes after setEnabled(false), because disabling a focused box takes its focus away and
    // focusOutEvent would then put the Base style over this one.
    WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::ComboBox(ComboLook::Disabled));
}

// The usable flag ends up in the item's Available field; the other three members are only looks.
struct ProComboBox::ItemMark {
    QColor background;
    QColor foreground;
    int weight;
    bool usable;
};

// The common end of the four MarkItem variants. A text without an entry changes no look or flag,
// but the count below still runs and may switch the box.
void ProComboBox::MarkItem(const QString &itemText, const ItemMark &mark, const QString &toolTip)
{
    const int entry = findText(itemText, Qt::MatchExactly);
    if (entry >= 0) {
        const QModelIndex index = model()->index(entry, modelColumn(), rootModelIndex());
        QAbstractItemModel *entries = model();
        const std::pair<int, QVariant> looks[] = {{Qt::BackgroundRole, QBrush(mark.background)},
                                                  {Qt::FontRole, WidgetStyles::Arial(10, mark.weight)},
                                                  {Qt::ToolTipRole, toolTip},
                                                  {Qt::ForegroundRole, QBrush(mark.foreground)}};
        // An entry that shows the mark already is left as it is (compared as the model compares
        // them); otherwise the four looks go in one change: the box and its list hear of it once.
        const bool shown = std::all_of(std::begin(looks), std::end(looks), [&](const std::pair<int, QVariant> &look) {
            return entries->data(index, look.first) == look.second;
        });
        if (!shown) {
            QMap<int, QVariant> change;
            for (const auto &look : looks)
                change.insert(look.first, look.second);
            entries->setItemData(index, change);
        }
        // An entry that becomes unusable may not stay selected. This can run the page's slots
        // before the Available flag is written below.
        if (!mark.usable && currentText() == itemText)
            setCurrentIndex(0);
        SetItemAvailable(itemText, mark.usable);
    }
    // Entry 0 is not counted, as it has no item. With three items of which two are unavailable,
    // marking the third unusable gives 0 and disables the box; marking any of them normal later
    // gives 1 and enables it again.
    int usable = 0;
    for (const ModeOptionItem &item : qAsConst(m_items))
        usable += item.Available ? 1 : 0;
    if (usable >= 1 && !isEnabled()) {
        setEnabled(true);
        setToolTip(DisplayNote);
        SetLabelState(true, DisplayNote);
        WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::ComboBox(ComboLook::Enabled));
    } else if (usable == 0 && isEnabled()) {
        SetEnableState(false);
        SetLabelEnabled(false);
        setCurrentIndex(0);
    }
}

void ProComboBox::MarkItemNormal(const QString &itemText)
{
    // The empty tooltip wipes the reason left by an earlier mark.
    MarkItem(itemText, {QColor(255, 255, 255), QColor(Qt::black), 50, true}, QString());
}

void ProComboBox::MarkItemConditionFalse(const QString &itemText)
{
    MarkItem(itemText, {QColor(207, 207, 208), QColor("gray"), 0, false},
             GetItemDiagnosticByText(itemText) + QLatin1Char('\n'));
}

void ProComboBox::MarkItemSignalsNotFound(const QString &itemText, DevicePinInfo *device)
{
    MarkItem(itemText, {QColor(255, 255, 0), QColor(70, 70, 70), 0, false},
             SignalsNotFoundText(itemText, device) + QLatin1Char('\n'));
}

void ProComboBox::MarkItemConflict(const QString &itemText, DevicePinInfo *device, ConflictTexts *known)
{
    QString text;
    if (known) {
        QString key;
        // The key holds names and virtual flags in order: real A and virtual B give
        // "A\n0\nB\n1\n". Items with equal keys share one text.
        for (const ModeSignal &signal : GetItemSignalsByText(itemText))
            key += signal.Name + (signal.Virtual ? QLatin1String("\n1\n") : QLatin1String("\n0\n"));
        const auto found = known->constFind(key);
        // A text found in the map is used without asking the device again, so a map may only be
        // reused while the pin state stays the same.
        text = found != known->constEnd() ? found.value() : *known->insert(key, ConflictText(itemText, device));
    } else {
        text = ConflictText(itemText, device);
    }
    MarkItem(itemText, {QColor(255, 0, 127), QColor(70, 70, 70), 0, false}, text);
}

QString ProComboBox::SignalsNotFoundText(const QString &itemText, DevicePinInfo *device) const
{
    return ModeOptionRules::SignalsNotFoundText(
        tr("The following signals are not found in all pins, you can switch pin remapping in SCFG: "),
        GetItemSignalsByText(itemText), device);
}

QString ProComboBox::ConflictText(const QString &itemText, DevicePinInfo *device) const
{
    return ModeOptionRules::ConflictText(tr("Conflict with:"), GetItemSignalsByText(itemText), device,
                                         ModeOptionRules::NameMatch::List);
}

bool ProComboBox::AllItemSignalsFound(const QString &userName, DevicePinInfo *device) const
{
    return ModeOptionRules::MissingSignals(GetItemSignalsByText(userName), device).isEmpty();
}

namespace {
const ModeOptionItem *ItemByText(const QList<ModeOptionItem> &items, const QString &text)
{
    for (const ModeOptionItem &item : items) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}
} // namespace

// Expects the pins to be usable already; the item's condition can still rule it out. An unknown
// text does nothing.
void ProComboBox::ShowItemAvailable(const QString &itemText)
{
    const ModeOptionItem *item = ItemByText(m_items, itemText);
    if (!item)
        return;
    if (!item->Condition.Expression.isEmpty() && !EvaluateCondition(item->Condition.Expression, item->Condition.AndFlag))
        MarkItemConditionFalse(itemText);
    else
        MarkItemNormal(itemText);
}

void ProComboBox::ShowItemUnavailable(const QString &itemText, DevicePinInfo *device, ConflictTexts *known)
{
    const ModeOptionItem *item = ItemByText(m_items, itemText);
    if (!item)
        return;
    // The order sets which reason the user sees: missing signals first, then the condition, then a
    // conflict. The map of known texts matters only for the last.
    if (!AllItemSignalsFound(itemText, device))
        MarkItemSignalsNotFound(itemText, device);
    else if (!item->Condition.Expression.isEmpty()
             && !EvaluateCondition(item->Condition.Expression, item->Condition.AndFlag))
        MarkItemConditionFalse(itemText);
    else
        MarkItemConflict(itemText, device, known);
}

void ProComboBox::FollowPlacedSignals(const QList<GroupSignal> &configuredSignals,
                                      const QList<GroupSignal> &placedByHand, DevicePinInfo *device)
{
    if (!isEnabled())
        return;
    // With StoredText naming an item, that item is checked and at most dropped. Otherwise, as with
    // the empty entry, hand placements may choose one.
    if (const ModeOptionItem *item = ItemByText(m_items, StoredText))
        CheckSelectedItem(*item, configuredSignals, device);
    else
        SelectItemForSignals(placedByHand);
}

void ProComboBox::CheckSelectedItem(const ModeOptionItem &item, const QList<GroupSignal> &configuredSignals,
                                    DevicePinInfo *device)
{
    // An item without signals cannot be contradicted by the pins, so it stays selected.
    if (item.Signals.isEmpty())
        return;
    for (const ModeSignal &signal : item.Signals) {
        if (!signal.Virtual && !ModeOptionRules::HasConfiguredSignal(configuredSignals, signal.Name)) {
            setCurrentIndex(0);
            return;
        }
    }
    if (ModeOptionRules::TimerBlocksEveryGroupOf(WithComparatorOutputs(configuredSignals, device), device))
        setCurrentIndex(0);
}

// Finds the one item that the placed signals point to, or null. Items whose signals are all
// contained in another item are passed over. With X = {A}, Y = {A, B} and Z = {A, C}, placing A
// alone finds nothing, A and B find Y, and A, B and C match both Y and Z, so again nothing is
// chosen.
const ModeOptionItem *ProComboBox::ItemForSignals(const QList<GroupSignal> &configuredSignals,
                                                  bool onlyAvailable) const
{
    if (configuredSignals.isEmpty())
        return nullptr;
    const auto covers = [](const ModeOptionItem &wide, const ModeOptionItem &narrow) {
        for (const ModeSignal &signal : narrow.Signals) {
            bool found = false;
            for (const ModeSignal &other : wide.Signals)
                found = found || other.Name == signal.Name;
            if (!found)
                return false;
        }
        return true;
    };
    const ModeOptionItem *match = nullptr;
    int matches = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        bool covered = false;
        // Two items with the same signal names cover each other, so neither can be matched.
        for (int j = 0; j < m_items.size() && !covered; ++j)
            covered = j != i && covers(m_items.at(j), m_items.at(i));
        if (covered)
            continue;
        bool placed = true;
        for (const ModeSignal &signal : m_items.at(i).Signals)
            placed = placed && ModeOptionRules::HasConfiguredSignal(configuredSignals, signal.Name);
        if (placed) {
            match = &m_items.at(i);
            ++matches;
        }
    }
    if (matches != 1)
        return nullptr;
    for (const ModeOptionItem &item : qAsConst(m_items)) {
        if (item.text == match->text && !item.SignalsShared && (item.Available || !onlyAvailable))
            return match;
    }
    return nullptr;
}

void ProComboBox::SelectItemForSignals(const QList<GroupSignal> &configuredSignals)
{
    if (const ModeOptionItem *match = ItemForSignals(configuredSignals))
        setCurrentIndex(findText(match->text, Qt::MatchExactly));
}

// Works on its own copy of the list, so the caller's signals do not grow.
QList<GroupSignal> ProComboBox::WithComparatorOutputs(QList<GroupSignal> configuredSignals, DevicePinInfo *device)
{
    for (const GroupSignal &entry : configuredSignals) {
        if (!entry.SignalName.startsWith(QLatin1String("CMP1")) && !entry.SignalName.startsWith(QLatin1String("CMP2")))
            continue;
        // A comparator output in use elsewhere counts as configured with its inputs.
        const QList<GroupSignal> configured = configuredSignals;
        for (const GroupSignal &output : ModeOptionRules::UsedComparatorOutputs(device)) {
            bool known = false;
            for (const GroupSignal &other : configured)
                known = known || MatchNameList(other.SignalName, output.SignalName);
            if (!known)
                configuredSignals.append(output);
        }
        // Needed, not just quicker: the append above may have moved the storage this range loop is
        // walking through.
        break;
    }
    return configuredSignals;
}

// Covers the semaphores of the box and of every item, selected or not, so choosing one item cannot
// fulfil the condition of another in the same box.
bool ProComboBox::IsOwnSemaphore(const QString &name) const
{
    if (Semaphores.contains(name))
        return true;
    for (const ModeOptionItem &item : m_items) {
        if (item.Semaphores.contains(name))
            return true;
    }
    return false;
}

void ProComboBox::EnableSemaphore(const QStringList &names)
{
    QStringList granted;
    for (const QString &name : names) {
        if (!IsOwnSemaphore(name))
            granted.append(name);
    }
    if (granted.isEmpty())
        return;
    ReceivedSemaphores += granted;
    UpdateEnableState();
}

void ProComboBox::CancelSemaphore(const QStringList &names)
{
    bool removed = false;
    for (const QString &name : names) {
        if (!IsOwnSemaphore(name))
            removed = ReceivedSemaphores.removeOne(name) || removed;
    }
    if (removed)
        UpdateEnableState();
}

void ProComboBox::ClearReceivedSemaphores()
{
    ReceivedSemaphores.clear();
    UpdateEnableState();
}

bool ProComboBox::EvaluateCondition(const QString &expression, bool andFlag) const
{
    return ModeOptionRules::EvaluateCondition(expression, andFlag, ReceivedSemaphores);
}

void ProComboBox::UpdateEnableState()
{
    // When the box's own condition fails, the items keep their previous marks and flags.
    if (!UpdateOwnEnableState())
        return;
    // Copied: a mark may select entry 0 and let the page change the items' availability.
    const QList<ModeOptionItem> items = m_items;
    for (const ModeOptionItem &item : items) {
        // Each mark recounts the usable items. If none was usable before, a first item that fails
        // disables the box just enabled, and a second one that passes enables it again, so the
        // state after the last item is the valid one.
        if (item.Condition.Expression.isEmpty() || EvaluateCondition(item.Condition.Expression, item.Condition.AndFlag))
            ShowItemAvailable(item.text);
        else
            MarkItemConditionFalse(item.text);
    }
}

bool ProComboBox::UpdateOwnEnableState()
{
    if (Expression.isEmpty() || EvaluateCondition(Expression, Condition.AndFlag)) {
        SetEnableState(true);
        // Takes off the note that SetEnableState has just put on the box and its label.
        setToolTip(QString());
        SetLabelState(true, QString());
        return true;
    }
    SetEnableState(false);
    setCurrentIndex(0);
    return false;
}

void ProComboBox::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so scrolling over the box moves the page
    // instead of changing the mode.
    event->ignore();
}

void ProComboBox::focusInEvent(QFocusEvent *event)
{
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Focused));
    StyledComboBox::focusInEvent(event);
}

void ProComboBox::focusOutEvent(QFocusEvent *event)
{
    setStyleSheet(ModeOptionLooks::ComboBox(ComboLook::Base));
    StyledComboBox::focusOutEvent(event);
}
