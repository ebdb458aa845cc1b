/* Minimal USB clock declarations for compiling generated code in tests. */
#ifndef VN48_USB_H
#define VN48_USB_H

#include "vn48_core.h"
#include "vn48_gpio.h"

/* Supplies the USB clock choices that generated code passes to three crm calls: source, divider
   and interrupt position. */
typedef enum {
  CRM_USB_CLOCK_SOURCE_PLL,
  CRM_USB_CLOCK_SOURCE_HICK,
  CRM_USB_CLOCK_SOURCE_PLLU
} crm_usb_clock_source_type;
/* Values step by half a division, so the divider is (value + 2) / 2: CRM_USB_DIV_3_5 is 5, giving
   3.5, and CRM_USB_DIV_9 is 16. */
typedef enum {
  CRM_USB_DIV_1, CRM_USB_DIV_1_5, CRM_USB_DIV_2, CRM_USB_DIV_2_5, CRM_USB_DIV_3, CRM_USB_DIV_3_5,
  CRM_USB_DIV_4, CRM_USB_DIV_4_5, CRM_USB_DIV_5, CRM_USB_DIV_5_5, CRM_USB_DIV_6, CRM_USB_DIV_6_5,
  CRM_USB_DIV_7, CRM_USB_DIV_7_5, CRM_USB_DIV_8, CRM_USB_DIV_8_5, CRM_USB_DIV_9
} crm_usb_div_type;
typedef enum { CRM_USB_INT19_INT20, CRM_USB_INT73_INT74 } crm_usb_int19_int20_type;
void crm_usb_clock_source_select(crm_usb_clock_source_type value);
void crm_usb_clock_div_set(crm_usb_div_type div_value);
void crm_usb_interrupt_remapping_set(crm_usb_int19_int20_type int_position);

#endif
