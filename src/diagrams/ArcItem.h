#pragma once

#include <QGraphicsItem>
#include <QPen>

// A 60° arc of a circle: the curved rising edges of the I2C bus lines. The box (x1, y1)-(x2, y2)
// places it: the circle of radius r is centred half a radius right of and below the box's middle,
// and the arc runs clockwise from its leftmost point, steep at the bottom and flat at the top.
// It keeps the base's item type and shape.
class ArcItem : public QGraphicsItem
{
public:
    ArcItem(double x1, double y1, double x2, double y2, double r, const QPen &pen);
    ~ArcItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where the drawn arc begins and ends, in item coordinates.
    QPointF StartPoint() const;
    QPointF EndPoint() const;
    QRectF Box() const { return QRectF(QPointF(x1, y1), QPointF(x2, y2)); }
    double Radius() const { return r; }
    const QPen &Pen() const { return pen; }

private:
    // The square whose inscribed circle carries the arc.
    QRectF CircleSquare() const;

    QPen pen;
    double x1;
    double y1;
    double x2;
    double y2;
    double r;
};
