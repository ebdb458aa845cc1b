#include "SaveFileWhole.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

bool SaveWhole(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    // A save file would replace a write-protected file; refuse as opening it would.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return false;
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
