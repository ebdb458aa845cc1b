/*
 * Turns a diagram scene into text and shapes that tests can compare. Describe writes one item as a
 * line in scene coordinates, and DescribeItems and DescribeDrawing apply it to lists and to a
 * scene's top-level items. ShownTexts and SolidMarks give the visible texts with their extents and
 * the areas covered by solid drawing, so a test can look for overlaps. LabelPos and LabelShown
 * read a label through the proxy that carries its panel.
 */
#include "DiagramInspect.h"

#include "diagrams/ArcItem.h"
#include "diagrams/ArrowLineItem.h"
#include "diagrams/TriangleItem.h"
#include "pinview/PlainTextItem.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPainterPathStroker>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace diagramtest {
namespace {
QString Point(const QPointF &p)
{
    return QString("(%1,%2)").arg(p.x()).arg(p.y());
}

// A text as either kind of text item shows it.
template <typename Text>
QString TextDescription(const Text *words)
{
    QString text = QString("text '%1' at %2 %3pt").arg(words->toPlainText(), Point(words->scenePos()))
                       .arg(words->font().pointSize());
    // Black is left unsaid to keep the usual line short; a red text ends in " #ff0000".
    if (words->defaultTextColor() != QColor(Qt::black))
        text += " " + words->defaultTextColor().name();
    return text;
}

// A solid pen adds nothing, and neither does a style other than dashed or dotted, so those read
// the same as solid.
QString PenStyle(const QPen &pen)
{
    switch (pen.style()) {
    case Qt::DashLine:
        return " dashed";
    case Qt::DotLine:
        return " dotted";
    default:
        return QString();
    }
}
}

QString Describe(const QGraphicsItem *item)
{
    QString text;
    // The order of the branches matters. PlainTextItem and ArcItem are recognised by class with
    // dynamic_cast and must come before the UserType branch, which takes any item reporting that
    // type for a triangle.
    if (auto *arrow = qgraphicsitem_cast<const ArrowLineItem *>(item)) {
        text = QString("arrow %1-%2 size %3")
                   .arg(Point(arrow->mapToScene(arrow->line().p1())), Point(arrow->mapToScene(arrow->line().p2())))
                   .arg(arrow->ArrowSize());
    } else if (auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item)) {
        text = QString("line %1-%2").arg(Point(line->mapToScene(line->line().p1())),
                                          Point(line->mapToScene(line->line().p2())));
        text += PenStyle(line->pen());
    } else if (auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item)) {
        // The rectangle without its pen width. For a rotated item mapRectToScene gives the upright
        // box around it, not the turned corners.
        const QRectF r = rect->mapRectToScene(rect->rect());
        text = QString("rect %1 %2x%3").arg(Point(r.topLeft())).arg(r.width()).arg(r.height()) + PenStyle(rect->pen());
    } else if (auto *polygon = qgraphicsitem_cast<const QGraphicsPolygonItem *>(item)) {
        text = "polygon";
        for (const QPointF &corner : polygon->mapToScene(polygon->polygon()))
            text += " " + Point(corner);
    } else if (auto *ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item)) {
        const QRectF r = ellipse->mapRectToScene(ellipse->rect());
        text = QString("ellipse %1 %2x%3").arg(Point(r.topLeft())).arg(r.width()).arg(r.height());
    } else if (auto *words = qgraphicsitem_cast<const QGraphicsTextItem *>(item)) {
        text = TextDescription(words);
    } else if (auto *words = dynamic_cast<const PlainTextItem *>(item)) {
        text = TextDescription(words);
    } else if (auto *arc = dynamic_cast<const ArcItem *>(item)) {
        text = QString("arc %1-%2").arg(Point(arc->mapToScene(arc->StartPoint())),
                                         Point(arc->mapToScene(arc->EndPoint()))) + PenStyle(arc->Pen());
    } else if (item->type() == QGraphicsItem::UserType) {
        // The corners are read from the first three elements of the shape, so an item that gets
        // here needs a path of at least three.
        const QPainterPath shape = item->shape();
        text = "triangle";
        for (int i = 0; i < 3; ++i)
            text += " " + Point(item->mapToScene(QPointF(shape.elementAt(i).x, shape.elementAt(i).y)));
    } else {
        text = QString("item of type %1").arg(item->type());
    }
    // isVisible is also false for an item whose parent is hidden.
    if (!item->isVisible())
        text += " hidden";
    return text;
}

QStringList DescribeItems(const QList<QGraphicsItem *> &items)
{
    QStringList lines;
    for (const QGraphicsItem *item : items)
        lines << Describe(item);
    return lines;
}

QStringList DescribeDrawing(const QGraphicsScene *scene)
{
    QList<QGraphicsItem *> drawn;
    // Ascending stacking order: items of equal z in the order they were added.
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        // Widgets and children are left out. Hidden items stay in and are marked by Describe.
        if (!item->isWidget() && !item->parentItem())
            drawn << item;
    }
    return DescribeItems(drawn);
}

