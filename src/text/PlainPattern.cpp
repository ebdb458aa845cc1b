/*
 * Recognises a few simple shapes of QRegExp pattern and searches text for them directly, without a
 * regular expression engine. PlainPattern::Of reads each pattern into a shared object:
 * ParseSection tries the tagged section form, then ParseRow tries a flat list of atoms that can be
 * matched without backtracking, and anything else becomes Kind::Other. IndexIn then searches by
 * the kind found, through FindSectionFrom for sections and MatchAt for rows. For Kind::Other it
 * returns -1 whatever the text holds, so that result means "no match" only for the other kinds.
 * MayMatch is a cheap test that can rule a text out beforehand.
 */
#include "PlainPattern.h"

#include <QHash>
#include <QMutex>
#include <QRegExp>

namespace {

using Atom = PlainPattern::Atom;

// QRegExp's own character classes.
bool isWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

bool matches(const Atom &a, QChar c)
{
    switch (a.type) {
    case Atom::Char: return c == a.ch;
    case Atom::Space: return c.isSpace();
    case Atom::Word: return isWord(c);
    case Atom::Digit: return c.isDigit();
    // A line end included, as with QRegExp's dot.
    case Atom::Any: return true;
    default: return false;
    }
}

// No character matches both.
bool disjoint(const Atom &a, const Atom &b)
{
    if (a.type == Atom::Any || b.type == Atom::Any)
        return false;
    // Two Chars are settled here as well: 'x' and 'y' are disjoint, 'x' and 'x' are not, nor are
    // '5' and a Digit.
    if (a.type == Atom::Char)
        return !matches(b, a.ch);
    if (b.type == Atom::Char)
        return !matches(a, b.ch);
    if (a.type == b.type)
        return false;
    // Space is apart from Word and Digit; every digit is a word character.
    return a.type == Atom::Space || b.type == Atom::Space;
}

bool isQuantifier(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('?') || c == QLatin1Char('{');
}

// "{m,n}" at i: the bounds (max -1 without one) and the index after it; false when malformed.
bool readBraces(const QString &p, int i, int *min, int *max, int *next)
{
    // "{3}" gives 3 and 3, "{2,5}" gives 2 and 5, "{,4}" gives 0 and 4, "{2,}" gives 2 and -1. An
    // empty "{}" is malformed because toInt fails on it.
    const int close = p.indexOf(QLatin1Char('}'), i);
    if (close < 0)
        return false;
    const QString inner = p.mid(i + 1, close - i - 1);
    bool ok = true;
    if (!inner.contains(QLatin1Char(','))) {
        *min = *max = inner.toInt(&ok);
    } else {
        const QString low = inner.section(QLatin1Char(','), 0, 0);
        const QString high = inner.section(QLatin1Char(','), 1, 1);
        *min = low.isEmpty() ? 0 : low.toInt(&ok);
        bool okHigh = true;
        *max = high.isEmpty() ? -1 : high.toInt(&okHigh);
        ok = ok && okHigh;
    }
    *next = close + 1;
    return ok && *min >= 0 && (*max < 0 || *max >= *min);
}

// The longest piece of literal text that every match of the pattern contains; empty when the
// pattern is beyond this reading (alternatives, look-aheads, repeated groups).
QString requiredText(const QString &p)
{
    // run is the literal text being gathered, best the longest finished run. "ab+c\s*defg" ends
    // "ab" at the repeat, then "c" at the blanks, and returns "defg".
    QString best;
    QString run;
    const auto endRun = [&] {
        if (run.size() > best.size())
            best = run;
        run.clear();
    };
    for (int i = 0; i < p.size();) {
        const QChar c = p.at(i);
        bool literal = false;
        QChar ch;
        // A bar inside a character class does not come here: a class is stepped over as a whole
        // further down.
        if (c == QLatin1Char('|'))
            return QString();
        if (c == QLatin1Char('(')) {
            if (i + 1 < p.size() && p.at(i + 1) == QLatin1Char('?'))
                return QString();
            // A group that is not repeated does not break the run: "(ab)cd" requires "abcd".
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            if (i + 1 < p.size() && isQuantifier(p.at(i + 1)))
                return QString();
            ++i;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= p.size())
                return QString();
            const QChar e = p.at(i + 1);
            // Hexadecimal, octal and back references read on past the letter.
            if (e.isDigit() || e == QLatin1Char('x') || e == QLatin1Char('X'))
                return QString();
            // An escaped sign such as "\." stands for itself; an escaped letter such as "\s" or
            // "\n" is treated as not literal and ends the run.
            literal = !e.isLetterOrNumber();
            ch = e;
            i += 2;
        } else if (c == QLatin1Char('[')) {
            // Finds the end of the class. A "]" straight after "[" or "[^" belongs to the class,
            // and a backslash takes the next character with it.
            int j = i + 1;
            if (j < p.size() && p.at(j) == QLatin1Char('^'))
                ++j;
            if (j < p.size() && p.at(j) == QLatin1Char(']'))
                ++j;
            while (j < p.size() && p.at(j) != QLatin1Char(']'))
                j += p.at(j) == QLatin1Char('\\') ? 2 : 1;
            if (j >= p.size())
                return QString();
            i = j + 1;
        } else if (isQuantifier(c)) {
            // A quantifier met here has no single character before it to repeat: it opens the
            // pattern or a group, or follows another quantifier.
            return QString();
        } else {
            literal = c != QLatin1Char('.') && c != QLatin1Char('^') && c != QLatin1Char('$');
            ch = c;
            ++i;
        }
        int min = 1;
        int max = 1;
        if (i < p.size() && isQuantifier(p.at(i))) {
            const QChar q = p.at(i);
            if (q == QLatin1Char('{')) {
                if (!readBraces(p, i, &min, &max, &i))
                    return QString();
            } else {
                // "?" gets no upper bound here either, which does no harm: with min 0 the run ends
                // whatever max is.
                min = q == QLatin1Char('+') ? 1 : 0;
                max = -1;
                ++i;
            }
        }
        // A character that may be absent cannot be required, and what follows it need not adjoin
        // what came before.
        if (!literal || min == 0) {
            endRun();
            continue;
        }
        run += ch;
        // One copy is certain, but the text after a repeat need not follow that copy: "xa{2}y"
        // matches "xaay", which holds "xa" but not "xay".
        if (max != 1)
            endRun();
    }
    endRun();
    return best;
}

} // namespace

