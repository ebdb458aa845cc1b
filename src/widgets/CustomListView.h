#pragma once

#include <QListView>

// Pop-up list of CustomComboBox1; tells its owner when it gains or loses the focus.
class CustomListView : public QListView
{
    Q_OBJECT
public:
    explicit CustomListView(QWidget *parent = nullptr);

signals:
    void focusInThis(bool flag);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
