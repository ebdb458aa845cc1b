/* add user code begin Header */
/**
  **************************************************************************
  * @file     ethernetif.c
  * @brief    ethernet interface of the lwip stack
  **************************************************************************
  */
/* add user code end Header */

#include "ethernetif.h"

/* add user code begin private includes */

/* add user code end private includes */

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

/* add user code begin 0 */

/* add user code end 0 */
