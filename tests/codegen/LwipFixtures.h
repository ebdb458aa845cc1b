#pragma once

// What the lwIP tests share: Debian's lwIP option headers (liblwip-dev) copied where the project
// writer puts the pack's, a parameter list whose values all equal the stack's defaults, and the
// compile check of the generated lwIP files against the stack's headers.

#include "../firmware/FirmwareCompile.h"
#include "chipdb/ParameterRecords.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace LwipFixtures {

inline QString LwipIncludeDir()
{
    return QStringLiteral(FORGE_LWIP_INCLUDE_DIR);
}

// Where each option header stands below the stack's include folder.
inline QString OptionHeaderPath(const QString &name)
{
    if (name == QLatin1String("opt.h"))
        return LwipIncludeDir() + QStringLiteral("/lwip/opt.h");
    if (name == QLatin1String("ppp_opts.h"))
        return LwipIncludeDir() + QStringLiteral("/netif/ppp/ppp_opts.h");
    return LwipIncludeDir() + QStringLiteral("/lwip/apps/") + name;
}

// Copies the eight option headers into incDir, as the project writer's copy list does.
inline bool CopyOptionHeaders(const QString &incDir)
{
    QDir().mkpath(incDir);
    for (const QString &name : GenerateCode_LWIP::OptionHeaderNames()) {
        QFile::remove(incDir + QLatin1Char('/') + name);
        if (!QFile::copy(OptionHeaderPath(name), incDir + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

inline QString ReadOptionHeader(const QString &name)
{
    QFile f(OptionHeaderPath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLatin1(f.readAll());
}

// "NAME=value" cells as parameters whose description default is the value too.
inline QList<RefParameter> Params(const QStringList &cells)
{
    QList<RefParameter> params;
    for (const QString &cell : cells) {
        RefParameter p;
        p.Name = cell.section(QLatin1Char('='), 0, 0);
        p.CurrentValue = cell.section(QLatin1Char('='), 1);
        p.DefaultValue = p.CurrentValue;
        params << p;
    }
    return params;
}

// Sets (or adds) the value of a parameter, its description default unchanged.
inline void Set(QList<RefParameter> &params, const QString &name, const QString &value)
{
    for (RefParameter &p : params)
        if (p.Name == name) {
            p.CurrentValue = value;
            return;
        }
    RefParameter p;
    p.Name = name;
    p.CurrentValue = value;
    params << p;
}

// Every option a writer cannot leave out without failing, at lwIP 2.1.3's defaults (TCP_MSS 536:
// TCP_WND 2144, TCP_SND_BUF 1072 and what follows from them), and the options those defaults
// name. Only LWIP_SUPPORT_CUSTOM_PBUF, written whatever its value, gives lines.
inline QList<RefParameter> DefaultParams()
{
    return Params({"LWIP_TCP=1", "IP_REASSEMBLY=1", "LWIP_ARP=1", "LWIP_DHCP=0", "LWIP_IPV4=1", "LWIP_IPV6=0",
                   "TCP_MSS=536", "TCP_WND=2144", "TCP_SND_BUF=1072", "TCP_SND_QUEUELEN=8", "TCP_SNDLOWAT=1071",
                   "TCP_SNDQUEUELOWAT=5", "TCP_WND_UPDATE_THRESHOLD=536", "MEMP_NUM_SYS_TIMEOUT=3",
                   "PBUF_LINK_HLEN=14", "PBUF_POOL_BUFSIZE=590", "MEM_ALIGNMENT=1", "LWIP_MULTICAST_TX_OPTIONS=0",
                   "DHCP_DOES_ARP_CHECK=0", "LWIP_DNS_SECURE=7", "PPP_NUM_TIMEOUTS_PER_PCB=2", "PPP_IPV4_SUPPORT=1",
                   "PPP_IPV6_SUPPORT=0", "CCP_SUPPORT=0", "PPP_MD5_RANDM=0", "CHAP_SUPPORT=0", "EAP_SUPPORT=0",
                   "PPPOL2TP_AUTH_SUPPORT=0", "PPPOL2TP_SUPPORT=0", "LWIP_RAM_HEAP_POINTER=ram_heap",
                   "LWIP_SUPPORT_CUSTOM_PBUF=0", "LWIP_DISABLE_TCP_SANITY_CHECKS=0",
                   "LWIP_DISABLE_MEMP_SANITY_CHECKS=0", "SNMP_MIN_VALUE_SIZE=8", "SNMP_MAX_VALUE_SIZE=256",
                   "SNMP_MAX_COMMUNITY_STR_LEN=16", "IP_ADDRESS=192.168.1.10", "GATEWAY_ADDRESS=192.168.1.1",
                   "NETMASK_ADDRESS=255.255.255.0", "NO_SYS=1", "WITH_RTOS=0", "CHECKSUM_BY_HARDWARE=0"});
}

// Compiles a check file against the generated include folder, then the port folder holding
// sys_arch.h as "arch/sys_arch.h", then the stack's headers (whose own lwipopts.h comes last). The
// check includes lwipopts.h and the stack headers and restates the stack's start-up limits.
inline FirmwareCompile::Result CompileLwipCheck(const QString &incDir, const QString &portDir,
                                                const QString &extra = QString())
{
    const QString check = QStringLiteral(
        "#define VN48_CRM_PLL_MULT\n"
        "#include \"lwipopts.h\"\n#include \"lwip/opt.h\"\n#include \"lwip/init.h\"\n#include \"lwip/memp.h\"\n"
        "#include \"lwip/tcp.h\"\n#include \"lwip/timeouts.h\"\n#include \"fb_lwip.h\"\n#include \"ethernetif.h\"\n"
        "#if LWIP_TCP\n"
        "_Static_assert(LWIP_WND_SCALE || TCP_WND <= 0xFFFFUL, \"unscaled TCP_WND above 0xFFFF\");\n"
        "_Static_assert(!LWIP_WND_SCALE || (TCP_WND >> TCP_RCV_SCALE) <= 0xFFFFUL, \"scaled TCP_WND too large\");\n"
        "_Static_assert(TCP_SND_QUEUELEN >= 2 * (TCP_SND_BUF / TCP_MSS), \"TCP_SND_QUEUELEN too small\");\n"
        "_Static_assert(TCP_SND_QUEUELEN <= 0xFFFEU, \"TCP_SND_QUEUELEN too large\");\n"
        "_Static_assert(TCP_SNDLOWAT < TCP_SND_BUF, \"TCP_SNDLOWAT not below TCP_SND_BUF\");\n"

        "#endif\n") + extra;
    return FirmwareCompile::CompileC(check, {}, {incDir, portDir, LwipIncludeDir()});
}

} // namespace LwipFixtures
