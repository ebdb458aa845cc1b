#include "PackArchive.h"

#include "ZipLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Only called once an archive is open, so once the library is loaded.
const ZipLibrary &Zip()
{
    return *ZipLibrary::Get();
}
} // namespace

PackArchive::PackArchive(const QString &path) : m_path(path) {}

PackArchive::~PackArchive()
{
    if (m_zip)
        Zip().zip_discard(m_zip);
}

bool PackArchive::open()
{
    if (m_zip)
        return true;
    QString missing;
    const ZipLibrary *library = ZipLibrary::Get(&missing);
    if (!library) {
        qWarning("Firmware packs cannot be read: %s", qPrintable(missing));
        return false;
    }
    int error = 0;
    m_zip = library->zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    return m_zip != nullptr;
}

int PackArchive::entryCount() const
{
    if (!m_zip)
        return 0;
    const zip_int64_t n = Zip().zip_get_num_entries(m_zip, 0);
    return n < 0 || n > INT_MAX ? 0 : int(n);
}

QStringList PackArchive::entryNames() const
{
    QStringList names;
    for (int i = 0; i < entryCount(); ++i) {
        const char *name = Zip().zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        names << (name ? QString::fromUtf8(name) : QString());
    }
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

bool PackArchive::checkEntries(QString *refused) const
{
    if (!m_zip)
        return false;
    const QStringList names = entryNames();
    for (int i = 0; i < names.size(); ++i) {
        if (!IsSafeEntryName(names.at(i)) || isLinkOrSpecial(i)) {
            if (refused)
                *refused = names.at(i);
            return false;
        }
    }
    return true;
}

bool PackArchive::extractEntry(int index, const QString &folder, const std::atomic<bool> *cancel)
{
    QString relative;
    const char *raw = Zip().zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    if (!raw || !IsSafeEntryName(QString::fromUtf8(raw), &relative) || isLinkOrSpecial(index))
        return false;
    const QString path = folder + QLatin1Char('/') + relative;
    if (relative.endsWith(QLatin1Char('/')))
        return QDir().mkpath(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;

    zip_stat_t stat;
    Zip().zip_stat_init(&stat);
    if (Zip().zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0)
        return false;
    zip_file_t *entry = Zip().zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!entry)
        return false;
    QFile out(path);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    zip_uint64_t total = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (ok) {
        if (cancel && cancel->load()) {
            ok = false;
            break;
        }
        const zip_int64_t n = Zip().zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        total += zip_uint64_t(n);
        ok = out.write(buffer.constData(), n) == n;
    }
    Zip().zip_fclose(entry);
    // libzip checks the CRC when the entry has been read to its end.
    if ((stat.valid & ZIP_STAT_SIZE) && total != stat.size)
        ok = false;
    return out.flush() && ok;
}

bool PackArchive::extractTo(const QString &target, std::atomic<int> *written, const std::atomic<bool> *cancel)
{
    if (!m_zip || !checkEntries() || QFileInfo::exists(target))
        return false;
    const QFileInfo targetInfo(target);
    const QString parent = targetInfo.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    QTemporaryDir temporary(parent + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral("-XXXXXX"));
    if (!temporary.isValid())
        return false;
    const int n = entryCount();
    for (int i = 0; i < n; ++i) {
        if ((cancel && cancel->load()) || !extractEntry(i, temporary.path(), cancel))
            return false;
        if (written)
            written->store(i + 1);
    }
    if (!QDir().rename(temporary.path(), target))
        return false;
    temporary.setAutoRemove(false);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    return true;
}
