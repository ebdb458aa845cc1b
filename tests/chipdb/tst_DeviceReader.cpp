/*
 * Checks the path-taking readers of ChipDatabaseReader against small fixture files, comparing each
 * record with values written out by hand. Every check hands a fixture path straight to a static
 * reader, so the tests share no parsed data and can run in any order. What they do share is the
 * process-wide UI language flag, which decides the language of some texts while a file is being
 * read. A test that looks at such a text therefore sets the flag before its read, and the old
 * value is put back after each test.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QTest>

namespace {
// FORGE_TEST_DATA_DIR has to be a string literal, since it is joined to "/chipdb/" at compile
// time. No check is made that the file exists, which lets the tests ask for a missing one on
// purpose.
QString Fixture(const char *name)
{
    return QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/") + QLatin1String(name);
}
} // namespace

class TestDeviceReader : public QObject
{
    Q_OBJECT
    int m_savedLanguage = 1;

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, and
    // cleanup() also runs after a failed check, so a changed language can't leak into the next
    // test.
    void init() { m_savedLanguage = UiLanguageFlag; }
    void cleanup() { SetUiLanguageFlag(m_savedLanguage); }

    void baseDataComesFromFirstElementCarryingIt()
    {
        const QString path = Fixture("device.xml");
        QCOMPARE(ChipDatabaseReader::ReadMcuName(path), QString("VN48C536ECGT7"));
        QCOMPARE(ChipDatabaseReader::ReadPackage(path), QString("LQFP48"));
        QCOMPARE(ChipDatabaseReader::ReadPinNums(path), 48);
        QCOMPARE(ChipDatabaseReader::ReadXPinNum(path), 12);
        QCOMPARE(ChipDatabaseReader::ReadYPinNum(path), 0); // not a number
        // A missing attribute and a missing group both end in an empty text. QCOMPARE takes a null
        // and an empty QString as equal, so these two lines don't tell which of them comes back.
        QCOMPARE(ChipDatabaseReader::ReadBaseInfoValue(path, "MCUBaseInfo", "Missing"), QString());
        QCOMPARE(ChipDatabaseReader::ReadBaseInfoValue(path, "NoSuchGroup", "MCUName"), QString());
    }

    void pidReadsTheSameWithOrWithoutPrefix()
    {
        QCOMPARE(ChipDatabaseReader::ReadPid(Fixture("device.xml")), quint32(0x7005A2));
        QCOMPARE(ChipDatabaseReader::ReadPid(Fixture("device_pid_plain.xml")), quint32(0x7005A2));
    }

    void pinsWithFunctionsAndPairs()
    {
        // Must come before the read: with 1 the pin's Remarks holds the Chinese text, while
        // Remarks_EN keeps the English one whatever the flag says.
        SetUiLanguageFlag(1);
        const QList<MCUPinsBaseInfo> pins = ChipDatabaseReader::ReadPinsList(Fixture("device.xml"));
        QCOMPARE(pins.size(), 4);

        const MCUPinsBaseInfo &vbat = pins.at(0);
        QCOMPARE(vbat.PinNum, 1);
        QVERIFY(vbat.PinFixed);
        QCOMPARE(vbat.Remarks, QString("电池"));
        QCOMPARE(vbat.Remarks_EN, QString("Battery"));
        QVERIFY(vbat.NotRemapped);
        QVERIFY(vbat.FunctionList.isEmpty());

        const MCUPinsBaseInfo &pc13 = pins.at(1);
        QVERIFY(!pc13.PinFixed); // "True" is not "true"
        QVERIFY(!pc13.NotRemapped);
        QCOMPARE(pc13.GPIOStructure, QString("FT"));
        QCOMPARE(pc13.FunctionList.size(), 2);
        const PinFunctionInfo &gpio = pc13.FunctionList.at(0);
        QCOMPARE(gpio.State, 0);
        QCOMPARE(gpio.IOMode, QString("Output"));
        QCOMPARE(gpio.InPin, QString("PC13/TAMPER")); // the pin's own name when missing
        QVERIFY(gpio.Multi && gpio.MultiDefault);
        const PinFunctionInfo &tmr = pc13.FunctionList.at(1);
        QCOMPARE(tmr.InPin, QString("PA8"));
        QVERIFY(!tmr.Multi && !tmr.MultiDefault);
        QCOMPARE(tmr.PairList.size(), 2);
        QCOMPARE(tmr.PairList.at(0).PinNum, 30);
        QCOMPARE(tmr.PairList.at(0).Func, QString("TMR1_CH1N"));
        // A pair whose pin number comes out as 0 stays in the list, so code that walks PairList
        // must expect 0.
        QCOMPARE(tmr.PairList.at(1).PinNum, 0);
        QVERIFY(tmr.UserLabel.isEmpty() && tmr.TMRHolders.isEmpty() && !tmr.TMRHeld);

        QVERIFY(!pins.at(2).NotRemapped); // PINREMAP1
        QVERIFY(pins.at(3).NotRemapped);  // PINREMAP2 is not a remap variant
    }

    void remarksFollowLanguageAtReadTime()
    {
        SetUiLanguageFlag(0);
        // The same pin gives "电池" under flag 1. Records already read aren't translated later, so a
        // language change needs a new read.
        QCOMPARE(ChipDatabaseReader::ReadPinsList(Fixture("device.xml")).at(0).Remarks,
                 QString("Battery"));
    }

    void signalGroups()
    {
        const QList<PinSignalGroup> groups =
            ChipDatabaseReader::ReadPinsSignalsGroup(Fixture("device.xml"));
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).IPName, QString("TMR1"));
        QCOMPARE(groups.at(0).GroupNum, 2);
        QCOMPARE(groups.at(0).GMUX, QString("TMR1_GMUX_0010"));
        const QList<GroupSignal> &signalList = groups.at(0).SignalList;
        QCOMPARE(signalList.size(), 3);
        QCOMPARE(signalList.at(0).PinName, QString("PA8"));
        // The reader leaves the pin number at -1; matching PinName to a pin is done when a
        // DevicePinInfo is built.
        QCOMPARE(signalList.at(0).ResolvedPinNum, -1);
        QVERIFY(!signalList.at(0).TMRIPCanUse); // "NO"
        QVERIFY(signalList.at(1).TMRIPCanUse);  // "no"
        QVERIFY(signalList.at(2).TMRIPCanUse);  // missing
        // A group without signals is kept, with GroupNum 0 and an empty list, and still counts in
        // groups.size().
        QCOMPARE(groups.at(1).GroupNum, 0);
        QVERIFY(groups.at(1).SignalList.isEmpty());
    }

    void peripheralAndMiddlewareLists()
    {
        SetUiLanguageFlag(1);
        const QList<IPListItem> ips =
            ChipDatabaseReader::ReadIPList(Fixture("device.xml"), "PeripheralsList");
        QCOMPARE(ips.size(), 2);
        QCOMPARE(ips.at(0).InstanceName, QString("USART1"));
        QCOMPARE(ips.at(0).Name, QString("USART"));
        QCOMPARE(ips.at(0).GroupName, QString("Connectivity"));
        QCOMPARE(ips.at(0).Version, QString("V1.0"));
        QCOMPARE(ips.at(0).Config, QString("Enable"));
        QCOMPARE(ips.at(0).AboutText, QString("串口"));
        QCOMPARE(ips.at(1).AboutText, QString()); // no Chinese text, no fallback
        const QList<IPListItem> mids =
            ChipDatabaseReader::ReadIPList(Fixture("device.xml"), "MiddlewaresList");
        QCOMPARE(mids.size(), 1);
        QCOMPARE(mids.at(0).InstanceName, QString("FREERTOS"));
    }

    void unreadableFileGivesEmptyResults_data()
    {
        QTest::addColumn<QString>("path");
        // The rows below write 0u and not 0, because Qt Test wants a streamed value to have
        // exactly the column's type, and a plain 0 is an int.
        QTest::addColumn<uint>("pid");
        QTest::newRow("missing") << Fixture("no-such-device.xml") << 0u;
        QTest::newRow("malformed") << Fixture("malformed.xml") << 0u;
        QTest::newRow("empty") << Fixture("empty.xml") << 0u;
        // Only the base group holds its PID; every other group is missing.
        QTest::newRow("groups missing") << Fixture("device_pid_plain.xml") << 0x7005A2u;
    }
    void unreadableFileGivesEmptyResults()
    {
        QFETCH(QString, path);
        QFETCH(uint, pid);
        QCOMPARE(ChipDatabaseReader::ReadMcuName(path), QString());
        QCOMPARE(ChipDatabaseReader::ReadPid(path), quint32(pid));
        QCOMPARE(ChipDatabaseReader::ReadPinNums(path), 0);
        QVERIFY(ChipDatabaseReader::ReadPinsList(path).isEmpty());
        QVERIFY(ChipDatabaseReader::ReadPinsSignalsGroup(path).isEmpty());
        QVERIFY(ChipDatabaseReader::ReadIPList(path, "PeripheralsList").isEmpty());
        QVERIFY(ChipDatabaseReader::ReadIPList(path, "MiddlewaresList").isEmpty());
        QCOMPARE(ChipDatabaseReader::ReadPackage(path), QString());
        QCOMPARE(ChipDatabaseReader::ReadXPinNum(path), 0);
        QCOMPARE(ChipDatabaseReader::ReadYPinNum(path), 0);
    }
};

FORGE_TEST_CLASS(TestDeviceReader)
#include "tst_DeviceReader.moc"
