#pragma once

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

private:
    QList<NvicInterruptInfo *> m_interrupts;
    QStringList m_dmaChannelKeys;
    int m_refreshCount = 0;
    StandInPage *m_panel = nullptr;
};
