/* usb_std.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USB_STD_H
#define __USB_STD_H

#include "vn48_firmware.h"

typedef enum
{
  USB_OK,
  USB_FAIL,
  USB_WAIT,
  USB_NOT_SUPPORT,
  USB_ERROR,
} usb_sts_type;

#endif
