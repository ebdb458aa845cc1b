#include "Mid_ModeAndConfiguration.h"

#include <QLabel>
#include <QVBoxLayout>

Mid_ModeAndConfiguration::Mid_ModeAndConfiguration(QString, QString, IPListItem item, XmlElementNode,
                                                   QWidget *parent)
    : QWidget(parent), m_item(item)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    layout->addWidget(m_title);
    layout->addStretch(1);
    RetranslateUi();
}

void Mid_ModeAndConfiguration::RetranslateUi()
{
    m_title->setText(m_item.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"));
}
