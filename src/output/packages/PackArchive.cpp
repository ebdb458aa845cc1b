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
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}
} // namespace

PackArchive::PackArchive(const QString &path) : m_path(path) {}

PackArchive::~PackArchive()
{
    if (m_zip)
        Zip().zip_discard(m_zip);
}

bool PackArchive::refuse(Refusal refusal, const QString &entry)
{
    m_refusal = refusal;
    m_refusedEntry = entry;
    return false;
}

QString PackArchive::problemText() const
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("PackArchive", text); };
    const QString entry = QStringLiteral("\"") + m_refusedEntry + QStringLiteral("\"");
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
    case Refusal::Link:
        return tr("The entry %1 is a link or a special file.").arg(entry);
    case Refusal::CrcError:
        return tr("The entry %1 is damaged (CRC error).").arg(entry);
    case Refusal::TooLarge:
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
    m_checked = false;
    QString missing;
    const ZipLibrary *library = ZipLibrary::Get(&missing);
    if (!library) {
        qWarning("Firmware packs cannot be read: %s", qPrintable(missing));
        return refuse(Refusal::NotReadable);
    }
    int error = 0;
    m_zip = library->zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (m_zip)
        return true;
    switch (error) {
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

int PackArchive::entryCount() const
{
    if (!m_zip)
        return 0;
    const zip_int64_t n = Zip().zip_get_num_entries(m_zip, 0);
    return n < 0 || n > INT_MAX ? 0 : int(n);
}

QString PackArchive::entryName(int index) const
{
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

bool PackArchive::IsSafeEntryName(const QString &name, QString *relative)
{
    // Archives written on Windows may separate folders with a backslash.
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch()
        || path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString &part : parts)
        if (part == QLatin1String(".."))
            return false;
    // Whatever remains must resolve below the folder.
    const QString cleaned = QDir::cleanPath(QStringLiteral("/base/") + path);
    if (!cleaned.startsWith(QLatin1String("/base/")))
        return false;
    if (relative)
        *relative = path;
    return true;
}

bool PackArchive::isLinkOrSpecial(int index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (Zip().zip_file_get_external_attributes(m_zip, zip_uint64_t(index), 0, &system, &attributes) != 0)
        return true;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

bool PackArchive::checkEntries(QString *refused)
{
    m_checked = false;
    if (!m_zip)
        return m_refusal == Refusal::None ? refuse(Refusal::NotReadable) : false;
    const int n = entryCount();
    if (n == 0)
        return refuse(Refusal::Empty);
    if (n > MaxEntries)
        return refuse(Refusal::TooLarge);
    QSet<QString> seen;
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
        if (name.isEmpty() || name.contains(QChar::ReplacementCharacter))
            return fail(Refusal::BadNameEncoding);
        if (!IsSafeEntryName(name, &relative))
            return fail(Refusal::EscapesFolder);
        if (isLinkOrSpecial(i))
            return fail(Refusal::Link);
        const QString key = QDir::cleanPath(relative);
        if (seen.contains(key))
            return fail(Refusal::DuplicateName);
        seen.insert(key);
        zip_stat_t stat;
        Zip().zip_stat_init(&stat);
        if (Zip().zip_stat_index(m_zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_COMP_SIZE))
            return fail(Refusal::Damaged);
        const qint64 size = stat.size > zip_uint64_t(MaxPackBytes) ? MaxPackBytes + 1 : qint64(stat.size);
        if (size > MaxEntryBytes || (size > RatioFreeBytes && size / MaxRatio > qint64(stat.comp_size)))
            return fail(Refusal::TooLarge);
        total += size;
        if (total > MaxPackBytes)
            return refuse(Refusal::TooLarge);
    }
    m_unpackedBytes = total;
    m_checked = true;
    return true;
}

bool PackArchive::checkRoom(const QString &target)
{
    if (!m_checked && !checkEntries())
        return false;
    QString existing = QFileInfo(target).absolutePath();
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    QStorageInfo storage(existing);
    // Room for the files and for their folders' own blocks besides.
    const qint64 needed = m_unpackedBytes + qint64(entryCount()) * 4096;
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed)
        return refuse(Refusal::DiskFull);
    return true;
}

bool PackArchive::extractEntry(int index, const QString &folder, const std::atomic<bool> *cancel)
{
    const QString name = entryName(index);
    QString relative;
    if (!IsSafeEntryName(name, &relative) || isLinkOrSpecial(index))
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
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        Zip().zip_fclose(entry);
        return refuse(out.exists() ? Refusal::DuplicateName : Refusal::DiskFull, name);
    }
    zip_uint64_t total = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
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
    if (ok && total != stat.size)
        ok = refuse(Refusal::Damaged, name);
    if (!out.flush() && ok)
        ok = refuse(Refusal::DiskFull, name);
    return ok;
}

bool PackArchive::extractTo(const QString &target, std::atomic<int> *written, const std::atomic<bool> *cancel)
{
    if (!m_zip || !checkRoom(target))
        return false;
    if (QFileInfo::exists(target))
        return refuse(Refusal::DiskFull, QFileInfo(target).fileName());
    const QFileInfo targetInfo(target);
    const QString parent = targetInfo.absolutePath();
    // The folders made for the target go again when it cannot be unpacked.
    QStringList made;
    for (QString folder = parent; !QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder;
         folder = QFileInfo(folder).absolutePath())
        made << folder;
    struct RemoveMade {
        const QStringList &folders;
        bool keep = false;
        ~RemoveMade()
        {
            for (int i = 0; !keep && i < folders.size(); ++i)
                QDir().rmdir(folders.at(i));
        }
    } removeMade{made};
    if (!QDir().mkpath(parent))
        return refuse(Refusal::DiskFull, parent);
    {
        QTemporaryDir temporary(parent + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral("-XXXXXX"));
        if (!temporary.isValid())
            return refuse(Refusal::DiskFull, parent);
        const int n = entryCount();
        for (int i = 0; i < n; ++i) {
            if (cancel && cancel->load())
                return refuse(Refusal::Cancelled);
            if (!extractEntry(i, temporary.path(), cancel))
                return false;
            if (written)
                written->store(i + 1);
        }
        if (!QDir().rename(temporary.path(), target))
            return refuse(Refusal::DiskFull, target);
        temporary.setAutoRemove(false);
    }
    removeMade.keep = true;
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    return true;
}
