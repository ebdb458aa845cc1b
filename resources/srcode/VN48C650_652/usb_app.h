/**
  **************************************************************************
  * @file     usb_app.h
  * @brief    usb application
  **************************************************************************
  */

#ifndef __USB_APP_H
#define __USB_APP_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* usb application */
void fb_usb_app_init(void);
void fb_usb_app_task(void);
[#fs1_irq_handler]
void fb_otgfs1_irq_handler(void);
[/#fs1_irq_handler]
[#fs2_irq_handler]
void fb_otgfs2_irq_handler(void);
[/#fs2_irq_handler]

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
