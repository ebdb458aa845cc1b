/* add user code begin Header */
/**
  **************************************************************************
  * @file     usb_app.c
  * @brief    usb application
  **************************************************************************
  */
/* add user code end Header */

#include "usb_app.h"

#include "usb_conf.h"
#include "usb_core.h"
#include "fb_system.h"
[#device_cdc_include]
#include "usbd_int.h"
#include "cdc_class.h"
#include "cdc_desc.h"
[/#device_cdc_include]
[#device_custom_hid_include]
#include "usbd_int.h"
#include "custom_hid_class.h"
#include "custom_hid_desc.h"
[/#device_custom_hid_include]
[#device_keyboard_include]
#include "usbd_int.h"
#include "keyboard_class.h"
#include "keyboard_desc.h"
[/#device_keyboard_include]
[#device_mouse_include]
#include "usbd_int.h"
#include "mouse_class.h"
#include "mouse_desc.h"
[/#device_mouse_include]
[#device_msc_include]
#include "usbd_int.h"
#include "msc_class.h"
#include "msc_desc.h"
[/#device_msc_include]
[#device_printer_include]
#include "usbd_int.h"
#include "printer_class.h"
#include "printer_desc.h"
[/#device_printer_include]
[#device_winusb_include]
#include "usbd_int.h"
#include "winusb_class.h"
#include "winusb_desc.h"
[/#device_winusb_include]
[#host_hid_include]
#include "usbh_int.h"
#include "usbh_hid_class.h"
#include "usbh_user.h"
[/#host_hid_include]
[#host_cdc_include]
#include "usbh_int.h"
#include "usbh_cdc_class.h"
#include "usbh_user.h"
[/#host_cdc_include]
[#host_msc_include]
#include "usbh_int.h"
[/#host_msc_include]

/* add user code begin private includes */

/* add user code end private includes */

/* add user code begin private typedef */

/* add user code end private typedef */

/* add user code begin private define */

/* add user code end private define */

/* add user code begin private macro */

/* add user code end private macro */

[#core_struct_fs1]
static otg_core_type otg_core_struct_fs1;
[/#core_struct_fs1]

[#fs1_device_buffer]
uint32_t usbd_app_buffer_fs1[128];
[/#fs1_device_buffer]

/* add user code begin private variables */

/* add user code end private variables */

/* add user code begin function prototypes */

/* add user code end function prototypes */

/* add user code begin 0 */

/* add user code end 0 */

/**
  * @brief  start the usb cores.
  */
void fb_usb_app_init(void)
{
  /* add user code begin usb_app_init 0 */

  /* add user code end usb_app_init 0 */

[#fs1_device_cdc_init]
  /* full-speed core: usb device, cdc class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &cdc_class_handler, &cdc_desc_handler);
[/#fs1_device_cdc_init]
[#fs1_device_custom_hid_init]
  /* full-speed core: usb device, custom hid class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &custom_hid_class_handler, &custom_hid_desc_handler);
[/#fs1_device_custom_hid_init]
[#fs1_device_keyboard_init]
  /* full-speed core: usb device, keyboard class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &keyboard_class_handler, &keyboard_desc_handler);
[/#fs1_device_keyboard_init]
[#fs1_device_mouse_init]
  /* full-speed core: usb device, mouse class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &mouse_class_handler, &mouse_desc_handler);
[/#fs1_device_mouse_init]
[#fs1_device_msc_init]
  /* full-speed core: usb device, msc class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &msc_class_handler, &msc_desc_handler);
[/#fs1_device_msc_init]
[#fs1_device_printer_init]
  /* full-speed core: usb device, printer class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &printer_class_handler, &printer_desc_handler);
[/#fs1_device_printer_init]
[#fs1_device_winusb_init]
  /* full-speed core: usb device, winusb class */
  usbd_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &winusb_class_handler, &winusb_desc_handler);
[/#fs1_device_winusb_init]
[#fs1_host_hid_init]
  /* full-speed core: usb host, hid class */
  usbh_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &uhost_hid_class_handler, &usbh_user_handle);
[/#fs1_host_hid_init]
[#fs1_host_cdc_init]
  /* full-speed core: usb host, cdc class */
  usbh_init(&otg_core_struct_fs1, USB_FULL_SPEED_CORE_ID, USB_OTG1_ID, &uhost_cdc_class_handler, &usbh_user_handle);
[/#fs1_host_cdc_init]

  /* add user code begin usb_app_init 1 */

  /* add user code end usb_app_init 1 */
}

/**
  * @brief  the usb application's work in the main loop.
  */
void fb_usb_app_task(void)
{
[#length_need]
  uint32_t length = 0;
[/#length_need]
  /* add user code begin usb_app_task 0 */

  /* add user code end usb_app_task 0 */

[#fs1_device_cdc_task]
  uint32_t timeout = 0;
  static uint8_t send_zero_packet_fs1 = 0;
  /* echo on the full-speed core: what arrives goes back; after data one zero-length packet */
  length = usb_vcp_get_rxdata(&otg_core_struct_fs1.dev, (uint8_t *)usbd_app_buffer_fs1);
  if(length > 0 || send_zero_packet_fs1 == 1)
  {
    send_zero_packet_fs1 = (length > 0) ? 1 : 0;
    timeout = 5000000;
    do
    {
      if(usb_vcp_send_data(&otg_core_struct_fs1.dev, (uint8_t *)usbd_app_buffer_fs1, length) == SUCCESS)
      {
        break;
      }
    } while(timeout--);
  }
[/#fs1_device_cdc_task]
[#fs1_device_winusb_task]
  /* echo on the full-speed core */
  length = usb_winusb_get_rxdata(&otg_core_struct_fs1.dev, (uint8_t *)usbd_app_buffer_fs1);
  if(length > 0)
  {
    usb_winusb_send_data(&otg_core_struct_fs1.dev, (uint8_t *)usbd_app_buffer_fs1, length);
  }
[/#fs1_device_winusb_task]
[#fs1_device_mouse_task]
  /* for example: usb_hid_mouse_send(&otg_core_struct_fs1.dev, LEFT_BUTTON); */
[/#fs1_device_mouse_task]
[#fs1_device_keyboard_task]
  /* for example: usb_hid_keyboard_send_char(&otg_core_struct_fs1.dev, 'a'); */
[/#fs1_device_keyboard_task]
[#fs1_device_custom_hid_task]
  /* for example: custom_hid_class_send_report(&otg_core_struct_fs1.dev, report, 64); */
[/#fs1_device_custom_hid_task]
[#fs1_device_printer_task]
  /* for example: usb_printer_get_rxdata(&otg_core_struct_fs1.dev, (uint8_t *)usbd_app_buffer_fs1); */
[/#fs1_device_printer_task]
[#fs1_device_msc_task]
  /* the storage functions are implemented in msc_diskio.c */
[/#fs1_device_msc_task]
[#fs1_host_hid_task]
  usbh_loop_handler(&otg_core_struct_fs1.host);
[/#fs1_host_hid_task]
[#fs1_host_cdc_task]
  usbh_loop_handler(&otg_core_struct_fs1.host);
[/#fs1_host_cdc_task]

  /* add user code begin usb_app_task 1 */

  /* add user code end usb_app_task 1 */

  /* add user code begin usb_app_task 2 */

  /* add user code end usb_app_task 2 */
}

[#fs1_irq_handler]
/**
  * @brief  interrupt of the full-speed core.
  */
void fb_otgfs1_irq_handler(void)
{
  /* add user code begin otgfs1_irq_handler 0 */

  /* add user code end otgfs1_irq_handler 0 */

[#device_irq_handler]
  usbd_irq_handler(&otg_core_struct_fs1);
[/#device_irq_handler]
[#host_irq_handler]
  usbh_irq_handler(&otg_core_struct_fs1);
[/#host_irq_handler]

  /* add user code begin otgfs1_irq_handler 1 */

  /* add user code end otgfs1_irq_handler 1 */
}
[/#fs1_irq_handler]

/**
  * @brief  the usb stack's millisecond delay.
  */
void usb_delay_ms(uint32_t ms)
{
  /* add user code begin delay_ms 0 */

  /* add user code end delay_ms 0 */

  fb_delay_ms(ms);

  /* add user code begin delay_ms 1 */

  /* add user code end delay_ms 1 */
}

/**
  * @brief  the usb stack's microsecond delay.
  */
void usb_delay_us(uint32_t us)
{
  fb_delay_ms((us + 999) / 1000);
}

/* add user code begin 1 */

/* add user code end 1 */
