#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class DevicePinInfo;
struct GroupSignal;

// Which pages name which pin signals, and the pins as they stood at the last change told to the
// pages: a pin chosen by hand then concerns only the pages naming a signal of a pin it changed,
// instead of every page of the design.
class SignalPageIndex
{
public:
    void Clear();
    // The page's signals, as its modes and reference list name them ("A/B" names both).
    void AddPage(const QString &page, const QStringList &signalNames);
    // The pages naming a signal offered by a pin whose functions (state, mode, label, holds)
    // differ from the last call; the pins' state is noted for the next call. False, with the
    // state noted, when there is no earlier state of the same pins to compare against.
    // The functions of those pins, and of every record of the same package pin (a remap variant
    // in use blocks the others), go to signals when asked for: the page's selectors that name
    // none of them see no change.
    // The functions a changed pin now holds by hand (state 1 or 3) that it did not hold by hand
    // at the last call go to newlyByHand when asked for.
    bool PagesTouched(const DevicePinInfo &pins, QSet<QString> *pages, QSet<QString> *signalNames = nullptr,
                      QSet<QString> *newlyByHand = nullptr);

    // The pages naming a function some pin held by hand at the last call.
    QSet<QString> PagesWithHandSignals() const;
    // The functions the pins held by hand (state 1 or 3) before the last call's change, on the
    // records of `pins` (the same list) not remapped away.
    QList<GroupSignal> HandSignalsBefore(const DevicePinInfo &pins) const;

private:
    QHash<QString, QSet<QString>> m_pagesBySignal;
    QVector<quint64> m_pinStates;           // a digest per record of the pin list
    QVector<QStringList> m_handFunctions;   // per record, its functions held by hand
    QVector<QStringList> m_handFunctionsBefore;   // the same before the last call's change
};
