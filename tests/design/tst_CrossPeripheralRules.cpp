#include "TestRegistry.h"
#include "design/CrossPeripheralRules.h"
#include "chipdb/ChipKind.h"

#include <QTest>

#include <memory>

namespace {

using Nvic = SemaphoreRoute::NvicAction;

// The route as readable lines: "ADC1:dma", "ADC1:list", "ADC1:refresh", "ADC1:quiet-refresh".
QStringList IpLines(const SemaphoreRoute &route, const QStringList &pages)
{
    QStringList lines;
    for (const SemaphoreRoute::IpAction &a : route.ipActions) {
        // The route names a page by its index in the list given to Route, so pages must be that
        // same list. An index outside it becomes "<bad index>" and shows up in the comparison
        // instead of stopping the run.
        const QString page = pages.value(a.page, "<bad index>");
        switch (a.op) {
        case SemaphoreRoute::IpAction::PassDmaList: lines << page + ":dma"; break;
        case SemaphoreRoute::IpAction::PassList: lines << page + ":list"; break;
        case SemaphoreRoute::IpAction::Refresh:
            lines << page + (a.sendParamList ? ":refresh" : ":quiet-refresh");
            break;
        }
    }
    return lines;
}

// The route holds plain indexes for middleware pages, without an operation, so the names in route
// order are the whole result.
QStringList MidNames(const SemaphoreRoute &route, const QStringList &pages)
{
    QStringList names;
    for (int i : route.middlewarePages)
        names << pages.value(i, "<bad index>");
    return names;
}

// Recording stand-ins of the pages the rules call.
struct CallLog {
    // One list serves the whole design, which is what makes the order of calls across different
    // pages visible.
    QStringList calls;
};

// Deliver calls these methods by name, so names and parameters must fit its calls or the test does
// not compile. The calls that change a page append one line with the list entries joined by
// commas: enabling S1 and S2 on SYSTEM logs "SYSTEM.Enable(S1,S2)".
struct FakeIpPage {
    QString name;
    CallLog *log;
    QString GetInstanceName() const { return name; }
    void EnableSemaphoresFromOtherIP(const QStringList &l) { log->calls << name + ".Enable(" + l.join(',') + ")"; }
    void CancelSemaphoresFromOtherIP(const QStringList &l) { log->calls << name + ".Cancel(" + l.join(',') + ")"; }
    // Logged under its own name, so a test can tell the DMA list from the full list when one page
    // receives both.
    void EnableDMATabSemaphores(const QStringList &l) { log->calls << name + ".EnableDMA(" + l.join(',') + ")"; }
    void CancelDMATabSemaphores(const QStringList &l) { log->calls << name + ".CancelDMA(" + l.join(',') + ")"; }
    void RefreshParamsIfActive(bool send) { log->calls << name + ".Refresh(" + (send ? "true" : "false") + ")"; }
};

// The refresh of a middleware page takes no flag, so its line ends in empty parentheses where a
// peripheral page logs true or false.
struct FakeMidPage {
    QString name;
    CallLog *log;
    QString GetName() const { return name; }
    void EnableSemaphore_From_OtherIP(const QStringList &l) { log->calls << name + ".Enable(" + l.join(',') + ")"; }
    void CancelSemaphore_From_OtherIP(const QStringList &l) { log->calls << name + ".Cancel(" + l.join(',') + ")"; }
    void RefreshModeParams() { log->calls << name + ".Refresh()"; }
};

struct FakeNvicPage {
    CallLog *log;
    void LockPriorityGroup(int index) { log->calls << QString("NVIC.Lock(%1)").arg(index); }
    // The logged word is Release, not Unlock; expected lists have to use the logged spelling.
    void UnlockPriorityGroup() { log->calls << "NVIC.Release()"; }
};

struct FakeNvicTable {
    CallLog *log;
    void ApplySemaphores(const QStringList &l, bool valid)
    {
        log->calls << "Table.Apply(" + l.join(',') + (valid ? ",true)" : ",false)");
    }
    void RefreshTable() { log->calls << "Table.Refresh()"; }
    // A bool given to arg prints as a number, so this logs "Table.FreeRTOS(1)" or
    // "Table.FreeRTOS(0)", unlike the words true and false in ApplySemaphores.
    void SetFreeRTOSActive(bool on) { log->calls << QString("Table.FreeRTOS(%1)").arg(on); }
    void SetLwIPActive(bool on) { log->calls << QString("Table.LwIP(%1)").arg(on); }
};

struct FakeDmaPage {
    QString name;
    CallLog *log;
    void EnableSemaphore(const QStringList &l, bool valid)
    {
        // The flag follows the list after a comma. withdrawalMirrorsTheGrant relies on that comma
        // when it rewrites ",true)" into ",false)".
        log->calls << name + ".Semaphore(" + l.join(',') + (valid ? ",true)" : ",false)");
    }
};

// A whole design of stand-in pages.
struct FakeDesign {
    CallLog log;
    // The three stores own the pages, while ip, mid and dma hold plain pointers to them in the
    // form Deliver takes. Because each page is allocated on its own, its address stays valid while
    // the vector grows.
    std::vector<std::unique_ptr<FakeIpPage>> ipStore;
    std::vector<std::unique_ptr<FakeMidPage>> midStore;
    std::vector<std::unique_ptr<FakeDmaPage>> dmaStore;
    QList<FakeIpPage *> ip;
    QList<FakeMidPage *> mid;
    QList<FakeDmaPage *> dma;
    FakeNvicPage nvicPage{&log};
    FakeNvicTable nvicTable{&log};

