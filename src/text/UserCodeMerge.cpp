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

// The marker starting with the "/*" at p, if it is one. sameLine: also a begin marker that other
// text follows on its line.
bool parseMarker(const QString &text, int p, Marker *m, bool sameLine = false)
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
    if (m->begin && !sameLine) {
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

QVector<Marker> scanMarkers(const QString &text, bool sameLine = false)
{
    QVector<Marker> markers;
    int p = nextCommentOpening(text, 0);
    while (p >= 0) {
        Marker m;
        if (parseMarker(text, p, &m, sameLine)) {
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
    bool real = false;   // a region or a broken begin marker outside every run: it takes a place
    bool held = false;   // it stands in the text of a piece of a run, reported with that piece
    QString crosses;     // a region that begins in a run and ends after it: the name of the pair it crosses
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

// Whether the begin marker at i and the next end marker of its name make a region: no begin marker
// stands between them.
bool closesAsRegion(const QVector<Marker> &markers, int i, int *end)
{
    int j = i + 1;
    while (j < markers.size() && !markers.at(j).begin && markers.at(j).name != markers.at(i).name)
        ++j;
    *end = j;
    return j < markers.size() && !markers.at(j).begin;
}

// A begin marker pairs with the next end marker of its name unless a begin marker comes first, so
// a region never reaches over another region's start; an end marker of another name on the way is
// the user's text, held by the region. A begin marker with other begin markers before its end
// marker (an enclosing pair) opens a run of malformed markers that lasts to that end marker, unless
// the first of them is a region that end marker closes: then the begin marker has lost its own.
// A pair or region that begins in a run and ends after it (crossed markers) takes the run's text
// from its begin marker on and stretches the run to its end; so does a begin marker without an end
// marker whose text reaches past the run. Everything else in a run (regions, pairs ending in it,
// broken markers) is held by the piece whose text it stands in: each character of a run is held
// once, and no piece of a run takes a real region's place. A region that the run's own end marker
// closes is a real one, and ends the run. A begin marker without an end marker holds the text up to
// the next begin marker, stray end markers included; a broken end marker holds the text since the
// previous marker, and the previous marker too when that is a broken end marker (so no marker's
// text goes missing).
QVector<Piece> parsePieces(const QString &text)
{
    const QVector<Marker> markers = scanMarkers(text);
    QVector<Piece> pieces;
    pieces.reserve(markers.size());
    QVector<int> nextEnds;  // worked out at the first broken begin marker only
    int owner = -1;         // the piece holding the run's text at this point; -1 outside a run
    int pair = -1;          // the pair whose end marker ends the run
    int runEnd = -1;        // the index of that end marker
    for (int i = 0; i < markers.size(); ++i) {
        const Marker &m = markers.at(i);
        if (!m.begin) {
            if (owner >= 0) {
                if (i == runEnd)
                    owner = -1;
                continue;
            }
            // Only a region, a run's end or another broken end marker comes before it.
            Piece piece;
            piece.kind = Piece::LooseEnd;
            piece.name = m.name;
            piece.start = m.start;
            piece.end = m.end;
            const bool afterLooseEnd = !pieces.isEmpty() && pieces.constLast().kind == Piece::LooseEnd
                                       && pieces.constLast().end == markers.at(i - 1).end;
            piece.textStart = i == 0 ? 0 : afterLooseEnd ? markers.at(i - 1).start : markers.at(i - 1).end;
            piece.textEnd = m.start;
            pieces.append(piece);
            continue;
        }
        Piece piece;
        piece.name = m.name;
        piece.start = m.start;
        piece.textStart = m.end;
        const bool inRun = owner >= 0;
        // From here the run's text is this piece's.
        const auto takeOver = [&] {
            pieces[owner].textEnd = m.start;
            owner = pieces.size();
        };
        int j = 0;
        if (closesAsRegion(markers, i, &j)) {
            piece.kind = Piece::Region;
            piece.end = markers.at(j).end;
            piece.textEnd = markers.at(j).start;
            // One that ends the run with the run's own end marker is the region that marker closes.
            piece.real = !inRun || j == runEnd;
            piece.held = inRun && j < runEnd;
            if (inRun && j >= runEnd) {
                if (j > runEnd)
                    piece.crosses = pieces.at(pair).name;
                takeOver();
                owner = -1;   // a region holds no begin marker: the run ends with it
            }
            i = j;
            pieces.append(piece);
            continue;
        }
        if (nextEnds.isEmpty())
            nextEnds = nextEndsOfName(markers);
        int own = nextEnds.at(i);
        // The end marker closes the region of its name right after it, not this one.
        int regionEnd = 0;
        if (own >= 0 && j < markers.size() && markers.at(j).name == m.name && closesAsRegion(markers, j, &regionEnd))
            own = -1;
        if (own >= 0) {
            // The markers inside are read on their own.
            piece.kind = Piece::Enclosing;
            piece.end = markers.at(own).end;
            piece.textEnd = markers.at(own).start;
            piece.held = inRun && own <= runEnd;
            if (!inRun || own > runEnd) {
                if (inRun)
                    takeOver();
                owner = pair = pieces.size();
                runEnd = own;
            }
        } else {
            piece.kind = Piece::LooseBegin;
            piece.end = m.end;
            piece.textEnd = j < markers.size() ? markers.at(j).start : text.size();
            piece.real = !inRun;
            piece.held = inRun && j < runEnd;
            if (!inRun || j > runEnd) {
                // Its text runs on past the run's end.
                if (inRun)
                    takeOver();
                owner = -1;
                i = j - 1;
            }
        }
        pieces.append(piece);
    }
    return pieces;
}

// In a file on disk the user may have written code right after a begin marker: such a marker and
// the stray end marker of its name that comes next make a region, where nothing else stands around
// or between them.
void joinCodeAfterBeginMarkers(const QString &text, QVector<Piece> &pieces)
{
    for (const Marker &m : scanMarkers(text, true)) {
        if (!m.begin)
            continue;
        int k = 0;
        while (k < pieces.size() && pieces.at(k).end <= m.start)
            ++k;
        if (k == pieces.size() || pieces.at(k).start <= m.start)
            continue;  // a marker of its own, or inside another piece
        Piece &end = pieces[k];
        if (end.kind != Piece::LooseEnd || end.held || end.name != m.name || end.textStart > m.start)
            continue;
        if (k > 0 && pieces.at(k - 1).textEnd > m.start)
            continue;
        if (k + 1 < pieces.size() && pieces.at(k + 1).textStart < end.end)
            continue;
        end.kind = Piece::Region;
        end.start = m.start;
        end.textStart = m.end;
        end.real = true;
    }
}

bool holdsCode(const QString &text, const Piece &p)
{
    for (int i = p.textStart; i < p.textEnd; ++i) {
        if (!text.at(i).isSpace())
            return true;
    }
    return false;
}

// Old user code that was not carried and is more than blanks. A piece held in a malformed pair's text
// goes with that text. newRegions: the names the new text has regions of, each with how many.
void collectDropped(const QString &oldText, const QVector<Piece> &pieces, const QVector<bool> &carried,
                    const QHash<QString, int> &newRegions, QList<DroppedUserCode> *dropped)
{
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &p = pieces.at(i);
        if (carried.at(i) || p.held || !holdsCode(oldText, p))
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
    QVector<Piece> oldPieces = parsePieces(oldText);
    joinCodeAfterBeginMarkers(oldText, oldPieces);
    QVector<bool> carried(oldPieces.size(), false);
    QHash<QString, int> newRegions;
    if (!oldPieces.isEmpty()) {
        // The n-th begin marker of a name in the new text takes the n-th of that name in the old one.
        // The markers of a malformed pair and of what it holds take no place, in either text: they
        // take no real region's code, and give it none.
        QHash<QString, QVector<int>> oldByName;
        for (int i = 0; i < oldPieces.size(); ++i) {
            if (oldPieces.at(i).real)
                oldByName[oldPieces.at(i).name].append(i);
        }
        QHash<QString, int> seen;
        QString out;
        int last = 0;
        for (const Piece &n : parsePieces(newText)) {
            if (!n.real || (carry == Carry::OneName && n.name != only))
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
