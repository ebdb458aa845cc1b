#pragma once
// What a clock page shows, widget by widget, as the clock tests compare it.
#include <QStringList>

class QWidget;
class VN48MCUPLL;
class VN48PLLConfig;

// Every named widget of the page (placed on its drawing first): its class, where it stands,
// its text, chosen item and items, checked, enabled and visible states, colours, style sheet
// and tool tip; then the drawing's item count.
QStringList ClockPageDump(VN48MCUPLL *page);
// The page's dump after the facade's tool bar: its texts and whether it shows.
QStringList ClockFacadeDump(VN48PLLConfig *facade);
// The focusable widgets the window shows, in Tab order, by class and object name.
QStringList VisibleTabOrder(QWidget *window);
