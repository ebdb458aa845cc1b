#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

struct ProjectModel;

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

// A rewrite of a project file value, as a row of a writer's table: when it applies to the
// model, the replacement is built from the groups of the pattern's first match and put,
// literally, in place of every match.
struct RewriteRow {
    bool (*applies)(const ProjectModel &);  // null: always
    QString (*pattern)(const ProjectModel &);
    QString (*replacement)(const QRegularExpressionMatch &, const ProjectModel &);
    QRegularExpression::PatternOptions options;
};
// False (text unchanged) when the row does not apply or its pattern does not match.
bool ApplyRow(QString &text, const RewriteRow &row, const ProjectModel &model);

} // namespace ProjectTextFile
