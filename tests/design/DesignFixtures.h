#pragma once
// Helpers of the design file tests: pins built in code and a stand-in page that saves and
// restores its own element and records what it was asked to do.

#include "design/DesignFileRecords.h"
#include "chipdb/DeviceRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>

// A pin with its functions; states parallel to the function names (missing ones are 0).
MCUPinsBaseInfo MakePin(const QString &name, const QStringList &functions,
                        const QList<int> &states = {}, bool fixed = false, bool notRemapped = true);

#include <functional>

// True when a pin that is not fixed carries an assigned signal.
bool AnyPinAssigned(const QList<MCUPinsBaseInfo> &pins);
// "pin signal" for every function in use, in pin order.
QStringList AssignedSignals(const QList<MCUPinsBaseInfo> &pins);
// What a new design on a shipped VN48C536E device holds on its pins: the serial-wire debug port.
QStringList NewDesignSignals();

QString DesignFixture(const QString &name);   // path below tests/data/design
QString ReadText(const QString &path);
bool WriteText(const QString &path, const QByteArray &text);

#ifdef Q_OS_UNIX
// Runs `action` while this process may write no file beyond `bytes` (a full disk, in effect):
// writes past the limit fail instead of raising a signal.
void WithFileSizeLimit(long bytes, const std::function<void()> &action);
#endif

// Stands in for a page of the configuration window: its element holds one ModeSub per setting,
// and it writes nothing while it has none (as a page without a configuration).
class RecordingPage
{
public:
    RecordingPage(const QString &name, QStringList *log) : m_name(name), m_log(log) {}

    QString name() const { return m_name; }
    QMap<QString, QString> settings;

    bool Save(QXmlStreamWriter *writer);
    void Load(const QString &path);

    PageSaver saver() { return [this](QXmlStreamWriter *w) { return Save(w); }; }
    PageLoader loader() { return [this](const QString &path) { Load(path); }; }

private:
    QString m_name;
    QStringList *m_log;
};
