#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QWidget>

class DevicePinInfo;
class GPIOSettingWidget;
class StandInPage;

// The GPIO page: every configured pin with its GPIO settings.
class GPIO_Configuration : public QWidget
{
    Q_OBJECT
public:
    GPIO_Configuration(QString series, QString deviceName, IPListItem item, DevicePinInfo *pinModel,
                       XmlElementNode gpioDescription, QWidget *parent = nullptr);

    void SetPinList(QList<PinConfigRecord *> pins);
    void SetPeripheralGpioSettings(QList<GPIOSettingWidget *> settings);
    QList<GPIOSettingWidget *> PeripheralGpioSettings() const { return m_peripheralGpioSettings; }
    void RefreshTabs();
    void RefreshTable();
    void RetranslateUi();
    StandInPage *Panel() const { return m_panel; }
    void ResetConfig() {}

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void SendGPIOQuerySignals(QString pinName, QString signalName);
    void SendGPIOSignalsUserLabelChange(QString signalName, QString pinName, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString signalName);
    void SendGPIOSettingChangeSignals1(QString pinSignal);

public slots:
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);
    void ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag, QString sendIPName);

private:
    IPListItem m_item;
    DevicePinInfo *m_pinModel;
    QList<PinConfigRecord *> m_pins;
    QList<GPIOSettingWidget *> m_peripheralGpioSettings;
    StandInPage *m_panel;
};
