/*
 * Hosts the clock page of the selected chip kind; SetMCU replaces it, and whether a page exists
 * then decides what saving and checking return.
 */
#include "VN48PLLConfig.h"

#include "chipdb/ChipKind.h"
#include "pages/StandInPage.h"

#include <QVBoxLayout>

VN48PLLConfig::VN48PLLConfig(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void VN48PLLConfig::SetMCU(int chipKind)
{
    // Runs before the early return, so a kind without a page leaves m_page null.
    DeletePage();
    m_chipKind = chipKind;
    // The C536 series has no clock page.
    if (chipKind == CHIP_UNKNOWN || chipKind == CHIP_C536)
        return;
    m_page = new StandInPage(this);
    layout()->addWidget(m_page);
    RetranslateUi();
}

void VN48PLLConfig::DeletePage()
{
    delete m_page;
    // Keeps a repeated call harmless, since deleting null does nothing.
    m_page = nullptr;
}

void VN48PLLConfig::RetranslateUi()
{
    if (!m_page)
        return;
    m_page->SetTitle(tr("Clock Configuration"));
    m_page->SetNote(tr("The clock tree keeps its default settings; it cannot be edited in this version."));
}

bool VN48PLLConfig::SaveClockConfig(QXmlStreamWriter *writer)
{
    return writer && m_page;
}

void VN48PLLConfig::LoadClockConfig(QString, QString) {}
void VN48PLLConfig::ResetConfig() {}

bool VN48PLLConfig::CheckClockConfig()
{
    // Both ends pass: 4 and 34 are accepted with a page, 35 is not.
    if (m_chipKind < 4 || m_chipKind > 34 || !m_page)
        return false;
    return true;
}
