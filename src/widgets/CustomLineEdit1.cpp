/*
 * Sets up a line edit with a zero-width border and borrows the shared edit menu, passing its own
 * class name as translation context.
 */
#include "CustomLineEdit1.h"

#include "CustomLineEdit.h"
#include "WidgetStyles.h"

CustomLineEdit1::CustomLineEdit1(QWidget *parent)
    : QLineEdit(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(WidgetStyles::KitFont());
    setStyleSheet("QLineEdit{border-style: outset; border-width: 0px; color:black;}");
}

void CustomLineEdit1::contextMenuEvent(QContextMenuEvent *event)
{
    CustomLineEdit::RunEditMenu(this, event, staticMetaObject.className());
}