    FakeDesign(const QStringList &ipNames, const QStringList &midNames, const QStringList &dmaNames)
    {
        for (const QString &n : ipNames) {
            ipStore.emplace_back(new FakeIpPage{n, &log});
            ip << ipStore.back().get();
        }
        for (const QString &n : midNames) {
            midStore.emplace_back(new FakeMidPage{n, &log});
            mid << midStore.back().get();
        }
        for (const QString &n : dmaNames) {
            dmaStore.emplace_back(new FakeDmaPage{n, &log});
            dma << dmaStore.back().get();
        }
    }

    // Runs one delivery and returns just the calls it caused, since the log is emptied first. The
    // list is fixed to S1 and S2 because the tests look at who receives it, not at what it holds.
    // With withNvic false, both the NVIC page and the NVIC table are passed as null.
    QStringList deliver(const QString &series, const QString &sender, bool valid, bool withNvic = true)
    {
        log.calls.clear();
        CrossPeripheralRules::Deliver(series, sender, {"S1", "S2"}, valid, ip, mid,
                                      withNvic ? &nvicPage : nullptr, withNvic ? &nvicTable : nullptr, dma);
        return log.calls;
    }
};

// The candidates for both sender and receiver in PairingsOf. A pair with a name that is not listed
// here cannot appear in its result, so a rule for a new peripheral needs its name added.
const QStringList AllIpNames = {"SYSTEM", "EXINT", "SCFG", "ADC1", "ADC2", "ADC3", "ADC-Common", "DAC", "TMR1",
                                "TMR9", "TMR10", "TMR11", "TMR16", "TMR17", "IRTMR", "USART1", "USART2",
                                "UART4", "SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4", "OP1",
                                "OP2", "OP3", "OP4", "CMP1", "CMP2", "ACC", "USBFS", "USB_OTGFS1", "USB_OTGFS2",
                                "USB_OTGHS1", "EMAC", "CAN1", "CAN2"};
const QStringList AllMidNames = {"USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"};


// Every pairing and calibration delivery of a series, over all candidate pages: "A>B" for the
// list and a refresh, "A>B quiet" for a refresh that keeps the parameter list back, "A>B bare"
// for the list alone. DMA-only deliveries are left out.
QStringList PairingsOf(const QString &series)
{
    QStringList pairs;
    for (const QString &sender : AllIpNames) {
        // The empty middleware list keeps the result to peripheral pages; middleware targets are
        // covered by the rows of route_data.
        const SemaphoreRoute route = CrossPeripheralRules::Route(series, sender, AllIpNames, {});
        for (int i = 0; i < route.ipActions.size(); ++i) {
            const SemaphoreRoute::IpAction &a = route.ipActions.at(i);
            // A refresh is judged together with the list before it, so reaching one here on its
            // own must not produce a second pair.
            if (a.op != SemaphoreRoute::IpAction::PassList)
                continue;
            QString pair = sender + ">" + AllIpNames.at(a.page);
            // Past the end, value gives a default action whose page could happen to match, hence
            // the size check below. On VN48C620, USB_OTGFS1 yields a single list for ACC, so i + 1
            // equals the size and the pair becomes "USB_OTGFS1>ACC bare". On VN48C650, the list
            // from ADC1 to ADC-Common is followed by a refresh without parameters and becomes
            // "ADC1>ADC-Common quiet".
            const SemaphoreRoute::IpAction next = route.ipActions.value(i + 1);
            if (i + 1 < route.ipActions.size() && next.page == a.page && next.op == SemaphoreRoute::IpAction::Refresh)
                pair += next.sendParamList ? "" : " quiet";
            else
                pair += " bare";
            pairs << pair;
        }
    }
    pairs.sort();
    return pairs;
}

// "I2S1>SPI1", "SPI1>I2S1", ... up to n.
QStringList I2sSpi(int n)
{
    QStringList pairs;
    for (int i = 1; i <= n; ++i)
        pairs << QString("I2S%1>SPI%1").arg(i) << QString("SPI%1>I2S%1").arg(i);
    return pairs;
}

// Pairs every sender with every receiver, senders in the outer loop: {"OP1", "OP2"} and {"ADC1",
// "ADC2"} give OP1>ADC1, OP1>ADC2, OP2>ADC1 and OP2>ADC2. An empty list on either side gives no
// pairs.
QStringList Each(const QStringList &senders, const QStringList &receivers, const QString &mark = QString())
{
    QStringList pairs;
    for (const QString &s : senders)
        for (const QString &r : receivers)
            pairs << s + ">" + r + mark;
    return pairs;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without that ending. The slots share no members, so a test does not depend on
// one that ran before it.
class TestCrossPeripheralRules : public QObject
{
    Q_OBJECT
private slots:
    void route_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("ipPages");
        QTest::addColumn<QStringList>("midPages");
        // Stored as int, so the enum needs no registration with Qt's type system. The rows must
        // stream their values in the order of these columns, and route fetches them by these
        // names.
        QTest::addColumn<int>("nvic");
        QTest::addColumn<QStringList>("ipLines");
        QTest::addColumn<QStringList>("midLines");

        const QStringList noMid;
        // Actions come page by page, and for one page as DMA list, full list, refresh. EXINT is
        // among the pages but gets nothing from itself, and USART1 stops after the DMA list.
        QTest::newRow("EXINT on C536E: DMA list to all others, full list to the ADCs and DAC")
            << "VN48C536E" << "EXINT" << QStringList{"EXINT", "ADC1", "ADC2", "DAC", "USART1"} << noMid
            << int(Nvic::None)
            << QStringList{"ADC1:dma", "ADC1:list", "ADC1:refresh", "ADC2:dma", "ADC2:list", "ADC2:refresh",
                           "DAC:dma", "DAC:list", "DAC:refresh", "USART1:dma"}
            << QStringList();
        // ADC2 and ADC3 are offered as pages and must stay out of the result: here ADC1 reaches
        // them neither directly nor through ADC-Common.
        QTest::newRow("C650 ADC1 to ADC-Common keeps its parameter list back")
            << "VN48C650" << "ADC1" << QStringList{"ADC1", "ADC-Common", "ADC2", "ADC3"} << noMid
            << int(Nvic::None) << QStringList{"ADC-Common:list", "ADC-Common:quiet-refresh"} << QStringList();
        QTest::newRow("C650 ADC-Common to every ADC")
            << "VN48C650" << "ADC-Common" << QStringList{"ADC1", "ADC-Common", "ADC2", "ADC3"} << noMid
            << int(Nvic::None)
            << QStringList{"ADC1:list", "ADC1:refresh", "ADC2:list", "ADC2:refresh", "ADC3:list", "ADC3:refresh"}
            << QStringList();
        QTest::newRow("UART prefix reaches SYSTEM only")
            << "VN48C611" << "UART4" << QStringList{"SYSTEM", "TMR1", "UART4", "IRTMR"} << noMid
            << int(Nvic::None) << QStringList{"SYSTEM:list", "SYSTEM:refresh"} << QStringList();
        // UART4 in the row above does not reach IRTMR on the same series, while USART2 does. The
        // result follows the order of the pages offered, so IRTMR comes before SYSTEM.
        QTest::newRow("USART to IRTMR on C611, and to SYSTEM")
            << "VN48C611" << "USART2" << QStringList{"IRTMR", "SYSTEM"} << noMid << int(Nvic::None)
            << QStringList{"IRTMR:list", "IRTMR:refresh", "SYSTEM:list", "SYSTEM:refresh"} << QStringList();
        QTest::newRow("D240 TMR1 to the amplifiers and SYSTEM")
            << "VN48D240" << "TMR1" << QStringList{"SYSTEM", "TMR1", "OP1", "OP2", "OP3", "OP4", "ADC1"} << noMid
            << int(Nvic::None)
            << QStringList{"SYSTEM:list", "SYSTEM:refresh", "OP1:list", "OP1:refresh", "OP2:list", "OP2:refresh",
                           "OP3:list", "OP3:refresh", "OP4:list", "OP4:refresh"}
            << QStringList();
        // ADC1 and LWIP are offered to show that they are left out, as is SYSTEM, the sender
        // itself.
        QTest::newRow("D244 SYSTEM: timers, amplifiers, USB and FreeRTOS pages, NVIC table")
            << "VN48D244" << "SYSTEM" << QStringList{"TMR1", "TMR10", "OP1", "OP4", "SYSTEM", "ADC1"}
            << QStringList{"USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"} << int(Nvic::ApplySemaphores)
            << QStringList{"TMR1:list", "TMR1:refresh", "TMR10:list", "TMR10:refresh", "OP1:list", "OP1:refresh",
                           "OP4:list", "OP4:refresh"}
            << QStringList{"USB_DEVICE", "USB_HOST", "FREERTOS"};
        // TMR16 is a timer too, yet it is not a target of the comparators, so a rule matching the
        // bare TMR prefix would fail here.
        QTest::newRow("D240 comparators to the timers")
            << "VN48D240" << "CMP2" << QStringList{"TMR1", "TMR9", "TMR16", "CMP1"} << noMid << int(Nvic::None)
            << QStringList{"TMR1:list", "TMR1:refresh", "TMR9:list", "TMR9:refresh"} << QStringList();
        // The missing ACC rule concerns the peripheral page alone; USB_DEVICE still gets the list.
        QTest::newRow("C620 USB_OTGFS2 reaches no ACC page")
            << "VN48C620" << "USB_OTGFS2" << QStringList{"ACC", "USB_OTGFS2"} << QStringList{"USB_DEVICE"}
            << int(Nvic::None) << QStringList() << QStringList{"USB_DEVICE"};
        // Together with the next row this fixes a difference between series: ACC gets the list
        // alone on VN48C620, but the list and a refresh on VN48C652.
        QTest::newRow("C620 USB_OTGFS1 reaches ACC without a refresh")
            << "VN48C620" << "USB_OTGFS1" << QStringList{"ACC"} << noMid << int(Nvic::None)
            << QStringList{"ACC:list"} << QStringList();
        QTest::newRow("C652 USB_OTGFS2 reaches ACC and refreshes it")
            << "VN48C652" << "USB_OTGFS2" << QStringList{"ACC"} << noMid << int(Nvic::None)
            << QStringList{"ACC:list", "ACC:refresh"} << QStringList();
        QTest::newRow("FREERTOS: SYSTEM and EMAC, USB and lwIP pages, NVIC")
            << "VN48C650" << "FREERTOS" << QStringList{"SYSTEM", "EMAC", "TMR1"}
            << QStringList{"USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"} << int(Nvic::FreeRtos)
            << QStringList{"SYSTEM:list", "SYSTEM:refresh", "EMAC:list", "EMAC:refresh"}
            << QStringList{"USB_DEVICE", "USB_HOST", "LWIP"};
        // VN48C536 has no pairing rules, as later rows show, so the lwIP targets do not depend on
        // them.
        QTest::newRow("LWIP: EMAC, FreeRTOS page, NVIC lwIP mode")
            << "VN48C536" << "LWIP" << QStringList{"EMAC", "SYSTEM"} << QStringList{"FREERTOS", "LWIP"}
            << int(Nvic::LwIp) << QStringList{"EMAC:list", "EMAC:refresh"} << QStringList{"FREERTOS"};
        QTest::newRow("EMAC to LWIP") << "VN48C650" << "EMAC" << QStringList{"EMAC"}
                                      << QStringList{"USB_DEVICE", "LWIP"} << int(Nvic::None) << QStringList()
                                      << QStringList{"LWIP"};
        QTest::newRow("CAN2 on C570 reaches USB_DEVICE")
            << "VN48C570" << "CAN2" << QStringList{"CAN2"} << QStringList{"USB_HOST", "USB_DEVICE"}
            << int(Nvic::None) << QStringList() << QStringList{"USB_DEVICE"};
        QTest::newRow("CAN2 on C574 reaches no middleware")
            << "VN48C574" << "CAN2" << QStringList{"CAN2"} << QStringList{"USB_DEVICE"} << int(Nvic::None)
            << QStringList() << QStringList();
        // The name lacks the final E of VN48C536E, for which EXINT also sends ADC1 the full list.
        // Here the DMA list is all that goes out.
        QTest::newRow("series without rules: no pairs, EXINT still sends the DMA list")
            << "VN48C536" << "EXINT" << QStringList{"ADC1", "TMR1"} << noMid << int(Nvic::None)
            << QStringList{"ADC1:dma", "TMR1:dma"} << QStringList();
        // The NVIC action and the USB page remain although the timer pairs are gone.
        QTest::newRow("series without rules: SYSTEM reaches no timer")
            << "VN48C536" << "SYSTEM" << QStringList{"TMR1"} << QStringList{"USB_HOST"}
            << int(Nvic::ApplySemaphores) << QStringList() << QStringList{"USB_HOST"};
        // On VN48C611 I2S2 gets just the DMA list from SCFG; in the next row, on VN48C620, it gets
        // the full list and a refresh, and ADC1 gets nothing.
        QTest::newRow("SCFG sends the DMA list on C611 only")
            << "VN48C611" << "SCFG" << QStringList{"SCFG", "ADC1", "I2S2"} << noMid << int(Nvic::None)
            << QStringList{"ADC1:dma", "I2S2:dma"} << QStringList();
        QTest::newRow("SCFG to I2S2 and I2S3 on C620")
            << "VN48C620" << "SCFG" << QStringList{"ADC1", "I2S2", "I2S3"} << noMid << int(Nvic::None)
            << QStringList{"I2S2:list", "I2S2:refresh", "I2S3:list", "I2S3:refresh"} << QStringList();
        QTest::newRow("SPI3 to I2S3 where three pairs exist")
            << "VN48C618" << "SPI3" << QStringList{"I2S1", "I2S3", "SPI3"} << noMid << int(Nvic::None)
            << QStringList{"I2S3:list", "I2S3:refresh"} << QStringList();
        QTest::newRow("I2S4 to SPI4 on C680")
            << "VN48C680" << "I2S4" << QStringList{"SPI4"} << noMid << int(Nvic::None)
            << QStringList{"SPI4:list", "SPI4:refresh"} << QStringList();
        QTest::newRow("SPI3 has no pair on C570")
            << "VN48C570" << "SPI3" << QStringList{"I2S3"} << noMid << int(Nvic::None) << QStringList()
            << QStringList();
        // Spelled TMR1, this sender reaches both SYSTEM and OP1 on VN48D240, so the empty result
        // comes from the case alone.
        QTest::newRow("prefix test is case-sensitive")
            << "VN48D240" << "tmr1" << QStringList{"SYSTEM", "OP1"} << noMid << int(Nvic::None) << QStringList()
            << QStringList();
        QTest::newRow("series name compared exactly")
            << "vn48c650" << "ADC-Common" << QStringList{"ADC1"} << noMid << int(Nvic::None) << QStringList()
            << QStringList();
        QTest::newRow("a sender no rule names")
            << "VN48C650" << "CRC" << QStringList{"SYSTEM", "ADC1"} << AllMidNames << int(Nvic::None)
            << QStringList() << QStringList();
    }
    void route()
    {
        QFETCH(QString, series);
        QFETCH(QString, sender);
        QFETCH(QStringList, ipPages);
        QFETCH(QStringList, midPages);
        QFETCH(int, nvic);
        QFETCH(QStringList, ipLines);
        QFETCH(QStringList, midLines);
        // The same two page lists go to Route and to the helpers below, because the indexes in the
        // route have no meaning with other lists.
        const SemaphoreRoute route = CrossPeripheralRules::Route(series, sender, ipPages, midPages);
        QCOMPARE(int(route.nvic), nvic);
        QCOMPARE(IpLines(route, ipPages), ipLines);
        QCOMPARE(MidNames(route, midPages), midLines);
    }

    // The pairing and USB calibration tables, series by series, as the rule set lists them.
    void everySeriesHasItsPairs_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("pairs");

        const QStringList timers = {"TMR1", "TMR9", "TMR10", "TMR11", "TMR16", "TMR17"};
        // The 15 pairs shared by all the groups below: SYSTEM to six timers, those timers back to
        // SYSTEM, and three serial ports to SYSTEM.
        const QStringList common = Each({"SYSTEM"}, timers) + Each(timers, {"SYSTEM"})
                                   + Each({"USART1", "USART2", "UART4"}, {"SYSTEM"});
        const QStringList tmr1617 = Each({"TMR16", "TMR17"}, {"IRTMR"});
        const QStringList tmr1011 = Each({"TMR10", "TMR11"}, {"IRTMR"});
        const QStringList usartIr = Each({"USART1", "USART2"}, {"IRTMR"});
        const QStringList scfg = Each({"SCFG"}, {"I2S2", "I2S3"});
        // Begins with a space because PairingsOf appends its marks straight after the name of the
        // receiver.
        const QString bare = " bare";
        struct Group {
            QStringList series;
            QStringList pairs;
        };
        // Each series belongs in one group at most. The lookup below assigns and does not append,
        // so with two matches the later group would replace the earlier one.
        const QList<Group> groups = {
            {{"VN48C610", "VN48E033"}, tmr1617 + I2sSpi(2) + QStringList{"EXINT>ADC1"}},
            {{"VN48C611", "VN48C615"}, tmr1617 + usartIr + I2sSpi(2) + QStringList{"EXINT>ADC1"}},
            {{"VN48C620"}, tmr1617 + I2sSpi(3) + scfg + QStringList{"EXINT>ADC1", "USB_OTGFS1>ACC" + bare}},
            {{"VN48C618", "VN48V618"},
             tmr1011 + I2sSpi(3) + scfg + Each({"EXINT"}, {"ADC1", "DAC"}) + QStringList{"USB_OTGFS1>ACC" + bare}},
            {{"VN48C512", "VN48C516", "VN48C697"},
             tmr1011 + I2sSpi(3) + scfg + QStringList{"EXINT>ADC1", "USB_OTGFS1>ACC" + bare}},
            {{"VN48C536E", "VN48C539", "VN48V536E"},
             I2sSpi(4) + Each({"EXINT"}, {"ADC1", "ADC2", "DAC"}) + QStringList{"ADC2>ADC1", "USBFS>ACC" + bare}},
            {{"VN48C570"}, I2sSpi(2) + Each({"EXINT"}, {"ADC1", "ADC2"}) + QStringList{"ADC2>ADC1", "USBFS>ACC" + bare}},
            {{"VN48C574", "VN48RX574"}, I2sSpi(2) + QStringList{"EXINT>ADC1", "CMP1>CMP2"}},
            {{"VN48C650", "VN48C652"},
             tmr1011 + I2sSpi(4) + scfg + QStringList{"ADC1>ADC-Common quiet"}
                 + Each({"ADC-Common"}, {"ADC1", "ADC2", "ADC3"}) + Each({"EXINT"}, {"ADC1", "ADC2", "ADC3", "DAC"})
                 + Each({"USB_OTGFS1", "USB_OTGFS2"}, {"ACC"})},
            {{"VN48C680", "VN48C681", "VN48C683"},
             tmr1011 + I2sSpi(4) + QStringList{"ADC1>ADC-Common quiet"} + Each({"ADC-Common"}, {"ADC1", "ADC2"})
                 + Each({"EXINT"}, {"ADC1", "ADC2", "DAC"}) + QStringList{"USB_OTGFS1>ACC"}},
            {{"VN48D240", "VN48D244"},
             tmr1011 + usartIr + I2sSpi(2) + QStringList{"ADC1>ADC-Common quiet"}
                 + Each({"ADC-Common"}, {"ADC1", "ADC2"}) + Each({"OP1", "OP2"}, {"ADC1", "ADC2"})
                 + Each({"OP3", "OP4"}, {"ADC1"}) + Each({"EXINT"}, {"ADC1", "ADC2", "DAC"})
                 + Each({"CMP1", "CMP2"}, {"TMR1", "TMR9", "TMR10", "TMR11"})
                 + Each({"TMR1", "SYSTEM"}, {"OP1", "OP2", "OP3", "OP4"})},
        };
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        // The groups above name 23 series. A series added to the table fails this check first,
        // which prompts a decision about its pairs; the failed compare also returns before any row
        // is added.
        QCOMPARE(count, 24);
        for (int i = 0; i < count; ++i) {
            const QString series = table[i].series;
            QStringList pairs;   // a series no group names has no pairs at all
            // The name must match exactly. A misspelled series in a group leaves the real one with
            // an empty expectation, and its row fails as soon as the rules give it a pair.
            for (const Group &group : groups)
                if (group.series.contains(series))
                    pairs = common + group.pairs;
            // PairingsOf returns its pairs sorted, so the expectation needs the same order; the
            // groups can then list pairs in whatever order reads best.
            pairs.sort();
            QTest::newRow(qPrintable(series)) << series << pairs;
        }
    }
    void everySeriesHasItsPairs()
    {
        QFETCH(QString, series);
        QFETCH(QStringList, pairs);
        QCOMPARE(PairingsOf(series), pairs);
    }

