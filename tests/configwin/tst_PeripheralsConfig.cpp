/*
 * Checks the peripheral tree through its public calls: statuses and clicks go in, and item lamps,
 * expansion, tool tips and the SendIPName signal come out. Each test builds its own tree from the
 * same four entries, so no status carries over between tests. The lamp tests pass no middleware,
 * which puts the groups at the top level; the click test passes one, which puts them a level lower
 * under a root.
 */
#include "TestRegistry.h"
#include "app/PeripheralsConfig.h"
#include "chipdb/UiLanguage.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

class TestPeripheralsConfig : public QObject
{
    Q_OBJECT

    static IPListItem Entry(const QString &name, const QString &group)
    {
        IPListItem item;
        item.InstanceName = name;
        item.GroupName = group;
        item.About = name + " about";
        item.AboutText = item.About;
        return item;
    }
    static QList<IPListItem> Peripherals()
    {
        // ADC1 stands between the timers on purpose: the tree must still gather all three under
        // one group, so TMR2 is third here but child 1 of Timers.
        return {Entry("TMR1", "Timers"), Entry("ADC1", "Analog"), Entry("TMR2", "Timers"), Entry("TMR3", "Timers")};
    }

private slots:
    // The tool tips read the English about texts; the program starts in Chinese.
    void init() { SetUiLanguageFlag(0); }

    void groupLamp_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("one configured") << QList<int>{2, 1, 1} << ":/image/greenStone.png";
        // TMR2 alone reports 4, between a configured TMR1 and an unconfigured TMR3, and its lamp
        // must win for the whole group.
        QTest::newRow("error wins") << QList<int>{2, 4, 1} << ":/image/danger32.png";
        QTest::newRow("none configured") << QList<int>{1, 1, 1} << ":/image/background-light.png";
        QTest::newRow("status three counts as configured") << QList<int>{3, 1, 1} << ":/image/greenStone.png";
    }
    void groupLamp()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QString, lamp);
        PeripheralsConfig tree(Peripherals(), {});
        const QStringList names = {"TMR1", "TMR2", "TMR3"};
        for (int i = 0; i < names.size(); ++i)
            tree.ReceiveIPStatusFlag(names.at(i), IPSTATUS(statuses.at(i)), false);
        QTreeWidgetItem *group = tree.Tree()->topLevelItem(0);
        QCOMPARE(PeripheralsConfig::ItemLamp(group), lamp);
    }

    void singleEntryLampAndStatusThree()
    {
        PeripheralsConfig tree(Peripherals(), {});
        QTreeWidgetItem *adc = tree.Tree()->topLevelItem(1);
        // A group with a single entry is shown as that entry, without children. The shown text is
        // indented, while statuses are still addressed by the bare name.
        QCOMPARE(adc->text(0), QString("   ADC1"));
        QCOMPARE(adc->childCount(), 0);
        tree.ReceiveIPStatusFlag("ADC1", IP_CONFIGURED, false);
        QCOMPARE(PeripheralsConfig::ItemLamp(adc), QString(":/image/greenStone.png"));
        tree.ReceiveIPStatusFlag("ADC1", IPSTATUS(3), false);
        QCOMPARE(PeripheralsConfig::ItemLamp(adc), QString(":/image/greenStone.png"));
        tree.ReceiveIPStatusFlag("ADC1", IPSTATUS(6), false);
        QCOMPARE(PeripheralsConfig::ItemLamp(adc), QString(":/image/danger32.png"));
    }

    void clicks()
    {
        PeripheralsConfig tree(Peripherals(), {Entry("FREERTOS", "")});
        QSignalSpy spy(&tree, &PeripheralsConfig::SendIPName);
        QTreeWidgetItem *root = tree.Tree()->topLevelItem(0);
        QCOMPARE(root->text(0), QString("Peripherals"));
        QVERIFY(root->isExpanded());
        QTreeWidgetItem *group = root->child(0);
        QVERIFY(!group->isExpanded());
        tree.ListItem_Clicked(group, 0);
        QVERIFY(group->isExpanded());
        // Clicking a group only unfolds it; a signal here would also be taken for the TMR2 click
        // below.
        QCOMPARE(spy.count(), 0);
        tree.ListItem_Clicked(group->child(1), 0);
        // takeFirst empties the spy, so the next check reads the middleware click alone.
        QCOMPARE(spy.takeFirst().at(0).toString(), QString("TMR2"));
        tree.ListItem_Clicked(tree.MiddlewaresRoot()->child(0), 0);
        QCOMPARE(spy.takeFirst().at(0).toString(), QString("FREERTOS"));
        QCOMPARE(group->child(1)->toolTip(0), QString("TMR2:\nTMR2 about\n"));
    }
};

FORGE_TEST_CLASS(TestPeripheralsConfig)
#include "tst_PeripheralsConfig.moc"
