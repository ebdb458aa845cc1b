/**
  **************************************************************************
  * @file     usb_conf.h
  * @brief    usb stack configuration of the otg ports
  **************************************************************************
  */

#ifndef __USB_CONF_H
#define __USB_CONF_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* roles of the otg cores */
#define USE_OTG_DEVICE_MODE
#define USE_OTG_HOST_MODE

/* device fifo sizes of the full-speed core in 32-bit words (1280-byte fifo) */
#define USBD_RX_SIZE                     128
#define USBD_EP0_TX_SIZE                 24
#define USBD_EP1_TX_SIZE                 20
#define USBD_EP2_TX_SIZE                 20
#define USBD_EP3_TX_SIZE                 20
#define USBD_EP4_TX_SIZE                 20
#define USBD_EP5_TX_SIZE                 20
#define USBD_EP6_TX_SIZE                 20
#define USBD_EP7_TX_SIZE                 20

/* device fifo sizes of the second full-speed core in 32-bit words (1280-byte fifo) */
#define USBD2_RX_SIZE                    128
#define USBD2_EP0_TX_SIZE                24
#define USBD2_EP1_TX_SIZE                20
#define USBD2_EP2_TX_SIZE                20
#define USBD2_EP3_TX_SIZE                20
#define USBD2_EP4_TX_SIZE                20
#define USBD2_EP5_TX_SIZE                20
#define USBD2_EP6_TX_SIZE                20
#define USBD2_EP7_TX_SIZE                20

#define USB_EPT_MAX_NUM                  8

#ifdef USE_OTG_HOST_MODE
#define USB_HOST_CHANNEL_NUM             16
/* host fifo sizes in 32-bit words */
#define USBH_RX_FIFO_SIZE                128
#define USBH_NP_TX_FIFO_SIZE             96
#define USBH_P_TX_FIFO_SIZE              96
#define USBH2_RX_FIFO_SIZE               128
#define USBH2_NP_TX_FIFO_SIZE            96
#define USBH2_P_TX_FIFO_SIZE             96
#endif

/* microsoft os descriptors of the winusb class */
#define USBD_SUPPORT_WINUSB    1

/* sof signal on its pin */
#define USB_SOF_OUTPUT_ENABLE

/* no vbus pin: the core takes the bus as powered */
#define USB_VBUS_IGNORE

/* #define USB_LOW_POWER_WAKUP */
/* #define OTG_USE_DMA */
/* #define USBH_DEBUG_ENABLE */

void usb_delay_ms(uint32_t ms);
void usb_delay_us(uint32_t us);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
