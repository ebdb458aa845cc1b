/*
 * Builds single peripheral pages from fixture series and devices and checks what they offer and
 * how they react. Each test constructs a FixturePage from series, device, instance and peripheral
 * name, ticks boxes or moves selectors on its page, and reads back status, tabs, annotation text
 * or the recorded messages. A slot ending in _data fills a table by column name; QtTest then runs
 * the slot of the same name without the suffix once per row.
 */
#include "PeripheralFixturePage.h"
#include "TestRegistry.h"

#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"
#include "widgets/CustomTabWidget.h"

#include <QLabel>
#include <QTest>

#include <memory>


// Peripheral pages of other series, on small fixture devices and descriptions.
class TestPeripheralPageFixtures : public QObject
{
    Q_OBJECT
private slots:
    // Selector entries, tab titles and message texts are compared literally below, so the language
    // flag must be the same before each test row. QtTest runs init() and cleanup() around every
    // row, and cleanup() puts the flag at 1 even after a failed check.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void modePanelLeavesOutWhatTheChipCannotUse()
    {
        FixturePage f("VN48C570", "FIX570", "SPIM", "SPIM");
        // "Empty" has no mode, "Gone" names the device; both take no row.
        QCOMPARE(f.selectors(), (QStringList{"combo Width", "box Activated"}));
        ProComboBox *width = f.page->ModeComboBox("Width");
        // Quad needs a signal no pin offers; Dual names the instance.
        QCOMPARE(width->count(), 2);
        // With two entries and Single at index 1, there is room for just one more, so Quad and
        // Dual cannot both have stayed. StoredText reads Disable as long as nothing has been
        // picked.
        QCOMPARE(width->itemText(1), QString("Single"));
        QCOMPARE(width->StoredText, QString("Disable"));
        // Leaving out a mode or a whole row is ordinary filtering and must not raise a message.
        QVERIFY(f.messages.messages.isEmpty());
    }

