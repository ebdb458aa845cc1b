/*
 * Hands signal lists to PinAssignmentEngine and checks which pins of the model end up carrying
 * them. The engine works on the model through a pointer, so results are read from the model
 * itself. ReciveIPPinSignals takes the peripheral's signals, those valid in the new mode, and the
 * peripheral's name; a signal that is only in the first list is withdrawn. In an entry
 * "PIN:FUNC=STATE" the state is 1 for a user's choice, 2 for a claim by a mode and 3 for both.
 * Signals that belong to a group are placed on the pins of one group, the others one by one.
 */
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

// Placing a peripheral mode's signals: single signals, withdrawal and whole signal groups.
class TestPinPlacement : public QObject
{
    Q_OBJECT
private slots:
    void laterSignalKeepsTheOnlyPinThatOffersIt()
    {
        // PA1 offers CK and RTS, PA3 offers CK only: CK goes to PA3 so that RTS finds PA1.
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> request = Signals({"USART2_CK", "USART2_RTS"});
        engine.ReciveIPPinSignals(request, request, "USART2");
        QCOMPARE(InUse(model), QStringList({"PA1:USART2_RTS=2", "PA3:USART2_CK=2"}));
    }

    void firstPinServesWhenTheOtherRefuses()
    {
        DevicePinInfo model = Lqfp();
        // The user's GPIO choice blocks PA3 and is not pushed aside, so the preference for PA3
        // shown in the test above cannot apply.
        Fn(model, "PA3", "GPIO_Output").State = 1;
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> request = Signals({"USART2_CK", "USART2_RTS"});
        engine.ReciveIPPinSignals(request, request, "USART2");
        // CK takes PA1; RTS then finds no free pin and stays off without a message.
        QCOMPARE(InUse(model), QStringList({"PA1:USART2_CK=2", "PA3:GPIO_Output=1"}));
    }

