/*
 * Drives ParamSettingWidget pages with real peripheral descriptions and checks what the clock does
 * to their values, limits and error marks. In each case a VN48PLLConfig is set to a chip and
 * handed to the panel, then the modes are chosen, which fills the parameters and runs the rules.
 * An edit comes either through ParamModefySlot with a direct HandleTimeout, or through the row's
 * combo box with the event loop running the tick. Results are read back from the panel's entries,
 * from the box and from the messages a RecordingMessageService collects. The cases share one
 * temporary program folder, which has to exist before a shipped description is loaded.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "widgets/CustomComboBox.h"
#include "services/AppPaths.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Reads the panel's own entry and not the row widget, so it also works on a panel whose list was
// never asked for.
QString Value(const ParamSettingWidget &panel, const QString &name)
{
    return panel.GetRefParameterByName(name).CurrentValue;
}

// Searches the rows by parameter name and gives null when no row has it. The parameter must
// therefore have a row in the chosen mode before a caller uses the result directly.
CustomComboBox *Box(const ParamSettingWidget &panel, const QString &name)
{
    for (OneParamWidget *row : panel.ParamRows())
        if (row->GetRefParameter().Name == name)
            return row->ComboBox();
    return nullptr;
}

// Chooses an entry in the row's box as a user does, and lets the panel's tick run.
void Choose(ParamSettingWidget &panel, const QString &name, const QString &text)
{
    CustomComboBox *box = Box(panel, name);
    // QVERIFY leaves by a plain return, so this helper has to return void. A failure here ends
    // Choose and marks the test as failed, but the calling case runs on.
    QVERIFY(box);
    // The match is on the whole label and its case, so "4" does not find "64". A label that is not
    // offered gives -1, and the next check prints it.
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    // The box only reports the choice; the refresh that applies or refuses it comes with a later
    // turn of the event loop. Reading values before the pending flag clears would see the state
    // between the two. Choosing the entry already shown changes nothing, and the wait ends at
    // once.
    QTRY_VERIFY(!panel.IsChangePending());
}

// A description: a shipped one of the series, or a test fixture ("fixture:<file>").
XmlElementNode Description(const QString &series, const QString &file)
{
    // The prefix "fixture:" has 8 characters, so "fixture:i2s_audio.xml" loads
    // /params/i2s_audio.xml under the test data folder. The series plays no part on this path.
    if (file.startsWith("fixture:"))
        return ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/") + file.mid(8));
    return ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir(series) + "/" + file);
}

} // namespace

// The rules run inside the panel's refresh, on the shipped VN48C536E descriptions and the clock
// tree of a new design (USART1 and SPI1 on a 120 MHz bus).
class TestPanelRules : public QObject
{
    Q_OBJECT
private slots:
    // One program folder for all: copying the shipped database is most of a case's time.
    void initTestCase() { dir.reset(new TempProgramDir(TempProgramDir::WithShippedDatabase)); }
    // Releases the folder after the last case and does not leave it to the destruction of the test
    // object.
    void cleanupTestCase() { dir.reset(); }
    // Qt Test runs init and cleanup around each data row, not just each function. The labels and
    // messages compared below are the ones shown with flag 0, so it has to be set before a panel
    // is built.
    void init() { SetUiLanguageFlag(0); }
    // Runs after a failed row too, so a failure does not leave flag 0 behind for the test classes
    // that follow.
    void cleanup() { SetUiLanguageFlag(1); }


    // Checks the baud rate limits and the rate really reached, both worked out from the 120 MHz
    // bus clock, first as the mode brings them and then after a typed request.
    void usartBaudRateFollowsTheClockAndTheRequest()
    {
        // The panel keeps a plain pointer to this object. Declared first, it is destroyed last and
        // so outlives the panel; the other cases keep the same order.
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C536E);
        ParamSettingWidget panel("VN48C536E", "USART1",
                                 ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/USART-V1.xml"));
        // Has to come before the modes are set, since setting them already computes the limits and
        // rates read right below.
        panel.clockConfig = &clocks;
        panel.SetModeSelections({{"Mode", "Asynchronous"}});
        // 120 MHz / 16 = 7500000 is the highest rate. The lowest is 1831, about 120 MHz / 65535.
        QCOMPARE(panel.GetRefParameterByName("BaudRate").Max, QString("7500000"));
        QCOMPARE(panel.GetRefParameterByName("BaudRate").Min, QString("1831"));
        // The rate is what a whole divider gives: 120 MHz / 1042 = 115163.1, shown without its
        // fraction.
        QCOMPARE(Value(panel, "RealBaudRate"), QString("115163"));
        panel.ParamModefySlot("BaudRate", "9600", VALUE_DECIMAL, true, true);
        // Runs the pending refresh directly, so no event loop is needed. 120 MHz / 9600 = 12500 is
        // a whole number, so this request is met exactly.
        panel.HandleTimeout();
        QCOMPARE(Value(panel, "RealBaudRate"), QString("9600"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }

    // Follows one SPI page through a refused division and then an accepted one, with the changes
    // sent to the panel's slot and not through the box.
    void spiClockAndAnUnreachableDivision()
    {
        // It is not passed to the panel; it collects messages by being there, so it is created
        // before anything can report one.
        RecordingMessageService messages;
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C536E);
        ParamSettingWidget panel("VN48C536E", "SPI1",
                                 ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/SPI-V1.xml"));
        panel.clockConfig = &clocks;
        // Connected before the modes are set, because the signal checked below is sent while they
        // are being applied.
        QSignalSpy diagram(&panel, &ParamSettingWidget::SendSPIParamValue);
        panel.SetModeSelections({{"Mode", "Full-Duplex Master"}});
        QCOMPARE(Value(panel, "ClockFrequency"), QString("30000000"));
        QVERIFY(!diagram.isEmpty());
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);

        // 120 MHz / 2 = 60 MHz breaks the 36 MHz limit. The panel must tell it once and go back to
        // /4, with the clock at 30 MHz again and a valid status.
        panel.ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_2", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().text.endsWith("above its limit of 36 MHz; the divider stays /4."));
        QCOMPARE(Value(panel, "ClkDivision"), QString("SPI_MCLK_DIV_4"));
        QCOMPARE(Value(panel, "ClockFrequency"), QString("30000000"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);

        panel.ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_8", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        // The messages are never cleared, so a count still at 1 shows that /8, giving 120 / 8 = 15
        // MHz, was taken without a word.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(Value(panel, "ClockFrequency"), QString("15000000"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }

    // Every series whose SPI clock or ADC clock has a limit, on the clocks of a new design: a new
    // page starts with its default division, shown in error where it breaks the limit, and says
    // nothing (it is no one's choice). A design file's value stays as stored, marked where it
    // breaks the limit, and so does the default while a design is restored.
    void aNewPageStartsWithItsDefault_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("start");     // the value the new page starts with: its default
        QTest::addColumn<QString>("startText"); // as its box shows it
        // It is also the flag of the row: with a value here, the test expects the error mark and
        // goes on to the saved and restored designs.
        QTest::addColumn<QString>("fallback");  // the default again, where it breaks the limit
        const QString spi = "ClkDivision";
        const QString adc = "ClockPrescaler";
        // The SPI rows are set against a limit of 36 MHz: 120 / 4 = 30 and 80 / 4 = 20 stay within
        // it, while 180 / 4 = 45 and 150 / 4 = 37.5 go over.
        QTest::newRow("C536E SPI, 120 MHz: /4 within") << "VN48C536E" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                       << spi << "SPI_MCLK_DIV_4" << "4" << "";
        QTest::newRow("C610 SPI, 120 MHz: /4 within") << "VN48C610" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                      << spi << "SPI_MCLK_DIV_4" << "4" << "";
        QTest::newRow("C611 SPI, 180 MHz: /4 over") << "VN48C611" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                    << spi << "SPI_MCLK_DIV_4" << "4" << "SPI_MCLK_DIV_4";
        QTest::newRow("C615 SPI, 180 MHz: /4 over") << "VN48C615" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                    << spi << "SPI_MCLK_DIV_4" << "4" << "SPI_MCLK_DIV_4";
        QTest::newRow("C618 SPI, 150 MHz: /4 over") << "VN48C618" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                    << spi << "SPI_MCLK_DIV_4" << "4" << "SPI_MCLK_DIV_4";
        QTest::newRow("V618 SPI, 150 MHz: /4 over") << "VN48V618" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                    << spi << "SPI_MCLK_DIV_4" << "4" << "SPI_MCLK_DIV_4";
        QTest::newRow("E033 SPI, 80 MHz: /4 within") << "VN48E033" << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master"
                                                     << spi << "SPI_MCLK_DIV_4" << "4" << "";
        // 216 / 4 = 54 MHz, well over the 28 MHz these three series allow.
        QTest::newRow("C512 ADC, 216 MHz: /4 over 28 MHz") << "VN48C512" << "ADC1" << "ADC-V1.xml" << "IN0" << adc
                                                           << "ADC_DIV_4" << "Divided by 4" << "ADC_DIV_4";
        QTest::newRow("C516 ADC, 216 MHz: /4 over 28 MHz") << "VN48C516" << "ADC1" << "ADC-V1.xml" << "IN0" << adc
                                                           << "ADC_DIV_4" << "Divided by 4" << "ADC_DIV_4";
        QTest::newRow("C697 ADC, 216 MHz: /4 over 28 MHz") << "VN48C697" << "ADC1" << "ADC-V1.xml" << "IN0" << adc
                                                           << "ADC_DIV_4" << "Divided by 4" << "ADC_DIV_4";
        QTest::newRow("C618 ADC, 150 MHz: /4 within") << "VN48C618" << "ADC1" << "ADC-V3.xml" << "IN0" << adc
                                                      << "ADC_DIV_4" << "Divided by 4" << "";
        QTest::newRow("C650 ADC, 288 MHz: /4 within") << "VN48C650" << "ADC-Common" << "ADC-Common-V1.xml"
                                                      << "Activated" << adc << "ADC_HCLK_DIV_4" << "HCLK / 4" << "";
        QTest::newRow("D240 ADC, 180 MHz: /6 within") << "VN48D240" << "ADC-Common" << "ADC-Common-V3.xml"
                                                      << "Activated" << adc << "ADC_HCLK_DIV_6" << "HCLK / 6" << "";
    }
    void aNewPageStartsWithItsDefault()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, file);
        QFETCH(QString, mode);
        QFETCH(QString, param);
        QFETCH(QString, start);
        QFETCH(QString, startText);
        QFETCH(QString, fallback);
        RecordingMessageService messages;
        VN48PLLConfig clocks;
        clocks.SetMCU(ChipKindFromSeries(series));
        const XmlElementNode description = Description(series, file);
        // SPI descriptions choose among modes under a selector called "Mode". In the ADC rows the
        // mode is its own selector, so the pair becomes {"IN0", "IN0"} or {"Activated",
        // "Activated"}.
        const QString selector = instance.startsWith("SPI") ? QString("Mode") : mode;

        ParamSettingWidget panel(series, instance, description);
        panel.clockConfig = &clocks;
        // Setting modes does not make the list of rows; asking for it does. Made first, the real
        // boxes take part in the refresh, and their text and error mark can be checked.
        QVERIFY(panel.List());
        panel.SetModeSelections({{selector, mode}});
        const bool over = !fallback.isEmpty();
        QCOMPARE(Value(panel, param), start);
        QCOMPARE(Box(panel, param)->currentText(), startText);
        QCOMPARE(Box(panel, param)->ErrorState(), over);
        QCOMPARE(panel.GetParamStatus(), over ? PARAM_INVALID : PARAM_VALID);
        QCOMPARE(messages.messages.size(), 0);
        // What the page publishes (the code and the design file read it) holds the division.
        QString published;
        // If the parameter is missing from the published list, the string stays empty and the
        // comparison below fails.
        for (const RefParameter &p : panel.GetParamList())
            if (p.Name == param)
                published = p.CurrentValue;
        QCOMPARE(published, start);
        if (fallback.isEmpty())
            return;

        // A design file's value over the limit stays, marked.
        panel.ApplySavedParams({{param, fallback}});
        QCOMPARE(Value(panel, param), fallback);
        QVERIFY(Box(panel, param)->ErrorState());
        QCOMPARE(panel.GetParamStatus(), PARAM_INVALID);
        // Breaking the clock limit is no ground for rejecting a saved value: it is kept and shown
        // in error, not dropped and listed here.
        QVERIFY(panel.RejectedSavedValues().isEmpty());

        // While a design is restored the default stays as the file leaves it (a file holds no
        // default), marked.
        ParamSettingWidget restored(series, instance, description);
        restored.clockConfig = &clocks;
        // Set before the modes, since the refresh they start is the one that must know a design is
        // being restored.
        restored.SetRestoring(true);
        restored.SetModeSelections({{selector, mode}});
        QCOMPARE(Value(restored, param), fallback);
        // List() is not called on this panel, so the invalid status has to come from the panel's
        // own check and not from a row widget.
        QCOMPARE(restored.GetParamStatus(), PARAM_INVALID);
        QCOMPARE(messages.messages.size(), 0);
    }

    // Every series whose SPI clock or ADC clock has a limit, on the clocks of a new design, and
    // the I2S rates on a description with the divider: a choice within the limit chosen from the
    // list is taken; one that breaks it is refused at once with the clock, the value it would give
    // and the limit, and the box shows the choice it had.
    void aListChoiceOverTheLimitIsRefusedInTheBox_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("within");    // the choice's text in the box
        QTest::addColumn<QString>("clockParam");
        QTest::addColumn<QString>("withinHz");  // the clock it gives
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("text");
        // Places: the refused division, the clock it would give in MHz, and the division that
        // stays.
        const QString spi = "\"Clock Division\" /%1 would make the SPI1 clock %2 MHz, above its limit of 36 MHz; "
                            "the divider stays /%3.";
        // The division in force serves twice, as the label to pick first and as the end of the
        // message. The first row gives: "Clock Division" /2 would make the SPI1 clock 60 MHz,
        // above its limit of 36 MHz; the divider stays /8.
        const auto spiRow = [&spi](const char *name, const char *series, const char *within, const char *hz,
                                   const char *over, const char *mhz) {
            QTest::newRow(name) << series << "SPI1" << "SPI-V1.xml" << "Full-Duplex Master" << "ClkDivision" << within
                                << "ClockFrequency" << hz << over << spi.arg(over, mhz, within);
        };
        spiRow("C536E SPI, 120 MHz", "VN48C536E", "8", "15000000", "2", "60");
        spiRow("C610 SPI, 120 MHz", "VN48C610", "4", "30000000", "2", "60");
        spiRow("C611 SPI, 180 MHz", "VN48C611", "8", "22500000", "4", "45");
        spiRow("C615 SPI, 180 MHz", "VN48C615", "8", "22500000", "2", "90");
        // 150 / 4 = 37.5 MHz is just over 36, and the message has to keep the fraction. The
        // accepted /8 gives 18.75 MHz.
        spiRow("C618 SPI, 150 MHz", "VN48C618", "8", "18750000", "4", "37.5");
        spiRow("V618 SPI, 150 MHz", "VN48V618", "16", "9375000", "2", "75");
        spiRow("E033 SPI, 80 MHz", "VN48E033", "4", "20000000", "2", "40");
        // Here the caption and the limit vary as well, so the places are caption, refused
        // division, its clock, the limit and the division that stays.
        const QString adc = "\"%1\" /%2 would make the ADC clock %3 MHz, above its limit of %4 MHz; the divider "
                            "stays /%5.";
        QTest::newRow("C512 ADC, 216 MHz") << "VN48C512" << "ADC1" << "ADC-V1.xml" << "IN0" << "ClockPrescaler"
                                           << "Divided by 12" << "" << "" << "Divided by 6"
                                           << adc.arg("Clock Prescaler", "6", "36", "28", "12");
        QTest::newRow("C516 ADC, 216 MHz") << "VN48C516" << "ADC1" << "ADC-V1.xml" << "IN0" << "ClockPrescaler"
                                           << "Divided by 16" << "" << "" << "Divided by 2"
                                           << adc.arg("Clock Prescaler", "2", "108", "28", "16");
        // A close pass: 216 / 8 = 27 MHz is within 28, while 216 / 4 = 54 is not.
        QTest::newRow("C697 ADC, 216 MHz") << "VN48C697" << "ADC1" << "ADC-V1.xml" << "IN0" << "ClockPrescaler"
                                           << "Divided by 8" << "" << "" << "Divided by 4"
                                           << adc.arg("Clock Prescaler", "4", "54", "28", "8");
        QTest::newRow("C650 ADC, 288 MHz") << "VN48C650" << "ADC-Common" << "ADC-Common-V1.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 4" << "" << "" << "HCLK / 3"
                                           << adc.arg("Clock Prescaler", "3", "96", "80", "4");
        QTest::newRow("C652 ADC, 288 MHz") << "VN48C652" << "ADC-Common" << "ADC-Common-V1.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 4" << "" << "" << "HCLK / 2"
                                           << adc.arg("Clock Prescaler", "2", "144", "80", "4");
        // The limit is tested from close above: 180 / 5 = 36 MHz against 35, while 180 / 6 = 30
        // passes.
        QTest::newRow("D240 ADC, 180 MHz") << "VN48D240" << "ADC-Common" << "ADC-Common-V3.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 6" << "" << "" << "HCLK / 5"
                                           << adc.arg("Clock Prescaler", "5", "36", "35", "6");
        QTest::newRow("D244 ADC, 180 MHz") << "VN48D244" << "ADC-Common" << "ADC-Common-V3.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 6" << "" << "" << "HCLK / 4"
                                           << adc.arg("Clock Prescaler", "4", "45", "35", "6");
        // The message names the parameter by its caption, "Clock Divider" in this description,
        // though its name is still ClockPrescaler. 192 / 2 = 96 MHz breaks the limit of 80; 192 /
        // 4 = 48 does not.
        QTest::newRow("C680 ADC, 192 MHz") << "VN48C680" << "ADC-Common" << "ADC-Common-V2.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 4" << "" << "" << "HCLK / 2"
                                           << adc.arg("Clock Divider", "2", "96", "80", "4");
        QTest::newRow("C683 ADC, 192 MHz") << "VN48C683" << "ADC-Common" << "ADC-Common-V2.xml" << "Activated"
                                           << "ClockPrescaler" << "HCLK / 4" << "" << "" << "HCLK / 2"
                                           << adc.arg("Clock Divider", "2", "96", "80", "4");
        // This limit has a lower end too, and 8 kHz lies below the 14.677 kHz the clock can reach.
        // The accepted 44.1 kHz becomes 240 MHz / 5440 = 44117.6, shown as 44117.
        QTest::newRow("C536E I2S, 240 MHz") << "VN48C536E" << "I2S2" << "fixture:i2s_audio.xml" << "Common"
                                            << "AudioFreq" << "44.1KHz" << "RealAudioFreq" << "44117" << "8KHz"
                                            << "\"Audio Frequency\" 8KHz is not a rate the I2S2 clock of 240 MHz "
                                               "gives: it gives 14.677 to 1875 kHz; the rate stays 44.1KHz.";
    }
    // Makes two choices through the box, one accepted and one refused, and checks that the refusal
    // leaves the box, the value, the clock and the status as the first choice set them.
    void aListChoiceOverTheLimitIsRefusedInTheBox()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, file);
        QFETCH(QString, mode);
        QFETCH(QString, param);
        QFETCH(QString, within);
        QFETCH(QString, clockParam);
        QFETCH(QString, withinHz);
        QFETCH(QString, over);
        QFETCH(QString, text);
        RecordingMessageService messages;
        VN48PLLConfig clocks;
        clocks.SetMCU(ChipKindFromSeries(series));
        ParamSettingWidget panel(series, instance, Description(series, file));
        panel.clockConfig = &clocks;
        QVERIFY(panel.List());
        panel.SetModeSelections({{instance.startsWith("SPI") ? QString("Mode") : mode, mode}});

        Choose(panel, param, within);
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Box(panel, param)->currentText(), within);
        if (!clockParam.isEmpty())
            QCOMPARE(Value(panel, clockParam), withinHz);
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
        // The value behind the label, kept to show after the refusal that the parameter itself
        // went back and not just the text in the box.
        const QString withinValue = Value(panel, param);

        Choose(panel, param, over);
        // Exactly one message: putting the old choice back must not report anything further.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        // The box's own text, and the refusal on the line under it.
        const QStringList lines = messages.messages.first().text.split('\n');
        QCOMPARE(lines.size(), 2);
        // The caption is cut from the expected text up to its closing quote, the first quote
        // followed by a space. For the SPI rows the line must start with "Clock Division" in
        // quotes, then "parameter setting is incorrect."
        QVERIFY2(lines.first().startsWith(text.left(text.indexOf("\" ") + 1) + " parameter setting is incorrect. "),
                 qPrintable(lines.first()));
        QCOMPARE(lines.last(), text);
        QCOMPARE(Box(panel, param)->currentText(), within);
        // The old choice is back and valid, so no mark may remain. A saved value over the limit is
        // treated differently: it stays and keeps its mark.
        QVERIFY(!Box(panel, param)->ErrorState());
        QCOMPARE(Value(panel, param), withinValue);
        if (!clockParam.isEmpty())
            QCOMPARE(Value(panel, clockParam), withinHz);
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }

private:
    // Filled once in initTestCase and used by all cases, so a case must leave the files in it
    // unchanged.
    std::unique_ptr<TempProgramDir> dir;
};

// The class is declared in a .cpp file, so the moc output included below is what defines the
// members Q_OBJECT declares.
FORGE_TEST_CLASS(TestPanelRules)
#include "tst_PanelRules.moc"
