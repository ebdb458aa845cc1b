#pragma once

#include <QTextBrowser>

// Read-only description pane with a copy menu; its owner gives it its look.
class CustomQTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CustomQTextBrowser(QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
