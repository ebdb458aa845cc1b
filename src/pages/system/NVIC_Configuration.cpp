#include "NVIC_Configuration.h"

#include "NVIC_Settings.h"
#include "chipdb/ChipDatabaseReader.h"
#include "pages/StandInPage.h"

#include <QVBoxLayout>

NVIC_Configuration::NVIC_Configuration(QString, QString, IPListItem item, XmlElementNode nvicDescription,
                                       QWidget *parent)
    : QWidget(parent), m_item(item)
{
    m_priorityGroup = ChipDatabaseReader::ParseRefParameters(QStringLiteral("NVIC"), QStringLiteral("PriorityGroup"),
                                                             nvicDescription);
    m_priorityGroup.CurrentValue = m_priorityGroup.DefaultValue;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new StandInPage(this);
    m_settings = new NVIC_Settings(this);
    m_settings->hide();
    m_settings->ShowOn(m_panel);
    layout->addWidget(m_panel);
    RetranslateUi();
}

void NVIC_Configuration::SetInterruptList(QList<NvicInterruptInfo *> interrupts)
{
    m_settings->SetInterruptList(interrupts);
    m_settings->RefreshTable();
}

void NVIC_Configuration::RetranslateUi()
{
    m_panel->SetTitle(tr("NVIC Configuration"));
    m_panel->SetDescription(StandInPage::AboutOf(m_item));
    m_panel->SetNote(tr("The interrupts in use and their priorities; they cannot be changed in this version."));
    m_settings->RefreshTable();
}

void NVIC_Configuration::ResetConfig()
{
    m_kept.Clear();
    m_lockedPriorityGroup = -1;
}

void NVIC_Configuration::ResetPage()
{
    ResetConfig();
    m_settings->RefreshTable();
}

DesignPageRecord NVIC_Configuration::PlainRecord() const
{
    return PageRecordOf(DesignPageKind::Nvic, m_item, PageStatus(), {m_priorityGroup});
}

void NVIC_Configuration::ShowPage()
{
    show();
    m_settings->UpdateDMAInterrupts(ChannelKeysInUse(m_dmaControllers));
    m_settings->RefreshTable();
}

void NVIC_Configuration::LoadNVICConfig(QString designFilePath)
{
    m_kept.Load(designFilePath, QStringLiteral("NVIC"));
    m_settings->RefreshTable();
}

void NVIC_Configuration::LockPriorityGroup(int index)
{
    // The five groups of the Cortex-M priority grouping.
    if (index >= 0 && index < 5)
        m_lockedPriorityGroup = index;
}
