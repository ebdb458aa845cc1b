#pragma once
// Small fixture devices for the pin assignment rules, built as records.

#include "chipdb/ModeRecords.h"
#include "design/DevicePinInfo.h"

#include <QStringList>

namespace pinfixture {

// A function written "NAME*" is a Multi function; GPIO functions get an I/O mode as read.
MCUPinsBaseInfo Pin(int num, const QString &name, const QStringList &funcs, const QString &variant = QString());
MCUPinsBaseInfo FixedPin(int num, const QString &name, const QString &variant = QString());
// Signals written "NAME@PIN"; a trailing "!" marks TMRIPCanUse "NO".
PinSignalGroup Group(const QString &ip, int num, const QStringList &signalsAtPins);
ModeSignal Signal(const QString &name, const QString &ioMode = QString());
QList<ModeSignal> Signals(const QStringList &names, const QString &ioMode = QString());

// A model of the given records, resolved as a device file would be.
DevicePinInfo Custom(const QList<MCUPinsBaseInfo> &pins, const QList<PinSignalGroup> &groups = {});

// The two fixture devices of tests/data/pinview, read through the device description reader.
// LQFP, 12 pins, on a series where EVENTOUT stands on one pin at a time. USART1 has two
// groups (PA9/PA10 and PB6/PB7), I2C1 one on PB6/PB7; USART2 is ungrouped; pins 11 and 12
// have a "PINREMAP" variant.
DevicePinInfo Lqfp();
// TSSOP, 12 pins, on a series where EVENTOUT may stand on several pins. Ethernet lines,
// memory-controller groups, three SPI1 groups and a "PINREMAP1" variant of pin 3.
DevicePinInfo Tssop();

// The record of that exact name (the first, active or not), and one of its functions.
MCUPinsBaseInfo &Rec(DevicePinInfo &model, const QString &pinName, const QString &variant = QString());
PinFunctionInfo &Fn(DevicePinInfo &model, const QString &pinName, const QString &func,
                    const QString &variant = QString());
int StateOf(DevicePinInfo &model, const QString &pinName, const QString &func, const QString &variant = QString());
// Puts a function in use (or frees it with state 0) with the given I/O mode.
void Use(DevicePinInfo &model, const QString &pinName, const QString &func, int state,
         const QString &ioMode = QString());
// Entries "PIN:FUNC=STATE".
void SetStates(DevicePinInfo &model, const QStringList &entries);
// "PIN:FUNC=STATE" for every function in use, in model order: a compact picture of the pin-out.
QStringList InUse(const DevicePinInfo &model);

} // namespace pinfixture
