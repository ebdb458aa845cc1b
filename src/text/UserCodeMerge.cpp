#include "UserCodeMerge.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

namespace {

// As "\w" of the templates' regular expressions.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

int skipBlanks(const QString &text, int i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

struct Marker {
    int start = 0;
    int end = 0;   // just after "*/"
    bool begin = false;
    QString name;
};

// The marker starting with the "/*" at p, if it is one.
bool parseMarker(const QString &text, int p, Marker *m)
{
    static const QLatin1String lead("add user code ");
    static const QLatin1String beginWord("begin ");
    static const QLatin1String endWord("end ");
    int i = skipBlanks(text, p + 2);
    if (text.midRef(i, lead.size()) != lead)
        return false;
    i += lead.size();
    if (text.midRef(i, beginWord.size()) == beginWord) {
        m->begin = true;
        i += beginWord.size();
    } else if (text.midRef(i, endWord.size()) == endWord) {
        m->begin = false;
        i += endWord.size();
    } else {
        return false;
    }
    const int nameStart = i;
    int nameEnd = i;
    while (i < text.size() && isWordChar(text.at(i))) {
        while (i < text.size() && isWordChar(text.at(i)))
            ++i;
        nameEnd = i;
        i = skipBlanks(text, i);
    }
    if (nameEnd == nameStart)
        return false;
    if (text.midRef(i, 2) != QLatin1String("*/"))
        return false;
    i += 2;
    // Only a begin marker that ends its line opens a region; the line may end in CRLF.
    if (m->begin) {
        const int lineEnd = i < text.size() && text.at(i) == QLatin1Char('\r') ? i + 1 : i;
        if (lineEnd >= text.size() || text.at(lineEnd) != QLatin1Char('\n'))
            return false;
    }
    m->start = p;
    m->end = i;
    m->name = text.mid(nameStart, nameEnd - nameStart);
    return true;
}

// The next "/*" at or after from; -1 when none. A search for its "/" alone: user code has a comment
// on every other line, and a two-character search costs several times a one-character one.
int nextCommentOpening(const QString &text, int from)
{
    for (int p = text.indexOf(QLatin1Char('/'), from); p >= 0; p = text.indexOf(QLatin1Char('/'), p + 1)) {
        if (p + 1 < text.size() && text.at(p + 1) == QLatin1Char('*'))
            return p;
    }
    return -1;
}

QVector<Marker> scanMarkers(const QString &text)
{
    QVector<Marker> markers;
    int p = nextCommentOpening(text, 0);
    while (p >= 0) {
        Marker m;
        if (parseMarker(text, p, &m)) {
            markers.append(m);
            p = nextCommentOpening(text, m.end);
        } else {
            p = nextCommentOpening(text, p + 1);
        }
    }
    return markers;
}

// What a text is made of, as far as user code goes.
struct Piece {
    enum Kind { Region, Enclosing, LooseBegin, LooseEnd };
    Kind kind = Region;
    QString name;
    int start = 0;      // a region or an enclosing pair: from its begin marker
    int end = 0;        // to the end of its end marker
    int textStart = 0;  // a region's content, or the text a broken marker holds
    int textEnd = 0;
    bool inside = false; // its begin marker stands inside an enclosing pair, which holds its text
    QString crosses;     // a region that begins inside that pair and ends after it: the pair's name
};

// For each begin marker, the index of the next end marker of its name; -1 when there is none.
QVector<int> nextEndsOfName(const QVector<Marker> &markers)
{
    QVector<int> next(markers.size(), -1);
    QHash<QString, int> ahead;
    for (int i = markers.size() - 1; i >= 0; --i) {
        const Marker &m = markers.at(i);
        if (m.begin)
            next[i] = ahead.value(m.name, -1);
        else
            ahead.insert(m.name, i);
    }
    return next;
}

// A begin marker pairs with the next end marker of its name unless a begin marker comes first, so
// a region never reaches over another region's start; an end marker of another name on the way is
// the user's text, held by the region. A begin marker with other begin markers before its end
// marker (an enclosing pair) holds everything up to that end marker, the regions inside included:
// the user's code between those regions is its text. One that starts inside another enclosing pair
// holds only the text up to the next begin marker, the other holding the rest, and stretches the
// other to its own end marker when that lies further on (crossed markers): so each character is
// held by one enclosing pair at most, however deep the nesting. A begin marker without an end
// marker holds the text up to the next begin marker, stray end markers included; a broken end
// marker holds the text since the previous marker, and the previous marker too when that is a
// broken end marker (so no marker's text goes missing). A piece whose markers stand inside an
// enclosing pair is marked so: its text belongs to the pair. A region that begins inside such a
// pair and ends after it (crossed markers) is marked so too, as holding no place, but keeps its
// own text, which the pair then gives up: it goes to the side file beside the pair, named.
QVector<Piece> parsePieces(const QString &text)
{
    const QVector<Marker> markers = scanMarkers(text);
    QVector<Piece> pieces;
    pieces.reserve(markers.size());
    // Worked out at the first broken begin marker only: well-formed texts never need them.
    QVector<int> nextEnds;
    QVector<bool> closesEnclosing;
    int outer = -1;         // the piece of the enclosing pair the markers are inside
    int outerEnd = -1;      // the index of its end marker
    for (int i = 0; i < markers.size(); ++i) {
        const Marker &m = markers.at(i);
        Piece piece;
        piece.name = m.name;
        piece.start = m.start;
        piece.inside = outer >= 0 && i < outerEnd;
        if (m.begin) {
            int j = i + 1;
            while (j < markers.size() && !markers.at(j).begin && markers.at(j).name != m.name)
                ++j;
            piece.textStart = m.end;
            if (j < markers.size() && !markers.at(j).begin) {
                piece.kind = Piece::Region;
                if (piece.inside && j > outerEnd) {
                    piece.crosses = pieces.at(outer).name;
                    pieces[outer].textEnd = qMin(pieces.at(outer).textEnd, m.start);
                } else {
                    piece.inside = piece.inside && j < outerEnd;
                }
                piece.end = markers.at(j).end;
                piece.textEnd = markers.at(j).start;
                i = j;
            } else {
                if (nextEnds.isEmpty()) {
                    nextEnds = nextEndsOfName(markers);
                    closesEnclosing.fill(false, markers.size());
                }
                const int own = nextEnds.at(i);
                if (own >= 0) {
                    // The markers inside are read on their own; its end marker is no broken one.
                    piece.kind = Piece::Enclosing;
                    closesEnclosing[own] = true;
                    if (piece.inside) {
                        piece.end = m.end;
                        piece.textEnd = markers.at(j).start;
                        if (own > outerEnd) {
                            pieces[outer].end = markers.at(own).end;
                            pieces[outer].textEnd = markers.at(own).start;
                            outerEnd = own;
                        }
                    } else {
                        piece.end = markers.at(own).end;
                        piece.textEnd = markers.at(own).start;
                        outer = pieces.size();
                        outerEnd = own;
                    }
                } else {
                    piece.kind = Piece::LooseBegin;
                    piece.end = m.end;
                    piece.textEnd = j < markers.size() ? markers.at(j).start : text.size();
                    i = j - 1;
                }
            }
        } else {
            if (!closesEnclosing.isEmpty() && closesEnclosing.at(i))
                continue;
            // Only a region, an enclosing pair's end or another broken end marker comes before it.
            piece.kind = Piece::LooseEnd;
            piece.end = m.end;
            const bool afterLooseEnd = !pieces.isEmpty() && pieces.constLast().kind == Piece::LooseEnd
                                       && pieces.constLast().end == markers.at(i - 1).end;
            piece.textStart = i == 0 ? 0 : afterLooseEnd ? markers.at(i - 1).start : markers.at(i - 1).end;
            piece.textEnd = m.start;
        }
        pieces.append(piece);
    }
    return pieces;
}

bool holdsCode(const QString &text, const Piece &p)
{
    for (int i = p.textStart; i < p.textEnd; ++i) {
        if (!text.at(i).isSpace())
            return true;
    }
    return false;
}

// Old user code that was not carried and is more than blanks. An enclosing pair is never carried,
// and the regions inside it go with it (their text is its text); a broken marker inside one is still
// reported under its own name. newRegions: the names the new text has regions of, each with how many.
void collectDropped(const QString &oldText, const QVector<Piece> &pieces, const QVector<bool> &carried,
                    const QHash<QString, int> &newRegions, QList<DroppedUserCode> *dropped)
{
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &p = pieces.at(i);
        if (carried.at(i) || (p.kind == Piece::Region && p.inside && p.crosses.isEmpty())
            || !holdsCode(oldText, p))
            continue;
        DroppedUserCode d;
        d.name = p.name;
        d.text = oldText.mid(p.textStart, p.textEnd - p.textStart);
        switch (p.kind) {
        case Piece::Region:
            if (!p.crosses.isEmpty()) {
                d.reason = DroppedUserCode::MarkersCross;
                d.crossed = p.crosses;
                break;
            }
            d.reason = newRegions.value(p.name) > 0 ? DroppedUserCode::PlacesTaken : DroppedUserCode::NoPlace;
            break;
        case Piece::Enclosing: d.reason = DroppedUserCode::MarkersInside; break;
        case Piece::LooseBegin: d.reason = DroppedUserCode::NoEndMarker; break;
        case Piece::LooseEnd: d.reason = DroppedUserCode::NoBeginMarker; break;
        }
        dropped->append(d);
    }
}

QStringRef contentOf(const QString &text, const Piece &p)
{
    return text.midRef(p.textStart, p.textEnd - p.textStart);
}

// Equal once CRLF line ends are taken as "\n".
bool sameButLineEnds(QStringRef a, QStringRef b)
{
    int i = 0;
    int j = 0;
    const auto skipCr = [](QStringRef s, int k) {
        return k + 1 < s.size() && s.at(k) == QLatin1Char('\r') && s.at(k + 1) == QLatin1Char('\n') ? k + 1 : k;
    };
    while (i < a.size() && j < b.size()) {
        i = skipCr(a, i);
        j = skipCr(b, j);
        if (a.at(i) != b.at(j))
            return false;
        ++i;
        ++j;
    }
    return i == a.size() && j == b.size();
}

// Which regions of the old text the merge carries.
enum class Carry {
    Every,          // every region with a place in the new text
    OneName,        // the regions of one name
    LineEndsOnly,   // the regions whose content differs from the new one's in line ends alone
};

// The merge in one walk over each text.
void merge(const QString &oldText, QString &newText, Carry carry, const QString &only,
           QList<DroppedUserCode> *dropped)
{
    const QVector<Piece> oldPieces = parsePieces(oldText);
    QVector<bool> carried(oldPieces.size(), false);
    QHash<QString, int> newRegions;
    if (!oldPieces.isEmpty()) {
        // The n-th begin marker of a name in the new text takes the n-th of that name in the old one.
        // Markers inside an enclosing pair hold no place of their own, in either text: a region
        // written there takes no real region's code, and gives it none.
        QHash<QString, QVector<int>> oldByName;
        for (int i = 0; i < oldPieces.size(); ++i) {
            if (oldPieces.at(i).kind != Piece::LooseEnd && !oldPieces.at(i).inside)
                oldByName[oldPieces.at(i).name].append(i);
        }
        QHash<QString, int> seen;
        QString out;
        int last = 0;
        for (const Piece &n : parsePieces(newText)) {
            if (n.kind == Piece::LooseEnd || n.inside || (carry == Carry::OneName && n.name != only))
                continue;
            if (n.kind == Piece::Region)
                ++newRegions[n.name];
            const int k = seen[n.name]++;
            const auto it = oldByName.constFind(n.name);
            if (n.kind != Piece::Region || it == oldByName.constEnd() || k >= it->size())
                continue;
            const int o = it->at(k);
            const Piece &old = oldPieces.at(o);
            if (old.kind != Piece::Region
                || (carry == Carry::LineEndsOnly && !sameButLineEnds(contentOf(oldText, old), contentOf(newText, n))))
                continue;
            if (out.isEmpty())
                out.reserve(newText.size() + oldText.size());
            out += newText.midRef(last, n.start - last);
            out += oldText.midRef(old.start, old.end - old.start);
            last = n.end;
            carried[o] = true;
        }
        if (last > 0) {
            out += newText.midRef(last);
            newText = out;
        }
    }
    if (dropped)
        collectDropped(oldText, oldPieces, carried, newRegions, dropped);
}

// Line ends outside the regions: the ones the program writes, in the convention of the file.
bool crLfOutsideRegions(const QString &text)
{
    int crLf = 0;
    int lf = 0;
    int from = 0;
    const auto count = [&](int to) {
        for (int i = text.indexOf(QLatin1Char('\n'), from); i >= 0 && i < to; i = text.indexOf(QLatin1Char('\n'), i + 1))
            ++(i > 0 && text.at(i - 1) == QLatin1Char('\r') ? crLf : lf);
    };
    for (const Piece &p : parsePieces(text)) {
        if (p.kind != Piece::Region)
            continue;
        count(p.textStart);
        from = p.textEnd;
    }
    count(text.size());
    return crLf > lf;
}

// Each "\n" not already ending a CRLF becomes CRLF.
void toCrLf(QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r')))
            out += QLatin1Char('\r');
        out += text.at(i);
    }
    text = out;
}

