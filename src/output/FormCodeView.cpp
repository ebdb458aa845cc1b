#include "FormCodeView.h"

#include <QLabel>
#include <QVBoxLayout>

FormCodeView::FormCodeView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
    RetranslateUi();
}

void FormCodeView::RetranslateUi()
{
    m_title->setText(tr("Code View"));
}
