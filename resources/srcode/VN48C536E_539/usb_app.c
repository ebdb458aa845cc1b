/* add user code begin Header */
/**
  **************************************************************************
  * @file     usb_app.c
  * @brief    usb application
  **************************************************************************
  */
/* add user code end Header */

#include "usb_app.h"

[#device_cdc_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "cdc_class.h"
#include "cdc_desc.h"
[/#device_cdc_include]
[#device_custom_hid_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "custom_hid_class.h"
#include "custom_hid_desc.h"
[/#device_custom_hid_include]
[#device_keyboard_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "keyboard_class.h"
#include "keyboard_desc.h"
[/#device_keyboard_include]
[#device_mouse_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "mouse_class.h"
#include "mouse_desc.h"
[/#device_mouse_include]
[#device_msc_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "msc_class.h"
#include "msc_desc.h"
[/#device_msc_include]
[#device_printer_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "printer_class.h"
#include "printer_desc.h"
[/#device_printer_include]
[#device_winusb_include]
#include "usbd_core.h"
#include "usbd_int.h"
#include "winusb_class.h"
#include "winusb_desc.h"
[/#device_winusb_include]
#include "usb_conf.h"

/* add user code begin private includes */

/* add user code end private includes */

/* add user code begin private typedef */

/* add user code end private typedef */

/* add user code begin private define */

/* add user code end private define */

/* add user code begin private macro */

/* add user code end private macro */

[#core_struct_fs1]
/* usbfs device core */
usbd_core_type usbfs_core_dev;
[/#core_struct_fs1]

[#fs1_device_buffer]
/* application data buffer */
uint8_t usb_buffer[256];
[/#fs1_device_buffer]

/* add user code begin private variables */

/* add user code end private variables */

/* add user code begin function prototypes */

/* add user code end function prototypes */

/* add user code begin 0 */

/* add user code end 0 */

/**
  * @brief  start the usb application.
  */
void fb_usb_app_init(void)
{
  /* add user code begin usb_app_init 0 */

  /* add user code end usb_app_init 0 */
[#fs1_device_cdc_init]
  /* usbfs device, cdc class */
  usbd_core_init(&usbfs_core_dev, USB, &cdc_class_handler, &cdc_desc_handler, 0);
[/#fs1_device_cdc_init]
[#fs1_device_custom_hid_init]
  /* usbfs device, custom hid class */
  usbd_core_init(&usbfs_core_dev, USB, &custom_hid_class_handler, &custom_hid_desc_handler, 0);
[/#fs1_device_custom_hid_init]
[#fs1_device_keyboard_init]
  /* usbfs device, keyboard class */
  usbd_core_init(&usbfs_core_dev, USB, &keyboard_class_handler, &keyboard_desc_handler, 0);
[/#fs1_device_keyboard_init]
[#fs1_device_mouse_init]
  /* usbfs device, mouse class */
  usbd_core_init(&usbfs_core_dev, USB, &mouse_class_handler, &mouse_desc_handler, 0);
[/#fs1_device_mouse_init]
[#fs1_device_msc_init]
  /* usbfs device, msc class */
  usbd_core_init(&usbfs_core_dev, USB, &msc_class_handler, &msc_desc_handler, 0);
[/#fs1_device_msc_init]
[#fs1_device_printer_init]
  /* usbfs device, printer class */
  usbd_core_init(&usbfs_core_dev, USB, &printer_class_handler, &printer_desc_handler, 0);
[/#fs1_device_printer_init]
[#fs1_device_winusb_init]
  /* usbfs device, winusb class */
  usbd_core_init(&usbfs_core_dev, USB, &winusb_class_handler, &winusb_desc_handler, 0);
[/#fs1_device_winusb_init]
  /* add user code begin usb_app_init 1 */

  /* add user code end usb_app_init 1 */
}

/**
  * @brief  the usb application's work in the main loop.
  */
void fb_usb_app_task(void)
{
[#length_need]
  uint16_t length_need = 0;
[/#length_need]
  /* add user code begin usb_app_task 0 */

  /* add user code end usb_app_task 0 */
[#fs1_device_cdc_task]
  /* echo what the host sends */
  length_need = usb_vcp_get_rxdata(&usbfs_core_dev, usb_buffer);
  if(length_need)
  {
    usb_vcp_send_data(&usbfs_core_dev, usb_buffer, length_need);
  }
[/#fs1_device_cdc_task]
[#fs1_device_winusb_task]
  /* echo what the host sends */
  length_need = usb_winusb_get_rxdata(&usbfs_core_dev, usb_buffer);
  if(length_need)
  {
    usb_winusb_send_data(&usbfs_core_dev, usb_buffer, length_need);
  }
[/#fs1_device_winusb_task]
[#fs1_device_mouse_task]
  /* mouse reports go out through usb_hid_mouse_send */
[/#fs1_device_mouse_task]
[#fs1_device_keyboard_task]
  /* key reports go out through usb_hid_keyboard_send_char */
[/#fs1_device_keyboard_task]
[#fs1_device_custom_hid_task]
  /* reports go out from the class's callbacks */
[/#fs1_device_custom_hid_task]
[#fs1_device_printer_task]
  /* data the host prints */
  usb_printer_get_rxdata(&usbfs_core_dev, usb_buffer);
[/#fs1_device_printer_task]
[#fs1_device_msc_task]
  /* the storage is served from msc_diskio.c */
[/#fs1_device_msc_task]
  /* add user code begin usb_app_task 1 */

  /* add user code end usb_app_task 1 */
}

[#fs1_irq_handler]
/**
  * @brief  usbfs interrupt: hand it to the device stack.
  */
void fb_usbfs_irq_handler(void)
{
[#device_irq_handler]
  usbd_irq_handler(&usbfs_core_dev);
[/#device_irq_handler]
}
[/#fs1_irq_handler]

/* add user code begin 1 */

/* add user code end 1 */
