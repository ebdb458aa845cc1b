/*
 * Decides whether one on/off mode box can be used, and shows the answer through its enabled state,
 * tooltip and style. Two inputs meet here: the pins, read through the device and the lists of
 * placed signals, and the semaphores granted by others, which are kept in ReceivedSemaphores and
 * tested against Expression. A changed grant leads to UpdateEnableState, which may also untick the
 * box, while the Show methods leave the tick alone. The tests themselves are in ModeOptionRules,
 * shared with the combo boxes.
 */
#include "ProCheckBox.h"

#include "ModeOptionLooks.h"
#include "ModeOptionRules.h"
#include "widgets/WidgetStyles.h"

using ModeOptionLooks::CheckLook;

namespace {
// Taken by value because replace() edits the string in place; the stored note or diagnostic keeps
// its markup.
QString WithLineBreaks(QString text)
{
    return text.replace(QLatin1String("<br>"), QLatin1String("\n"));
}
} // namespace

ProCheckBox::ProCheckBox(QString name, QString text, ModeCondition condition, ModeNote note,
                         QStringList semaphores, QWidget *parent)
    : QCheckBox(text, parent), Name(name), Text(text), Condition(condition),
      DisplayDiagnostic(condition.DisplayDiagnostic), DisplayNote(note.DisplayNote),
      Expression(condition.Expression), Semaphores(semaphores)
{
    setFont(WidgetStyles::KitFont());
    setStyleSheet(ModeOptionLooks::CheckBox(CheckLook::Base));
}

QString ProCheckBox::SignalIOMode(const QString &signalName) const
{
    if (!isChecked())
        return QString();
    for (const ModeSignal &signal : Signals) {
        if (signal.Name == signalName)
            return signal.IOMode;
    }
    return QString();
}

void ProCheckBox::ShowNormal()
{
    setEnabled(true);
    // Setting even the same font costs the style sheet's work for the box: once is enough.
    if (!testAttribute(Qt::WA_SetFont) || font() != WidgetStyles::KitFont())
        setFont(WidgetStyles::KitFont());
    setToolTip(WithLineBreaks(DisplayNote));
    WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::CheckBox(CheckLook::Normal));
}

void ProCheckBox::ShowConditionFalse()
{
    setEnabled(false);
    setToolTip(WithLineBreaks(DisplayDiagnostic) + QLatin1Char('\n'));
    WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::CheckBox(CheckLook::ConditionFalse));
}

void ProCheckBox::ShowSignalsNotFound(DevicePinInfo *device)
{
    setEnabled(false);
    setToolTip(SignalsNotFoundText(device) + QLatin1Char('\n'));
    WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::CheckBox(CheckLook::SignalsNotFound));
}

void ProCheckBox::ShowConflict(DevicePinInfo *device)
{
    setEnabled(false);
    setToolTip(ConflictText(device));
    WidgetStyles::SetStyleSheetIfChanged(this, ModeOptionLooks::CheckBox(CheckLook::Conflict));
}

QString ProCheckBox::SignalsNotFoundText(DevicePinInfo *device) const
{
    return ModeOptionRules::SignalsNotFoundText(
        tr("The following signals are not found in all pins, you can switch pin remapping in SCFG: "), Signals, device);
}

QString ProCheckBox::ConflictText(DevicePinInfo *device) const
{
    return ModeOptionRules::ConflictText(tr("Conflict with:"), Signals, device, ModeOptionRules::NameMatch::Exact);
}

bool ProCheckBox::AllSignalsFound(DevicePinInfo *device) const
{
    return ModeOptionRules::MissingSignals(Signals, device).isEmpty();
}

// Tests the condition only, so the caller must already have found the pins usable. A false
// condition greys the box but leaves its tick, unlike UpdateEnableState, and "ABCDEF" gets no
// exemption here.
void ProCheckBox::ShowAvailable()
{
    if (!Expression.isEmpty() && !EvaluateCondition(Expression, Condition.AndFlag))
        ShowConditionFalse();
    else
        ShowNormal();
}

