/* msc_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __MSC_DESC_H
#define __MSC_DESC_H

#include "usbd_core.h"

#define USBD_MSC_VENDOR_ID                  0x2E3C
#define USBD_MSC_PRODUCT_ID                 0x5720

#define USBD_MSC_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_MSC_DESC_PRODUCT_STRING         "Forge Mass Storage"
#define USBD_MSC_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_MSC_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler msc_desc_handler;

#endif
