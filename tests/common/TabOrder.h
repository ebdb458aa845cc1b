#pragma once

#include <QList>

class QWidget;

// The widgets of window that take focus (any policy but NoFocus), in Tab order from the window.
QList<QWidget *> TabOrder(QWidget *window);
