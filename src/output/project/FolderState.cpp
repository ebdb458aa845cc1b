#include "FolderState.h"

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

struct Walk {
    QByteArray entries;
    qint64 startedNs = 0;
    int count = 0;
    bool settled = true;
    bool failed = false;

    template <class T>
    void Append(const T &value)
    {
        entries.append(reinterpret_cast<const char *>(&value), int(sizeof value));
    }

    // The entry's description; a folder's kind and inode only.
    void Describe(const QByteArray &path, const struct stat &info)
    {
        if (++count > FolderState::MaxEntries) {
            failed = true;
            return;
        }
        entries.append(path);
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
        const qint64 latest = std::max(modified, changed);
        const qint64 margin = latest % 1000000000LL == 0 ? FolderState::CoarseMarginNs : FolderState::FineMarginNs;
        if (latest >= startedNs - margin)
            settled = false;
    }

    void Missing(const QByteArray &path)
    {
        entries.append(path);
        entries.append("\0-", 2);
    }

    void File(const QByteArray &path)
    {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0)
            Missing(path);
        else
            Describe(path, info);
    }

    // The folder's entries in name order, each folder below after its own description. Entries
    // are looked up from their folder's descriptor, not by their whole path.
    void Folder(const QByteArray &path, int fd)
    {
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            failed = true;
            return;
        }
        std::vector<QByteArray> names;
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            names.emplace_back(name);
        }
        std::sort(names.begin(), names.end());
        for (const QByteArray &name : names) {
            struct stat info {};
            if (failed || ::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                failed = true;
                break;
            }
            const QByteArray child = path + '/' + name;
            Describe(child, info);
            if (!S_ISDIR(info.st_mode))
                continue;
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

FolderState FolderState::Of(const QStringList &folders, const QStringList &files)
{
    Walk walk;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    walk.startedNs = Nanoseconds(now);
    for (const QString &folder : folders) {
        const QByteArray path = QFile::encodeName(folder);
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            if (fd >= 0)
                ::close(fd);
            walk.Missing(path);
            continue;
        }
        walk.Describe(path, info);
        walk.Folder(path, fd);
    }
    for (const QString &file : files)
        walk.File(QFile::encodeName(file));
    FolderState state;
    state.m_folders = folders;
    state.m_files = files;
    if (!walk.failed) {
        state.m_entries = walk.entries;
        state.m_settled = walk.settled;
    }
    return state;
}

bool FolderState::StillHolds() const
{
    return CanVouch() && Of(m_folders, m_files) == *this;
}
