#pragma once
// Zip archives written by the tests (libzip), the test pack's zip, and small file helpers.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>

#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace PackFixtures {

struct Entry {
    QString name;
    QByteArray data;
    unsigned mode = S_IFREG | 0644;   // S_IFLNK for a link (data: its target)
};

// Writes the entries as they are, names included; false when libzip refuses.
inline bool WriteZip(const QString &path, const QList<Entry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // libzip reads the buffers when the archive is closed.
    std::vector<QByteArray> kept;
    kept.reserve(size_t(entries.size()));
    for (const Entry &e : entries) {
        kept.push_back(e.data);
        zip_source_t *source = zip_source_buffer(archive, kept.back().constData(), zip_uint64_t(kept.back().size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, e.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                          zip_uint32_t(e.mode) << 16) != 0) {
            if (source && index < 0)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // An archive without entries is written as the bare end record.
    if (entries.isEmpty()) {
        zip_discard(archive);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')) == 22;
    }
    return zip_close(archive) == 0;
}

// Header fields of a zip written by WriteZip that a test may change to make it lie: the values
// stand in the local header and again in the central directory.
enum class ZipField { Crc, UnpackedSize };

// Sets the field of every entry to `value` in both places; false when the bytes hold no entry.
inline bool PatchZipField(QByteArray *zip, ZipField field, quint32 value)
{
    const auto put = [zip, value](int at) {
        for (int i = 0; i < 4; ++i)
            (*zip)[at + i] = char((value >> (8 * i)) & 0xff);
    };
    int patched = 0;
    for (int at = zip->indexOf("PK\x03\x04"); at >= 0 && at + 30 <= zip->size(); at = zip->indexOf("PK\x03\x04", at + 4)) {
        put(at + (field == ZipField::Crc ? 14 : 22));
        ++patched;
    }
    for (int at = zip->indexOf("PK\x01\x02"); at >= 0 && at + 46 <= zip->size(); at = zip->indexOf("PK\x01\x02", at + 4))
        put(at + (field == ZipField::Crc ? 16 : 24));
    return patched > 0;
}

// Writes the test pack and its zip below `dir`; the zip's path, empty on failure.
inline QString MakePackZip(const QString &dir, const QString &family = QStringLiteral("VN48C536E_539"),
                           const QString &version = QStringLiteral("V2.1.0"))
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("python3"), {QStringLiteral(FORGE_SOURCE_DIR) + "/tools/make_firmware_pack.py", dir,
                                              "--family", family, "--version", version, "--zip"});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    const QString zip = dir + "/" + family + "_Firmware_Library_" + version + ".zip";
    return QFileInfo(zip).isFile() ? zip : QString();
}

// Every file and folder below `dir`, relative, sorted.
inline QStringList Tree(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace PackFixtures
