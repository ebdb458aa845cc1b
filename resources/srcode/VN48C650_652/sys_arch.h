/**
  **************************************************************************
  * @file     sys_arch.h
  * @brief    port of the lwip stack: the kernel's objects
  **************************************************************************
  */

#ifndef __SYS_ARCH_H
#define __SYS_ARCH_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

#if !NO_SYS
#include "FreeRTOS.h"
#include "semphr.h"
#include "queue.h"
#include "task.h"

/* the stack's semaphores, mutexes, mailboxes and threads are the kernel's */
typedef SemaphoreHandle_t sys_sem_t;
typedef SemaphoreHandle_t sys_mutex_t;
typedef QueueHandle_t sys_mbox_t;
typedef TaskHandle_t sys_thread_t;

#define SYS_MBOX_NULL                    NULL
#define SYS_SEM_NULL                     NULL
#define sys_sem_valid(sem)               (((sem) != NULL) && (*(sem) != NULL))
#define sys_sem_set_invalid(sem)         do { if((sem) != NULL) { *(sem) = NULL; } } while(0)
#define sys_mutex_valid(mutex)           sys_sem_valid(mutex)
#define sys_mutex_set_invalid(mutex)     sys_sem_set_invalid(mutex)
#define sys_mbox_valid(mbox)             sys_sem_valid(mbox)
#define sys_mbox_set_invalid(mbox)       sys_sem_set_invalid(mbox)
#endif

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
