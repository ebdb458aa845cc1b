/*
 * Checks the lwIP rules by feeding them small parameter lists and comparing the texts they leave
 * behind. Each test turns "NAME=value" strings into a list, hands it to one check or to the
 * complete run, which change it in place, and reads single entries back by name. A row lists just
 * the options its rule needs, and the expected numbers can be recomputed from them. Thread and
 * checksum tests pass a second list, which stands for the kernel's or a peripheral's parameters.
 * No state is shared between tests.
 */
#include "TestRegistry.h"
#include "chipdb/ValueHelpers.h"
#include "pages/middleware/LwipRules.h"

#include <QTest>

namespace {

// "NAME=value" texts; a third part "NAME=value=hex" makes a hexadecimal parameter.
QList<RefParameter> params(const QStringList &assignments)
{
    // QStringList::value() gives an empty string past the end, so "TCP_SNDLOWAT=" makes a
    // parameter with an empty value and a missing third part means decimal. Default, Min and Max
    // stay empty, so a bound found later was written by the rule or by the test itself.
    QList<RefParameter> out;
    for (const QString &a : assignments) {
        const QStringList parts = a.split(QLatin1Char('='));
        RefParameter p;
        p.Name = parts.value(0);
        p.CurrentValue = parts.value(1);
        p.Type = parts.value(2) == QLatin1String("hex") ? QStringLiteral("hexadecimal") : QStringLiteral("integer");
        p.CurrentValueType = parts.value(2) == QLatin1String("hex") ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
        out << p;
    }
    return out;
}

// The first entry with the name wins. An unknown name yields a default-constructed parameter
// instead of a failure, so a mistyped name in a test shows up as empty fields in the comparison.
RefParameter get(const QList<RefParameter> &list, const QString &name)
{
    for (const RefParameter &p : list)
        if (p.Name == name)
            return p;
    return RefParameter();
}

// Default, Min, Max and value in one text, so a row states them together.
QString fields(const QList<RefParameter> &list, const QString &name)
{
    // An empty field leaves its place blank, as in "min , max 5839", so a row also states which
    // bounds a rule must leave unset. The four texts go into one arg() call and are replaced in a
    // single pass.
    const RefParameter p = get(list, name);
    return QStringLiteral("default %1, min %2, max %3, value %4").arg(p.DefaultValue, p.Min, p.Max, p.CurrentValue);
}

// The headers add up to 0 + 14 + 20 + 20 = 54 bytes. The rows that append this list rely on that
// sum, so changing one length here changes their expected numbers.
const QStringList PoolHeaders = {"PBUF_LINK_ENCAPSULATION_HLEN=0", "PBUF_LINK_HLEN=14", "PBUF_IP_HLEN=20",
                                 "PBUF_TRANSPORT_HLEN=20"};

} // namespace

