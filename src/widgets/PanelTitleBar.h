#pragma once

class QLabel;
class QWidget;

// The title bar of a panel (tree, pages, code view): white text on the current-view colour,
// rounded top corners, 25 pixels high.
QLabel *NewPanelTitleBar(QWidget *parent);
