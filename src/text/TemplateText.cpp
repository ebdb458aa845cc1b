#include "TemplateText.h"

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
        if (part.startsWith(QLatin1Char('<')) && part.endsWith(QLatin1Char('>'))) {
            arg.kept = true;
            arg.address = part.mid(1).startsWith(QLatin1Char('&'));
        } else {
            arg.address = part.startsWith(QLatin1Char('&'));
        }
        args->append(arg);
    }
    return !args->isEmpty();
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

int ReplaceAllMatches(QString &text, const QRegExp &pattern, const std::function<QString(const QStringList &)> &build)
{
    QRegExp rx(pattern);
    int pos = rx.indexIn(text, 0);
    if (pos < 0)
        return 0;
    const QString replacement = build(capturesOf(rx));
    QString out;
    int last = 0;
    int count = 0;
    while (pos >= 0) {
        const int len = rx.matchedLength();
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
        pos = rx.indexIn(text, last);
    }
    if (last < text.size())
        out += text.midRef(last);
    text = out;
    return count;
}

int ReplaceAllMatches(QString &text, const QString &pattern, const QString &replacement)
{
    return ReplaceAllMatches(text, QRegExp(pattern), [&](const QStringList &) { return replacement; });
}

bool FirstMatch(const QString &text, const QString &pattern, QStringList *captures)
{
    QRegExp rx(pattern);
    if (rx.indexIn(text) < 0) {
        if (captures)
            captures->clear();
        return false;
    }
    if (captures)
        *captures = capturesOf(rx);
    return true;
}

bool ReplaceSection(QString &text, const QString &tag, bool keep)
{
    return ReplaceAllMatches(text, QRegExp(SectionPattern(tag)), [keep](const QStringList &caps) {
               return keep ? caps.value(1) + QLatin1Char('\n') : QString();
           }) > 0;
}

bool KeepOrRemoveSection(bool keep, const QString &tag, QString &text)
{
    ReplaceAllMatches(text, QRegExp(SingleNewlineSectionPattern(tag)),
                      [keep](const QStringList &caps) { return keep ? caps.value(1) : QString(); });
    return true;
}

bool SectionBody(const QString &text, const QString &tag, QString *body)
{
    QStringList caps;
    if (!FirstMatch(text, SectionPattern(tag), &caps))
        return false;
    if (body)
        *body = caps.value(1);
    return true;
}

bool ReplaceSectionWith(QString &text, const QString &tag, const QString &replacement)
{
    return ReplaceAllMatches(text, SectionPattern(tag), replacement) > 0;
}

bool KeepSectionBareBody(QString &text, const QString &tag, bool keep)
{
    return ReplaceAllMatches(text, QRegExp(SectionPattern(tag)), [keep](const QStringList &caps) {
               return keep ? caps.value(1) : QString();
           }) > 0;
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

struct TagLine {
    int lineStart = -1;
    int pos = -1;
    int length = 0;
    bool closing = false;
    QString tag;
};

// The next "[#tag]" or "[/#tag]" from position from that stands alone on its line (blanks around it
// allowed).
TagLine nextTagLine(const QString &text, int from)
{
    QRegExp rx(QStringLiteral("\\[(/?)#([A-Za-z0-9 _/\\-]+)\\] *\\n?"));
    for (int pos = rx.indexIn(text, from); pos >= 0; pos = rx.indexIn(text, pos + 1)) {
        int lineStart = pos;
        while (lineStart > 0 && text.at(lineStart - 1) == QLatin1Char(' '))
            --lineStart;
        const int end = pos + rx.matchedLength();
        const bool aloneOnLine = (lineStart == 0 || text.at(lineStart - 1) == QLatin1Char('\n'))
                                 && (end == text.size() || text.at(end - 1) == QLatin1Char('\n'));
        if (aloneOnLine) {
            TagLine t;
            t.lineStart = lineStart;
            t.pos = pos;
            t.length = rx.matchedLength();
            t.closing = !rx.cap(1).isEmpty();
            t.tag = rx.cap(2);
            return t;
        }
    }
    return TagLine();
}

} // namespace

int SettleLeftoverSections(QString &text, const std::function<LeftoverChoice(const QString &)> &rule,
                           QStringList *removedBodies)
{
    // A closing tag on the last line needs a newline to be found; the text ends as it did.
    const bool addedNewline = !text.endsWith(QLatin1Char('\n'));
    if (addedNewline)
        text += QLatin1Char('\n');

    int settled = 0;
    int from = 0;
    // Every round makes the text shorter, so the walk ends.
    for (TagLine t = nextTagLine(text, from); t.pos >= 0; t = nextTagLine(text, from)) {
        ++settled;
        from = t.lineStart;
        const LeftoverChoice choice = t.closing ? LeftoverChoice() : rule(t.tag);
        QRegExp rx(choice.takeBlankLines ? SectionPattern(t.tag) : SingleNewlineSectionPattern(t.tag));
        if (t.closing || rx.indexIn(text, t.pos) != t.pos) {
            // A tag line without its partner goes alone, with the blanks before it.
            text.remove(t.lineStart, t.pos + t.length - t.lineStart);
            continue;
        }
        const QString body = rx.cap(1);
        QString replacement;
        if (choice.keep)
            replacement = choice.takeBlankLines ? body + QLatin1Char('\n') : body;
        else if (removedBodies)
            removedBodies->append(body);
        text.replace(t.pos, rx.matchedLength(), replacement);
    }

    if (addedNewline && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return settled;
}

QString FieldPattern(const QString &structName, const QString &field, int flags)
{
    // The "." between structure and field stays a wildcard, as the templates were written against it.
    QString p;
    if (flags & FieldLeadingBlank)
        p += QLatin1Char(' ');
    p += QRegExp::escape(structName) + QLatin1Char('.') + QRegExp::escape(field);
    p += (flags & FieldSpaced) ? QStringLiteral("\\s *= \\s*") : QStringLiteral("\\s*=\\s*");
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
        const QString word = a.address ? QStringLiteral("\\&\\w+") : QStringLiteral("\\w+");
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
        newCount += a.kept ? 0 : 1;
    if (newCount != values.size())
        return false;
    const QRegExp rx(CallPattern(name, shape, flags));
    return ReplaceAllMatches(text, rx, [&](const QStringList &caps) {
               QStringList parts;
               int cap = 1;
               int value = 0;
               for (const ShapeArg &a : args) {
                   if (a.kept)
                       parts << caps.value(cap++);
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
    return ReplaceAllMatches(text, QRegExp(DefinePattern(name, valuePattern)),
                             [&](const QStringList &caps) { return caps.value(1) + value; }) > 0;
}

bool CommentOutDefine(QString &text, const QString &name)
{
    return ReplaceAllMatches(text, QRegExp(QStringLiteral("#define ") + QRegExp::escape(name)),
                             [](const QStringList &caps) {
                                 const QString m = caps.value(0);
                                 const int pad = qMax(0, 48 - m.size());
                                 return QStringLiteral("/*") + m + QString(pad, QLatin1Char('-')) + QStringLiteral("*/");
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
