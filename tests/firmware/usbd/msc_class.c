/* msc_class.c of the project's own usb device stack (tests and test pack). */
#include "msc_class.h"
#include "msc_desc.h"

#include "msc_bot_scsi.h"

typedef struct { uint8_t max_lun; uint8_t alt_setting; } msc_type;

msc_type msc_struct;

static void class_init(void *udev)
{
  msc_struct.max_lun = 0;
  bot_scsi_init(udev);
}

static void class_event(void *udev, uint32_t event)
{
  (void)udev;
  msc_struct.alt_setting = (uint8_t)event;
}

usbd_class_handler msc_class_handler =
{
  class_init,
  class_event
};
