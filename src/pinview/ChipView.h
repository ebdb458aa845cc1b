#pragma once

#include "chipdb/ModeRecords.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class DevicePinInfo;
class PinAssignmentEngine;
class QLabel;

// The pin view of an open design: shows the package and changes the pin model. The window
// builds one per design and routes its signals (see FormConfiguration::CreateAllPages).
class ChipView : public QWidget
{
    Q_OBJECT
public:
    ChipView(DevicePinInfo *model, QWidget *parent = nullptr);
    ~ChipView() override;

    QSize m_size;   // preferred size, set by the window
    QSize sizeHint() const override { return m_size; }

    DevicePinInfo *PinModel() const { return m_model; }

    void RetranslateUi();
    void RefreshPinItems();
    void ResendAllConfigedSignals();
    void ZoomReset();

signals:
    void SendPinCurrentSignal(QString signalInfo, int pinNum);
    void SendAllConfigedSignals(DevicePinInfo *model, bool updateControlFlag, QString sendIPName);

public slots:
    void ReceiveQueryIPSignal(QString ipName);
    void ReceivePinRemapFlag(bool flag);
    void ReceivePinRemapFlag1(bool flag);
    void ReceiveGPIOQuerySignals(QString pinName, QString signalName);
    void ReceiveGPIOSignalsUserLabelChange(QString signalName, QString pinName, QString userLabel);
    void ReceiveSignalPinNameChange(QString pinName, QString signalName);
    void ReciveIPPinSignals(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                            bool updateControlFlag, QString sendIPName);
    void ReciveClearIPPinSignals(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag,
                                 QString sendIPName);
    void AllConfigReset();

private:
    DevicePinInfo *m_model;
    std::unique_ptr<PinAssignmentEngine> m_engine;
    QLabel *m_title;
    QString m_lastQueryIPName;
};
