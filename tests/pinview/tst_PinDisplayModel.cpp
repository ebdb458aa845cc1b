/*
 * Checks what the package drawing takes from the pin model: which records a pin number shows, the
 * text and state made from them, and the words offered for search. The tests write states and
 * labels straight into the model and then ask the engine. Flags and labels that depend on states
 * are brought up to date by RefreshPinModel, so the tests that read them call it after each direct
 * change.
 */
#include "PinFixtures.h"
#include "TestRegistry.h"
#include "design/PinAssignmentEngine.h"

#include <QTest>

using namespace pinfixture;

// What the drawing reads from the model: shared-pin flags, labels, pin texts and search words.
class TestPinDisplayModel : public QObject
{
    Q_OBJECT
private slots:
    // A number without records gives an empty list, and the three static helpers accept it,
    // returning empty texts and state 0, so a caller needs no check of its own.
    void pinNumberWithoutActiveRecords()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        const QList<MCUPinsBaseInfo> none = engine.GetPinRecordsByNum(99);
        QVERIFY(none.isEmpty());
        QCOMPARE(PinAssignmentEngine::ComposePinConfigedInfo(none), QString());
        QCOMPARE(PinAssignmentEngine::EffectivePinState(none), 0);
        QCOMPARE(PinAssignmentEngine::PinNameText(none), QString());
    }

    void recordsOfAPinNumberFollowTheRemapSetting()
    {
        DevicePinInfo model = Lqfp();
        PinAssignmentEngine engine(&model);
        // The model has two records for number 11, PA11 and PB11, but just the active one is
        // returned.
        QCOMPARE(engine.GetPinRecordsByNum(11).size(), 1);
        QCOMPARE(engine.GetPinRecordsByNum(11).first().PinName, QStringLiteral("PA11"));
        engine.ApplyPinRemap(true);
        QCOMPARE(engine.GetPinRecordsByNum(11).first().PinName, QStringLiteral("PB11"));
        // Two active records on one number: both names, cut to fit.
        Rec(model, "PA11").NotRemapped = true;
        QCOMPARE(PinAssignmentEngine::PinNameText(engine.GetPinRecordsByNum(11)), QStringLiteral("PA11.."));
        QCOMPARE(PinAssignmentEngine::PinNameText(engine.GetPinRecordsByNum(2)), QStringLiteral("PA0"));
    }

    // Functions that share a pin keep Multi for the first one in use of each kind. Here COMP_INP
    // and COMP_INM are one kind, so the second loses the flag, while the ADC input keeps its own.
    void sharedFunctionsOfOneKindKeepOnlyTheFirst()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA1", "COMP_INP").State = 2;
        Fn(model, "PA1", "COMP_INM").State = 2;
        Fn(model, "PA1", "ADC1_IN1").State = 2;
        PinAssignmentEngine engine(&model);
        engine.RefreshPinModel();
        QVERIFY(Fn(model, "PA1", "COMP_INP").Multi);
        QVERIFY(!Fn(model, "PA1", "COMP_INM").Multi);
        QVERIFY(Fn(model, "PA1", "ADC1_IN1").Multi); // another kind
        // MultiDefault keeps the original setting while Multi is switched off, so the flag can
        // come back once the first function is freed.
        QVERIFY(Fn(model, "PA1", "COMP_INM").MultiDefault);
        Fn(model, "PA1", "COMP_INP").State = 0;
        // Changing State by hand does not recompute the flags of the neighbours, so a second
        // refresh is needed.
        engine.RefreshPinModel();
        QVERIFY(Fn(model, "PA1", "COMP_INM").Multi);
    }

    void freedFunctionsLoseTheirLabels()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA2", "USART2_TX").State = 2;
        Fn(model, "PA2", "USART2_TX").UserLabel = "DEBUG_TX";
        Fn(model, "PA3", "USART2_RX").UserLabel = "stale";
        PinAssignmentEngine engine(&model);
        engine.RefreshPinModel();
        QCOMPARE(Fn(model, "PA2", "USART2_TX").UserLabel, QStringLiteral("DEBUG_TX"));
        QVERIFY(Fn(model, "PA3", "USART2_RX").UserLabel.isEmpty());
        // Clearing the signal also drops its label, without a separate refresh by the caller.
        engine.ReciveClearIPPinSignals(Signals({"USART2_TX"}));
        QVERIFY(Fn(model, "PA2", "USART2_TX").UserLabel.isEmpty());
    }

    void configuredText_data()
    {
        QTest::addColumn<QStringList>("setup"); // "FUNC=STATE[=LABEL]" on PA0
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("free") << QStringList() << "" << 0;
        // The lower state decides here: 2 and 1 on one pin give 1. The row "placed before user
        // choice" swaps the two, which shows that the order of the functions does not matter.
        QTest::newRow("functions joined") << QStringList({"ADC1_IN0=2", "OPA1_VINP=1"}) << "ADC1_IN0  OPA1_VINP" << 1;
        // One label replaces the whole text, including the name of ADC1_IN0, which has no label
        // itself.
        QTest::newRow("label wins") << QStringList({"ADC1_IN0=2", "OPA1_VINP=2=SENSE"}) << "SENSE" << 2;
        QTest::newRow("placed before user choice") << QStringList({"ADC1_IN0=1", "OPA1_VINP=2"})
                                                   << "ADC1_IN0  OPA1_VINP" << 1;
        QTest::newRow("user both") << QStringList({"ADC1_IN0=3"}) << "ADC1_IN0" << 3;
    }
    void configuredText()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, text);
        QFETCH(int, state);
        DevicePinInfo model = Lqfp();
        for (const QString &entry : setup) {
            // The reference is needed, as a copy would leave the model unchanged.
            PinFunctionInfo &function = Fn(model, "PA0", entry.section('=', 0, 0));
            function.State = entry.section('=', 1, 1).toInt();
            // A missing third part reads as an empty text, so "ADC1_IN0=2" leaves the function
            // without a label.
            function.UserLabel = entry.section('=', 2, 2);
        }
        PinAssignmentEngine engine(&model);
        // PA0 is pin number 2 of this device. The records are fetched after the setup so that they
        // carry the new states.
        const QList<MCUPinsBaseInfo> records = engine.GetPinRecordsByNum(2);
        QCOMPARE(PinAssignmentEngine::ComposePinConfigedInfo(records), text);
        QCOMPARE(PinAssignmentEngine::EffectivePinState(records), state);
    }

    void searchWords()
    {
        DevicePinInfo model = Lqfp();
        Fn(model, "PA2", "USART2_TX").State = 2;
        Fn(model, "PA2", "USART2_TX").UserLabel = "DEBUG_TX";
        // This function is given no state, so its label must not become a search word.
        Fn(model, "PA3", "USART2_RX").UserLabel = "NOT_IN_USE";
        PinAssignmentEngine engine(&model);
        const QStringList words = engine.BuildPinSearchList();
        QCOMPARE(words.first(), QStringLiteral("VDD")); // fixed pin: its name, in model order
        QVERIFY(words.contains("DEBUG_TX"));
        QVERIFY(!words.contains("NOT_IN_USE"));
        QVERIFY(words.contains("PB11"));     // name of an inactive record
        QVERIFY(!words.contains("I2C2_SCL")); // but not its functions
        QCOMPARE(words.count("GPIO_Output"), 1);
        // A set drops duplicates, so equal sizes prove that each word is listed once.
        QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), words.size());
    }
};

FORGE_TEST_CLASS(TestPinDisplayModel)
#include "tst_PinDisplayModel.moc"
