"""The LWIP page: every lwIP option the lwipopts.h writer handles, with lwIP 2.1.3's default.

An option's parameter carries the option's name as lwIP spells it (argument lists included, as in
"MEMCPY(dst,src,len)"). A default that lwIP derives from other options is a "=" formula over their
parameters where the page's formulas can state it exactly. The defaults the page's option rules
compute (the send queue, the system timeouts, the PPP API, the window update threshold and the
HTTP request length) keep lwIP's own expression: the page cannot evaluate it and leaves the value
empty for the rules to fill. The thread stacks and priorities have no bounds here, the rules take
them from the FreeRTOS page. Texts that lwIP writes as C (quoted
strings, macro calls) are the C text itself, since the writer compares them with lwIP's headers.
"""

from .xmlout import description, el, mode, param, refmode, submode

M, MC = "Mode", "模式"

GENERAL = ("General Settings", "通用设置")
KEY = ("Key Options", "关键选项")
NETWORK = ("Network Options", "网络选项")
THREADS = ("Threads and APIs", "线程与API")
IPV6 = ("IPv6", "IPv6")
PPP = ("PPP", "PPP")
HTTPD = ("HTTP Server", "HTTP服务器")
APPS = ("Applications", "应用")
STATS = ("Statistics and Checksums", "统计与校验和")
DEBUG = ("Debug", "调试")

# Row kinds: S a 0/1 switch; N a number (min, max; "" for no bound); H a hexadecimal number;
# T C text; D a debug switch; L a choice (its values follow).
S, N, H, T, D, L = "S", "N", "H", "T", "D", "L"
OFF_ON = [("0", "Disabled", "禁用"), ("1", "Enabled", "使能")]
DBG_SWITCH = [("LWIP_DBG_OFF", "Off", "关闭"), ("LWIP_DBG_ON", "On", "开启")]
DBG_LEVELS = [("LWIP_DBG_LEVEL_ALL", "All", "全部"), ("LWIP_DBG_LEVEL_WARNING", "Warning", "警告"),
              ("LWIP_DBG_LEVEL_SERIOUS", "Serious", "严重"), ("LWIP_DBG_LEVEL_SEVERE", "Severe", "非常严重")]
DBG_TYPES = [("LWIP_DBG_ON", "Messages switched on", "已开启的消息"), ("LWIP_DBG_OFF", "None", "无"),
             ("(LWIP_DBG_ON|LWIP_DBG_TRACE|LWIP_DBG_STATE|LWIP_DBG_FRESH)", "All message types", "全部消息类型")]
REF_TYPES = [("u8_t", "u8_t", "u8_t"), ("u16_t", "u16_t", "u16_t"), ("u32_t", "u32_t", "u32_t")]

