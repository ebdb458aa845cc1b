#pragma once

#include "ParameterRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Parameter texts: a lower-case "0x" at the very start means base 16, anything else base 10.
// On failure the result is 0 and *ok (when given) false.
quint32 TextToUInt(bool *ok, QString text);
qint32 TextToInt(bool *ok, QString text);
// Where a whole-number text lies for the 32-bit reads above (TextToInt when signed, else
// TextToUInt): read by them, a number of their form beyond them in one direction whatever its
// length, or no number. A hexadecimal text is an unsigned pattern, so beyond 32 bits it is Above.
enum class NumberReach { Within, Above, Below, NoNumber };
NumberReach ReachOfWholeNumber(const QString &text, bool isSigned, qint64 *value);
// Numbers as the parameter panel and the report show them: value kind 2 (hexadecimal) gives
// "0x" and upper-case digits without leading zeros, any other kind decimal. A negative signed
// value in hexadecimal shows its 32-bit two's-complement pattern.
QString FormatUIntValue(quint32 value, int valueKind);
QString FormatIntValue(qint32 value, int valueKind);
inline QString FormatValueByType(quint32 value, int valueType) { return FormatUIntValue(value, valueType); }
inline QString FormatUIntByType(quint32 value, int valueKind) { return FormatUIntValue(value, valueKind); }
inline QString FormatIntByType(qint32 value, int valueKind) { return FormatIntValue(value, valueKind); }
// A whole number's text (type "integer", "hexadecimal" or "signedinteger", in any case) written
// again in the value kind; empty when the text is no number of the type.
QString WholeNumberInKind(const QString &text, const QString &typeName, int valueKind);
// The same by a parameter's type name: "hexadecimal" in any case gives "0x" and upper-case digits.
QString FormatValueByTypeName(quint32 value, QString typeName);
// Base 16 (lower-case digits, no prefix) for the type name "hexadecimal" in any case, else base 10.
QString NumberToTextByTypeName(int value, QString typeName);
// A parameter type whose values are whole numbers ("integer", "signedinteger", "hexadecimal", in
// any case), written in decimal or with "0x".
bool IsWholeNumberType(const QString &typeName);
// Whether some entry's Value equals `value` exactly.
bool ContainsPossibleValue(QString value, QList<PossibleValue> values);

// Names that may be ";"-separated lists of alternatives: true when some trimmed part agrees.
bool MatchNameList(const QString &first, const QString &second);
// MatchNameList(candidate, name) for many candidates and one name: the name is split once.
class NameListMatcher
{
public:
    explicit NameListMatcher(const QString &name);
    bool Matches(const QString &candidate) const;

private:
    QString m_trimmed;
    bool m_isList;
    QStringList m_parts; // trimmed, empty ones included
};
// Signal names: only the first word counts, and "/" separates alternatives within it.
bool IsSameSignal(QString first, QString second);
// IsSameSignal(candidate, name) for many candidates and one name: the name is split once and
// candidates are compared in place, so a scan over the package allocates nothing per pin.
class SignalNameMatcher
{
public:
    explicit SignalNameMatcher(const QString &name);
    bool Matches(const QString &candidate) const;

private:
    QString m_trimmed;
    QStringList m_parts;
};

// The first of a list of names that IsSameSignal matches with a given one, found by lookups: for
// a pass that asks about many names. The list is read when the index is made.
class SignalNameIndex
{
public:
    explicit SignalNameIndex(const QStringList &names);
    // The lowest i with IsSameSignal(names.at(i), name); -1 when there is none.
    int First(const QString &name) const;

private:
    QHash<QString, int> m_byWhole; // trimmed name -> lowest index
    QHash<QString, int> m_byPart;  // "/" part of the first word -> lowest index
};

// Text of the first `key` element in the first top-level `section` element of a design file;
// empty when the file, the section or the key is missing.
QString ReadDesignFileValue(QString path, QString section, QString key);
// The same for several keys with one read of the file; a missing key maps to an empty text.
QHash<QString, QString> ReadDesignFileValues(QString path, QString section, const QStringList &keys);
// The text of every element in the section, by name (the first of each name); empty when the file or
// the section cannot be read.
QHash<QString, QString> ReadDesignFileSection(QString path, QString section);

// Whether some parameter of the list is shown; false for an empty list.
bool HasVisibleParameter(QList<RefParameter> parameters);