    void freeRtosGrantAndWithdrawal()
    {
        // FREERTOS is in the design as a page, yet no line for it is expected, since a sender does
        // not get its own list. The order checked is NVIC, peripherals, middleware, DMA, with the
        // list reaching a page before its refresh.
        FakeDesign design({"SYSTEM", "EMAC"}, {"FREERTOS", "USB_DEVICE"}, {"DMA"});
        QCOMPARE(design.deliver("VN48C650", "FREERTOS", true),
                 QStringList({"NVIC.Lock(4)", "Table.FreeRTOS(1)", "SYSTEM.Enable(S1,S2)", "SYSTEM.Refresh(true)",
                              "EMAC.Enable(S1,S2)", "EMAC.Refresh(true)", "USB_DEVICE.Enable(S1,S2)",
                              "USB_DEVICE.Refresh()", "DMA.Semaphore(S1,S2,true)"}));
        // The withdrawal still refreshes with true: that flag tells whether the parameter list is
        // sent, not whether the semaphores are granted.
        QCOMPARE(design.deliver("VN48C650", "FREERTOS", false),
                 QStringList({"NVIC.Release()", "Table.FreeRTOS(0)", "SYSTEM.Cancel(S1,S2)", "SYSTEM.Refresh(true)",
                              "EMAC.Cancel(S1,S2)", "EMAC.Refresh(true)", "USB_DEVICE.Cancel(S1,S2)",
                              "USB_DEVICE.Refresh()", "DMA.Semaphore(S1,S2,false)"}));
    }

