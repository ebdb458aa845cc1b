#pragma once

// Template folders and the reading and writing of generated files (Latin-1 text).

#include <QString>
#include <QStringList>

// Family name of a chip kind: the template folder, and in lower case the file-name prefix.
// Empty for a kind without a family.
QString GetFamilyName(int chipKind);

// Whole file decoded as Latin-1, line ends as "\n"; false when it cannot be opened.
bool ReadLatin1File(const QString &path, QString *text);
// Writes text as Latin-1 with the platform's line ends through a save file, so a failed write
// leaves the old file whole; false on failure.
bool WriteLatin1File(const QString &path, const QString &text);
// Reads <root>/<family>/<file>; root is ":/srcode" in the program.
bool ReadTemplateText(const QString &root, int chipKind, const QString &file, QString *text);
// Carries the user code of an existing file at path into text when keepUserCode is set and the
// file can be read, then writes text to path. Old regions without a place in text are appended to
// droppedRegions as "<file name>: <region>".
bool WriteGeneratedFile(const QString &path, QString text, bool keepUserCode, QStringList *droppedRegions = nullptr);
