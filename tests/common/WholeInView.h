#pragma once
// Whether a graphics view shows its whole drawing: every shown item inside the viewport.

#include "pinview/PinGraphicsView.h"
#include "pinview/PlainTextItem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QString>
#include <QWidget>

// Empty when every shown item of the view's scene lies inside its viewport at a scale of at
// least `least`; otherwise what sticks out.
inline QString NotWholeIn(const QString &name, PinGraphicsView *view, double least, const QWidget *holder)
{
    const double scale = view->transform().m11();
    if (scale < least - 1e-9)
        return QString("%1: drawn at %2").arg(name).arg(scale);
    const QRect port = view->viewport()->rect();
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (QGraphicsItem *item : items) {
        // The empty one is the layer behind the labels, which draws nothing; so does a pin's
        // empty text.
        const auto *text = qobject_cast<const PlainTextItem *>(item->toGraphicsObject());
        if (!item->isVisible() || item->sceneBoundingRect().isEmpty() || (text && text->toPlainText().isEmpty()))
            continue;
        const QRect at = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        if (!port.contains(at))
            return QString("%1: an item at %2,%3 %4x%5 in a view of %6x%7 (scale %8, at least %9 high in %10)")
                .arg(name)
                .arg(at.x())
                .arg(at.y())
                .arg(at.width())
                .arg(at.height())
                .arg(port.width())
                .arg(port.height())
                .arg(scale)
                .arg(view->minimumHeight())
                .arg(holder ? holder->height() : 0);
    }
    return QString();
}
