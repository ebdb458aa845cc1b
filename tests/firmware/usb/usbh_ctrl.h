/* usbh_ctrl.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBH_CTRL_H
#define __USBH_CTRL_H

#include "usb_core.h"

#endif
