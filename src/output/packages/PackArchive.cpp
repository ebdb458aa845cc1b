/*
 * Opens a zip archive through libzip, checks its entry list and unpacks it so that the target
 * folder appears only when complete. extractTo drives the work: checkRoom calls checkEntries
 * unless the list has passed already, the path lengths are tested, and extractEntry writes each
 * entry into a temporary folder that is renamed at the end. A step that fails records a reason
 * and, where there is one, a name through refuse(), and problemText() turns the two into a
 * message. open() has to succeed before anything can be unpacked, because the entries are read
 * through m_zip.
 */
#include "PackArchive.h"

#include "ZipLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include <algorithm>

#include <sys/stat.h>

namespace {
// Only called once an archive is open, so once the library is loaded.
const ZipLibrary &Zip()
{
    return *ZipLibrary::Get();
}

QString Megabytes(qint64 bytes)
{
    // Rounded up, so 1 byte shows as 1 MB and 1,048,577 bytes as 2; only 0 shows as 0.
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// An entry name as a message shows it: a very long one loses its middle.
QString ShownName(const QString &name)
{
    return name.size() <= 160 ? name : name.left(70) + QStringLiteral("...") + name.right(70);
}

bool IsUtf8(const QByteArray &bytes)
{
    // MIB 106 is UTF-8. A sequence cut off at the end is counted in remainingChars, not in
    // invalidChars, so both must be 0.
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

quint32 Le(const QByteArray &bytes, int at, int size)
{
    // Reads a little-endian number from its highest byte down: the bytes 50 4B give 0x4B50.
    // Nothing is checked here, so the caller makes sure that at + size lies inside the array, and
    // size is at most 4.
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}
} // namespace

PackArchive::PackArchive(const QString &path) : m_path(path) {}

PackArchive::~PackArchive()
{
    // zip_discard closes the archive without writing to it. Zip() can be used because m_zip is set
    // only after the library was found.
    if (m_zip)
        Zip().zip_discard(m_zip);
}

// The answer is always false, so a check can record its reason and fail in one return statement. A
// later refusal replaces an earlier one.
bool PackArchive::refuse(Refusal refusal, const QString &entry)
{
    m_refusal = refusal;
    m_refusedEntry = entry;
    return false;
}

QString PackArchive::problemText() const
{
    // Looks the texts up under the context "PackArchive", the name under which translations must
    // list them.
    const auto tr = [](const char *text) { return QCoreApplication::translate("PackArchive", text); };
    const QString entry = QStringLiteral("\"") + ShownName(m_refusedEntry) + QStringLiteral("\"");
    switch (m_refusal) {
    case Refusal::None:
        return QString();
    case Refusal::NotReadable:
        return tr("The file cannot be read.");
    case Refusal::NotZip:
        return tr("The file is not a zip archive.");
    case Refusal::Damaged:
        return m_refusedEntry.isEmpty() ? tr("The archive is damaged.") : tr("The archive is damaged at %1.").arg(entry);
    case Refusal::Empty:
        return tr("The archive holds no files.");
    case Refusal::DuplicateName:
        return tr("Two entries have the name %1.").arg(entry);
    case Refusal::BadNameEncoding:
        return tr("An entry name is not valid text: %1.").arg(entry);
    case Refusal::EscapesFolder:
        return tr("The entry %1 would be written outside the package folder.").arg(entry);
    case Refusal::NamesTheFolder:
        return tr("The entry %1 names the package folder itself, not a file or a folder in it.").arg(entry);
    case Refusal::FileAndFolder:
        return tr("The entry %1 is a file, and other entries need a folder of that name.").arg(entry);
    case Refusal::NameTooLong:
        return tr("The name or the path of the entry %1 is longer than a file system takes (a name at most %2 "
                  "bytes, a path at most %3).")
            .arg(entry)
            .arg(MaxNameBytes)
            .arg(MaxPathBytes);
    case Refusal::Link:
        return tr("The entry %1 is a link or a special file.").arg(entry);
    case Refusal::CrcError:
        return tr("The entry %1 is damaged (CRC error).").arg(entry);
    case Refusal::TooLarge:
        // Without an entry name the archive as a whole is meant; DiskFull below makes the same
        // distinction.
        return m_refusedEntry.isEmpty()
                   ? tr("The package unpacks to more than %1 MB.").arg(Megabytes(MaxPackBytes))
                   : tr("The entry %1 unpacks to more than its archive can plausibly hold.").arg(entry);
    case Refusal::DiskFull:
        return m_refusedEntry.isEmpty()
                   ? tr("Not enough free disk space: the package needs %1 MB.").arg(Megabytes(m_unpackedBytes))
                   : tr("The entry %1 could not be written: the disk is full or the folder is not writable.").arg(entry);
    case Refusal::Cancelled:
        return tr("The unpacking was stopped.");
    }
    return QString();
}

bool PackArchive::open()
{
    if (m_zip)
        return true;
    // A newly opened archive must go through checkEntries before checkRoom relies on its totals.
    m_checked = false;
    QString missing;
    const ZipLibrary *library = ZipLibrary::Get(&missing);
    if (!library) {
        qWarning("Firmware packs cannot be read: %s", qPrintable(missing));
        return refuse(Refusal::NotReadable);
    }
    int error = 0;
    // ZIP_CHECKCONS makes libzip compare the directory with the entries' own headers and refuse an
    // archive where they disagree.
    m_zip = library->zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (m_zip)
        return true;
    switch (error) {
    case ZIP_ER_EXISTS:
    case ZIP_ER_INCONS:
        // Two entries of one name, or a name marked as UTF-8 that is not; else damaged.
        return refuseByDirectory();
    case ZIP_ER_NOZIP: {
        // An archive cut short has lost its directory, but not its first entry's signature.
        QFile file(m_path);
        const bool zipStart = file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
        return refuse(zipStart ? Refusal::Damaged : Refusal::NotZip);
    }
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY:
        return refuse(Refusal::NotReadable);
    default:
        return refuse(Refusal::Damaged);
    }
}

// Reads the central directory by hand to find out which name made libzip refuse the archive. It
// returns false in every case; when no repeated or wrongly encoded name turns up, or the directory
// cannot be followed, the reason is Damaged.
bool PackArchive::refuseByDirectory()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(Refusal::Damaged);
    // The end record lies in the last 64 KB and 22 bytes (its comment is at most 64 KB).
    const qint64 tailStart = qMax<qint64>(0, file.size() - (65535 + 22));
    file.seek(tailStart);
    const QByteArray tail = file.read(65535 + 22);
    // Searched from the back, because the end record is the last structure of a zip file. Its
    // fixed part is 22 bytes long and must lie wholly in the tail, which keeps the two reads below
    // in range.
    const int end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > tail.size())
        return refuse(Refusal::Damaged);
    const quint32 directorySize = Le(tail, end + 12, 4);
    const quint32 directoryStart = Le(tail, end + 16, 4);
    // Only a directory of a plausible size is looked through (100,000 entries of long names).
    if (directorySize > 64u * 1024 * 1024 || !file.seek(directoryStart))
        return refuse(Refusal::Damaged);
    const QByteArray directory = file.read(directorySize);
    QSet<QByteArray> seen;
    // Each directory header has 46 fixed bytes, followed by the name, the extra field and the
    // comment, whose lengths stand at offsets 28, 30 and 32. A 5-byte name with nothing after it
    // puts the next header 51 bytes on. A header that runs past the end stops the walk.
    for (int at = 0; at + 46 <= directory.size() && directory.mid(at, 4) == QByteArray("PK\x01\x02", 4);) {
        const quint32 flags = Le(directory, at + 8, 2);
        const int nameLength = int(Le(directory, at + 28, 2));
        const int next = at + 46 + nameLength + int(Le(directory, at + 30, 2)) + int(Le(directory, at + 32, 2));
        if (next > directory.size())
            break;
        const QByteArray name = directory.mid(at + 46, nameLength);
        // Bit 11 of the flags declares the name to be UTF-8; without it the bytes may be in an
        // older code page and are not tested.
        if ((flags & (1u << 11)) && !IsUtf8(name))
            return refuse(Refusal::BadNameEncoding, QString::fromUtf8(name));
        if (seen.contains(name))
            return refuse(Refusal::DuplicateName, QString::fromUtf8(name));
        seen.insert(name);
        at = next;
    }
    return refuse(Refusal::Damaged);
}

