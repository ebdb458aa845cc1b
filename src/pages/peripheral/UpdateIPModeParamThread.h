#pragma once

#include <QString>
#include <QThread>

class DevicePinInfo;

// The peripheral page's deferred refresh: its run only hands the page's update its three
// arguments. The page owns one and never starts it, so every update runs at once on the GUI
// thread.
class UpdateIPModeParamThread : public QThread
{
    Q_OBJECT
public:
    UpdateIPModeParamThread(DevicePinInfo *pinInfo, bool updateControlFlag, QString sendIPName,
                            QObject *parent = nullptr);

    DevicePinInfo *pinInfo;
    bool updateControlFlag;
    QString sendIPName;

signals:
    void UpdateIPModeParam(DevicePinInfo *pinInfo, bool updateControlFlag, QString sendIPName);

protected:
    void run() override;
};
