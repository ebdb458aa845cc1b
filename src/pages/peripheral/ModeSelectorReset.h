#pragma once

#include <QList>
#include <QStringList>

class ProCheckBox;
class ProComboBox;

// Puts a page's mode selectors back to their first item and unchecked, without the change
// signals, and forgets what other pages granted them. Returns the semaphores the chosen items and
// checked boxes held: no mode change runs to withdraw them, so the caller must.
QStringList ResetModeSelectors(const QList<ProComboBox *> &comboBoxes, const QList<ProCheckBox *> &checkBoxes);
