/*
 * Checks the numbers that ParamRules writes into the parameter list of an I2C or I2S instance for
 * a given clock, and the messages and disabled choices that go with them. Each test loads a
 * parameter fixture, sets its inputs, puts the instance's clock in MHz into a SettableClocks and
 * builds a ParamRules on both. The rules change the test's own list in place, so the results are
 * read back from that list after the call. Inputs therefore have to be set before the rule runs,
 * and a signal spy has to be attached before it.
 */
#include "ParamRulesFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "pages/peripheral/ParamValueChecks.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Returned by value, so the rules of one row can rewrite the list without the next row seeing it.
QList<RefParameter> I2c()
{
    return LoadParams(QStringLiteral("i2c_timing.xml"), QStringLiteral("I2C1"));
}

// Changes how a number is shown and leaves its text alone; a name that is not in the list changes
// nothing. The timing tests call it before the rules run, because they expect the register as text
// such as 0x30D01221.
void SetKind(QList<RefParameter> &params, const QString &name, int kind)
{
    for (RefParameter &param : params)
        if (param.Name == name)
            param.CurrentValueType = kind;
}

// Keeps the order of the choice list, so a comparison with the result also fixes the order of the
// disabled entries. No disabled entry gives an empty list.
QStringList DisabledValues(const RefParameter &param)
{
    QStringList out;
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.disabled)
            out << entry.Value;
    return out;
}

} // namespace

