/*
 * Maps signal names to the pages that registered them, and compares the pins with a stored digest
 * per record to find the pages a change concerns. AddPage fills the map; PagesTouched then digests
 * every record, refreshes the hand-held functions of those that differ and stores the new state
 * for the next call. Both sides split names through NamesOf, so a page and a pin meet on any
 * shared part. The per-record vectors are indexed in pinsList order, which therefore has to stay
 * the same between calls.
 */
#include "SignalPageIndex.h"

#include "DevicePinInfo.h"

namespace {

// The names a signal is known by: the whole name and, as the pin rules compare them, the parts
// of its first word split at "/".
QStringList NamesOf(const QString &signal)
{
    // "A/B C" gives "A/B C", "A" and "B"; a plain "A" gives just itself, as the part is already
    // listed.
    QStringList names{signal.trimmed()};
    for (const QString &part : signal.split(QLatin1Char(' ')).first().trimmed().split(QLatin1Char('/'))) {
        if (!part.isEmpty() && !names.contains(part))
            names.append(part);
    }
    return names;
}

// A 64-bit digest of the pin's functions (state, signal, mode, label, pad, holds): two 32-bit
// hashes with their own seeds. Built on every change told to the pages, so it allocates nothing.
quint64 StateOf(const MCUPinsBaseInfo &pin)
{
    // Multiplying before each addition makes the digest depend on order, so two functions that
    // swap places count as a change.
    uint low = qHash(pin.PinName, 0x9e3779b9u), high = qHash(pin.PinName, 0x85ebca6bu);
    const auto mix = [&](const QString &text) {
        low = low * 31u + qHash(text, 0x9e3779b9u);
        high = high * 37u + qHash(text, 0x85ebca6bu);
    };
    const auto mixNumber = [&](uint n) {
        low = low * 31u + n;
        high = high * 37u + (n ^ 0x5bd1e995u);
    };
    for (const PinFunctionInfo &function : pin.FunctionList) {
        mixNumber(uint(function.State));
        mix(function.Func);
        mix(function.IOMode);
        mix(function.UserLabel);
        mix(function.InPin);
        mixNumber(uint(function.TMRHolders.size()));
        for (const QString &holder : function.TMRHolders)
            mix(holder);
        mixNumber((function.TMRHeld ? 1u : 0u) | (function.Multi ? 2u : 0u));
    }
    mixNumber(pin.NotRemapped ? 0x2545f491u : 0x1b873593u);
    return (quint64(high) << 32) | low;
}

} // namespace

// The page map goes too, so AddPage has to run again for the pages before PagesTouched can name
// them.
void SignalPageIndex::Clear()
{
    m_pagesBySignal.clear();
    m_pinStates.clear();
    m_handFunctions.clear();
}

void SignalPageIndex::AddPage(const QString &page, const QStringList &signalNames)
{
    for (const QString &signal : signalNames) {
        for (const QString &name : NamesOf(signal))
            m_pagesBySignal[name].insert(page);
    }
}

bool SignalPageIndex::PagesTouched(const DevicePinInfo &pins, QSet<QString> *pages, QSet<QString> *signalNames,
                                   QSet<QString> *newlyByHand)
{
    QVector<quint64> states;
    states.reserve(pins.pinsList.size());
    for (const MCUPinsBaseInfo &pin : pins.pinsList)
        states.append(StateOf(pin));
    // Only the record counts are compared: switching to another pin list of the same length needs
    // Clear first.
    const bool comparable = states.size() == m_pinStates.size();
    if (!comparable)
        m_handFunctions = QVector<QStringList>(states.size());
    // Copied before the loop overwrites entries, since HandSignalsBefore reports this earlier
    // state.
    m_handFunctionsBefore = m_handFunctions;
    for (int i = 0; i < states.size(); ++i) {
        if (comparable && states.at(i) == m_pinStates.at(i))
            continue;
        QStringList byHand;
        for (const PinFunctionInfo &function : pins.pinsList.at(i).FunctionList) {
            if (function.State == 1 || function.State == 3) {
                byHand.append(function.Func);
                // m_handFunctions still holds the previous call's list here; it is replaced only
                // after the loop over the functions.
                if (newlyByHand && comparable && !m_handFunctions.at(i).contains(function.Func))
                    newlyByHand->insert(function.Func);
            }
        }
        m_handFunctions[i] = byHand;
    }
    if (comparable && (pages || signalNames)) {
        // Collected by package pin number, not by record: if one of two records with the same
        // PinNum changed, the functions of both are reported below.
        QVector<int> changedPins;
        for (int i = 0; i < states.size(); ++i) {
            if (states.at(i) != m_pinStates.at(i) && !changedPins.contains(pins.pinsList.at(i).PinNum))
                changedPins.append(pins.pinsList.at(i).PinNum);
        }
        for (const MCUPinsBaseInfo &pin : pins.pinsList) {
            if (!changedPins.contains(pin.PinNum))
                continue;
            for (const PinFunctionInfo &function : pin.FunctionList) {
                if (signalNames)
                    signalNames->insert(function.Func);
                if (!pages)
                    continue;
                for (const QString &name : NamesOf(function.Func))
                    *pages += m_pagesBySignal.value(name);
            }
        }
    }
    // Stored last, because both comparisons above need the previous digests.
    m_pinStates = states;
    return comparable;
}

QList<GroupSignal> SignalPageIndex::HandSignalsBefore(const DevicePinInfo &pins) const
{
    QList<GroupSignal> held;
    for (int i = 0; i < m_handFunctionsBefore.size() && i < pins.pinsList.size(); ++i) {
        const MCUPinsBaseInfo &pin = pins.pinsList.at(i);
        if (!pin.NotRemapped)
            continue;
        for (const QString &function : m_handFunctionsBefore.at(i)) {
            GroupSignal entry;
            entry.SignalName = function;
            entry.PinName = pin.PinName;
            entry.ResolvedPinNum = pin.PinNum;
            held.append(entry);
        }
    }
    return held;
}

QSet<QString> SignalPageIndex::PagesWithHandSignals() const
{
    QSet<QString> pages;
    for (const QStringList &functions : m_handFunctions)
        for (const QString &function : functions)
            for (const QString &name : NamesOf(function))
                pages += m_pagesBySignal.value(name);
    return pages;
}