// The first reason that holds is shown: missing signals, then the condition, and a conflict as
// what remains. A box with both a missing signal and a false condition reports the missing signal.
void ProCheckBox::ShowUnavailable(DevicePinInfo *device)
{
    if (!AllSignalsFound(device))
        ShowSignalsNotFound(device);
    else if (!Expression.isEmpty() && !EvaluateCondition(Expression, Condition.AndFlag))
        ShowConditionFalse();
    else
        ShowConflict(device);
}

void ProCheckBox::FollowPlacedSignals(const QList<GroupSignal> &placedSignals,
                                      const QList<GroupSignal> &placedByHand, DevicePinInfo *device)
{
    const QList<GroupSignal> &configuredSignals = isChecked() ? placedSignals : placedByHand;
    bool anyReal = false;
    for (const ModeSignal &signal : qAsConst(Signals))
        anyReal = anyReal || !signal.Virtual;
    // With no real signal the placed pins say nothing about the mode, so the tick stays as it is.
    if (!isEnabled() || !anyReal)
        return;
    if (configuredSignals.isEmpty()) {
        setChecked(false);
        return;
    }
    // One signal without a match is enough to clear the box. With signals A and B, placing A alone
    // leaves it off; placing both goes on to the checks below.
    for (const ModeSignal &signal : qAsConst(Signals)) {
        if (!ModeOptionRules::HasConfiguredSignal(configuredSignals, signal.Name)) {
            setChecked(false);
            return;
        }
    }
    // The pins cannot tell this box from the other option with the same signals.
    if (SignalsShared)
        return;
    setChecked(!ModeOptionRules::TimerBlocksEveryGroupOf(configuredSignals, device));
}

void ProCheckBox::EnableSemaphore(const QStringList &names)
{
    // A box without a condition has no use for grants.
    if (Expression.isEmpty())
        return;
    for (const QString &name : names) {
        // Semaphores the box itself offers are not recorded, so it cannot fulfil its own
        // condition. Duplicates are kept on purpose: two grants of S make two entries.
        if (!Semaphores.contains(name))
            ReceivedSemaphores.append(name);
    }
    UpdateEnableState();
}

void ProCheckBox::CancelSemaphore(const QStringList &names)
{
    if (Expression.isEmpty())
        return;
    for (const QString &name : names) {
        if (!Semaphores.contains(name))
            ReceivedSemaphores.removeOne(name);
    }
    UpdateEnableState();
}

void ProCheckBox::EnableSingleSemaphore(const QString &name)
{
    if (Expression.isEmpty() || Semaphores.contains(name))
        return;
    ReceivedSemaphores.append(name);
    UpdateEnableState();
}

void ProCheckBox::CancelSingleSemaphore(const QString &name)
{
    if (Expression.isEmpty() || Semaphores.contains(name))
        return;
    if (ReceivedSemaphores.removeOne(name))
        UpdateEnableState();
}

void ProCheckBox::ClearReceivedSemaphores()
{
    ReceivedSemaphores.clear();
    UpdateEnableState();
}

bool ProCheckBox::EvaluateCondition(const QString &expression, bool andFlag) const
{
    return ModeOptionRules::EvaluateCondition(expression, andFlag, ReceivedSemaphores);
}

// A condition naming "ABCDEF" marks a box the description keeps always usable.
void ProCheckBox::UpdateEnableState()
{
    if (!Expression.isEmpty() && !Expression.contains(QLatin1String("ABCDEF"))
        && !EvaluateCondition(Expression, Condition.AndFlag)) {
        // The tick has to go here, since FollowPlacedSignals skips disabled boxes and would not
        // clear it later.
        setChecked(false);
        ShowConditionFalse();
        return;
    }
    ShowNormal();
}
