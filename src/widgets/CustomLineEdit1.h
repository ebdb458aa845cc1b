#pragma once

#include <QLineEdit>

// Borderless text field (search boxes, find fields) with the program's edit menu.
class CustomLineEdit1 : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit1(QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
