#pragma once

// What the generation scenarios do to a project folder beside the program: their yardsticks (a copy,
// one reading) and the user code they add to main.c.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>

namespace bench {

inline bool CopyTree(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to}) == 0;
}

// Every file below the folder read once: a regeneration that changes nothing reads at most that.
inline bool ReadTree(const QString &folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    qint64 total = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            return false;
        total += f.readAll().size();
    }
    return total > 0;
}

// main.c with megabytes of user code in its region "3" (the main loop), about 60 bytes a line.
inline bool FillMainLoop(const QString &path, int megabytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
    f.close();
    const QByteArray marker = "/* add user code begin 3 */\n";
    const int at = text.indexOf(marker);
    if (at < 0)
        return false;
    QByteArray code;
    const QByteArray line = "    counter = counter * 3 + 1; /* the user's own line of code */\n";
    while (code.size() < megabytes * 1024 * 1024)
        code += line;
    text.insert(at + marker.size(), code);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

} // namespace bench
