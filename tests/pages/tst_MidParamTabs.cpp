/*
 * Drives the middleware page and its parameter list widget as a user would, then reads back the
 * results from the parameter model. A page is built for a chip from description files put into a
 * temporary program folder, and ticking or choosing its control brings the middleware into use.
 * Changes then travel from a row to the model by signal, a delayed check pass corrects dependent
 * values, and a refresh rebuilds the rows. Tests that need full control over the parameters skip
 * the page and feed a list widget by hand, always with SetTabParams before RefreshParams. The
 * fixtures have to be in place before a page is constructed.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomTabWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
const char ShippedFreeRtos[] = "../../resources/VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml";

// Instance name and name are the same here, and the version matches the "-V1" in the fixture file
// names, as in FREERTOS-V1.xml.
IPListItem Entry(const QString &instance)
{
    IPListItem item;
    item.InstanceName = instance;
    item.Name = instance;
    item.GroupName = "Middlewares";
    item.Version = "V1";
    return item;
}

// Captions are returned in tab order, so comparing the list checks the order as well as the names.
QStringList TabTexts(CustomTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// A plain integer parameter of value 1 with no Min or Max set. Mode decides when it is listed: a
// "Base" row is there in both views, an "Advanced" one only when SetTabParams gets true.
// DisplayComment stays empty, so tests that copy or search by caption set it themselves.
RefParameter Row(const QString &name, const QString &group, const QString &mode = "Base")
{
    RefParameter parameter;
    parameter.Name = name;
    parameter.Group = parameter.DisplayGroup = group;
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

    // The page has no parent, so the caller owns it and each test wraps it in a unique_ptr.
    // Ticking the first check box puts FreeRTOS into use, which the tests see as status 2.
    Mid_ModeAndConfiguration *FreeRtosPage()
    {
        auto *page = new Mid_ModeAndConfiguration("VN48C536E", "VN48C536EVGT7", Entry("FREERTOS"), XmlElementNode());
        page->GetCheckBoxList().first()->setChecked(true);
        return page;
    }

private slots:
    // Runs before each test function and each data row. Flag 0 gives the English captions the
    // tests compare with, and the folder must hold the description and the chip list before a test
    // builds its page. Tests for other chips or middlewares add their own description on top.
    void init()
    {
        SetUiLanguageFlag(0);
        m_dir.reset(new TempProgramDir);
        QVERIFY(m_dir->addFixture(ShippedFreeRtos, "VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml"));
        QVERIFY(m_dir->addFixture("../../resources/VN48DB/MCUList.xml", "VN48DB/MCUList.xml"));
    }
    // Pages are locals of the test functions, so they are gone before the folder is removed here.
    // The language flag goes back to 1 so that later test classes do not inherit English.
    void cleanup()
    {
        m_dir.reset();
        SetUiLanguageFlag(1);
    }

    void parameterTabsBeforeTheObjectPages()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        // The first four captions are the parameter tabs, at indexes 0 to 3; the object pages
        // follow them. Other tests rely on this order when they use a tab index as an index into
        // GetParamWidgetList().
        QCOMPARE(TabTexts(page->ParamTabWidget()),
                 (QStringList{"Config Parameters", "Hooks and Statistics", "Timers and Interrupts",
                              "Include Parameters", "Heap Usage", "Tasks", "Queues", "Software Timers", "Events", "Mutexes",
                              "Recursive Mutexes", "Binary Semaphores", "Counting Semaphores"}));
        // The chip's SRAM reaches the model: 96 KB.
        QCOMPARE(page->ParamConfig()->GetParamByName("MCU_SRAM_SIZE").CurrentValue, QString("98304"));
        // The heap leaves the program's data, heap and stack 4 KB of it.
        QCOMPARE(page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").Max, QString("94208"));
        // 15360 is below the bound of 94208, so the bound leaves this value alone.
        QCOMPARE(page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").CurrentValue, QString("15360"));
    }

    // The description's heap default is larger than a 16 KB device can link beside its program:
    // the page bounds it by the device's RAM, brings the default within the bound and says why.
    void theHeapDefaultFitsASmallDevice()
    {
        // init() provides only the VN48C536E description, so the small device needs its own before
        // the page is built.
        QVERIFY(m_dir->addFixture("../../resources/VN48DB/device/VN48E033/Peripherals/FREERTOS-V1.xml",
                                  "VN48DB/device/VN48E033/Peripherals/FREERTOS-V1.xml"));
        std::unique_ptr<Mid_ModeAndConfiguration> page(
            new Mid_ModeAndConfiguration("VN48E033", "VN48E033RBT7", Entry("FREERTOS"), XmlElementNode()));
        page->GetCheckBoxList().first()->setChecked(true);
        const RefParameter heap = page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE");
        // 16 KB is 16384 bytes; less the 4096 kept back this leaves 12288 as the maximum, and the
        // current value is lowered to exactly that.
        QCOMPARE(page->ParamConfig()->GetParamByName("MCU_SRAM_SIZE").CurrentValue, QString("16384"));
        QCOMPARE(heap.Max, QString("12288"));
        QCOMPARE(heap.CurrentValue, QString("12288"));
        // The note has to give both numbers, the bound and the RAM it comes from, so the user can
        // see why the value differs from the default.
        QVERIFY2(heap.DisplayNote.contains("12288") && heap.DisplayNote.contains("16384"), qPrintable(heap.DisplayNote));
        // Rows do not exist until a tab is built. Clicking the tab builds it even though the page
        // was never shown, and the row then carries the note as its tool tip.
        page->TabWidgetTabBarClicked(0);
        for (OneParamWidget *row : page->GetParamWidgetList().first()->Rows())
            if (row->GetRefParameter().Name == "TOTAL_HEAP_SIZE")
                QVERIFY2(row->toolTip().contains("16384"), qPrintable(row->toolTip()));
    }

    // The status is a set of bits: 2 is the middleware in use, and an invalid tab adds 4, giving
    // 6. A valid report for the same tab removes only the 4, so 2 remains.
    void tabStatusSetsAndClearsTheErrorBit()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        QCOMPARE(int(page->GetIPStatus()), 2);
        const ParameterTabName tab = page->GetParamWidgetList().at(1)->GetParameterTabName();
        page->ReciveIPParamStatus("FREERTOS", tab, PARAM_INVALID);
        QCOMPARE(int(page->GetIPStatus()), 6);
        page->ReciveIPParamStatus("FREERTOS", tab, PARAM_VALID);
        QCOMPARE(int(page->GetIPStatus()), 2);
    }

    // FreeRTOS has four parameter tabs, so a refresh builds the current one alone and the others
    // wait until they are chosen.
    void onlyTheShownTabIsBuiltWhenThereAreMoreThanTwo()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->show();
        page->TabWidgetTabBarClicked(2);
        // Showing the page and clicking the tab have already built rows. Clearing every widget
        // first makes IsBuilt() tell only what the refresh below does.
        for (Mid_ParamSettingWidget *widget : page->GetParamWidgetList())
            widget->ClearParamList();
        page->RefreshParamTabParams();
        QList<bool> built;
        for (Mid_ParamSettingWidget *widget : page->GetParamWidgetList())
            built << widget->IsBuilt();
        QCOMPARE(built, (QList<bool>{false, false, true, false}));
    }

    // A hidden page's refresh builds no rows: the value a list row would replace goes to the model
    // at once, as from the row built; the rows come when the page is shown, the same, quietly.
    void hiddenPageReportsReplacedValuesAndBuildsWhenShown()
    {
        // Other keeps the value 1 from Row(), so the condition "Other=5" on the second choice is
        // not met. The list's current value 2 is therefore not on offer and gives way to the first
        // choice, 1.
        RefParameter other = Row("Other", "First");
        RefParameter list = Row("Choice", "First");
        list.Type = "list";
        list.CurrentValue = "2";
        PossibleValue one;
        one.DisplayComment = "One";
        one.Value = "1";
        PossibleValue two = one;
        two.DisplayComment = "Two";
        two.Value = "2";
        two.Condition = "Other=5";
        list.PossibleValues = {one, two};
        ParameterTabName tab;
        tab.TabName = tab.DisplayName = "Main";
        QStringList reports[2];
        QStringList shown[2];
        // The first pass builds the rows at once, the second defers them. Both collect their
        // reports and the visible texts, which must come out equal.
        for (int deferred = 0; deferred < 2; ++deferred) {
            Mid_ParamSettingWidget widget("VN48C539", QString(), "LWIP", tab, XmlElementNode());
            // Without a page around it nobody marks the widget as the shown tab, so the test does.
            widget.isShownTab = true;
            // The spy is attached before the parameters are set, so a report sent during the
            // refresh itself is counted.
            QSignalSpy changes(&widget, &Mid_ParamSettingWidget::SendParamModefySignal);
            widget.SetTabParams({other, list}, false);
            widget.RefreshParams(deferred);
            QCOMPARE(widget.IsBuilt(), !deferred);
            QCOMPARE(changes.size(), 1);
            // Building the rows later must not report the replaced value again, hence the count is
            // still one afterwards.
            if (deferred)
                widget.BuildDeferredRows();
            QVERIFY(widget.IsBuilt());
            QCOMPARE(changes.size(), 1);
            // Each report is flattened to text, as "Choice=1 falsefalse": name, value and the two
            // flags at positions 3 and 4. Position 2 is left out of the comparison.
            for (const QList<QVariant> &report : qAsConst(changes))
                reports[deferred] << report.at(0).toString() + "=" + report.at(1).toString() + " "
                                         + report.at(3).toString() + report.at(4).toString();
            for (const OneParamWidget *row : widget.Rows())
                shown[deferred] << row->CaptionText()
                                         + (row->ComboBox() ? row->ComboBox()->currentText() : row->LineEdit()->text());
        }
        QCOMPARE(reports[1], reports[0]);
        QCOMPARE(reports[0], QStringList{"Choice=1 falsefalse"});
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(shown[0].size(), 2);

        // The FreeRTOS page hidden: a refresh builds nothing; shown, the tab is built.
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->RefreshParamTabParams();
        for (Mid_ParamSettingWidget *widget : page->GetParamWidgetList())
            QVERIFY(!widget->IsBuilt());
        page->show();
        // The current tab index can be used on the widget list because the parameter tabs come
        // first in the tab widget.
        QVERIFY(page->GetParamWidgetList().at(page->ParamTabWidget()->currentIndex())->IsBuilt());
    }

    // The counterpart of the test with four tabs: with two, the refresh builds the hidden one
    // along with the shown one. Each tab of this fixture holds a single row.
    void withTwoTabsBothAreBuiltOnARefresh()
    {
        // lwIP on a series with an Ethernet MAC.
        QVERIFY(m_dir->addFixture("middleware/twotabs/LWIP-V1.xml", "VN48DB/device/VN48C539/Peripherals/LWIP-V1.xml"));
        std::unique_ptr<Mid_ModeAndConfiguration> page(
            new Mid_ModeAndConfiguration("VN48C539", "VN48C539VGT7", Entry("LWIP"), XmlElementNode()));
        page->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(page->GetParamWidgetList().size(), 2);
        page->show();
        page->TabWidgetTabBarClicked(1);
        // Emptied first, so that the rows found below can only come from the refresh.
        for (Mid_ParamSettingWidget *widget : page->GetParamWidgetList())
            widget->ClearParamList();
        page->RefreshParamTabParams();
        for (Mid_ParamSettingWidget *widget : page->GetParamWidgetList()) {
            QVERIFY(widget->IsBuilt());
            QCOMPARE(widget->RowCount(), 1);
        }
    }

    // Every run starts on tab 0, so an expected 0 means the search did not move.
    // INCLUDE_vTaskDelay lies on "Include Parameters", index 3.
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
        // setText() does not emit editingFinished, so the search slot is called directly.
        page->QueryEditingFinished();
        QCOMPARE(page->ParamTabWidget()->currentIndex(), tab);
    }

    // No timer ticks while nothing changes; a change runs the check pass once, a tenth of a second later.
    void aChangeStartsTheCheckPass()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        Mid_ParamSettingConfiguration *config = page->ParamConfig();
        // Building the page and ticking its box can leave a check pending. QTRY_VERIFY runs the
        // event loop until that pass is over, so the timer seen afterwards belongs to the change
        // made below.
        QTRY_VERIFY(!config->IsCheckPending());
        // The timer is looked up by its object name, so renaming it in the configuration breaks
        // this test.
        auto *timer = config->findChild<QTimer *>("ParamCheckTimer");
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // The slot only marks the check as pending and starts the timer; dependent parameters are
        // worked out when the timer fires.
        config->ParamModefySlot("configUSE_TIMERS", "0", VALUE_NOT_INTEGER, true, true);
        QVERIFY(config->IsCheckPending());
        QVERIFY(timer->isActive());
        QTRY_VERIFY(!config->IsCheckPending());
        // With software timers off, the dependent option is left with a single possible value,
        // which shows that the pass really ran.
        QCOMPARE(config->GetParamByName("INCLUDE_xTimerPendFunctionCall").PossibleValues.size(), 1);
        QVERIFY(!timer->isActive());
    }

    void changeInARowGoesThroughTheModel()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->ParamConfig()->ParamModefySlot("configUSE_TIMERS", "0", VALUE_NOT_INTEGER, true, true);
        // Calling the timeout handler directly runs the check pass now, without waiting for the
        // timer.
        page->ParamConfig()->HandleTimeout();
        QCOMPARE(page->ParamConfig()->GetParamByName("INCLUDE_xTimerPendFunctionCall").PossibleValues.size(), 1);
        // The page hands the generators and the report the derived list.
        const QList<RefParameter> recorded = page->PlainRecord().page.Parameters;
        bool found = false;
        for (const RefParameter &parameter : recorded)
            found = found || (parameter.Name == "configUSE_TIMERS" && parameter.CurrentValue == "0");
        QVERIFY(found);
    }

    void typedHeapAboveTheBoundBecomesTheBound()
    {
        // Declared before the page, so it is destroyed after it and can record messages for as
        // long as the page lives.
        RecordingMessageService messages;
        std::unique_ptr<Mid_ModeAndConfiguration> page(FreeRtosPage());
        page->TabWidgetTabBarClicked(0);
        Mid_ParamSettingWidget *widget = page->GetParamWidgetList().first();
        QLineEdit *edit = nullptr;
        for (OneParamWidget *row : widget->Rows())
            if (row->GetRefParameter().Name == "TOTAL_HEAP_SIZE")
                edit = row->LineEdit();
        QVERIFY(edit);
        edit->setText("500000");
        // setText() clears the modified flag, so it is set again to make the edit look typed.
        edit->setModified(true);
        emit edit->editingFinished();
        page->ParamConfig()->HandleTimeout();
        QCOMPARE(page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").CurrentValue, QString("94208"));
        // The row's own limit is told once, naming the number typed, when the edit is over.
        QCoreApplication::processEvents();
        // The message comes out of the event loop, after the edit is over. Exactly one is expected
        // although both the row and the check pass deal with the bound.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.texts().first().contains("500000"), qPrintable(messages.texts().first()));
    }

    void foldedGroupsSurviveRebuildsNotAReset()
    {
        ParameterTabName tab;
        tab.TabName = tab.DisplayName = "Main";
        Mid_ParamSettingWidget widget("VN48C539", QString(), "LWIP", tab, XmlElementNode());
        widget.isShownTab = true;
        // Rebuilds the list the way a page does: hand over the parameters and the advanced flag,
        // then refresh.
        const auto refresh = [&widget](const QList<RefParameter> &list, bool advanced) {
            widget.SetTabParams(list, advanced);
            widget.RefreshParams();
        };
        const QList<RefParameter> list = {Row("A", "First"), Row("B", "Second"), Row("C", "Second", "Advanced")};
        refresh(list, false);
        // RowCount() leaves out the group headers: A and B count, C joins only in the advanced
        // view and makes it three.
        QCOMPARE(widget.RowCount(), 2);
        widget.SetGroupFolded("First", true);
        refresh(list, true);
        QCOMPARE(widget.RowCount(), 3);
        QVERIFY(widget.IsGroupFolded("First"));
        // Item 0 is the header of "First" and item 1 its row A, which stays hidden because the
        // fold outlived the rebuild.
        QVERIFY(widget.item(1)->isHidden());
        // Clearing, unlike a rebuild, also forgets the folds, so "First" comes back open.
        widget.ClearParamList();
        refresh(list, false);
        QVERIFY(!widget.IsGroupFolded("First"));
        // After Fold All a new group starts folded.
        widget.FoldAllTreeItem();
        refresh(list + QList<RefParameter>{Row("D", "Third")}, false);
        QVERIFY(widget.IsGroupFolded("Third"));
    }

    // A design's full reset leaves the tabs as built: no rows and no group remembered as folded.
    void fullResetForgetsRowsAndFolds()
    {
        QVERIFY(m_dir->addFixture("../../resources/VN48DB/device/VN48C536E/Peripherals/USB_DEVICE-V1.xml",
                                  "VN48DB/device/VN48C536E/Peripherals/USB_DEVICE-V1.xml"));
        std::unique_ptr<Mid_ModeAndConfiguration> page(
            new Mid_ModeAndConfiguration("VN48C536E", "VN48C536EVGT7", Entry("USB_DEVICE"), XmlElementNode()));
        // USB_DEVICE is switched on by a combo box, where index 0 is off, and not by a check box.
        page->GetComboBoxList().first()->setCurrentIndex(1);
        page->show();
        page->TabWidgetTabBarClicked(0);
        Mid_ParamSettingWidget *widget = page->GetParamWidgetList().first();
        QVERIFY(widget->RowCount() > 0);
        // The group name is copied now because the row it is read from does not survive the reset.
        const QString group = widget->Rows().first()->GetRefParameter().DisplayGroup;
        widget->SetGroupFolded(group, true);
        page->AllConfigReset();
        // count() includes the group headers, so zero means the headers are gone as well as the
        // rows.
        QCOMPARE(widget->count(), 0);
        QVERIFY(!widget->IsGroupFolded(group));
    }

    // The rows are the panel's rows: an invalid one reddens its header, their reports go on to
    // the model, the menu's Copy takes the row where the menu opened.
    void rowsArePanelRows()
    {
        ParameterTabName tab;
        tab.TabName = tab.DisplayName = "Main";
        Mid_ParamSettingWidget widget("VN48C539", QString(), "LWIP", tab, XmlElementNode());
        // The value 9 lies outside 0 to 5, which makes this row invalid and its group header red.
        RefParameter bad = Row("Bad", "First");
        bad.DisplayComment = "Bad one";
        bad.Min = "0";
        bad.Max = "5";
        bad.CurrentValue = "9";
        RefParameter good = Row("Good", "Second");
        good.DisplayComment = "Good one";
        good.DisplayNote = "Explained";
        // The clicks below aim at item positions, so the widget needs a real size and has to be on
        // screen first.
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.SetTabParams({bad, good}, false);
        widget.RefreshParams();
        QCOMPARE(widget.RowCount(), 2);
        // The items run header "First", row Bad, header "Second", row Good, at indexes 0 to 3,
        // while Rows() skips the headers and has Good at index 1.
        QListWidgetItem *badRow = widget.item(1);
        QListWidgetItem *second = widget.item(2);
        QCOMPARE(widget.item(0)->foreground().color(), QColor(255, 0, 0));
        QVERIFY(second->foreground().color() != QColor(255, 0, 0));

        QSignalSpy changes(&widget, &Mid_ParamSettingWidget::SendParamModefySignal);
        OneParamWidget *goodRow = widget.Rows().at(1);
        goodRow->LineEdit()->setText("3");
        emit goodRow->LineEdit()->editingFinished();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toString(), QString("Good"));
        QCOMPARE(changes.first().at(1).toString(), QString("3"));

        // A right click on a header only selects it and clears the comment; a left one folds.
        QSignalSpy notes(&widget, &Mid_ParamSettingWidget::Send_Parameter_Annotation);
        const QPoint header = widget.visualItemRect(second).center();
        // QTest::mouseClick delivers the click without moving the cursor, so the cursor is put on
        // the same point beforehand.
        QCursor::setPos(widget.viewport()->mapToGlobal(header));
        QTest::mouseClick(widget.viewport(), Qt::RightButton, {}, header);
        QVERIFY(!widget.IsGroupFolded("Second"));
        QCOMPARE(notes.last().first().toString(), QString());
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, header);
        QVERIFY(widget.IsGroupFolded("Second"));
        QVERIFY(widget.item(3)->isHidden());

        // The menu waits until it closes: the one shown is closed from the event loop it runs.
        const auto closeMenu = [] {
            QTimer::singleShot(0, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
        };
        const QPoint onRow = widget.visualItemRect(badRow).center();
        QContextMenuEvent onRowEvent(QContextMenuEvent::Mouse, onRow, widget.viewport()->mapToGlobal(onRow));
        // Has to be queued before the event is sent: sendEvent returns only once the menu has
        // closed, so a call after it would never be reached.
        closeMenu();
        QApplication::sendEvent(widget.viewport(), &onRowEvent);
        QVERIFY(!widget.ContextMenu()->isVisible());
        QCOMPARE(widget.ContextMenu()->styleSheet(),
                 QString("QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                         "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}"
                         "QMenu::item:disabled{background-color: rgb(238, 245, 247); color: gray}"));
        QVERIFY(widget.CopyAction()->isEnabled());
        // Copy takes the caption the user sees, "Bad one", and not the parameter's name "Bad".
        widget.CopyParamName();
        QCOMPARE(QApplication::clipboard()->text(), QString("Bad one"));
        QContextMenuEvent onHeader(QContextMenuEvent::Mouse, header, widget.viewport()->mapToGlobal(header));
        closeMenu();
        QApplication::sendEvent(widget.viewport(), &onHeader);
        QVERIFY(!widget.CopyAction()->isEnabled());

        // The search opens a folded group and selects the row.
        QVERIFY(widget.LocateParam("Good one"));
        QVERIFY(!widget.IsGroupFolded("Second"));
        QCOMPARE(widget.LastItem(), widget.item(3));
        // The qualified name asks the base list itself, so its own selection is checked as well as
        // LastItem().
        QCOMPARE(widget.QListWidget::currentItem(), widget.item(3));
        QVERIFY(!widget.LocateParam("Missing"));
    }
};

// A Q_OBJECT class declared in a source file needs its moc output included after the class, or its
// meta-object is missing when linking.
FORGE_TEST_CLASS(TestMidParamTabs)
#include "tst_MidParamTabs.moc"
