#include "NVIC_Settings.h"

#include "pages/StandInPage.h"

NVIC_Settings::NVIC_Settings(QWidget *parent) : QWidget(parent) {}

NVIC_Settings::NVIC_Settings(QString series, QString instanceName, QWidget *parent)
    : QWidget(parent), m_series(series), m_instanceName(instanceName)
{
}

void NVIC_Settings::RefreshTable()
{
    ++m_refreshCount;
    if (!m_panel)
        return;
    QList<QStringList> rows;
    for (const NvicInterruptInfo *info : qAsConst(m_interrupts)) {
        if (!info->available)
            continue;
        rows.append({info->displayDescription, info->irqName, info->enabled ? tr("Yes") : tr("No"),
                     QString::number(info->preemptionPriority), QString::number(info->subPriority)});
    }
    m_panel->SetTable({tr("Interrupt"), tr("IRQ"), tr("Enabled"), tr("Preemption Priority"), tr("Sub Priority")},
                      rows);
}

void NVIC_Settings::ApplySemaphores(QStringList semaphores, bool valid)
{
    for (NvicInterruptInfo *row : qAsConst(m_interrupts)) {
        bool named = false;
        for (const QString &condition : qAsConst(row->owners))
            named = named || semaphores.contains(condition);
        if (!named)
            continue;
        bool configured = false;
        for (const QString &condition : qAsConst(row->owners))
            configured = configured || m_configuredIPs.contains(condition);
        row->available = valid || configured;
    }
}

void NVIC_Settings::SetFreeRTOSMode(bool on)
{
    m_freeRtos = on;
    RefreshTable();
}

void NVIC_Settings::SetLwIPMode(bool on)
{
    m_lwIp = on;
    RefreshTable();
}

void NVIC_Settings::SetIPStatus(QString ipName, IPSTATUS status)
{
    if (status == IP_CONFIGURED || status == IPSTATUS(6)) {
        if (!m_configuredIPs.contains(ipName))
            m_configuredIPs.append(ipName);
    } else {
        m_configuredIPs.removeAll(ipName);
    }
}

void NVIC_Settings::SetFreeRTOSInterruptPriority(QString priority)
{
    m_freeRtosPriority = priority;
    RefreshTable();
}
