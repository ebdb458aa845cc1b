#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/PeripheralsConfig.h"
#include "chipdb/ChipDatabaseReader.h"
#include "services/AppPaths.h"

#include <QTest>
#include <QTreeWidgetItem>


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

// The "Module Categories" tree lists a group's members as the device file lists them.
class TestPeripheralTree : public QObject
{
    Q_OBJECT
private slots:
    void groupMembersKeepTheListOrder_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("timers listed out of number order") << QStringList{"TMR10", "TMR11", "TMR13", "TMR12", "TMR14"};
        QTest::newRow("numbers after text") << QStringList{"ADC2", "ADC-Common", "ADC1"};
        QTest::newRow("two numbers") << QStringList{"I2S10", "I2SF5", "I2S2"};
        QTest::newRow("mixed kinds") << QStringList{"NVIC", "TMR9", "CRM", "TMR1", "GPIO"};
    }
    void groupMembersKeepTheListOrder()
    {
        QFETCH(QStringList, listed);
        QList<IPListItem> peripherals;
        IPListItem single;
        single.InstanceName = "CRM";
        single.GroupName = "CRM";
        peripherals << single;
        for (const QString &name : listed) {
            IPListItem item;
            item.InstanceName = name;
            item.GroupName = "G";
            peripherals << item;
        }
        PeripheralsConfig tree(peripherals, {});
        QCOMPARE(Members(tree, "G"), listed);
    }

    // The C683 device file lists TMR13 with TMR10 and TMR11, before TMR12: the tree shows that
    // order, as the pages, the design file and the code do.
    void theC683TimersAreListedAsTheFileListsThem()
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
        QCOMPARE(Members(tree, "TMR"), fileTimers);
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
