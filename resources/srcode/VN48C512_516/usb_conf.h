/**
  **************************************************************************
  * @file     usb_conf.h
  * @brief    usb stack configuration
  **************************************************************************
  */

#ifndef __USB_CONF_H
#define __USB_CONF_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* usb stack configuration of the generated project */
#define USB_EPT_MAX_NUM                  8
#define USB_VBUS_IGNORE
#define USB_SOF_OUTPUT_ENABLE            0

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
