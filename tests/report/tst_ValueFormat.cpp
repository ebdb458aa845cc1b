/*
 * Pins down the exact text expected for a parameter's caption, for its current value and for plain
 * 32-bit integers. Each function ending in _data fills a table for the function it is named after,
 * which Qt Test runs once per row. The caption and value rows build their parameters through one
 * helper, so a row states only what its case turns on. The formatters take no language argument,
 * so tests that call them on a parameter set the language through a scope object first.
 */
#include "ReportFixture.h"
#include "TestRegistry.h"
#include "output/report/ValueFormat.h"

#include <QTest>

namespace {
// Value rows pass min and max empty and must spell out kind and unit to reach the value, the last
// argument. In the integer rows kind 1 expects decimal text and kind 2 hexadecimal.
RefParameter Param(const QString &type, const QString &min, const QString &max, int kind = 1,
                   const QString &unit = QString(), const QString &value = QString())
{
    RefParameter p;
    p.Comment = "Baud";
    p.CommentCH = QString::fromUtf8("波特率");
    p.Type = type;
    p.Min = min;
    p.Max = max;
    p.CurrentValueType = kind;
    p.Unit = unit;
    p.CurrentValue = value;
    return p;
}
} // namespace

class TestValueFormat : public QObject
{
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hexadecimal range, type in capitals") << Param("Integer", "0", "0xFF", 2) << "Baud (0x0-0xFF)";
        QTest::newRow("decimal range") << Param("integer", "1", "16") << "Baud (1-16)";
        QTest::newRow("one value") << Param("integer", "8", "8") << "Baud (8)";
        // A negative number in hexadecimal is its 32-bit two's complement: 4294967296 - 16 =
        // 4294967280, which is 0xFFFFFFF0. Equal bounds collapse to one value.
        QTest::newRow("negative in hexadecimal") << Param("signedinteger", "-16", "-16", 2) << "Baud (0xFFFFFFF0)";
        QTest::newRow("signed decimal") << Param("signedinteger", "-16", "16") << "Baud (-16-16)";
        // A bound that does not parse leaves its side empty while the hyphen stays, so the text is
        // an empty minimum and 16, not minus sixteen.
        QTest::newRow("bound not a number") << Param("integer", "low", "16") << "Baud (-16)";
        // A blank bound, unlike an unparsable one, drops the whole range with its brackets.
        QTest::newRow("open range") << Param("hexadecimal", " ", "0xFF", 2) << "Baud";
        QTest::newRow("double") << Param("double", "0.5", "2.5") << "Baud (0.5-2.5)";
        // Both ends share one unit: 2000000 / 1000000 = 2, and 0 stays 0.
        QTest::newRow("string in M") << Param("string", "0", "2000000", 0, "bps") << "Baud (0-2 Mbps)";
        QTest::newRow("string in M with decimals")
            << Param("string", "1500000", "2500000", 0, "bps") << "Baud (1.500-2.500 Mbps)";
        QTest::newRow("string in K with decimals") << Param("string", "100", "1500", 0, "bps")
                                                   << "Baud (0.100-1.500 Kbps)";
        // The maximum is a whole 9000 / 1000 = 9, so neither end gets decimals and 1500 / 1000 is
        // cut to 1, not rounded to 2.
        QTest::newRow("string in K, minimum truncated") << Param("string", "1500", "9000", 0, "Hz") << "Baud (1-9 KHz)";
        QTest::newRow("string without range") << Param("string", "", "", 0, "bps") << "Baud";
        QTest::newRow("list") << Param("list", "0", "9") << "Baud";
    }
    void captions()
    {
        QFETCH(RefParameter, param);
        QFETCH(QString, caption);
        LanguageScope english(0);
        QCOMPARE(FormatParamCaption(param), caption);
    }

    void values_data()
    {
        QTest::addColumn<RefParameter>("param");
        QTest::addColumn<QString>("value");
        QTest::newRow("number with unit") << Param("integer", "", "", 1, "ms", "100") << "100 ms";
        QTest::newRow("number holding its unit") << Param("integer", "", "", 1, "ms", "100ms") << "100ms";
        QTest::newRow("number without unit") << Param("double", "", "", 0, "", "2.5") << "2.5";
        QTest::newRow("MHz") << Param("string", "", "", 0, "Hz", "8000000") << "8 MHz";
        QTest::newRow("MHz with decimals") << Param("string", "", "", 0, "Hz", "8500000") << "8.500 MHz";
        QTest::newRow("KHz with decimals") << Param("string", "", "", 0, "Hz", "12500") << "12.500 KHz";
        // A number in Hz stays in KHz even below one thousand: 500 / 1000 = 0.500.
        QTest::newRow("below 1 KHz") << Param("string", "", "", 0, "Hz", "500") << "0.500 KHz";
        QTest::newRow("Hz, not a number") << Param("string", "", "", 0, "Hz", "auto") << "auto Hz";
        // A bps value keeps its digits, although a bps range in a caption is scaled.
        QTest::newRow("string, other unit") << Param("string", "", "", 0, "bps", "9600") << "9600 bps";
        // For a string the blank before the unit stays even when the unit is empty; the double
        // without a unit above has none.
        QTest::newRow("string, no unit") << Param("string", "", "", 0, "", "abc") << "abc ";
        QTest::newRow("plain text type") << Param("ip address", "", "", 0, "V", "192.168.0.1") << "192.168.0.1";
    }
    void values()
    {
        QFETCH(RefParameter, param);
        QFETCH(QString, value);
        LanguageScope english(0);
        QCOMPARE(FormatParamValue(param), value);
    }

    void listValueShowsItsComment_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << 0 << "1" << "Enable";
        QTest::newRow("Chinese") << 1 << "1" << QString::fromUtf8("使能");
        // 7 equals neither 0 nor 1, so the text is empty instead of the raw number.
        QTest::newRow("no possible value matches") << 0 << "7" << QString();
    }
    void listValueShowsItsComment()
    {
        QFETCH(int, language);
        QFETCH(QString, current);
        QFETCH(QString, shown);
        LanguageScope scope(language);
        RefParameter param = Param("list", "", "", 0, "", current);
        PossibleValue off;
        off.Value = "0";
        off.Comment = "Disable";
        PossibleValue on;
        on.Value = "1";
        on.Comment = "Enable";
        on.CommentCH = QString::fromUtf8("使能");
        param.PossibleValues = {off, on};
        QCOMPARE(FormatParamValue(param), shown);
        QCOMPARE(FormatParamCaption(param), language ? QString::fromUtf8("波特率") : QString("Baud"));
    }

    void numbersByKind_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The qint64 casts are needed because Qt Test wants the cell's type to match its column.
        // That type holds both -16 and 0xFFFFFFFF, which no single 32-bit type does.
        QTest::newRow("unsigned decimal") << qint64(255) << false << 1 << "255";
        QTest::newRow("unsigned hexadecimal") << qint64(255) << false << 2 << "0xFF";
        QTest::newRow("unsigned maximum") << qint64(0xFFFFFFFF) << false << 2 << "0xFFFFFFFF";
        QTest::newRow("zero in hexadecimal") << qint64(0) << false << 2 << "0x0";
        QTest::newRow("signed decimal") << qint64(-16) << true << 1 << "-16";
        QTest::newRow("signed hexadecimal") << qint64(-16) << true << 2 << "0xFFFFFFF0";
        QTest::newRow("signed positive hexadecimal") << qint64(16) << true << 2 << "0x10";
    }
    void numbersByKind()
    {
        QFETCH(qint64, value);
        QFETCH(bool, isSigned);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // Narrowing to 32 bits happens here, by signedness: 0xFFFFFFFF fits quint32 but not
        // qint32.
        QCOMPARE(isSigned ? FormatIntValue(qint32(value), kind) : FormatUIntValue(quint32(value), kind), text);
    }
};

FORGE_TEST_CLASS(TestValueFormat)
#include "tst_ValueFormat.moc"
