#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/peripheral/ParamSettingWidget.h"

#include <QTest>

// Values a design file gives the parameter panel, as the page record reports them.
class TestSavedParams : public QObject
{
    Q_OBJECT
private slots:
    void valueKindFollowsTheText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::newRow("hex on an integer") << "Period" << "0x10" << int(VALUE_HEXADECIMAL);
        QTest::newRow("decimal on an integer") << "Period" << "16" << int(VALUE_DECIMAL);
        QTest::newRow("a list keeps its kind") << "Direction" << "0xDOWN" << int(VALUE_NOT_INTEGER);
    }
    void valueKindFollowsTheText()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, kind);
        ParamSettingWidget panel("VN48C536E", "TMR1",
                                 ChipDatabaseReader::LoadIPFile(FORGE_TEST_DATA_DIR "/params/saved.xml"));
        panel.SetModeSelections({{"Common", "Common"}});
        panel.ApplySavedParams({{name, value}});
        const RefParameter param = panel.GetRefParameterByName(name);
        QCOMPARE(param.CurrentValue, value);
        QCOMPARE(param.CurrentValueType, kind);
        QVERIFY(panel.RejectedSavedValues().isEmpty());
    }

    void valuesThatDoNotFitAreLeftOut()
    {
        ParamSettingWidget panel("VN48C536E", "TMR1",
                                 ChipDatabaseReader::LoadIPFile(FORGE_TEST_DATA_DIR "/params/saved.xml"));
        panel.SetModeSelections({{"Common", "Common"}});
        panel.ApplySavedParams({{"Period", "70000"}, {"Direction", "SIDEWAYS"}, {"Unknown", "1"},
                                {"Period", "100"}, {"Period", "200"}});
        // A later value of a name replaces the earlier one; a value that does not fit its
        // parameter gives the default back and is named; a name the page does not bring is
        // dropped, and named too.
        QCOMPARE(panel.GetParamValueByName("Period"), QString("200"));
        QCOMPARE(panel.GetParamValueByName("Direction"), QString("UP"));
        QCOMPARE(panel.RejectedSavedValues(), (QStringList{"Direction", "Unknown"}));
        QCOMPARE(panel.GetParamList().size(), 2);
    }

    // After each pass every parameter is held to what the editors allow, not only those the
    // file names: one the file leaves out takes its default back as well.
    void aValueTheFileLeavesOutIsHeldToo()
    {
        ParamSettingWidget panel("VN48C536E", "TMR1",
                                 ChipDatabaseReader::LoadIPFile(FORGE_TEST_DATA_DIR "/params/saved.xml"));
        panel.SetModeSelections({{"Common", "Common"}});
        panel.ParamModefySlot("Period", "70000", VALUE_DECIMAL, true, false);
        panel.HandleTimeout();
        QCOMPARE(panel.GetParamValueByName("Period"), QString("70000"));
        panel.ApplySavedParams({{"Direction", "0xDOWN"}});
        QCOMPARE(panel.GetParamValueByName("Direction"), QString("0xDOWN"));
        QCOMPARE(panel.GetParamValueByName("Period"), QString("65535"));
        QVERIFY(panel.RejectedSavedValues().isEmpty());
    }
};

FORGE_TEST_CLASS(TestSavedParams)
#include "tst_SavedParams.moc"