int PackArchive::entryCount() const
{
    if (!m_zip)
        return 0;
    const zip_int64_t n = Zip().zip_get_num_entries(m_zip, 0);
    // An error or a count beyond int becomes 0, and checkEntries refuses an archive with 0
    // entries.
    return n < 0 || n > INT_MAX ? 0 : int(n);
}

QString PackArchive::entryName(int index) const
{
    // libzip hands names over as UTF-8, converting those that are not marked so by guessing their
    // encoding. m_zip must be open here; entryNames gets by without a test because entryCount is 0
    // otherwise.
    const char *name = Zip().zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

QStringList PackArchive::entryNames() const
{
    QStringList names;
    for (int i = 0; i < entryCount(); ++i)
        names << entryName(i);
    return names;
}

// Puts a name into the form used below the target: "a\b//./c" becomes "a/b/c", and "dir/." becomes
// "dir/", whose final slash marks a folder. Absolute names, drive letters, null characters and any
// ".." part are refused, even in "a/../b", which would stay inside. A name such as "./" passes
// with an empty `relative`, so callers must test for that as well.
bool PackArchive::IsSafeEntryName(const QString &name, QString *relative)
{
    // Archives written on Windows may separate folders with a backslash.
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch() || path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            kept << part;
    }
    const bool folder = path.endsWith(QLatin1Char('/')) || (!parts.isEmpty() && parts.last() == QLatin1String("."));
    if (relative)
        *relative = kept.isEmpty() ? QString() : kept.join(QLatin1Char('/')) + (folder ? QStringLiteral("/") : QString());
    return true;
}

