#pragma once

class QWidget;

// The pixels of a large window are written for the first time by its first paint, a page fault
// for each of their pages (a maximised window: about 1,200 of them). When the window is shown,
// its backing store is given the window's size (as the paint would give it) and a helper thread
// maps its pages in one call and touches each once, while the window's layout goes on here; its
// first expose waits for that. Call once for a top-level window, before or after it is shown.
namespace FirstPaintPages {
void Prepare(QWidget *window);
} // namespace FirstPaintPages
