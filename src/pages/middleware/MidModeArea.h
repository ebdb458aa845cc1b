#pragma once

#include "chipdb/ModeRecords.h"
#include "design/PageElementReader.h"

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

// What a control holds: a box's tick, a combo's item (index into the group's items; -1 is
// "Disable").
struct Selection {
    bool checked = false;
    int item = -1;
    bool operator==(const Selection &other) const { return checked == other.checked && item == other.item; }
};

// The pairs of the page's "Mode" element: each combo off "Disable" (group Name, item Name), in
// control order, then each ticked box (its Name, "TRUE"). Items are saved by Name, never by text,
// so a design reopens on the same item in either language.
PageElementReader::Entries ModeEntries(const QList<ModeInfo> &groups, const QList<Control> &controls,
                                       const QList<Selection> &selections);
// The selections an element's mode pairs give, one per control: the first pair naming the
// control's group counts; a box only on "TRUE", a combo only on an item it offers. Pairs of unknown
// groups are ignored.
QList<Selection> SelectionsFrom(const QList<ModeInfo> &groups, const QList<Control> &controls,
                                const PageElementReader::Entries &modeEntries);

} // namespace MidModeArea
