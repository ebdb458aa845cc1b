/* winusb_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __WINUSB_DESC_H
#define __WINUSB_DESC_H

#include "usbd_core.h"

#define USBD_WINUSB_VENDOR_ID                  0x2E3C
#define USBD_WINUSB_PRODUCT_ID                 0x5750

#define USBD_WINUSB_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_WINUSB_DESC_PRODUCT_STRING         "Forge WinUSB"
#define USBD_WINUSB_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_WINUSB_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler winusb_desc_handler;

#endif
