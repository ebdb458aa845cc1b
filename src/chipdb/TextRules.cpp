/*
 * Checks texts against the rules for generated C and USB descriptors, and makes control characters
 * visible for messages. The functions keep no state between calls except patterns built on first
 * use and then reused. Whole-text matching underlies the label, parameter-name and id checks,
 * while reserved names and descriptor strings are judged character by character.
 */
#include "TextRules.h"

#include <QCoreApplication>

QString VisibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // The named escapes come before the general control range, which would otherwise show a
        // line feed as \x0a.
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

bool IsUserLabelText(const QString &label)
{
    static const WholeTextPattern pattern(QStringLiteral("[a-zA-Z_][a-zA-Z0-9_]*"));
    // Empty must pass here, since the pattern needs at least one character.
    return label.isEmpty() || (label.size() <= MaxUserLabelLength && pattern.Matches(label));
}

bool IsReservedCName(const QString &name)
{
    // The size test comes first because at(1) needs a second character; "_Pin" is reserved, "_pin"
    // is not.
    return name.size() >= 2 && name.at(0) == QLatin1Char('_')
           && (name.at(1) == QLatin1Char('_') || (name.at(1) >= QLatin1Char('A') && name.at(1) <= QLatin1Char('Z')));
}

QString ReservedNameOfUserLabel(const QString &label)
{
    if (IsReservedCName(label))
        return label;
    // Every define made from a label is the label, "_" and a capital.
    const QString define = label + QStringLiteral("_PIN");
    // Without the empty test, no label would give "_PIN", which counts as reserved.
    return !label.isEmpty() && IsReservedCName(define) ? define : QString();
}

bool IsUsbDescriptorParameter(const QString &name)
{
    static const WholeTextPattern pattern(
        QStringLiteral("DEVICE_(FS|FS1|FS2|HS)_(Manufacturer|(Product|Configuration|Interface)_[A-Z]+)"));
    return pattern.Matches(name);
}

bool IsUsbDescriptorIdParameter(const QString &name)
{
    static const WholeTextPattern pattern(QStringLiteral("DEVICE_(FS|FS1|FS2|HS)_(VID|PID_[A-Z]+)"));
    return pattern.Matches(name);
}

bool IsUsbDescriptorId(const QString &value)
{
    // A C constant of the 16-bit field: 0x and 1-4 hex digits or a decimal up to 65535, with or
    // without an integer suffix; a wider one would be cut to 16 bits.
    static const QString suffix = QStringLiteral("([uU](ll|LL|[lL])?|(ll|LL|[lL])[uU]?)?");
    static const WholeTextPattern hex(QStringLiteral("0[xX][0-9A-Fa-f]{1,4}") + suffix);
    static const WholeTextPattern decimal(QStringLiteral("[0-9]{1,5}") + suffix);
    const QString id = value.trimmed();
    if (hex.Matches(id))
        return true;
    if (!decimal.Matches(id))
        return false;
    QString digits = id;
    // The match guarantees a leading digit, so this stops before the text runs out: "65535UL"
    // loses "L", then "U".
    while (!digits.at(digits.size() - 1).isDigit())
        digits.chop(1);
    // Five digits at most cannot overflow an int; 65536 is refused here.
    return digits.toInt() <= 0xFFFF;
}

QString UsbDescriptorProblem(const QString &value)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TextRules", text); };
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() > 0xff)
            return tr("A USB string descriptor holds printable Latin-1 characters only.");
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return tr("A USB string descriptor cannot hold quotes or backslashes.");
    }
    // The loop has admitted nothing above 0xff, so size() counts whole characters; 126 of them
    // give 2 + 252 = 254 bytes.
    if (value.size() > MaxUsbDescriptorChars)
        return tr("A USB string descriptor holds at most %1 characters.").arg(MaxUsbDescriptorChars);
    return QString();
}
