#pragma once

#include <QString>

// A name read from data that becomes part of a path: only [A-Za-z0-9_.-], never "..", not empty.
bool IsSafeFileName(const QString &name);
