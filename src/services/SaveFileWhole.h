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

#include <functional>

class QXmlStreamWriter;

// The step of a save that failed last on this thread, and the system's error number, for the
// message that reports it. Cleared by a save that succeeds.
struct SaveFailure {
    enum Step { None, Create, Write, Flush, Close, Rename, FlushFolder };
    Step step = None;
    int error = 0;          // errno
    QString path;           // the file the save was for
};
SaveFailure LastSaveFailure();

// For tests: `fault` is asked before each step of every save on any thread and returns the errno
// the step is to fail with, or 0 to let it run. An empty function removes the fault.
void InjectSaveFault(const std::function<int(SaveFailure::Step, const QString &path)> &fault);

// An XML file written by a stream writer (declaration, 4-space indentation) and saved whole:
// `body` writes the document element. False, with the old file whole, on any failure.
bool SaveXmlFileWhole(const QString &path, const std::function<void(QXmlStreamWriter *)> &body);
// The same document's bytes; `ok` tells whether the writer reported no error.
QByteArray XmlDocumentBytes(const std::function<void(QXmlStreamWriter *)> &body, bool *ok = nullptr);
