/* add user code begin Header */
/**
  **************************************************************************
  * @file     sys_arch.c
  * @brief    time source of the lwip stack
  **************************************************************************
  */
/* add user code end Header */

#include "sys_arch.h"

/* add user code begin private includes */

/* add user code end private includes */

static volatile uint32_t sys_ms = 0;

/**
  * @brief  count one millisecond of the stack's clock.
  */
void sys_arch_tick(void)
{
  sys_ms++;
}

/**
  * @brief  milliseconds since start-up.
  */
uint32_t sys_now(void)
{
  return sys_ms;
}

/* add user code begin 0 */

/* add user code end 0 */
