#pragma once

#include <QString>

// A name read from data that becomes part of a path: only [A-Za-z0-9_.-], never "..", not empty.
bool IsSafeFileName(const QString &name);

// A name from the server or from an archive's file name that becomes one folder or file of the
// repository: anything a file system takes but "", ".", "..", separators and control characters.
bool IsPlainPathPart(const QString &name);
