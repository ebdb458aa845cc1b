/*
 * Passes condition strings, a list of "name = value" entries and a list of granted semaphores to
 * EvaluateCondition and compares the boolean it returns. Qt Test calls a slot once per row of its
 * _data partner, and QFETCH reads that row's columns by name. The first table varies the condition
 * against one fixed list, so its expected results make sense only beside that list; the second
 * fixes the condition and varies the lists.
 */
#include "TestRegistry.h"

#include "pages/peripheral/ConditionExpression.h"

#include <QTest>

// The condition language of the chip database, against the lists a panel keeps.
class TestConditionExpression : public QObject
{
    Q_OBJECT
private slots:
    void evaluate_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("holds");
        QTest::newRow("hex entry equals decimal") << "Speed=32" << true;
        QTest::newRow("second entry of a name satisfies") << "Speed>40" << true;
        QTest::newRow("some entry differs") << "Speed!=64" << true;
        QTest::newRow("hex condition value") << "Speed = 0x40" << true;
        QTest::newRow("no entry matches") << "Speed=0x11" << false;
        QTest::newRow("text is case-sensitive") << "Role=host" << false;
        QTest::newRow("text equality") << "Role=Host" << true;
        QTest::newRow("text never orders") << "Role>1" << false;
        QTest::newRow("less") << "Speed<33" << true;
        QTest::newRow("unknown name, equality") << "Size=3" << false;
        QTest::newRow("unknown name, inequality") << "Size!=3" << false;
        // The doubled & leaves an empty term between two true ones. It counts as false, so the
        // whole condition fails.
        QTest::newRow("empty middle term") << "Role=Host&&Speed=32" << false;
        QTest::newRow("granted semaphore") << "DMA_ON" << true;
        QTest::newRow("negated granted semaphore") << "!DMA_ON" << false;
        QTest::newRow("negated other semaphore") << "!OTHER" << true;
        QTest::newRow("or binds tighter than and") << "Role=Guest|Speed=64&DMA_ON" << true;
        // Read as Role=Guest & (Speed=64 | DMA_ON), which fails at its first term. Grouping the &
        // first would make DMA_ON alone enough and give true.
        QTest::newRow("first term fails") << "Role=Guest&Speed=64|DMA_ON" << false;
        // The split leaves the name "Speed>" and the value 32, and no entry has that name.
        QTest::newRow("greater-or-equal is an equality of another name") << "Speed>=32" << false;
        QTest::newRow("double equals has an empty value") << "Role==Host" << false;
        QTest::newRow("beyond signed 32 bits compares as text") << "Big=0xFFFFFFFF" << true;
        QTest::newRow("beyond signed 32 bits is not 4294967295") << "Big=4294967295" << false;
        QTest::newRow("empty condition") << "" << false;
        QTest::newRow("a text without a value is no value") << "Flag!=1" << false;
    }
    void evaluate()
    {
        QFETCH(QString, condition);
        QFETCH(bool, holds);
        // Speed stands twice, as 32 and as 64, so one entry can satisfy Speed=32 while the other
        // satisfies Speed>40 or Speed!=32. Flag has no equals sign and thus no value to compare.
        const QStringList values = {"Speed = 0x20", "Speed = 64", "Role = Host", "Big = 0xFFFFFFFF", "Flag"};
        QCOMPARE(EvaluateCondition(condition, values, {"DMA_ON"}), holds);
    }

    void groupingReadsOrBeforeAnd_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("semaphores");
        QTest::addColumn<bool>("holds");
        QTest::newRow("A and C") << QStringList{"A = 1"} << QStringList{"C"} << true;
        QTest::newRow("B and C") << QStringList{"B = 2"} << QStringList{"C"} << true;
        // This row pins the grouping: (A | B) & C fails without C, while A | (B & C) would hold.
        QTest::newRow("A without C") << QStringList{"A = 1"} << QStringList() << false;
        QTest::newRow("C alone") << QStringList() << QStringList{"C"} << false;
    }
    void groupingReadsOrBeforeAnd()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, semaphores);
        QFETCH(bool, holds);
        QCOMPARE(EvaluateCondition("A=1|B=2&C", values, semaphores), holds);
    }

    void negatedSemaphoreHoldsWithoutGrants()
    {
        QVERIFY(EvaluateCondition("!ANY", {}, {}));
        QVERIFY(!EvaluateCondition("ANY", {}, {}));
    }
};

FORGE_TEST_CLASS(TestConditionExpression)
#include "tst_ConditionExpression.moc"
