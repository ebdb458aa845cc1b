#pragma once

#include <QRegularExpression>
#include <QString>

// Rules for texts a user types or a design file holds that end up in generated C, shared by the
// page where they are typed, the design-file loader and the generator.

// A check that a whole text matches `pattern` (written without "^" and "$"). "^…$" is no such
// check: "$" also matches before one final line end, which would let "LED\n" pass as a name.
class WholeTextPattern
{
public:
    explicit WholeTextPattern(const QString &pattern)
        : m_expression(QRegularExpression::anchoredPattern(pattern))
    {
    }
    bool Matches(const QString &text) const { return m_expression.match(text).hasMatch(); }

private:
    QRegularExpression m_expression;
};

// `text` as a message shows it: line ends, tabs and other control characters written as "\n",
// "\r", "\t" or "\xNN", so a name that ends in a line end is seen to.
QString VisibleText(const QString &text);

// A pin's user label becomes "<label>_PIN" and "<label>_GPIO_PORT", with "_<port><pin>" added
// when two pins share it. C compilers need only tell macro names apart by their first 63
// characters: 48 leaves room for the longest suffixes.
const int MaxUserLabelLength = 48;
// A letter or "_" followed by letters, digits and "_", at most MaxUserLabelLength characters;
// the empty label (no label) passes. Keywords and reserved names are the caller's to refuse.
bool IsUserLabelText(const QString &label);
// Names beginning with "__" or with "_" and a capital letter are reserved to the compiler.
bool IsReservedCName(const QString &name);
// The first name reserved to the compiler that the label gives: the label itself, or the
// defines made from it ("_" gives "__PIN"); empty when it gives none.
QString ReservedNameOfUserLabel(const QString &label);

// USB string descriptors: a descriptor's length is one byte and holds two header bytes and two
// bytes per character.
const int MaxUsbDescriptorChars = 126;
// The parameters whose values become USB string descriptors (manufacturer, product,
// configuration and interface strings of every core).
bool IsUsbDescriptorParameter(const QString &name);
// Why `value` cannot be a USB string descriptor, as a sentence; empty when it can. Printable
// Latin-1 only (the class headers are Latin-1 files: a character beyond it has no byte there, a
// control character has no place in the text), no quote or backslash (the value is written
// unescaped between quotes), at most MaxUsbDescriptorChars.
QString UsbDescriptorProblem(const QString &value);
// The parameters whose values become a USB vendor or product id (every core and class).
bool IsUsbDescriptorIdParameter(const QString &name);
// Whether `value` goes into a 16-bit id define as written: 0x and one to four hex digits or a
// decimal up to 65535, each with or without an integer suffix ("U", "UL", "LL" ...).
bool IsUsbDescriptorId(const QString &value);
