#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DMAControllerInfo.h"
#include "design/DesignElementKeeper.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QWidget>

class NVIC_Settings;
class StandInPage;
class QXmlStreamWriter;

// The NVIC page: priority group and the interrupt table.
class NVIC_Configuration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    NVIC_Configuration(QString series, QString deviceName, IPListItem item,
                       XmlElementNode nvicDescription, QWidget *parent = nullptr);

    void SetInterruptList(QList<NvicInterruptInfo *> interrupts);
    // The controllers whose requests in use show their channel interrupts.
    void SetDMAControllerList(QList<DMAControllerInfo *> controllers) { m_dmaControllers = controllers; }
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
    // The description's priority group; this version keeps its default.
    RefParameter PriorityGroup() const { return m_priorityGroup; }

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Nvic; }
    QString PageName() const override { return m_item.InstanceName; }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override;
    bool SavePage(QXmlStreamWriter *writer) override { return SaveNVICConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadNVICConfig(designFilePath); }
    // The interrupts are always set up: the tree shows the page configured.
    IPSTATUS PageStatus() const override { return IP_CONFIGURED; }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override;
    void HidePage() override { hide(); }

private:
    NVIC_Settings *m_settings;
    StandInPage *m_panel;
    IPListItem m_item;
    DesignElementKeeper m_kept;
    int m_lockedPriorityGroup = -1;
    RefParameter m_priorityGroup;
    QList<DMAControllerInfo *> m_dmaControllers;
};
