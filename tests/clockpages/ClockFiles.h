#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A design file in `dir` whose ClockConfiguration element holds the given children.
inline QString ClockFile(const QTemporaryDir &dir, const QString &children)
{
    const QString path = dir.filePath("clock.VFBP");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<ClockConfiguration>" + children
                    + "</ClockConfiguration>\n</Root>\n")
                       .toUtf8());
    return path;
}
