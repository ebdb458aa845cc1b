/*
 * Holds DesignModel::ParseInterruptValue to a reference reading made with one regular expression.
 * CompareWithPattern gives the same text to both, turns each result into one string with Describe
 * and compares the strings. One test feeds it the interrupt values found in the description files,
 * the other a table of odd texts, where a refusal by the pattern must be a refusal by the model
 * too.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "design/DesignModel.h"

#include <QDirIterator>
#include <QRegExp>
#include <QTest>

namespace {
// The record as the interrupt list was always read: one pattern match per value.
bool ReadByPattern(const PossibleValue &value, NvicInterruptInfo *record)
{
    // Groups in order: name, available, enable editable:enabled, preemption editable:priority, sub
    // editable:priority, handler, then optional words.
    // "TMR1_IRQn,Y,Y:N,Y:3,N:12,TMR1_IRQHandler,Y" gives Y for 2, Y and N for 3 and 4, Y and 3 for
    // 5 and 6, N and 12 for 7 and 8, and Y for 11. The .+ groups are greedy and may take in commas
    // and colons, and just the last number must be digits.
    QRegExp pattern("(\\w+),(.+),(.+):(.+),(.+):(.+),(.+):([0-9]+),(\\w+)(,(\\w+))*");
    // The search is not anchored: text before or after the match is passed over, so "-A_IRQn"
    // reads as A_IRQn. Without a match the record stays untouched.
    if (pattern.indexIn(value.Value) < 0)
        return false;
    // The whole field must be Y or y; it is not trimmed, so " Y " and "Yes" both count as false.
    auto flag = [&](int group) { return pattern.cap(group).toUpper() == "Y"; };
    // Text that is no int gives 0, and so does a number too large for one, such as 99999999999.
    auto number = [&](int group) {
        bool ok = false;
        const int n = pattern.cap(group).toInt(&ok, 10);
        return ok ? n : 0;
    };
    record->irqName = pattern.cap(1).trimmed();
    record->handlerName = pattern.cap(9).trimmed();
    record->available = flag(2);
    // Empty, and so false, when nothing follows the handler. A repeated group keeps its last
    // match: after "A_Handler,Y,N" it holds N.
    record->keepHandler = flag(11);
    record->enableEditable = flag(3);
    record->enabled = flag(4);
    record->preemptionEditable = flag(5);
    record->preemptionDefault = record->preemptionPriority = number(6);
    record->subEditable = flag(7);
    record->subDefault = record->subPriority = number(8);
    return true;
}

// Two refusals give the same "no match", whatever their records hold. The plain row below gives
// "TMR1_IRQn|TMR1_IRQHandler|111010|3 3 12 12", so a failure shows the whole record at once.
QString Describe(bool ok, const NvicInterruptInfo &r)
{
    if (!ok)
        return QStringLiteral("no match");
    return QStringLiteral("%1|%2|%3%4%5%6%7%8|%9 %10 %11 %12")
        .arg(r.irqName, r.handlerName)
        .arg(int(r.available))
        .arg(int(r.keepHandler))
        .arg(int(r.enableEditable))
        .arg(int(r.enabled))
        .arg(int(r.preemptionEditable))
        .arg(int(r.subEditable))
        .arg(r.preemptionDefault)
        .arg(r.preemptionPriority)
        .arg(r.subDefault)
        .arg(r.subPriority);
}

// What the model reads from a value, beside what the pattern reads.
void CompareWithPattern(const QString &text)
{
    PossibleValue value;
    value.Value = text;
    NvicInterruptInfo expected;
    const bool expectedOk = ReadByPattern(value, &expected);
    NvicInterruptInfo read;
    const bool ok = DesignModel::ParseInterruptValue(value, &read);
    QCOMPARE(Describe(ok, read), Describe(expectedOk, expected));
}
} // namespace

class TestInterruptValues : public QObject
{
    Q_OBJECT
private slots:
    // Every interrupt of every shipped and fixture description reads as the pattern reads it.
    void everyDescribedInterruptReadsAsThePatternReadsIt()
    {
        int compared = 0;
        for (const QString &dir : {QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB"),
                                   QStringLiteral(FORGE_TEST_DATA_DIR)}) {
            QDirIterator it(dir, {"NVIC*.xml"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(it.next());
                const QList<RefParameter> params = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", tree);
                for (const RefParameter &parameter : params)
                    for (const PossibleValue &value : parameter.PossibleValues) {
                        CompareWithPattern(value.Value);
                        // A failed QCOMPARE returns from CompareWithPattern alone; without this
                        // check the loops would run on past the failure.
                        if (QTest::currentTestFailed())
                            return;
                        ++compared;
                    }
            }
        }
        // Guards against an empty pass: with a wrong folder or file filter the loops would compare
        // nothing and still succeed.
        QVERIFY(compared > 500);
    }

    void oddValuesReadAsThePatternReadsThem_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "TMR1_IRQn,Y,Y:N,Y:3,N:12,TMR1_IRQHandler,Y";
        QTest::newRow("no keep flag") << "TMR1_IRQn,Y,Y:N,Y:3,N:12,TMR1_IRQHandler";
        QTest::newRow("two words after the handler") << "A_IRQn,Y,N:Y,N:0,N:0,A_Handler,Y,N";
        QTest::newRow("lower-case flags") << "A_IRQn,y,n:y,y:0,y:0,A_Handler,y";
        QTest::newRow("long fields") << "A_IRQn,Yes,No:Y Y,N N:15,maybe:7,A_Handler,Y";
        QTest::newRow("blanks around fields") << "A_IRQn, Y ,N: Y,N: 3 ,N:0,A_Handler,Y";
        // The handler group stops at the blank and reads "A"; the Y behind it is then out of reach
        // and the keep flag is false.
        QTest::newRow("blank in the handler") << "A_IRQn,Y,N:Y,N:0,N:0,A Handler,Y";
        // No match: the digits of the last number must follow their colon directly, while the
        // preemption field may hold blanks.
        QTest::newRow("blank before the number") << "A_IRQn,Y,N:Y,N:0,N: 0,A_Handler,Y";
        QTest::newRow("blank before the name") << " A_IRQn,Y,N:Y,N:0,N:0,A_Handler,Y";
        QTest::newRow("prefix before the name") << "-A_IRQn,Y,N:Y,N:0,N:0,A_Handler,Y";
        QTest::newRow("extra commas early") << "A_IRQn,Y,Z,N:Y,N:0,N:0,A_Handler,Y";
        QTest::newRow("extra colon") << "A_IRQn,Y,N:Y,N:0,N:0:1,A_Handler,Y";
        // Two places could end the match, ":1,H" and ":2,N", so the result depends on how far the
        // greedy groups reach.
        QTest::newRow("extra field with a colon") << "A,B,C:D,E:F,G:1,H,I:J,K:L,M:2,N";
        // No match, as each .+ needs at least one character.
        QTest::newRow("empty field") << "A_IRQn,,N:Y,N:0,N:0,A_Handler,Y";
        QTest::newRow("empty flag after") << "A_IRQn,Y,N:Y,N:0,N:0,A_Handler,";
        QTest::newRow("trailing blank") << "A_IRQn,Y,N:Y,N:0,N:0,A_Handler,Y ";
        QTest::newRow("trailing comma after the flag") << "A_IRQn,Y,N:Y,N:0,N:0,A_Handler,Y,";
        QTest::newRow("not a number") << "A_IRQn,Y,N:Y,N:x,N:y,A_Handler,Y";
        QTest::newRow("number with letters") << "A_IRQn,Y,N:Y,N:0,N:1a,A_Handler,Y";
        QTest::newRow("too large a number") << "A_IRQn,Y,N:Y,N:99999999999,N:0,A_Handler,Y";
        QTest::newRow("non-ASCII word") << QString::fromUtf8("\xc3\xa9_IRQn,Y,N:Y,N:0,N:0,H\xc3\xa9,Y");
        QTest::newRow("non-ASCII field") << QString::fromUtf8("A_IRQn,\xe6\x98\xaf,N:Y,N:0,N:0,A_Handler,Y");
        // In QRegExp the dot also matches a line feed, so the value is accepted, but "Y\n" is not
        // Y.
        QTest::newRow("line feed in a field") << "A_IRQn,Y\n,N:Y,N:0,N:0,A_Handler,Y";
        QTest::newRow("too few fields") << "A_IRQn,Y,N:Y,N:0,A_Handler,Y";
        QTest::newRow("no commas") << "NOCOMMA_IRQn";
        QTest::newRow("empty") << "";
    }
    void oddValuesReadAsThePatternReadsThem()
    {
        QFETCH(QString, value);
        CompareWithPattern(value);
    }
};

FORGE_TEST_CLASS(TestInterruptValues)
#include "tst_InterruptValues.moc"
