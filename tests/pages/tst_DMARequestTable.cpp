/*
 * Tests the DMA request widget without a window, on controllers read from small description files.
 * Tokens given to the widget make requests available; placing a request gives it a channel, and
 * the tests read the outcome from the request and channel records that the widget shares with
 * them, from the table and from the signals sent. Further tests cover conditions, channel
 * conflicts, parameters, looks, captions and synchronisation events. Where two widgets share one
 * controller, a change made through one is in the records at once, but the other's table shows it
 * only after a refresh or a new show.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "design/DesignModel.h"
#include "pages/peripheral/ConditionExpression.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/system/DMASettingWidget.h"
#include "widgets/CustomComboBox2.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <QTableWidget>
#include <QTest>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

#include <memory>

namespace {

// A controller read from a small description as the design model reads the shipped ones.
std::unique_ptr<DMAControllerInfo> Controller(const QString &file, const QString &name = "DMA")
{
    auto controller = std::make_unique<DMAControllerInfo>();
    controller->name = name;
    // The calls below fill the same controller step by step. The tree must be loaded before
    // options and modes are read from it, and the requests are built last, from the merged result.
    controller->tree = ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR) + "/dma/" + file);
    controller->channelOptions = DesignModel::ReadDMAChannelOptions(controller.get());
    DesignModel::ReadDMAModeTree(controller.get());
    DesignModel::MergeDMAChannelSlots(controller.get());
    controller->requests = DesignModel::BuildDMARequests(controller.get());
    return controller;
}

// The controller is declared before the widget because the widget's constructor is given its tree.
// Destruction runs the other way, so the widget goes while the records it points to still exist.
struct Table {
    explicit Table(const QString &file = "dma1_small.xml", int role = DMASettingWidget::ControllerRole,
                   const QString &series = "VN48C536E", const QString &owner = "DMA")
        : controller(Controller(file)),
          widget(series, "DEV", owner, controller->tree, role, "DMA")
    {
        // The widget gets the controller's own request and channel objects. Tests can therefore
        // read states directly from the controller, and a second widget given the same lists works
        // on the same requests.
        widget.SetRequestLists(controller->requests, controller->channelOptions, controller->firstChannelCount,
                               controller->secondChannelCount);
    }
    // Add, then the name chosen in the new row.
    void place(const QString &name)
    {
        widget.AddButtonClickedSlot();
        widget.TableRequestNameComboBoxChanged(name);
    }
    // Finds the first record of that name, or null. It suits names that occur once; a copy in use
    // has to be searched for by its state too.
    DMARequest *request(const QString &name) const
    {
        for (DMARequest *r : controller->requests)
            if (r->Name == name)
                return r;
        return nullptr;
    }
    // A cell without an item reads as an empty string, as does the name cell of a new row, where a
    // box stands instead of text.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << (widget.RequestTable()->item(r, c) ? widget.RequestTable()->item(r, c)->text() : QString());
        return cells;
    }
    RecordingMessageService messages;
    std::unique_ptr<DMAControllerInfo> controller;
    DMASettingWidget widget;
};

} // namespace

// The DMA request table on small descriptions: which requests it offers, where it puts them,
// what it refuses, and how the parameters of a placed request are loaded.
class TestDMARequestTable : public QObject
{
    Q_OBJECT
private slots:
    // English captions for the comparisons; the one test that needs Chinese sets the flag itself,
    // and cleanup leaves it at 1.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void conditions_data()
    {
        // An expression is checked against two lists: assignments, written as a name, an equals
        // sign and a value, and semaphores, which are bare tokens.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QStringList>("semaphores");
        QTest::addColumn<bool>("holds");
        QTest::newRow("one blank") << " " << QStringList() << QStringList() << false;
        // The doubled sign leaves an empty term between A and B. That term doesn't hold, so the
        // whole fails although both tokens are present.
        QTest::newRow("empty term") << "A&&B" << QStringList() << QStringList{"A", "B"} << false;
        // A name may have several entries, and one that matches is enough: 8 fails, 16 holds.
        // Blanks around the equals sign make no difference.
        QTest::newRow("either entry") << "Width=16" << QStringList{"Width = 8", "Width = 16"} << QStringList() << true;
        // An inequality needs a value to compare. With no entry for A, or an entry without a value
        // as in the next row, it is false and not true by default.
        QTest::newRow("no entry for !=") << "A!=B" << QStringList() << QStringList() << false;
        QTest::newRow("entry without a value") << "A!=B" << QStringList{"A"} << QStringList() << false;
        // 2147483648 is one more than the largest signed 32-bit number, and the comparison is
        // expected to fail, not to hold.
        QTest::newRow("beyond 32 bits") << "A>2147483647" << QStringList{"A = 2147483648"} << QStringList() << false;
        // Values are compared as numbers where they can be: 0x10 is 16.
        QTest::newRow("hex equals decimal") << "Mode = 0x10" << QStringList{"Mode = 16"} << QStringList() << true;
        // A has no entry, so A=1 fails; B = 2 and the token C together are enough.
        QTest::newRow("or before and") << "A=1|B=2&C" << QStringList{"B = 2"} << QStringList{"C"} << true;
    }
    void conditions()
    {
        QFETCH(QString, expression);
        QFETCH(QStringList, assignments);
        QFETCH(QStringList, semaphores);
        QFETCH(bool, holds);
        QCOMPARE(EvaluateCondition(expression, assignments, semaphores), holds);
    }

    void emptyConditionHoldsOnTheTable()
    {
        Table t;
        // No condition at all means no restriction. A single blank is a condition, one that
        // nothing fulfils.
        QVERIFY(t.widget.EvaluateCondition(QString()));
        QVERIFY(!t.widget.EvaluateCondition(" "));
    }

    void addOffersWhatTheModesGrant()
    {
        Table t;
        // Copies need no token, so MEMTOMEM is offered from the start; a token with the instance's
        // name adds the requests of that instance.
        QCOMPARE(t.widget.AvailableRequestNames(), (QStringList{"Select", "MEMTOMEM"}));
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        QCOMPARE(t.widget.AvailableRequestNames(), (QStringList{"Select", "MEMTOMEM", "USART1_TX"}));

        // Twice without choosing: one row.
        t.widget.AddButtonClickedSlot();
        t.widget.AddButtonClickedSlot();
        QCOMPARE(t.widget.RequestTable()->rowCount(), 1);
        // Until a name is chosen the first cell holds a selection box instead of an item.
        QVERIFY(qobject_cast<CustomComboBox2 *>(t.widget.RequestTable()->cellWidget(0, 0)));
        // Delete on that row: gone, nothing sent.
        QSignalSpy changes(&t.widget, &DMASettingWidget::SendDMARequestChangeSignals);
        // Delete works on the row of the current cell; the column doesn't matter.
        t.widget.RequestTable()->setCurrentCell(0, 1);
        t.widget.DelButtonClickedSlot();
        QCOMPARE(t.widget.RequestTable()->rowCount(), 0);
        // An open row has no request in use, so its removal changes nothing that others would need
        // to hear of.
        QCOMPARE(changes.count(), 0);
        QVERIFY(t.messages.texts().isEmpty());
    }

    void placedRequestAndDelete()
    {
        Table t;
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        QSignalSpy changes(&t.widget, &DMASettingWidget::SendDMARequestChangeSignals);
        QSignalSpy statuses(&t.widget, &DMASettingWidget::SendIPStatusFlag);
        t.place("USART1_TX");
        // The row shows captions, with the first channel the request may use and the description's
        // default priority; the value kept in the record is checked separately below.
        QCOMPARE(t.row(0), (QStringList{"USART1_TX", "DMA1 Channel 1", "Memory To Peripheral", "Low"}));
        DMARequest *tx = t.request("USART1_TX");
        QCOMPARE(tx->state, int(DMARequest::InUse));
        QCOMPARE(tx->channelValue, QString("DMA1_Channel1"));
        // State 2 marks a channel held by a peripheral request, 0 a free one; a channel held by a
        // memory copy has state 1.
        QCOMPARE(t.controller->channelOptions.first()->state, 2);
        QCOMPARE(statuses.last().at(1).toInt(), int(IP_CONFIGURED));

        // Clearing the spies makes the counts below those of the deletion alone.
        changes.clear();
        statuses.clear();
        t.widget.RequestTable()->setCurrentCell(0, 0);
        t.widget.DelButtonClickedSlot();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.first().at(0).toString(), QString("DMA"));
        QCOMPARE(statuses.first().at(1).toInt(), int(IP_NOT_CONFIGURED));
        // The token is still held, so the request goes back to Available and could be placed
        // again. Its channel name is emptied and the channel is free.
        QCOMPARE(tx->state, int(DMARequest::Available));
        QVERIFY(tx->channelName.isEmpty());
        QCOMPARE(t.controller->channelOptions.first()->state, 0);

        // An added row never chosen goes alone: the table keeps its height.
        t.widget.AddButtonClickedSlot();
        // Measured with the open row in place, so that the comparison shows the deletion itself
        // leaves the height alone.
        const int height = t.widget.RequestTable()->height();
        t.widget.RequestTable()->setCurrentCell(t.widget.RequestTable()->rowCount() - 1, 0);
        t.widget.DelButtonClickedSlot();
        QCOMPARE(t.widget.RequestTable()->rowCount(), 0);
        QCOMPARE(t.widget.RequestTable()->height(), height);
    }

    // A reset tells of itself unless its table was empty; an unconfirmed new row goes too.
    void resetSignals_data()
    {
        // The first column names how the table is prepared: not at all, with an open row, or with
        // a placed request.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QList<int>>("statuses");
        QTest::newRow("empty") << "" << 0 << QList<int>();
        // An open row has no request in use, yet it counts as content: the reset reports one
        // change and one status, just as for a placed request.
        QTest::newRow("unconfirmed row") << "add" << 1 << QList<int>{int(IP_NOT_CONFIGURED)};
        QTest::newRow("placed request") << "place" << 1 << QList<int>{int(IP_NOT_CONFIGURED)};
    }
    void resetSignals()
    {
        QFETCH(QString, table);
        QFETCH(int, changes);
        QFETCH(QList<int>, statuses);
        Table t;
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        if (table == "add")
            t.widget.AddButtonClickedSlot();
        else if (table == "place")
            t.place("USART1_TX");
        // Attached after the preparation, so the signals of adding and placing are not counted.
        QSignalSpy changed(&t.widget, &DMASettingWidget::SendDMARequestChangeSignals);
        QSignalSpy status(&t.widget, &DMASettingWidget::SendIPStatusFlag);
        t.widget.ResetConfiguration();
        QCOMPARE(changed.count(), changes);
        QList<int> sent;
        for (const QList<QVariant> &args : status)
            sent << args.at(1).toInt();
        QCOMPARE(sent, statuses);
        QCOMPARE(t.widget.RequestTable()->rowCount(), 0);
    }

    void refusals()
    {
        // USART1_TX can use channel 1 alone, ADC1 channel 1 or 2. Placed in this order both find a
        // channel; in the reverse order, tried further down, the second one is refused.
        Table t;
        t.widget.EnableSemaphore({"ADC1_DMA_ENABLE", "USART1_DMA_ENABLE"});
        t.place("USART1_TX");
        t.place("ADC1");   // channel 1 is taken: channel 2
        QCOMPARE(t.request("ADC1")->channelValue, QString("DMA1_Channel2"));
        // The copy takes the third and last channel of this description, so the next Add is
        // refused before a row is made.
        t.place("MEMTOMEM");
        QCOMPARE(t.widget.RequestTable()->rowCount(), 3);
        // Every channel held.
        t.widget.AddButtonClickedSlot();
        QCOMPARE(t.messages.texts().last(), QString("No available DMA channels for configurated peripherals!"));
        QCOMPARE(t.widget.RequestTable()->rowCount(), 3);

        Table u;
        u.widget.EnableSemaphore({"USART1_DMA_ENABLE", "ADC1_DMA_ENABLE"});
        // ADC1 takes channel 1, the first it may use, and isn't moved to channel 2 to make room
        // for USART1_TX.
        u.place("ADC1");
        u.place("USART1_TX");
        QCOMPARE(u.messages.texts().last(),
                 QString("No available channel for configurated DMA Request! DMA1_Channel1 has been used"));
        QCOMPARE(u.widget.RequestTable()->rowCount(), 1);
        // A refusal leaves the request as it was, so it can be placed once the channel is free.
        QCOMPARE(u.request("USART1_TX")->state, int(DMARequest::Available));
    }

    void memToMemGivesWayToAChannelEdit()
    {
        // The copy is placed first and takes channel 1, so ADC1 starts on channel 2. Moving ADC1
        // to channel 1 must then make the two change places, because a copy can run on either.
        Table t;
        t.widget.EnableSemaphore({"ADC1_DMA_ENABLE"});
        t.place("MEMTOMEM");
        t.place("ADC1");
        DMARequest *adc = t.request("ADC1");
        QCOMPARE(adc->channelName, QString("DMA1 Channel 2"));
        // The order of rows follows the table's sorting, not the order of placing, so the row is
        // looked up.
        int adcRow = t.row(0).first() == "ADC1" ? 0 : 1;
        t.widget.TableLineClickedSlot(adcRow, 1);
        // Changing the item's text stands for the user's edit in the cell. The text is a caption;
        // the record must end up with the matching value, DMA1_Channel1.
        t.widget.RequestTable()->item(adcRow, 1)->setText("DMA1 Channel 1");
        QCOMPARE(adc->channelValue, QString("DMA1_Channel1"));
        // Several records can bear this name, so the one in use is picked.
        DMARequest *copy = nullptr;
        for (DMARequest *r : t.controller->requests)
            if (r->Name == "MEMTOMEM" && r->state == DMARequest::InUse)
                copy = r;
        QVERIFY(copy);
        QCOMPARE(copy->channelName, QString("DMA1 Channel 2"));
        // The channel is kept in the Instance parameter as well as in the request's name and
        // value, and these have to move together.
        QCOMPARE(DMASettingWidget::ParameterValue("Instance", copy->parameters), QString("DMA1_Channel2"));
        // Channel 1 is now held by a peripheral request, state 2, and channel 2 by the copy, state
        // 1.
        QCOMPARE(t.controller->channelOptions.at(0)->state, 2);
        QCOMPARE(t.controller->channelOptions.at(1)->state, 1);
    }

    void panelChannelMovesTheRequest()
    {
        Table t;
        t.widget.EnableSemaphore({"ADC1_DMA_ENABLE", "USART1_DMA_ENABLE"});
        t.place("ADC1");
        t.widget.TableLineClickedSlot(0, 0);
        // Changing Instance in the settings panel is the other way to move a request; here the
        // value is passed, not the caption. It works on the request selected by the click above.
        t.widget.ParamModefySlot("Instance", "DMA1_Channel2", 0, false, true);
        DMARequest *adc = t.request("ADC1");
        QCOMPARE(adc->channelValue, QString("DMA1_Channel2"));
        QCOMPARE(t.controller->channelOptions.at(0)->state, 0);
        QCOMPARE(t.controller->channelOptions.at(1)->state, 2);
        // The freed channel serves the next request.
        t.place("USART1_TX");
        // USART1_TX can use channel 1 alone, so this succeeds only if the move really released it.
        QCOMPARE(t.request("USART1_TX")->channelValue, QString("DMA1_Channel1"));
    }

    void cellEditNeverSharesAPeripheralChannel()
    {
        // The counterpart of the exchange with a copy: channel 1 is held by a peripheral request
        // here, so the edit is rejected and both requests stay where they were.
        Table t;
        t.widget.EnableSemaphore({"ADC1_DMA_ENABLE", "USART1_DMA_ENABLE"});
        t.place("USART1_TX");
        t.place("ADC1");
        const int adcRow = t.row(0).first() == "ADC1" ? 0 : 1;
        t.widget.TableLineClickedSlot(adcRow, 1);
        t.widget.RequestTable()->item(adcRow, 1)->setText("DMA1 Channel 1");
        QCOMPARE(t.request("ADC1")->channelValue, QString("DMA1_Channel2"));
        QCOMPARE(t.request("USART1_TX")->channelValue, QString("DMA1_Channel1"));
    }

    void availabilityFollowsTheTokens()
    {
        // A USART1 tab ignores other instances' tokens.
        Table tab("dma1_small.xml", DMASettingWidget::PeripheralRole, "VN48C536E", "USART1");
        tab.widget.EnableSemaphore({"ADC1_DMA_ENABLE"});
        // A foreign token isn't even recorded, so it can't make a request available later.
        QVERIFY(tab.widget.ReceivedSemaphores().isEmpty());

        Table t;
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        // Grants are counted: after two grants and one withdrawal one grant is left, and the
        // request stays available. The next withdrawal takes the last one.
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        t.widget.CancelSemaphore({"USART1_DMA_ENABLE"});
        QCOMPARE(t.request("USART1_TX")->state, int(DMARequest::Available));
        t.place("USART1_TX");
        QSignalSpy statuses(&t.widget, &DMASettingWidget::SendIPStatusFlag);
        t.widget.CancelSemaphore({"USART1_DMA_ENABLE"});
        // Losing the last grant takes a placed request out of use: its channel is free again, its
        // row is gone, and the table, now empty, reports that it isn't configured.
        QCOMPARE(t.request("USART1_TX")->state, int(DMARequest::NotAvailable));
        QCOMPARE(t.controller->channelOptions.first()->state, 0);
        QCOMPARE(t.widget.RequestTable()->rowCount(), 0);
        QCOMPARE(statuses.last().at(1).toInt(), int(IP_NOT_CONFIGURED));

        // SPI/I2S sharing: the token's instance owns the request.
        t.widget.EnableSemaphore({"I2S2_DMA_ENABLE"});
        QCOMPARE(t.request("SPI2_RX")->instance, QString("I2S2"));
    }

    // The DAC pair needs its whole expression, and a withdrawn remap token still reloads it.
    void dacPairCancellation_data()
    {
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<int>("state");
        QTest::newRow("remap alternative withdrawn") << "SCFG_DAC_RMP" << int(DMARequest::InUse);
        QTest::newRow("enable withdrawn") << "DAC1_DMA_ENABLE" << int(DMARequest::NotAvailable);
    }
    void dacPairCancellation()
    {
        QFETCH(QString, cancelled);
        QFETCH(int, state);
        Table t;
        // The two SCFG tokens are alternatives: with one withdrawn the other still fulfils the
        // expression. The enable token has no substitute, so the request is lost without it.
        t.widget.EnableSemaphore({"DAC1_DMA_ENABLE", "SCFG_DAC_RMP", "SCFG_DAC_ALT"});
        t.place("DAC1_DAC2");
        QCOMPARE(t.request("DAC1_DAC2")->state, int(DMARequest::InUse));
        QSignalSpy changes(&t.widget, &DMASettingWidget::SendDMARequestChangeSignals);
        t.widget.CancelSemaphore({cancelled});
        QCOMPARE(t.request("DAC1_DAC2")->state, state);
        // A change is announced in both cases: the request that stays is reloaded, the other one
        // is removed.
        QVERIFY(changes.count() >= 1);
        QCOMPARE(t.widget.RequestTable()->rowCount(), state == int(DMARequest::InUse) ? 1 : 0);
    }

    void timerPairRule()
    {
        // The rule for this pair depends on the series, so the same steps are run on two of them.
        // On this one the second TMR16 request is refused because the first holds channel 3, and
        // the message gives the channel's caption instead of its value.
        Table t("dma1_small.xml", DMASettingWidget::ControllerRole, "VN48C610");
        t.widget.EnableSemaphore({"TMR16_DMA_ENABLE"});
        t.place("TMR16_OVERFLOW");
        t.place("TMR16_CH1");
        QCOMPARE(t.messages.texts().last(),
                 QString("No available channel for configurated DMA Request! DMA1 Channel 3 has been used"));
        QCOMPARE(t.request("TMR16_CH1")->state, int(DMARequest::Available));

        Table other("dma1_small.xml", DMASettingWidget::ControllerRole, "VN48C536E");
        other.widget.EnableSemaphore({"TMR16_DMA_ENABLE"});
        // On this series the same description lets both requests be in use together.
        other.place("TMR16_OVERFLOW");
        other.place("TMR16_CH1");
        QCOMPARE(other.request("TMR16_CH1")->state, int(DMARequest::InUse));
    }

    void loadingKeepsValidChoices()
    {
        Table t;
        // The second token isn't about a request: it fulfils the condition on one of the two
        // definitions of Width.
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE", "WIDE_BUS"});
        t.place("USART1_TX");
        DMARequest *tx = t.request("USART1_TX");
        // The conditional definition while it holds: its default and its third choice.
        QCOMPARE(DMASettingWidget::ParameterValue("Width", tx->parameters), QString("W8"));
        // The value is written straight into the record, as if chosen earlier. Loading must keep
        // it, since W32 is still a permitted choice, and not fall back to W8.
        for (RefParameter &p : tx->parameters)
            if (p.Name == "Width")
                p.CurrentValue = "W32";
        t.widget.LoadRequestParameters(tx);
        QCOMPARE(DMASettingWidget::ParameterValue("Width", tx->parameters), QString("W32"));
        // Withdrawn: the unconditional definition, and W32's condition fails: the new default.
        t.widget.CancelSemaphore({"WIDE_BUS"});
        t.widget.LoadRequestParameters(tx);
        QCOMPARE(DMASettingWidget::ParameterValue("Width", tx->parameters), QString("W16"));
        // The channel choices are the channels the request may use.
        QCOMPARE(DMASettingWidget::InstanceChoices(tx), QStringList{"DMA1_Channel1"});
        t.widget.CancelSemaphore({"USART1_DMA_ENABLE"});
        // The withdrawal has taken the request out of use. Its state is set back by hand, so that
        // the filter runs on a request in use whose token is missing: no channel may remain as a
        // choice.
        tx->state = DMARequest::InUse;
        t.widget.FilterInstanceChoices(tx);
        QVERIFY(DMASettingWidget::InstanceChoices(tx).isEmpty());
    }

    // The buttons share the boxes' font; each box, and each header, carries its own look.
    void buttonsBoxesAndHeadersLook()
    {
        Table t;
        const QTableWidget *table = t.widget.RequestTable();
        const QList<QGroupBox *> boxes = t.widget.findChildren<QGroupBox *>();
        // All the boxes exist from the time the widgets are built, even those that are not visible
        // for the current request.
        QCOMPARE(boxes.size(), 6);
        for (QPushButton *button : {t.widget.AddButton(), t.widget.DeleteButton()}) {
            const QFont font = button->font(), boxFont = boxes.first()->font();
            // Family and size come from the box's font, while the weight has to be 0. Comparing
            // lists of texts shows all three values at once if the test fails.
            QCOMPARE(QStringList({font.family(), QString::number(font.pointSize()), QString::number(font.weight())}),
                     QStringList({boxFont.family(), QString::number(boxFont.pointSize()), "0"}));
        }
        for (const QGroupBox *box : boxes)
            QVERIFY2(box->styleSheet().contains("border:1px solid rgb(228, 228, 228)"), qPrintable(box->title()));
        QVERIFY(table->styleSheet().contains("QHeaderView::section{padding: 5px;}"));
        for (const QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()})
            QCOMPARE(header->styleSheet(), QString("QHeaderView::section{background: rgb(35, 184, 198); color: white}"));
    }

    void settingsPanel()
    {
        Table t;
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        t.place("USART1_TX");
        t.widget.TableLineClickedSlot(0, 0);
        // The panel is filled when the timeout is handled; the direct call replaces waiting for
        // it.
        t.widget.HandleTimeout();
        QCOMPARE(t.widget.VisibleBoxTitles(), QStringList{"DMA Request Parameters"});
        QCOMPARE(t.widget.ParamRows().size(), 4);
        QVERIFY(t.widget.ParamRows().first()->parentWidget()->inherits("QGroupBox"));
        // A change without a shown request is dropped.
        Table idle;
        // No row has been clicked in this table, so the change has no request to go to and no
        // signal may be sent.
        QSignalSpy changes(&idle.widget, &DMASettingWidget::SendDMARequestChangeSignals);
        idle.widget.ParamModefySlot("Priority", "HIGH", 0, false, true);
        QCOMPARE(changes.count(), 0);
        // A change of the shown request is stored and shown in the table.
        // The table's row follows in place; the panel is rebuilt only for a parameter that asks
        // for it (the shipped ones all do), so one that does not keeps its rows and boxes.
        for (RefParameter &parameter : t.request("USART1_TX")->parameters)
            if (parameter.Name == "Priority")
                parameter.Reload = false;
        // Keeps the pointers to the row widgets. The comparison at the end is of these pointers,
        // so it proves that the very same widgets are still there, not just equal ones.
        const QList<OneParamWidget *> rows = t.widget.ParamRows();
        t.widget.ParamModefySlot("Priority", "HIGH", 0, false, true);
        QCOMPARE(t.row(0).at(3), QString("High"));
        // Two timeouts give any rebuild that might be waiting the chance to run before the rows
        // are compared.
        t.widget.HandleTimeout();
        t.widget.HandleTimeout();
        QCOMPARE(t.widget.ParamRows(), rows);
        QCOMPARE(t.widget.VisibleBoxTitles(), QStringList{"DMA Request Parameters"});
    }

    // Placed requests are listed by the header's own indicator, no order of the page's own, until
    // the user clicks a header: here in the description's order.
    void tableKeepsTheHeadersOrder()
    {
        Table t;
        t.widget.EnableSemaphore({"ADC1_DMA_ENABLE"});
        // Placed in the opposite order to the one expected below, so the check can't pass just
        // because rows are appended.
        t.place("ADC1");
        t.place("MEMTOMEM");
        QCOMPARE(t.row(0).at(0), QString("MEMTOMEM"));
        QCOMPARE(t.row(1).at(0), QString("ADC1"));
        // Stands for a click on the first header: sorted by name, ADC1 comes before MEMTOMEM.
        t.widget.RequestTable()->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(t.row(0).at(0), QString("ADC1"));
    }

    // The widgets wait for the first show; meanwhile the records change, and the table built
    // then shows them. Shown again after a change it was not told of, it shows them too.
    void widgetsWaitForTheFirstShow()
    {
        Table t;
        // A second widget on the same records, in the role of the tab of USART1. It has no widgets
        // of its own until it is shown.
        DMASettingWidget tab("VN48C536E", "DEV", "USART1", t.controller->tree, DMASettingWidget::PeripheralRole, "DMA");
        tab.SetRequestLists(t.controller->requests, t.controller->channelOptions, t.controller->firstChannelCount,
                            t.controller->secondChannelCount);
        QVERIFY(!t.widget.WidgetsBuilt());
        // Each widget keeps its own list of received tokens, so both have to be told.
        for (DMASettingWidget *w : {&t.widget, &tab})
            w->EnableSemaphore({"USART1_DMA_ENABLE"});
        t.place("USART1_TX");
        QVERIFY(t.widget.WidgetsBuilt());
        // Each of these calls would touch the table or the panel. On a tab that hasn't been shown
        // they must pass without building anything, and the checks below look for child widgets to
        // prove it.
        tab.refreshDAMSettingWidgetTable();
        tab.RetranslateUi();
        tab.HandleTimeout();
        QVERIFY(!tab.WidgetsBuilt());
        QVERIFY(tab.findChildren<QWidget *>().isEmpty());
        QVERIFY(tab.VisibleBoxTitles().isEmpty());

        tab.show();
        QVERIFY(tab.WidgetsBuilt());
        QVERIFY(tab.RequestTable()->isVisible());
        QCOMPARE(tab.RequestTable()->rowCount(), 1);
        QCOMPARE(tab.RequestTable()->item(0, 1)->text(), QString("DMA1 Channel 1"));

        tab.hide();
        // The reset goes through the other widget. It changes the shared records, but the hidden
        // tab keeps its old row until the next show reads them again.
        t.widget.ResetConfiguration();
        QCOMPARE(tab.RequestTable()->rowCount(), 1);   // not told
        tab.show();
        QCOMPARE(tab.RequestTable()->rowCount(), 0);
    }

    // A peripheral's tab built late or early sends the same signals, leaves the same records
    // and shows the same rows, whatever happened to the requests meanwhile.
    void lateTableMatchesEarlyTable_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("rows");
        QTest::newRow("placed on the controller tab") << "" << 1;
        QTest::newRow("reset on the peripheral tab") << "reset" << 0;
        QTest::newRow("token withdrawn") << "cancel" << 0;
        QTest::newRow("retranslated") << "retranslate" << 1;
        QTest::newRow("mode cleared, set again") << "mode" << 1;
    }
    void lateTableMatchesEarlyTable()
    {
        QFETCH(QString, step);
        QFETCH(int, rows);
        struct Outcome {
            // Tells whether the table existed while the steps ran, which is the one thing allowed
            // to differ between the two runs.
            bool builtMeanwhile = false;
            QStringList sent;
            QStringList records;
            QList<QStringList> rows;
        };
        // Runs the same steps with the tab's table built at the start or not at all until the end.
        // Each run has its own controller, so neither sees what the other left behind. The outcome
        // is declared before the widgets and so outlives them, which the signal handlers need
        // because they refer to it.
        auto run = [&step](bool early) {
            Outcome o;
            Table t;
            DMASettingWidget tab("VN48C536E", "DEV", "USART1", t.controller->tree, DMASettingWidget::PeripheralRole,
                                 "DMA");
            tab.SetRequestLists(t.controller->requests, t.controller->channelOptions,
                                t.controller->firstChannelCount, t.controller->secondChannelCount);
            // Asking for the table builds the widgets; the return value isn't needed.
            if (early)
                tab.RequestTable();
            QObject::connect(&tab, &DMASettingWidget::SendDMARequestChangeSignals, [&o] { o.sent << "change"; });
            QObject::connect(&tab, &DMASettingWidget::SendIPStatusFlag, [&o](QString ip, IPSTATUS status) {
                o.sent << ip + QString::number(int(status));
            });
            for (DMASettingWidget *w : {&t.widget, &tab})
                w->EnableSemaphore({"USART1_DMA_ENABLE", "ADC1_DMA_ENABLE"});
            tab.EnableInstanceRequests("USART1", true);
            t.place("USART1_TX");
            // This request belongs to another instance: it must show up in the records but not as
            // a row of the tab, which is why one row is expected and not two.
            t.place("ADC1");
            tab.refreshDAMSettingWidgetTable();   // as the window does on every change
            if (step == "reset") {
                tab.ResetConfiguration();
            } else if (step == "cancel") {
                tab.CancelSemaphore({"USART1_DMA_ENABLE"});
            } else if (step == "retranslate") {
                tab.RetranslateUi();
            } else if (step == "mode") {
                // Switching the instance's requests off and on again stands for clearing the mode
                // and choosing it anew; one row is expected afterwards.
                tab.EnableInstanceRequests("USART1", false);
                tab.EnableInstanceRequests("USART1", true);
            }
            // Has to be read before the loop over the rows, since RequestTable() there would build
            // the widgets in the late run.
            o.builtMeanwhile = tab.WidgetsBuilt();
            // Joins the fields of a request and its parameter assignments into one text, so that a
            // difference in any of them makes the lists unequal and is shown in the failure.
            for (const DMARequest *r : t.controller->requests)
                o.records << QStringList{r->Name, QString::number(r->state), r->channelName, r->channelValue,
                                         r->instance, r->controller}
                                     .join(':')
                                 + DMASettingWidget::ParameterAssignments(r).join(',');
            // The channels' states and the received tokens join the same list, so a channel left
            // occupied in one run would be noticed too.
            for (const DMAChannel *c : t.controller->channelOptions)
                o.records << c->value + QString::number(c->state);
            o.records << tab.ReceivedSemaphores();
            for (int r = 0; r < tab.RequestTable()->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < 4; ++c)
                    cells << (tab.RequestTable()->item(r, c) ? tab.RequestTable()->item(r, c)->text() : QString());
                o.rows << cells;
            }
            return o;
        };
        const Outcome early = run(true);
        const Outcome late = run(false);
        // Make sure that the two runs really differed in when the table was built; otherwise the
        // comparisons below would prove nothing.
        QVERIFY(early.builtMeanwhile);
        QVERIFY(!late.builtMeanwhile);
        QCOMPARE(late.sent, early.sent);
        QCOMPARE(late.records, early.records);
        QCOMPARE(late.rows, early.rows);
        // Equal outcomes could both be wrong, so the number of rows is also checked against the
        // expected one.
        QCOMPARE(late.rows.size(), rows);
    }

    void syncEventNames_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("event");
        // The name is put in capitals and split at the underscore, with MUX set between the pieces
        // and EVENT at the end: dma2_ch5 gives DMA2, MUX, CH5, EVENT. A name without an underscore
        // has no second piece and gives an empty text.
        QTest::newRow("mux channel") << "dma2_ch5" << "DMA2_MUX_CH5_EVENT";
        QTest::newRow("no piece") << "EDMA" << "";
    }
    void syncEventNames()
    {
        QFETCH(QString, channel);
        QFETCH(QString, event);
        QCOMPARE(DMASettingWidget::SyncEventName(channel), event);
    }

    void syncEventWhileARequestRaisesIt()
    {
        auto controller = Controller("edma_mux.xml", "EDMA");
        DMASettingWidget widget("VN48C650", "DEV", "EDMA", controller->tree, DMASettingWidget::ControllerRole, "EDMA");
        widget.SetRequestLists(controller->requests, controller->channelOptions, controller->firstChannelCount,
                               controller->secondChannelCount);
        // Replaces all parameters of a request by the two that decide about the event, and puts
        // the request on a fixed channel. Both requests get the same channel, so they raise the
        // same event.
        auto setSync = [](DMARequest *r, const QString &sync, const QString &event) {
            r->parameters.clear();
            RefParameter a;
            a.Name = "SyncEnable";
            a.CurrentValue = sync;
            RefParameter b;
            b.Name = "EventEnable";
            b.CurrentValue = event;
            r->parameters << a << b;
            r->channelValue = "EDMA_Stream1";
        };
        DMARequest *first = controller->requests.at(0);
        DMARequest *second = controller->requests.at(1);
        setSync(first, "ENABLE", "TRUE");
        setSync(second, "ENABLE", "TRUE");
        // Follows from the channel value EDMA_Stream1 by the naming checked above.
        const QString event = "EDMA_MUX_STREAM1_EVENT";
        widget.UpdateSyncEventSemaphores(first);
        widget.UpdateSyncEventSemaphores(second);
        // Two requests raise the event, but the token is held once and not once for each request.
        QCOMPARE(widget.ReceivedSemaphores().count(event), 1);
        setSync(first, "DISABLE", "TRUE");
        widget.UpdateSyncEventSemaphores(first);
        // The first request has stopped raising it, but the second still does, so the token must
        // stay.
        QCOMPARE(widget.ReceivedSemaphores().count(event), 1);
        // This time the other parameter is switched off: the event needs both, so one of them is
        // enough to end it, and with no request left the token goes.
        setSync(second, "ENABLE", "FALSE");
        widget.UpdateSyncEventSemaphores(second);
        QCOMPARE(widget.ReceivedSemaphores().count(event), 0);
    }

    void chineseCaptionsMatchTheDescription()
    {
        SetUiLanguageFlag(1);
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_zh.qm"));
        // Installed before the widgets are built, so that their titles are made in Chinese. The
        // flag and the translator are both needed to match the captions of the description with
        // the translated titles.
        QCoreApplication::installTranslator(&translator);
        Table t;
        t.widget.EnableSemaphore({"USART1_DMA_ENABLE"});
        t.place("USART1_TX");
        // The request's name is the same in both languages; the channel, the direction and the
        // priority are translated.
        QCOMPARE(t.row(0), (QStringList{"USART1_TX", QString::fromUtf8("DMA1 通道1"), QString::fromUtf8("存储器到外设"),
                                        QString::fromUtf8("低")}));
        t.widget.TableLineClickedSlot(0, 0);
        t.widget.HandleTimeout();
        // The rows found their box by its Chinese title.
        QCOMPARE(t.widget.ParamRows().size(), 4);
        QVERIFY(t.widget.ParamRows().first()->parentWidget()->inherits("QGroupBox"));
        // The translator is installed for the whole application, so it is taken out again for the
        // tests that follow.
        QCoreApplication::removeTranslator(&translator);
    }
};

FORGE_TEST_CLASS(TestDMARequestTable)
#include "tst_DMARequestTable.moc"
