#include "Enter_UserLabel_Dialog.h"

#include "design/DevicePinInfo.h"
#include "services/MessageService.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace {
const int MaximumLabelLength = 16;
}

Enter_UserLabel_Dialog::Enter_UserLabel_Dialog(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/image/VarnexIcon.ico")));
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

    connect(m_labelEdit, &QLineEdit::textEdited, this, &Enter_UserLabel_Dialog::UserLabel_LineEdit_textEdit);
    connect(m_labelEdit, &QLineEdit::editingFinished, this,
            &Enter_UserLabel_Dialog::Value_LineEdit_editingFinished);
    Retranslate();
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

void Enter_UserLabel_Dialog::Retranslate()
{
    setWindowTitle(tr("Enter Label"));
}

QString Enter_UserLabel_Dialog::Caption() const
{
    return m_captionLabel->text();
}

void Enter_UserLabel_Dialog::Open(const QString &caption, const QString &label, const QPoint &screenPos)
{
    m_captionLabel->setText(caption);
    m_labelEdit->setText(label);
    showNormal();
    move(screenPos);
    m_shown = true;
    activateWindow();
}

void Enter_UserLabel_Dialog::UserLabel_LineEdit_textEdit(QString editText)
{
    const QString text = DevicePinInfo::ValidLabelPrefix(editText);
    if (text != editText) {
        MessageService::instance().error(nullptr, LabelRuleText());
        m_labelEdit->setText(text);
    }
    emit UserLabelEditFinished(text);
}

void Enter_UserLabel_Dialog::Value_LineEdit_editingFinished()
{
    const QString text = m_labelEdit->text();
    if (!DevicePinInfo::IsValidLabel(text))
        return;
    m_shown = false;
    close();
}
