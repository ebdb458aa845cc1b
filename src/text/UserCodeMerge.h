#pragma once

// User-code regions: "/* add user code begin <name> */" ... "/* add user code end <name> */".
// A regenerated file takes every region's content from the file already on disk, so the user's own
// code survives generation; everything outside the regions is the new text.

#include <QString>
#include <QStringList>

// Copies the regions of oldText into newText, in the new text's order. Regions whose name occurs
// more than once are paired in order (first with first), so generated code between two regions of
// one name is never taken from the old file. Names of old regions holding code that the new text
// has no place for are appended to droppedRegions (when given). Always true.
bool MergeUserCode(QString oldText, QString &newText, QStringList *droppedRegions = nullptr);
// Copies the regions of one name; always true.
bool MergeUserCodeRegion(const QString &oldText, QString &newText, const QString &name);
// Names of the regions of a text whose begin marker ends its line, in text order (duplicates kept).
QStringList UserCodeRegionNames(const QString &text);
// Names of the regions of a text that hold more than blank lines, in text order.
QStringList RegionsHoldingCode(const QString &text);
