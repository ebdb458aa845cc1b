/*
 * Follows Qt's circular focus chain from the window until it comes round again.
 */
#include "TabOrder.h"

#include <QWidget>

QList<QWidget *> TabOrder(QWidget *window)
{
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            order.append(w);
    }
    return order;
}
