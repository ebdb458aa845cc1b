"""The lwIP application files of the families with the Ethernet MAC: lwipopts.h (the options writer
fills "[#lwip_include_redefine]" and sets the two fixed switches), fb_lwip.c/.h (start-up, the
static addresses, the stack's millisecond clock and the polling of the stack without an RTOS),
ethernetif.c/.h (the link between the MAC and the stack; under the RTOS an input task woken from
the MAC interrupt) and sys_arch.c/.h (the stack's clock, and under the RTOS the semaphores,
mailboxes and threads on the kernel's API; the generator moves sys_arch.h into the port folder of
the pack's lwIP copy, where the stack's sys.h finds it as "arch/sys_arch.h").

fb_lwip.c keeps the three address lines the generator rewrites exactly as they stand here.
"""

from .text import section, user_region

_LWIPOPTS_H = """\
/* add user code begin Header */
/**
  **************************************************************************
  * @file     lwipopts.h
  * @brief    lwip options of the generated project
  **************************************************************************
  */
/* add user code end Header */

#ifndef __LWIPOPTS__H__
#define __LWIPOPTS__H__

/* options of lwip 2.1.2, the stack version of the firmware pack */

/* add user code begin 0 */

/* add user code end 0 */

#ifdef __cplusplus
extern "C" {
#endif

/*-----------------------------------------------------------------------------*/
/* Parameters (not defined in opt.h) */
/*-----------------------------------------------------------------------------*/
/*----- WITH_RTOS enabled (Since FREERTOS is set) -----*/
#define WITH_RTOS 1
/*----- CHECKSUM_BY_HARDWARE disabled -----*/
#define CHECKSUM_BY_HARDWARE 0

#define LWIP_PROVIDE_ERRNO

/*-----------------------------------------------------------------------------*/
/* LwIP Stack Parameters (modified compared to initialization value in opt.h) */
/*-----------------------------------------------------------------------------*/
[#lwip_include_redefine]

[/#lwip_include_redefine]
/* add user code begin 1 */

/* add user code end 1 */

#ifdef __cplusplus
}
#endif

#endif /* __LWIPOPTS__H__ */
"""

_FB_LWIP_H = """\
/* four bytes of an ipv4 address */
#define ADDR_LENGTH                      (4)

/* milliseconds since start-up, counted in SysTick_Handler */
extern volatile uint32_t local_time;

void fb_lwip_init(void);
void fb_lwip_app(void);
void fb_time_user_handler(void);
"""

_FB_LWIP_C = """\
#include "lwip/opt.h"
#include "lwip/init.h"
#include "lwip/netif.h"
#include "lwip/ip_addr.h"
#include "lwip/timeouts.h"
#include "lwip/dhcp.h"
#include "netif/ethernet.h"
#if !NO_SYS
#include "lwip/tcpip.h"
#endif
#include "ethernetif.h"

#if LWIP_DHCP == 0
/* static addresses of the interface */
static uint8_t local_ip[ADDR_LENGTH] = {192, 168, 81, 37};
static uint8_t local_gw[ADDR_LENGTH] = {192, 168, 81, 187};
static uint8_t local_mask[ADDR_LENGTH] = {255, 255, 255, 0};
#endif

/* the interface of the mac */
struct netif netif;

volatile uint32_t local_time = 0;

/**
  * @brief  count one millisecond of the stack's clock; called from SysTick_Handler.
  */
void fb_time_user_handler(void)
{
  local_time++;
}

/**
  * @brief  start the stack and add the mac's interface.
  */
void fb_lwip_init(void)
{
  ip4_addr_t ipaddr;
  ip4_addr_t netmask;
  ip4_addr_t gw;

#if NO_SYS
  lwip_init();
#else
  tcpip_init(NULL, NULL);
#endif

#if LWIP_DHCP
  ip4_addr_set_zero(&ipaddr);
  ip4_addr_set_zero(&netmask);
  ip4_addr_set_zero(&gw);
#else
  IP4_ADDR(&ipaddr, local_ip[0], local_ip[1], local_ip[2], local_ip[3]);
  IP4_ADDR(&netmask, local_mask[0], local_mask[1], local_mask[2], local_mask[3]);
  IP4_ADDR(&gw, local_gw[0], local_gw[1], local_gw[2], local_gw[3]);
#endif

#if NO_SYS
  netif_add(&netif, &ipaddr, &netmask, &gw, NULL, ethernetif_init, ethernet_input);
#else
  netif_add(&netif, &ipaddr, &netmask, &gw, NULL, ethernetif_init, tcpip_input);
#endif
  netif_set_default(&netif);
  netif_set_up(&netif);
#if LWIP_DHCP
  dhcp_start(&netif);
#endif
  /* add user code begin lwip_init */

  /* add user code end lwip_init */
}

/**
  * @brief  the stack's work in the main loop without an rtos: received frames and timers.
  */
void fb_lwip_app(void)
{
#if NO_SYS
  ethernetif_input(&netif);
  sys_check_timeouts();
#endif
  /* add user code begin lwip_app */

  /* add user code end lwip_app */
}
"""

