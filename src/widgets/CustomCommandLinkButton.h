#pragma once

#include <QCommandLinkButton>

// Link button of the recent designs list: announces left and right presses on the press
// itself and never shows a pressed state.
class CustomCommandLinkButton : public QCommandLinkButton
{
    Q_OBJECT
public:
    explicit CustomCommandLinkButton(QWidget *parent = nullptr);

signals:
    void rightButtonClicked();
    void leftButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
