/*
 * Passes single pin records to PinAssignmentEngine and checks how the model changes.
 * UpdatePinConfigInfoSlot treats a record as a new choice: a signal in use on another pin moves
 * over with its state and mode, and a grouped signal brings its group.
 * UpdatePinConfigInfoUserLabel writes one record as it stands and moves nothing. Records are
 * copies, so a change to one reaches the model only through these calls.
 */
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

namespace {

// The record a pin menu hands over when the user picks func on the pin: that function
// chosen, the others free.
MCUPinsBaseInfo Picked(DevicePinInfo &model, const QString &pinName, const QString &func)
{
    // A copy, so setting the states below leaves the model alone until the engine is given the
    // record.
    MCUPinsBaseInfo record = Rec(model, pinName);
    for (PinFunctionInfo &function : record.FunctionList) {
        function.State = function.Func == func ? 1 : 0;
        // Freed functions also lose their mode. For PA1 and USART2_CK the record has CK at 1 with
        // the mode it had, and the other functions at 0 with none.
        if (function.State == 0)
            function.IOMode.clear();
    }
    return record;
}

} // namespace

// Bringing the model in line with pin records from the pin menus and the label editor.
class TestPinRecordUpdate : public QObject
{
    Q_OBJECT
private slots:
    void signalInUseElsewhereMovesWithItsClaim()
    {
        DevicePinInfo model = Lqfp();
        Use(model, "PA3", "USART2_CK", 2, "MuxOutputPushPull");
        PinAssignmentEngine engine(&model);
        engine.UpdatePinConfigInfoSlot({Picked(model, "PA1", "USART2_CK")});
        // The record says 1, but the signal was at 2 on PA3. The state found in the model wins, so
        // the mode's claim is not lost by the move.
        QCOMPARE(InUse(model), QStringList({"PA1:USART2_CK=2"}));
        QCOMPARE(Fn(model, "PA1", "USART2_CK").IOMode, QStringLiteral("MuxOutputPushPull"));
        QVERIFY(Fn(model, "PA3", "USART2_CK").IOMode.isEmpty());
    }

