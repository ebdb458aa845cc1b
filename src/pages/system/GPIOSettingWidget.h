#pragma once

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/XmlElementNode.h"

#include <QList>
#include <QString>
#include <QWidget>

class DevicePinInfo;

// The GPIO settings table of the GPIO page or of a peripheral page's GPIO tab. This form keeps
// what it is handed: the pin model, the window's GPIO records and the configured signals.
class GPIOSettingWidget : public QWidget
{
    Q_OBJECT
public:
    GPIOSettingWidget(QString series, QString instanceName, XmlElementNode deviceDescription,
                      DevicePinInfo *pinModel, QWidget *parent = nullptr);

    void SetPinModel(DevicePinInfo *pinModel) { m_pinModel = pinModel; }
    DevicePinInfo *PinModel() const { return m_pinModel; }
    void SetGPIORecordList(QList<PinConfigRecord *> records) { m_records = records; }
    QList<PinConfigRecord *> GPIORecordList() const { return m_records; }

    // The signals of the table's instance that sit on pins; an empty list empties the table.
    void UpdateAllConfigedSignals(QList<GroupSignal> configuredSignals, QString sendIPName, bool updateControlFlag);
    QList<GroupSignal> ConfiguredSignals() const { return m_configured; }
    bool ContainsSignal(const QString &signalName) const;
    void RefreshTable();
    void ResetConfiguration();
    void Retranslate();
    int ResetCount() const { return m_resetCount; }

signals:
    void SendGPIOSettingChangeSignals(QString instanceName, QString signalName);
    void SendGPIOQuerySignals(QString pinName, QString pinSignal);
    void SendGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SendSignalPinNameChange(QString pinName, QString pinSignal);

public slots:
    void ReceivePinCurrentSignal(QString signalInfo, int pinNum);

private:
    QString m_series;
    QString m_instanceName;
    XmlElementNode m_deviceDescription;
    DevicePinInfo *m_pinModel;
    QList<PinConfigRecord *> m_records;
    QList<GroupSignal> m_configured;
    int m_resetCount = 0;
};
