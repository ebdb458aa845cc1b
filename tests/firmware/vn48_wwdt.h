/* Minimal window watchdog declarations (WWDT) for compiling generated code in tests. */
#ifndef VN48_WWDT_H
#define VN48_WWDT_H

#include "vn48_core.h"
#include "vn48_wdt.h"

typedef enum {
  WWDT_PCLK1_DIV_4096 = 0x00,
  WWDT_PCLK1_DIV_8192 = 0x01,
  WWDT_PCLK1_DIV_16384 = 0x02,
  WWDT_PCLK1_DIV_32768 = 0x03
} wwdt_division_type;

void wwdt_divider_set(wwdt_division_type division);
void wwdt_window_counter_set(uint8_t window_cnt);
void wwdt_counter_set(uint8_t wwdt_cnt);
void wwdt_enable(uint8_t wwdt_cnt);
void wwdt_interrupt_enable(void);

#endif
