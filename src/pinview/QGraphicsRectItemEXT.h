#pragma once

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>

class PinQGraphicsRectItem;

// The package body. Dragging it moves the whole package (every pin item is its child); a
// click without a drag toggles the pin numbers; any press ends the search highlight.
class QGraphicsRectItemEXT : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    QGraphicsRectItemEXT();
    ~QGraphicsRectItemEXT() override;

    void SetPinItems(const QList<PinQGraphicsRectItem *> &items);

signals:
    void ClickFinished();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QList<PinQGraphicsRectItem *> m_pinItems;
    bool m_pressed = false;
    bool m_moved = false;
    int m_dragButton = Qt::LeftButton;
};
