#pragma once

#include <QGraphicsLineItem>
#include <QPolygonF>

// A line with a filled arrow head at its second point. The drawings draw an arrow as a plain
// shaft line plus a short one of these that continues it to the target, so that the item
// shows little more than its head.
class ArrowLineItem : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 1 };

    ArrowLineItem(const QLineF &line, QGraphicsItem *parent, int arrowSize);
    ~ArrowLineItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    double ArrowSize() const { return arrowSize; }
    // Tip first, then the two back corners.
    QPolygonF Head() const;

private:
    double arrowSize;
};
