/*
 * Checks a parameter's current value, held as text, against its type, its limits and its list of
 * choices. The public checks branch on the lower-cased Type and read numbers through the same
 * three readers, so a text counts as a number in the same way for the panel and for a design file.
 * CheckParameterValue hands everything but lists to CheckValueRange, while IsAcceptableValue
 * settles the free texts first and leaves only the numeric types to it. Nothing is kept between
 * calls apart from two patterns built on first use.
 */
#include "ParamValueChecks.h"

#include "ConditionExpression.h"

#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"

#include <QRegularExpression>

namespace {

// Both ends belong to the range, and a limit that does not read as a T sets no bound. With min "x"
// and max "16", the value "0x10" reads as 16 and passes, and "17" fails.
template <typename T, typename Reader>
bool WithinLimits(const QString &value, const QString &min, const QString &max, Reader read)
{
    T v;
    if (!read(value, &v))
        return false;
    T limit;
    if (read(min, &limit) && limit > v)
        return false;
    if (read(max, &limit) && v > limit)
        return false;
    return true;
}

bool IsPlainWord(const QString &value)
{
    // The star lets an empty text match too, so an empty value counts as a plain word.
    static const WholeTextPattern plain(QStringLiteral("[A-Za-z0-9_.+-]*"));
    return plain.Matches(value);
}

bool IsMacAddress(const QString &value)
{
    // The editor writes two digits a part; a stored part of one digit is the same byte, and the
    // generated code takes it as it stands.
    static const WholeTextPattern mac(QStringLiteral("([A-Fa-f0-9]{1,2}:){5}[A-Fa-f0-9]{1,2}"));
    return mac.Matches(value);
}

} // namespace

bool ReadUInt(const QString &text, quint32 *value)
{
    bool ok = false;
    *value = TextToUInt(&ok, text);
    return ok;
}

bool ReadInt(const QString &text, qint32 *value)
{
    bool ok = false;
    *value = TextToInt(&ok, text);
    return ok;
}

bool ReadDouble(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

bool IsIpv4Address(const QString &value)
{
    // The split keeps empty parts, so "1..2.3" does give four parts and falls only when its empty
    // one fails to read.
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const qint32 number = TextToInt(&ok, part);
        // The cast turns a negative number into a huge one, -1 into 4294967295, so a single
        // comparison refuses both ends.
        if (!ok || quint32(number) > 255u)
            return false;
    }
    return true;
}

bool IsSafeFreeText(const QString &value)
{
    for (const QChar c : value) {
        if (!c.isPrint() || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

bool CheckValueRange(const RefParameter &param)
{
    const QString value = param.CurrentValue;
    // This stands before the type tests, so a "=" passes here for any type. IsAcceptableValue is
    // stricter and looks at the default as well.
    if (value.contains(QLatin1Char('=')))
        return true;
    // Texts that are no numbers are held to their own form, not to a number they never are.
    const QString textType = param.Type.toLower();
    if (textType == QLatin1String("mac address"))
        return IsMacAddress(value);
    if (textType == QLatin1String("string edit"))
        return IsSafeFreeText(value);
    if (textType == QLatin1String("ip address") || textType == QLatin1String("string text"))
        return true;
    // Without limits the type is not asked: "-5" fails as unsigned but reads as signed, and "1.5"
    // reads only as a double.
    if (param.Max.isEmpty() && param.Min.isEmpty()) {
        quint32 u;
        qint32 i;
        double d;
        return ReadUInt(value, &u) || ReadInt(value, &i) || ReadDouble(value, &d);
    }
    const QString type = param.Type.toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal") || type == QLatin1String("string"))
        return WithinLimits<quint32>(value, param.Min, param.Max, ReadUInt);
    if (type == QLatin1String("signedinteger"))
        return WithinLimits<qint32>(value, param.Min, param.Max, ReadInt);
    if (type == QLatin1String("double"))
        return WithinLimits<double>(value, param.Min, param.Max, ReadDouble);
    return true;
}

bool IsNumberOfItsType(const RefParameter &param)
{
    const QString type = param.Type.toLower();
    quint32 u = 0;
    qint32 i = 0;
    double d = 0;
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal") || type == QLatin1String("string"))
        return ReadUInt(param.CurrentValue, &u);
    if (type == QLatin1String("signedinteger"))
        return ReadInt(param.CurrentValue, &i);
    if (type == QLatin1String("double"))
        return ReadDouble(param.CurrentValue, &d);
    // Types without a numeric reader, "list" among them, answer false here, where CheckValueRange
    // may let a type it does not know pass.
    return false;
}

bool CheckParameterValue(const RefParameter &param, const QStringList &nameValueList,
                         const QStringList &semaphoreList)
{
    if (param.Type.toLower() != QLatin1String("list"))
        return CheckValueRange(param);
    for (const PossibleValue &entry : param.PossibleValues) {
        // The loop goes on after a disabled entry whose condition does not hold, because the same
        // value may stand in the list again with another condition. A value that the list lacks
        // passes.
        if (!entry.disabled || entry.Value != param.CurrentValue)
            continue;
        if (entry.Condition.isEmpty() || EvaluateCondition(entry.Condition, nameValueList, semaphoreList))
            return false;
    }
    return true;
}

bool IsAcceptableValue(const RefParameter &param)
{
    const QString type = param.Type.toLower();
    const QString value = param.CurrentValue;
    // Descriptor parameters are told by name and settled before their type is looked at.
    if (IsUsbDescriptorParameter(param.Name))
        return UsbDescriptorProblem(value).isEmpty();
    // A value with "=" is taken only where the description's default has one too, and must still
    // be free of quotes and backslashes.
    if (value.contains(QLatin1Char('=')))
        return param.DefaultValue.contains(QLatin1Char('=')) && IsSafeFreeText(value);
    if (type == QLatin1String("list"))
        return ContainsPossibleValue(value, param.PossibleValues);
    if (type == QLatin1String("mac address"))
        return IsMacAddress(value);
    if (type == QLatin1String("string edit"))
        return IsSafeFreeText(value);
    if (type == QLatin1String("ip address"))
        return IsIpv4Address(value);
    // Values with "=" have returned above, so CheckValueRange's early pass for them cannot be
    // reached from here.
    if (type == QLatin1String("integer") || type == QLatin1String("hexadecimal") || type == QLatin1String("string")
        || type == QLatin1String("signedinteger") || type == QLatin1String("double"))
        return CheckValueRange(param);
    // Any other text goes into the code as it stands: only a plain word.
    return IsPlainWord(value);
}
