/* usbh_hid_class.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_HID_CLASS_H
#define __USBH_HID_CLASS_H

#include "usbh_core.h"

typedef struct
{
  uint8_t state;
  uint8_t ept;
  uint16_t len;
  uint8_t protocol;
} usbh_hid_type;

extern usbh_class_handler_type uhost_hid_class_handler;

#endif