    void nvicPhaseNeedsTheNvicPage()
    {
        // Two DMA pages show that the list goes to all of them and not just to the first.
        FakeDesign design({"TMR1"}, {}, {"DMA1", "DMA2"});
        QCOMPARE(design.deliver("VN48C650", "SYSTEM", true, false),
                 QStringList({"TMR1.Enable(S1,S2)", "TMR1.Refresh(true)", "DMA1.Semaphore(S1,S2,true)",
                              "DMA2.Semaphore(S1,S2,true)"}));
        // With the NVIC objects present, two table calls come first and the remaining lines are
        // the same as above. No priority group is locked, as SYSTEM just hands its list to the
        // table.
        QCOMPARE(design.deliver("VN48C650", "SYSTEM", true),
                 QStringList({"Table.Apply(S1,S2,true)", "Table.Refresh()", "TMR1.Enable(S1,S2)",
                              "TMR1.Refresh(true)", "DMA1.Semaphore(S1,S2,true)", "DMA2.Semaphore(S1,S2,true)"}));
    }

    // Apart from the NVIC priority group, a withdrawal reaches exactly the pages the grant
    // reached, with the same refreshes; on every series, from every sender.
    void withdrawalMirrorsTheGrant()
    {
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        FakeDesign design(AllIpNames, AllMidNames, {"DMA"});
        for (int s = 0; s < count; ++s) {
            // Middleware names are senders too, 44 in all for each series. The check for the
            // sender's own page looks for the name with a dot, so TMR1 does not match a line of
            // TMR10.
            for (const QString &sender : AllIpNames + AllMidNames) {
                QStringList grant = design.deliver(table[s].series, sender, true);
                QStringList withdrawal = design.deliver(table[s].series, sender, false);
                // Rewrites the grant into the withdrawal it should lead to. ".Enable" also turns
                // ".EnableDMA" into ".CancelDMA". The comma in ",true)" spares "Refresh(true)",
                // which must stay the same in both directions.
                grant.replaceInStrings(".Enable", ".Cancel").replaceInStrings(",true)", ",false)");
                // Locking takes a group index and releasing takes none, so the whole call is
                // replaced. A lock with an index other than 4 would stay in the text and fail the
                // compare.
                grant.replaceInStrings("NVIC.Lock(4)", "NVIC.Release()").replaceInStrings("FreeRTOS(1)", "FreeRTOS(0)");
                grant.replaceInStrings("LwIP(1)", "LwIP(0)");
                // A mismatch ends the whole test at the first series and sender that differ, so
                // later ones are not reported in that run.
                QCOMPARE(withdrawal, grant);
                // The sender's own page never receives its own list.
                for (const QString &call : withdrawal)
                    QVERIFY2(!call.startsWith(sender + "."), qPrintable(sender + " " + call));
            }
        }
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below it;
// without that, its meta-object code would be missing at link time.
FORGE_TEST_CLASS(TestCrossPeripheralRules)
#include "tst_CrossPeripheralRules.moc"
