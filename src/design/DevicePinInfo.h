#pragma once

#include "chipdb/DeviceRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QDomDocument;
struct XmlElementNode;

// What the pin model holds for one pin record: the signals in use and the pin's user label.
struct PinAssignment {
    QStringList signalNames;   // functions in use, in list order
    QString userLabel;         // label of the last function in use
    QString shownPinName;      // InPin of the first function in use; empty when none is
    int highestState = 0;      // the highest state among the functions in use; 0 when none is
};

// The pin-out of the open design: every pin record of the device with the state of its
// functions, and the device's signal groups. One object per open design and the one home of a
// pin's signals and user label: the pin view writes them, the pages, the GPIO table, the report,
// the pin list and the generators' pin records read them here.
class DevicePinInfo
{
public:
    // An empty model: no pins, no groups.
    DevicePinInfo() = default;
    // Reads the device description and resolves the group signals to pin numbers.
    explicit DevicePinInfo(QString deviceFilePath);
    // The same from the file's document, read by the caller.
    DevicePinInfo(QString deviceFilePath, const QDomDocument &device);
    // The same from the file's element tree, read by the caller.
    DevicePinInfo(QString deviceFilePath, const XmlElementNode &device);

    QString MCUName;
    int xPinNum = 0;
    int yPinNum = 0;
    int PinNums = 0;
    QString Package;
    int pinItemParam = 0;
    QList<MCUPinsBaseInfo> pinsList;
    QList<PinSignalGroup> signalGroups;
    QString deviceFilePath;

    // The signals in use and label of a record; fixed pins and remap variants carry none.
    static PinAssignment AssignmentOf(const MCUPinsBaseInfo &pin);
    // The same for the active record of that exact name; empty when there is none.
    PinAssignment AssignmentOfPin(const QString &pinName) const;
    // The first active record (not a remap variant) whose name IsSameSignal matches; null when
    // there is none.
    const MCUPinsBaseInfo *FirstActivePin(const QString &pinName) const;
    // Its index in pinsList; -1 when there is none.
    int FirstActivePinIndex(const QString &pinName) const;
    // Whether some record, remap variants included, has a name IsSameSignal matches.
    bool HasPinNamed(const QString &pinName) const;
    // Whether some record, remap variants included, offers a function of exactly that name.
    bool HasFunction(const QString &func) const;
    // Whether some active record (not a remap variant) offers a function of exactly that name.
    bool ActivePinOffers(const QString &func) const;
    // Whether some active record offering a function of exactly that name is accepted.
    bool ActivePinOffers(const QString &func, const std::function<bool(const MCUPinsBaseInfo &)> &accept) const;
    // The records of one package pin, remap variants included, ascending: whoever else holds
    // the pin stands in one of them.
    QVector<int> RecordsOfPin(int pinNum) const;
    // The records, remap variants included, ascending, with a function that a name compared
    // whole or as a ";" list (NameListMatcher) may match: its trimmed name or one of its trimmed
    // ";" parts is the trimmed name or one of the name's parts. More than the matches at most,
    // never fewer, for the functions as read: the caller confirms each on the record.
    QVector<int> RecordsWithFunctionLike(const QString &name) const;

    // A user label is a C identifier of at most MaxUserLabelLength characters or empty (no
    // label), neither a C keyword nor giving a name reserved to the compiler ("__x", "_X", and
    // "_", whose defines begin "__"): it becomes a name in the generated code.
    static bool IsValidLabel(const QString &label);
    // Whether the text is a keyword of C, which no label may be.
    static bool IsCKeyword(const QString &text);
    // The text without the characters a label cannot hold where they stand (a blank or "-"
    // anywhere, a digit first, the second character of a reserved beginning), the rest kept in
    // order: a character typed wrongly into a label never takes the text after it along. A
    // keyword is left whole (more letters may still make a label) and refused as the whole label.
    static QString ValidLabelText(const QString &text);
    // The active pin, other than pinName, that carries the label on a function in use; empty
    // when none does. Two pins under one name would clash in the generated code.
    QString PinWithLabel(const QString &label, const QString &pinName) const;
    // Gives every function in use of the record the label; false when none is in use.
    static bool LabelFunctionsInUse(MCUPinsBaseInfo &pin, const QString &label);
    // The label belongs to the pin: every function in use of every active record of that name.
    void SetUserLabel(const QString &pinName, const QString &label);

    // While one lives, a run of questions that changes no record (a page's option checked against
    // the pins): the index's names are checked at the run's first question, not at each of them.
    class QueryRun
    {
    public:
        explicit QueryRun(const DevicePinInfo *model);
        ~QueryRun();
        QueryRun(const QueryRun &) = delete;
        QueryRun &operator=(const QueryRun &) = delete;

    private:
        const DevicePinInfo *m_model;
    };

    // The two construction steps after reading; public so that a model assembled from
    // records goes through the same resolution as one read from a file.
    void ResolveGroupSignalPins();
    void RemoveUnresolvedGroupSignals();

private:
    // Reads the records from either form of the device file.
    template <typename Device>
    void ReadDevice(const Device &device);

    // Record indexes by name part and by function, so that the page rules' many questions each
    // cost a lookup instead of a pass over the package. The names are checked on every question
    // outside a QueryRun (the lists are public): the held copies make a record added, removed or
    // renamed show, and the index is built again. Functions are not checked so: an answer from
    // the index is confirmed on the record, and "none" comes from a pass over the package.
    struct NameIndex {
        QVector<QString> names;
        QHash<QString, QVector<int>> byWholeName;
        QHash<QString, QVector<int>> byNamePart;
        QHash<QString, QVector<int>> byFunction;
        QHash<QString, QVector<int>> byFunctionKey;   // trimmed name and trimmed ";" parts
        QHash<int, QVector<int>> byPinNum;
        QHash<QString, QVector<int>> byAskedName;   // RecordsNamed's answers so far
    };
    NameIndex &Index() const;
    // The records a name matches by IsSameSignal, ascending.
    const QVector<int> &RecordsNamed(const QString &pinName) const;
    bool FindOffering(const QString &func, bool activeOnly,
                      const std::function<bool(const MCUPinsBaseInfo &)> &accept) const;
    mutable NameIndex m_index;
    // The open QueryRuns; a copy of the model starts without any.
    struct RunState {
        int depth = 0;
        bool checked = false;
        RunState() = default;
        RunState(const RunState &) {}
        RunState &operator=(const RunState &) { return *this; }
    };
    mutable RunState m_run;
};
