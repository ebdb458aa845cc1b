#include "pages/middleware/LwipRules.h"

#include "chipdb/ValueHelpers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

const quint32 AllBits = 0xFFFFFFFFu;
const qint32 IntMax = 2147483647;

RefParameter *find(QList<RefParameter> &params, const char *name)
{
    const QLatin1String key(name);
    for (RefParameter &p : params)
        if (p.Name == key)
            return &p;
    return nullptr;
}

const RefParameter *findIn(const QList<RefParameter> &params, const char *name)
{
    const QLatin1String key(name);
    for (const RefParameter &p : params)
        if (p.Name == key)
            return &p;
    return nullptr;
}

QString text(const QList<RefParameter> &params, const char *name)
{
    const RefParameter *p = findIn(params, name);
    return p ? p->CurrentValue : QString();
}

// A text that is no number reads as 0.
qint32 num(const QList<RefParameter> &params, const char *name)
{
    bool ok = false;
    const qint32 value = TextToInt(&ok, text(params, name));
    return ok ? value : 0;
}

quint32 unum(const QList<RefParameter> &params, const char *name)
{
    bool ok = false;
    const quint32 value = TextToUInt(&ok, text(params, name));
    return ok ? value : 0;
}

bool on(const QList<RefParameter> &params, const char *name)
{
    return text(params, name) == QLatin1String("1");
}

bool off(const QList<RefParameter> &params, const char *name)
{
    return text(params, name) == QLatin1String("0");
}

// PBUF_POOL_SIZE holds a number other than 0: the pool exists.
bool poolInUse(const QList<RefParameter> &params)
{
    bool ok = false;
    const qint32 size = TextToInt(&ok, text(params, "PBUF_POOL_SIZE"));
    return ok && size != 0;
}

// lwIP's start-up checks on TCP run unless they are switched off.
bool tcpChecked(const QList<RefParameter> &params)
{
    return on(params, "LWIP_TCP") && off(params, "LWIP_DISABLE_TCP_SANITY_CHECKS");
}

QString format(const RefParameter &p, qint32 value)
{
    return FormatIntByType(value, p.CurrentValueType);
}

// The default follows the rule; the value only while it is empty or still a formula, a number
// the user or an earlier pass set stays.
void followDefault(RefParameter *p, qint32 value)
{
    if (!p)
        return;
    p->DefaultValue = format(*p, value);
    if (p->CurrentValue.isEmpty() || p->CurrentValue.startsWith(QLatin1Char('=')))
        p->CurrentValue = p->DefaultValue;
}

// lwIP's stack size 0 leaves the size to the port, which a kernel port cannot take: under the
// kernel a default below the kernel's smallest stack becomes that stack, and a value nobody typed
// follows it, so a new design is valid and its threads get a usable stack.
void raiseDefaultToMin(RefParameter &p, qint32 min)
{
    bool ok = false;
    const qint32 value = TextToInt(&ok, p.DefaultValue);
    if (!ok || value >= min)
        return;
    const QString old = p.DefaultValue;
    p.DefaultValue = p.Min;
    bool isNumber = false;
    const qint32 current = TextToInt(&isNumber, p.CurrentValue);
    if (p.CurrentValue == old || (!p.ManualModify && isNumber && current < min))
        p.CurrentValue = p.DefaultValue;
}

void setMin(RefParameter *p, qint32 value)
{
    if (p)
        p->Min = format(*p, value);
}

void setMax(RefParameter *p, qint32 value)
{
    if (p)
        p->Max = format(*p, value);
}

} // namespace

void LwipRules::Run(QList<RefParameter> &params, const QList<RefParameter> &otherMid,
                    const QList<RefParameter> &otherIP)
{
    CheckLwipSysTimeouts(params);
    CheckLwipPbufPoolBufSize(params);
    CheckLwipTcpWnd(params);
    CheckLwipTcpMss(params);
    CheckLwipTcpSndQueueLen(params);
    CheckLwipTcpSndLowat(params);
    CheckLwipTcpSndQueueLowat(params);
    CheckLwipPppApi(params);
    CheckLwipTcpWndUpdateThreshold(params);
    CheckLwipThreadParams(params, otherMid);
    CheckLwipHardwareChecksum(params, otherIP);
    CheckLwipHttpdReqLength(params);
}

