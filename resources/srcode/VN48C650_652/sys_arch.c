/* add user code begin Header */
/**
  **************************************************************************
  * @file     sys_arch.c
  * @brief    port of the lwip stack: clock and kernel objects
  **************************************************************************
  */
/* add user code end Header */

#include "lwip/opt.h"

/* add user code begin private includes */

/* add user code end private includes */

#include "lwip/sys.h"
#include "lwip/err.h"
#include "fb_lwip.h"

/**
  * @brief  milliseconds since start-up: the stack's clock.
  */
u32_t sys_now(void)
{
  return local_time;
}

#if !NO_SYS
/**
  * @brief  nothing to prepare: the kernel's objects are made on demand.
  */
void sys_init(void)
{
}

err_t sys_sem_new(sys_sem_t *sem, u8_t count)
{
  *sem = xSemaphoreCreateCounting(0xFF, count);
  return (*sem != NULL) ? ERR_OK : ERR_MEM;
}

void sys_sem_free(sys_sem_t *sem)
{
  vSemaphoreDelete(*sem);
  *sem = NULL;
}

void sys_sem_signal(sys_sem_t *sem)
{
  xSemaphoreGive(*sem);
}

u32_t sys_arch_sem_wait(sys_sem_t *sem, u32_t timeout)
{
  TickType_t start = xTaskGetTickCount();

  if(xSemaphoreTake(*sem, (timeout != 0) ? (TickType_t)timeout : portMAX_DELAY) != pdTRUE)
  {
    return SYS_ARCH_TIMEOUT;
  }
  return (u32_t)(xTaskGetTickCount() - start);
}

err_t sys_mutex_new(sys_mutex_t *mutex)
{
  *mutex = xSemaphoreCreateMutex();
  return (*mutex != NULL) ? ERR_OK : ERR_MEM;
}

void sys_mutex_free(sys_mutex_t *mutex)
{
  vSemaphoreDelete(*mutex);
  *mutex = NULL;
}

void sys_mutex_lock(sys_mutex_t *mutex)
{
  xSemaphoreTake(*mutex, portMAX_DELAY);
}

void sys_mutex_unlock(sys_mutex_t *mutex)
{
  xSemaphoreGive(*mutex);
}

err_t sys_mbox_new(sys_mbox_t *mbox, int size)
{
  *mbox = xQueueCreate((UBaseType_t)size, sizeof(void *));
  return (*mbox != NULL) ? ERR_OK : ERR_MEM;
}

void sys_mbox_free(sys_mbox_t *mbox)
{
  vQueueDelete(*mbox);
  *mbox = NULL;
}

void sys_mbox_post(sys_mbox_t *mbox, void *msg)
{
  while(xQueueSend(*mbox, &msg, portMAX_DELAY) != pdTRUE)
  {
  }
}

err_t sys_mbox_trypost(sys_mbox_t *mbox, void *msg)
{
  return (xQueueSend(*mbox, &msg, 0) == pdTRUE) ? ERR_OK : ERR_MEM;
}

err_t sys_mbox_trypost_fromisr(sys_mbox_t *mbox, void *msg)
{
  BaseType_t woken = pdFALSE;
  err_t result = (xQueueSendFromISR(*mbox, &msg, &woken) == pdTRUE) ? ERR_OK : ERR_MEM;

  portYIELD_FROM_ISR(woken);
  return result;
}

u32_t sys_arch_mbox_fetch(sys_mbox_t *mbox, void **msg, u32_t timeout)
{
  void *dummy;
  TickType_t start = xTaskGetTickCount();

  if(msg == NULL)
  {
    msg = &dummy;
  }
  if(xQueueReceive(*mbox, msg, (timeout != 0) ? (TickType_t)timeout : portMAX_DELAY) != pdTRUE)
  {
    *msg = NULL;
    return SYS_ARCH_TIMEOUT;
  }
  return (u32_t)(xTaskGetTickCount() - start);
}

u32_t sys_arch_mbox_tryfetch(sys_mbox_t *mbox, void **msg)
{
  void *dummy;

  if(msg == NULL)
  {
    msg = &dummy;
  }
  return (xQueueReceive(*mbox, msg, 0) == pdTRUE) ? 0 : SYS_MBOX_EMPTY;
}

sys_thread_t sys_thread_new(const char *name, lwip_thread_fn thread, void *arg, int stacksize, int prio)
{
  TaskHandle_t handle = NULL;

  xTaskCreate(thread, name, (uint32_t)stacksize, arg, (UBaseType_t)prio, &handle);
  return handle;
}

#if SYS_LIGHTWEIGHT_PROT
sys_prot_t sys_arch_protect(void)
{
  vPortEnterCritical();
  return 1;
}

void sys_arch_unprotect(sys_prot_t pval)
{
  (void)pval;
  vPortExitCritical();
}
#endif
#endif

/* add user code begin 0 */

/* add user code end 0 */
