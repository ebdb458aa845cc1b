#include "TemplateText.h"

#include "PlainPattern.h"
#include "SectionIndex.h"
#include "UserCodeMerge.h"

#include <QHash>
#include <QVector>

namespace {

QString escapeTag(const QString &tag)
{
    return QRegExp::escape(tag);
}

QStringList capturesOf(const QRegExp &rx)
{
    QStringList caps;
    for (int i = 0; i <= rx.captureCount(); ++i)
        caps << rx.cap(i);
    return caps;
}

// One argument of a call shape.
struct ShapeArg {
    bool kept = false;
    bool address = false;
    bool literal = false;
    QString text;   // the literal argument
};

bool parseShape(const QString &shape, QList<ShapeArg> *args)
{
    args->clear();
    const QStringList parts = shape.split(QLatin1Char(','));
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            return false;
        ShapeArg arg;
        if (part.startsWith(QLatin1Char('='))) {
            arg.literal = true;
            arg.text = part.mid(1);
            if (arg.text.isEmpty())
                return false;
        } else if (part.startsWith(QLatin1Char('<')) && part.endsWith(QLatin1Char('>'))) {
            arg.kept = true;
            arg.address = part.mid(1).startsWith(QLatin1Char('&'));
        } else {
            arg.address = part.startsWith(QLatin1Char('&'));
        }
        args->append(arg);
    }
    return !args->isEmpty();
}

// Skips the blanks from i; the position after them is a newline: its index, else -1.
int newlineAfterBlanks(const QString &text, int i)
{
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    return i < n && text.at(i) == QLatin1Char('\n') ? i : -1;
}

} // namespace

// What the section patterns match, found by plain searches: the first opening tag line that some
// closing tag line follows with at least one character between, and the last such closing line (the
// greedy body). Every template operation on a section goes through here instead of a regular
// expression run from the top of the text.
bool FindSection(const QString &text, const QString &tag, SectionSpan *span)
{
    return FindSectionFrom(text, 0, tag, span);
}

namespace {
// A tag line never holds "]" or a line end in its tag: the index knows every other tag's lines.
bool IndexKnows(const QString &tag)
{
    return !tag.contains(QLatin1Char(']')) && !tag.contains(QLatin1Char('\n'));
}
} // namespace

bool FindSectionOfManyAsked(const QString &text, const QString &tag, SectionSpan *span)
{
    return IndexKnows(tag) ? FindIndexedSection(text, 0, tag, span) : FindSectionFrom(text, 0, tag, span);
}

bool FindSectionFrom(const QString &text, int from, const QString &tag, SectionSpan *span)
{
    // A long text is walked once for all its tag lines; one that became short through edits that
    // kept its index is still searched through it.
    if (IndexKnows(tag) && (text.size() >= IndexedTextLength || HasSectionIndex(text)))
        return FindIndexedSection(text, from, tag, span);
    const QString opening = QStringLiteral("[#") + tag + QLatin1Char(']');
    const QString closing = QStringLiteral("[/#") + tag + QLatin1Char(']');
    for (int open = text.indexOf(opening, from); open >= 0; open = text.indexOf(opening, open + 1)) {
        const int openEnd = newlineAfterBlanks(text, open + opening.size());
        if (openEnd < 0)
            continue;
        const int bodyStart = openEnd + 1;
        // The last closing line (searched forwards: the forward search skips through long texts).
        int close = -1;
        int closeEnd = -1;
        for (int at = text.indexOf(closing, bodyStart + 1); at >= 0; at = text.indexOf(closing, at + 1)) {
            const int lineEnd = newlineAfterBlanks(text, at + closing.size());
            if (lineEnd >= 0) {
                close = at;
                closeEnd = lineEnd;
            }
        }
        // No closing line after this opening: none after a later one either.
        if (close < 0)
            return false;
        span->start = open;
        span->bodyStart = bodyStart;
        span->bodyEnd = close;
        span->lineEnd = closeEnd + 1;
        int end = closeEnd + 1;
        while (end < text.size() && text.at(end) == QLatin1Char('\n'))
            ++end;
        span->end = end;
        return true;
    }
    return false;
}

