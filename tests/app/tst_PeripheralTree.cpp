#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/PeripheralsConfig.h"
#include "chipdb/ChipDatabaseReader.h"
#include "services/AppPaths.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// The members of a group node, as the tree shows them.
QStringList Members(const PeripheralsConfig &tree, const QString &group)
{
    QStringList names;
    for (const PeripheralGroupEntry &entry : tree.StatusEntries()) {
        if (entry.item->text(0).trimmed() != group)
            continue;
        for (int i = 0; i < entry.item->childCount(); ++i)
            names << entry.item->child(i)->text(0).trimmed();
    }
    return names;
}

} // namespace

// The "Module Categories" tree lists a group's members by name, numbers as numbers.
class TestPeripheralTree : public QObject
{
    Q_OBJECT
private slots:
    void namesWithNumbersCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("before");
        QTest::newRow("one digit before two") << "TMR2" << "TMR12" << true;
        QTest::newRow("two digits by value") << "TMR12" << "TMR13" << true;
        QTest::newRow("greater value after") << "TMR13" << "TMR12" << false;
        QTest::newRow("the same name") << "TMR13" << "TMR13" << false;
        QTest::newRow("leading zeros count for nothing") << "TMR02" << "TMR2" << false;
        QTest::newRow("a number before text") << "ADC2" << "ADC-Common" << true;
        QTest::newRow("text after a number") << "ADC-Common" << "ADC1" << false;
        QTest::newRow("a name before its longer form") << "I2S" << "I2S1" << true;
        QTest::newRow("text by character") << "I2S4" << "I2SF5" << true;
        QTest::newRow("later runs decide") << "USB_OTGFS2" << "USB_OTGHS1" << true;
        QTest::newRow("numbers longer than any integer") << "X99999999999999999999" << "X100000000000000000000"
                                                         << true;
    }
    void namesWithNumbersCompareAsNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, before);
        QCOMPARE(PeripheralsConfig::NameBefore(a, b), before);
    }

    // Sorting needs a strict weak order: never both a < b and b < a, and a < b < c gives a < c.
    void theOrderIsAStrictWeakOrder()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QString alphabet = QStringLiteral("AB0129-_");
        QStringList names;
        for (int n = 0; n < 60; ++n) {
            QString name;
            for (int length = random.bounded(1, 7); length > 0; --length)
                name += alphabet.at(random.bounded(alphabet.size()));
            names << name;
        }
        for (const QString &a : qAsConst(names))
            for (const QString &b : qAsConst(names)) {
                QVERIFY2(!(PeripheralsConfig::NameBefore(a, b) && PeripheralsConfig::NameBefore(b, a)),
                         qPrintable(QString("seed %1: %2 %3").arg(seed).arg(a, b)));
                for (const QString &c : qAsConst(names))
                    if (PeripheralsConfig::NameBefore(a, b) && PeripheralsConfig::NameBefore(b, c))
                        QVERIFY2(PeripheralsConfig::NameBefore(a, c),
                                 qPrintable(QString("seed %1: %2 %3 %4").arg(seed).arg(a, b, c)));
            }
    }

    // Only names that differ in their numbers change places, among the places they hold.
    void numberedNamesSortAmongTheirOwnPlaces_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("timers") << QStringList{"TMR10", "TMR11", "TMR13", "TMR12", "TMR14"}
                                << QStringList{"TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
        QTest::newRow("other names keep their places")
            << QStringList{"NVIC", "TMR9", "CRM", "TMR1", "GPIO"} << QStringList{"NVIC", "TMR1", "CRM", "TMR9", "GPIO"};
        QTest::newRow("a name of its own kind stays") << QStringList{"ADC2", "ADC-Common", "ADC1"}
                                                      << QStringList{"ADC1", "ADC-Common", "ADC2"};
        QTest::newRow("two numbers") << QStringList{"I2S10", "I2SF5", "I2S2"} << QStringList{"I2S2", "I2SF5", "I2S10"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void numberedNamesSortAmongTheirOwnPlaces()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, shown);
        QList<IPListItem> members;
        for (const QString &name : listed) {
            IPListItem item;
            item.InstanceName = name;
            members << item;
        }
        PeripheralsConfig::SortNumberedNames(members);
        QStringList names;
        for (const IPListItem &member : members)
            names << member.InstanceName;
        QCOMPARE(names, shown);
    }

    // The C683 device file lists TMR13 with TMR10 and TMR11, before TMR12; the groups keep the
    // file's order and so does the list the pages are made from.
    void theC683TimersAreListedByNumber()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        const QList<IPListItem> peripherals = ChipDatabaseReader::ReadIPList(
            AppPaths::seriesDir("VN48C683") + "/VN48C683VGT7.xml", "PeripheralsList");
        QStringList fileTimers;
        for (const IPListItem &entry : peripherals)
            if (entry.GroupName == QLatin1String("TMR"))
                fileTimers << entry.InstanceName;
        QVERIFY(fileTimers.indexOf("TMR13") < fileTimers.indexOf("TMR12"));

        PeripheralsConfig tree(peripherals, {});
        QCOMPARE(Members(tree, "TMR"), (QStringList{"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR8",
                                                    "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"}));
        QCOMPARE(Members(tree, "ADC"), (QStringList{"ADC1", "ADC2", "ADC-Common"}));
        QCOMPARE(Members(tree, "I2S"), (QStringList{"I2S1", "I2S2", "I2S3", "I2S4", "I2SF5"}));
        QStringList groups;
        for (const PeripheralGroupEntry &entry : tree.StatusEntries())
            groups << entry.item->text(0).trimmed();
        QCOMPARE(groups.mid(0, 6), (QStringList{"CRM", "SYSTEM", "DEBUG", "GPIO", "NVIC", "DMA"}));
        // A lamp still finds its leaf by name.
        tree.ReceiveIPStatusFlag("TMR12", IP_CONFIGURED, false);
        for (const PeripheralGroupEntry &entry : tree.StatusEntries())
            for (const PeripheralChildStatus &child : entry.children)
                QCOMPARE(PeripheralsConfig::ItemLamp(child.item) == ":/image/greenStone.png",
                         child.item->text(0).trimmed() == "TMR12");
    }
};

FORGE_TEST_CLASS(TestPeripheralTree)
#include "tst_PeripheralTree.moc"
