/**
  **************************************************************************
  * @file     ethernetif.h
  * @brief    ethernet interface of the lwip stack
  **************************************************************************
  */

#ifndef __ETHERNETIF_H
#define __ETHERNETIF_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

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

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
