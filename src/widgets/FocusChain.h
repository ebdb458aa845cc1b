#pragma once

class QWidget;

// A widget joins its window's focus chain (the Tab order) when it joins the window, at the end.
// Widgets built in place rather than moved in, or built only when first needed, join at another
// time than they used to; these put their focusable widgets back where the user finds them.
namespace FocusChain {

// The focusable widgets of root, in their order, go to the end of the Tab order, as if root had
// joined its window last.
void MoveToEnd(QWidget *root);

// A widget of region that joined late goes right after region in the Tab order, where it would
// stand had it been built before region's other focusable widgets.
void PlaceWith(QWidget *widget, QWidget *region);

// The focusable widgets of region built after region joined its window go right after region,
// in their order, where they stood had region been built whole before it joined.
void PlaceLateContent(QWidget *region);

// The focusable widgets of region, in their order, go right after previous: a region built only
// when first needed stands where it stood when built with the widgets around it.
void PlaceContentAfter(QWidget *region, QWidget *previous);

// A container built before its content, so that the content is built in place, stands before
// that content in the Tab order; this puts its focusable content before it, where it stood when
// the content was built first and moved in.
void PutContentFirst(QWidget *container);

} // namespace FocusChain