// The lwIP option rules: computed defaults, bounds and the checksum switch, each from the options
// lwIP derives it from.
class TestLwipRules : public QObject
{
    Q_OBJECT

private slots:
    void tcpWindowBound_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("max");
        // The 16-bit window is shifted by the scale: 65535 << 2 = 262140. With pools taken from
        // the heap, the pool size does not limit it.
        QTest::newRow("scaled window") << QStringList{"LWIP_WND_SCALE=1", "TCP_RCV_SCALE=2", "LWIP_TCP=1",
                                                      "MEMP_MEM_MALLOC=1"}
                                       << "262140";
        // The same shift of 2 is given but switched off, so the bound falls back to the plain
        // 16-bit maximum.
        QTest::newRow("scale off") << QStringList{"LWIP_WND_SCALE=0", "TCP_RCV_SCALE=2", "LWIP_TCP=1",
                                                  "MEMP_MEM_MALLOC=1"}
                                   << "65535";
        // Each of the 16 buffers carries 592 - 54 = 538 bytes of payload, and 16 * 538 = 8608 is
        // below 65535, so the pool sets the bound.
        QTest::newRow("pool holds less than 16 bits")
            << (QStringList{"LWIP_WND_SCALE=0", "LWIP_TCP=1", "MEMP_MEM_MALLOC=0", "PBUF_POOL_SIZE=16",
                            "PBUF_POOL_BUFSIZE=592", "LWIP_DISABLE_TCP_SANITY_CHECKS=0"}
                + PoolHeaders)
            << "8608";
        QTest::newRow("sanity checks off ignore the pool")
            << (QStringList{"LWIP_WND_SCALE=0", "LWIP_TCP=1", "MEMP_MEM_MALLOC=0", "PBUF_POOL_SIZE=16",
                            "PBUF_POOL_BUFSIZE=592", "LWIP_DISABLE_TCP_SANITY_CHECKS=1"}
                + PoolHeaders)
            << "65535";
        // Without TCP the bound is the largest unsigned 32-bit number, 2^32 - 1, so no 32-bit
        // window is refused.
        QTest::newRow("no TCP, no bound") << QStringList{"LWIP_TCP=0", "LWIP_WND_SCALE=0"} << "4294967295";
    }
    void tcpWindowBound()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, max);
        // QFETCH made a local copy of the row, so appending the target option here does not change
        // the test data. The same pattern is used in the tests below.
        auto list = params(inputs << "TCP_WND=2144");
        LwipRules::CheckLwipTcpWnd(list);
        QCOMPARE(get(list, "TCP_WND").Max, max);
    }

    // One pass of all rules: the queue length follows its default, and the queue low-water mark
    // reads the length the earlier rule gave.
    void sendBufferFamily_data()
    {
        // The expected numbers for 5840 over 1460 work out like this. Queue length: (4 * 5840 +
        // 1459) / 1460 = 16.999, rounded to 17, with minimum 2 * 5840 / 1460 = 8. Low-water mark:
        // the larger of 5840 / 2 and 2 * 1460 + 1, so 2921, with maximum 5840 - 1. Queue low-water
        // mark: 17 / 2 = 8, with maximum 17 - 1.
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QString>("mss");
        QTest::addColumn<QString>("queueLen");
        QTest::addColumn<QString>("lowWater");
        QTest::addColumn<QString>("queueLowWater");
        QTest::newRow("5840 over 1460") << "5840" << "1460" << "default 17, min 8, max 65535, value 17"
                                        << "default 2921, min , max 5839, value 2921"
                                        << "default 8, min , max 16, value 8";
        // Rounded, not the integer quotient 8.
        QTest::newRow("2920 over 1460") << "2920" << "1460" << "default 9, min 4, max 65535, value 9"
                                        << "default 2919, min , max 2919, value 2919"
                                        << "default 5, min , max 8, value 5";
        // Here two limits take over. 2 * 536 + 1 = 1073 would exceed the buffer, so the low-water
        // mark is cut to 1072 - 1 = 1071. Half the queue length, 9 / 2 = 4, is raised to the floor
        // of 5.
        QTest::newRow("lwIP's own defaults") << "1072" << "536" << "default 9, min 4, max 65535, value 9"
                                             << "default 1071, min , max 1071, value 1071"
                                             << "default 5, min , max 8, value 5";
    }
    void sendBufferFamily()
    {
        QFETCH(QString, buffer);
        QFETCH(QString, mss);
        auto list = params({"LWIP_TCP=1", "LWIP_DISABLE_TCP_SANITY_CHECKS=0", "TCP_SND_BUF=" + buffer,
                            "TCP_MSS=" + mss, "TCP_SND_QUEUELEN=", "TCP_SNDLOWAT=", "TCP_SNDQUEUELOWAT="});
        // The three targets start empty, so their values take the new defaults. The complete run
        // is needed because TCP_SNDQUEUELOWAT depends on the TCP_SND_QUEUELEN value set in the
        // same pass; with that still empty there would be nothing to halve.
        LwipRules::Run(list, {}, {});
        QTEST(fields(list, "TCP_SND_QUEUELEN"), "queueLen");
        QTEST(fields(list, "TCP_SNDLOWAT"), "lowWater");
        QTEST(fields(list, "TCP_SNDQUEUELOWAT"), "queueLowWater");
    }

    // A value already set stays; its bounds move and a later step of the check restores it.
    void sendQueueKeepsASetValueAndSurvivesNoSegmentSize()
    {
        // The value 9 lies between the new bounds but differs from the new default 17, which shows
        // that a set value is not pulled along with its default.
        auto list = params({"LWIP_TCP=1", "LWIP_DISABLE_TCP_SANITY_CHECKS=0", "TCP_SND_BUF=5840",
                            "TCP_MSS=1460", "TCP_SND_QUEUELEN=9"});
        LwipRules::CheckLwipTcpSndQueueLen(list);
        QCOMPARE(fields(list, "TCP_SND_QUEUELEN"), QString("default 17, min 8, max 65535, value 9"));

        // A segment size of 0 cannot be divided by. Default and minimum therefore keep what the
        // list held before, 9 and 2, the value stays empty, and just the maximum is written, as
        // the largest signed 32-bit number.
        list = params({"LWIP_TCP=0", "TCP_SND_BUF=5840", "TCP_MSS=0", "TCP_SND_QUEUELEN="});
        list[3].DefaultValue = "9";
        list[3].Min = "2";
        LwipRules::CheckLwipTcpSndQueueLen(list);
        QCOMPARE(fields(list, "TCP_SND_QUEUELEN"), QString("default 9, min 2, max 2147483647, value "));
    }

    void systemTimeouts_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("expected");
        // The default counts the timers of the enabled options: TCP 1, ARP 1, DHCP 2, and DNS 1
        // from the option the test body adds, which makes 5. With a fixed pool the same number is
        // also the minimum.
        const QStringList base{"LWIP_TCP=1", "LWIP_ARP=1", "LWIP_DHCP=1", "IP_REASSEMBLY=0", "LWIP_IPV6=0"};
        QTest::newRow("fixed pool with timers") << (base + QStringList{"MEMP_MEM_MALLOC=0", "LWIP_TIMERS=1",
                                                                       "MEMP_NUM_SYS_TIMEOUT="})
                                                << "default 5, min 5, max , value 5";
        QTest::newRow("heap pools need no minimum")
            << (base + QStringList{"MEMP_MEM_MALLOC=1", "LWIP_TIMERS=1", "MEMP_NUM_SYS_TIMEOUT=4"})
            << "default 5, min 0, max , value 4";
        // Options missing from the list count as 0, so this is DNS 1 plus IPv6 1 * (1 + 1 + 1) =
        // 4. The parameter is hexadecimal, so default and minimum are written as 0x4, while the
        // set value 0x0 stays although it is below the minimum.
        QTest::newRow("IPv6 with reassembly and MLD")
            << QStringList{"LWIP_IPV6=1", "LWIP_IPV6_REASS=1", "LWIP_IPV6_MLD=1", "MEMP_MEM_MALLOC=0",
                           "LWIP_TIMERS=1", "MEMP_NUM_SYS_TIMEOUT=0x0=hex"}
            << "default 0x4, min 0x4, max , value 0x0";
    }
    void systemTimeouts()
    {
        QFETCH(QStringList, inputs);
        auto list = params(inputs << "LWIP_DNS=1");
        LwipRules::CheckLwipSysTimeouts(list);
        QTEST(fields(list, "MEMP_NUM_SYS_TIMEOUT"), "expected");
    }

    void poolBufferAndSegmentBounds_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("bufferMin");
        QTest::addColumn<QString>("mssMax");
        // A buffer must hold the 54 header bytes and at least one more, hence 55. The other two
        // rows expect 4, the memory alignment they pass in.
        QTest::newRow("headers of a checked pool")
            << (QStringList{"MEMP_MEM_MALLOC=0", "PBUF_POOL_SIZE=16", "LWIP_TCP=1",
                            "LWIP_DISABLE_TCP_SANITY_CHECKS=0", "MEM_ALIGNMENT=4", "PBUF_POOL_BUFSIZE=592"}
                + PoolHeaders)
            << "55" << "1460";
        // From 1524 bytes the link header of 14 and the IP and TCP headers of 40 leave 1470. With
        // a single buffer in the pool half of that is allowed, 735.
        QTest::newRow("one pool buffer halves the segment")
            << QStringList{"MEMP_MEM_MALLOC=1", "PBUF_POOL_SIZE=1", "PBUF_POOL_BUFSIZE=1524", "PBUF_LINK_HLEN=14",
                           "MEM_ALIGNMENT=4"}
            << "4" << "735";
        // 40 - 14 - 40 is negative; the bound must stop at 0 and not wrap to a huge unsigned
        // number.
        QTest::newRow("a pool too small for any segment")
            << QStringList{"PBUF_POOL_SIZE=4", "PBUF_POOL_BUFSIZE=40", "PBUF_LINK_HLEN=14", "MEM_ALIGNMENT=4"}
            << "4" << "0";
    }
    void poolBufferAndSegmentBounds()
    {
        QFETCH(QStringList, inputs);
        auto list = params(inputs << "TCP_MSS=536");
        LwipRules::CheckLwipPbufPoolBufSize(list);
        LwipRules::CheckLwipTcpMss(list);
        QTEST(get(list, "PBUF_POOL_BUFSIZE").Min, "bufferMin");
        QTEST(get(list, "TCP_MSS").Max, "mssMax");
    }

    void simpleDefaults_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("PPP API under an OS") << QStringList{"PPP_SUPPORT=1", "NO_SYS=0"} << "LWIP_PPP_API" << "1";
        QTest::newRow("PPP API without an OS") << QStringList{"PPP_SUPPORT=1", "NO_SYS=1"} << "LWIP_PPP_API"
                                               << "0";
        // The threshold is the smaller of a quarter window and four segments. Here 2144 / 4 = 536
        // is below 4 * 536 = 2144; in the next row 4 * 1460 = 5840 is below 65535 / 4 = 16383.
        QTest::newRow("window update by window") << QStringList{"TCP_WND=2144", "TCP_MSS=536"}
                                                 << "TCP_WND_UPDATE_THRESHOLD" << "536";
        QTest::newRow("window update by segment") << QStringList{"TCP_WND=65535", "TCP_MSS=1460"}
                                                  << "TCP_WND_UPDATE_THRESHOLD" << "5840";
        // Five queued buffers of 592 bytes would allow 2960, which is cut to 1023. With one
        // buffer, the next row, 592 is below the cap and stands.
        QTest::newRow("request length capped") << QStringList{"LWIP_HTTPD_REQ_QUEUELEN=5", "PBUF_POOL_BUFSIZE=592"}
                                               << "LWIP_HTTPD_MAX_REQ_LENGTH" << "1023";
        QTest::newRow("request length of one buffer")
            << QStringList{"LWIP_HTTPD_REQ_QUEUELEN=1", "PBUF_POOL_BUFSIZE=592"} << "LWIP_HTTPD_MAX_REQ_LENGTH"
            << "592";
    }
    void simpleDefaults()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        // The target is added with an empty value, so the test can check that the default is
        // computed and also becomes the current value.
        auto list = params(inputs << target + "=");
        LwipRules::Run(list, {}, {});
        QCOMPARE(get(list, target).DefaultValue, expected);
        QCOMPARE(get(list, target).CurrentValue, expected);
    }

    void threadBounds_data()
    {
        QTest::addColumn<QStringList>("freeRtos");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("noSys");
        // The heap is given in bytes and the stack in words of 4 bytes, so 15360 / 4 = 3840 is the
        // largest stack. The highest usable priority is one below the count: 16 - 1 = 15.
        QTest::newRow("heap and priorities")
            << QStringList{"configMINIMAL_STACK_SIZE=128", "TOTAL_HEAP_SIZE=15360", "configMAX_PRIORITIES=16"}
            << "min 128, max 3840" << "max 15" << "0";
        QTest::newRow("no heap: the stack budget") << QStringList{"configMINIMAL_STACK_SIZE=128", "TOTAL_HEAP_SIZE=0",
                                                                  "configMAX_PRIORITIES=7"}
                                                   << "min 128, max 2048" << "max 6" << "0";
        // Nothing arrived from FreeRTOS yet: empty stays empty, no 0 and no all-ones priority.
        QTest::newRow("no FreeRTOS parameters") << QStringList{} << "min , max " << "max " << "0";
        // A kernel list that arrived with no priorities: the maximum is 0 - 1, written unsigned.
        QTest::newRow("kernel priorities 0")
            << QStringList{"configMINIMAL_STACK_SIZE=128", "TOTAL_HEAP_SIZE=15360", "configMAX_PRIORITIES=0"}
            << "min 128, max 3840" << "max 4294967295" << "0";
        // NO_SYS is lwIP's own switch: the kernel's settings bound the threads all the same.
        QTest::newRow("NO_SYS on beside the kernel")
            << QStringList{"configMINIMAL_STACK_SIZE=128", "TOTAL_HEAP_SIZE=15360", "configMAX_PRIORITIES=16"}
            << "min 128, max 3840" << "max 15" << "1";
    }
    void threadBounds()
    {
        QFETCH(QStringList, freeRtos);
        QFETCH(QString, noSys);
        auto other = params(freeRtos);
        // This maximum matters when the heap size is 0: it is then the stack's upper bound, 2048.
        // With a heap of 15360 the bound is 3840, although that is larger than this value.
        for (RefParameter &p : other)
            if (p.Name == "configMINIMAL_STACK_SIZE")
                p.Max = "2048";
        auto list = params({"TCPIP_THREAD_STACKSIZE=1024", "SNMP_STACK_SIZE=1024", "DEFAULT_THREAD_PRIO=1",
                            "SNMP_THREAD_PRIO=1", "NO_SYS=" + noSys});
        list[1].Max = "1500";   // a bound of the description stays
        list[3].Max = "3";
        LwipRules::CheckLwipThreadParams(list, other);
        const RefParameter stack = get(list, "TCPIP_THREAD_STACKSIZE");
        QTEST(QString("min %1, max %2").arg(stack.Min, stack.Max), "stack");
        QTEST("max " + get(list, "DEFAULT_THREAD_PRIO").Max, "priority");
        QCOMPARE(get(list, "SNMP_STACK_SIZE").Max, QString("1500"));
        QCOMPARE(get(list, "SNMP_THREAD_PRIO").Max, QString("3"));
    }

    // Under the kernel lwIP's stack size 0 would be below the bound: the default rises to it and an
    // untyped value follows; a typed value outside stays for the page to mark.
    void threadStackDefaultRisesToKernelMinimum()
    {
        const auto other = params({"configMINIMAL_STACK_SIZE=128", "TOTAL_HEAP_SIZE=15360", "configMAX_PRIORITIES=7"});
        auto list = params({"TCPIP_THREAD_STACKSIZE=0", "DEFAULT_THREAD_STACKSIZE=2", "SLIPIF_THREAD_STACKSIZE=0",
                            "SNMP_STACK_SIZE=0"});
        // Every default starts at 0, as does the value of the first entry, which was not typed and
        // so must follow its default up to 128. The indexes below depend on the order of the list
        // above.
        for (RefParameter &p : list)
            p.DefaultValue = "0";
        list[1].ManualModify = true;   // typed 2
        list[2].CurrentValue = "512";  // a value above the bound stays
        LwipRules::CheckLwipThreadParams(list, other);
        QCOMPARE(fields(list, "TCPIP_THREAD_STACKSIZE"), QString("default 128, min 128, max 3840, value 128"));
        QCOMPARE(fields(list, "DEFAULT_THREAD_STACKSIZE"), QString("default 128, min 128, max 3840, value 2"));
        QCOMPARE(get(list, "SLIPIF_THREAD_STACKSIZE").CurrentValue, QString("512"));

        // Without the kernel nothing moves.
        auto alone = params({"TCPIP_THREAD_STACKSIZE=0"});
        alone[0].DefaultValue = "0";
        LwipRules::CheckLwipThreadParams(alone, {});
        QCOMPARE(fields(alone, "TCPIP_THREAD_STACKSIZE"), QString("default 0, min , max , value 0"));
    }

    void hardwareChecksum_data()
    {
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QString>("expected");
        QTest::newRow("offload on") << QStringList{"Hardware_Checksum=TRUE"} << "1";
        QTest::newRow("offload off") << QStringList{"Hardware_Checksum=FALSE"} << "0";
        QTest::newRow("another text") << QStringList{"Hardware_Checksum=yes"} << "typed";
        // A list without the checksum entry must leave the switch alone, just as a text other than
        // TRUE or FALSE does. The start value "typed" is no valid setting, so an unwanted write
        // would show.
        QTest::newRow("another page's list") << QStringList{"Speed=EMAC_SPEED_100MBPS"} << "typed";
    }
    void hardwareChecksum()
    {
        QFETCH(QStringList, other);
        auto list = params({"CHECKSUM_BY_HARDWARE=typed"});
        LwipRules::Run(list, {}, params(other));
        QTEST(get(list, "CHECKSUM_BY_HARDWARE").CurrentValue, "expected");
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output included below must come after the
// class definition; without it the program does not link.
FORGE_TEST_CLASS(TestLwipRules)
#include "tst_LwipRules.moc"
