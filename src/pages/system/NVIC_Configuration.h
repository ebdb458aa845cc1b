#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QWidget>

class NVIC_Settings;
class StandInPage;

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
    void ResetConfig() {}

private:
    NVIC_Settings *m_settings;
    StandInPage *m_panel;
    IPListItem m_item;
};
