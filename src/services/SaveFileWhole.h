#pragma once

#include <QByteArray>
#include <QString>

// Replaces a user's file with `bytes` (text mode) through a save file. False, with the old file
// whole, when the file is write-protected, cannot be created, or not every byte was written.
bool SaveFileWhole(const QString &path, const QByteArray &bytes);
// The same for a binary file (PDF, workbook): the bytes are written as they are.
bool SaveBinaryFileWhole(const QString &path, const QByteArray &bytes);
// SaveFileWhole for bytes the caller has found to differ from the file's (FileHoldsBytes): the
// file is not read and compared a second time.
bool SaveChangedFileWhole(const QString &path, const QByteArray &bytes);
// The regular file at path holds exactly bytes; read in blocks, up to the first that differs.
bool FileHoldsBytes(const QString &path, const QByteArray &bytes);

#include <functional>

class QXmlStreamWriter;

// An XML file written by a stream writer (declaration, 4-space indentation) and saved whole:
// `body` writes the document element. False, with the old file whole, on any failure.
bool SaveXmlFileWhole(const QString &path, const std::function<void(QXmlStreamWriter *)> &body);
// The same document's bytes; `ok` tells whether the writer reported no error.
QByteArray XmlDocumentBytes(const std::function<void(QXmlStreamWriter *)> &body, bool *ok = nullptr);
