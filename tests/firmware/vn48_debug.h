/* Minimal debug-port declarations for compiling generated code in tests. */
#ifndef VN48_DEBUG_H
#define VN48_DEBUG_H

#include "vn48_core.h"

/* Serial-wire/JTAG remaps, passed to gpio_pin_remap_config. */
typedef enum {
  SWJTAG_GMUX_001 = 0x1001,
  SWJTAG_GMUX_010 = 0x1002,
  SWJTAG_GMUX_100 = 0x1004
} swjtag_remap_type;

void debug_trace_output_enable(confirm_state new_state);

#endif
