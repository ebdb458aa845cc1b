#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>

class ArrowLineItem;
class PinGraphicsView;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class PlainTextItem;
class QLabel;
class QLineF;
class QPen;
class QRectF;
class TriangleItem;

// The items of one prepared drawing; a page shows one drawing at a time by switching lists.
using DiagramItems = QList<QGraphicsItem *>;

// The frame every peripheral diagram page is built on: a white scene in the pan-and-zoom view,
// the value labels shown in the scene, and the item lists of the page's drawings. Each drawing is
// built once by the page's constructor; afterwards the page only relabels itself or switches which
// list is shown. The frame owns the lists' items: it deletes each once, list by list in the order
// the lists were made, before it clears the scene of what is left (the labels' proxies).
class ConfigurationDiagram : public QWidget
{
    Q_OBJECT
public:
    ~ConfigurationDiagram() override;

    PinGraphicsView *View() const { return graphicsView; }
    QGraphicsScene *Scene() const { return graphicsScene; }
    // The window behind the labels' holders; null until the first label.
    QWidget *WidgetLayer() const { return widgetLayer; }

    // The texts of the value labels now shown in the scene, in the order they were made.
    QStringList ShownLabelTexts() const;
    // The same joined by " | ": what the page tells in one line.
    QString ValuesText() const;

    static void SetItemListVisible(const DiagramItems &list, bool visible);

    // The height of what the page stands in from which on the drawing takes the height it needs
    // (the configuration area of a window 900 high has about 500).
    static constexpr int RoomForWholeDrawing = 450;

protected:
    // The scene and the view; the page then draws, makes its labels and shows its first values,
    // and ends its constructor with CompleteFrame.
    // A drawing wider than its page is dragged (panning on).
    explicit ConfigurationDiagram(QWidget *parent, bool panning = false);

    // The scroll bars' sheets and the layout holding the view, set once the page is drawn and
    // labelled. topMargin: space above the view (the op-amp page leaves room for its note).
    void CompleteFrame(int topMargin = 0);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // A new item list owned by the frame. Pages keep a reference to it as their member; the
    // frame deletes its items when the page goes.
    DiagramItems &AddItemList();

    // A label in a margin-free holder shown in the scene with its top-left corner at (x, y); the
    // holder is a plain child of the one window behind the labels (WidgetLayer), embedded on its own.
    QLabel *CreateDiagramLabel(const QString &text, int x, int y, int pointSize, int weight);
    // The same, also handing back the proxy that carries the label, so that a page can show and
    // hide the label.
    QLabel *CreateDiagramLabelProxy(QGraphicsProxyWidget *&proxy, const QString &text, int x, int y,
                                    int pointSize, int weight);
    // The blue value label every page but the op-amp one uses (Arial, weight 0).
    QLabel *CreateValueLabel(const QString &text, int x, int y, int pointSize,
                             QGraphicsProxyWidget **proxy = nullptr);
    // A new text for one of the page's labels, its holder sized to it at once (see FitLabel).
    void SetLabelText(QLabel *label, const QString &text);
    PlainTextItem *AddDiagramText(const QString &text, int x, int y, const QFont &font, const QColor &color);

    // The ways a drawing makes its items: each goes into the scene and into list.
    QGraphicsLineItem *AddLine(DiagramItems &list, const QLineF &line, const QPen &pen);
    QGraphicsRectItem *AddRect(DiagramItems &list, const QRectF &rect, const QPen &pen);
    PlainTextItem *AddText(DiagramItems &list, const QString &text, QPointF at, const QFont &font,
                           const QColor &color = Qt::black);
    ArrowLineItem *AddArrow(DiagramItems &list, const QLineF &line, int arrowSize);
    TriangleItem *AddTriangle(DiagramItems &list, QPointF point1, QPointF point2, QPointF point3);
    // An arrow as the drawings draw it: the plain shaft in shaftPen, then a short arrow of the given
    // head size from the shaft's end on to tip.
    ArrowLineItem *AddShaftArrow(DiagramItems &list, const QLineF &shaft, QPointF tip, int arrowSize,
                                 const QPen &shaftPen);

    static QFont DiagramFont(int pointSize, int weight = 0);
    // Black, cosmetic: the pen of the drawings' plain lines.
    static QPen DrawingPen(int width, Qt::PenStyle style = Qt::SolidLine);

    PinGraphicsView *graphicsView;
    QGraphicsScene *graphicsScene;

private:
    struct ShownLabel {
        QLabel *label;
        QGraphicsProxyWidget *proxy;
    };
    // A holder takes a new size only at a later layout pass, and one never shown (a page the
    // report draws without showing it) keeps the size of its first text; the scene's rectangle,
    // which the view scrolls over and the report copies, follows the holders. Sized here, a text
    // is whole in both as soon as it is set.
    static void FitLabel(const ShownLabel &shown);
    // The drawing whole in the view: scaled down to the view's width and height (never below
    // PinGraphicsView::ReadableScale, never above 1), and the view at least as tall as the drawing at the scale
    // its width allows, so that the splitter the page stands in leaves it that height.
    void FitDrawing();
    // A deque, so that the references pages keep stay valid as lists are added.
    std::deque<DiagramItems> itemLists;
    QList<ShownLabel> labels;
    QWidget *widgetLayer = nullptr;
};
