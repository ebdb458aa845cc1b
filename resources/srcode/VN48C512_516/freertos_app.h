/**
  **************************************************************************
  * @file     freertos_app.h
  * @brief    kernel objects of the application
  **************************************************************************
  */

#ifndef __FREERTOS_APP_H
#define __FREERTOS_APP_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* start-up of the kernel objects and the scheduler */
void freertos_app_init(void);
/* the kernel's tick, called by the SysTick handler */
void xPortSysTickHandler(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
