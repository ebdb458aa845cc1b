#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "services/AppPaths.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QString Value(const ParamSettingWidget &panel, const QString &name)
{
    return panel.GetRefParameterByName(name).CurrentValue;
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
        QVERIFY(messages.messages.first().text.endsWith("more than 4"));
        QCOMPARE(Value(panel, "ClkDivision"), QString("SPI_MCLK_DIV_2"));
        QCOMPARE(panel.GetParamStatus(), PARAM_INVALID);

        panel.ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_8", VALUE_NOT_INTEGER, true, true);
        panel.HandleTimeout();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(Value(panel, "ClockFrequency"), QString("15000000"));
        QCOMPARE(panel.GetParamStatus(), PARAM_VALID);
    }
};

FORGE_TEST_CLASS(TestPanelRules)
#include "tst_PanelRules.moc"
