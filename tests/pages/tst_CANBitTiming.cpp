/*
 * Checks how ParamRules turns a CAN clock, a baud rate and a sample point into a division and time
 * segments, offers them as numbered results and writes the chosen one into the parameter list.
 * Most tests go through CanPanel: Change stands for a choice of the user, and Pass rebuilds the
 * list and runs the rules. The rules keep state between passes, such as a pending search or a bit
 * rate chosen by hand, so the order of changes, clock updates and passes is part of each case. The
 * tests of the search and of the FD matching call those steps directly and read the result lists
 * from the rules object.
 */
#include "ParamRulesFixture.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kClassic = QStringLiteral("can_classic.xml");
const QString kFD = QStringLiteral("can_fd.xml");

// "division:bs1:bs2" of each result, separated by blanks.
QString Describe(const QList<CANBitTimingResult> &results)
{
    QStringList out;
    for (const CANBitTimingResult &r : results)
        out << QStringLiteral("%1:%2:%3").arg(r.division).arg(r.bs1).arg(r.bs2);
    // No results give an empty string, which is how the tables below write "none". The order is
    // kept, so the tests also fix which result gets which number.
    return out.join(' ');
}

// One CAN panel: its parameters from a fixture, its clock and its rules; a pass rebuilds the
// list first, as the panel does before its rules.
struct CanPanel {
    // The rules see later changes to the list and the clocks, which is why the clock can be
    // entered here, after they are built, and altered between passes. In the initializer, fixture
    // means the parameter and not the member of the same name.
    CanPanel(QString series, QString fixture, double clockMHz)
        : fixture(fixture), params(LoadParams(fixture, "CAN1")), rules(series, "CAN1", params, clocks)
    {
        clocks.ipClocks.insert("CAN1", clockMHz);
    }
    // The rebuild brings back the full choice lists, which the rules cut down to the results
    // found, while the current values are kept. Without it, a pass would start from the list the
    // previous pass had shortened.
    void Pass()
    {
        Rebuild(params, fixture, "CAN1");
        rules.UpdateParamRules();
    }
    // What the panel's change slot does before the next pass.
    void Change(const QString &name, const QString &value)
    {
        // The same kind is passed as old and new, so the rules take this as a change of the value
        // and not of its display. The new value is in the list before the rules are told about it.
        const int kind = Param(params, name).CurrentValueType;
        Set(params, name, value);
        rules.ApplyCANParamChange(name, value, kind, kind);
    }

    // Members are built in this order. The clocks and the parameters have to stay above the rules,
    // which are constructed from them.
    QString fixture;
    SettableClocks clocks;
    QList<RefParameter> params;
    ParamRules rules;
};

} // namespace

