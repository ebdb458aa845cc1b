#pragma once

#include "chipdb/ParameterRecords.h"

#include <QStyledItemDelegate>

class QComboBox;

// What the table delegates share: editors that are kit combo boxes or line edits, which
// take the cell's text when they open and write their text back with the edit role.
class KitItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KitItemDelegate(QObject *parent = nullptr);

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

public slots:
    // For owners that connect a combo editor to it: commits the sender and closes it.
    void commitAndCloseEditor();

protected:
    // The first parameter of that name, or null.
    static const RefParameter *FindParameter(const QList<RefParameter> &parameters, const QString &name);
    // A CustomComboBox listing the display comments of the parameter's possible values.
    static QComboBox *CreateValueEditor(QWidget *parent, const RefParameter &parameter);
};
