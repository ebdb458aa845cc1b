/* mouse_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __MOUSE_CLASS_H
#define __MOUSE_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler mouse_class_handler;
usb_sts_type usb_mouse_class_send_report(void *udev, uint8_t *report, uint16_t len);
void usb_hid_mouse_send(void *udev, uint8_t op);

#endif
