#pragma once

#include "chipdb/DesignRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// The interrupt table of the NVIC page.
class NVIC_Settings : public QWidget
{
    Q_OBJECT
public:
    explicit NVIC_Settings(QWidget *parent = nullptr);

    void SetInterruptList(QList<NvicInterruptInfo *> interrupts) { m_interrupts = interrupts; }
    void UpdateDMAInterrupts(QStringList channelKeys) { m_dmaChannelKeys = channelKeys; }
    QStringList DMAChannelKeys() const { return m_dmaChannelKeys; }
    void RefreshTable() { ++m_refreshCount; }
    int RefreshCount() const { return m_refreshCount; }

private:
    QList<NvicInterruptInfo *> m_interrupts;
    QStringList m_dmaChannelKeys;
    int m_refreshCount = 0;
};
