#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A pin number and function named by a child element of a pin function.
struct PinFuncPair {
    int PinNum = 0;
    QString Func;
};

// One alternate function of a package pin.
struct PinFunctionInfo {
    int State = 0;              // assignment state kept by the pin view; 0 when read
    QString Func;               // signal name; "/" separates alternatives (IsSameSignal)
    QString IOMode;
    QString UserLabel;          // set by the pin view
    QString InPin;              // the pin's own name when the file gives none
    QList<PinFuncPair> PairList;
    bool Multi = false;
    bool MultiDefault = false;  // Multi as read, never changed
    QStringList TMRHolders;     // timer holds of grouped signals, kept by the pin view
    bool TMRHeld = false;
};

// One package pin of a device.
struct MCUPinsBaseInfo {
    int PinNum = 0;
    QString PinName;
    bool PinFixed = false;
    QString Remarks;            // Remarks_CH or Remarks_EN by the interface language when read
    QString Remarks_EN;
    QString Remarks_CH;
    QString Variant;
    bool NotRemapped = true;    // false for the variants "PINREMAP" and "PINREMAP1"
    QString PinType;
    QString GPIOStructure;
    QList<PinFunctionInfo> FunctionList;
};

// One signal of a signal group.
struct GroupSignal {
    QString SignalName;
    QString PinName;
    int ResolvedPinNum = -1;    // filled in by the device pin model
    bool TMRIPCanUse = true;
};

// Signals that one pin-remapping setting places together.
struct PinSignalGroup {
    QString IPName;
    int GroupNum = 0;
    QString GMUX;
    QList<GroupSignal> SignalList;
};

// One peripheral or middleware instance of a device.
struct IPListItem {
    QString InstanceName;
    QString Name;
    QString GroupName;
    QString Version;
    QString Config;
    QString AboutText;          // AboutCH or About by the interface language when read
    QString About;
    QString AboutCH;
    // The Name or Version values the reader refused because, as part of the description file
    // name, they would lead out of the series' Peripherals folder. Such an entry has no
    // Version, so no description is read for it, and it is unavailable.
    QStringList RefusedNames;
};

Q_DECLARE_METATYPE(PinFuncPair)
Q_DECLARE_METATYPE(PinFunctionInfo)
Q_DECLARE_METATYPE(MCUPinsBaseInfo)
Q_DECLARE_METATYPE(GroupSignal)
Q_DECLARE_METATYPE(PinSignalGroup)
Q_DECLARE_METATYPE(IPListItem)
