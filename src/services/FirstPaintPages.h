#pragma once

class QWidget;

// The pixels of a large window are written for the first time by its first paint, a page fault
// for each of their pages (a maximised window: about 1,200 of them). Before that paint, the
// window's backing store is given the size the paint would give it (a maximised window's: the
// screen's available area less its frame) and its pages are mapped in one call, at its first
// expose. A window with much of its own work between its show and its first expose (the design
// window's layout) has them mapped and touched once each on a helper thread meanwhile instead;
// the expose waits for that. (For a window exposed soon after its show, the start page, the
// helper only added its own start: measured slower.)
// Call once for a top-level window, before or after it is shown.
namespace FirstPaintPages {
enum class When { AtExpose, WhileShowing };
void Prepare(QWidget *window, When when = When::AtExpose);
} // namespace FirstPaintPages
