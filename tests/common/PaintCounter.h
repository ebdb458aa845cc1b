#pragma once
// Counts the paint events a widget gets while it watches: whether a change reached the screen.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

struct PaintCounter : QObject {
    explicit PaintCounter(QWidget *watched) : widget(watched) { widget->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (widget)
            widget->removeEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    QPointer<QWidget> widget;
    int count = 0;
};
