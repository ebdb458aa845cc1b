/*
 * Checks how single lines of lwipopts.h come about by calling the emitter's writers directly on
 * strings, without a project folder. A writer gets the output text, a header's text and an option
 * name, compares the design's value with the default and appends a comment and a define when they
 * differ. Its bool tells whether the file may go on, not whether something was written. Small
 * made-up headers serve the single writers; the computed defaults and the groups run against the
 * real option headers. The last tests cover the fixed switches and the alignment of the values.
 */
#include "LwipFixtures.h"
#include "TestRegistry.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"
#include "chipdb/ChipKind.h"

#include <QTest>

#include <memory>

using namespace LwipFixtures;

namespace {

// Enabled and given its parameters, nothing more: the writers under test need no split or user
// code settings, as no file is touched.
std::unique_ptr<GenerateCode_LWIP> emitter(const QList<RefParameter> &params)
{
    auto lwip = std::make_unique<GenerateCode_LWIP>(CHIP_C536E, "LWIP");
    lwip->SetEnabled(true);
    lwip->SetParamList(params);
    return lwip;
}

// A header fixture: each line a define as the stack writes them.
QString header(const QStringList &lines)
{
    // The comment line in front gives even the first define a newline before it. The writers look
    // for a define at the start of a line, so without it the first option would not be found.
    return QStringLiteral("/* options */\n") + lines.join('\n') + QStringLiteral("\n\n");
}

} // namespace

