#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "design/DMAControllerInfo.h"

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
    // The NVIC tab of a peripheral page.
    NVIC_Settings(QString series, QString instanceName, QWidget *parent = nullptr);

    void SetInterruptList(QList<NvicInterruptInfo *> interrupts) { m_interrupts = interrupts; }
    void SetNVICRecordList(QList<NvicInterruptInfo *> interrupts) { m_interrupts = interrupts; }
    QList<NvicInterruptInfo *> NVICRecordList() const { return m_interrupts; }
    void SetDMAEntries(QList<DMAControllerInfo *> entries) { m_dmaEntries = entries; }
    QList<DMAControllerInfo *> DMAEntries() const { return m_dmaEntries; }
    QString InstanceName() const { return m_instanceName; }
    // A page's rows back to disabled with their default priorities; a page's own rows are not
    // told apart yet, so nothing of the shared records changes.
    void ResetToDefaults() { ++m_resetCount; }
    int ResetCount() const { return m_resetCount; }
    void Retranslate() {}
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
    QString m_series;
    QString m_instanceName;
    QList<NvicInterruptInfo *> m_interrupts;
    QList<DMAControllerInfo *> m_dmaEntries;
    int m_resetCount = 0;
    QStringList m_dmaChannelKeys;
    int m_refreshCount = 0;
    bool m_freeRtos = false;
    bool m_lwIp = false;
    QStringList m_configuredIPs;
    QString m_freeRtosPriority;
    StandInPage *m_panel = nullptr;
};
