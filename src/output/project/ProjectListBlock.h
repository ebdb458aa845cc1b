#pragma once

#include "codegen/ProjectFileRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// The list blocks of the Makefile and the CMake files (source lists, include folders): one
// rebuild that splits a block's body into its lines, drops blank lines and the lines a filter
// names, adds the design's lines and puts them in order, each text once.
namespace ProjectListBlock {

// One step of the order: which of the lines join the block next.
struct OrderStep {
    enum Kind {
        FirstContaining,   // the first line holding the text
        Fixed,             // the text itself
        EveryStartingWith, // every line starting with the text (untrimmed)
        EveryContaining,   // every line holding the text
        Every              // every line
    };
    Kind kind;
    QString text;
};

// The body's lines, blank ones dropped.
QStringList Lines(const QString &body);
// Drops every line whose trimmed text holds one of the parts.
void DropContaining(QStringList &lines, const QStringList &parts);
// Adds the writer's entries after the lines kept from the file, in the writer's order: an entry
// the file lists already leaves its old place, so a second run writes the same block.
void Append(QStringList &lines, const QStringList &entries);
// The parts that mark lines of family drivers ("/<module>.c") and of generated files ("/<name>").
QStringList DriverAndGeneratedParts(const QStringList &allDriverModules, const QStringList &generatedFileNames);
// The lines picked by the steps in turn, each followed by a line feed; a line whose text the
// result holds already is left out.
QString Ordered(const QStringList &lines, const QList<OrderStep> &steps);
// The lines once each, in order.
QString Once(const QStringList &lines);

// Where a file of a project file group lies, from the project folder: backslashes become "/";
// "../../" goes (middleware files); otherwise "../src" becomes "project/src" (the project's own
// sources) unless the file is a middleware's.
QString ProjectPath(const QString &relativePath, bool middleware = false);
// An include folder as the toolchain folder names it, seen from the project folder.
QString RootIncludePath(const QString &path);

} // namespace ProjectListBlock
