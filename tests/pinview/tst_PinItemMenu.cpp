/*
 * Drives the items of a chip view through menu choices, mouse presses and blink steps, and checks
 * what reaches the model, the fill colour, the tooltip and the list of sent notices. Most tests
 * build a ChipViewHarness from a fixture model, act through Choose or Press, then compare
 * InUse(h.model), whose entries read "PIN:FUNC=STATE". The harness's model is shared with the
 * view, so a test can also set a State in it directly. Notices pile up in h.sent, so a test that
 * counts those of a later step clears the list first.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/UiLanguage.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QTest>

using namespace pinfixture;

// The pin item: hover text, colours, menus and the signal choice.
class TestPinItemMenu : public QObject
{
    Q_OBJECT

    // Pin 30 named PA9 with the remark FT, as on a 48-pin part.
    static DevicePinInfo Pa9Device()
    {
        QList<MCUPinsBaseInfo> pins;
        MCUPinsBaseInfo pa9 = Pin(1, "PA9", {"GPIO_Output", "USART1_TX", "TMR1_CH2"});
        // The record is created with number 1 and renumbered here, so the tooltip begins with "Pin
        // 30".
        pa9.PinNum = 30;
        // All remark fields carry the same text, so the tooltip shows FT whichever interface
        // language is set when the item is built.
        pa9.Remarks = "FT";
        pa9.Remarks_EN = "FT";
        pa9.Remarks_CH = "FT";
        pins << pa9;
        DevicePinInfo model = Custom(pins);
        return model;
    }

    // Pin 3 with two active records that both have functions, and a Multi pin.
    static DevicePinInfo SharedPinDevice()
    {
        // Number 3 occurs twice, as PB3 and as PC3. Both records belong to one item, so that item
        // gets two menus and a choice on one record can be tested against the other.
        DevicePinInfo model = Custom({FixedPin(1, "VDD"), Pin(2, "PA0", {"GPIO_Output", "ADC1_IN0*", "OPA1_VINP*", "TMR2_CH1"}),
                                      Pin(3, "PB3", {"GPIO_Output", "SPI1_SCK"}), Pin(3, "PC3", {"GPIO_Input", "I2S1_CK"}),
                                      Pin(4, "PA4", {"USART2_TX", "SPI1_SCK"})});
        model.Package = "TSSOP";
        model.PinNums = 8;
        model.yPinNum = 2;
        return model;
    }

private slots:
    void hoverTextLines()
    {
        DevicePinInfo model = Pa9Device();
        // Set before the item is built, because the constructor already writes the tooltip and
        // nothing refreshes it afterwards.
        Fn(model, "PA9", "USART1_TX").State = 1;
        PinQGraphicsRectItem item(0, model.pinsList, nullptr);
        // The text ends with a newline after the last function, so the split gives an empty fifth
        // entry; the empty third one is the blank line between remark and functions.
        QCOMPARE(item.toolTip().split('\n'), QStringList({"Pin 30-----PA9", "FT", "", "+ USART1_TX", ""}));

        ChipViewHarness h(SharedPinDevice());
        // Without a remark its line is left out altogether: the name is followed directly by the
        // blank line, not by two.
        QCOMPARE(h.Item(1)->toolTip(), QStringLiteral("Pin 1-----VDD\n\n"));
        h.Choose(3, "PC3", "I2S1_CK");
        // With two records the names are joined by "__", and the function in use is followed by
        // the name of the record it belongs to. A pin with one record lists the function alone.
        QCOMPARE(h.Item(3)->toolTip(), QStringLiteral("Pin 3-----PB3__PC3\n\n+ I2S1_CK    PC3\n"));
    }

    // The remark of the interface language only: a missing Chinese remark shows none.
    void remarkInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("tip");
        QTest::newRow("English") << 0 << "FT" << QString::fromUtf8("\u8010\u538b") << "Pin 30-----PA9\nFT\n\n";
        QTest::newRow("Chinese") << 1 << "FT" << QString::fromUtf8("\u8010\u538b")
                                 << QString::fromUtf8("Pin 30-----PA9\n\u8010\u538b\n\n");
        // The English remark is present but must not stand in for the missing Chinese one.
        QTest::newRow("Chinese missing") << 1 << "FT" << QString() << "Pin 30-----PA9\n\n";
        QTest::newRow("English missing") << 0 << QString() << QString::fromUtf8("\u8010\u538b") << "Pin 30-----PA9\n\n";
    }
    void remarkInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QString, tip);
        DevicePinInfo model = Pa9Device();
        model.pinsList[0].Remarks_EN = english;
        model.pinsList[0].Remarks_CH = chinese;
        const int before = UiLanguageFlag;
        // The item is built under the old language and retranslated after the switch, so the test
        // covers the change of language on an existing item.
        PinQGraphicsRectItem item(0, model.pinsList, nullptr);
        UiLanguageFlag = language;
        item.RetranslatePinItem();
        const QString shown = item.toolTip();
        // The flag is global, so it is put back before the comparison: a failing QCOMPARE returns
        // from the function at once and would leave the wrong language to the tests that follow.
        UiLanguageFlag = before;
        QCOMPARE(shown, tip);
    }

    void menusFollowTheRecords()
    {
        ChipViewHarness h(SharedPinDevice());
        // A supply pin has an empty menu list, so first() must not be called on it.
        QVERIFY(h.Item(1)->PinMenus().isEmpty());
        QCOMPARE(h.Item(3)->PinMenus().size(), 2);
        QCOMPARE(h.Item(3)->PinMenus().at(0)->title(), QStringLiteral("PB3"));
        QCOMPARE(h.Item(3)->PinMenus().at(1)->title(), QStringLiteral("PC3"));
        const QList<QAction *> actions = h.Item(2)->PinMenus().first()->actions();
        // Title row, separator, Reset_State, the four functions.
        QCOMPARE(actions.size(), 7);
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), QStringLiteral("Reset_State"));
        // Reset_State is a command and not a state, so it can never stay ticked, unlike the
        // function entries below it.
        QVERIFY(!actions.at(2)->isCheckable());
        QCOMPARE(actions.at(3)->text(), QStringLiteral("GPIO_Output"));
        QVERIFY(actions.at(3)->isCheckable());
        QVERIFY(actions.at(0)->signalsBlocked()); // the title never triggers
    }

    void pressOpensTheRightMenu()
    {
        RecordingMessageService messages;
        ChipViewHarness h(SharedPinDevice());
        ChipViewHarness::Press(h.Item(2), Qt::LeftButton);
        QVERIFY(h.Item(2)->PinMenus().first()->isVisible());
        // Each menu is closed before the next press, so that a later check does not see one left
        // open.
        h.Item(2)->PinMenus().first()->close();
        // This pin has two records, so the left button opens the menu that covers both, while pin
        // 2 with its single record opens its own function menu directly.
        ChipViewHarness::Press(h.Item(3), Qt::LeftButton);
        QVERIFY(h.Item(3)->SignalMenu()->isVisible());
        h.Item(3)->SignalMenu()->close();
        ChipViewHarness::Press(h.Item(1), Qt::LeftButton); // a supply pin has no menu
        ChipViewHarness::Press(h.Item(1), Qt::RightButton);
        QVERIFY(!h.Item(1)->LabelMenu()->isVisible());
        ChipViewHarness::Press(h.Item(2), Qt::RightButton); // nothing in use: no label menu
        QVERIFY(!h.Item(2)->LabelMenu()->isVisible());
        // Putting a function in use is what makes the label menu available: the same right press
        // showed nothing a moment ago.
        h.Choose(2, "PA0", "TMR2_CH1");
        ChipViewHarness::Press(h.Item(2), Qt::RightButton);
        QVERIFY(h.Item(2)->LabelMenu()->isVisible());
        h.Item(2)->LabelMenu()->close();
    }

    void choosingASignalAssignsItOnce_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("fill");
        // The state is made of two parts: 1 for a choice by the user and 2 for a claim by a
        // peripheral mode. This signal has only the first part and gets the yellow fill.
        QTest::newRow("peripheral signal no mode uses") << "USART2_TX" << 1 << QColor(243, 233, 110);
        // A GPIO choice goes straight to 3, both parts at once, because no peripheral mode has to
        // confirm it; the pin turns green immediately.
        QTest::newRow("GPIO signal") << "GPIO_Output" << 3 << QColor(0, 200, 0);
    }

    void choosingASignalAssignsItOnce()
    {
        QFETCH(QString, signal);
        ChipViewHarness h(Lqfp());
        h.Choose(4, "PA2", signal);
        QTEST(StateOf(h.model, "PA2", signal), "state");
        QTEST(h.Fill(4), "fill");
        QCOMPARE(h.sent.size(), 1);
        // The notice points at the harness's own model and not at a copy, so a receiver sees the
        // choice already made.
        QCOMPARE(h.sent.first().model, &h.model);
        QVERIFY(h.sent.first().updateControlFlag);
        QCOMPARE(h.sent.first().sendIPName, QString());
        QVERIFY(h.Action(4, "PA2", signal)->isChecked());
        QCOMPARE(h.ConfigedText(4), signal);
    }

    void aSecondSignalReplacesTheFirstUnlessBothShare()
    {
        ChipViewHarness h(Lqfp());
        h.Choose(2, "PA0", "USART2_CTS");
        // The two signals cannot share the pin, so TMR2_CH1 pushes USART2_CTS out and its entry
        // loses the tick.
        h.Choose(2, "PA0", "TMR2_CH1");
        QCOMPARE(InUse(h.model), QStringList({"PA0:TMR2_CH1=1"}));
        QVERIFY(!h.Action(2, "PA0", "USART2_CTS")->isChecked());

        h.Choose(2, "PA0", "ADC1_IN0");
        // ADC1_IN0 has just replaced TMR2_CH1; OPA1_VINP then joins it, because both may use the
        // pin together. The text on the chip shows both names, two spaces apart.
        h.Choose(2, "PA0", "OPA1_VINP");
        QCOMPARE(InUse(h.model), QStringList({"PA0:ADC1_IN0=1", "PA0:OPA1_VINP=1"}));
        QVERIFY(h.Action(2, "PA0", "ADC1_IN0")->isChecked());
        QVERIFY(h.Action(2, "PA0", "OPA1_VINP")->isChecked());
        QCOMPARE(h.ConfigedText(2), QStringLiteral("ADC1_IN0  OPA1_VINP"));
    }

    void takingASignalAwayFreesIt()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}, "MuxOutputPushPull"), true, "USART2");
        Fn(h.model, "PA2", "USART2_TX").UserLabel = "TX";
        // The claim of the mode, state 2, does not protect the signal: the GPIO choice frees it
        // completely and clears its IOMode.
        h.Choose(4, "PA2", "GPIO_Output");
        QCOMPARE(InUse(h.model), QStringList({"PA2:GPIO_Output=3"}));
        QCOMPARE(Fn(h.model, "PA2", "USART2_TX").IOMode, QString());

        h.Choose(4, "PA2", "GPIO_Output"); // unticks
        QCOMPARE(InUse(h.model), QStringList());
        // Unticking takes the GPIO function from 3 to 0 but leaves its IOMode, whereas the
        // peripheral signal above lost its own.
        QCOMPARE(Fn(h.model, "PA2", "GPIO_Output").IOMode, QStringLiteral("Output"));
        QCOMPARE(h.Fill(4), QColor(190, 190, 190));
    }

    void resetStateFreesThePinOrDoesNothing()
    {
        ChipViewHarness h(Lqfp());
        // On a pin with nothing in use the reset changes nothing, so no notice may go out.
        h.Choose(2, "PA0", "Reset_State");
        QCOMPARE(h.sent.size(), 0);
        h.Choose(2, "PA0", "ADC1_IN0");
        h.Choose(2, "PA0", "OPA1_VINP");
        // Drops the notices of the two choices. The single one counted below then belongs to the
        // reset, although it frees two functions.
        h.sent.clear();
        h.Choose(2, "PA0", "Reset_State");
        QCOMPARE(InUse(h.model), QStringList());
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(!h.Action(2, "PA0", "Reset_State")->isChecked());
        QCOMPARE(h.Fill(2), QColor(190, 190, 190));
    }

    void resetStateKeepsTheColourOfTheOtherRecord()
    {
        ChipViewHarness h(SharedPinDevice());
        h.Choose(3, "PB3", "SPI1_SCK");
        // Written into the model directly, since choosing I2S1_CK through the menu would free
        // SPI1_SCK on the other record. The refresh then brings the item in line with the model.
        Fn(h.model, "PC3", "I2S1_CK").State = 2;
        h.view->RefreshPinDisplay();
        h.Choose(3, "PB3", "Reset_State");
        QCOMPARE(InUse(h.model), QStringList({"PC3:I2S1_CK=2"}));
        // Resetting PB3 must not paint the pin grey: PC3 still has a function at state 2, which
        // gives green.
        QCOMPARE(h.Fill(3), QColor(0, 200, 0));
        QVERIFY(h.Item(3)->toolTip().contains(QStringLiteral("I2S1_CK")));
    }

    void choosingOnOneRecordFreesTheOther()
    {
        ChipViewHarness h(SharedPinDevice());
        h.Choose(3, "PB3", "SPI1_SCK");
        h.Choose(3, "PC3", "I2S1_CK");
        QCOMPARE(InUse(h.model), QStringList({"PC3:I2S1_CK=1"}));
        QVERIFY(!h.Action(3, "PB3", "SPI1_SCK")->isChecked());
        // One notice for each choice; freeing PB3 on the way adds none.
        QCOMPARE(h.sent.size(), 2);
    }

    void aSignalInUseElsewhereMovesWithItsGroup()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReciveIPPinSignals({}, Signals({"USART1_TX", "USART1_RX"}, "MuxOutputPushPull"), true, "USART1");
        QCOMPARE(InUse(h.model), QStringList({"PA9:USART1_TX=2", "PA10:USART1_RX=2"}));
        h.sent.clear();
        h.Choose(9, "PB6", "USART1_TX");
        // Picking TX on PB6 also brings RX from PA10 to PB7, since the two form a group. Both keep
        // state 2: the mode's claim travels along, and the pick does not turn it into 1 or 3.
        QCOMPARE(InUse(h.model), QStringList({"PB6:USART1_TX=2", "PB7:USART1_RX=2"}));
        QCOMPARE(Fn(h.model, "PB6", "USART1_TX").IOMode, QStringLiteral("MuxOutputPushPull"));
        QCOMPARE(h.sent.size(), 1);
        // Only item 9 was used, yet the pins on both ends of the move have to be repainted: 7 is
        // left free and 10 now carries RX.
        QCOMPARE(h.Fill(7), QColor(190, 190, 190));
        QCOMPARE(h.Fill(10), QColor(0, 200, 0));
        QVERIFY(h.Action(10, "PB7", "USART1_RX")->isChecked());
    }

    void aGroupedSignalWithoutAFittingGroupIsRefused()
    {
        RecordingMessageService messages;
        // PC4 offers USART1_TX, but the only group places it on PA9. With TX in use there, a move
        // to PC4 has no group to follow.
        DevicePinInfo model = Custom({Pin(1, "PA9", {"USART1_TX"}), Pin(2, "PA10", {"USART1_RX"}),
                                      Pin(3, "PC4", {"USART1_TX"}), Pin(4, "PC5", {"GPIO_Output"})},
                                     {Group("USART1", 1, {"USART1_TX@PA9", "USART1_RX@PA10"})});
        model.Package = "TSSOP";
        model.PinNums = 4;
        model.yPinNum = 2;
        Fn(model, "PA9", "USART1_TX").State = 2;
        ChipViewHarness h(model);
        h.Choose(3, "PC4", "USART1_TX");
        QCOMPARE(messages.texts(), QStringList({"Unable to find signal group, switching failed!"}));
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        // The menu entry was clicked, so its tick has to be taken back when the choice is refused;
        // model, colour and notices stay as they were.
        QVERIFY(!h.Action(3, "PC4", "USART1_TX")->isChecked());
        QCOMPARE(h.sent.size(), 0);
        QCOMPARE(InUse(h.model), QStringList({"PA9:USART1_TX=2"}));
        QCOMPARE(h.Fill(3), QColor(190, 190, 190));

        // Not in use anywhere: free to choose.
        Fn(h.model, "PA9", "USART1_TX").State = 0;
        h.Choose(3, "PC4", "USART1_TX");
        QCOMPARE(InUse(h.model), QStringList({"PC4:USART1_TX=1"}));
        // Still only the error from the first attempt, so the second choice went through without a
        // message.
        QCOMPARE(messages.messages.size(), 1);
    }

    void theGpioPageMovesASignalThroughTheMenu()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReceiveGPIOQuerySignals(QString(), "PA");
        QVERIFY(!h.Blinking().isEmpty());
        // The change of pin goes through as a normal choice: state 1 and one notice. It also ends
        // the blinking started by the query.
        h.view->ReceiveSignalPinNameChange("PA3", "USART2_RX");
        QCOMPARE(InUse(h.model), QStringList({"PA3:USART2_RX=1"}));
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.Blinking().isEmpty());

        h.view->ReceiveGPIOQuerySignals(QString(), "PA");
        // PA3 has no such function, so nothing is chosen or sent, but the blinking stops all the
        // same.
        h.view->ReceiveSignalPinNameChange("PA3", "I2C1_SCL"); // not offered there
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.Blinking().isEmpty());
    }

    void blinkAlternatesWithTheStateColour()
    {
        ChipViewHarness h(Lqfp());
        PinQGraphicsRectItem *item = h.Item(7);
        QVERIFY(item->QueryExact("PA9"));
        // The timeout is called by hand, so the test does not depend on a running timer. Odd steps
        // show blue, even steps the colour of the pin's state.
        item->HandleTimeout();
        QCOMPARE(h.Fill(7), QColor(57, 169, 220));
        item->HandleTimeout();
        QCOMPARE(h.Fill(7), QColor(190, 190, 190));
        item->HandleTimeout();
        // Stopped on a blue step on purpose: StopBlink has to restore the state colour itself. A
        // timeout that still arrives afterwards must not turn the pin blue again.
        item->StopBlink();
        QCOMPARE(h.Fill(7), QColor(190, 190, 190));
        item->HandleTimeout();
        QCOMPARE(h.Fill(7), QColor(190, 190, 190));
    }
};

FORGE_TEST_CLASS(TestPinItemMenu)
#include "tst_PinItemMenu.moc"
