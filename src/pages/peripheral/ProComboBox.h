#pragma once

#include "chipdb/ModeRecords.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

// One mode entry of a mode combo box.
struct ModeOptionItem {
    QString Name;
    QString text;               // shown in the box: the display user name, else the Name
    QString UserName;
    QString UserNameCH;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QStringList Semaphores;     // granted while the mode is chosen
    QList<ModeSignal> Signals;
    bool SignalsShared = false; // another option of the page needs the same signals
    bool Available = true;      // cleared while the mode's pins are taken
};

// The combo box of one mode group on a peripheral page. Entry 0 is the empty choice
// ("Disable"), added as a text entry; entry n (n >= 1) shows mode item n - 1.
class ProComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ProComboBox(QWidget *parent = nullptr);

    // An entry without a mode item (the empty choice).
    void AddTextItem(const QString &text);
    // An entry for the mode, with its record appended to the items.
    void AddModeItem(const SubModeInfo &mode);

    const QList<ModeOptionItem> &Items() const { return m_items; }

    // Sets the availability of every mode item shown with this text.
    void SetItemAvailable(const QString &itemText, bool available);
    // Whether the entry may be chosen: the availability of its mode item; entries without
    // one (the empty choice, indexes past the items) always may.
    bool IsItemAvailable(int comboIndex) const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook(bool focused);

    QList<ModeOptionItem> m_items;
};