namespace {

// Replaces the section (to its last newline, or with singleNewline to the end of its closing line)
// by build(body); false, text unchanged, when absent.
bool replaceSpan(QString &text, const QString &tag, bool singleNewline, const std::function<QString(const QString &)> &build)
{
    SectionSpan span;
    if (!FindSection(text, tag, &span))
        return false;
    const int end = singleNewline ? span.lineEnd : span.end;
    ReplaceIndexed(text, span.start, end, build(text.mid(span.bodyStart, span.bodyEnd - span.bodyStart)));
    return true;
}

} // namespace

QString SectionPattern(const QString &tag)
{
    const QString t = escapeTag(tag);
    return QStringLiteral("\\[#") + t + QStringLiteral("\\] *\\n(.+)\\[/#") + t + QStringLiteral("\\] *\\n+");
}

QString SingleNewlineSectionPattern(const QString &tag)
{
    const QString t = escapeTag(tag);
    return QStringLiteral("\\[#") + t + QStringLiteral("\\] *\\n(.+)\\[/#") + t + QStringLiteral("\\] *\\n");
}

namespace {

// The first match at or after from: by the plain reading of the pattern where it has one, else by
// the regular expression (compiled on first need).
class Matcher
{
public:
    explicit Matcher(const QString &pattern) : m_pattern(pattern), m_plain(PlainPattern::Of(pattern)) {}
    explicit Matcher(const QRegExp &rx)
        : m_pattern(rx.pattern()), m_rx(rx), m_compiled(true)
    {
        // Only the default form reads the same both ways.
        if (rx.patternSyntax() == QRegExp::RegExp && rx.caseSensitivity() == Qt::CaseSensitive && !rx.isMinimal())
            m_plain = PlainPattern::Of(m_pattern);
    }

    bool MayMatch(const QString &text) const { return !m_plain || m_plain->MayMatch(text, 0); }

    int IndexIn(const QString &text, int from, int *length, QStringList *captures)
    {
        if (m_plain && m_plain->IsPlain())
            return m_plain->IndexIn(text, from, length, captures);
        if (!m_compiled) {
            m_rx = QRegExp(m_pattern);
            m_compiled = true;
        }
        const int pos = m_rx.indexIn(text, from);
        if (pos >= 0) {
            *length = m_rx.matchedLength();
            if (captures)
                *captures = capturesOf(m_rx);
        }
        return pos;
    }

private:
    QString m_pattern;
    QRegExp m_rx;
    bool m_compiled = false;
    std::shared_ptr<const PlainPattern> m_plain;
};

int replaceAll(QString &text, Matcher &matcher, const std::function<QString(const QStringList &)> &build)
{
    if (!matcher.MayMatch(text))
        return 0;
    int len = 0;
    QStringList captures;
    int pos = matcher.IndexIn(text, 0, &len, &captures);
    if (pos < 0)
        return 0;
    const QString replacement = build(captures);
    QString out;
    int last = 0;
    int count = 0;
    while (pos >= 0) {
        out += text.midRef(last, pos - last);
        out += replacement;
        ++count;
        last = pos + len;
        if (len == 0) {
            // An empty match would loop; copy one character and go on.
            if (last < text.size())
                out += text.at(last);
            ++last;
        }
        if (last > text.size())
            break;
        pos = matcher.IndexIn(text, last, &len, nullptr);
    }
    if (last < text.size())
        out += text.midRef(last);
    text = out;
    return count;
}

int replaceAll(QString &text, const QString &pattern, const std::function<QString(const QStringList &)> &build)
{
    Matcher matcher(pattern);
    return replaceAll(text, matcher, build);
}

} // namespace

int ReplaceAllMatches(QString &text, const QRegExp &pattern, const std::function<QString(const QStringList &)> &build)
{
    Matcher matcher(pattern);
    return replaceAll(text, matcher, build);
}

