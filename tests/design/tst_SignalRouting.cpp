/*
 * Pins down the routing rules of SignalRouting: which clock facade operations a configured IP
 * calls on a series, which pages receive ADC parameters, which statuses are ignored and when a pin
 * button shows an error. FacadeCalls joins the first two steps, asking ClockFeeds for the feeds
 * and passing each one through CallClockFeed to a FakeClock that logs the call as text. Some tests
 * pick single cases, while everySeriesRelaysAsListed walks the whole series table against a list
 * written out by hand, so a changed rule shows up under the name of its series.
 */
#include "TestRegistry.h"
#include "design/SignalRouting.h"
#include "chipdb/ChipKind.h"

#include <QTest>

namespace {

using Feed = SignalRouting::ClockFeed;

// Records which facade operation a feed reached.
struct FakeClock {
    // Calls are kept in order and with repeats, so a feed that fired twice would not compare equal
    // to a single expected entry.
    QStringList calls;
    // The flag is printed as a number, so SetADC1Enable with true becomes "SetADC1Enable(1)" and
    // with false "SetADC1Enable(0)".
    void record(const char *name, bool on) { calls << QString("%1(%2)").arg(name).arg(on); }
    // CallClockFeed is a template on the clock type, so these operations need only match by name
    // and argument; no base class shared with the real facade is required.
    void SetFreeRTOSEnable(bool on) { record("SetFreeRTOSEnable", on); }
    void SetUSBEnable(bool on) { record("SetUSBEnable", on); }
    void SetUSBOTGFS1Enable(bool on) { record("SetUSBOTGFS1Enable", on); }
    void SetUSBOTGFS1EnableWithHS(bool on) { record("SetUSBOTGFS1EnableWithHS", on); }
    void SetUSBOTGFS2Enable(bool on) { record("SetUSBOTGFS2Enable", on); }
    void SetUSBOTGHS1Enable(bool on) { record("SetUSBOTGHS1Enable", on); }
    void SetADC1Enable(bool on) { record("SetADC1Enable", on); }
    void SetADC2Enable(bool on) { record("SetADC2Enable", on); }
    void SetADC3Enable(bool on) { record("SetADC3Enable", on); }
    void SetCAN1Enable(bool on) { record("SetCAN1Enable", on); }
    void SetCAN2Enable(bool on) { record("SetCAN2Enable", on); }
    void SetCAN3Enable(bool on) { record("SetCAN3Enable", on); }
    void SetI2C1Enable(bool on) { record("SetI2C1Enable", on); }
    void SetI2SF5Enable(bool on) { record("SetI2SF5Enable", on); }
    void SetUSART1Enable(bool on) { record("SetUSART1Enable", on); }
    void SetUSART2Enable(bool on) { record("SetUSART2Enable", on); }
    void SetUSART3Enable(bool on) { record("SetUSART3Enable", on); }
};

// What a configured status of `ipName` calls on the clock facade of `series`.
QStringList FacadeCalls(const QString &series, const QString &ipName)
{
    FakeClock clock;
    // An IP without a feed on the series gives an empty loop and so an empty list, which is what
    // the rows marked "none" expect.
    for (Feed feed : SignalRouting::ClockFeeds(series, ipName))
        SignalRouting::CallClockFeed(&clock, feed, true);
    return clock.calls;
}

} // namespace

