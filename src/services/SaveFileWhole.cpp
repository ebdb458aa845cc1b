#include "SaveFileWhole.h"

#include <QBuffer>
#include <QDir>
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

int WriteAll(int fd, const char *data, qint64 left)
{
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

// Flushes a file just written to the disk when asked, and closes it, each step checked: the errno
// of the first that failed (its step in `step`), 0 when both ran. The file is closed in every case.
int FlushAndClose(int fd, const QString &path, bool flush, SaveFailure::Step *step)
{
    int error = 0;
    if (flush) {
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

// Writes bytes to a file just made; a failed write closes it. The errno, 0 when all was written.
int WriteOrClose(int fd, const char *data, qint64 size, const QString &path)
{
    const int error = RunStep(SaveFailure::Write, path, [&] { return WriteAll(fd, data, size); });
    if (error) {
        SaveFailure::Step unused;
        FlushAndClose(fd, path, false, &unused);
    }
    return error;
}

// Writes the bytes to a file just made, then FlushAndClose.
int WriteAndClose(int fd, const QByteArray &bytes, const QString &path, bool flush, SaveFailure::Step *step)
{
    *step = SaveFailure::Write;
    const int error = WriteOrClose(fd, bytes.constData(), bytes.size(), path);
    return error ? error : FlushAndClose(fd, path, flush, step);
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

} // namespace

// Noted by a save that wrote a new file in place, for the innermost flush of its thread.
void NoteNewFile(const QString &path);

namespace {

// A file that does not exist yet has no old bytes to keep whole: it is written in place, without
// the flush to the disk and rename (a new project's hundreds of files waited on them; the run
// flushes them at its end). A failing write or close removes the partial file. Taken: the path is
// there by the time it is opened (it then goes the durable way).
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
        NoteNewFile(path);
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

// Makes the temporary file of a save of path (replacing target): its descriptor, or -1 with the
// failure noted.
int OpenTemporary(const QString &path, const QString &target, QByteArray *temporary)
{
    int fd = -1;
    const int error = RunStep(SaveFailure::Create, path, [&] {
        fd = CreateTemporary(target, temporary);
        return fd;
    });
    if (error) {
        Fail(path, SaveFailure::Create, error);
        return -1;
    }
    // The replaced file keeps its permissions.
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    return fd;
}

// Flushes a folder's entries (a rename in it) to the disk; the errno, 0 when it did.
int FlushFolder(const QString &folderPath, const QString &path)
{
    const QByteArray folder = QFile::encodeName(folderPath);
    int dir = -1;
    const int error = RunStep(SaveFailure::FlushFolder, path, [&] {
        dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            return -1;
        const int flushed = ::fsync(dir);
        // A file system that cannot flush a folder has nothing to flush.
        return flushed < 0 && (errno == EINVAL || errno == ENOTSUP) ? 0 : flushed;
    });
    if (dir >= 0)
        ::close(dir);
    return error;
}

// The written temporary file of a save flushed, closed and renamed over target, and the folder
// flushed; a failure before the rename removes the temporary file.
bool FinishDurable(int fd, const QByteArray &temporary, const QString &path, const QString &target)
{
    SaveFailure::Step step = SaveFailure::Flush;
    int error = FlushAndClose(fd, path, true, &step);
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
    error = FlushFolder(QFileInfo(target).absolutePath(), path);
    if (error)
        return Fail(path, SaveFailure::FlushFolder, error);
    return Succeed();
}

bool DurableSave(const QString &path, const QByteArray &bytes)
{
    const QString target = FinalPath(path);
    QByteArray temporary;
    const int fd = OpenTemporary(path, target, &temporary);
    if (fd < 0)
        return false;
    if (const int error = WriteOrClose(fd, bytes.constData(), bytes.size(), path)) {
        ::unlink(temporary.constData());
        return Fail(path, SaveFailure::Write, error);
    }
    return FinishDurable(fd, temporary, path, target);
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

// A replaced file would lose its write protection, and a folder is not replaced by a file: both are
// refused before anything is written, as opening them would be.
bool Refused(const QFileInfo &existing, const QString &path)
{
    if (existing.exists() && !existing.isWritable())
        return !Fail(path, SaveFailure::Create, EACCES);
    if (existing.isDir())
        return !Fail(path, SaveFailure::Create, EISDIR);
    return false;
}

enum class NewFiles { Flushed, Unflushed };

// Text and binary files are written alike: on this platform text mode changes no byte.
bool SaveWhole(const QString &path, const QByteArray &bytes, NewFiles newFiles, bool compare = true)
{
    const QFileInfo existing(path);
    if (Refused(existing, path))
        return false;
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

namespace {

NewFileFlush *&currentFlush()
{
    static thread_local NewFileFlush *flush = nullptr;
    return flush;
}

QString CleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void NoteNewFile(const QString &path)
{
    if (NewFileFlush *flush = currentFlush())
        flush->m_files << CleanAbsolute(path);
}

NewFileFlush::NewFileFlush(const QString &root) : m_root(CleanAbsolute(root)), m_outer(currentFlush())
{
    // A run's folder may not be there yet: its file system is the nearest folder's above it.
    QString folder = m_root;
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    currentFlush() = this;
}

NewFileFlush::~NewFileFlush()
{
    currentFlush() = m_outer;
    if (m_fd >= 0)
        ::close(m_fd);
}

NewFileFlush *NewFileFlush::Current()
{
    return currentFlush();
}

bool NewFileFlush::Flush()
{
    if (m_files.isEmpty())
        return true;
    const int error = RunStep(SaveFailure::FlushFileSystem, m_root, [&] {
        if (m_fd >= 0)
            return ::syncfs(m_fd);
        ::sync();
        return 0;
    });
    if (!error) {
        m_files.clear();
        return true;
    }
    Fail(m_root, SaveFailure::FlushFileSystem, error);
    // Left in place, a file whose bytes are in memory only would look written to the next run.
    m_removed.clear();
    const QString inside = m_root + QLatin1Char('/');
    for (int i = m_files.size() - 1; i >= 0; --i) {
        const QString &file = m_files.at(i);
        if (!file.startsWith(inside) || m_removed.contains(file))
            continue;
        ::unlink(QFile::encodeName(file).constData());
        m_removed.prepend(file);
        for (QString folder = QFileInfo(file).path(); folder.startsWith(inside); folder = QFileInfo(folder).path())
            if (::rmdir(QFile::encodeName(folder).constData()) != 0)
                break;
    }
    m_files.clear();
    return false;
}

bool RenameWhole(const QString &from, const QString &to)
{
    const int error = RunStep(SaveFailure::Rename, to, [&] {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
    });
    return error ? Fail(to, SaveFailure::Rename, error) : true;
}

bool FlushFolderEntries(const QString &folder)
{
    const int error = FlushFolder(folder, folder);
    return error ? Fail(folder, SaveFailure::FlushFolder, error) : true;
}

StreamedSave::StreamedSave(const QString &path) : m_path(path) {}

StreamedSave::~StreamedSave()
{
    Discard();
}

bool StreamedSave::Open()
{
    Discard();
    if (Refused(QFileInfo(m_path), m_path))
        return false;
    m_target = FinalPath(m_path);
    m_fd = OpenTemporary(m_path, m_target, &m_temporary);
    return m_fd >= 0;
}

bool StreamedSave::Write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return false;
    const int error = RunStep(SaveFailure::Write, m_path, [&] { return WriteAll(m_fd, data, size); });
    if (!error)
        return true;
    Discard();
    return Fail(m_path, SaveFailure::Write, error);
}

bool StreamedSave::Commit()
{
    if (m_fd < 0)
        return false;
    const int fd = m_fd;
    m_fd = -1;
    const bool done = FinishDurable(fd, m_temporary, m_path, m_target);
    m_temporary.clear();
    return done;
}

void StreamedSave::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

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