std::shared_ptr<const PlainPattern> PlainPattern::Of(const QString &pattern)
{
    // Shared by the runs, each on a thread of its own; a pattern read is never changed.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const PlainPattern>> read;
    {
        // The lock is held for the look-up and again for the insert, not while parsing. Two
        // threads may therefore read the same new pattern at once; the later insert replaces an
        // equal object.
        QMutexLocker locked(&lock);
        const auto it = read.constFind(pattern);
        if (it != read.constEnd())
            return *it;
    }
    auto p = std::make_shared<PlainPattern>();
    // A section is found by the index of its text's tag lines: no look through the text first.
    if (!p->ParseSection(pattern)) {
        p->m_required = requiredText(pattern);
        if (!p->ParseRow(pattern))
            p->m_kind = Kind::Other;
    }
    QMutexLocker locked(&lock);
    // The table is dropped whole once it has grown past 4096 patterns. Callers keep what they
    // hold, since each has a shared pointer of its own.
    if (read.size() > 4096)
        read.clear();
    read.insert(pattern, p);
    return p;
}

// Takes the tag out by lengths alone, then proves the guess by building the pattern again from
// that tag. No member is changed unless it succeeds, so Of can go on to ParseRow with the same
// object.
bool PlainPattern::ParseSection(const QString &pattern)
{
    static const QString open = QStringLiteral("\\[#");
    static const QString middle = QStringLiteral("\\] *\\n(.+)\\[/#");
    static const QString endAll = QStringLiteral("\\] *\\n+");
    static const QString endOne = QStringLiteral("\\] *\\n");
    if (!pattern.startsWith(open))
        return false;
    const bool all = pattern.endsWith(endAll);
    if (!all && !pattern.endsWith(endOne))
        return false;
    // What is left after the fixed parts is the escaped tag twice, so it must be even. With the
    // tag "Pin" the pattern has 30 characters; less 3, 7 and 14 that leaves 6, and the tag is the
    // first 3.
    const int inner = pattern.size() - open.size() - (all ? endAll : endOne).size() - middle.size();
    if (inner <= 0 || inner % 2)
        return false;
    const QString escaped = pattern.mid(open.size(), inner / 2);
    QString tag;
    // Undoes the escaping: a backslash is dropped and the character after it kept, so "a\.b" gives
    // "a.b".
    for (int i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) == QLatin1Char('\\') && i + 1 < escaped.size())
            ++i;
        tag += escaped.at(i);
    }
    // This comparison covers what the lengths cannot: the text between the tags, and that both
    // tags are the same.
    if (tag.isEmpty() || (all ? SectionPattern(tag) : SingleNewlineSectionPattern(tag)) != pattern)
        return false;
    m_tag = tag;
    m_kind = all ? Kind::Section : Kind::SingleNewlineSection;
    return true;
}

