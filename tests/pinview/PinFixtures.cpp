/*
 * Builds pin, group and signal records from short text notations, loads the two fixture devices,
 * and reads or changes function states by pin and function name. Rec finds a pin record and Fn
 * finds a function within it, and the state helpers go through Fn. A name that is not in the
 * fixture therefore stops the run with qFatal instead of passing unnoticed.
 */
#include "PinFixtures.h"

#include <QTest>

namespace pinfixture {

// A pin counts as not remapped unless its variant is exactly "PINREMAP" or "PINREMAP1", so an
// empty variant gives true.
MCUPinsBaseInfo Pin(int num, const QString &name, const QStringList &funcs, const QString &variant)
{
    MCUPinsBaseInfo pin;
    pin.PinNum = num;
    pin.PinName = name;
    pin.Variant = variant;
    pin.NotRemapped = variant != QLatin1String("PINREMAP") && variant != QLatin1String("PINREMAP1");
    // The loop takes each name by value because the star is cut off it. That happens before the
    // GPIO test, so "GPIO_Output*" gives the function "GPIO_Output" with Multi set and the I/O
    // mode "Output".
    for (QString func : funcs) {
        PinFunctionInfo function;
        function.Multi = func.endsWith(QLatin1Char('*'));
        if (function.Multi)
            func.chop(1);
        function.MultiDefault = function.Multi;
        function.Func = func;
        function.InPin = name;
        if (func.startsWith(QLatin1String("GPIO_")))
            function.IOMode = func.mid(5);
        pin.FunctionList.append(function);
    }
    return pin;
}

MCUPinsBaseInfo FixedPin(int num, const QString &name, const QString &variant)
{
    MCUPinsBaseInfo pin = Pin(num, name, {}, variant);
    pin.PinFixed = true;
    return pin;
}

// For example "USART1_TX@PA9!" gives the signal USART1_TX on PA9 with TMRIPCanUse false. The mark
// has to be cut off first, or it would become part of the pin name.
PinSignalGroup Group(const QString &ip, int num, const QStringList &signalsAtPins)
{
    PinSignalGroup group;
    group.IPName = ip;
    group.GroupNum = num;
    group.GMUX = QString::number(num);
    for (QString entry : signalsAtPins) {
        GroupSignal signal;
        signal.TMRIPCanUse = !entry.endsWith(QLatin1Char('!'));
        if (!signal.TMRIPCanUse)
            entry.chop(1);
        signal.SignalName = entry.section(QLatin1Char('@'), 0, 0);
        signal.PinName = entry.section(QLatin1Char('@'), 1);
        group.SignalList.append(signal);
    }
    return group;
}

ModeSignal Signal(const QString &name, const QString &ioMode)
{
    ModeSignal signal;
    signal.Name = name;
    signal.IOMode = ioMode;
    return signal;
}

// All signals of the list share the one I/O mode.
QList<ModeSignal> Signals(const QStringList &names, const QString &ioMode)
{
    QList<ModeSignal> list;
    for (const QString &name : names)
        list.append(Signal(name, ioMode));
    return list;
}

// The device is read from its file on each call, so every caller gets a model of its own to
// change.
DevicePinInfo Lqfp()
{
    return DevicePinInfo(QStringLiteral(FORGE_TEST_DATA_DIR "/pinview/lqfp12.xml"));
}

DevicePinInfo Tssop()
{
    return DevicePinInfo(QStringLiteral(FORGE_TEST_DATA_DIR "/pinview/tssop12.xml"));
}

// Pins and groups must both be in place before the signals are resolved, and the removal comes
// last because it goes by the outcome of that step.
DevicePinInfo Custom(const QList<MCUPinsBaseInfo> &pins, const QList<PinSignalGroup> &groups)
{
    DevicePinInfo model;
    model.pinsList = pins;
    model.signalGroups = groups;
    model.ResolveGroupSignalPins();
    model.RemoveUnresolvedGroupSignals();
    return model;
}

// Without a variant the first record of the name is taken. The reference points into the model's
// own list, so writing through it changes the model, and it must not be used once that list has
// changed.
MCUPinsBaseInfo &Rec(DevicePinInfo &model, const QString &pinName, const QString &variant)
{
    for (MCUPinsBaseInfo &pin : model.pinsList) {
        if (pin.PinName == pinName && (variant.isEmpty() || pin.Variant == variant))
            return pin;
    }
    qFatal("fixture has no pin %s", qPrintable(pinName));
    // Not reached, since qFatal ends the program, but the function needs a return value.
    return model.pinsList.first();
}

PinFunctionInfo &Fn(DevicePinInfo &model, const QString &pinName, const QString &func, const QString &variant)
{
    for (PinFunctionInfo &function : Rec(model, pinName, variant).FunctionList) {
        if (function.Func == func)
            return function;
    }
    qFatal("fixture pin %s has no function %s", qPrintable(pinName), qPrintable(func));
    return model.pinsList.first().FunctionList.first();
}

int StateOf(DevicePinInfo &model, const QString &pinName, const QString &func, const QString &variant)
{
    return Fn(model, pinName, func, variant).State;
}

// Works on the first record of the name and always overwrites the I/O mode, so leaving that
// argument out clears it.
void Use(DevicePinInfo &model, const QString &pinName, const QString &func, int state, const QString &ioMode)
{
    PinFunctionInfo &function = Fn(model, pinName, func);
    function.State = state;
    function.IOMode = ioMode;
}

// "PA9:USART1_TX=2" splits into the pin PA9, the function USART1_TX and the state 2. An entry
// without "=" gives state 0. Unlike Use, this leaves the I/O mode alone.
void SetStates(DevicePinInfo &model, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString pinName = entry.section(':', 0, 0);
        const QString func = entry.section(':', 1).section('=', 0, 0);
        Fn(model, pinName, func).State = entry.section('=', 1).toInt();
    }
}

// The variant is not part of an entry, so two records of one pin name can be told apart only by
// their order.
QStringList InUse(const DevicePinInfo &model)
{
    QStringList list;
    for (const MCUPinsBaseInfo &pin : model.pinsList) {
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0)
                list << QStringLiteral("%1:%2=%3").arg(pin.PinName, function.Func).arg(function.State);
        }
    }
    return list;
}

} // namespace pinfixture
