/* winusb_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __WINUSB_CLASS_H
#define __WINUSB_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler winusb_class_handler;
uint16_t usb_winusb_get_rxdata(void *udev, uint8_t *recv_data);
error_status usb_winusb_send_data(void *udev, uint8_t *send_data, uint16_t len);

#endif
