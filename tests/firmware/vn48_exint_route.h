/* Minimal declarations for routing a pin to its EXINT line, in both template forms, and for the
 * line flag, for compiling generated code in tests. */
#ifndef VN48_EXINT_ROUTE_H
#define VN48_EXINT_ROUTE_H

#include "vn48_core.h"
#include "vn48_gpio.h"

flag_status exint_flag_get(uint32_t exint_line);

/* Multiplexer families: the system configuration controller routes a pin to its line. */
typedef enum {
  SCFG_PORT_SOURCE_GPIOA = 0x00,
  SCFG_PORT_SOURCE_GPIOB = 0x01,
  SCFG_PORT_SOURCE_GPIOC = 0x02,
  SCFG_PORT_SOURCE_GPIOD = 0x03,
  SCFG_PORT_SOURCE_GPIOE = 0x04,
  SCFG_PORT_SOURCE_GPIOF = 0x05,
  SCFG_PORT_SOURCE_GPIOG = 0x06,
  SCFG_PORT_SOURCE_GPIOH = 0x07
} scfg_port_source_type;

typedef enum {
  SCFG_PINS_SOURCE0, SCFG_PINS_SOURCE1, SCFG_PINS_SOURCE2, SCFG_PINS_SOURCE3,
  SCFG_PINS_SOURCE4, SCFG_PINS_SOURCE5, SCFG_PINS_SOURCE6, SCFG_PINS_SOURCE7,
  SCFG_PINS_SOURCE8, SCFG_PINS_SOURCE9, SCFG_PINS_SOURCE10, SCFG_PINS_SOURCE11,
  SCFG_PINS_SOURCE12, SCFG_PINS_SOURCE13, SCFG_PINS_SOURCE14, SCFG_PINS_SOURCE15
} scfg_pins_source_type;

void scfg_exint_line_config(scfg_port_source_type port_source, scfg_pins_source_type pin_source);

/* Remap families: the GPIO controller routes a pin to its line. */
void gpio_exint_line_config(gpio_port_source_type port_source, gpio_pins_source_type pin_source);

#endif
