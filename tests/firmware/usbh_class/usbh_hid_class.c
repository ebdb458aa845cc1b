/* usbh_hid_class.c of the project's own usb host classes (tests and test pack). */
#include "usbh_hid_class.h"

/* Runs the HID host's setup requests in sequence, with the descriptor length and protocol kept in
   this shared object. */
usbh_hid_type usbh_hid;

usb_sts_type usbh_hid_get_desc(usbh_core_type *uhost, uint16_t length)
{
  (void)uhost;
  usbh_hid.len = length;
  return USB_OK;
}

usb_sts_type usbh_hid_get_report(usbh_core_type *uhost, uint8_t type, uint8_t id)
{
  (void)uhost;
  /* Equal arguments count as done, so (1, 1) gives USB_OK and (1, 2) gives USB_WAIT. */
  return type == id ? USB_OK : USB_WAIT;
}

usb_sts_type usbh_hid_set_idle(usbh_core_type *uhost, uint8_t id, uint8_t dr)
{
  (void)uhost;
  return id == dr ? USB_OK : USB_WAIT;
}

usb_sts_type usbh_hid_set_protocol(usbh_core_type *uhost, uint8_t protocol)
{
  (void)uhost;
  usbh_hid.protocol = protocol;
  return USB_OK;
}

usb_sts_type usbh_clear_endpoint_feature(usbh_core_type *uhost, uint8_t ept_num, uint8_t hc_num)
{
  (void)uhost;
  return ept_num == hc_num ? USB_OK : USB_WAIT;
}

static usb_sts_type hid_init(void *uhost)
{
  usbh_core_type *core = (usbh_core_type *)uhost;
  /* The || stops at the first request that is not USB_OK, so later ones do not run; even USB_WAIT
     becomes USB_FAIL here. */
  if (usbh_hid_get_desc(core, 9) != USB_OK || usbh_hid_set_idle(core, 0, 0) != USB_OK)
    return USB_FAIL;
  if (usbh_hid_set_protocol(core, 0) != USB_OK || usbh_hid_get_report(core, 1, 1) != USB_OK)
    return USB_FAIL;
  /* Passes the result on unchanged: USB_OK while ept is 0, otherwise USB_WAIT. */
  return usbh_clear_endpoint_feature(core, usbh_hid.ept, 0);
}

static usb_sts_type hid_process(void *uhost)
{
  (void)uhost;
  return USB_OK;
}

usbh_class_handler_type uhost_hid_class_handler =
{
  hid_init,
  hid_process
};
