/* Minimal watchdog declarations (WDT) for compiling generated code in tests. */
#ifndef VN48_WDT_H
#define VN48_WDT_H

#include "vn48_core.h"

/* Declares the watchdog setup calls and their divider codes. The division is 4 << code: code 0x06
   gives 4 << 6 = 256. */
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
/* Reload and window values are 16 bits wide; 65536 would arrive as 0. */
void wdt_reload_value_set(uint16_t reload_value);
void wdt_window_counter_set(uint16_t window_cnt);
void wdt_counter_reload(void);
void wdt_enable(void);

#endif
