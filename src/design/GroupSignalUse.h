#pragma once

#include <QString>

// One group signal found in use on its group pin, in the order of the group's signals.
struct GroupSignalUse
{
    QString SignalName; // the group signal's name
    QString PinName;    // the group signal's pin name
    QString IOMode;     // the pin function's I/O mode
    int State = 0;      // the pin function's state
    QString UserLabel;  // the pin function's user label, which moves with the signal
};
