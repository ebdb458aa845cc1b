#include "UserCodeMerge.h"

#include <QRegExp>
#include <QVector>

namespace {

struct Region {
    bool paired = false;    // an end marker of its own closes it
    int start = 0;
    int length = 0;
    int contentStart = 0;
    int contentLength = 0;
};

// Every begin marker of the name, in text order, each paired with the nearest end marker after it.
// A begin marker whose nearest end marker lies beyond the next begin marker of the same name has
// lost its end marker: it stays unpaired, so code between two regions is never taken for content.
QVector<Region> findRegions(const QString &text, const QString &name)
{
    const QString n = QRegExp::escape(name);
    QRegExp begin(QStringLiteral("/\\* *add user code begin ") + n + QStringLiteral(" *\\*/"));
    QRegExp end(QStringLiteral("/\\* *add user code end ") + n + QStringLiteral(" *\\*/"));
    QVector<Region> regions;
    int pos = 0;
    while ((pos = begin.indexIn(text, pos)) >= 0) {
        Region r;
        r.start = pos;
        const int contentStart = pos + begin.matchedLength();
        // At least one character of content, as a region always ends its begin line.
        const int endPos = end.indexIn(text, contentStart + 1);
        const int nextBegin = begin.indexIn(text, contentStart);
        if (endPos < 0 || (nextBegin >= 0 && nextBegin < endPos)) {
            regions.append(r);
            if (nextBegin < 0)
                break;
            pos = nextBegin;
            continue;
        }
        r.paired = true;
        r.length = endPos + end.matchedLength() - pos;
        r.contentStart = contentStart;
        r.contentLength = endPos - contentStart;
        regions.append(r);
        pos = r.start + r.length;
    }
    return regions;
}

} // namespace

QStringList UserCodeRegionNames(const QString &text)
{
    QRegExp rx(QStringLiteral("/\\* *add user code begin ((\\w+ *)+) *\\*/\\n+"));
    QStringList names;
    int pos = 0;
    while ((pos = rx.indexIn(text, pos)) >= 0) {
        names << rx.cap(1).trimmed();
        pos += qMax(1, rx.matchedLength());
    }
    return names;
}

namespace {

bool holdsCode(const QString &text, const Region &r)
{
    return r.paired && !text.mid(r.contentStart, r.contentLength).trimmed().isEmpty();
}

} // namespace

QStringList RegionsHoldingCode(const QString &text)
{
    QStringList names;
    QStringList seen;
    for (const QString &name : UserCodeRegionNames(text)) {
        if (seen.contains(name))
            continue;
        seen << name;
        for (const Region &r : findRegions(text, name)) {
            if (holdsCode(text, r)) {
                names << name;
                break;
            }
        }
    }
    return names;
}

bool MergeUserCodeRegion(const QString &oldText, QString &newText, const QString &name)
{
    const QVector<Region> oldRegions = findRegions(oldText, name);
    if (oldRegions.isEmpty())
        return true;
    const QVector<Region> newRegions = findRegions(newText, name);
    // Back to front so earlier positions stay valid.
    for (int i = qMin(oldRegions.size(), newRegions.size()) - 1; i >= 0; --i) {
        const Region &o = oldRegions.at(i);
        const Region &n = newRegions.at(i);
        if (!o.paired || !n.paired)
            continue;
        newText.replace(n.start, n.length, oldText.mid(o.start, o.length));
    }
    return true;
}

bool MergeUserCode(QString oldText, QString &newText, QStringList *droppedRegions)
{
    const QStringList newNames = UserCodeRegionNames(newText);
    QStringList done;
    for (const QString &name : newNames) {
        if (done.contains(name))
            continue;
        done << name;
        MergeUserCodeRegion(oldText, newText, name);
    }
    if (droppedRegions) {
        QStringList seen;
        for (const QString &name : UserCodeRegionNames(oldText)) {
            if (seen.contains(name))
                continue;
            seen << name;
            const QVector<Region> oldRegions = findRegions(oldText, name);
            const int places = newNames.count(name);
            for (int i = 0; i < oldRegions.size(); ++i) {
                const Region &r = oldRegions.at(i);
                // A region without its end marker cannot be carried over, whatever it holds.
                if (!r.paired || (i >= places && holdsCode(oldText, r))) {
                    droppedRegions->append(name);
                    break;
                }
            }
        }
    }
    return true;
}
