/* keyboard_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __KEYBOARD_CLASS_H
#define __KEYBOARD_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler keyboard_class_handler;
usb_sts_type usb_keyboard_class_send_report(void *udev, uint8_t *report, uint16_t len);
void usb_hid_keyboard_send_char(void *udev, uint8_t ascii_code);

#endif
