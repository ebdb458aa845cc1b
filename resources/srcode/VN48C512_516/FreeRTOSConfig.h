/**
  **************************************************************************
  * @file     FreeRTOSConfig.h
  * @brief    kernel configuration
  **************************************************************************
  */

#ifndef __FREERTOSCONFIG_H
#define __FREERTOSCONFIG_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* kernel configuration of the generated project */
#define configUSE_PREEMPTION                     1
#define configCPU_CLOCK_HZ                       (system_core_clock)
#define configTICK_RATE_HZ                       ((uint32_t)1000)
#define configMAX_PRIORITIES                     (32)
#define configMINIMAL_STACK_SIZE                 ((uint16_t)128)
#define configTOTAL_HEAP_SIZE                    ((uint32_t)(10 * 1024))
#define configUSE_16_BIT_TICKS                   0
#define configUSE_MUTEXES                        1
#define configUSE_TIMERS                         1

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
