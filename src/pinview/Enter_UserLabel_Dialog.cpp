/*
 * Strips each typed edit to valid characters, checks it and sends a label that passes out at once
 * through UserLabelEditFinished; one that fails is held back without a message. Finishing the edit
 * checks the text again: a refused label brings a message and puts the label given to Open back,
 * an accepted one closes the box. Both paths go through Refusal, which uses the check set with
 * SetLabelCheck or else LabelRefusal without a model.
 */
#include "Enter_UserLabel_Dialog.h"

#include "chipdb/TextRules.h"
#include "design/DevicePinInfo.h"
#include "services/MessageService.h"
#include "services/ForgeResources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace {
const int MaximumLabelLength = 16;
}

Enter_UserLabel_Dialog::Enter_UserLabel_Dialog(QWidget *parent) : QWidget(parent)
{
    // Qt::Tool makes the box a window of its own even with a parent, so the move in Open takes
    // screen coordinates.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowIcon(ForgeResources::AppIcon());
    setContentsMargins(0, 0, 0, 0);

    m_labelLayout = new QHBoxLayout(this);
    m_labelLayout->setContentsMargins(3, 3, 3, 3);
    m_captionLabel = new QLabel(this);
    m_captionLabel->setFont(QFont(QStringLiteral("Arial"), 9));
    m_labelEdit = new QLineEdit(this);
    m_labelEdit->setFont(QFont(QStringLiteral("Arial"), 10));
    m_labelEdit->setMaximumWidth(100);
    m_labelEdit->setMaxLength(MaximumLabelLength);
    m_labelEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255)"));
    m_labelLayout->addWidget(m_captionLabel);
    m_labelLayout->addWidget(m_labelEdit);

    // textEdited fires for the user's typing but not for setText, so filling the box in Open or
    // correcting the text in a slot does not run the edit slot again.
    connect(m_labelEdit, &QLineEdit::textEdited, this, &Enter_UserLabel_Dialog::UserLabel_LineEdit_textEdit);
    connect(m_labelEdit, &QLineEdit::editingFinished, this,
            &Enter_UserLabel_Dialog::Value_LineEdit_editingFinished);
    setWindowTitle(tr("Enter Label"));
}

Enter_UserLabel_Dialog::~Enter_UserLabel_Dialog() = default;

bool Enter_UserLabel_Dialog::IsValidLabel(const QString &label)
{
    return !label.isEmpty() && DevicePinInfo::IsValidLabel(label);
}

QString Enter_UserLabel_Dialog::LabelRuleText()
{
    return tr("Label must be letters/numbers/underscores, and start with a letter or an underscore.");
}

QString Enter_UserLabel_Dialog::ReservedLabelText(const QString &label, const QString &reserved)
{
    return tr("\"%1\" cannot be a label: it gives the name %2, and names beginning with two underscores or with "
              "an underscore and a capital letter are reserved to the compiler.")
        .arg(label, reserved);
}

QString Enter_UserLabel_Dialog::LabelRefusal(const DevicePinInfo *model, const QString &pinName, const QString &label)
{
    // The first test that fails decides which message the user reads, so the specific reasons come
    // before the general rule text.
    if (DevicePinInfo::IsCKeyword(label))
        return tr("\"%1\" is a keyword of C and cannot be a label.").arg(label);
    const QString reserved = ReservedNameOfUserLabel(label);
    if (!reserved.isEmpty())
        return ReservedLabelText(label, reserved);
    if (!DevicePinInfo::IsValidLabel(label))
        return LabelRuleText();
    // Without a model the search for another pin with this label is skipped.
    const QString owner = model ? model->PinWithLabel(label, pinName) : QString();
    if (!owner.isEmpty())
        return tr("The label %1 is already used on pin %2.").arg(label, owner);
    return QString();
}

QString Enter_UserLabel_Dialog::Refusal(const QString &label) const
{
    // An empty label is never refused here, although IsValidLabel rejects it; this lets the user
    // clear a pin's label.
    if (label.isEmpty())
        return QString();
    return m_check ? m_check(label) : LabelRefusal(nullptr, QString(), label);
}

QString Enter_UserLabel_Dialog::Caption() const
{
    return m_captionLabel->text();
}

void Enter_UserLabel_Dialog::Open(const QString &caption, const QString &label, const QPoint &screenPos)
{
    m_captionLabel->setText(caption);
    m_labelEdit->setText(label);
    m_openedLabel = label;
    showNormal();
    move(screenPos);
    m_shown = true;
    activateWindow();
}

void Enter_UserLabel_Dialog::UserLabel_LineEdit_textEdit(QString editText)
{
    const QString text = DevicePinInfo::ValidLabelText(editText);
    if (text != editText) {
        MessageService::instance().error(nullptr, LabelRuleText());
        m_labelEdit->setText(text);
    }
    // The pin keeps the last label that passed: if "i" and "in" went out, "int" is a keyword and
    // waits here for more letters or the end of the edit.
    if (!Refusal(text).isEmpty())
        return;
    emit UserLabelEditFinished(text);
}

void Enter_UserLabel_Dialog::Value_LineEdit_editingFinished()
{
    // The message box takes the focus, which finishes the edit once more.
    if (m_refusing)
        return;
    const QString text = m_labelEdit->text();
    // Text the edits never let through (set from outside) keeps the box open, as before.
    if (DevicePinInfo::ValidLabelText(text) != text)
        return;
    const QString refusal = Refusal(text);
    if (!refusal.isEmpty()) {
        m_refusing = true;
        MessageService::instance().error(nullptr, refusal);
        m_refusing = false;
        // The pin keeps the label it had when the box opened; the box stays open to mend it.
        m_labelEdit->setText(m_openedLabel);
        // Shorter forms of the refused text may already have reached the pin, so restoring the box
        // alone is not enough; the opening label must be sent again.
        emit UserLabelEditFinished(m_openedLabel);
        return;
    }
    m_shown = false;
    close();
}
