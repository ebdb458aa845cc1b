#pragma once

#include <QByteArray>
#include <QString>

// Replaces a user's file with `bytes` durably: a temporary file beside it is written, flushed to
// the disk and closed, each step checked, then renamed over the file, and the folder is flushed.
// False, with the old file as it was and no temporary file left, when any step fails (the file
// write-protected, the folder not writable, the disk full or gone); FileProblem::OfWriting of the
// path then names the step and the system's reason. A file that holds the bytes already is left
// alone.
bool SaveFileWhole(const QString &path, const QByteArray &bytes);
// The same for a binary file (PDF, workbook): the bytes are written as they are.
bool SaveBinaryFileWhole(const QString &path, const QByteArray &bytes);
// A file of a generated project: an existing one (user code lives in it) is replaced as above; a
// new one is written in place without the flush to the disk (a new project has hundreds of them),
// a failing write or close still failing the save and leaving no partial file.
bool SaveGeneratedFileWhole(const QString &path, const QByteArray &bytes);
// SaveGeneratedFileWhole for bytes the caller has found to differ from the file's
// (FileHoldsBytes): the file is not read and compared a second time.
bool SaveChangedFileWhole(const QString &path, const QByteArray &bytes);
// The regular file at path holds exactly bytes; read in blocks, up to the first that differs.
bool FileHoldsBytes(const QString &path, const QByteArray &bytes);

#include <QStringList>

#include <functional>

class QXmlStreamWriter;

// The step of a save that failed last on this thread, and the system's error number, for the
// message that reports it. Cleared by a save that succeeds.
struct SaveFailure {
    // FlushFileSystem: the flush of a run's new files (NewFileFlush), path the run's folder.
    enum Step { None, Create, Write, Flush, Close, Rename, FlushFolder, FlushFileSystem };
    Step step = None;
    int error = 0;          // errno
    QString path;           // the file the save was for
};
SaveFailure LastSaveFailure();

// For tests: `fault` is asked before each step of every save on any thread and returns the errno
// the step is to fail with, or 0 to let it run. An empty function removes the fault.
void InjectSaveFault(const std::function<int(SaveFailure::Step, const QString &path)> &fault);

// A durable save of bytes that arrive in pieces (a download): they go to a temporary file beside
// path as they come, and Commit flushes, closes and renames it over the file and flushes the
// folder, each step checked as SaveFileWhole does. Until a Commit succeeds the old file stays;
// a failed step or the end of the object without Commit removes the temporary file.
class StreamedSave
{
public:
    explicit StreamedSave(const QString &path);
    ~StreamedSave();
    StreamedSave(const StreamedSave &) = delete;
    StreamedSave &operator=(const StreamedSave &) = delete;
    bool Open();
    bool Write(const char *data, qint64 size);
    bool Commit();
    void Discard();

private:
    QString m_path;
    QString m_target;
    QByteArray m_temporary;
    int m_fd = -1;
};

// While one lives, the new files its thread's saves write in place (SaveGeneratedFileWhole) are
// noted, so that a run flushes them to the disk in one step at its end rather than waiting on the
// disk for each of hundreds. The file system is opened when it is made: a flush then reports
// every error of writing back since the run began.
class NewFileFlush
{
public:
    // root: the folder the run writes below (or the nearest folder above it that exists).
    explicit NewFileFlush(const QString &root);
    ~NewFileFlush();
    NewFileFlush(const NewFileFlush &) = delete;
    NewFileFlush &operator=(const NewFileFlush &) = delete;
    // Flushes the file system once when new files were noted since the last flush. On failure
    // (step FlushFileSystem, for root) those files are removed, and with them the folders below
    // root they leave empty, so the next run writes them again instead of finding their bytes in
    // memory only.
    bool Flush();
    // The files the last flush that failed removed (clean absolute paths).
    QStringList Removed() const { return m_removed; }
    // The innermost of this thread; null outside every run.
    static NewFileFlush *Current();

private:
    friend void NoteNewFile(const QString &path);
    QString m_root;
    int m_fd = -1;
    QStringList m_files;
    QStringList m_removed;
    NewFileFlush *m_outer = nullptr;
};

// Renames a whole entry (a folder put in place of another) as a save renames its file: a step a
// test may fail, and on failure the reason, for `to`.
bool RenameWhole(const QString &from, const QString &to);
// Flushes a folder's entries to the disk after renames in it, as a save does.
bool FlushFolderEntries(const QString &folder);

// An XML file written by a stream writer (declaration, 4-space indentation) and saved whole:
// `body` writes the document element. False, with the old file whole, on any failure.
bool SaveXmlFileWhole(const QString &path, const std::function<void(QXmlStreamWriter *)> &body);
// The same document's bytes; `ok` tells whether the writer reported no error.
QByteArray XmlDocumentBytes(const std::function<void(QXmlStreamWriter *)> &body, bool *ok = nullptr);
