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

bool ContainsPossibleValue(QString value, QList<PossibleValue> values)
{
    for (const PossibleValue &entry : values) {
        if (entry.Value == value)
            return true;
    }
    return false;
}

// Compared in place, part by part: the mode rules ask this for every function of every pin of
// the package, for every option of every page, on each refresh.
bool MatchNameList(const QString &first, const QString &second)
{
    const QStringRef whole(&first);
    const QStringRef other(&second);
    if (whole.trimmed() == other.trimmed())
        return true;
    const QChar separator = QLatin1Char(';');
    if (!first.contains(separator) && !second.contains(separator))
        return false;
    for (int from = 0; from <= first.size();) {
        int end = first.indexOf(separator, from);
        if (end < 0)
            end = first.size();
        const QStringRef part = first.midRef(from, end - from).trimmed();
        for (int at = 0; at <= second.size();) {
            int stop = second.indexOf(separator, at);
            if (stop < 0)
                stop = second.size();
            if (second.midRef(at, stop - at).trimmed() == part)
                return true;
            at = stop + 1;
        }
        from = end + 1;
    }
    return false;
}

// The text before the first space, trimmed.
static QStringRef FirstWord(const QString &text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    return (space < 0 ? QStringRef(&text) : text.leftRef(space)).trimmed();
}

// Whether f holds for one of the '/'-separated parts of word, empty parts included.
template <typename Test>
static bool AnyPart(const QStringRef &word, Test f)
{
    int start = 0;
    for (;;) {
        const int slash = word.indexOf(QLatin1Char('/'), start);
        if (f(word.mid(start, slash < 0 ? -1 : slash - start)))
            return true;
        if (slash < 0)
            return false;
        start = slash + 1;
    }
}

bool IsSameSignal(QString first, QString second)
{
    // Compared in place, without lists: the pin rules ask this for every pin of the package,
    // for every signal of every mode, on every change of any page.
    if (QStringRef(&first).trimmed() == QStringRef(&second).trimmed())
        return true;
    const QStringRef secondWord = FirstWord(second);
    return AnyPart(FirstWord(first), [&secondWord](const QStringRef &part) {
        return AnyPart(secondWord, [&part](const QStringRef &other) { return other == part; });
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
    if (QStringRef(&candidate).trimmed() == m_trimmed)
        return true;
    return AnyPart(FirstWord(candidate), [this](const QStringRef &part) {
        for (const QString &own : m_parts) {
            if (own == part)
                return true;
        }
        return false;
    });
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

bool HasVisibleParameter(QList<RefParameter> parameters)
{
    for (const RefParameter &parameter : parameters) {
        if (parameter.Visible)
            return true;
    }
    return false;
}