_ETHERNETIF_H = """\
#include "lwip/err.h"
#include "lwip/netif.h"

/* largest frame the driver buffers */
#define ETHERNETIF_FRAME_SIZE            (1524)

err_t ethernetif_init(struct netif *netif);
void ethernetif_input(struct netif *netif);
/* a frame of length bytes stands in the receive buffer */
void ethernetif_frame_received(uint16_t length);
uint8_t *ethernetif_rx_buffer(void);
/* the mac's receive interrupt: wakes the input task under the rtos */
void eth_rxpkt_callback(void);
"""

_ETHERNETIF_C = """\
#include <string.h>
#include "lwip/opt.h"
#include "lwip/def.h"
#include "lwip/mem.h"
#include "lwip/pbuf.h"
#include "lwip/etharp.h"
#include "netif/ethernet.h"
#if LWIP_IPV6
#include "lwip/ethip6.h"
#endif
#if !NO_SYS
#include "lwip/sys.h"
#include "FreeRTOS.h"
#include "semphr.h"
#include "task.h"
#endif

#define IFNAME0                          'v'
#define IFNAME1                          'n'
#define ETHERNETIF_MTU                   (1500)
#define ETHERNETIF_INPUT_STACK_SIZE      (512)
#define ETHERNETIF_INPUT_PRIORITY        (3)

/* the mac address, set by fb_emac_init */
extern uint8_t macaddr[6];

/* one frame in each direction between the mac's descriptors and the stack */
static uint8_t rx_buffer[ETHERNETIF_FRAME_SIZE];
static uint8_t tx_buffer[ETHERNETIF_FRAME_SIZE];
static volatile uint16_t rx_length = 0;

#if !NO_SYS
static SemaphoreHandle_t rx_semaphore = NULL;
#endif

/**
  * @brief  the interface's hardware address, size and flags.
  */
static void low_level_init(struct netif *netif)
{
  uint8_t i;

  netif->hwaddr_len = ETHARP_HWADDR_LEN;
  for(i = 0; i < 6; i++)
  {
    netif->hwaddr[i] = macaddr[i];
  }
  netif->mtu = ETHERNETIF_MTU;
  netif->flags = NETIF_FLAG_BROADCAST | NETIF_FLAG_ETHARP | NETIF_FLAG_LINK_UP;
  emac_local_address_set(macaddr);
  /* add user code begin low_level_init */

  /* add user code end low_level_init */
}

/**
  * @brief  gather the frame of the pbuf chain and hand it to the mac.
  */
static err_t low_level_output(struct netif *netif, struct pbuf *p)
{
  struct pbuf *q;
  uint16_t length = 0;

  (void)netif;
  for(q = p; q != NULL; q = q->next)
  {
    if(length + q->len > ETHERNETIF_FRAME_SIZE)
    {
      return ERR_BUF;
    }
    memcpy(&tx_buffer[length], q->payload, q->len);
    length += q->len;
  }
  /* add user code begin low_level_output */

  /* add user code end low_level_output */
  return ERR_OK;
}

/**
  * @brief  the received frame as a pbuf; NULL when there is none.
  */
static struct pbuf *low_level_input(struct netif *netif)
{
  struct pbuf *p = NULL;

  (void)netif;
  if(rx_length == 0)
  {
    return NULL;
  }
  p = pbuf_alloc(PBUF_RAW, rx_length, PBUF_POOL);
  if(p != NULL)
  {
    pbuf_take(p, rx_buffer, rx_length);
  }
  rx_length = 0;
  return p;
}

/**
  * @brief  the receive buffer the mac driver copies a frame into.
  */
uint8_t *ethernetif_rx_buffer(void)
{
  return rx_buffer;
}

/**
  * @brief  a frame of length bytes stands in the receive buffer.
  */
void ethernetif_frame_received(uint16_t length)
{
  rx_length = length <= ETHERNETIF_FRAME_SIZE ? length : 0;
}

/**
  * @brief  pass a received frame to the stack.
  */
void ethernetif_input(struct netif *netif)
{
  struct pbuf *p = low_level_input(netif);

  if(p != NULL && netif->input(p, netif) != ERR_OK)
  {
    pbuf_free(p);
  }
}

#if !NO_SYS
/**
  * @brief  the input task: waits for the mac's receive interrupt.
  */
static void ethernetif_input_task(void *argument)
{
  struct netif *netif = (struct netif *)argument;

  while(1)
  {
    if(xSemaphoreTake(rx_semaphore, portMAX_DELAY) == pdTRUE)
    {
      ethernetif_input(netif);
    }
  }
}
#endif

/**
  * @brief  the mac's receive interrupt: wake the input task.
  */
void eth_rxpkt_callback(void)
{
#if !NO_SYS
  BaseType_t woken = pdFALSE;

  if(rx_semaphore != NULL)
  {
    xSemaphoreGiveFromISR(rx_semaphore, &woken);
  }
  portYIELD_FROM_ISR(woken);
#endif
}

/**
  * @brief  set up the interface for the stack.
  */
err_t ethernetif_init(struct netif *netif)
{
  LWIP_ASSERT("netif != NULL", (netif != NULL));
#if LWIP_NETIF_HOSTNAME
  netif->hostname = "vn48";
#endif
  netif->name[0] = IFNAME0;
  netif->name[1] = IFNAME1;
#if LWIP_IPV4 && LWIP_ARP
  netif->output = etharp_output;
#endif
#if LWIP_IPV6
  netif->output_ip6 = ethip6_output;
#endif
  netif->linkoutput = low_level_output;
  low_level_init(netif);
#if !NO_SYS
  rx_semaphore = xSemaphoreCreateBinary();
  sys_thread_new("eth_input", ethernetif_input_task, netif, ETHERNETIF_INPUT_STACK_SIZE, ETHERNETIF_INPUT_PRIORITY);
#endif
  return ERR_OK;
}
"""