// The I2C timing register, filter time and timeouts; the I2S divider for an audio rate.
class TestBusTimingRules : public QObject
{
    Q_OBJECT
private slots:
    void timingRegister_data()
    {
        // The clock is a number in MHz, while speed, rise and fall stay text because that is how
        // the parameter list holds them. The expected value is empty where no register value can
        // be computed; setup is expected in the diagram signal and not in the list.
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("analog");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("value");
        QTest::addColumn<uint>("setup");
        QTest::newRow("standard 100 kHz at 120 MHz")
            << 120.0 << "I2C_Standard" << "100" << "TRUE" << "1000" << "300" << "0xA0F02E2E" << 250u;
        QTest::newRow("fast 400 kHz at 120 MHz")
            << 120.0 << "I2C_Fast" << "400" << "TRUE" << "300" << "300" << "0x30D01221" << 100u;
        QTest::newRow("standard 10 kHz at 288 MHz, prescaler low nibble first")
            << 288.0 << "I2C_Standard" << "10" << "FALSE" << "1000" << "300" << "0x7370FEFE" << 250u;
        // The mode is unknown, yet the register value and the setup of 100 equal those of the fast
        // row above: the fallback computes with the fast figures and does not give up.
        QTest::newRow("unknown mode: the fast split") << 120.0 << "I2C_Other" << "400" << "TRUE" << "300" << "300"
                                                      << "0x30D01221" << 100u;
        // Nothing fits: no register value rather than a wrong one.
        QTest::newRow("no clock") << 0.0 << "I2C_Fast" << "400" << "TRUE" << "300" << "300" << "" << 100u;
        // A speed of 0 has no bit period to divide up, so the register value must come out empty.
        QTest::newRow("speed 0") << 120.0 << "I2C_Fast" << "0" << "TRUE" << "300" << "300" << "" << 100u;
        // Both inputs are missing at once. The setup is still 100 here, as it comes from the mode
        // and not from the clock or the speed.
        QTest::newRow("neither clock nor speed") << 0.0 << "I2C_Fast" << "0" << "TRUE" << "300" << "300" << "" << 100u;
    }
    void timingRegister()
    {
        QFETCH(double, clock);
        QFETCH(QString, mode);
        QFETCH(QString, speed);
        QFETCH(QString, analog);
        QFETCH(QString, rise);
        QFETCH(QString, fall);
        QFETCH(QString, value);
        QFETCH(uint, setup);
        QList<RefParameter> params = I2c();
        Set(params, "I2C_Mode", mode);
        Set(params, "ClockSpeed", speed);
        Set(params, "Analog_Filter", analog);
        Set(params, "Rise_Time", rise);
        Set(params, "Fall_Time", fall);
        // The kind has to be set before the pass, since the rules write the number in the kind
        // they find on the parameter.
        SetKind(params, "Timing_Configuration_Value", VALUE_HEXADECIMAL);
        SettableClocks clocks;
        // The clock is stored under the instance name, which must be the same name that is given
        // to ParamRules below.
        clocks.ipClocks.insert("I2C1", clock);
        ParamRules rules("VN48C536E", "I2C1", params, clocks);
        // A spy records only what is emitted after it is created, so it has to stand before the
        // update.
        QSignalSpy diagram(&rules, &ParamRules::SendI2CParamValue);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "Timing_Configuration_Value"), value);
        // One signal per pass is expected even in the rows without a register value, so the
        // drawing still gets its figures. Argument 0 is the rise time, 2 the setup and 3 the
        // speed.
        QCOMPARE(diagram.size(), 1);
        QCOMPARE(diagram.first().at(0).toUInt(), rise.toUInt());
        QCOMPARE(diagram.first().at(2).toUInt(), setup);
        QCOMPARE(diagram.first().at(3).toUInt(), speed.toUInt());
    }

    void filterTime_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("timing");
        // Three clock periods at 120 MHz: 3 / 120 MHz = 25 ns.
        QTest::newRow("DNF 3 at 120 MHz") << "VN48C536E" << 120.0 << "25" << "0xA0F02E2E";
        QTest::newRow("filter time only") << "VN48C611" << 120.0 << "25" << "0x0";
        // Without a clock a period has no length, and the time must read 0 instead of the result
        // of a division by zero.
        QTest::newRow("no clock") << "VN48C536E" << 0.0 << "0" << "";
    }
    void filterTime()
    {
        QFETCH(QString, series);
        QFETCH(double, clock);
        QFETCH(QString, time);
        QFETCH(QString, timing);
        QList<RefParameter> params = I2c();
        Set(params, "Digital_Filter", "3");
        Set(params, "Analog_Filter", "TRUE");
        Set(params, "Digital_Filter", "3");
        SetKind(params, "Timing_Configuration_Value", VALUE_HEXADECIMAL);
        SettableClocks clocks;
        clocks.ipClocks.insert("I2C1", clock);
        ParamRules rules(series, "I2C1", params, clocks);
        // The filter rule is called on its own here, so the time is checked before a full pass has
        // touched the list.
        rules.UpdateI2CDigitalFilterTime();
        QCOMPARE(Value(params, "Digital_Filter_Time"), time);
        // For this series a full pass computes no timing: the value reads 0x0 and no diagram
        // signal is sent. The spy is created after the filter rule, so it watches the pass alone.
        if (series == QLatin1String("VN48C611")) {
            QSignalSpy diagram(&rules, &ParamRules::SendI2CParamValue);
            rules.UpdateParamRules();
            QCOMPARE(Value(params, "Timing_Configuration_Value"), timing);
            QCOMPARE(diagram.size(), 0);
        }
    }

    void timeouts_data()
    {
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("count");
        // The figures fit a count of 2048 clock cycles, 17.07 us at 120 MHz. The minimum is one
        // count cut to 17, the maximum 4096 counts cut to 69905. 1000 / 17.07 = 58.6 is cut to 58,
        // and the register holds one less, 57.
        QTest::newRow("CCLE 1000 us at 120 MHz") << 120.0 << "CCLE" << "" << "1000" << "69905" << "17" << "57";
        // In this mode the figures fit a count of 4 cycles, 0.033 us. 100 us are 3000 counts,
        // stored as 2999; 4096 counts are 136.5 us, cut to 136, and a single count is cut to a
        // minimum of 0.
        QTest::newRow("DCLH high") << 120.0 << "DCLH" << "I2C_TIMEOUT_DETCET_HIGH" << "100" << "136" << "0" << "2999";
        // The same 100 us counted in steps of 2048 cycles: 100 / 17.07 = 5.86, cut to 5 and stored
        // as 4.
        QTest::newRow("DCLH low") << 120.0 << "DCLH" << "I2C_TIMEOUT_DETCET_LOW" << "100" << "69905" << "17" << "4";
        // A time shorter than one count gives 0, not a wrapped count.
        QTest::newRow("below one count") << 120.0 << "CCLE" << "" << "10" << "69905" << "17" << "0";
        // No clock means no length for a count, so both limits and the register value are expected
        // as 0.
        QTest::newRow("no clock") << 0.0 << "CCLE" << "" << "1000" << "0" << "0" << "0";
    }
    void timeouts()
    {
        QFETCH(double, clock);
        QFETCH(QString, prefix);
        QFETCH(QString, mode);
        QFETCH(QString, time);
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(QString, count);
        QList<RefParameter> params = I2c();
        // The prefix builds the parameter names, so one body serves both timeouts. The timeout is
        // enabled before the pass that computes its limits and its count.
        Set(params, prefix + "_timeout_enable", "TRUE");
        Set(params, "DCLH_timeout_mode", mode);
        Set(params, prefix + "_timeout_value", time);
        SettableClocks clocks;
        clocks.ipClocks.insert("I2C1", clock);
        ParamRules rules("VN48C536E", "I2C1", params, clocks);
        rules.UpdateParamRules();
        // Taken after the pass, because the rule rewrites the limits of the time parameter as well
        // as the register value.
        const RefParameter limits = Param(params, prefix + "_timeout_value");
        QCOMPARE(limits.Max, max);
        QCOMPARE(limits.Min, min);
        QCOMPARE(Value(params, prefix + "_timeout_value_register"), count);
    }

    void audioFrequency_data()
    {
        QTest::addColumn<bool>("mclk");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("results");   // I2S_DIV, I2S_ODD, RealAudioFreq, ErrorAudioFreq
        QTest::addColumn<QString>("max");
        // 144000000 / (32 × 48000) = 93.75 rounds to 94, which is 2 × 47 + 0. Going back,
        // 144000000 / (32 × 94) = 47872 Hz, 0.27 % too low. The smallest usable divider sum is 4,
        // so the maximum is 144000000 / 128 = 1125000 Hz.
        QTest::newRow("48 KHz") << false << "I2S_AUDIO_FREQUENCY_48K" << QStringList{"47", "0", "47872", "-0.27"}
                                << "1.125e+06";
        // With the master clock out a sample takes 256 clocks instead of 32: 144000000 / (256 ×
        // 48000) = 11.72 rounds to 12, or 2 × 6 + 0. That gives 46875 Hz, 2.34 % too low, and a
        // maximum of 140625 Hz.
        QTest::newRow("48 KHz, master clock out")
            << true << "I2S_AUDIO_FREQUENCY_48K" << QStringList{"6", "0", "46875", "-2.34"} << "140625";
        // 144000000 / (256 × 192000) = 2.93 rounds to 3, or 2 × 1 + 1, which is below the smallest
        // sum of 4. The divider is written all the same, but the real rate and its error show "-".
        QTest::newRow("192 KHz, master clock out: too fast")
            << true << "I2S_AUDIO_FREQUENCY_192K" << QStringList{"1", "1", "-", "-"} << "140625";
        // A rate that does not read has no divider: results "-", divider left as it was.
        QTest::newRow("unreadable rate") << true << "I2S_AUDIO_FREQUENCY_BAD" << QStringList{"2", "0", "-", "-"}
                                         << "140625";
    }
    void audioFrequency()
    {
        QFETCH(bool, mclk);
        QFETCH(QString, rate);
        QFETCH(QStringList, results);
        QFETCH(QString, max);
        QList<RefParameter> params = LoadParams("i2s_audio.xml", "I2S2");
        Set(params, "MCLKOutput", mclk ? "TRUE" : "FALSE");
        Set(params, "AudioFreq", rate);
        SettableClocks clocks;
        clocks.ipClocks.insert("I2S2", 144.0);
        ParamRules rules("VN48C536E", "I2S2", params, clocks);
        rules.UpdateParamRules();
        // The four values are compared as one list in the order given at the results column; a new
        // result has to be added in both places.
        QCOMPARE(QStringList({Value(params, "I2S_DIV"), Value(params, "I2S_ODD"), Value(params, "RealAudioFreq"),
                              Value(params, "ErrorAudioFreq")}),
                 results);
        QCOMPARE(Param(params, "AudioFreq").Max, max);
        // The master clock decides which end of the list is lost. Without it 8 kHz needs a divider
        // sum of 562.5, more than 2 × 255 + 1 = 511; with it 192 kHz is too fast. The unreadable
        // rate is disabled in both cases.
        QCOMPARE(DisabledValues(Param(params, "AudioFreq")),
                 mclk ? QStringList({"I2S_AUDIO_FREQUENCY_192K", "I2S_AUDIO_FREQUENCY_BAD"})
                      : QStringList({"I2S_AUDIO_FREQUENCY_8K", "I2S_AUDIO_FREQUENCY_BAD"}));
    }

    // At 144 MHz a rate the divider cannot reach is refused with the clock and the rates it gives,
    // and the rate goes back to the one it replaced, or to the highest reachable one when that is
    // no choice either.
    void aRateTheClockCannotGiveIsRefused_data()
    {
        QTest::addColumn<bool>("mclk");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("text");
        // The box's own text first: the highest rate the clock gives; the refusal under it.
        const QString box = "\"Audio Frequency\" parameter setting is incorrect. Due to the low I2S clock, the "
                            "maximum value that can be set is %1KHz\n";
        // The range in the text comes from the divider sums 4 and 511: 144 MHz / (256 × 4) =
        // 140.625 kHz and 144 MHz / (256 × 511) = 1.101 kHz.
        QTest::newRow("too fast: back to the rate it replaced")
            << true << "I2S_AUDIO_FREQUENCY_192K" << "I2S_AUDIO_FREQUENCY_44_1K" << "I2S_AUDIO_FREQUENCY_44_1K"
            << box.arg("140.625") + "\"Audio Frequency\" 192KHz is not a rate the I2S2 clock of 144 MHz gives: it gives 1.101 to "
               "140.625 kHz; the rate stays 44.1KHz.";
        // Without the master clock the lower end is 144 MHz / (32 × 511) = 8.806 kHz. The first
        // sentence prints the maximum with three decimals, 1125.000, and the refusal prints 1125;
        // the whole text is compared, so both formats are fixed.
        QTest::newRow("too slow: back to the rate it replaced")
            << false << "I2S_AUDIO_FREQUENCY_8K" << "I2S_AUDIO_FREQUENCY_48K" << "I2S_AUDIO_FREQUENCY_48K"
            << box.arg("1125.000") + "\"Audio Frequency\" 8KHz is not a rate the I2S2 clock of 144 MHz gives: it gives 8.806 to 1125 "
               "kHz; the rate stays 48KHz.";
        // The replaced rate cannot be read, so it is no way back. 192 kHz lies above the 140.625
        // kHz limit, which leaves 48 kHz as the highest choice.
        QTest::newRow("the rate before out of reach too: the highest reachable")
            << true << "I2S_AUDIO_FREQUENCY_192K" << "I2S_AUDIO_FREQUENCY_BAD" << "I2S_AUDIO_FREQUENCY_48K"
            << box.arg("140.625") + "\"Audio Frequency\" 192KHz is not a rate the I2S2 clock of 144 MHz gives: it gives 1.101 to "
               "140.625 kHz; the rate is now 48KHz, the highest within them.";
    }
    void aRateTheClockCannotGiveIsRefused()
    {
        QFETCH(bool, mclk);
        QFETCH(QString, rate);
        QFETCH(QString, previous);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        // The recorder is created ahead of the rules and is not handed to them; the messages of
        // the check still arrive in its list.
        RecordingMessageService messages;
        QList<RefParameter> params = LoadParams("i2s_audio.xml", "I2S2");
        Set(params, "MCLKOutput", mclk ? "TRUE" : "FALSE");
        Set(params, "AudioFreq", rate);
        SettableClocks clocks;
        clocks.ipClocks.insert("I2S2", 144.0);
        ParamRules rules("VN48C536E", "I2S2", params, clocks);
        rules.UpdateParamRules();
        // A reachable rate is tried first: it must return false and leave no message, so the
        // single message counted later belongs to the refused rate.
        QVERIFY(!rules.CheckI2SAudioFreq("AudioFreq", "I2S_AUDIO_FREQUENCY_48K", rate));
        QCOMPARE(messages.messages.size(), 0);
        // The last argument is the rate to go back to. True tells the caller that the rule has
        // replaced the value in the list.
        QVERIFY(rules.CheckI2SAudioFreq("AudioFreq", rate, previous));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(messages.messages.first().text, text);
        QCOMPARE(Value(params, "AudioFreq"), kept);
        // The rate put back must pass the general value check, or the refusal would swap one value
        // in error for another.
        QVERIFY(CheckParameterValue(Param(params, "AudioFreq"), {}, {}));
    }

    // A description whose rates all stay out of reach has nothing to go back to: said, and the
    // choice stays, shown in error.
    void aRateWithNothingToGoBackToStays()
    {
        RecordingMessageService messages;
        QList<RefParameter> params = LoadParams("i2s_audio.xml", "I2S2");
        Set(params, "AudioFreq", "I2S_AUDIO_FREQUENCY_192K");
        SettableClocks clocks;
        // 0.001 MHz is 1 kHz. Even the smallest divider, 32 × 4 = 128, gives less than 8 Hz, so
        // the chosen rate and the one before it are both out of reach.
        clocks.ipClocks.insert("I2S2", 0.001);
        ParamRules rules("VN48C536E", "I2S2", params, clocks);
        rules.UpdateParamRules();
        // False here means that nothing was replaced, not that the rate is in order: a message is
        // still sent. A caller cannot take the return value as a verdict on the rate.
        QVERIFY(!rules.CheckI2SAudioFreq("AudioFreq", "I2S_AUDIO_FREQUENCY_192K", "I2S_AUDIO_FREQUENCY_48K"));
        QCOMPARE(messages.messages.size(), 1);
        // With no rate to go back to, the text must leave out the closing words on which rate
        // stays or is now set.
        QVERIFY2(!messages.messages.first().text.contains("the rate"), qPrintable(messages.messages.first().text));
        QCOMPARE(Value(params, "AudioFreq"), QString("I2S_AUDIO_FREQUENCY_192K"));
        QVERIFY(!CheckParameterValue(Param(params, "AudioFreq"), {}, {}));
    }

    void zeroDividerLimitsReachNoRate()
    {
        QList<RefParameter> params = LoadParams("i2s_audio.xml", "I2S2");
        // The prefix reaches I2S_DIV and I2S_ODD. With both limits at 0 the only divider sum
        // allowed is 0, which the rule must not divide by; it has to report "-" and disable the
        // five rates counted below.
        for (RefParameter &param : params)
            if (param.Name.startsWith(QLatin1String("I2S_")))
                param.Min = param.Max = QStringLiteral("0");
        SettableClocks clocks;
        clocks.ipClocks.insert("I2S2", 144.0);
        ParamRules rules("VN48C536E", "I2S2", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, "RealAudioFreq"), QString("-"));
        QCOMPARE(Value(params, "ErrorAudioFreq"), QString("-"));
        QCOMPARE(DisabledValues(Param(params, "AudioFreq")).size(), 5);
    }
};

FORGE_TEST_CLASS(TestBusTimingRules)
#include "tst_BusTimingRules.moc"
