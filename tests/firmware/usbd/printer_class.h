/* printer_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __PRINTER_CLASS_H
#define __PRINTER_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler printer_class_handler;
error_status usb_printer_send_data(void *udev, uint8_t *send_data, uint16_t len);
uint16_t usb_printer_get_rxdata(void *udev, uint8_t *recv_data);

#endif
