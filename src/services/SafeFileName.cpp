/*
 * Both checks judge the text of a name alone, without looking at the disk.
 */
#include "SafeFileName.h"

bool IsSafeFileName(const QString &name)
{
    // Refused anywhere in the name: "a..b" fails, "a.b" passes.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                        || u == '_' || u == '.' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool IsPlainPathPart(const QString &name)
{
    // Dots count only as the whole name here, so "a..b" passes.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}
