#pragma once

#include "ModeOptionParts.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"

#include <QCheckBox>
#include <QList>
#include <QString>
#include <QStringList>

class DevicePinInfo;

// A mode selector that stands for one on/off mode. The page keeps its valid signals (those its
// checked state occupies); other options and pages grant it semaphores.
class ProCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    ProCheckBox(QString name, QString text, ModeCondition condition, ModeNote note, QStringList semaphores,
                QWidget *parent = nullptr);

    void SetModeSignalList(const QList<ModeSignal> &modeSignals) { Signals = modeSignals; }
    // The I/O mode the checked box gives the signal; empty when unchecked or not its signal.
    QString SignalIOMode(const QString &signalName) const;

    // --- looks: enabled state, tooltip and style; the checked state stays ---
    void ShowNormal();
    void ShowConditionFalse();
    void ShowSignalsNotFound(DevicePinInfo *device);
    void ShowConflict(DevicePinInfo *device);
    QString SignalsNotFoundText(DevicePinInfo *device) const;
    QString ConflictText(DevicePinInfo *device) const;
    bool AllSignalsFound(DevicePinInfo *device) const;
    // The look the pins and the condition give the box: usable, or why not.
    void ShowAvailable();
    void ShowUnavailable(DevicePinInfo *device);

    // Ticked, the box goes off when its signals are not all placed; off, it is ticked when the
    // user placed all of them by hand (not when a mode of this or another page placed them: a
    // mode holding one of its signals would tick it beside itself).
    void FollowPlacedSignals(const QList<GroupSignal> &placedSignals, const QList<GroupSignal> &placedByHand,
                             DevicePinInfo *device);

    // --- semaphores granted by other options and pages, one entry per grant ---
    void EnableSemaphore(const QStringList &names);
    void CancelSemaphore(const QStringList &names);
    void EnableSingleSemaphore(const QString &name);
    void CancelSingleSemaphore(const QString &name);
    void ClearReceivedSemaphores();
    void UpdateEnableState();
    bool EvaluateCondition(const QString &expression, bool andFlag) const;

    QString Name;
    QString Text;
    ModeCondition Condition;
    QString DisplayDiagnostic;
    QString DisplayNote;
    QString Expression;
    QStringList Semaphores;
    QList<ModeSignal> Signals;
    bool SignalsShared = false;
    QList<ModeSignal> ValidSignals;
    QStringList ReceivedSemaphores;
};
