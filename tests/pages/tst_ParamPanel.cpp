#include "ParamListDump.h"
#include "PropertyRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

XmlElementNode Demo()
{
    return ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/panel.xml"));
}

QStringList Headers(const ParamSettingWidget &owner)
{
    const ParamGroupList &panel = *owner.List();
    QStringList headers;
    for (int i = 0; i < panel.count(); ++i) {
        if (panel.IsHeader(panel.item(i)))
            headers.append(panel.item(i)->text());
    }
    return headers;
}

QListWidgetItem *Header(const ParamSettingWidget &owner, const QString &group)
{
    const ParamGroupList &panel = *owner.List();
    for (int i = 0; i < panel.count(); ++i) {
        if (panel.IsHeader(panel.item(i)) && panel.item(i)->text() == group)
            return panel.item(i);
    }
    return nullptr;
}

OneParamWidget *Row(const ParamSettingWidget &panel, const QString &name)
{
    for (OneParamWidget *row : panel.ParamRows()) {
        if (row->GetRefParameter().Name == name)
            return row;
    }
    return nullptr;
}

bool RowHidden(const ParamSettingWidget &owner, const QString &name)
{
    const ParamGroupList &panel = *owner.List();
    for (int i = 0; i < panel.count(); ++i) {
        auto *row = qobject_cast<OneParamWidget *>(panel.itemWidget(panel.item(i)));
        if (row && row->GetRefParameter().Name == name)
            return panel.item(i)->isHidden();
    }
    return false;
}

void Click(ParamSettingWidget &panel, QListWidgetItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    ParamGroupList *list = panel.List();
    // The list takes the row under the cursor, as a real press leaves it.
    const QPoint at = list->visualItemRect(item).center();
    QCursor::setPos(list->viewport()->mapToGlobal(at));
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, at);
}

// Tells as the test double does, after an event loop of its own as a modal box runs one.
struct WaitingMessages : RecordingMessageService {
    std::function<void()> onShow;
    QMessageBox::StandardButton show(QWidget *parent, const Message &message) override
    {
        if (onShow)
            onShow();
        QTest::qWait(30);
        return RecordingMessageService::show(parent, message);
    }
};

class FocusIns : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            ++count;
        return false;
    }
};

} // namespace

