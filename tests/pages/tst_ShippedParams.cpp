/*
 * Drives ParamSettingWidget with the shipped database instead of fixtures, so a mistake in a
 * description fails here as well as one in the panel. A temporary program directory is set up
 * first, the descriptions are found through AppPaths, and a panel is built from the parsed tree.
 * Semaphores are granted before the mode is selected, and saved values are applied last.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "services/AppPaths.h"

#include <QTest>

namespace {

// Joins name and version with a hyphen, so an entry "USART" with version "V1" leads to
// USART-V1.xml.
QString DescriptionPath(const IPListItem &ip)
{
    return AppPaths::peripheralsDir("VN48C536E") + "/" + ip.Name + "-" + ip.Version + ".xml";
}

} // namespace

// The parameter panel on the shipped VN48C536E descriptions.
class TestShippedParams : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and data row, also when one
    // fails, so the changed language flag does not leak into tests that run later in the same
    // process.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    // Every mode of every peripheral of both devices brings parameters that pass the checks.
    void everyModeOpensValid()
    {
        // Has to be created before the first path is asked for and must live until the last file
        // is read.
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        int modes = 0;
        QStringList seen;
        for (const QString device : {"VN48C536ECBT7", "VN48C536EVGT7"}) {
            const QString path = AppPaths::seriesDir("VN48C536E") + "/" + device + ".xml";
            for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(path, "PeripheralsList")) {
                // An instance both devices share is described by the same file.
                if (seen.contains(ip.InstanceName + DescriptionPath(ip)))
                    continue;
                // The key joins instance and file path, so the same instance with a different
                // description on the second device is still checked.
                seen.append(ip.InstanceName + DescriptionPath(ip));
                const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(DescriptionPath(ip));
                ParamSettingWidget panel("VN48C536E", ip.InstanceName, tree);
                for (const ModeInfo &mode : ChipDatabaseReader::ParseModes(ip.InstanceName, tree)) {
                    for (const SubModeInfo &sub : mode.SubModes) {
                        // One panel serves all modes of an instance. The reset keeps semaphores
                        // and values of the previous submode from affecting the next result.
                        panel.ResetPanel();
                        panel.EnableSemaphore(sub.Semaphores);
                        panel.SetModeSelections({{mode.Name, sub.Name}});
                        QVERIFY2(panel.GetParamStatus() == PARAM_VALID,
                                 qPrintable(device + QString(" ") + ip.InstanceName + " " + mode.Name + "/" + sub.Name));
                        ++modes;
                    }
                }
            }
        }
        // With an empty peripheral list the loops would not run and the test would pass without
        // checking anything; this count prevents that.
        QVERIFY(modes > 100);
    }

    void systemTimeBase()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/SYSTEM-V1.xml");
        ParamSettingWidget panel("VN48C536E", "SYSTEM", tree);
        QCOMPARE(panel.GetAllTimeBaseSemaphores(),
                 (QStringList{"TimeBase_TMR1_SYSTEM_FORNVIC", "TimeBase_TMR2_SYSTEM_FORNVIC",
                              "TimeBase_TMR3_SYSTEM_FORNVIC", "TimeBase_TMR4_SYSTEM_FORNVIC",
                              "TimeBase_TMR8_SYSTEM_FORNVIC"}));
        // The semaphore granted for the mode (SYSTEM_TIMEBASE_TMR3) and the one the panel offers
        // in return (TimeBase_TMR3_SYSTEM_FORNVIC) are different names.
        panel.EnableSemaphore(QStringList{"SYSTEM_TIMEBASE_TMR3"});
        panel.SetModeSelections({{"Time_Base", "TMR3"}});
        QCOMPARE(panel.GetParamValueByName("Time_Base"), QString("TMR3"));
        QVERIFY(panel.GetCurrentTimeBaseSemaphores().isEmpty());   // polling
        panel.ApplySavedParams({{"Delay_Mode", "Interrupt"}});
        QCOMPARE(panel.GetCurrentTimeBaseSemaphores(), QStringList{"TimeBase_TMR3_SYSTEM_FORNVIC"});
        // Matching is case-sensitive. The refused value leaves TMR3 in force, and the parameter's
        // name is reported as rejected.
        panel.ApplySavedParams({{"Time_Base", "tmr2"}});   // not a value the parameter offers
        QCOMPARE(panel.GetCurrentTimeBaseSemaphores(), QStringList{"TimeBase_TMR3_SYSTEM_FORNVIC"});
        QCOMPARE(panel.RejectedSavedValues(), QStringList{"Time_Base"});
        // Going back to polling withdraws the semaphore although the timer is still selected, so
        // the list follows the present values and does not build up.
        panel.ApplySavedParams({{"Delay_Mode", "Polling"}});
        QVERIFY(panel.GetCurrentTimeBaseSemaphores().isEmpty());
    }

    // The parameters users ask about explain themselves.
    void notesOfTheParametersUsersAskAbout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("name");
        QTest::newRow("USART") << "USART-V1.xml" << "USART1" << "BaudRate";
        QTest::newRow("SPI") << "SPI-V1.xml" << "SPI1" << "ClkDivision";
        QTest::newRow("TMR") << "TMR2-V1.xml" << "TMR2" << "Period";
        QTest::newRow("SYSTEM") << "SYSTEM-V1.xml" << "SYSTEM" << "Delay_Mode";
    }
    void notesOfTheParametersUsersAskAbout()
    {
        QFETCH(QString, file);
        QFETCH(QString, instance);
        QFETCH(QString, name);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(AppPaths::peripheralsDir("VN48C536E") + "/" + file);
        const QList<RefParameter> defs = ChipDatabaseReader::ParseInstanceRefParameters(instance, name, tree);
        // Must come before the calls to first(), which are not valid on an empty list; a failed
        // QVERIFY returns from the test at once.
        QVERIFY(!defs.isEmpty());
        // Trimming makes a note of blanks or line breaks alone count as missing.
        QVERIFY(!defs.first().Note.trimmed().isEmpty());
        QVERIFY(!defs.first().NoteCH.trimmed().isEmpty());
    }
};

FORGE_TEST_CLASS(TestShippedParams)
#include "tst_ShippedParams.moc"