// The option writers, the computed defaults, the groups and the header frame of lwipopts.h: what is
// compared with what, which comment and define are written, and when a writer stops the file.
class TestLwipOptionWriters : public QObject
{
    Q_OBJECT

private slots:
    // One option through its writer against a small header.
    void writers_data()
    {
        // ok and written are separate on purpose. True with no text means the value equals the
        // default or the option was left out; false means the writer stops the file. For an
        // expression the operator follows the writer's name after a space.
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("headerLines");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("written");

        // The spacing in these lines matters: a define that is written takes over its header line
        // up to the value, so the expected texts repeat the same gaps. Brackets around a whole
        // default are dropped when it is quoted in the comment.
        const QStringList opt = {"#define MEMP_NUM_PBUF                   16",
                                 "#define LWIP_NETIF_LOOPBACK_MULTITHREADING    (!NO_SYS)",
                                 "#define TCP_SND_BUF                     (2 * TCP_MSS)",
                                 "#define LWIP_IPV6_SEND_ROUTER_SOLICIT   LWIP_IPV6",
                                 "#define MEMCPY(dst,src,len)             memcpy(dst,src,len)",
                                 "#define RAW_TTL                         IP_DEFAULT_TTL",
                                 "#define ARP_MAXAGE                      300"};
        // Compared as numbers, not as text: 0x10 is 16, so nothing is written.
        QTest::newRow("number 0x10 against 16") << "number" << "MEMP_NUM_PBUF" << opt << QStringList{"MEMP_NUM_PBUF=0x10"}
                                                << true << "";
        QTest::newRow("number 20 against 16")
            << "number" << "MEMP_NUM_PBUF" << opt << QStringList{"MEMP_NUM_PBUF=20"} << true
            << "/*----- Default value in opt.h for MEMP_NUM_PBUF: 16 -----*/\n#define MEMP_NUM_PBUF                   20\n";
        // A number that has no value is no error and is passed over, unlike in the row "expression
        // without a value" below, where the writer fails.
        QTest::newRow("number missing, left out") << "number" << "MEMP_NUM_PBUF" << opt << QStringList{} << true << "";
        QTest::newRow("number null, left out") << "number" << "MEMP_NUM_PBUF" << opt << QStringList{"MEMP_NUM_PBUF=null"}
                                               << true << "";
        QTest::newRow("number not a number") << "number" << "MEMP_NUM_PBUF" << opt << QStringList{"MEMP_NUM_PBUF=lots"}
                                             << false << "";
        // Here the value is good but the header has no such define, so there is no default to
        // compare with and the writer stops.
        QTest::newRow("number without a define") << "number" << "MEMP_NUM_RAW_PCB" << opt
                                                 << QStringList{"MEMP_NUM_RAW_PCB=4"} << false << "";
        // lwIP 2.1.3 names an option as the default: compared as a reference is.
        QTest::newRow("number naming an option, equal")
            << "number" << "LWIP_IPV6_SEND_ROUTER_SOLICIT" << opt
            << QStringList{"LWIP_IPV6_SEND_ROUTER_SOLICIT=0", "LWIP_IPV6=0"} << true << "";
        // The default is the value of LWIP_IPV6 in the design, 0, which differs from 1. The
        // comment quotes the name as the header has it, not the 0 it stands for.
        QTest::newRow("number naming an option, differing")
            << "number" << "LWIP_IPV6_SEND_ROUTER_SOLICIT" << opt
            << QStringList{"LWIP_IPV6_SEND_ROUTER_SOLICIT=1", "LWIP_IPV6=0"} << true
            << "/*----- Default value in opt.h for LWIP_IPV6_SEND_ROUTER_SOLICIT: LWIP_IPV6 -----*/\n"
               "#define LWIP_IPV6_SEND_ROUTER_SOLICIT   1\n";
        // !NO_SYS is worked out from the design: NO_SYS 1 gives 0, equal to the value.
        QTest::newRow("reference !NO_SYS, NO_SYS 1, value 0")
            << "reference" << "LWIP_NETIF_LOOPBACK_MULTITHREADING" << opt
            << QStringList{"LWIP_NETIF_LOOPBACK_MULTITHREADING=0", "NO_SYS=1"} << true << "";
        // The same default of 0 against a value of 1, so the line is written, with !NO_SYS quoted
        // instead of the result.
        QTest::newRow("reference !NO_SYS, NO_SYS 1, value 1")
            << "reference" << "LWIP_NETIF_LOOPBACK_MULTITHREADING" << opt
            << QStringList{"LWIP_NETIF_LOOPBACK_MULTITHREADING=1", "NO_SYS=1"} << true
            << "/*----- Default value in opt.h for LWIP_NETIF_LOOPBACK_MULTITHREADING: !NO_SYS -----*/\n"
               "#define LWIP_NETIF_LOOPBACK_MULTITHREADING    1\n";
        // IP_DEFAULT_TTL isn't among the parameters, so there is nothing to compare 255 with.
        // Writing the line is then the way to be sure the design's value holds.
        QTest::newRow("reference to no parameter, always written")
            << "reference" << "RAW_TTL" << opt << QStringList{"RAW_TTL=255"} << true
            << "/*----- Default value in opt.h for RAW_TTL: IP_DEFAULT_TTL -----*/\n#define RAW_TTL                         255\n";
        QTest::newRow("expression 2920 = 2 * 1460") << "expression *" << "TCP_SND_BUF" << opt
                                                    << QStringList{"TCP_SND_BUF=2920", "TCP_MSS=1460"} << true << "";
        // 2 * 1460 is 2920, not 4096. The factor comes from the header and TCP_MSS from the
        // design, so changing TCP_MSS alone can make this line appear or vanish.
        QTest::newRow("expression 4096 against 2 * 1460")
            << "expression *" << "TCP_SND_BUF" << opt << QStringList{"TCP_SND_BUF=4096", "TCP_MSS=1460"} << true
            << "/*----- Default value in opt.h for TCP_SND_BUF: 2 * TCP_MSS -----*/\n#define TCP_SND_BUF                     4096\n";
        QTest::newRow("expression without a value") << "expression *" << "TCP_SND_BUF" << opt
                                                     << QStringList{"TCP_MSS=1460"} << false << "";
        // The option's name includes the macro's arguments, both in the parameter and in the
        // search of the header.
        QTest::newRow("text equal") << "text" << "MEMCPY(dst,src,len)" << opt
                                    << QStringList{"MEMCPY(dst,src,len)=memcpy(dst,src,len)"} << true << "";
        QTest::newRow("text differing")
            << "text" << "MEMCPY(dst,src,len)" << opt << QStringList{"MEMCPY(dst,src,len)=my_copy(dst,src,len)"} << true
            << "/*----- Default value in opt.h for MEMCPY(dst,src,len): memcpy(dst,src,len) -----*/\n"
               "#define MEMCPY(dst,src,len)             my_copy(dst,src,len)\n";
        // A name that begins with the option's stands first: its define is the one taken.
        QTest::newRow("text takes the first define the name begins")
            << "text" << "ARP" << QStringList{"#define ARP_TABLE_SIZE 10", "#define ARP 1"} << QStringList{"ARP=1"} << true
            << "/*----- Default value in opt.h for ARP: _TABLE_SIZE 10 -----*/\n#define ARP1\n";
    }
    void writers()
    {
        QFETCH(QString, writer);
        QFETCH(QString, option);
        QFETCH(QStringList, headerLines);
        QFETCH(QStringList, params);
        QFETCH(bool, ok);
        QFETCH(QString, written);
        auto lwip = emitter(Params(params));
        const QString text = header(headerLines);
        QString out;
        bool result = false;
        // The writers differ in how they read the default: as a number, as plain text, as another
        // option's value, or as two operands joined by the operator, which section() takes from
        // behind the first space.
        if (writer == "number")
            result = lwip->WriteNumberOption(out, text, "opt.h", option);
        else if (writer == "text")
            result = lwip->WriteTextOption(out, text, "opt.h", option);
        else if (writer == "reference")
            result = lwip->WriteReferenceOption(out, text, "opt.h", option);
        else
            result = lwip->WriteExpressionOption(out, text, "opt.h", option, writer.section(' ', 1));
        QCOMPARE(result, ok);
        QCOMPARE(out, written);
    }

