/* usbd_sdr.h of the project's own usb device stack (tests and test pack). */
#ifndef __USBD_SDR_H
#define __USBD_SDR_H

#include "usbd_core.h"

void usbd_setup_request(usbd_core_type *udev);

#endif
