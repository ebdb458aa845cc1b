/*
 * Tests a name against one pattern or a list of them; an empty list matches nothing.
 */
#include "NamePattern.h"

bool MatchesNamePattern(const QString &pattern, const QString &name)
{
    // A lone "*" leaves an empty prefix, which begins every name.
    if (pattern.endsWith(QLatin1Char('*')))
        return name.startsWith(pattern.left(pattern.size() - 1));
    return name == pattern;
}

bool MatchesAnyNamePattern(const QStringList &patterns, const QString &name)
{
    for (const QString &pattern : patterns) {
        if (MatchesNamePattern(pattern, name))
            return true;
    }
    return false;
}