    void signalUsedNowhereKeepsTheRecordsState()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        engine.UpdatePinConfigInfoSlot({Picked(model, "PA1", "USART2_CK")});
        // No other pin has the signal, so there is no state to carry over and the record's 1
        // stands.
        QCOMPARE(InUse(model), QStringList({"PA1:USART2_CK=1"}));
    }

    void groupSignalTakesItsWholeGroupAlong()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> usart = Signals({"USART1_TX", "USART1_RX"}, "MuxOutputPushPull");
        engine.ReciveIPPinSignals(usart, usart, "USART1");
        // Confirms the hold before the move; without this, the check for its release further down
        // would pass even if no hold had ever been set.
        QVERIFY(Fn(model, "PA9", "TMR1_CH2").TMRHeld);

        engine.UpdatePinConfigInfoSlot({Picked(model, "PB6", "USART1_TX")});
        QCOMPARE(InUse(model), QStringList({"PB6:USART1_TX=2", "PB7:USART1_RX=2"}));
        QCOMPARE(Fn(model, "PB7", "USART1_RX").IOMode, QStringLiteral("MuxOutputPushPull"));
        // The holds follow the group: PA9's timer is free, PB7's is held by RX.
        QVERIFY(!Fn(model, "PA9", "TMR1_CH2").TMRHeld);
        QCOMPARE(Fn(model, "PB7", "TMR4_CH2").TMRHolders, QStringList({"USART1_RX"}));
    }

    void eventOutOnOnePinOnSomeSeries_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("otherPin");
        QTest::addColumn<QString>("pickedPin");
        QTest::addColumn<int>("otherAfter");
        // On this device EVENTOUT may be on one pin only, so picking it on PA2 takes it off PA3.
        // On the other device the earlier pin keeps its state 1 and both are in use.
        QTest::newRow("single EVENTOUT series") << "lqfp" << "PA3" << "PA2" << 0;
        QTest::newRow("other series") << "tssop" << "PA4" << "PA3" << 1;
    }
    void eventOutOnOnePinOnSomeSeries()
    {
        QFETCH(QString, device);
        QFETCH(QString, otherPin);
        QFETCH(QString, pickedPin);
        QFETCH(int, otherAfter);
        DevicePinInfo model = device == "lqfp" ? Lqfp() : Tssop();
        Fn(model, otherPin, "EVENTOUT").State = 1;
        PinAssignmentEngine engine(&model);
        QCOMPARE(engine.HasSingleEventOutPin(), device == "lqfp");
        engine.UpdatePinConfigInfoSlot({Picked(model, pickedPin, "EVENTOUT")});
        QCOMPARE(StateOf(model, otherPin, "EVENTOUT"), otherAfter);
        QCOMPARE(StateOf(model, pickedPin, "EVENTOUT"), 1);
    }

    void gpioChoiceNeverFreesOtherPins()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA0", "GPIO_Output").State = 1;
        PinAssignmentEngine engine(&model);
        // GPIO_Output is a function name that many pins share, not one signal that moves. The
        // search for the same name on other pins must skip it, or this choice would free PA0.
        engine.UpdatePinConfigInfoSlot({Picked(model, "PA1", "GPIO_Output")});
        QCOMPARE(InUse(model), QStringList({"PA0:GPIO_Output=1", "PA1:GPIO_Output=1"}));
    }

    void recordForNoActivePinLosesNothing_data()
    {
        QTest::addColumn<QString>("recordName");
        QTest::newRow("unknown pin") << "PZ9";
        QTest::newRow("inactive variant only") << "PB11";
    }
    void recordForNoActivePinLosesNothing()
    {
        QFETCH(QString, recordName);
        DevicePinInfo model = Lqfp();
        Use(model, "PA11", "SPI2_SCK", 2, "MuxOutputPushPull");
        // Built by hand, because the record must not match an active pin. It asks for the very
        // signal that PA11 holds.
        MCUPinsBaseInfo record = Pin(11, recordName, {"SPI2_SCK"});
        record.FunctionList.first().State = 1;
        PinAssignmentEngine engine(&model);
        engine.UpdatePinConfigInfoSlot({record});
        // The signal must not be taken off PA11 for a record that never reaches the model.
        QCOMPARE(InUse(model), QStringList({"PA11:SPI2_SCK=2"}));
        QCOMPARE(Fn(model, "PA11", "SPI2_SCK").IOMode, QStringLiteral("MuxOutputPushPull"));
        // The label update has to ignore such a record as well.
        engine.UpdatePinConfigInfoUserLabel(record);
        QCOMPARE(InUse(model), QStringList({"PA11:SPI2_SCK=2"}));
    }

    void emptyListChangesNoPin()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA2", "USART2_TX").State = 2;
        PinAssignmentEngine engine(&model);
        // Without a record there is no choice to apply, so the existing claim must stay.
        engine.UpdatePinConfigInfoSlot({});
        QCOMPARE(InUse(model), QStringList({"PA2:USART2_TX=2"}));
    }

    void labelUpdateTakesTheRecordAsItStands()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA3", "USART2_CK").State = 2;
        Fn(model, "PA2", "USART2_TX").State = 2;
        MCUPinsBaseInfo record = Rec(model, "PA2");
        // Relies on the order of functions in the fixture: index 1 on PA2 is USART2_TX, and index
        // 2 on PA3, used below, is USART2_CK. Reordering them there would label or free the wrong
        // function.
        record.FunctionList[1].UserLabel = "DEBUG_TX";
        PinAssignmentEngine engine(&model);
        engine.UpdatePinConfigInfoUserLabel(record);
        QCOMPARE(Fn(model, "PA2", "USART2_TX").UserLabel, QStringLiteral("DEBUG_TX"));

        // A function the record marks free becomes free; no other pin moves.
        record = Rec(model, "PA3");
        record.FunctionList[2].State = 0;
        // The label is set on a function that the record marks free. It must not reach the model,
        // since a free function keeps no label.
        record.FunctionList[2].UserLabel = "CLK";
        engine.UpdatePinConfigInfoUserLabel(record);
        QCOMPARE(InUse(model), QStringList({"PA2:USART2_TX=2"}));
        QVERIFY(Fn(model, "PA3", "USART2_CK").UserLabel.isEmpty());
    }
};

FORGE_TEST_CLASS(TestPinRecordUpdate)
#include "tst_PinRecordUpdate.moc"
