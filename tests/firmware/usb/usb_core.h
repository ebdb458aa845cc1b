/* usb_core.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USB_CORE_H
#define __USB_CORE_H

#include "usb_std.h"
#include "usb_conf.h"
#include "usbd_core.h"
#include "usbh_core.h"

/* Joins device and host state in one object per OTG controller, which either init call can set up. */
#define USB_FULL_SPEED_CORE_ID           0
#define USB_HIGH_SPEED_CORE_ID           1
/* These share the values 0 and 1 with the speed ids above, and both parameters are uint8_t, so
   swapped arguments compile silently. */
#define USB_OTG1_ID                      0
#define USB_OTG2_ID                      1

typedef struct
{
  /* As the first member, dev has the same address as the whole object. */
  usbd_core_type dev;
  usbh_core_type host;
  uint8_t core_id;
} otg_core_type;

usb_sts_type usbd_init(otg_core_type *udev, uint8_t core_id_type, uint8_t usb_id,
                       usbd_class_handler *class_handler, usbd_desc_handler *desc_handler);
usb_sts_type usbh_init(otg_core_type *uhost, uint8_t core_id_type, uint8_t usb_id,
                       usbh_class_handler_type *class_handler, usbh_user_handler_type *user_handler);

#endif
