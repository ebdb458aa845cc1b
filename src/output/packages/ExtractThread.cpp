/*
 * Runs PackArchive's open and extractTo on a worker thread, storing the problem text before the
 * signal so that a receiver finds it ready.
 */
#include "ExtractThread.h"

#include "PackArchive.h"

ExtractThread::ExtractThread(const QString &archivePath, const QString &targetFolder, QObject *parent)
    : QThread(parent), m_archivePath(archivePath), m_targetFolder(targetFolder)
{
}

void ExtractThread::run()
{
    PackArchive archive(m_archivePath);
    const bool ok = archive.open() && archive.extractTo(m_targetFolder, &m_written, &m_cancel);
    m_problem = archive.problemText();
    emit emitResult(ok);
}
