/* add user code begin Header */
/**
  **************************************************************************
  * @file     FreeRTOSConfig.h
  * @brief    kernel configuration
  **************************************************************************
  */
/* add user code end Header */

#ifndef FREERTOS_CONFIG_H
#define FREERTOS_CONFIG_H

/* the system clock of the chip */
#include <stdint.h>
#include "system_vn48c618.h"

/* add user code begin 0 */

/* add user code end 0 */

/* kernel options */
#define configUSE_PREEMPTION                     1
#define configUSE_TIME_SLICING                   1
#define configSUPPORT_STATIC_ALLOCATION          1
#define configSUPPORT_DYNAMIC_ALLOCATION         1
#define configUSE_IDLE_HOOK                      0
#define configUSE_TICK_HOOK                      0
#define configCPU_CLOCK_HZ                       ( ( unsigned long ) system_core_clock )
#define configTICK_RATE_HZ                       ( ( TickType_t ) 1000 )
#define configMAX_PRIORITIES                     ( 16 )
#define configMINIMAL_STACK_SIZE                 ( ( unsigned short ) 128 )
#define configTOTAL_HEAP_SIZE                    ( ( size_t ) ( 8 * 1024 ) )
#define configMAX_TASK_NAME_LEN                  ( 16 )
#define configUSE_16_BIT_TICKS                   0
[#configIDLE_SHOULD_YIELD]
#define configIDLE_SHOULD_YIELD                  1
[/#configIDLE_SHOULD_YIELD]
#define configUSE_MUTEXES                        1
#define configUSE_RECURSIVE_MUTEXES              1
#define configQUEUE_REGISTRY_SIZE                8
#define configUSE_COUNTING_SEMAPHORES            1
[#configUSE_APPLICATION_TASK_TAG]
#define configUSE_APPLICATION_TASK_TAG           1
[/#configUSE_APPLICATION_TASK_TAG]
[#configENABLE_BACKWARD_COMPATIBILITY]
#define configENABLE_BACKWARD_COMPATIBILITY      0
[/#configENABLE_BACKWARD_COMPATIBILITY]
#define configUSE_PORT_OPTIMISED_TASK_SELECTION  0
[#configUSE_TICKLESS_IDLE]
#define configUSE_TICKLESS_IDLE                  1
[/#configUSE_TICKLESS_IDLE]
[#configUSE_TASK_NOTIFICATIONS]
#define configUSE_TASK_NOTIFICATIONS             0
[/#configUSE_TASK_NOTIFICATIONS]
[#configRECORD_STACK_HIGH_ADDRESS]
#define configRECORD_STACK_HIGH_ADDRESS          1
[/#configRECORD_STACK_HIGH_ADDRESS]

/* hook functions */
[#configUSE_MALLOC_FAILED_HOOK]
#define configUSE_MALLOC_FAILED_HOOK             1
[/#configUSE_MALLOC_FAILED_HOOK]
[#configUSE_DAEMON_TASK_STARTUP_HOOK]
#define configUSE_DAEMON_TASK_STARTUP_HOOK       1
[/#configUSE_DAEMON_TASK_STARTUP_HOOK]
[#configCHECK_FOR_STACK_OVERFLOW]
#define configCHECK_FOR_STACK_OVERFLOW           1
[/#configCHECK_FOR_STACK_OVERFLOW]
/* run time and task statistics */
[#configGENERATE_RUN_TIME_STATS]
#define configGENERATE_RUN_TIME_STATS            1
extern void configureTimerForRunTimeStats(void);
extern unsigned long getRunTimeCounterValue(void);
#define portCONFIGURE_TIMER_FOR_RUN_TIME_STATS   configureTimerForRunTimeStats
#define portGET_RUN_TIME_COUNTER_VALUE           getRunTimeCounterValue
[/#configGENERATE_RUN_TIME_STATS]
[#configUSE_TRACE_FACILITY]
#define configUSE_TRACE_FACILITY                 1
[/#configUSE_TRACE_FACILITY]
[#configUSE_STATS_FORMATTING_FUNCTIONS]
#define configUSE_STATS_FORMATTING_FUNCTIONS     1
[/#configUSE_STATS_FORMATTING_FUNCTIONS]
/* co-routines */
#define configUSE_CO_ROUTINES                    0
#define configMAX_CO_ROUTINE_PRIORITIES          ( 2 )

[#configUSE_TIMERS]
/* Software timer definitions */
#define configUSE_TIMERS                         1
#define configTIMER_TASK_PRIORITY                ( 2 )
#define configTIMER_QUEUE_LENGTH                 10
#define configTIMER_TASK_STACK_DEPTH             256
[/#configUSE_TIMERS]
/* kernel functions the application may call */
#define INCLUDE_vTaskPrioritySet                 1
#define INCLUDE_uxTaskPriorityGet                1
#define INCLUDE_vTaskDelete                      1
#define INCLUDE_vTaskCleanUpResources            0
#define INCLUDE_vTaskSuspend                     1
#define INCLUDE_vTaskDelayUntil                  1
#define INCLUDE_vTaskDelay                       1
#define INCLUDE_xTaskGetSchedulerState           1
[#INCLUDE_xTaskResumeFromISR]
#define INCLUDE_xTaskResumeFromISR               0
[/#INCLUDE_xTaskResumeFromISR]
#define INCLUDE_xTimerPendFunctionCall           1
#define INCLUDE_xQueueGetMutexHolder             1
[#INCLUDE_xSemaphoreGetMutexHolder]
#define INCLUDE_xSemaphoreGetMutexHolder         1
[/#INCLUDE_xSemaphoreGetMutexHolder]
#define INCLUDE_uxTaskGetStackHighWaterMark      1
#define INCLUDE_xTaskGetCurrentTaskHandle        1
#define INCLUDE_eTaskGetState                    1
[#INCLUDE_xTaskAbortDelay]
#define INCLUDE_xTaskAbortDelay                  1
[/#INCLUDE_xTaskAbortDelay]
[#INCLUDE_xTaskGetHandle]
#define INCLUDE_xTaskGetHandle                   1
[/#INCLUDE_xTaskGetHandle]
[#INCLUDE_uxTaskGetStackHighWaterMark2]
#define INCLUDE_uxTaskGetStackHighWaterMark2     1
[/#INCLUDE_uxTaskGetStackHighWaterMark2]
/* interrupt priorities of the port */
#ifdef __NVIC_PRIO_BITS
#define configPRIO_BITS                          __NVIC_PRIO_BITS
#else
#define configPRIO_BITS                          4
#endif
#define configLIBRARY_LOWEST_INTERRUPT_PRIORITY  0x0f
#define configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY 0x05
#define configKERNEL_INTERRUPT_PRIORITY          ( configLIBRARY_LOWEST_INTERRUPT_PRIORITY << ( 8 - configPRIO_BITS ) )
#define configMAX_SYSCALL_INTERRUPT_PRIORITY     ( configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY << ( 8 - configPRIO_BITS ) )

/* a failed kernel assertion stops here */
#define configASSERT( x ) if( ( x ) == 0 ) { taskDISABLE_INTERRUPTS(); for( ;; ); }

/* the port's handlers take the chip's exception names */
#define vPortSVCHandler                          SVC_Handler
#define xPortPendSVHandler                       PendSV_Handler

/* add user code begin 1 */

/* add user code end 1 */

#endif
