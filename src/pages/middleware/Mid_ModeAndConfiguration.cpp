#include "Mid_ModeAndConfiguration.h"

#include "pages/StandInPage.h"

#include <QVBoxLayout>

Mid_ModeAndConfiguration::Mid_ModeAndConfiguration(QString, QString, IPListItem item, XmlElementNode,
                                                   QWidget *parent)
    : QWidget(parent), m_item(item)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    layout->addWidget(m_panel);
    RetranslateUi();
}

void Mid_ModeAndConfiguration::RetranslateUi()
{
    m_panel->SetTitle(m_item.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The modes and parameters of this middleware cannot be set in this version."));
}
