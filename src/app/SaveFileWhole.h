#pragma once

#include <QByteArray>
#include <QString>

// Replaces a user's file with `bytes` (text mode) through a save file. False, with the old file
// whole, when the file is write-protected, cannot be created, or not every byte was written.
bool SaveFileWhole(const QString &path, const QByteArray &bytes);
