/* usbh_msc_class.c of the project's own usb host classes (tests and test pack). */
#include "usbh_msc_class.h"
#include "usbh_msc_bot_scsi.h"

usbh_msc_type usbh_msc;

static usb_sts_type msc_init(void *uhost)
{
  usbh_msc.max_lun = 0;
  return usbh_msc_bot_scsi_init((usbh_core_type *)uhost);
}

static usb_sts_type msc_process(void *uhost)
{
  (void)uhost;
  return USB_OK;
}

usbh_class_handler_type uhost_msc_class_handler =
{
  msc_init,
  msc_process
};
