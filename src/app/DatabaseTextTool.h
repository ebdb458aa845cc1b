#pragma once

#include <QString>

// Maintenance tool for the chip database's bilingual texts: moves the Comment, Group and
// UserName pairs (English and Chinese attribute) of every XML file of a folder into a .txt
// file beside it, and writes edited pairs back. Works line by line, never as XML, so the
// rest of each file stays as it is. Nothing is reported to the user; files that cannot be
// opened are skipped.
namespace DatabaseTextTool {

// Every *.xml of the folder (no subfolders), in name order: writes <name>.txt.
void ExportFolder(const QString &folder);
// Every *.txt of the folder whose <name>.xml exists: rewrites that XML file.
void ImportFolder(const QString &folder);

void ExportFile(const QString &xmlPath, const QString &txtPath);
bool ImportFile(const QString &txtPath, const QString &xmlPath);

} // namespace DatabaseTextTool
