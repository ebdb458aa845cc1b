#include "SaveFileWhole.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local SaveFailure lastFailure;

std::mutex &FaultMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<int(SaveFailure::Step, const QString &)> &Fault()
{
    static std::function<int(SaveFailure::Step, const QString &)> fault;
    return fault;
}

// The errno a test has the step fail with, 0 when it is to run.
int InjectedError(SaveFailure::Step step, const QString &path)
{
    std::lock_guard<std::mutex> lock(FaultMutex());
    return Fault() ? Fault()(step, path) : 0;
}

bool Fail(const QString &path, SaveFailure::Step step, int error)
{
    lastFailure.step = step;
    lastFailure.error = error ? error : EIO;
    lastFailure.path = QFileInfo(path).absoluteFilePath();
    return false;
}

bool Succeed()
{
    lastFailure = SaveFailure();
    return true;
}

// Runs a system call of a step, or the failure a test injected for it; the errno on failure.
template <typename Call>
int RunStep(SaveFailure::Step step, const QString &path, Call call)
{
    if (const int injected = InjectedError(step, path))
        return injected;
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result < 0 ? (errno ? errno : EIO) : 0;
}

int WriteAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0)
            return -1;
        if (written == 0) {
            errno = ENOSPC;
            return -1;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// Writes the bytes to a file just made, flushes them to the disk when asked, and closes it, each
// step checked: the errno of the first that failed (its step in `step`), 0 when all ran. The file
// is closed in every case.
int WriteAndClose(int fd, const QByteArray &bytes, const QString &path, bool flush, SaveFailure::Step *step)
{
    *step = SaveFailure::Write;
    int error = RunStep(*step, path, [&] { return WriteAll(fd, bytes); });
    if (!error && flush) {
        *step = SaveFailure::Flush;
        error = RunStep(*step, path, [&] { return ::fsync(fd); });
    }
    const int closeError = RunStep(SaveFailure::Close, path, [&] {
        const int closed = ::close(fd);
        fd = -1;
        return closed;
    });
    if (fd >= 0)
        ::close(fd);
    if (!error && closeError) {
        error = closeError;
        *step = SaveFailure::Close;
    }
    return error;
}

// The file a save replaces: a link is followed to the file it names, as the old file is kept
// whole there.
QString FinalPath(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 32 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

// A file that does not exist yet has no old bytes to keep whole: it is written in place, without
// the flush to the disk and rename (a new project's hundreds of files waited on them). A failing
// write or close removes the partial file. Taken: the path is there by the time it is opened (it
// then goes the durable way).
enum class NewFile { Taken, Written, Failed };
NewFile WriteNewFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    int error = RunStep(SaveFailure::Create, path, [&] {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd;
    });
    if (error) {
        if (error == EEXIST)
            return NewFile::Taken;
        Fail(path, SaveFailure::Create, error);
        return NewFile::Failed;
    }
    SaveFailure::Step step = SaveFailure::Write;
    error = WriteAndClose(fd, bytes, path, false, &step);
    if (!error) {
        Succeed();
        return NewFile::Written;
    }
    ::unlink(name.constData());
    Fail(path, step, error);
    return NewFile::Failed;
}

// The temporary file beside the target: a name of its own in the same folder, so that the rename
// replaces the file in one step.
int CreateTemporary(const QString &target, QByteArray *temporary)
{
    const QFileInfo file(target);
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = QFile::encodeName(file.absolutePath() + QLatin1String("/.") + file.fileName()
                                       + QStringLiteral(".%1.%2.save").arg(::getpid()).arg(counter++));
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool DurableSave(const QString &path, const QByteArray &bytes)
{
    const QString target = FinalPath(path);
    QByteArray temporary;
    int fd = -1;
    int error = RunStep(SaveFailure::Create, path, [&] {
        fd = CreateTemporary(target, &temporary);
        return fd;
    });
    if (error)
        return Fail(path, SaveFailure::Create, error);
    // The replaced file keeps its permissions.
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    SaveFailure::Step step = SaveFailure::Write;
    error = WriteAndClose(fd, bytes, path, true, &step);
    if (!error) {
        step = SaveFailure::Rename;
        error = RunStep(step, path, [&] {
            return ::rename(temporary.constData(), QFile::encodeName(target).constData());
        });
    }
    if (error) {
        ::unlink(temporary.constData());
        return Fail(path, step, error);
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    int dir = -1;
    error = RunStep(SaveFailure::FlushFolder, path, [&] {
        dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            return -1;
        const int flushed = ::fsync(dir);
        // A file system that cannot flush a folder has nothing to flush.
        return flushed < 0 && (errno == EINVAL || errno == ENOTSUP) ? 0 : flushed;
    });
    if (dir >= 0)
        ::close(dir);
    if (error)
        return Fail(path, SaveFailure::FlushFolder, error);
    return Succeed();
}

// The regular file holds exactly bytes (as text mode writes them here: as they are). Compared a
// block at a time: a file of megabytes is not read into memory of its own, and a difference near
// its start ends the reading there.
bool HoldsBytes(const QFileInfo &existing, const QByteArray &bytes)
{
    if (!existing.isFile() || existing.size() != bytes.size())
        return false;
    QFile file(existing.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    constexpr qint64 Block = 256 * 1024;
    QByteArray block(int(qMin<qint64>(Block, bytes.size())), Qt::Uninitialized);
    qint64 at = 0;
    while (at < bytes.size()) {
        const qint64 got = file.read(block.data(), qMin<qint64>(Block, bytes.size() - at));
        if (got <= 0 || std::memcmp(block.constData(), bytes.constData() + at, size_t(got)) != 0)
            return false;
        at += got;
    }
    char beyond;
    return file.read(&beyond, 1) == 0;
}

enum class NewFiles { Flushed, Unflushed };

// Text and binary files are written alike: on this platform text mode changes no byte.
bool SaveWhole(const QString &path, const QByteArray &bytes, NewFiles newFiles, bool compare = true)
{
    // A replaced file would lose its write protection; refuse as opening it would.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return Fail(path, SaveFailure::Create, EACCES);
    // Nor is a folder replaced by a file.
    if (existing.isDir())
        return Fail(path, SaveFailure::Create, EISDIR);
    // A file that holds the bytes already is left alone: nothing waits on the disk for nothing,
    // and its time stays (a regeneration that changes nothing writes nothing).
    if (compare && HoldsBytes(existing, bytes))
        return Succeed();
    if (newFiles == NewFiles::Unflushed && !existing.exists() && !existing.isSymLink()) {
        const NewFile written = WriteNewFile(path, bytes);
        if (written != NewFile::Taken)
            return written == NewFile::Written;
    }
    return DurableSave(path, bytes);
}

} // namespace

SaveFailure LastSaveFailure()
{
    return lastFailure;
}

void InjectSaveFault(const std::function<int(SaveFailure::Step, const QString &)> &fault)
{
    std::lock_guard<std::mutex> lock(FaultMutex());
    Fault() = fault;
}

bool SaveFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, NewFiles::Flushed);
}

bool SaveBinaryFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveFileWhole(path, bytes);
}

bool SaveGeneratedFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, NewFiles::Unflushed);
}

bool SaveChangedFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, NewFiles::Unflushed, false);
}

bool FileHoldsBytes(const QString &path, const QByteArray &bytes)
{
    return HoldsBytes(QFileInfo(path), bytes);
}

QByteArray XmlDocumentBytes(const std::function<void(QXmlStreamWriter *)> &body, bool *ok)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    body(&xml);
    xml.writeEndDocument();
    if (ok)
        *ok = !xml.hasError();
    return bytes;
}

bool SaveXmlFileWhole(const QString &path, const std::function<void(QXmlStreamWriter *)> &body)
{
    // Written in memory first, so the file is replaced only by a complete document.
    bool ok = false;
    const QByteArray bytes = XmlDocumentBytes(body, &ok);
    return ok && SaveFileWhole(path, bytes);
}
