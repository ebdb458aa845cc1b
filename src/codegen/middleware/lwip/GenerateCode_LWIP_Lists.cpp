/*
 * Builds the lists that keep a generated project in step with the lwIP settings: files to remove,
 * headers to copy, source groups to show and include paths. Two constant tables, the stack's
 * source folders and the optional applications with their switches, feed both the removal list and
 * the project groups, so an entry added to a table reaches both. The enabled flag decides whether
 * there is anything to copy, group or add as a path, while an application's sources also depend on
 * its own switch parameter. The queries read the object's settings and change nothing.
 */
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

// ---- project lists ------------------------------------------------------------------------------

namespace {

// Prefix of the project's links to the stack: with the folder "src/core/" and the file "tcp.c" it
// gives "../../middlewares/3rd_party/lwip/src/core/tcp.c".
const QString kLwip = QStringLiteral("../../middlewares/3rd_party/lwip/");

// A folder must end in "/", because it is joined to the file names without a separator.
struct SourceFolder {
    const char *folder;
    QStringList files;
};

// Built at the first call and kept until the program ends, so the returned reference stays valid
// for the loops below.
const QList<SourceFolder> &stackSources()
{
    static const QList<SourceFolder> folders = {
        {"src/netif/ppp/",
         {"auth.c", "ccp.c", "chap_ms.c", "chap-md5.c", "chap-new.c", "demand.c", "eap.c", "ecp.c", "eui64.c",
          "fsm.c", "ipcp.c", "ipv6cp.c", "lcp.c", "magic.c", "mppe.c", "multilink.c", "ppp.c", "pppapi.c",
          "pppcrypt.c", "pppoe.c", "pppol2tp.c", "pppos.c", "upap.c", "utils.c", "vj.c"}},
        {"src/netif/",
         {"bridgeif.c", "bridgeif_fdb.c", "ethernet.c", "lowpan6.c", "lowpan6_ble.c", "lowpan6_common.c", "slipif.c",
          "zepif.c"}},
        {"src/api/",
         {"api_lib.c", "api_msg.c", "err.c", "if_api.c", "netbuf.c", "netdb.c", "netifapi.c", "sockets.c", "tcpip.c"}},
        {"src/core/",
         {"altcp.c", "altcp_alloc.c", "altcp_tcp.c", "def.c", "dns.c", "inet_chksum.c", "init.c", "ip.c", "mem.c",
          "memp.c", "netif.c", "pbuf.c", "raw.c", "stats.c", "sys.c", "tcp.c", "tcp_in.c", "tcp_out.c", "timeouts.c",
          "udp.c"}},
        {"src/core/ipv4/", {"autoip.c", "dhcp.c", "etharp.c", "icmp.c", "igmp.c", "ip4.c", "ip4_addr.c", "ip4_frag.c"}},
        {"src/core/ipv6/",
         {"dhcp6.c", "ethip6.c", "icmp6.c", "inet6.c", "ip6.c", "ip6_addr.c", "ip6_frag.c", "mld6.c", "nd6.c"}},
        {"src/apps/mqtt/", {"mqtt.c"}}};
    return folders;
}

// The optional applications with their switch parameters.
const QList<QPair<QString, SourceFolder>> &applications()
{
    static const QList<QPair<QString, SourceFolder>> apps = {
        {"LWIP_SNMP",
         {"src/apps/snmp/",
          {"snmp_asn1.c", "snmp_core.c", "snmp_mib2.c", "snmp_mib2_icmp.c", "snmp_mib2_interfaces.c", "snmp_mib2_ip.c",
           "snmp_mib2_snmp.c", "snmp_mib2_system.c", "snmp_mib2_tcp.c", "snmp_mib2_udp.c", "snmp_msg.c",
           "snmp_netconn.c", "snmp_pbuf_stream.c", "snmp_raw.c", "snmp_scalar.c", "snmp_snmpv2_framework.c",
           "snmp_snmpv2_usm.c", "snmp_table.c", "snmp_threadsync.c", "snmp_traps.c", "snmpv3.c", "snmpv3_mbedtls.c"}}},
        {"LWIP_SNTP", {"src/apps/sntp/", {"sntp.c"}}},
        {"LWIP_SMTP", {"src/apps/smtp/", {"smtp.c"}}},
        {"LWIP_MDNS", {"src/apps/mdns/", {"mdns.c"}}},
        {"LWIP_TFTP", {"src/apps/tftp/", {"tftp_server.c"}}}};
    return apps;
}

// An application's switch is on; a missing parameter counts as off.
bool switchedOn(const GenerateCode_IP &lwip, const QString &name)
{
    // The comparison is exact and does not trim, so "0", an empty text and " 1" count as off.
    return lwip.GetParamValue(name) == QLatin1String("1");
}

// The family's include folders below the stack's folder.
QStringList includePaths(const FamilyForm &form)
{
    QStringList paths;
    for (const QString &folder : form.lwipIncludePaths)
        paths << kLwip + folder;
    return paths;
}

} // namespace

