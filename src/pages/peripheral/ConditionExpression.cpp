/*
 * Evaluates a condition by splitting it at "&" into terms and each term at "|" into alternatives.
 * An alternative with a comparison operator is checked against the "Name = Value" entries, and one
 * without is looked up in the semaphore list. Evaluation stops at the first term with no
 * alternative that holds, and no state is kept between calls.
 */
#include "ConditionExpression.h"

namespace {

enum class Comparison { NotEqual, Equal, Greater, Less };

// A signed 32-bit number, hexadecimal after "0x" in any case; anything else is text.
bool ReadNumber(const QString &text, qint64 *value)
{
    QString t = text.trimmed();
    int base = 10;
    if (t.toLower().startsWith(QLatin1String("0x"))) {
        base = 16;
        t = t.mid(2);
        // toLongLong would accept a sign after the removed prefix, so "0x-5" would read as -5;
        // here it stays text.
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
            return false;
    }
    bool ok = false;
    qint64 v = t.toLongLong(&ok, base);
    if (!ok || t.isEmpty())
        return false;
    // 0xFFFFFFFF reads as 4294967295, above INT32_MAX, so it is compared as text and not as -1.
    if (v < qint64(INT32_MIN) || v > qint64(INT32_MAX))
        return false;
    *value = v;
    return true;
}

bool Satisfies(Comparison op, const QString &entryValue, const QString &wanted)
{
    qint64 a = 0, b = 0;
    // Both sides must be numbers: "0x10" then equals "16", while "0x10" against "ON" is compared
    // as text, where greater and less never hold.
    const bool numeric = ReadNumber(entryValue, &a) && ReadNumber(wanted, &b);
    switch (op) {
    case Comparison::Equal:
        return numeric ? a == b : entryValue.trimmed() == wanted.trimmed();
    case Comparison::NotEqual:
        return numeric ? a != b : entryValue.trimmed() != wanted.trimmed();
    case Comparison::Greater:
        return numeric && a > b;
    case Comparison::Less:
        return numeric && a < b;
    }
    return false;
}

// One matching entry is enough when a name occurs twice. A name with no entry fails every
// comparison, "!=" included.
bool CompareHolds(const QString &alternative, const QString &op, Comparison kind,
                  const QStringList &nameValueList)
{
    const QStringList pieces = alternative.split(op);
    const QString name = pieces.value(0).trimmed();
    const QString wanted = pieces.value(1);
    for (const QString &entry : nameValueList) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // An entry without a value names nothing to compare.
        if (parts.size() < 2 || parts.at(0).trimmed() != name)
            continue;
        if (Satisfies(kind, parts.value(1).trimmed(), wanted))
            return true;
    }
    return false;
}

bool AlternativeHolds(const QString &text, const QStringList &nameValueList, const QStringList &semaphoreList)
{
    const QString alternative = text.trimmed();
    // "!=" is tested first because it also contains "=" and "!", which the later branches look
    // for.
    if (alternative.contains(QLatin1String("!=")))
        return CompareHolds(alternative, QStringLiteral("!="), Comparison::NotEqual, nameValueList);
    if (alternative.contains(QLatin1Char('=')))
        return CompareHolds(alternative, QStringLiteral("="), Comparison::Equal, nameValueList);
    if (alternative.contains(QLatin1Char('>')))
        return CompareHolds(alternative, QStringLiteral(">"), Comparison::Greater, nameValueList);
    if (alternative.contains(QLatin1Char('<')))
        return CompareHolds(alternative, QStringLiteral("<"), Comparison::Less, nameValueList);
    if (alternative.contains(QLatin1Char('!'))) {
        const QString name = QString(alternative).remove(QLatin1Char('!')).trimmed();
        return !semaphoreList.contains(name);
    }
    return semaphoreList.contains(alternative);
}

} // namespace

bool EvaluateCondition(QString condition, QStringList nameValueList, QStringList semaphoreList)
{
    // "A=1|B&!C" gives the terms "A=1|B" and "!C": with "A = 0" and only B granted, both hold.
    const QStringList terms = condition.split(QLatin1Char('&'));
    for (const QString &term : terms) {
        bool holds = false;
        for (const QString &alternative : term.split(QLatin1Char('|'))) {
            if (AlternativeHolds(alternative, nameValueList, semaphoreList)) {
                holds = true;
                break;
            }
        }
        if (!holds)
            return false;
    }
    return true;
}