// The new text follows the old file's line ends.
void followLineEnds(const QString &oldText, QString &newText)
{
    if (oldText.contains(QLatin1Char('\r')) && crLfOutsideRegions(oldText))
        toCrLf(newText);
}

} // namespace

bool MergeUserCode(const QString &oldText, QString &newText, QList<DroppedUserCode> *dropped)
{
    followLineEnds(oldText, newText);
    merge(oldText, newText, Carry::Every, QString(), dropped);
    return true;
}

bool MergeUserCode(QString oldText, QString &newText, QStringList *droppedRegions)
{
    QList<DroppedUserCode> dropped;
    followLineEnds(oldText, newText);
    merge(oldText, newText, Carry::Every, QString(), droppedRegions ? &dropped : nullptr);
    if (droppedRegions)
        droppedRegions->append(DroppedRegionNames(dropped));
    return true;
}

bool MergeUserCodeRegion(const QString &oldText, QString &newText, const QString &name)
{
    merge(oldText, newText, Carry::OneName, name, nullptr);
    return true;
}

QString WithLfLineEnds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void KeepLineEnds(const QString &onDisk, QString &text)
{
    if (!onDisk.contains(QLatin1Char('\r')))
        return;
    followLineEnds(onDisk, text);
    merge(onDisk, text, Carry::LineEndsOnly, QString(), nullptr);
}