// The parameter panel: its groups and rows, the deferred refresh after an edit, the mode
// choices and the values carried through a refresh.
class TestParamPanel : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void modesBringTheirGroupsAndValues()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        QSignalSpy status(&panel, &ParamSettingWidget::SendIPParamStatus);
        panel.SetModeValue("Mode", "Slow");
        QCOMPARE(Headers(panel), (QStringList{"Basic", "Advanced"}));
        // A mode's listed value stands whatever the default; a limit that names another
        // parameter takes that parameter's value.
        QCOMPARE(panel.GetParamValueByName("Burst"), QString("2"));
        QCOMPARE(panel.GetRefParameterByName("Size").Max, QString("100"));
        QCOMPARE(Row(panel, "Size")->CaptionText(), QString("Size (1-100)"));
        QCOMPARE(status.last().at(1).value<IPPARAMSTATUS>(), PARAM_VALID);

        // Another mode of the same selector takes the place of the first one's parameters.
        // A shown value the new mode does not list is carried over.
        panel.SetModeValue("Mode", "Fast");
        QCOMPARE(panel.GetParamValueByName("Burst"), QString("2"));
        QVERIFY(!panel.GetRefParameterByName("Window").Name.isEmpty());
        // Window's default lies above its Max: the row is red, its group header too.
        QCOMPARE(panel.GetParamStatus(), PARAM_INVALID);
        QCOMPARE(status.last().at(1).value<IPPARAMSTATUS>(), PARAM_INVALID);
        QVERIFY(!Row(panel, "Window")->LineEdit()->ValidState());
        QCOMPARE(Header(panel, "Advanced")->foreground().color(), QColor(255, 0, 0));
        QVERIFY(Header(panel, "Basic")->foreground().color() != QColor(255, 0, 0));

        // An invisible parameter brings no row, no group and no status.
        panel.SetModeValue("Extra", "Extra");
        QVERIFY(!Headers(panel).contains("More"));
        QCOMPARE(panel.GetParamValueByName("Hidden"), QString("99999"));   // above its Max, not shown
        panel.SetModeValue("Mode", "Slow");
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
        QCOMPARE(status.last().at(1).value<IPPARAMSTATUS>(), PARAM_VALID);

        // No mode left: the panel is empty.
        panel.SetModeSelections({{"Mode", ""}, {"Extra", ""}});
        QVERIFY(panel.ParamRows().isEmpty());
        QVERIFY(Headers(panel).isEmpty());
        for (int i = 0; i < panel.List()->count(); ++i)
            QVERIFY(panel.List()->item(i)->isHidden());
        QVERIFY(panel.GetParamList().isEmpty());
    }

    // A value typed beyond its limit is set to the limit and told as its box loses the focus to
    // another row; told there, the message box's own event loop let the page's refresh make the
    // rows anew and delete the box still handling its focus-out (a crash at the next click). It
    // is told once the focus has moved, and the rows made anew show the limit.
    void anEditSetToItsLimitIsToldOnceTheFocusHasMoved()
    {
        WaitingMessages messages;
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.resize(400, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetModeValue("Mode", "Fast");
        QPointer<CustomLineEdit> size = Row(panel, "Size")->LineEdit();
        QPointer<CustomLineEdit> speed = Row(panel, "Speed")->LineEdit();
        FocusIns ins;
        speed->installEventFilter(&ins);
        bool movedOn = false;
        messages.onShow = [&] { movedOn = ins.count > 0; };
        panel.activateWindow();
        size->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(size && size->hasFocus());
        size->setText("500");
        ins.count = 0;
        speed->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(messages.texts().size(), 1);
        QVERIFY(movedOn);
        QCOMPARE(messages.texts().first(), QString("\"Size\" takes values from 1 to 100: the 500 typed was set to 100."));
        QCOMPARE(panel.GetParamValueByName("Size"), QString("100"));
        QTRY_COMPARE(Row(panel, "Size")->LineEdit()->text(), QString("100"));
    }

    // Modes turned off and on again show what a panel given the second modes at once shows;
    // the rows nothing moved are the same widgets (making them again was most of an ADC
    // input's toggle), the others are made anew.
    void modesTurnedOffAndOnAgainShowWhatABuildShows_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sameBurst");
        QTest::newRow("the same mode again") << "Fast" << "Fast" << true;
        QTest::newRow("another mode, other rows") << "Fast" << "Slow" << false;
        QTest::newRow("another mode, other rows, back") << "Slow" << "Fast" << false;
    }
    void modesTurnedOffAndOnAgainShowWhatABuildShows()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, sameBurst);
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", before);
        panel.List()->SetGroupFolded("Advanced", true);
        // A value typed in a row, which the modes coming back do not keep.
        Row(panel, "Size")->LineEdit()->setText("9");
        Row(panel, "Size")->Value_LineEdit_editingFinished();
        QTest::qWait(20);
        QCOMPARE(panel.GetParamValueByName("Size"), QString("9"));
        QPointer<OneParamWidget> burst = Row(panel, "Burst");
        QVERIFY(burst);
        panel.SetModeSelections({{"Mode", ""}, {"Extra", ""}});
        QVERIFY(panel.ParamRows().isEmpty());
        QSignalSpy status(&panel, &ParamSettingWidget::SendIPParamStatus);
        panel.SetModeValue("Mode", after);
        ParamSettingWidget fresh("VN48C536E", "DEMO", Demo());
        fresh.SetModeValue("Mode", after);
        QCOMPARE(ParamListDump(&panel), ParamListDump(&fresh));
        QCOMPARE(Headers(panel), Headers(fresh));
        QCOMPARE(status.last().at(1).value<IPPARAMSTATUS>(), fresh.GetParamStatus());
        QCOMPARE(!burst.isNull() && Row(panel, "Burst") == burst, sameBurst);
        // The list goes on as one built anew: a value typed, a mode added.
        for (ParamSettingWidget *p : {&panel, &fresh}) {
            p->ParamModefySlot("Speed", "700", VALUE_DECIMAL, true, true);
            QTest::qWait(20);
            p->SetModeValue("Extra", "Extra");
        }
        QCOMPARE(ParamListDump(&panel), ParamListDump(&fresh));
    }

    // Every editor type as the description reader delivers it: hexadecimal values with "0x",
    // texts and addresses held to their own form, a reference to a missing parameter.
    void typesOfTheDescription()
    {
        ParamSettingWidget panel("VN48C536E", "NET",
                                 ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/types.xml")));
        panel.SetModeValue("Common", "Common");
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
        QCOMPARE(Row(panel, "Host")->LineEdit()->text(), QString("board"));
        QCOMPARE(Row(panel, "Mac")->LineEdit()->text(), QString("00:00:44:45:56:01"));
        QCOMPARE(Row(panel, "Offset")->CaptionText(), QString("Offset (-10-10)"));
        QCOMPARE(Row(panel, "Gain")->CaptionText(), QString("Gain (0-2.5)"));
        QCOMPARE(Row(panel, "Mask")->LineEdit()->text(), QString("0xFF"));
        QCOMPARE(Row(panel, "Mask")->TypeChoice()->currentText(), QString("Hex"));
        QCOMPARE(Row(panel, "Mask")->CaptionText(), QString("Mask (0x0-0xFFFF)"));
        QCOMPARE(Row(panel, "Clock")->LineEdit()->text(), QString("8 MHz"));
        QCOMPARE(panel.GetRefParameterByName("Count").Max, QString());   // no parameter "Limit"
        QVERIFY(!Row(panel, "Host")->TypeChoice());

        // A quote typed into the host name does not reach the parameter.
        Row(panel, "Host")->LineEdit()->setText("bo\"ard");
        Row(panel, "Host")->Value_LineEdit_editingFinished();
        QVERIFY(!panel.IsChangePending());
        Row(panel, "Mask")->LineEdit()->setText("0x1f");
        Row(panel, "Mask")->Value_LineEdit_editingFinished();
        QCOMPARE(panel.GetParamValueByName("Mask"), QString("0x001f"));
    }

    void variantFollowsItsCondition()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", "Fast");
        QCOMPARE(panel.GetParamValueByName("Burst"), QString("1"));
        // The row reports the choice; the next tick refreshes.
        Row(panel, "Role")->ComboBox()->setCurrentText("Device");
        QVERIFY(panel.IsChangePending());
        QVERIFY(panel.ReceivedSemaphores().contains("DEMO_DEVICE"));
        panel.HandleTimeout();
        QVERIFY(!panel.IsChangePending());
        // The variant whose condition holds is taken; the shown value carries over.
        QCOMPARE(panel.GetRefParameterByName("Burst").DefaultValue, QString("4"));
        QCOMPARE(panel.GetParamValueByName("Burst"), QString("1"));
        QCOMPARE(panel.ReceivedSemaphores().count("DEMO_DEVICE"), 1);
        // The description names the dependency of the variant in force.
        QCOMPARE(OneParamWidget::DescriptionText(panel.GetRefParameterByName("Burst")),
                 QString("<br><b>Dependency: </b><br>Device bursts"));
    }

    void editsWithinOneTickAreProcessedOnce()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", "Slow");
        QSignalSpy status(&panel, &ParamSettingWidget::SendIPParamStatus);
        panel.ParamModefySlot("Speed", "200", VALUE_DECIMAL, true, false);
        panel.ParamModefySlot("Speed", "300", VALUE_DECIMAL, true, false);
        panel.ParamModefySlot("Size", "9", VALUE_DECIMAL, true, false);
        QVERIFY(status.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!panel.IsChangePending(), 2000);
        // One refresh: the list check and the rows report once each.
        QCOMPARE(status.size(), 2);
        QCOMPARE(panel.LastParamName(), QString("Size"));
        QCOMPARE(panel.GetParamValueByName("Speed"), QString("300"));
        QCOMPARE(panel.GetRefParameterByName("Size").Max, QString("300"));
        QTest::qWait(250);
        QCOMPARE(status.size(), 2);
    }

    // A change is refreshed at the next turn of the event loop, and a panel with nothing pending keeps
    // no timer running: no polling.
    void aChangeIsRefreshedAtTheNextTurnAndAnIdlePanelDoesNotPoll()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", "Slow");
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QList<QTimer *> timers = panel.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(!timers.isEmpty());
        for (const QTimer *timer : timers)
            QVERIFY(!timer->isActive());
        panel.ParamModefySlot("Speed", "200", VALUE_DECIMAL, true, false);
        QVERIFY(panel.IsChangePending());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!panel.IsChangePending());
        QCOMPARE(panel.GetRefParameterByName("Size").Max, QString("200"));
        for (const QTimer *timer : timers)
            QVERIFY(!timer->isActive());
    }

    void listValueNoLongerOfferedFallsBack()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", "Slow");
        // "Hub" is offered only above 500; a value outside the list is dropped at the refresh.
        panel.ParamModefySlot("Role", "GATEWAY", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        QCOMPARE(panel.GetParamValueByName("Role"), QString("HOST"));
        QCOMPARE(Row(panel, "Role")->ComboBox()->count(), 2);   // "Hub" removed while Speed <= 500
        panel.ParamModefySlot("Speed", "600", VALUE_DECIMAL, true, false);
        panel.HandleTimeout();
        QCOMPARE(Row(panel, "Role")->ComboBox()->count(), 3);
    }

    void foldsAndHexChoiceSurviveRebuilds()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.resize(400, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetModeValue("Mode", "Slow");
        Click(panel, Header(panel, "Basic"));
        QVERIFY(panel.List()->IsGroupFolded("Basic"));
        QVERIFY(RowHidden(panel, "Speed"));
        QCOMPARE(Header(panel, "Basic")->icon().cacheKey() == Header(panel, "Advanced")->icon().cacheKey(), false);

        // "Hex" on Size: the value and its kind change, and stay through the next refresh.
        Row(panel, "Size")->TypeChoice()->setCurrentIndex(1);
        QCOMPARE(panel.GetParamValueByName("Size"), QString("0x8"));
        panel.HandleTimeout();
        QVERIFY(panel.List()->IsGroupFolded("Basic"));
        QVERIFY(RowHidden(panel, "Speed"));
        QVERIFY(!RowHidden(panel, "Burst"));
        QCOMPARE(panel.GetRefParameterByName("Size").CurrentValueType, int(VALUE_HEXADECIMAL));
        QCOMPARE(Row(panel, "Size")->CaptionText(), QString("Size (0x1-0x64)"));

        // Fold All, then a mode that brings a new group: the new group comes folded.
        panel.List()->FoldAllTreeItem();
        panel.SetModeValue("Extra2", "");
        QVERIFY(panel.List()->IsGroupFolded("Advanced"));
        panel.List()->ExpandAllTreeItem();
        QVERIFY(!RowHidden(panel, "Speed"));
    }

    void pressNamesTheRowAndTheMenuOffersFolding()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.resize(400, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.SetModeValue("Mode", "Fast");
        QSignalSpy annotation(&panel, &ParamSettingWidget::Send_Parameter_Annotation);
        QListWidgetItem *burst = nullptr;
        for (int i = 0; i < panel.List()->count(); ++i) {
            if (panel.List()->itemWidget(panel.List()->item(i)) == Row(panel, "Burst"))
                burst = panel.List()->item(i);
        }
        QVERIFY(burst);
        Click(panel, burst, Qt::RightButton);
        QCOMPARE(annotation.size(), 1);
        QCOMPARE(annotation.last().first().toString(),
                 QString("<b>Burst: </b><br><br><b>Parameter Description: </b><br>Beats per burst."));
        QVERIFY(!panel.List()->IsGroupFolded("Advanced"));
        panel.RefreshAnnotation();
        QCOMPARE(annotation.last().first().toString(), annotation.first().first().toString());

        QStringList texts;
        for (QAction *action : panel.List()->ContextMenu()->actions())
            texts.append(action->text());
        QCOMPARE(texts, (QStringList{"Expand All", "Fold All"}));
        QCOMPARE(panel.List()->ContextMenu()->styleSheet(),
                 QString("QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                         "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}"));

        // A press while a change waits does nothing: the rows are about to be rebuilt.
        panel.ParamModefySlot("Speed", "7", VALUE_DECIMAL, true, false);
        Click(panel, Header(panel, "Basic"));
        QVERIFY(!panel.List()->IsGroupFolded("Basic"));
        QCOMPARE(annotation.size(), 2);
    }

    void clockChange_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("atChange");
        QTest::addColumn<bool>("whenShown");
        QTest::newRow("SPI1 begins with SPI") << "SPI1" << true << true;
        QTest::newRow("I2C1 is not clock-bound here") << "I2C1" << false << false;
        // Hidden at the change, its rows were left with the old clock's limits.
        QTest::newRow("SYSTEM at every change, its rows when shown") << "SYSTEM" << true << true;
        QTest::newRow("a name that only contains SPI") << "QSPI1" << false << false;
    }
    void clockChange()
    {
        QFETCH(QString, instance);
        QFETCH(bool, atChange);
        QFETCH(bool, whenShown);
        ParamSettingWidget panel("VN48C536E", instance, Demo());
        panel.SetModeValue("Mode", "Slow");
        const int rows = panel.List()->count();
        QSignalSpy lists(&panel, &ParamSettingWidget::SendIPParamStatus);
        panel.ParamModefySlot("Speed", "300", VALUE_DECIMAL, false, false);   // no tick runs here
        panel.pageShown = false;
        panel.ReciveClockChangedSignal();
        // A hidden page recomputes its values but keeps its rows: one check report, no build.
        QCOMPARE(lists.size(), atChange ? 1 : 0);
        QCOMPARE(panel.List()->count(), rows);
        panel.ApplyPendingClockChange();
        QCOMPARE(lists.size(), (atChange ? 1 : 0) + (whenShown ? 2 : 0));
        panel.ApplyPendingClockChange();   // once only
        QCOMPARE(lists.size(), (atChange ? 1 : 0) + (whenShown ? 2 : 0));
    }

    // A clock change on a shown page renews in place the rows whose entries changed (and a list
    // whose entries have conditions once the values did): the list shows what a rebuild shows,
    // and a row nothing changed stays the same widget, its editor's focus and text with it.
    void aClockChangeRenewsTheRowsThatChanged()
    {
        ParamSettingWidget renewed("VN48C536E", "SPI1", Demo());
        ParamSettingWidget rebuilt("VN48C536E", "SPI1", Demo());
        for (ParamSettingWidget *panel : {&renewed, &rebuilt}) {
            panel->SetModeValue("Mode", "Slow");
            panel->pageShown = true;
        }
        QSignalSpy status(&renewed, &ParamSettingWidget::SendIPParamStatus);
        const struct {
            const char *name;
            const char *value;
            QStringList staying;   // rows that must stay the same widgets
        } steps[] = {
            {"Speed", "600", {"Burst"}},   // Hub leaves Role's list, Size's limit follows
            {"Role", "DEVICE", {"Speed", "Size"}},   // Burst takes its variant for a device
            {"Speed", "2000", {"Burst"}},   // beyond its limit: Basic turns red
            {"Speed", "300", {"Burst"}},
            {nullptr, nullptr, {"Speed", "Role", "Size", "Burst"}},   // nothing changed
        };
        for (const auto &step : steps) {
            QMap<QString, QPointer<OneParamWidget>> before;
            for (OneParamWidget *row : renewed.ParamRows())
                before.insert(row->GetRefParameter().Name, row);
            for (ParamSettingWidget *panel : {&renewed, &rebuilt})
                if (step.name)
                    panel->ParamModefySlot(step.name, step.value, VALUE_DECIMAL, false, false);
            status.clear();
            renewed.ReciveClockChangedSignal();
            rebuilt.RefreshParams(true);
            const QString at = QString("after %1 = %2").arg(step.name, step.value);
            QVERIFY2(ParamListDump(&renewed) == ParamListDump(&rebuilt),
                     qPrintable(at + "\n" + ParamListDump(&renewed).join('\n') + "\n--- rebuilt:\n"
                                + ParamListDump(&rebuilt).join('\n')));
            for (const QString &name : step.staying)
                QVERIFY2(before.value(name) && before.value(name) == Row(renewed, name), qPrintable(at + ": " + name));
            QVERIFY(!status.isEmpty());
            QCOMPARE(status.last().at(1).value<IPPARAMSTATUS>(), rebuilt.GetParamStatus());
        }
        QVERIFY(ParamListDump(&renewed).contains("group Basic red 0 folded 0"));
    }

    // Any other refresh keeps the rows a build would make the same: modes chosen and taken off
    // beside others (rows and groups coming and going), values edited and groups folded show what
    // a list built anew at every step shows, and a row whose entry stayed is the same widget.
    // Seeded roads; FORGE_PROPERTY_SEED replays one, the failure names its seed and steps.
    void aRefreshKeepsTheRowsABuildMakesTheSame()
    {
        PropertyRun run(0x152b, 60);
        for (int road = 0; road < run.cases(); ++road) {
            ParamSettingWidget renewed("VN48C536E", "DEMO", Demo());
            ParamSettingWidget rebuilt("VN48C536E", "DEMO", Demo());
            QStringList steps;
            for (int step = 0; step < 10; ++step) {
                QMap<QString, QPointer<OneParamWidget>> before;
                QMap<QString, RefParameter> entries;
                for (OneParamWidget *row : renewed.ParamRows()) {
                    const QString name = row->GetRefParameter().Name;
                    before.insert(name, row);
                    entries.insert(name, renewed.GetRefParameterByName(name));
                }
                std::function<void(ParamSettingWidget *)> take;
                bool refreshes = true;
                switch (run.below(5)) {
                case 0:
                case 1: {
                    const QString mode = run.pick({"", "Fast", "Slow"});
                    steps << "Mode " + mode;
                    take = [mode](ParamSettingWidget *p) { p->SetModeValue("Mode", mode); };
                    break;
                }
                case 2: {
                    const QString extra = run.pick({"", "Extra"});
                    steps << "Extra " + extra;
                    take = [extra](ParamSettingWidget *p) { p->SetModeValue("Extra", extra); };
                    break;
                }
                case 3: {
                    const QString speed = run.pick({"100", "300", "600", "2000"});
                    const QString role = run.pick({"HOST", "DEVICE", "HUB"});
                    const bool isSpeed = run.chance(50);
                    steps << (isSpeed ? "Speed " + speed : "Role " + role);
                    take = [=](ParamSettingWidget *p) {
                        if (isSpeed)
                            p->ParamModefySlot("Speed", speed, VALUE_DECIMAL, true, false);
                        else
                            p->ParamModefySlot("Role", role, VALUE_NOT_INTEGER, true, true);
                        p->HandleTimeout();
                    };
                    break;
                }
                default: {
                    const QString group = run.pick({"Basic", "Advanced"});
                    const bool folded = run.chance(50);
                    steps << QString("%1 folded %2").arg(group).arg(folded);
                    take = [=](ParamSettingWidget *p) { p->List()->SetGroupFolded(group, folded); };
                    refreshes = false;
                    break;
                }
                }
                // The list built anew: its rows go before the refresh.
                if (refreshes)
                    rebuilt.List()->ClearRows();
                take(&renewed);
                take(&rebuilt);
                const QString at = run.where(road, steps.join(", "));
                PROPERTY_CHECK(ParamListDump(&renewed) == ParamListDump(&rebuilt),
                               at + "\n" + ParamListDump(&renewed).join('\n') + "\n--- rebuilt:\n"
                                   + ParamListDump(&rebuilt).join('\n'));
                PROPERTY_CHECK(Headers(renewed) == Headers(rebuilt), at);
                PROPERTY_CHECK(renewed.GetParamStatus() == rebuilt.GetParamStatus(), at);
                for (OneParamWidget *row : renewed.ParamRows()) {
                    const QString name = row->GetRefParameter().Name;
                    // A list's entries have conditions on the values here: it follows them.
                    if (entries.contains(name) && entries.value(name) == renewed.GetRefParameterByName(name)
                        && row->GetRefParameter().Type != "list")
                        PROPERTY_CHECK(before.value(name) == row, at + ": " + name + " made anew");
                }
            }
        }
    }

    void savedValueOfAnUnknownNameStopsAfterTenPasses()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeValue("Mode", "Slow");
        QSignalSpy status(&panel, &ParamSettingWidget::SendIPParamStatus);
        panel.ApplySavedParams({{"Speed", "0x20"}, {"Never", "1"}});
        // Ten passes, then the values are taken once more as when every one found its place.
        QCOMPARE(status.size(), 10 * 2 + 2);
        QCOMPARE(panel.GetParamValueByName("Speed"), QString("0x20"));
        QCOMPARE(panel.GetRefParameterByName("Speed").CurrentValueType, int(VALUE_HEXADECIMAL));
    }

    // Without its list the panel works out what the rows would report: a list row putting an
    // offered value in place of one no longer offered, a value above its limit. Made later, the
    // list shows what a list made at once shows, and the panel has reported the same.
    void listMadeLateShowsTheSame()
    {
        ParamSettingWidget early("VN48C536E", "DEMO", Demo());
        ParamSettingWidget late("VN48C536E", "DEMO", Demo());
        early.List();
        QSignalSpy earlyReports(&early, &ParamSettingWidget::SendIPParamStatus);
        QSignalSpy lateReports(&late, &ParamSettingWidget::SendIPParamStatus);
        QList<QStringList> earlySteps, lateSteps;
        for (ParamSettingWidget *panel : {&early, &late}) {
            QList<QStringList> &steps = panel == &early ? earlySteps : lateSteps;
            const auto note = [panel, &steps]() {
                steps << (QStringList() << panel->GetParamValueList() << QString::number(panel->GetParamStatus())
                                        << QString::number(panel->IsChangePending()));
            };
            const auto tick = [panel, &note]() {
                panel->HandleTimeout();
                note();
            };
            panel->SetModeValue("Mode", "Slow");
            note();
            panel->ParamModefySlot("Speed", "600", VALUE_DECIMAL, true, false);
            tick();
            panel->ParamModefySlot("Role", "HUB", VALUE_NOT_INTEGER, true, true);
            tick();
            panel->ParamModefySlot("Speed", "100", VALUE_DECIMAL, true, false);
            tick();
            tick();
            panel->SetModeValue("Mode", "Fast");
            note();
            panel->ResetParamsToDefault();
            note();
        }
        QVERIFY(!late.HasList());
        QCOMPARE(lateSteps, earlySteps);
        // Hub went when Speed fell: the row took Host, and the next tick refreshed.
        QCOMPARE(earlySteps.at(3).filter("Role = ").value(0), QString("Role = HOST"));
        QCOMPARE(late.GetParamStatus(), PARAM_INVALID);   // Window's default lies above its Max
        QCOMPARE(lateReports.size(), earlyReports.size());
        for (int i = 0; i < earlyReports.size(); ++i)
            QCOMPARE(lateReports.at(i).at(1).value<IPPARAMSTATUS>(), earlyReports.at(i).at(1).value<IPPARAMSTATUS>());
        const QStringList shown = ParamListDump(&early);
        QVERIFY(shown.contains("group Advanced red 1 folded 0"));
        QCOMPARE(ParamListDump(&late), shown);
    }

    void resetToDefaultsKeepsHiddenValues()
    {
        ParamSettingWidget panel("VN48C536E", "DEMO", Demo());
        panel.SetModeSelections({{"Mode", "Slow"}, {"Extra", "Extra"}});
        panel.ApplySavedParams({{"Speed", "250"}, {"Hidden", "5"}});
        QCOMPARE(panel.GetParamValueByName("Speed"), QString("250"));
        panel.ResetParamsToDefault();
        QCOMPARE(panel.GetParamValueByName("Speed"), QString("100"));
        QCOMPARE(panel.GetParamValueByName("Burst"), QString("2"));
    }
};

FORGE_TEST_CLASS(TestParamPanel)
#include "tst_ParamPanel.moc"
