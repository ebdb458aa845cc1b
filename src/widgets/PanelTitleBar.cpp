/*
 * Makes a centred label of fixed height with its own font and style sheet; its text is left to the
 * caller.
 */
#include "PanelTitleBar.h"

#include <QLabel>

QLabel *NewPanelTitleBar(QWidget *parent)
{
    auto *title = new QLabel(parent);
    QFont font("Arial", 11);
    font.setWeight(60);
    title->setFont(font);
    title->setStyleSheet("background-color: rgb(35, 184, 198); color: white;border-top-left-radius:5px; "
                         "border-top-right-radius:5px;");
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(25);
    return title;
}
