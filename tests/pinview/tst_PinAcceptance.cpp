/*
 * Exercises the rules by which PinAssignmentEngine accepts a signal on a pin, places a signal
 * group and lets a group hold the timer functions on its pins. Each test builds a small device
 * model from the fixtures, sets function states in it directly and gives its address to the
 * engine. The engine works on that same model, so results of placing and holding are read back
 * from its function records, and the model has to outlive the engine. The queries come before the
 * changes: the uses of a group are collected first and then passed to the placement that moves
 * them.
 */
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

// May a pin take a signal now, and the signal-group queries, placement and timer holds.
class TestPinAcceptance : public QObject
{
    Q_OBJECT
private slots:
    void canPinTakeSignal_data()
    {
        QTest::addColumn<QString>("device");
        // Each entry is split at its first colon, so "PA2:TMR2_CH3" gives state 2 to TMR2_CH3 on
        // PA2.
        QTest::addColumn<QStringList>("inUse"); // "PIN:FUNC" given state 2 first
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("free pin") << "lqfp" << QStringList() << "PA2" << "USART2_TX" << true;
        QTest::newRow("pin does not offer it") << "lqfp" << QStringList() << "PA2" << "USART2_RX" << false;
        // A function already in use does not block itself, so asking again for the same signal is
        // accepted.
        QTest::newRow("its own function in use") << "lqfp" << QStringList({"PA2:USART2_TX"}) << "PA2"
                                                 << "USART2_TX" << true;
        QTest::newRow("another function in use") << "lqfp" << QStringList({"PA2:TMR2_CH3"}) << "PA2"
                                                  << "USART2_TX" << false;
        // PA11 and PB11 are two records of pin number 11, with PA11 the active one until a remap.
        // A use left on the inactive record still occupies the physical pin, so PA11 has to
        // refuse.
        QTest::newRow("inactive variant of the pin in use")
            << "lqfp" << QStringList({"PB11:I2C2_SCL"}) << "PA11" << "USB_DM" << false;
        QTest::newRow("two Multi functions share") << "lqfp" << QStringList({"PA0:ADC1_IN0"}) << "PA0"
                                                   << "OPA1_VINP" << true;
        // Sharing needs Multi on both sides. This row has the plain function in use and the next
        // one has it requested, so a check of just one side would pass one of them wrongly.
        QTest::newRow("Multi next to a plain function") << "lqfp" << QStringList({"PA0:USART2_CTS"}) << "PA0"
                                                        << "ADC1_IN0" << false;
        QTest::newRow("plain next to a Multi function") << "lqfp" << QStringList({"PA0:ADC1_IN0"}) << "PA0"
                                                        << "USART2_CTS" << false;
        // RXD0 of MII and of RMII are the same line under two interface names, so one does not
        // block the other. The next row shows that a different line, CRS, is refused even within
        // MII.
        QTest::newRow("Ethernet line of the other interface") << "tssop" << QStringList({"PA1:EMAC_MII_RXD0"})
                                                              << "PA1" << "EMAC_RMII_RXD0" << true;
        QTest::newRow("another Ethernet line") << "tssop" << QStringList({"PA1:EMAC_MII_RXD0"}) << "PA1"
                                               << "EMAC_MII_CRS" << false;
        QTest::newRow("non-Ethernet signal by an Ethernet line")
            << "tssop" << QStringList({"PA1:EMAC_MII_RXD0"}) << "PA1" << "XMC_A0" << false;
    }
    void canPinTakeSignal()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, inUse);
        QFETCH(QString, pin);
        QFETCH(QString, signal);
        QFETCH(bool, accepted);
        // Any device text other than "lqfp" selects the TSSOP model, so a misspelt row would run
        // against the wrong device.
        DevicePinInfo model = device == "lqfp" ? Lqfp() : Tssop();
        for (const QString &entry : inUse)
            Fn(model, entry.section(':', 0, 0), entry.section(':', 1)).State = 2;
        PinAssignmentEngine engine(&model);
        QCOMPARE(engine.CanPinTakeSignal(signal, Rec(model, pin)), accepted);
    }

    void heldTimerRefusesMuxOutputModes_data()
    {
        QTest::addColumn<QString>("ioMode");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("push-pull") << "MuxOutputPushPull" << false;
        QTest::newRow("open drain") << "MuxOutputOpenDrain" << false;
        QTest::newRow("input") << "MuxInput" << true;
        // An empty mode is no multiplexed output and passes like an input mode does.
        QTest::newRow("none") << "" << true;
    }
    void heldTimerRefusesMuxOutputModes()
    {
        QFETCH(QString, ioMode);
        QFETCH(bool, accepted);
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        // The hold is set through the group, not the pin: the engine finds the timer functions on
        // the group's pins and marks them, which the next check reads from the model.
        engine.SetGroupTMRHold(model.signalGroups.at(0)); // USART1 on PA9/PA10
        QVERIFY(Fn(model, "PA9", "TMR1_CH2").TMRHeld);
        QCOMPARE(engine.CanPinTakeSignalMode("TMR1_CH2", ioMode, Rec(model, "PA9")), accepted);
        // The hold is on the timer function only.
        QVERIFY(engine.CanPinTakeSignalMode("USART1_TX", "MuxOutputPushPull", Rec(model, "PA9")));
    }

    // The reverse of the test before it: here the timer runs first and the group asks for the pin.
    // The request is refused when both hold: the signal does not let the timer run, and the timer
    // is in a multiplexed output mode.
    void groupRefusedWhereATimerRunsMuxOutput_data()
    {
        QTest::addColumn<QString>("timerMode");
        QTest::addColumn<bool>("tmrCanUse");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("held signal, timer in push-pull") << "MuxOutputPushPull" << false << false;
        QTest::newRow("held signal, timer in open drain") << "MuxOutputOpenDrain" << false << false;
        QTest::newRow("held signal, timer as input") << "MuxInput" << false << true;
        QTest::newRow("signal lets the timer run") << "MuxOutputPushPull" << true << true;
    }
    void groupRefusedWhereATimerRunsMuxOutput()
    {
        QFETCH(QString, timerMode);
        QFETCH(bool, tmrCanUse);
        QFETCH(bool, accepted);
        // The "!" after the pin marks a signal that does not let the timer run, so it is added
        // when tmrCanUse is false. The group must be built for each row because this is a property
        // of its entry.
        DevicePinInfo model = Custom({Pin(1, "PC0", {"UART4_TX*", "TMR5_CH1*"}), Pin(2, "PC1", {"UART4_RX"})},
                                     {Group("UART4", 1, {tmrCanUse ? "UART4_TX@PC0" : "UART4_TX@PC0!",
                                                         "UART4_RX@PC1"})});
        Use(model, "PC0", "TMR5_CH1", 2, timerMode);
        PinAssignmentEngine engine(&model);
        QCOMPARE(engine.CanGroupTakeSignals(Signals({"UART4_TX"}), model.signalGroups.first()), accepted);
        // A request that leaves the TX line out is not concerned by the timer.
        QVERIFY(engine.CanGroupTakeSignals(Signals({"UART4_RX"}), model.signalGroups.first()));
        // The group has no UART4_CK entry, and a signal the group lacks is refused whatever the
        // pins are doing.
        QVERIFY(!engine.CanGroupTakeSignals(Signals({"UART4_CK"}), model.signalGroups.first()));
    }

    // A group entry without a pin name makes the whole group unplaceable, but a request is judged
    // by its own signals, so TX alone is still accepted.
    void emptyPinNameOfAGroupSignal()
    {
        DevicePinInfo model = Custom({Pin(1, "PC0", {"UART4_TX"}), Pin(2, "PC1", {"UART4_RX"})});
        PinSignalGroup group = Group("UART4", 1, {"UART4_TX@PC0", "UART4_RX@"});
        PinAssignmentEngine engine(&model);
        QVERIFY(!engine.CanPlaceSignalGroup(group));
        QVERIFY(!engine.CanGroupTakeSignals(Signals({"UART4_RX"}), group));
        QVERIFY(engine.CanGroupTakeSignals(Signals({"UART4_TX"}), group));
        // Placing does not repeat the refusal: asked for both signals, it puts TX on PC0 with
        // state 2 and skips RX, which has no pin to go to.
        engine.PlaceSignalGroup(Signals({"UART4_TX", "UART4_RX"}), {}, group);
        QCOMPARE(InUse(model), QStringList({"PC0:UART4_TX=2"}));
        // A group pin that no active record has is passed over.
        QVERIFY(engine.CanPlaceSignalGroup(Group("UART4", 2, {"UART4_TX@PC0", "UART4_RX@PC7"})));
    }

    void ipSignalGroups()
    {
        DevicePinInfo model = Tssop();
        PinAssignmentEngine engine(&model);
        // Reduces the groups to their numbers so that a comparison covers both the selection and
        // its order.
        auto nums = [](const QList<PinSignalGroup> &groups) {
            QList<int> list;
            for (const PinSignalGroup &group : groups)
                list << group.GroupNum;
            return list;
        };
        // An empty signal list does not filter, so every SPI1 group is returned. Asking for MOSI
        // and SCK together drops group 3, and an IP without groups gives an empty list.
        QCOMPARE(nums(engine.GetIPSignalGroups("SPI1", {})), QList<int>({1, 2, 3}));
        QCOMPARE(nums(engine.GetIPSignalGroups("SPI1", Signals({"SPI1_MOSI", "SPI1_SCK"}))), QList<int>({1, 2}));
        QCOMPARE(nums(engine.GetIPSignalGroups("SPI2", {})), QList<int>());
        // Every memory-controller instance uses the groups named XMC.
        const QList<PinSignalGroup> xmc = engine.GetIPSignalGroups("XMC_SRAM", Signals({"XMC_A0"}));
        QCOMPARE(xmc.size(), 1);
        QCOMPARE(xmc.first().IPName, QStringLiteral("XMC"));
    }

    void groupSignalUses()
    {
        DevicePinInfo model = Tssop();
        // SCK is set before MOSI, yet the result lists MOSI first, so the order does not depend on
        // which use was made first.
        Use(model, "PA6", "SPI1_SCK", 3, "MuxOutputPushPull");
        Fn(model, "PA3", "SPI1_MOSI").State = 2;
        PinAssignmentEngine engine(&model);
        const QList<GroupSignalUse> uses = engine.GetGroupSignalUses(model.signalGroups.at(2));
        QCOMPARE(uses.size(), 2);
        QCOMPARE(uses.at(0).SignalName, QStringLiteral("SPI1_MOSI"));
        QCOMPARE(uses.at(0).State, 2);
        QCOMPARE(uses.at(1).SignalName, QStringLiteral("SPI1_SCK"));
        QCOMPARE(uses.at(1).PinName, QStringLiteral("PA6"));
        QCOMPARE(uses.at(1).IOMode, QStringLiteral("MuxOutputPushPull"));
        // The state is carried over as it is: 3 stays 3 and is not reduced to a plain in-use flag.
        QCOMPARE(uses.at(1).State, 3);
    }

    void placingMovesUsesTheTargetGroupLacksOffThePins()
    {
        DevicePinInfo model = Tssop();
        Fn(model, "PA6", "SPI1_SCK").State = 2;
        PinAssignmentEngine engine(&model);
        // Collected while SCK is still on PA6. PlaceSignalGroup receives this list to know which
        // uses to take off the pins, so it has to be read before the placement changes them.
        const QList<GroupSignalUse> uses = engine.GetGroupSignalUses(model.signalGroups.at(2));
        engine.PlaceSignalGroup(Signals({"SPI1_MOSI"}, "MuxOutputPushPull"), uses, model.signalGroups.at(3));
        // SCK is gone from PA6 although the request never mentioned it: the target group has no
        // place for it, so it is freed and not left behind.
        QCOMPARE(InUse(model), QStringList({"PA3:SPI1_MOSI=2"}));
        QCOMPARE(Fn(model, "PA3", "SPI1_MOSI").IOMode, QStringLiteral("MuxOutputPushPull"));
    }

    // A hold is a list of signal names on the timer function, so several groups can hold timers
    // independently and a repeated hold adds nothing.
    void timerHoldsCountEachNameOnce()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const PinSignalGroup usart = model.signalGroups.at(1); // RX on PB7 holds
        const PinSignalGroup i2c = model.signalGroups.at(2);   // SCL on PB6 holds
        engine.SetGroupTMRHold(usart);
        // The second hold must not add a second USART1_RX. If it did, the single release below
        // would leave one name behind and the timer would stay held.
        engine.SetGroupTMRHold(usart);
        engine.SetGroupTMRHold(i2c);
        QCOMPARE(Fn(model, "PB7", "TMR4_CH2").TMRHolders, QStringList({"USART1_RX"}));
        QCOMPARE(Fn(model, "PB6", "TMR4_CH1").TMRHolders, QStringList({"I2C1_SCL"}));
        QVERIFY(Fn(model, "PB6", "I2C1_SCL").TMRHolders.isEmpty()); // only timer functions are held
        engine.ReleaseGroupTMRHold(usart);
        QVERIFY(Fn(model, "PB7", "TMR4_CH2").TMRHolders.isEmpty());
        QVERIFY(!Fn(model, "PB7", "TMR4_CH2").TMRHeld);
        // Releasing the USART group leaves the I2C hold on the other pin in place.
        QVERIFY(Fn(model, "PB6", "TMR4_CH1").TMRHeld);
    }
};

FORGE_TEST_CLASS(TestPinAcceptance)
#include "tst_PinAcceptance.moc"
