/*
 * Reads and writes whole text files and rewrites regular expression matches in the text between
 * the two. ApplyRow drives one table row through ReplaceAll, which itself rests on ReplaceEach.
 */
#include "ProjectTextFile.h"

#include "services/SaveFileWhole.h"

#include <QFile>

namespace ProjectTextFile {

bool Read(const QString &path, QString *text)
{
    // Latin-1 maps each byte to one character, so bytes of another encoding survive an edit
    // elsewhere in the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *text = QString::fromLatin1(file.readAll());
    return true;
}

bool Write(const QString &path, const QString &text)
{
    return SaveGeneratedFileWhole(path, text.toLatin1());
}

int ReplaceEach(QString &text, const QRegularExpression &pattern,
                const std::function<QString(const QRegularExpressionMatch &)> &replacement)
{
    // The result grows apart from text, so match offsets stay valid and inserted text is never
    // searched again.
    QString result;
    int done = 0;
    int count = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the stretch between the previous match and this one unchanged.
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

bool ReplaceFirst(QString &text, const QRegularExpression &pattern,
                  const std::function<QString(const QRegularExpressionMatch &)> &replacement)
{
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    text.replace(match.capturedStart(), match.capturedLength(), replacement(match));
    return true;
}

int ReplaceAll(QString &text, const QRegularExpression &pattern, const QString &replacement)
{
    return ReplaceEach(text, pattern, [&replacement](const QRegularExpressionMatch &) { return replacement; });
}

bool ApplyRow(QString &text, const RewriteRow &row, const ProjectModel &model)
{
    if (row.applies && !row.applies(model))
        return false;
    // The first match supplies the groups for all: later matches get the same text, even where
    // their own groups differ. True means matched, not that the text changed.
    const QRegularExpression pattern(row.pattern(model), row.options);
    const QRegularExpressionMatch first = pattern.match(text);
    if (!first.hasMatch())
        return false;
    ReplaceAll(text, pattern, row.replacement(first, model));
    return true;
}

} // namespace ProjectTextFile