_SYS_ARCH_H = """\
#if !NO_SYS
#include "FreeRTOS.h"
#include "semphr.h"
#include "queue.h"
#include "task.h"

/* the stack's semaphores, mutexes, mailboxes and threads are the kernel's */
typedef SemaphoreHandle_t sys_sem_t;
typedef SemaphoreHandle_t sys_mutex_t;
typedef QueueHandle_t sys_mbox_t;
typedef TaskHandle_t sys_thread_t;

#define SYS_MBOX_NULL                    NULL
#define SYS_SEM_NULL                     NULL
#define sys_sem_valid(sem)               (((sem) != NULL) && (*(sem) != NULL))
#define sys_sem_set_invalid(sem)         do { if((sem) != NULL) { *(sem) = NULL; } } while(0)
#define sys_mutex_valid(mutex)           sys_sem_valid(mutex)
#define sys_mutex_set_invalid(mutex)     sys_sem_set_invalid(mutex)
#define sys_mbox_valid(mbox)             sys_sem_valid(mbox)
#define sys_mbox_set_invalid(mbox)       sys_sem_set_invalid(mbox)
#endif
"""

_SYS_ARCH_C = """\
#include "lwip/sys.h"
#include "lwip/err.h"
#include "fb_lwip.h"

/**
  * @brief  milliseconds since start-up: the stack's clock.
  */
u32_t sys_now(void)
{
  return local_time;
}

#if !NO_SYS
/**
  * @brief  nothing to prepare: the kernel's objects are made on demand.
  */
void sys_init(void)
{
}

err_t sys_sem_new(sys_sem_t *sem, u8_t count)
{
  *sem = xSemaphoreCreateCounting(0xFF, count);
  return (*sem != NULL) ? ERR_OK : ERR_MEM;
}

void sys_sem_free(sys_sem_t *sem)
{
  vSemaphoreDelete(*sem);
  *sem = NULL;
}

void sys_sem_signal(sys_sem_t *sem)
{
  xSemaphoreGive(*sem);
}

u32_t sys_arch_sem_wait(sys_sem_t *sem, u32_t timeout)
{
  TickType_t start = xTaskGetTickCount();

  if(xSemaphoreTake(*sem, (timeout != 0) ? (TickType_t)timeout : portMAX_DELAY) != pdTRUE)
  {
    return SYS_ARCH_TIMEOUT;
  }
  return (u32_t)(xTaskGetTickCount() - start);
}

err_t sys_mutex_new(sys_mutex_t *mutex)
{
  *mutex = xSemaphoreCreateMutex();
  return (*mutex != NULL) ? ERR_OK : ERR_MEM;
}

void sys_mutex_free(sys_mutex_t *mutex)
{
  vSemaphoreDelete(*mutex);
  *mutex = NULL;
}

void sys_mutex_lock(sys_mutex_t *mutex)
{
  xSemaphoreTake(*mutex, portMAX_DELAY);
}

void sys_mutex_unlock(sys_mutex_t *mutex)
{
  xSemaphoreGive(*mutex);
}

err_t sys_mbox_new(sys_mbox_t *mbox, int size)
{
  *mbox = xQueueCreate((UBaseType_t)size, sizeof(void *));
  return (*mbox != NULL) ? ERR_OK : ERR_MEM;
}

void sys_mbox_free(sys_mbox_t *mbox)
{
  vQueueDelete(*mbox);
  *mbox = NULL;
}

void sys_mbox_post(sys_mbox_t *mbox, void *msg)
{
  while(xQueueSend(*mbox, &msg, portMAX_DELAY) != pdTRUE)
  {
  }
}

err_t sys_mbox_trypost(sys_mbox_t *mbox, void *msg)
{
  return (xQueueSend(*mbox, &msg, 0) == pdTRUE) ? ERR_OK : ERR_MEM;
}

err_t sys_mbox_trypost_fromisr(sys_mbox_t *mbox, void *msg)
{
  BaseType_t woken = pdFALSE;
  err_t result = (xQueueSendFromISR(*mbox, &msg, &woken) == pdTRUE) ? ERR_OK : ERR_MEM;

  portYIELD_FROM_ISR(woken);
  return result;
}

u32_t sys_arch_mbox_fetch(sys_mbox_t *mbox, void **msg, u32_t timeout)
{
  void *dummy;
  TickType_t start = xTaskGetTickCount();

  if(msg == NULL)
  {
    msg = &dummy;
  }
  if(xQueueReceive(*mbox, msg, (timeout != 0) ? (TickType_t)timeout : portMAX_DELAY) != pdTRUE)
  {
    *msg = NULL;
    return SYS_ARCH_TIMEOUT;
  }
  return (u32_t)(xTaskGetTickCount() - start);
}

u32_t sys_arch_mbox_tryfetch(sys_mbox_t *mbox, void **msg)
{
  void *dummy;

  if(msg == NULL)
  {
    msg = &dummy;
  }
  return (xQueueReceive(*mbox, msg, 0) == pdTRUE) ? 0 : SYS_MBOX_EMPTY;
}

sys_thread_t sys_thread_new(const char *name, lwip_thread_fn thread, void *arg, int stacksize, int prio)
{
  TaskHandle_t handle = NULL;

  xTaskCreate(thread, name, (uint32_t)stacksize, arg, (UBaseType_t)prio, &handle);
  return handle;
}

#if SYS_LIGHTWEIGHT_PROT
sys_prot_t sys_arch_protect(void)
{
  vPortEnterCritical();
  return 1;
}

void sys_arch_unprotect(sys_prot_t pval)
{
  (void)pval;
  vPortExitCritical();
}
#endif
#endif
"""


