/*
 * Builds OneParamWidget rows from small parameters and checks the texts that pass through them in
 * both directions. Entered text is normalized to the stored form, while stored values gain a unit,
 * a frequency scale or a range caption on the way to the screen. Validity of the current value and
 * the lookup from a shown list text back to its value are checked as well. Each row of a table
 * gets a widget of its own, so no state carries over from one case to the next.
 */
#include "TestRegistry.h"

#include "pages/peripheral/OneParamWidget.h"

#include <QTest>

namespace {

// DisplayComment is the text that captions start with, hence "Value (0-65535)" below. Decimal
// display is the starting point; rangeCaption replaces it from its table.
RefParameter Param(QString type, QString unit = QString(), QString min = QString(), QString max = QString())
{
    RefParameter p;
    p.Name = "Value";
    p.DisplayComment = "Value";
    p.Type = type;
    p.Unit = unit;
    p.Min = min;
    p.Max = max;
    p.CurrentValueType = VALUE_DECIMAL;
    return p;
}

} // namespace

// How a parameter row reads entered texts, shows values and captions its limits.
class TestParamValueTexts : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Two characters, the length of "Hz", go off the end and the space left behind goes too.
        QTest::newRow("unit taken off") << "integer" << "Hz" << "" << "8000000 Hz" << "8000000";
        // Just the unit's own length is removed, so the M of MHz stays and the number isn't scaled
        // to 8000000.
        QTest::newRow("unit length off the end") << "integer" << "Hz" << "" << "8 MHz" << "8 M";
        QTest::newRow("typed with a unit of its own") << "integer" << "Bits/s" << "" << "9600 Bits/s" << "9600";
        QTest::newRow("leading zeros") << "integer" << "" << "" << "007" << "7";
        // Leading zeros go, as in 007 to 7, but a lone 0 is kept so that the text doesn't end up
        // empty. The next row shows that a zero before a point is dropped as well.
        QTest::newRow("zero stays") << "integer" << "" << "" << "0" << "0";
        QTest::newRow("zero before a point") << "integer" << "" << "" << "0.5" << ".5";
        // The 0 of a 0x prefix isn't a leading zero to strip; without it the text would no longer
        // read as hexadecimal.
        QTest::newRow("hex on an integer row is kept") << "integer" << "" << "" << "0x1F" << "0x1F";
        // The width comes from Max: 0xFF has two digits, so 000AB is cut to AB, and 0X becomes 0x.
        QTest::newRow("hex trimmed to Max's width") << "hexadecimal" << "" << "0xFF" << "0X000AB" << "0xAB";
        // Max has four digits, so 1f is padded to 001f. The case of the digits is kept.
        QTest::newRow("hex padded to Max's width") << "hexadecimal" << "" << "0xFFFF" << "0x1f" << "0x001f";
        QTest::newRow("hex upper-case prefix") << "Hexadecimal" << "" << "0xFFFF" << "0X0001F" << "0x001F";
        // Just zeros are trimmed. Five significant digits stay five although Max has four, because
        // cutting one would store a different number.
        QTest::newRow("wider than Max keeps its digits") << "hexadecimal" << "" << "0xFFFF" << "0x12345" << "0x12345";
    }
    void normalize()
    {
        QFETCH(QString, type);
        QFETCH(QString, unit);
        QFETCH(QString, max);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        OneParamWidget row(Param(type, unit, QString(), max));
        QCOMPARE(row.NormalizeValueText(text), stored);
    }

    void appendUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unit added") << "Hz" << "100" << "100 Hz";
        // The text already ends with the unit, so nothing is added, not even the missing space.
        QTest::newRow("unit already there") << "Hz" << "100Hz" << "100Hz";
        QTest::newRow("no unit") << "" << "100" << "100";
    }
    void appendUnit()
    {
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        OneParamWidget row(Param("integer", unit));
        QCOMPARE(row.AppendUnit(text), shown);
    }

    void frequencyText_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // From one million up the value is divided by 1000000. A whole result has no decimals;
        // otherwise three are shown, so 8500000 gives 8.500.
        QTest::newRow("whole megahertz") << "Hz" << "8000000" << "8 MHz";
        QTest::newRow("fraction of megahertz") << "Hz" << "8500000" << "8.500 MHz";
        // Below one million the divisor is 1000: 32768 gives 32.768, and 500 still uses KHz as
        // 0.500.
        QTest::newRow("kilohertz") << "Hz" << "32768" << "32.768 KHz";
        QTest::newRow("below a kilohertz") << "Hz" << "500" << "0.500 KHz";
        QTest::newRow("zero") << "Hz" << "0" << "0 KHz";
        // A text that is no number can't be scaled, so it is shown as it is with the unit. A unit
        // other than Hz gets the same plain treatment.
        QTest::newRow("not a number") << "Hz" << "fast" << "fast Hz";
        QTest::newRow("another unit") << "ms" << "8000000" << "8000000 ms";
    }
    void frequencyText()
    {
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        OneParamWidget row(Param("string", unit));
        QCOMPARE(row.FormatFrequencyText(value), shown);
    }

    void stringRange_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("range");
        QTest::newRow("megahertz") << "4000000" << "8000000" << "4-8 MHz";
        // Max is a whole 8 MHz, so both ends are written in MHz without decimals, and 500000 Hz,
        // half a megahertz, appears as 0.
        QTest::newRow("Max decides the form of Min") << "500000" << "8000000" << "0-8 MHz";
        // Max gives 0.500, so Min takes three decimals too and reads 0.000, whereas
        // FormatFrequencyText writes a single zero as "0 KHz".
        QTest::newRow("fractions of a kilohertz") << "0" << "500" << "0.000-0.500 KHz";
        QTest::newRow("unreadable limit") << "0" << "many" << "";
    }
    void stringRange()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, range);
        OneParamWidget row(Param("string", "Hz", min, max));
        QCOMPARE(row.FormatStringRange(), range);
    }

    void valid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("integer within, hex text") << "integer" << "1" << "16" << "0x10" << true;
        QTest::newRow("integer above Max") << "integer" << "1" << "16" << "17" << false;
        // One limit is enough: with no Max, 5 is still refused for being below 10.
        QTest::newRow("integer below Min") << "integer" << "10" << "" << "5" << false;
        QTest::newRow("unreadable Min is ignored") << "integer" << "ten" << "" << "5" << true;
        // With no limits the value has to be a number, whatever the type; the list row below
        // passes because 2.5 is one.
        QTest::newRow("text without limits") << "integer" << "" << "" << "abc" << false;
        QTest::newRow("double without limits") << "list" << "" << "" << "2.5" << true;
        // A list type isn't compared with its limits, and having them also lifts the demand for a
        // number, so "abc" passes.
        QTest::newRow("other type with limits") << "list" << "0" << "1" << "abc" << true;
        // The "=" makes this an assignment, which is accepted before limits matter; as a number it
        // would fail.
        QTest::newRow("an assignment") << "integer" << "1" << "16" << "A=1" << true;
        QTest::newRow("signed below Min") << "signedinteger" << "-10" << "10" << "-11" << false;
        QTest::newRow("signed within") << "signedinteger" << "-10" << "10" << "-10" << true;
        QTest::newRow("double above Max") << "double" << "0.5" << "1.5" << "1.75" << false;
        QTest::newRow("double within") << "double" << "0.5" << "1.5" << "1.25" << true;
    }
    void valid()
    {
        QFETCH(QString, type);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        RefParameter p = Param(type, QString(), min, max);
        p.CurrentValue = value;
        OneParamWidget row(p);
        QCOMPARE(row.IsCurrentValueValid(), valid);
    }

    void rangeCaption_data()
    {
        QTest::addColumn<QString>("type");
        // Goes into CurrentValueType: 1 writes the limits in decimal, 2 in hexadecimal, so 65535
        // becomes 0xFFFF.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("caption");
        QTest::newRow("decimal") << "integer" << 1 << "0" << "65535" << "Value (0-65535)";
        QTest::newRow("hexadecimal") << "integer" << 2 << "0" << "65535" << "Value (0x0-0xFFFF)";
        // Min equals Max, so the value is written once and not as a range.
        QTest::newRow("one value") << "hexadecimal" << 2 << "0x8" << "0x8" << "Value (0x8)";
        // A negative limit appears as its 32-bit two's complement: 4294967296 - 5 is 4294967291,
        // or 0xFFFFFFFB.
        QTest::newRow("signed in hex") << "signedinteger" << 2 << "-5" << "5" << "Value (0xFFFFFFFB-0x5)";
        // Both limits must be present for a caption range. Texts that are present but unreadable,
        // as in the next row, leave the brackets with empty ends.
        QTest::newRow("no Max") << "integer" << 1 << "0" << "" << "Value";
        QTest::newRow("unreadable limit") << "integer" << 1 << "low" << "high" << "Value (-)";
        QTest::newRow("not an integer row") << "string" << 1 << "0" << "10" << "Value";
    }
    void rangeCaption()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, caption);
        RefParameter p = Param(type, QString(), min, max);
        p.CurrentValueType = kind;
        OneParamWidget row(p);
        QCOMPARE(row.CaptionText(), caption);
    }

    void valueOfComment()
    {
        RefParameter p = Param("list");
        PossibleValue a;
        a.DisplayComment = "Idle Line";
        a.Value = "WAKEUP_IDLE";
        PossibleValue b;
        b.DisplayComment = "Address Mark";
        b.Value = "WAKEUP_ADDRESS";
        p.PossibleValues = {a, b};
        OneParamWidget row(p);
        // The match sits in the second entry, so the search has to go past the first. Comparison
        // is case-sensitive, and a text that isn't found gives an empty string.
        QCOMPARE(row.ValueOfComment("Address Mark"), QString("WAKEUP_ADDRESS"));
        QCOMPARE(row.ValueOfComment("address mark"), QString());
    }
};

// Keep the moc include after the class: it defines the meta-object that Q_OBJECT declares, and it
// needs the full class definition.
FORGE_TEST_CLASS(TestParamValueTexts)
#include "tst_ParamValueTexts.moc"
