#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/ChipDbTypes.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

class DevicePinInfo;
class GPIOSettingWidget;
class StandInPage;
class QTableWidgetItem;
class QXmlStreamWriter;

// The GPIO page: every configured pin with its GPIO settings.
class GPIO_Configuration : public QWidget, public DesignPage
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
    void ResetConfig();

    // The element "GPIO": the user labels of the assigned pins from the pin model, and the show
    // type and pin parameters that an opened design file held, kept as they were.
    bool SaveGPIOConfig(QXmlStreamWriter *writer);
    // Restores the kept settings and sends the labels of the file to the pin view; a label that
    // is no C identifier is dropped, as it would become one in the generated code.
    void LoadGPIOConfig(QString designFilePath);

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Gpio; }
    QString PageName() const override { return m_item.InstanceName; }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfig(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveGPIOConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadGPIOConfig(designFilePath); }
    IPSTATUS PageStatus() const override { return IP_CONFIGURED; }
    DesignPageRecord PlainRecord() const override { return PageRecordOf(DesignPageKind::Gpio, m_item, PageStatus()); }
    void ShowPage() override
    {
        show();
        RefreshTabs();
    }
    void HidePage() override { hide(); }

signals:
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool UpdateClockConfigFlag);
    void SendGPIOQuerySignals(QString pinName, QString signalName);
    void SendGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString signalName);
    void SendGPIOSettingChangeSignals1(QString pinSignal);

public slots:
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);
    void ReciveAllConfigedSignals(DevicePinInfo *pinModel, bool updateControlFlag, QString sendIPName);

private slots:
    // A label typed in the table's label column: kept to its valid beginning and sent to the
    // pin view, which writes it into the pin model.
    void LabelCellEdited(QTableWidgetItem *item);

private:
    IPListItem m_item;
    DevicePinInfo *m_pinModel;
    QList<PinConfigRecord *> m_pins;
    QList<GPIOSettingWidget *> m_peripheralGpioSettings;
    StandInPage *m_panel;
    QString m_showType;   // as read; empty for "Show All"
    // Changed parameters (name, value) of a pin, by pin name, as read.
    QMap<QString, QList<QPair<QString, QString>>> m_keptParameters;
    // The signal those parameters belong to, by pin name: they follow it to another pin.
    QMap<QString, QString> m_keptSignals;
    void FollowMovedSignals();
};
