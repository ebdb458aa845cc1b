/* msc_bot_scsi.c of the project's own usb device stack (tests and test pack). */
#include "msc_bot_scsi.h"

void bot_scsi_init(void *udev)
{
  (void)udev;
}
