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

namespace {

QString Value(const ParamSettingWidget &panel, const QString &name)
{
    return panel.GetRefParameterByName(name).CurrentValue;
}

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
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    QTRY_VERIFY(!panel.IsChangePending());
}

} // namespace

// The rules run inside the panel's refresh, on the shipped VN48C536E descriptions and the clock
// tree of a new design (USART1 and SPI1 on a 120 MHz bus).
class TestPanelRules : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void usartBaudRateFollowsTheClockAndTheRequest()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C536E);
        ParamSettingWidget panel("VN48C536E", "USART1",
                                 ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/USART-V1.xml"));
        panel.clockConfig = &clocks;
        panel.SetModeSelections({{"Mode", "Asynchronous"}});
        QCOMPARE(panel.GetRefParameterByName("BaudRate").Max, QString("7500000"));
        QCOMPARE(panel.GetRefParameterByName("BaudRate").Min, QString("1831"));
        QCOMPARE(Value(panel, "RealBaudRate"), QString("115163"));
        panel.ParamModefySlot("BaudRate", "9600", VALUE_DECIMAL, true, true);
        panel.HandleTimeout();
        QCOMPARE(Value(panel, "RealBaudRate"), QString("9600"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }

    void spiClockAndAnUnreachableDivision()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C536E);
        ParamSettingWidget panel("VN48C536E", "SPI1",
                                 ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/SPI-V1.xml"));
        panel.clockConfig = &clocks;
        QSignalSpy diagram(&panel, &ParamSettingWidget::SendSPIParamValue);
        panel.SetModeSelections({{"Mode", "Full-Duplex Master"}});
        QCOMPARE(Value(panel, "ClockFrequency"), QString("30000000"));
        QVERIFY(!diagram.isEmpty());
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);

        panel.ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_2", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().text.endsWith("above its limit of 36 MHz; the divider stays /4."));
        QCOMPARE(Value(panel, "ClkDivision"), QString("SPI_MCLK_DIV_4"));
        QCOMPARE(Value(panel, "ClockFrequency"), QString("30000000"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);

        panel.ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_8", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(Value(panel, "ClockFrequency"), QString("15000000"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }

    // Every series whose SPI clock has a limit, on the clocks of a new design: a division within
    // the limit chosen from the list is taken; one that breaks it is refused at once with the
    // clock, the value it would give and the limit, and the box shows the division it had.
    void aSpiDivisionOverTheLimitIsRefusedInTheBox_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("within");    // the division's text in the box
        QTest::addColumn<QString>("withinHz");  // the SPI clock it gives
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("overMHz");
        QTest::newRow("C536E, 120 MHz") << "VN48C536E" << "8" << "15000000" << "2" << "60";
        QTest::newRow("C610, 120 MHz") << "VN48C610" << "4" << "30000000" << "2" << "60";
        QTest::newRow("C611, 180 MHz") << "VN48C611" << "8" << "22500000" << "4" << "45";
        QTest::newRow("C615, 180 MHz") << "VN48C615" << "8" << "22500000" << "2" << "90";
        QTest::newRow("C618, 150 MHz") << "VN48C618" << "8" << "18750000" << "4" << "37.5";
        QTest::newRow("V618, 150 MHz") << "VN48V618" << "16" << "9375000" << "2" << "75";
        QTest::newRow("E033, 80 MHz") << "VN48E033" << "4" << "20000000" << "2" << "40";
    }
    void aSpiDivisionOverTheLimitIsRefusedInTheBox()
    {
        QFETCH(QString, series);
        QFETCH(QString, within);
        QFETCH(QString, withinHz);
        QFETCH(QString, over);
        QFETCH(QString, overMHz);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        VN48PLLConfig clocks;
        clocks.SetMCU(ChipKindFromSeries(series));
        ParamSettingWidget panel(series, "SPI1",
                                 ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir(series) + "/SPI-V1.xml"));
        panel.clockConfig = &clocks;
        QVERIFY(panel.List());
        panel.SetModeSelections({{"Mode", "Full-Duplex Master"}});

        Choose(panel, "ClkDivision", within);
        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(Box(panel, "ClkDivision")->currentText(), within);
        QCOMPARE(Value(panel, "ClockFrequency"), withinHz);
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
        const QString withinValue = Value(panel, "ClkDivision");

        Choose(panel, "ClkDivision", over);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(messages.messages.first().text,
                 QString("\"Clock Division\" /%1 would make the SPI1 clock %2 MHz, above its limit of 36 MHz; "
                         "the divider stays /%3.")
                     .arg(over, overMHz, within));
        QCOMPARE(Box(panel, "ClkDivision")->currentText(), within);
        QVERIFY(!Box(panel, "ClkDivision")->ErrorState());
        QCOMPARE(Value(panel, "ClkDivision"), withinValue);
        QCOMPARE(Value(panel, "ClockFrequency"), withinHz);
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }
};

FORGE_TEST_CLASS(TestPanelRules)
#include "tst_PanelRules.moc"
