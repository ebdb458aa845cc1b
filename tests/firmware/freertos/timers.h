/* Software timers, as far as the generated application creates them. */
#ifndef INC_TIMERS_H
#define INC_TIMERS_H

#include "task.h"

/* Gives callers an opaque timer handle and two ways to create a timer, with kernel-allocated or
   caller-supplied memory. */
typedef struct tmrTimerControl *TimerHandle_t;
typedef void (*TimerCallbackFunction_t)(TimerHandle_t xTimer);

TimerHandle_t xTimerCreate(const char *const pcTimerName, const TickType_t xTimerPeriodInTicks,
                           const UBaseType_t uxAutoReload, void *const pvTimerID,
                           TimerCallbackFunction_t pxCallbackFunction);
/* The timer's state lives in pxTimerBuffer, so that buffer must outlive the timer. */
TimerHandle_t xTimerCreateStatic(const char *const pcTimerName, const TickType_t xTimerPeriodInTicks,
                                 const UBaseType_t uxAutoReload, void *const pvTimerID,
                                 TimerCallbackFunction_t pxCallbackFunction, StaticTimer_t *pxTimerBuffer);
/* The application fills in all three pointers for the timer service task; the stack size counts
   StackType_t words, not bytes. */
void vApplicationGetTimerTaskMemory(StaticTask_t **ppxTimerTaskTCBBuffer, StackType_t **ppxTimerTaskStackBuffer,
                                    uint32_t *pulTimerTaskStackSize);

#endif