// lwIP's own count of the timeouts its protocols keep.
void LwipRules::CheckLwipSysTimeouts(QList<RefParameter> &params)
{
    const qint32 count = num(params, "LWIP_TCP") + num(params, "IP_REASSEMBLY") + num(params, "LWIP_ARP")
                         + 2 * num(params, "LWIP_DHCP") + num(params, "LWIP_AUTOIP") + num(params, "LWIP_IGMP")
                         + num(params, "LWIP_DNS") + num(params, "PPP_NUM_TIMEOUTS")
                         + num(params, "LWIP_IPV6")
                               * (1 + num(params, "LWIP_IPV6_REASS") + num(params, "LWIP_IPV6_MLD"));
    RefParameter *target = find(params, "MEMP_NUM_SYS_TIMEOUT");
    if (!target)
        return;
    // Only a fixed pool with the timers running must hold them all.
    if (num(params, "MEMP_MEM_MALLOC") == 0 && num(params, "LWIP_TIMERS") == 1)
        target->Min = format(*target, count);
    else
        target->Min = QStringLiteral("0");
    followDefault(target, count);
}

// A pool buffer must hold every header of a TCP segment and one byte of data.
void LwipRules::CheckLwipPbufPoolBufSize(QList<RefParameter> &params)
{
    qint32 headers = 0;
    if (off(params, "MEMP_MEM_MALLOC") && poolInUse(params) && tcpChecked(params))
        headers = num(params, "PBUF_LINK_ENCAPSULATION_HLEN") + num(params, "PBUF_LINK_HLEN")
                  + num(params, "PBUF_IP_HLEN") + num(params, "PBUF_TRANSPORT_HLEN") + 1;
    setMin(find(params, "PBUF_POOL_BUFSIZE"), std::max(num(params, "MEM_ALIGNMENT"), headers));
}

void LwipRules::CheckLwipTcpWnd(QList<RefParameter> &params)
{
    const bool tcp = on(params, "LWIP_TCP");
    const bool scaled = on(params, "LWIP_WND_SCALE");
    const quint32 unscaledLimit = tcp && !scaled ? 65535u : AllBits;
    quint32 scaledLimit = AllBits;
    if (scaled && tcp) {
        const double limit = std::pow(2.0, double(num(params, "TCP_RCV_SCALE"))) * 65535.0;
        // A shift beyond 16 bits is no window lwIP accepts; the bound then only saturates.
        scaledLimit = limit >= 4294967295.0 ? AllBits : limit <= 0.0 ? 0u : quint32(limit);
    }
    quint32 poolLimit = AllBits;
    if (tcp && off(params, "MEMP_MEM_MALLOC") && poolInUse(params)
        && off(params, "LWIP_DISABLE_TCP_SANITY_CHECKS")) {
        poolLimit = (unum(params, "PBUF_POOL_BUFSIZE") - unum(params, "PBUF_LINK_ENCAPSULATION_HLEN")
                     - unum(params, "PBUF_LINK_HLEN") - unum(params, "PBUF_IP_HLEN")
                     - unum(params, "PBUF_TRANSPORT_HLEN"))
                    * unum(params, "PBUF_POOL_SIZE");
    }
    if (RefParameter *target = find(params, "TCP_WND"))
        target->Max = FormatUIntByType(std::min({unscaledLimit, scaledLimit, poolLimit}), target->CurrentValueType);
}

// Half the pool must hold a full segment.
void LwipRules::CheckLwipTcpMss(QList<RefParameter> &params)
{
    const double room = double(num(params, "PBUF_POOL_BUFSIZE") - num(params, "PBUF_LINK_HLEN") - 40)
                        * (double(num(params, "PBUF_POOL_SIZE")) * 0.5);
    // A pool too small for any segment gives 0, not a wrapped-around bound.
    const qint32 limit = room >= 1460.0 ? 1460 : room <= 0.0 ? 0 : qint32(room);
    setMax(find(params, "TCP_MSS"), limit);
}

void LwipRules::CheckLwipTcpSndQueueLen(QList<RefParameter> &params)
{
    const qint32 buffer = num(params, "TCP_SND_BUF");
    const qint32 mss = num(params, "TCP_MSS");
    const bool tcp = on(params, "LWIP_TCP");
    RefParameter *target = find(params, "TCP_SND_QUEUELEN");
    if (!target)
        return;
    // Without a segment size there is no quotient: default and Min stay as they are.
    if (mss != 0) {
        const float quotient = float((4.0 * double(buffer) + double(mss) - 1.0) / double(mss));
        followDefault(target, qint32(std::floor(double(quotient) + 0.5)));
        const qint32 least = tcp ? 2 : 0;
        const qint32 fromBuffer = tcpChecked(params) ? 2 * buffer / mss : 0;
        setMin(target, std::max(least, fromBuffer));
    }
    setMax(target, tcp ? 65535 : IntMax);
}

