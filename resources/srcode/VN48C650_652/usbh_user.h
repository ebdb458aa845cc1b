/**
  **************************************************************************
  * @file     usbh_user.h
  * @brief    user hooks of the usb host classes
  **************************************************************************
  */

#ifndef __USBH_USER_H
#define __USBH_USER_H

#ifdef __cplusplus
extern "C" {
#endif

#include "usbh_core.h"

/* what the host classes report to the application */
extern usbh_user_handler_type usbh_user_handle;

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
