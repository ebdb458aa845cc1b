#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>

// Deletes installed pack versions on a worker thread, and a family folder that is left empty.
class DelDirThread : public QThread
{
    Q_OBJECT
public:
    explicit DelDirThread(const QStringList &versionFolders, QObject *parent = nullptr);

    // Asks the worker to stop after its current file; the versions not removed by then are
    // reported as failures.
    void Cancel() { m_cancel.store(true); }

signals:
    // The folder names (last path component) that could not be deleted or were not reached.
    void emitResult(QStringList errorbspNameList);

protected:
    void run() override;

private:
    // False when something below the folder could not be removed or the work was cancelled.
    bool RemoveTree(const QString &folder);

    const QStringList m_folders;
    std::atomic<bool> m_cancel{false};
};
