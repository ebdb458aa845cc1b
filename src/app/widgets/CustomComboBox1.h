#pragma once

#include <QComboBox>

class CustomListView;

// The bordered combo box of the clock pages, system pages, project settings and the device
// chooser: ignores the wheel and announces a left press with clicked().
class CustomComboBox1 : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox1(QWidget *parent = nullptr);

    // Hides QWidget::setEnabled so that the look follows the state.
    void setEnabled(bool enabled);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook(const char *border, const char *text, bool grayArrow);

    CustomListView *m_listView;
};
