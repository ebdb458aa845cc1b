/* usbd_sdr.h of the project's own otg usb stack (tests and test pack). */
#ifndef __USBD_SDR_H
#define __USBD_SDR_H

#include "usb_core.h"

#endif
