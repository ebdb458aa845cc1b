/* Minimal USB clock and SDIO declarations for compiling generated code in tests. */
#ifndef VN48_USB_H
#define VN48_USB_H

#include "vn48_core.h"
#include "vn48_gpio.h"

typedef enum {
  CRM_USB_CLOCK_SOURCE_PLL,
  CRM_USB_CLOCK_SOURCE_HICK,
  CRM_USB_CLOCK_SOURCE_PLLU
} crm_usb_clock_source_type;
typedef enum {
  CRM_USB_DIV_1, CRM_USB_DIV_1_5, CRM_USB_DIV_2, CRM_USB_DIV_2_5, CRM_USB_DIV_3, CRM_USB_DIV_3_5,
  CRM_USB_DIV_4, CRM_USB_DIV_4_5, CRM_USB_DIV_5, CRM_USB_DIV_5_5, CRM_USB_DIV_6, CRM_USB_DIV_6_5,
  CRM_USB_DIV_7, CRM_USB_DIV_7_5, CRM_USB_DIV_8, CRM_USB_DIV_8_5, CRM_USB_DIV_9
} crm_usb_div_type;
typedef enum { CRM_USB_INT19_INT20, CRM_USB_INT73_INT74 } crm_usb_int19_int20_type;
void crm_usb_clock_source_select(crm_usb_clock_source_type value);
void crm_usb_clock_div_set(crm_usb_div_type div_value);
void crm_usb_interrupt_remapping_set(crm_usb_int19_int20_type int_position);

typedef struct {
  uint32_t reserved;
} sdio_type;
extern sdio_type sdio_units[2];
#define SDIO1 (&sdio_units[0])
#define SDIO2 (&sdio_units[1])

#define SDIO1_GMUX_0001 ((gpio_remap_type)0x1400)

typedef enum { SDIO_CLOCK_EDGE_RISING, SDIO_CLOCK_EDGE_FALLING } sdio_edge_phase_type;
typedef enum { SDIO_BUS_WIDTH_D1, SDIO_BUS_WIDTH_D4, SDIO_BUS_WIDTH_D8 } sdio_bus_width_type;
typedef enum { SDIO_POWER_OFF, SDIO_POWER_ON } sdio_power_state_type;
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
