#pragma once
// Drags a graphics view's empty space with the left button as a user would, and measures on
// screen how far the drawing went.

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSize>
#include <QTest>

#include <initializer_list>

struct ViewDrag {
    QGraphicsView &view;
    // A press there pans: no item, or only the drawing's frame, lies under it.
    QPoint mouse;
    // The fixed scene point whose place on screen shows where the drawing is.
    QPointF mark;

    ViewDrag(QGraphicsView &view, const QGraphicsItem *frame) : view(view), mark(view.sceneRect().center())
    {
        const QRect area = view.viewport()->rect();
        for (int y = area.top() + 5; y < area.bottom(); y += 7) {
            for (int x = area.left() + 5; x < area.right(); x += 7) {
                const QGraphicsItem *item = view.scene()->itemAt(view.mapToScene(QPoint(x, y)), view.transform());
                if (!item || item == frame) {
                    mouse = QPoint(x, y);
                    return;
                }
            }
        }
        qFatal("no empty place in the view");
    }

    QPoint Drawing() const { return view.mapFromScene(mark); }
    void Press() { QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, mouse); }
    void Release() { QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, mouse); }
    // Moves the held mouse by `by` in one move, or in moves of one pixel; returns how far the
    // drawing went.
    QPoint Move(QPoint by, bool pixelSteps)
    {
        const QPoint before = Drawing();
        const int steps = pixelSteps ? qMax(qAbs(by.x()), qAbs(by.y())) : 1;
        const QPoint start = mouse;
        for (int i = 1; i <= steps; ++i) {
            mouse = start + by * i / steps;
            QMouseEvent move(QEvent::MouseMove, mouse, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view.viewport(), &move);
        }
        return Drawing() - before;
    }
};

// Along each axis: a drag toward its end and on past it, then back. The drawing moves with the
// mouse to the pixel, stops at the end, and follows the mouse again on the way back.
inline void CheckDragFollowsTheMouse(QGraphicsView &view, const QGraphicsItem *frame, bool pixelSteps)
{
    for (const QScrollBar *bar : {view.horizontalScrollBar(), view.verticalScrollBar()}) {
        const bool across = bar == view.horizontalScrollBar();
        const auto along = [across](int d) { return across ? QPoint(d, 0) : QPoint(0, d); };
        // Dragging up or left shows what lies below or right of the view.
        const int room = bar->maximum() - bar->value();
        const int toward = qMin(room, 97);
        const int back = qMin(bar->maximum() - bar->minimum(), 45);

        ViewDrag drag(view, frame);
        drag.Press();
        QCOMPARE(drag.Move(along(-toward), pixelSteps), along(-toward));
        QCOMPARE(drag.Move(along(-(room - toward + 30)), pixelSteps), along(-(room - toward)));
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(drag.Move(along(back), pixelSteps), along(back));
        drag.Release();
    }
}

// A view of the drawing fitted at some scale to a size: the drag tests' rows start from one.
struct DragFit {
    const char *name;
    QSize size;
    double fit;
};

// The drag rows of each fit as the view opens, zoomed two steps in, and back at the reset, each
// dragged in one move and in moves of one pixel. With `turnedColumn` the table has a "turned"
// column too (false in these rows), for rows the caller adds after them.
inline void AddDragRows(std::initializer_list<DragFit> fits, bool turnedColumn = false)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fit");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<bool>("reset");
    if (turnedColumn)
        QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("pixelSteps");
    const struct { const char *name; int zoomIns; bool reset; } zooms[] = {
        {"first view", 0, false}, {"two steps in", 2, false}, {"reset", 2, true}};
    for (const DragFit &f : fits)
        for (const auto &z : zooms)
            for (bool pixelSteps : {false, true}) {
                QTestData &row = QTest::addRow("%s, %s, %s", f.name, z.name,
                                               pixelSteps ? "one-pixel moves" : "one move");
                row << f.size << f.fit << z.zoomIns << z.reset;
                if (turnedColumn)
                    row << false;
                row << pixelSteps;
            }
}
