#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

struct zip;

// A firmware pack's zip archive, read with libzip. Every entry is checked before anything is
// written: a pack that names an absolute path, a drive, "..", a link or any other place
// outside its folder is refused whole.
class PackArchive
{
public:
    explicit PackArchive(const QString &path);
    ~PackArchive();
    PackArchive(const PackArchive &) = delete;
    PackArchive &operator=(const PackArchive &) = delete;

    // False for a missing file or one that is no zip archive.
    bool open();
    bool isOpen() const { return m_zip != nullptr; }
    int entryCount() const;
    QStringList entryNames() const;

    // True when every entry stays inside the folder it is unpacked into; otherwise false with
    // the first refused entry in *refused.
    bool checkEntries(QString *refused = nullptr) const;

    // Unpacks into `target`, which must not exist yet: the entries go into a temporary folder
    // beside it, renamed to `target` once all are written. False, with nothing left behind,
    // when an entry is refused, a write or read fails, or `cancel` turns true. `written`
    // counts the entries done.
    bool extractTo(const QString &target, std::atomic<int> *written = nullptr,
                   const std::atomic<bool> *cancel = nullptr);

    // A name safe to unpack below a folder; the name with "/" as separator in *relative.
    static bool IsSafeEntryName(const QString &name, QString *relative = nullptr);

private:
    bool isLinkOrSpecial(int index) const;
    bool extractEntry(int index, const QString &folder, const std::atomic<bool> *cancel);

    QString m_path;
    zip *m_zip = nullptr;
};
