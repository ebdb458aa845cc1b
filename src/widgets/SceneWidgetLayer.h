#pragma once

class QGraphicsProxyWidget;
class QGraphicsScene;
class QWidget;

// A drawing's embedded widgets (a clock tree's boxes and lists, a diagram's value labels) each sit
// in a holder that is a plain child of one window behind them all, the layer, and each holder is
// embedded in the scene on its own. A holder of its own window each made the platform create a
// native window for every one at the drawing's first showing (and, on X11, send each the
// program's icon).
namespace SceneWidgetLayer {

// The layer of the owner's drawing, embedded in the scene. It draws nothing. Its holders' repaints
// go to the layer's own proxy, which is empty and drops them: the layer has the scene's views
// repaint instead, or the drawing would go on showing old values after a change.
QWidget *Make(QWidget *owner, QGraphicsScene *scene);

// Puts the widget in a margin-free holder on the layer (made on first use into *layer) and
// embeds the holder; the caller places the proxy handed back.
QGraphicsProxyWidget *Hold(QWidget *&layer, QWidget *owner, QGraphicsScene *scene, QWidget *widget);

} // namespace SceneWidgetLayer
