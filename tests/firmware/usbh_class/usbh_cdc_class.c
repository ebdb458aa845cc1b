/* usbh_cdc_class.c of the project's own usb host classes (tests and test pack). */
#include "usbh_cdc_class.h"

/* Tracks one transmit and one receive buffer for a CDC host in a single shared object, and reports
   finished transfers through replaceable callbacks. */
usbh_cdc_type usbh_cdc;

static usb_sts_type cdc_init(void *uhost)
{
  (void)uhost;
  usbh_cdc.state = 0;
  return USB_OK;
}

static usb_sts_type cdc_process(void *uhost)
{
  /* Length 0 with a non-null pointer means finished; a null pointer means nothing was started. */
  if (usbh_cdc.tx_len == 0 && usbh_cdc.tx_data != 0)
    cdc_transmit_complete((usbh_core_type *)uhost);
  if (usbh_cdc.rx_len == 0 && usbh_cdc.rx_data != 0)
    cdc_receive_complete((usbh_core_type *)uhost);
  return USB_OK;
}

usbh_class_handler_type uhost_cdc_class_handler =
{
  cdc_init,
  cdc_process
};

void cdc_start_transmission(usbh_core_type *phost, uint8_t *data, uint32_t len)
{
  (void)phost;
  /* Stores the pointer without copying, so the buffer must stay valid during the transfer. */
  usbh_cdc.tx_data = data;
  usbh_cdc.tx_len = len;
}

void cdc_start_reception(usbh_core_type *uhost, uint8_t *data, uint32_t len)
{
  (void)uhost;
  usbh_cdc.rx_data = data;
  usbh_cdc.rx_len = len;
}

/* Does nothing by default; being weak, it yields to a non-weak definition at link time. */
__weak void cdc_transmit_complete(usbh_core_type *uhost)
{
  (void)uhost;
}

__weak void cdc_receive_complete(usbh_core_type *uhost)
{
  (void)uhost;
}