// The search for divisions and time segments that give a wanted CAN baud rate and sample point, and
// the rules that offer the results and write the chosen one.
class TestCANBitTiming : public QObject
{
    Q_OBJECT
private slots:
    void search_data()
    {
        // A row expects the same sample point and real baud rate of each of its results. foundAt
        // may differ from the point asked for, since the search moves away from it when nothing
        // fits.
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("clock");       // MHz
        QTest::addColumn<QString>("baudRate");   // kbit/s
        QTest::addColumn<QString>("samplePoint");
        QTest::addColumn<bool>("tolerance");     // 2 %
        QTest::addColumn<QString>("results");
        QTest::addColumn<double>("foundAt");
        QTest::addColumn<double>("realBaudRate");
        // 120 MHz / 500 kbit/s leaves 240 clocks for a bit: 15 × (1 + 13 + 2) and 30 × (1 + 6 +
        // 1). The sample point is (1 + 13) / 16 = 87.5 % in the first and (1 + 6) / 8 in the
        // second. The smaller division comes first.
        QTest::newRow("classic, two results, shorter bit first")
            << "VN48C536E" << 120.0 << "500" << "87.5" << false << "15:13:2 30:6:1" << 87.5 << 500.0;
        // 144 clocks for a bit, as 9 × 16, 12 × 12 and 18 × 8 quanta; each split puts the sample
        // point at 75 %.
        QTest::newRow("classic 1000 kbit/s at 75 %")
            << "VN48C536E" << 144.0 << "1000" << "75" << false << "9:11:4 12:8:3 18:5:2" << 75.0 << 1000.0;
        // 960 clocks for a bit. The results, from 48 × 20 to 120 × 8, sit at 75 %, for example (1
        // + 14) / 20, so the search has moved five points up from the request.
        QTest::newRow("70 % fails the prefilter, results at 75 %")
            << "VN48C536E" << 120.0 << "125" << "70" << false << "48:14:5 60:11:4 80:8:3 120:5:2" << 75.0
            << 125.0;
        // 120000 / 470 = 255.3 is no whole number of clocks. 256 clocks give 468.75 kbit/s, 0.27 %
        // off and so inside the 2 %.
        QTest::newRow("within the tolerance")
            << "VN48C536E" << 120.0 << "470" << "87.5" << true << "16:13:2 32:6:1" << 87.5 << 468.75;
        QTest::newRow("without the tolerance the same request has none")
            << "VN48C536E" << 120.0 << "470" << "87.5" << false << "" << 0.0 << 0.0;
        // On this series segment 1 already holds the synchronization quantum: 216 + 72 = 288 =
        // 144000 / 500. In half-percent steps 288 quanta divide evenly only at multiples of 12.5
        // %, so 80 % ends at 75 %, which is nearer than 87.5 %.
        QTest::newRow("nominal only: ten results at 75 %, division 36 refused")
            << "VN48C611" << 144.0 << "500" << "80" << false
            << "1:216:72 2:108:36 3:72:24 4:54:18 6:36:12 8:27:9 9:24:8 12:18:6 18:12:4 24:9:3" << 75.0 << 500.0;
        // This row and the ones after it give inputs with no usable timing. The list must be
        // empty, and the check of single results then has nothing to look at.
        QTest::newRow("baud rate 0") << "VN48C536E" << 120.0 << "0" << "87.5" << false << "" << 0.0 << 0.0;
        QTest::newRow("unreadable baud rate") << "VN48C536E" << 120.0 << "fast" << "87.5" << false << "" << 0.0 << 0.0;
        QTest::newRow("no clock") << "VN48C536E" << 0.0 << "500" << "87.5" << false << "" << 0.0 << 0.0;
        QTest::newRow("sample point above 100") << "VN48C536E" << 120.0 << "500" << "150" << false << "" << 0.0 << 0.0;
        QTest::newRow("negative sample point") << "VN48C611" << 120.0 << "500" << "-100" << false << "" << 0.0 << 0.0;
    }
    void search()
    {
        QFETCH(QString, series);
        QFETCH(double, clock);
        QFETCH(QString, baudRate);
        QFETCH(QString, samplePoint);
        QFETCH(bool, tolerance);
        QFETCH(QString, results);
        QFETCH(double, foundAt);
        QFETCH(double, realBaudRate);
        // The series decides the fixture, the parameter names and the way the quanta are counted,
        // so a new series in the table has to fit one of these two branches.
        const bool classic = series == QLatin1String("VN48C536E");
        CanPanel panel(series, classic ? kClassic : kFD, clock);
        Set(panel.params, classic ? "BaudRate" : "NominalBaudRate", baudRate);
        Set(panel.params, classic ? "Sample_Point" : "Nominal_Sample_Point", samplePoint);
        Set(panel.params, "BaudRate_Deviation_Tolerance", tolerance ? "TRUE" : "FALSE");
        // Set by hand because the search is called here without a pass around it.
        panel.rules.canType = classic ? CAN_TYPE_CLASSIC : CAN_TYPE_NOMINAL;
        panel.rules.SearchCANBitTimings();
        QCOMPARE(Describe(panel.rules.canResults), results);
        for (const CANBitTimingResult &r : panel.rules.canResults) {
            QCOMPARE(r.samplePoint, foundAt);
            QCOMPARE(r.realBaudRate, realBaudRate);
            // A classic bit has one synchronization quantum outside the two segments, 1 + 13 + 2 =
            // 16; with the FD fixture the segments make up the whole bit, 216 + 72 = 288.
            QCOMPARE(r.totalTq, classic ? r.bs1 + r.bs2 + 1 : r.bs1 + r.bs2);
        }
    }