bool PackArchive::isLinkOrSpecial(int index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a link, so the entry is refused.
    if (Zip().zip_file_get_external_attributes(m_zip, zip_uint64_t(index), 0, &system, &attributes) != 0)
        return true;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // Unix archives keep the file mode in the upper 16 bits. 0xA1FF0000 gives 0xA1FF, whose type
    // bits 0xA000 mean a symbolic link. A type of 0 says that none was recorded, and the entry is
    // taken as ordinary.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// Goes through the entries once, before anything is written, and stops at the first one it
// refuses. Success leaves the unpacked size and the longest path for checkRoom and extractTo, and
// sets m_checked. `refused` may be null; it is filled only when a single entry or folder is to
// blame.
bool PackArchive::checkEntries(QString *refused)
{
    m_checked = false;
    // When open() has failed, its reason is kept, as it says more than NotReadable.
    if (!m_zip)
        return m_refusal == Refusal::None ? refuse(Refusal::NotReadable) : false;
    const int n = entryCount();
    if (n == 0)
        return refuse(Refusal::Empty);
    if (n > MaxEntries)
        return refuse(Refusal::TooLarge);
    QSet<QString> files;
    QSet<QString> folders;
    QSet<QString> explicitFolders;
    m_longestPathBytes = 0;
    m_longestEntry.clear();
    qint64 total = 0;
    for (int i = 0; i < n; ++i) {
        const QString name = entryName(i);
        const auto fail = [&](Refusal why) {
            if (refused)
                *refused = name;
            return refuse(why, name);
        };
        QString relative;
        // Control bytes have no place in a file name (libzip would show them as old DOS glyphs).
        const char *raw = Zip().zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QByteArray rawName = raw ? QByteArray(raw) : QByteArray();
        if (std::any_of(rawName.begin(), rawName.end(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; })) {
            if (refused)
                *refused = QString::fromUtf8(rawName);
            return refuse(Refusal::BadNameEncoding, QString::fromUtf8(rawName));
        }
        // Undecodable bytes turn into the replacement character, and names that differ only in
        // such bytes could no longer be told apart.
        if (name.contains(QChar::ReplacementCharacter))
            return fail(Refusal::BadNameEncoding);
        if (!IsSafeEntryName(name, &relative))
            return fail(Refusal::EscapesFolder);
        if (relative.isEmpty())
            return fail(Refusal::NamesTheFolder);
        if (isLinkOrSpecial(i))
            return fail(Refusal::Link);
        // Names and the path as the file system gets them, before anything is written.
        const bool isFolder = relative.endsWith(QLatin1Char('/'));
        // Without the final slash, the folder "a/" and the file "a" have the same key and can be
        // compared.
        const QString key = isFolder ? relative.left(relative.size() - 1) : relative;
        const QByteArray encoded = QFile::encodeName(key);
        // Measured in the encoded form, because file systems limit bytes and not characters: one
        // letter may take several.
        if (encoded.size() > MaxEntryPathBytes)
            return fail(Refusal::NameTooLong);
        for (const QByteArray &part : encoded.split('/'))
            if (part.size() > MaxNameBytes)
                return fail(Refusal::NameTooLong);
        if (encoded.size() > m_longestPathBytes) {
            m_longestPathBytes = encoded.size();
            m_longestEntry = name;
        }
        // Each path is one file or one folder: a file may not stand where other entries need a
        // folder, and no two entries may be one file.
        if (isFolder ? files.contains(key) : (folders.contains(key) || files.contains(key)))
            return fail(isFolder || folders.contains(key) ? Refusal::FileAndFolder : Refusal::DuplicateName);
        if (isFolder && folders.contains(key) && explicitFolders.contains(key))
            return fail(Refusal::DuplicateName);
        if (isFolder) {
            folders.insert(key);
            explicitFolders.insert(key);
        } else {
            files.insert(key);
        }
        // The folders above it; once one is known, those above it are too.
        for (int cut = key.lastIndexOf(QLatin1Char('/')); cut > 0; cut = key.lastIndexOf(QLatin1Char('/'), cut - 1)) {
            const QString folder = key.left(cut);
            if (files.contains(folder)) {
                if (refused)
                    *refused = folder;
                return refuse(Refusal::FileAndFolder, folder);
            }
            if (folders.contains(folder))
                break;
            folders.insert(folder);
        }
        zip_stat_t stat;
        Zip().zip_stat_init(&stat);
        if (Zip().zip_stat_index(m_zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_COMP_SIZE))
            return fail(Refusal::Damaged);
        // The declared size is an unsigned 64-bit number that may not fit qint64. Anything above
        // the limit becomes the limit plus one, which still fails the test of the total below.
        const qint64 size = stat.size > zip_uint64_t(MaxPackBytes) ? MaxPackBytes + 1 : qint64(stat.size);
        // Beyond RatioFreeBytes an entry may declare at most about MaxRatio times its compressed
        // size. Dividing the size, instead of multiplying the compressed one, cannot overflow.
        if (size > MaxEntryBytes || (size > RatioFreeBytes && size / MaxRatio > qint64(stat.comp_size)))
            return fail(Refusal::TooLarge);
        total += size;
        if (total > MaxPackBytes)
            return refuse(Refusal::TooLarge);
    }
    m_unpackedBytes = total;
    // Set only here, so a refusal anywhere above leaves the archive unchecked.
    m_checked = true;
    return true;
}

bool PackArchive::checkRoom(const QString &target)
{
    if (!m_checked && !checkEntries())
        return false;
    // The target's parents may not exist yet, and free space can be asked only of a path that
    // does. With nothing but "/data" present, "/data/packs/fam/1.0.0" climbs to "/data"; at the
    // root the path is its own parent and the loop ends.
    QString existing = QFileInfo(target).absolutePath();
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    QStorageInfo storage(existing);
    // Room for the files and for their folders' own blocks besides.
    const qint64 needed = m_unpackedBytes + qint64(entryCount()) * 4096;
    // When the free space cannot be found out, the unpacking goes ahead; a disk that fills up is
    // then noticed by the write.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed)
        return refuse(Refusal::DiskFull);
    return true;
}

// Writes one entry below `folder`, creating its parent folders, since the archive need not list
// them or list them first. A failure may leave a partial file behind, which goes when extractTo's
// temporary folder is removed.
bool PackArchive::extractEntry(int index, const QString &folder, const std::atomic<bool> *cancel)
{
    const QString name = entryName(index);
    QString relative;
    if (!IsSafeEntryName(name, &relative) || relative.isEmpty() || isLinkOrSpecial(index))
        return refuse(Refusal::EscapesFolder, name);
    const QString path = folder + QLatin1Char('/') + relative;
    if (relative.endsWith(QLatin1Char('/')))
        return QDir().mkpath(path) || refuse(Refusal::DiskFull, name);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return refuse(Refusal::DiskFull, name);

    zip_stat_t stat;
    Zip().zip_stat_init(&stat);
    if (Zip().zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return refuse(Refusal::Damaged, name);
    zip_file_t *entry = Zip().zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!entry)
        return refuse(Refusal::Damaged, name);
    QFile out(path);
    // NewOnly refuses an existing file. That catches names which checkEntries holds to be
    // different but the file system does not, such as "A" and "a" where case is ignored.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Zip().zip_fclose(entry);
        return refuse(out.exists() ? Refusal::DuplicateName : Refusal::DiskFull, name);
    }
    zip_uint64_t total = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        // Tested before each block of up to 64 KB, so a large entry can be stopped halfway.
        if (cancel && cancel->load()) {
            ok = refuse(Refusal::Cancelled);
            break;
        }
        const zip_int64_t n = Zip().zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            // libzip checks the CRC when the entry has been read to its end.
            const int code = Zip().zip_error_code_zip(Zip().zip_file_get_error(entry));
            ok = refuse(code == ZIP_ER_CRC ? Refusal::CrcError : Refusal::Damaged, name);
            break;
        }
        if (n == 0)
            break;
        total += zip_uint64_t(n);
        // Never more than the entry declared, whatever its compressed data holds.
        if (total > stat.size) {
            ok = refuse(Refusal::TooLarge, name);
            break;
        }
        if (out.write(buffer.constData(), n) != n) {
            ok = refuse(Refusal::DiskFull, name);
            break;
        }
    }
    Zip().zip_fclose(entry);
    // Data that ends early without a read error is caught here: an entry that declares 100 bytes
    // and yields 90 is damaged.
    if (ok && total != stat.size)
        ok = refuse(Refusal::Damaged, name);
    // QFile buffers its writes, so a full disk may show only now. An earlier reason is not
    // overwritten.
    if (!out.flush() && ok)
        ok = refuse(Refusal::DiskFull, name);
    return ok;
}

