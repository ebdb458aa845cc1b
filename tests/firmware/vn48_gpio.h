/* Minimal GPIO declarations for compiling generated code in tests: only the names templates use. */
#ifndef VN48_GPIO_H
#define VN48_GPIO_H

#include "vn48_core.h"

/* Gives generated pin code the ports, pin names, settings and calls it compiles against. A port is
   the address of an element of the shared gpio_ports array, and gpio_init takes that pointer
   together with a gpio_init_type holding the settings. Pins come in two encodings: a bit mask for
   the init struct and the bit calls, and a plain index for the multiplexer and event output calls.
   The remap and event output calls take no port pointer. */
typedef struct {
  uint32_t reserved;
} gpio_type;
extern gpio_type gpio_ports[8];
#define GPIOA (&gpio_ports[0])
#define GPIOB (&gpio_ports[1])
#define GPIOC (&gpio_ports[2])
#define GPIOD (&gpio_ports[3])
#define GPIOE (&gpio_ports[4])
#define GPIOF (&gpio_ports[5])
#define GPIOG (&gpio_ports[6])
#define GPIOH (&gpio_ports[7])

/* One bit per pin, 1 << n: pin 5 is 0x0020, and pins 0 and 5 together are 0x0021. GPIO_PINS_ALL is
   the OR of the sixteen masks. */
#define GPIO_PINS_0 ((uint16_t)0x0001)
#define GPIO_PINS_1 ((uint16_t)0x0002)
#define GPIO_PINS_2 ((uint16_t)0x0004)
#define GPIO_PINS_3 ((uint16_t)0x0008)
#define GPIO_PINS_4 ((uint16_t)0x0010)
#define GPIO_PINS_5 ((uint16_t)0x0020)
#define GPIO_PINS_6 ((uint16_t)0x0040)
#define GPIO_PINS_7 ((uint16_t)0x0080)
#define GPIO_PINS_8 ((uint16_t)0x0100)
#define GPIO_PINS_9 ((uint16_t)0x0200)
#define GPIO_PINS_10 ((uint16_t)0x0400)
#define GPIO_PINS_11 ((uint16_t)0x0800)
#define GPIO_PINS_12 ((uint16_t)0x1000)
#define GPIO_PINS_13 ((uint16_t)0x2000)
#define GPIO_PINS_14 ((uint16_t)0x4000)
#define GPIO_PINS_15 ((uint16_t)0x8000)
#define GPIO_PINS_ALL ((uint16_t)0xFFFF)

/* An index from 0 to 15, not a mask: pin 5 is 5 here but 0x0020 (32) as GPIO_PINS_5. C converts
   between integers and enums implicitly, so swapping the two can still compile. */
typedef enum {
  GPIO_PINS_SOURCE0,
  GPIO_PINS_SOURCE1,
  GPIO_PINS_SOURCE2,
  GPIO_PINS_SOURCE3,
  GPIO_PINS_SOURCE4,
  GPIO_PINS_SOURCE5,
  GPIO_PINS_SOURCE6,
  GPIO_PINS_SOURCE7,
  GPIO_PINS_SOURCE8,
  GPIO_PINS_SOURCE9,
  GPIO_PINS_SOURCE10,
  GPIO_PINS_SOURCE11,
  GPIO_PINS_SOURCE12,
  GPIO_PINS_SOURCE13,
  GPIO_PINS_SOURCE14,
  GPIO_PINS_SOURCE15
} gpio_pins_source_type;
typedef enum {
  GPIO_MUX_0,
  GPIO_MUX_1,
  GPIO_MUX_2,
  GPIO_MUX_3,
  GPIO_MUX_4,
  GPIO_MUX_5,
  GPIO_MUX_6,
  GPIO_MUX_7,
  GPIO_MUX_8,
  GPIO_MUX_9,
  GPIO_MUX_10,
  GPIO_MUX_11,
  GPIO_MUX_12,
  GPIO_MUX_13,
  GPIO_MUX_14,
  GPIO_MUX_15
} gpio_mux_sel_type;
typedef enum {
  GPIO_MODE_INPUT,
  GPIO_MODE_OUTPUT,
  GPIO_MODE_MUX,
  GPIO_MODE_ANALOG
} gpio_mode_type;
typedef enum {
  GPIO_OUTPUT_PUSH_PULL,
  GPIO_OUTPUT_OPEN_DRAIN
} gpio_output_type;
typedef enum {
  GPIO_PULL_NONE,
  GPIO_PULL_UP,
  GPIO_PULL_DOWN
} gpio_pull_type;
typedef enum {
  GPIO_DRIVE_STRENGTH_STRONGER,
  GPIO_DRIVE_STRENGTH_MODERATE
} gpio_drive_type;
typedef struct {
  uint32_t gpio_pins;
  gpio_mode_type gpio_mode;
  gpio_output_type gpio_out_type;
  gpio_pull_type gpio_pull;
  gpio_drive_type gpio_drive_strength;
} gpio_init_type;

typedef enum {
  /* The order matches gpio_ports, so port C is 2 in both; a port inserted in only one of them
     would break that match. */
  GPIO_PORT_SOURCE_GPIOA,
  GPIO_PORT_SOURCE_GPIOB,
  GPIO_PORT_SOURCE_GPIOC,
  GPIO_PORT_SOURCE_GPIOD,
  GPIO_PORT_SOURCE_GPIOE,
  GPIO_PORT_SOURCE_GPIOF,
  GPIO_PORT_SOURCE_GPIOG,
  GPIO_PORT_SOURCE_GPIOH
} gpio_port_source_type;

/* Remap groups of the remap families: the HEXT pads, the timer pin groups. */
typedef enum {
  /* The implicit values run from 0 to 5, clear of values such as 0x1101, 0x1201 and 0x1400 that
     the SPI, I2C and SDIO headers cast to this type. */
  PD01_GMUX,
  TMR1_GMUX_0001,
  TMR2_GMUX_0010,
  TMR2_GMUX_0011,
  TMR5CH4_MUX,
  TMR12_GMUX_0001,
  /* Keeps the type as wide as an int where enums are short: the serial and debug remaps are 0x1000
     and above. */
  GPIO_REMAP_TYPE_WIDTH = 0x7FFFFFFF
} gpio_remap_type;

/* The groups the chip database names. */
#include "vn48_gpio_remap.h"

void gpio_default_para_init(gpio_init_type *gpio_init_struct);
void gpio_init(gpio_type *gpio_x, gpio_init_type *gpio_init_struct);
void gpio_pin_mux_config(gpio_type *gpio_x, gpio_pins_source_type gpio_pin_source, gpio_mux_sel_type gpio_mux);
void gpio_bits_set(gpio_type *gpio_x, uint16_t pins);
void gpio_bits_reset(gpio_type *gpio_x, uint16_t pins);
void gpio_bits_write(gpio_type *gpio_x, uint16_t pins, confirm_state bit_state);
void gpio_pin_remap_config(gpio_remap_type gpio_remap, confirm_state new_state);
void gpio_event_output_config(gpio_port_source_type port_source, gpio_pins_source_type pin_source);
void gpio_event_output_enable(confirm_state new_state);

#endif
