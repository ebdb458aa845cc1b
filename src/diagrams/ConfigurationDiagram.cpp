#include "ConfigurationDiagram.h"

#include "ArrowLineItem.h"
#include "TriangleItem.h"
#include "pinview/PlainTextItem.h"
#include "pinview/PinGraphicsView.h"
#include "widgets/SceneWidgetLayer.h"

#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtMath>

namespace {
const char *const ValueLabelStyle = "background-color: rgb(255, 255, 255); color: blue";

QString ScrollBarStyle(const char *extent)
{
    return QStringLiteral("QScrollBar{background:rgb(217, 233, 246); %1: 12px;}"
                          "QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid transparent; "
                          "border-radius:5px;}QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
                          "QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}")
        .arg(QLatin1String(extent));
}
}

ConfigurationDiagram::ConfigurationDiagram(QWidget *parent, bool panning) : QWidget(parent)
{
    graphicsScene = new QGraphicsScene(this);
    graphicsScene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    graphicsView = new PinGraphicsView(this);
    graphicsView->setRenderHint(QPainter::Antialiasing);
    graphicsView->setScene(graphicsScene);
    graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    if (panning)
        graphicsView->setTranslateEnabled(true);
    graphicsView->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));

    // The scene rectangle is left to grow with the items; the view fits it in (FitDrawing) and
    // scrolls only when the page is too small for the drawing at a readable scale.
    graphicsView->viewport()->installEventFilter(this);
    connect(graphicsScene, &QGraphicsScene::sceneRectChanged, this, &ConfigurationDiagram::FitDrawing);
}

void ConfigurationDiagram::CompleteFrame(int topMargin)
{
    graphicsView->verticalScrollBar()->setStyleSheet(ScrollBarStyle("width"));
    graphicsView->horizontalScrollBar()->setStyleSheet(ScrollBarStyle("height"));
    auto *layout = new QVBoxLayout;
    layout->addWidget(graphicsView, 0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, topMargin, 0, 0);
    setLayout(layout);
}

ConfigurationDiagram::~ConfigurationDiagram()
{
    for (DiagramItems &list : itemLists) {
        for (QGraphicsItem *item : list)
            delete item;   // leaves the scene
        list.clear();
    }
    // What no list held: the labels' proxies, with their holders and labels, and the layer's.
    graphicsScene->clear();
}

bool ConfigurationDiagram::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == graphicsView->viewport())
        FitDrawing();
    return QWidget::eventFilter(watched, event);
}

void ConfigurationDiagram::FitDrawing()
{
    const QRectF drawing = graphicsScene->sceneRect();
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return;
    // The room without scroll bars, less a few pixels for the rounding of a drawing's fractional
    // edges: a drawing that fits needs none.
    const QSize room = graphicsView->maximumViewportSize() - QSize(3, 3);
    const double byWidth = qBound(PinGraphicsView::ReadableScale, room.width() / drawing.width(), 1.0);
    int height = qCeil(drawing.height() * byWidth) + 3 + 2 * graphicsView->frameWidth();
    // In a window lower than the default one the configuration tabs and their notes below need
    // the room: there the drawing takes the height the splitter gives it and scrolls.
    if (const QWidget *holder = parentWidget()) {
        if (holder->height() < RoomForWholeDrawing)
            height = 0;
    }
    if (graphicsView->minimumHeight() != height) {
        graphicsView->setMinimumHeight(height);
        // The splitter the page stands in lays its widgets out again with the new limit.
        if (QLayout *own = layout())
            own->activate();
        if (auto *splitter = qobject_cast<QSplitter *>(parentWidget()))
            splitter->refresh();
    }

    const double scale = qMax(PinGraphicsView::ReadableScale, qMin(byWidth, room.height() / drawing.height()));
    // A zoom the user chose stays on top of the fitted scale.
    graphicsView->ShowAtFittedScale(scale);
    const double zoom = graphicsView->transform().m11();
    // Scrolled before while it did not fit, the view would keep showing it from there.
    if (drawing.width() * zoom <= room.width() && drawing.height() * zoom <= room.height())
        graphicsView->centerOn(drawing.center());
}

DiagramItems &ConfigurationDiagram::AddItemList()
{
    itemLists.emplace_back();
    return itemLists.back();
}

void ConfigurationDiagram::SetItemListVisible(const DiagramItems &list, bool visible)
{
    for (QGraphicsItem *item : list)
        item->setVisible(visible);
}

