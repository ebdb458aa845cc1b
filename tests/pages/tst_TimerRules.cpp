/*
 * Feeds ParamRules parameter lists loaded from XML fixtures plus a table of peripheral clocks,
 * runs the update method for the page, and compares what was written back into the list or sent as
 * a signal. ParamRules works on the caller's list, so a test changes its inputs with Set, builds
 * the rules, updates, and only then reads with Value or Param. Clocks are given in MHz under the
 * peripheral's name. Most tests are table driven: QtTest runs the matching _data function first
 * and then the test once per row.
 */
#include "ParamRulesFixture.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every call loads the list again, so a test can change its parameters without touching those of
// the next row.
QList<RefParameter> Timer()
{
    return LoadParams(QStringLiteral("tmr_rules.xml"), QStringLiteral("TMR1"));
}

} // namespace

// Timer dead time, filter frequencies, counter diagram and PWM input filters; the TRNG divider
// factor; the watchdog diagrams and the SysTick interrupt rate.
class TestTimerRules : public QObject
{
    Q_OBJECT
private slots:
    // Expected values are whole nanoseconds with the fraction dropped: 100 steps at 120 MHz are
    // 833.33 ns and read "833". Upper codes stand for more steps than their number: 200 gives 320
    // steps (2666.67 ns at 120 MHz) and 255 gives 1008 steps (14000 ns at 72 MHz).
    void deadTime_data()
    {
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("division");
        QTest::addColumn<QString>("deadTime");
        QTest::addColumn<QString>("ns");
        QTest::newRow("linear") << 120.0 << "TMR_CLOCK_DIV1" << "100" << "833";
        QTest::newRow("128: second range") << 120.0 << "TMR_CLOCK_DIV1" << "128" << "1066";
        QTest::newRow("200: third range") << 120.0 << "TMR_CLOCK_DIV1" << "200" << "2666";
        QTest::newRow("255: fourth range") << 72.0 << "TMR_CLOCK_DIV1" << "255" << "14000";
        // The division doubles the step: 127 * 2 / 120 MHz is 2116.67 ns.
        QTest::newRow("divided by 2") << 120.0 << "TMR_CLOCK_DIV2" << "127" << "2116";
        // 356 is 256 + 100, so it must give the same time as code 100 in the first row.
        QTest::newRow("only the low 8 bits") << 120.0 << "TMR_CLOCK_DIV1" << "356" << "833";
        // A clock of 0 must give the text "0" and not the result of a division by zero.
        QTest::newRow("no clock") << 0.0 << "TMR_CLOCK_DIV1" << "100" << "0";
    }
    void deadTime()
    {
        QFETCH(double, clock);
        QFETCH(QString, division);
        QFETCH(QString, deadTime);
        QFETCH(QString, ns);
        QList<RefParameter> params = Timer();
        Set(params, "ClockDivision", division);
        Set(params, "DeadTime", deadTime);
        SettableClocks clocks;
        // The key has to be the peripheral name handed to ParamRules below, as the clock is stored
        // under that name.
        clocks.ipClocks.insert("TMR1", clock);
        ParamRules rules("VN48C536E", "TMR1", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "DeadTimeValue"), ns);
    }

    // Frequencies are in Hz, cut to whole numbers. The divided clock is split further by a factor
    // that depends on the code: 4 for code 1 (120 MHz to 30 MHz), 24 for code 4 (36 MHz to 1.5
    // MHz) and 512 for code 15 (30 MHz to 58593.75 Hz, written "58593").
    void filterFrequency_data()
    {
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("division");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("code 0") << 120.0 << "TMR_CLOCK_DIV1" << "0" << "0";
        QTest::newRow("code 1") << 120.0 << "TMR_CLOCK_DIV1" << "1" << "30000000";
        QTest::newRow("code 4, divided by 2") << 72.0 << "TMR_CLOCK_DIV2" << "4" << "1500000";
        QTest::newRow("code 15, divided by 4") << 120.0 << "TMR_CLOCK_DIV4" << "15" << "58593";
        // A code above 15 counts as 15, so this row repeats the result of the row before it.
        QTest::newRow("code 16 as 15") << 120.0 << "TMR_CLOCK_DIV4" << "16" << "58593";
        QTest::newRow("no clock") << 0.0 << "TMR_CLOCK_DIV1" << "4" << "0";
    }
    void filterFrequency()
    {
        QFETCH(double, clock);
        QFETCH(QString, division);
        QFETCH(QString, code);
        QFETCH(QString, frequency);
        QList<RefParameter> params = Timer();
        Set(params, "ClockDivision", division);
        Set(params, "InputFilter_CH1", code);
        SettableClocks clocks;
        clocks.ipClocks.insert("TMR1", clock);
        ParamRules rules("VN48C536E", "TMR1", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "InputFilter_CH1_Frequency"), frequency);
        // A frequency row without its filter keeps its value.
        QCOMPARE(Value(params, "ChannelOutputFilter_Frequency"), QString("kept"));
    }

    // The clock column is the clock expected in the signal, not an input. The code column is a
    // uint, so its values need the u suffix: QtTest insists that a value has exactly its column's
    // type.
    void diagramValues_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("clock");
        QTest::addColumn<uint>("code");
        QTest::newRow("up") << "TMR_COUNT_UP" << "TMR_CLOCKSOURCE_INTERNAL" << 120.0 << 1u;
        QTest::newRow("down") << "TMR_COUNT_DOWN" << "TMR_CLOCKSOURCE_INTERNAL" << 120.0 << 2u;
        QTest::newRow("centre-aligned") << "TMR_COUNT_TWO_WAY_1" << "TMR_CLOCKSOURCE_INTERNAL" << 120.0 << 3u;
        // The peripheral clock stays at 120 MHz in the test body, yet 0 must be sent, because an
        // external source does not run at that clock.
        QTest::newRow("external clock") << "TMR_COUNT_UP" << "TMR_CLOCKSOURCE_EXTMODEB" << 0.0 << 1u;
    }
    void diagramValues()
    {
        QFETCH(QString, direction);
        QFETCH(QString, source);
        QFETCH(double, clock);
        QFETCH(uint, code);
        QList<RefParameter> params = Timer();
        Set(params, "CounterDirection", direction);
        Set(params, "ClockSource", source);
        Set(params, "DividerValue", "119");
        SettableClocks clocks;
        clocks.ipClocks.insert("TMR1", 120.0);
        ParamRules rules("VN48C536E", "TMR1", params, clocks);
        // The spy has to be connected before the update, since it records only what is sent
        // afterwards.
        QSignalSpy diagram(&rules, &ParamRules::SendTMRParamValue);
        rules.UpdateParamRules();
        QCOMPARE(diagram.size(), 1);
        QCOMPARE(diagram.first().at(0).toDouble(), clock);
        QCOMPARE(diagram.first().at(1).toUInt(), 119u);
        // The test never sets this value, so 0xFFFF comes from the loaded fixture. The divider is
        // sent as entered, 119, without adding one.
        QCOMPARE(diagram.first().at(2).toUInt(), 0xFFFFu);
        QCOMPARE(diagram.first().at(3).toUInt(), code);
    }

    void pwmInputFiltersHoldOneValue()
    {
        QList<RefParameter> params = Timer();
        Set(params, "Multi_Channels", "PWM_Input_2");
        Set(params, "IC1Filter", "3");
        Set(params, "IC2Filter", "5");
        SettableClocks clocks;
        clocks.ipClocks.insert("TMR1", 72.0);
        ParamRules rules("VN48C536E", "TMR1", params, clocks);
        rules.UpdateParamRules();
        // The two filters start as 3 and 5, and the update settles on the second one's value.
        QCOMPARE(Value(params, "IC1Filter"), QString("5"));
        Set(params, "IC1Filter", "7");
        // Mirroring works in the other direction too: the filter just changed is named, and its
        // value goes to its partner.
        rules.MirrorPWMInputFilter("IC1Filter", "7");
        QCOMPARE(Value(params, "IC2Filter"), QString("7"));
        // Outside the PWM input modes the filters are the user's each.
        Set(params, "Multi_Channels", "");
        // The "2" is passed only as an argument. It would turn up in IC1Filter if mirroring still
        // took place in this mode.
        rules.MirrorPWMInputFilter("IC2Filter", "2");
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "IC1Filter"), QString("7"));
    }

    // The factor is two to the power of the divider: 3 gives 8, and 0 gives 1 with the row hidden.
    // The kind column decides whether the factor is written as "8" or "0x8".
    void trngDividerFactor_data()
    {
        QTest::addColumn<QString>("divider");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<bool>("visible");
        QTest::newRow("0: hidden") << "0" << int(VALUE_DECIMAL) << "1" << false;
        QTest::newRow("3") << "3" << int(VALUE_DECIMAL) << "8" << true;
        QTest::newRow("3, hexadecimal") << "3" << int(VALUE_HEXADECIMAL) << "0x8" << true;
    }
    void trngDividerFactor()
    {
        QFETCH(QString, divider);
        QFETCH(int, kind);
        QFETCH(QString, factor);
        QFETCH(bool, visible);
        QList<RefParameter> params = LoadParams("trng.xml", "TRNG");
        Set(params, "NoiseClockDivider", divider);
        // The number format belongs to the row that receives the result, so it is set there before
        // the rules run.
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("NoiseDividerFactor"))
                param.CurrentValueType = kind;
        SettableClocks clocks;
        ParamRules rules("VN48C681", "TRNG", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "NoiseDividerFactor"), factor);
        QCOMPARE(Param(params, "NoiseDividerFactor").Visible, visible);
    }

    // The signal's arguments are compared as one list, so their order and types count as well as
    // their values. last() picks the newest signal, however many the calls before it have sent.
    void watchdogDiagramsGetTheirClock()
    {
        QList<RefParameter> params = LoadParams("watchdogs.xml", "WDT");
        Set(params, "Prescaler", "WDT_CLK_DIV_256");
        SettableClocks clocks;
        clocks.ipClocks.insert("WDT", 0.04);
        ParamRules rules("VN48C536E", "WDT", params, clocks);
        QSignalSpy wdt(&rules, &ParamRules::SendWDTParamValue);
        rules.UpdateWDTParams();
        // The window is off: window 0 whatever its value.
        QCOMPARE(wdt.last(), QVariantList({0.04, 0u, 4095u, 256u, false}));
        // With the window switched on, the fixture's own window value 0x800 is sent in place of 0.
        Set(params, "Window", "TRUE");
        rules.UpdateWDTParams();
        QCOMPARE(wdt.last(), QVariantList({0.04, 0x800u, 4095u, 256u, true}));

        // This list is built by hand. It borrows the prescaler row set above, which is why 256 is
        // expected again, and here the Window row holds the number itself instead of a switch.
        QList<RefParameter> window = {Param(params, "Prescaler")};
        RefParameter value;
        value.Name = "Window";
        value.CurrentValue = "0x50";
        RefParameter counter;
        counter.Name = "Counter";
        counter.CurrentValue = "127";
        window << value << counter;
        clocks.ipClocks.insert("WWDT", 60.0);
        ParamRules wwdtRules("VN48C536E", "WWDT", window, clocks);
        QSignalSpy wwdt(&wwdtRules, &ParamRules::SendWWDTParamValue);
        wwdtRules.UpdateWWDTParams();
        QCOMPARE(wwdt.last(), QVariantList({60.0, 0x50u, 127u, 256u}));
    }

    // With the interrupt on, the highest rate is half the clock in Hz. The lowest is the clock
    // divided by 2^24, the span of the 24-bit SysTick counter, rounded up: 288 MHz gives 17.17 and
    // so 18, 36 MHz gives 2.15 and so 3, and 8 MHz gives 0.48 and so 1.
    void sysTickRateFollowsItsClock_data()
    {
        QTest::addColumn<QString>("interrupt");
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::newRow("288 MHz") << "TRUE" << 288.0 << "144000000" << "18";
        QTest::newRow("36 MHz") << "TRUE" << 36.0 << "18000000" << "3";
        QTest::newRow("8 MHz") << "TRUE" << 8.0 << "4000000" << "1";
        // With the interrupt off the limits do not follow the clock, even at 288 MHz.
        QTest::newRow("interrupt off: as described") << "FALSE" << 288.0 << "1000000" << "1";
        // Without a clock the upper limit falls to 0 while the lower one stays at 1.
        QTest::newRow("no clock") << "TRUE" << 0.0 << "0" << "1";
    }
    void sysTickRateFollowsItsClock()
    {
        QFETCH(QString, interrupt);
        QFETCH(double, clock);
        QFETCH(QString, max);
        QFETCH(QString, min);
        QList<RefParameter> params = LoadParams("systick.xml", "SYSTEM");
        Set(params, "SysTick_Interrupt", interrupt);
        SettableClocks clocks;
        clocks.ipClocks.insert("SysTick", clock);
        ParamRules rules("VN48C536E", "SYSTEM", params, clocks);
        rules.UpdateSysTickParams();
        QCOMPARE(Param(params, "SysTick_Interrupt_Sequence").Max, max);
        QCOMPARE(Param(params, "SysTick_Interrupt_Sequence").Min, min);
    }
};

FORGE_TEST_CLASS(TestTimerRules)
#include "tst_TimerRules.moc"
