#pragma once

#include <QLineEdit>

// The bordered line edit of parameter rows and settings; shows an invalid value in red.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget *parent = nullptr);

    void setEnabled(bool enabled);
    void SetValidState(bool valid);
    bool ValidState() const { return m_valid; }

    // The program's edit menu for any line edit, shown at the event's position, its texts
    // translated in the given context (the class name of the line edit).
    static void RunEditMenu(QLineEdit *edit, QContextMenuEvent *event, const char *context);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyLook(const char *width, const char *border, const char *text);

    bool m_valid = true;
};
