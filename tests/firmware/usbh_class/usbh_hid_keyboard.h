/* usbh_hid_keyboard.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_HID_KEYBOARD_H
#define __USBH_HID_KEYBOARD_H

#include "usbh_core.h"

void usbh_hid_keyboard_decode(uint8_t *data);

#endif
