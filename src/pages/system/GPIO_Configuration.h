#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"
#include "pages/DesignPage.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QWidget>

class CustomComboBox1;
class DevicePinInfo;
class GPIOSettingWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QXmlStreamWriter;

// The GPIO page: the design's configured pins with their GPIO settings and labels, all in one
// table or grouped by peripheral (the peripheral pages' own tables, borrowed into its tabs). The
// settings live in the design's pin records; the page writes and reads them in the "GPIO"
// element of the design file.
class GPIO_Configuration : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    GPIO_Configuration(QString chipSeries, QString deviceName, IPListItem ipInfo, DevicePinInfo *devicePinInfo,
                       XmlElementNode gpioDescription, QWidget *parent = nullptr);
    ~GPIO_Configuration() override;

    QSize sizeHint() const override { return m_sizeHint; }

    void SetDesignPins(QList<PinConfigRecord *> pins);
    void SetPeripheralGpioSettings(QList<GPIOSettingWidget *> tables);
    QList<GPIOSettingWidget *> PeripheralGpioSettings() const { return m_peripheralTables; }
    void RebuildTabs();
    void RefreshGPIOTable();
    void RetranslateUi();
    bool SaveDesign(QXmlStreamWriter *writer);
    bool LoadDesign(QString designFilePath);

    GPIOSettingWidget *GpioTable() const { return m_gpioTable; }
    QTabWidget *TabWidget() const { return m_tabWidget; }
    CustomComboBox1 *ShowTypeBox() const { return m_showTypeComboBox; }
    QPushButton *ResetButton() const { return m_resetButton; }

    bool HasConfiguredPin(DevicePinInfo *devicePinInfo) const;
    bool IsPinConfigModified(const PinConfigRecord *record) const;
    bool HasSettingsToSave() const;
    bool ReadSignalParameters(QString designFilePath, QString signalName, QString pinName,
                              QList<QPair<QString, QString>> *pairs) const;

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Gpio; }
    QString PageName() const override { return m_ipInfo.InstanceName; }
    void RetranslatePage() override { RetranslateUi(); }
    // Back to a new design: "Show All", every pin record without settings.
    void ResetPage() override;
    bool SavePage(QXmlStreamWriter *writer) override { return SaveDesign(writer); }
    void LoadPage(const QString &designFilePath) override { LoadDesign(designFilePath); }
    // The labels of the last opened design file that were no valid labels and were left out,
    // "<signal> on <pin>: "<label>"", for the one message after opening; taken once.
    QStringList TakeDroppedLabels();
    IPSTATUS PageStatus() const override { return m_status; }
    DesignPageRecord PlainRecord() const override
    {
        return PageRecordOf(DesignPageKind::Gpio, m_ipInfo, PageStatus());
    }
    void ShowPage() override;
    void HidePage() override { hide(); }

signals:
    void SendGPIOSettingChangeSignals1(QString pinSignal);
    void SendGPIOQuerySignals(QString pinName, QString pinSignal);
    void SendGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SendIPStatusFlag(QString ipName, IPSTATUS statusFlag, bool updateCloackFlag);
    void SendSignalPinNameChange(QString pinName, QString pinSignal);
    void SendPinCurrentSignal(QString signalInfo, int pinNum);

public slots:
    void ReciveAllConfigedSignals(DevicePinInfo *devicePinInfo, bool updateControlFlag, QString sendIPName);
    void ReciveGPIOSettingChangeSignals(QString instanceName, QString signalName);
    void ReceiveGPIOQuerySignals(QString pinName, QString pinSignal);
    void ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void GPIOShowType_ComboBox_IndexChanged(int k);
    void ResetConfigurationClickedSlot();
    void TabWidgetTabBarClicked(int k);
    void ReceiveSignalPinNameChange(QString pinName, QString pinSignal);
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);

private:
    QStringList m_droppedLabels;
    void CreateConfigurationArea();
    void SetResetButtonSize();
    // Tabs are added only while the page is shown: a tab takes a peripheral page's table.
    bool IsShown() const { return !isHidden(); }
    void AddPeripheralTabs();

    QSize m_sizeHint;
    QLabel *m_titleLabel = nullptr;
    int m_currentTabIndex = 0;
    QString m_chipSeries;
    QString m_deviceName;
    IPListItem m_ipInfo;
    XmlElementNode m_gpioDescription;
    QSplitter *m_splitter = nullptr;
    QPushButton *m_configurationButton = nullptr;
    QWidget *m_configurationBody = nullptr;
    QGridLayout *m_configurationLayout = nullptr;
    QPushButton *m_resetButton = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QList<GPIOSettingWidget *> m_peripheralTables;
    GPIOSettingWidget *m_gpioTable = nullptr;
    CustomComboBox1 *m_showTypeComboBox = nullptr;
    DevicePinInfo *m_devicePinInfo = nullptr;
    QList<PinConfigRecord *> m_designPins;
    IPSTATUS m_status = IP_NOT_CONFIGURED;
};
