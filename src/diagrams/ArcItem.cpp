/*
 * Paints the arc and works out its two ends from the same square and angles, so the reported
 * points stay on the painted curve.
 */
#include "ArcItem.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// In sixteenths of a degree: from the 9 o'clock point, 60° clockwise.
const int StartAngle = -2880;
const int SpanAngle = -960;
}

ArcItem::ArcItem(double x1_, double y1_, double x2_, double y2_, double r_, const QPen &pen_)
    : QGraphicsItem(nullptr)
    , pen(pen_)
    , x1(x1_)
    , y1(y1_)
    , x2(x2_)
    , y2(y2_)
    , r(r_)
{
}

ArcItem::~ArcItem() = default;

QRectF ArcItem::boundingRect() const
{
    // The arc strays at most r / 2 from the box's middle on either axis; the margin leaves room
    // for the pen.
    return QRectF(x1, y1, x2 - x1, y2 - y1).adjusted(-10, -10, 10, 10);
}

QRectF ArcItem::CircleSquare() const
{
    return QRectF((x1 + x2) / 2 - r / 2, (y1 + y2) / 2 - r / 2, 2 * r, 2 * r);
}

void ArcItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen);
    painter->drawArc(CircleSquare(), StartAngle, SpanAngle);
}

QPointF ArcItem::StartPoint() const
{
    QPainterPath path;
    // drawArc counts sixteenths of a degree, arcMoveTo whole degrees: -2880 becomes -180.
    path.arcMoveTo(CircleSquare(), StartAngle / 16.0);
    return path.currentPosition();
}

QPointF ArcItem::EndPoint() const
{
    QPainterPath path;
    // -3840 / 16 = -240, the same direction as 120°: up and left of the centre.
    path.arcMoveTo(CircleSquare(), (StartAngle + SpanAngle) / 16.0);
    return path.currentPosition();
}
