/*
 * Walks the combo boxes and then the check boxes, drops the grants stored in them, and undoes
 * their choices with signals blocked while collecting the semaphores those choices held.
 */
#include "ModeSelectorReset.h"

#include "ProCheckBox.h"
#include "ProComboBox.h"

QStringList ResetModeSelectors(const QList<ProComboBox *> &comboBoxes, const QList<ProCheckBox *> &checkBoxes)
{
    QStringList withdraw;
    for (ProComboBox *box : comboBoxes) {
        box->StoredText = box->itemText(0);
        box->ValidSignals.clear();
        // Taken before the reset below loses the chosen row. Row 0 has no entry in Items(), so row
        // 2 reads Items().at(1).
        const int current = box->currentIndex();
        if (current > 0 && current <= box->Items().size())
            withdraw += box->Items().at(current - 1).Semaphores;
        box->ClearReceivedSemaphores();
        if (current != 0) {
            const bool blocked = box->blockSignals(true);
            box->setCurrentIndex(0);
            box->blockSignals(blocked);
        }
    }
    for (ProCheckBox *box : checkBoxes) {
        box->ValidSignals.clear();
        box->ClearReceivedSemaphores();
        if (box->isChecked()) {
            const bool blocked = box->blockSignals(true);
            box->setChecked(false);
            box->blockSignals(blocked);
            withdraw += box->Semaphores;
        }
    }
    return withdraw;
}
