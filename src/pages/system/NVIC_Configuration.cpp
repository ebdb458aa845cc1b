#include "NVIC_Configuration.h"

#include "NVIC_Settings.h"

#include <QLabel>
#include <QVBoxLayout>

NVIC_Configuration::NVIC_Configuration(QString, QString, IPListItem, XmlElementNode, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_settings = new NVIC_Settings(this);
    layout->addWidget(m_title);
    layout->addWidget(m_settings, 1);
    RetranslateUi();
}

void NVIC_Configuration::SetInterruptList(QList<NvicInterruptInfo *> interrupts)
{
    m_settings->SetInterruptList(interrupts);
    m_settings->RefreshTable();
}

void NVIC_Configuration::RetranslateUi()
{
    m_title->setText(tr("NVIC Configuration"));
}
