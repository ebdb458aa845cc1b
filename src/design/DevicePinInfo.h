#pragma once

#include "chipdb/DeviceRecords.h"

#include <QList>
#include <QString>

// The pin-out of the open design: every pin record of the device with the state of its
// functions, and the device's signal groups. One object per open design; the pin view is
// its only writer, the pages read it through the pointer.
class DevicePinInfo
{
public:
    // An empty model: no pins, no groups.
    DevicePinInfo() = default;
    // Reads the device description and resolves the group signals to pin numbers.
    explicit DevicePinInfo(QString deviceFilePath);

    QString MCUName;
    int xPinNum = 0;
    int yPinNum = 0;
    int PinNums = 0;
    QString Package;
    int pinItemParam = 0;
    QList<MCUPinsBaseInfo> pinsList;
    QList<PinSignalGroup> signalGroups;
    QString deviceFilePath;

    // The two construction steps after reading; public so that a model assembled from
    // records goes through the same resolution as one read from a file.
    void ResolveGroupSignalPins();
    void RemoveUnresolvedGroupSignals();
};
