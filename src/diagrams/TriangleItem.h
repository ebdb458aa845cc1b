#pragma once

#include <QGraphicsItem>
#include <QPointF>

// A filled black triangle given by its three corners: the arrow heads and markers of the
// diagrams. It keeps the base's item type.
class TriangleItem : public QGraphicsItem
{
public:
    TriangleItem(const QPointF &point1, const QPointF &point2, const QPointF &point3);
    ~TriangleItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPointF point1;
    QPointF point2;
    QPointF point3;
};
