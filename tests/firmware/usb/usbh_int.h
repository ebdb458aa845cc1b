/* usbh_int.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBH_INT_H
#define __USBH_INT_H

#include "usb_core.h"

void usbh_irq_handler(otg_core_type *uhost);

#endif
