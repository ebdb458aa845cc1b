/* Minimal watchdog declarations (WDT and WWDT) for compiling generated code in tests. */
#ifndef VN48_WDT_H
#define VN48_WDT_H

#include "vn48_core.h"

typedef enum {
  WDT_CLK_DIV_4 = 0x00,
  WDT_CLK_DIV_8 = 0x01,
  WDT_CLK_DIV_16 = 0x02,
  WDT_CLK_DIV_32 = 0x03,
  WDT_CLK_DIV_64 = 0x04,
  WDT_CLK_DIV_128 = 0x05,
  WDT_CLK_DIV_256 = 0x06
} wdt_division_type;

void wdt_register_write_enable(confirm_state new_state);
void wdt_divider_set(wdt_division_type division);
void wdt_reload_value_set(uint16_t reload_value);
void wdt_window_counter_set(uint16_t window_cnt);
void wdt_counter_reload(void);
void wdt_enable(void);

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
