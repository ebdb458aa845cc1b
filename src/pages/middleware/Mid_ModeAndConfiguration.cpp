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

void Mid_ModeAndConfiguration::ShowPage()
{
    show();
    UpdatePanelVisibility();
    RebuildParamTabs();
    UpdateTabVisibility();
    RefreshParamTabParams();
}

void Mid_ModeAndConfiguration::ResetConfig()
{
    m_kept.Clear();
    m_panel->ShowKeptSettings(m_kept.Entries());
}

bool Mid_ModeAndConfiguration::SaveMidConfig(QXmlStreamWriter *writer)
{
    return m_kept.Save(writer);
}

bool Mid_ModeAndConfiguration::LoadMidConfig(QString designFilePath)
{
    m_kept.Load(designFilePath, m_item.InstanceName);
    m_panel->ShowKeptSettings(m_kept.Entries());
    return true;
}

void Mid_ModeAndConfiguration::TakeIPParamList(QList<RefParameter> params, QString)
{
    if (m_item.InstanceName != QLatin1String("LWIP"))
        return;
    m_ipParams = params;
    for (const RefParameter &param : qAsConst(params)) {
        if (param.Name != QLatin1String("Hardware_Checksum"))
            continue;
        const QStringList checksum{QStringLiteral("EMAC_Hardware_Checksum_Enable")};
        if (param.CurrentValue == QLatin1String("TRUE"))
            m_semaphores.Grant(checksum);
        else
            m_semaphores.Withdraw(checksum);
        break;
    }
}

void Mid_ModeAndConfiguration::TakeMidParamList(QList<RefParameter> params, QString)
{
    if (m_item.InstanceName == QLatin1String("LWIP"))
        m_midParams = params;
}
