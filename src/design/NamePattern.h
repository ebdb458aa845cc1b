#pragma once

#include <QString>
#include <QStringList>

// Instance-name patterns of the window's rule tables: "*" matches any name, a trailing "*"
// matches by (case-sensitive) prefix, anything else the whole name exactly.
bool MatchesNamePattern(const QString &pattern, const QString &name);
bool MatchesAnyNamePattern(const QStringList &patterns, const QString &name);
