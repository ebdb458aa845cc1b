#include "DevicePinInfo.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

DevicePinInfo::DevicePinInfo(QString path)
    : deviceFilePath(path)
{
    xPinNum = ChipDatabaseReader::ReadXPinNum(path);
    MCUName = ChipDatabaseReader::ReadMcuName(path);
    yPinNum = ChipDatabaseReader::ReadYPinNum(path);
    PinNums = ChipDatabaseReader::ReadPinNums(path);
    Package = ChipDatabaseReader::ReadPackage(path);
    pinItemParam = 0;
    pinsList = ChipDatabaseReader::ReadPinsList(path);
    signalGroups = ChipDatabaseReader::ReadPinsSignalsGroup(path);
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
