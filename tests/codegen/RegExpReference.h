#pragma once
// What the template operations' patterns do by QRegExp itself: every match from the first, each
// replaced by the text built from the first match's captures. The text operations find most
// patterns without QRegExp; the property tests hold them to this.

#include <QRegExp>
#include <QStringList>

#include <functional>

namespace RegExpReference {

inline QStringList Captures(const QRegExp &rx)
{
    QStringList caps;
    for (int i = 0; i <= rx.captureCount(); ++i)
        caps << rx.cap(i);
    return caps;
}

// The number of matches; text as the replacements left it.
inline int ReplaceAll(QString &text, const QString &pattern, const std::function<QString(const QStringList &)> &build)
{
    QRegExp rx(pattern);
    int pos = rx.indexIn(text, 0);
    if (pos < 0)
        return 0;
    const QString replacement = build(Captures(rx));
    QString out;
    int last = 0;
    int count = 0;
    while (pos >= 0) {
        const int len = rx.matchedLength();
        out += text.midRef(last, pos - last) + replacement;
        ++count;
        last = pos + len;
        if (len == 0) {
            if (last < text.size())
                out += text.at(last);
            ++last;
        }
        if (last > text.size())
            break;
        pos = rx.indexIn(text, last);
    }
    if (last < text.size())
        out += text.midRef(last);
    text = out;
    return count;
}

// Captures of the first match; empty when none.
inline QStringList First(const QString &text, const QString &pattern)
{
    QRegExp rx(pattern);
    return rx.indexIn(text) < 0 ? QStringList() : Captures(rx);
}

} // namespace RegExpReference