QLabel *ConfigurationDiagram::CreateDiagramLabelProxy(QGraphicsProxyWidget *&proxy, const QString &text, int x,
                                                      int y, int pointSize, int weight)
{
    auto *label = new QLabel(text, this);
    label->setFont(DiagramFont(pointSize, weight));
    proxy = SceneWidgetLayer::Hold(widgetLayer, this, graphicsScene, label);
    proxy->setPos(x, y);
    labels.append({label, proxy});
    FitLabel(labels.back());
    return label;
}

QLabel *ConfigurationDiagram::CreateDiagramLabel(const QString &text, int x, int y, int pointSize, int weight)
{
    QGraphicsProxyWidget *proxy = nullptr;
    return CreateDiagramLabelProxy(proxy, text, x, y, pointSize, weight);
}

QLabel *ConfigurationDiagram::CreateValueLabel(const QString &text, int x, int y, int pointSize,
                                               QGraphicsProxyWidget **proxy)
{
    QGraphicsProxyWidget *made = nullptr;
    QLabel *label = CreateDiagramLabelProxy(made, text, x, y, pointSize, 0);
    label->setStyleSheet(QLatin1String(ValueLabelStyle));
    if (proxy)
        *proxy = made;
    return label;
}

void ConfigurationDiagram::SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    for (const ShownLabel &shown : qAsConst(labels)) {
        if (shown.label == label)
            FitLabel(shown);
    }
}

void ConfigurationDiagram::FitLabel(const ShownLabel &shown)
{
    QWidget *holder = shown.proxy->widget();
    holder->layout()->invalidate();
    // The proxy keeps the size hints it read last; dropped, it reads the holder's anew.
    static_cast<QGraphicsLayoutItem *>(shown.proxy)->updateGeometry();
    shown.proxy->resize(shown.proxy->effectiveSizeHint(Qt::PreferredSize));
    holder->layout()->activate();
}

PlainTextItem *ConfigurationDiagram::AddDiagramText(const QString &text, int x, int y, const QFont &font,
                                                    const QColor &color)
{
    // Drawn and measured as a text item, without the text document each of those makes: the
    // drawings hold a few dozen texts, built when the page is first shown.
    auto *item = new PlainTextItem(text);
    item->setPos(x, y);
    item->setFont(font);
    item->setDefaultTextColor(color);
    graphicsScene->addItem(item);
    return item;
}

QGraphicsLineItem *ConfigurationDiagram::AddLine(DiagramItems &list, const QLineF &line, const QPen &pen)
{
    QGraphicsLineItem *item = graphicsScene->addLine(line, pen);
    list.append(item);
    return item;
}

QGraphicsRectItem *ConfigurationDiagram::AddRect(DiagramItems &list, const QRectF &rect, const QPen &pen)
{
    QGraphicsRectItem *item = graphicsScene->addRect(rect, pen);
    list.append(item);
    return item;
}

PlainTextItem *ConfigurationDiagram::AddText(DiagramItems &list, const QString &text, QPointF at,
                                             const QFont &font, const QColor &color)
{
    PlainTextItem *item = AddDiagramText(text, int(at.x()), int(at.y()), font, color);
    list.append(item);
    return item;
}

ArrowLineItem *ConfigurationDiagram::AddArrow(DiagramItems &list, const QLineF &line, int arrowSize)
{
    auto *item = new ArrowLineItem(line, nullptr, arrowSize);
    list.append(item);
    graphicsScene->addItem(item);
    return item;
}

TriangleItem *ConfigurationDiagram::AddTriangle(DiagramItems &list, QPointF point1, QPointF point2, QPointF point3)
{
    auto *item = new TriangleItem(point1, point2, point3);
    list.append(item);
    graphicsScene->addItem(item);
    return item;
}

ArrowLineItem *ConfigurationDiagram::AddShaftArrow(DiagramItems &list, const QLineF &shaft, QPointF tip,
                                                   int arrowSize, const QPen &shaftPen)
{
    AddLine(list, shaft, shaftPen);
    return AddArrow(list, QLineF(shaft.p2(), tip), arrowSize);
}

QFont ConfigurationDiagram::DiagramFont(int pointSize, int weight)
{
    return QFont(QStringLiteral("Arial"), pointSize, weight, false);
}

QPen ConfigurationDiagram::DrawingPen(int width, Qt::PenStyle style)
{
    QPen pen(QColor(Qt::black), width, style);
    pen.setCosmetic(true);
    return pen;
}

QStringList ConfigurationDiagram::ShownLabelTexts() const
{
    QStringList texts;
    for (const ShownLabel &shown : labels) {
        if (shown.proxy->isVisible())
            texts << shown.label->text();
    }
    return texts;
}

QString ConfigurationDiagram::ValuesText() const
{
    return ShownLabelTexts().join(QLatin1String(" | "));
}
