/* printer_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __PRINTER_DESC_H
#define __PRINTER_DESC_H

#include "usbd_core.h"

#define USBD_PRINTER_VENDOR_ID                  0x2E3C
#define USBD_PRINTER_PRODUCT_ID                 0x5730

#define USBD_PRINTER_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_PRINTER_DESC_PRODUCT_STRING         "Forge Printer"
#define USBD_PRINTER_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_PRINTER_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler printer_desc_handler;

#endif
