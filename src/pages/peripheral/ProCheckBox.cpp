#include "ProCheckBox.h"

#include "ModeOptionLooks.h"
#include "widgets/WidgetStyles.h"

using ModeOptionLooks::CheckLook;

namespace {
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
    setFont(WidgetStyles::KitFont());
    setToolTip(WithLineBreaks(DisplayNote));
    setStyleSheet(ModeOptionLooks::CheckBox(CheckLook::Normal));
}

void ProCheckBox::ShowConditionFalse()
{
    setEnabled(false);
    setToolTip(WithLineBreaks(DisplayDiagnostic) + QLatin1Char('\n'));
    setStyleSheet(ModeOptionLooks::CheckBox(CheckLook::ConditionFalse));
}

void ProCheckBox::ShowSignalsNotFound(DevicePinInfo *device)
{
    setEnabled(false);
    setToolTip(SignalsNotFoundText(device) + QLatin1Char('\n'));
    setStyleSheet(ModeOptionLooks::CheckBox(CheckLook::SignalsNotFound));
}

void ProCheckBox::ShowConflict(DevicePinInfo *device)
{
    setEnabled(false);
    setToolTip(ConflictText(device));
    setStyleSheet(ModeOptionLooks::CheckBox(CheckLook::Conflict));
}

// The reasons why the pins cannot take the box's signals are not worked out yet.
QString ProCheckBox::SignalsNotFoundText(DevicePinInfo *) const
{
    return QString();
}

QString ProCheckBox::ConflictText(DevicePinInfo *) const
{
    return QString();
}

void ProCheckBox::EnableSemaphore(const QStringList &names)
{
    // A box without a condition has no use for grants.
    if (Expression.isEmpty())
        return;
    for (const QString &name : names) {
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

// Conditions over semaphores are not evaluated yet: every box is usable.
void ProCheckBox::UpdateEnableState()
{
    ShowNormal();
}