    void userChoiceIsJoinedNotDuplicated()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA1", "USART2_CK").State = 1;
        PinAssignmentEngine engine(&model);
        engine.ReciveIPPinSignals(Signals({"USART2_CK"}), Signals({"USART2_CK"}), "USART2");
        // The claim adds 2 to the user's 1 on the same pin. PA3 offers the signal too, but a
        // second copy there would leave one signal on two pins.
        QCOMPARE(InUse(model), QStringList({"PA1:USART2_CK=3"}));
    }

    // Every row runs through both ways of giving a signal up, which must have the same result.
    // Only the mode's part of the state goes, so 3 becomes 1, 2 becomes 0, and a plain user choice
    // of 1 stays.
    void withdrawAndClear_data()
    {
        QTest::addColumn<bool>("clearPath");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("func");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("ioModeAfter");
        for (bool clearPath : {false, true}) {
            const char *path = clearPath ? "clear " : "withdraw ";
            // The byte array is a temporary, which is enough here: it lives until the statement
            // ends, and newRow keeps its own copy of the name.
            QTest::newRow(QByteArray(path).append("3 to 1").constData())
                << clearPath << "PA1" << "USART2_CK" << 3 << 1 << "";
            QTest::newRow(QByteArray(path).append("2 to 0").constData())
                << clearPath << "PA1" << "USART2_CK" << 2 << 0 << "";
            QTest::newRow(QByteArray(path).append("1 stays").constData())
                << clearPath << "PA1" << "USART2_CK" << 1 << 1 << "";
            // Peripheral signals lose their IOMode in the rows above, even where the user's choice
            // remains. GPIO functions and EVENTOUT keep it, including when the state drops to 0.
            QTest::newRow(QByteArray(path).append("GPIO keeps its mode").constData())
                << clearPath << "PA1" << "GPIO_Output" << 2 << 0 << "MuxOutputPushPull";
            QTest::newRow(QByteArray(path).append("EVENTOUT keeps its mode").constData())
                << clearPath << "PA2" << "EVENTOUT" << 3 << 1 << "MuxOutputPushPull";
        }
    }
    void withdrawAndClear()
    {
        QFETCH(bool, clearPath);
        QFETCH(QString, pin);
        QFETCH(QString, func);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, ioModeAfter);
        DevicePinInfo model = Lqfp();
        Use(model, pin, func, before, "MuxOutputPushPull");
        PinAssignmentEngine engine(&model);
        if (clearPath)
            engine.ReciveClearIPPinSignals(Signals({func}));
        else // the mode keeps another signal and gives this one up
            engine.ReciveIPPinSignals(Signals({func, "USART2_CTS"}), Signals({"USART2_CTS"}), "USART2");
        QCOMPARE(StateOf(model, pin, func), after);
        QCOMPARE(Fn(model, pin, func).IOMode, ioModeAfter);
    }

    void emptyValidListClearsEverySignal()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> request = Signals({"USART2_CK", "USART2_RTS", "USART2_TX"});
        engine.ReciveIPPinSignals(request, request, "USART2");
        QCOMPARE(InUse(model).size(), 3);
        // The first list still names all three signals and the second none, so each of them is
        // withdrawn.
        engine.ReciveIPPinSignals(request, {}, "USART2");
        QVERIFY(InUse(model).isEmpty());
    }

    void onlyActiveRecordsAreChosen()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA11", "USB_DM").State = 1; // the only active pin with SPI2_SCK refuses it
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> request = Signals({"SPI2_SCK", "SPI2_MISO"});
        engine.ReciveIPPinSignals(request, request, "SPI2");
        // Neither signal is placed: PA11 is taken, and an inactive record that offers a signal
        // does not serve as a substitute.
        QCOMPARE(InUse(model), QStringList({"PA11:USB_DM=1"}));
    }

    void virtualSignalIsPlacedLikeAnyOther()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        ModeSignal signal = Signal("USART2_TX");
        // The flag makes no difference to placement; the signal takes a real pin at state 2.
        signal.Virtual = true;
        engine.ReciveIPPinSignals({signal}, {signal}, "USART2");
        QCOMPARE(InUse(model), QStringList({"PA2:USART2_TX=2"}));
    }

    void groupGoesToItsPinsWithModeAndTimerHold()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> request = Signals({"USART1_TX", "USART1_RX"}, "MuxOutputPushPull");
        engine.ReciveIPPinSignals(request, request, "USART1");
        QCOMPARE(InUse(model), QStringList({"PA9:USART1_TX=2", "PA10:USART1_RX=2"}));
        QCOMPARE(Fn(model, "PA9", "USART1_TX").IOMode, QStringLiteral("MuxOutputPushPull"));
        // TX sits on PA9 without TMRIPCanUse: the timer of PA9 is held; RX may share PA10's.
        QCOMPARE(Fn(model, "PA9", "TMR1_CH2").TMRHolders, QStringList({"USART1_TX"}));
        QVERIFY(Fn(model, "PA9", "TMR1_CH2").TMRHeld);
        QVERIFY(!Fn(model, "PA10", "TMR1_CH3").TMRHeld);
        // The same request again changes nothing.
        const QStringList before = InUse(model);
        engine.ReciveIPPinSignals(request, request, "USART1");
        QCOMPARE(InUse(model), before);
        // Holders are kept as a list, so repeating the request must not enter USART1_TX a second
        // time.
        QCOMPARE(Fn(model, "PA9", "TMR1_CH2").TMRHolders, QStringList({"USART1_TX"}));
    }

    void groupChoice_data()
    {
        QTest::addColumn<QStringList>("setup"); // "PIN:FUNC=STATE" set before the request
        QTest::addColumn<QStringList>("request");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first placeable group")
            << QStringList() << QStringList({"USART1_TX", "USART1_RX"})
            << QStringList({"PA9:USART1_TX=2", "PA10:USART1_RX=2"});
        // PB7 belongs to the second group, and a group already in use goes before the first free
        // one. RX gains the claim, 1 + 2 = 3, and TX joins it on PB6 with 2.
        QTest::newRow("group in use is rebuilt")
            << QStringList({"PB7:USART1_RX=1"}) << QStringList({"USART1_TX", "USART1_RX"})
            << QStringList({"PB6:USART1_TX=2", "PB7:USART1_RX=3"});
        QTest::newRow("blocked group is passed over")
            << QStringList({"PA10:GPIO_Output=1"}) << QStringList({"USART1_TX", "USART1_RX"})
            << QStringList({"PA10:GPIO_Output=1", "PB6:USART1_TX=2", "PB7:USART1_RX=2"});
        // Each group has one blocked pin, but only TX is requested. PA9 is free, so the first
        // group can serve although its RX pin cannot.
        QTest::newRow("all blocked: first group that takes the requested signals")
            << QStringList({"PA10:GPIO_Output=1", "PB7:GPIO_Output=1"}) << QStringList({"USART1_TX"})
            << QStringList({"PA9:USART1_TX=2", "PA10:GPIO_Output=1", "PB7:GPIO_Output=1"});
        // TX is blocked in the first group and RX in the second. PB6 and PA10 are free, but a
        // group is not put together from pins of two groups, so both signals stay off. USART2_TX
        // is in no group and is placed on its own.
        QTest::newRow("no group fits: grouped signals stay off, single ones placed")
            << QStringList({"PA9:GPIO_Output=1", "PB7:GPIO_Output=1"})
            << QStringList({"USART1_TX", "USART1_RX", "USART2_TX"})
            << QStringList({"PA2:USART2_TX=2", "PA9:GPIO_Output=1", "PB7:GPIO_Output=1"});
        // Both groups have a signal in use, and the first one wins. RX leaves PB7 for PA10 and
        // takes the user's 1 with it, which the claim raises to 3; TX stays at 1 because it was
        // not requested.
        QTest::newRow("uses of a group move along to the chosen one")
            << QStringList({"PA9:USART1_TX=1", "PB7:USART1_RX=1"}) << QStringList({"USART1_RX"})
            << QStringList({"PA9:USART1_TX=1", "PA10:USART1_RX=3"});
    }
    void groupChoice()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, request);
        QFETCH(QStringList, expected);
        DevicePinInfo model = Lqfp();
        SetStates(model, setup);
        PinAssignmentEngine engine(&model);
        // The name passed here selects the groups to search, and it is USART1 even for the row
        // that also asks for USART2_TX.
        engine.ReciveIPPinSignals(Signals(request), Signals(request), "USART1");
        QCOMPARE(InUse(model), expected);
    }

    void groupGivenUpByTheNewModeReleasesItsTimers_data()
    {
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<bool>("held");
        QTest::newRow("new mode without the group") << QStringList({"UART4_CK"}) << false;
        QTest::newRow("new mode keeps a signal of the group") << QStringList({"UART4_RX", "UART4_CK"}) << true;
    }
    void groupGivenUpByTheNewModeReleasesItsTimers()
    {
        QFETCH(QStringList, next);
        QFETCH(bool, held);
        // UART4_CK lies outside the group, so both rows can place it on PC2 whatever happens to
        // the group. PC0 has a timer function beside UART4_TX, which is the one the group holds.
        DevicePinInfo model = Custom({Pin(1, "PC0", {"UART4_TX", "TMR5_CH1"}), Pin(2, "PC1", {"UART4_RX"}),
                                      Pin(3, "PC2", {"UART4_CK", "TMR5_CH3"})},
                                     {Group("UART4", 1, {"UART4_TX@PC0!", "UART4_RX@PC1"})});
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> all = Signals({"UART4_TX", "UART4_RX", "UART4_CK"});
        // CK is listed among the peripheral's signals but is not valid yet, so the first mode uses
        // the group alone.
        engine.ReciveIPPinSignals(all, Signals({"UART4_TX", "UART4_RX"}), "UART4");
        QVERIFY(Fn(model, "PC0", "TMR5_CH1").TMRHeld);
        // In the first row TX and RX both go and the timer is released. In the second RX stays on
        // PC1, which keeps the group in use, so the timer of PC0 remains held although TX itself
        // is off.
        engine.ReciveIPPinSignals(all, Signals(next), "UART4");
        QCOMPARE(StateOf(model, "PC2", "UART4_CK"), 2);
        QCOMPARE(StateOf(model, "PC0", "UART4_TX"), 0);
        // A timer is held only while a signal of the holding group is still in use.
        QCOMPARE(Fn(model, "PC0", "TMR5_CH1").TMRHeld, held);
        // The answer must be the opposite of held: the pin takes the timer signal exactly when
        // nothing holds the timer.
        QVERIFY(engine.CanPinTakeSignalMode("TMR5_CH1", "MuxOutputPushPull", Rec(model, "PC0")) != held);
    }

    void groupRequestOfAnotherIpFindsNoGroup()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        // The signal has a group, but under USART1. Asked for in the name of USART3 it finds none,
        // and it is not placed as a single signal instead.
        engine.ReciveIPPinSignals(Signals({"USART1_TX"}), Signals({"USART1_TX"}), "USART3");
        QVERIFY(InUse(model).isEmpty());
    }

    void helperQueries()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        QVERIFY(engine.IsGroupSignal("I2C1_SDA"));
        QVERIFY(!engine.IsGroupSignal("USART2_TX"));
        // The full signal name has to match; the peripheral's name alone is not a group signal.
        QVERIFY(!engine.IsGroupSignal("I2C1"));
        PendingSignal later;
        later.Name = "USART2_RTS";
        later.Placed = true; // placed or not, it still counts
        QVERIFY(engine.PinOffersLaterSignal({later}, Rec(model, "PA1")));
        QVERIFY(!engine.PinOffersLaterSignal({later}, Rec(model, "PA3")));
        QVERIFY(!engine.PinOffersLaterSignal({}, Rec(model, "PA1")));
        QVERIFY(engine.HasOtherPinForSignal(3, "USART2_CK"));  // PA3 further on
        // The search only looks forward, so PA1, which also offers the signal but lies before this
        // position, does not count.
        QVERIFY(!engine.HasOtherPinForSignal(5, "USART2_CK")); // nothing after PA3
    }
};

FORGE_TEST_CLASS(TestPinPlacement)
#include "tst_PinPlacement.moc"
