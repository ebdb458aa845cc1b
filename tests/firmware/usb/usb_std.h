/* usb_std.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USB_STD_H
#define __USB_STD_H

#include "vn48_firmware.h"

#ifndef USB_STS_TYPE_DEFINED
#define USB_STS_TYPE_DEFINED
typedef enum
{
  USB_OK,
  USB_FAIL,
  USB_WAIT,
  USB_NOT_SUPPORT,
  USB_ERROR,
} usb_sts_type;
#endif

/* weak functions of the class sources, under both spellings */
#ifndef __weak
#define __weak __attribute__((weak))
#endif
#ifndef __WEAK
#define __WEAK __attribute__((weak))
#endif

#endif
