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
        if (IsModeRemoved(group.RemoveCondition, series, device, instance, false))
            continue;
        Control control;
        control.group = g;
        control.row = row++;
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
    for (const QString &name : previous)
        if (!next.contains(name))
            change.withdrawn.append(name);
    for (const QString &name : next)
        if (!previous.contains(name))
            change.granted.append(name);
    return change;
}

} // namespace MidModeArea
