/*
 * Checks on a small fixture which semaphores the panel reports for a time base. A semaphore is
 * current only when the delay mode is interrupt and the chosen value names a timer in the expected
 * upper-case form. The panel is first given a mode, then saved values that may override it.
 */
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/peripheral/ParamSettingWidget.h"

#include <QTest>

namespace {

// The fixture also lists values that are no timer names, which lets the tests see them left out.
XmlElementNode TimeBaseDescription()
{
    return ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/params/timebase.xml"));
}

} // namespace

// The semaphores the SYSTEM panel offers for a timer used as the time base.
class TestSystemTimeBase : public QObject
{
    Q_OBJECT
private slots:
    void allSemaphoresFollowTheDefaults()
    {
        ParamSettingWidget panel("VN48C536E", "SYSTEM", TimeBaseDescription());
        // "SysTick" and the lower-case "tmr3" name no timer.
        QCOMPARE(panel.GetAllTimeBaseSemaphores(),
                 QStringList({"TimeBase_TMR1_SYSTEM_FORNVIC", "TimeBase_TMR2_SYSTEM_FORNVIC"}));
    }

    void currentSemaphore_data()
    {
        QTest::addColumn<QString>("delayMode");
        QTest::addColumn<QString>("timeBase");
        QTest::addColumn<QStringList>("current");
        QTest::newRow("timer with interrupt") << "Interrupt" << "TMR2" << QStringList{"TimeBase_TMR2_SYSTEM_FORNVIC"};
        QTest::newRow("polling") << "Polling" << "TMR2" << QStringList();
        QTest::newRow("lower-case timer") << "Interrupt" << "tmr3" << QStringList();
        QTest::newRow("SysTick") << "Interrupt" << "SysTick" << QStringList();
        // Nothing is saved in this row. The page has chosen TMR2, but the delay mode stays at its
        // default, polling, so there is no semaphore.
        QTest::newRow("defaults: polling") << "" << "" << QStringList();
        // Only the delay mode is saved, so the timer in the result comes from the mode selection.
        QTest::newRow("interrupt on the chosen timer") << "Interrupt" << "" << QStringList{"TimeBase_TMR2_SYSTEM_FORNVIC"};
    }
    void currentSemaphore()
    {
        QFETCH(QString, delayMode);
        QFETCH(QString, timeBase);
        QFETCH(QStringList, current);
        ParamSettingWidget panel("VN48C536E", "SYSTEM", TimeBaseDescription());
        // The page grants the chosen item's semaphore, then hands over its choice.
        const QString mode = timeBase.isEmpty() || timeBase == "TMR2" ? "TMR2" : "SysTick";
        // The semaphore name is built from the same word as the selection below, so the two agree.
        // The "tmr3" row starts from SysTick, so TMR2 cannot linger in its result.
        panel.EnableSemaphore(QStringList{"SYSTEM_TIMEBASE_" + mode});
        panel.SetModeSelections({{"Time_Base", mode}});
        // Confirms the starting point, so that a wrong result further down can be traced to the
        // saved values.
        QCOMPARE(panel.GetParamValueByName("Time_Base"), mode);
        QList<SavedParamValue> values;
        // An empty column means that the value is not saved at all, which differs from saving an
        // empty text.
        if (!delayMode.isEmpty())
            values.append({"Delay_Mode", delayMode});
        if (!timeBase.isEmpty())
            values.append({"Time_Base", timeBase});
        panel.ApplySavedParams(values);
        QCOMPARE(panel.GetCurrentTimeBaseSemaphores(), current);
    }

    void missingParametersGiveNoSemaphore()
    {
        // A default-constructed node has no parameters, so both queries must cope with finding
        // neither Time_Base nor Delay_Mode and return empty lists.
        ParamSettingWidget panel("VN48C536E", "SYSTEM", XmlElementNode());
        QVERIFY(panel.GetAllTimeBaseSemaphores().isEmpty());
        QVERIFY(panel.GetCurrentTimeBaseSemaphores().isEmpty());
    }
};

FORGE_TEST_CLASS(TestSystemTimeBase)
#include "tst_SystemTimeBase.moc"
