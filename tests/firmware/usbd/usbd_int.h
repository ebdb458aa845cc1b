/* usbd_int.h of the project's own usb device stack (tests and test pack). */
#ifndef __USBD_INT_H
#define __USBD_INT_H

#include "usbd_core.h"

void usbd_irq_handler(usbd_core_type *udev);

#endif
