#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;

// The small frameless box in which the user types a pin's label. Every edit reaches the pin
// at once; an invalid character is refused with one message and taken away again.
class Enter_UserLabel_Dialog : public QWidget
{
    Q_OBJECT
public:
    explicit Enter_UserLabel_Dialog(QWidget *parent = nullptr);
    ~Enter_UserLabel_Dialog() override;

    // A label that is not empty and follows the pin model's label rule.
    static bool IsValidLabel(const QString &label);
    // What the user is told when a label breaks the rule.
    static QString LabelRuleText();

    // Opens the box with the pin's signal caption and current label, at a screen position.
    void Open(const QString &caption, const QString &label, const QPoint &screenPos);
    bool IsShown() const { return m_shown; }
    QString Caption() const;
    QLineEdit *LabelEdit() const { return m_labelEdit; }
    void Retranslate();

signals:
    void UserLabelEditFinished(QString userLabel);

public slots:
    void Value_LineEdit_editingFinished();
    void UserLabel_LineEdit_textEdit(QString editText);

private:
    QHBoxLayout *m_labelLayout;
    QLabel *m_captionLabel;
    QLineEdit *m_labelEdit;
    bool m_shown = false;
};
