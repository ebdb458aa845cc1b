#include "FocusChain.h"

#include <QList>
#include <QWidget>

namespace {

bool Focusable(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus;
}

bool Inside(const QWidget *w, const QWidget *region)
{
    return w == region || region->isAncestorOf(w);
}

// The last focusable widget outside `outside` met walking back from start, before the window.
QWidget *FocusableBefore(QWidget *start, const QWidget *outside)
{
    QWidget *window = start->window();
    for (QWidget *w = start->previousInFocusChain(); w && w != window; w = w->previousInFocusChain()) {
        if (Focusable(w) && !Inside(w, outside))
            return w;
    }
    return nullptr;
}

} // namespace

namespace FocusChain {

void MoveToEnd(QWidget *root)
{
    QWidget *window = root->window();
    QList<QWidget *> moving;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (Focusable(w) && Inside(w, root))
            moving.append(w);
    }
    QWidget *previous = FocusableBefore(window, root);
    if (!previous)
        return;   // nothing focusable outside root: the order is the same
    // A widget whose focus proxy is its own child moves with the proxy's whole group.
    QWidget *compound = nullptr;
    for (QWidget *w : qAsConst(moving)) {
        if (compound && compound->isAncestorOf(w))
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
        compound = w->focusProxy() && w->isAncestorOf(w->focusProxy()) ? w : nullptr;
    }
}

void PlaceWith(QWidget *widget, QWidget *region)
{
    if (!Focusable(widget))
        return;
    // Right after region: Qt moves a widget only behind a focusable one, so region is made
    // focusable for the move.
    const Qt::FocusPolicy policy = region->focusPolicy();
    if (policy == Qt::NoFocus)
        region->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(region, widget);
    if (policy == Qt::NoFocus)
        region->setFocusPolicy(Qt::NoFocus);
}

} // namespace FocusChain
