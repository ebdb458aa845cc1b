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

// The widgets, in their order, go right after previous in the Tab order. A widget whose focus
// proxy is its own child moves with the proxy's whole group.
void PlaceAfter(QWidget *previous, const QList<QWidget *> &moving)
{
    QWidget *compound = nullptr;
    for (QWidget *w : moving) {
        if (compound && compound->isAncestorOf(w))
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
        compound = w->focusProxy() && w->isAncestorOf(w->focusProxy()) ? w : nullptr;
    }
}

// The same after any widget: Qt moves a widget only behind a focusable one, so previous is made
// focusable for the move.
void PlaceAfterAny(QWidget *previous, const QList<QWidget *> &moving)
{
    const Qt::FocusPolicy policy = previous->focusPolicy();
    if (policy == Qt::NoFocus)
        previous->setFocusPolicy(Qt::TabFocus);
    PlaceAfter(previous, moving);
    if (policy == Qt::NoFocus)
        previous->setFocusPolicy(Qt::NoFocus);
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
    PlaceAfter(previous, moving);
}

void PutContentFirst(QWidget *container)
{
    QList<QWidget *> content;
    for (QWidget *w = container->nextInFocusChain(); w && container->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (Focusable(w))
            content.append(w);
    }
    QWidget *previous = container->previousInFocusChain();
    if (content.isEmpty() || !previous || previous == container)
        return;
    PlaceAfterAny(previous, content);
}

void PlaceWith(QWidget *widget, QWidget *region)
{
    if (Focusable(widget))
        PlaceAfterAny(region, {widget});
}

void PlaceLateContent(QWidget *region)
{
    // A window's content joined its own chain in order.
    if (region->isWindow())
        return;
    PlaceContentAfter(region, region);
}

void PlaceContentAfter(QWidget *region, QWidget *previous)
{
    QList<QWidget *> moving;
    QWidget *compound = nullptr;
    QWidget *window = region->window();
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!Focusable(w) || !region->isAncestorOf(w))
            continue;
        if (compound && compound->isAncestorOf(w))
            continue;
        moving.append(w);
        compound = w->focusProxy() && w->isAncestorOf(w->focusProxy()) ? w : nullptr;
    }
    for (int i = moving.size() - 1; i >= 0; --i)
        PlaceWith(moving.at(i), previous);
}

} // namespace FocusChain
