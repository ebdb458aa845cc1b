#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomTabWidget.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {
const char ShippedFreeRtos[] = "../../resources/VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml";

IPListItem Entry(const QString &instance)
{
    IPListItem item;
    item.InstanceName = instance;
    item.Name = instance;
    item.GroupName = "Middlewares";
    item.Version = "V1";
    return item;
}

QStringList TabTexts(CustomTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

RefParameter Row(const QString &name, const QString &group, const QString &mode = "Base")
{
    RefParameter parameter;
    parameter.Name = name;
    parameter.Group = group;
    parameter.TabName = "Main";
    parameter.Type = "integer";
    parameter.CurrentValue = "1";
    parameter.Mode = mode;
    return parameter;
}
} // namespace

// The parameter tabs of the middleware page and the parameter list widget.
class TestMidParamTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

    Mid_ModeAndConfiguration *FreeRtosPage()
    {
        auto *page = new Mid_ModeAndConfiguration("VN48C536E", "VN48C536EVGT7", Entry("FREERTOS"), XmlElementNode());
        page->ModeCheckBoxes().first()->setChecked(true);
        return page;
    }

private slots:
    void init()
    {
        SetUiLanguageFlag(0);
        m_dir.reset(new TempProgramDir);
        QVERIFY(m_dir->addFixture(ShippedFreeRtos, "VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml"));
        QVERIFY(m_dir->addFixture("../../resources/VN48DB/MCUList.xml", "VN48DB/MCUList.xml"));
    }
    void cleanup()
    {
        m_dir.reset();
        SetUiLanguageFlag(1);
    }

    void parameterTabsBeforeTheObjectPages()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        QCOMPARE(TabTexts(page->ParamTabWidget()),
                 (QStringList{"Config Parameters", "Hooks and Statistics", "Timers and Interrupts",
                              "Include Parameters", "Heap Usage", "Tasks", "Queues", "Software Timers", "Events", "Mutexes",
                              "Recursive Mutexes", "Binary Semaphores", "Counting Semaphores"}));
        // The chip's SRAM reaches the model: 96 KB.
        QCOMPARE(page->ParamConfig()->GetParamByName("MCU_SRAM_SIZE").CurrentValue, QString("98304"));
        QCOMPARE(page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").Max, QString("98304"));
    }

    void tabStatusSetsAndClearsTheErrorBit()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        QCOMPARE(int(page->GetIPStatus()), 2);
        const ParameterTabName tab = page->ParamWidgets().at(1)->GetParameterTabName();
        page->ReciveIPParamStatus("FREERTOS", tab, PARAM_INVALID);
        QCOMPARE(int(page->GetIPStatus()), 6);
        page->ReciveIPParamStatus("FREERTOS", tab, PARAM_VALID);
        QCOMPARE(int(page->GetIPStatus()), 2);
    }

    void onlyTheShownTabIsBuiltWhenThereAreMoreThanTwo()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->TabWidgetTabBarClicked(2);
        for (Mid_ParamSettingWidget *widget : page->ParamWidgets())
            widget->ClearParamList();
        page->RefreshParamTabParams();
        QList<bool> built;
        for (Mid_ParamSettingWidget *widget : page->ParamWidgets())
            built << widget->IsBuilt();
        QCOMPARE(built, (QList<bool>{false, false, true, false}));
    }

    void searchFindsVisibleParametersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::newRow("include option") << "INCLUDE_vTaskDelay" << 3;
        QTest::newRow("hidden flag") << "USB_MID_STATUS" << 0;
        QTest::newRow("nothing") << "no such parameter" << 0;
    }
    void searchFindsVisibleParametersOnly()
    {
        QFETCH(QString, text);
        QFETCH(int, tab);
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->TabWidgetTabBarClicked(0);
        page->SearchLineEdit()->setText(text);
        page->QueryEditingFinished();
        QCOMPARE(page->ParamTabWidget()->currentIndex(), tab);
    }

    void changeInARowGoesThroughTheModel()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->ParamConfig()->ParamModefySlot("configUSE_TIMERS", "0", VALUE_NOT_INTEGER, true, true);
        page->ParamConfig()->HandleTimeout();
        QCOMPARE(page->ParamConfig()->GetParamByName("INCLUDE_xTimerPendFunctionCall").PossibleValues.size(), 1);
        // The page hands the generators and the report the derived list.
        const QList<RefParameter> recorded = page->PlainRecord().page.Parameters;
        bool found = false;
        for (const RefParameter &parameter : recorded)
            found = found || (parameter.Name == "configUSE_TIMERS" && parameter.CurrentValue == "0");
        QVERIFY(found);
    }

    void typedHeapAboveTheSramBecomesTheSram()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->TabWidgetTabBarClicked(0);
        Mid_ParamSettingWidget *widget = page->ParamWidgets().first();
        QLineEdit *edit = nullptr;
        for (int g = 0; g < widget->Tree()->topLevelItemCount(); ++g) {
            QTreeWidgetItem *header = widget->Tree()->topLevelItem(g);
            for (int r = 0; r < header->childCount(); ++r)
                if (header->child(r)->data(0, Qt::UserRole + 1).toString() == "TOTAL_HEAP_SIZE")
                    edit = qobject_cast<QLineEdit *>(widget->Tree()->itemWidget(header->child(r), 1));
        }
        QVERIFY(edit);
        edit->setText("500000");
        edit->setModified(true);
        emit edit->editingFinished();
        page->ParamConfig()->HandleTimeout();
        QCOMPARE(page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").CurrentValue, QString("98304"));
    }

    void foldedGroupsSurviveRebuildsNotAReset()
    {
        Mid_ParamSettingConfiguration model("VN48C536E", QString(), "LWIP", XmlElementNode());
        ParameterTabName tab;
        tab.TabName = tab.DisplayName = "Main";
        Mid_ParamSettingWidget widget(tab, &model);
        widget.isShownTab = true;
        const QList<RefParameter> list = {Row("A", "First"), Row("B", "Second"), Row("C", "Second", "Advanced")};
        widget.SetTabParams(list, false);
        QCOMPARE(widget.RowCount(), 2);
        widget.SetGroupFolded("First", true);
        widget.SetTabParams(list, true);
        QCOMPARE(widget.RowCount(), 3);
        QVERIFY(widget.IsGroupFolded("First"));
        QVERIFY(!widget.Tree()->topLevelItem(0)->isExpanded());
        widget.ClearParamList();
        widget.SetTabParams(list, false);
        QVERIFY(!widget.IsGroupFolded("First"));
        // After Fold All a new group starts folded.
        widget.FoldAllTreeItem();
        widget.SetTabParams(list + QList<RefParameter>{Row("D", "Third")}, false);
        QVERIFY(widget.IsGroupFolded("Third"));
    }
};

FORGE_TEST_CLASS(TestMidParamTabs)
#include "tst_MidParamTabs.moc"
