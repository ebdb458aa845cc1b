/* add user code begin Header */
/**
  **************************************************************************
  * @file     freertos_app.c
  * @brief    kernel objects of the application
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "freertos_app.h"
[#usb_app_include]
#include "usb_app.h"
[/#usb_app_include]
[#fb_config_h_include]
#include "vn48c610_fb_config.h"
[/#fb_config_h_include]
[#fb_emac_h_include]
#include "fb_emac.h"
[/#fb_emac_h_include]
[#lwip_app_include]
#include "fb_lwip.h"
[/#lwip_app_include]

/* add user code begin private includes */

/* add user code end private includes */

/* add user code begin private typedef */

/* add user code end private typedef */

/* add user code begin private define */

/* add user code end private define */

/* add user code begin private macro */

/* add user code end private macro */

/* add user code begin private variables */

/* add user code end private variables */

/* add user code begin function prototypes */

/* add user code end function prototypes */

/* add user code begin 0 */

/* add user code end 0 */

[#task_handler]
/* task handler */
TaskHandle_t my_task01_handle;
[#task_static]
StackType_t my_task01_Stack[STACK_SIZE];
StaticTask_t my_task01_buffer;
[/#task_static]
[/#task_handler]

[#queue_handler]
/* queue handler */
QueueHandle_t my_queue01_handle;
[#queue_static]
uint8_t my_queue01_storage_buffer[QUEUE_LENGTH * ITEM_SIZE];
StaticQueue_t my_queue01_buffer;
[/#queue_static]
[/#queue_handler]

[#timer_handler]
/* timer handler */
TimerHandle_t  my_timer_handle;
[#timer_static]
StaticTimer_t my_timer01_buffer;
[/#timer_static]
[/#timer_handler]

[#all_semaphore_handler]
[#binary_semaphore_handler]
/* binary semaphore handler */
SemaphoreHandle_t my_binary_sem01;
[#binary_semaphore_static]
StaticSemaphore_t my_binary_sem01_Buffer;
[/#binary_semaphore_static]
[/#binary_semaphore_handler]
[#counting_semaphore_handler]
/* counting semaphore handler */
SemaphoreHandle_t my_counting_sem01;
[#counting_semaphore_static]
StaticSemaphore_t my_counting_sem01_Buffer;
[/#counting_semaphore_static]
[/#counting_semaphore_handler]
[#mutex_handler]
/* mutex handler */
SemaphoreHandle_t my_mutex01;
[#mutex_static]
StaticSemaphore_t my_mutex01_buffer;
[/#mutex_static]
[/#mutex_handler]
[#recursive_mutex_handler]
/* recursive mutex handler */
SemaphoreHandle_t my_recursive_mutex01;
[#recursive_mutex_static]
StaticSemaphore_t my_recursive_mutex01_buffer;
[/#recursive_mutex_static]
[/#recursive_mutex_handler]
[/#all_semaphore_handler]

[#event_handler]
/* event group handler */
EventGroupHandle_t my_event01;
[#event_static]
StaticEventGroup_t my_event01_buffer;
[/#event_static]
[/#event_handler]

[#heap5_1]
/* heap_5: the regions the heap takes its memory from */
static uint8_t ucHeap[configTOTAL_HEAP_SIZE];
static HeapRegion_t xHeapRegions[] =
{
  { ucHeap, sizeof(ucHeap) },
  { NULL, 0 }
};
[/#heap5_1]

[#configSUPPORT_STATIC_ALLOCATION]
/* static memory of the idle task */
static StaticTask_t idle_task_tcb;
static StackType_t idle_task_stack[configMINIMAL_STACK_SIZE];
[#timer_task_stack]
static StackType_t timer_task_stack[configTIMER_TASK_STACK_DEPTH];
[/#timer_task_stack]
[#timer_task_tcb]
static StaticTask_t timer_task_tcb;
[/#timer_task_tcb]
void vApplicationGetIdleTaskMemory(StaticTask_t **ppxIdleTaskTCBBuffer, StackType_t **ppxIdleTaskStackBuffer,
                                   uint32_t *pulIdleTaskStackSize);
[#timer_vApplicationGetTimerTaskMemory_extern]
void vApplicationGetTimerTaskMemory(StaticTask_t **ppxTimerTaskTCBBuffer, StackType_t **ppxTimerTaskStackBuffer,
                                    uint32_t *pulTimerTaskStackSize);
[/#timer_vApplicationGetTimerTaskMemory_extern]
/**
  * @brief  the memory of the idle task, when the kernel allocates statically.
  */
void vApplicationGetIdleTaskMemory(StaticTask_t **ppxIdleTaskTCBBuffer, StackType_t **ppxIdleTaskStackBuffer,
                                   uint32_t *pulIdleTaskStackSize)
{
  *ppxIdleTaskTCBBuffer = &idle_task_tcb;
  *ppxIdleTaskStackBuffer = &idle_task_stack[0];
  *pulIdleTaskStackSize = (uint32_t)configMINIMAL_STACK_SIZE;
}

[#timer_vApplicationGetTimerTaskMemory]
/**
  * @brief  the memory of the timer service task, when the kernel allocates statically.
  */
void vApplicationGetTimerTaskMemory(StaticTask_t **ppxTimerTaskTCBBuffer, StackType_t **ppxTimerTaskStackBuffer,
                                    uint32_t *pulTimerTaskStackSize)
{
  *ppxTimerTaskTCBBuffer = &timer_task_tcb;
  *ppxTimerTaskStackBuffer = &timer_task_stack[0];
  *pulTimerTaskStackSize = (uint32_t)configTIMER_TASK_STACK_DEPTH;
}
[/#timer_vApplicationGetTimerTaskMemory]
[/#configSUPPORT_STATIC_ALLOCATION]

[#USE_TICKLESS_IDLE]
/**
  * @brief  vPortSuppressTicksAndSleep
  */
__WEAK void vPortSuppressTicksAndSleep( TickType_t xExpectedIdleTime )
{
  (void)xExpectedIdleTime;
  /* add user code begin vPortSuppressTicksAndSleep */

  /* add user code end vPortSuppressTicksAndSleep */
}
[/#USE_TICKLESS_IDLE]

[#USE_IDLE_HOOK]
/**
  * @brief  vApplicationIdleHook
  */
void vApplicationIdleHook( void )
{
  /* add user code begin vApplicationIdleHook */

  /* add user code end vApplicationIdleHook */
}
[/#USE_IDLE_HOOK]

[#USE_TICK_HOOK]
/**
  * @brief  vApplicationTickHook
  */
void vApplicationTickHook( void )
{
  /* add user code begin vApplicationTickHook */

  /* add user code end vApplicationTickHook */
}
[/#USE_TICK_HOOK]

[#USE_MALLOC_FAILED_HOOK]
/**
  * @brief  vApplicationMallocFailedHook
  */
void vApplicationMallocFailedHook(void)
{
  /* add user code begin vApplicationMallocFailedHook */

  /* add user code end vApplicationMallocFailedHook */
}
[/#USE_MALLOC_FAILED_HOOK]

[#USE_DAEMON_TASK_STARTUP_HOOK]
/**
  * @brief  vApplicationDaemonTaskStartupHook
  */
void vApplicationDaemonTaskStartupHook(void)
{
  /* add user code begin vApplicationDaemonTaskStartupHook */

  /* add user code end vApplicationDaemonTaskStartupHook */
}
[/#USE_DAEMON_TASK_STARTUP_HOOK]

[#CHECK_FOR_STACK_OVERFLOW]
/**
  * @brief  vApplicationStackOverflowHook
  */
void vApplicationStackOverflowHook(TaskHandle_t xTask, char *pcTaskName)
{
  (void)xTask;
  (void)pcTaskName;
  /* add user code begin vApplicationStackOverflowHook */

  /* add user code end vApplicationStackOverflowHook */
}
[/#CHECK_FOR_STACK_OVERFLOW]

[#GENERATE_RUN_TIME_STATS]
/**
  * @brief  configureTimerForRunTimeStats
  */
__WEAK void configureTimerForRunTimeStats(void)
{
  /* add user code begin configureTimerForRunTimeStats */

  /* add user code end configureTimerForRunTimeStats */
}

/**
  * @brief  getRunTimeCounterValue
  */
__WEAK unsigned long getRunTimeCounterValue(void)
{
  /* add user code begin getRunTimeCounterValue */

  /* add user code end getRunTimeCounterValue */
  return 0;
}
[/#GENERATE_RUN_TIME_STATS]

/* add user code begin 1 */

/* add user code end 1 */

[#task_create_func]
/**
  * @brief  create the tasks.
  * @param  none
  * @retval none
  */
void freertos_task_create(void)
{
[#task_dynamic_create]
  /* create my_task01 task */
  xTaskCreate(my_task01_func,
              "my_task01",
              128,
              NULL,
              0,
              &my_task01_handle);
[/#task_dynamic_create]
[#task_static_create]
  /* create the my_task01 task by static */
  my_task01_handle = xTaskCreateStatic(my_task01_func,
                                       "my_task01",
                                       128,
                                       NULL,
                                       0,
                                       my_task01_Stack,
                                       &my_task01_buffer);
[/#task_static_create]
}
[/#task_create_func]

[#queue_create_func]
/**
  * @brief  create the queues.
  * @param  none
  * @retval none
  */
void freertos_queue_create(void)
{
[#queue_dynamic_create]
  /* Create the queue, storing the returned handle in the xQueue variable. */
  my_queue01_handle = xQueueCreate(16, sizeof(uint16_t));
[/#queue_dynamic_create]
[#queue_static_create]
  /* Create the queue by static, storing the returned handle in the xQueue variable. */
  my_queue01_handle = xQueueCreateStatic(16, sizeof(uint16_t), my_queue01_storage_buffer, &my_queue01_buffer);
[/#queue_static_create]
}
[/#queue_create_func]

[#timer_create_func]
/**
  * @brief  create the software timers.
  * @param  none
  * @retval none
  */
void freertos_timer_create(void)
{
[#timer_dynamic_create]
  /* Create the software timer, storing the returned handle in the xTimer variable. */
  my_timer_handle = xTimerCreate("my_timer01",
                                 100,
                                 pdTRUE,
                                 ( void * ) 0,
                                 (TimerCallbackFunction_t)timercallback01);
[/#timer_dynamic_create]
[#timer_static_create]
  /* Create the software timer by static, storing the returned handle in the xTimer variable. */
  my_timer_handle = xTimerCreateStatic("my_timer01",
                                       100,
                                       pdTRUE,
                                       ( void * ) 0,
                                       (TimerCallbackFunction_t)timercallback01,
                                       &my_timer01_buffer);
[/#timer_static_create]
}
[/#timer_create_func]

[#semaphore_create_func]
/**
  * @brief  create the semaphores and mutexes.
  * @param  none
  * @retval none
  */
void freertos_semaphore_create(void)
{
[#binary_sem_create_func]
[#binary_sem_dynamic_create]
  /* Create the binary Semaphore */
  my_binary_sem01 = xSemaphoreCreateBinary();
[/#binary_sem_dynamic_create]
[#binary_sem_static_create]
  /* Create the binary semaphore by static */
  my_binary_sem01 = xSemaphoreCreateBinaryStatic(&my_binary_sem01_Buffer);
[/#binary_sem_static_create]
[/#binary_sem_create_func]
[#counting_sem_create_func]
[#counting_sem_dynamic_create]
  /* Create the counting semaphore */
  my_counting_sem01 = xSemaphoreCreateCounting(2, 2);
[/#counting_sem_dynamic_create]
[#counting_sem_static_create]
  /* Create the counting semaphore by static */
  my_counting_sem01 = xSemaphoreCreateCountingStatic(2, 2, &my_counting_sem01_Buffer);
[/#counting_sem_static_create]
[/#counting_sem_create_func]
[#mutex_create_func]
[#mutex_dynamic_create]
  /* Create the mutex */
  my_mutex01 = xSemaphoreCreateMutex();
[/#mutex_dynamic_create]
[#mutex_static_create]
  /* Create the mutex by static */
  my_mutex01 = xSemaphoreCreateMutexStatic(&my_mutex01_buffer);
[/#mutex_static_create]
[/#mutex_create_func]
[#recursive_mutex_create_func]
[#recursive_mutex_dynamic_create]
  /* Create the recursive mutex */
  my_recursive_mutex01 = xSemaphoreCreateRecursiveMutex();
[/#recursive_mutex_dynamic_create]
[#recursive_mutex_static_create]
  /* Create the recursive mutex by static */
  my_recursive_mutex01 = xSemaphoreCreateRecursiveMutexStatic(&my_recursive_mutex01_buffer);
[/#recursive_mutex_static_create]
[/#recursive_mutex_create_func]
}
[/#semaphore_create_func]

[#event_create_func]
/**
  * @brief  create the event groups.
  * @param  none
  * @retval none
  */
void freertos_event_create(void)
{
[#event_dynamic_create]
  /* Create the event */
  my_event01 = xEventGroupCreate();
[/#event_dynamic_create]
[#event_static_create]
  /* Create the event by static */
  my_event01 = xEventGroupCreateStatic(&my_event01_buffer);
[/#event_static_create]
}
[/#event_create_func]

/**
  * @brief  create the kernel objects and start the scheduler.
  * @param  none
  * @retval none
  */
void fb_freertos_init(void)
{
  taskENTER_CRITICAL();
[#heap5_2]
  /* define the heap regions */
  vPortDefineHeapRegions(xHeapRegions);
[/#heap5_2]
[#semaphore_create_call]
  freertos_semaphore_create();
[/#semaphore_create_call]
[#queue_create_call]
  freertos_queue_create();
[/#queue_create_call]
[#event_create_call]
  freertos_event_create();
[/#event_create_call]
[#timer_create_call]
  freertos_timer_create();
[/#timer_create_call]
[#task_create_call]
  freertos_task_create();
[/#task_create_call]
  taskEXIT_CRITICAL();

  /* start the scheduler */
  vTaskStartScheduler();
}

[#task_func_def]
[#task_func_weak]
/**
  * @brief task01 function
  * @param  pvParameters: the parameter given at creation
  * @retval none
  */
__WEAK void my_task01_func(void *pvParameters)
{
  (void)pvParameters;
  /* add user code begin my_task01 0 */

  /* add user code end my_task01 0 */

[#usb_app_init]
  /* init usb app */
  fb_usb_app_init();
[/#usb_app_init]
[#emac function]
  /* init emac function */
  fb_emac_init();
[/#emac function]
[#lwip_app_init]
  /* init lwip */
  fb_lwip_init();
[/#lwip_app_init]
  /* add user code begin my_task01 2 */

  /* add user code end my_task01 2 */

  while(1)
  {
[#usb_app_task]
    /* usb app task */
    fb_usb_app_task();
[/#usb_app_task]
    /* add user code begin my_task01 1 */
    vTaskDelay(1);
    /* add user code end my_task01 1 */
  }
}
[/#task_func_weak]
[#task_func_normal]
/**
  * @brief task01 function
  * @param  pvParameters: the parameter given at creation
  * @retval none
  */
void my_task01_func(void *pvParameters)
{
  (void)pvParameters;
  /* add user code begin my_task01 0 */

  /* add user code end my_task01 0 */

[#usb_app_init]
  /* init usb app */
  fb_usb_app_init();
[/#usb_app_init]
[#emac function]
  /* init emac function */
  fb_emac_init();
[/#emac function]
[#lwip_app_init]
  /* init lwip */
  fb_lwip_init();
[/#lwip_app_init]
  /* add user code begin my_task01 2 */

  /* add user code end my_task01 2 */

  while(1)
  {
[#usb_app_task]
    /* usb app task */
    fb_usb_app_task();
[/#usb_app_task]
    /* add user code begin my_task01 1 */
    vTaskDelay(1);
    /* add user code end my_task01 1 */
  }
}
[/#task_func_normal]
[/#task_func_def]

[#timer_func_def]
[#timer_func_weak]
/**
  * @brief  software timer timercallback01 function
  * @param  argument: the timer's handle
  * @retval none
  */
__WEAK void timercallback01(void *argument)
{
  (void)argument;
  /* add user code begin timercallback */

  /* add user code end timercallback */
}
[/#timer_func_weak]
[#timer_func_normal]
/**
  * @brief  software timer timercallback01 function
  * @param  argument: the timer's handle
  * @retval none
  */
void timercallback01(void *argument)
{
  (void)argument;
  /* add user code begin timercallback */

  /* add user code end timercallback */
}
[/#timer_func_normal]
[/#timer_func_def]

/* add user code begin 2 */

/* add user code end 2 */
