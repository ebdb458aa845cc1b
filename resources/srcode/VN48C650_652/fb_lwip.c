/* add user code begin Header */
/**
  **************************************************************************
  * @file     fb_lwip.c
  * @brief    lwip start-up, addresses and clock
  **************************************************************************
  */
/* add user code end Header */

#include "fb_lwip.h"

/* add user code begin private includes */

/* add user code end private includes */

[#fb_config_h_include]
#include "vn48c650_652_fb_config.h"
[/#fb_config_h_include]
[#fb_emac_h_include]
#include "fb_emac.h"
[/#fb_emac_h_include]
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

/* add user code begin 0 */

/* add user code end 0 */
