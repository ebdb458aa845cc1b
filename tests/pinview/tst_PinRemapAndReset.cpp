/*
 * Drives a PinAssignmentEngine over small device models from the fixtures and checks what each
 * call leaves in the model. The engine works on the address of a local model, so a test reads the
 * outcome straight from that model: Rec gives a pin record, Fn one function of a pin, InUse the
 * functions whose state is not 0, on inactive records too. The remap settings choose which of two
 * records sharing a pin number is active, and placing, clearing and resetting are then checked
 * against that choice. The tests share no state, so their order does not matter.
 */
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

// The two remap settings, clearing a peripheral's signals and the reset of the whole pin-out.
class TestPinRemapAndReset : public QObject
{
    Q_OBJECT
private slots:
    void remapSwitchesRecordsAndDropsTheirSignals()
    {
        DevicePinInfo model = Lqfp();
        Use(model, "PA11", "USB_DM", 2, "MuxOutputPushPull");
        Fn(model, "PA11", "USB_DM").UserLabel = "DM";
        Fn(model, "PB11", "SPI2_SCK").State = 1; // states of a record out of use stay as they are
        PinAssignmentEngine engine(&model);
        // The return value lists the numbers of the pins whose records changed over. Pin 11 is
        // PA11 or PB11 and pin 12 is PA12 or PB12 in this model.
        QCOMPARE(engine.ApplyPinRemap(true), QList<int>({11, 12}));
        QVERIFY(engine.PinRemapFlag);
        // NotRemapped is true on the record that is active now, whichever way the setting stands:
        // PB11 with the setting on, PA11 with it off.
        QVERIFY(Rec(model, "PB11").NotRemapped);
        QVERIFY(Rec(model, "PB12").NotRemapped);
        QVERIFY(!Rec(model, "PA11").NotRemapped);
        QVERIFY(!Rec(model, "PA12").NotRemapped);
        // Leaving use costs PA11 its state, 2 to 0, but the mode and the label stay on the
        // function. PB11 comes in with the 1 it already had.
        QCOMPARE(StateOf(model, "PA11", "USB_DM"), 0);
        QCOMPARE(Fn(model, "PA11", "USB_DM").IOMode, QStringLiteral("MuxOutputPushPull"));
        QCOMPARE(Fn(model, "PA11", "USB_DM").UserLabel, QStringLiteral("DM"));
        QCOMPARE(StateOf(model, "PB11", "SPI2_SCK"), 1);
        // Applying the same value again changes nothing.
        const QStringList before = InUse(model);
        engine.ApplyPinRemap(true);
        QCOMPARE(InUse(model), before);

        // Switching back works the same way round: PB11 goes inactive and its 1 is dropped. InUse
        // lists inactive records too, so the empty list shows that the state itself went to 0.
        engine.ApplyPinRemap(false);
        QVERIFY(!engine.PinRemapFlag);
        QVERIFY(Rec(model, "PA11").NotRemapped);
        QVERIFY(!Rec(model, "PB11").NotRemapped);
        QVERIFY(InUse(model).isEmpty());
    }

