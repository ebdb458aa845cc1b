/* Minimal external interrupt declarations (EXINT and the two ways of routing a pin to its line)
 * for compiling generated code in tests. */
#ifndef VN48_EXINT_H
#define VN48_EXINT_H

#include "vn48_core.h"
#include "vn48_gpio.h"

#define EXINT_LINE_NONE ((uint32_t)0x000000)
#define EXINT_LINE_0 ((uint32_t)0x000001)
#define EXINT_LINE_1 ((uint32_t)0x000002)
#define EXINT_LINE_2 ((uint32_t)0x000004)
#define EXINT_LINE_3 ((uint32_t)0x000008)
#define EXINT_LINE_4 ((uint32_t)0x000010)
#define EXINT_LINE_5 ((uint32_t)0x000020)
#define EXINT_LINE_6 ((uint32_t)0x000040)
#define EXINT_LINE_7 ((uint32_t)0x000080)
#define EXINT_LINE_8 ((uint32_t)0x000100)
#define EXINT_LINE_9 ((uint32_t)0x000200)
#define EXINT_LINE_10 ((uint32_t)0x000400)
#define EXINT_LINE_11 ((uint32_t)0x000800)
#define EXINT_LINE_12 ((uint32_t)0x001000)
#define EXINT_LINE_13 ((uint32_t)0x002000)
#define EXINT_LINE_14 ((uint32_t)0x004000)
#define EXINT_LINE_15 ((uint32_t)0x008000)
#define EXINT_LINE_16 ((uint32_t)0x010000)
#define EXINT_LINE_17 ((uint32_t)0x020000)
#define EXINT_LINE_18 ((uint32_t)0x040000)
#define EXINT_LINE_19 ((uint32_t)0x080000)
#define EXINT_LINE_20 ((uint32_t)0x100000)
#define EXINT_LINE_21 ((uint32_t)0x200000)
#define EXINT_LINE_22 ((uint32_t)0x400000)

typedef enum {
  EXINT_LINE_INTERRUPUT = 0x00,
  EXINT_LINE_EVENT = 0x01
} exint_line_mode_type;

typedef enum {
  EXINT_TRIGGER_RISING_EDGE = 0x00,
  EXINT_TRIGGER_FALLING_EDGE = 0x01,
  EXINT_TRIGGER_BOTH_EDGE = 0x02
} exint_polarity_config_type;

typedef struct {
  exint_line_mode_type line_mode;
  uint32_t line_select;
  exint_polarity_config_type line_polarity;
  confirm_state line_enable;
} exint_init_type;

void exint_default_para_init(exint_init_type *exint_struct);
void exint_init(exint_init_type *exint_struct);
void exint_interrupt_enable(uint32_t exint_line, confirm_state new_state);
flag_status exint_flag_get(uint32_t exint_line);
void exint_flag_clear(uint32_t exint_line);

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
