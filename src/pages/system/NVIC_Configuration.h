#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "chipdb/XmlElementNode.h"
#include "design/DMAControllerInfo.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class CustomComboBox1;
class NVIC_Settings;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QXmlStreamWriter;

// The NVIC page: the priority group with the priority ranges it allows, a show filter, and the
// table of every interrupt of the chip. It keeps the element "NVIC" of the design file; the
// priority group goes to the generators through the page's plain record.
class NVIC_Configuration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    NVIC_Configuration(QString series, QString deviceName, IPListItem item, XmlElementNode nvicDescription,
                       QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_preferredSize; }

    void SetNVICInterruptList(QList<NvicInterruptInfo *> records);
    // The controllers whose requests in use make their channel interrupts available.
    void SetDMAControllerList(QList<DMAControllerInfo *> controllers) { m_dmaControllers = controllers; }
    NVIC_Settings *GetNVICSettings() const { return m_table; }
    // Builds the interrupt table while the page is hidden, the page styled first as its first
    // showing styles it, so that the showing only shows it. Nothing once the page is shown or (at
    // once) its table is there. In steps: the table, then rowsPerStep rows of it at each call;
    // true while rows wait.
    bool BuildWhileHidden(int rowsPerStep = -1);

    bool SaveNVICConfig(QXmlStreamWriter *writer);
    bool LoadNVICConfig(QString filePath);
    void ResetConfig();
    // FreeRTOS leaves only the choice `index` selectable; Unlock makes every choice selectable.
    void LockPriorityGroup(int index);
    void UnlockPriorityGroup();
    void RetranslateUi();
    // The priority group with the chosen value as its current value.
    RefParameter GetPriorityGroup() const { return m_priorityGroup; }

    // --- widgets, for the window's views and the tests ---
    CustomComboBox1 *PriorityGroupComboBox() const { return m_groupCombo; }
    CustomComboBox1 *ShowComboBox() const { return m_showCombo; }
    QLabel *PriorityGroupLabel() const { return m_groupLabel; }
    RefParameter PreemptionRange() const { return m_preemption; }
    RefParameter SubRange() const { return m_sub; }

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

private slots:
    void NVICPriorityGroup_ComboBox_IndexChanged(int index);
    void NVICShowType_ComboBox_IndexChanged(int index);

private:
    void BuildFrame();
    void BuildConfigurationPane();
    bool LoadPriorityGroup();
    // The first variant of the range whose condition names an active semaphore.
    bool LoadPriorityRange(const QString &name, RefParameter *range) const;
    void DropGroupSemaphores();
    void ApplyRanges();
    void TranslateShowItems();
    QString HeaderText() const;

    QSize m_preferredSize;
    QString m_series;
    QString m_deviceName;
    IPListItem m_item;
    XmlElementNode m_description;
    QLabel *m_header = nullptr;
    QLabel *m_groupLabel = nullptr;
    QLabel *m_showLabel = nullptr;
    QSplitter *m_splitter = nullptr;
    CustomComboBox1 *m_groupCombo = nullptr;
    CustomComboBox1 *m_showCombo = nullptr;
    QPushButton *m_configButton = nullptr;
    QWidget *m_configBody = nullptr;
    QGridLayout *m_configGrid = nullptr;
    NVIC_Settings *m_table = nullptr;
    QList<NvicInterruptInfo *> m_records;
    RefParameter m_priorityGroup;
    RefParameter m_preemption;
    RefParameter m_sub;
    QStringList m_activeSemaphores;
    QList<DMAControllerInfo *> m_dmaControllers;
};
