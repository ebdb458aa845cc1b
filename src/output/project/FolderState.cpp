/*
 * Turns folders and files into one byte string that can be compared with a later one. Of starts
 * the clock, walks everything through a Walk, and then reads the files whose times are too fresh
 * to trust, if the caller allowed it. A failed walk leaves the state without entries, an unsettled
 * one keeps them, and neither can vouch. StillHolds walks again, compares the strings and rereads
 * the fresh files until their times alone suffice.
 */
#include "FolderState.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {

qint64 Nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A digest of the file's bytes; empty when it cannot be read.
QByteArray DigestOf(const QByteArray &path, qint64 *size = nullptr)
{
    // An empty result can only mean failure, since even a file of no bytes has a digest of full
    // length. The size is set on success alone.
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    if (size)
        *size = file.size();
    return hash.result();
}

struct Walk {
    QByteArray entries;
    qint64 startedNs = 0;
    int count = 0;
    bool settled = true;
    bool failed = false;
    bool readRecent = false;
    QVector<FolderState::RecentFile> recent;   // regular files changed too shortly before

    template <class T>
    void Append(const T &value)
    {
        // Copies the value as it lies in memory, so callers cast to a type of fixed width, and the
        // bytes are meant for comparison on the same machine.
        entries.append(reinterpret_cast<const char *>(&value), int(sizeof value));
    }

    // The entry's description; a folder's kind and inode only.
    void Describe(const QByteArray &path, const struct stat &info)
    {
        // Entry 50000 is still described; the next one fails the whole walk.
        if (++count > FolderState::MaxEntries) {
            failed = true;
            return;
        }
        entries.append(path);
        // A path cannot hold a zero byte, so this marks its end clearly before the binary fields.
        entries.append('\0');
        Append(quint32(info.st_mode));
        Append(quint64(info.st_ino));
        Append(quint64(info.st_dev));
        if (S_ISDIR(info.st_mode))
            return;
        Append(qint64(info.st_size));
        const qint64 modified = Nanoseconds(info.st_mtim);
        const qint64 changed = Nanoseconds(info.st_ctim);
        Append(modified);
        Append(changed);
        // The change time counts as well, because a program can set the modification time back but
        // not this one.
        const qint64 latest = std::max(modified, changed);
        // With a start at 101.5 s, a time of exactly 100 s gets the margin of 2.1 s and is too
        // fresh (100 is past 99.4), while 100.3 s gets 20 ms and is old enough. A time in the
        // future is too fresh as well.
        const qint64 margin = latest % 1000000000LL == 0 ? FolderState::CoarseMarginNs : FolderState::FineMarginNs;
        if (latest >= startedNs - margin) {
            // Reading can vouch for regular files; a fresh link or device leaves the state
            // unsettled.
            if (readRecent && S_ISREG(info.st_mode))
                recent.append({path, QByteArray(), latest, margin});
            else
                settled = false;
        }
    }

    void Missing(const QByteArray &path)
    {
        entries.append(path);
        // The length is given because the text starts with a zero byte. The mark makes the entry
        // differ once the path exists.
        entries.append("\0-", 2);
    }

    void File(const QByteArray &path)
    {
        struct stat info {};
        // Describes a link itself, not its target. Any failure of the call counts as missing.
        if (::lstat(path.constData(), &info) != 0)
            Missing(path);
        else
            Describe(path, info);
    }

    // The folder's entries in name order, each folder below after its own description. Entries
    // are looked up from their folder's descriptor, not by their whole path.
    void Folder(const QByteArray &path, int fd)
    {
        // From here the directory stream owns the descriptor and closedir closes it; after a
        // failure it is still ours to close.
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            failed = true;
            return;
        }
        std::vector<QByteArray> names = FolderEntryNames(dir);
        // The file system promises no order, and the same files in another order would compare as
        // different.
        std::sort(names.begin(), names.end());
        for (const QByteArray &name : names) {
            struct stat info {};
            // The first test also ends the loop after a failure in Describe or in a folder below.
            if (failed || ::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                failed = true;
                break;
            }
            const QByteArray child = path + '/' + name;
            Describe(child, info);
            if (!S_ISDIR(info.st_mode))
                continue;
            // O_NOFOLLOW makes the open fail if the folder was replaced by a link since it was
            // described, so the walk stays inside the tree.
            const int below = ::openat(::dirfd(dir), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below < 0) {
                failed = true;
                break;
            }
            Folder(child, below);
        }
        ::closedir(dir);
    }
};

} // namespace

std::vector<QByteArray> FolderEntryNames(DIR *dir)
{
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // Leaves out exactly "." and ".."; names such as ".git" or "..x" are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        names.emplace_back(name);
    }
    return names;
}

FolderState FolderState::Of(const QStringList &folders, const QStringList &files, Recent recent)
{
    Walk walk;
    walk.readRecent = recent == Recent::Read;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Taken before the first entry is looked at, so a file changed during the walk counts as too
    // fresh.
    walk.startedNs = Nanoseconds(now);
    for (const QString &folder : folders) {
        const QByteArray path = QFile::encodeName(folder);
        // Unlike the folders below, a listed folder may itself be a link and is followed.
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            if (fd >= 0)
                ::close(fd);
            walk.Missing(path);
            continue;
        }
        walk.Describe(path, info);
        // Hands the descriptor over; Folder closes it on every path.
        walk.Folder(path, fd);
    }
    for (const QString &file : files)
        walk.File(QFile::encodeName(file));
    FolderState state;
    state.m_folders = folders;
    state.m_files = files;
    if (walk.failed)
        return state;
    state.m_entries = walk.entries;
    state.m_settled = walk.settled;
    if (!state.m_settled)
        return state;
    // Read after the walk: a change after the description shows in the bytes. A listed file inside
    // a walked folder (the design in its project) is read once.
    std::sort(walk.recent.begin(), walk.recent.end(),
              [](const RecentFile &a, const RecentFile &b) { return a.path < b.path; });
    walk.recent.erase(std::unique(walk.recent.begin(), walk.recent.end(),
                                  [](const RecentFile &a, const RecentFile &b) { return a.path == b.path; }),
                      walk.recent.end());
    qint64 bytes = 0;
    for (RecentFile &file : walk.recent) {
        qint64 size = 0;
        file.digest = DigestOf(file.path, &size);
        bytes += size;
        // The sum is tested after each file, so the one that passes the limit has already been
        // read.
        if (file.digest.isEmpty() || bytes > MaxReadRecentBytes) {
            state.m_settled = false;
            return state;
        }
    }
    state.m_read = walk.recent;
    return state;
}

bool FolderState::StillHolds() const
{
    // The new walk reads no contents. If it fails its entries are empty, which differs from the
    // non-empty ones here.
    if (!CanVouch() || Of(m_folders, m_files) != *this)
        return false;
    // A file read before its change was older than the clock can confuse is read again, until a
    // reading starts after that.
    for (int i = 0; i < m_read.size();) {
        const RecentFile &file = m_read.at(i);
        // The clock is read before the file. For a change at 100.300 s with a margin of 20 ms, a
        // reading begun at 100.310 s keeps the file listed, one begun at 100.320 s drops it, as
        // any later write must then show in its times.
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (DigestOf(file.path) != file.digest)
            return false;
        if (Nanoseconds(now) >= file.latestNs + file.marginNs)
            m_read.remove(i);
        else
            ++i;
    }
    return true;
}

QByteArray FolderState::Digest(const QString &path)
{
    return DigestOf(QFile::encodeName(path));
}
