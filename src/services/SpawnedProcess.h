#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

// A program run beside this one, its input, output and error output on pipes. It is started
// without copying this process: a fork copies the page tables of the whole design window and has
// every page the window writes afterwards fault once more (on a 100-pin design about 1,500
// faults, 10-20 ms of the window's time right after it shows, when the version check starts; more
// on a big design). The input stays open while the program runs; it is closed when the program is
// killed or ends.
class SpawnedProcess : public QObject
{
    Q_OBJECT
public:
    explicit SpawnedProcess(QObject *parent = nullptr);
    // A program still running is killed, and waited for.
    ~SpawnedProcess() override;

    // False when the program cannot be run (missing, not executable, no pipes); nothing runs then.
    bool start(const QString &program, const QStringList &arguments);
    bool isRunning() const;
    // Kills the program; `finished` follows once it is gone.
    void kill();
    // Reads its output while waiting up to `ms` for its end; true when it has ended.
    bool waitForFinished(int ms);

    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    // After `finished`: the program's exit code, and whether it ended by a signal (killed or crashed).
    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }

signals:
    void readyReadStandardOutput();
    void readyReadStandardError();
    void finished();

private:
    struct Stream {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray data;
    };
    // Reads what the pipe holds; false once it has reached its end (the pipe is then closed).
    bool Read(Stream &stream);
    void Close(Stream &stream);
    void CloseInput();
    void StreamReadable(Stream &stream, void (SpawnedProcess::*ready)());
    // Collects the exit status once both pipes have ended; with `wait`, blocks for it.
    bool Reap(bool wait);

    qint64 m_pid = -1;
    int m_input = -1;
    Stream m_output;
    Stream m_error;
    int m_exitCode = -1;
    bool m_crashed = false;
};
