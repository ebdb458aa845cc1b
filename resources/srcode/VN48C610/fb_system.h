/**
  **************************************************************************
  * @file     fb_system.h
  * @brief    declarations of the time base, delays, systick interrupt and printf
  **************************************************************************
  */

#ifndef __FB_SYSTEM_H
#define __FB_SYSTEM_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"
[#uart_printf_include]
#include <stdio.h>
[/#uart_printf_include]

#ifndef __WEAK
#define __WEAK __attribute__((weak))
#endif

[#timebase_init]
/* time base by interrupt */
void fb_timebase_increase(void);
uint32_t fb_timebase_get(void);
void fb_delay_ms(uint32_t delay);
void fb_timebase_init(void);
void fb_timebase_handler(void);
[/#timebase_init]

[#timebase_init_loop]
/* time base by polling */
void fb_delay_us(uint32_t nus);
void fb_delay_ms(uint32_t nms);
void fb_timebase_init(void);
[/#timebase_init_loop]

[#systick_interrupt]
/* systick interrupt */
error_status systick_interrupt_config(uint32_t nHz);
[/#systick_interrupt]

#ifdef __cplusplus
}
#endif

#endif
