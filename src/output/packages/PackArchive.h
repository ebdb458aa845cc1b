#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

struct zip;

// A firmware pack's zip archive, read with libzip. Every entry is checked before anything is
// written: a pack that names an absolute path, a drive, "..", a link or any other place
// outside its folder, the folder itself ("./"), two entries of one name, a file and a folder of
// one name, a name that is not text, a name or path longer than a file system takes, or an
// entry that unpacks far beyond its compressed size is refused whole. Every refusal keeps its
// reason and the entry it concerns for the message.
class PackArchive
{
public:
    enum class Refusal {
        None,
        NotReadable,
        NotZip,
        Damaged,
        Empty,
        DuplicateName,
        BadNameEncoding,
        EscapesFolder,
        NamesTheFolder,   // "./": the package folder itself, no file or folder in it
        FileAndFolder,    // a file where other entries need a folder of that name
        NameTooLong,      // a name or a path longer than a file system takes
        Link,
        CrcError,
        TooLarge,
        DiskFull,
        Cancelled,
    };

    // Bounds of what a pack may unpack to, far above any real pack: an entry, the whole pack, and
    // the ratio of an entry's size to its compressed size once it is over RatioFreeBytes.
    static constexpr qint64 MaxEntryBytes = qint64(512) * 1024 * 1024;
    static constexpr qint64 MaxPackBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr qint64 RatioFreeBytes = 1024 * 1024;
    static constexpr int MaxRatio = 100;
    static constexpr int MaxEntries = 100000;
    // What a file system takes: a name of 255 bytes, a path of 4,095. An entry's path inside the
    // pack is held far below that (real ones are under 200), so the pack's folder may lie deep.
    static constexpr int MaxNameBytes = 255;
    static constexpr int MaxPathBytes = 4095;
    static constexpr int MaxEntryPathBytes = 1024;

    explicit PackArchive(const QString &path);
    ~PackArchive();
    PackArchive(const PackArchive &) = delete;
    PackArchive &operator=(const PackArchive &) = delete;

    // False for a missing file or one that is no zip archive.
    bool open();
    bool isOpen() const { return m_zip != nullptr; }
    int entryCount() const;
    QStringList entryNames() const;

    // True when the archive holds entries and every one may be unpacked: it stays inside the
    // folder, has a name of its own and a plausible size; otherwise false with the first refused
    // entry in *refused.
    bool checkEntries(QString *refused = nullptr);
    // True when the folder `target` goes into has room for the whole unpacked pack.
    bool checkRoom(const QString &target);

    // Unpacks into `target`, which must not exist yet: the entries go into a temporary folder
    // beside it, renamed to `target` once all are written. False, with nothing left behind,
    // when an entry is refused, a write or read fails, or `cancel` turns true. `written`
    // counts the entries done.
    bool extractTo(const QString &target, std::atomic<int> *written = nullptr,
                   const std::atomic<bool> *cancel = nullptr);

    // Why the last step failed, and the entry concerned (empty for the archive as a whole).
    Refusal refusal() const { return m_refusal; }
    const QString &refusedEntry() const { return m_refusedEntry; }
    // The same as one line for a message.
    QString problemText() const;

    // A name safe to unpack below a folder; the name with "/" as separator, "." and empty parts
    // left out, in *relative (ending in "/" for a folder). False for a name that leaves the
    // folder; true with an empty *relative for one that names the folder itself.
    static bool IsSafeEntryName(const QString &name, QString *relative = nullptr);

private:
    bool isLinkOrSpecial(int index) const;
    bool extractEntry(int index, const QString &folder, const std::atomic<bool> *cancel);
    bool refuse(Refusal refusal, const QString &entry = QString());
    QString entryName(int index) const;
    // Why libzip could not open the archive, when its central directory shows it: two entries of
    // one name, or a name marked as UTF-8 that is not.
    bool refuseByDirectory();

    QString m_path;
    zip *m_zip = nullptr;
    Refusal m_refusal = Refusal::None;
    QString m_refusedEntry;
    qint64 m_unpackedBytes = 0;   // of all entries, known once checkEntries has passed
    int m_longestPathBytes = 0;   // of an entry's path inside the pack, and that entry
    QString m_longestEntry;
    bool m_checked = false;
};
