#include "PinGraphicsView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
const double MinimumScale = 0.2;
const double MaximumScale = 5.0;
}

PinGraphicsView::PinGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    centerOn(0, 0);
    // Only what the user does to a scroll bar (drag, click, wheel, keys) triggers an action.
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { touched = true; });
}

void PinGraphicsView::zoomIn()
{
    zoom(static_cast<float>(1 + zoomDelta));
}

void PinGraphicsView::zoomOut()
{
    zoom(static_cast<float>(1 - zoomDelta));
}

void PinGraphicsView::zoomReset()
{
    // The user chose this zoom: the view is no longer fitted to its size.
    touched = true;
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    const QTransform t = transform();
    // Only the scale goes back; a rotation's off-diagonal entries and the translation stay.
    setTransform(QTransform(1, t.m12(), t.m13(), t.m21(), 1, t.m23(), t.m31(), t.m32(), t.m33()));
    currentScale = 1.0;
}

void PinGraphicsView::zoom(float scaleFactor)
{
    const qreal width =
        transform().scale(scaleFactor, scaleFactor).mapRect(QRectF(0, 0, 1, 1)).width();
    if (width < MinimumScale || width > MaximumScale)
        return;
    // Before scaling: a scroll bar that comes or goes resizes the viewport, and a view not yet
    // touched would be fitted back at once.
    touched = true;
    scale(scaleFactor, scaleFactor);
    currentScale *= scaleFactor;
}

void PinGraphicsView::translate(QPointF delta)
{
    touched = true;
    // To view pixels through the transform's linear part, which holds the fit, the zoom and a
    // turn of the view; the scroll bars then move by whole pixels, with no re-centring to round.
    const QTransform t = transform();
    panRemainder += QPointF(t.m11() * delta.x() + t.m21() * delta.y(), t.m12() * delta.x() + t.m22() * delta.y())
                    * translateSpeed;
    const QPoint step(qRound(panRemainder.x()), qRound(panRemainder.y()));
    // The part below a pixel waits for the next step, so that many small steps add up.
    panRemainder -= step;
    QScrollBar *across = horizontalScrollBar();
    across->setValue(across->value() + (isRightToLeft() ? step.x() : -step.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step.y());
}

void PinGraphicsView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        translate(QPointF(-2, 0));
        break;
    case Qt::Key_Right:
        translate(QPointF(2, 0));
        break;
    case Qt::Key_Up:
        translate(QPointF(0, -2));
        break;
    case Qt::Key_Down:
        translate(QPointF(0, 2));
        break;
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void PinGraphicsView::wheelEvent(QWheelEvent *event)
{
    touched = true;
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else
            zoomOut();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void PinGraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsItem *item = scene() ? scene()->itemAt(mapToScene(event->pos()), transform()) : nullptr;
    const bool onItem = item && item != backgroundItem;
    if (translateEnabled && event->button() == panButton && !onItem) {
        panning = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
        lastMousePos = event->pos();
    }
    QGraphicsView::mousePressEvent(event);
}

void PinGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    // A drag, of empty space or of an item such as the package body.
    if (event->buttons() != Qt::NoButton)
        touched = true;
    if (translateEnabled && panning) {
        // A drag moves by the mouse's whole pixels: a key step's leftover would add one.
        panRemainder = QPointF();
        translate(mapToScene(event->pos()) - mapToScene(lastMousePos));
    }
    lastMousePos = event->pos();
    QGraphicsView::mouseMoveEvent(event);
}

void PinGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == panButton) {
        panning = false;
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void PinGraphicsView::ShowAtFittedScale(double fitted)
{
    const double scale = fitted * currentScale;
    if (!qFuzzyCompare(transform().m11(), scale))
        setTransform(QTransform::fromScale(scale, scale));
}
