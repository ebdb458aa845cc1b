#pragma once

#include "chipdb/ModeRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the mode area of a middleware page holds, worked out from the description's mode groups
// before any widget exists: one check box or one combo box per group shown on the chip.
namespace MidModeArea {

struct Control {
    enum class Kind { CheckBox, Combo };
    Kind kind = Kind::CheckBox;
    int group = -1;          // index into the mode groups
    int row = 0;             // grid row; the first control sits in row 1
    QList<int> items;        // combo: the shown items, in order (combo index i shows items[i - 1])
    QStringList semaphores;  // check box: the group's, then the single item's
    bool withSignals = false; // check box: takes the single item's signals
};

// Groups and items removed on the chip (IsModeRemoved) get no control.
QList<Control> Plan(const QList<ModeInfo> &groups, const QString &series, const QString &device,
                    const QString &instance);
// A group's or item's text: its display user name, else its Name.
QString DisplayText(const QString &displayUserName, const QString &name);

// A combo box switched from one item to another: what it withdraws (the previous item's
// semaphores the new one lacks, duplicates kept) and then grants (the reverse).
struct SemaphoreChange {
    QStringList withdrawn;
    QStringList granted;
};
SemaphoreChange ComboChange(const QStringList &previous, const QStringList &next);

} // namespace MidModeArea