int ReplaceAllMatches(QString &text, const QString &pattern, const QString &replacement)
{
    return replaceAll(text, pattern, [&](const QStringList &) { return replacement; });
}

bool FirstMatch(const QString &text, const QString &pattern, QStringList *captures)
{
    Matcher matcher(pattern);
    int len = 0;
    if (!matcher.MayMatch(text) || matcher.IndexIn(text, 0, &len, captures) < 0) {
        if (captures)
            captures->clear();
        return false;
    }
    return true;
}

bool ReplaceSection(QString &text, const QString &tag, bool keep)
{
    return replaceSpan(text, tag, false, [keep](const QString &body) { return keep ? body + QLatin1Char('\n') : QString(); });
}

bool KeepOrRemoveSection(bool keep, const QString &tag, QString &text)
{
    replaceSpan(text, tag, true, [keep](const QString &body) { return keep ? body : QString(); });
    return true;
}

bool SectionBody(const QString &text, const QString &tag, QString *body)
{
    SectionSpan span;
    if (!FindSection(text, tag, &span))
        return false;
    if (body)
        *body = text.mid(span.bodyStart, span.bodyEnd - span.bodyStart);
    return true;
}

bool ReplaceSectionWith(QString &text, const QString &tag, const QString &replacement)
{
    return replaceSpan(text, tag, false, [&replacement](const QString &) { return replacement; });
}

bool ReplaceSectionWithText(QString &text, const QString &tag, bool keepBody, const QString &addedText,
                            bool singleNewline)
{
    return replaceSpan(text, tag, singleNewline,
                       [&](const QString &body) { return keepBody ? body + addedText : addedText; });
}

bool KeepSectionBareBody(QString &text, const QString &tag, bool keep)
{
    return replaceSpan(text, tag, false, [keep](const QString &body) { return keep ? body : QString(); });
}

bool FillSection(QString &text, const QString &tag, const std::function<bool(QString &)> &fill)
{
    QString body;
    if (!SectionBody(text, tag, &body))
        return false;
    body += QLatin1Char('\n');
    if (!fill(body))
        return false;
    return ReplaceSectionWith(text, tag, body);
}

bool FillSectionBare(QString &text, const QString &tag, const std::function<bool(QString &)> &fill)
{
    QString body;
    if (!SectionBody(text, tag, &body) || !fill(body))
        return false;
    return ReplaceSectionWith(text, tag, body);
}

bool FillOrRemoveSection(QString &text, const QString &tag, bool wanted, const std::function<bool(QString &)> &fill)
{
    if (!wanted)
        return ReplaceSection(text, tag, false);
    return FillSection(text, tag, fill);
}

namespace {

// One piece of a text being settled: a stretch of text, a tag line from its "[" to its newline (the
// blanks before it belong to the text before), or a newline a kept body was given.
struct SettlePiece {
    enum Kind { Text, Tag, Newline };
    Kind kind = Text;
    int start = 0;
    int end = 0;
    bool closing = false;
    QString tag;
    int partner = -1;
    int prev = -1;
    int next = -1;
};

bool isTagChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '_'
           || u == '/' || u == '-';
}

// The tag line "[#tag]" or "[/#tag]" with blanks after it filling the line [from, lineEnd) (the
// newline at lineEnd), its blanks before it skipped.
bool parseTagLine(const QString &text, int from, int lineEnd, SettlePiece *piece)
{
    int i = from;
    while (i < lineEnd && text.at(i) == QLatin1Char(' '))
        ++i;
    const int pos = i;
    if (i >= lineEnd || text.at(i) != QLatin1Char('['))
        return false;
    ++i;
    const bool closing = i < lineEnd && text.at(i) == QLatin1Char('/');
    if (closing)
        ++i;
    if (i >= lineEnd || text.at(i) != QLatin1Char('#'))
        return false;
    const int tagStart = ++i;
    while (i < lineEnd && isTagChar(text.at(i)))
        ++i;
    if (i == tagStart || i >= lineEnd || text.at(i) != QLatin1Char(']'))
        return false;
    const int tagEnd = i++;
    while (i < lineEnd && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i != lineEnd)
        return false;
    piece->kind = SettlePiece::Tag;
    piece->start = pos;
    piece->end = lineEnd + 1;
    piece->closing = closing;
    piece->tag = text.mid(tagStart, tagEnd - tagStart);
    return true;
}

