/*
 * Runs ParamRules over parameter lists read from shipped descriptions or small fixtures and checks
 * what the rules write back. A test loads a list, sets values in it, gives the instance a clock in
 * MHz, runs one rule or the whole pass, then reads limits, results and disabled choices from the
 * same list. The rules edit that list in place, so a test that runs a second pass loads it afresh
 * first. Where a slot has a partner ending in _data, Qt Test runs it once for each row, and the
 * QFETCH names must match the column names and types.
 */
#include "ParamRulesFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipKind.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/ParamValueChecks.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The macro has to expand to a string literal, because it is joined to the path at compile time.
// The argument is a bare file name with its extension, such as "USART-V1.xml", since the directory
// already ends in a slash.
QString ShippedC536E(const QString &file)
{
    return QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device/VN48C536E/Peripherals/") + file;
}

// Parses the file again at each call, so the caller gets limits that no earlier pass has replaced
// with numbers.
QList<RefParameter> ShippedParams(const QString &file, const QString &instance)
{
    return ChipDatabaseReader::ParseModeRefParameters(instance, ChipDatabaseReader::LoadIPFile(ShippedC536E(file)));
}

// Keeps the order of the description, so a test can compare the result with a literal list. A
// parameter with nothing disabled gives an empty list.
QStringList DisabledValues(const RefParameter &param)
{
    QStringList out;
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.disabled)
            out << entry.Value;
    return out;
}

} // namespace

// The parameters that follow an instance clock: USART baud rates and identifiers, the SPI clock and
// its divisions, the SPI memory interface and SDIO clocks.
class TestSerialClockRules : public QObject
{
    Q_OBJECT
private slots:
    void usartBaudRate_data()
    {
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("baudRate");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("real");
        // The limits are the clock over 16 and over 65535, cut to whole numbers: 72000000 / 16 =
        // 4500000 and 72000000 / 65535 = 1098.6, which gives 1098. The divider for 9600 is exactly
        // 7500, so the real rate equals the request.
        QTest::newRow("72 MHz, 9600") << 72.0 << "9600" << "4500000" << "1098" << "9600";
        // 0xE100 is 57600, which 72 MHz reaches exactly with divider 1250. The result keeps the
        // notation of the request, so a rule that wrote "57600" would fail here.
        QTest::newRow("hexadecimal request, hexadecimal result") << 72.0 << "0xE100" << "4500000" << "1098" << "0xE100";
        // 120000000 / 115200 = 1041.67, rounded to 1042, and 120000000 / 1042 = 115163.1, cut to
        // 115163. Cutting the divider to 1041 instead would give 115273.
        QTest::newRow("120 MHz, 115200: divider 1042") << 120.0 << "115200" << "7500000" << "1831" << "115163";
        // Nothing to divide by: no rate is reached (0) and the limits make the row show an error.
        QTest::newRow("baud rate 0") << 72.0 << "0" << "4500000" << "1098" << "0";
        QTest::newRow("no clock") << 0.0 << "9600" << "0" << "0" << "0";
        // The maximum is 32768 / 16 = 2048 and the minimum, 32768 / 65535, is cut to 0. The
        // divider for 115200 would be 0.28, which rounds to 0, so the rule has to stop before
        // dividing by it.
        QTest::newRow("a clock too slow for the rate (LEXT)") << 0.032768 << "115200" << "2048" << "0" << "0";
    }
    void usartBaudRate()
    {
        QFETCH(double, clock);
        QFETCH(QString, baudRate);
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(QString, real);
        QList<RefParameter> params = ShippedParams("USART-V1.xml", "USART1");
        SettableClocks clocks;
        // Clocks are keyed by instance name, so the key must match the instance given to
        // ParamRules below.
        clocks.ipClocks.insert("USART1", clock);
        Set(params, "BaudRate", baudRate);
        ParamRules rules("VN48C536E", "USART1", params, clocks);
        rules.UpdateParamRules();
        // This is a copy, so it has to be taken after the pass; an earlier one would still hold
        // the limits as the description writes them.
        const RefParameter baud = Param(params, "BaudRate");
        QCOMPARE(baud.Max, max);
        QCOMPARE(baud.Min, min);
        QCOMPARE(Value(params, "RealBaudRate"), real);
        // In these rows a real rate of "0" goes together with a request outside the limits: 0 lies
        // below the minimum 1098, 9600 above a maximum of 0, and 115200 above 2048.
        QCOMPARE(CheckValueRange(baud), real != "0");
    }

