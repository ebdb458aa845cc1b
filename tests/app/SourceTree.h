#pragma once
// Walks the program's sources, for checks over every file below src/.

#include <QDirIterator>
#include <QFile>
#include <functional>

inline void ForEachSourceFile(const QStringList &filters,
                              const std::function<void(const QString &path, const QString &code)> &handle)
{
    QDirIterator it(QStringLiteral(FORGE_SOURCE_DIR) + "/src", filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            handle(file.fileName(), QString::fromUtf8(file.readAll()));
    }
}
