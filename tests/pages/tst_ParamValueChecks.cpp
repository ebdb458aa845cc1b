/*
 * Feeds hand-built RefParameter values to two judges and compares the answers with tables.
 * CheckParameterValue says whether a value counts as valid under the settings passed to it;
 * IsAcceptableValue decides from the parameter alone. The judges can disagree: a disabled list
 * value without a condition fails the first and passes the second. A slot ending in _data fills
 * the table, and QTest then runs the slot of the same name once per row, where QFETCH reads the
 * columns by name.
 */
#include "TestRegistry.h"

#include "pages/peripheral/ParamValueChecks.h"

#include <QTest>

namespace {

// Min and Max default to null strings, which the rows use for "no limit". Name is a neutral
// "Value" and DefaultValue is left alone, so a row that depends on either one sets it afterwards.
RefParameter Param(QString type, QString value, QString min = QString(), QString max = QString())
{
    RefParameter p;
    p.Name = "Value";
    p.Type = type;
    p.CurrentValue = value;
    p.Min = min;
    p.Max = max;
    return p;
}

PossibleValue Possible(QString value, bool disabled = false, QString condition = QString())
{
    PossibleValue v;
    v.Value = value;
    v.disabled = disabled;
    v.Condition = condition;
    return v;
}

} // namespace

// Which parameter values the panel counts as valid, and which values of a design file it takes.
class TestParamValueChecks : public QObject
{
    Q_OBJECT
private slots:
    void checkValue_data()
    {
        // The quoted column names and their types must match the QFETCH lines in checkValue, since
        // QTest looks columns up by name at run time and the compiler can't check them.
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<bool>("valid");
        // 0x10 is read as hexadecimal 16, which equals Max, so the limits are inclusive. The next
        // row, 17, is the first value outside.
        QTest::newRow("integer 1-16 takes 0x10") << Param("integer", "0x10", "1", "16") << true;
        QTest::newRow("integer 1-16 refuses 17") << Param("integer", "17", "1", "16") << false;
        // "many" can't be read as a number, so the upper bound is dropped and just Min 1 applies,
        // which 99 meets.
        QTest::newRow("unreadable Max sets no bound") << Param("integer", "99", "1", "many") << true;
        // Type "string" with no limits still has to be a number, unlike "string edit" below, which
        // is free text.
        QTest::newRow("no limits, not a number") << Param("string", "abc") << false;
        // Texts that are no numbers are held to their own form.
        QTest::newRow("free text") << Param("string edit", "abc") << true;
        QTest::newRow("free text with a quote") << Param("string edit", "a\"bc") << false;
        QTest::newRow("mac address") << Param("mac address", "00:0a:44:45:56:01") << true;
        QTest::newRow("mac address of five parts") << Param("mac address", "00:0a:44:45:56") << false;
        // With no limits the integer type isn't enforced: a value that reads as a double is
        // enough.
        QTest::newRow("no limits, a double") << Param("integer", "2.5") << true;
        QTest::newRow("signed below Min") << Param("signedinteger", "-6", "-5", "5") << false;

        // One list parameter serves several rows. Streaming it into a row stores a copy, so the
        // later changes leave earlier rows as they were.
        RefParameter list = Param("list", "B");
        list.PossibleValues = {Possible("A"), Possible("B", true)};
        QTest::newRow("disabled value, no condition") << list << false;
        // The condition is weighed against "Mode = Slow", passed by checkValue. Mode=Fast is false
        // there, so the disabling doesn't apply and B stays valid. The next list uses Mode=Slow,
        // which holds although the spacing around "=" differs, and B is refused.
        list.PossibleValues = {Possible("A"), Possible("B", true, "Mode=Fast")};
        QTest::newRow("disabled value, condition false") << list << true;
        list.PossibleValues = {Possible("A"), Possible("B", true, "Mode=Slow")};
        QTest::newRow("disabled value, condition holds") << list << false;
        list.CurrentValue = "A";
        QTest::newRow("enabled value") << list << true;
    }
    void checkValue()
    {
        QFETCH(RefParameter, param);
        QFETCH(bool, valid);
        // The settings are the same for each row, so a row's condition has to be written with Mode
        // being Slow in mind.
        QCOMPARE(CheckParameterValue(param, {"Mode = Slow"}, {}), valid);
    }

