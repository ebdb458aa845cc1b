/* add user code begin Header */
/**
  **************************************************************************
  * @file     freertos_app.h
  * @brief    kernel objects of the application
  **************************************************************************
  */
/* add user code end Header */

#ifndef FREERTOS_APP_H
#define FREERTOS_APP_H

#ifdef __cplusplus
extern "C" {
#endif

/* includes ------------------------------------------------------------------*/
#include "FreeRTOS.h"
#include "task.h"
#include "semphr.h"
#include "queue.h"
#include "timers.h"
#include "event_groups.h"
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]

/* add user code begin private includes */

/* add user code end private includes */

/* add user code begin exported types */

/* add user code end exported types */

/* add user code begin exported constants */

/* add user code end exported constants */

/* add user code begin exported macro */

/* add user code end exported macro */

[#task_handler]
/* task handler */
TaskHandle_t my_task01_handle;
[#task_static]
StackType_t my_task01_Stack[STACK_SIZE];
StaticTask_t my_task01_buffer;
[/#task_static]
/* declaration for task function */
void my_task01_func(void *pvParameters);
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
/* software timer callback function */
void timercallback01(void *argument);
[/#timer_handler]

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

[#event_handler]
/* event group handler */
EventGroupHandle_t my_event01;
[#event_static]
StaticEventGroup_t my_event01_buffer;
[/#event_static]
[/#event_handler]

/* add user code begin 0 */

/* add user code end 0 */

/* exported functions ------------------------------------------------------- */
[#task_create]
void freertos_task_create(void);
[/#task_create]
[#queue_create]
void freertos_queue_create(void);
[/#queue_create]
[#timer_create]
void freertos_timer_create(void);
[/#timer_create]
[#semaphore_create]
void freertos_semaphore_create(void);
[/#semaphore_create]
[#event_create]
void freertos_event_create(void);
[/#event_create]
void fb_freertos_init(void);

/* add user code begin 1 */

/* add user code end 1 */

#ifdef __cplusplus
}
#endif

#endif