    // These writers compare with the parameter's own DefaultValue instead of a header's define.
    // Set changes only the value, so HTTPD_SERVER_PORT ends up as 8080 with a default of 80.
    void paramWriters()
    {
        QList<RefParameter> params = Params({"HTTPD_SERVER_PORT=80", "LWIP_RAM_HEAP_POINTER=heap", "TFTP_PORT=69"});
        params << Params({"LWIP_DISABLE_TCP_SANITY_CHECKS=10"});
        // Applies to the parameter just appended, so this line must directly follow the one that
        // adds it.
        params.last().DefaultValue = "0x0A";
        Set(params, "HTTPD_SERVER_PORT", "8080");
        Set(params, "LWIP_RAM_HEAP_POINTER", "Heap");
        auto lwip = emitter(params);
        QString out;
        // 10 against 0x0A: equal as numbers.
        QVERIFY(lwip->WriteParamOption(out, "LWIP_DISABLE_TCP_SANITY_CHECKS"));
        QCOMPARE(out, QString());
        // Texts that differ in letter case only differ.
        QVERIFY(lwip->WriteParamOption(out, "LWIP_RAM_HEAP_POINTER"));
        QCOMPARE(out, QString("/*----- Default value for LWIP_RAM_HEAP_POINTER: heap -----*/\n"
                              "#define LWIP_RAM_HEAP_POINTER  Heap\n"));
        // Writers append to the text they are given, so it is emptied before the next exact
        // comparison.
        out.clear();
        // The 80 in the comment is the parameter's default. The file name is only quoted, and the
        // header text passed in isn't needed for the result.
        QVERIFY(lwip->WriteParamOptionInFile(out, QString(), "httpd_opts.h", "HTTPD_SERVER_PORT"));
        QCOMPARE(out, QString("/*----- Default value in httpd_opts.h for HTTPD_SERVER_PORT: 80 -----*/\n"
                              "#define HTTPD_SERVER_PORT  8080\n"));
        out.clear();
        // 69 equals its default, and the line is written all the same; that is what sets this
        // writer apart from WriteParamOption.
        QVERIFY(lwip->WriteParamOptionAlways(out, "TFTP_PORT"));
        QCOMPARE(out, QString("/*----- Default value for TFTP_PORT: 69 -----*/\n#define TFTP_PORT  69\n"));
        out.clear();
        // An unknown parameter fails in both writers, and neither may leave a started line in the
        // output.
        QVERIFY(!lwip->WriteParamOption(out, "LWIP_NO_SUCH_OPTION"));
        QVERIFY(!lwip->WriteParamOptionAlways(out, "LWIP_NO_SUCH_OPTION"));
        QCOMPARE(out, QString());
    }

