/* cdc_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __CDC_CLASS_H
#define __CDC_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler cdc_class_handler;
uint16_t usb_vcp_get_rxdata(void *udev, uint8_t *recv_data);
error_status usb_vcp_send_data(void *udev, uint8_t *send_data, uint16_t len);

#endif
