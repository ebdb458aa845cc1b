/* custom_hid_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __CUSTOM_HID_DESC_H
#define __CUSTOM_HID_DESC_H

#include "usbd_core.h"

/* Holds the ids, strings and table sizes that the custom HID descriptors and class code share. */
#define USBD_CUSHID_VENDOR_ID                  0x2E3C
#define USBD_CUSHID_PRODUCT_ID                 0x5745

/* Sizes the report table and is also written into g_custom_hid_usb_desc, so both follow a change
   made here. */
#define USBD_CUSHID_SIZ_REPORT_DESC              32

#define USBD_CUSHID_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_CUSHID_DESC_PRODUCT_STRING         "Forge Custom HID"
#define USBD_CUSHID_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_CUSHID_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler custom_hid_desc_handler;
extern uint8_t g_usbd_custom_hid_report[USBD_CUSHID_SIZ_REPORT_DESC];
/* The class code reads the first byte before it accepts a report. */
extern uint8_t g_custom_hid_usb_desc[9];

#endif
