/*
 * Tells a click on the package body from a drag: the press clears m_moved, a move while pressed
 * sets it, and the release emits ClickFinished only if it is still false.
 */
#include "QGraphicsRectItemEXT.h"

#include "pinview/PinQGraphicsRectItem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

QGraphicsRectItemEXT::QGraphicsRectItemEXT() = default;

QGraphicsRectItemEXT::~QGraphicsRectItemEXT() = default;

void QGraphicsRectItemEXT::SetPinItems(const QList<PinQGraphicsRectItem *> &items)
{
    // The bare pointers are used at the next press, so set the list again before deleting an item
    // in it.
    m_pinItems = items;
}

void QGraphicsRectItemEXT::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Done before the button test, so a right press does it too.
    for (PinQGraphicsRectItem *item : qAsConst(m_pinItems)) {
        item->StopBlink();
        item->CloseLabelDialog();
    }
    if (static_cast<int>(event->button()) == m_dragButton) {
        setCursor(Qt::ClosedHandCursor);
        m_pressed = true;
        m_moved = false;
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void QGraphicsRectItemEXT::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressed)
        m_moved = true;
    QGraphicsRectItem::mouseMoveEvent(event);
}

void QGraphicsRectItemEXT::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (static_cast<int>(event->button()) == m_dragButton) {
        setCursor(Qt::ArrowCursor);
        if (!m_moved)
            emit ClickFinished();
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}
