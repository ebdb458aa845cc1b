/*
 * Turns a parameter record into the texts of a report row, choosing the form by the lower-cased
 * type name. The caption path takes the comment and appends the allowed range; the value path adds
 * a unit, scales a frequency or looks up the comment of the chosen list entry. Both work on copies
 * of the record and keep no state, so calls may come in any order.
 */
#include "ValueFormat.h"

#include "chipdb/UiLanguage.h"

QString ReportComment(const RefParameter &param)
{
    if (UiIsChinese() && !param.CommentCH.isEmpty())
        return param.CommentCH;
    // The display text stands in only when both languages are empty; a missing Chinese text alone
    // falls back to the other comment.
    return param.Comment.isEmpty() && param.CommentCH.isEmpty() ? param.DisplayComment : param.Comment;
}

QString ReportComment(const PossibleValue &value)
{
    if (UiIsChinese() && !value.CommentCH.isEmpty())
        return value.CommentCH;
    return value.Comment.isEmpty() && value.CommentCH.isEmpty() ? value.DisplayComment : value.Comment;
}

QString ReportGroup(const RefParameter &param)
{
    if (UiIsChinese() && !param.GroupCH.isEmpty())
        return param.GroupCH;
    return param.Group.isEmpty() && param.GroupCH.isEmpty() ? param.DisplayGroup : param.Group;
}

namespace {

// "2", or "2.500" when the division leaves a rest.
QString Scaled(quint32 value, quint32 scale)
{
    // Whole multiples stay integers, so 8000000 by 1000000 gives "8", while 32768 by 1000 gives
    // "32.768".
    if (value % scale == 0)
        return QString::number(value / scale);
    return QString::number(double(value) / scale, 'f', 3);
}

} // namespace

QString FormatParamCaption(RefParameter param)
{
    const QString caption = ReportComment(param);
    const QString type = param.Type.toLower();
    const bool open = param.Min.trimmed().isEmpty() || param.Max.trimmed().isEmpty();
    if (IsWholeNumberType(type) || type == QLatin1String("double")) {
        // One blank bound is enough to drop the range from a numeric caption.
        if (open)
            return caption;
        // Only whole numbers are converted to the parameter's number form; the bounds of a double
        // are printed as written.
        const bool number = IsWholeNumberType(type);
        const QString min = number ? FormatRangeBound(param.Min, param) : param.Min;
        // The bounds are compared as text before conversion; equal ones print once, as in "(5)"
        // instead of "(5-5)".
        if (param.Min == param.Max)
            return caption + QLatin1String(" (") + min + QLatin1Char(')');
        const QString max = number ? FormatRangeBound(param.Max, param) : param.Max;
        return caption + QLatin1String(" (") + min + QLatin1Char('-') + max + QLatin1Char(')');
    }
    if (type == QLatin1String("string") && param.Min != param.Max)
        return caption + QLatin1String(" (") + FormatStringRange(param) + QLatin1Char(')');
    return caption;
}

QString FormatRangeBound(QString bound, RefParameter param)
{
    return IsWholeNumberType(param.Type) ? WholeNumberInKind(bound, param.Type, param.CurrentValueType) : bound;
}

QString FormatStringRange(RefParameter param)
{
    if (param.Type.toLower() != QLatin1String("string"))
        return QString();
    bool maxOk = false;
    bool minOk = false;
    const quint32 max = TextToUInt(&maxOk, param.Max);
    const quint32 min = TextToUInt(&minOk, param.Min);
    // Both bounds must read as unsigned numbers, otherwise the range is empty.
    if (!maxOk || !minOk)
        return QString();
    // The maximum alone picks the scale and the form; an integer form truncates the minimum.
    const quint32 scale = max >= 1000000 ? 1000000 : 1000;
    const QString unit = (scale == 1000000 ? QLatin1String(" M") : QLatin1String(" K")) + param.Unit;
    // With unit Hz, 4000000 to 16000000 gives "4-16 MHz".
    if (max % scale == 0)
        return QString::number(min / scale) + QLatin1Char('-') + QString::number(max / scale) + unit;
    // Both bounds get three decimals here: 400000 to 2500000 gives "0.400-2.500 MHz".
    return QString::number(double(min) / scale, 'f', 3) + QLatin1Char('-')
           + QString::number(double(max) / scale, 'f', 3) + unit;
}

QString FormatParamValue(RefParameter param)
{
    const QString type = param.Type.toLower();
    if (IsWholeNumberType(type) || type == QLatin1String("double"))
        return FormatNumericValue(param.CurrentValue, param);
    if (type == QLatin1String("string"))
        return FormatStringValue(param.CurrentValue, param);
    // A current value that matches no entry yields the comment of an empty record.
    if (type == QLatin1String("list"))
        return ReportComment(FindCurrentPossibleValue(param));
    return param.CurrentValue;
}

QString FormatNumericValue(QString value, RefParameter param)
{
    // A value that already contains its unit does not get it twice.
    if (!param.Unit.isEmpty() && !value.contains(param.Unit))
        return value + QLatin1Char(' ') + param.Unit;
    return value;
}

QString FormatStringValue(QString value, RefParameter param)
{
    if (param.Unit != QLatin1String("Hz"))
        return value + QLatin1Char(' ') + param.Unit;
    bool ok = false;
    const quint32 hertz = TextToUInt(&ok, value);
    // Text that is not a number is kept and still gets its unit.
    if (!ok)
        return value + QLatin1String(" Hz");
    if (hertz >= 1000000)
        return Scaled(hertz, 1000000) + QLatin1String(" MHz");
    return Scaled(hertz, 1000) + QLatin1String(" KHz");
}

PossibleValue FindCurrentPossibleValue(RefParameter param)
{
    // Values are compared as text, so "1" does not find "0x1"; the first of equal entries wins.
    for (const PossibleValue &value : param.PossibleValues)
        if (value.Value == param.CurrentValue)
            return value;
    return PossibleValue();
}
