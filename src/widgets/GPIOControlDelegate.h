#pragma once

#include "KitItemDelegate.h"
#include "PinChoice.h"
#include "PinNameChoice.h"

#include "chipdb/DesignRecords.h"

#include <QList>
#include <QString>

// In-place editors of the GPIO pin table: pin name, signal, five GPIO settings, user label.
class GPIOControlDelegate : public KitItemDelegate
{
    Q_OBJECT
public:
    enum Column {
        PinNameColumn = 0,
        SignalColumn = 1,
        OutputLevelColumn = 2,
        TypeColumn = 3,
        PullColumn = 4,
        ModeColumn = 5,
        DriveColumn = 6,
        UserLabelColumn = 7
    };

    explicit GPIOControlDelegate(QObject *parent = nullptr);

    // The row about to be edited (not owned; null: no editors), the pins its pin-name editor
    // offers and whether the pin may be changed at all.
    void SetCurrentRow(PinConfigRecord *row, QList<PinNameChoice> choices, bool pinNameEditable);
    // The same for the GPIO page's own choice records.
    void SetEditContext(PinConfigRecord *row, QList<PinChoice> choices, bool pinNameEditable);

    PinConfigRecord *CurrentRow() const { return m_row; }
    QList<PinNameChoice> Choices() const { return m_choices; }
    // The same line's record at a new address (its table replaced its copies); null: no editors.
    void SetCurrentRecord(PinConfigRecord *row) { m_row = row; }

    // Assigned by the GPIO page right after the row context: the row's signal and pin texts.
    QString signalName;
    QString currentPinName;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    // A selected cell keeps its own text colour (the green "Y" of a modified pin stays green).
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

signals:
    void PinNameChangedSignals(QString pinName, QString signalName);
    void UserLabelChangedSignals(QString userLabel);

public slots:
    void PinName_comboBoxSlot(QString text);
    void UserLabel_EditSlot(QString text);

private:
    QList<PinNameChoice> m_choices;
    PinConfigRecord *m_row = nullptr;
    bool m_pinNameEditable = true;
};
