/*
 * Checks the ADC parameter rules on lists loaded from one fixture description. A typical test sets
 * a few values, builds ParamRules on the list with chosen clocks, calls either the full pass or a
 * single rule, and reads the changed limits, values and flags back from the same list. Lists of
 * other instances, such as ADC1's or the common one, must be assigned to the rules before the call
 * that needs them. The last test works through the panel widget instead and watches its refresh
 * signal.
 */
#include "ParamRulesFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "pages/peripheral/ParamSettingWidget.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the order of the entries, so a comparison with the result checks the order as well.
QStringList DisabledValues(const RefParameter &param)
{
    QStringList out;
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.disabled)
            out << entry.Value;
    return out;
}

QStringList EntryValues(const RefParameter &param)
{
    QStringList out;
    for (const PossibleValue &entry : param.PossibleValues)
        out << entry.Value;
    return out;
}

QList<RefParameter> Adc(const QString &instance = QStringLiteral("ADC1"))
{
    // The description is the same whatever series a test names. Differences between series come
    // from the string handed to ParamRules, not from the list.
    return LoadParams(QStringLiteral("adc_c650.xml"), instance);
}

// A related instance's list: one parameter whose current value brings a semaphore.
QList<RefParameter> RelatedList(const QString &value)
{
    RefParameter param;
    param.Name = QStringLiteral("Mode");
    param.CurrentValue = value;
    // Both entries are always offered, and the current value picks one: "DUAL" stands for the
    // semaphore "ADC_DUAL".
    for (const QString &entry : {QStringLiteral("DUAL"), QStringLiteral("TRIPLE")}) {
        PossibleValue possible;
        possible.Value = entry;
        possible.Semaphore = QStringLiteral("ADC_") + entry;
        param.PossibleValues << possible;
    }
    return {param};
}

} // namespace

