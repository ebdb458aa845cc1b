/* usbh_msc_bot_scsi.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_MSC_BOT_SCSI_H
#define __USBH_MSC_BOT_SCSI_H

#include "usbh_core.h"

usb_sts_type usbh_msc_bot_scsi_init(usbh_core_type *uhost);

#endif
