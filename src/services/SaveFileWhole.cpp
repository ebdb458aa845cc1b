#include "SaveFileWhole.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cstring>

namespace {

// A file that does not exist yet has no old bytes to keep whole: it is written in place, without
// the save file's flush to the disk and rename (a new project's hundreds of files waited on them).
// A short write removes the partial file. Taken: the path is there by the time it is opened
// (it then goes the save file's way).
enum class NewFile { Taken, Written, Failed };
NewFile WriteNewFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered | mode))
        return QFileInfo::exists(path) ? NewFile::Taken : NewFile::Failed;
    const bool whole = file.write(bytes) == bytes.size();
    file.close();
    if (whole && file.error() == QFileDevice::NoError)
        return NewFile::Written;
    file.remove();
    return NewFile::Failed;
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

bool SaveWhole(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode, bool compare = true)
{
    // A save file would replace a write-protected file; refuse as opening it would.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return false;
    // A file that holds the bytes already is left alone: no save file waits on the disk for
    // nothing, and its time stays (a regeneration that changes nothing writes nothing).
    if (compare && HoldsBytes(existing, bytes))
        return true;
    if (!existing.exists() && !existing.isSymLink()) {
        const NewFile written = WriteNewFile(path, bytes, mode);
        if (written != NewFile::Taken)
            return written == NewFile::Written;
    }
    QSaveFile file(path);
    // Unbuffered: a short write (disk full, size limit) shows in the count. A buffered one is
    // flushed by commit, which does not notice that only part of it reached the disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | mode))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool SaveFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, QIODevice::Text);
}

bool SaveBinaryFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, QIODevice::NotOpen);
}

bool SaveChangedFileWhole(const QString &path, const QByteArray &bytes)
{
    return SaveWhole(path, bytes, QIODevice::Text, false);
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
