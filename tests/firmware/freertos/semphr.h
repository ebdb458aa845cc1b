/* Semaphores and mutexes, as far as the generated application creates them. */
#ifndef INC_SEMPHR_H
#define INC_SEMPHR_H

#include "queue.h"

/* A semaphore handle is the same type as a queue handle, so the compiler does not notice when one
   is passed for the other. */
typedef QueueHandle_t SemaphoreHandle_t;

/* Prototypes are enough, since the check stops at syntax and never links. */
SemaphoreHandle_t xSemaphoreCreateBinary(void);
/* The Static variants take the caller's buffer, which must outlive the semaphore. */
SemaphoreHandle_t xSemaphoreCreateBinaryStatic(StaticSemaphore_t *pxSemaphoreBuffer);
SemaphoreHandle_t xSemaphoreCreateCounting(UBaseType_t uxMaxCount, UBaseType_t uxInitialCount);
SemaphoreHandle_t xSemaphoreCreateCountingStatic(UBaseType_t uxMaxCount, UBaseType_t uxInitialCount,
                                                 StaticSemaphore_t *pxSemaphoreBuffer);
SemaphoreHandle_t xSemaphoreCreateMutex(void);
SemaphoreHandle_t xSemaphoreCreateMutexStatic(StaticSemaphore_t *pxMutexBuffer);
SemaphoreHandle_t xSemaphoreCreateRecursiveMutex(void);
SemaphoreHandle_t xSemaphoreCreateRecursiveMutexStatic(StaticSemaphore_t *pxMutexBuffer);

/* Taking and giving, as the lwIP port does. */
BaseType_t xSemaphoreTake(SemaphoreHandle_t xSemaphore, TickType_t xBlockTime);
BaseType_t xSemaphoreGive(SemaphoreHandle_t xSemaphore);
/* The interrupt variant takes no wait time and reports through its pointer whether a
   higher-priority task was woken. */
BaseType_t xSemaphoreGiveFromISR(SemaphoreHandle_t xSemaphore, BaseType_t *pxHigherPriorityTaskWoken);
void vSemaphoreDelete(SemaphoreHandle_t xSemaphore);

#endif
