#pragma once

#include <QList>
#include <QPointF>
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

} // namespace diagramtest
