#pragma once

#include <QCoreApplication>
#include <QString>

// Why a file could not be read or written. An open or save error says its own text and then,
// on a second line, the file and this reason.
struct FileProblem
{
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
public:
    enum Kind {
        None,
        NotFound,
        IsFolder,
        Unreadable,
        TooLarge,          // over the size limit of the readers
        TooDeep,           // elements nested over the depth limit of the readers
        DocumentType,      // a document type declaration, which none of our files has
        Damaged,           // not well-formed
        NotDesignFile,     // well-formed, but not a design
        NoChip,            // a design that does not name its chip completely
        FolderMissing,
        FolderNotWritable,
        WriteProtected,
        WriteFailed,       // nothing above explains it: the disk full, a device gone
        SaveStepFailed,    // a step of a save failed with a system error (saveStep, systemError)
    };

    FileProblem() = default;
    FileProblem(Kind k, int atLine = 0) : kind(k), line(atLine) {}

    Kind kind = None;
    int line = 0;          // where in the file, for TooDeep, DocumentType and Damaged
    int saveStep = 0;      // SaveFailure::Step, for SaveStepFailed
    int systemError = 0;   // errno, for SaveStepFailed

    bool IsNone() const { return kind == None; }
    // The reason in words.
    QString Reason() const;
    // "<file>: <reason>", the file written as the platform writes paths.
    QString Describe(const QString &path) const;
    // The message followed by that line; the message alone when there is no problem.
    QString AfterMessage(const QString &message, const QString &path) const;

    // Why a file that could not be opened for reading is so.
    static FileProblem OfReading(const QString &path);
    // Why a file at path cannot be written, looked for after a write failed: the failed step of
    // this thread's last save of it, when it got as far as writing or its file could not be made
    // for a reason the folder does not show, else what the file and its folder tell.
    static FileProblem OfWriting(const QString &path);
    // The message, and when the last save of this thread failed, its file and why on the line
    // below: for a step that saved many files and knows not which one failed.
    static QString AfterFailedSave(const QString &message);
};
