/*
 * Checks which rules ParamRules::UpdateParamRules calls for a given series and instance, and in
 * what order, without running the rules themselves. RecordingRules overrides each listed rule with
 * a body that notes its name, so the dispatch is the real one and the calculations are not. One
 * test joins the names and compares them with a table; the other looks at the CAN state that the
 * dispatch prepares before a CAN rule and leaves behind after it.
 */
#include "ParamRulesFixture.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

// Records the rules that the dispatch runs instead of running them.
class RecordingRules : public ParamRules
{
public:
    // The list and the clocks come by reference, so the tests create both ahead of the recorder
    // and they outlive it.
    RecordingRules(QString series, QString instance, QList<RefParameter> &params, const RuleClocks &clocks)
        : ParamRules(series, instance, params, clocks)
    {
    }
    QStringList calls;

// Turns the method name into the recorded text, so the tables must spell rules exactly as the
// methods are named. Since the real bodies do not run, a rule called from inside another rule does
// not show up.
#define RECORD(name)                                                                                                   \
    void name() override { calls << QStringLiteral(#name); }
    // Stays -1 when no CAN rule ran, so a missing call cannot pass for a correct type.
    int typeAtRule = -1;
    bool chosenAtRule = false;
// Also copies the CAN state at the moment of the call. Reading it after UpdateParamRules would be
// too late, because the dispatch may change canDataResultChosen once the rule returns.
#define RECORD_CAN(name)                                                                                               \
    void name() override                                                                                               \
    {                                                                                                                  \
        calls << QStringLiteral(#name);                                                                                \
        typeAtRule = canType;                                                                                          \
        chosenAtRule = canDataResultChosen;                                                                            \
    }
    // A rule that is dispatched but not listed here keeps its real body and never reaches calls,
    // so a new rule needs its own entry.
    RECORD_CAN(UpdateCANBitTiming)
    RECORD_CAN(UpdateCANNominalBitTiming)
    RECORD_CAN(UpdateCANFDBitTiming)
#undef RECORD_CAN
    RECORD(UpdateSPIParams)
    RECORD(UpdateSPIMClock)
    RECORD(UpdateSDIOClock)
    RECORD(UpdateUSARTBaudRate)
    RECORD(UpdateUSARTIDRange)
    RECORD(UpdateADCClock)
    RECORD(UpdateADCOrdinarySamplingRates)
    RECORD(UpdateADCPreemptedSamplingRates)
    RECORD(UpdateADCBoundaryMax)
    RECORD(UpdateADCBoundaryMax12Bit)
    RECORD(UpdateADCMonitorChannels)
    RECORD(UpdateADCPartitionedMax)
    RECORD(UpdateADCSlaveSequences)
    RECORD(UpdateADC2Sequences)
    RECORD(UpdateI2SAudioFreq)
    RECORD(UpdateI2CParams)
    RECORD(SendTMRDiagramValues)
    RECORD(UpdateTMRFilterFrequencies)
    RECORD(UpdateTMRDeadTimeValue)
    RECORD(AlignPWMInputFilters)
    RECORD(UpdateTRNGNoiseDividerFactor)
    RECORD(UpdateDVPScalingLimits)
    RECORD(EmitOPModeType)
#undef RECORD
};

// Names are separated by one blank, matching the join in the test, and their order is part of what
// is expected.
const QString kTimerRules = QStringLiteral("SendTMRDiagramValues UpdateTMRFilterFrequencies UpdateTMRDeadTimeValue");
const QString kPerInstanceAdc = QStringLiteral("UpdateADCPartitionedMax UpdateADCMonitorChannels UpdateADCBoundaryMax");
const QString kSampling = QStringLiteral("UpdateADCOrdinarySamplingRates UpdateADCPreemptedSamplingRates");

} // namespace

// Which rules run for a series and an instance, and what the CAN part of the dispatch sets.
class TestParamRuleDispatch : public QObject
{
    Q_OBJECT
private slots:
    void rulesBySeriesAndInstance_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("rules");     // in call order, separated by blanks
        // "SPIM" begins with "SPI", so it has to be told apart from SPI1, which gets the SPI rule
        // on the same series.
        QTest::newRow("SPIM runs its clock, not the SPI rule") << "VN48C536E" << "SPIM" << "UpdateSPIMClock";
        QTest::newRow("SPI1 on the same family") << "VN48C536E" << "SPI1" << "UpdateSPIParams";
        QTest::newRow("QSPI1 counts as SPI elsewhere") << "VN48C516" << "QSPI1" << "UpdateSPIParams";
        QTest::newRow("no I2C rule on C610") << "VN48C610" << "I2C1" << "";
        QTest::newRow("no CAN rule on C610") << "VN48C610" << "CAN1" << "";
        QTest::newRow("UART on C574: baud rate only") << "VN48C574" << "UART4" << "UpdateUSARTBaudRate";
        QTest::newRow("UART on C618: nothing") << "VN48C618" << "UART4" << "";
        QTest::newRow("USART on C618: both USART rules")
            << "VN48C618" << "USART1" << "UpdateUSARTBaudRate UpdateUSARTIDRange";
        // This series differs from VN48C536E only by the final letter, yet no rule may run for it.
        // Matching a series by its beginning would break this row and the next.
        QTest::newRow("series without a table") << "VN48C536" << "USART1" << "";
        QTest::newRow("series without a table, CAN") << "VN48C536" << "CAN1" << "";
        // Written out rather than built on kPerInstanceAdc, because UpdateADCBoundaryMax is not
        // expected here and the sequence rule comes before the sampling rates.
        QTest::newRow("ADC2 sequences between the ADC rules")
            << "VN48C536E" << "ADC2"
            << "UpdateADCPartitionedMax UpdateADCMonitorChannels UpdateADC2Sequences " + kSampling;
        QTest::newRow("ADC-Common: the clock only") << "VN48C650" << "ADC-Common" << "UpdateADCClock";
        // ADC3 gets the slave rule between the two groups; ADC1 in the row after the next
        // comment-free case runs the same groups without it.
        QTest::newRow("ADC3 follows ADC1 on C650")
            << "VN48C650" << "ADC3" << kPerInstanceAdc + " UpdateADCSlaveSequences " + kSampling;
        QTest::newRow("ADC1 leads") << "VN48C650" << "ADC1" << kPerInstanceAdc + " " + kSampling;
        QTest::newRow("no ADC3 row on C681") << "VN48C681" << "ADC3" << "";
        QTest::newRow("TMR20 aligns its filters on C650")
            << "VN48C650" << "TMR20" << kTimerRules + " AlignPWMInputFilters";
        // The same timer instance gives a different list on another series, so the filter
        // alignment depends on both.
        QTest::newRow("TMR20 does not on C680") << "VN48C680" << "TMR20" << kTimerRules;
        QTest::newRow("I2SF5 runs the I2S rule") << "VN48C618" << "I2SF5" << "UpdateI2SAudioFreq";
        QTest::newRow("SDIO on C536E") << "VN48C536E" << "SDIO1" << "UpdateSDIOClock";
        QTest::newRow("DVP after the SDIO test on C650") << "VN48C650" << "DVP" << "UpdateDVPScalingLimits";
        QTest::newRow("TRNG on C683") << "VN48C683" << "TRNG" << "UpdateTRNGNoiseDividerFactor";
        QTest::newRow("OP on D244") << "VN48D244" << "OP1" << "EmitOPModeType";
        // These three rows share the instance CAN1, so the series alone selects the classic,
        // nominal or FD rule.
        QTest::newRow("classic CAN") << "VN48E033" << "CAN1" << "UpdateCANBitTiming";
        QTest::newRow("nominal-only CAN") << "VN48C611" << "CAN1" << "UpdateCANNominalBitTiming";
        QTest::newRow("CAN FD") << "VN48C615" << "CAN1" << "UpdateCANFDBitTiming";
    }
    void rulesBySeriesAndInstance()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, rules);
        QList<RefParameter> params;
        SettableClocks clocks;
        RecordingRules recorder(series, instance, params, clocks);
        recorder.UpdateParamRules();
        // One comparison of the whole text catches a missing, an extra and a misplaced rule. When
        // nothing ran, the join gives an empty string, which is what the rows without rules
        // expect.
        QCOMPARE(recorder.calls.join(' '), rules);
    }

    void canTypeIsSetBeforeTheRule_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("type");
        QTest::newRow("C536E classic") << "VN48C536E" << int(CAN_TYPE_CLASSIC);
        QTest::newRow("C611 nominal only") << "VN48C611" << int(CAN_TYPE_NOMINAL);
        QTest::newRow("C615 FD") << "VN48C615" << int(CAN_TYPE_FD);
        QTest::newRow("C680 nominal only") << "VN48C680" << int(CAN_TYPE_NOMINAL);
        QTest::newRow("C683 FD") << "VN48C683" << int(CAN_TYPE_FD);
        QTest::newRow("D240 nominal only") << "VN48D240" << int(CAN_TYPE_NOMINAL);
    }
    void canTypeIsSetBeforeTheRule()
    {
        QFETCH(QString, series);
        QFETCH(int, type);
        QList<RefParameter> params;
        SettableClocks clocks;
        RecordingRules recorder(series, "CAN2", params, clocks);
        // Starts from a type that differs from the expected one, so the test fails if the dispatch
        // leaves it alone: 0 and 1 both give 2, and 2 gives 1.
        recorder.canType = CAN_TYPE(3 - qMax(type, 1));   // anything else
        // Set up front to show two things: the choice is still there when the rule runs, and only
        // the FD case clears it afterwards.
        recorder.canDataResultChosen = true;
        recorder.UpdateParamRules();
        QCOMPARE(recorder.typeAtRule, type);
        QVERIFY(recorder.chosenAtRule);
        // The FD rule uses the data choice up; it stays for the others.
        QCOMPARE(recorder.canDataResultChosen, type != CAN_TYPE_FD);
    }
};

FORGE_TEST_CLASS(TestParamRuleDispatch)
#include "tst_ParamRuleDispatch.moc"
