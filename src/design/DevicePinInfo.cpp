#include "DevicePinInfo.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QDomDocument>
#include <QRegularExpression>

DevicePinInfo::DevicePinInfo(QString path)
    : DevicePinInfo(path, ChipDatabaseReader::DeviceDocument(path))
{
}

DevicePinInfo::DevicePinInfo(QString path, const QDomDocument &device)
    : deviceFilePath(path)
{
    xPinNum = ChipDatabaseReader::ReadXPinNum(device);
    MCUName = ChipDatabaseReader::ReadMcuName(device);
    yPinNum = ChipDatabaseReader::ReadYPinNum(device);
    PinNums = ChipDatabaseReader::ReadPinNums(device);
    Package = ChipDatabaseReader::ReadPackage(device);
    pinItemParam = 0;
    pinsList = ChipDatabaseReader::ReadPinsList(device);
    signalGroups = ChipDatabaseReader::ReadPinsSignalsGroup(device);
    ResolveGroupSignalPins();
    RemoveUnresolvedGroupSignals();
}

void DevicePinInfo::ResolveGroupSignalPins()
{
    for (PinSignalGroup &group : signalGroups) {
        for (GroupSignal &signal : group.SignalList) {
            // Only the first record of that name counts, active or not: a remap variant
            // listed later never stands in for it.
            for (const MCUPinsBaseInfo &pin : qAsConst(pinsList)) {
                if (!IsSameSignal(pin.PinName, signal.PinName))
                    continue;
                for (const PinFunctionInfo &function : pin.FunctionList) {
                    if (function.Func == signal.SignalName) {
                        signal.ResolvedPinNum = pin.PinNum;
                        break;
                    }
                }
                break;
            }
        }
    }
}

void DevicePinInfo::RemoveUnresolvedGroupSignals()
{
    for (int g = 0; g < signalGroups.size();) {
        QList<GroupSignal> &signalList = signalGroups[g].SignalList;
        for (int s = 0; s < signalList.size();) {
            if (signalList.at(s).ResolvedPinNum < 0)
                signalList.removeAt(s);
            else
                ++s;
        }
        if (signalList.isEmpty())
            signalGroups.removeAt(g);
        else
            ++g;
    }
}

PinAssignment DevicePinInfo::AssignmentOf(const MCUPinsBaseInfo &pin)
{
    PinAssignment assigned;
    if (pin.PinFixed || !pin.NotRemapped)
        return assigned;
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.State <= 0)
            continue;
        if (assigned.signalNames.isEmpty())
            assigned.shownPinName = function.InPin.isEmpty() ? pin.PinName : function.InPin;
        assigned.signalNames.append(function.Func);
        assigned.userLabel = function.UserLabel;
    }
    return assigned;
}

PinAssignment DevicePinInfo::AssignmentOfPin(const QString &pinName) const
{
    for (const MCUPinsBaseInfo &pin : pinsList) {
        if (pin.NotRemapped && !pin.PinFixed && pin.PinName == pinName)
            return AssignmentOf(pin);
    }
    return PinAssignment();
}

bool DevicePinInfo::IsValidLabel(const QString &label)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));
    return label.isEmpty() || pattern.match(label).hasMatch();
}

QString DevicePinInfo::ValidLabelPrefix(QString text)
{
    while (!IsValidLabel(text))
        text.chop(1);
    return text;
}

bool DevicePinInfo::LabelFunctionsInUse(MCUPinsBaseInfo &pin, const QString &label)
{
    bool inUse = false;
    for (PinFunctionInfo &function : pin.FunctionList) {
        if (function.State > 0) {
            function.UserLabel = label;
            inUse = true;
        }
    }
    return inUse;
}

void DevicePinInfo::SetUserLabel(const QString &pinName, const QString &label)
{
    for (MCUPinsBaseInfo &pin : pinsList) {
        if (pin.NotRemapped && IsSameSignal(pin.PinName, pinName))
            LabelFunctionsInUse(pin, label);
    }
}
