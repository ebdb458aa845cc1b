/* mouse_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __MOUSE_DESC_H
#define __MOUSE_DESC_H

#include "usbd_core.h"

/* Holds the ids, strings and table sizes for the mouse's descriptors. */
#define USBD_MOUSE_VENDOR_ID                  0x2E3C
#define USBD_MOUSE_PRODUCT_ID                 0x5742

/* Fixes the length of g_usbd_mouse_report, so the table's definition must agree with it. */
#define USBD_MOUSE_SIZ_REPORT_DESC              74

#define USBD_MOUSE_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_MOUSE_DESC_PRODUCT_STRING         "Forge Mouse"
#define USBD_MOUSE_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_MOUSE_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler mouse_desc_handler;
/* The mouse class tests the first byte of both tables before accepting a report. */
extern uint8_t g_usbd_mouse_report[USBD_MOUSE_SIZ_REPORT_DESC];
extern uint8_t g_mouse_usb_desc[9];

#endif
