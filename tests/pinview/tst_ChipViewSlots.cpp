/*
 * Drives the pin-changing slots of ChipView through a ChipViewHarness and checks, after each call,
 * the states in the pin model, what the pin items show and the messages gathered in h.sent. Every
 * test builds its own harness, so nothing carries over between tests. Within a test h.sent keeps
 * growing until it is cleared, so the size checks depend on the order of calls. Drawn items are
 * found by package pin number, model records by pin name. For the peripheral signals used here,
 * state 1 comes from a menu choice, 2 from a peripheral's request and 3 from both together.
 */
#include "ChipViewHarness.h"
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"

#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace pinfixture;

// The slots through which the window changes pins: each redraws and announces once.
class TestChipViewSlots : public QObject
{
    Q_OBJECT
private slots:
    void placingAndClearingAnnounceOnceWithTheSender()
    {
        ChipViewHarness h(Lqfp());
        // The query goes first, so that the empty Blinking() below is checked after a query and
        // not on an untouched view. It adds no message of its own: h.sent holds one entry after
        // both calls.
        h.view->ReceiveGPIOQuerySignals(QString(), "PA9");
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX", "USART2_RX"}), false, "USART2");
        QVERIFY(h.Blinking().isEmpty());
        QCOMPARE(h.sent.size(), 1);
        // The flag and the sender's name come out as they were passed in.
        QCOMPARE(h.sent.last().updateControlFlag, false);
        QCOMPARE(h.sent.last().sendIPName, QStringLiteral("USART2"));
        QCOMPARE(h.Fill(4), QColor(0, 200, 0));
        QVERIFY(h.Action(4, "PA2", "USART2_TX")->isChecked());

        // An empty valid list takes the clearing path: still one message.
        h.view->ReciveIPPinSignals(Signals({"USART2_TX", "USART2_RX"}), {}, true, "USART2");
        // The first list names what is released and the second what is placed. With nothing to
        // place, PA2 on pin 4 goes back to the grey of a free pin and loses its signal text.
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(InUse(h.model), QStringList());
        QCOMPARE(h.Fill(4), QColor(190, 190, 190));
        QCOMPARE(h.ConfigedText(4), QString());

        // Nothing is released here, yet the message still goes out under the name of the asking
        // peripheral.
        h.view->ReciveClearIPPinSignals({}, true, "I2C1");
        QCOMPARE(h.sent.size(), 3);
        QCOMPARE(h.sent.last().sendIPName, QStringLiteral("I2C1"));
    }

    void aPeripheralWithdrawingKeepsTheUsersChoice()
    {
        ChipViewHarness h(Lqfp());
        // The menu choice gives state 1, the peripheral's claim on top of it makes 3, and its
        // withdrawal takes its own share of 2 away again. The pin therefore turns from green to
        // yellow instead of grey.
        h.Choose(4, "PA2", "USART2_TX");
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        QCOMPARE(StateOf(h.model, "PA2", "USART2_TX"), 3);
        QCOMPARE(h.Fill(4), QColor(0, 200, 0));
        h.view->ReciveClearIPPinSignals(Signals({"USART2_TX"}), true, "USART2");
        QCOMPARE(StateOf(h.model, "PA2", "USART2_TX"), 1);
        QCOMPARE(h.Fill(4), QColor(243, 233, 110));
    }

    // Pins 11 and 12 have two records each, PA11 and PA12 for the remap off, PB11 and PB12 for it
    // on. Switching must exchange everything drawn from the record: menus, name, info item, mark,
    // signal text and tooltip.
    void remapExchangesThePinItems()
    {
        ChipViewHarness h(Lqfp());
        // The query finds nothing on pin 11 while PA11 is active. It is not sent again, so the
        // mark expected after the switch shows that the view remembers the queried peripheral.
        h.view->ReceiveQueryIPSignal("I2C2");
        QCOMPARE(h.Mark(11), QString());
        h.view->ReciveIPPinSignals({}, Signals({"USB_DM", "USB_DP"}), true, "USB");
        QCOMPARE(StateOf(h.model, "PA11", "USB_DM"), 2);
        // Cleared so that the count below covers the remap switch alone.
        h.sent.clear();

        h.view->ReceivePinRemapFlag(true);
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.sent.first().updateControlFlag);
        QCOMPARE(h.sent.first().sendIPName, QString());
        // A signal on a record that goes inactive is freed, not carried over to the record
        // replacing it.
        QCOMPARE(StateOf(h.model, "PA11", "USB_DM"), 0);
        QCOMPARE(h.Item(11)->PinMenus().first()->title(), QStringLiteral("PB11"));
        QVERIFY(h.Item(11)->FindAction("PB11", "I2C2_SCL"));
        QCOMPARE(h.view->FindPinNameTextItem(11)->toPlainText(), QStringLiteral("PB11"));
        QCOMPARE(h.view->FindPinConfigedInfoItem(12)->m_pinInfoList.first().PinName, QStringLiteral("PB12"));
        QCOMPARE(h.Mark(11), QString(QChar(0x25CF))); // the marks follow the new records
        QCOMPARE(h.ConfigedText(11), QString());
        QCOMPARE(h.Item(11)->toolTip(), QStringLiteral("Pin 11-----PB11\n\n"));