// A doubly linked list of the pieces, so every settling step is local to the pieces it changes.
class SettleList
{
public:
    explicit SettleList(const QString &text)
        : m_text(text)
    {
        // What stands between user-code markers is the user's, tag lines included.
        const QVector<QPair<int, int>> userCode = UserCodeRegionContents(text);
        int region = 0;
        int textStart = 0;
        for (int lineStart = 0; lineStart < text.size();) {
            int lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
            if (lineEnd < 0)
                lineEnd = text.size();   // the caller ends the text with a newline
            while (region < userCode.size() && userCode.at(region).second <= lineStart)
                ++region;
            const bool users = region < userCode.size() && userCode.at(region).first <= lineStart;
            SettlePiece tag;
            if (!users && lineEnd < text.size() && parseTagLine(text, lineStart, lineEnd, &tag)) {
                addText(textStart, tag.start);
                append(tag);
                textStart = tag.end;
            }
            lineStart = lineEnd + 1;
        }
        addText(textStart, text.size());
        pairTags();
    }

    int first() const { return m_first; }
    SettlePiece &at(int i) { return m_pieces[i]; }

    QStringRef textOf(const SettlePiece &p) const
    {
        static const QString newline(QLatin1Char('\n'));
        return p.kind == SettlePiece::Newline ? QStringRef(&newline) : m_text.midRef(p.start, p.end - p.start);
    }

    void unlink(int i)
    {
        SettlePiece &p = m_pieces[i];
        if (p.prev >= 0)
            m_pieces[p.prev].next = p.next;
        else
            m_first = p.next;
        if (p.next >= 0)
            m_pieces[p.next].prev = p.prev;
    }

    // Removes the newlines that follow piece i, across pieces.
    void takeNewlinesAfter(int i)
    {
        for (int n = m_pieces[i].next; n >= 0;) {
            SettlePiece &p = m_pieces[n];
            const int after = p.next;
            if (p.kind == SettlePiece::Tag)
                return;
            if (p.kind == SettlePiece::Text) {
                while (p.start < p.end && m_text.at(p.start) == QLatin1Char('\n'))
                    ++p.start;
                if (p.start < p.end)
                    return;
            }
            unlink(n);
            n = after;
        }
    }

private:
    void addText(int start, int end)
    {
        if (start >= end)
            return;
        SettlePiece p;
        p.start = start;
        p.end = end;
        append(p);
    }

    void append(SettlePiece p)
    {
        const int i = m_pieces.size();
        p.prev = i - 1;
        if (i > 0)
            m_pieces[i - 1].next = i;
        else
            m_first = 0;
        m_pieces.append(p);
    }

    // A closing tag line closes the latest open section of its tag that is still open.
    void pairTags()
    {
        QHash<QString, QVector<int>> open;
        for (int i = 0; i < m_pieces.size(); ++i) {
            SettlePiece &p = m_pieces[i];
            if (p.kind != SettlePiece::Tag)
                continue;
            QVector<int> &stack = open[p.tag];
            if (!p.closing) {
                stack.append(i);
            } else if (!stack.isEmpty()) {
                p.partner = stack.takeLast();
                m_pieces[p.partner].partner = i;
            }
        }
    }

    const QString &m_text;
    QVector<SettlePiece> m_pieces;
    int m_first = -1;
};

void chopBlanks(QString &text)
{
    int n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
}

} // namespace