    void acceptSavedValue_data()
    {
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("number within limits") << Param("integer", "9600", "100", "115200") << true;
        QTest::newRow("number beyond a limit") << Param("integer", "50", "100", "115200") << false;
        QTest::newRow("mac address") << Param("mac address", "00:1A:2b:3C:4D:5E") << true;
        // The text starts with a complete address, so this row fails if the pattern is matched at
        // the start and not against the whole text.
        QTest::newRow("mac address with code after it") << Param("mac address", "00:1A:2B:3C:4D:5E\"); x(") << false;
        // A part may have one or two hex digits; the three digits of "100" in the next row are too
        // many.
        QTest::newRow("mac address of one-digit parts") << Param("mac address", "1:2:3:a:b:c") << true;
        QTest::newRow("mac address with a three-digit part") << Param("mac address", "100:2:3:a:b:c") << false;
        QTest::newRow("string edit, printable") << Param("string edit", "lwip host 1") << true;
        QTest::newRow("string edit, a quote") << Param("string edit", "a\"b") << false;
        QTest::newRow("string edit, a backslash") << Param("string edit", "a\\b") << false;
        QTest::newRow("string edit, a line break") << Param("string edit", "a\nb") << false;
        // DefaultValue is unset here, so an assignment is refused. The "Clock" rows further down
        // give the default an "=" and the same kind of text passes.
        QTest::newRow("assignment where the default has none") << Param("integer", "A=1") << false;
        // A USB string descriptor takes "=" as text; only what breaks its C string is refused.
        RefParameter descriptor = Param("string edit", "Port=2");
        // The name selects the descriptor rule, as the type is still plain "string edit". Keep it
        // set while the rows below change CurrentValue.
        descriptor.Name = "DEVICE_FS1_Product_CDC";
        QTest::newRow("descriptor string with \"=\"") << descriptor << true;
        descriptor.CurrentValue = "=Port";
        QTest::newRow("descriptor string, leading \"=\"") << descriptor << true;
        descriptor.CurrentValue = "Port\"2";
        QTest::newRow("descriptor string, a quote") << descriptor << false;
        descriptor.CurrentValue = "Port\\2";
        QTest::newRow("descriptor string, a backslash") << descriptor << false;
        // The class header is a Latin-1 file: a Latin-1 letter is one byte there, a character
        // beyond Latin-1 has none.
        descriptor.CurrentValue = QString::fromUtf8("Caf\xc3\xa9 \xc2\xb5" "C");
        // The literal above is split before its C because a hex escape swallows all hex digits
        // that follow, and C is one.
        QTest::newRow("descriptor string, Latin-1 letters") << descriptor << true;
        descriptor.CurrentValue = QString::fromUtf8("\xe7\xab\xaf\xe5\x8f\xa3");
        QTest::newRow("descriptor string, beyond Latin-1") << descriptor << false;
        // 0x7f lies inside the Latin-1 range, so a range test alone would let it through; control
        // characters need a check of their own.
        descriptor.CurrentValue = QString("Port") + QChar(0x7f);
        QTest::newRow("descriptor string, a control character") << descriptor << false;
        // The page reads an id as a number: a C suffix is none (the class step writes it as
        // entered all the same).
        RefParameter id = Param("hexadecimal", "0x5F17U", "0x0000", "0xFFFF");
        id.Name = "DEVICE_FS2_VID";
        // 0x5F17 is 24343, well within 0 to 0xFFFF, so it is the suffix that gets this refused and
        // not a limit.
        QTest::newRow("vendor id with a U suffix") << id << false;
        id.CurrentValue = "0x5f17u";
        QTest::newRow("vendor id, lower case with a suffix") << id << false;
        id.Name = "DEVICE_FS1_PID_CDC";
        id.CurrentValue = "22295U";
        QTest::newRow("product id, decimal with a suffix") << id << false;
        // No suffix this time: 0x12345 is 74565, above the 65535 of Max, so the limit alone
        // refuses it.
        id.CurrentValue = "0x12345";
        QTest::newRow("product id past 16 bits") << id << false;
        id.CurrentValue = "65536U";
        QTest::newRow("product id past 16 bits, decimal") << id << false;
        id.CurrentValue = "0x5F17UL";
        QTest::newRow("product id, a long suffix") << id << false;
        id.CurrentValue = "0x5F17Lu";
        QTest::newRow("product id, a long suffix first") << id << false;
        id.CurrentValue = "0x5F17lL";
        QTest::newRow("product id, a mixed long long suffix") << id << false;
        id.CurrentValue = "(0x5F17)";
        QTest::newRow("product id in brackets") << id << false;
        // Back to the neutral name, to show that the suffix is refused on a hexadecimal parameter
        // whatever it is called.
        id.Name = "Value";
        id.CurrentValue = "0x5F17U";
        QTest::newRow("another hexadecimal with a suffix") << id << false;
        RefParameter assigned = Param("integer", "Clock = 8");
        // The "=" in the default is what allows an assignment as value. It doesn't open the door
        // to any text: the row with a semicolon and a line break is still refused.
        assigned.DefaultValue = "Clock = 4";
        QTest::newRow("assignment where the default has one") << assigned << true;
        assigned.CurrentValue = "Clock = 8;\nint x";
        QTest::newRow("assignment with a line break") << assigned << false;

        RefParameter list = Param("list", "B");
        list.PossibleValues = {Possible("A"), Possible("B", true)};
        // Being offered is what counts here, disabled or not; "C" below isn't in the list and is
        // refused.
        QTest::newRow("disabled list value") << list << true;
        list.CurrentValue = "C";
        QTest::newRow("value not offered") << list << false;
        QTest::newRow("unknown type, plain word") << Param("ip address", "192.168.1.20") << true;
        QTest::newRow("unknown type, code") << Param("ip address", "1); f(") << false;
    }
    void acceptSavedValue()
    {
        QFETCH(RefParameter, param);
        QFETCH(bool, accepted);
        QCOMPARE(IsAcceptableValue(param), accepted);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class
// definition it relies on. Without it the meta-object through which QTest finds the slots would be
// undefined.
FORGE_TEST_CLASS(TestParamValueChecks)
#include "tst_ParamValueChecks.moc"