        // Switching back must free a choice made on the PB record just as switching on freed PA11.
        h.Choose(11, "PB11", "I2C2_SCL");
        QCOMPARE(InUse(h.model), QStringList({"PB11:I2C2_SCL=1"}));
        h.view->ReceivePinRemapFlag(false);
        QCOMPARE(h.view->FindPinNameTextItem(11)->toPlainText(), QStringLiteral("PA11"));
        QCOMPARE(InUse(h.model), QStringList());
    }

    void aRemapWhileTheMenuDeliversTheChoice()
    {
        // A page answering the announcement of a pin choice may switch the remap at once, which
        // rebuilds the menus of that very pin while its menu is still delivering the choice.
        ChipViewHarness h(Lqfp());
        // A QPointer turns null when its object is destroyed, so it tells a menu waiting for
        // deletion from one already gone.
        QPointer<QMenu> delivering = h.Item(11)->PinMenus().first();
        bool remapped = false;
        QObject::connect(h.view.get(), &ChipView::SendAllConfigedSignals, [&]() {
            if (!remapped) {
                // Set before the call, because the remap slot announces too and would otherwise
                // enter this handler again without end.
                remapped = true;
                // PA11 is already the active record, so its choice survives, but the menus are
                // rebuilt all the same.
                h.view->ReceivePinRemapFlag(false);
            }
        });
        h.Choose(11, "PA11", "USB_DM");
        QVERIFY(remapped);
        QVERIFY(delivering); // still whole until control returns to the event loop
        QVERIFY(!h.Item(11)->PinMenus().contains(delivering));
        // The test never returns to an event loop, so the pending deletion has to be delivered by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!delivering);
        QCOMPARE(InUse(h.model), QStringList({"PA11:USB_DM=1"}));
        // The action found here belongs to the rebuilt menu and was never triggered, so its check
        // mark has to come from the model.
        QVERIFY(h.Action(11, "PA11", "USB_DM")->isChecked());

        // The same through the GPIO page's choice, which walks the actions it just triggered.
        h.view->ReceiveSignalPinNameChange("PA12", "USB_DP");
        QCOMPARE(InUse(h.model), QStringList({"PA11:USB_DM=1", "PA12:USB_DP=1"}));
    }

    void aPinOnlyOneRemapSettingHas()
    {
        // Pin 2 exists only with the remap on, pin 3 only with it off.
        DevicePinInfo model = Custom({FixedPin(1, "VDD"), Pin(2, "PB5", {"GPIO_Output", "SPI1_MOSI"}, "PINREMAP"),
                                      Pin(3, "PA6", {"GPIO_Output", "SPI1_MISO"}, "NOPINREMAP"),
                                      Pin(4, "PA7", {"GPIO_Output"})});
        // The geometry is set before the harness builds the view from the model: four pins, two to
        // a side.
        model.Package = "TSSOP";
        model.PinNums = 4;
        model.yPinNum = 2;
        ChipViewHarness h(model);
        // A pin without an active record still has its item, but with no menu, an empty name and a
        // tooltip holding just the number.
        QVERIFY(h.Item(2)->PinMenus().isEmpty());
        QCOMPARE(h.view->FindPinNameTextItem(2)->toPlainText(), QString());
        QCOMPARE(h.Item(2)->toolTip(), QStringLiteral("Pin 2-----\n\n"));
        // Gives pin 3 a signal, so that the switch below has something to free.
        h.Choose(3, "PA6", "SPI1_MISO");

        h.view->ReceivePinRemapFlag(true);
        QCOMPARE(h.Item(2)->PinMenus().size(), 1);
        QCOMPARE(h.view->FindPinNameTextItem(2)->toPlainText(), QStringLiteral("PB5"));
        h.Choose(2, "PB5", "SPI1_MOSI");
        QCOMPARE(InUse(h.model), QStringList({"PB5:SPI1_MOSI=1"}));
        QCOMPARE(h.ConfigedText(2), QStringLiteral("SPI1_MOSI"));
        // Pin 3 has nothing left: no menu, no name, no signal text.
        QVERIFY(h.Item(3)->PinMenus().isEmpty());
        QCOMPARE(h.view->FindPinNameTextItem(3)->toPlainText(), QString());
        QCOMPARE(h.ConfigedText(3), QString());
        QCOMPARE(h.Fill(3), QColor(190, 190, 190));

        h.view->ReceivePinRemapFlag(false);
        QVERIFY(h.Item(2)->PinMenus().isEmpty());
        QCOMPARE(h.ConfigedText(2), QString());
        QCOMPARE(h.view->FindPinNameTextItem(3)->toPlainText(), QStringLiteral("PA6"));
        // The menu entry comes back with the record, but the earlier choice does not: nothing is
        // in use.
        QVERIFY(h.Item(3)->FindAction("PA6", "SPI1_MISO"));
        QCOMPARE(InUse(h.model), QStringList());
    }

    // No record changes with either remap setting here, so pin 3 keeps its name, but each slot
    // still sends its message.
    void aDeviceWithoutRemapStillAnnounces()
    {
        ChipViewHarness h(Tssop());
        h.view->ReceivePinRemapFlag(true);
        h.view->ReceivePinRemapFlag1(true);
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(h.view->FindPinNameTextItem(3)->toPlainText(), QStringLiteral("PF2"));
    }

    void resetFreesEverythingAndAnnouncesFalse()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReceivePinRemapFlag(true);
        h.Choose(11, "PB11", "I2C2_SCL");
        // Together with the menu choice on PB11 this gives the reset both kinds of use to free,
        // one from the user and one from a peripheral.
        h.view->ReciveIPPinSignals({}, Signals({"USART1_TX", "USART1_RX"}), true, "USART1");
        h.sent.clear();
        h.view->AllConfigReset();
        QCOMPARE(InUse(h.model), QStringList());
        QVERIFY(!h.view->Engine().PinRemapFlag);
        QCOMPARE(h.view->FindPinNameTextItem(11)->toPlainText(), QStringLiteral("PA11"));
        // The reset also switches the remap off, which announces when done through its own slot,
        // yet a single message comes out, with the flag false.
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(h.sent.first().updateControlFlag, false);
        QCOMPARE(h.sent.first().sendIPName, QString());
        QCOMPARE(h.Fill(7), QColor(190, 190, 190));
    }

    // The reset switches both remap settings off (items, marks and search box rebuilt) while the
    // pins still hold their signals, then frees them: the search box keeps a label freed by the
    // reset until its next refill.
    void resetSwitchesRemapOffBeforeFreeing()
    {
        ChipViewHarness h(Lqfp());
        h.view->ReceivePinRemapFlag(true);
        h.view->ReceivePinRemapFlag1(true);
        h.view->ReciveIPPinSignals({}, Signals({"USART2_TX"}), true, "USART2");
        h.view->ReceiveGPIOSignalsUserLabelChange("PA2", QString(), "Console");
        h.view->AllConfigReset();
        QVERIFY(!h.view->Engine().PinRemapFlag);
        QVERIFY(!h.view->Engine().PinRemapFlag1);
        QVERIFY(Rec(h.model, "PA11").NotRemapped);
        QVERIFY(!Rec(h.model, "PB11").NotRemapped);
        QCOMPARE(InUse(h.model), QStringList());
        QVERIFY(h.SearchWords().contains("Console"));
        // Choosing a function refills the search box from the model, where the label is gone by
        // now.
        h.Choose(7, "PA9", "USART1_TX");
        QVERIFY(!h.SearchWords().contains("Console"));
    }

    void refreshPinItemsAfterAnOpenedDesign()
    {
        ChipViewHarness h(Lqfp());
        // The window writes states and I/O modes straight into the model.
        Fn(h.model, "PA9", "USART1_TX").State = 2;
        Fn(h.model, "PA9", "USART1_TX").IOMode = "MuxOutputPushPull";
        Fn(h.model, "PA10", "USART1_RX").IOMode = "MuxInput"; // free, left over
        Fn(h.model, "PA10", "USART1_RX").UserLabel = "Stale";
        // Functions in use keep the mode written to them, while free peripheral functions lose
        // both mode and label.
        h.view->RefreshPinItems();
        QCOMPARE(Fn(h.model, "PA9", "USART1_TX").IOMode, QStringLiteral("MuxOutputPushPull"));
        QCOMPARE(Fn(h.model, "PA10", "USART1_RX").IOMode, QString());
        QCOMPARE(Fn(h.model, "PA10", "USART1_RX").UserLabel, QString());
        QCOMPARE(Fn(h.model, "PA10", "GPIO_Output").IOMode, QStringLiteral("Output")); // GPIO keeps it
        QCOMPARE(h.Fill(7), QColor(0, 200, 0));
        QCOMPARE(h.ConfigedText(7), QStringLiteral("USART1_TX"));
        // Refreshing redraws without announcing, so whoever opens a design has to call
        // ResendAllConfigedSignals to inform the listeners.
        QVERIFY(h.sent.isEmpty());
        h.view->ResendAllConfigedSignals();
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.sent.first().updateControlFlag);
        QCOMPARE(h.sent.first().sendIPName, QString());
    }
};

FORGE_TEST_CLASS(TestChipViewSlots)
#include "tst_ChipViewSlots.moc"
