/*
 * Holds the pins and signal groups of one device and answers questions about them by pin name, pin
 * number and function. Construction reads the lists and drops group signals that fit no pin. Name
 * and function lookups go through an index of positions in pinsList, built on demand and compared
 * with the pin names before use. Assignments and labels are read from and written to the pin
 * records directly, where a State above 0 marks a function in use and NotRemapped marks an active
 * record.
 */
#include "DevicePinInfo.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"

#include <QDomDocument>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

DevicePinInfo::DevicePinInfo(QString path)
    : DevicePinInfo(path, ChipDatabaseReader::DeviceDocument(path))
{
}

DevicePinInfo::DevicePinInfo(QString path, const QDomDocument &device)
    : deviceFilePath(path)
{
    ReadDevice(device);
}

DevicePinInfo::DevicePinInfo(QString path, const XmlElementNode &device)
    : deviceFilePath(path)
{
    ReadDevice(device);
}

// Shared by the constructors for both document types. The last two steps depend on the order:
// resolving needs pinsList and signalGroups filled, and removing before resolving would drop
// signals whose pin is merely not looked up yet.
template <typename Device>
void DevicePinInfo::ReadDevice(const Device &device)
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
    // For example, "PC14/OSC32_IN x" gives PC14 and OSC32_IN. A name that starts with a space
    // gives one empty part.
    return name.split(QLatin1Char(' ')).first().trimmed().split(QLatin1Char('/'));
}

// The keys a function name is found by for a whole or list comparison: the trimmed name and,
// for a ";" list, each trimmed part (empty ones too, as the comparison counts them).
QStringList FunctionKeys(const QString &name)
{
    // For example, "A; B" gives the keys "A; B", "A" and "B".
    QStringList keys{name.trimmed()};
    if (name.contains(QLatin1Char(';'))) {
        for (const QString &part : name.split(QLatin1Char(';')))
            keys.append(part.trimmed());
        keys.removeDuplicates();
    }
    return keys;
}

// The records listed under any of the keys, added to those given, each once and in order.
template <class Hash>
QVector<int> RecordsUnder(const Hash &hash, const QStringList &keys, QVector<int> records = {})
{
    for (const QString &key : keys) {
        const auto found = hash.constFind(key);
        if (found != hash.constEnd())
            records += found.value();
    }
    // Sorting comes first because std::unique removes only neighbouring duplicates. It also puts
    // the records in pinsList order, which callers that take the first one rely on.
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

} // namespace

