#include "SceneWidgetLayer.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The views the drawing is shown in repaint when a holder asks the layer to: the views paint
// their whole viewport at any change anyway.
class RepaintRelay : public QObject
{
public:
    RepaintRelay(QWidget *layer, QGraphicsScene *scene) : QObject(layer), scene(scene)
    {
        layer->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && scene) {
            const QList<QGraphicsView *> views = scene->views();
            for (QGraphicsView *view : views)
                view->viewport()->update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QGraphicsScene> scene;
};

} // namespace

namespace SceneWidgetLayer {

QWidget *Make(QWidget *owner, QGraphicsScene *scene)
{
    // A window of the owner, embedded first: the holders embedded as its children get no window
    // of their own. The scene's proxy owns it.
    auto *layer = new QWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    layer->setAttribute(Qt::WA_NoSystemBackground);
    layer->resize(0, 0);
    new RepaintRelay(layer, scene);
    scene->addWidget(layer);
    return layer;
}

QGraphicsProxyWidget *Hold(QWidget *&layer, QWidget *owner, QGraphicsScene *scene, QWidget *widget)
{
    if (!layer)
        layer = Make(owner, scene);
    auto *holder = new QWidget(layer);
    // No background of its own, drawn in the scene as a translucent one would be.
    holder->setAttribute(Qt::WA_NoSystemBackground);
    holder->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // The proxy sizes the holder; size limits on an embedded window only reach a platform window
    // that is never shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(widget);
    return scene->addWidget(holder);
}

} // namespace SceneWidgetLayer
