/*
 * Sets up temporary program folders for tests and copies file trees into them. The constructor
 * points the program at the folder before filling it, and the destructor takes the setting back
 * before the temporary folder itself is removed. Fixtures are added afterwards, as single files or
 * whole trees.
 */
#include "TestDoubles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool copyTree(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists())
        return false;
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString path = it.next();
        QString target = to + "/" + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            // The parent is made here too, so the copy does not depend on a folder being visited
            // before its files.
            QDir().mkpath(QFileInfo(target).path());
            // QFile::copy does not overwrite, so an existing target ends the copy with false; what
            // was copied until then stays.
            if (!QFile::copy(path, target))
                return false;
        }
    }
    return true;
}

TempProgramDir::TempProgramDir(Contents contents)
{
    AppPaths::setProgramDir(m_dir.path());
    const QString shipped = QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB";
    const QString db = m_dir.path() + "/VN48DB";
    if (contents == WithShippedDatabaseCopy) {
        copyTree(shipped, db);
    } else if (contents == WithShippedDatabase) {
        // The folder itself is real, so what the program writes beside the database (the code
        // view's files) stays in the temporary folder; removing the folder removes the links only.
        QDir().mkpath(db);
        for (const QFileInfo &entry : QDir(shipped).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = db + "/" + entry.fileName();
            // Writing below a linked folder would reach the source tree; the files directly in the
            // database folder are real copies.
            if (entry.isDir())
                QFile::link(entry.absoluteFilePath(), target);
            else
                QFile::copy(entry.absoluteFilePath(), target);
        }
    }
}

TempProgramDir::~TempProgramDir()
{
    AppPaths::setProgramDir(QString());
}

bool TempProgramDir::addFixture(const QString &fixture, const QString &relativeTarget)
{
    QString from = QStringLiteral(FORGE_TEST_DATA_DIR) + "/" + fixture;
    QString to = m_dir.filePath(relativeTarget);
    if (QFileInfo(from).isDir())
        return copyTree(from, to);
    QDir().mkpath(QFileInfo(to).path());
    // Removed first because QFile::copy refuses an existing target. A folder fixture gets no such
    // removal and fails on a file already there.
    QFile::remove(to);
    return QFile::copy(from, to);
}
