/* The kernel's base header as the generated application sees it: types, the configuration and
 * the defaults of options the configuration may leave out. Written for the compile tests only. */
#ifndef INC_FREERTOS_H
#define INC_FREERTOS_H

#include <stddef.h>
#include <stdint.h>

#ifndef __WEAK
#define __WEAK __attribute__((weak))
#endif

#include "FreeRTOSConfig.h"

typedef uint32_t StackType_t;
typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef uint32_t TickType_t;

#define pdFALSE ((BaseType_t)0)
#define pdTRUE ((BaseType_t)1)
#define pdPASS pdTRUE
#define pdFAIL pdFALSE

#ifndef configUSE_TIMERS
#define configUSE_TIMERS 0
#endif
#ifndef configSUPPORT_STATIC_ALLOCATION
#define configSUPPORT_STATIC_ALLOCATION 0
#endif
#ifndef configSUPPORT_DYNAMIC_ALLOCATION
#define configSUPPORT_DYNAMIC_ALLOCATION 1
#endif

/* Rules the kernel holds its configuration to; the FreeRTOS page keeps the design inside them. */
#if (configSUPPORT_STATIC_ALLOCATION == 0) && (configSUPPORT_DYNAMIC_ALLOCATION == 0)
#error "configSUPPORT_STATIC_ALLOCATION and configSUPPORT_DYNAMIC_ALLOCATION cannot both be 0"
#endif
#if defined(INCLUDE_xTimerPendFunctionCall) && (INCLUDE_xTimerPendFunctionCall == 1) && (configUSE_TIMERS == 0)
#error "INCLUDE_xTimerPendFunctionCall needs configUSE_TIMERS"
#endif

typedef struct { void *dummy[24]; uint32_t stack_depth; } StaticTask_t;
typedef struct { void *dummy[20]; } StaticQueue_t;
typedef StaticQueue_t StaticSemaphore_t;
typedef struct { void *dummy[12]; } StaticTimer_t;
typedef struct { void *dummy[8]; } StaticEventGroup_t;

typedef struct { uint8_t *pucStartAddress; size_t xSizeInBytes; } HeapRegion_t;
void vPortDefineHeapRegions(const HeapRegion_t *const pxHeapRegions);

void vPortEnterCritical(void);
void vPortExitCritical(void);
#define taskENTER_CRITICAL() vPortEnterCritical()
#define taskEXIT_CRITICAL() vPortExitCritical()
#define taskDISABLE_INTERRUPTS() ((void)0)

void vPortSuppressTicksAndSleep(TickType_t xExpectedIdleTime);

/* Waiting without end, and the switch an interrupt asks for (the lwIP port). */
#define portMAX_DELAY ((TickType_t)0xffffffffUL)
#define portYIELD_FROM_ISR(x) ((void)(x))

#endif