// The ADC rules: slave converters that follow ADC1's sequence lengths, the ADC clock and the
// prescalers beyond the permitted clock, sampling rates, the monitoring boundary and channels.
class TestADCRules : public QObject
{
    Q_OBJECT
private slots:
    // The two flags say which of ADC1's lengths the slave has to take over in the given mode, the
    // ordinary ones or the preempted one.
    void slavesTakeADC1sLengthsByCombinedMode_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ordinary");
        QTest::addColumn<bool>("preempted");
        QTest::newRow("ordinary simultaneous, one slave") << "VN48C650" << "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE"
                                                         << true << false;
        QTest::newRow("preempted alternate trigger, two slaves")
            << "VN48C650" << "ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE" << false << true;
        QTest::newRow("independent") << "VN48C650" << "ADC_INDEPENDENT_MODE" << false << false;
        QTest::newRow("pair: short shift") << "VN48C536E" << "ADC_ORDINARY_SHORTSHIFT_PREEMPT_SMLT_MODE" << true
                                           << true;
        QTest::newRow("pair: preempted simultaneous") << "VN48C536E" << "ADC_PREEMPT_SMLT_ONLY_MODE" << false << true;
        QTest::newRow("pair: independent") << "VN48C536E" << "ADC_INDEPENDENT_MODE" << false << false;
    }
    void slavesTakeADC1sLengthsByCombinedMode()
    {
        QFETCH(QString, series);
        QFETCH(QString, mode);
        QFETCH(bool, ordinary);
        QFETCH(bool, preempted);
        QList<RefParameter> master = Adc();
        // Lengths of 4, 2 and 3 differ from the 1 that a slave keeps otherwise, so a copied value
        // can't be mistaken for its own.
        Set(master, "NbrOfOrdinarySequence", "4");
        Set(master, "NbrOfOrdinaryPartitioned", "2");
        Set(master, "NbrOfPreemptedSequence", "3");
        QList<RefParameter> params = Adc("ADC2");
        // The mode is read from the slave's own list; ADC1's list supplies only the lengths.
        Set(params, "Mode", mode);
        SettableClocks clocks;
        ParamRules rules(series, "ADC2", params, clocks);
        // Has to be set before the pass. Without it the slave keeps its own limits, as the next
        // test shows.
        rules.adc1ParamList = master;
        rules.UpdateParamRules();
        const RefParameter length = Param(params, "NbrOfOrdinarySequence");
        // Following means maximum, minimum and value are all ADC1's 4, which leaves no other
        // choice. A slave that doesn't follow keeps the range 1 to 16 and its value 1.
        QCOMPARE(QStringList({length.Max, length.Min, length.CurrentValue}),
                 ordinary ? QStringList({"4", "4", "4"}) : QStringList({"16", "1", "1"}));
        QCOMPARE(Value(params, "NbrOfOrdinaryPartitioned"), QString(ordinary ? "2" : "1"));
        const RefParameter preemptedLength = Param(params, "NbrOfPreemptedSequence");
        QCOMPARE(QStringList({preemptedLength.Max, preemptedLength.Min, preemptedLength.CurrentValue}),
                 preempted ? QStringList({"3", "3", "3"}) : QStringList({"4", "1", "1"}));
    }

    void aSlaveWithoutADC1sListTakesNothing()
    {
        QList<RefParameter> params = Adc("ADC2");
        Set(params, "Mode", "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE");
        SettableClocks clocks;
        ParamRules rules("VN48C650", "ADC2", params, clocks);
        rules.UpdateParamRules();
        // The mode asks for ADC1's lengths, but with no list to take them from the fixture's
        // maximum stays.
        QCOMPARE(Param(params, "NbrOfOrdinarySequence").Max, QString("16"));
    }

    void partitionedLengthStaysWithinTheSequence_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("max");
        QTest::newRow("12 ranks: at most 8") << "12" << "8";
        QTest::newRow("5 ranks") << "5" << "5";
        // The limit is copied as text when the sequence length applies, so "0x6" isn't turned into
        // "6".
        QTest::newRow("hexadecimal kept as written") << "0x6" << "0x6";
    }
    void partitionedLengthStaysWithinTheSequence()
    {
        QFETCH(QString, length);
        QFETCH(QString, max);
        QList<RefParameter> params = Adc();
        Set(params, "OrdinaryPartitionedMode", "TRUE");
        Set(params, "NbrOfOrdinarySequence", length);
        SettableClocks clocks;
        ParamRules rules("VN48C650", "ADC1", params, clocks);
        // The maximum is the smaller of the sequence length and 8: 12 ranks give 8, and 5 ranks
        // give 5.
        rules.UpdateADCPartitionedMax();
        QCOMPARE(Param(params, "NbrOfOrdinaryPartitioned").Max, max);
    }

    void prescalersBeyondThePermittedClockAreDisabled_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("apb2");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("clock");
        // 240 / 2 = 120 MHz is over the cap, while 240 / 3 = 80 MHz only reaches it and stays
        // allowed. The clock of 60 MHz is 240 / 4, the prescaler set in the fixture.
        QTest::newRow("cap 80 MHz") << "VN48C650" << "ADC-Common" << 240.0 << 120.0 << "80000000"
                                    << QStringList{"ADC_HCLK_DIV_2"} << "60000000";
        // The limit is the lower of cap and APB2, here 24 MHz. 96 / 2 = 48 and 96 / 3 = 32 are
        // over it, and 96 / 4 = 24 just fits.
        QTest::newRow("APB2 below the 28 MHz cap") << "VN48C516" << "ADC1" << 96.0 << 24.0 << "24000000"
                                                   << QStringList{"ADC_HCLK_DIV_2", "ADC_HCLK_DIV_3"} << "24000000";
        // With no input clock each prescaler yields 0, which isn't above the limit of 0, so none
        // is disabled.
        QTest::newRow("no clock page") << "VN48C650" << "ADC-Common" << 0.0 << 0.0 << "0" << QStringList{} << "0";
    }
    void prescalersBeyondThePermittedClockAreDisabled()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(double, input);
        QFETCH(double, apb2);
        QFETCH(QString, max);
        QFETCH(QStringList, disabled);
        QFETCH(QString, clock);
        QList<RefParameter> params = Adc(instance);
        SettableClocks clocks;
        // The clock is registered under "ADC1" even for the rows that test "ADC-Common". Inputs
        // are in MHz, while the resulting parameters are in Hz.
        clocks.ipClocks.insert("ADC1", input);
        clocks.apb2 = apb2;
        ParamRules rules(series, instance, params, clocks);
        rules.UpdateADCClock();
        QCOMPARE(Param(params, "Clock").Max, max);
        QCOMPARE(DisabledValues(Param(params, "ClockPrescaler")), disabled);
        QCOMPARE(Value(params, "Clock"), clock);
    }

    // 240 MHz into the prescaler: one that breaks the ADC clock's limit (80 MHz, or APB2 where that
    // is lower) is refused with the clock, the value and the limit, and the prescaler goes back to
    // the one it replaced, or to the fastest within the limit when that one breaks it too.
    void aPrescalerOverTheLimitIsRefused_data()
    {
        QTest::addColumn<double>("apb2");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("text");
        // The box's own text first: the limits and the prescaler to set; the refusal under it.
        const QString box = "\"Clock Prescaler\" parameter setting is incorrect.  Clock Frequency must be less than "
                            "or equal to 80MHz and less than or equal to APB2 clock %1MHz. Please set \"Clock "
                            "Prescaler\" more than %2\n";
        // /2 gives 120 MHz against a limit of 80. The /4 it replaced gives 60 MHz, so that one
        // comes back.
        QTest::newRow("back to the prescaler it replaced")
            << 120.0 << "ADC_HCLK_DIV_2" << "ADC_HCLK_DIV_4" << "ADC_HCLK_DIV_4"
            << box.arg("120.000", "3") + "\"Clock Prescaler\" /2 would make the ADC clock 120 MHz, above its limit of 80 MHz; the divider "
               "stays /4.";
        // The limit is 60 MHz. The replaced /3 would give 80 MHz and can't come back either, so /4
        // with exactly 60 MHz is taken.
        QTest::newRow("the one before over the limit too: the fastest within")
            << 60.0 << "ADC_HCLK_DIV_2" << "ADC_HCLK_DIV_3" << "ADC_HCLK_DIV_4"
            << box.arg("60.000", "4") + "\"Clock Prescaler\" /2 would make the ADC clock 120 MHz, above its limit of 60 MHz; the divider "
               "is now /4, the fastest within the limit.";
        // /3 gives 80 MHz, which the cap alone would allow; the APB2 clock of 60 MHz is what
        // refuses it.
        QTest::newRow("APB2 below the cap is the limit")
            << 60.0 << "ADC_HCLK_DIV_3" << "ADC_HCLK_DIV_4" << "ADC_HCLK_DIV_4"
            << box.arg("60.000", "4") + "\"Clock Prescaler\" /3 would make the ADC clock 80 MHz, above its limit of 60 MHz; the divider "
               "stays /4.";
    }
    void aPrescalerOverTheLimitIsRefused()
    {
        QFETCH(double, apb2);
        QFETCH(QString, chosen);
        QFETCH(QString, previous);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        // Created before the rules run and never handed to them, yet it receives the message they
        // show.
        RecordingMessageService messages;
        QList<RefParameter> params = Adc("ADC-Common");
        Set(params, "ClockPrescaler", chosen);
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", 240.0);
        clocks.apb2 = apb2;
        ParamRules rules("VN48C650", "ADC-Common", params, clocks);
        rules.UpdateParamRules();
        // /4 gives 60 MHz, within the limit in all three rows, so there is no refusal and no
        // message. The list still holds the chosen prescaler, so the check goes by the value
        // passed in.
        QVERIFY(!rules.CheckADCClockPrescaler("ClockPrescaler", "ADC_HCLK_DIV_4", chosen));
        QCOMPARE(messages.messages.size(), 0);
        // The arguments are the parameter, the value picked and the value it replaced. True comes
        // with the value in the list having been put back or replaced.
        QVERIFY(rules.CheckADCClockPrescaler("ClockPrescaler", chosen, previous));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(messages.messages.first().text, text);
        QCOMPARE(Value(params, "ClockPrescaler"), kept);
    }

    // With an APB2 clock of 0 the limit is 0: every prescaler breaks it, and picking one still
    // gives the box, its "more than" left at 0, the choice staying where no other is allowed.
    void aZeroLimitStillShowsTheBox()
    {
        RecordingMessageService messages;
        QList<RefParameter> params = Adc("ADC-Common");
        Set(params, "ClockPrescaler", "ADC_HCLK_DIV_2");
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", 240.0);
        clocks.apb2 = 0.0;
        ParamRules rules("VN48C650", "ADC-Common", params, clocks);
        rules.UpdateParamRules();
        // Any prescaler gives more than 0 MHz from 240 MHz, so each entry has to be disabled. This
        // differs from the case without an input clock, where none is.
        for (const RefParameter &param : qAsConst(params))
            if (param.Name == QLatin1String("ClockPrescaler"))
                for (const PossibleValue &entry : param.PossibleValues)
                    QVERIFY2(entry.disabled, qPrintable(entry.Value));
        // Returns false although a message is shown, because no prescaler is allowed and the value
        // stays as picked. The result alone doesn't tell whether the user saw a box.
        QVERIFY(!rules.CheckADCClockPrescaler("ClockPrescaler", "ADC_HCLK_DIV_2", "ADC_HCLK_DIV_4"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        // Compares only the beginning, up to the line break, and leaves the refusal text after it
        // open.
        QVERIFY2(messages.messages.first().text.startsWith(
                     "\"Clock Prescaler\" parameter setting is incorrect.  Clock Frequency must be less than or equal "
                     "to 80MHz and less than or equal to APB2 clock 0.000MHz. Please set \"Clock Prescaler\" more "
                     "than 0\n"),
                 qPrintable(messages.messages.first().text));
        QCOMPARE(Value(params, "ClockPrescaler"), QString("ADC_HCLK_DIV_2"));
    }

    void samplingRatesFollowTheADCClock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("clock");       // MHz: the instance clock, or the Clock value of the common list
        QTest::addColumn<QString>("resolution"); // empty: the parameter is gone
        QTest::addColumn<QStringList>("rates");
        // A rate is the ADC clock over the cycles a rank takes: 14 / 14 = 1.000, 14 / 252 = 0.056
        // and 14 / 15 = 0.933.
        QTest::newRow("14 MHz, no resolution") << "VN48C536E" << 14.0 << "" << QStringList{"1.000", "0.056", "0.933"};
        // At 10 bits each rank takes two cycles fewer than in the row above: 30 / 12 = 2.500, 30 /
        // 250 = 0.120 and 30 / 13 = 2.308.
        QTest::newRow("30 MHz, 10 bits") << "VN48C536E" << 30.0 << "ADC_RESOLUTION_10B"
                                         << QStringList{"2.500", "0.120", "2.308"};
        QTest::newRow("common list clock") << "VN48C650" << 14.0 << "" << QStringList{"1.000", "0.056", "0.933"};
    }
    void samplingRatesFollowTheADCClock()
    {
        QFETCH(QString, series);
        QFETCH(double, clock);
        QFETCH(QString, resolution);
        QFETCH(QStringList, rates);
        QList<RefParameter> params = Adc();
        Set(params, "NbrOfOrdinarySequence", "3");
        // Removing an entry moves the next one to the same index, so the index steps back to avoid
        // skipping it. The Set call after the loop then finds no such parameter and does nothing.
        for (int i = 0; i < params.size(); ++i)
            if (params.at(i).Name == QLatin1String("ResolutionSelect") && resolution.isEmpty())
                params.removeAt(i--);
        Set(params, "ResolutionSelect", resolution);
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", clock);
        ParamRules rules(series, "ADC1", params, clocks);
        if (series == QLatin1String("VN48C650")) {
            QList<RefParameter> common = Adc("ADC-Common");
            // The common list holds its clock in Hz. The cast to an integer keeps the text
            // "14000000", where a double would be written as "1.4e+07".
            Set(common, "Clock", QString::number(qint64(clock * 1e6)));
            rules.adcCommonParamList = common;
        }
        rules.UpdateADCOrdinarySamplingRates();
        for (int i = 0; i < rates.size(); ++i) {
            const RefParameter rate = Param(params, QStringLiteral("SamplingRate_OrdinarySequence_%1").arg(i + 1));
            QCOMPARE(rate.CurrentValue, rates.at(i));
            // The maximum follows the computed rate, so it has to be updated together with the
            // value.
            QCOMPARE(rate.Max, rates.at(i));
        }
    }

    // The rank rows follow "Number Of Conversions": the ranks past it are not shown; a count
    // that is no number hides none.
    void rankRowsFollowTheNumberOfConversions_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("shownRanks");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("two") << "2" << 2;
        QTest::newRow("all three") << "3" << 3;
        QTest::newRow("no number") << "x" << 3;
    }
    void rankRowsFollowTheNumberOfConversions()
    {
        QFETCH(QString, count);
        QFETCH(int, shownRanks);
        QList<RefParameter> params = Adc();
        Set(params, "NbrOfOrdinarySequence", count);
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", 14.0);
        ParamRules rules("VN48C536E", "ADC1", params, clocks);
        rules.UpdateADCOrdinarySamplingRates();
        for (int rank = 1; rank <= 3; ++rank)
            for (const char *row : {"Channel", "SamplingTime", "SamplingRate"}) {
                const QString name = QStringLiteral("%1_OrdinarySequence_%2").arg(row).arg(rank);
                // The channel, sampling time and rate rows of one rank appear and vanish together.
                // The name is printed on failure, since nine rows pass through this line.
                QVERIFY2(Param(params, name).Visible == (rank <= shownRanks), qPrintable(name));
            }
        // The count itself must stay visible, or the user couldn't bring the hidden ranks back.
        QVERIFY(Param(params, "NbrOfOrdinarySequence").Visible);
    }

    void aRankWithoutCyclesEndsTheSequence()
    {
        QList<RefParameter> params = Adc();
        Set(params, "NbrOfOrdinarySequence", "3");
        // This text holds no number of cycles, so no rate can be computed for rank 2.
        Set(params, "SamplingTime_OrdinarySequence_2", "ADC_SAMPLETIME_LONG");
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", 14.0);
        ParamRules rules("VN48C536E", "ADC1", params, clocks);
        rules.UpdateADCOrdinarySamplingRates();
        QCOMPARE(Value(params, "SamplingRate_OrdinarySequence_1"), QString("1.000"));
        QCOMPARE(Value(params, "SamplingRate_OrdinarySequence_2"), QString("0"));
        // Rank 3 has a usable sampling time of its own, but calculation stops at the first rank
        // without one. Such ranks show "0", not the "0.000" of a missing clock.
        QCOMPARE(Value(params, "SamplingRate_OrdinarySequence_3"), QString("0"));
    }

    void sampleRatesWaitForTheCommonList()
    {
        QList<RefParameter> params = Adc();
        SettableClocks clocks;
        clocks.ipClocks.insert("ADC1", 14.0);
        ParamRules rules("VN48C650", "ADC1", params, clocks);
        rules.UpdateADCOrdinarySamplingRates();
        // For this series the clock comes from the common list, which isn't set here. The 14 MHz
        // registered for ADC1 is not used in its place.
        QCOMPARE(Value(params, "SamplingRate_OrdinarySequence_1"), QString("0.000"));
    }

    void boundaryFollowsResolutionAndOversampling_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("preempted");
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("max");
        QTest::newRow("8 bits") << "ADC_RESOLUTION_8B" << "FALSE" << "FALSE" << "ADC_VMONITOR_SINGLE_ORDINARY"
                                << "ADC_OVERSAMPLE_RATIO_16" << "ADC_OVERSAMPLE_SHIFT_4" << "0xFF";
        // The boundary is the largest reading, multiplied by the ratio and shifted right: 0xFFF *
        // 16 >> 4 = 0xFFF.
        QTest::newRow("both, 16 and 4") << "ADC_RESOLUTION_12B" << "TRUE" << "TRUE" << "ADC_VMONITOR_SINGLE_ORDINARY"
                                        << "ADC_OVERSAMPLE_RATIO_16" << "ADC_OVERSAMPLE_SHIFT_4" << "0xFFF";
        // Without a shift the whole factor remains: 0xFFF * 256 = 0xFFF00.
        QTest::newRow("both, 256 and 0") << "ADC_RESOLUTION_12B" << "TRUE" << "TRUE" << "ADC_VMONITOR_ALL_PREEMPT"
                                         << "ADC_OVERSAMPLE_RATIO_256" << "ADC_OVERSAMPLE_SHIFT_0" << "0xFFF00";
        // Oversampling raises the boundary only if it is on for the kind of channel being
        // monitored. Here it is on for ordinary channels while a preempted one is watched, so
        // 0xFFF stays.
        QTest::newRow("ordinary only, preempted monitored")
            << "ADC_RESOLUTION_12B" << "TRUE" << "FALSE" << "ADC_VMONITOR_SINGLE_PREEMPT" << "ADC_OVERSAMPLE_RATIO_256"
            << "ADC_OVERSAMPLE_SHIFT_0" << "0xFFF";
        // Now the monitored kind is the oversampled one, and 10 bits give 0x3FF * 256 = 0x3FF00.
        QTest::newRow("preempted only, preempted monitored")
            << "ADC_RESOLUTION_10B" << "FALSE" << "TRUE" << "ADC_VMONITOR_ALL_PREEMPT" << "ADC_OVERSAMPLE_RATIO_256"
            << "ADC_OVERSAMPLE_SHIFT_0" << "0x3FF00";
    }
    void boundaryFollowsResolutionAndOversampling()
    {
        QFETCH(QString, resolution);
        QFETCH(QString, ordinary);
        QFETCH(QString, preempted);
        QFETCH(QString, monitor);
        QFETCH(QString, ratio);
        QFETCH(QString, shift);
        QFETCH(QString, max);
        QList<RefParameter> params = Adc();
        Set(params, "ResolutionSelect", resolution);
        Set(params, "OrdinaryOversamplingEnable", ordinary);
        Set(params, "PreemptedOversamplingEnable", preempted);
        Set(params, "VoltageMonitoringMode", monitor);
        Set(params, "OversamplingRatioSelect", ratio);
        Set(params, "OversamplingShiftSelect", shift);
        SettableClocks clocks;
        ParamRules rules("VN48C650", "ADC1", params, clocks);
        rules.UpdateADCBoundaryMax();
        QCOMPARE(Param(params, "AWD1HighBoundary").Max, max);
    }

    void singleMonitoringOffersTheSequencesChannels()
    {
        QList<RefParameter> params = Adc();
        Set(params, "NbrOfOrdinarySequence", "3");
        SettableClocks clocks;
        ParamRules rules("VN48C650", "ADC1", params, clocks);
        rules.UpdateADCMonitorChannels();
        // Ranks on channels 2, 0, 2: the entries keep their own order.
        QCOMPARE(EntryValues(Param(params, "VoltageMonitoringChannel")), QStringList({"ADC_CHANNEL_0", "ADC_CHANNEL_2"}));
        // With ordinary conversion off its ranks no longer count, and the earlier entries have to
        // be removed rather than left in place.
        Set(params, "EnableOrdinaryConversion", "DISABLE");
        rules.UpdateADCMonitorChannels();
        QVERIFY(Param(params, "VoltageMonitoringChannel").PossibleValues.isEmpty());
    }

    void relatedListsBringTheirSemaphores()
    {
        ParamSettingWidget panel("VN48C650", "ADC2",
                                 ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/panel.xml")));
        // Connected before the first call, so that the absence of a refresh can be checked as
        // well.
        QSignalSpy refreshes(&panel, &ParamSettingWidget::SendIPParamStatus);
        // Nothing received and nothing held: no refresh.
        panel.ApplyRelatedADCParams({}, "ADC1", true);
        QCOMPARE(refreshes.size(), 0);
        panel.ApplyRelatedADCParams(RelatedList("DUAL"), "ADC1", true);
        QCOMPARE(panel.ReceivedSemaphores().count("ADC_DUAL"), 1);
        QVERIFY(refreshes.size() > 0);
        // A new list from the same instance replaces the old one, so its former semaphore must go
        // and not pile up beside the new one.
        panel.ApplyRelatedADCParams(RelatedList("TRIPLE"), "ADC1", true);
        QCOMPARE(panel.ReceivedSemaphores().count("ADC_DUAL"), 0);
        QCOMPARE(panel.ReceivedSemaphores().count("ADC_TRIPLE"), 1);
        // An empty list after one gives the semaphores back.
        const int before = refreshes.size();
        panel.ApplyRelatedADCParams({}, "ADC1", true);
        QVERIFY(!panel.ReceivedSemaphores().contains("ADC_TRIPLE"));
        QVERIFY(refreshes.size() > before);
    }
};

FORGE_TEST_CLASS(TestADCRules)
#include "tst_ADCRules.moc"