// Works in three passes: the pattern is split into atoms, each repeat is checked to need no
// backtracking, and the opening literal is picked out for the search. Members are written only
// after the last check that can refuse, so a false result leaves the object as it was.
bool PlainPattern::ParseRow(const QString &p)
{
    QVector<Atom> atoms;
    QVector<int> open;
    // Groups are numbered by their opening bracket, as captures are; open is the stack of those
    // not closed yet, so a closing bracket takes the innermost.
    int groups = 0;
    for (int i = 0; i < p.size();) {
        const QChar c = p.at(i);
        Atom a;
        if (c == QLatin1Char('(')) {
            if (i + 1 < p.size() && p.at(i + 1) == QLatin1Char('?'))
                return false;
            a.type = Atom::GroupOpen;
            a.group = ++groups;
            open.append(a.group);
            atoms.append(a);
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            if (open.isEmpty() || (i + 1 < p.size() && isQuantifier(p.at(i + 1))))
                return false;
            a.type = Atom::GroupClose;
            a.group = open.takeLast();
            atoms.append(a);
            ++i;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= p.size())
                return false;
            const QChar e = p.at(i + 1);
            // Cases that set only ch rely on a new Atom being a Char taken exactly once.
            switch (e.unicode()) {
            case 's': a.type = Atom::Space; break;
            case 'w': a.type = Atom::Word; break;
            case 'd': a.type = Atom::Digit; break;
            case 'n': a.ch = QLatin1Char('\n'); break;
            case 't': a.ch = QLatin1Char('\t'); break;
            case 'r': a.ch = QLatin1Char('\r'); break;
            default:
                if (e.isLetterOrNumber())
                    return false;
                a.ch = e;
            }
            i += 2;
        } else if (c == QLatin1Char('.')) {
            a.type = Atom::Any;
            ++i;
        } else if (c == QLatin1Char('|') || c == QLatin1Char('^') || c == QLatin1Char('$') || c == QLatin1Char('[')
                   || c == QLatin1Char(']') || c == QLatin1Char('}') || isQuantifier(c)) {
            return false;
        } else {
            a.ch = c;
            ++i;
        }
        if (i < p.size() && isQuantifier(p.at(i))) {
            const QChar q = p.at(i);
            if (q == QLatin1Char('{')) {
                // Of the counted forms, "{1}", "{0,1}", "{0,}" and "{1,}" pass, while "{2}",
                // "{0,3}" and "{2,}" are refused.
                if (!readBraces(p, i, &a.min, &a.max, &i) || a.max > 1 || (a.max < 0 && a.min > 1))
                    return false;
            } else {
                a.min = q == QLatin1Char('+') ? 1 : 0;
                a.max = q == QLatin1Char('?') ? 1 : -1;
                ++i;
            }
            if (i < p.size() && isQuantifier(p.at(i)))
                return false;
        }
        atoms.append(a);
    }
    if (!open.isEmpty())
        return false;

    // Every repeat must stop where nothing that may follow it could begin, so that taking all it can
    // is the one way to match (and the longest). "\s*" before a last "\n" takes the blanks to their
    // last line end.
    for (int i = 0; i < atoms.size(); ++i) {
        // "\w+\s*=" passes: neither the blanks nor "=" can be a word character. "\w*\d" is
        // refused: the repeat would swallow the digit, and MatchAt never gives a character back.
        Atom &a = atoms[i];
        if (a.type == Atom::GroupOpen || a.type == Atom::GroupClose || a.min == a.max)
            continue;
        QVector<int> rest;
        for (int j = i + 1; j < atoms.size(); ++j)
            if (atoms.at(j).type != Atom::GroupOpen && atoms.at(j).type != Atom::GroupClose)
                rest.append(j);
        // "\s" takes "\n" too, so the test below would refuse this pair. It is allowed only when
        // that "\n" is the last atom that takes a character; MatchAt then handles it apart.
        if (a.type == Atom::Space && a.min == 0 && a.max < 0 && rest.size() == 1) {
            const Atom &last = atoms.at(rest.first());
            if (last.type == Atom::Char && last.ch == QLatin1Char('\n') && last.min == 1 && last.max == 1) {
                a.toLastNewline = true;
                continue;
            }
        }
        for (int j : rest) {
            if (!disjoint(a, atoms.at(j)))
                return false;
            // An atom that must take a character ends the look ahead; optional ones may be absent,
            // so the atom after them counts as well.
            if (atoms.at(j).min > 0)
                break;
        }
    }

    // How the search finds a start: the literal text the row opens with, perhaps after a repeat of
    // one character.
    int first = 0;
    while (first < atoms.size() && atoms.at(first).type == Atom::GroupOpen)
        ++first;
    int anchorAt = first;
    // " *ab+c" gives the lead character ' ' without a limit and the anchor "ab". The lead is kept
    // apart because the anchor has to be text that is present in every match.
    if (first < atoms.size() && atoms.at(first).type == Atom::Char && atoms.at(first).min == 0) {
        m_leadChar = atoms.at(first).ch;
        m_leadMax = atoms.at(first).max;
        anchorAt = first + 1;
    }
    for (int j = anchorAt; j < atoms.size(); ++j) {
        const Atom &a = atoms.at(j);
        if (a.type == Atom::GroupOpen || a.type == Atom::GroupClose)
            continue;
        if (a.type != Atom::Char || a.min == 0)
            break;
        m_anchor += a.ch;
        // A repeated character adds one copy and ends the anchor, since further copies may come
        // before the next atom.
        if (a.max != 1)
            break;
    }
    if (m_anchor.isEmpty())
        m_leadMax = 0;
    m_atoms = atoms;
    m_groups = groups;
    m_kind = Kind::Row;
    return true;
}

