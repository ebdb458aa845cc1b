#pragma once

#include <QByteArray>
#include <QVector>
#include <QString>
#include <QStringList>

#include <vector>

#include <dirent.h>

// The names an open folder holds, "." and ".." left out, in the order the folder gives them.
std::vector<QByteArray> FolderEntryNames(DIR *dir);

// The files below some folders (and some files beside them) as the file system describes them,
// without reading a byte: each entry's path, kind, size, inode and its times of change. Taken
// after a run, it tells at the next one whether anything there has since been written, replaced,
// added or removed. A folder is described by its entries, not its times: checking that a folder
// can be written makes and removes an entry in it.
class FolderState
{
public:
    // An entry changed this shortly before the state was taken could change again within the same
    // tick of the file system's clock without its times showing it. Times in whole seconds come
    // from a file system that keeps no finer ones.
    static constexpr qint64 FineMarginNs = 20 * 1000 * 1000;
    static constexpr qint64 CoarseMarginNs = 2100LL * 1000 * 1000;
    // Beyond this many entries the state is not kept (a project placed in a big folder of the
    // user's is simply run every time).
    static constexpr int MaxEntries = 50000;

    // A run knows which files it has just written: their bytes, read once as the state is taken,
    // let it vouch for them too (a regeneration's few files, or a pack copied anew), up to so many.
    static constexpr qint64 MaxReadRecentBytes = 16 * 1024 * 1024;
    enum class Recent { Refuse, Read };

    FolderState() = default;
    // folders: walked whole (a missing one is an entry of its own); files: described alone. With
    // Recent::Read, files changed too shortly before are read and known by their bytes.
    static FolderState Of(const QStringList &folders, const QStringList &files = {}, Recent recent = Recent::Refuse);

    // Something was described, and nothing too shortly before the state was taken but the files
    // read.
    bool CanVouch() const { return m_settled && !m_entries.isEmpty(); }
    // The same entries with the same descriptions.
    bool operator==(const FolderState &other) const { return m_entries == other.m_entries; }
    bool operator!=(const FolderState &other) const { return !(*this == other); }
    // Taken again now, nothing differs (the files read, known by their bytes, are read again until
    // a reading starts when they are older than the clock can confuse); false whenever the state
    // cannot vouch for itself.
    bool StillHolds() const;

    // A digest of the file's bytes; empty when it is missing or cannot be read.
    static QByteArray Digest(const QString &path);

    struct RecentFile {
        QByteArray path;
        QByteArray digest;
        qint64 latestNs;   // the later of its times
        qint64 marginNs;
    };

private:
    QStringList m_folders;
    QStringList m_files;
    QByteArray m_entries;
    bool m_settled = false;
    // The files changed too shortly before, known by a digest of their bytes.
    mutable QVector<RecentFile> m_read;
};
