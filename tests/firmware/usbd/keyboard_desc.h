/* keyboard_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __KEYBOARD_DESC_H
#define __KEYBOARD_DESC_H

#include "usbd_core.h"

/* Holds the ids, strings and table sizes for the keyboard's descriptors. */
#define USBD_KEYBOARD_VENDOR_ID                  0x2E3C
#define USBD_KEYBOARD_PRODUCT_ID                 0x5741

/* Fixes the length of g_usbd_keyboard_report, so the table's definition must agree with it. */
#define USBD_KEYBOARD_SIZ_REPORT_DESC              63

#define USBD_KEYBOARD_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_KEYBOARD_DESC_PRODUCT_STRING         "Forge Keyboard"
#define USBD_KEYBOARD_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_KEYBOARD_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler keyboard_desc_handler;
/* The keyboard class tests the first byte of both tables, and a zero there makes every send fail. */
extern uint8_t g_usbd_keyboard_report[USBD_KEYBOARD_SIZ_REPORT_DESC];
extern uint8_t g_keyboard_usb_desc[9];

#endif
