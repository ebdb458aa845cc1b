#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QGraphicsItem;
class QGraphicsScene;
class QLabel;

namespace diagramtest {

// One item as a line of text: its kind, its geometry in scene coordinates and whether it shows.
// Texts read "text 'Sample' at (275,162)", lines "line (300,165)-(300,135)" (and rectangles: " dashed",
// " dotted" for those pens), polygons "polygon" and their corners, arrows, triangles and ellipses
// likewise; a trailing " hidden" marks an item that does not show.
QString Describe(const QGraphicsItem *item);
// Every item of the scene but the labels' proxies, in the order they were added.
QStringList DescribeDrawing(const QGraphicsScene *scene);
QStringList DescribeItems(const QList<QGraphicsItem *> &items);

// Where a value label stands in the scene: the top-left corner of the dialog that carries it.
QPointF LabelPos(const QLabel *label);
bool LabelShown(const QLabel *label);

// A text the page shows, in scene coordinates: the box its glyphs need and the place it has. A
// drawing's text needs the outline of its glyphs and has its item's box; a label needs its size
// hint and has its holder's box. Labels without text are left out.
struct ShownText {
    QString text;
    QRectF drawn;
    QRectF place;
};
QList<ShownText> ShownTexts(const QGraphicsScene *scene);

// What a shown text must keep clear of: the area every other shown item draws over (strokes of
// lines, outlines and arcs, filled symbols, arrow heads), each with its Describe line. Dashed and
// dotted lines are guides that run across the drawing by design and are left out.
struct Mark {
    QString item;
    QPainterPath area;
};
QList<Mark> SolidMarks(const QGraphicsScene *scene);

} // namespace diagramtest
