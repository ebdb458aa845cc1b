#include "DevicePinInfo.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"

#include <QDomDocument>
#include <QHash>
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

namespace {
// The parts IsSameSignal compares besides the whole trimmed name: the first word split at "/".
QStringList NameParts(const QString &name)
{
    return name.split(QLatin1Char(' ')).first().trimmed().split(QLatin1Char('/'));
}
} // namespace

void DevicePinInfo::ResolveGroupSignalPins()
{
    // The first record that IsSameSignal matches, found through the first record of each whole
    // name and each part instead of comparing every signal with every record.
    QHash<QString, int> firstByName;
    QHash<QString, int> firstByPart;
    for (int i = pinsList.size() - 1; i >= 0; --i) {
        firstByName.insert(pinsList.at(i).PinName.trimmed(), i);
        for (const QString &part : NameParts(pinsList.at(i).PinName))
            firstByPart.insert(part, i);
    }
    for (PinSignalGroup &group : signalGroups) {
        for (GroupSignal &signal : group.SignalList) {
            // Only the first record of that name counts, active or not: a remap variant
            // listed later never stands in for it.
            int first = firstByName.value(signal.PinName.trimmed(), -1);
            for (const QString &part : NameParts(signal.PinName)) {
                const int at = firstByPart.value(part, -1);
                if (at >= 0 && (first < 0 || at < first))
                    first = at;
            }
            if (first < 0)
                continue;
            const MCUPinsBaseInfo &pin = pinsList.at(first);
            for (const PinFunctionInfo &function : pin.FunctionList) {
                if (function.Func == signal.SignalName) {
                    signal.ResolvedPinNum = pin.PinNum;
                    break;
                }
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
        assigned.highestState = qMax(assigned.highestState, function.State);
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

const MCUPinsBaseInfo *DevicePinInfo::FirstActivePin(const QString &pinName) const
{
    const SignalNameMatcher matcher(pinName);
    for (const MCUPinsBaseInfo &pin : pinsList) {
        if (pin.NotRemapped && matcher.Matches(pin.PinName))
            return &pin;
    }
    return nullptr;
}

namespace {

bool IsIdentifier(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));
    return text.isEmpty() || pattern.match(text).hasMatch();
}

// Reserved for the implementation in every scope: "__" or "_" and a capital first.
bool StartsReserved(const QString &text)
{
    return text.size() >= 2 && text.at(0) == QLatin1Char('_')
           && (text.at(1) == QLatin1Char('_') || (text.at(1) >= QLatin1Char('A') && text.at(1) <= QLatin1Char('Z')));
}

// The keywords of C up to C23, where some of them became plain words.
bool IsCKeyword(const QString &text)
{
    static const QStringList keywords = {
        "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
        "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if", "inline",
        "int", "long", "nullptr", "register", "restrict", "return", "short", "signed", "sizeof", "static",
        "static_assert", "struct", "switch", "thread_local", "true", "typedef", "typeof", "typeof_unqual",
        "union", "unsigned", "void", "volatile", "while"};
    return keywords.contains(text);
}

} // namespace

bool DevicePinInfo::IsValidLabel(const QString &label)
{
    return IsIdentifier(label) && !StartsReserved(label) && !IsCKeyword(label);
}

QString DevicePinInfo::ValidLabelPrefix(QString text)
{
    while (!IsIdentifier(text) || StartsReserved(text))
        text.chop(1);
    return text;
}

QString DevicePinInfo::PinWithLabel(const QString &label, const QString &pinName) const
{
    if (label.isEmpty())
        return QString();
    for (const MCUPinsBaseInfo &pin : pinsList) {
        if (!pin.NotRemapped || IsSameSignal(pin.PinName, pinName))
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0 && function.UserLabel == label)
                return pin.PinName;
        }
    }
    return QString();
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
