/*
 * Generates repeatable random text from one seeded generator. Each draw advances the shared
 * generator, so the same seed gives the same texts only if the calls come in the same order. Texts
 * are built character by character, each from a randomly chosen pool, and lengths and positions
 * count UTF-16 units.
 */
#include "PropertyRun.h"

#include <QVector>

namespace {

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // Unset, unreadable, zero and negative values all give the fallback.
    return ok && value > 0 ? value : fallback;
}

} // namespace

// The mask keeps the default seed from turning negative as an int: 0x80000001 becomes 1. m_random
// is seeded from m_seed, which must therefore stay declared before it.
PropertyRun::PropertyRun(quint32 defaultSeed, int defaultCases)
    : m_seed(quint32(FromEnvironment("FORGE_PROPERTY_SEED", int(defaultSeed & 0x7fffffff)))),
      m_cases(FromEnvironment("FORGE_PROPERTY_CASES", defaultCases)), m_random(m_seed)
{
}

QString PropertyRun::where(int caseNumber, const QString &text) const
{
    QString shown;
    for (const QChar c : text.left(160)) {
        if (c.isPrint() && c.unicode() < 0x7f)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 160)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    // The text is filled in last, so a "%2" inside it is not taken for a placeholder.
    return QStringLiteral("seed %1 case %2: %3").arg(m_seed).arg(caseNumber).arg(shown);
}

QString PropertyRun::character(unsigned pools)
{
    QVector<unsigned> chosen;
    for (unsigned bit = 1; bit <= CarriageReturn; bit <<= 1)
        if (pools & bit)
            chosen.append(bit);
    // At least one known pool must be given. Each chosen pool is equally likely, however many
    // characters it has.
    const unsigned pool = chosen.at(below(chosen.size()));
    switch (pool) {
    case Ascii:
        return QString(QChar(0x20 + below(0x7f - 0x20)));
    case Markup: {
        static const QString markup = QStringLiteral("<>&'\";][-/\\");
        return QString(markup.at(below(markup.size())));
    }
    case Blank: {
        static const QString blanks = QStringLiteral(" \t\n");
        return QString(blanks.at(below(blanks.size())));
    }
    case Cjk:
        return QString(QChar(0x4e00 + below(0x9fff - 0x4e00)));
    case OtherBmp: {
        // The range is drawn 0x800 short to leave room for the gap: 0xd800 becomes 0xe000, and the
        // highest draw, 0xf7fd, becomes 0xfffd.
        int u = 0xa0 + below(0xfffe - 0xa0 - 0x800);
        if (u >= 0xd800)
            u += 0x800;   // past the surrogates
        return QString(QChar(u));
    }
    case Astral: {
        const uint code = 0x10000 + uint(below(0x100000));
        return QString::fromUcs4(&code, 1);
    }
    case Forbidden: {
        // A quarter each for the two noncharacters and lone surrogates, half for control
        // characters.
        const int kind = below(4);
        if (kind == 0)
            return QString(QChar(0xfffe + below(2)));
        if (kind == 1)
            return QString(QChar(0xd800 + below(0x800)));   // unpaired
        int u = below(0x20);
        while (u == '\t' || u == '\n' || u == '\r')
            u = below(0x20);
        return QString(QChar(u));
    }
    default:
        return QStringLiteral("\r");
    }
}

QString PropertyRun::text(unsigned pools, int minLength, int maxLength)
{
    const int length = minLength + below(maxLength - minLength + 1);
    QString out;
    // A surrogate pair adds two units, so the text can end one unit over length.
    while (out.size() < length)
        out += character(pools);
    return out;
}

QString PropertyRun::text(unsigned pools)
{
    // Mostly short texts; now and then an empty one, a single character or several KB.
    const int kind = below(20);
    // Of 20 draws, 1 gives an empty text, 3 a single character, 1 a long text and 15 a short one.
    if (kind == 0)
        return QString();
    if (kind <= 3)
        return character(pools);
    if (kind == 4)
        return text(pools, 1000, 6000);
    return text(pools, 2, 40);
}

int PropertyRun::placeIn(const QString &text)
{
    int at = below(text.size() + 1);
    // Between the halves of a pair, step back before it: in "a" plus a pair, place 2 becomes 1.
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
        --at;
    return at;
}

QString PropertyRun::withOne(const QString &text, unsigned pools)
{
    const int at = placeIn(text);
    return text.left(at) + character(pools) + text.mid(at);
}
