#pragma once

class QWidget;

// The pixels of a large window are written for the first time by its first paint, a page fault
// for each of their pages (a maximised window: about 1,200 of them). Before that paint, the
// window's backing store is given the window's size (as the paint would give it) and its pages
// are mapped in one call. Call once for a top-level window, before or after it is shown.
namespace FirstPaintPages {
void Prepare(QWidget *window);
} // namespace FirstPaintPages
