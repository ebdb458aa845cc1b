/*
 * Opens the editor that suits a column of the pin table and reports the user's changes as signals.
 * The row context must be set before an edit starts, since createEditor takes the pin choices,
 * setting values and label from it rather than from the index. The base class then loads the
 * cell's text into the editor and writes it back.
 */
#include "GPIOControlDelegate.h"

#include "ComboBoxForGPIOPinName.h"
#include "CustomLineEdit.h"

#include "chipdb/ValueHelpers.h"

GPIOControlDelegate::GPIOControlDelegate(QObject *parent)
    : KitItemDelegate(parent)
{
}

void GPIOControlDelegate::SetCurrentRow(PinConfigRecord *row, QList<PinNameChoice> choices, bool pinNameEditable)
{
    // Only the pointer is kept, so the record must stay alive until another row or null is set.
    m_row = row;
    m_choices = choices;
    m_pinNameEditable = pinNameEditable;
}

void GPIOControlDelegate::SetEditContext(PinConfigRecord *row, QList<PinChoice> choices, bool pinNameEditable)
{
    SetCurrentRow(row, ToPinNameChoices(choices), pinNameEditable);
}

QWidget *GPIOControlDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (!index.isValid())
        return KitItemDelegate::createEditor(parent, option, index);
    if (!m_row)
        return nullptr;
    // In column order from OutputLevelColumn: ModeColumn is 5, so 5 - 2 = 3 picks "GPIO_Mode". A
    // change to the order of either must be made in both.
    static const char *const settingNames[] = {"GPIO_Outputlevel", "GPIO_Type", "GPIO_PullType_Set", "GPIO_Mode",
                                               "GPIO_DriverCapability"};
    const int column = index.column();
    if (column == PinNameColumn) {
        if (!m_pinNameEditable)
            return nullptr;
        auto *editor = new ComboBoxForGPIOPinName(parent);
        editor->SetPinNames(m_choices);
        // Connected after filling, so only a later change of the pin reaches the slot.
        auto *self = const_cast<GPIOControlDelegate *>(this);
        connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), self,
                [self, editor](int i) { self->PinName_comboBoxSlot(editor->itemText(i)); });
        return editor;
    }
    if (column >= OutputLevelColumn && column <= DriveColumn) {
        const RefParameter *parameter = FindParameter(m_row->gpioParameters, settingNames[column - OutputLevelColumn]);
        // A row without this parameter gets no editor, so the cell stays as it is.
        return parameter ? CreateValueEditor(parent, *parameter) : nullptr;
    }
    if (column == UserLabelColumn) {
        auto *editor = new CustomLineEdit(parent);
        editor->setText(m_row->userLabel);
        // textEdited fires for typing only, so the text set by setEditorData is not reported as a
        // change.
        connect(editor, &QLineEdit::textEdited, this, &GPIOControlDelegate::UserLabel_EditSlot);
        return editor;
    }
    return nullptr;
}

void GPIOControlDelegate::PinName_comboBoxSlot(QString text)
{
    // Loading the cell's text into the open editor can also change its index; a name that matches
    // the current pin stops here.
    if (!IsSameSignal(currentPinName, text))
        emit PinNameChangedSignals(text, signalName);
}

void GPIOControlDelegate::UserLabel_EditSlot(QString text)
{
    emit UserLabelChangedSignals(text);
}

void GPIOControlDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    KitItemDelegate::initStyleOption(option, index);
    // Must follow the base call, which puts the model's foreground colour into the Text brush
    // copied here.
    option->palette.setBrush(QPalette::HighlightedText, option->palette.brush(QPalette::Text));
}
