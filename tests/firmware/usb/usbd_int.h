/* usbd_int.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBD_INT_H
#define __USBD_INT_H

#include "usb_core.h"

void usbd_irq_handler(otg_core_type *udev);

#endif
