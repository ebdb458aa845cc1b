/* Minimal SDIO declarations for compiling generated code in tests. */
#ifndef VN48_SDIO_H
#define VN48_SDIO_H

#include "vn48_core.h"
#include "vn48_dma.h"
#include "vn48_gpio.h"

/* Supplies the units, settings and calls that generated SDIO code compiles against. Both units are
   elements of the shared sdio_units array, and each call takes a pointer to one of them first. */
typedef struct {
  volatile uint32_t dt;   /* data register, the address a request's DMA transfer names */
} sdio_type;
extern sdio_type sdio_units[2];
#define SDIO1 (&sdio_units[0])
#define SDIO2 (&sdio_units[1])

/* Cast to the GPIO header's remap type so that it can be passed to gpio_pin_remap_config. */
#define SDIO1_GMUX_0001 ((gpio_remap_type)0x1400)

typedef enum { SDIO_CLOCK_EDGE_RISING, SDIO_CLOCK_EDGE_FALLING } sdio_edge_phase_type;
/* The values are 0, 1 and 2, not the number of data lines: SDIO_BUS_WIDTH_D4 is 1. */
typedef enum { SDIO_BUS_WIDTH_D1, SDIO_BUS_WIDTH_D4, SDIO_BUS_WIDTH_D8 } sdio_bus_width_type;
typedef enum { SDIO_POWER_OFF, SDIO_POWER_ON } sdio_power_state_type;
/* The divider is 16 bits wide: 65535 is the largest that fits, and 65536 would arrive as 0. */
void sdio_clock_config(sdio_type *sdio_x, uint16_t clk_div, sdio_edge_phase_type clk_edg);
void sdio_power_saving_mode_enable(sdio_type *sdio_x, confirm_state new_state);
void sdio_flow_control_enable(sdio_type *sdio_x, confirm_state new_state);
void sdio_clock_bypass(sdio_type *sdio_x, confirm_state new_state);
void sdio_bus_width_config(sdio_type *sdio_x, sdio_bus_width_type width);
void sdio_dma_enable(sdio_type *sdio_x, confirm_state new_state);
void sdio_interrupt_enable(sdio_type *sdio_x, uint32_t int_opt, confirm_state new_state);
void sdio_power_set(sdio_type *sdio_x, sdio_power_state_type power_state);
void sdio_clock_enable(sdio_type *sdio_x, confirm_state new_state);

#endif
