/*
 * Checks the value and name helpers of chipdb/ValueHelpers.h, mostly with tables of rows that give
 * an input and the exact answer expected. Number reading is tested at the edges of 32 bits, and
 * number writing in both hex styles. The name comparisons run in both argument orders. One test
 * builds random names and holds the index and the matcher to the plain comparisons, with
 * FrozenMatchNameList as the fixed answer for ";" lists. The last test reads single values out of
 * fixture files on disk.
 */
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "chipdb/ValueHelpers.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The list comparison as it was before it was tuned, kept as the reference.
bool FrozenMatchNameList(const QString &first, const QString &second)
{
    // The whole texts are compared first because "  PA9 " and "PA9" hold no ";" and would be
    // turned away by the next test.
    if (first.trimmed() == second.trimmed())
        return true;
    // With no ";" on either side there is a single part each, and the comparison above has already
    // settled it. One ";" on one side is enough to go on: "PA9;PB6" against "PB6" still matches by
    // its second part.
    if (!first.contains(QLatin1Char(';')) && !second.contains(QLatin1Char(';')))
        return false;
    // split keeps empty parts, so "A;" gives "A" and "" while "B;" gives "B" and "", and the two
    // lists agree on the empty part. Skipping empty parts here would change the answers the tuned
    // code is held to.
    for (const QString &part : first.split(QLatin1Char(';'))) {
        for (const QString &other : second.split(QLatin1Char(';'))) {
            if (part.trimmed() == other.trimmed())
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test finds the private slots through moc and runs a slot once for each row that the slot of
// the same name ending in _data has added. The type in QFETCH must be the type given to addColumn,
// and the values of a row must follow the order of the columns.
class TestValueHelpers : public QObject
{
    Q_OBJECT
private slots:
    void textToUInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("hex") << "0x1A" << 26u << true;
        QTest::newRow("decimal") << "26" << 26u << true;
        QTest::newRow("upper-case X is not hex") << "0X1A" << 0u << false;
        QTest::newRow("leading blank before hex") << " 0x1A" << 0u << false;
        QTest::newRow("hex digits without prefix") << "1A" << 0u << false;
        // 0xFFFFFFFF is 4294967295, the last value that fits 32 bits. The next one, 4294967296,
        // must be refused with 0 and not wrap round to 0 with a good flag.
        QTest::newRow("largest") << "0xFFFFFFFF" << 4294967295u << true;
        QTest::newRow("too large") << "4294967296" << 0u << false;
        QTest::newRow("negative") << "-7" << 0u << false;
        QTest::newRow("empty") << "" << 0u << false;
    }
    void textToUInt()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        QFETCH(bool, ok);
        // Starting from the opposite of the expected flag makes the test fail if the call leaves
        // the flag untouched.
        bool converted = !ok;
        QCOMPARE(TextToUInt(&converted, text), quint32(value));
        QCOMPARE(converted, ok);
        // The flag is optional: with a null pointer the value must be the same, including the 0
        // that stands for refused text.
        QCOMPARE(TextToUInt(nullptr, text), quint32(value));
    }

    void textToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        // Hex is taken as a 32-bit pattern, so 0x80000000 is the smallest int, whereas the same
        // number in decimal, 2147483648, is refused below. The expected value is written as a
        // subtraction because 2147483648 itself does not fit an int.
        QTest::newRow("hex sign bit") << "0x80000000" << int(-2147483647 - 1) << true;
        QTest::newRow("all bits") << "0xFFFFFFFF" << -1 << true;
        QTest::newRow("negative decimal") << "-7" << -7 << true;
        QTest::newRow("upper-case X") << "0X10" << 0 << false;
        QTest::newRow("too large decimal") << "2147483648" << 0 << false;
    }
    void textToInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, ok);
        bool converted = !ok;
        QCOMPARE(TextToInt(&converted, text), qint32(value));
        QCOMPARE(converted, ok);
    }

    // Beyond the 32-bit read only when the text has its form and its digits pass its range.
    void reachOfWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("reach");
        QTest::addColumn<qint64>("value");
        // The enumerators travel as int, so the column needs no metatype for the enumeration and a
        // failure prints plain numbers.
        const int within = int(NumberReach::Within), above = int(NumberReach::Above), below = int(NumberReach::Below),
                  none = int(NumberReach::NoNumber);
        QTest::newRow("largest unsigned") << "4294967295" << false << within << qint64(4294967295u);
        QTest::newRow("one past unsigned") << "4294967296" << false << above << qint64(0);
        QTest::newRow("past 64 bits") << "99999999999999999999999" << false << above << qint64(0);
        QTest::newRow("zeros do not make it long") << "0000000000000000000000000004294967296" << false << above
                                                   << qint64(0);
        QTest::newRow("hex past 32 bits") << "0x100000000" << false << above << qint64(0);
        // For hex the limit is 32 bits whether signed or not: 0x100000000 needs 33 and is above in
        // both cases, while 0xFFFFFFFF read as signed is within and gives -1.
        QTest::newRow("hex past 32 bits, signed") << "0x100000000" << true << above << qint64(0);
        QTest::newRow("hex past 64 bits") << "0x123456789ABCDEF0123" << false << above << qint64(0);
        QTest::newRow("hex pattern of a negative") << "0xFFFFFFFF" << true << within << qint64(-1);
        QTest::newRow("one past signed") << "2147483648" << true << above << qint64(0);
        QTest::newRow("smallest signed") << "-2147483648" << true << within << qint64(-2147483647 - 1);
        QTest::newRow("one below signed") << "-2147483649" << true << below << qint64(0);
        QTest::newRow("below past 64 bits") << "-99999999999999999999999" << true << below << qint64(0);
        // A minus sign is not part of the unsigned form, so this is no number at all, not a number
        // below the range. The same sign on a signed read gives Below once the digits pass
        // -2147483648.
        QTest::newRow("negative unsigned") << "-99999999999" << false << none << qint64(0);
        QTest::newRow("digits then a letter") << "99999999999x" << false << none << qint64(0);
        QTest::newRow("upper-case X") << "0X100000000" << false << none << qint64(0);
        QTest::newRow("sign before hex") << "-0x100000000" << true << none << qint64(0);
        QTest::newRow("blank after 0x") << "0x 100000000" << false << none << qint64(0);
        QTest::newRow("no digits") << "-" << true << none << qint64(0);
    }
    void reachOfWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isSigned);
        QFETCH(int, reach);
        QFETCH(qint64, value);
        // No row expects 7, so a result of 0 proves that the call wrote through the pointer even
        // when it found no usable number.
        qint64 read = 7;
        QCOMPARE(int(ReachOfWholeNumber(text, isSigned, &read)), reach);
        QCOMPARE(read, value);
    }

    void formatValueByType_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // Kind 2 gives "0x" and upper-case digits; kinds 1 and 0 both give plain decimal.
        QTest::newRow("hex") << 255u << 2 << "0xFF";
        QTest::newRow("hex zero") << 0u << 2 << "0x0";
        QTest::newRow("decimal") << 255u << 1 << "255";
        QTest::newRow("not an integer") << 255u << 0 << "255";
        // Read as a signed int this pattern would print as -1, so the value has to stay unsigned
        // all the way to the text.
        QTest::newRow("largest is never negative") << 4294967295u << 1 << "4294967295";
    }
    void formatValueByType()
    {
        QFETCH(uint, value);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(FormatValueByType(value, kind), text);
    }

    void formatIntByType_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // 4294967296 - 5 is 4294967291, which is 0xFFFFFFFB. Only the hex form shows the pattern;
        // kind 1 keeps the minus sign.
        QTest::newRow("negative in hex is two's complement") << -5 << 2 << "0xFFFFFFFB";
        QTest::newRow("negative in decimal") << -5 << 1 << "-5";
        QTest::newRow("limit in hex") << 65535 << 2 << "0xFFFF";
    }
    void formatIntByType()
    {
        QFETCH(int, value);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(FormatIntByType(value, kind), text);
    }

    void formatValueByTypeName_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("text");
        QTest::newRow("hexadecimal: prefix, upper-case digits") << 57600u << "hexadecimal" << "0xE100";
        QTest::newRow("type name in any case") << 171u << "HEXADECIMAL" << "0xAB";
        QTest::newRow("empty type name is decimal") << 57600u << "" << "57600";
        QTest::newRow("other types are decimal") << 4294967295u << "integer" << "4294967295";
    }
    void formatValueByTypeName()
    {
        QFETCH(uint, value);
        QFETCH(QString, typeName);
        QFETCH(QString, text);
        QCOMPARE(FormatValueByTypeName(value, typeName), text);
    }

    void numberToTextByTypeName_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("text");
        // 171 is 10 * 16 + 11, hence "ab". FormatValueByTypeName writes the same number as "0xAB",
        // so the two functions can't be swapped for each other.
        QTest::newRow("hexadecimal: lower-case, no prefix") << 171 << "hexadecimal" << "ab";
        QTest::newRow("type name in any case") << 171 << "Hexadecimal" << "ab";
        QTest::newRow("any other type is decimal") << 171 << "int" << "171";
    }
    void numberToTextByTypeName()
    {
        QFETCH(int, value);
        QFETCH(QString, typeName);
        QFETCH(QString, text);
        QCOMPARE(NumberToTextByTypeName(value, typeName), text);
    }

    void containsPossibleValue()
    {
        PossibleValue a;
        a.Value = "UART_MODE_TX";
        PossibleValue b;
        b.Value = "UART_MODE_RX";
        b.disabled = true;
        QVERIFY(ContainsPossibleValue("UART_MODE_RX", {a, b}));     // disabled entries still count
        // The match is exact: neither letter case nor the trailing blank in the next line is
        // forgiven, unlike MatchNameList, which trims its parts.
        QVERIFY(!ContainsPossibleValue("uart_mode_tx", {a, b}));
        QVERIFY(!ContainsPossibleValue("UART_MODE_TX ", {a, b}));
        QVERIFY(!ContainsPossibleValue("", {}));
    }

    void matchNameList_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("one of a list") << "PA9;PB6" << "PB6" << true;
        QTest::newRow("blanks around") << "  PA9 " << "PA9" << true;
        QTest::newRow("blanks inside a list") << "PA9 ; PB6" << "PC1;PB6" << true;
        QTest::newRow("letter case") << "pa9" << "PA9" << false;
        QTest::newRow("empty parts agree") << "A;" << "B;" << true;
        QTest::newRow("no common part") << "PA9;PB6" << "PB7;PA10" << false;
    }
    void matchNameList()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(MatchNameList(first, second), same);
        // The second call swaps the arguments, so the rows also fix that the order of the two
        // lists does not matter.
        QCOMPARE(MatchNameList(second, first), same);
    }

    void isSameSignal_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("different") << "I2C1_SCL" << "I2C1_SDA" << false;
        // The first word is cut at "/", and one shared alternative is enough: "SPI1_NSS" and
        // "I2S1_WS" against "I2S1_WS".
        QTest::newRow("alternative") << "SPI1_NSS/I2S1_WS" << "I2S1_WS" << true;
        QTest::newRow("later words ignored") << "PA9 (boot)" << "PA9 remark" << true;
        QTest::newRow("alternative only in later word") << "PA9 PB6" << "PB6" << false;
        // The trimmed whole texts are equal, and that decides before any word is cut off. By first
        // words alone this would fail, since the leading blank makes the first one empty.
        QTest::newRow("equal after trimming") << " PA9 PB6 " << "PA9 PB6" << true;
        QTest::newRow("leading blank gives empty first word") << " PA9" << "PA9 x" << false;
        QTest::newRow("letter case") << "pa9" << "PA9" << false;
        QTest::newRow("empty alternatives agree") << "A//B" << "C//D" << true;
        QTest::newRow("both with empty first word") << " A" << " B" << true;
        // Only a blank ends the first word. The tab stays attached as "PA9\t" and goes when that
        // word is trimmed, leaving "PA9".
        QTest::newRow("first word trimmed of a tab") << "PA9\t (boot)" << "PA9" << true;
        QTest::newRow("alternative before a later word") << "SPI1_NSS/I2S1_WS x" << "I2S1_WS/TMR1_CH1 y" << true;
        QTest::newRow("empty and blank") << "" << "  " << true;
        QTest::newRow("empty part at either end") << "A/" << "/B" << true;
        // Alternatives are compared whole: "PA1" and "PA10" share nothing with "PA100" and "PA",
        // though each begins like another.
        QTest::newRow("alternative as a prefix only") << "PA1/PA10" << "PA100/PA" << false;
    }
    void isSameSignal()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(IsSameSignal(first, second), same);
        QCOMPARE(IsSameSignal(second, first), same);
        // The matcher that splits one name once answers the same, either way round.
        QCOMPARE(SignalNameMatcher(second).Matches(first), same);
        QCOMPARE(SignalNameMatcher(first).Matches(second), same);
    }

    // The index and the matcher answer as the pass they replace, on names made of the pieces
    // the comparisons treat specially: blanks at either end, later words, "/" and ";" parts,
    // empty parts and empty names.
    void indexAndMatcherAgreeWithThePass_data()
    {
        // The slot fetches an int column named "seed", which these rows have to supply.
        AddSeedRows(8);
    }
    void indexAndMatcherAgreeWithThePass()
    {
        QFETCH(int, seed);
        // The generator repeats its sequence for a given seed, so a failing row can be run again
        // with the same names.
        QRandomGenerator random{quint32(seed)};
        const QStringList pieces = {"PA1", "PA10", "PB6", "SPI1_NSS", "I2S1_WS", "", " ", "\t"};
        const QStringList joins = {"/", ";", " ", "", "/ ", " ;"};
        const auto name = [&]() {
            QString text;
            // From 0 to 3 pieces; with 0 the name is empty, or only blanks if one is put on below.
            const int parts = int(random.bounded(4));
            for (int i = 0; i < parts; ++i) {
                if (i > 0)
                    text += joins.at(int(random.bounded(joins.size())));
                text += pieces.at(int(random.bounded(pieces.size())));
            }
            if (random.bounded(4) == 0)
                text.prepend(QLatin1Char(' '));
            if (random.bounded(4) == 0)
                text.append(QLatin1Char(' '));
            return text;
        };
        QStringList names;
        for (int i = 0; i < 40; ++i)
            names.append(name());
        // 40 names from so few pieces are likely to repeat or to share parts, which is what makes
        // the position returned by First worth checking.
        const SignalNameIndex index(names);
        for (int i = 0; i < 300; ++i) {
            // The first 40 questions are the indexed names themselves, so a match exists for them.
            // The other 260 are fresh names that may match nothing.
            const QString asked = i < names.size() ? names.at(i) : name();
            int first = -1;
            // The loop stops at the first hit, so the expected answer is the lowest matching
            // position, or -1 if there is none. An index that returned a later equal name would
            // fail.
            for (int j = 0; j < names.size() && first < 0; ++j) {
                if (IsSameSignal(names.at(j), asked))
                    first = j;
            }
            QCOMPARE(index.First(asked), first);
            const NameListMatcher matcher(asked);
            for (const QString &candidate : qAsConst(names)) {
                // The matcher is built once from the asked name and used on all 40 candidates, so
                // anything it kept from one call to the next would show as a difference.
                QCOMPARE(matcher.Matches(candidate), FrozenMatchNameList(candidate, asked));
                QCOMPARE(MatchNameList(candidate, asked), FrozenMatchNameList(candidate, asked));
            }
        }
        QCOMPARE(SignalNameIndex({}).First(QStringLiteral("PA1")), -1);
    }

    void readDesignFileValue()
    {
        const QString path = QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/design.VFBP");
        QCOMPARE(ReadDesignFileValue(path, "MCUInfo", "Serial"), QString("VN48C536E"));
        QCOMPARE(ReadDesignFileValue(path, "MCUInfo", "Package"), QString("LQFP48"));
        // Only the first section of a name is looked at.
        QCOMPARE(ReadDesignFileValue(path, "MCUInfo", "Device"), QString());
        // A null QString compares equal to an empty one, so these checks accept either when there
        // is no value to give.
        QCOMPARE(ReadDesignFileValue(path, "MCUInfo", "Empty"), QString());
        QCOMPARE(ReadDesignFileValue(path, "mcuinfo", "Serial"), QString());
        QCOMPARE(ReadDesignFileValue(path, "NoSection", "Serial"), QString());
        // A malformed file and a missing one both end in an empty text, the same answer as for an
        // absent key, so a caller can't tell the cases apart from the result.
        QCOMPARE(ReadDesignFileValue(QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/malformed.xml"),
                                     "Device", "Group"),
                 QString());
        QCOMPARE(ReadDesignFileValue(path + ".missing", "MCUInfo", "Serial"), QString());
    }
};

// The class sits in a .cpp file, so its moc output has to be included in this same file, after the
// class.
FORGE_TEST_CLASS(TestValueHelpers)
#include "tst_ValueHelpers.moc"
