/**
  **************************************************************************
  * @file     sys_arch.h
  * @brief    time source of the lwip stack
  **************************************************************************
  */

#ifndef __SYS_ARCH_H
#define __SYS_ARCH_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* time source of the stack */
uint32_t sys_now(void);
void sys_arch_tick(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
