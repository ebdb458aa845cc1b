/* usbh_msc_class.h of the project's own usb host classes (tests and test pack). */
#ifndef __USBH_MSC_CLASS_H
#define __USBH_MSC_CLASS_H

#include "usbh_core.h"

typedef struct
{
  uint8_t max_lun;
  uint8_t state;
} usbh_msc_type;

extern usbh_class_handler_type uhost_msc_class_handler;
extern usbh_msc_type usbh_msc;

#endif