QStringList UserCodeRegionNames(const QString &text)
{
    QStringList names;
    for (const Piece &p : parsePieces(text)) {
        if (p.kind != Piece::LooseEnd)
            names << p.name;
    }
    return names;
}

QVector<QPair<int, int>> UserCodeRegionContents(const QString &text)
{
    QVector<QPair<int, int>> contents;
    for (const Piece &p : parsePieces(text)) {
        if (p.kind == Piece::Region)
            contents.append({p.textStart, p.textEnd});
    }
    return contents;
}

QStringList RegionsHoldingCode(const QString &text)
{
    QStringList names;
    for (const Piece &p : parsePieces(text)) {
        if (p.kind == Piece::Region && holdsCode(text, p) && !names.contains(p.name))
            names << p.name;
    }
    return names;
}

QList<DroppedUserCode> UserCodeIn(const QString &text)
{
    const QVector<Piece> pieces = parsePieces(text);
    QList<DroppedUserCode> found;
    collectDropped(text, pieces, QVector<bool>(pieces.size(), false), {}, &found);
    return found;
}

QStringList DroppedRegionNames(const QList<DroppedUserCode> &dropped)
{
    QStringList names;
    for (const DroppedUserCode &d : dropped) {
        const QString name = d.file.isEmpty() ? d.name : d.file + QStringLiteral(": ") + d.name;
        if (!names.contains(name))
            names << name;
    }
    return names;
}

