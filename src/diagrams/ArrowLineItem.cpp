#include "ArrowLineItem.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
// The head's half angle, written as the drawings have always used it rather than as pi/4.
const double HeadAngle = 0.785;
}

ArrowLineItem::ArrowLineItem(const QLineF &line, QGraphicsItem *parent, int size)
    : QGraphicsLineItem(line, parent)
    , arrowSize(size)
{
    setPen(QPen(Qt::black, 1, Qt::SolidLine));
}

ArrowLineItem::~ArrowLineItem() = default;

QPolygonF ArrowLineItem::Head() const
{
    const QLineF l = line();
    const QPointF tip = l.p2();
    // Direction from the tip back towards the start; the corners lie HeadAngle either side of it.
    const double back = std::atan2(l.y1() - l.y2(), l.x1() - l.x2());
    const QPointF c1(tip.x() + arrowSize * std::cos(back + HeadAngle), tip.y() + arrowSize * std::sin(back + HeadAngle));
    const QPointF c2(tip.x() + arrowSize * std::cos(back - HeadAngle), tip.y() + arrowSize * std::sin(back - HeadAngle));
    return QPolygonF({tip, c1, c2});
}

QRectF ArrowLineItem::boundingRect() const
{
    // The line's own rectangle, not the base's, which would ask shape() and take in the head.
    const QLineF l = line();
    const QRectF own = QRectF(l.p1(), QSizeF(l.x2() - l.x1(), l.y2() - l.y1())).normalized();
    const double extra = (pen().width() + arrowSize) * 0.5;
    return own.adjusted(-extra, -extra, extra, extra);
}

QPainterPath ArrowLineItem::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    const QPolygonF head = Head();
    path.moveTo(head.at(1));
    path.lineTo(head.at(0));
    path.lineTo(head.at(2));
    return path;
}

void ArrowLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsLineItem::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPolygonF head = Head();
    painter->save();
    painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
    painter->drawPolygon(head, Qt::OddEvenFill);
    painter->restore();
}