    void candidatesAlternateAroundTheTarget()
    {
        // Step 0 is the requested point. After it, odd steps go up and even steps go down, half a
        // percent further each time, so step 20 lies ten halves below at -5, the shift that leads
        // from 80 % to 75 %.
        QCOMPARE(ParamRules::GetCANSamplePointOffset(0), 0.0);
        QCOMPARE(ParamRules::GetCANSamplePointOffset(1), 0.5);
        QCOMPARE(ParamRules::GetCANSamplePointOffset(2), -0.5);
        QCOMPARE(ParamRules::GetCANSamplePointOffset(3), 1.0);
        QCOMPARE(ParamRules::GetCANSamplePointOffset(20), -5.0);
    }

    void fdMatchesTheDivisionsOfBothPhases_data()
    {
        QTest::addColumn<QString>("dataBaudRate");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("data");
        // 144000 / 4000 leaves 36 clocks for a data bit, split 27 and 9 by division 1. Division 2
        // would leave 18 quanta, and 75 % of 18 is not whole, so the nominal result with division
        // 2 goes as well.
        QTest::newRow("4000 kbit/s: division 1 only") << "4000" << "1:216:72" << "1:27:9";
        // 72 clocks for a data bit: 54 + 18 with division 1 and 27 + 9 with division 2, so both
        // nominal results keep a partner.
        QTest::newRow("2000 kbit/s: both divisions") << "2000" << "1:216:72 2:108:36" << "1:54:18 2:27:9";
        // 144000 / 5000 = 28.8 is no whole number of clocks. One division serves both phases, so a
        // nominal result without a data result is of no use.
        QTest::newRow("5000 kbit/s: none, the nominal list goes too") << "5000" << "" << "";
    }
    void fdMatchesTheDivisionsOfBothPhases()
    {
        QFETCH(QString, dataBaudRate);
        QFETCH(QString, nominal);
        QFETCH(QString, data);
        CanPanel panel("VN48C615", kFD, 144.0);
        Set(panel.params, "DataBaudRate", dataBaudRate);
        Set(panel.params, "Data_Sample_Point", "80");
        panel.rules.canType = CAN_TYPE_FD;
        panel.rules.SearchCANBitTimings();
        // The search alone leaves both nominal results in place whatever the data rate. The
        // matching, which has to run after it, is what shortens the lists.
        QCOMPARE(Describe(panel.rules.canResults), QString("1:216:72 2:108:36"));
        panel.rules.MatchCANFDDivisions();
        QCOMPARE(Describe(panel.rules.canResults), nominal);
        QCOMPARE(Describe(panel.rules.canDataResults), data);
    }

