#pragma once
// Files read whole, for tests that compare what was written.
#include <QByteArray>
#include <QMap>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray ReadFileBytes(const QString &path);
// Writes the bytes whole in place of what the file held; false when it cannot.
bool WriteFileBytes(const QString &path, const QByteArray &bytes);
// Every file under root, by its path below root.
QMap<QString, QByteArray> FileTree(const QString &root);
