#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DesignElementKeeper.h"

#include <QList>
#include <QWidget>

class NVIC_Settings;
class StandInPage;
class QXmlStreamWriter;

// The NVIC page: priority group and the interrupt table.
class NVIC_Configuration : public QWidget
{
    Q_OBJECT
public:
    NVIC_Configuration(QString series, QString deviceName, IPListItem item,
                       XmlElementNode nvicDescription, QWidget *parent = nullptr);

    void SetInterruptList(QList<NvicInterruptInfo *> interrupts);
    NVIC_Settings *GetNVICSettings() const { return m_settings; }
    void RetranslateUi();
    StandInPage *Panel() const { return m_panel; }
    void ResetConfig();
    // The page's element of the design file; this version keeps what it read and writes it back.
    bool SaveNVICConfig(QXmlStreamWriter *writer) { return m_kept.Save(writer); }
    void LoadNVICConfig(QString designFilePath);

    // FreeRTOS leaves one priority group selectable; -1 while every group is.
    void LockPriorityGroup(int index);
    void ReleasePriorityGroups() { m_lockedPriorityGroup = -1; }
    int LockedPriorityGroup() const { return m_lockedPriorityGroup; }

private:
    NVIC_Settings *m_settings;
    StandInPage *m_panel;
    IPListItem m_item;
    DesignElementKeeper m_kept;
    int m_lockedPriorityGroup = -1;
};
