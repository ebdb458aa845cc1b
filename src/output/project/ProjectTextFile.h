#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

// Whole-file text edits of project files (startup, linker, Makefile, CMake files): read as
// Latin-1 in text mode, edited with case-sensitive patterns in which "." stops at a line end,
// and written back whole through a save file, so a failed write keeps the old file.
namespace ProjectTextFile {

bool Read(const QString &path, QString *text);
bool Write(const QString &path, const QString &text);

// Replaces every match, left to right, by what replacement builds from it; the result is put
// in literally (no back-references). Returns the number of matches.
int ReplaceEach(QString &text, const QRegularExpression &pattern,
                const std::function<QString(const QRegularExpressionMatch &)> &replacement);
// Replaces the first match only by what replacement builds from it; false (text unchanged) for none.
bool ReplaceFirst(QString &text, const QRegularExpression &pattern,
                  const std::function<QString(const QRegularExpressionMatch &)> &replacement);
// The same with one fixed text.
int ReplaceAll(QString &text, const QRegularExpression &pattern, const QString &replacement);

// One rewrite of a project file value: the replacement is built from the groups of the first
// match and then put, literally, in place of every match. False (text unchanged) for no match.
struct Rewrite {
    QRegularExpression pattern;
    std::function<QString(const QRegularExpressionMatch &)> replacement;
};
bool ApplyRewrite(QString &text, const Rewrite &rewrite);

} // namespace ProjectTextFile