bool PackArchive::extractTo(const QString &target, std::atomic<int> *written, const std::atomic<bool> *cancel)
{
    if (!m_zip || !checkRoom(target))
        return false;
    // The target must be new: an existing folder is neither merged with nor replaced.
    if (QFileInfo::exists(target))
        return refuse(Refusal::DiskFull, QFileInfo(target).fileName());
    const QFileInfo targetInfo(target);
    const QString parent = targetInfo.absolutePath();
    // The deepest entry's path, below the temporary folder and then below the target, must be one
    // the file system takes: found now, not once a deep tree has been written.
    const QString temporaryPattern = parent + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral("-XXXXXX");
    const int base = qMax(QFile::encodeName(temporaryPattern).size(), QFile::encodeName(targetInfo.absoluteFilePath()).size());
    // The temporary name is 8 bytes longer than the target's: the point in front, the hyphen and
    // six random characters. "1.0.0" takes 5 bytes and becomes a name of 13.
    if (QFile::encodeName(targetInfo.fileName()).size() + 8 > MaxNameBytes)
        return refuse(Refusal::NameTooLong, targetInfo.fileName());
    // The 1 is for the slash between the folder and the entry's path.
    if (base + 1 + m_longestPathBytes > MaxPathBytes)
        return refuse(Refusal::NameTooLong, m_longestEntry);
    if (!QDir().mkpath(parent))
        return refuse(Refusal::DiskFull, parent);
    {
        // Created beside the target, so the final rename stays in the same parent folder and needs
        // no copying. Each return from this block before the rename has succeeded lets the
        // destructor delete what was unpacked.
        QTemporaryDir temporary(temporaryPattern);
        if (!temporary.isValid())
            return refuse(Refusal::DiskFull, parent);
        const int n = entryCount();
        for (int i = 0; i < n; ++i) {
            if (cancel && cancel->load())
                return refuse(Refusal::Cancelled);
            if (!extractEntry(i, temporary.path(), cancel))
                return false;
            // Folder entries count too, so the number reaches entryCount() at the end.
            if (written)
                written->store(i + 1);
        }
        if (!QDir().rename(temporary.path(), target))
            return refuse(Refusal::DiskFull, target);
        // After the rename the files belong to the target, and the destructor has nothing left to
        // clean up.
        temporary.setAutoRemove(false);
    }
    // QTemporaryDir makes its folder accessible to the owner alone, and the rename keeps that.
    // This sets the usual rwxr-xr-x, so other users can read the pack.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    return true;
}
