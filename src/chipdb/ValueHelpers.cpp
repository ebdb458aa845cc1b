#include "ValueHelpers.h"

#include "XmlDocumentFile.h"

#include <QStringList>

namespace {

bool HasHexPrefix(const QString &text)
{
    // Only a lower-case "0x" at the very start; nothing is trimmed first.
    return text.startsWith(QLatin1String("0x"));
}

} // namespace

quint32 TextToUInt(bool *ok, QString text)
{
    return text.toUInt(ok, HasHexPrefix(text) ? 16 : 10);
}

qint32 TextToInt(bool *ok, QString text)
{
    if (HasHexPrefix(text))
        return qint32(text.toUInt(ok, 16));
    return text.toInt(ok, 10);
}

namespace {

// Whether the digits (none empty, leading zeros aside) give more than `largest`, by their count
// first: a 64-bit read of them may itself overflow.
bool DigitsExceed(QStringRef digits, int base, quint64 largest)
{
    while (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        digits = digits.mid(1);
    if (digits.size() > (base == 16 ? 16 : 19))
        return true;
    return digits.toULongLong(nullptr, base) > largest;
}

bool AllDigits(const QStringRef &digits, int base)
{
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        const bool decimal = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                         || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!decimal && !(base == 16 && hex))
            return false;
    }
    return true;
}

} // namespace

NumberReach ReachOfWholeNumber(const QString &text, bool isSigned, qint64 *value)
{
    bool ok = false;
    *value = isSigned ? qint64(TextToInt(&ok, text)) : qint64(TextToUInt(&ok, text));
    if (ok)
        return NumberReach::Within;
    *value = 0;
    // Refused by the 32-bit read: beyond it only when the text has its form and its digits
    // really pass its range; anything else stays no number, as the read said.
    if (HasHexPrefix(text)) {
        // The read takes blanks after the digits, none between them and "0x".
        QStringRef digits = text.midRef(2);
        while (!digits.isEmpty() && digits.back().isSpace())
            digits.chop(1);
        return AllDigits(digits, 16) && DigitsExceed(digits, 16, 0xFFFFFFFFu) ? NumberReach::Above
                                                                              : NumberReach::NoNumber;
    }
    QStringRef digits = QStringRef(&text).trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits = digits.mid(1);
    if (!AllDigits(digits, 10) || (negative && !isSigned))
        return NumberReach::NoNumber;
    const quint64 largest = !isSigned ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    if (!DigitsExceed(digits, 10, largest))
        return NumberReach::NoNumber;
    return negative ? NumberReach::Below : NumberReach::Above;
}

QString FormatUIntValue(quint32 value, int valueKind)
{
    if (valueKind == 2)
        return QLatin1String("0x") + QString::number(value, 16).toUpper();
    return QString::number(value);
}

QString FormatIntValue(qint32 value, int valueKind)
{
    if (valueKind == 2)
        return FormatUIntValue(static_cast<quint32>(value), valueKind);
    return QString::number(value);
}

QString WholeNumberInKind(const QString &text, const QString &typeName, int valueKind)
{
    bool ok = false;
    if (typeName.compare(QLatin1String("signedinteger"), Qt::CaseInsensitive) == 0) {
        const qint32 value = TextToInt(&ok, text);
        return ok ? FormatIntValue(value, valueKind) : QString();
    }
    if (!IsWholeNumberType(typeName))
        return QString();
    const quint32 value = TextToUInt(&ok, text);
    return ok ? FormatUIntValue(value, valueKind) : QString();
}

QString FormatValueByTypeName(quint32 value, QString typeName)
{
    return FormatUIntValue(value, typeName.toLower() == QLatin1String("hexadecimal") ? VALUE_HEXADECIMAL
                                                                                      : VALUE_DECIMAL);
}

QString NumberToTextByTypeName(int value, QString typeName)
{
    if (typeName.toLower() == QLatin1String("hexadecimal"))
        return QString::number(value, 16);
    return QString::number(value);
}

bool IsWholeNumberType(const QString &typeName)
{
    return typeName.compare(QLatin1String("integer"), Qt::CaseInsensitive) == 0
           || typeName.compare(QLatin1String("signedinteger"), Qt::CaseInsensitive) == 0
           || typeName.compare(QLatin1String("hexadecimal"), Qt::CaseInsensitive) == 0;
}

bool ContainsPossibleValue(QString value, QList<PossibleValue> values)
{
    for (const PossibleValue &entry : values) {
        if (entry.Value == value)
            return true;
    }
    return false;
}

namespace {

// QStringRef::trimmed without the call for the usual name that has no blank at either end.
inline QStringRef TrimmedRef(const QString &text)
{
    const int size = text.size();
    if (size == 0 || (!text.at(0).isSpace() && !text.at(size - 1).isSpace()))
        return QStringRef(&text);
    return QStringRef(&text).trimmed();
}

// Whether f holds for one of the `separator`-separated parts of text, empty parts included.
template <typename Test>
bool AnyPart(const QStringRef &text, QChar separator, Test f)
{
    int start = 0;
    for (;;) {
        const int end = text.indexOf(separator, start);
        if (f(text.mid(start, end < 0 ? -1 : end - start)))
            return true;
        if (end < 0)
            return false;
        start = end + 1;
    }
}

// The same for the trimmed ";"-separated parts of a name list.
template <typename Test>
bool AnyListPart(const QString &text, Test f)
{
    return AnyPart(QStringRef(&text), QLatin1Char(';'), [&f](const QStringRef &part) { return f(part.trimmed()); });
}

// The same for the "/"-separated alternatives of a signal name's first word.
template <typename Test>
bool AnyAlternative(const QStringRef &word, Test f)
{
    return AnyPart(word, QLatin1Char('/'), f);
}

} // namespace

