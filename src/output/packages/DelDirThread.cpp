/*
 * Deletes a list of folder trees on a worker thread, with run() passing each folder to RemoveTree
 * and gathering the names that remain into a single signal at the end.
 */
#include "DelDirThread.h"

#include <QDir>
#include <QFileInfo>

DelDirThread::DelDirThread(const QStringList &versionFolders, QObject *parent)
    : QThread(parent), m_folders(versionFolders)
{
}

bool DelDirThread::RemoveTree(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The removal stands left of && below, so one failure does not keep the remaining entries from
    // being tried.
    bool ok = true;
    for (const QFileInfo &entry : entries) {
        if (m_cancel.load())
            return false;
        // A link is removed itself, never followed.
        if (entry.isDir() && !entry.isSymLink())
            ok = RemoveTree(entry.filePath()) && ok;
        else
            ok = QFile::remove(entry.filePath()) && ok;
    }
    return ok && !m_cancel.load() && QDir().rmdir(folder);
}

void DelDirThread::run()
{
    QStringList failed;
    for (const QString &path : m_folders) {
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const QFileInfo info(path);
        // A path that does not exist counts as removed.
        const bool removed = info.isSymLink() ? QFile::remove(path) && !m_cancel.load()
                                              : !info.isDir() || RemoveTree(path);
        if (!removed)
            failed << name;
        // For "/packs/fam/1.0.0" this is "/packs/fam", which goes only once nothing, hidden
        // entries included, is left in it.
        const QString parent = path.left(path.lastIndexOf(QLatin1Char('/')));
        if (!parent.isEmpty() && QDir(parent).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QDir().rmdir(parent);
    }
    emit emitResult(failed);
}