    // The computed defaults against Debian's opt.h.
    void computedDefaults_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("written");
        // (4 * 5840 + 1459) / 1460 is 16 in whole numbers, so 16 is the default and 17 in the next
        // row isn't.
        QTest::newRow("TCP_SND_QUEUELEN 16 of 5840/1460")
            << "TCP_SND_QUEUELEN" << QStringList{"TCP_SND_QUEUELEN=16", "TCP_SND_BUF=5840", "TCP_MSS=1460"} << true << false;
        QTest::newRow("TCP_SND_QUEUELEN 17 of 5840/1460")
            << "TCP_SND_QUEUELEN" << QStringList{"TCP_SND_QUEUELEN=17", "TCP_SND_BUF=5840", "TCP_MSS=1460"} << true << true;
        // The default divides by TCP_MSS, so with 0 there is none. That isn't treated as an error:
        // the value is written without a comparison.
        QTest::newRow("TCP_SND_QUEUELEN with TCP_MSS 0: no default")
            << "TCP_SND_QUEUELEN" << QStringList{"TCP_SND_QUEUELEN=16", "TCP_SND_BUF=5840", "TCP_MSS=0"} << true << true;
        QTest::newRow("TCP_SND_QUEUELEN empty") << "TCP_SND_QUEUELEN" << QStringList{"TCP_SND_QUEUELEN="} << false << false;
        // The larger of 2920 / 2 = 1460 and 2 * 1460 + 1 = 2921 is 2921, which the upper limit of
        // 2920 - 1 cuts to 2919.
        QTest::newRow("TCP_SNDLOWAT 2919 of 2920/1460")
            << "TCP_SNDLOWAT" << QStringList{"TCP_SNDLOWAT=2919", "TCP_SND_BUF=2920", "TCP_MSS=1460"} << true << false;
        // Half of 8 is 4, below the floor of 5, so 5 is the default. In the next row half of 16 is
        // 8, above the floor and equal to 0x8.
        QTest::newRow("TCP_SNDQUEUELOWAT 5 of 8") << "TCP_SNDQUEUELOWAT"
                                                  << QStringList{"TCP_SNDQUEUELOWAT=5", "TCP_SND_QUEUELEN=8"} << true << false;
        QTest::newRow("TCP_SNDQUEUELOWAT 8 of 16") << "TCP_SNDQUEUELOWAT"
                                                   << QStringList{"TCP_SNDQUEUELOWAT=0x8", "TCP_SND_QUEUELEN=16"} << true << false;
        // The smaller of 5840 / 4 = 1460 and 4 * 1460 = 5840.
        QTest::newRow("TCP_WND_UPDATE_THRESHOLD 1460")
            << "TCP_WND_UPDATE_THRESHOLD" << QStringList{"TCP_WND_UPDATE_THRESHOLD=1460", "TCP_WND=5840", "TCP_MSS=1460"}
            << true << false;
        // 1460 + 40 for the IP and TCP headers + 14 for the link header is 1514, rounded up to the
        // next multiple of 4: 1516.
        QTest::newRow("PBUF_POOL_BUFSIZE 1516") << "PBUF_POOL_BUFSIZE"
                                                << QStringList{"PBUF_POOL_BUFSIZE=1516", "TCP_MSS=1460",
                                                               "PBUF_LINK_HLEN=14", "MEM_ALIGNMENT=4", "LWIP_IPV6=1"}
                                                << true << false;
        // 14 + 2 = 16. In the next row ETH_PAD_SIZE is missing and counts as 0, which leaves 14.
        QTest::newRow("PBUF_LINK_HLEN 16 with ETH_PAD_SIZE 2")
            << "PBUF_LINK_HLEN" << QStringList{"PBUF_LINK_HLEN=16", "ETH_PAD_SIZE=2"} << true << false;
        QTest::newRow("PBUF_LINK_HLEN 14 without ETH_PAD_SIZE") << "PBUF_LINK_HLEN" << QStringList{"PBUF_LINK_HLEN=14"}
                                                                << true << false;
        // TCP, reassembly and ARP take one timer each and DHCP takes two: 1 + 1 + 1 + 2 = 5.
        // Switches that aren't in the list count as 0.
        QTest::newRow("MEMP_NUM_SYS_TIMEOUT 5")
            << "MEMP_NUM_SYS_TIMEOUT"
            << QStringList{"MEMP_NUM_SYS_TIMEOUT=5", "LWIP_TCP=1", "IP_REASSEMBLY=1", "LWIP_ARP=1", "LWIP_DHCP=1"} << true
            << false;
        // IPv6 adds 1 + 1 for reassembly + 1 for MLD to the 5 of the row above, giving 8.
        QTest::newRow("MEMP_NUM_SYS_TIMEOUT with IPv6")
            << "MEMP_NUM_SYS_TIMEOUT"
            << QStringList{"MEMP_NUM_SYS_TIMEOUT=8", "LWIP_TCP=1", "IP_REASSEMBLY=1", "LWIP_ARP=1", "LWIP_DHCP=1",
                           "LWIP_IPV6=1", "LWIP_IPV6_REASS=1", "LWIP_IPV6_MLD=1"}
            << true << false;
        // The default needs loopback on and more than a single interface: 1 && !1 is 0, so the
        // value 1 is written.
        QTest::newRow("LWIP_HAVE_LOOPIF 1 against 0") << "LWIP_HAVE_LOOPIF"
                                                      << QStringList{"LWIP_HAVE_LOOPIF=1", "LWIP_NETIF_LOOPBACK=1",
                                                                     "LWIP_SINGLE_NETIF=1"}
                                                      << true << true;
        QTest::newRow("LWIP_HAVE_LOOPIF missing") << "LWIP_HAVE_LOOPIF" << QStringList{} << true << false;
        // IGMP alone isn't enough: the default also asks for UDP or raw sockets, and neither is in
        // the list, so it is 0 and equals the value.
        QTest::newRow("LWIP_MULTICAST_TX_OPTIONS 0") << "LWIP_MULTICAST_TX_OPTIONS"
                                                     << QStringList{"LWIP_MULTICAST_TX_OPTIONS=0", "LWIP_IGMP=1"} << true
                                                     << false;
        QTest::newRow("not a number") << "TCP_SNDQUEUELOWAT" << QStringList{"TCP_SNDQUEUELOWAT=five"} << false << false;
    }
    // Uses the real opt.h, because the writer quotes the define's expression from it. Only the
    // start of the comment is checked here; the quoted text has its own test.
    void computedDefaults()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, params);
        QFETCH(bool, ok);
        QFETCH(bool, written);
        auto lwip = emitter(Params(params));
        QString out;
        QCOMPARE(lwip->WriteComputedOption(out, ReadOptionHeader("opt.h"), "opt.h", option), ok);
        QCOMPARE(!out.isEmpty(), written);
        if (written)
            QVERIFY2(out.startsWith("/*----- Default value in opt.h for " + option + ": "), qPrintable(out));
    }

    void computedCommentQuotesTheDefault()
    {
        // The default for these parameters is 1514 rounded up to 1516, so 1514 differs and the
        // line is written.
        auto lwip = emitter(Params({"PBUF_POOL_BUFSIZE=1514", "TCP_MSS=1460", "PBUF_LINK_HLEN=14", "MEM_ALIGNMENT=4"}));
        QString out;
        QVERIFY(lwip->WriteComputedOption(out, ReadOptionHeader("opt.h"), "opt.h", "PBUF_POOL_BUFSIZE"));
        QVERIFY2(out.contains("PBUF_POOL_BUFSIZE: LWIP_MEM_ALIGN_SIZE(TCP_MSS+PBUF_IP_HLEN+PBUF_TRANSPORT_HLEN"),
                 qPrintable(out));
        QVERIFY(out.endsWith(" 1514\n"));
        out.clear();
        // 0x20 is 32 against a default of 14. The value goes out as the design spells it, not
        // turned into decimal.
        auto pad = emitter(Params({"PBUF_LINK_HLEN=0x20"}));
        QVERIFY(pad->WriteComputedOption(out, ReadOptionHeader("opt.h"), "opt.h", "PBUF_LINK_HLEN"));
        QVERIFY2(out.startsWith("/*----- Default value in opt.h for PBUF_LINK_HLEN: 14 + ETH_PAD_SIZE -----*/\n"),
                 qPrintable(out));
        QVERIFY(out.endsWith(" 0x20\n"));
    }

    // Each group against Debian's headers with every value at its default: the lines it writes.
    void groupsAtDefaults()
    {
        QList<RefParameter> params = DefaultParams();
        // 0 is the default in opt.h; with 1 a NO_SYS line would be written and the expected output
        // would no longer hold.
        Set(params, "NO_SYS", "0");
        auto lwip = emitter(params);
        QCOMPARE(GenerateCode_LWIP::OptionGroups().size(), 21);
        // One emitter serves the whole loop, while the output is fresh for each group.
        // group.header is an index into OptionHeaderNames, so reordering that list without the
        // groups would pair them with the wrong headers.
        for (const auto &group : GenerateCode_LWIP::OptionGroups()) {
            QString out;
            const QString name = GenerateCode_LWIP::OptionHeaderNames().at(group.header);
            QVERIFY2(lwip->WriteOptionGroup(group, out, ReadOptionHeader(name)), qPrintable(QString(group.name) + ": " +
                                                                                            lwip->Problem()));
            // The one line expected at defaults: value and default are both 0, yet it is written,
            // so this option goes through a writer that doesn't compare.
            if (QString(group.name) == "core")
                QCOMPARE(out, QString("/*----- Default value for LWIP_SUPPORT_CUSTOM_PBUF: 0 -----*/\n"
                                      "#define LWIP_SUPPORT_CUSTOM_PBUF  0\n"));
            else
                QVERIFY2(out.isEmpty(), qPrintable(QString(group.name) + ":\n" + out));
        }
    }

    // LWIP_STATS heads the group as a switch: while it is 0, the other options aren't looked at,
    // though their zeros may differ from the header's defaults.
    void statisticsSwitch()
    {
        const auto *stats = GenerateCode_LWIP::FindOptionGroup("statistics");
        QVERIFY(stats);
        // Off: at most its own line, whatever the others say.
        QList<RefParameter> params = Params({"LWIP_STATS=0", "LINK_STATS=0", "MEM_STATS=0"});
        QString out;
        QVERIFY(emitter(params)->WriteOptionGroup(*stats, out, ReadOptionHeader("opt.h")));
        QCOMPARE(out, QString("/*----- Default value in opt.h for LWIP_STATS: 1 -----*/\n#define LWIP_STATS                      0\n"));
        // On without IP6_FRAG_STATS: stops there.
        params = Params({"LWIP_STATS=1", "MEM_STATS=1", "MEMP_STATS=1", "SYS_STATS=0", "NO_SYS=0", "LINK_STATS=0",
                         "IPFRAG_STATS=1", "IP_REASSEMBLY=1", "IP_FRAG=1", "ICMP6_STATS=0", "LWIP_IPV6=0",
                         "LWIP_ICMP6=0"});
        out.clear();
        // Kept in a variable because Problem() is read after the call; the emitter used above is
        // gone at the end of its statement.
        auto on = emitter(params);
        QVERIFY(!on->WriteOptionGroup(*stats, out, ReadOptionHeader("opt.h")));
        QVERIFY2(on->Problem().contains("IP6_FRAG_STATS"), qPrintable(on->Problem()));
        // The lines written before the stop are still in the output. After a false the caller has
        // to throw that text away instead of using it.
        QVERIFY(out.contains("#define LINK_STATS"));
        QVERIFY(out.contains("#define SYS_STATS"));
    }

    // Shows which application groups obey a switch: TFTP's options follow LWIP_TFTP, those of SNMP
    // are written whatever LWIP_SNMP says.
    void applicationSwitches()
    {
        // TFTP on at its defaults: exactly the switch's two lines.
        QList<RefParameter> params = Params({"LWIP_TFTP=1", "TFTP_PORT=69", "TFTP_TIMEOUT_MSECS=10000",
                                             "TFTP_TIMER_MSECS=1000"});
        // Makes the switch differ from its default, 1 against 0, so that its own line is written.
        // The other three keep values equal to their defaults and add nothing.
        params.first().DefaultValue = "0";
        QString out;
        QVERIFY(emitter(params)->WriteOptionGroup(*GenerateCode_LWIP::FindOptionGroup("tftp"), out,
                                                  ReadOptionHeader("tftp_opts.h")));
        QCOMPARE(out, QString("/*----- Default value for LWIP_TFTP: 0 -----*/\n#define LWIP_TFTP  1\n"));
        // Off: nothing, however the others differ.
        Set(params, "LWIP_TFTP", "0");
        Set(params, "TFTP_MAX_RETRIES", "9");
        out.clear();
        QVERIFY(emitter(params)->WriteOptionGroup(*GenerateCode_LWIP::FindOptionGroup("tftp"), out,
                                                  ReadOptionHeader("tftp_opts.h")));
        QCOMPARE(out, QString());
        // SNMP has no switch: off, its differing options are still written.
        params = DefaultParams();
        Set(params, "LWIP_SNMP", "0");
        Set(params, "SNMP_TRAP_DESTINATIONS", "3");
        out.clear();
        QVERIFY(emitter(params)->WriteOptionGroup(*GenerateCode_LWIP::FindOptionGroup("snmp"), out,
                                                  ReadOptionHeader("snmp_opts.h")));
        QVERIFY2(out.contains("#define SNMP_TRAP_DESTINATIONS          3\n"), qPrintable(out));
    }

    // Every option of the groups once, and every option of a header-reading writer defined in
    // Debian's header as its writer searches it.
    void groupsMatchDebianHeaders()
    {
        // Filled across the groups, not within one: an option listed in two groups would be
        // defined twice in lwipopts.h.
        QSet<QString> seen;
        for (const auto &group : GenerateCode_LWIP::OptionGroups()) {
            const QString text = ReadOptionHeader(GenerateCode_LWIP::OptionHeaderNames().at(group.header));
            for (const auto &row : group.rows) {
                const QString option = row.option;
                QVERIFY2(!seen.contains(option), qPrintable(option));
                seen.insert(option);
                // These two writers take the default from the parameter, so the header need not
                // define the option.
                if (row.writer == GenerateCode_LWIP::Writer::Param || row.writer == GenerateCode_LWIP::Writer::ParamAlways)
                    continue;
                // Names such as MEMCPY(dst,src,len) carry brackets, which would otherwise act as a
                // group in the expression and never match the text.
                QString escaped = QRegExp::escape(option);
                // The space or tab behind the name ties the match to the whole name: TCP_WND must
                // not be satisfied by TCP_WND_UPDATE_THRESHOLD.
                QVERIFY2(QRegExp("\n#define *" + escaped + " ").indexIn(text) >= 0 ||
                             QRegExp("\n#define *" + escaped + "\t").indexIn(text) >= 0,
                         qPrintable(option + " in " + group.name));
            }
        }
        // One term for each of the 21 groups, 462 options in total. Adding or dropping an option
        // means changing its group's term here too.
        QCOMPARE(seen.size(), 8 + 178 + 59 + 39 + 42 + 25 + 12 + 9 + 4 + 7 + 3 + 19 + 12 + 36 + 1 + 2 + 2 + 1 + 1 + 1 + 1);
    }

    // These two switches already have their lines in the template, so they are rewritten in place
    // instead of being appended.
    void fixedSwitches_data()
    {
        QTest::addColumn<QString>("withRtos");
        QTest::addColumn<QString>("checksum");
        QTest::addColumn<QString>("expected");
        // Both texts end just before the number, so a row can join any value to either comment.
        const QString on = "/*----- WITH_RTOS enabled (Since FREERTOS is set) -----*/\n#define WITH_RTOS ";
        const QString off = "/*----- WITH_RTOS disabled -----*/\n#define WITH_RTOS ";
        QTest::newRow("0") << "0" << "0" << off + "0\n/*----- CHECKSUM_BY_HARDWARE disabled -----*/\n#define CHECKSUM_BY_HARDWARE 0\n";
        QTest::newRow("1, checksum 1") << "1" << "1" << on + "1\n/*----- CHECKSUM_BY_HARDWARE enabled -----*/\n#define CHECKSUM_BY_HARDWARE 1\n";
        // Any value but 0 and 1 isn't turned into a switch state: the number is replaced and the
        // comment above it stays as the template had it.
        QTest::newRow("2 keeps the comment") << "2" << "" << on + "2\n/*----- CHECKSUM_BY_HARDWARE disabled -----*/\n#define CHECKSUM_BY_HARDWARE 0\n";
    }
    void fixedSwitches()
    {
        QFETCH(QString, withRtos);
        QFETCH(QString, checksum);
        QFETCH(QString, expected);
        QString text = "/*----- WITH_RTOS enabled (Since FREERTOS is set) -----*/\n#define WITH_RTOS 1\n"
                       "/*----- CHECKSUM_BY_HARDWARE disabled -----*/\n#define CHECKSUM_BY_HARDWARE 0\n";
        QVERIFY(emitter(Params({"WITH_RTOS=" + withRtos, "CHECKSUM_BY_HARDWARE=" + checksum}))->ReplaceFixedParameters(text));
        QCOMPARE(text, expected);
        // The WITH_RTOS lines are missing from this text, and a switch that can't be placed must
        // be a failure instead of being lost silently.
        QString missing = "#define CHECKSUM_BY_HARDWARE 0\n";
        QVERIFY(!emitter({})->ReplaceFixedParameters(missing));
    }

    void alignment()
    {
        // LONGER_NAME has the widest start among the defines with a value: 8 + 11 + 3 spaces = 22
        // characters. A therefore gets 13 spaces and MID 11. LWIP_PROVIDE_ERRNO is a longer name
        // but has no value, so it neither sets the column nor gains trailing spaces.
        QString text = "#ifndef __G\n#define __G\n#define A 1\n#define LONGER_NAME   (x + (y))\n#define LWIP_PROVIDE_ERRNO\n"
                       "#define MID  2\n";
        GenerateCode_LWIP::AlignDefineValues(text);
        QCOMPARE(text, QString("#ifndef __G\n#define __G\n#define A             1\n#define LONGER_NAME   (x + (y))\n"
                               "#define LWIP_PROVIDE_ERRNO\n#define MID           2\n"));
    }
};

// Must be followed by the .moc include, which needs the class above to be complete.
FORGE_TEST_CLASS(TestLwipOptionWriters)
#include "tst_LwipOptionWriters.moc"
