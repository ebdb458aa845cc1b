/*
 * Explains to the user why a file could not be read or written. OfReading and OfWriting examine
 * the path after the failure and pick a kind, Reason puts it into words, and Describe and
 * AfterMessage add the path and the caller's message. OfWriting also uses LastSaveFailure, so call
 * it straight after the failed save.
 */
#include "FileProblem.h"

#include "SaveFileWhole.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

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
    case SaveStepFailed: {
        // Uses the error number stored with the problem, as errno itself may have changed since.
        // strerror answers in the locale's 8-bit encoding, hence the conversion.
        const QString why = QString::fromLocal8Bit(std::strerror(systemError));
        switch (saveStep) {
        case SaveFailure::Create: return tr("creating it failed (%1); the old file is kept").arg(why);
        case SaveFailure::Flush: return tr("flushing it to the disk failed (%1); the old file is kept").arg(why);
        case SaveFailure::Close: return tr("closing it failed (%1); the old file is kept").arg(why);
        case SaveFailure::Rename: return tr("putting it in place of the old file failed (%1); the old file is kept").arg(why);
        case SaveFailure::FlushFolder:
            return tr("the file was replaced, but flushing its folder to the disk failed (%1)").arg(why);
        case SaveFailure::FlushFileSystem:
            return tr("flushing the new files below it to the disk failed (%1); they are removed, the old files are kept")
                .arg(why);
        // SaveFailure::Write ends here, as does any step without a wording of its own.
        default: return tr("writing it failed (%1); the old file is kept").arg(why);
        }
    }
    }
    // The outer switch has no default, so a compiler can warn about a kind that lacks a wording.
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
    // exists() follows links, so a link whose target is gone counts as not found.
    if (path.isEmpty() || !file.exists())
        return NotFound;
    if (file.isDir())
        return IsFolder;
    return Unreadable;
}

FileProblem FileProblem::OfWriting(const QString &path)
{
    const QFileInfo file(path);
    // The >= test below relies on the order of the steps in SaveFailure, so take care where a new
    // one is inserted. A Create that failed with ENOSPC is told by the system's reason; one that
    // failed with EACCES goes on to the folder checks.
    const SaveFailure failed = LastSaveFailure();
    // A file that could not be made for a reason its folder does not show (the disk full, a
    // read-only mount) is told by the system's reason too.
    const bool told = failed.step >= SaveFailure::Write
                      || (failed.step == SaveFailure::Create && failed.error != EACCES && failed.error != EPERM
                          && failed.error != EISDIR && failed.error != ENOENT && failed.error != ENOTDIR);
    // The last failure may concern another file; its error is used only when the absolute paths
    // are equal.
    if (told && failed.path == file.absoluteFilePath()) {
        FileProblem problem(SaveStepFailed);
        problem.saveStep = failed.step;
        problem.systemError = failed.error;
        return problem;
    }
    if (file.isDir())
        return IsFolder;
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return FolderMissing;
    // exists() is needed here: isWritable() is false for a missing file too, which would then be
    // called write-protected.
    if (file.exists() && !file.isWritable())
        return WriteProtected;
    // A save file is written beside the old one, so the folder must take a new file.
    if (!folder.isWritable())
        return FolderNotWritable;
    // Nothing on the disk explains the failure, so only the general wording is left.
    return WriteFailed;
}

QString FileProblem::AfterFailedSave(const QString &message)
{
    const SaveFailure failed = LastSaveFailure();
    if (failed.step == SaveFailure::None)
        return message;
    // The path comes from the failure record, so the caller need not know which file of a save
    // failed.
    return OfWriting(failed.path).AfterMessage(message, failed.path);
}
