#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/middleware/MidModeArea.h"

#include <QTest>

using MidModeArea::Control;

// The mode area of a middleware page as the description and the chip decide it.
class TestMidModeArea : public QObject
{
    Q_OBJECT

    static QList<ModeInfo> Groups()
    {
        const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(
            QStringLiteral(FORGE_SOURCE_DIR) + QStringLiteral("/tests/data/middleware/modes.xml"));
        return ChipDatabaseReader::ParseModes(QStringLiteral("USB_DEVICE"), tree);
    }

    static QList<MidModeArea::Selection> Nothing(int count)
    {
        QList<MidModeArea::Selection> selections;
        for (int i = 0; i < count; ++i)
            selections.append(MidModeArea::Selection());
        return selections;
    }

private slots:
    void controlsOfTheGroups()
    {
        const QList<ModeInfo> groups = Groups();
        QCOMPARE(groups.size(), 5);
        const QList<Control> controls = MidModeArea::Plan(groups, "VN48C570", "VN48C570VET7", "USB_DEVICE");
        // "Gone" is removed on the series; "DeviceOnly" names only the instance and stays.
        QCOMPARE(controls.size(), 4);
        QStringList names;
        for (const Control &c : controls)
            names << groups.at(c.group).Name;
        QCOMPARE(names, (QStringList{"Kernel", "Class", "Empty", "DeviceOnly"}));
        QCOMPARE(controls.at(0).row, 1);
        QCOMPARE(controls.at(1).row, 2);
        QCOMPARE(controls.at(3).row, 4);

        // One item named like its group, after trimming: a box with the item's signals and semaphores.
        QCOMPARE(controls.at(0).kind, Control::Kind::CheckBox);
        QVERIFY(controls.at(0).withSignals);
        QCOMPARE(controls.at(0).semaphores, (QStringList{"K_GROUP", "K_ITEM"}));
        // Other items: a combo without the item whose RemoveCondition names the instance.
        QCOMPARE(controls.at(1).kind, Control::Kind::Combo);
        QCOMPARE(controls.at(1).items, (QList<int>{0, 2}));
        QCOMPARE(controls.at(1).semaphores, QStringList{"C_GROUP"});
        // A group without items: a box without signals.
        QCOMPARE(controls.at(2).kind, Control::Kind::CheckBox);
        QVERIFY(!controls.at(2).withSignals);
        QVERIFY(controls.at(2).semaphores.isEmpty());
    }

    void removedOnTheDeviceName()
    {
        const QList<Control> controls = MidModeArea::Plan(Groups(), "VN48C536E", "VN48C512", "USB_DEVICE");
        QCOMPARE(controls.size(), 4);
        QVERIFY(MidModeArea::Plan(Groups(), "VN48C536E", "VN48C536EVGT7", "USB_DEVICE").size() == 5);
    }

    void missingDescriptionHasNoControls()
    {
        const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(
            QStringLiteral(FORGE_SOURCE_DIR) + QStringLiteral("/tests/data/middleware/absent.xml"));
        QVERIFY(MidModeArea::Plan(ChipDatabaseReader::ParseModes("LWIP", tree), "VN48C536E", "VN48C536EVGT7", "LWIP")
                    .isEmpty());
    }

    // The element keeps combos by item Name before ticked boxes, and reads back what it wrote;
    // a pair of an unknown group, a box pair other than "TRUE" and an item the combo does not
    // offer select nothing.
    void modeEntriesRoundTrip()
    {
        const QList<ModeInfo> groups = Groups();
        const QList<Control> controls = MidModeArea::Plan(groups, "VN48C536E", "VN48C536EVGT7", "USB_DEVICE");
        QCOMPARE(controls.size(), 5);
        QList<MidModeArea::Selection> chosen = Nothing(controls.size());
        chosen[0].checked = true;   // Kernel
        chosen[1].item = 2;         // Class: HID, shown without a user name
        const PageElementReader::Entries written = MidModeArea::ModeEntries(groups, controls, chosen);
        const PageElementReader::Entries expected{{"Class", "HID"}, {"Kernel", "TRUE"}};
        QCOMPARE(written, expected);
        QCOMPARE(MidModeArea::SelectionsFrom(groups, controls, written), chosen);

        const PageElementReader::Entries odd{{"Nowhere", "TRUE"}, {"Empty", "true"}, {"Class", "HOSTONLY"},
                                             {"Class", "CDC"}, {"Kernel", "TRUE"}};
        const QList<MidModeArea::Selection> read = MidModeArea::SelectionsFrom(groups, controls, odd);
        QList<MidModeArea::Selection> onlyKernel = Nothing(controls.size());
        onlyKernel[0].checked = true;
        QCOMPARE(read, onlyKernel);
        // Nothing selected writes nothing.
        QVERIFY(MidModeArea::ModeEntries(groups, controls, Nothing(controls.size())).isEmpty());
    }

    void displayTextFallsBackToTheName()
    {
        QCOMPARE(MidModeArea::DisplayText(QString(), "HID"), QStringLiteral("HID"));
        QCOMPARE(MidModeArea::DisplayText("Human", "HID"), QStringLiteral("Human"));
    }

    void comboChange_data()
    {
        QTest::addColumn<QStringList>("previous");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<QStringList>("withdrawn");
        QTest::addColumn<QStringList>("granted");
        QTest::newRow("A to B keeps the shared one") << QStringList{"S1", "S2"} << QStringList{"S2", "S3"}
                                                     << QStringList{"S1"} << QStringList{"S3"};
        QTest::newRow("to Disable withdraws all, duplicates kept") << QStringList{"S1", "S1", "S2"} << QStringList()
                                                                   << QStringList{"S1", "S1", "S2"} << QStringList();
        QTest::newRow("from Disable grants all") << QStringList() << QStringList{"S4"} << QStringList()
                                                 << QStringList{"S4"};
    }
    void comboChange()
    {
        QFETCH(QStringList, previous);
        QFETCH(QStringList, next);
        QFETCH(QStringList, withdrawn);
        QFETCH(QStringList, granted);
        const MidModeArea::SemaphoreChange change = MidModeArea::ComboChange(previous, next);
        QCOMPARE(change.withdrawn, withdrawn);
        QCOMPARE(change.granted, granted);
    }
};

FORGE_TEST_CLASS(TestMidModeArea)
#include "tst_MidModeArea.moc"
