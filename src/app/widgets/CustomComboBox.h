#pragma once

#include <QComboBox>

// The combo box of parameter rows and table delegate editors; shows a value in error in red.
class CustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);

    void setEnabled(bool enabled);
    void SetErrorState(bool error);
    bool ErrorState() const { return m_error; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook(const char *width, const char *border, const char *text, bool grayArrow);

    bool m_error = false;
};
