#include "CustomCommandLinkButton.h"

#include <QMouseEvent>

CustomCommandLinkButton::CustomCommandLinkButton(QWidget *parent)
    : QCommandLinkButton(parent)
{
}

void CustomCommandLinkButton::mousePressEvent(QMouseEvent *event)
{
    // The base press handling is left out on purpose: no pressed look, no clicked().
    if (event->button() == Qt::RightButton)
        emit rightButtonClicked();
    else if (event->button() == Qt::LeftButton)
        emit leftButtonClicked();
}
