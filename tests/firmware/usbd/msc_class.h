/* msc_class.h of the project's own usb device stack (tests and test pack). */
#ifndef __MSC_CLASS_H
#define __MSC_CLASS_H

#include "usbd_core.h"

extern usbd_class_handler msc_class_handler;

#endif
