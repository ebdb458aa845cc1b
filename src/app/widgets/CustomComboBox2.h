#pragma once

#include <QComboBox>

// The borderless combo box inside table cells (DMA and NVIC tables, RTOS object tables).
class CustomComboBox2 : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox2(QWidget *parent = nullptr);

    void setEnabled(bool enabled);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook(const char *border, const char *text, bool openWhite);
};
