#include "TriangleItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

TriangleItem::TriangleItem(const QPointF &p1, const QPointF &p2, const QPointF &p3)
    : QGraphicsItem(nullptr)
    , point1(p1)
    , point2(p2)
    , point3(p3)
{
}

TriangleItem::~TriangleItem() = default;

QRectF TriangleItem::boundingRect() const
{
    // The corners' own rectangle: the diagram views repaint whole, so the outline's half pen
    // width need not be in it.
    return shape().controlPointRect();
}

QPainterPath TriangleItem::shape() const
{
    QPainterPath path;
    path.moveTo(point1);
    path.lineTo(point2);
    path.lineTo(point3);
    path.closeSubpath();
    return path;
}

void TriangleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QBrush black(Qt::black, Qt::SolidPattern);
    painter->setPen(QPen(black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(black);
    painter->drawPolygon(QPolygonF({point1, point2, point3}), Qt::OddEvenFill);
}