const char *DroppedUserCodeReason(DroppedUserCode::Reason reason)
{
    switch (reason) {
    case DroppedUserCode::NoPlace: return QT_TR_NOOP("the new file has no region of this name");
    case DroppedUserCode::PlacesTaken:
        return QT_TR_NOOP("the new file has fewer regions of this name, and the ones before it took them");
    case DroppedUserCode::NoEndMarker: return QT_TR_NOOP("its end marker is missing");
    case DroppedUserCode::NoBeginMarker: return QT_TR_NOOP("its begin marker is missing");
    case DroppedUserCode::MarkersInside:
        return QT_TR_NOOP("other user code markers stand inside it, so neither it nor a region inside it was carried");
    case DroppedUserCode::MarkersCross: return QT_TR_NOOP("its markers cross those of region %1");
    }
    return "";
}

namespace {
QString ReasonText(const DroppedUserCode &d, bool translated)
{
    const char *reason = DroppedUserCodeReason(d.reason);
    QString text = translated ? QCoreApplication::translate("UserCodeMerge", reason) : QLatin1String(reason);
    return d.reason == DroppedUserCode::MarkersCross ? text.arg(d.crossed) : text;
}
} // namespace

QStringList DroppedUserCodeLines(const QList<DroppedUserCode> &dropped)
{
    QStringList lines;
    for (const DroppedUserCode &d : dropped) {
        const QString line = (d.file.isEmpty() ? d.name : d.file + QStringLiteral(": ") + d.name) + QStringLiteral(" (")
                             + ReasonText(d, true) + QLatin1Char(')');
        if (!lines.contains(line))
            lines << line;
    }
    return lines;
}

QString UserCodeSideFileText(const QList<DroppedUserCode> &dropped)
{
    QString out;
    for (const DroppedUserCode &d : dropped) {
        out += QStringLiteral("/* ---- user code \"") + d.name + QStringLiteral("\" (")
               + ReasonText(d, false) + QStringLiteral("), as it stood: ---- */\n");
        out += d.text;
        if (!d.text.endsWith(QLatin1Char('\n')))
            out += QLatin1Char('\n');
        out += QStringLiteral("/* ---- end of user code \"") + d.name + QStringLiteral("\" ---- */\n\n");
    }
    return out;
}

QString UserCodeSideFilePath(const QString &generatedPath)
{
    return generatedPath + QStringLiteral(".usercode");
}
