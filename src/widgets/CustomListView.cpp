#include "CustomListView.h"

#include "WidgetStyles.h"

CustomListView::CustomListView(QWidget *parent)
    : QListView(parent)
{
    setFont(WidgetStyles::KitFont());
    // The combo box sheets mark the chosen entry light gray and name no text colour for it:
    // keep that text dark, not the desktop's white.
    QPalette dark = palette();
    dark.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(dark);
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
