#include "FileProblem.h"

#include <QDir>
#include <QFileInfo>

QString FileProblem::Reason() const
{
    switch (kind) {
    case None: return QString();
    case NotFound: return tr("the file does not exist");
    case IsFolder: return tr("this is a folder, not a file");
    case Unreadable: return tr("the file cannot be read");
    case TooLarge: return tr("the file is too large");
    case TooDeep: return tr("elements are nested too deeply at line %1").arg(line);
    case DocumentType: return tr("the file declares a document type at line %1").arg(line);
    case Damaged: return tr("the file is damaged at line %1").arg(line);
    case NotDesignFile: return tr("this is not a design file");
    case NoChip: return tr("the design does not name its chip completely");
    case FolderMissing: return tr("the folder does not exist");
    case FolderNotWritable: return tr("the folder is not writable");
    case WriteProtected: return tr("the file is write-protected");
    case WriteFailed: return tr("the file could not be written completely");
    }
    return QString();
}

QString FileProblem::Describe(const QString &path) const
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + Reason();
}

QString FileProblem::AfterMessage(const QString &message, const QString &path) const
{
    return IsNone() ? message : message + QLatin1Char('\n') + Describe(path);
}

FileProblem FileProblem::OfReading(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return NotFound;
    if (file.isDir())
        return IsFolder;
    return Unreadable;
}

FileProblem FileProblem::OfWriting(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return IsFolder;
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return FolderMissing;
    if (file.exists() && !file.isWritable())
        return WriteProtected;
    // A save file is written beside the old one, so the folder must take a new file.
    if (!folder.isWritable())
        return FolderNotWritable;
    return WriteFailed;
}
