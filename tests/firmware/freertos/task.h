/* Tasks and the scheduler, as far as the generated application calls them. */
#ifndef INC_TASK_H
#define INC_TASK_H

#ifndef INC_FREERTOS_H
#error "include FreeRTOS.h before task.h"
#endif

/* Points to a struct that is never defined here, so application code can store and pass handles
   but not look inside them. */
typedef struct tskTaskControlBlock *TaskHandle_t;
typedef void (*TaskFunction_t)(void *);

/* Has the type xTaskGetSchedulerState returns, so the two compare directly. */
#define taskSCHEDULER_NOT_STARTED ((BaseType_t)1)

BaseType_t xTaskCreate(TaskFunction_t pxTaskCode, const char *const pcName, const uint32_t usStackDepth,
                       void *const pvParameters, UBaseType_t uxPriority, TaskHandle_t *const pxCreatedTask);
/* Stack and control block come from the caller, and the handle is the return value, not an output
   parameter as in xTaskCreate. */
TaskHandle_t xTaskCreateStatic(TaskFunction_t pxTaskCode, const char *const pcName, const uint32_t ulStackDepth,
                               void *const pvParameters, UBaseType_t uxPriority, StackType_t *const puxStackBuffer,
                               StaticTask_t *const pxTaskBuffer);
void vTaskDelay(const TickType_t xTicksToDelay);
void vTaskStartScheduler(void);
BaseType_t xTaskGetSchedulerState(void);

/* The application defines these hooks; a definition with another signature conflicts with the
   prototype and fails to compile. */
void vApplicationIdleHook(void);
void vApplicationTickHook(void);
void vApplicationMallocFailedHook(void);
void vApplicationDaemonTaskStartupHook(void);
void vApplicationStackOverflowHook(TaskHandle_t xTask, char *pcTaskName);
/* The hook hands back both buffers and the stack size through its pointers. */
void vApplicationGetIdleTaskMemory(StaticTask_t **ppxIdleTaskTCBBuffer, StackType_t **ppxIdleTaskStackBuffer,
                                   uint32_t *pulIdleTaskStackSize);

/* The tick count the lwIP port measures waits with. */
TickType_t xTaskGetTickCount(void);

#endif