QStringList GenerateCode_LWIP::GetRemoveFileList() const
{
    QStringList out;
    if (!m_enabled)
        out << QStringLiteral("sys_arch.c") << QStringLiteral("ethernetif.c") << QStringLiteral("ethernetif.h")
            << QStringLiteral("lwipopts.h") << QStringLiteral("fb_lwip.c") << QStringLiteral("fb_lwip.h");
    // Listed even when lwIP is used, although GetProjectGroupList then names the same files again:
    // a caller has to remove first and add afterwards, or the stack would be missing from the
    // project.
    for (const SourceFolder &folder : stackSources())
        out << folder.files;
    // The counterpart of the test in GetProjectGroupList: a switched-on application is not listed
    // for removal here.
    for (const auto &app : applications())
        if (!switchedOn(*this, app.first))
            out << app.second.files;
    return out;
}

QList<CopyFileRecord> GenerateCode_LWIP::GetCopyList() const
{
    if (!m_enabled)
        return {};
    const QString lwip = QStringLiteral("middlewares/3rd_party/lwip/src/include/");
    // The names here and in the loop below must agree with OptionHeaderNames(), because
    // ReplaceIncludeRedefineSection reads those eight from the include folder and stops the run
    // when one is missing or empty.
    QList<CopyFileRecord> out = {{lwip + "lwip/", QStringLiteral("opt.h"), QStringLiteral("inc/")},
                                 {lwip + "netif/ppp/", QStringLiteral("ppp_opts.h"), QStringLiteral("inc/")}};
    for (const char *header : {"httpd_opts.h", "snmp_opts.h", "sntp_opts.h", "smtp_opts.h", "mdns_opts.h", "tftp_opts.h"})
        out << CopyFileRecord{lwip + "lwip/apps/", QLatin1String(header), QStringLiteral("inc/")};
    return out;
}

QList<ProjectFileGroup> GenerateCode_LWIP::GetProjectGroupList() const
{
    if (!m_enabled)
        return {};
    ProjectFileGroup user{QStringLiteral("user"), {}};
    for (const char *file : {"fb_lwip.c", "ethernetif.c", "sys_arch.c"})
        user.files << ProjectFile{QLatin1String(file), QStringLiteral("../src/") + QLatin1String(file)};
    ProjectFileGroup stack{QStringLiteral("middlewares/lwip"), {}};
    // Captures the group by reference, so both loops below append to the same list: the stack
    // folders first, then the applications, in table order.
    const auto add = [&stack](const SourceFolder &folder) {
        for (const QString &file : folder.files)
            stack.files << ProjectFile{file, kLwip + QLatin1String(folder.folder) + file};
    };
    for (const SourceFolder &folder : stackSources())
        add(folder);
    for (const auto &app : applications())
        if (switchedOn(*this, app.first))
            add(app.second);
    return {user, stack};
}

QStringList GenerateCode_LWIP::GetRemoveIncludePathList() const
{
    // Does not look at the enabled flag, so that the paths can still be taken out of a project
    // after lwIP was switched off.
    return includePaths(Form());
}

QStringList GenerateCode_LWIP::GetIncludePathList() const
{
    return m_enabled ? includePaths(Form()) : QStringList();
}
