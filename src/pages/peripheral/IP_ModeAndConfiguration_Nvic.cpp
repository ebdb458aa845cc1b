#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "pages/system/NVIC_Settings.h"

// The tab lists the rows whose owners the page's state makes active: its own name, the DMA
// channels of its requests in use, its EXINT lines in interrupt mode.
void IP_ModeAndConfiguration::RefreshNVICInterrupts()
{
    if (!m_nvicSettings)
        return;
    using PeripheralFamilyTables::NvicKind;
    switch (PeripheralFamilyTables::NvicKindOf(m_series, m_item.InstanceName, m_item.Name)) {
    case NvicKind::None:
        return;
    case NvicKind::DmaLinked:
        if (m_configured)
            m_nvicSettings->UpdatePWCInterrupts(GetInstanceDMAChannels(), GetUsedDMAChannels());
        break;
    case NvicKind::Exint:
        if (m_configured)
            m_nvicSettings->UpdateEXINTInterrupts(GetInterruptEventGroups());
        break;
    case NvicKind::Crm:
        m_nvicSettings->UpdateCRMInterrupts(true);
        return;
    case NvicKind::OwnRows:
        if (m_configured)
            m_nvicSettings->InitInterruptNames();
        break;
    case NvicKind::Pwc:
        if (m_configured && CheckBoxChecked(1)) {
            m_nvicSettings->InitInterruptNames();
            m_nvicSettings->UpdateCRMInterrupts(true);
        } else {
            m_nvicSettings->UpdateCRMInterrupts(false);
        }
        return;
    }
    m_nvicSettings->UpdateCRMInterrupts(m_configured);
}

void IP_ModeAndConfiguration::UpdateDMACondition(bool refreshNVIC)
{
    RefreshNVICInterrupts();
    if (refreshNVIC)
        emit SendRefreshNVIC(m_item.InstanceName);
}
