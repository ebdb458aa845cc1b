/* msc_bot_scsi.h of the project's own usb device stack (tests and test pack). */
#ifndef __MSC_BOT_SCSI_H
#define __MSC_BOT_SCSI_H

#include "usbd_core.h"

void bot_scsi_init(void *udev);

#endif