// False is certain: no match starts at from or later. True promises nothing, and is the answer for
// each section pattern, whose required text is left empty.
bool PlainPattern::MayMatch(const QString &text, int from) const
{
    return m_required.isEmpty() || text.indexOf(m_required, from) >= 0;
}

// Walks the atoms once from start, each taking as much as it can; ParseRow has made sure this is
// the only way to match. On failure end is untouched, but groups may be partly written.
bool PlainPattern::MatchAt(const QString &text, int start, int *end, QVector<int> *groups) const
{
    const int n = text.size();
    int pos = start;
    for (const Atom &a : m_atoms) {
        if (a.type == Atom::GroupOpen) {
            (*groups)[2 * a.group] = pos;
            continue;
        }
        if (a.type == Atom::GroupClose) {
            (*groups)[2 * a.group + 1] = pos;
            continue;
        }
        if (a.toLastNewline) {
            // Stops in front of the last line end in the white space and leaves it for the "\n"
            // atom. In " \n \nab" from 0 the white space is 0 to 3, so pos becomes 3 and the match
            // ends at 4.
            int last = -1;
            for (int i = pos; i < n && text.at(i).isSpace(); ++i)
                if (text.at(i) == QLatin1Char('\n'))
                    last = i;
            if (last < 0)
                return false;
            pos = last;
            continue;
        }
        int count = 0;
        while ((a.max < 0 || count < a.max) && pos < n && matches(a, text.at(pos))) {
            ++pos;
            ++count;
        }
        if (count < a.min)
            return false;
    }
    *end = pos;
    return true;
}

// Returns the start of the first match at from or later, or -1. length and captures are written
// only on a match; captures may be null.
int PlainPattern::IndexIn(const QString &text, int from, int *length, QStringList *captures) const
{
    if (m_kind == Kind::Other || from > text.size())
        return -1;
    if (m_kind != Kind::Row) {
        SectionSpan span;
        if (!FindSectionFrom(text, from, m_tag, &span))
            return -1;
        // The two section kinds differ only in where the match stops; the body captured is the
        // same span for both.
        const int end = m_kind == Kind::Section ? span.end : span.lineEnd;
        *length = end - span.start;
        if (captures)
            *captures = QStringList{text.mid(span.start, end - span.start),
                                    text.mid(span.bodyStart, span.bodyEnd - span.bodyStart)};
        return span.start;
    }
    // Group g has its start at 2g and its end at 2g + 1; slots 0 and 1 stay unused. Failed tries
    // may leave positions behind, but a successful one passes each bracket and overwrites them
    // all.
    QVector<int> groups(2 * (m_groups + 1), -1);
    int start = -1;
    int end = 0;
    if (!m_anchor.isEmpty()) {
        // A one-character anchor (a line end) is looked for as a character: several times quicker.
        const auto next = [&](int at) {
            return m_anchor.size() == 1 ? text.indexOf(m_anchor.at(0), at) : text.indexOf(m_anchor, at);
        };
        // One try for each place of the anchor is enough: a start further right would only shorten
        // the lead and meet the same text after it.
        for (int at = next(from); at >= 0; at = next(at + 1)) {
            int s = at;
            // The repeat before the anchor starts where its run of characters does.
            while (s > from && (m_leadMax < 0 || at - s < m_leadMax) && m_leadMax != 0 && text.at(s - 1) == m_leadChar)
                --s;
            if (MatchAt(text, s, &end, &groups)) {
                start = s;
                break;
            }
        }
    } else {
        // The end of the text is tried too, because a row of optional atoms can match nothing
        // there.
        for (int s = from; s <= text.size(); ++s) {
            if (MatchAt(text, s, &end, &groups)) {
                start = s;
                break;
            }
        }
    }
    if (start < 0)
        return -1;
    *length = end - start;
    if (captures) {
        // Entry 0 is the whole match and entry g is group g, the order QRegExp uses for its
        // captured texts.
        captures->clear();
        captures->append(text.mid(start, end - start));
        for (int g = 1; g <= m_groups; ++g) {
            const int a = groups.at(2 * g);
            const int b = groups.at(2 * g + 1);
            captures->append(a >= 0 && b >= a ? text.mid(a, b - a) : QString());
        }
    }
    return start;
}