# (tab, (group, group in Chinese), rows); the order is the page's.
SECTIONS = [
    (GENERAL, ('Protocols', '协议'), [
        ('LWIP_DHCP', S, '0'),
        ('LWIP_ICMP', S, '1'),
        ('LWIP_IGMP', S, '0'),
        ('LWIP_DNS', S, '0'),
        ('LWIP_UDP', S, '1'),
        ('MEMP_NUM_UDP_PCB', N, '4', '0', ''),
        ('LWIP_TCP', S, '1'),
        ('MEMP_NUM_TCP_PCB', N, '5', '0', ''),
    ]),
    (GENERAL, ('System', '系统'), [
        ('NO_SYS', S, '0'),
        ('LWIP_TIMERS', S, '1'),
        ('LWIP_TIMERS_CUSTOM', S, '0'),
    ]),
    (KEY, ('Copy functions and counters', '复制函数与计数类型'), [
        ('MEMCPY(dst,src,len)', T, 'memcpy(dst,src,len)'),
        ('SMEMCPY(dst,src,len)', T, 'memcpy(dst,src,len)'),
        ('MEMMOVE(dst,src,len)', T, 'memmove(dst,src,len)'),
        ('LWIP_PBUF_REF_T', L, 'u8_t', REF_TYPES),
    ]),
    (KEY, ('Locking and protection', '锁与保护'), [
        ('LWIP_MPU_COMPATIBLE', S, '0'),
        ('LWIP_TCPIP_CORE_LOCKING', S, '1'),
        ('LWIP_TCPIP_CORE_LOCKING_INPUT', S, '0'),
        ('SYS_LIGHTWEIGHT_PROT', S, '1'),
    ]),
    (KEY, ('Heap memory', '堆内存'), [
        ('MEM_LIBC_MALLOC', S, '0'),
        ('MEMP_MEM_MALLOC', S, '0'),
        ('MEMP_MEM_INIT', S, '0'),
        ('MEM_ALIGNMENT', N, '1', '1', '64'),
        ('MEM_SIZE', N, '1600', '1', ''),
        ('MEMP_OVERFLOW_CHECK', N, '0', '0', '2'),
        ('MEMP_SANITY_CHECK', S, '0'),
        ('MEM_OVERFLOW_CHECK', N, '0', '0', '2'),
        ('MEM_SANITY_CHECK', S, '0'),
        ('MEM_USE_POOLS', S, '0'),
        ('MEM_USE_POOLS_TRY_BIGGER_POOL', S, '0'),
        ('MEMP_USE_CUSTOM_POOLS', S, '0'),
        ('LWIP_ALLOW_MEM_FREE_FROM_OTHER_CONTEXT', S, '0'),
        ('LWIP_RAM_HEAP_POINTER', T, 'ram_heap'),
    ]),
    (KEY, ('Memory pools', '内存池'), [
        ('MEMP_NUM_PBUF', N, '16', '0', ''),
        ('MEMP_NUM_RAW_PCB', N, '4', '0', ''),
        ('MEMP_NUM_TCP_PCB_LISTEN', N, '8', '0', ''),
        ('MEMP_NUM_TCP_SEG', N, '16', '0', ''),
        ('MEMP_NUM_ALTCP_PCB', N, '=MEMP_NUM_TCP_PCB', '0', ''),
        ('MEMP_NUM_REASSDATA', N, '5', '0', ''),
        ('MEMP_NUM_FRAG_PBUF', N, '15', '0', ''),
        ('MEMP_NUM_ARP_QUEUE', N, '30', '0', ''),
        ('MEMP_NUM_IGMP_GROUP', N, '8', '0', ''),
        ('MEMP_NUM_SYS_TIMEOUT', N, '=LWIP_NUM_SYS_TIMEOUT_INTERNAL', '0', ''),
        ('MEMP_NUM_NETBUF', N, '2', '0', ''),
        ('MEMP_NUM_NETCONN', N, '4', '0', ''),
        ('MEMP_NUM_TCPIP_MSG_API', N, '8', '0', ''),
        ('MEMP_NUM_SELECT_CB', N, '4', '0', ''),
        ('MEMP_NUM_TCPIP_MSG_INPKT', N, '8', '0', ''),
        ('MEMP_NUM_NETDB', N, '1', '0', ''),
        ('MEMP_NUM_LOCALHOSTLIST', N, '1', '0', ''),
        ('MEMP_NUM_API_MSG', N, '=MEMP_NUM_TCPIP_MSG_API', '0', ''),
        ('MEMP_NUM_DNS_API_MSG', N, '=MEMP_NUM_TCPIP_MSG_API', '0', ''),
        ('MEMP_NUM_SOCKET_SETGETSOCKOPT_DATA', N, '=MEMP_NUM_TCPIP_MSG_API', '0', ''),
        ('MEMP_NUM_NETIFAPI_MSG', N, '=MEMP_NUM_TCPIP_MSG_API', '0', ''),
    ]),
    (KEY, ('Packet buffers', '数据包缓冲区'), [
        ('LWIP_SUPPORT_CUSTOM_PBUF', S, '1'),
        ('PBUF_POOL_SIZE', N, '16', '0', ''),
        ('PBUF_LINK_HLEN', N, '=14+ETH_PAD_SIZE', '0', ''),
        ('PBUF_LINK_ENCAPSULATION_HLEN', N, '0', '0', ''),
        ('PBUF_POOL_BUFSIZE', N, '=TCP_MSS+PBUF_IP_HLEN+PBUF_TRANSPORT_HLEN+PBUF_LINK_ENCAPSULATION_HLEN+PBUF_LINK_HLEN', '0', ''),
    ]),
    (KEY, ('TCP', 'TCP'), [
        ('TCP_TTL', N, '=IP_DEFAULT_TTL', '1', '255'),
        ('TCP_WND', N, '=4*TCP_MSS', '1', ''),
        ('TCP_MAXRTX', N, '12', '0', ''),
        ('TCP_SYNMAXRTX', N, '6', '0', ''),
        ('TCP_QUEUE_OOSEQ', S, '=LWIP_TCP'),
        ('LWIP_TCP_SACK_OUT', S, '0'),
        ('LWIP_TCP_MAX_SACK_NUM', N, '4', '0', ''),
        ('TCP_MSS', N, '536', '1', ''),
        ('TCP_CALCULATE_EFF_SEND_MSS', S, '1'),
        ('TCP_SND_BUF', N, '=2*TCP_MSS', '0', ''),
        ('TCP_SND_QUEUELEN', N, '=((4 * (TCP_SND_BUF) + (TCP_MSS - 1))/(TCP_MSS))', '0', ''),
        ('TCP_SNDLOWAT', N, '=LWIP_MIN(LWIP_MAX(((TCP_SND_BUF)/2), (2 * TCP_MSS) + 1), (TCP_SND_BUF) - 1)', '0', ''),
        ('TCP_SNDQUEUELOWAT', N, '=LWIP_MAX(((TCP_SND_QUEUELEN)/2), 5)', '0', ''),
        ('TCP_OOSEQ_MAX_BYTES', N, '0', '0', ''),
        ('TCP_OOSEQ_BYTES_LIMIT(pcb)', N, '=TCP_OOSEQ_MAX_BYTES', '0', ''),
        ('TCP_OOSEQ_MAX_PBUFS', N, '0', '0', ''),
        ('TCP_OOSEQ_PBUFS_LIMIT(pcb)', N, '=TCP_OOSEQ_MAX_PBUFS', '0', ''),
        ('TCP_LISTEN_BACKLOG', S, '0'),
        ('TCP_DEFAULT_LISTEN_BACKLOG', H, 'FF', '0', 'FF'),
        ('TCP_OVERSIZE', T, 'TCP_MSS'),
        ('LWIP_TCP_TIMESTAMPS', S, '0'),
        ('TCP_WND_UPDATE_THRESHOLD', N, '=LWIP_MIN((TCP_WND / 4), (TCP_MSS * 4))', '0', ''),
        ('LWIP_EVENT_API', S, '0'),
        ('LWIP_CALLBACK_API', S, '1'),
        ('LWIP_WND_SCALE', S, '0'),
        ('TCP_RCV_SCALE', N, '0', '0', '14'),
        ('LWIP_TCP_PCB_NUM_EXT_ARGS', N, '0', '0', ''),
        ('LWIP_ALTCP', S, '0'),
        ('LWIP_ALTCP_TLS', S, '0'),
    ]),
    (NETWORK, ('ARP and Ethernet', 'ARP与以太网'), [
        ('LWIP_ARP', S, '1'),
        ('ARP_TABLE_SIZE', N, '10', '0', ''),
        ('ARP_MAXAGE', N, '300', '0', ''),
        ('ARP_QUEUEING', S, '0'),
        ('ARP_QUEUE_LEN', N, '3', '0', ''),
        ('ETHARP_SUPPORT_VLAN', S, '0'),
        ('LWIP_ETHERNET', S, '=LWIP_ARP'),
        ('ETH_PAD_SIZE', N, '0', '0', '2'),
        ('ETHARP_SUPPORT_STATIC_ENTRIES', S, '0'),
        ('ETHARP_TABLE_MATCH_NETIF', S, '=!LWIP_SINGLE_NETIF'),
    ]),
    (NETWORK, ('IPv4', 'IPv4'), [
        ('LWIP_IPV4', S, '1'),
        ('IP_FORWARD', S, '0'),
        ('IP_OPTIONS_ALLOWED', S, '1'),
        ('IP_REASSEMBLY', S, '1'),
        ('IP_FRAG', S, '1'),
        ('IP_REASS_MAXAGE', N, '15', '0', ''),
        ('IP_REASS_MAX_PBUFS', N, '10', '0', ''),
        ('IP_DEFAULT_TTL', N, '255', '1', '255'),
        ('IP_SOF_BROADCAST', S, '0'),
        ('IP_SOF_BROADCAST_RECV', S, '0'),
        ('IP_FORWARD_ALLOW_TX_ON_RX_NETIF', S, '0'),
    ]),
    (NETWORK, ('ICMP and multicast', 'ICMP与组播'), [
        ('ICMP_TTL', N, '=IP_DEFAULT_TTL', '1', '255'),
        ('LWIP_BROADCAST_PING', S, '0'),
        ('LWIP_MULTICAST_PING', S, '0'),
        ('LWIP_MULTICAST_TX_OPTIONS', S, '0'),
    ]),
    (NETWORK, ('Raw sockets', '原始套接字'), [
        ('LWIP_RAW', S, '0'),
        ('RAW_TTL', N, '=IP_DEFAULT_TTL', '1', '255'),
    ]),
    (NETWORK, ('DHCP', 'DHCP'), [
        ('DHCP_DOES_ARP_CHECK', S, '=LWIP_DHCP*LWIP_ARP'),
        ('LWIP_DHCP_BOOTP_FILE', S, '0'),
        ('LWIP_DHCP_GET_NTP_SRV', S, '0'),
        ('LWIP_DHCP_MAX_NTP_SERVERS', N, '1', '0', ''),
        ('LWIP_DHCP_MAX_DNS_SERVERS', N, '=DNS_MAX_SERVERS', '0', ''),
    ]),
    (NETWORK, ('AUTOIP and MIB2 callbacks', 'AUTOIP与MIB2回调'), [
        ('LWIP_AUTOIP', S, '0'),
        ('LWIP_DHCP_AUTOIP_COOP', S, '0'),
        ('LWIP_DHCP_AUTOIP_COOP_TRIES', N, '9', '0', ''),
        ('LWIP_MIB2_CALLBACKS', S, '0'),
    ]),
    (NETWORK, ('DNS', 'DNS'), [
        ('DNS_TABLE_SIZE', N, '4', '0', ''),
        ('DNS_MAX_NAME_LENGTH', N, '256', '0', ''),
        ('DNS_MAX_SERVERS', N, '2', '0', ''),
        ('DNS_MAX_RETRIES', N, '4', '0', ''),
        ('DNS_DOES_NAME_CHECK', S, '1'),
        ('LWIP_DNS_SECURE', N, '7', '0', '7'),
        ('DNS_LOCAL_HOSTLIST', S, '0'),
        ('DNS_LOCAL_HOSTLIST_IS_DYNAMIC', S, '0'),
        ('LWIP_DNS_SUPPORT_MDNS_QUERIES', S, '0'),
    ]),
    (NETWORK, ('UDP', 'UDP'), [
        ('LWIP_UDPLITE', S, '0'),
        ('UDP_TTL', N, '=IP_DEFAULT_TTL', '1', '255'),
        ('LWIP_NETBUF_RECVINFO', S, '0'),
    ]),
    (NETWORK, ('Network interfaces', '网络接口'), [
        ('LWIP_SINGLE_NETIF', S, '0'),
        ('LWIP_NETIF_HOSTNAME', S, '0'),
        ('LWIP_NETIF_API', S, '0'),
        ('LWIP_NETIF_STATUS_CALLBACK', S, '0'),
        ('LWIP_NETIF_EXT_STATUS_CALLBACK', S, '0'),
        ('LWIP_NETIF_LINK_CALLBACK', S, '0'),
        ('LWIP_NETIF_REMOVE_CALLBACK', S, '0'),
        ('LWIP_NETIF_HWADDRHINT', S, '0'),
        ('LWIP_NETIF_TX_SINGLE_PBUF', S, '0'),
        ('LWIP_NUM_NETIF_CLIENT_DATA', N, '0', '0', ''),
    ]),
    (NETWORK, ('Loopback interface', '回环接口'), [
        ('LWIP_HAVE_LOOPIF', S, '0'),
        ('LWIP_LOOPIF_MULTICAST', S, '0'),
        ('LWIP_NETIF_LOOPBACK', S, '0'),
        ('LWIP_LOOPBACK_MAX_PBUFS', N, '0', '0', ''),
        ('LWIP_NETIF_LOOPBACK_MULTITHREADING', S, '=!NO_SYS'),
    ]),
    (THREADS, ('Threads and mailboxes', '线程与邮箱'), [
        ('TCPIP_THREAD_NAME', T, '"tcpip_thread"'),
        ('TCPIP_THREAD_STACKSIZE', N, '0', '', ''),
        ('TCPIP_THREAD_PRIO', N, '1', '', ''),
        ('TCPIP_MBOX_SIZE', N, '0', '0', ''),
        ('SLIPIF_THREAD_NAME', T, '"slipif_loop"'),
        ('SLIPIF_THREAD_STACKSIZE', N, '0', '', ''),
        ('SLIPIF_THREAD_PRIO', N, '1', '', ''),
        ('DEFAULT_THREAD_NAME', T, '"lwIP"'),
        ('DEFAULT_THREAD_STACKSIZE', N, '0', '', ''),
        ('DEFAULT_THREAD_PRIO', N, '1', '', ''),
        ('DEFAULT_RAW_RECVMBOX_SIZE', N, '0', '0', ''),
        ('DEFAULT_UDP_RECVMBOX_SIZE', N, '0', '0', ''),
        ('DEFAULT_TCP_RECVMBOX_SIZE', N, '0', '0', ''),
        ('DEFAULT_ACCEPTMBOX_SIZE', N, '0', '0', ''),
    ]),
    (THREADS, ('Sequential API', '顺序API'), [
        ('LWIP_NETCONN', S, '1'),
        ('LWIP_TCPIP_TIMEOUT', S, '0'),
        ('LWIP_NETCONN_SEM_PER_THREAD', S, '0'),
        ('LWIP_NETCONN_FULLDUPLEX', S, '0'),
    ]),
    (THREADS, ('Sockets', '套接字'), [
        ('LWIP_SOCKET', S, '1'),
        ('LWIP_COMPAT_SOCKETS', S, '1'),
        ('LWIP_POSIX_SOCKETS_IO_NAMES', S, '1'),
        ('LWIP_SOCKET_OFFSET', N, '0', '0', ''),
        ('LWIP_TCP_KEEPALIVE', S, '0'),
        ('LWIP_SO_SNDTIMEO', S, '0'),
        ('LWIP_SO_RCVTIMEO', S, '0'),
        ('LWIP_SO_SNDRCVTIMEO_NONSTANDARD', S, '0'),
        ('LWIP_SO_RCVBUF', S, '0'),
        ('LWIP_SO_LINGER', S, '0'),
        ('RECV_BUFSIZE_DEFAULT', N, '2147483647', '0', ''),
        ('LWIP_TCP_CLOSE_TIMEOUT_MS_DEFAULT', N, '20000', '0', ''),
        ('SO_REUSE', S, '0'),
        ('SO_REUSE_RXTOALL', S, '0'),
        ('LWIP_FIONREAD_LINUXMODE', S, '0'),
        ('LWIP_SOCKET_SELECT', S, '1'),
        ('LWIP_SOCKET_POLL', S, '1'),
    ]),
    (IPV6, ('IPv6', 'IPv6'), [
        ('LWIP_IPV6', S, '0'),
        ('IPV6_REASS_MAXAGE', N, '60', '0', ''),
        ('LWIP_IPV6_SCOPES', S, '0'),
        ('LWIP_IPV6_SCOPES_DEBUG', S, '0'),
        ('LWIP_IPV6_NUM_ADDRESSES', N, '3', '0', ''),
        ('LWIP_IPV6_FORWARD', S, '0'),
        ('LWIP_IPV6_FRAG', S, '1'),
        ('LWIP_IPV6_REASS', S, '=LWIP_IPV6'),
        ('LWIP_IPV6_SEND_ROUTER_SOLICIT', S, '=LWIP_IPV6'),
        ('LWIP_IPV6_AUTOCONFIG', S, '=LWIP_IPV6'),
        ('LWIP_IPV6_ADDRESS_LIFETIMES', S, '=LWIP_IPV6_AUTOCONFIG'),
        ('LWIP_IPV6_DUP_DETECT_ATTEMPTS', N, '1', '0', ''),
        ('LWIP_IPV6_DHCP6', S, '0'),
        ('LWIP_IPV6_DHCP6_STATEFUL', S, '0'),
        ('LWIP_IPV6_DHCP6_STATELESS', S, '=LWIP_IPV6_DHCP6'),
        ('LWIP_DHCP6_GET_NTP_SRV', S, '0'),
        ('LWIP_DHCP6_MAX_NTP_SERVERS', N, '1', '0', ''),
        ('LWIP_DHCP6_MAX_DNS_SERVERS', N, '=DNS_MAX_SERVERS', '0', ''),
        ('LWIP_ICMP6', S, '=LWIP_IPV6'),
        ('LWIP_ICMP6_DATASIZE', N, '0', '0', ''),
        ('LWIP_ICMP6_HL', N, '255', '1', '255'),
        ('LWIP_IPV6_MLD', S, '=LWIP_IPV6'),
        ('MEMP_NUM_MLD6_GROUP', N, '4', '0', ''),
        ('LWIP_ND6_QUEUEING', S, '=LWIP_IPV6'),
        ('MEMP_NUM_ND6_QUEUE', N, '20', '0', ''),
        ('LWIP_ND6_NUM_NEIGHBORS', N, '10', '0', ''),
        ('LWIP_ND6_NUM_DESTINATIONS', N, '10', '0', ''),
        ('LWIP_ND6_NUM_PREFIXES', N, '5', '0', ''),
        ('LWIP_ND6_NUM_ROUTERS', N, '3', '0', ''),
        ('LWIP_ND6_MAX_MULTICAST_SOLICIT', N, '3', '0', ''),
        ('LWIP_ND6_MAX_UNICAST_SOLICIT', N, '3', '0', ''),
        ('LWIP_ND6_MAX_ANYCAST_DELAY_TIME', N, '1000', '0', ''),
        ('LWIP_ND6_MAX_NEIGHBOR_ADVERTISEMENT', N, '3', '0', ''),
        ('LWIP_ND6_REACHABLE_TIME', N, '30000', '0', ''),
        ('LWIP_ND6_RETRANS_TIMER', N, '1000', '0', ''),
        ('LWIP_ND6_DELAY_FIRST_PROBE_TIME', N, '5000', '0', ''),
        ('LWIP_ND6_ALLOW_RA_UPDATES', S, '1'),
        ('LWIP_ND6_TCP_REACHABILITY_HINTS', S, '1'),
        ('LWIP_ND6_RDNSS_MAX_DNS_SERVERS', N, '0', '0', ''),
    ]),
    (PPP, ('PPP', 'PPP'), [
        ('PPP_SUPPORT', S, '0'),
        ('PPPOE_SUPPORT', S, '0'),
        ('PPPOL2TP_SUPPORT', S, '0'),
        ('PPPOL2TP_AUTH_SUPPORT', S, '=PPPOL2TP_SUPPORT'),
        ('PPPOS_SUPPORT', S, '=PPP_SUPPORT'),
        ('LWIP_PPP_API', S, '=(PPP_SUPPORT && (NO_SYS == 0))'),
        ('MEMP_NUM_PPP_PCB', N, '1', '0', ''),
        ('PPP_NUM_TIMEOUTS_PER_PCB', N, '=1+PPP_IPV4_SUPPORT+PPP_IPV6_SUPPORT+CCP_SUPPORT', '0', ''),
        ('MEMP_NUM_PPPOS_INTERFACES', N, '=MEMP_NUM_PPP_PCB', '0', ''),
        ('MEMP_NUM_PPPOE_INTERFACES', N, '1', '0', ''),
        ('MEMP_NUM_PPPOL2TP_INTERFACES', N, '1', '0', ''),
        ('MEMP_NUM_PPP_API_MSG', N, '5', '0', ''),
        ('PPP_INPROC_IRQ_SAFE', S, '0'),
        ('PRINTPKT_SUPPORT', S, '0'),
        ('PPP_IPV4_SUPPORT', S, '=LWIP_IPV4'),
        ('PPP_IPV6_SUPPORT', S, '=LWIP_IPV6'),
        ('PPP_NOTIFY_PHASE', S, '0'),
        ('PPP_USE_PBUF_RAM', S, '0'),
        ('PPP_FCS_TABLE', S, '1'),
        ('PAP_SUPPORT', S, '0'),
        ('CHAP_SUPPORT', S, '0'),
        ('MSCHAP_SUPPORT', S, '0'),
        ('EAP_SUPPORT', S, '0'),
        ('CCP_SUPPORT', S, '0'),
        ('MPPE_SUPPORT', S, '0'),
        ('CBCP_SUPPORT', S, '0'),
        ('ECP_SUPPORT', S, '0'),
        ('DEMAND_SUPPORT', S, '0'),
        ('LQR_SUPPORT', S, '0'),
        ('PPP_SERVER', S, '0'),
        ('PPP_OUR_NAME', T, '"lwIP"'),
        ('VJ_SUPPORT', S, '1'),
        ('PPP_MD5_RANDM', S, '=CHAP_SUPPORT|EAP_SUPPORT|PPPOL2TP_AUTH_SUPPORT'),
        ('FSM_DEFTIMEOUT', N, '6', '0', ''),
        ('FSM_DEFMAXTERMREQS', N, '2', '0', ''),
        ('FSM_DEFMAXCONFREQS', N, '10', '0', ''),
        ('FSM_DEFMAXNAKLOOPS', N, '5', '0', ''),
        ('UPAP_DEFTIMEOUT', N, '6', '0', ''),
        ('UPAP_DEFTRANSMITS', N, '10', '0', ''),
        ('UPAP_DEFREQTIME', N, '30', '0', ''),
        ('CHAP_DEFTIMEOUT', N, '6', '0', ''),
        ('CHAP_DEFTRANSMITS', N, '10', '0', ''),
        ('CHAP_DEFRECHALLENGETIME', N, '0', '0', ''),
        ('EAP_DEFREQTIME', N, '6', '0', ''),
        ('EAP_DEFALLOWREQ', N, '10', '0', ''),
        ('EAP_DEFTIMEOUT', N, '6', '0', ''),
        ('EAP_DEFTRANSMITS', N, '10', '0', ''),
        ('LCP_DEFLOOPBACKFAIL', N, '10', '0', ''),
        ('LCP_ECHOINTERVAL', N, '0', '0', ''),
        ('LCP_MAXECHOFAILS', N, '3', '0', ''),
        ('PPP_MAXIDLEFLAG', N, '100', '0', ''),
        ('PPP_MRU', N, '1500', '0', ''),
        ('PPP_DEFMRU', N, '1500', '0', ''),
        ('PPP_MAXMRU', N, '1500', '0', ''),
        ('PPP_MINMRU', N, '128', '0', ''),
        ('PPP_NUM_TIMEOUTS', N, '=PPP_SUPPORT*PPP_NUM_TIMEOUTS_PER_PCB*MEMP_NUM_PPP_PCB', '0', ''),
        ('PPPOL2TP_DEFMRU', N, '1450', '0', ''),
        ('MAXNAMELEN', N, '256', '0', ''),
        ('MAXSECRETLEN', N, '256', '0', ''),
    ]),
    (HTTPD, ('HTTP server', 'HTTP服务器'), [
        ('LWIP_HTTPD', S, '0'),
        ('LWIP_HTTPD_CGI', S, '0'),
        ('LWIP_HTTPD_CGI_SSI', S, '0'),
        ('LWIP_HTTPD_SSI', S, '0'),
        ('LWIP_HTTPD_SSI_RAW', S, '0'),
        ('LWIP_HTTPD_SSI_BY_FILE_EXTENSION', S, '1'),
        ('LWIP_HTTPD_SUPPORT_POST', S, '0'),
        ('LWIP_HTTPD_MAX_CGI_PARAMETERS', N, '16', '0', ''),
        ('LWIP_HTTPD_SSI_MULTIPART', S, '0'),
        ('LWIP_HTTPD_MAX_TAG_NAME_LEN', N, '8', '0', ''),
        ('LWIP_HTTPD_MAX_TAG_INSERT_LEN', N, '192', '0', ''),
        ('LWIP_HTTPD_POST_MANUAL_WND', S, '0'),
        ('HTTPD_SERVER_AGENT', T, '"lwIP/" LWIP_VERSION_STRING " (http://savannah.nongnu.org/projects/lwip)"'),
        ('LWIP_HTTPD_DYNAMIC_HEADERS', S, '0'),
        ('HTTPD_USE_MEM_POOL', S, '0'),
        ('HTTPD_SERVER_PORT', N, '80', '1', '65535'),
        ('HTTPD_SERVER_PORT_HTTPS', N, '443', '1', '65535'),
        ('HTTPD_ENABLE_HTTPS', S, '0'),
        ('HTTPD_MAX_RETRIES', N, '4', '0', ''),
        ('HTTPD_POLL_INTERVAL', N, '4', '0', ''),
        ('HTTPD_TCP_PRIO', N, '1', '1', '127'),
        ('LWIP_HTTPD_TIMING', S, '0'),
        ('LWIP_HTTPD_SUPPORT_EXTSTATUS', S, '0'),
        ('LWIP_HTTPD_SUPPORT_V09', S, '1'),
        ('LWIP_HTTPD_SUPPORT_11_KEEPALIVE', S, '0'),
        ('LWIP_HTTPD_SUPPORT_REQUESTLIST', S, '1'),
        ('LWIP_HTTPD_REQ_QUEUELEN', N, '5', '0', ''),
        # lwIP: LWIP_HTTPD_MAX_REQ_LENGTH, which a rule computes after the formulas ran.
        ('LWIP_HTTPD_REQ_BUFSIZE', N, '1023', '0', ''),
        ('LWIP_HTTPD_MAX_REQ_LENGTH', N, '=LWIP_MIN(1023, (LWIP_HTTPD_REQ_QUEUELEN * PBUF_POOL_BUFSIZE))', '0', ''),
        ('LWIP_HTTPD_MAX_REQUEST_URI_LEN', N, '63', '0', ''),
        ('LWIP_HTTPD_POST_MAX_RESPONSE_URI_LEN', N, '63', '0', ''),
        ('LWIP_HTTPD_SSI_INCLUDE_TAG', S, '1'),
        ('LWIP_HTTPD_ABORT_ON_CLOSE_MEM_ERROR', S, '0'),
        ('LWIP_HTTPD_KILL_OLD_ON_CONNECTIONS_EXCEEDED', S, '0'),
        ('LWIP_HTTPD_OMIT_HEADER_FOR_EXTENSIONLESS_URI', S, '0'),
        ('HTTPD_LIMIT_SENDING_TO_2MSS', S, '1'),
        ('LWIP_HTTPD_CUSTOM_FILES', S, '0'),
        ('LWIP_HTTPD_DYNAMIC_FILE_READ', S, '0'),
        ('LWIP_HTTPD_FILE_STATE', S, '0'),
        ('HTTPD_PRECALCULATED_CHECKSUM', S, '0'),
        ('LWIP_HTTPD_FS_ASYNC_READ', S, '0'),
        ('HTTPD_USE_CUSTOM_FSDATA', S, '0'),
    ]),
    (APPS, ('SNMP', 'SNMP'), [
        ('LWIP_SNMP', S, '0'),
        ('SNMP_USE_NETCONN', S, '0'),
        ('SNMP_USE_RAW', S, '1'),
        ('SNMP_STACK_SIZE', N, '=DEFAULT_THREAD_STACKSIZE', '', ''),
        ('SNMP_THREAD_PRIO', N, '=DEFAULT_THREAD_PRIO', '', ''),
        ('SNMP_TRAP_DESTINATIONS', N, '1', '0', ''),
        ('SNMP_SAFE_REQUESTS', S, '1'),
        ('SNMP_MAX_OCTET_STRING_LEN', N, '127', '0', ''),
        ('SNMP_MAX_OBJ_ID_LEN', N, '50', '0', ''),
        ('SNMP_MIN_VALUE_SIZE', N, '8', '0', ''),
        ('SNMP_MAX_VALUE_SIZE', N, '200', '0', ''),
        ('SNMP_COMMUNITY', T, '"public"'),
        ('SNMP_COMMUNITY_WRITE', T, '"private"'),
        ('SNMP_COMMUNITY_TRAP', T, '"public"'),
        ('SNMP_MAX_COMMUNITY_STR_LEN', N, '8', '0', ''),
        ('SNMP_LWIP_MIB2', S, '=LWIP_SNMP'),
        ('SNMP_LWIP_MIB2_SYSDESC', T, '"lwIP"'),
        ('SNMP_LWIP_MIB2_SYSNAME', T, '"FQDN-unk"'),
        ('SNMP_LWIP_MIB2_SYSCONTACT', T, '""'),
        ('SNMP_LWIP_MIB2_SYSLOCATION', T, '""'),
        ('SNMP_LWIP_GETBULK_MAX_REPETITIONS', N, '0', '0', ''),
        ('LWIP_SNMP_V3', S, '0'),
        ('LWIP_SNMP_V3_MBEDTLS', S, '=LWIP_SNMP_V3'),
        ('LWIP_SNMP_V3_CRYPTO', S, '=LWIP_SNMP_V3_MBEDTLS'),
        ('LWIP_SNMP_CONFIGURE_VERSIONS', S, '0'),
    ]),
    (APPS, ('SNTP', 'SNTP'), [
        ('LWIP_SNTP', S, '0'),
        ('SNTP_MAX_SERVERS', N, '=LWIP_DHCP_MAX_NTP_SERVERS', '0', ''),
        ('SNTP_GET_SERVERS_FROM_DHCP', S, '=LWIP_DHCP_GET_NTP_SRV'),
        ('SNTP_PORT', N, '123', '1', '65535'),
        ('SNTP_CHECK_RESPONSE', N, '0', '0', '3'),
        ('SNTP_COMP_ROUNDTRIP', S, '0'),
        ('SNTP_RECV_TIMEOUT', N, '15000', '0', ''),
        ('SNTP_UPDATE_DELAY', N, '3600000', '0', ''),
        ('SNTP_RETRY_TIMEOUT', N, '=SNTP_RECV_TIMEOUT', '0', ''),
        ('SNTP_RETRY_TIMEOUT_MAX', N, '=SNTP_RETRY_TIMEOUT*10', '0', ''),
        ('SNTP_RETRY_TIMEOUT_EXP', S, '1'),
        ('SNTP_MONITOR_SERVER_REACHABILITY', S, '1'),
    ]),
    (APPS, ('SMTP', 'SMTP'), [
        ('LWIP_SMTP', S, '0'),
        ('SMTP_BODYDH', S, '0'),
        ('SMTP_MAX_SERVERNAME_LEN', N, '256', '0', ''),
        ('SMTP_MAX_USERNAME_LEN', N, '32', '0', ''),
        ('SMTP_MAX_PASS_LEN', N, '32', '0', ''),
        ('SMTP_COPY_AUTHDATA', S, '1'),
        ('SMTP_CHECK_DATA', S, '1'),
        ('SMTP_SUPPORT_AUTH_PLAIN', S, '1'),
        ('SMTP_SUPPORT_AUTH_LOGIN', S, '1'),
    ]),
    (APPS, ('mDNS', 'mDNS'), [
        ('LWIP_MDNS', S, '0'),
        ('LWIP_MDNS_RESPONDER', S, '0'),
        ('MDNS_MAX_SERVICES', N, '1', '0', ''),
        ('MDNS_RESP_USENETIF_EXTCALLBACK', S, '=LWIP_NETIF_EXT_STATUS_CALLBACK'),
    ]),
    (APPS, ('TFTP', 'TFTP'), [
        ('LWIP_TFTP', S, '0'),
        ('TFTP_PORT', N, '69', '1', '65535'),
        ('TFTP_TIMEOUT_MSECS', N, '10000', '0', ''),
        ('TFTP_MAX_RETRIES', N, '5', '0', ''),
        ('TFTP_TIMER_MSECS', N, '=TFTP_TIMEOUT_MSECS/10', '0', ''),
        ('TFTP_MAX_FILENAME_LEN', N, '20', '0', ''),
        ('TFTP_MAX_MODE_LEN', N, '7', '0', ''),
    ]),
    (STATS, ('Statistics', '统计'), [
        ('LWIP_STATS', S, '1'),
        ('LWIP_STATS_DISPLAY', S, '0'),
        ('LINK_STATS', S, '1'),
        ('ETHARP_STATS', S, '=LWIP_ARP'),
        ('IP_STATS', S, '1'),
        ('IPFRAG_STATS', S, '=IP_REASSEMBLY|IP_FRAG'),
        ('ICMP_STATS', S, '1'),
        ('IGMP_STATS', S, '=LWIP_IGMP'),
        ('UDP_STATS', S, '=LWIP_UDP'),
        ('TCP_STATS', S, '=LWIP_TCP'),
        ('MEM_STATS', S, '1'),
        ('MEMP_STATS', S, '=!MEMP_MEM_MALLOC'),
        ('SYS_STATS', S, '=!NO_SYS'),
        ('IP6_STATS', S, '=LWIP_IPV6'),
        ('ICMP6_STATS', S, '=LWIP_IPV6*LWIP_ICMP6'),
        ('IP6_FRAG_STATS', S, '0'),
        ('MLD6_STATS', S, '=LWIP_IPV6*LWIP_IPV6_MLD'),
        ('ND6_STATS', S, '=LWIP_IPV6'),
        ('MIB2_STATS', S, '0'),
    ]),
    (STATS, ('Checksums', '校验和'), [
        ('LWIP_CHECKSUM_CTRL_PER_NETIF', S, '0'),
        ('CHECKSUM_GEN_IP', S, '1'),
        ('CHECKSUM_GEN_UDP', S, '1'),
        ('CHECKSUM_GEN_TCP', S, '1'),
        ('CHECKSUM_GEN_ICMP', S, '1'),
        ('CHECKSUM_GEN_ICMP6', S, '1'),
        ('CHECKSUM_CHECK_IP', S, '1'),
        ('CHECKSUM_CHECK_UDP', S, '1'),
        ('CHECKSUM_CHECK_TCP', S, '1'),
        ('CHECKSUM_CHECK_ICMP', S, '1'),
        ('CHECKSUM_CHECK_ICMP6', S, '1'),
        ('LWIP_CHECKSUM_ON_COPY', S, '0'),
    ]),
    (STATS, ('Sanity checks and performance', '完整性检查与性能'), [
        ('LWIP_DISABLE_TCP_SANITY_CHECKS', S, '0'),
        ('LWIP_DISABLE_MEMP_SANITY_CHECKS', S, '0'),
        ('LWIP_PERF', S, '0'),
    ]),
    (DEBUG, ('Core debugging', '内核调试'), [
        ('LWIP_DBG_MIN_LEVEL', L, 'LWIP_DBG_LEVEL_ALL', DBG_LEVELS),
        ('LWIP_DBG_TYPES_ON', L, 'LWIP_DBG_ON', DBG_TYPES),
        ('ETHARP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('NETIF_DEBUG', D, 'LWIP_DBG_OFF'),
        ('PBUF_DEBUG', D, 'LWIP_DBG_OFF'),
        ('API_LIB_DEBUG', D, 'LWIP_DBG_OFF'),
        ('API_MSG_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SOCKETS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('ICMP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('IGMP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('INET_DEBUG', D, 'LWIP_DBG_OFF'),
        ('IP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('IP_REASS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('RAW_DEBUG', D, 'LWIP_DBG_OFF'),
        ('MEM_DEBUG', D, 'LWIP_DBG_OFF'),
        ('MEMP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SYS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TIMERS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_INPUT_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_FR_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_RTO_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_CWND_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_WND_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_OUTPUT_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_RST_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCP_QLEN_DEBUG', D, 'LWIP_DBG_OFF'),
        ('UDP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TCPIP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SLIP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('DHCP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('AUTOIP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('DNS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('IP6_DEBUG', D, 'LWIP_DBG_OFF'),
        ('DHCP6_DEBUG', D, 'LWIP_DBG_OFF'),
        ('LWIP_TESTMODE', S, '0'),
    ]),
    (DEBUG, ('Application debugging', '应用调试'), [
        ('PPP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('HTTPD_DEBUG', D, 'LWIP_DBG_OFF'),
        ('HTTPD_DEBUG_TIMING', D, 'LWIP_DBG_OFF'),
        ('SNMP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SNMP_MIB_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SNTP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('SMTP_DEBUG', D, 'LWIP_DBG_OFF'),
        ('MDNS_DEBUG', D, 'LWIP_DBG_OFF'),
        ('TFTP_DEBUG', D, 'LWIP_DBG_OFF'),
    ]),
]

# The parameters that are no lwIP option: the addresses fb_lwip.c starts with, the two switches the
# lwipopts.h template owns, and the header lengths the pool rules add up.
_ADDR, _ADDR_CH = "Addresses", "地址"
_SYS, _SYS_CH = "System", "系统"
_PBUF, _PBUF_CH = "Packet buffers", "数据包缓冲区"
ADDRESSES = [("IP_ADDRESS", "IP Address", "IP地址", "192.168.81.37"),
             ("NETMASK_ADDRESS", "Netmask Address", "子网掩码", "255.255.255.0"),
             ("GATEWAY_ADDRESS", "Gateway Address", "网关地址", "192.168.81.187")]
RTOS = "FREERTOS_MID_USED"
CHECKSUM_OFFLOAD = "EMAC_Hardware_Checksum_Enable"


def _node(node, tab):
    node.set("Mode", "LWIP")
    node.set("TabName", tab[0])
    node.set("TabNameCH", tab[1])
    return node


def option(row, tab, group):
    """One option row as a parameter; the caption is the option's own name in both languages."""
    name, kind, default = row[:3]
    en, ch = group
    if kind == S:
        return param(name, name, name, en, ch, "list", default, OFF_ON)
    if kind == D:
        return param(name, name, name, en, ch, "list", default, DBG_SWITCH)
    if kind == L:
        return param(name, name, name, en, ch, "list", default, row[3])
    if kind == T:
        return param(name, name, name, en, ch, "string edit", default)
    vmin, vmax = row[3] or None, row[4] or None
    return param(name, name, name, en, ch, "hexadecimal" if kind == H else "integer", default, vmin=vmin, vmax=vmax)


def extras_before(group_en):
    """The page's own parameters that open a group."""
    if group_en == "Protocols":
        return [_node(param(n, en, ch, _ADDR, _ADDR_CH, "ip address", d), GENERAL) for n, en, ch, d in ADDRESSES]
    if group_en == "System":
        # lwipopts.h says whether FreeRTOS runs; without it lwIP must run without an OS as well.
        return [_node(param("WITH_RTOS", "With RTOS", "使用RTOS", _SYS, _SYS_CH, "list", "1", [OFF_ON[1]],
                            condition=RTOS), GENERAL),
                _node(param("WITH_RTOS", "With RTOS", "使用RTOS", _SYS, _SYS_CH, "list", "0", [OFF_ON[0]]), GENERAL),
                # The EMAC page's checksum offload: its list sets the value when it arrives, the
                # semaphore keeps it after another page's list replaced that one.
                _node(param("CHECKSUM_BY_HARDWARE", "Checksum by Hardware", "硬件计算校验和", _SYS, _SYS_CH, "list",
                            "1", OFF_ON, condition=CHECKSUM_OFFLOAD), GENERAL),
                _node(param("CHECKSUM_BY_HARDWARE", "Checksum by Hardware", "硬件计算校验和", _SYS, _SYS_CH, "list",
                            "0", OFF_ON), GENERAL)]
    return []


def extras_after(group_en):
    if group_en == "Packet buffers":
        return [_node(param("PBUF_IP_HLEN", "PBUF_IP_HLEN", "PBUF_IP_HLEN", _PBUF, _PBUF_CH, "list", "40",
                            [("40", "40", "40")], condition="LWIP_IPV6=1"), KEY),
                _node(param("PBUF_IP_HLEN", "PBUF_IP_HLEN", "PBUF_IP_HLEN", _PBUF, _PBUF_CH, "list", "20",
                            [("20", "20", "20")]), KEY),
                _node(param("PBUF_TRANSPORT_HLEN", "PBUF_TRANSPORT_HLEN", "PBUF_TRANSPORT_HLEN", _PBUF, _PBUF_CH,
                            "list", "20", [("20", "20", "20")]), KEY)]
    return []


def option_nodes(row, tab, group):
    """NO_SYS defaults to lwIP's 0 under FreeRTOS and to 1 without it."""
    if row[0] == "NO_SYS":
        return [_node(param("NO_SYS", "NO_SYS", "NO_SYS", group[0], group[1], "list", "0", OFF_ON, condition=RTOS),
                      tab),
                _node(param("NO_SYS", "NO_SYS", "NO_SYS", group[0], group[1], "list", "1", OFF_ON), tab)]
    return [_node(option(row, tab, group), tab)]


# Comments of the parameters that are no lwIP option, or whose default follows another page.
NOTES = {
    "IP_ADDRESS": ("Static address of the board, used while LWIP_DHCP is disabled.",
                   "板卡的静态地址，LWIP_DHCP 禁用时使用。"),
    "NETMASK_ADDRESS": ("Network mask used while LWIP_DHCP is disabled.", "LWIP_DHCP 禁用时使用的子网掩码。"),
    "GATEWAY_ADDRESS": ("Default gateway used while LWIP_DHCP is disabled.", "LWIP_DHCP 禁用时使用的默认网关。"),
    "WITH_RTOS": ("Follows the FREERTOS page: enabled while FreeRTOS is in use.",
                  "跟随 FREERTOS 页面：使用 FreeRTOS 时使能。"),
    "CHECKSUM_BY_HARDWARE": ("Follows the IPv4 checksum offload of the EMAC page.",
                             "跟随 EMAC 页面的 IPv4 校验和硬件计算设置。"),
    "NO_SYS": ("Enabled: lwIP runs without an operating system, the default without FreeRTOS.",
               "使能：lwIP 不依赖操作系统运行，未使用 FreeRTOS 时的默认值。"),
    "PBUF_IP_HLEN": ("IP header length the pool checks count: 40 with IPv6, 20 without.",
                     "内存池检查计入的 IP 首部长度：使用 IPv6 时为 40，否则为 20。"),
    "PBUF_TRANSPORT_HLEN": ("Transport header length the pool checks count.", "内存池检查计入的传输层首部长度。"),
}


def lwip_params():
    params = []
    for tab, group, rows in SECTIONS:
        params += extras_before(group[0])
        for row in rows:
            params += option_nodes(row, tab, group)
        params += extras_after(group[0])
    for p in params:
        note = NOTES.get(p.get("Name"))
        if note:
            p.append(el("Annotation", {"Note": note[0], "NoteCH": note[1]}))
    return params


def option_names():
    """Every lwIP option of the page, in the page's order."""
    return [row[0] for _, _, rows in SECTIONS for row in rows]


def lwip(series=None):
    modes = [mode("LWIP", "Enabled", "使能", [submode("LWIP", "Enabled", "使能")], semaphores=["LWIP_USED"])]
    params = lwip_params()
    names = []
    for p in params:
        if p.get("Name") not in names:
            names.append(p.get("Name"))
    return description(modes, [], [refmode("LWIP", "LWIP", names, M, MC)], params)
