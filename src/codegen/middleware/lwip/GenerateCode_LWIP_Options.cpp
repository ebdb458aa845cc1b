/*
 * Turns the design's lwIP options into the defines of lwipopts.h, leaving out those that equal the
 * stack's own default. WriteLwipOptsH loads the file, sets the two fixed defines, replaces the
 * generated section, aligns the values and writes the file back last. The section comes from a
 * table of groups: each row names an option and the writer that finds its default, in the header
 * text, in the page description, in another option or by a formula. A writer appends to one shared
 * output text and returns false when it cannot settle the option, which ends the run with the
 * first problem kept.
 */
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

#include "chipdb/ValueHelpers.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "text/TemplateText.h"

#include <QFile>
#include <QRegExp>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

// A header-based writer treats this text like an empty value and writes no define, whereas
// WriteParamDefine and WriteParamOptionInFile would write it out.
const QString kNull = QStringLiteral("null");

// Not empty after trimming and not "ErrorValue".
bool usable(const QString &value)
{
    return !value.trimmed().isEmpty() && value != kMissingMiddlewareParam;
}

// The header-based writers also leave "null" at the stack's default.
bool usableFromHeader(const QString &value)
{
    return usable(value) && value.trimmed() != kNull;
}

// Puts the result flag last, as the writers here use it; the value is meaningful only when *ok is
// true.
quint32 number(const QString &text, bool *ok)
{
    return TextToUInt(ok, text);
}

QString commentA(const QString &option, const QString &defaultText)
{
    return QStringLiteral("/*----- Default value for ") + option + QStringLiteral(": ") + defaultText
           + QStringLiteral(" -----*/\n");
}

// Comment for a default tied to a header. With negated set, the "!" is put back in front of the
// name, because CompareWithReference has already stripped it from the text.
QString commentB(const QString &fileName, const QString &option, const QString &defaultText, bool negated = false)
{
    return QStringLiteral("/*----- Default value in ") + fileName + QStringLiteral(" for ") + option
           + (negated ? QStringLiteral(": !") : QStringLiteral(": ")) + defaultText + QStringLiteral(" -----*/\n");
}

// The define lines of an option header, found once per header text: where each line's "\n" stands,
// where its "#define" starts after blanks and tabs, and the header's last line end. The options of a
// run look their defines up here instead of running a pattern over the whole header each.
struct DefineIndex {
    // Positions are offsets into DefineIndex::text, so a line means nothing without the header it
    // was found in.
    struct Line {
        // The line end in front of the define, which the lookups return as the match position so
        // that two matches can be compared by order.
        int newline;
        // Offset of the "#"; it equals newline + 1 exactly when the define is not indented, which
        // findTextDefine relies on.
        int define;
    };
    QString text;   // shares the header's buffer, which keeps it alive and unchanged
    // Kept in file order, so the first hit of a lookup is the first matching define in the header.
    QVector<Line> lines;
    // Stays -1 for a text without a line end.
    int lastNewline = -1;
};

// Returns the cached index of this header or builds it. The reference points into a slot that is
// reused once four other texts have been indexed after it, so use it at once and do not store it.
const DefineIndex &defineIndexOf(const QString &headerText)
{
    // The run reads a few option headers in turn: one index each.
    static thread_local DefineIndex indexes[4];
    // The slot to overwrite next, taken in turn 0, 1, 2, 3, 0. With more than four headers in a
    // run an older index is dropped, which costs a new scan but does not change a result.
    static thread_local int next = 0;
    // A hit is decided by buffer address and length, without comparing characters. This works
    // because the slot shares the buffer: while the slot holds it, the address cannot be given to
    // another text, and a change to the caller's string detaches that string from it.
    for (const DefineIndex &index : indexes)
        if (!index.text.isNull() && index.text.constData() == headerText.constData()
            && index.text.size() == headerText.size())
            return index;
    DefineIndex &index = indexes[next];
    next = (next + 1) % 4;
    // Must be a shared copy and not a deep one, or the address test above would not match at the
    // next call.
    index.text = headerText;
    index.lines.clear();
    index.lastNewline = headerText.lastIndexOf(QLatin1Char('\n'));
    static const QString define = QStringLiteral("#define");
    // The scan starts from line ends, so a define on the very first line of a header, with no line
    // end before it, is not indexed.
    for (int nl = headerText.indexOf(QLatin1Char('\n')); nl >= 0; nl = headerText.indexOf(QLatin1Char('\n'), nl + 1)) {
        // Blanks first, then tabs: "  \t#define" is indexed, while a blank after a tab ends the
        // skipping and the line is left out.
        int i = nl + 1;
        while (i < headerText.size() && headerText.at(i) == QLatin1Char(' '))
            ++i;
        while (i < headerText.size() && headerText.at(i) == QLatin1Char('\t'))
            ++i;
        // midRef compares without copying and yields a shorter text near the end of the header, so
        // no bounds test is needed.
        if (headerText.midRef(i, define.size()) == define)
            index.lines.append({nl, i});
    }
    return index;
}

