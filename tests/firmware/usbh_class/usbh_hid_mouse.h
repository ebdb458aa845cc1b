/* usbh_hid_mouse.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_HID_MOUSE_H
#define __USBH_HID_MOUSE_H

#include "usbh_core.h"

typedef struct
{
  uint8_t button;
  uint8_t x;
  uint8_t y;
} usb_hid_mouse_type;

void usbh_hid_mouse_decode(uint8_t *mouse_data);

#endif
