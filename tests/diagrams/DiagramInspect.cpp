#include "DiagramInspect.h"

#include "diagrams/ArcItem.h"
#include "diagrams/ArrowLineItem.h"
#include "diagrams/TriangleItem.h"
#include "pinview/PlainTextItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPen>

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
    if (words->defaultTextColor() != QColor(Qt::black))
        text += " " + words->defaultTextColor().name();
    return text;
}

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
    if (auto *arrow = qgraphicsitem_cast<const ArrowLineItem *>(item)) {
        text = QString("arrow %1-%2 size %3")
                   .arg(Point(arrow->mapToScene(arrow->line().p1())), Point(arrow->mapToScene(arrow->line().p2())))
                   .arg(arrow->ArrowSize());
    } else if (auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item)) {
        text = QString("line %1-%2").arg(Point(line->mapToScene(line->line().p1())),
                                          Point(line->mapToScene(line->line().p2())));
        text += PenStyle(line->pen());
    } else if (auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item)) {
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
        const QPainterPath shape = item->shape();
        text = "triangle";
        for (int i = 0; i < 3; ++i)
            text += " " + Point(item->mapToScene(QPointF(shape.elementAt(i).x, shape.elementAt(i).y)));
    } else {
        text = QString("item of type %1").arg(item->type());
    }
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
        if (!item->isWidget() && !item->parentItem())
            drawn << item;
    }
    return DescribeItems(drawn);
}

QPointF LabelPos(const QLabel *label)
{
    return label->parentWidget()->graphicsProxyWidget()->pos();
}

bool LabelShown(const QLabel *label)
{
    return label->parentWidget()->graphicsProxyWidget()->isVisible();
}

} // namespace diagramtest
