/* usbh_msc_bot_scsi.c of the project's own usb host classes (tests and test pack). */
#include "usbh_msc_bot_scsi.h"

usb_sts_type usbh_msc_bot_scsi_init(usbh_core_type *uhost)
{
  (void)uhost;
  return USB_OK;
}
