#include "NVIC_Settings.h"

#include "pages/StandInPage.h"

NVIC_Settings::NVIC_Settings(QWidget *parent) : QWidget(parent) {}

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
