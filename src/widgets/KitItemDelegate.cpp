/*
 * Moves text between table cells and their editors, choosing by editor type: combo box, line edit,
 * or whatever the Qt base class handles. The static helpers let subclasses build a combo box from
 * a parameter record.
 */
#include "KitItemDelegate.h"

#include "CustomComboBox.h"

#include <QLineEdit>

KitItemDelegate::KitItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void KitItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int found = combo->findText(text);
        // A text that is not in the list leaves the combo box on its present item.
        if (found >= 0)
            combo->setCurrentIndex(found);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void KitItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

void KitItemDelegate::commitAndCloseEditor()
{
    // Owners may connect other senders; only a combo editor is committed.
    auto *editor = qobject_cast<QComboBox *>(sender());
    // sender() is null when this is called directly rather than by a signal, and then nothing
    // happens.
    if (!editor)
        return;
    // Commit comes first, while the editor still exists for the view to read.
    emit commitData(editor);
    emit closeEditor(editor);
}

const RefParameter *KitItemDelegate::FindParameter(const QList<RefParameter> &parameters, const QString &name)
{
    for (const RefParameter &parameter : parameters) {
        // The pointer leads into the caller's list and is valid only while that list is unchanged.
        if (parameter.Name == name)
            return &parameter;
    }
    return nullptr;
}

QComboBox *KitItemDelegate::CreateValueEditor(QWidget *parent, const RefParameter &parameter)
{
    auto *editor = new CustomComboBox(parent);
    for (const PossibleValue &value : parameter.PossibleValues)
        editor->addItem(value.DisplayComment);
    return editor;
}
