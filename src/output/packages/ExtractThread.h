#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// Unpacks a pack archive into its version folder on a worker thread (see PackArchive).
class ExtractThread : public QThread
{
    Q_OBJECT
public:
    ExtractThread(const QString &archivePath, const QString &targetFolder, QObject *parent = nullptr);

    // Asks the worker to stop at its next block; it then reports false and leaves nothing.
    void Cancel() { m_cancel.store(true); }
    int EntriesWritten() const { return m_written.load(); }
    // Why the unpacking failed, once the worker has finished.
    const QString &Problem() const { return m_problem; }

signals:
    void emitResult(bool bResult);

protected:
    void run() override;

private:
    const QString m_archivePath;
    const QString m_targetFolder;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_written{0};
    QString m_problem;
};
