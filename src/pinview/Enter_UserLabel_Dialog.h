#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class DevicePinInfo;

class QHBoxLayout;
class QLabel;
class QLineEdit;

// The small frameless box in which the user types a pin's label. Every edit reaches the pin
// at once; an invalid character is refused with one message and taken away again. A keyword
// or a label another pin carries may still grow into a fine one: it waits, and is refused with
// a message when the user finishes on it.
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
    // Why a label giving a name reserved to the compiler (ReservedNameOfUserLabel) is refused.
    static QString ReservedLabelText(const QString &label, const QString &reserved);
    // Why the whole label cannot go to the pin: the rule text for a keyword or reserved
    // identifier, the pin of the model that carries it already; empty when it can.
    static QString LabelRefusal(const DevicePinInfo *model, const QString &pinName, const QString &label);
    // Asked for every label before it reaches the pin (LabelRefusal of the box's pin).
    void SetLabelCheck(const std::function<QString(const QString &)> &check) { m_check = check; }

    // Opens the box with the pin's signal caption and current label, at a screen position.
    void Open(const QString &caption, const QString &label, const QPoint &screenPos);
    bool IsShown() const { return m_shown; }
    QString Caption() const;
    QLineEdit *LabelEdit() const { return m_labelEdit; }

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
    QString Refusal(const QString &label) const;
    std::function<QString(const QString &)> m_check;
    QString m_openedLabel;     // the pin's label when the box opened
    bool m_refusing = false;   // the refusal's message box is open
};