    void placedSignalIsNotCarriedToTheNewVariant()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        // PA11 and PB11 both offer SPI2_SCK. With the setting off PA11 is the active one and gets
        // the signal; the switch frees it there without placing it on PB11.
        engine.ReciveIPPinSignals(Signals({"SPI2_SCK"}), Signals({"SPI2_SCK"}), "SPI2");
        QCOMPARE(InUse(model), QStringList({"PA11:SPI2_SCK=2"}));
        engine.ApplyPinRemap(true);
        QVERIFY(InUse(model).isEmpty());
    }

    void theTwoSettingsAreIndependent()
    {
        DevicePinInfo model = Tssop();
        PinAssignmentEngine engine(&model);
        QCOMPARE(engine.ApplyPinRemap(true), QList<int>()); // no first-setting variants here
        QVERIFY(Rec(model, "NRST").NotRemapped);
        QVERIFY(!Rec(model, "PF2").NotRemapped);
        // The second setting swaps NRST and PF2 on pin 3 of this model, which the first setting
        // left alone.
        QCOMPARE(engine.ApplyPinRemap1(true), QList<int>({3}));
        QVERIFY(engine.PinRemapFlag1);
        QVERIFY(!Rec(model, "NRST").NotRemapped);
        QVERIFY(Rec(model, "PF2").NotRemapped);

        // The reverse case: this model has variants for the first setting, so the second one
        // returns an empty list and moves no flag.
        DevicePinInfo lqfp = Lqfp();
        PinAssignmentEngine other(&lqfp);
        QCOMPARE(other.ApplyPinRemap1(true), QList<int>());
        QVERIFY(Rec(lqfp, "PA11").NotRemapped);
        QVERIFY(!Rec(lqfp, "PB11").NotRemapped);
    }

    void clearTakesEveryActivePinAndSparesInactiveOnes()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA1", "USART2_CK").State = 2;
        Fn(model, "PA3", "USART2_CK").State = 3;
        Fn(model, "PA11", "SPI2_SCK").State = 2;
        Fn(model, "PB11", "SPI2_SCK").State = 2; // inactive variant
        PinAssignmentEngine engine(&model);
        engine.ReciveClearIPPinSignals(Signals({"USART2_CK", "SPI2_SCK"}));
        // One name clears several pins: PA1 goes from 2 to 0 and leaves the list, while PA3 goes
        // from 3 to 1 and so stays in use. PA11 is freed, but PB11 keeps its 2 although it has the
        // same function name.
        QCOMPARE(InUse(model), QStringList({"PA3:USART2_CK=1", "PB11:SPI2_SCK=2"}));
    }

    void clearMatchesWholeFunctionNames()
    {
        DevicePinInfo model = Custom({Pin(1, "PC0", {"SPI3_NSS/I2S3_WS", "I2S3_WS"})});
        Fn(model, "PC0", "SPI3_NSS/I2S3_WS").State = 2;
        PinAssignmentEngine engine(&model);
        // The slash is part of one function name. Neither half matches it, even though I2S3_WS is
        // also a function of its own on this pin.
        engine.ReciveClearIPPinSignals(Signals({"I2S3_WS", "SPI3_NSS"}));
        QCOMPARE(StateOf(model, "PC0", "SPI3_NSS/I2S3_WS"), 2);
        engine.ReciveClearIPPinSignals(Signals({"SPI3_NSS/I2S3_WS"}));
        QCOMPARE(StateOf(model, "PC0", "SPI3_NSS/I2S3_WS"), 0);
    }

    void groupKeepsItsHoldsWhileASignalStaysInUse()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> both = Signals({"USART1_TX", "USART1_RX"});
        engine.ReciveIPPinSignals(both, both, "USART1");
        engine.ReciveClearIPPinSignals(Signals({"USART1_RX"}));
        // Placing USART1 on PA9 puts a hold on TMR1_CH2, another function of that pin. After RX is
        // cleared TX is still in use, so the hold has to stay; it goes with the last signal of the
        // group.
        QVERIFY(Fn(model, "PA9", "TMR1_CH2").TMRHeld);
        engine.ReciveClearIPPinSignals(Signals({"USART1_TX"}));
        QVERIFY(!Fn(model, "PA9", "TMR1_CH2").TMRHeld);
    }

    void onlyTheFirstGroupedSignalPicksTheGroup()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> i2c = Signals({"I2C1_SCL", "I2C1_SDA"});
        engine.ReciveIPPinSignals(i2c, i2c, "I2C1");
        QVERIFY(Fn(model, "PB6", "TMR4_CH1").TMRHeld);
        QCOMPARE(engine.FindInUseSignalGroup(i2c).IPName, QStringLiteral("I2C1"));
        // USART1_TX comes first and its groups have nothing in use: no group is found. The clear
        // still frees the group it leaves with nothing placed (the hold stayed for good).
        const QList<ModeSignal> list = Signals({"USART2_TX", "USART1_TX", "I2C1_SCL", "I2C1_SDA"});
        // The lookup stops at the first signal that belongs to a group, so the I2C1 signals
        // further down the list do not help, though they are the ones in use.
        QVERIFY(engine.FindInUseSignalGroup(list).SignalList.isEmpty());
        engine.ReciveClearIPPinSignals(list);
        QVERIFY(InUse(model).isEmpty());
        QVERIFY(!Fn(model, "PB6", "TMR4_CH1").TMRHeld);
    }

    void emptyClearChangesNothing()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA2", "USART2_TX").State = 2;
        PinAssignmentEngine engine(&model);
        // An empty list means that there is nothing to clear, not that everything is to go.
        engine.ReciveClearIPPinSignals({});
        QCOMPARE(InUse(model), QStringList({"PA2:USART2_TX=2"}));
        QVERIFY(engine.FindInUseSignalGroup({}).SignalList.isEmpty());
    }

    void resetFreesEveryRecordRemappedOrNot()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<ModeSignal> usart = Signals({"USART1_TX", "USART1_RX"}, "MuxOutputPushPull");
        engine.ReciveIPPinSignals(usart, usart, "USART1");
        Fn(model, "PA0", "GPIO_Output").State = 1;
        engine.ApplyPinRemap(true);
        engine.ApplyPinRemap1(true);
        // States are set on both records of pin 11, so that the reset is seen to reach the
        // inactive one as well.
        Fn(model, "PA11", "USB_DM").State = 2; // now inactive
        Fn(model, "PB11", "SPI2_SCK").State = 2;

        engine.AllConfigReset();
        // The remap settings are the view's to switch off, before this.
        QVERIFY(engine.PinRemapFlag);
        QVERIFY(engine.PinRemapFlag1);
        QVERIFY(InUse(model).isEmpty());
        QVERIFY(!Fn(model, "PA9", "TMR1_CH2").TMRHeld);
        QVERIFY(Fn(model, "PA9", "TMR1_CH2").TMRHolders.isEmpty());
        // The peripheral function ends with no mode, although it was placed with
        // MuxOutputPushPull, while a GPIO function ends with its own mode, Output.
        QVERIFY(Fn(model, "PA9", "USART1_TX").IOMode.isEmpty());
        QCOMPARE(Fn(model, "PA0", "GPIO_Output").IOMode, QStringLiteral("Output"));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, as the next line does;
// without it the class does not link.
FORGE_TEST_CLASS(TestPinRemapAndReset)
#include "tst_PinRemapAndReset.moc"
