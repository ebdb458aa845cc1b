/* custom_hid_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __CUSTOM_HID_CLASS_H
#define __CUSTOM_HID_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler custom_hid_class_handler;
usb_sts_type custom_hid_class_send_report(void *udev, uint8_t *report, uint16_t len);

#endif