    void tabsFollowTheSeriesTable_data()
    {
        // Instance and name are separate columns because they can differ: ADC2 is an instance of
        // the peripheral named ADC.
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("SPIM") << "SPIM" << "SPIM" << "Activated"
                              << QStringList{"Parameters Settings", "GPIO Settings"};
        // Any box configures a converter, the second one too.
        QTest::newRow("ADC2") << "ADC2" << "ADC" << "IN1"
                              << QStringList{"Parameters Settings", "GPIO Settings", "NVIC Settings"};
    }
    void tabsFollowTheSeriesTable()
    {
        QFETCH(QString, instance);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QStringList, tabs);
        FixturePage f("VN48C570", "FIX570", instance, name);
        // The tabs are absent before the tick, so the list compared afterwards is the result of
        // ticking the box.
        QVERIFY(f.tabs().isEmpty());
        f.page->ModeCheckBox(box)->setChecked(true);
        QCOMPARE(f.page->GetIPStatus(), IP_CONFIGURED);
        QCOMPARE(f.tabs(), tabs);
        // Unticking has to take back both the status and the tabs; a tab left behind would belong
        // to a peripheral that is no longer configured.
        f.page->ModeCheckBox(box)->setChecked(false);
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
        QVERIFY(f.tabs().isEmpty());
    }

    void remapBoxFollowsThePackage_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("offered");
        QTest::newRow("E033, 28 pins") << "VN48E033" << "FIXE033" << true;
        // This row and the next share the series and the 28 pins and differ in the package, so
        // neither series nor pin count alone can decide the offer.
        QTest::newRow("C611 QFN-28") << "VN48C611" << "FIXQFN" << true;
        QTest::newRow("C611 LQFP-28") << "VN48C611" << "FIXLQFP" << false;
    }
    void remapBoxFollowsThePackage()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(bool, offered);
        FixturePage f(series, device, "SCFG", "SCFG");
        QCOMPARE(f.page->ModeCheckBox("PA11 PA12 remap") != nullptr, offered);
        // This box is expected on every row, which tells a remap box that was left out from a page
        // that came up empty.
        QVERIFY(f.page->ModeCheckBox("Fast mode plus"));
    }

    // The comparator and amplifier rules read selectors the page may not have: a missing one
    // holds no choice.
    void missingSelectorsCountAsUnset_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selector");
        QTest::newRow("comparator with one selector") << "VN48C574" << "FIX574" << "CMP1" << "CMP" << "Input";
        QTest::newRow("amplifier without Mode") << "VN48D240" << "FIXD240" << "OP1" << "OP" << "Output_select";
    }
    void missingSelectorsCountAsUnset()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, instance);
        QFETCH(QString, name);
        QFETCH(QString, selector);
        FixturePage f(series, device, instance, name);
        // A choice in the one selector that exists is not enough to configure the page, and
        // reading the absent one must not fail.
        f.page->ModeComboBox(selector)->setCurrentIndex(1);
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
        QVERIFY(f.tabs().isEmpty());
        // Nor do they prompt for a selector that is not there.
        QVERIFY(f.page->AnnotationLabel()->text().isEmpty());
        // isHidden() reports the label's own state, so it means something even if the page was
        // never shown; a test for not visible would then pass anyway.
        QVERIFY(f.page->AnnotationLabel()->isHidden());
    }

    // A memory bank with fewer selectors than the full form has nothing to prompt for.
    void bankPromptsReadOnlyTheSelectorsThere_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::newRow("PC card") << "XMC_PCCard";
        QTest::newRow("SDRAM") << "XMC_SDRAM_1";
    }
    void bankPromptsReadOnlyTheSelectorsThere()
    {
        QFETCH(QString, instance);
        FixturePage f("VN48C650", "FIX650", instance, "XMC");
        // The single selector is the precondition of the case: a rule that expects more of them
        // finds nothing to read here.
        QCOMPARE(f.page->GetComboBoxList().size(), 1);
        f.page->ModeCheckBox("Activated")->setChecked(true);
        QCOMPARE(f.page->GetIPStatus(), IP_CONFIGURED);
        QVERIFY(f.page->AnnotationLabel()->text().isEmpty());
        QVERIFY(f.page->AnnotationLabel()->isHidden());
    }

    // Counts the signal over two routes, a tick of another box and a direct call of
    // UpdateModeAnnotation(). Neither may report a remap.
    void aRemapReportNeedsTheRemapBox()
    {
        FixturePage f("VN48C610", "FIX610", "SCFG", "SCFG");
        int flags = 0;
        connect(f.page, &IP_ModeAndConfiguration::SendPinRemapFlag, this, [&flags] { ++flags; });
        f.page->ModeCheckBox("Fast mode plus")->setChecked(true);
        f.page->UpdateModeAnnotation();
        QCOMPARE(flags, 0);
    }

    void unreadableDescriptionsGiveOneMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::newRow("missing") << "CMP" << "V7";
        QTest::newRow("malformed") << "BAD" << "V1";
        // Here and in the next row the text climbs with .. and comes down on CMP and V1 again.
        // Such a name or version has to end like a missing file, with the same single message.
        QTest::newRow("a name that leaves the folder") << "../VN48C574/Peripherals/CMP" << "V1";
        QTest::newRow("a version with a separator") << "CMP" << "V1/../../CMP-V1";
    }
    void unreadableDescriptionsGiveOneMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        FixturePage f("VN48C574", "FIX574", "CMP1", name, version);
        // Comparing the whole list also catches a second message. It returns on failure, so
        // first() below is not reached with an empty list.
        QCOMPARE(f.messages.texts(), QStringList{"No Mode Settings!"});
        QCOMPARE(f.messages.messages.first().title, QString("Error"));
        QVERIFY(f.page->GetComboBoxList().isEmpty() && f.page->GetCheckBoxList().isEmpty());
        QVERIFY(f.page->GetModeGroupList().isEmpty());
        // The page still answers the window.
        QVERIFY(f.page->TabWidget());
        // With no selectors or boxes to walk, both calls must still return, and they must not
        // create a mode worth saving.
        f.page->ResetModes();
        f.page->SetDefaultModes();
        QVERIFY(!f.page->HasModeToSave());
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    // An empty version is a different case from an unreadable description: there is no message,
    // and the tab widget and panels are null instead of empty.
    void withoutVersionThePageHasNoPanels()
    {
        FixturePage f("VN48C574", "FIX574", "CMP1", "CMP", QString());
        QVERIFY(f.messages.messages.isEmpty());
        QVERIFY(!f.page->TabWidget());
        QVERIFY(!f.page->ParamPanel());
        QVERIFY(!f.page->GetGPIOSettingWidget());
        QVERIFY(!f.page->GPIOSettingContainsSignal("CMP1_OUT"));
        // This call and several below have no result to compare; the check is that they return
        // while the panels they would work on are null.
        f.page->RefreshGPIOSettings();
        f.page->RebuildDMATables();
        QVERIFY(!f.page->HeaderLabel()->text().isEmpty());
        f.page->SetDMAEntries({});
        f.page->RefreshConfigurationTabs();
        f.page->ResetModes();
        f.page->Retranslate();
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
    }
};

// The class is declared in a .cpp file, so its moc output is included after it, where the full
// declaration is known.
FORGE_TEST_CLASS(TestPeripheralPageFixtures)
#include "tst_PeripheralPageFixtures.moc"
