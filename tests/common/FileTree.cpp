/*
 * Reads and writes files whole and gathers a folder's files into a map from path to bytes.
 */
#include "FileTree.h"

#include <QDirIterator>
#include <QFile>

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QMap<QString, QByteArray> FileTree(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The key keeps the slash after root: "/t/a/b.txt" under "/t/a" becomes "/b.txt".
        files.insert(path.mid(root.size()), ReadFileBytes(path));
    }
    return files;
}
