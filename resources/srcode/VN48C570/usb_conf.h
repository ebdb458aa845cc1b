/**
  **************************************************************************
  * @file     usb_conf.h
  * @brief    usb device stack configuration
  **************************************************************************
  */

#ifndef __USB_CONF_H
#define __USB_CONF_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* usb device stack configuration of the generated project */
#define USB_EPT_MAX_NUM                  8

/* a larger packet buffer for the endpoints (768 bytes instead of 512) */
#define USB_BUFFER_SIZE_EX               /* comment out for the 512-byte buffer */

/* endpoint buffers placed by the stack; the addresses below hold when this is not defined */
#define USB_EPT_AUTO_MALLOC_BUFFER       /* comment out to place the buffers by hand */

/* microsoft os descriptors of the winusb class */
#define USBD_SUPPORT_WINUSB    1         /* winusb class only */

/* endpoint buffer offsets inside the usb packet buffer */
#define EPT0_TX_ADDR                     0x40
#define EPT0_RX_ADDR                     0x80
#define EPT1_TX_ADDR                     0xC0
#define EPT1_RX_ADDR                     0x100
#define EPT2_TX_ADDR                     0x140
#define EPT2_RX_ADDR                     0x180
#define EPT3_TX_ADDR                     0x1C0
#define EPT3_RX_ADDR                     0x200
#define EPT4_TX_ADDR                     0x240
#define EPT4_RX_ADDR                     0x280
#define EPT5_TX_ADDR                     0x2C0
#define EPT5_RX_ADDR                     0x300
#define EPT6_TX_ADDR                     0x340
#define EPT6_RX_ADDR                     0x380
#define EPT7_TX_ADDR                     0x3C0
#define EPT7_RX_ADDR                     0x400

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