    void classicResultIsWritten()
    {
        CanPanel panel("VN48C536E", kClassic, 120.0);
        QSignalSpy diagram(&panel.rules, &ParamRules::SendCanParamValue);
        // Result 2 of this clock and rate is 30:6:1, with the division and the segments expected
        // below.
        Set(panel.params, "BaudRate_Result_Select", "2");
        panel.Pass();
        const RefParameter select = Param(panel.params, "BaudRate_Result_Select");
        QCOMPARE(select.PossibleValues.size(), 2);   // the no-result entry and the numbers beyond go
        QCOMPARE(select.PossibleValues.first().Value, QString("1"));
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("30"));
        QCOMPARE(Value(panel.params, "BTS1"), QString("CAN_BTS1_6TQ"));
        QCOMPARE(Value(panel.params, "BTS2"), QString("CAN_BTS2_1TQ"));
        QCOMPARE(Value(panel.params, "RSAW"), QString("CAN_RSAW_1TQ"));
        QCOMPARE(Value(panel.params, "Sample_Point"), QString("87.5"));
        QCOMPARE(Value(panel.params, "BaudRate"), QString("500"));
        QCOMPARE(diagram.count(), 1);
        const QList<QVariant> args = diagram.first();
        // Arguments 0 and 1 are the two segments in quanta, 2 is the sample point and 6 the kind
        // of CAN; the receiver relies on these positions.
        QCOMPARE(args.at(0).toUInt(), 6u);
        QCOMPARE(args.at(1).toUInt(), 1u);
        QCOMPARE(args.at(2).toDouble(), 87.5);
        QCOMPARE(args.at(6).value<CAN_TYPE>(), CAN_TYPE_CLASSIC);
    }

    void aChoiceNoLongerOfferedBecomesTheFirst()
    {
        CanPanel panel("VN48C536E", kClassic, 120.0);
        // There are only two results, so number 3 has no entry. The same pass must fall back to
        // result 1 and write its division of 15, not leave the old number beside new segments.
        Set(panel.params, "BaudRate_Result_Select", "3");
        panel.Pass();
        QCOMPARE(Value(panel.params, "BaudRate_Result_Select"), QString("1"));
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("15"));
    }

    void resynchronizationWidthBySeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("rsaw");
        QTest::addColumn<int>("entries");
        // Segment 2 has 2 quanta. This series takes that as the resynchronization width and keeps
        // its four choices; the other row keeps a width of 1 and a list of two.
        QTest::newRow("older series: the width of segment 2") << "VN48C536E" << "CAN_RSAW_2TQ" << 4;
        QTest::newRow("newer series: the list is cut, the value stays") << "VN48C650" << "CAN_RSAW_1TQ" << 2;
    }
    void resynchronizationWidthBySeries()
    {
        QFETCH(QString, series);
        QFETCH(QString, rsaw);
        QFETCH(int, entries);
        CanPanel panel(series, kClassic, 120.0);   // result 1: segment 2 of 2 quanta
        panel.Pass();
        QCOMPARE(Value(panel.params, "BTS2"), QString("CAN_BTS2_2TQ"));
        QCOMPARE(Value(panel.params, "RSAW"), rsaw);
        QCOMPARE(Param(panel.params, "RSAW").PossibleValues.size(), entries);
    }

    void samplePointFollowsTheBaudRate_data()
    {
        QTest::addColumn<QString>("baudRate");
        QTest::addColumn<QString>("samplePoint");
        QTest::newRow("1000") << "1000" << "75";
        QTest::newRow("800") << "800" << "80";
        QTest::newRow("500") << "500" << "87.5";
        QTest::newRow("125") << "125" << "87.5";
        // 0x3E8 is 1000, but the text is read as a decimal number and gives 0. The expected point
        // is therefore the 87.5 of the low rates and not the 75 of 1000 kbit/s.
        QTest::newRow("hexadecimal reads as 0") << "0x3E8" << "87.5";
    }
    void samplePointFollowsTheBaudRate()
    {
        QFETCH(QString, baudRate);
        QFETCH(QString, samplePoint);
        CanPanel panel("VN48C536E", kClassic, 120.0);
        // 60 is the expected result of no row, so each comparison proves that the value was
        // overwritten.
        Set(panel.params, "Sample_Point", "60");
        // No pass follows: the sample point changes at once, while the search is only marked as
        // pending for the next pass.
        panel.Change("BaudRate", baudRate);
        QCOMPARE(Value(panel.params, "Sample_Point"), samplePoint);
        QVERIFY(panel.rules.canSearchPending);
    }

    void whatKeepsTheResults()
    {
        CanPanel panel("VN48C536E", kClassic, 120.0);
        // 0x1F4 is 500, the same number in another kind. The differing kinds tell the rules that
        // the results still hold.
        panel.rules.ApplyCANParamChange("BaudRate", "0x1F4", VALUE_DECIMAL, VALUE_HEXADECIMAL);
        QVERIFY(!panel.rules.canSearchPending);     // only the display changed
        // Forced on, to show that picking a result also takes back a waiting search. The pick
        // refers to the numbered list on the screen, which a new search could renumber.
        panel.rules.canSearchPending = true;
        panel.Change("BaudRate_Result_Select", "2");
        QVERIFY(!panel.rules.canSearchPending);
        // Not a CAN instance: nothing.
        QList<RefParameter> params = LoadParams(kClassic, "SPI1");
        SettableClocks clocks;
        ParamRules spi("VN48C536E", "SPI1", params, clocks);
        // On a CAN instance a rate of 1000 would set the sample point to 75; here the fixture's
        // 87.5 has to stay.
        spi.ApplyCANParamChange("BaudRate", "1000", VALUE_DECIMAL, VALUE_DECIMAL);
        QCOMPARE(Value(params, "Sample_Point"), QString("87.5"));
    }

    void fdDataChoiceMovesTheNominalChoice()
    {
        CanPanel panel("VN48C615", kFD, 144.0);
        Set(panel.params, "Nominal_Sample_Point", "75");
        QSignalSpy diagram(&panel.rules, &ParamRules::SendCanParamValue);
        panel.Pass();
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("1"));
        QCOMPARE(Value(panel.params, "Data_BTS1"), QString("54"));

        // Data result 2 uses division 2. Both phases share that division, so the nominal choice
        // has to move to the result with the same one.
        panel.Change("Data_BaudRate_Result_Select", "2");      // division 2
        panel.Pass();
        // The mark lasts for one pass. Once the nominal choice has followed, it is cleared, so
        // that a later nominal choice can lead again, as it does further down.
        QVERIFY(!panel.rules.canDataResultChosen);
        QCOMPARE(Value(panel.params, "Nominal_BaudRate_Result_Select"), QString("2"));
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("2"));
        QCOMPARE(Value(panel.params, "Nominal_BTS1"), QString("108"));
        QCOMPARE(Value(panel.params, "Data_BTS1"), QString("27"));
        QCOMPARE(Value(panel.params, "Data_BTS2"), QString("9"));
        // One more than data segment 1: 27 + 1 = 28.
        QCOMPARE(Value(panel.params, "Data_Sec_Offset"), QString("28"));
        QCOMPARE(Value(panel.params, "Data_Sample_Point"), QString("75.0"));
        QCOMPARE(Value(panel.params, "DataBaudRate"), QString("2000"));
        const QList<QVariant> args = diagram.last();
        QCOMPARE(args.at(0).toUInt(), 108u);
        QCOMPARE(args.at(3).toUInt(), 27u);
        QCOMPARE(args.at(6).value<CAN_TYPE>(), CAN_TYPE_FD);

        // Without a new data choice the data phase follows the nominal one.
        panel.Change("Nominal_BaudRate_Result_Select", "1");
        panel.Pass();
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("1"));
        QCOMPARE(Value(panel.params, "Data_BaudRate_Result_Select"), QString("1"));
        // The data phase is back at 54 quanta in segment 1, so the offset is 54 + 1.
        QCOMPARE(Value(panel.params, "Data_Sec_Offset"), QString("55"));
    }

    void numbersFollowTheirValueKind()
    {
        CanPanel panel("VN48C611", kFD, 144.0);
        Set(panel.params, "Nominal_Sample_Point", "75");
        // Only segment 1 is switched to hexadecimal. The pass must write 216 as 0xD8 there and
        // leave segment 2 in decimal, so the kind is taken from each parameter and not from the
        // page.
        for (RefParameter &param : panel.params)
            if (param.Name == QLatin1String("Nominal_BTS1"))
                param.CurrentValueType = VALUE_HEXADECIMAL;
        panel.Pass();
        QCOMPARE(Value(panel.params, "Nominal_BTS1"), QString("0xD8"));
        QCOMPARE(Value(panel.params, "Nominal_BTS2"), QString("72"));
        // Without a result the segments are zero in the kind they are shown in: saved so, the
        // design opened again shows them so and writes its next result so (written "0", the file
        // lost the kind, and the next result came out in decimal there).
        panel.clocks.ipClocks.insert("CAN1", 0.0);
        panel.Pass();
        QCOMPARE(Value(panel.params, "Nominal_BaudRate_Result_Select"), QString("0"));
        QCOMPARE(Value(panel.params, "Nominal_BTS1"), QString("0x0"));
        QCOMPARE(Value(panel.params, "Nominal_BTS2"), QString("0"));
    }

    void noResultLeavesOneDisabledEntry_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("classic") << "VN48C536E" << kClassic << "BaudRate_Result_Select" << "BTS1" << "";
        QTest::newRow("FD nominal") << "VN48C615" << kFD << "Nominal_BaudRate_Result_Select" << "Nominal_BTS1"
                                    << "0";
        QTest::newRow("FD data") << "VN48C615" << kFD << "Data_BaudRate_Result_Select" << "Data_Sec_Offset" << "0";
    }
    void noResultLeavesOneDisabledEntry()
    {
        QFETCH(QString, series);
        QFETCH(QString, fixture);
        QFETCH(QString, select);
        QFETCH(QString, segment);
        QFETCH(QString, cleared);
        CanPanel panel(series, fixture, 144.0);
        QSignalSpy diagram(&panel.rules, &ParamRules::SendCanParamValue);
        // 144000 / 5000 = 28.8 clocks for a bit gives no result. In the FD rows the data rate is
        // enough to empty the nominal list too, because each nominal result needs a data result
        // with its division.
        Set(panel.params, "BaudRate", "5000");
        Set(panel.params, "DataBaudRate", "5000");
        panel.Pass();
        const RefParameter param = Param(panel.params, select);
        QCOMPARE(param.CurrentValue, QString("0"));
        QCOMPARE(param.PossibleValues.size(), 1);
        // The one entry left stands for "no result". It is disabled, so it can be shown as the
        // current value but does not count as a valid choice.
        QVERIFY(param.PossibleValues.first().disabled);
        QCOMPARE(Value(panel.params, segment), cleared);
        // The drawing is updated even without a result. It gets 1 quantum for segment 1 on the
        // classic series and 0 on the FD one.
        QCOMPARE(diagram.count(), 1);
        QCOMPARE(diagram.first().at(0).toUInt(), series == "VN48C536E" ? 1u : 0u);
    }

    // A description without a search has the timing chosen by hand: a new clock keeps the bit rate
    // it gave (500 kbit/s from 36 MHz by 6 × 12 quanta), or marks the timing in error naming the
    // rate it gives now; going back, or the user's own change, ends the error.
    void aNewClockKeepsTheBitRateChosenByHand_data()
    {
        // An empty division means that the prescaler is left open: that row checks the bit rate
        // alone, since several splits may give it.
        QTest::addColumn<double>("clock");   // MHz
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("division");
        // The 12 quanta stay and the prescaler follows: 48000 / (8 × 12) = 500.
        QTest::newRow("a new prescaler") << 48.0 << true << "8";
        // 40000 / 500 = 80 clocks for a bit is not a multiple of 12, so a new prescaler alone
        // cannot keep the rate and the segments have to change too.
        QTest::newRow("new segments") << 40.0 << true << "";
        // 37000 / 500 = 74 = 2 × 37. The prescalers that divide it leave 37, 2 or 1 quanta for the
        // bit, and no pair of segments fits those.
        QTest::newRow("none gives it") << 37.0 << false << "6";
    }
    void aNewClockKeepsTheBitRateChosenByHand()
    {
        QFETCH(double, clock);
        QFETCH(bool, kept);
        QFETCH(QString, division);
        CanPanel panel("VN48C536E", "can_by_hand.xml", 36.0);
        // The value equals the default, but going through Change marks the timing as chosen.
        // Without this call the rules would let it follow the clock.
        panel.Change("BaudRate_Division", "6");   // chosen by the user, as the default is
        // This pass at 36 MHz has to come before the new clock: it fixes the 500 kbit/s that the
        // later passes try to keep.
        panel.Pass();
        panel.clocks.ipClocks.insert("CAN1", clock);
        panel.Pass();
        // Gives the number of quanta as the position of the chosen entry, the first entry being 1
        // quantum. A value that is not in the list gives 0.
        const auto count = [&panel](const QString &name) {
            const RefParameter p = Param(panel.params, name);
            for (int i = 0; i < p.PossibleValues.size(); ++i)
                if (p.PossibleValues.at(i).Value == p.CurrentValue)
                    return i + 1;
            return 0;
        };
        // The error is a mark on the chosen entry of segment 1. The entry is looked up afresh on
        // each call, because a pass rebuilds the list.
        const auto chosenEntry = [&panel]() {
            const RefParameter p = Param(panel.params, "BTS1");
            for (const PossibleValue &entry : p.PossibleValues)
                if (entry.Value == p.CurrentValue)
                    return entry;
            return PossibleValue();
        };
        // Clock in kHz over prescaler times quanta, with the synchronization quantum added to the
        // two segments: 36000 / (6 × (1 + 8 + 3)) = 500.
        const double bitRate = clock * 1000.0
                               / (Value(panel.params, "BaudRate_Division").toDouble() * (1 + count("BTS1") + count("BTS2")));
        if (!division.isEmpty())
            QCOMPARE(Value(panel.params, "BaudRate_Division"), division);
        if (kept) {
            QCOMPARE(bitRate, 500.0);
            QVERIFY(!chosenEntry().disabled);
            return;
        }
        // With no way to keep the rate the timing stays as chosen, and 37000 / (6 × 12) = 513.889
        // is the rate named in the message.
        QCOMPARE(Value(panel.params, "BTS1"), QString("CAN_BTS1_8TQ"));
        QVERIFY(chosenEntry().disabled);
        QCOMPARE(chosenEntry().DisplayDiagnostic,
                 QString("At this clock the bit timing gives 513.889 kbit/s, not the 500 kbit/s it was chosen for; "
                         "no prescaler and segments give 500 kbit/s."));
        // Still in error on the next pass; back at 36 MHz it is not.
        panel.Pass();
        QVERIFY(chosenEntry().disabled);
        panel.clocks.ipClocks.insert("CAN1", 36.0);
        panel.Pass();
        QVERIFY(!chosenEntry().disabled);
        // At 37 MHz again, the user's own prescaler is the timing to keep from then on.
        panel.clocks.ipClocks.insert("CAN1", 37.0);
        panel.Pass();
        QVERIFY(chosenEntry().disabled);
        // A change by the user sets a new rate to keep, 37000 / (37 × 12) = 83.33 kbit/s, and so
        // ends the error. At twice the clock that rate needs twice the prescaler, 74.
        panel.Change("BaudRate_Division", "37");
        panel.Pass();
        QVERIFY(!chosenEntry().disabled);
        panel.clocks.ipClocks.insert("CAN1", 74.0);
        panel.Pass();
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("74"));
    }

    // A timing nobody chose follows the clock; one the design file holds is kept like a typed one.
    void aDefaultTimingFollowsTheClock()
    {
        CanPanel panel("VN48C536E", "can_by_hand.xml", 36.0);
        panel.Pass();
        panel.clocks.ipClocks.insert("CAN1", 48.0);
        panel.Pass();
        // The prescaler stays at 6 although the bit rate goes from 500 to 666.67 kbit/s: a timing
        // that nobody chose has no rate to defend.
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("6"));
        // BTS2 among the saved names makes the present timing a chosen one. The pass after it
        // takes the rate at 48 MHz, 48000 / (6 × 12) = 666.67 kbit/s.
        panel.rules.AdoptSavedCANTiming({"Filter_0_Enable", "BTS2"}, false);
        panel.Pass();
        panel.clocks.ipClocks.insert("CAN1", 24.0);
        panel.Pass();
        // 24000 / (3 × 12) = 666.67: the rate taken over from the saved timing is kept, not the
        // 500 of the first clock.
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("3"));
        // Gives the choice up again, so going back to 48 MHz leaves the prescaler at 3 and does
        // not return it to 6.
        panel.rules.ChooseCANTiming(false);
        panel.clocks.ipClocks.insert("CAN1", 48.0);
        panel.Pass();
        QCOMPARE(Value(panel.params, "BaudRate_Division"), QString("3"));
    }

    void numbersBeyondTheListsAreNotUsed()
    {
        // A description whose select offers a number beyond the results, and a short segment list.
        QList<RefParameter> params = LoadParams(kClassic, "CAN1");
        for (RefParameter &param : params) {
            if (param.Name == QLatin1String("BaudRate_Result_Select"))
                param.PossibleValues[2].Value = "7";
            if (param.Name == QLatin1String("BTS1"))
                param.PossibleValues = param.PossibleValues.mid(0, 4);
        }
        // Copied before the first pass, because the rules cut and rewrite the list they work on.
        // The second half starts again from this copy.
        const QList<RefParameter> description = params;
        SettableClocks clocks;
        clocks.ipClocks.insert("CAN1", 120.0);
        ParamRules rules("VN48C536E", "CAN1", params, clocks);  // two results
        Set(params, "BaudRate_Result_Select", "7");
        Set(params, "BTS1", "CAN_BTS1_3TQ");
        rules.UpdateParamRules();
        // Number 7 points past the two results, so the rules must not read a result with it: the
        // division and segment 1 keep the values they had.
        QCOMPARE(Value(params, "BaudRate_Division"), QString("6"));
        QCOMPARE(Value(params, "BTS1"), QString("CAN_BTS1_3TQ"));

        // Result 1 has a segment 1 of 13 quanta: that value stays, the others are written.
        params = description;
        Set(params, "BaudRate_Result_Select", "1");
        Set(params, "BTS1", "CAN_BTS1_3TQ");
        rules.UpdateParamRules();
        // The missing entry for 13 quanta stops only segment 1; the division and segment 2 of the
        // same result are still written.
        QCOMPARE(Value(params, "BaudRate_Division"), QString("15"));
        QCOMPARE(Value(params, "BTS1"), QString("CAN_BTS1_3TQ"));
        QCOMPARE(Value(params, "BTS2"), QString("CAN_BTS2_2TQ"));
    }

    void aMissingSelectStopsTheRule()
    {
        QList<RefParameter> params = LoadParams(kClassic, "CAN1");
        params.erase(std::remove_if(params.begin(), params.end(),
                                    [](const RefParameter &p) { return p.Name == "BaudRate_Result_Select"; }),
                     params.end());
        SettableClocks clocks;
        clocks.ipClocks.insert("CAN1", 120.0);
        ParamRules rules("VN48C536E", "CAN1", params, clocks);
        QSignalSpy diagram(&rules, &ParamRules::SendCanParamValue);
        rules.UpdateParamRules();
        // Nothing is computed; the drawing still follows the segments the page holds.
        QCOMPARE(diagram.count(), 1);
        // 6 is the fixture's own division. A search result would have put 15 here.
        QCOMPARE(Value(params, "BaudRate_Division"), QString("6"));
    }

    void extendedIdentifiersRestoreTheirMask()
    {
        CanPanel panel("VN48C615", kFD, 144.0);
        // 0x7FF covers the 11 bits of a standard identifier. The extended one has 29 bits, so its
        // full mask is 0x1FFFFFFF. Filter 3 gets the same start value to show that only the filter
        // named in the change is touched.
        Set(panel.params, "Filter_7_Mask_identifier", "0x7FF");
        Set(panel.params, "Filter_3_Mask_identifier", "0x7FF");
        panel.rules.UpdateCANFilterMasks("Filter_7_Code_identifier_type", "CAN_ID_EXTENDED");
        QCOMPARE(Value(panel.params, "Filter_7_Mask_identifier"), QString("0x1FFFFFFF"));
        QCOMPARE(Value(panel.params, "Filter_3_Mask_identifier"), QString("0x7FF"));
        // Back to standard identifiers: the mask stays.
        Set(panel.params, "Filter_7_Mask_identifier", "0x7FF");
        panel.rules.UpdateCANFilterMasks("Filter_7_Code_identifier_type", "CAN_ID_STANDARD");
        QCOMPARE(Value(panel.params, "Filter_7_Mask_identifier"), QString("0x7FF"));
        // A filter number beyond 15 is never looked at.
        QList<RefParameter> params = LoadParams(kFD, "CAN1");
        // The mask parameter is copied under a new name, so it does exist in the list. That it
        // stays unchanged is then due to the filter number and not to a failed lookup.
        RefParameter extra = Param(params, "Filter_7_Mask_identifier");
        extra.Name = "Filter_16_Mask_identifier";
        extra.CurrentValue = "0x7FF";
        panel.params.append(extra);
        panel.rules.UpdateCANFilterMasks("Filter_16_Code_identifier_type", "CAN_ID_EXTENDED");
        QCOMPARE(Value(panel.params, "Filter_16_Mask_identifier"), QString("0x7FF"));
    }
};

FORGE_TEST_CLASS(TestCANBitTiming)
#include "tst_CANBitTiming.moc"