int SettleLeftoverSections(QString &text, const std::function<LeftoverChoice(const QString &)> &rule,
                           QStringList *removedBodies)
{
    // A closing tag on the last line needs a newline to be found; the text ends as it did.
    const bool addedNewline = !text.endsWith(QLatin1Char('\n'));
    const QString source = addedNewline ? text + QLatin1Char('\n') : text;

    // One walk from the front: a kept body is walked next, so its inner sections are settled after
    // it, as the outer section was settled first.
    SettleList list(source);
    QString out;
    out.reserve(source.size());
    int settled = 0;
    for (int i = list.first(); i >= 0;) {
        SettlePiece &p = list.at(i);
        const int next = p.next;
        if (p.kind != SettlePiece::Tag) {
            out += list.textOf(p);
            i = next;
            continue;
        }
        ++settled;
        // A section needs a body of at least one character.
        if (p.closing || p.partner < 0 || next == p.partner) {
            // A tag line without its partner goes alone, with the blanks before it.
            chopBlanks(out);
            list.unlink(i);
            i = next;
            continue;
        }
        const LeftoverChoice choice = rule(p.tag);
        const int close = p.partner;
        if (choice.takeBlankLines)
            list.takeNewlinesAfter(close);
        list.unlink(i);
        if (choice.keep) {
            if (choice.takeBlankLines)
                list.at(close).kind = SettlePiece::Newline;
            else
                list.unlink(close);
            i = next;
            continue;
        }
        QString body;
        for (int b = next; b != close; b = list.at(b).next) {
            body += list.textOf(list.at(b));
            list.unlink(b);
        }
        if (removedBodies)
            removedBodies->append(body);
        i = list.at(close).next;
        list.unlink(close);
    }

    if (addedNewline && out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    text = out;
    return settled;
}

QString FieldPattern(const QString &structName, const QString &field, int flags)
{
    // The "." between structure and field stays a wildcard, as the templates were written against it.
    QString p;
    if (flags & FieldLeadingBlank)
        p += QLatin1Char(' ');
    p += QRegExp::escape(structName) + QLatin1Char('.') + QRegExp::escape(field);
    if (flags & FieldSpaced)
        p += QStringLiteral("\\s *= \\s*");
    else if (flags & FieldBlankBeforeEquals)
        p += QStringLiteral(" \\s*=\\s*");
    else
        p += QStringLiteral("\\s*=\\s*");
    p += (flags & FieldUInt32Cast) ? QStringLiteral("\\(uint32_t\\)\\w+") : QStringLiteral("\\w+");
    p += (flags & FieldSemicolonRequired) ? QStringLiteral(";") : QStringLiteral(";{,1}");
    if (flags & FieldTakesLineEnd)
        p += QStringLiteral("\\s*\\n");
    return p;
}

bool RewriteField(QString &text, const QString &structName, const QString &field, const QString &value, int flags)
{
    QString replacement;
    if (flags & FieldLeadingBlank)
        replacement += QLatin1Char(' ');
    replacement += structName + QLatin1Char('.') + field + QStringLiteral(" = ") + value + QLatin1Char(';');
    if (flags & FieldTakesLineEnd)
        replacement += QLatin1Char('\n');
    return ReplaceAllMatches(text, FieldPattern(structName, field, flags), replacement) > 0;
}

bool RewriteFieldIfSet(QString &text, const QString &structName, const QString &field, const QString &value,
                       int flags)
{
    if (value.isEmpty())
        return true;
    return RewriteField(text, structName, field, value, flags);
}

QString CallPattern(const QString &name, const QString &shape, int flags)
{
    QList<ShapeArg> args;
    if (!parseShape(shape, &args))
        return QString();
    QString argPattern;
    for (int i = 0; i < args.size(); ++i) {
        const ShapeArg &a = args.at(i);
        const QString word = a.literal   ? QRegExp::escape(a.text)
                             : a.address ? QStringLiteral("\\&\\w+")
                                         : QStringLiteral("\\w+");
        if (i > 0)
            argPattern += QLatin1Char(',');
        if (i == 0)
            argPattern += a.kept ? QStringLiteral("(\\s*") + word + QLatin1Char(')') : QStringLiteral("\\s*") + word;
        else
            argPattern += a.kept ? QStringLiteral("\\s*(") + word + QLatin1Char(')') : QStringLiteral("\\s*") + word;
    }
    QString p;
    if (flags & (CallLine | CallIndented))
        p += QStringLiteral(" *");
    p += QRegExp::escape(name) + QStringLiteral("\\(") + argPattern + QStringLiteral("\\)");
    p += (flags & CallSemicolonRequired) ? QStringLiteral(";") : QStringLiteral(";{,1}");
    if (flags & CallLine)
        p += QStringLiteral("\\n+");
    return p;
}

bool RewriteCall(QString &text, const QString &name, const QString &shape, const QStringList &values, int flags)
{
    QList<ShapeArg> args;
    if (!parseShape(shape, &args))
        return false;
    int newCount = 0;
    for (const ShapeArg &a : args)
        newCount += (a.kept || a.literal) ? 0 : 1;
    if (newCount != values.size())
        return false;
    return replaceAll(text, CallPattern(name, shape, flags), [&](const QStringList &caps) {
               QStringList parts;
               int cap = 1;
               int value = 0;
               for (const ShapeArg &a : args) {
                   if (a.kept)
                       parts << caps.value(cap++);
                   else if (a.literal)
                       parts << a.text;
                   else
                       parts << (a.address ? QStringLiteral("&") : QString()) + values.at(value++);
               }
               QString call = name + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QStringLiteral(");");
               if (flags & (CallLine | CallIndented))
                   call = QStringLiteral("  ") + call;
               if (flags & CallLine)
                   call += QLatin1Char('\n');
               return call;
           }) > 0;
}

bool RemoveCallLine(QString &text, const QString &name, const QString &shape)
{
    return RemoveCall(text, name, shape, CallLine);
}

bool RemoveCall(QString &text, const QString &name, const QString &shape, int flags)
{
    const QString pattern = CallPattern(name, shape, flags);
    if (pattern.isEmpty())
        return false;
    return ReplaceAllMatches(text, pattern, QString()) > 0;
}

QString CallArgument(const QString &text, const QString &name, const QString &shape, int keptIndex)
{
    const QString pattern = CallPattern(name, shape);
    QStringList caps;
    if (pattern.isEmpty() || !FirstMatch(text, pattern, &caps))
        return QString();
    return caps.value(keptIndex + 1).trimmed();
}

bool RemoveBlankLinesBeforeBrace(QString &text)
{
    ReplaceAllMatches(text, QStringLiteral(" *\\n+\\}"), QStringLiteral("\n}"));
    return true;
}

bool RemoveBlankLinesAfterOpenBrace(QString &text)
{
    ReplaceAllMatches(text, QStringLiteral("\\{ *\\n+"), QStringLiteral("{\n"));
    return true;
}

bool RemoveExtraBlankLines(QString &text)
{
    ReplaceAllMatches(text, QStringLiteral("\\n *\\n *\\n"), QStringLiteral("\n\n"));
    return true;
}

QString DefinePattern(const QString &name, const QString &valuePattern)
{
    return QStringLiteral("(#define ") + QRegExp::escape(name) + QStringLiteral(" *)") + valuePattern;
}

bool RewriteDefine(QString &text, const QString &name, const QString &valuePattern, const QString &value)
{
    return replaceAll(text, DefinePattern(name, valuePattern), [&](const QStringList &caps) { return caps.value(1) + value; })
           > 0;
}

bool CommentOutDefine(QString &text, const QString &name, QChar fill)
{
    return replaceAll(text, QStringLiteral("#define ") + QRegExp::escape(name), [fill](const QStringList &caps) {
                                 const QString m = caps.value(0);
                                 const int pad = qMax(0, 48 - m.size());
                                 return QStringLiteral("/*") + m + QString(pad, fill) + QStringLiteral("*/");
                             }) > 0;
}

bool CommentOutModuleDefine(QString &text, const QString &name)
{
    CommentOutDefine(text, name);
    return true;
}

QString ToLowerName(const QString &name)
{
    return name.toLower();
}
