#include "ProjectTextFile.h"

#include "services/SaveFileWhole.h"

#include <QFile>

namespace ProjectTextFile {

bool Read(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *text = QString::fromLatin1(file.readAll());
    return true;
}

bool Write(const QString &path, const QString &text)
{
    return SaveFileWhole(path, text.toLatin1());
}

int ReplaceEach(QString &text, const QRegularExpression &pattern,
                const std::function<QString(const QRegularExpressionMatch &)> &replacement)
{
    QString result;
    int done = 0;
    int count = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(done, match.capturedStart() - done);
        result += replacement(match);
        done = match.capturedEnd();
        ++count;
    }
    if (count == 0)
        return 0;
    result += text.midRef(done);
    text = result;
    return count;
}

int ReplaceAll(QString &text, const QRegularExpression &pattern, const QString &replacement)
{
    return ReplaceEach(text, pattern, [&replacement](const QRegularExpressionMatch &) { return replacement; });
}

} // namespace ProjectTextFile