def lwip_files(prefix, header, source):
    """The seven lwIP application files; header and source are the middleware file frames."""
    includes = (section("fb_config_h_include", '#include "%s_fb_config.h"\n' % prefix)
                + section("fb_emac_h_include", '#include "fb_emac.h"\n'))
    return {
        "lwipopts.h": _LWIPOPTS_H,
        "fb_lwip.h": header("fb_lwip.h", "lwip start-up, addresses and clock", _FB_LWIP_H),
        "fb_lwip.c": source("fb_lwip.c", "lwip start-up, addresses and clock", "fb_lwip.h",
                            includes + _FB_LWIP_C),
        "ethernetif.h": header("ethernetif.h", "ethernet interface of the lwip stack", _ETHERNETIF_H),
        "ethernetif.c": source("ethernetif.c", "ethernet interface of the lwip stack", "ethernetif.h",
                               _ETHERNETIF_C),
        "sys_arch.h": header("sys_arch.h", "port of the lwip stack: the kernel's objects", _SYS_ARCH_H),
        # sys_arch.h leaves the include folder for the port folder, where lwip/sys.h includes it.
        "sys_arch.c": source("sys_arch.c", "port of the lwip stack: clock and kernel objects", "lwip/opt.h",
                             _SYS_ARCH_C),
    }