// Skips spaces only, not tabs, like the " *" of the patterns the two lookups reproduce; the result
// may equal the text's size.
int skipBlanks(const QString &text, int i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

// The set the number pattern accepts: "0x5DC" is taken whole, while a suffix such as "UL" ends the
// number. Letters count too, so the start of a name like "DEFAULT_TTL" also passes, as far as
// "DEFA".
bool isHexDigitOrX(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f') || u == 'x';
}

// As the pattern "\n(#define *<option> *)(.*)\n" finds it (the option's name taken literally): capture
// 1 the header's own define prefix, *defaultText the rest of that line trimmed. The position of the
// match; -1 when the header does not define the option.
int findTextDefine(const QString &headerText, const QString &option, QString *prefix, QString *defaultText)
{
    const DefineIndex &index = defineIndexOf(headerText);
    for (const DefineIndex::Line &line : index.lines) {
        // An indented define is passed over here, though findNumberDefine accepts it.
        if (line.define != line.newline + 1)
            continue;
        // 7 is the length of "#define"; the define's offset points at its "#".
        const int name = skipBlanks(headerText, line.define + 7);
        // A plain text comparison, so names with a parameter list such as "MEMCPY(dst,src,len)"
        // need no escaping of their parentheses.
        if (headerText.midRef(name, option.size()) != option)
            continue;
        const int rest = skipBlanks(headerText, name + option.size());
        // The greedy "(.*)\n" needs a line end after the prefix, the header's last one.
        if (index.lastNewline < rest)
            return -1;
        *prefix = headerText.mid(line.define, rest - line.define);
        // Capture 2 reaches to the last line end; trimmed, then cut at its first line end.
        int from = rest;
        // The header line "#define PPP_OUR_NAME   X" with three blanks gives the prefix with those
        // blanks and the default "X". The prefix is reused in the output, which therefore starts
        // with the header's own spacing.
        while (from < index.lastNewline && headerText.at(from).isSpace())
            ++from;
        // The end is first moved back from the header's last line end over white space, and only
        // then shortened to the first line end after the value.
        int to = index.lastNewline;
        while (to > from && headerText.at(to - 1).isSpace())
            --to;
        // Only the first line is kept, so a define continued with a backslash gives just its
        // beginning, and a comment behind the value remains part of the default.
        const int end = headerText.indexOf(QLatin1Char('\n'), from);
        *defaultText = headerText.mid(from, (end >= 0 && end < to ? end : to) - from);
        // The first match decides; a later define of the same option, for instance in another
        // branch of the header, is not looked at.
        return line.newline;
    }
    return -1;
}

// As the pattern "\n *\t*(#define *<option> *)([0-9A-Fa-fx]+)" finds it: the position of its line end,
// capture 1 in *prefix and the number in *value; -1 when the header defines no number for it.
int findNumberDefine(const QString &headerText, const QString &option, QString *prefix, QString *value)
{
    const DefineIndex &index = defineIndexOf(headerText);
    // Unlike the text lookup this takes indented defines, and it goes on searching when the
    // option's define holds no number. For "#define MEM_SIZE 1600" it gives the prefix "#define
    // MEM_SIZE " and the value "1600".
    for (const DefineIndex::Line &line : index.lines) {
        const int name = skipBlanks(headerText, line.define + 7);
        if (headerText.midRef(name, option.size()) != option)
            continue;
        const int digits = skipBlanks(headerText, name + option.size());
        int end = digits;
        while (end < headerText.size() && isHexDigitOrX(headerText.at(end)))
            ++end;
        // No digit directly after the blanks, as in "(5)" or "LWIP_TCP": a later define of the
        // option may still hold a number.
        if (end == digits)
            continue;
        *prefix = headerText.mid(line.define, digits - line.define);
        *value = headerText.mid(digits, end - digits);
        return line.newline;
    }
    return -1;
}

// Drops every parenthesis, not just an outer pair, so grouping is lost. The callers can afford
// this because they read the rest as a single name, as operands joined by one operator or as text
// for a comment.
QString withoutParentheses(QString text)
{
    text.remove(QLatin1Char('('));
    text.remove(QLatin1Char(')'));
    return text;
}

// The number a header defines for a name that is no option of the page
// ("LWIP_DNS_SECURE_RAND_XID"); *ok false when it defines none.
quint32 headerNumber(const QString &headerText, const QString &name, bool *ok)
{
    *ok = false;
    // The name goes into a pattern below, so only a plain identifier is let through; an operand
    // such as "A + B" is refused here instead of changing the meaning of the pattern.
    if (!QRegExp(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")).exactMatch(name))
        return 0;
    // Accepts "#define NAME (0x01UL)" as well as "#define NAME 1", but the number must stand alone
    // up to the line end: a comment behind it prevents the match.
    QRegExp rx(QStringLiteral("\n *#define +") + name + QStringLiteral(" +\\(?([0-9A-Fa-fx]+)[UuLl]*\\)? *\n"));
    rx.setMinimal(true);
    if (rx.indexIn(headerText) < 0)
        return 0;
    return number(rx.cap(1), ok);
}

// A default that is one option's name, perhaps negated: "LWIP_IPV6", "!NO_SYS".
bool namesOption(const QString &defaultText)
{
    // "LWIP_IPV6", "(LWIP_IPV6)" and "!NO_SYS" pass; "0" fails because a name cannot start with a
    // digit, and "A && B" fails because of its blanks and operator.
    static const QRegExp name(QStringLiteral("!?[A-Za-z_][A-Za-z0-9_]*"));
    return name.exactMatch(withoutParentheses(defaultText).trimmed());
}

// ---- computed defaults ----------------------------------------------------------------------------

// Where the comment's default text comes from.
enum class Quote { Fixed, Header, HeaderWithoutParentheses };

// One option whose default is a calculation. WriteComputedOption collects the values of the
// inputs, runs the formula on them and uses the remaining fields for the comment and for an empty
// value.
struct ComputedDefault {
    const char *option;
    // The order is the contract with the formula: input i arrives as v[i], so inserting a name in
    // the middle means renumbering the formula.
    QStringList inputs;
    // The default from the inputs' values; false when there is none (the option is then written).
    std::function<bool(const QVector<quint32> &, quint32 *)> formula;
    // The default the comment quotes is text from the header or from this table, not the
    // calculated number.
    Quote quote;
    // Set only in rows with Quote::Fixed and null in the others, where it is not read.
    const char *fixedText;
    bool resultWhenEmpty; // the writer's result when the option's own value is empty or missing
};

// The table of calculated defaults; an option marked Computed in OptionGroups() needs a row here,
// or its group fails.
const QVector<ComputedDefault> &computedDefaults()
{
    using V = QVector<quint32>;
    // The arithmetic is unsigned and wraps, which matters for the subtraction in TCP_SNDLOWAT.
    // With TCP_SND_BUF 2920 and TCP_MSS 1460 it gives max(1460, 2921) = 2921, limited to 2919.
    // With TCP_SND_BUF 0 the limit wraps to 4294967295 and no longer limits anything.
    static const QVector<ComputedDefault> rows = {
        {"MEMP_NUM_SYS_TIMEOUT",
         {"LWIP_TCP", "IP_REASSEMBLY", "LWIP_ARP", "LWIP_DHCP", "LWIP_AUTOIP", "LWIP_IGMP", "LWIP_DNS", "PPP_NUM_TIMEOUTS",
          "LWIP_IPV6", "LWIP_IPV6_REASS", "LWIP_IPV6_MLD"},
         [](const V &v, quint32 *r) {
             *r = v[0] + v[1] + v[2] + 2 * v[3] + v[4] + v[5] + v[6] + v[7] + v[8] * (1 + v[9] + v[10]);
             // With TCP, reassembly, ARP and DHCP at 1 and the rest at 0 the sum is 1 + 1 + 1 + 2
             // * 1 = 5. IPv6 with reassembly and MLD adds 1 * (1 + 1 + 1) = 3; with LWIP_IPV6 at 0
             // these two sub-options add nothing.
             return true;
         },
         Quote::Fixed,
         "(LWIP_TCP + IP_REASSEMBLY + LWIP_ARP + (2*LWIP_DHCP) + LWIP_AUTOIP + LWIP_IGMP + LWIP_DNS + PPP_NUM_TIMEOUTS + "
         "(LWIP_IPV6 * (1 + LWIP_IPV6_REASS + LWIP_IPV6_MLD)))",
         false},
        {"PBUF_LINK_HLEN", {"ETH_PAD_SIZE"}, [](const V &v, quint32 *r) { *r = 14 + v[0]; return true; }, Quote::Fixed,
         "14 + ETH_PAD_SIZE", false},
        {"PBUF_POOL_BUFSIZE", {"TCP_MSS", "PBUF_LINK_ENCAPSULATION_HLEN", "PBUF_LINK_HLEN", "MEM_ALIGNMENT"},
         [](const V &v, quint32 *r) {
             *r = v[3] == 0 ? 0 : (v[0] + v[1] + v[2] + 40 + v[3] - 1) & ~(v[3] - 1);
             // Rounds up to the alignment, which must be a power of two for the mask to work.
             // TCP_MSS 536, encapsulation 0, link header 14 and alignment 4 give 536 + 14 + 40 =
             // 590, then (590 + 3) & ~3 = 592.
             return true;
         },
         Quote::Header, nullptr, false},
        {"LWIP_MULTICAST_TX_OPTIONS", {"LWIP_IGMP", "LWIP_IPV6_MLD", "LWIP_UDP", "LWIP_RAW"},
         [](const V &v, quint32 *r) { *r = (v[0] || v[1]) && (v[2] || v[3]) ? 1 : 0; return true; }, Quote::Header,
         nullptr, false},
        {"TCP_SND_QUEUELEN", {"TCP_SND_BUF", "TCP_MSS"},
         [](const V &v, quint32 *r) {
             // A zero TCP_MSS would divide by zero. Returning false means there is no default, so
             // the option is written whatever its value.
             if (v[1] == 0)
                 return false;
             *r = (4 * v[0] + v[1] - 1) / v[1];
             // Adding TCP_MSS - 1 rounds the quotient up: a buffer of 3000 with TCP_MSS 1460 gives
             // (12000 + 1459) / 1460 = 9, where a plain division would give 8.
             return true;
         },
         Quote::Header, nullptr, false},
        {"TCP_SNDLOWAT", {"TCP_SND_BUF", "TCP_MSS"},
         [](const V &v, quint32 *r) { *r = std::min(std::max(v[0] / 2, 2 * v[1] + 1), v[0] - 1); return true; },
         Quote::Header, nullptr, false},
        {"TCP_SNDQUEUELOWAT", {"TCP_SND_QUEUELEN"},
         [](const V &v, quint32 *r) { *r = std::max(v[0] / 2, quint32(5)); return true; }, Quote::Header, nullptr, false},
        {"TCP_WND_UPDATE_THRESHOLD", {"TCP_WND", "TCP_MSS"},
         [](const V &v, quint32 *r) { *r = std::min(v[0] / 4, 4 * v[1]); return true; }, Quote::Header, nullptr, false},
        {"LWIP_HAVE_LOOPIF", {"LWIP_NETIF_LOOPBACK", "LWIP_SINGLE_NETIF"},
         [](const V &v, quint32 *r) { *r = v[0] != 0 && v[1] == 0 ? 1 : 0; return true; }, Quote::Header, nullptr, true},
        {"LWIP_IPV6_SCOPES", {"LWIP_IPV6", "LWIP_SINGLE_NETIF"},
         [](const V &v, quint32 *r) { *r = v[0] != 0 && v[1] == 0 ? 1 : 0; return true; },
         Quote::HeaderWithoutParentheses, nullptr, true},
        {"LWIP_PPP_API", {"PPP_SUPPORT", "NO_SYS"},
         [](const V &v, quint32 *r) { *r = v[0] != 0 && v[1] == 0 ? 1 : 0; return true; }, Quote::Header, nullptr, true},
        {"MEM_STATS", {"MEM_LIBC_MALLOC", "MEM_USE_POOLS"},
         [](const V &v, quint32 *r) { *r = v[0] == 0 && v[1] == 0 ? 1 : 0; return true; }, Quote::Header, nullptr, false},
        {"MEMP_STATS", {"MEMP_MEM_MALLOC"}, [](const V &v, quint32 *r) { *r = v[0] == 0 ? 1 : 0; return true; },
         Quote::Header, nullptr, false},
        {"SYS_STATS", {"NO_SYS"}, [](const V &v, quint32 *r) { *r = v[0] == 0 ? 1 : 0; return true; }, Quote::Header,
         nullptr, false},
        {"IP6_FRAG_STATS", {"LWIP_IPV6", "LWIP_IPV6_FRAG", "LWIP_IPV6_REASS"},
         [](const V &v, quint32 *r) { *r = v[0] != 0 && (v[1] != 0 || v[2] != 0) ? 1 : 0; return true; },
         Quote::Header, nullptr, false},
        {"LWIP_HTTPD_MAX_REQ_LENGTH", {"LWIP_HTTPD_REQ_QUEUELEN", "PBUF_POOL_BUFSIZE"},
         [](const V &v, quint32 *r) { *r = std::min(v[0] * v[1], quint32(1023)); return true; }, Quote::Header,
         nullptr, false},
    };
    // Three rows, LWIP_HAVE_LOOPIF, LWIP_IPV6_SCOPES and LWIP_PPP_API, accept an empty value of
    // their own option; in the others it fails the run.
    return rows;
}

const ComputedDefault *findComputed(const QString &option)
{
    for (const ComputedDefault &row : computedDefaults())
        if (option == QLatin1String(row.option))
            return &row;
    // Null means that the option has no formula, which WriteComputedOption reports as a failure.
    return nullptr;
}

} // namespace

QString GenerateCode_LWIP::Param(const QString &name) const
{
    // The design's value as entered, not trimmed; callers test it against kMissingMiddlewareParam
    // to tell an option the design does not have.
    return GetMiddlewareParam(m_paramList, name);
}

// Returns false so that callers can write "return Fail(...)". It is const, and m_problem mutable,
// because the const option writers report through it too.
bool GenerateCode_LWIP::Fail(const QString &problem) const
{
    // The first problem is the cause; later calls on the way out, such as the general message of
    // WriteOptionGroup, must not replace it.
    if (m_problem.isEmpty())
        m_problem = problem;
    return false;
}

// The position in this list is the number stored in OptionGroup::header, so reordering it would
// make groups read their defaults from the wrong header. The copy list must bring the same files
// into the include folder.
QStringList GenerateCode_LWIP::OptionHeaderNames()
{
    return {QStringLiteral("opt.h"),        QStringLiteral("ppp_opts.h"),  QStringLiteral("httpd_opts.h"),
            QStringLiteral("snmp_opts.h"),  QStringLiteral("sntp_opts.h"), QStringLiteral("smtp_opts.h"),
            QStringLiteral("mdns_opts.h"),  QStringLiteral("tftp_opts.h")};
}

// ---- lwipopts.h ------------------------------------------------------------------------------------

bool GenerateCode_LWIP::WriteLwipOptsH(QString incDir)
{
    const QString path = incDir + QStringLiteral("/lwipopts.h");
    QString text;
    // The steps below work on this text in memory, so a failure before the final write leaves
    // lwipopts.h as it was.
    if (!ReadLatin1File(path, &text))
        return Fail(QStringLiteral("lwipopts.h cannot be read"));
    if (!ReplaceFixedParameters(text))
        return Fail(QStringLiteral("lwipopts.h lacks \"#define WITH_RTOS\" or \"#define CHECKSUM_BY_HARDWARE\""));
    // No Fail here: the called method or the group writer below it has already recorded the
    // problem.
    if (!ReplaceIncludeRedefineSection(text, incDir))
        return false;
    // Has to follow the section, because the common column is taken from the widest define,
    // including the generated ones.
    AlignDefineValues(text);
    if (!WriteLatin1File(path, text))
        return Fail(QStringLiteral("lwipopts.h cannot be written"));
    return true;
}

// Sets the number in the two defines that the template carries itself, and switches the wording
// that goes with them. False when one of these defines is missing; text may then already hold the
// change of the first one.
bool GenerateCode_LWIP::ReplaceFixedParameters(QString &text) const
{
    // The name of the define with the two wordings between which its description is switched.
    struct Fixed {
        const char *name;
        const char *on;
        const char *off;
    };
    static const Fixed fixed[] = {{"WITH_RTOS", "WITH_RTOS enabled (Since FREERTOS is set)", "WITH_RTOS disabled"},
                                  {"CHECKSUM_BY_HARDWARE", "CHECKSUM_BY_HARDWARE enabled", "CHECKSUM_BY_HARDWARE disabled"}};
    for (const Fixed &f : fixed) {
        // Group 1 keeps the define with its spacing, so only the number behind it changes.
        QRegExp rx(QStringLiteral("(#define ") + QLatin1String(f.name) + QStringLiteral(" *)[0-9x]+"));
        if (rx.indexIn(text) < 0)
            return false;
        const QString value = Param(QLatin1String(f.name));
        // An empty or missing parameter leaves the number that the file already has.
        if (usable(value)) {
            // Taken from the first match before the replacing starts; further matches of the same
            // define get this same spacing.
            const QString prefix = rx.cap(1);
            ReplaceAllMatches(text, rx, [&](const QStringList &) { return prefix + value; });
        }
        // Each direction searches for the opposite wording, so a file from an earlier run is
        // switched back as well. For a value other than exactly "1" or "0" the wording is left
        // alone.
        if (value == QLatin1String("1"))
            text.replace(QLatin1String(f.off), QLatin1String(f.on));
        else if (value == QLatin1String("0"))
            text.replace(QLatin1String(f.on), QLatin1String(f.off));
    }
    return true;
}

// Gives an empty text both for a file that cannot be read and for an empty one; the caller treats
// the two alike.
QString GenerateCode_LWIP::ReadOptionHeader(QString folder, QString fileName)
{
    QString text;
    if (!ReadLatin1File(folder + QLatin1Char('/') + fileName, &text))
        return QString();
    return text;
}

// Generates the option lines into a separate text and puts them in place of the section only after
// the last group succeeded, so text is unchanged when this returns false.
bool GenerateCode_LWIP::ReplaceIncludeRedefineSection(QString &text, QString incDir)
{
    QStringList headers;
    // All eight headers are read up front, also those of applications that are switched off, so a
    // missing header stops the run whatever the design uses.
    for (const QString &name : OptionHeaderNames()) {
        headers << ReadOptionHeader(incDir, name);
        if (headers.last().isEmpty())
            return Fail(QStringLiteral("the lwIP option header %1 is missing from the include folder or empty").arg(name));
    }
    const QString pattern = SingleNewlineSectionPattern(QStringLiteral("lwip_include_redefine"));
    // Looked up before the groups run, so that a file without the section is reported as such and
    // the generated lines are not lost silently.
    if (QRegExp(pattern).indexIn(text) < 0)
        return Fail(QStringLiteral("lwipopts.h lacks its section [#lwip_include_redefine]"));
    QString generated;
    // The table order becomes the order of the lines in the file. headers was filled in the order
    // of OptionHeaderNames(), so the group's header number is a valid index into it.
    for (const OptionGroup &group : OptionGroups()) {
        if (!WriteOptionGroup(group, generated, headers.at(group.header)))
            return false;
    }
    ReplaceAllMatches(text, QRegExp(pattern), [&](const QStringList &) { return generated; });
    return true;
}

// Pads the defines so that their values start in one column. Two passes are needed, because the
// width is known only after the last define was seen.
void GenerateCode_LWIP::AlignDefineValues(QString &text)
{
    // Group 1 ends after the blanks behind a plain name. Defines with a parameter list, such as
    // "#define MEMCPY(dst,src,len) ...", do not match and stay as they are, as do defines without
    // a value.
    QRegExp rx(QStringLiteral("(#define +[0-9A-Za-z_]+ +)([^\r^\n]+)"));
    int width = 0;
    // Existing blanks count towards the width: a second run finds the defines already aligned and
    // changes nothing, but the column does not move back left either.
    for (int pos = rx.indexIn(text); pos >= 0; pos = rx.indexIn(text, pos + rx.matchedLength()))
        width = std::max(width, rx.cap(1).length());
    for (int pos = rx.indexIn(text); pos >= 0;) {
        const QString prefix = rx.cap(1);
        // Read before text.replace, while the match still describes the text.
        int next = pos + rx.matchedLength();
        // "#define A 1" has a prefix of 10 characters and "#define LONG 2" one of 13, so the first
        // becomes "#define A", four blanks and "1".
        if (prefix.length() < width) {
            const QString line = prefix.leftJustified(width, QLatin1Char(' ')) + rx.cap(2);
            text.replace(pos, rx.matchedLength(), line);
            // The line has grown, so the search goes on behind its new end and not behind the old
            // one.
            next = pos + line.length();
        }
        pos = rx.indexIn(text, next);
    }
}

// ---- groups ------------------------------------------------------------------------------------------

const GenerateCode_LWIP::OptionGroup *GenerateCode_LWIP::FindOptionGroup(const QString &name)
{
    // Compared exactly with the names in the table, for instance "ppp debug"; the first match is
    // returned as a pointer into the static table, so the caller does not own it.
    for (const OptionGroup &group : OptionGroups())
        if (name == QLatin1String(group.name))
            return &group;
    return nullptr;
}

// Appends the lines of one group to out. headerText must be the text of the header that
// group.header stands for, because the comments take their file name from that number and the
// defaults from the text.
bool GenerateCode_LWIP::WriteOptionGroup(const OptionGroup &group, QString &out, const QString &headerText) const
{
    const QString fileName = OptionHeaderNames().at(group.header);
    int count = group.rows.size();
    // In a switched group the first row is the switch itself, so its place in the table must not
    // change.
    if (group.kind != Switch::None && !group.rows.isEmpty()) {
        const QString value = Param(QLatin1String(group.rows.first().option)).trimmed();
        // Only an empty text, a missing parameter and exactly "0" are off; "1" and other texts are
        // on.
        const bool on = !value.isEmpty() && value != kMissingMiddlewareParam && value != QLatin1String("0");
        // With LWIP_STATS off that one option is still compared with its header, so a default of 1
        // gets its "0" written. An application that is off writes nothing at all, not even its
        // switch.
        if (!on)
            count = group.kind == Switch::Statistics ? 1 : 0;
    }
    for (int i = 0; i < count; ++i) {
        const OptionRow &row = group.rows.at(i);
        const QString option = QLatin1String(row.option);
        // Starts as false, so a writer kind without a case below counts as a failure and is not
        // passed over.
        bool ok = false;
        switch (row.writer) {
        case Writer::Number: ok = WriteNumberOption(out, headerText, fileName, option); break;
        case Writer::Text: ok = WriteTextOption(out, headerText, fileName, option); break;
        case Writer::Reference: ok = WriteReferenceOption(out, headerText, fileName, option); break;
        // The only kind that reads row.op; the operator must be the one the header's define really
        // uses, since the text is split at it.
        case Writer::Expression:
            ok = WriteExpressionOption(out, headerText, fileName, option, QLatin1String(row.op));
            break;
        case Writer::Param: ok = WriteParamOption(out, option); break;
        case Writer::ParamAlways: ok = WriteParamOptionAlways(out, option); break;
        case Writer::ParamInFile: ok = WriteParamOptionInFile(out, headerText, fileName, option); break;
        case Writer::Computed: ok = WriteComputedOption(out, headerText, fileName, option); break;
        }
        // Lines already appended stay in out; ReplaceIncludeRedefineSection throws the whole text
        // away in that case.
        if (!ok) {
            // Takes effect only when the writer has not recorded a problem itself, since Fail
            // keeps the first one.
            Fail(QStringLiteral("lwIP option ") + option + QStringLiteral(" (") +
                                                        fileName + QStringLiteral(") cannot be settled"));
            return false;
        }
    }
    return true;
}

// ---- the option writers ------------------------------------------------------------------------------

bool GenerateCode_LWIP::WriteParamOption(QString &out, const QString &option) const
{
    return WriteParamDefine(out, option, false);
}

// Used for switches such as LWIP_HTTPD: the define appears even when it equals the default, with
// the default still named in the comment.
bool GenerateCode_LWIP::WriteParamOptionAlways(QString &out, const QString &option) const
{
    return WriteParamDefine(out, option, true);
}

// The option's define with its default in a comment; unless `always`, only when the value differs
// from the default (as numbers when both read as numbers).
bool GenerateCode_LWIP::WriteParamDefine(QString &out, const QString &option, bool always) const
{
    const QString def = GetParamDefaultValue(option);
    const QString value = Param(option);
    // Both sides are required, also when always is set: an empty value fails the run here, whereas
    // the number, text and reference writers accept it as "use the default".
    if (!usable(def) || !usable(value))
        return false;
    if (!always) {
        bool okValue = false;
        bool okDefault = false;
        const quint32 v = number(value.trimmed(), &okValue);
        const quint32 d = number(def.trimmed(), &okDefault);
        // Two spellings of one number count as equal when both read as numbers; otherwise the
        // trimmed texts decide, so a value like "80U" that does not read as a number is compared
        // letter by letter.
        if (okValue && okDefault ? v == d : value.trimmed() == def.trimmed())
            return true;
    }
    // The two blanks are provisional, because AlignDefineValues sets the final column.
    out += commentA(option, def) + QStringLiteral("#define ") + option + QStringLiteral("  ") + value + QLatin1Char('\n');
    return true;
}

// The header's text is not used, hence the unnamed parameter: the default comes from the page
// description and only the file name goes into the comment.
bool GenerateCode_LWIP::WriteParamOptionInFile(QString &out, const QString &, const QString &fileName,
                                               const QString &option) const
{
    const QString def = GetParamDefaultValue(option);
    const QString value = Param(option);
    if (!usable(def) || !usable(value))
        return false;
    // Compared as text and not as numbers, unlike WriteParamDefine, so another spelling of the
    // default is written as a difference.
    if (value.trimmed() != def.trimmed())
        out += commentB(fileName, option, def) + QStringLiteral("#define ") + option + QStringLiteral("  ") + value +
               QLatin1Char('\n');
    return true;
}

// Looks for the option's define in two ways, as text and as a number, and lets the earlier one
// decide. An empty value is accepted, but only after the header was found to define the option.
bool GenerateCode_LWIP::WriteNumberOption(QString &out, const QString &headerText, const QString &fileName,
                                          const QString &option) const
{
    // A default that names another option ("LWIP_IPV6") is compared as a reference is, unless a
    // numeric define of the option comes first.
    QString prefix;
    QString defaultText;
    const int textPos = findTextDefine(headerText, option, &prefix, &defaultText);
    QString numberPrefix;
    QString numberText;
    const int pos = findNumberDefine(headerText, option, &numberPrefix, &numberText);
    // The positions are equal when both lookups hit the same line: "#define X DEFAULT_Y" also
    // yields the "number" DEFA, and with "<" in place of "<=" that fragment would be taken as the
    // default. A number can come first only when its define is indented, because the text lookup
    // takes defines at the line start.
    if (textPos >= 0 && namesOption(defaultText) && (pos < 0 || textPos <= pos))
        return CompareWithReference(out, prefix, fileName, option, defaultText);
    // Neither a name nor a number to compare with: the run stops, even if the design leaves the
    // option empty.
    if (pos < 0)
        return false;
    const QString def = numberText.trimmed();
    const QString value = Param(option);
    // Nothing is written, so the stack's own default applies.
    if (!usableFromHeader(value))
        return true;
    bool okValue = false;
    bool okDefault = false;
    const quint32 v = number(value.trimmed(), &okValue);
    const quint32 d = number(def, &okDefault);
    // Writing a value that cannot be compared would hide a bad entry, so text in a numeric option
    // ends the run.
    if (!okValue || !okDefault)
        return false;
    // Compared as numbers but written as the design has it, behind the prefix taken from the
    // header.
    if (v != d)
        out += commentB(fileName, option, def) + numberPrefix + value + QLatin1Char('\n');
    return true;
}

// For defaults that are text, such as debug levels, thread names and copy macros. The comparison
// is literal, so other spacing inside a macro body counts as a difference.
bool GenerateCode_LWIP::WriteTextOption(QString &out, const QString &headerText, const QString &fileName,
                                        const QString &option) const
{
    QString prefix;
    QString def;
    if (findTextDefine(headerText, option, &prefix, &def) < 0)
        return false;
    const QString value = Param(option);
    // Tested after the header lookup, so an option that the header does not define fails the run
    // even when its value is empty.
    if (!usableFromHeader(value))
        return true;
    if (value.trimmed() != def)
        out += commentB(fileName, option, def) + prefix + value.trimmed() + QLatin1Char('\n');
    return true;
}

// Treats the default as the name of another option without checking that it is one; a default that
// names nothing in the design leads to the option being written.
bool GenerateCode_LWIP::WriteReferenceOption(QString &out, const QString &headerText, const QString &fileName,
                                             const QString &option) const
{
    QString prefix;
    QString def;
    if (findTextDefine(headerText, option, &prefix, &def) < 0)
        return false;
    return CompareWithReference(out, prefix, fileName, option, withoutParentheses(def));
}

// Both the reference writer and the number writer end here. False means that a value involved does
// not read as a number; an equal, written or empty option gives true.
bool GenerateCode_LWIP::CompareWithReference(QString &out, const QString &prefix, const QString &fileName,
                                             const QString &option, QString defaultText) const
{
    // Repeated here because WriteNumberOption passes the default with its parentheses; on text
    // already stripped it changes nothing.
    defaultText = withoutParentheses(defaultText);
    // Noted before the "!" is removed, since the bare name is needed for the lookup below and the
    // comment adds the sign again.
    const bool negated = defaultText.startsWith(QLatin1Char('!'));
    if (negated)
        defaultText.remove(QLatin1Char('!'));
    const QString value = Param(option).trimmed();
    if (!usableFromHeader(value))
        return true;
    bool ok = false;
    const quint32 v = number(value, &ok);
    if (!ok)
        return false;
    // The design's value of the named option counts, not its own default in the header. With the
    // default LWIP_TCP and LWIP_TCP at 1 in the design, a value of 1 writes nothing and a value of
    // 0 is written.
    const QString referenced = Param(defaultText.trimmed()).trimmed();
    // When the named option is missing, empty or "null" there is nothing to match, and control
    // falls through to the write below.
    if (usableFromHeader(referenced)) {
        quint32 expected = number(referenced, &ok);
        if (!ok)
            return false;
        // Follows C's "!": with "!NO_SYS" as the default, NO_SYS 0 expects 1, and NO_SYS 1 or
        // another non-zero value expects 0.
        if (negated)
            expected = expected == 0 ? 1 : 0;
        if (expected == v)
            return true;
    }
    out += commentB(fileName, option, defaultText, negated) + prefix + value + QLatin1Char('\n');
    return true;
}

// Works out a default such as "(4 * TCP_MSS)" from the design's values: the text is split at op,
// each part becomes a number and the parts are joined from left to right. With TCP_MSS 1460 that
// is 4 and 1460, so 5840.
bool GenerateCode_LWIP::WriteExpressionOption(QString &out, const QString &headerText, const QString &fileName,
                                              const QString &option, const QString &op) const
{
    QString prefix;
    QString def;
    if (findTextDefine(headerText, option, &prefix, &def) < 0)
        return false;
    def = withoutParentheses(def);
    quint32 result = 0;
    // Split at the literal operator, so "|" on a default written with "||" would leave an empty
    // part, and the row has to name the exact operator.
    const QStringList parts = def.split(op);
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const QString designValue = Param(part);
        // A part that is an option takes its design value; another part, such as the "4" above,
        // stands for itself.
        const QString operand = usable(designValue) ? designValue.trimmed() : part;
        bool ok = false;
        quint32 n = number(operand, &ok);
        // Tried only for a part the design has no usable value for, such as a constant defined in
        // the same header. An option whose design value is no number is not replaced by the
        // header's number but fails.
        if (!ok && !usable(designValue))
            n = headerNumber(headerText, operand, &ok);
        if (!ok)
            return false;
        // The first operand has to start the result: beginning with 0 would make every product and
        // every "&&" come out as 0.
        if (i == 0)
            result = n;
        else if (op == QLatin1String("&&"))
            result = result != 0 && n != 0 ? 1 : 0;
        else if (op == QLatin1String("||"))
            result = result != 0 || n != 0 ? 1 : 0;
        else if (op == QLatin1String("|"))
            result |= n;
        else if (op == QLatin1String("+"))
            result += n;
        else if (op == QLatin1String("*"))
            result *= n;
        else if (op == QLatin1String("/"))
            result = n == 0 ? 0 : result / n; // a zero divisor leaves no default to match
    }
    const QString value = Param(option).trimmed();
    // Stricter than the number, text and reference writers: an empty or missing value fails the
    // run here.
    if (value.isEmpty() || value == kMissingMiddlewareParam)
        return false;
    bool ok = false;
    const quint32 v = number(value, &ok);
    if (!ok)
        return false;
    // The quoted default is the one without parentheses, for instance "4 * TCP_MSS".
    if (v != result)
        out += commentB(fileName, option, def) + prefix + value + QLatin1Char('\n');
    return true;
}

// Compares the option with a default calculated by its table row. The header must still define the
// option, because the output line starts with the header's prefix and most rows quote its default
// text.
bool GenerateCode_LWIP::WriteComputedOption(QString &out, const QString &headerText, const QString &fileName,
                                            const QString &option) const
{
    const ComputedDefault *row = findComputed(option);
    if (!row)
        return false;
    QString prefix;
    QString headerDefault;
    if (findTextDefine(headerText, option, &prefix, &headerDefault) < 0)
        return false;
    QVector<quint32> inputs;
    // Filled in the order of the row's names, as the formula expects. These are the design's
    // values even where an input has a calculated default itself: TCP_SNDQUEUELOWAT uses the
    // TCP_SND_QUEUELEN set in the design, not the one its formula would give.
    for (const QString &input : row->inputs) {
        bool ignored = false;
        inputs << number(Param(input), &ignored); // missing or not a number counts as 0
    }
    quint32 computed = 0;
    // Without a default, computed stays 0 and must not be compared, which is why the test below
    // asks for hasDefault first.
    const bool hasDefault = row->formula(inputs, &computed);
    const QString value = Param(option).trimmed();
    // Writes nothing in either case; the row decides whether an empty value is acceptable or ends
    // the run.
    if (value.isEmpty() || value == kMissingMiddlewareParam)
        return row->resultWhenEmpty;
    bool ok = false;
    const quint32 v = number(value, &ok);
    if (!ok)
        return false;
    if (hasDefault && v == computed)
        return true;
    // The header's own text is the normal quote; the two other kinds replace it, with a formula
    // kept in the table or with the same text stripped of parentheses.
    QString quoted = headerDefault;
    if (row->quote == Quote::Fixed)
        quoted = QLatin1String(row->fixedText);
    else if (row->quote == Quote::HeaderWithoutParentheses)
        quoted = withoutParentheses(headerDefault);
    out += commentB(fileName, option, quoted) + prefix + value + QLatin1Char('\n');
    return true;
}

// The table that drives lwipopts.h. To add an option, put a row into the group of the header that
// defines it and choose the writer by the form of the default there. The option's text must match
// the header literally, including a parameter list such as "(pcb)".
const QVector<GenerateCode_LWIP::OptionGroup> &GenerateCode_LWIP::OptionGroups()
{
    using W = Writer;
    // Short names for the writer kinds used in the rows. A row with E needs its operator as a
    // third entry; in the others op stays null and is not read.
    constexpr W N = W::Number, T = W::Text, R = W::Reference, E = W::Expression, P = W::Param, A = W::ParamAlways,
                F = W::ParamInFile, C = W::Computed;
    // Each group gives its name, the index of its header, its switch kind and its rows. "snmp" and
    // the groups of debug options have no switch, so HTTPD_DEBUG is compared even while LWIP_HTTPD
    // is off. Moving a group or row moves its lines in the file but does not change a comparison,
    // because the writers read other options from the design and not from the output.
    static const QVector<OptionGroup> groups = {
        {"protocol", 0, Switch::None,
         {{"LWIP_DHCP", N},
         {"LWIP_ICMP", N},
         {"LWIP_IGMP", N},
         {"LWIP_DNS", N},
         {"LWIP_UDP", N},
         {"MEMP_NUM_UDP_PCB", N},
         {"LWIP_TCP", N},
         {"MEMP_NUM_TCP_PCB", N}}},
        {"core", 0, Switch::None,
         {{"NO_SYS", N},
         {"LWIP_TIMERS", N},
         {"LWIP_TIMERS_CUSTOM", N},
         {"MEMCPY(dst,src,len)", T},
         {"SMEMCPY(dst,src,len)", T},
         {"MEMMOVE(dst,src,len)", T},
         {"LWIP_PBUF_REF_T", T},
         {"LWIP_MPU_COMPATIBLE", N},
         {"LWIP_TCPIP_CORE_LOCKING", N},
         {"LWIP_TCPIP_CORE_LOCKING_INPUT", N},
         {"SYS_LIGHTWEIGHT_PROT", N},
         {"MEM_LIBC_MALLOC", N},
         {"MEMP_MEM_MALLOC", N},
         {"MEMP_MEM_INIT", N},
         {"MEM_ALIGNMENT", N},
         {"MEM_SIZE", N},
         {"MEMP_OVERFLOW_CHECK", N},
         {"MEMP_SANITY_CHECK", N},
         {"MEM_OVERFLOW_CHECK", N},
         {"MEM_SANITY_CHECK", N},
         {"MEM_USE_POOLS", N},
         {"MEM_USE_POOLS_TRY_BIGGER_POOL", N},
         {"MEMP_USE_CUSTOM_POOLS", N},
         {"LWIP_ALLOW_MEM_FREE_FROM_OTHER_CONTEXT", N},
         {"LWIP_RAM_HEAP_POINTER", P},
         {"MEMP_NUM_PBUF", N},
         {"MEMP_NUM_RAW_PCB", N},
         {"MEMP_NUM_TCP_PCB_LISTEN", N},
         {"MEMP_NUM_TCP_SEG", N},
         {"MEMP_NUM_ALTCP_PCB", R},
         {"MEMP_NUM_REASSDATA", N},
         {"MEMP_NUM_FRAG_PBUF", N},
         {"MEMP_NUM_ARP_QUEUE", N},
         {"MEMP_NUM_IGMP_GROUP", N},
         {"MEMP_NUM_SYS_TIMEOUT", C},
         {"MEMP_NUM_NETBUF", N},
         {"MEMP_NUM_NETCONN", N},
         {"MEMP_NUM_TCPIP_MSG_API", N},
         {"MEMP_NUM_SELECT_CB", N},
         {"MEMP_NUM_TCPIP_MSG_INPKT", N},
         {"MEMP_NUM_NETDB", N},
         {"MEMP_NUM_LOCALHOSTLIST", N},
         {"MEMP_NUM_API_MSG", R},
         {"MEMP_NUM_DNS_API_MSG", R},
         {"MEMP_NUM_SOCKET_SETGETSOCKOPT_DATA", R},
         {"MEMP_NUM_NETIFAPI_MSG", R},
         {"LWIP_SUPPORT_CUSTOM_PBUF", A},
         {"PBUF_POOL_SIZE", N},
         {"PBUF_LINK_HLEN", C},
         {"PBUF_LINK_ENCAPSULATION_HLEN", N},
         {"PBUF_POOL_BUFSIZE", C},
         {"LWIP_ARP", N},
         {"ARP_TABLE_SIZE", N},
         {"ARP_MAXAGE", N},
         {"ARP_QUEUEING", N},
         {"ARP_QUEUE_LEN", N},
         {"ETHARP_SUPPORT_VLAN", N},
         {"LWIP_ETHERNET", R},
         {"ETH_PAD_SIZE", N},
         {"ETHARP_SUPPORT_STATIC_ENTRIES", N},
         {"ETHARP_TABLE_MATCH_NETIF", R},
         {"LWIP_IPV4", N},
         {"IP_FORWARD", N},
         {"IP_OPTIONS_ALLOWED", N},
         {"IP_REASSEMBLY", N},
         {"IP_FRAG", N},
         {"IP_REASS_MAXAGE", N},
         {"IP_REASS_MAX_PBUFS", N},
         {"IP_DEFAULT_TTL", N},
         {"IP_SOF_BROADCAST", N},
         {"IP_SOF_BROADCAST_RECV", N},
         {"IP_FORWARD_ALLOW_TX_ON_RX_NETIF", N},
         {"ICMP_TTL", R},
         {"LWIP_BROADCAST_PING", N},
         {"LWIP_MULTICAST_PING", N},
         {"LWIP_MULTICAST_TX_OPTIONS", C},
         {"LWIP_RAW", N},
         {"RAW_TTL", R},
         {"DHCP_DOES_ARP_CHECK", E, "&&"},
         {"LWIP_DHCP_BOOTP_FILE", N},
         {"LWIP_DHCP_GET_NTP_SRV", N},
         {"LWIP_DHCP_MAX_NTP_SERVERS", N},
         {"LWIP_DHCP_MAX_DNS_SERVERS", R},
         {"LWIP_AUTOIP", N},
         {"LWIP_DHCP_AUTOIP_COOP", N},
         {"LWIP_DHCP_AUTOIP_COOP_TRIES", N},
         {"LWIP_MIB2_CALLBACKS", N},
         {"DNS_TABLE_SIZE", N},
         {"DNS_MAX_NAME_LENGTH", N},
         {"DNS_MAX_SERVERS", N},
         {"DNS_MAX_RETRIES", N},
         {"DNS_DOES_NAME_CHECK", N},
         {"LWIP_DNS_SECURE", E, "|"},
         {"DNS_LOCAL_HOSTLIST", N},
         {"DNS_LOCAL_HOSTLIST_IS_DYNAMIC", N},
         {"LWIP_DNS_SUPPORT_MDNS_QUERIES", N},
         {"LWIP_UDPLITE", N},
         {"UDP_TTL", R},
         {"LWIP_NETBUF_RECVINFO", N},
         {"TCP_TTL", R},
         {"TCP_WND", E, "*"},
         {"TCP_MAXRTX", N},
         {"TCP_SYNMAXRTX", N},
         {"TCP_QUEUE_OOSEQ", R},
         {"LWIP_TCP_SACK_OUT", N},
         {"LWIP_TCP_MAX_SACK_NUM", N},
         {"TCP_MSS", N},
         {"TCP_CALCULATE_EFF_SEND_MSS", N},
         {"TCP_SND_BUF", E, "*"},
         {"TCP_SND_QUEUELEN", C},
         {"TCP_SNDLOWAT", C},
         {"TCP_SNDQUEUELOWAT", C},
         {"TCP_OOSEQ_MAX_BYTES", N},
         {"TCP_OOSEQ_BYTES_LIMIT(pcb)", R},
         {"TCP_OOSEQ_MAX_PBUFS", N},
         {"TCP_OOSEQ_PBUFS_LIMIT(pcb)", R},
         {"TCP_LISTEN_BACKLOG", N},
         {"TCP_DEFAULT_LISTEN_BACKLOG", N},
         {"TCP_OVERSIZE", T},
         {"LWIP_TCP_TIMESTAMPS", N},
         {"TCP_WND_UPDATE_THRESHOLD", C},
         {"LWIP_EVENT_API", N},
         {"LWIP_CALLBACK_API", N},
         {"LWIP_WND_SCALE", N},
         {"TCP_RCV_SCALE", N},
         {"LWIP_TCP_PCB_NUM_EXT_ARGS", N},
         {"LWIP_ALTCP", N},
         {"LWIP_ALTCP_TLS", N},
         {"LWIP_SINGLE_NETIF", N},
         {"LWIP_NETIF_HOSTNAME", N},
         {"LWIP_NETIF_API", N},
         {"LWIP_NETIF_STATUS_CALLBACK", N},
         {"LWIP_NETIF_EXT_STATUS_CALLBACK", N},
         {"LWIP_NETIF_LINK_CALLBACK", N},
         {"LWIP_NETIF_REMOVE_CALLBACK", N},
         {"LWIP_NETIF_HWADDRHINT", N},
         {"LWIP_NETIF_TX_SINGLE_PBUF", N},
         {"LWIP_NUM_NETIF_CLIENT_DATA", N},
         {"LWIP_HAVE_LOOPIF", C},
         {"LWIP_LOOPIF_MULTICAST", N},
         {"LWIP_NETIF_LOOPBACK", N},
         {"LWIP_LOOPBACK_MAX_PBUFS", N},
         {"LWIP_NETIF_LOOPBACK_MULTITHREADING", R},
         {"TCPIP_THREAD_NAME", T},
         {"TCPIP_THREAD_STACKSIZE", N},
         {"TCPIP_THREAD_PRIO", N},
         {"TCPIP_MBOX_SIZE", N},
         {"SLIPIF_THREAD_NAME", T},
         {"SLIPIF_THREAD_STACKSIZE", N},
         {"SLIPIF_THREAD_PRIO", N},
         {"DEFAULT_THREAD_NAME", T},
         {"DEFAULT_THREAD_STACKSIZE", N},
         {"DEFAULT_THREAD_PRIO", N},
         {"DEFAULT_RAW_RECVMBOX_SIZE", N},
         {"DEFAULT_UDP_RECVMBOX_SIZE", N},
         {"DEFAULT_TCP_RECVMBOX_SIZE", N},
         {"DEFAULT_ACCEPTMBOX_SIZE", N},
         {"LWIP_NETCONN", N},
         {"LWIP_TCPIP_TIMEOUT", N},
         {"LWIP_NETCONN_SEM_PER_THREAD", N},
         {"LWIP_NETCONN_FULLDUPLEX", N},
         {"LWIP_SOCKET", N},
         {"LWIP_COMPAT_SOCKETS", N},
         {"LWIP_POSIX_SOCKETS_IO_NAMES", N},
         {"LWIP_SOCKET_OFFSET", N},
         {"LWIP_TCP_KEEPALIVE", N},
         {"LWIP_SO_SNDTIMEO", N},
         {"LWIP_SO_RCVTIMEO", N},
         {"LWIP_SO_SNDRCVTIMEO_NONSTANDARD", N},
         {"LWIP_SO_RCVBUF", N},
         {"LWIP_SO_LINGER", N},
         {"RECV_BUFSIZE_DEFAULT", R},
         {"LWIP_TCP_CLOSE_TIMEOUT_MS_DEFAULT", N},
         {"SO_REUSE", N},
         {"SO_REUSE_RXTOALL", N},
         {"LWIP_FIONREAD_LINUXMODE", N},
         {"LWIP_SOCKET_SELECT", N},
         {"LWIP_SOCKET_POLL", N}}},
        {"ppp", 1, Switch::None,
         {{"PPP_SUPPORT", N},
         {"PPPOE_SUPPORT", N},
         {"PPPOL2TP_SUPPORT", N},
         {"PPPOL2TP_AUTH_SUPPORT", R},
         {"PPPOS_SUPPORT", R},
         {"LWIP_PPP_API", C},
         {"MEMP_NUM_PPP_PCB", N},
         {"PPP_NUM_TIMEOUTS_PER_PCB", E, "+"},
         {"MEMP_NUM_PPPOS_INTERFACES", R},
         {"MEMP_NUM_PPPOE_INTERFACES", N},
         {"MEMP_NUM_PPPOL2TP_INTERFACES", N},
         {"MEMP_NUM_PPP_API_MSG", N},
         {"PPP_INPROC_IRQ_SAFE", N},
         {"PRINTPKT_SUPPORT", N},
         {"PPP_IPV4_SUPPORT", R},
         {"PPP_IPV6_SUPPORT", R},
         {"PPP_NOTIFY_PHASE", N},
         {"PPP_USE_PBUF_RAM", N},
         {"PPP_FCS_TABLE", N},
         {"PAP_SUPPORT", N},
         {"CHAP_SUPPORT", N},
         {"MSCHAP_SUPPORT", N},
         {"EAP_SUPPORT", N},
         {"CCP_SUPPORT", N},
         {"MPPE_SUPPORT", N},
         {"CBCP_SUPPORT", N},
         {"ECP_SUPPORT", N},
         {"DEMAND_SUPPORT", N},
         {"LQR_SUPPORT", N},
         {"PPP_SERVER", N},
         {"PPP_OUR_NAME", T},
         {"VJ_SUPPORT", N},
         {"PPP_MD5_RANDM", E, "||"},
         {"FSM_DEFTIMEOUT", N},
         {"FSM_DEFMAXTERMREQS", N},
         {"FSM_DEFMAXCONFREQS", N},
         {"FSM_DEFMAXNAKLOOPS", N},
         {"UPAP_DEFTIMEOUT", N},
         {"UPAP_DEFTRANSMITS", N},
         {"UPAP_DEFREQTIME", N},
         {"CHAP_DEFTIMEOUT", N},
         {"CHAP_DEFTRANSMITS", N},
         {"CHAP_DEFRECHALLENGETIME", N},
         {"EAP_DEFREQTIME", N},
         {"EAP_DEFALLOWREQ", N},
         {"EAP_DEFTIMEOUT", N},
         {"EAP_DEFTRANSMITS", N},
         {"LCP_DEFLOOPBACKFAIL", N},
         {"LCP_ECHOINTERVAL", N},
         {"LCP_MAXECHOFAILS", N},
         {"PPP_MAXIDLEFLAG", N},
         {"PPP_MRU", N},
         {"PPP_DEFMRU", N},
         {"PPP_MAXMRU", N},
         {"PPP_MINMRU", N},
         {"PPP_NUM_TIMEOUTS", N},
         {"PPPOL2TP_DEFMRU", N},
         {"MAXNAMELEN", N},
         {"MAXSECRETLEN", N}}},
        {"ipv6", 0, Switch::None,
         {{"LWIP_IPV6", N},
         {"IPV6_REASS_MAXAGE", N},
         {"LWIP_IPV6_SCOPES", C},
         {"LWIP_IPV6_SCOPES_DEBUG", N},
         {"LWIP_IPV6_NUM_ADDRESSES", N},
         {"LWIP_IPV6_FORWARD", N},
         {"LWIP_IPV6_FRAG", N},
         {"LWIP_IPV6_REASS", R},
         {"LWIP_IPV6_SEND_ROUTER_SOLICIT", N},
         {"LWIP_IPV6_AUTOCONFIG", R},
         {"LWIP_IPV6_ADDRESS_LIFETIMES", R},
         {"LWIP_IPV6_DUP_DETECT_ATTEMPTS", N},
         {"LWIP_IPV6_DHCP6", N},
         {"LWIP_IPV6_DHCP6_STATEFUL", N},
         {"LWIP_IPV6_DHCP6_STATELESS", R},
         {"LWIP_DHCP6_GET_NTP_SRV", N},
         {"LWIP_DHCP6_MAX_NTP_SERVERS", N},
         {"LWIP_DHCP6_MAX_DNS_SERVERS", R},
         {"LWIP_ICMP6", R},
         {"LWIP_ICMP6_DATASIZE", N},
         {"LWIP_ICMP6_HL", N},
         {"LWIP_IPV6_MLD", R},
         {"MEMP_NUM_MLD6_GROUP", N},
         {"LWIP_ND6_QUEUEING", R},
         {"MEMP_NUM_ND6_QUEUE", N},
         {"LWIP_ND6_NUM_NEIGHBORS", N},
         {"LWIP_ND6_NUM_DESTINATIONS", N},
         {"LWIP_ND6_NUM_PREFIXES", N},
         {"LWIP_ND6_NUM_ROUTERS", N},
         {"LWIP_ND6_MAX_MULTICAST_SOLICIT", N},
         {"LWIP_ND6_MAX_UNICAST_SOLICIT", N},
         {"LWIP_ND6_MAX_ANYCAST_DELAY_TIME", N},
         {"LWIP_ND6_MAX_NEIGHBOR_ADVERTISEMENT", N},
         {"LWIP_ND6_REACHABLE_TIME", N},
         {"LWIP_ND6_RETRANS_TIMER", N},
         {"LWIP_ND6_DELAY_FIRST_PROBE_TIME", N},
         {"LWIP_ND6_ALLOW_RA_UPDATES", N},
         {"LWIP_ND6_TCP_REACHABILITY_HINTS", N},
         {"LWIP_ND6_RDNSS_MAX_DNS_SERVERS", N}}},
        {"httpd", 2, Switch::Application,
         {{"LWIP_HTTPD", A},
         {"LWIP_HTTPD_CGI", N},
         {"LWIP_HTTPD_CGI_SSI", N},
         {"LWIP_HTTPD_SSI", N},
         {"LWIP_HTTPD_SSI_RAW", N},
         {"LWIP_HTTPD_SSI_BY_FILE_EXTENSION", N},
         {"LWIP_HTTPD_SUPPORT_POST", N},
         {"LWIP_HTTPD_MAX_CGI_PARAMETERS", N},
         {"LWIP_HTTPD_SSI_MULTIPART", N},
         {"LWIP_HTTPD_MAX_TAG_NAME_LEN", N},
         {"LWIP_HTTPD_MAX_TAG_INSERT_LEN", N},
         {"LWIP_HTTPD_POST_MANUAL_WND", N},
         {"HTTPD_SERVER_AGENT", F},
         {"LWIP_HTTPD_DYNAMIC_HEADERS", N},
         {"HTTPD_USE_MEM_POOL", N},
         {"HTTPD_SERVER_PORT", F},
         {"HTTPD_SERVER_PORT_HTTPS", F},
         {"HTTPD_ENABLE_HTTPS", N},
         {"HTTPD_MAX_RETRIES", N},
         {"HTTPD_POLL_INTERVAL", N},
         {"HTTPD_TCP_PRIO", F},
         {"LWIP_HTTPD_TIMING", N},
         {"LWIP_HTTPD_SUPPORT_EXTSTATUS", N},
         {"LWIP_HTTPD_SUPPORT_V09", N},
         {"LWIP_HTTPD_SUPPORT_11_KEEPALIVE", N},
         {"LWIP_HTTPD_SUPPORT_REQUESTLIST", N},
         {"LWIP_HTTPD_REQ_QUEUELEN", N},
         {"LWIP_HTTPD_REQ_BUFSIZE", R},
         {"LWIP_HTTPD_MAX_REQ_LENGTH", C},
         {"LWIP_HTTPD_MAX_REQUEST_URI_LEN", N},
         {"LWIP_HTTPD_POST_MAX_RESPONSE_URI_LEN", N},
         {"LWIP_HTTPD_SSI_INCLUDE_TAG", N},
         {"LWIP_HTTPD_ABORT_ON_CLOSE_MEM_ERROR", N},
         {"LWIP_HTTPD_KILL_OLD_ON_CONNECTIONS_EXCEEDED", N},
         {"LWIP_HTTPD_OMIT_HEADER_FOR_EXTENSIONLESS_URI", N},
         {"HTTPD_LIMIT_SENDING_TO_2MSS", N},
         {"LWIP_HTTPD_CUSTOM_FILES", N},
         {"LWIP_HTTPD_DYNAMIC_FILE_READ", N},
         {"LWIP_HTTPD_FILE_STATE", N},
         {"HTTPD_PRECALCULATED_CHECKSUM", N},
         {"LWIP_HTTPD_FS_ASYNC_READ", N},
         {"HTTPD_USE_CUSTOM_FSDATA", A}}},
        {"snmp", 3, Switch::None,
         {{"LWIP_SNMP", N},
         {"SNMP_USE_NETCONN", N},
         {"SNMP_USE_RAW", N},
         {"SNMP_STACK_SIZE", R},
         {"SNMP_THREAD_PRIO", R},
         {"SNMP_TRAP_DESTINATIONS", N},
         {"SNMP_SAFE_REQUESTS", N},
         {"SNMP_MAX_OCTET_STRING_LEN", N},
         {"SNMP_MAX_OBJ_ID_LEN", N},
         {"SNMP_MIN_VALUE_SIZE", F},
         {"SNMP_MAX_VALUE_SIZE", F},
         {"SNMP_COMMUNITY", T},
         {"SNMP_COMMUNITY_WRITE", T},
         {"SNMP_COMMUNITY_TRAP", T},
         {"SNMP_MAX_COMMUNITY_STR_LEN", F},
         {"SNMP_LWIP_MIB2", R},
         {"SNMP_LWIP_MIB2_SYSDESC", T},
         {"SNMP_LWIP_MIB2_SYSNAME", T},
         {"SNMP_LWIP_MIB2_SYSCONTACT", T},
         {"SNMP_LWIP_MIB2_SYSLOCATION", T},
         {"SNMP_LWIP_GETBULK_MAX_REPETITIONS", N},
         {"LWIP_SNMP_V3", N},
         {"LWIP_SNMP_V3_MBEDTLS", R},
         {"LWIP_SNMP_V3_CRYPTO", R},
         {"LWIP_SNMP_CONFIGURE_VERSIONS", N}}},
        {"sntp", 4, Switch::Application,
         {{"LWIP_SNTP", A},
         {"SNTP_MAX_SERVERS", R},
         {"SNTP_GET_SERVERS_FROM_DHCP", R},
         {"SNTP_PORT", F},
         {"SNTP_CHECK_RESPONSE", N},
         {"SNTP_COMP_ROUNDTRIP", N},
         {"SNTP_RECV_TIMEOUT", N},
         {"SNTP_UPDATE_DELAY", N},
         {"SNTP_RETRY_TIMEOUT", R},
         {"SNTP_RETRY_TIMEOUT_MAX", E, "*"},
         {"SNTP_RETRY_TIMEOUT_EXP", N},
         {"SNTP_MONITOR_SERVER_REACHABILITY", N}}},
        {"smtp", 5, Switch::Application,
         {{"LWIP_SMTP", A},
         {"SMTP_BODYDH", N},
         {"SMTP_MAX_SERVERNAME_LEN", N},
         {"SMTP_MAX_USERNAME_LEN", N},
         {"SMTP_MAX_PASS_LEN", N},
         {"SMTP_COPY_AUTHDATA", N},
         {"SMTP_CHECK_DATA", N},
         {"SMTP_SUPPORT_AUTH_PLAIN", N},
         {"SMTP_SUPPORT_AUTH_LOGIN", N}}},
        {"mdns", 6, Switch::Application,
         {{"LWIP_MDNS", A},
         {"LWIP_MDNS_RESPONDER", N},
         {"MDNS_MAX_SERVICES", N},
         {"MDNS_RESP_USENETIF_EXTCALLBACK", R}}},
        {"tftp", 7, Switch::Application,
         {{"LWIP_TFTP", A},
         {"TFTP_PORT", F},
         {"TFTP_TIMEOUT_MSECS", N},
         {"TFTP_MAX_RETRIES", N},
         {"TFTP_TIMER_MSECS", E, "/"},
         {"TFTP_MAX_FILENAME_LEN", N},
         {"TFTP_MAX_MODE_LEN", N}}},
        {"sanity and performance", 0, Switch::None,
         {{"LWIP_DISABLE_TCP_SANITY_CHECKS", P},
         {"LWIP_DISABLE_MEMP_SANITY_CHECKS", P},
         {"LWIP_PERF", N}}},
        {"statistics", 0, Switch::Statistics,
         {{"LWIP_STATS", N},
         {"LWIP_STATS_DISPLAY", N},
         {"LINK_STATS", N},
         {"ETHARP_STATS", R},
         {"IP_STATS", N},
         {"IPFRAG_STATS", E, "||"},
         {"ICMP_STATS", N},
         {"IGMP_STATS", R},
         {"UDP_STATS", R},
         {"TCP_STATS", R},
         {"MEM_STATS", C},
         {"MEMP_STATS", C},
         {"SYS_STATS", C},
         {"IP6_STATS", R},
         {"ICMP6_STATS", E, "&&"},
         {"IP6_FRAG_STATS", C},
         {"MLD6_STATS", E, "&&"},
         {"ND6_STATS", R},
         {"MIB2_STATS", N}}},
        {"checksum", 0, Switch::None,
         {{"LWIP_CHECKSUM_CTRL_PER_NETIF", N},
         {"CHECKSUM_GEN_IP", N},
         {"CHECKSUM_GEN_UDP", N},
         {"CHECKSUM_GEN_TCP", N},
         {"CHECKSUM_GEN_ICMP", N},
         {"CHECKSUM_GEN_ICMP6", N},
         {"CHECKSUM_CHECK_IP", N},
         {"CHECKSUM_CHECK_UDP", N},
         {"CHECKSUM_CHECK_TCP", N},
         {"CHECKSUM_CHECK_ICMP", N},
         {"CHECKSUM_CHECK_ICMP6", N},
         {"LWIP_CHECKSUM_ON_COPY", N}}},
        {"debug", 0, Switch::None,
         {{"LWIP_DBG_MIN_LEVEL", T},
         {"LWIP_DBG_TYPES_ON", T},
         {"ETHARP_DEBUG", T},
         {"NETIF_DEBUG", T},
         {"PBUF_DEBUG", T},
         {"API_LIB_DEBUG", T},
         {"API_MSG_DEBUG", T},
         {"SOCKETS_DEBUG", T},
         {"ICMP_DEBUG", T},
         {"IGMP_DEBUG", T},
         {"INET_DEBUG", T},
         {"IP_DEBUG", T},
         {"IP_REASS_DEBUG", T},
         {"RAW_DEBUG", T},
         {"MEM_DEBUG", T},
         {"MEMP_DEBUG", T},
         {"SYS_DEBUG", T},
         {"TIMERS_DEBUG", T},
         {"TCP_DEBUG", T},
         {"TCP_INPUT_DEBUG", T},
         {"TCP_FR_DEBUG", T},
         {"TCP_RTO_DEBUG", T},
         {"TCP_CWND_DEBUG", T},
         {"TCP_WND_DEBUG", T},
         {"TCP_OUTPUT_DEBUG", T},
         {"TCP_RST_DEBUG", T},
         {"TCP_QLEN_DEBUG", T},
         {"UDP_DEBUG", T},
         {"TCPIP_DEBUG", T},
         {"SLIP_DEBUG", T},
         {"DHCP_DEBUG", T},
         {"AUTOIP_DEBUG", T},
         {"DNS_DEBUG", T},
         {"IP6_DEBUG", T},
         {"DHCP6_DEBUG", T},
         {"LWIP_TESTMODE", T}}},
        {"ppp debug", 1, Switch::None,
         {{"PPP_DEBUG", T}}},
        {"httpd debug", 2, Switch::None,
         {{"HTTPD_DEBUG", T},
         {"HTTPD_DEBUG_TIMING", T}}},
        {"snmp debug", 3, Switch::None,
         {{"SNMP_DEBUG", T},
         {"SNMP_MIB_DEBUG", T}}},
        {"sntp debug", 4, Switch::None,
         {{"SNTP_DEBUG", T}}},
        {"smtp debug", 5, Switch::None,
         {{"SMTP_DEBUG", T}}},
        {"mdns debug", 6, Switch::None,
         {{"MDNS_DEBUG", T}}},
        {"tftp debug", 7, Switch::None,
         {{"TFTP_DEBUG", T}}}};
    // Static, so the pointers that FindOptionGroup hands out stay valid until the program ends.
    return groups;
}