class TestSignalRouting : public QObject
{
    Q_OBJECT
private slots:
    void clockFeeds_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("ipName");
        QTest::addColumn<QStringList>("calls");
        // One instance name can lead to different operations: USB_OTGFS1 calls SetUSBOTGFS1Enable
        // on VN48C650, SetUSBEnable on VN48C680 and SetUSBOTGFS1EnableWithHS on VN48C512. The
        // series therefore has to take part in the choice.
        QTest::newRow("C650 USB_OTGFS1") << "VN48C650" << "USB_OTGFS1" << QStringList{"SetUSBOTGFS1Enable(1)"};
        QTest::newRow("C652 USB_OTGFS2") << "VN48C652" << "USB_OTGFS2" << QStringList{"SetUSBOTGFS2Enable(1)"};
        QTest::newRow("C680 USB_OTGFS1") << "VN48C680" << "USB_OTGFS1" << QStringList{"SetUSBEnable(1)"};
        QTest::newRow("C512 USB_OTGFS1") << "VN48C512" << "USB_OTGFS1" << QStringList{"SetUSBOTGFS1EnableWithHS(1)"};
        QTest::newRow("C697 USB_OTGHS1") << "VN48C697" << "USB_OTGHS1" << QStringList{"SetUSBOTGHS1Enable(1)"};
        QTest::newRow("C536E USBFS") << "VN48C536E" << "USBFS" << QStringList{"SetUSBEnable(1)"};
        QTest::newRow("C570 ADC3") << "VN48C570" << "ADC3" << QStringList{"SetADC3Enable(1)"};
        QTest::newRow("C611 ADC3: none") << "VN48C611" << "ADC3" << QStringList();
        QTest::newRow("C611 CAN1") << "VN48C611" << "CAN1" << QStringList{"SetCAN1Enable(1)"};
        QTest::newRow("C681 CAN2") << "VN48C681" << "CAN2" << QStringList{"SetCAN2Enable(1)"};
        QTest::newRow("C683 CAN3") << "VN48C683" << "CAN3" << QStringList{"SetCAN3Enable(1)"};
        QTest::newRow("D240 CAN2: none") << "VN48D240" << "CAN2" << QStringList();
        QTest::newRow("C680 I2SF5") << "VN48C680" << "I2SF5" << QStringList{"SetI2SF5Enable(1)"};
        QTest::newRow("C618 USART3") << "VN48C618" << "USART3" << QStringList{"SetUSART3Enable(1)"};
        QTest::newRow("V618 I2C1") << "VN48V618" << "I2C1" << QStringList{"SetI2C1Enable(1)"};
        QTest::newRow("E033 USART2") << "VN48E033" << "USART2" << QStringList{"SetUSART2Enable(1)"};
        QTest::newRow("E033 USART3: none") << "VN48E033" << "USART3" << QStringList();
        QTest::newRow("C610 ADC1") << "VN48C610" << "ADC1" << QStringList{"SetADC1Enable(1)"};
        QTest::newRow("RX574 ADC2: none") << "VN48RX574" << "ADC2" << QStringList();
        QTest::newRow("FREERTOS on every series") << "VN48C536" << "FREERTOS" << QStringList{"SetFreeRTOSEnable(1)"};
        QTest::newRow("FREERTOS on a listed series") << "VN48C650" << "FREERTOS"
                                                     << QStringList{"SetFreeRTOSEnable(1)"};
        // VN48C536 has no ADC1 feed although VN48C536E has one, so a series must match as a whole
        // and not by its beginning.
        QTest::newRow("unlisted series") << "VN48C536" << "ADC1" << QStringList();
        QTest::newRow("series compared exactly") << "vn48c650" << "ADC1" << QStringList();
    }
    void clockFeeds()
    {
        QFETCH(QString, series);
        QFETCH(QString, ipName);
        QFETCH(QStringList, calls);
        QCOMPARE(FacadeCalls(series, ipName), calls);
    }

    // The relay table series by series: what a configured status of each candidate instance
    // calls on the clock facade, and which ADC pages take whose parameter list.
    void everySeriesRelaysAsListed_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("feeds");
        QTest::addColumn<QStringList>("adcParams");

        // One expectation shared by several series. Feeds are written "instance:call" and
        // adcParams "sender>receiver", the same text the test builds from the real answers.
        struct Group {
            QStringList series;
            QStringList feeds;
            QStringList adcParams;
        };
        // On these series each sender reaches ADC2 and nothing else, even USART1 and ADC2 itself.
        const QStringList c536eParams = {"ADC1>ADC2", "ADC2>ADC2", "ADC3>ADC2", "ADC-Common>ADC2", "USART1>ADC2"};
        // ADC1 sends to the other two ADC pages and ADC-Common to all three; ADC2, ADC3 and USART1
        // send nothing. This is independent of the clock feeds: VN48D240 has no ADC3 feed but
        // still lists ADC3 as a receiver.
        const QStringList commonParams = {"ADC1>ADC2", "ADC1>ADC3", "ADC-Common>ADC1", "ADC-Common>ADC2",
                                          "ADC-Common>ADC3"};
        const QList<Group> groups = {
            {{"VN48C610"}, {"ADC1:SetADC1Enable(1)"}, {}},
            {{"VN48C618", "VN48V618"},
             {"USART1:SetUSART1Enable(1)", "USART2:SetUSART2Enable(1)", "USART3:SetUSART3Enable(1)",
              "I2C1:SetI2C1Enable(1)", "ADC1:SetADC1Enable(1)", "USB_OTGFS1:SetUSBEnable(1)"},
             {}},
            {{"VN48E033"},
             {"USART1:SetUSART1Enable(1)", "USART2:SetUSART2Enable(1)", "I2C1:SetI2C1Enable(1)",
              "ADC1:SetADC1Enable(1)"},
             {}},
            {{"VN48C620"}, {"ADC1:SetADC1Enable(1)", "USB_OTGFS1:SetUSBEnable(1)"}, {}},
            {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"},
             {"USBFS:SetUSBEnable(1)", "ADC1:SetADC1Enable(1)", "ADC2:SetADC2Enable(1)", "ADC3:SetADC3Enable(1)"},
             c536eParams},
            {{"VN48C574", "VN48RX574"}, {"USB_OTGFS1:SetUSBEnable(1)", "ADC1:SetADC1Enable(1)"}, {}},
            {{"VN48C512", "VN48C516", "VN48C697"},
             {"USB_OTGFS1:SetUSBOTGFS1EnableWithHS(1)", "USB_OTGHS1:SetUSBOTGHS1Enable(1)", "ADC1:SetADC1Enable(1)",
              "I2SF5:SetI2SF5Enable(1)"},
             {}},
            {{"VN48C650", "VN48C652"},
             {"USB_OTGFS1:SetUSBOTGFS1Enable(1)", "USB_OTGFS2:SetUSBOTGFS2Enable(1)", "ADC1:SetADC1Enable(1)",
              "ADC2:SetADC2Enable(1)", "ADC3:SetADC3Enable(1)"},
             commonParams},
            {{"VN48D240", "VN48D244"},
             {"CAN1:SetCAN1Enable(1)", "ADC1:SetADC1Enable(1)", "ADC2:SetADC2Enable(1)"},
             commonParams},
            {{"VN48C680", "VN48C681", "VN48C683"},
             {"USB_OTGFS1:SetUSBEnable(1)", "ADC1:SetADC1Enable(1)", "ADC2:SetADC2Enable(1)", "CAN1:SetCAN1Enable(1)",
              "CAN2:SetCAN2Enable(1)", "CAN3:SetCAN3Enable(1)", "I2SF5:SetI2SF5Enable(1)"},
             commonParams},
            {{"VN48C611", "VN48C615"}, {"CAN1:SetCAN1Enable(1)", "ADC1:SetADC1Enable(1)"}, {}},
        };
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        // A new series in the table stops the test here until the number is raised, a reminder to
        // decide its group as well. QCOMPARE returns on failure, so no rows are made in that case.
        QCOMPARE(count, 24);
        for (int i = 0; i < count; ++i) {
            const QString series = table[i].series;
            // The groups below name 23 series for a table of 24. A series found in no group keeps
            // just this FREERTOS entry and an empty adcParams, and is still tested for relaying
            // nothing more.
            QStringList feeds = {"FREERTOS:SetFreeRTOSEnable(1)"};   // on every series
            QStringList adcParams;
            for (const Group &group : groups)
                if (group.series.contains(series)) {
                    // Feeds are appended to keep the FREERTOS entry, while adcParams is replaced.
                    // Keep each series in a single group, or its feeds would add up and the last
                    // group's adcParams would win.
                    feeds += group.feeds;
                    adcParams = group.adcParams;
                }
            // Sorted here and again in the test, because the groups list their feeds in another
            // order than the instances are tried.
            feeds.sort();
            adcParams.sort();
            QTest::newRow(qPrintable(series)) << series << feeds << adcParams;
        }
    }
    void everySeriesRelaysAsListed()
    {
        QFETCH(QString, series);
        QFETCH(QStringList, feeds);
        QFETCH(QStringList, adcParams);
        // All instances are tried on every series, so an unexpected feed fails as surely as a
        // missing one. SPI1, TMR1 and LWIP appear in no group and must stay silent everywhere. An
        // instance that gains a feed has to be added here to be noticed.
        const QStringList instances = {"FREERTOS", "USBFS", "USB_OTGFS1", "USB_OTGFS2", "USB_OTGHS1", "ADC1", "ADC2",
                                       "ADC3", "CAN1", "CAN2", "CAN3", "I2C1", "I2SF5", "USART1", "USART2",
                                       "USART3", "SPI1", "TMR1", "LWIP"};
        QStringList calls;
        for (const QString &instance : instances)
            for (const QString &call : FacadeCalls(series, instance))
                calls << instance + ":" + call;
        calls.sort();
        QCOMPARE(calls, feeds);

        // USART1 is in the list both as a sender, which counts on the VN48C536E group, and as a
        // page that must not receive anything.
        const QStringList pages = {"ADC1", "ADC2", "ADC3", "ADC-Common", "USART1"};
        QStringList received;
        for (const QString &sender : pages)
            for (int index : SignalRouting::AdcParamReceivers(series, sender, pages))
                received << sender + ">" + pages.at(index);
        received.sort();
        QCOMPARE(received, adcParams);
    }

    void everyFeedCallsItsOwnOperation()
    {
        // The order must be that of the ClockFeed enum, as the position of a name is cast to the
        // feed. A feed inserted in the enum needs its name at the same place here.
        const QStringList names = {"SetFreeRTOSEnable", "SetUSBEnable", "SetUSBOTGFS1Enable",
                                   "SetUSBOTGFS1EnableWithHS", "SetUSBOTGFS2Enable", "SetUSBOTGHS1Enable",
                                   "SetADC1Enable", "SetADC2Enable", "SetADC3Enable", "SetCAN1Enable",
                                   "SetCAN2Enable", "SetCAN3Enable", "SetI2C1Enable", "SetI2SF5Enable",
                                   "SetUSART1Enable", "SetUSART2Enable", "SetUSART3Enable"};
        // USART3 is taken as the last feed: 17 names require it to have the value 16.
        QCOMPARE(names.size(), int(Feed::USART3) + 1);
        for (int i = 0; i < names.size(); ++i) {
            FakeClock clock;
            // The other tests pass true; false here proves that the flag is handed on and not
            // fixed. A fresh FakeClock for each feed shows that exactly one operation was called.
            SignalRouting::CallClockFeed(&clock, Feed(i), false);
            QCOMPARE(clock.calls, QStringList{names.at(i) + "(0)"});
        }
        // The clock type is spelled out because it cannot be deduced from nullptr.
        SignalRouting::CallClockFeed<FakeClock>(nullptr, Feed::ADC1, true);   // no facade: nothing
    }

    void statusIgnored_data()
    {
        QTest::addColumn<QString>("ipName");
        QTest::addColumn<bool>("ignored");
        // The rows expect a match on "DMA" anywhere in the name, as in EDMA and XDMAC2, but with
        // the case respected, so dma1 is not ignored.
        QTest::newRow("DMA1") << "DMA1" << true;
        QTest::newRow("EDMA") << "EDMA" << true;
        QTest::newRow("inside") << "XDMAC2" << true;
        QTest::newRow("lower case") << "dma1" << false;
        QTest::newRow("ADC1") << "ADC1" << false;
    }
    void statusIgnored()
    {
        QFETCH(QString, ipName);
        QFETCH(bool, ignored);
        QCOMPARE(SignalRouting::IsStatusIgnored(ipName), ignored);
    }

    void pinButtonError_data()
    {
        QTest::addColumn<int>("received");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<bool>("error");
        // The statuses are plain numbers, cast to IPSTATUS in the test. The third row shows that 1
        // and 2 are no errors, so the 6 received decides the first row and the 4 among the pages
        // decides the second. Either one is enough.
        QTest::newRow("received error") << 6 << QList<int>{2, 1} << true;
        QTest::newRow("another page in error") << 2 << QList<int>{1, 4} << true;
        QTest::newRow("no page in error") << 2 << QList<int>{1, 2, 2} << false;
        QTest::newRow("no pages") << 1 << QList<int>() << false;
    }
    void pinButtonError()
    {
        QFETCH(int, received);
        QFETCH(QList<int>, pages);
        QFETCH(bool, error);
        QList<IPSTATUS> statuses;
        for (int s : pages)
            statuses << IPSTATUS(s);
        QCOMPARE(SignalRouting::PinButtonInError(IPSTATUS(received), statuses), error);
    }

    void adcParamReceivers_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QList<int>>("receivers");
        // ADC-Common stands between ADC1 and ADC2 on purpose: the expected numbers are positions
        // in this list, not ADC numbers, so "every ADC" reads 0, 2, 3 and skips position 1.
        const QStringList adcs = {"ADC1", "ADC-Common", "ADC2", "ADC3", "USART1"};
        // ADC2 occurs twice, at 1 and 2, and just the first position is expected.
        QTest::newRow("C570: any sender reaches the first ADC2")
            << "VN48C570" << "USART1" << QStringList{"ADC1", "ADC2", "ADC2"} << QList<int>{1};
        QTest::newRow("C536E: ADC2's own list too") << "VN48C536E" << "ADC2" << QStringList{"ADC2"} << QList<int>{0};
        QTest::newRow("C650 ADC-Common to every ADC") << "VN48C650" << "ADC-Common" << adcs << QList<int>{0, 2, 3};
        QTest::newRow("C683 ADC1 to ADC2 and ADC3") << "VN48C683" << "ADC1" << adcs << QList<int>{2, 3};
        // ADC2 is a receiver on this series but not a sender, so the answer is empty.
        QTest::newRow("C650 ADC2 reaches no ADC page") << "VN48C650" << "ADC2" << adcs << QList<int>();
        QTest::newRow("D244 ADC-Common") << "VN48D244" << "ADC-Common" << adcs << QList<int>{0, 2, 3};
        QTest::newRow("series without ADC rules") << "VN48C611" << "ADC-Common" << adcs << QList<int>();
    }
    void adcParamReceivers()
    {
        QFETCH(QString, series);
        QFETCH(QString, sender);
        QFETCH(QStringList, pages);
        QFETCH(QList<int>, receivers);
        // Compared without sorting, so the receivers must also come in the order of the pages.
        QCOMPARE(SignalRouting::AdcParamReceivers(series, sender, pages), receivers);
    }
};

FORGE_TEST_CLASS(TestSignalRouting)
#include "tst_SignalRouting.moc"
