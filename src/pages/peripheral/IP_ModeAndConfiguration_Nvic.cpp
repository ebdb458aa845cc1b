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
    if (m_nvicKind < 0)
        m_nvicKind = static_cast<int>(PeripheralFamilyTables::NvicKindOf(m_series, m_item.InstanceName, m_item.Name));
    switch (static_cast<NvicKind>(m_nvicKind)) {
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

// The NVIC rows follow the page's kind, as after a mode change: a literal channel update here
// would hide the CRM table of an unused page and show PWC's rows without its first box.
void IP_ModeAndConfiguration::UpdateDMACondition(bool refreshNVIC)
{
    if (m_item.InstanceName == QLatin1String("EXINT"))
        return;
    RefreshNVICInterrupts();
    if (refreshNVIC && m_nvicSettings && m_configured)
        emit SendRefreshNVIC(m_item.InstanceName);
    ApplyDMARequestSemaphore();
}

// Parameters that only make sense with a certain DMA request in use test a semaphore that the
// page grants while it is. Withdrawn before granted so that repeated runs hold one grant.
void IP_ModeAndConfiguration::ApplyDMARequestSemaphore()
{
    const PeripheralFamilyTables::DMARequestSemaphore rule =
        PeripheralFamilyTables::DMARequestSemaphoreOf(m_series, m_item.InstanceName);
    if (rule.request.isEmpty() || !m_paramPanel)
        return;
    bool inUse = false;
    for (const DMAControllerInfo *entry : qAsConst(m_dmaEntries)) {
        if (!entry || (!rule.controller.isEmpty() && entry->name != rule.controller))
            continue;
        for (const DMARequest *request : entry->requests)
            inUse = inUse || (request && request->Name == rule.request && request->state == DMARequest::InUse);
    }
    m_paramPanel->CancelSemaphore(rule.semaphore);
    if (inUse)
        m_paramPanel->EnableSemaphore(rule.semaphore);
    m_paramPanel->RefreshParams(true);
}
