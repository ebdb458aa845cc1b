/**
  **************************************************************************
  * @file     fb_lwip.h
  * @brief    lwip start-up and polling
  **************************************************************************
  */

#ifndef __FB_LWIP_H
#define __FB_LWIP_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* lwip start-up and polling */
void fb_lwip_init(void);
void fb_lwip_process(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