    // A clock too slow for the rate after one that reached it: the real rate is none, not the one
    // the earlier clock reached (a design opened again, whose clock comes at once, has none).
    void aClockTooSlowForTheRateReachesNone()
    {
        QList<RefParameter> params = ShippedParams("USART-V1.xml", "USART1");
        SettableClocks clocks;
        // At 8 MHz the divider is 69.44, rounded to 69, and 8000000 / 69 gives the 115942 expected
        // below.
        clocks.ipClocks.insert("USART1", 8.0);
        Set(params, "BaudRate", "115200");
        ParamRules fast("VN48C536E", "USART1", params, clocks);
        fast.UpdateParamRules();
        QCOMPARE(Value(params, "RealBaudRate"), QString("115942"));
        // The next pass starts from the description's limits with the values the page holds.
        params = ShippedParams("USART-V1.xml", "USART1");
        Set(params, "BaudRate", "115200");
        // Puts the earlier result back on purpose. With the description's own value here, a rule
        // that left the field untouched could not be told from one that wrote "0".
        Set(params, "RealBaudRate", "115942");
        clocks.ipClocks.insert("USART1", 0.032768);
        ParamRules slow("VN48C536E", "USART1", params, clocks);
        slow.UpdateParamRules();
        QCOMPARE(Value(params, "RealBaudRate"), QString("0"));
        QVERIFY(!CheckValueRange(Param(params, "BaudRate")));
    }