// Compared in place, part by part: the mode rules ask this for every function of every pin of
// the package, for every option of every page, on each refresh.
bool MatchNameList(const QString &first, const QString &second)
{
    if (TrimmedRef(first) == TrimmedRef(second))
        return true;
    const QChar separator = QLatin1Char(';');
    if (!first.contains(separator) && !second.contains(separator))
        return false;
    return AnyListPart(first, [&second](const QStringRef &part) {
        return AnyListPart(second, [&part](const QStringRef &other) { return other == part; });
    });
}

NameListMatcher::NameListMatcher(const QString &name)
    : m_trimmed(name.trimmed()), m_isList(name.contains(QLatin1Char(';')))
{
    AnyListPart(name, [this](const QStringRef &part) {
        m_parts.append(part.toString());
        return false;
    });
}

bool NameListMatcher::Matches(const QString &candidate) const
{
    const QStringRef whole = TrimmedRef(candidate);
    if (whole.size() == m_trimmed.size() && whole == m_trimmed)
        return true;
    if (!m_isList && !candidate.contains(QLatin1Char(';')))
        return false;
    return AnyListPart(candidate, [this](const QStringRef &part) {
        for (const QString &own : m_parts) {
            if (own == part)
                return true;
        }
        return false;
    });
}

// The text before the first space, trimmed.
static QStringRef FirstWord(const QString &text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    return (space < 0 ? QStringRef(&text) : text.leftRef(space)).trimmed();
}

bool IsSameSignal(QString first, QString second)
{
    // Compared in place, without lists: the pin rules ask this for every pin of the package,
    // for every signal of every mode, on every change of any page.
    if (TrimmedRef(first) == TrimmedRef(second))
        return true;
    const QStringRef secondWord = FirstWord(second);
    return AnyAlternative(FirstWord(first), [&secondWord](const QStringRef &part) {
        return AnyAlternative(secondWord, [&part](const QStringRef &other) { return other == part; });
    });
}

SignalNameMatcher::SignalNameMatcher(const QString &name)
    : m_trimmed(name.trimmed())
{
    for (const QStringRef &part : FirstWord(name).split(QLatin1Char('/')))
        m_parts.append(part.toString());
}

bool SignalNameMatcher::Matches(const QString &candidate) const
{
    if (TrimmedRef(candidate) == m_trimmed)
        return true;
    return AnyAlternative(FirstWord(candidate), [this](const QStringRef &part) {
        for (const QString &own : m_parts) {
            if (own == part)
                return true;
        }
        return false;
    });
}

namespace {

// The lowest index under the key is kept: the names are added in ascending order.
void AddFirst(QHash<QString, int> *firsts, const QString &key, int index)
{
    firsts->insert(key, firsts->value(key, index));
}

void TakeLower(const QHash<QString, int> &firsts, const QString &key, int *lowest)
{
    const auto found = firsts.constFind(key);
    if (found != firsts.constEnd() && (*lowest < 0 || found.value() < *lowest))
        *lowest = found.value();
}

} // namespace

// IsSameSignal holds when the trimmed names agree or when the two first words share a "/" part:
// the names matching a given one are those under its trimmed name and under each of its parts.
SignalNameIndex::SignalNameIndex(const QStringList &names)
{
    m_byWhole.reserve(names.size());
    m_byPart.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        AddFirst(&m_byWhole, TrimmedRef(name).toString(), i);
        AnyAlternative(FirstWord(name), [this, i](const QStringRef &part) {
            AddFirst(&m_byPart, part.toString(), i);
            return false;
        });
    }
}

int SignalNameIndex::First(const QString &name) const
{
    int lowest = -1;
    TakeLower(m_byWhole, TrimmedRef(name).toString(), &lowest);
    AnyAlternative(FirstWord(name), [this, &lowest](const QStringRef &part) {
        TakeLower(m_byPart, part.toString(), &lowest);
        return false;
    });
    return lowest;
}

QString ReadDesignFileValue(QString path, QString section, QString key)
{
    return ReadDesignFileValues(path, section, {key}).value(key);
}

QHash<QString, QString> ReadDesignFileValues(QString path, QString section, const QStringList &keys)
{
    QHash<QString, QString> values;
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return values;
    const QDomElement sectionElement = FirstChildElementNamed(doc.documentElement(), section);
    if (sectionElement.isNull())
        return values;
    for (const QString &key : keys)
        values.insert(key, FirstChildElementNamed(sectionElement, key).text());
    return values;
}

QHash<QString, QString> ReadDesignFileSection(QString path, QString section)
{
    QHash<QString, QString> values;
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return values;
    const QDomElement sectionElement = FirstChildElementNamed(doc.documentElement(), section);
    for (QDomElement e = sectionElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!values.contains(e.tagName()))
            values.insert(e.tagName(), e.text());
    return values;
}

bool HasVisibleParameter(QList<RefParameter> parameters)
{
    for (const RefParameter &parameter : parameters) {
        if (parameter.Visible)
            return true;
    }
    return false;
}