void DevicePinInfo::ResolveGroupSignalPins()
{
    for (PinSignalGroup &group : signalGroups) {
        for (GroupSignal &signal : group.SignalList) {
            // Only the first record of that name counts, active or not: a remap variant
            // listed later never stands in for it.
            const QVector<int> &records = RecordsNamed(signal.PinName);
            if (records.isEmpty())
                continue;
            const MCUPinsBaseInfo &pin = pinsList.at(records.first());
            for (const PinFunctionInfo &function : pin.FunctionList) {
                // The function name must match exactly. A signal without a match keeps the pin
                // number it was read with, and RemoveUnresolvedGroupSignals drops it if that is
                // negative.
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
    // Both loops advance only when nothing was removed, as the next entry then moves into the
    // current place. Groups are tested after their signals, so one that lost its last signal goes
    // too.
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
    // Fixed pins and inactive records give an empty assignment, whatever state their functions
    // have.
    if (pin.PinFixed || !pin.NotRemapped)
        return assigned;
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.State <= 0)
            continue;
        // The shown name comes from the first function in use, the label from the last. With
        // states 0, 1 and 2, the second function gives the name, the third gives the label, and
        // both are listed as signals.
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
        // The name is compared exactly here, unlike in RecordsNamed, which also finds a pin by one
        // part of its name.
        if (pin.NotRemapped && !pin.PinFixed && pin.PinName == pinName)
            return AssignmentOf(pin);
    }
    return PinAssignment();
}

// While a QueryRun lives, Index compares the pin names just once instead of at each lookup, so
// they must not change in that time. Runs may be nested: depth counts them, and the end of the
// outermost one makes Index check again. A null model is allowed and does nothing.
DevicePinInfo::QueryRun::QueryRun(const DevicePinInfo *model) : m_model(model)
{
    if (m_model)
        ++m_model->m_run.depth;
}

DevicePinInfo::QueryRun::~QueryRun()
{
    if (m_model && --m_model->m_run.depth == 0)
        m_model->m_run.checked = false;
}

DevicePinInfo::NameIndex &DevicePinInfo::Index() const
{
    if (m_run.depth > 0) {
        if (m_run.checked)
            return m_index;
        m_run.checked = true;
    }
    bool current = m_index.names.size() == pinsList.size();
    // Compares the addresses of the string data, not the texts, which is cheap for a long list.
    // The index keeps its own QString of each name, so the old data stays alive and its address
    // cannot be reused for a new name. Changes to the functions go unnoticed here; FindOffering
    // allows for that.
    for (int i = 0; current && i < pinsList.size(); ++i)
        current = pinsList.at(i).PinName.constData() == m_index.names.at(i).constData();
    if (current)
        return m_index;
    m_index = NameIndex();
    m_index.names.reserve(pinsList.size());
    for (int i = 0; i < pinsList.size(); ++i) {
        const MCUPinsBaseInfo &pin = pinsList.at(i);
        m_index.names.append(pin.PinName);
        m_index.byWholeName[pin.PinName.trimmed()].append(i);
        QStringList parts = NameParts(pin.PinName);
        parts.removeDuplicates();
        for (const QString &part : qAsConst(parts))
            m_index.byNamePart[part].append(i);
        m_index.byPinNum[pin.PinNum].append(i);
        for (const PinFunctionInfo &function : pin.FunctionList) {
            QVector<int> &records = m_index.byFunction[function.Func];
            // Positions are added in rising order, so a look at the last entry is enough to list a
            // pin once, even when it has the function twice.
            if (records.isEmpty() || records.last() != i)
                records.append(i);
            for (const QString &key : FunctionKeys(function.Func)) {
                QVector<int> &keyed = m_index.byFunctionKey[key];
                if (keyed.isEmpty() || keyed.last() != i)
                    keyed.append(i);
            }
        }
    }
    return m_index;
}

const QVector<int> &DevicePinInfo::RecordsNamed(const QString &pinName) const
{
    // Answers are kept for each name asked, empty ones included, and vanish when the index is
    // rebuilt. The returned reference points into the index, so do not hold it across calls that
    // may rebuild the index or add a name to it.
    NameIndex &index = Index();
    const auto asked = index.byAskedName.constFind(pinName);
    if (asked != index.byAskedName.constEnd())
        return asked.value();
    const QVector<int> records =
        RecordsUnder(index.byNamePart, NameParts(pinName), index.byWholeName.value(pinName.trimmed()));
    return index.byAskedName.insert(pinName, records).value();
}

int DevicePinInfo::FirstActivePinIndex(const QString &pinName) const
{
    // The positions are in list order, so this finds the earliest active record.
    for (int i : RecordsNamed(pinName)) {
        if (pinsList.at(i).NotRemapped)
            return i;
    }
    return -1;
}

const MCUPinsBaseInfo *DevicePinInfo::FirstActivePin(const QString &pinName) const
{
    const int index = FirstActivePinIndex(pinName);
    // The pointer leads into pinsList and lasts only as long as that list is unchanged.
    return index < 0 ? nullptr : &pinsList.at(index);
}

QVector<int> DevicePinInfo::RecordsOfPin(int pinNum) const
{
    return Index().byPinNum.value(pinNum);
}

QVector<int> DevicePinInfo::RecordsWithFunctionLike(const QString &name) const
{
    // A list matches through any shared part: asking for "A;B" also finds a pin with the function
    // "B;C".
    return RecordsUnder(Index().byFunctionKey, FunctionKeys(name));
}

bool DevicePinInfo::HasPinNamed(const QString &pinName) const
{
    return !RecordsNamed(pinName).isEmpty();
}

namespace {
bool Offers(const MCUPinsBaseInfo &pin, const QString &func)
{
    for (const PinFunctionInfo &function : pin.FunctionList) {
        if (function.Func == func)
            return true;
    }
    return false;
}
} // namespace

bool DevicePinInfo::FindOffering(const QString &func, bool activeOnly,
                                 const std::function<bool(const MCUPinsBaseInfo &)> &accept) const
{
    // The index only suggests candidates. Each is tested against its present functions, since
    // these can change without the pin names changing.
    NameIndex &index = Index();
    bool stale = false;
    for (int i : index.byFunction.value(func)) {
        const MCUPinsBaseInfo &pin = pinsList.at(i);
        if (!Offers(pin, func)) {
            stale = true;
            continue;
        }
        if ((!activeOnly || pin.NotRemapped) && (!accept || accept(pin)))
            return true;
    }
    if (stale)
        m_index = NameIndex();
    // Pins that gained the function after the index was built are not among the candidates, so a
    // full scan decides before the answer is false. A miss therefore costs a pass over all pins.
    for (const MCUPinsBaseInfo &pin : pinsList) {
        if ((!activeOnly || pin.NotRemapped) && Offers(pin, func) && (!accept || accept(pin)))
            return true;
    }
    return false;
}

bool DevicePinInfo::HasFunction(const QString &func) const
{
    return FindOffering(func, false, {});
}

bool DevicePinInfo::ActivePinOffers(const QString &func) const
{
    return FindOffering(func, true, {});
}

bool DevicePinInfo::ActivePinOffers(const QString &func,
                                    const std::function<bool(const MCUPinsBaseInfo &)> &accept) const
{
    return FindOffering(func, true, accept);
}

// The keywords of C up to C23, where some of them became plain words.
bool DevicePinInfo::IsCKeyword(const QString &text)
{
    static const QStringList keywords = {
        "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
        "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if", "inline",
        "int", "long", "nullptr", "register", "restrict", "return", "short", "signed", "sizeof", "static",
        "static_assert", "struct", "switch", "thread_local", "true", "typedef", "typeof", "typeof_unqual",
        "union", "unsigned", "void", "volatile", "while"};
    return keywords.contains(text);
}

bool DevicePinInfo::IsValidLabel(const QString &label)
{
    return IsUserLabelText(label) && ReservedNameOfUserLabel(label).isEmpty() && !IsCKeyword(label);
}

QString DevicePinInfo::ValidLabelText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
        const bool digit = u >= '0' && u <= '9';
        // A digit is dropped while nothing is kept yet, as a C name cannot start with one: "2
        // LED-1" gives "LED1".
        if (!(letter || (digit && !kept.isEmpty())))
            continue;
        if (kept.size() == MaxUserLabelLength)
            break;
        kept += c;
        // Tests the text after each added character and takes that character back if it completes
        // a reserved name. If XYZ were reserved, "XYZ1" would give "XY1". No step thus leaves a
        // reserved name behind, even when the text ends there.
        if (IsReservedCName(kept))
            kept.chop(1);
    }
    return kept;
}

QString DevicePinInfo::PinWithLabel(const QString &label, const QString &pinName) const
{
    // An empty label belongs to no pin, so it cannot clash.
    if (label.isEmpty())
        return QString();
    for (const MCUPinsBaseInfo &pin : pinsList) {
        // Skips the records of the asking pin, so that its own label is not reported as taken by
        // another.
        if (!pin.NotRemapped || IsSameSignal(pin.PinName, pinName))
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0 && function.UserLabel == label)
                return pin.PinName;
        }
    }
    return QString();
}

// Writes the label to each function in use, so AssignmentOf, which takes the last one's label,
// finds it. False means no function is in use and the label was stored nowhere.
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
    // Labels each active record that matches the name, not just the first one found.
    for (MCUPinsBaseInfo &pin : pinsList) {
        if (pin.NotRemapped && IsSameSignal(pin.PinName, pinName))
            LabelFunctionsInUse(pin, label);
    }
}