    // The panel's form reads the facade that the page hands over later, at every rule.
    void clocksComeFromTheFacadeOnceThereIsOne()
    {
        QList<RefParameter> params = ShippedParams("USART-V1.xml", "USART1");
        VN48PLLConfig *facade = nullptr;
        // Takes the address of the pointer, not the facade, so the assignment further down reaches
        // the rules without building them again. The pointer variable must outlive the rules
        // object.
        ParamRules rules("VN48C536E", "USART1", params, &facade);
        // With the pointer still null the rule must not dereference it; it works as if the clock
        // were 0, which makes the maximum "0".
        rules.UpdateUSARTBaudRate();
        QCOMPARE(Param(params, "BaudRate").Max, QString("0"));
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C536E);
        facade = &clocks;
        // The first call has already turned the maximum into the plain number "0", and plain
        // numbers are not recomputed. The rules refer to this same list object, so assigning to it
        // is enough for them to see the new content.
        params = ShippedParams("USART-V1.xml", "USART1");   // the list each pass starts from
        rules.UpdateUSARTBaudRate();
        QCOMPARE(Param(params, "BaudRate").Max, QString("7500000"));    // USART1 on the 120 MHz bus
        QCOMPARE(Value(params, "RealBaudRate"), QString("115163"));
    }

    void usartLimitsThatAreNotClockRelative_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("maxAfter");
        QTest::addColumn<QString>("minAfter");
        QTest::addColumn<QString>("real");
        // A limit without PCLK is taken as it stands: neither number is scaled by the 72 MHz
        // clock.
        QTest::newRow("plain numbers stay") << "6000000" << "1200" << "6000000" << "1200" << "0";
        // Only one divider after PCLK is understood. With "PCLK/8/2" as maximum the rule leaves
        // the minimum alone too, although "PCLK/65535" could be worked out by itself.
        QTest::newRow("two dividers") << "PCLK/8/2" << "PCLK/65535" << "PCLK/8/2" << "PCLK/65535" << "0";
        // Here just the maximum is passed over. The minimum still becomes 72000000 / 65535 = 1098
        // and the rate is still reached, so a zero divider is treated differently from an
        // expression with two dividers.
        QTest::newRow("a zero divider is no limit") << "PCLK/0" << "PCLK/65535" << "PCLK/0" << "1098" << "9600";
    }
    void usartLimitsThatAreNotClockRelative()
    {
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(QString, maxAfter);
        QFETCH(QString, minAfter);
        QFETCH(QString, real);
        QList<RefParameter> params = LoadParams("usart_c618.xml", "USART1");
        // Iterates by reference, because the limits must change in the list that the rules will
        // read, not in a copy.
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("BaudRate")) {
                param.Max = max;
                param.Min = min;
                param.CurrentValue = "9600";
            }
        SettableClocks clocks;
        clocks.ipClocks.insert("USART1", 72.0);
        ParamRules rules("VN48C618", "USART1", params, clocks);
        rules.UpdateUSARTBaudRate();
        QCOMPARE(Param(params, "BaudRate").Max, maxAfter);
        QCOMPARE(Param(params, "BaudRate").Min, minAfter);
        QCOMPARE(Value(params, "RealBaudRate"), real);
    }

    void usartIdentifierRange_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("dataBits");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<QString>("idBits");
        QTest::addColumn<QString>("max");
        // In mute mode one data bit is not available to the identifier: 8 bits leave 7, and 2^7 -
        // 1 = 127. Parity takes one more bit, so the next row ends at 2^6 - 1 = 63.
        QTest::newRow("mute, 8 bits, no parity")
            << "VM_RECEIVERMUTE" << "USART_DATA_8BITS" << "USART_PARITY_NONE" << "USART_ID_RELATED_DATA_BIT" << "127";
        QTest::newRow("mute, 8 bits, parity")
            << "VM_RECEIVERMUTE" << "USART_DATA_8BITS" << "USART_PARITY_EVEN" << "USART_ID_RELATED_DATA_BIT" << "63";
        // The fixed length wins over the frame: four bits give 2^4 - 1 = 15, whatever the data
        // bits and parity say.
        QTest::newRow("mute, fixed 4 bits")
            << "VM_RECEIVERMUTE" << "USART_DATA_9BITS" << "USART_PARITY_ODD" << "USART_ID_FIXED_4_BIT" << "15";
        // Nine bits would allow 511, so the limit is capped at 255. The fixed 4-bit setting, which
        // would give 15 in mute mode, has no effect here.
        QTest::newRow("Modbus, 9 bits: at most 255")
            << "VM_MODBUS" << "USART_DATA_9BITS" << "USART_PARITY_NONE" << "USART_ID_FIXED_4_BIT" << "255";
        // Modbus gives up no bit for the address mark, only the one for parity: 8 - 1 = 7 bits,
        // hence 127, where mute mode with the same frame stops at 63.
        QTest::newRow("Modbus, 8 bits, parity")
            << "VM_MODBUS" << "USART_DATA_8BITS" << "USART_PARITY_EVEN" << "USART_ID_RELATED_DATA_BIT" << "127";
        QTest::newRow("other modes keep the description's")
            << "VM_ASYNC" << "USART_DATA_8BITS" << "USART_PARITY_NONE" << "USART_ID_RELATED_DATA_BIT" << "0xF";
        // "USART_DATA_BITS" contains no digits to read a length from, so the limit must stay "0xF"
        // and not be computed from a length of 0.
        QTest::newRow("a length without a number keeps it")
            << "VM_RECEIVERMUTE" << "USART_DATA_BITS" << "USART_PARITY_NONE" << "USART_ID_RELATED_DATA_BIT" << "0xF";
    }
    void usartIdentifierRange()
    {
        QFETCH(QString, mode);
        QFETCH(QString, dataBits);
        QFETCH(QString, parity);
        QFETCH(QString, idBits);
        QFETCH(QString, max);
        QList<RefParameter> params = LoadParams("usart_c618.xml", "USART2");
        Set(params, "VirtualMode", mode);
        Set(params, "Databitnum", dataBits);
        Set(params, "Parityselection", parity);
        Set(params, "USARTIDBit", idBits);
        // No clock is entered, since the identifier range depends on the mode and the frame alone.
        SettableClocks clocks;
        ParamRules rules("VN48C618", "USART2", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Param(params, "USARTID").Max, max);
    }

    void spiDivisionsAboveTheMaximumAreDisabled()
    {
        QList<RefParameter> params = LoadParams("spi_clock.xml", "SPI1");
        SettableClocks clocks;
        clocks.ipClocks.insert("SPI1", 144.0);
        Set(params, "CLKPolarity", "SPI_CLOCK_POLARITY_HIGH");
        Set(params, "CLKPhase", "SPI_CLOCK_PHASE_2EDGE");
        ParamRules rules("VN48C536E", "SPI1", params, clocks);
        // The spy has to be connected before the pass, because the signal is sent during it. One
        // whole pass must send it exactly once.
        QSignalSpy diagram(&rules, &ParamRules::SendSPIParamValue);
        rules.UpdateParamRules();
        // The limit is 36 MHz. Division by 2 gives 72 MHz and is disabled, while division by 4
        // gives exactly 36 MHz and stays, so the limit itself is allowed.
        QCOMPARE(DisabledValues(Param(params, "ClkDivision")), QStringList{"SPI_MCLK_DIV_2"});
        // 18 MHz is 144 / 8, the division the fixture has selected.
        QCOMPARE(Value(params, "ClockFrequency"), QString("18000000"));
        QCOMPARE(diagram.count(), 1);
        QCOMPARE(diagram.first(), (QList<QVariant>{0u, 1u, 1u, 0u}));
    }

    void spiClockFollowsTheDivision_data()
    {
        QTest::addColumn<QString>("division");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("division 4") << "SPI_MCLK_DIV_4" << "36000000";
        // Without an underscore the whole text is read as the divider: 144 MHz / 16 = 9 MHz.
        QTest::newRow("a value without \"_\" is the divider") << "16" << "9000000";
        QTest::newRow("an unreadable divider leaves it") << "SPI_MCLK_DIV_X" << "0";
        // Zero parses as a number, so it needs its own guard against dividing by it; the frequency
        // then keeps the "0" it had.
        QTest::newRow("a zero divider leaves it") << "SPI_MCLK_DIV_0" << "0";
    }
    void spiClockFollowsTheDivision()
    {
        QFETCH(QString, division);
        QFETCH(QString, frequency);
        QList<RefParameter> params = LoadParams("spi_clock.xml", "SPI1");
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("ClkDivision")) {
                // Replaces a listed choice as well as the current value, so that the tested
                // division is one the rule goes through when it decides what to disable.
                param.PossibleValues[0].Value = division;
                param.CurrentValue = division;
            }
        SettableClocks clocks;
        clocks.ipClocks.insert("SPI1", 144.0);
        ParamRules rules("VN48C536E", "SPI1", params, clocks);
        rules.UpdateSPIParams();
        QCOMPARE(Value(params, "ClockFrequency"), frequency);
        // Holds for the unreadable and zero dividers too: a division whose clock cannot be worked
        // out is not disabled.
        QVERIFY(!DisabledValues(Param(params, "ClkDivision")).contains(division));
    }

    // At 144 MHz, /2 gives 72 MHz: refused with the clock, the value and the limit, and the
    // division goes back to the one it replaced, or to the fastest allowed when that is no choice.
    void aDivisionOverTheLimitIsRefusedAndNamedOnce_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("text");
        // The box's own text first: the clock and the division to set (the first listed that
        // brings the clock within the limit, or the quotient where none does); the refusal under it.
        const QString box = "\"Clock Division\" parameter setting is incorrect. PCLK Clock Frequency is 144.000MHz. "
                            "Please set \"Clock Division\" more than %1\n";
        QTest::newRow("back to the value it replaced")
            << "36000000" << "SPI_MCLK_DIV_8" << "SPI_MCLK_DIV_8"
            << box.arg(4) + "\"Clock Division\" /2 would make the SPI1 clock 72 MHz, above its limit of 36 MHz; the divider stays /8.";
        // The limit is shown with its fraction, 50.5 MHz, while whole values such as 72 MHz carry
        // no decimals. Division by 4 gives 36 MHz, so the earlier value may come back.
        QTest::newRow("a limit that is no whole number of MHz")
            << "50500000" << "SPI_MCLK_DIV_4" << "SPI_MCLK_DIV_4"
            << box.arg(4) + "\"Clock Division\" /2 would make the SPI1 clock 72 MHz, above its limit of 50.5 MHz; the divider stays /4.";
        QTest::newRow("no value before: the fastest allowed")
            << "36000000" << "" << "SPI_MCLK_DIV_4"
            << box.arg(4) + "\"Clock Division\" /2 would make the SPI1 clock 72 MHz, above its limit of 36 MHz; the divider is now "
               "/4, the fastest within the limit.";
        QTest::newRow("the value before over the limit too: the fastest allowed")
            << "36000000" << "SPI_MCLK_DIV_2" << "SPI_MCLK_DIV_4"
            << box.arg(4) + "\"Clock Division\" /2 would make the SPI1 clock 72 MHz, above its limit of 36 MHz; the divider is now "
               "/4, the fastest within the limit.";
        // The earlier value /8 still gives 18 MHz against a limit of 10, so nothing is restored
        // and the text has no closing part about the divider. The suggested number is the quotient
        // 144 / 10 = 14.4, cut to 14.
        QTest::newRow("every division too fast: said, and nothing to go back to")
            << "10000000" << "SPI_MCLK_DIV_8" << "SPI_MCLK_DIV_2"
            << box.arg(14) + "\"Clock Division\" /2 would make the SPI1 clock 72 MHz, above its limit of 10 MHz.";
    }
    void aDivisionOverTheLimitIsRefusedAndNamedOnce()
    {
        QFETCH(QString, max);
        QFETCH(QString, previous);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        // The object is handed to nothing below, yet it collects what the check reports, so it has
        // to exist before the check runs.
        RecordingMessageService messages;
        QList<RefParameter> params = LoadParams("spi_clock.xml", "SPI1");
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("ClockFrequency"))
                param.Max = max;
        Set(params, "ClkDivision", "SPI_MCLK_DIV_2");
        SettableClocks clocks;
        clocks.ipClocks.insert("SPI1", 144.0);
        ParamRules rules("VN48C536E", "SPI1", params, clocks);
        // This pass comes first because it disables the divisions above the limit, and the check
        // then tells allowed choices from refused ones by those marks.
        rules.UpdateParamRules();
        const bool restored = rules.CheckSPIClkDivision("ClkDivision", "SPI_MCLK_DIV_2", previous);
        QCOMPARE(messages.messages.size(), 1);
        const MessageService::Message &message = messages.messages.first();
        QCOMPARE(message.kind, MessageService::Kind::Error);
        QCOMPARE(message.title, QString("Error"));
        QCOMPARE(message.text, text);
        QCOMPARE(message.buttonTexts.value(QMessageBox::Ok), QString("Ok"));
        // True means that the value was changed. In the last row /2 stays selected, so the call
        // returns false although it did show a message.
        QCOMPARE(restored, kept != "SPI_MCLK_DIV_2");
        QCOMPARE(Value(params, "ClkDivision"), kept);
        // A restored division is an enabled choice and passes; a /2 that had to stay is disabled
        // and fails.
        QCOMPARE(CheckParameterValue(Param(params, "ClkDivision"), {}, {}), restored);
    }

    // The rule only marks: a division, the default or another, stays as it is, shown in error
    // where it breaks the limit, and nothing is said.
    void aDivisionOverTheLimitStaysMarked_data()
    {
        QTest::addColumn<QString>("value");     // the default is /2
        QTest::addColumn<double>("clock");      // MHz
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("hz");
        QTest::newRow("the default over the limit stays, in error")
            << "SPI_MCLK_DIV_2" << 144.0 << "SPI_MCLK_DIV_2" << "72000000";
        QTest::newRow("the default within the limit stays") << "SPI_MCLK_DIV_2" << 60.0 << "SPI_MCLK_DIV_2"
                                                           << "30000000";
        // 200 MHz / 4 = 50 MHz breaks the limit of 36, yet the rule does not move on to a slower
        // division that would fit.
        QTest::newRow("a value other than the default over the limit stays, in error")
            << "SPI_MCLK_DIV_4" << 200.0 << "SPI_MCLK_DIV_4" << "50000000";
        QTest::newRow("nothing within the limit: the default stays")
            << "SPI_MCLK_DIV_2" << 400.0 << "SPI_MCLK_DIV_2" << "200000000";
    }
    void aDivisionOverTheLimitStaysMarked()
    {
        QFETCH(QString, value);
        QFETCH(double, clock);
        QFETCH(QString, kept);
        QFETCH(QString, hz);
        RecordingMessageService messages;
        QList<RefParameter> params = LoadParams("spi_clock.xml", "SPI1");
        // The default is set here so that the rows named after it really test it, whatever the
        // fixture declares.
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("ClkDivision"))
                param.DefaultValue = QStringLiteral("SPI_MCLK_DIV_2");
        Set(params, "ClkDivision", value);
        SettableClocks clocks;
        clocks.ipClocks.insert("SPI1", clock);
        ParamRules rules("VN48C536E", "SPI1", params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Value(params, "ClkDivision"), kept);
        QCOMPARE(Value(params, "ClockFrequency"), hz);
        // Works out the expected validity from the row: 60 MHz / 2 = 30 MHz passes, while 200 MHz
        // / 4 = 50 MHz does not. The frequency above is written in both cases.
        QCOMPARE(CheckParameterValue(Param(params, "ClkDivision"), {}, {}), clock * 1e6 / SuffixDivider(kept) <= 36e6);
    }

    void noMessageForAReachableDivisionOrWithoutMaximum_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("division");
        QTest::newRow("reachable") << "36000000" << "SPI_MCLK_DIV_4";
        // An empty division is a marker: the test body then reports a change of CLKPhase with the
        // value /2, which would be refused if it came from ClkDivision.
        QTest::newRow("another parameter") << "36000000" << "";
        QTest::newRow("maximum 0") << "0" << "SPI_MCLK_DIV_2";
        QTest::newRow("no maximum") << "" << "SPI_MCLK_DIV_2";
    }
    void noMessageForAReachableDivisionOrWithoutMaximum()
    {
        QFETCH(QString, max);
        QFETCH(QString, division);
        RecordingMessageService messages;
        QList<RefParameter> params = LoadParams("spi_clock.xml", "SPI1");
        for (RefParameter &param : params)
            if (param.Name == QLatin1String("ClockFrequency"))
                param.Max = max;
        SettableClocks clocks;
        clocks.ipClocks.insert("SPI1", 144.0);
        ParamRules rules("VN48C536E", "SPI1", params, clocks);
        rules.UpdateParamRules();
        // Both "0" and an empty text convert to 0, so the two rows without a usable maximum take
        // this branch, where nothing may be disabled.
        if (max.toUInt() == 0) {
            QVERIFY(DisabledValues(Param(params, "ClkDivision")).isEmpty());
            // Even an entry the description itself disables is no reason to divide by the missing maximum.
            for (RefParameter &param : params)
                if (param.Name == QLatin1String("ClkDivision"))
                    param.PossibleValues[0].disabled = true;
        }
        // False means that nothing was put back, even though /8 is offered as the earlier value.
        QVERIFY(!rules.CheckSPIClkDivision(division.isEmpty() ? "CLKPhase" : "ClkDivision",
                                           division.isEmpty() ? "SPI_MCLK_DIV_2" : division, "SPI_MCLK_DIV_8"));
        QCOMPARE(messages.messages.size(), 0);
    }

    void spimAndSdioClocks_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<double>("clock");
        QTest::addColumn<QString>("setting");    // name=value, or empty
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("value");
        QTest::newRow("SPIM") << "VN48C536E" << "SPIM" << "spim_clock.xml" << 120.0 << "" << "ClockSpeed"
                              << "120000000";
        // 48000000 / 400000 = 120, so the fixture's own settings divide the clock by 120 in total.
        QTest::newRow("SDIO divided") << "VN48C536E" << "SDIO1" << "sdio_clock.xml" << 48.0 << ""
                                      << "ClockFrequency" << "400000";
        // With the bypass on, the division is ignored and the full 48 MHz goes through.
        QTest::newRow("SDIO bypassed") << "VN48C650" << "SDIO1" << "sdio_clock.xml" << 48.0
                                       << "Clock_divider_bypass=TRUE" << "ClockFrequency" << "48000000";
        // "many" is not a number, so no frequency is worked out and the result is "0" instead of a
        // clock from a guessed divider.
        QTest::newRow("SDIO divider unreadable") << "VN48C683" << "SDIO2" << "sdio_clock.xml" << 48.0
                                                 << "Clock_division=many" << "ClockFrequency" << "0";
    }
    void spimAndSdioClocks()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, fixture);
        QFETCH(double, clock);
        QFETCH(QString, setting);
        QFETCH(QString, target);
        QFETCH(QString, value);
        QList<RefParameter> params = LoadParams(fixture, instance);
        // Splits at the first equals sign: "Clock_division=many" sets Clock_division to "many".
        // With an empty setting the fixture's values stay as loaded.
        if (!setting.isEmpty())
            Set(params, setting.section('=', 0, 0), setting.section('=', 1));
        SettableClocks clocks;
        clocks.ipClocks.insert(instance, clock);
        ParamRules rules(series, instance, params, clocks);
        rules.UpdateParamRules();
        QCOMPARE(Value(params, target), value);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc must be included after the class;
// without it the meta-object that lists the test slots would be undefined.
FORGE_TEST_CLASS(TestSerialClockRules)
#include "tst_SerialClockRules.moc"
