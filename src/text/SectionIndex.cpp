#include "SectionIndex.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

// A tag line: "[#tag]" or "[/#tag]" at pos with blanks after it to the line end at newline.
struct TagLine {
    int pos = 0;
    int newline = 0;
};

struct TagLines {
    QVector<TagLine> openings;
    QVector<TagLine> closings;
};

class TextIndex
{
public:
    QString snapshot;   // shares the text's data while nothing else edited it
    QHash<QString, TagLines> tags;

    bool Serves(const QString &text) const
    {
        return !snapshot.isNull() && text.constData() == snapshot.constData() && text.size() == snapshot.size();
    }

    void Build(const QString &text)
    {
        tags.clear();
        snapshot = text;
        Scan(text, 0, text.size());
    }

    // The tag lines whose "[" is in [from, to], added in order after those before from.
    void Scan(const QString &text, int from, int to)
    {
        const int n = text.size();
        for (int p = text.indexOf(QLatin1Char('['), from); p >= 0 && p <= to; p = text.indexOf(QLatin1Char('['), p + 1)) {
            bool closing = false;
            int name = p + 1;
            if (name < n && text.at(name) == QLatin1Char('/')) {
                closing = true;
                ++name;
            }
            if (name >= n || text.at(name) != QLatin1Char('#'))
                continue;
            ++name;
            int close = name;
            while (close < n && text.at(close) != QLatin1Char(']') && text.at(close) != QLatin1Char('\n'))
                ++close;
            if (close >= n || text.at(close) != QLatin1Char(']'))
                continue;
            int nl = close + 1;
            while (nl < n && text.at(nl) == QLatin1Char(' '))
                ++nl;
            if (nl >= n || text.at(nl) != QLatin1Char('\n'))
                continue;
            TagLines &lines = tags[text.mid(name, close - name)];
            QVector<TagLine> &list = closing ? lines.closings : lines.openings;
            const TagLine line{p, nl};
            list.insert(std::lower_bound(list.begin(), list.end(), p,
                                         [](const TagLine &l, int pos) { return l.pos < pos; }),
                        line);
        }
    }

    // After text[start, end) became replacement (text is the new text): the lines from the one
    // holding start to the one holding the old end are read again, the ones after move.
    void Edited(const QString &text, int start, int oldEnd, int newEnd, int lineStart, int oldLineEnd)
    {
        const int delta = newEnd - oldEnd;
        for (auto it = tags.begin(); it != tags.end();) {
            for (QVector<TagLine> *list : {&it->openings, &it->closings}) {
                int out = 0;
                for (int i = 0; i < list->size(); ++i) {
                    TagLine l = list->at(i);
                    if (l.pos >= lineStart && l.pos <= oldLineEnd)
                        continue;
                    if (l.pos > oldLineEnd) {
                        l.pos += delta;
                        l.newline += delta;
                    }
                    (*list)[out++] = l;
                }
                list->resize(out);
            }
            if (it->openings.isEmpty() && it->closings.isEmpty())
                it = tags.erase(it);
            else
                ++it;
        }
        Scan(text, lineStart, oldLineEnd + delta);
    }
};

// The indexes of the long texts this thread searched last, the latest first.
QVector<TextIndex> &indexes()
{
    thread_local QVector<TextIndex> list;
    return list;
}

TextIndex *indexOf(const QString &text, bool make)
{
    QVector<TextIndex> &list = indexes();
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i).Serves(text))
            continue;
        if (i > 0)
            list.move(i, 0);
        return &list[0];
    }
    if (!make)
        return nullptr;
    if (list.size() >= 4)
        list.removeLast();
    list.prepend(TextIndex());
    list[0].Build(text);
    return &list[0];
}

} // namespace

bool FindIndexedSection(const QString &text, int from, const QString &tag, SectionSpan *span)
{
    const TextIndex *index = indexOf(text, true);
    const auto found = index->tags.constFind(tag);
    if (found == index->tags.constEnd() || found->closings.isEmpty())
        return false;
    const TagLines &lines = *found;
    const auto open = std::lower_bound(lines.openings.begin(), lines.openings.end(), from,
                                       [](const TagLine &l, int pos) { return l.pos < pos; });
    if (open == lines.openings.end())
        return false;
    // The last closing line, with at least one character of body before it.
    const int bodyStart = open->newline + 1;
    const TagLine &close = lines.closings.last();
    if (close.pos < bodyStart + 1)
        return false;
    span->start = open->pos;
    span->bodyStart = bodyStart;
    span->bodyEnd = close.pos;
    span->lineEnd = close.newline + 1;
    int end = close.newline + 1;
    while (end < text.size() && text.at(end) == QLatin1Char('\n'))
        ++end;
    span->end = end;
    return true;
}

bool HasSectionIndex(const QString &text)
{
    return indexOf(text, false) != nullptr;
}

void ReplaceIndexed(QString &text, int start, int end, const QString &replacement)
{
    TextIndex *index = indexOf(text, false);
    if (!index) {
        text.replace(start, end - start, replacement);
        return;
    }
    // The lines the edit touches: from the start of the one holding start to the line end at or
    // after end.
    const int lineStart = start > 0 ? text.lastIndexOf(QLatin1Char('\n'), start - 1) + 1 : 0;
    int oldLineEnd = text.indexOf(QLatin1Char('\n'), end);
    if (oldLineEnd < 0)
        oldLineEnd = text.size();
    // Let go of the text so that it is edited in place, then share it again.
    index->snapshot = QString();
    text.replace(start, end - start, replacement);
    index->Edited(text, start, end, start + replacement.size(), lineStart, oldLineEnd);
    index->snapshot = text;
}
