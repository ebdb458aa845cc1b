/**
  **************************************************************************
  * @file     fb_lwip.h
  * @brief    lwip start-up, addresses and clock
  **************************************************************************
  */

#ifndef __FB_LWIP_H
#define __FB_LWIP_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* four bytes of an ipv4 address */
#define ADDR_LENGTH                      (4)

/* milliseconds since start-up, counted in SysTick_Handler */
extern volatile uint32_t local_time;

void fb_lwip_init(void);
void fb_lwip_app(void);
void fb_time_user_handler(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
