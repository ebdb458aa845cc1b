/*
 * Emits focusInThis with true on gaining and false on losing focus, each time before the base
 * class handles the event.
 */
#include "CustomListView.h"

#include "WidgetStyles.h"

CustomListView::CustomListView(QWidget *parent)
    : QListView(parent)
{
    setFont(WidgetStyles::KitFont());
}

void CustomListView::focusInEvent(QFocusEvent *event)
{
    emit focusInThis(true);
    QAbstractItemView::focusInEvent(event);
}

void CustomListView::focusOutEvent(QFocusEvent *event)
{
    emit focusInThis(false);
    QAbstractItemView::focusOutEvent(event);
}