void LwipRules::CheckLwipTcpSndLowat(QList<RefParameter> &params)
{
    const qint32 buffer = num(params, "TCP_SND_BUF");
    const qint32 mss = num(params, "TCP_MSS");
    RefParameter *target = find(params, "TCP_SNDLOWAT");
    followDefault(target, std::min(buffer - 1, std::max(buffer / 2, 2 * mss + 1)));
    setMax(target, tcpChecked(params) ? std::min(buffer - 1, 65534 - 4 * mss) : IntMax);
}

void LwipRules::CheckLwipTcpSndQueueLowat(QList<RefParameter> &params)
{
    const qint32 queue = num(params, "TCP_SND_QUEUELEN");
    RefParameter *target = find(params, "TCP_SNDQUEUELOWAT");
    followDefault(target, std::max(queue / 2, 5));
    setMax(target, tcpChecked(params) ? queue - 1 : 1000000);
}

// The PPP thread API needs PPP and an operating system.
void LwipRules::CheckLwipPppApi(QList<RefParameter> &params)
{
    const qint32 system = num(params, "NO_SYS") == 0 ? 1 : 0;
    followDefault(find(params, "LWIP_PPP_API"), num(params, "PPP_SUPPORT") & system);
}

void LwipRules::CheckLwipTcpWndUpdateThreshold(QList<RefParameter> &params)
{
    followDefault(find(params, "TCP_WND_UPDATE_THRESHOLD"),
                  std::min(num(params, "TCP_WND") / 4, 4 * num(params, "TCP_MSS")));
}

// The thread stacks and priorities of lwIP live within the FreeRTOS settings. Only the bounds
// the description leaves empty are filled, and only from settings that arrived: without the
// FREERTOS page's list they stay empty rather than 0 or an all-ones priority.
void LwipRules::CheckLwipThreadParams(QList<RefParameter> &params, const QList<RefParameter> &otherMid)
{
    const RefParameter *minimalStack = findIn(otherMid, "configMINIMAL_STACK_SIZE");
    const RefParameter *heapSize = findIn(otherMid, "TOTAL_HEAP_SIZE");
    const RefParameter *priorities = findIn(otherMid, "configMAX_PRIORITIES");
    const qint32 minStack = num(otherMid, "configMINIMAL_STACK_SIZE");
    qint32 heap = num(otherMid, "TOTAL_HEAP_SIZE");
    if (heap == 0 && minimalStack) {
        bool ok = false;
        const qint32 budget = TextToInt(&ok, minimalStack->Max);
        heap = 4 * (ok ? budget : 0);
    }
    const bool heapKnown = heapSize || minimalStack;
    const qint32 prio = num(otherMid, "configMAX_PRIORITIES");

    static const QStringList stacks = {"TCPIP_THREAD_STACKSIZE", "SLIPIF_THREAD_STACKSIZE",
                                       "DEFAULT_THREAD_STACKSIZE", "SNMP_STACK_SIZE"};
    static const QStringList prios = {"TCPIP_THREAD_PRIO", "SLIPIF_THREAD_PRIO", "DEFAULT_THREAD_PRIO",
                                      "SNMP_THREAD_PRIO"};
    for (RefParameter &p : params) {
        if (stacks.contains(p.Name)) {
            if (p.Min.isEmpty() && minimalStack) {
                p.Min = format(p, minStack);
                raiseDefaultToMin(p, minStack);
            }
            if (p.Max.isEmpty() && heapKnown)
                p.Max = format(p, heap / 4);
        } else if (prios.contains(p.Name)) {
            if (p.Max.isEmpty() && priorities)
                p.Max = FormatUIntByType(quint32(prio - 1), p.CurrentValueType);
        }
    }
}

void LwipRules::CheckLwipHardwareChecksum(QList<RefParameter> &params, const QList<RefParameter> &otherIP)
{
    const RefParameter *source = findIn(otherIP, "Hardware_Checksum");
    RefParameter *target = find(params, "CHECKSUM_BY_HARDWARE");
    if (!source || !target)
        return;
    if (source->CurrentValue == QLatin1String("TRUE"))
        target->CurrentValue = QStringLiteral("1");
    else if (source->CurrentValue == QLatin1String("FALSE"))
        target->CurrentValue = QStringLiteral("0");
}

void LwipRules::CheckLwipHttpdReqLength(QList<RefParameter> &params)
{
    const qint64 product = qint64(num(params, "LWIP_HTTPD_REQ_QUEUELEN")) * num(params, "PBUF_POOL_BUFSIZE");
    followDefault(find(params, "LWIP_HTTPD_MAX_REQ_LENGTH"), product > 1023 ? 1023 : qint32(product));
}
