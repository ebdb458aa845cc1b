#include "VN48PLLConfig.h"

#include "chipdb/ChipKind.h"
#include "pages/StandInPage.h"

#include <QVBoxLayout>
#include <QXmlStreamWriter>

VN48PLLConfig::VN48PLLConfig(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void VN48PLLConfig::SetMCU(int chipKind)
{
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
    m_kept.Clear();
    delete m_page;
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
    if (!writer || !m_page)
        return false;
    if (m_kept.IsEmpty()) {
        // The default settings: nothing of them differs from what a new design has.
        writer->writeEmptyElement(QStringLiteral("ClockConfiguration"));
        return true;
    }
    return m_kept.Save(writer);
}

void VN48PLLConfig::LoadClockConfig(QString designFilePath, QString)
{
    m_kept.Load(designFilePath, QStringLiteral("ClockConfiguration"));
    if (m_page)
        m_page->ShowKeptSettings(m_kept.Entries());
}

void VN48PLLConfig::ResetConfig()
{
    m_kept.Clear();
    if (m_page)
        m_page->ShowKeptSettings(m_kept.Entries());
}

DesignPageRecord VN48PLLConfig::PlainRecord() const
{
    DesignPageRecord record;
    record.kind = DesignPageKind::Clock;
    record.page.InstanceName = PageName();
    record.page.Enabled = m_page != nullptr;
    return record;
}

bool VN48PLLConfig::CheckClockConfig()
{
    if (m_chipKind < 4 || m_chipKind > 34 || !m_page)
        return false;
    return true;
}
