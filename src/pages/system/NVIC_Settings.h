#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class StandInPage;

// The interrupt table of the NVIC page.
class NVIC_Settings : public QWidget
{
    Q_OBJECT
public:
    explicit NVIC_Settings(QWidget *parent = nullptr);

    void SetInterruptList(QList<NvicInterruptInfo *> interrupts) { m_interrupts = interrupts; }
    void UpdateDMAInterrupts(QStringList channelKeys) { m_dmaChannelKeys = channelKeys; }
    QStringList DMAChannelKeys() const { return m_dmaChannelKeys; }
    // The table is shown on the page's panel.
    void ShowOn(StandInPage *panel) { m_panel = panel; }
    void RefreshTable();
    int RefreshCount() const { return m_refreshCount; }

    // Rows conditioned on a granted semaphore become available; a withdrawn one makes them
    // unavailable unless a condition names a configured peripheral.
    void ApplySemaphores(QStringList semaphores, bool valid);
    void SetFreeRTOSMode(bool on);
    void SetLwIPMode(bool on);
    // Status 2 or 6 lists the peripheral as configured; any other status drops it.
    void SetIPStatus(QString ipName, IPSTATUS status);
    void SetFreeRTOSInterruptPriority(QString priority);
    bool FreeRTOSMode() const { return m_freeRtos; }
    bool LwIPMode() const { return m_lwIp; }
    QStringList ConfiguredIPs() const { return m_configuredIPs; }
    QString FreeRTOSInterruptPriority() const { return m_freeRtosPriority; }

private:
    QList<NvicInterruptInfo *> m_interrupts;
    QStringList m_dmaChannelKeys;
    int m_refreshCount = 0;
    bool m_freeRtos = false;
    bool m_lwIp = false;
    QStringList m_configuredIPs;
    QString m_freeRtosPriority;
    StandInPage *m_panel = nullptr;
};
