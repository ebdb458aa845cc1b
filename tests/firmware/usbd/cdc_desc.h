/* cdc_desc.h of the project's own usb device stack (tests and test pack). */
#ifndef __CDC_DESC_H
#define __CDC_DESC_H

#include "usbd_core.h"

#define USBD_CDC_VENDOR_ID                  0x2E3C
#define USBD_CDC_PRODUCT_ID                 0x5740

#define USBD_CDC_DESC_MANUFACTURER_STRING    "Forge Board"
#define USBD_CDC_DESC_PRODUCT_STRING         "Forge Virtual ComPort"
#define USBD_CDC_DESC_CONFIGURATION_STRING   "Forge Config"
#define USBD_CDC_DESC_INTERFACE_STRING       "Forge Interface"

extern usbd_desc_handler cdc_desc_handler;

#endif
