/*
 * Works out the controls of a mode area as plain data and converts between their state and the
 * name pairs of a design. Plan turns the groups into controls that point back to them by index, so
 * ModeEntries and SelectionsFrom need the same group list Plan was given. A selection belongs to
 * the control at the same position in the list. No function here touches a widget or keeps state
 * between calls.
 */
#include "MidModeArea.h"

#include "pages/ModeRemoval.h"

namespace MidModeArea {

QList<Control> Plan(const QList<ModeInfo> &groups, const QString &series, const QString &device,
                    const QString &instance)
{
    QList<Control> controls;
    int row = 1;
    for (int g = 0; g < groups.size(); ++g) {
        const ModeInfo &group = groups.at(g);
        // A removed group uses up no row: of groups 0, 1 and 2 with 1 removed, the controls hold
        // groups 0 and 2 in rows 1 and 2.
        if (IsModeRemoved(group.RemoveCondition, series, device, instance, false))
            continue;
        Control control;
        control.group = g;
        control.row = row++;
        // A single item that repeats the group's name offers no choice, so a tick is enough.
        const bool single = group.SubModes.size() == 1
                            && group.SubModes.first().Name.trimmed() == group.Name.trimmed();
        if (group.SubModes.isEmpty() || single) {
            control.kind = Control::Kind::CheckBox;
            control.semaphores = group.Semaphores;
            if (group.SubModes.size() == 1) {
                control.semaphores += group.SubModes.first().Semaphores;
                control.withSignals = true;
            }
        } else {
            control.kind = Control::Kind::Combo;
            control.semaphores = group.Semaphores;
            // With item 1 of three removed, items is {0, 2}. If all are removed, the combo box
            // stays and has an empty list.
            for (int i = 0; i < group.SubModes.size(); ++i)
                if (!IsModeRemoved(group.SubModes.at(i).RemoveCondition, series, device, instance, true))
                    control.items.append(i);
        }
        controls.append(control);
    }
    return controls;
}

QString DisplayText(const QString &displayUserName, const QString &name)
{
    return displayUserName.isEmpty() ? name : displayUserName;
}

SemaphoreChange ComboChange(const QStringList &previous, const QStringList &next)
{
    SemaphoreChange change;
    // Going from {A, A, B} to {B, C} withdraws A twice and grants C once; B is left alone.
    for (const QString &name : previous)
        if (!next.contains(name))
            change.withdrawn.append(name);
    for (const QString &name : next)
        if (!previous.contains(name))
            change.granted.append(name);
    return change;
}

PageElementReader::Entries ModeEntries(const QList<ModeInfo> &groups, const QList<Control> &controls,
                                       const QList<Selection> &selections)
{
    PageElementReader::Entries combos;
    PageElementReader::Entries boxes;
    for (int i = 0; i < controls.size() && i < selections.size(); ++i) {
        const Control &control = controls.at(i);
        const ModeInfo &group = groups.at(control.group);
        const Selection &selection = selections.at(i);
        if (control.kind == Control::Kind::Combo) {
            if (selection.item >= 0 && selection.item < group.SubModes.size())
                combos.append({group.Name, group.SubModes.at(selection.item).Name});
        } else if (selection.checked) {
            boxes.append({group.Name, QStringLiteral("TRUE")});
        }
    }
    // Combo pairs come before box pairs, wherever the controls stand on the page.
    return combos + boxes;
}

QList<Selection> SelectionsFrom(const QList<ModeInfo> &groups, const QList<Control> &controls,
                                const PageElementReader::Entries &modeEntries)
{
    QList<Selection> selections;
    for (const Control &control : controls) {
        const ModeInfo &group = groups.at(control.group);
        Selection selection;
        for (const auto &entry : modeEntries) {
            if (entry.first != group.Name)
                continue;
            if (control.kind == Control::Kind::CheckBox) {
                selection.checked = entry.second == QLatin1String("TRUE");
            } else {
                for (int item : control.items)
                    if (group.SubModes.at(item).Name == entry.second)
                        selection.item = item;
            }
            // The first pair of the group settles the control, even when its value matched
            // nothing.
            break;
        }
        selections.append(selection);
    }
    return selections;
}

} // namespace MidModeArea
