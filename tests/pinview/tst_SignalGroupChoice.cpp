#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

// Which group a signal on a pin belongs to, and moving a group's signals to another group.
// The TSSOP fixture has three SPI1 groups sharing MOSI on PA3 and MISO on PA4: group 1 with
// SCK on PA5/PB5, group 2 with SCK on PA6, group 3 without SCK and NSS.
class TestSignalGroupChoice : public QObject
{
    Q_OBJECT
private slots:
    void chooseSignalGroup_data()
    {
        QTest::addColumn<QStringList>("setup"); // "PIN:FUNC=STATE"
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<int>("chosen"); // GroupNum, 0 for none
        QTest::newRow("nothing in use: first free group") << QStringList() << "SPI1_MOSI" << "PA3" << 1;
        QTest::newRow("a group in use wins over an earlier free one")
            << QStringList({"PA6:SPI1_SCK=2"}) << "SPI1_MOSI" << "PA3" << 2;
        QTest::newRow("blocked group passed over")
            << QStringList({"PA5/PB5 (shared):TMR3_CH3=1"}) << "SPI1_MOSI" << "PA3" << 2;
        QTest::newRow("all blocked: first compatible")
            << QStringList({"PA3:TMR3_CH1=1"}) << "SPI1_MOSI" << "PA3" << 1;
        QTest::newRow("pin given by one of its alternative names")
            << QStringList() << "SPI1_SCK" << "PB5" << 1;
        QTest::newRow("signal the pin has in no group") << QStringList() << "SPI1_SCK" << "PA3" << 0;
        QTest::newRow("unknown signal") << QStringList() << "SPI9_SCK" << "PA3" << 0;
    }
    void chooseSignalGroup()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, signal);
        QFETCH(QString, pin);
        QFETCH(int, chosen);
        DevicePinInfo model = Tssop();
        SetStates(model, setup);
        PinAssignmentEngine engine(&model);
        const PinSignalGroup group = engine.ChooseSignalGroup(signal, pin);
        QCOMPARE(group.SignalList.isEmpty() ? 0 : group.GroupNum, chosen);
        QCOMPARE(engine.ChooseSignalGroupSignals(signal, pin).size(), group.SignalList.size());
    }

    void heldGroupSignalBlocksItsGroup()
    {
        DevicePinInfo model = Tssop();
        Fn(model, "PA5/PB5 (shared)", "SPI1_SCK").TMRHeld = true;
        PinAssignmentEngine engine(&model);
        QVERIFY(engine.IsGroupBlocked(model.signalGroups.at(1)));
        QVERIFY(!engine.IsGroupBlocked(model.signalGroups.at(2)));
        QCOMPARE(engine.ChooseSignalGroup("SPI1_MOSI", "PA3").GroupNum, 2);
    }

    void compatibility()
    {
        DevicePinInfo model = Tssop();
        PinAssignmentEngine engine(&model);
        const PinSignalGroup g1 = model.signalGroups.at(1);
        const PinSignalGroup g3 = model.signalGroups.at(3);
        QVERIFY(engine.IsGroupCompatible("SPI1_MISO", g3)); // nothing in use anywhere
        Fn(model, "PA6", "SPI1_SCK").State = 2;
        QVERIFY(engine.IsGroupInUse(model.signalGroups.at(2)));
        QVERIFY(!engine.IsGroupInUse(g1));
        QVERIFY(engine.IsGroupCompatible("SPI1_MISO", g1));
        // The busiest group uses SCK, which group 3 does not have.
        QVERIFY(!engine.IsGroupCompatible("SPI1_MISO", g3));
        QCOMPARE(engine.ChooseSignalGroup("SPI1_MISO", "PA4").GroupNum, 2);
        QCOMPARE(engine.GetGroupsWithSignal("SPI1_SCK").size(), 2);
    }

    void holdingGroup()
    {
        DevicePinInfo model = Tssop();
        PinAssignmentEngine engine(&model);
        QVERIFY(engine.GetHoldingSignalGroup("SPI1_MOSI", "PA3").SignalList.isEmpty());
        Fn(model, "PA3", "SPI1_MOSI").State = 2;
        // A tie keeps the earlier group.
        QCOMPARE(engine.GetHoldingSignalGroup("SPI1_MOSI", "PA3").GroupNum, 1);
        Fn(model, "PA6", "SPI1_SCK").State = 2;
        QCOMPARE(engine.GetHoldingSignalGroup("SPI1_MOSI", "PA3").GroupNum, 2);
        QCOMPARE(engine.GetHoldingGroupSignals("SPI1_MOSI", "PA3").size(), 4);
        QVERIFY(engine.GetHoldingGroupSignals("SPI1_MOSI", "PA4").isEmpty());
    }

    void applySignalToPin()
    {
        DevicePinInfo model = Lqfp();
        const int pa0 = 1;
        Use(model, "PA0", "TMR2_CH1", 2, "MuxOutputPushPull");
        PinAssignmentEngine engine(&model);
        // State 0 sets that one function only.
        engine.ApplySignalToPin(pa0, "ADC1_IN0", 0, "Analog");
        QCOMPARE(InUse(model), QStringList({"PA0:TMR2_CH1=2"}));
        QCOMPARE(Fn(model, "PA0", "ADC1_IN0").IOMode, QStringLiteral("Analog"));
        // A state frees every other function except a fellow Multi one.
        Fn(model, "PA0", "OPA1_VINP").State = 1;
        engine.ApplySignalToPin(pa0, "ADC1_IN0", 2, "Analog");
        QCOMPARE(InUse(model), QStringList({"PA0:ADC1_IN0=2", "PA0:OPA1_VINP=1"}));
        QVERIFY(Fn(model, "PA0", "TMR2_CH1").IOMode.isEmpty());
        engine.ApplySignalToPin(pa0, "USART2_CTS", 1, "");
        QCOMPARE(InUse(model), QStringList({"PA0:USART2_CTS=1"}));
        engine.ApplySignalToPin(99, "USART2_CTS", 2, ""); // no such record: nothing
        QCOMPARE(InUse(model), QStringList({"PA0:USART2_CTS=1"}));
    }

    void moveCarriesStateAndMode()
    {
        DevicePinInfo model = Tssop();
        Use(model, "PA6", "SPI1_SCK", 1, "MuxOutputPushPull");
        Fn(model, "PA7", "SPI1_NSS").State = 2;
        PinAssignmentEngine engine(&model);
        engine.MoveGroupSignals(model.signalGroups.at(1).SignalList, model.signalGroups.at(2).SignalList);
        QCOMPARE(InUse(model), QStringList({"PA5/PB5 (shared):SPI1_SCK=1", "PA7:SPI1_NSS=2"}));
        QCOMPARE(Fn(model, "PA5/PB5 (shared)", "SPI1_SCK").IOMode, QStringLiteral("MuxOutputPushPull"));
    }

    void moveFreesTimersInMuxOutputUnderHoldingSignals_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("timerMode");
        QTest::addColumn<bool>("emptySource");
        QTest::addColumn<int>("after");
        // MOSI on PA3 holds timers in group 1; NSS on PA7 does not.
        QTest::newRow("held pin, push-pull") << "PA3" << "TMR3_CH1" << "MuxOutputPushPull" << false << 0;
        QTest::newRow("held pin, open drain") << "PA3" << "TMR3_CH1" << "MuxOutputOpenDrain" << false << 0;
        QTest::newRow("held pin, other mode") << "PA3" << "TMR3_CH1" << "MuxInput" << false << 2;
        QTest::newRow("signal lets the timer run") << "PA7" << "TMR3_ETR" << "MuxOutputPushPull" << false << 2;
        QTest::newRow("empty source list") << "PA3" << "TMR3_CH1" << "MuxOutputPushPull" << true << 2;
    }
    void moveFreesTimersInMuxOutputUnderHoldingSignals()
    {
        QFETCH(QString, pin);
        QFETCH(QString, timer);
        QFETCH(QString, timerMode);
        QFETCH(bool, emptySource);
        QFETCH(int, after);
        DevicePinInfo model = Tssop();
        Use(model, pin, timer, 2, timerMode);
        Fn(model, "PA6", "SPI1_SCK").State = 2;
        PinAssignmentEngine engine(&model);
        const QList<GroupSignal> source = emptySource ? QList<GroupSignal>() : model.signalGroups.at(2).SignalList;
        engine.MoveGroupSignals(model.signalGroups.at(1).SignalList, source);
        QCOMPARE(StateOf(model, pin, timer), after);
        QCOMPARE(StateOf(model, "PA6", "SPI1_SCK"), emptySource ? 2 : 0);
    }

    // A requested signal whose peripheral has another signal the user put on a pin by hand, where
    // no group takes both: it stays off the pins, also where the group the other stands on has
    // its pin free.
    void aRequestedSignalNoGroupTakesWithTheOthersStaysOff_data()
    {
        QTest::addColumn<QStringList>("taken");   // pins held by GPIO outputs
        QTest::addColumn<QStringList>("after");
        QTest::newRow("its own group's pin free: nowhere")
            << QStringList{"PB2"}
            << QStringList{"PA2:TMRX_CH2=1", "PA3:GPIO_Output=1", "PB2:GPIO_Output=1"};
        QTest::newRow("only the other group's pin free: nowhere")
            << QStringList{"PA1", "PB2"}
            << QStringList{"PA1:GPIO_Output=1", "PA2:TMRX_CH2=1", "PA3:GPIO_Output=1", "PB2:GPIO_Output=1"};
    }
    void aRequestedSignalNoGroupTakesWithTheOthersStaysOff()
    {
        QFETCH(QStringList, taken);
        QFETCH(QStringList, after);
        // The third channel's pin of the first group is taken as well: no group is free whole.
        DevicePinInfo model = Custom({Pin(1, "PA1", {"GPIO_Output", "TMRX_CH1"}), Pin(2, "PA2", {"TMRX_CH2"}),
                                      Pin(3, "PA3", {"GPIO_Output", "TMRX_CH3"}), Pin(4, "PB1", {"TMRX_CH1"}),
                                      Pin(5, "PB2", {"GPIO_Output", "TMRX_CH2"}), Pin(6, "PB3", {"TMRX_CH3"})},
                                     {Group("TMRX", 1, {"TMRX_CH1@PA1", "TMRX_CH2@PA2", "TMRX_CH3@PA3"}),
                                      Group("TMRX", 2, {"TMRX_CH1@PB1", "TMRX_CH2@PB2", "TMRX_CH3@PB3"})});
        for (const QString &pin : taken + QStringList{"PA3"})
            Use(model, pin, "GPIO_Output", 1, "GPIO_Output");
        // A port's group on that pin holds its timer out of its output mode: it cannot be taken again.
        Use(model, "PA2", "TMRX_CH2", 1, "MuxOutputPushPull");
        Fn(model, "PA2", "TMRX_CH2").TMRHeld = true;
        PinAssignmentEngine engine(&model);
        engine.ReciveIPPinSignals(Signals({"TMRX_CH1"}), Signals({"TMRX_CH1"}), "TMRX");
        QCOMPARE(InUse(model), after);
    }

    // A port's clock only its first group gives stays on that pin whichever group its data lines
    // take: with the transmit line held on the second group's pin, the receive line joins it there
    // (it went to the first group, and the port stood on two pin sets).
    void aSignalOneGroupGivesDoesNotChooseTheGroup_data()
    {
        QTest::addColumn<QStringList>("held");   // "PIN:SIGNAL" a mode holds
        QTest::addColumn<QStringList>("after");
        QTest::newRow("nothing held: the first group")
            << QStringList{} << QStringList{"PA1:PX_TX=2", "PA2:PX_RX=2", "PA3:PX_CK=2"};
        QTest::newRow("the transmit line on the second group: the second group")
            << QStringList{"PB1:PX_TX"} << QStringList{"PA3:PX_CK=2", "PB1:PX_TX=2", "PB2:PX_RX=2"};
    }
    void aSignalOneGroupGivesDoesNotChooseTheGroup()
    {
        QFETCH(QStringList, held);
        QFETCH(QStringList, after);
        DevicePinInfo model = Custom({Pin(1, "PA1", {"PX_TX"}), Pin(2, "PA2", {"PX_RX"}), Pin(3, "PA3", {"PX_CK"}),
                                      Pin(4, "PB1", {"PX_TX"}), Pin(5, "PB2", {"PX_RX"})},
                                     {Group("PX", 0, {"PX_TX@PA1", "PX_RX@PA2", "PX_CK@PA3"}),
                                      Group("PX", 1, {"PX_TX@PB1", "PX_RX@PB2"})});
        for (const QString &entry : held)
            Use(model, entry.section(':', 0, 0), entry.section(':', 1), 2, "MuxOutputPushPull");
        PinAssignmentEngine engine(&model);
        engine.ReciveIPPinSignals(Signals({"PX_TX", "PX_RX", "PX_CK"}), Signals({"PX_TX", "PX_RX", "PX_CK"}), "PX");
        QCOMPARE(InUse(model), after);
    }
};

FORGE_TEST_CLASS(TestSignalGroupChoice)
#include "tst_SignalGroupChoice.moc"
