#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>

// The zoomable, pannable graphics view shared by the package view, the clock trees and the
// peripheral diagrams: zoom in fixed steps between two limits, pan by dragging empty space
// or with the arrow keys.
class QGraphicsItem;

class PinGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PinGraphicsView(QWidget *parent = nullptr);

    void setTranslateEnabled(bool enabled) { translateEnabled = enabled; }
    bool isTranslateEnabled() const { return translateEnabled; }
    double scaleFactor() const { return currentScale; }
    bool isPanning() const { return panning; }
    // The smallest scale a drawing is fitted to its view at; below it the view scrolls instead.
    static constexpr double ReadableScale = 0.8;
    // Shows the scene at a scale fitted to the view, times the zoom the user chose.
    void ShowAtFittedScale(double fitted);
    // A press on this item pans like a press on empty space (the frame of a drawing that
    // covers the whole scene). Only compared, never dereferenced.
    void setBackgroundItem(QGraphicsItem *item) { backgroundItem = item; }
    QGraphicsItem *getBackgroundItem() const { return backgroundItem; }
    // Whether the user zoomed, panned, scrolled or dragged in the view since it was made or the
    // mark was cleared: a view fitted to its drawing is refitted only while it is not.
    bool isTouched() const { return touched; }

public slots:
    void zoomIn();
    void zoomOut();
    void zoomReset();
    // Refused when the resulting scale would leave [0.2, 5.0].
    void zoom(float scaleFactor);
    // Moves the content by delta in scene units, as far as the view shows them (fit, zoom, turn):
    // a drag by the mouse's movement in pixels. At a scroll end it stops.
    void translate(QPointF delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Qt::MouseButton panButton = Qt::LeftButton;
    double translateSpeed = 1.0;
    double zoomDelta = 0.2;
    bool panning = false;
    QPoint lastMousePos;
    // What the pan owes the scroll bars below a whole pixel.
    QPointF panRemainder;
    double currentScale = 1.0;
    bool translateEnabled = true;
    QGraphicsItem *backgroundItem = nullptr;
    bool touched = false;
};
