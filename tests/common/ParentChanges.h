#pragma once
// Notes every widget that is given another parent while it watches.

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

struct ParentChanges : QObject {
    ParentChanges() { qApp->installEventFilter(this); }
    ~ParentChanges() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange && watched->isWidgetType())
            moved << static_cast<QWidget *>(watched);
        return false;
    }
    QList<QPointer<QWidget>> moved;
};