QPointF LabelPos(const QLabel *label)
{
    // The label must sit directly in the widget embedded in the scene, since only that widget has
    // a proxy. The result is the position of the whole panel, not of the label within it.
    return label->parentWidget()->graphicsProxyWidget()->pos();
}

bool LabelShown(const QLabel *label)
{
    return label->parentWidget()->graphicsProxyWidget()->isVisible();
}

namespace {
// Text items draw their line 4 units in from their box, as a text document does.
const qreal TextMargin = 4;

QPainterPath Stroke(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    // A pen of width 0 still draws a line one pixel wide, so anything thinner than 1 is widened to
    // 1; a width of 3 stays.
    stroker.setWidth(qMax<qreal>(1, width));
    return stroker.createStroke(path);
}

// The drawn arc: 60 degrees clockwise from the leftmost point of the circle of the given radius
// centred half a radius right of and below the middle of the item's box.
QPainterPath ArcPath(const ArcItem *arc)
{
    const QPointF centre = arc->Box().center() + QPointF(arc->Radius() / 2, arc->Radius() / 2);
    QPainterPath path;
    for (int degree = 0; degree <= 60; ++degree) {
        // Angles run from 180 down to 120 degrees, and the sine is subtracted because y grows
        // downwards in a scene. With the box centred on (0,0) and radius 10, the centre is (5,5)
        // and the arc goes from (-5,5) to about (0,-3.66).
        const qreal angle = qDegreesToRadians(180.0 - degree);
        const QPointF point(centre.x() + arc->Radius() * std::cos(angle), centre.y() - arc->Radius() * std::sin(angle));
        if (degree == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}
}

QList<ShownText> ShownTexts(const QGraphicsScene *scene)
{
    QList<ShownText> shown;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (!item->isVisible())
            continue;
        if (auto *words = dynamic_cast<const PlainTextItem *>(item)) {
            if (words->toPlainText().isEmpty())
                continue;
            QPainterPath glyphs;
            // addText expects the baseline, so the ascent is added to the top margin. The bounds
            // of the glyph path are the inked area, usually smaller than the item's box given
            // beside it.
            glyphs.addText(TextMargin, TextMargin + QFontMetricsF(words->font()).ascent(), words->font(),
                           words->toPlainText());
            shown.append({words->toPlainText(), words->mapRectToScene(glyphs.boundingRect()),
                          words->sceneBoundingRect()});
        } else if (auto *proxy = dynamic_cast<const QGraphicsProxyWidget *>(item)) {
            // Only a direct child label counts; a proxy without a widget or without such a label
            // is passed over.
            const QLabel *label =
                proxy->widget() ? proxy->widget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            if (!label || label->text().isEmpty())
                continue;
            // sizeHint is the room the label asks for, while the proxy's rectangle is the room it
            // has, so a text too long for its panel shows as the larger of the two.
            shown.append({label->text(), QRectF(proxy->scenePos(), QSizeF(label->sizeHint())),
                          proxy->sceneBoundingRect()});
        }
    }
    return shown;
}

QList<Mark> SolidMarks(const QGraphicsScene *scene)
{
    QList<Mark> marks;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        // Texts and widgets are the business of ShownTexts. Children are not skipped here, unlike
        // in DescribeDrawing, as they cover area too.
        if (!item->isVisible() || item->isWidget() || dynamic_cast<const PlainTextItem *>(item))
            continue;
        QPainterPath area;
        if (auto *arrow = qgraphicsitem_cast<const ArrowLineItem *>(item)) {
            area = arrow->shape();
        } else if (auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item)) {
            // Dashed and dotted lines do not count as marks, and the same holds for rectangles and
            // arcs below.
            if (line->pen().style() != Qt::SolidLine)
                continue;
            QPainterPath path(line->line().p1());
            path.lineTo(line->line().p2());
            area = Stroke(path, line->pen().widthF());
        } else if (auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item)) {
            if (rect->pen().style() != Qt::SolidLine)
                continue;
            // Only the frame becomes a mark, so something lying wholly inside the rectangle does
            // not touch it.
            QPainterPath outline;
            outline.addRect(rect->rect());
            area = Stroke(outline, rect->pen().widthF());
        } else if (auto *arc = dynamic_cast<const ArcItem *>(item)) {
            if (arc->Pen().style() != Qt::SolidLine)
                continue;
            area = Stroke(ArcPath(arc), arc->Pen().widthF());
        } else {
            area = item->shape();   // filled: symbols, dots, triangles
        }
        // The areas were built in the item's own coordinates and are mapped once here. The
        // description lets a failing test name the item.
        marks.append({Describe(item), item->mapToScene(area)});
    }
    return marks;
}

} // namespace diagramtest
