/* usbh_cdc_class.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_CDC_CLASS_H
#define __USBH_CDC_CLASS_H

#include "usbh_core.h"

typedef struct
{
  uint8_t state;
  uint8_t *tx_data;
  uint32_t tx_len;
  uint8_t *rx_data;
  uint32_t rx_len;
} usbh_cdc_type;

extern usbh_class_handler_type uhost_cdc_class_handler;
extern usbh_cdc_type usbh_cdc;

void cdc_start_transmission(usbh_core_type *phost, uint8_t *data, uint32_t len);
void cdc_start_reception(usbh_core_type *uhost, uint8_t *data, uint32_t len);
__weak void cdc_transmit_complete(usbh_core_type *uhost);
__weak void cdc_receive_complete(usbh_core_type *uhost);

#endif
